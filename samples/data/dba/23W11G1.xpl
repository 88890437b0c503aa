<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W11G1">
<venue gameid="23W11G1" date="11/11/2023" visid="ASH" homeid="TOLLAND" visname="Ashford" homename="Tolland A&amp;M"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="TOLLAND" name="Ben Sinclair" gain="21" score="N"></kret>
  <tackle team="ASH" name="Jalen Porter" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="TOLLAND" code="ILB" pentype="Illegal block" result="A" special="K" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="15" dcontext="1">
  <rush team="TOLLAND" name="Lance Keane" gain="-3" first="N" score="N"></rush>
  <tackle team="ASH" name="Eric Hayes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Tyler Quincy" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="12" dcontext="2L">
  <pass team="TOLLAND" qbname="Victor Ford" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Wade Archer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="24" ballon="1" dcontext="3L">
  <rush team="TOLLAND" name="Lance Keane" gain="6" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="18" ballon="7" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="36" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="57" dcontext="1">
  <pass team="ASH" name="Dylan Hollis" qbname="Victor Sutton" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Alan Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="67" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="4" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Alan Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="71" dcontext="2M">
  <rush team="ASH" name="Cody Carver" gain="3" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Terrell Fenton" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="74" dcontext="3M">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Isaac Emery" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="TOLLAND" code="UR" pentype="Unnecessary roughness" result="A" yards="7" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="7" ballon="93" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="-1" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Adam Knox" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Wade Sinclair" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="92" dcontext="2L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="8" ballon="92" dcontext="3L">
  <pass team="ASH" name="Kai Farrow" qbname="Lance Thackeray" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Noah Decker" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="9" ballon="91" dcontext="4">
  <fga team="ASH" name="Brent Bishop" gain="26" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="TOLLAND" name="Omar Knox" gain="41" score="N"></kret>
  <tackle team="ASH" name="Wade Oakes" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Derek Wilder" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="52" dcontext="1">
  <pass team="TOLLAND" qbname="Victor Ford" gain="-7" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Damon Rowe" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="17" ballon="45" dcontext="2L">
  <pass team="TOLLAND" name="Joel Emery" qbname="Victor Ford" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="17" ballon="45" dcontext="3L">
  <penalty team="TOLLAND" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="22" ballon="40" dcontext="3L">
  <pass team="TOLLAND" qbname="Victor Ford" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Wade Archer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="28" ballon="34" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="47" first="N" inside20="N"></punt>
  <pret team="ASH" name="Jamal Sinclair" gain="5" score="N"></pret>
  <tackle team="TOLLAND" name="Alan Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="24" dcontext="1">
  <rush team="ASH" name="Cody Jarvis" gain="7" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Noah Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="31" dcontext="2M">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="10" first="N" score="N" result="FUMB"></pass>
  <tackle team="TOLLAND" name="Noah Decker" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="TOLLAND" name="Lance Walsh" gain="5" score="N"></fret>
  <tackle team="ASH" name="Victor Sutton" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="64" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="4" first="N" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="68" dcontext="2M">
  <penalty team="ASH" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="83" dcontext="1">
  <pass team="TOLLAND" name="Joel Dorsey" qbname="Victor Ford" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="83" dcontext="2L">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Victor Ford" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="83" dcontext="3L">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Victor Ford" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="7" ballon="93" dcontext="1">
  <pass team="TOLLAND" name="Damon Carver" qbname="Victor Ford" gain="7" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="36" dcontext="2L">
  <rush team="ASH" name="Cody Carver" gain="4" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Lance Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="6" ballon="40" dcontext="3M">
  <rush team="ASH" name="Lance Thackeray" gain="7" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Eli Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Wade Hollis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="0" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Darius Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="47" dcontext="2L">
  <pass team="ASH" qbname="Lance Thackeray" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="TOLLAND" name="Alan Garner" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <fret team="TOLLAND" name="Wade Hollis" gain="38" score="Y"></fret>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="5" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Wade Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="30" dcontext="2M">
  <rush team="ASH" name="Dylan Hollis" gain="11" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Wade Sinclair" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="TOLLAND" name="Eli Walsh" gain="2" score="N"></fret>
  <tackle team="ASH" name="Marcus Walsh" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="TOLLAND" name="Lance Keane" gain="8" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="69" dcontext="2S">
  <rush team="TOLLAND" name="Omar Knox" gain="2" first="Y" score="N"></rush>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="71" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Devon Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="73" dcontext="2L">
  <rush team="TOLLAND" name="Adam Oakes" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="75" dcontext="3M">
  <penalty team="TOLLAND" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="11" ballon="70" dcontext="3L">
  <pass team="TOLLAND" name="Joel Dorsey" qbname="Victor Ford" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="1" ballon="80" dcontext="4">
  <rush team="TOLLAND" name="Victor Ford" gain="-2" first="N" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="22" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="22" dcontext="2L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="23" dcontext="3L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="4" togo="9" ballon="23" dcontext="4">
  <penalty team="TOLLAND" code="RRK" pentype="Roughing kicker" result="A" special="K" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="11" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Alan Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="2" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="51" dcontext="2L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Owen Archer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="56" dcontext="3M">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Isaac Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="64" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="5" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Owen Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Lance Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="69" dcontext="2M">
  <rush team="ASH" name="Trey Ellis" gain="9" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Wade Hollis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Lance Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="78" dcontext="1">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="78" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="78" dcontext="3L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="22" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="TOLLAND" name="Ben Sinclair" gain="11" score="N"></kret>
  <tackle team="ASH" name="Alan Porter" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="16" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="17" dcontext="2L">
  <pass team="TOLLAND" name="Joel Dorsey" qbname="Victor Ford" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ASH" name="Chris Drake" gain="11" score="N"></iret>
  <tackle team="TOLLAND" name="Lance Keane" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="87" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="87" dcontext="2L">
  <pass team="ASH" name="Cody Carver" qbname="Victor Sutton" gain="13" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="TOLLAND" name="Ben Sinclair" gain="17" score="N"></kret>
  <tackle team="ASH" name="Eric Hayes" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="19" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="7" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="26" dcontext="2M">
  <rush team="TOLLAND" name="Adam Oakes" gain="8" first="Y" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="7" first="N" score="N"></rush>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="41" dcontext="2M">
  <pass team="TOLLAND" name="Ben Sinclair" qbname="Victor Ford" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="2" ballon="42" dcontext="3S">
  <rush team="TOLLAND" name="Victor Ford" gain="16" first="Y" score="N"></rush>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="58" dcontext="1">
  <rush team="TOLLAND" name="Lance Keane" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="59" dcontext="2L">
  <pass team="TOLLAND" name="Lance Keane" qbname="Victor Ford" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="71" dcontext="1">
  <tackle team="ASH" name="Alan Porter" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="ASH" code="DH" pentype="Holding" result="O" yards="0" first="N"></penalty>
  <penalty team="TOLLAND" code="OH" pentype="Holding" result="O" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="71" dcontext="1">
  <pass team="TOLLAND" qbname="Victor Ford" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Wade Archer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="20" ballon="61" dcontext="2L">
  <rush team="TOLLAND" name="Andre Yates" gain="12" first="N" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="8" ballon="73" dcontext="3L">
  <pass team="TOLLAND" name="Damon Carver" qbname="Victor Ford" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="8" ballon="73" dcontext="4">
  <fga team="TOLLAND" name="Damon Thorne" gain="44" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Garrett Lowry" gain="41" score="N"></kret>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Andre Yates" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="12" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Alan Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="53" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Cody Jarvis" gain="23" score="N"></kret>
  <tackle team="TOLLAND" name="Adam Knox" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Wade Sinclair" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="-2" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Eric Jarvis" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="12" ballon="29" dcontext="2L">
  <rush team="ASH" name="Lance Thackeray" gain="4" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Jordan Warren" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="8" ballon="33" dcontext="3L">
  <pass team="ASH" name="Garrett Lowry" qbname="Lance Thackeray" gain="32" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Jordan Warren" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Isaac Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="65" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="35" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="TOLLAND" name="Ben Sinclair" gain="16" score="N"></kret>
  <tackle team="ASH" name="Cody Carver" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="TOLLAND" name="Lance Keane" gain="7" first="N" score="N"></rush>
  <tackle team="ASH" name="Aaron Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="27" dcontext="2M">
  <rush team="TOLLAND" name="Andre Yates" gain="0" first="N" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="27" dcontext="3M">
  <rush team="TOLLAND" name="Andre Yates" gain="3" first="Y" score="N"></rush>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="30" dcontext="1">
  <pass team="TOLLAND" qbname="Victor Ford" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Tyler Quincy" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="16" ballon="24" dcontext="2L">
  <pass team="TOLLAND" name="Ben Sinclair" qbname="Victor Ford" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="16" ballon="24" dcontext="3L">
  <rush team="TOLLAND" name="Andre Yates" gain="6" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Tyler Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="10" ballon="30" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="43" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="27" dcontext="1">
  <penalty team="ASH" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="15" ballon="22" dcontext="1">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="13" ballon="24" dcontext="2L">
  <rush team="ASH" name="Cody Carver" gain="3" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Alan Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="10" ballon="27" dcontext="3L">
  <pass team="ASH" name="Kai Farrow" qbname="Lance Thackeray" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Jordan Warren" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="35" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="45" first="N" inside20="N"></punt>
  <pret team="TOLLAND" name="Owen Archer" gain="6" score="N"></pret>
  <tackle team="ASH" name="Wade Oakes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="26" dcontext="1">
  <pass team="TOLLAND" name="Damon Carver" qbname="Victor Ford" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="34" dcontext="2S">
  <rush team="TOLLAND" name="Andre Yates" gain="5" first="Y" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="39" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Jalen Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="40" dcontext="2L">
  <rush team="TOLLAND" name="Lance Keane" gain="0" first="N" score="N"></rush>
  <tackle team="ASH" name="Jalen Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="9" ballon="40" dcontext="3L">
  <rush team="TOLLAND" name="Andre Yates" gain="37" first="Y" score="N"></rush>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="77" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="4" first="N" score="N"></rush>
  <tackle team="ASH" name="Aaron Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="81" dcontext="2M">
  <rush team="TOLLAND" name="Andre Yates" gain="8" first="Y" score="N"></rush>
  <tackle team="ASH" name="Wade Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="89" dcontext="1">
  <pass team="TOLLAND" name="Joel Dorsey" qbname="Victor Ford" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="89" dcontext="2L">
  <pass team="TOLLAND" name="Joel Emery" qbname="Victor Ford" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="98" dcontext="3S">
  <pass team="TOLLAND" qbname="Victor Ford" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Wade Archer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="11" ballon="88" dcontext="4">
  <fga team="TOLLAND" name="Damon Thorne" gain="29" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Garrett Lowry" gain="12" score="N"></kret>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="24" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="5" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Lance Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="29" dcontext="2M">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="3" togo="5" ballon="29" dcontext="3M">
  <rush team="ASH" name="Lance Thackeray" gain="5" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Wade Hollis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Darius Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="0" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="34" dcontext="2L">
  <rush team="ASH" name="Trey Ellis" gain="2" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Adam Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="8" ballon="36" dcontext="3L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Eli Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="7" ballon="37" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="47" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="16" dcontext="1">
  <rush team="TOLLAND" name="Lance Keane" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="18" dcontext="2L">
  <pass team="TOLLAND" name="Damon Carver" qbname="Victor Ford" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="26" dcontext="1">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Victor Ford" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="26" dcontext="2L">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Brent Underwood" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="26" dcontext="3L">
  <pass team="TOLLAND" name="Lance Keane" qbname="Victor Ford" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="6" ballon="30" dcontext="4">
  <penalty team="TOLLAND" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="4" togo="11" ballon="25" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="40" first="N" inside20="N"></punt>
  <pret team="ASH" name="Jamal Sinclair" gain="65" score="Y"></pret>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="TOLLAND" name="Omar Knox" gain="31" score="N"></kret>
  <tackle team="ASH" name="Derek Wilder" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="36" dcontext="2L">
  <pass team="TOLLAND" name="Ben Sinclair" qbname="Victor Ford" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="TOLLAND" name="Brent Sutton" qbname="Victor Ford" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ASH" name="Chris Drake" gain="52" score="Y"></iret>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Victor Ford" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="TOLLAND" name="Joel Dorsey" qbname="Victor Ford" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="25" dcontext="3L">
  <tackle team="ASH" name="Wade Oakes" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="40" dcontext="1">
  <pass team="TOLLAND" name="Damon Carver" qbname="Victor Ford" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="40" dcontext="2L">
  <pass team="TOLLAND" name="Joel Dorsey" qbname="Victor Ford" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Marcus Reeves" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="54" dcontext="1">
  <pass team="TOLLAND" name="Lance Keane" qbname="Victor Ford" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="56" dcontext="2L">
  <pass team="TOLLAND" qbname="Victor Ford" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Andre Lowry" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="14" ballon="50" dcontext="3L">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Victor Ford" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="13" ballon="51" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="38" first="N" inside20="N"></punt>
  <pret team="ASH" name="Alan Porter" gain="11" score="N"></pret>
  <tackle team="TOLLAND" name="Owen Archer" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="22" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="1" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Alan Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="23" dcontext="2L">
  <pass team="ASH" name="Kai Farrow" qbname="Lance Thackeray" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Isaac Emery" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="10" ballon="22" dcontext="3L">
  <penalty team="TOLLAND" code="ENC" pentype="Encroachment" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="5" ballon="27" dcontext="3M">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Isaac Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="38" dcontext="1">
  <penalty team="ASH" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="33" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="5" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Alan Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="38" dcontext="2L">
  <rush team="ASH" name="Cody Jarvis" gain="10" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Wade Hollis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="14" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Alan Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="62" dcontext="1">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="68" dcontext="2M">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="83" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="12" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Jordan Warren" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="5" ballon="95" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="5" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="TOLLAND" name="Omar Knox" gain="22" score="N"></kret>
  <tackle team="ASH" name="Cody Carver" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="23" dcontext="1">
  <pass team="TOLLAND" name="Damon Carver" qbname="Brent Underwood" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="23" dcontext="2L">
  <rush team="TOLLAND" name="Andre Yates" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Devon Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="25" dcontext="3L">
  <pass team="TOLLAND" name="Joel Dorsey" qbname="Brent Underwood" gain="0" first="N" score="N" result="INC"></pass>
  <penalty team="TOLLAND" code="OPI" pentype="Pass interference" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="4" togo="8" ballon="25" dcontext="4">
  <penalty team="ASH" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="4" togo="3" ballon="30" dcontext="4">
  <pass team="TOLLAND" name="Joel Dorsey" qbname="Brent Underwood" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Carl Emery" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="74" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="4" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Noah Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Terrell Fenton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="78" dcontext="2M">
  <rush team="ASH" name="Cody Carver" gain="2" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Alan Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="4" ballon="80" dcontext="3M">
  <pass team="ASH" name="Dylan Hollis" qbname="Victor Sutton" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Isaac Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Lance Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="87" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="2" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Darius Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
