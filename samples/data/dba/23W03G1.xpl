<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W03G1">
<venue gameid="23W03G1" date="09/16/2023" visid="NWICK" homeid="ASH" visname="Northwick" homename="Ashford"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="17" score="N"></kret>
  <tackle team="ASH" name="Wade Oakes" context="KO" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="ASH" name="Eric Ingram" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="72" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <tackle team="NWICK" name="Dale Knox" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="76" dcontext="2M">
  <tackle team="NWICK" name="Mason Fletcher" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="86" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="88" dcontext="2L">
  <pass team="ASH" qbname="Lance Thackeray" gain="-3" first="N" score="N" result="SACK"></pass>
  <tackle team="NWICK" name="Jared Hollis" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="11" ballon="85" dcontext="3L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="8" ballon="88" dcontext="4">
  <fga team="ASH" name="Brent Bishop" gain="29" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Jesse Porter" gain="18" score="N"></kret>
  <tackle team="ASH" name="Eric Harlan" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="29" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="-2" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Archer" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="27" dcontext="2L">
  <penalty team="NWICK" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="17" ballon="22" dcontext="2L">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ASH" name="Chris Drake" gain="13" score="N"></iret>
  <tackle team="NWICK" name="Dale Harlan" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="59" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="13" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Carl Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="72" dcontext="1">
  <tackle team="NWICK" name="Blake Harlan" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="82" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="10" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="8" ballon="92" dcontext="1">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="8" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="6" score="N"></kret>
  <tackle team="ASH" name="Damon Rowe" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="6" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="-4" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="14" ballon="2" dcontext="2L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Chris Drake" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="15" ballon="1" dcontext="3L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Marcus Reeves" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="18" dcontext="1">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="18" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="28" dcontext="1">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="37" dcontext="2S">
  <penalty team="NWICK" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="6" ballon="32" dcontext="2M">
  <rush team="NWICK" name="Nate Lowry" gain="4" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="36" dcontext="3S">
  <rush team="NWICK" name="Omar Thackeray" gain="2" first="Y" score="N"></rush>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="-1" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="37" dcontext="2L">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="43" dcontext="3M">
  <rush team="NWICK" name="Blake Parrish" gain="4" first="N" score="N"></rush>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="1" ballon="47" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="49" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="4" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="7" dcontext="2L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="7" dcontext="3L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="22" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="-3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Grant Ramsey" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="19" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="29" dcontext="3M">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Mason Fletcher" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="7" ballon="25" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="34" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Brandon Conway" gain="4" score="N"></pret>
  <tackle team="ASH" name="Marcus Reeves" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Wade Oakes" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="45" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="5" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="50" dcontext="2M">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Wade Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="54" dcontext="3S">
  <rush team="NWICK" name="Omar Thackeray" gain="2" first="Y" score="N"></rush>
  <tackle team="ASH" name="Jalen Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="56" dcontext="1">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="66" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="0" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="66" dcontext="2L">
  <rush team="NWICK" name="Blake Parrish" gain="9" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="75" dcontext="3S">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="4" togo="1" ballon="75" dcontext="4">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="3" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="78" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="9" first="N" score="N"></rush>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="87" dcontext="2S">
  <rush team="NWICK" name="Jamal Conway" gain="-5" first="N" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="82" dcontext="3M">
  <tackle team="ASH" name="Derek Wilder" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="16" ballon="72" dcontext="3L">
  <rush team="NWICK" name="Nate Lowry" gain="3" first="N" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="13" ballon="75" dcontext="4">
  <fga team="NWICK" name="Omar Hale" gain="42" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Cody Jarvis" gain="23" score="N"></kret>
  <tackle team="NWICK" name="Owen Garner" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="23" dcontext="1">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="27" dcontext="2M">
  <rush team="ASH" name="Cody Carver" gain="4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="2" ballon="31" dcontext="3S">
  <tackle team="NWICK" name="Dale Knox" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="OPI" pentype="Pass interference" result="A" yards="15" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="17" ballon="16" dcontext="3L">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Grant Ramsey" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="18" ballon="15" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="41" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="5" score="N"></pret>
  <tackle team="ASH" name="Carl Emery" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="51" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Garrett Lowry" gain="23" score="N"></kret>
  <tackle team="NWICK" name="Colin Redmond" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="11" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Colin Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="45" dcontext="2L">
  <rush team="ASH" name="Cody Carver" gain="1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Carl Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="8" ballon="46" dcontext="3L">
  <rush team="ASH" name="Lance Thackeray" gain="9" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="55" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="55" dcontext="2L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="64" dcontext="3S">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="81" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Blake Harlan" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Grant Ramsey" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <penalty team="ASH" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="13" ballon="78" dcontext="2L">
  <rush team="ASH" name="Dylan Hollis" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kyle Garner" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="NWICK" name="Jalen Walsh" gain="0" score="N"></fret>
  <tackle team="ASH" name="Cody Jarvis" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="22" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="3" first="N" score="N"></rush>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="25" dcontext="2L">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="7" ballon="25" dcontext="3L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="7" ballon="25" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="31" first="N" inside20="N"></punt>
  <pret team="ASH" name="Alan Porter" gain="8" score="N"></pret>
  <tackle team="NWICK" name="Nate Lowry" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Dale Knox" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="ASH" name="Cody Jarvis" gain="13" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <fret team="NWICK" name="Seth Vance" gain="2" score="N"></fret>
  <tackle team="ASH" name="Cody Carver" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="8" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Garrett Lowry" gain="6" score="N"></kret>
  <tackle team="NWICK" name="Carl Shaw" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Grant Ramsey" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="6" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="6" dcontext="2L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Mason Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="10" ballon="6" dcontext="3L">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="4" togo="10" ballon="6" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="51" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Brandon Conway" gain="11" score="N"></pret>
  <tackle team="ASH" name="Wade Oakes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="54" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="4" first="N" score="N"></rush>
  <tackle team="ASH" name="Tyler Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="58" dcontext="2M">
  <rush team="NWICK" name="Omar Thackeray" gain="3" first="N" score="N"></rush>
  <tackle team="ASH" name="Jalen Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Aaron Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="61" dcontext="3M">
  <pass team="NWICK" qbname="Jamal Conway" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="NWICK" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="13" ballon="51" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="48" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="1" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="5" first="N" score="N"></rush>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="6" dcontext="2M">
  <rush team="ASH" name="Dylan Hollis" gain="6" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="12" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="12" dcontext="2L">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="23" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="27" dcontext="2M">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="32" dcontext="3S">
  <rush team="ASH" name="Lance Thackeray" gain="9" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="12" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="53" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="57" dcontext="2M">
  <rush team="ASH" name="Dylan Hollis" gain="-2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="8" ballon="55" dcontext="3L">
  <rush team="ASH" name="Dylan Hollis" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Paul Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="5" ballon="58" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="38" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="4" dcontext="1">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Carl Emery" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="20">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <tackle team="NWICK" name="Quinn Sawyer" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="15" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="NWICK" name="Seth Vance" gain="5" score="N"></iret>
  <tackle team="ASH" name="Chris Walker" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="67" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="9" first="N" score="N"></rush>
  <tackle team="ASH" name="Devon Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="76" dcontext="2S">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Chris Drake" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="76" dcontext="3S">
  <rush team="NWICK" name="Nate Lowry" gain="2" first="Y" score="N"></rush>
  <tackle team="ASH" name="Tyler Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="78" dcontext="1">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="86" dcontext="2S">
  <rush team="NWICK" name="Nate Lowry" gain="9" first="Y" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="5" ballon="95" dcontext="1">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="93" dcontext="2L">
  <rush team="NWICK" name="Omar Thackeray" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="94" dcontext="3M">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="6" ballon="94" dcontext="4">
  <fga team="NWICK" name="Omar Hale" gain="23" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="-4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Colin Redmond" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <penalty team="NWICK" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="38" dcontext="2L">
  <pass team="ASH" name="Kai Farrow" qbname="Lance Thackeray" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Mason Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="47" dcontext="2L">
  <rush team="ASH" name="Cody Carver" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="49" dcontext="3L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="8" ballon="49" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="41" first="N" inside20="Y"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="5" score="N"></pret>
  <tackle team="ASH" name="Cody Carver" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="15" dcontext="1">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="36" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="51" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Chris Drake" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="62" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="4" first="N" score="N"></rush>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="66" dcontext="2M">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="4" ballon="68" dcontext="3M">
  <penalty team="NWICK" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="9" ballon="63" dcontext="3L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="10" first="N" score="N" result="FUMB"></pass>
  <tackle team="ASH" name="Wade Oakes" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="ASH" name="Alan Porter" gain="4" score="N"></fret>
  <tackle team="NWICK" name="Jamal Conway" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="30" dcontext="2L">
  <rush team="ASH" name="Cody Carver" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="33" dcontext="3L">
  <pass team="ASH" name="Garrett Lowry" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
  <penalty team="ASH" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="4" togo="8" ballon="33" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="33" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="NWICK" name="Adam Warren" gain="-4" first="N" score="N"></rush>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="14" ballon="30" dcontext="2L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Wade Oakes" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="15" ballon="29" dcontext="3L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="15" ballon="29" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="44" first="N" inside20="N"></punt>
  <pret team="ASH" name="Jamal Sinclair" gain="7" score="N"></pret>
  <tackle team="NWICK" name="Blake Harlan" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="34" dcontext="2L">
  <tackle team="NWICK" name="Grant Ramsey" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="20" ballon="24" dcontext="2L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="20" ballon="24" dcontext="3L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="20" ballon="24" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="34" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Brandon Conway" gain="3" score="N"></pret>
  <tackle team="ASH" name="Alan Porter" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="45" dcontext="2L">
  <penalty team="NWICK" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="15" ballon="40" dcontext="2L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="15" ballon="40" dcontext="3L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="60" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Garrett Lowry" gain="6" score="N"></kret>
  <tackle team="NWICK" name="Mason Fletcher" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="6" dcontext="1">
  <pass team="ASH" name="Kai Farrow" qbname="Lance Thackeray" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="11" dcontext="2M">
  <pass team="ASH" qbname="Lance Thackeray" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="NWICK" name="Kai Rowe" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="9" dcontext="3L">
  <penalty team="NWICK" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="2" ballon="14" dcontext="3S">
  <pass team="ASH" qbname="Lance Thackeray" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="ASH" code="ING" pentype="Intentional grounding" result="A" yards="7" first="N"></penalty>
</play>
<play qtr="4" down="4" togo="9" ballon="7" dcontext="4">
  <penalty team="NWICK" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="22" dcontext="1">
  <pass team="ASH" name="Kai Farrow" qbname="Lance Thackeray" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="34" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="34" dcontext="2L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Grant Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="6" ballon="38" dcontext="3M">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Mason Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="62" dcontext="1">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Dale Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="64" dcontext="2L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Grant Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="74" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="8" first="N" score="N"></rush>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="82" dcontext="2S">
  <tackle team="NWICK" name="Colin Redmond" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
</dunmarsh>
