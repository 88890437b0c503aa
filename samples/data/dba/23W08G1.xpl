<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W08G1">
<venue gameid="23W08G1" date="10/21/2023" visid="ASH" homeid="ELDERTON" visname="Ashford" homename="Elderton"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Lance Osborne" gain="16" score="N"></kret>
  <tackle team="ASH" name="Damon Rowe" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Alan Porter" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="27" dcontext="1">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Andre Lowry" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="20" ballon="17" dcontext="2L">
  <pass team="ELDERTON" name="Evan Garner" qbname="Ryan Fenton" gain="24" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="41" dcontext="1">
  <tackle team="ASH" name="Derek Wilder" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="ELDERTON" name="Blake Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="54" dcontext="2L">
  <rush team="ELDERTON" name="Blake Ingram" gain="6" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="60" dcontext="3S">
  <tackle team="ASH" name="Carl Emery" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="11" ballon="50" dcontext="3L">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="8" ballon="53" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="38" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="9" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="22" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Omar Baines" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="-1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="30" dcontext="2L">
  <rush team="ASH" name="Lance Thackeray" gain="-2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="13" ballon="28" dcontext="3L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="4" togo="13" ballon="28" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="54" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Quinn Nash" gain="5" score="N"></pret>
  <tackle team="ASH" name="Marcus Reeves" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="23" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="7" first="N" score="N"></rush>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="48" dcontext="2M">
  <rush team="ELDERTON" name="Blake Ingram" gain="9" first="Y" score="N"></rush>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="57" dcontext="1">
  <rush team="ELDERTON" name="Ryan Fenton" gain="9" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="66" dcontext="2S">
  <tackle team="ASH" name="Marcus Reeves" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="81" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="19" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="11" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="-3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Reggie Osborne" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="33" dcontext="2L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Dale Lawson" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="13" ballon="33" dcontext="3L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Brent Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="46" dcontext="1">
  <rush team="ASH" name="Cody Jarvis" gain="8" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="54" dcontext="2S">
  <rush team="ASH" name="Dylan Hollis" gain="7" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="61" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="61" dcontext="2L">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="68" dcontext="3M">
  <rush team="ASH" name="Cody Carver" gain="8" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="76" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="76" dcontext="2L">
  <pass team="ASH" name="Garrett Lowry" qbname="Lance Thackeray" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Ryan Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="86" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="88" dcontext="2L">
  <rush team="ASH" name="Dylan Hollis" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="90" dcontext="3M">
  <rush team="ASH" name="Cody Carver" gain="8" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="2" ballon="98" dcontext="1">
  <rush team="ASH" name="Trey Ellis" gain="2" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Lance Osborne" gain="33" score="N"></kret>
  <tackle team="ASH" name="Carl Emery" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="38" dcontext="1">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="38" dcontext="2L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Wade Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="5" ballon="43" dcontext="3M">
  <rush team="ELDERTON" name="Dylan Yates" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Andre Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="3" ballon="45" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="32" first="N" inside20="N"></punt>
  <pret team="ASH" name="Alan Porter" gain="4" score="N"></pret>
  <tackle team="ELDERTON" name="Quinn Nash" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="6" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Reggie Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Omar Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="33" dcontext="2M">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="36" dcontext="3S">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="4" togo="1" ballon="36" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="42" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="22" dcontext="1">
  <penalty team="ELDERTON" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="15" ballon="17" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="9" first="N" score="N"></rush>
  <tackle team="ASH" name="Jalen Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="26" dcontext="2M">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="6" ballon="26" dcontext="3M">
  <rush team="ELDERTON" name="Dylan Yates" gain="-1" first="N" score="N"></rush>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="7" ballon="25" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="28" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="48" dcontext="2L">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="50" dcontext="3L">
  <rush team="ASH" name="Dylan Hollis" gain="-3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="10" ballon="47" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="49" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="4" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Devon Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Andre Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="5" dcontext="2L">
  <rush team="ELDERTON" name="Jared Lawson" gain="0" first="N" score="N"></rush>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="5" dcontext="3L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="8" ballon="6" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="45" first="N" inside20="N"></punt>
  <pret team="ASH" name="Alan Porter" gain="12" score="N"></pret>
  <tackle team="ELDERTON" name="Alan Oakes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="61" dcontext="1">
  <pass team="ASH" name="Kai Farrow" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="61" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="61" dcontext="3L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Darius Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="4" ballon="67" dcontext="4">
  <fga team="ASH" name="Brent Bishop" gain="50" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Evan Garner" gain="0" score="N"></kret>
  <tackle team="ASH" name="Damon Rowe" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="4" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="-1" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="3" dcontext="2L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="10" ballon="4" dcontext="3L">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="9" ballon="5" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="42" first="N" inside20="N"></punt>
  <pret team="ASH" name="Alan Porter" gain="5" score="N"></pret>
  <tackle team="ELDERTON" name="Dale Lawson" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="58" dcontext="2L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="20" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Darius Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="DH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="78" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="0" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="78" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="13" ballon="75" dcontext="3L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="11" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="2" ballon="86" dcontext="4">
  <fga team="ASH" name="Brent Bishop" gain="31" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="6" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Cody Jarvis" gain="20" score="N"></kret>
  <tackle team="ELDERTON" name="Eli Pike" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Reggie Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="25" dcontext="2M">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="38" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="38" dcontext="2L">
  <pass team="ASH" name="Garrett Lowry" qbname="Lance Thackeray" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="41" dcontext="3L">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="7" ballon="41" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="35" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="24" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Tyler Quincy" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="24" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Joel Gibbs" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="32" dcontext="3S">
  <tackle team="ASH" name="Jalen Porter" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Tyler Quincy" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="ASH" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="48" dcontext="2M">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="4" ballon="48" dcontext="3M">
  <tackle team="ASH" name="Wade Archer" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="14" ballon="38" dcontext="3L">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Chris Drake" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="14" ballon="38" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="42" first="N" inside20="N"></punt>
  <pret team="ASH" name="Jamal Sinclair" gain="12" score="N"></pret>
  <tackle team="ELDERTON" name="Jared Lawson" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="32" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="8" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Reggie Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="40" dcontext="2S">
  <rush team="ASH" name="Cody Carver" gain="6" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="46" dcontext="1">
  <pass team="ASH" qbname="Lance Thackeray" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Omar Baines" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="19" ballon="37" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="51" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Evan Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="88" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="6" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="94" dcontext="2M">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="91" dcontext="3L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="9" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Lance Osborne" gain="10" score="N"></kret>
  <tackle team="ASH" name="Damon Rowe" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="19" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="50" first="Y" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="69" dcontext="1">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Jalen Porter" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="16" ballon="63" dcontext="2L">
  <rush team="ELDERTON" name="Dylan Yates" gain="10" first="N" score="N"></rush>
  <tackle team="ASH" name="Jalen Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="73" dcontext="3M">
  <rush team="ELDERTON" name="Jared Lawson" gain="-5" first="N" score="N"></rush>
  <tackle team="ASH" name="Tyler Quincy" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="11" ballon="68" dcontext="4">
  <penalty team="ELDERTON" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="16" ballon="63" dcontext="4">
  <penalty team="ASH" code="RRK" pentype="Roughing kicker" result="A" special="K" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="78" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="PF" pentype="Personal foul" result="A" yards="4" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="5" ballon="95" dcontext="1">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="93" dcontext="2L">
  <rush team="ELDERTON" name="Jared Lawson" gain="5" first="N" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="98" dcontext="3S">
  <rush team="ELDERTON" name="Jared Lawson" gain="2" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Ryan Ford" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Omar Zeller" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="38" dcontext="2L">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="3" togo="8" ballon="38" dcontext="3L">
  <pass team="ASH" name="Garrett Lowry" qbname="Lance Thackeray" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Omar Baines" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="3" ballon="43" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="37" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Alan Emery" gain="9" score="N"></pret>
  <tackle team="ASH" name="Carl Emery" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="29" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="54" first="Y" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="83" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="89" dcontext="2M">
  <rush team="ELDERTON" name="Jared Lawson" gain="-1" first="N" score="N"></rush>
  <tackle team="ASH" name="Jalen Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="88" dcontext="3M">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="5" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="7" ballon="93" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="2" togo="7" ballon="93" dcontext="2L">
  <pass team="ELDERTON" name="Evan Garner" qbname="Ryan Fenton" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Wade Oakes" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="9" ballon="91" dcontext="3L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Carl Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="1" ballon="99" dcontext="4">
  <rush team="ELDERTON" name="Ryan Fenton" gain="-4" first="N" score="N"></rush>
  <tackle team="ASH" name="Aaron Crane" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="5" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="7" dcontext="2L">
  <rush team="ASH" name="Dylan Hollis" gain="7" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="1" ballon="14" dcontext="3S">
  <tackle team="ELDERTON" name="Evan Lowry" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Quinn Nash" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="ASH" code="OH" pentype="Holding" result="A" yards="7" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="8" ballon="7" dcontext="3L">
  <pass team="ASH" qbname="Lance Thackeray" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="0" togo="0" ballon="20">
  <kret team="ELDERTON" name="Evan Garner" gain="74" score="N"></kret>
  <tackle team="ASH" name="Alan Porter" context="KO" sack="N" tfl="N" ff="Y" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="8" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Ryan Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="33" dcontext="2S">
  <rush team="ASH" name="Cody Carver" gain="3" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Evan Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="ASH" qbname="Lance Thackeray" gain="-4" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Hank Sawyer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="14" ballon="43" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Tucker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="55" dcontext="3S">
  <rush team="ASH" name="Cody Jarvis" gain="3" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="65" dcontext="2M">
  <pass team="ASH" qbname="Lance Thackeray" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Brandon Vance" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="12" ballon="56" dcontext="3L">
  <pass team="ASH" qbname="Lance Thackeray" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Omar Zeller" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="22" ballon="46" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="38" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Alan Emery" gain="6" score="N"></pret>
  <tackle team="ASH" name="Eric Harlan" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="22" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="38" dcontext="1">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="38" dcontext="2L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="22" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="60" dcontext="1">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ASH" name="Eric Hayes" gain="19" score="N"></iret>
  <tackle team="ELDERTON" name="Luke Burke" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="44" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="46" dcontext="2L">
  <rush team="ASH" name="Lance Thackeray" gain="6" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Darius Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="52" dcontext="3S">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="4" ballon="50" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="50" first="N" inside20="N"></punt>
</play>
</dunmarsh>
