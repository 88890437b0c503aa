<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W10G3">
<venue gameid="23W10G3" date="11/04/2023" visid="ELDERTON" homeid="NWICK" visname="Elderton" homename="Northwick"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="-7" first="N" score="N"></rush>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="17" ballon="18" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="12" ballon="23" dcontext="3L">
  <rush team="ELDERTON" name="Dylan Yates" gain="7" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="45" dcontext="1">
  <rush team="ELDERTON" name="Blake Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Mason Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="46" dcontext="2L">
  <pass team="ELDERTON" name="Evan Garner" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="9" ballon="46" dcontext="3L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="4" togo="9" ballon="46" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="37" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="8" score="N"></pret>
  <tackle team="ELDERTON" name="Alan Oakes" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <tackle team="ELDERTON" name="Adam Talley" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="NWICK" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="20" ballon="15" dcontext="1">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="23" ballon="12" dcontext="2L">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="23" ballon="12" dcontext="3L">
  <rush team="NWICK" name="Omar Thackeray" gain="15" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="8" ballon="27" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="43" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="30" dcontext="1">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="27" dcontext="2L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="NWICK" name="Grant Ramsey" gain="6" score="N"></iret>
  <tackle team="ELDERTON" name="Hank Vance" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="50" dcontext="1">
  <rush team="NWICK" name="Blake Parrish" gain="9" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="59" dcontext="2S">
  <rush team="NWICK" name="Nate Lowry" gain="5" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Quinn Nash" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="64" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="0" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Reggie Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="64" dcontext="2L">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="11" first="Y" score="N" result="COMP"></pass>
  <cont team="NWICK" name="Nate Lowry" gain="10" first="N" score="N"></cont>
  <tackle team="ELDERTON" name="Ryan Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="85" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="94" dcontext="2S">
  <tackle team="ELDERTON" name="Brent Sinclair" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="DH" pentype="Holding" result="O" yards="0" first="N"></penalty>
  <penalty team="NWICK" code="OH" pentype="Holding" result="O" yards="0" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="1" ballon="94" dcontext="2S">
  <rush team="NWICK" name="Nate Lowry" gain="6" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Evan Garner" gain="11" score="N"></kret>
  <tackle team="NWICK" name="Owen Garner" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Dale Knox" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="17" dcontext="1">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="17" dcontext="2L">
  <rush team="ELDERTON" name="Dylan Yates" gain="7" first="N" score="N"></rush>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="24" dcontext="3M">
  <rush team="ELDERTON" name="Ryan Fenton" gain="7" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="38" dcontext="2M">
  <rush team="ELDERTON" name="Dylan Yates" gain="44" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="82" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="5" first="N" score="N"></rush>
  <cont team="ELDERTON" name="Dylan Yates" gain="13" first="N" score="Y"></cont>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Jesse Porter" gain="9" score="N"></kret>
  <tackle team="ELDERTON" name="Brent Sinclair" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="9" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="12" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="59" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Quinn Nash" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="80" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="6" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="86" dcontext="2M">
  <rush team="NWICK" name="Nate Lowry" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="87" dcontext="3M">
  <rush team="NWICK" name="Nate Lowry" gain="8" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Ryan Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="5" ballon="95" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="-3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="92" dcontext="2L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="8" ballon="92" dcontext="3L">
  <rush team="NWICK" name="Omar Thackeray" gain="8" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Lance Osborne" gain="16" score="N"></kret>
  <tackle team="NWICK" name="Owen Garner" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="27" dcontext="1">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Blake Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="28" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Quinn Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="34" dcontext="3M">
  <rush team="ELDERTON" name="Ryan Fenton" gain="-6" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="9" ballon="28" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="40" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="3" score="N"></pret>
  <tackle team="ELDERTON" name="Alan Oakes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="44" dcontext="2S">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ELDERTON" name="Darius Ramsey" gain="4" score="N"></iret>
  <tackle team="NWICK" name="Kai Graves" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="37" dcontext="1">
  <tackle team="NWICK" name="Seth Vance" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="DPI" pentype="Pass interference" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="ELDERTON" name="Ryan Fenton" gain="-2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="45" dcontext="2L">
  <rush team="ELDERTON" name="Dylan Yates" gain="6" first="N" score="N"></rush>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="51" dcontext="3M">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Terrell Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="61" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="61" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="61" dcontext="3L">
  <rush team="ELDERTON" name="Jared Lawson" gain="8" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="2" ballon="69" dcontext="4">
  <fga team="ELDERTON" name="Ben Garner" gain="48" score="N" result="RETURNED"></fga>
  <fgret team="NWICK" name="Seth Vance" gain="83" score="N"></fgret>
  <tackle team="ELDERTON" name="Darius Ramsey" context="FGA" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="83" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="-2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brandon Vance" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Dale Lawson" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="81" dcontext="2L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Dale Lawson" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Evan Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="84" dcontext="3L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="4" ballon="96" dcontext="1">
  <tackle team="ELDERTON" name="Eli Pike" context="PEN" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="DH" pentype="Holding" result="A" yards="2" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="2" ballon="98" dcontext="1">
  <penalty team="ELDERTON" code="ENC" pentype="Encroachment" result="A" yards="1" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="1" ballon="99" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="1" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Evan Garner" gain="18" score="N"></kret>
  <tackle team="NWICK" name="Jalen Walsh" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Blake Parrish" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="24" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="29" first="N" score="N" result="FUMB"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="53" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="53" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="64" dcontext="1">
  <penalty team="ELDERTON" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="15" ballon="59" dcontext="1">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Blake Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="68" dcontext="2M">
  <rush team="ELDERTON" name="Lance Osborne" gain="5" first="N" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="73" dcontext="3S">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Dale Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="82" dcontext="1">
  <tackle team="NWICK" name="Jalen Walsh" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="DH" pentype="Holding" result="A" yards="9" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="9" ballon="91" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="9" ballon="91" dcontext="2L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="9" ballon="91" dcontext="3L">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="ELDERTON" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="4" togo="19" ballon="81" dcontext="4">
  <fga team="ELDERTON" name="Ben Garner" gain="36" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="21" score="N"></kret>
  <tackle team="ELDERTON" name="Eli Pike" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="29" dcontext="1">
  <pass team="NWICK" name="Jesse Porter" qbname="Jamal Conway" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="-2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="41" dcontext="2L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="5" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="30" dcontext="2M">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Darius Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="8" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="56" dcontext="2S">
  <rush team="NWICK" name="Omar Thackeray" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="57" dcontext="3S">
  <rush team="NWICK" name="Omar Thackeray" gain="3" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="60" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="-1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Reggie Osborne" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="59" dcontext="2L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="3" togo="11" ballon="59" dcontext="3L">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Omar Baines" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Ryan Ford" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="8" ballon="62" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="38" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="24" dcontext="2M">
  <rush team="ELDERTON" name="Jared Lawson" gain="-3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="9" ballon="21" dcontext="3L">
  <rush team="ELDERTON" name="Jared Lawson" gain="7" first="N" score="N"></rush>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="28" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="38" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Brandon Conway" gain="9" score="N"></pret>
  <tackle team="ELDERTON" name="Alan Oakes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="-3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Ryan Ford" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="13" ballon="40" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Tucker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="10" ballon="43" dcontext="3L">
  <rush team="NWICK" name="Omar Thackeray" gain="7" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Ryan Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="3" ballon="50" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="42" first="N" inside20="Y"></punt>
  <pret team="ELDERTON" name="Alan Emery" gain="7" score="N"></pret>
  <tackle team="NWICK" name="Grant Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="15" dcontext="1">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-3" first="N" score="N" result="SACK"></pass>
  <tackle team="NWICK" name="Paul Kendall" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="13" ballon="12" dcontext="2L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Dale Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="10" ballon="15" dcontext="3L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="68" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="83" dcontext="1">
  <pass team="ELDERTON" name="Evan Garner" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="83" dcontext="2L">
  <tackle team="NWICK" name="Seth Vance" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="FM" pentype="Face mask" result="A" yards="8" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="9" ballon="91" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="9" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="34" score="N"></kret>
  <tackle team="ELDERTON" name="Alan Oakes" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="39" dcontext="1">
  <tackle team="ELDERTON" name="Reggie Osborne" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="29" dcontext="1">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="20" ballon="29" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="20" ballon="29" dcontext="3L">
  <rush team="NWICK" name="Nate Lowry" gain="3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="ELDERTON" name="Eli Pike" gain="2" score="N"></fret>
  <tackle team="NWICK" name="Adam Warren" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="70" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="79" dcontext="2S">
  <rush team="ELDERTON" name="Jared Lawson" gain="3" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Colin Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="82" dcontext="1">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="82" dcontext="2L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Mason Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="10" ballon="82" dcontext="3L">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="10" ballon="82" dcontext="4">
  <fga team="ELDERTON" name="Ben Garner" gain="35" score="N" result="MISSED"></fga>
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="0" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="-1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Quinn Nash" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="36" dcontext="2L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="3" togo="11" ballon="36" dcontext="3L">
  <rush team="NWICK" name="Nate Lowry" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Dale Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="9" ballon="38" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="39" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="23" dcontext="1">
  <rush team="ELDERTON" name="Ryan Fenton" gain="1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Carl Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="24" dcontext="2L">
  <rush team="ELDERTON" name="Jared Lawson" gain="-3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Mason Fletcher" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="12" ballon="21" dcontext="3L">
  <rush team="ELDERTON" name="Jared Lawson" gain="8" first="N" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="4" ballon="29" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="42" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="3" score="N"></pret>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="32" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="7" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="39" dcontext="2M">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="9" first="Y" score="N" result="COMP"></pass>
  <cont team="NWICK" name="Nate Lowry" gain="17" first="N" score="N"></cont>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="65" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="68" dcontext="2L">
  <pass team="NWICK" qbname="Jamal Conway" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Brandon Vance" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="13" ballon="62" dcontext="3L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="13" ballon="62" dcontext="4">
  <penalty team="ELDERTON" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="4" togo="8" ballon="67" dcontext="4">
  <fga team="NWICK" name="Omar Hale" gain="50" score="N" result="BLOCKED"></fga>
  <fgret team="ELDERTON" name="Darius Ramsey" gain="0" score="N"></fgret>
  <tackle team="NWICK" name="Carl Shaw" context="FGA" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="-2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jared Hollis" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="39" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Dale Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="44" dcontext="3L">
  <pass team="ELDERTON" name="Evan Garner" qbname="Ryan Fenton" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Dale Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="-3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="13" ballon="49" dcontext="2L">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="11" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="60" dcontext="3S">
  <penalty team="ELDERTON" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="7" ballon="55" dcontext="3L">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="7" ballon="55" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="45" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="20" dcontext="1">
  <tackle team="ELDERTON" name="Eli Pike" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="20" ballon="10" dcontext="1">
  <pass team="NWICK" qbname="Jamal Conway" gain="-3" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Omar Zeller" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="23" ballon="7" dcontext="2L">
  <pass team="NWICK" name="Jesse Porter" qbname="Jamal Conway" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Ryan Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="21" ballon="9" dcontext="3L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Darius Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="16" ballon="14" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="42" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Alan Emery" gain="4" score="N"></pret>
  <tackle team="NWICK" name="Carl Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="48" dcontext="2L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Owen Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="65" dcontext="1">
  <penalty team="ELDERTON" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="60" dcontext="1">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="15" ballon="60" dcontext="2L">
  <penalty team="NWICK" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="70" dcontext="1">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="23" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Owen Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="7" ballon="93" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="7" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Jesse Porter" gain="51" score="N"></kret>
  <tackle team="ELDERTON" name="Darius Ramsey" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="62" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="6" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brandon Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="68" dcontext="2M">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="65" dcontext="3L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Tucker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="72" dcontext="1">
  <pass team="NWICK" qbname="Jamal Conway" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Brandon Vance" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="19" ballon="63" dcontext="2L">
  <pass team="NWICK" qbname="Jamal Conway" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Evan Lowry" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
