<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W04G5">
<venue gameid="23W04G5" date="09/23/2023" visid="CORRIN" homeid="ELDERTON" visname="Corrin State" homename="Elderton"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <penalty team="CORRIN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="15" ballon="20" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="14" ballon="21" dcontext="2L">
  <rush team="CORRIN" name="Paul Yorke" gain="-3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="17" ballon="18" dcontext="3L">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="16" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Dale Lawson" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Ryan Ford" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="1" ballon="34" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="47" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Alan Emery" gain="4" score="N"></pret>
  <tackle team="CORRIN" name="Hank Emery" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="23" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="28" dcontext="2M">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="CORRIN" name="Dean Dorsey" gain="13" score="N"></iret>
  <tackle team="ELDERTON" name="Jared Lawson" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="50" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="57" dcontext="2M">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="43" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Jalen Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="29" dcontext="2M">
  <rush team="ELDERTON" name="Jared Lawson" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="33" dcontext="3S">
  <rush team="ELDERTON" name="Jared Lawson" gain="-1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="3" ballon="32" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="36" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Hank Emery" gain="7" score="N"></pret>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Evan Lowry" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="39" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Evan Lowry" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="36" dcontext="2L">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="19" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Darius Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Brent Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="55" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="0" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="55" dcontext="2L">
  <rush team="CORRIN" name="Paul Yorke" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="8" ballon="57" dcontext="3L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="8" ballon="57" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="43" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Dean Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="21" dcontext="2L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="9" ballon="21" dcontext="3L">
  <penalty team="CORRIN" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="4" ballon="26" dcontext="3M">
  <rush team="ELDERTON" name="Blake Ingram" gain="-3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Jalen Emery" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="7" ballon="23" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="41" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="8" score="N"></pret>
  <tackle team="ELDERTON" name="Quinn Nash" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="52" dcontext="2S">
  <rush team="CORRIN" name="Paul Yorke" gain="4" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="56" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="-1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="55" dcontext="2L">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="11" ballon="55" dcontext="3L">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="2" ballon="64" dcontext="4">
  <rush team="CORRIN" name="Paul Yorke" gain="10" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="74" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="26" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Evan Garner" gain="24" score="N"></kret>
  <tackle team="CORRIN" name="Lamar Lowry" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="11" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="46" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="CORRIN" name="Terrell Parrish" gain="10" score="N"></iret>
  <tackle team="ELDERTON" name="Jared Lawson" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="45" dcontext="2L">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="62" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brandon Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Quinn Nash" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="70" dcontext="2S">
  <rush team="CORRIN" name="Sam Ingram" gain="8" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="78" dcontext="1">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="78" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="78" dcontext="3L">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="10" ballon="78" dcontext="4">
  <fga team="CORRIN" name="Brent Farrow" gain="39" score="N" result="BLOCKED"></fga>
  <fgret team="ELDERTON" name="Eli Pike" gain="70" score="Y"></fgret>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Ben Warren" gain="26" score="N"></kret>
  <tackle team="ELDERTON" name="Alan Tucker" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="CORRIN" name="Ben Warren" gain="6" first="N" score="N"></rush>
  <cont team="CORRIN" name="Sam Ingram" gain="24" first="Y" score="N"></cont>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="61" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="32" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Dale Lawson" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="7" ballon="93" dcontext="1">
  <tackle team="ELDERTON" name="Adam Talley" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="FM" pentype="Face mask" result="A" yards="3" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="4" ballon="96" dcontext="1">
  <penalty team="ELDERTON" code="OFF" pentype="Offside" result="A" yards="2" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="2" ballon="98" dcontext="1">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="95" dcontext="2M">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="3" togo="5" ballon="95" dcontext="3M">
  <penalty team="ELDERTON" code="ENC" pentype="Encroachment" result="A" yards="2" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="3" ballon="97" dcontext="3M">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="3" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="28" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Aaron Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="9" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="44" dcontext="2S">
  <rush team="ELDERTON" name="Blake Ingram" gain="8" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="57" dcontext="2M">
  <pass team="ELDERTON" name="Hank Vance" qbname="Ryan Fenton" gain="6" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Parrish" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="63" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="61" dcontext="2L">
  <penalty team="ELDERTON" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="17" ballon="56" dcontext="2L">
  <rush team="ELDERTON" name="Ryan Fenton" gain="-4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Knox" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="21" ballon="52" dcontext="3L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="CORRIN" name="Blake Burke" gain="3" score="N"></iret>
  <tackle team="ELDERTON" name="Adam Drake" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="43" dcontext="1">
  <pass team="CORRIN" name="Kai McAllister" qbname="Eli Sutton" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="47" dcontext="2M">
  <rush team="CORRIN" name="Sam Ingram" gain="12" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="59" dcontext="1">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="40" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Dale Lawson" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="1" ballon="99" dcontext="1">
  <penalty team="ELDERTON" code="DPI" pentype="Pass interference" result="A" yards="0" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="1" ballon="99" dcontext="1">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="1" ballon="99" dcontext="2S">
  <rush team="CORRIN" name="Ben Warren" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="-4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Jalen Emery" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="14" ballon="21" dcontext="2L">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="23" ballon="12" dcontext="3L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="23" ballon="12" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="45" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="43" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Reggie Osborne" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="52" dcontext="2S">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="60" dcontext="1">
  <rush team="CORRIN" name="Ben Warren" gain="3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Quinn Nash" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="63" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ELDERTON" name="Jesse Dorsey" gain="11" score="N"></iret>
  <tackle team="CORRIN" name="Sam Ingram" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="24" dcontext="1">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="ELDERTON" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="20" ballon="14" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="20" ballon="14" dcontext="3L">
  <pass team="ELDERTON" name="Evan Garner" qbname="Ryan Fenton" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="29" dcontext="2M">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="5" ballon="30" dcontext="3M">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="69" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Parrish" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="1" ballon="99" dcontext="1">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="1" ballon="99" dcontext="2S">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="1" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Ben Warren" gain="7" score="N"></kret>
  <tackle team="ELDERTON" name="Eli Pike" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="10" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="10" dcontext="2L">
  <rush team="CORRIN" name="Sam Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="9" ballon="11" dcontext="3L">
  <penalty team="CORRIN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="14" ballon="6" dcontext="3L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Darius Ramsey" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="18" ballon="2" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="41" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Quinn Nash" gain="4" score="N"></pret>
  <tackle team="CORRIN" name="Sam Wilder" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="ELDERTON" name="Ryan Fenton" gain="39" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Marcus Sawyer" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Brent Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="43" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Dale Lawson" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="51" dcontext="2S">
  <rush team="CORRIN" name="Paul Yorke" gain="-2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Dale Lawson" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="49" dcontext="3M">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="4" togo="4" ballon="49" dcontext="4">
  <penalty team="ELDERTON" code="ENC" pentype="Encroachment" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="54" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="7" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Ryan Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="61" dcontext="2M">
  <rush team="CORRIN" name="Eli Sutton" gain="5" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Dale Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="66" dcontext="1">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="66" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Omar Baines" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="73" dcontext="3M">
  <penalty team="CORRIN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="8" ballon="68" dcontext="3L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
  <penalty team="CORRIN" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="8" ballon="68" dcontext="4">
  <penalty team="ELDERTON" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="3" ballon="73" dcontext="4">
  <fga team="CORRIN" name="Brent Farrow" gain="44" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Evan Garner" gain="38" score="N"></kret>
  <tackle team="CORRIN" name="Caleb Ellis" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="46" dcontext="1">
  <rush team="ELDERTON" name="Blake Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Grant Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="49" dcontext="2L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="7" ballon="49" dcontext="3L">
  <rush team="ELDERTON" name="Jared Lawson" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Grant Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="6" ballon="50" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="45" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="5" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Reggie Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="13" dcontext="2S">
  <rush team="CORRIN" name="Sam Ingram" gain="5" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Dale Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="18" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="20" dcontext="2L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Brent Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="30" dcontext="1">
  <tackle team="ELDERTON" name="Omar Baines" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Brandon Vance" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="CORRIN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="20" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="12" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="32" dcontext="2L">
  <pass team="CORRIN" name="Owen Thorne" qbname="Marcus Sawyer" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Omar Zeller" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="44" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Tucker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="47" dcontext="2L">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Dale Lawson" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Omar Zeller" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="50" dcontext="3M">
  <rush team="CORRIN" name="Paul Yorke" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="52" dcontext="4">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Darius Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="61" dcontext="1">
  <pass team="CORRIN" qbname="Eli Sutton" gain="-3" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Alan Oakes" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="13" ballon="58" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="16" ballon="55" dcontext="3L">
  <rush team="CORRIN" name="Sam Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="14" ballon="57" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="43" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-7" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Jordan Sawyer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="17" ballon="13" dcontext="2L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Blake Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="30" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="31" dcontext="2L">
  <rush team="ELDERTON" name="Blake Ingram" gain="10" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="7" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Jalen Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="48" dcontext="2M">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Sam Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="57" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="43" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Ben Warren" gain="39" score="N"></kret>
  <tackle team="ELDERTON" name="Dale Lawson" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Lance Osborne" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="39" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="50" dcontext="1">
  <rush team="CORRIN" name="Ben Warren" gain="6" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="56" dcontext="2M">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="4" ballon="56" dcontext="3M">
  <rush team="CORRIN" name="Ben Warren" gain="15" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="71" dcontext="1">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Omar Zeller" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="73" dcontext="2L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ELDERTON" name="Alan Oakes" gain="0" score="N"></iret>
  <tackle team="CORRIN" name="Kai McAllister" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="13" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="19" dcontext="2M">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Aaron Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="30" dcontext="1">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="ELDERTON" name="Blake Ingram" gain="9" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="56" dcontext="2S">
  <pass team="ELDERTON" name="Hank Vance" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="CORRIN" name="Terrell Parrish" gain="86" score="Y"></iret>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Lance Osborne" gain="16" score="N"></kret>
  <tackle team="CORRIN" name="Owen Conway" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="23" dcontext="1">
  <penalty team="ELDERTON" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="18" dcontext="1">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="6" first="N" score="N" result="COMP"></pass>
  <cont team="ELDERTON" name="Jared Lawson" gain="14" first="Y" score="N"></cont>
  <tackle team="CORRIN" name="Aaron Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="38" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Parrish" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="43" dcontext="2M">
  <rush team="ELDERTON" name="Jared Lawson" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="46" dcontext="3S">
  <pass team="ELDERTON" name="Hank Vance" qbname="Ryan Fenton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="4" togo="2" ballon="46" dcontext="4">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Jalen Emery" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="54" dcontext="1">
  <tackle team="ELDERTON" name="Brent Sinclair" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="69" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="7" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="76" dcontext="2M">
  <rush team="CORRIN" name="Sam Ingram" gain="8" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="84" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="10" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="6" ballon="94" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
