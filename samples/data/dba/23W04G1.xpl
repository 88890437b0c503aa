<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W04G1">
<venue gameid="23W04G1" date="09/23/2023" visid="ASH" homeid="MIRE" visname="Ashford" homename="Mireford"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Darius Hayes" gain="4" score="N"></kret>
  <tackle team="ASH" name="Wade Oakes" context="NETRCV" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Jalen Porter" context="NETRCV" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="57" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="9" first="N" score="N"></rush>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="66" dcontext="2S">
  <rush team="MIRE" name="Andre Ingram" gain="5" first="Y" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="71" dcontext="1">
  <penalty team="MIRE" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="15" ballon="66" dcontext="1">
  <penalty team="MIRE" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="20" ballon="61" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="-3" first="N" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="23" ballon="58" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="5" first="N" score="N"></rush>
  <tackle team="ASH" name="Tyler Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="18" ballon="63" dcontext="3L">
  <rush team="MIRE" name="Andre Ingram" gain="7" first="N" score="N"></rush>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="11" ballon="70" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="47" score="N" result="BLOCKED"></fga>
  <fgret team="ASH" name="Derek Wilder" gain="10" score="N"></fgret>
  <tackle team="MIRE" name="Kai Monroe" context="FGA" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Miles Underwood" context="FGA" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="7" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="55" dcontext="2M">
  <pass team="ASH" name="Garrett Lowry" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="3" ballon="55" dcontext="3M">
  <rush team="ASH" name="Dylan Hollis" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="2" ballon="56" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="44" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="6" first="N" score="N"></rush>
  <tackle team="ASH" name="Tyler Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="26" dcontext="2M">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="50" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="53" dcontext="2L">
  <rush team="MIRE" name="Brent Shaw" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="55" dcontext="3M">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="63" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="10" first="Y" score="N"></rush>
  <tackle team="ASH" name="Tyler Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="73" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Jalen Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="75" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="4" ballon="79" dcontext="3M">
  <rush team="MIRE" name="Andre Ingram" gain="5" first="Y" score="N"></rush>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="84" dcontext="1">
  <penalty team="MIRE" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="15" ballon="79" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="5" first="N" score="N"></rush>
  <tackle team="ASH" name="Eric Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="84" dcontext="2L">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ASH" name="Chris Drake" gain="20" score="N"></iret>
  <tackle team="MIRE" name="Luke Yates" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="22" dcontext="2L">
  <rush team="ASH" name="Trey Ellis" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="24" dcontext="3L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="7" ballon="24" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="47" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="8" score="N"></pret>
  <tackle team="ASH" name="Derek Wilder" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Aaron Crane" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="ASH" name="Alan Porter" gain="4" score="N"></fret>
  <tackle team="MIRE" name="Victor Gibbs" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="65" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="73" dcontext="2S">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="70" dcontext="3M">
  <rush team="ASH" name="Cody Jarvis" gain="3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="2" ballon="73" dcontext="4">
  <rush team="ASH" name="Cody Carver" gain="6" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lance Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="79" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Darius Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="84" dcontext="2M">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="6" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="90" dcontext="1">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="90" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jordan Becker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="93" dcontext="3L">
  <rush team="ASH" name="Lance Thackeray" gain="6" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Chandler" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="1" ballon="99" dcontext="4">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="MIRE" name="Jamal Chandler" gain="10" score="N"></iret>
  <tackle team="ASH" name="Jamal Sinclair" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="11" dcontext="1">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Damon Rowe" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="0" togo="0" ballon="20">
  <kret team="ASH" name="Cody Jarvis" gain="-3" score="N"></kret>
  <tackle team="MIRE" name="Brandon Fletcher" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="1" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="-1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Chandler" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="0" togo="0" ballon="20">
  <kret team="MIRE" name="Dylan Conway" gain="19" score="N"></kret>
  <tackle team="ASH" name="Cody Jarvis" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="21" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="21" dcontext="2L">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="28" dcontext="3M">
  <penalty team="MIRE" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="8" ballon="23" dcontext="3L">
  <rush team="MIRE" name="Brent Shaw" gain="8" first="Y" score="N"></rush>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="-3" first="N" score="N"></rush>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="13" ballon="28" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Tyler Quincy" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="34" dcontext="3L">
  <penalty team="MIRE" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="12" ballon="29" dcontext="3L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="41" dcontext="2L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="53" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="6" ballon="94" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Cody Jarvis" gain="22" score="N"></kret>
  <tackle team="MIRE" name="Brandon Fletcher" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Farrow" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="28" dcontext="1">
  <pass team="ASH" name="Kai Farrow" qbname="Lance Thackeray" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Brandon Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="45" dcontext="2L">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="8" ballon="45" dcontext="3L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="8" ballon="45" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="52" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="3" dcontext="1">
  <rush team="MIRE" name="Aaron Farrow" gain="3" first="N" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="6" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="PF" pentype="Personal foul" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="13" ballon="29" dcontext="2L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="44" dcontext="1">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="44" dcontext="2L">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="58" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="5" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="63" dcontext="2M">
  <rush team="MIRE" name="Andre Ingram" gain="0" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="5" ballon="63" dcontext="3M">
  <rush team="MIRE" name="Brent Shaw" gain="8" first="Y" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="71" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="6" first="N" score="N"></rush>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="77" dcontext="2M">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="9" first="N" score="N" result="FUMB"></pass>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <fret team="ASH" name="Alan Porter" gain="0" score="N"></fret>
  <tackle team="MIRE" name="Darius Lawson" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="14" dcontext="1">
  <penalty team="ASH" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="15" ballon="9" dcontext="1">
  <tackle team="MIRE" name="Jamal Wilder" context="PEN" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Walsh" context="PEN" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <penalty team="MIRE" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="19" dcontext="1">
  <penalty team="ASH" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="15" ballon="14" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lance Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Cody Jarvis" gain="35" score="N"></kret>
  <tackle team="MIRE" name="Jared Pritchard" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="47" dcontext="1">
  <tackle team="MIRE" name="Blake Farrow" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="37" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="10" first="N" score="N"></rush>
  <tackle team="MIRE" name="Darius Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="47" dcontext="2L">
  <penalty team="ASH" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="15" ballon="42" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="11" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Alan Ellis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="53" dcontext="3M">
  <rush team="ASH" name="Cody Carver" gain="-5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="9" ballon="48" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="36" first="N" inside20="Y"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="3" score="N"></pret>
  <tackle team="ASH" name="Derek Wilder" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="19" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
  <penalty team="MIRE" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="10" ballon="19" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ASH" name="Eric Hayes" gain="26" score="N"></iret>
  <tackle team="MIRE" name="Alan Fletcher" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="87" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="12" ballon="85" dcontext="2L">
  <rush team="ASH" name="Cody Carver" gain="-5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="17" ballon="80" dcontext="3L">
  <penalty team="ASH" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="22" ballon="75" dcontext="3L">
  <pass team="ASH" qbname="Lance Thackeray" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="ASH" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="32" ballon="65" dcontext="4">
  <fga team="ASH" name="Brent Bishop" gain="52" score="N" result="MISSED"></fga>
</play>
<play qtr="3" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="42" dcontext="2L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="26" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Marcus Reeves" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="68" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="-4" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="14" ballon="64" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="0" first="N" score="N"></rush>
  <tackle team="ASH" name="Aaron Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Eric Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="14" ballon="64" dcontext="3L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="14" ballon="64" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="53" score="N" result="MISSED"></fga>
</play>
<play qtr="3" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="44" dcontext="2L">
  <pass team="ASH" name="Kai Farrow" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="9" ballon="44" dcontext="3L">
  <penalty team="ASH" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="14" ballon="39" dcontext="3L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="10" ballon="43" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="49" first="N" inside20="Y"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="0" score="N"></pret>
  <tackle team="ASH" name="Wade Oakes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="8" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="55" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Wade Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="63" dcontext="1">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="63" dcontext="2L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="9" ballon="64" dcontext="3L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Eric Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="9" ballon="64" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="53" score="N" result="MISSED"></fga>
</play>
<play qtr="3" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="7" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="50" dcontext="2M">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="65" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="34" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lance Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="1" ballon="99" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Dylan Conway" gain="23" score="N"></kret>
  <tackle team="ASH" name="Cody Carver" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="31" dcontext="2L">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-4" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Damon Rowe" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="11" ballon="27" dcontext="3L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="9" ballon="29" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="52" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="19" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="13" ballon="16" dcontext="2L">
  <tackle team="MIRE" name="Jared Pritchard" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Farrow" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="MIRE" code="RTP" pentype="Roughing passer" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="31" dcontext="2L">
  <pass team="ASH" qbname="Lance Thackeray" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="19" ballon="22" dcontext="3L">
  <rush team="ASH" name="Cody Carver" gain="-1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="20" ballon="21" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="40" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="0" score="N"></pret>
  <tackle team="ASH" name="Damon Rowe" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="39" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Lowry" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="38" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="44" dcontext="3M">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Chris Drake" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="59" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="61" dcontext="2L">
  <pass team="MIRE" name="Miles Carver" qbname="Damon Quincy" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="8" ballon="61" dcontext="3L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Marcus Reeves" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Chris Drake" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="74" dcontext="1">
  <penalty team="MIRE" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="69" dcontext="1">
  <penalty team="MIRE" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="20" ballon="64" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="13" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="77" dcontext="2L">
  <pass team="MIRE" name="Darius Hayes" qbname="Aaron Farrow" gain="-4" first="N" score="N" result="FUMB"></pass>
  <tackle team="ASH" name="Wade Archer" context="PASS" sack="N" tfl="Y" ff="Y" assist="N"></tackle>
  <tackle team="ASH" name="Derek Wilder" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="73" dcontext="3L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="3" ballon="81" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="36" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Garrett Lowry" gain="18" score="N"></kret>
  <tackle team="MIRE" name="Lamar Maddox" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="22" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="-3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="13" ballon="19" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Kai Quincy" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="21" dcontext="3L">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="4" togo="11" ballon="21" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="44" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Carl Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="50" dcontext="1">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Wade Archer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="48" dcontext="2L">
  <rush team="MIRE" name="Brent Shaw" gain="8" first="N" score="N"></rush>
  <tackle team="ASH" name="Eric Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="4" ballon="56" dcontext="3M">
  <rush team="MIRE" name="Aaron Farrow" gain="-3" first="N" score="N"></rush>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="7" ballon="53" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="41" first="N" inside20="Y"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="6" dcontext="1">
  <rush team="ASH" name="Trey Ellis" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="10" dcontext="2M">
  <pass team="ASH" name="Kai Farrow" qbname="Lance Thackeray" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="10" ballon="6" dcontext="3L">
  <rush team="ASH" name="Cody Carver" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lance Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="6" ballon="10" dcontext="4">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="88" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="ASH" name="Aaron Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="91" dcontext="2L">
  <pass team="MIRE" name="Miles Carver" qbname="Aaron Farrow" gain="9" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Cody Jarvis" gain="3" score="N"></kret>
  <tackle team="MIRE" name="Blake Farrow" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="4" dcontext="1">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lance Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Miles Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="11" dcontext="2M">
  <pass team="ASH" name="Garrett Lowry" qbname="Lance Thackeray" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="24" dcontext="1">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="24" dcontext="2L">
  <rush team="ASH" name="Cody Carver" gain="6" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="4" ballon="30" dcontext="3M">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jordan Becker" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="7" ballon="27" dcontext="4">
  <tackle team="MIRE" name="Kai Monroe" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
</dunmarsh>
