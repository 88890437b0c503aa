<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W05G1">
<venue gameid="23W05G1" date="09/30/2023" visid="KES" homeid="ASH" visname="Kestrel Bay" homename="Ashford"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="KES" name="Reggie Wyatt" gain="25" score="N"></kret>
  <tackle team="ASH" name="Dylan Hollis" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="12" first="Y" score="N"></rush>
  <tackle team="ASH" name="Aaron Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="38" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Andre Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="53" dcontext="1">
  <rush team="KES" name="Victor Ramsey" gain="8" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="61" dcontext="2S">
  <rush team="KES" name="Kai Thorne" gain="35" first="Y" score="N"></rush>
  <tackle team="ASH" name="Eric Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="4" ballon="96" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="-1" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="95" dcontext="2M">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="5" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="29" dcontext="2M">
  <tackle team="KES" name="Jamal Whitfield" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="16" ballon="19" dcontext="2L">
  <rush team="ASH" name="Cody Carver" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="10" ballon="25" dcontext="3L">
  <pass team="ASH" qbname="Lance Thackeray" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="16" ballon="19" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="43" first="N" inside20="N"></punt>
  <pret team="KES" name="Keith Ramsey" gain="7" score="N"></pret>
  <tackle team="ASH" name="Alan Porter" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="45" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="4" first="N" score="N"></rush>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="49" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="8" first="Y" score="N"></rush>
  <tackle team="ASH" name="Andre Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="57" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="0" first="N" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="57" dcontext="2L">
  <rush team="KES" name="Lance Garner" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="9" ballon="58" dcontext="3L">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Chris Drake" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="7" ballon="60" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="40" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="ASH" name="Cody Jarvis" gain="11" first="Y" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="34" dcontext="2L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="KES" name="Lamar Crane" gain="12" score="N"></iret>
  <tackle team="ASH" name="Garrett Lowry" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="57" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="57" dcontext="2L">
  <rush team="KES" name="Lance Garner" gain="-7" first="N" score="N"></rush>
  <tackle team="ASH" name="Eric Hayes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="17" ballon="50" dcontext="3L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="13" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="4" ballon="63" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="37" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <tackle team="KES" name="Keith Ramsey" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="20" ballon="10" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="16" ballon="14" dcontext="2L">
  <tackle team="KES" name="Trey Rowe" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="OH" pentype="Holding" result="A" yards="7" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="23" ballon="7" dcontext="2L">
  <pass team="ASH" name="Kai Farrow" qbname="Lance Thackeray" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Nate Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="13" ballon="17" dcontext="3L">
  <rush team="ASH" name="Cody Carver" gain="10" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="3" ballon="27" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="43" first="N" inside20="N"></punt>
  <pret team="KES" name="Garrett Decker" gain="9" score="N"></pret>
  <tackle team="ASH" name="Andre Decker" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="39" dcontext="1">
  <penalty team="KES" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="15" ballon="34" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="15" ballon="34" dcontext="2L">
  <rush team="KES" name="Jalen Ramsey" gain="8" first="N" score="N"></rush>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="42" dcontext="3L">
  <pass team="KES" qbname="Jalen Ramsey" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Andre Lowry" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="15" ballon="34" dcontext="4">
  <penalty team="ASH" code="RRK" pentype="Roughing kicker" result="A" special="K" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="6" first="N" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="55" dcontext="2M">
  <penalty team="ASH" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="70" dcontext="1">
  <pass team="KES" qbname="Jalen Ramsey" gain="-7" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Tyler Quincy" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <tackle team="ASH" name="Wade Archer" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="17" ballon="63" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="15" ballon="65" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="5" first="N" score="N"></rush>
  <tackle team="ASH" name="Tyler Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="10" ballon="70" dcontext="4">
  <fga team="KES" name="Luke Dorsey" gain="47" score="N" result="MISSED"></fga>
</play>
<play qtr="2" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="8" first="N" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="45" dcontext="2S">
  <rush team="ASH" name="Cody Carver" gain="4" first="Y" score="N"></rush>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="49" dcontext="1">
  <pass team="ASH" name="Garrett Lowry" qbname="Lance Thackeray" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="65" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="64" dcontext="2L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="76" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="8" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="84" dcontext="2S">
  <rush team="ASH" name="Dylan Hollis" gain="10" first="Y" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="6" ballon="94" dcontext="1">
  <pass team="ASH" name="Garrett Lowry" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="6" ballon="94" dcontext="2M">
  <rush team="ASH" name="Cody Carver" gain="5" first="N" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="99" dcontext="3S">
  <rush team="ASH" name="Cody Carver" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="25" dcontext="2L">
  <rush team="KES" name="Jalen Ramsey" gain="6" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="4" ballon="31" dcontext="3M">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="4" ballon="31" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="34" first="N" inside20="N"></punt>
  <pret team="ASH" name="Jamal Sinclair" gain="0" score="N"></pret>
  <tackle team="KES" name="Andre Porter" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Felix Archer" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Andre Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Trey Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="40" dcontext="2M">
  <rush team="ASH" name="Cody Carver" gain="7" first="Y" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="20" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="67" dcontext="1">
  <pass team="ASH" qbname="Lance Thackeray" gain="-5" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="15" ballon="62" dcontext="2L">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Felix Archer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="78" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="7" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="85" dcontext="2M">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="3" ballon="85" dcontext="3M">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="8" ballon="92" dcontext="1">
  <rush team="ASH" name="Trey Ellis" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="96" dcontext="2M">
  <rush team="ASH" name="Lance Thackeray" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="97" dcontext="3M">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="3" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="14" score="N"></kret>
  <tackle team="ASH" name="Marcus Reeves" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Wade Oakes" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="15" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="22" dcontext="2M">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Garrett Lowry" gain="18" score="N"></kret>
  <tackle team="KES" name="Colin McAllister" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="18" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Yates" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="24" dcontext="2M">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="75" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jordan Kendall" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="1" ballon="99" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="99" dcontext="2S">
  <rush team="ASH" name="Lance Thackeray" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <penalty team="ASH" code="ENC" pentype="Encroachment" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="5" ballon="30" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Harlan" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="KES" code="ILM" pentype="Ineligible downfield" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="9" ballon="26" dcontext="2L">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="9" ballon="26" dcontext="3L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Wade Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="8" ballon="27" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="29" first="N" inside20="N"></punt>
  <pret team="ASH" name="Jamal Sinclair" gain="4" score="N"></pret>
  <tackle team="KES" name="Andre Porter" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="12" first="Y" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="60" dcontext="1">
  <penalty team="KES" code="ENC" pentype="Encroachment" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="5" ballon="65" dcontext="1">
  <pass team="ASH" qbname="Lance Thackeray" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Jordan Kendall" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="16" ballon="54" dcontext="2L">
  <rush team="ASH" name="Cody Jarvis" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="14" ballon="56" dcontext="3L">
  <pass team="ASH" name="Garrett Lowry" qbname="Lance Thackeray" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Trey Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="5" ballon="65" dcontext="4">
  <fga team="ASH" name="Brent Bishop" gain="52" score="N" result="MISSED"></fga>
</play>
<play qtr="3" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="42" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="42" dcontext="3L">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Chris Drake" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="7" ballon="45" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="38" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="17" dcontext="1">
  <tackle team="KES" name="Grant Sawyer" context="PEN" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="KES" code="DPI" pentype="Pass interference" result="A" yards="9" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="11" first="Y" score="N"></rush>
  <tackle team="KES" name="Grant Yates" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="41" dcontext="2M">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="41" dcontext="3M">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="KES" name="Colin McAllister" gain="2" score="N"></iret>
  <tackle team="ASH" name="Jalen Gibbs" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="42" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="58" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="7" first="N" score="N"></rush>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="65" dcontext="2M">
  <rush team="KES" name="Jalen Ramsey" gain="-2" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Archer" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="5" ballon="63" dcontext="3M">
  <rush team="KES" name="Victor Ramsey" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="4" ballon="64" dcontext="4">
  <fga team="KES" name="Luke Dorsey" gain="53" score="N" result="BLOCKED"></fga>
  <fgret team="ASH" name="Wade Oakes" gain="7" score="N"></fgret>
  <tackle team="KES" name="Lamar Crane" context="FGA" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="51" dcontext="1">
  <penalty team="KES" code="ENC" pentype="Encroachment" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="5" ballon="56" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="-2" first="N" score="N"></rush>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="54" dcontext="2L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="63" dcontext="1">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="63" dcontext="2L">
  <rush team="ASH" name="Cody Carver" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="66" dcontext="3L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Lamar Crane" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="74" dcontext="1">
  <pass team="ASH" name="Kai Farrow" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="74" dcontext="2L">
  <rush team="ASH" name="Cody Carver" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="UNS" pentype="Unsportsmanlike" result="A" yards="12" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="88" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="7" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="95" dcontext="2M">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="5" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="13" score="N"></kret>
  <tackle team="ASH" name="Damon Rowe" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Marcus Reeves" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="13" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="9" first="N" score="N"></rush>
  <tackle team="ASH" name="Aaron Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="36" dcontext="2S">
  <rush team="KES" name="René Lavoie" gain="2" first="Y" score="N"></rush>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="8" first="N" score="N"></rush>
  <tackle team="ASH" name="Devon Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="46" dcontext="2S">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="2" ballon="46" dcontext="3S">
  <rush team="KES" name="René Lavoie" gain="8" first="Y" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="54" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="63" dcontext="2S">
  <tackle team="ASH" name="Andre Lowry" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="11" ballon="53" dcontext="2L">
  <rush team="KES" name="Jalen Ramsey" gain="6" first="N" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="59" dcontext="3M">
  <penalty team="ASH" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="74" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="6" first="N" score="N"></rush>
  <tackle team="ASH" name="Devon Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Tyler Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="80" dcontext="2M">
  <tackle team="ASH" name="Andre Decker" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="RTP" pentype="Roughing passer" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="90" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="8" first="N" score="N"></rush>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="98" dcontext="2S">
  <rush team="KES" name="René Lavoie" gain="2" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Garrett Lowry" gain="28" score="N"></kret>
  <tackle team="KES" name="Jamal Whitfield" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="28" dcontext="1">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="36" dcontext="2S">
  <rush team="ASH" name="Dylan Hollis" gain="12" first="Y" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="65" dcontext="1">
  <pass team="ASH" name="Garrett Lowry" qbname="Lance Thackeray" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Trey Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="72" dcontext="2M">
  <rush team="ASH" name="Cody Carver" gain="3" first="Y" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="75" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="5" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="80" dcontext="2M">
  <rush team="ASH" name="Cody Carver" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="80" dcontext="3M">
  <rush team="ASH" name="Cody Carver" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="UR" pentype="Unnecessary roughness" result="A" yards="9" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="9" ballon="91" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="9" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="54" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="79" dcontext="1">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="PF" pentype="Personal foul" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="6" ballon="94" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Wade Oakes" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="92" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="3" togo="8" ballon="92" dcontext="3L">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Wade Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
