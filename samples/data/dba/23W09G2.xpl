<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W09G2">
<venue gameid="23W09G2" date="10/28/2023" visid="ELDERTON" homeid="BRAM" visname="Elderton" homename="Bramley"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <tackle team="BRAM" name="Trey Barlow" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="40" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jared Hayes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="39" dcontext="2L">
  <rush team="ELDERTON" name="Jared Lawson" gain="-2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="13" ballon="37" dcontext="3L">
  <rush team="ELDERTON" name="Jared Lawson" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="BRAM" name="Kyle Rhodes" gain="3" score="N"></fret>
  <tackle team="ELDERTON" name="Dylan Yates" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="62" dcontext="1">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="63" dcontext="2L">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="9" ballon="63" dcontext="3L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="1" ballon="71" dcontext="4">
  <rush team="BRAM" name="Cody Nash" gain="6" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="77" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="77" dcontext="2L">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="84" dcontext="3M">
  <rush team="BRAM" name="Ben Knox" gain="0" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Quinn Nash" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="3" ballon="84" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="33" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Lance Osborne" gain="8" score="N"></kret>
  <tackle team="BRAM" name="Trey Barlow" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="8" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Jared Hayes" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Reggie Talley" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <penalty team="BRAM" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="22" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Alan Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="22" dcontext="2L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="BRAM" name="Terrell Garner" gain="9" score="N"></iret>
  <tackle team="ELDERTON" name="Blake Ingram" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="62" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="7" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Dale Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="69" dcontext="2M">
  <rush team="BRAM" name="Cody Nash" gain="31" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Eric Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="29" dcontext="2M">
  <rush team="ELDERTON" name="Ryan Fenton" gain="6" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="37" dcontext="2L">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="8" ballon="37" dcontext="3L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Joel Gibbs" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="10" ballon="35" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="47" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Derek Nash" gain="7" score="N"></pret>
  <tackle team="ELDERTON" name="Dylan Yates" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Darius Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Omar Baines" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="46" dcontext="1">
  <pass team="BRAM" name="Joel Tucker" qbname="Ben Knox" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="44" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="8" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Quinn Nash" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="4" ballon="52" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="2" ballon="54" dcontext="4">
  <penalty team="ELDERTON" code="ENC" pentype="Encroachment" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="59" dcontext="1">
  <pass team="BRAM" qbname="Ben Knox" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Reggie Osborne" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="57" dcontext="2L">
  <pass team="BRAM" name="Noah Osborne" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="12" ballon="57" dcontext="3L">
  <rush team="BRAM" name="Cody Nash" gain="-3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="15" ballon="54" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="39" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="7" dcontext="1">
  <penalty team="ELDERTON" code="SUB" pentype="Illegal substitution" result="A" yards="3" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="13" ballon="4" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="-5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="0" togo="0" ballon="20">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="29" dcontext="2M">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="6" ballon="29" dcontext="3M">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="ELDERTON" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="0" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="ILB" pentype="Illegal block" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="10" ballon="52" dcontext="2L">
  <pass team="BRAM" qbname="Ben Knox" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Brandon Vance" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <fret team="ELDERTON" name="Reggie Osborne" gain="2" score="N"></fret>
  <tackle team="BRAM" name="Evan Coles" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="58" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="59" dcontext="2L">
  <rush team="ELDERTON" name="Dylan Yates" gain="-2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="11" ballon="57" dcontext="3L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="11" ballon="57" dcontext="4">
  <penalty team="ELDERTON" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="4" togo="16" ballon="52" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="42" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="6" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="18" dcontext="1">
  <rush team="BRAM" name="Evan Coles" gain="-7" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Darius Ramsey" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="17" ballon="11" dcontext="2L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="20" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="47" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="78" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Quinn Nash" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="82" dcontext="2M">
  <rush team="BRAM" name="Cody Nash" gain="5" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="87" dcontext="3S">
  <rush team="BRAM" name="Eric Wilder" gain="-4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Ryan Ford" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="5" ballon="83" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="34" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Caleb Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="24" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="14" first="Y" score="N" result="COMP"></pass>
  <cont team="ELDERTON" name="Jared Lawson" gain="10" first="N" score="N"></cont>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="-3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="13" ballon="45" dcontext="2L">
  <rush team="ELDERTON" name="Jared Lawson" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="14" ballon="44" dcontext="3L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="2" ballon="56" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="44" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="13" ballon="17" dcontext="2L">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Omar Baines" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="23" dcontext="3L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Brent Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="30" dcontext="1">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Dale Lawson" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="34" dcontext="2M">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="6" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Omar Baines" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="40" dcontext="1">
  <rush team="BRAM" name="Evan Coles" gain="15" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="55" dcontext="1">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="55" dcontext="2L">
  <tackle team="ELDERTON" name="Quinn Nash" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="20" ballon="45" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Darius Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="16" ballon="49" dcontext="3L">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="13" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Dale Lawson" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="3" ballon="62" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="38" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="31" score="N"></kret>
  <tackle team="ELDERTON" name="Ryan Ford" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="40" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="49" dcontext="2S">
  <rush team="BRAM" name="Cody Nash" gain="-1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Omar Zeller" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="48" dcontext="3S">
  <rush team="BRAM" name="Cody Nash" gain="5" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="53" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="-4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Ryan Ford" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="14" ballon="49" dcontext="2L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="14" ballon="49" dcontext="3L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="11" ballon="52" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="39" first="N" inside20="Y"></punt>
  <pret team="ELDERTON" name="Alan Emery" gain="11" score="N"></pret>
  <tackle team="BRAM" name="Dale Fletcher" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="20" dcontext="2L">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="26" dcontext="3M">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="4" togo="4" ballon="26" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="37" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="37" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="15" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Reggie Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="52" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="52" dcontext="2L">
  <tackle team="ELDERTON" name="Eli Pike" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="20" ballon="42" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="22" ballon="40" dcontext="3L">
  <rush team="BRAM" name="Cody Nash" gain="8" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="14" ballon="48" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="34" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="18" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="ELDERTON" name="Hank Vance" qbname="Ryan Fenton" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="12" ballon="29" dcontext="2L">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="39" dcontext="3S">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Dale Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Cody Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="55" dcontext="2S">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="BRAM" name="Isaac Garner" gain="14" score="N"></iret>
  <tackle team="ELDERTON" name="Blake Ingram" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="29" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Evan Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="39" dcontext="1">
  <rush team="BRAM" name="Alan Sutton" gain="8" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="47" dcontext="2S">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ELDERTON" name="Jesse Dorsey" gain="13" score="N"></iret>
  <tackle team="BRAM" name="Jordan Sutton" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Baines" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="48" dcontext="2L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="48" dcontext="3L">
  <tackle team="BRAM" name="Reggie Talley" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="BRAM" code="RTP" pentype="Roughing passer" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="63" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="67" dcontext="2M">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-7" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Carl Dalton" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="13" ballon="60" dcontext="3L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Grant O'Dell" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="74" dcontext="1">
  <pass team="ELDERTON" name="Evan Garner" qbname="Ryan Fenton" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="81" dcontext="2M">
  <tackle team="BRAM" name="Terrell Garner" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="OPI" pentype="Pass interference" result="A" yards="15" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="18" ballon="66" dcontext="2L">
  <rush team="ELDERTON" name="Ryan Fenton" gain="7" first="N" score="N"></rush>
  <tackle team="BRAM" name="Carl Dalton" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="11" ballon="73" dcontext="3L">
  <pass team="ELDERTON" name="Evan Garner" qbname="Ryan Fenton" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="14" ballon="70" dcontext="4">
  <fga team="ELDERTON" name="Ben Garner" gain="47" score="N" result="MISSED"></fga>
</play>
<play qtr="4" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="6" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="43" dcontext="2M">
  <rush team="BRAM" name="Eric Wilder" gain="5" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Dale Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="51" dcontext="2L">
  <pass team="BRAM" qbname="Ben Knox" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Evan Lowry" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="15" ballon="43" dcontext="3L">
  <tackle team="ELDERTON" name="Eli Pike" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Brent Sinclair" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="BRAM" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="25" ballon="33" dcontext="3L">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="49" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="82" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="83" dcontext="2L">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="8" ballon="92" dcontext="1">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Tucker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="98" dcontext="2S">
  <rush team="BRAM" name="Cody Nash" gain="-3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Zeller" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="95" dcontext="3M">
  <pass team="BRAM" name="Joel Tucker" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="5" ballon="95" dcontext="4">
  <penalty team="BRAM" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="4" togo="10" ballon="90" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="27" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <penalty team="ELDERTON" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="20" dcontext="1">
  <tackle team="BRAM" name="Marcus Marsh" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="25" ballon="10" dcontext="1">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="27" ballon="8" dcontext="2L">
  <pass team="ELDERTON" name="Evan Garner" qbname="Joel Gibbs" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="25" ballon="10" dcontext="3L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="25" ballon="10" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="42" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Trey Barlow" gain="10" score="N"></pret>
  <tackle team="ELDERTON" name="Alan Oakes" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="58" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="7" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="65" dcontext="2M">
  <tackle team="ELDERTON" name="Adam Talley" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="CLIP" pentype="Clipping" result="A" yards="15" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="18" ballon="50" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="17" ballon="51" dcontext="3L">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="17" ballon="51" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="46" first="N" inside20="Y"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="3" dcontext="1">
  <penalty team="ELDERTON" code="FST" pentype="False start" result="A" yards="1" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="11" ballon="2" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="15" dcontext="1">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Jordan Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="16" dcontext="2L">
  <penalty team="ELDERTON" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="14" ballon="11" dcontext="2L">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Carl Dalton" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="14" dcontext="3L">
  <rush team="ELDERTON" name="Jared Lawson" gain="9" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="2" ballon="23" dcontext="4">
  <pass team="ELDERTON" name="Evan Garner" qbname="Ryan Fenton" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="30" dcontext="1">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="8" first="N" score="N" result="COMP"></pass>
  <cont team="ELDERTON" name="Jared Lawson" gain="19" first="Y" score="N"></cont>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="57" dcontext="1">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Jordan Whitfield" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="18" ballon="49" dcontext="2L">
  <pass team="ELDERTON" name="Evan Garner" qbname="Ryan Fenton" gain="30" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Dale Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="79" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="79" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="84" dcontext="3M">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="4" togo="5" ballon="84" dcontext="4">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="16" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="12" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
