<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W02G1">
<venue gameid="23W02G1" date="09/09/2023" visid="ASH" homeid="RAVEN" visname="Ashford" homename="Ravensmoor"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Garrett Lowry" gain="32" score="N"></kret>
  <cont team="ASH" name="Wade Oakes" gain="6" first="N" score="N"></cont>
  <tackle team="RAVEN" name="Carl Decker" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="39" dcontext="1">
  <penalty team="ASH" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="15" ballon="34" dcontext="1">
  <pass team="ASH" qbname="Lance Thackeray" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="RAVEN" name="Ben Underwood" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="26" ballon="23" dcontext="2L">
  <rush team="ASH" name="Dylan Hollis" gain="7" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <fret team="RAVEN" name="Jordan Archer" gain="2" score="N"></fret>
  <tackle team="ASH" name="Trey Ellis" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="72" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Eric Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="75" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="3" first="N" score="N"></rush>
  <tackle team="ASH" name="Eric Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="4" ballon="78" dcontext="3M">
  <rush team="RAVEN" name="Carl Kendall" gain="7" first="Y" score="N"></rush>
  <tackle team="ASH" name="Jalen Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="85" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="0" first="N" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="85" dcontext="2L">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="UR" pentype="Unnecessary roughness" result="A" yards="4" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="4" ballon="96" dcontext="1">
  <pass team="RAVEN" name="Nate Becker" qbname="Carl Kendall" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="97" dcontext="2M">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="3" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="ASH" name="Kai Farrow" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="25" dcontext="3L">
  <penalty team="ASH" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="15" ballon="20" dcontext="3L">
  <pass team="ASH" qbname="Lance Thackeray" gain="-7" first="N" score="N" result="SACK"></pass>
  <tackle team="RAVEN" name="Jordan Archer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="22" ballon="13" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="48" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Miles Burke" gain="2" score="N"></pret>
  <tackle team="ASH" name="Derek Wilder" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="41" dcontext="2L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="4" ballon="47" dcontext="3M">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="63" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="73" dcontext="1">
  <rush team="RAVEN" name="Zach Whitfield" gain="11" first="Y" score="N"></rush>
  <tackle team="ASH" name="Andre Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="84" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="16" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Garrett Lowry" gain="33" score="N"></kret>
  <tackle team="RAVEN" name="Derek Dorsey" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Miles Ingram" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="43" dcontext="1">
  <pass team="ASH" name="Garrett Lowry" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="RAVEN" name="Jordan Archer" gain="7" score="N"></iret>
  <tackle team="ASH" name="Eric Ingram" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="50" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="50" dcontext="2L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="50" dcontext="3L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="7" ballon="53" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="40" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="7" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="7" dcontext="2L">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="41" dcontext="2M">
  <rush team="ASH" name="Trey Ellis" gain="4" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Carl Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="45" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="-1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Sutton" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="44" dcontext="2L">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="10" ballon="45" dcontext="3L">
  <rush team="ASH" name="Dylan Hollis" gain="2" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Carl Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="8" ballon="47" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="50" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="3" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="15" dcontext="1">
  <pass team="RAVEN" name="Derek Bradley" qbname="Carl Kendall" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="22" dcontext="2M">
  <rush team="RAVEN" name="Wade Pike" gain="9" first="Y" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="31" dcontext="2L">
  <rush team="RAVEN" name="Blake Thackeray" gain="5" first="N" score="N"></rush>
  <tackle team="ASH" name="Aaron Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Eric Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="5" ballon="36" dcontext="3M">
  <rush team="RAVEN" name="Wade Pike" gain="6" first="Y" score="N"></rush>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="-1" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="41" dcontext="2L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="58" dcontext="2L">
  <pass team="RAVEN" name="Damon Wilder" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="58" dcontext="3L">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Marcus Reeves" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="68" dcontext="1">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="68" dcontext="2L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="23" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Andre Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="9" ballon="91" dcontext="1">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="99" dcontext="2S">
  <rush team="RAVEN" name="Wade Pike" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Cody Jarvis" gain="24" score="N"></kret>
  <tackle team="RAVEN" name="Aaron Monroe" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="29" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="-4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Derek Dorsey" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="14" ballon="25" dcontext="2L">
  <pass team="ASH" name="Marcus Walsh" qbname="Victor Sutton" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Aaron Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="5" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="47" dcontext="2M">
  <rush team="ASH" name="Dylan Hollis" gain="4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Blake Sutton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="51" dcontext="3S">
  <rush team="ASH" name="Lance Thackeray" gain="9" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="60" dcontext="1">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="60" dcontext="2L">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Miles Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="63" dcontext="3L">
  <rush team="ASH" name="Cody Carver" gain="2" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Victor Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Jalen Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="5" ballon="65" dcontext="4">
  <fga team="ASH" name="Brent Bishop" gain="52" score="N" result="BLOCKED"></fga>
  <fgret team="RAVEN" name="Carl Decker" gain="3" score="N"></fgret>
  <tackle team="ASH" name="Eric Hayes" context="FGA" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="46" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Chris Drake" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="54" dcontext="2S">
  <rush team="RAVEN" name="Blake Thackeray" gain="4" first="Y" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="58" dcontext="2L">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Wade Oakes" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="11" ballon="57" dcontext="3L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="2" ballon="66" dcontext="4">
  <tackle team="ASH" name="Derek Wilder" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="CLIP" pentype="Clipping" result="A" yards="15" first="N"></penalty>
</play>
<play qtr="2" down="4" togo="17" ballon="51" dcontext="4">
  <penalty team="RAVEN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="4" togo="22" ballon="46" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="42" first="N" inside20="Y"></punt>
  <pret team="ASH" name="Jamal Sinclair" gain="6" score="N"></pret>
  <tackle team="RAVEN" name="Aaron Monroe" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="18" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="-4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="14" ballon="14" dcontext="2L">
  <rush team="ASH" name="Lance Thackeray" gain="6" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="8" ballon="20" dcontext="3L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="5" ballon="23" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="41" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Hank Osborne" gain="7" score="N"></pret>
  <tackle team="ASH" name="Marcus Reeves" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="-1" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Oakes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="57" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="12" first="Y" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="69" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="71" dcontext="2L">
  <fga team="RAVEN" name="Reggie Carver" gain="46" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="5" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="30" dcontext="2M">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="3" togo="5" ballon="30" dcontext="3M">
  <rush team="RAVEN" name="Carl Kendall" gain="7" first="Y" score="N"></rush>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="-3" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="13" ballon="34" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Wade Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="11" ballon="36" dcontext="3L">
  <rush team="RAVEN" name="Wade Pike" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="10" ballon="37" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="46" first="N" inside20="N"></punt>
  <pret team="ASH" name="Jamal Sinclair" gain="9" score="N"></pret>
  <tackle team="RAVEN" name="Aaron Monroe" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Miles Burke" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="6" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="32" dcontext="2M">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="4" ballon="32" dcontext="3M">
  <rush team="ASH" name="Dylan Hollis" gain="12" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Alan Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="48" dcontext="2M">
  <penalty team="ASH" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="11" ballon="43" dcontext="2L">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="61" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Jordan Archer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="62" dcontext="2L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="9" ballon="62" dcontext="3L">
  <tackle team="RAVEN" name="Miles Burke" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="FM" pentype="Face mask" result="O" yards="0" first="N"></penalty>
  <penalty team="ASH" code="OH" pentype="Holding" result="O" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="9" ballon="62" dcontext="3L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Jordan Archer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="69" dcontext="4">
  <rush team="ASH" name="Dylan Hollis" gain="5" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Miles Ingram" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="74" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="78" dcontext="2M">
  <rush team="ASH" name="Cody Carver" gain="1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Miles Ingram" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="5" ballon="79" dcontext="3M">
  <rush team="ASH" name="Dylan Hollis" gain="21" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="10" first="Y" score="N"></rush>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="35" dcontext="2L">
  <penalty team="RAVEN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="15" ballon="30" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="0" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="15" ballon="30" dcontext="3L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="8" ballon="37" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="35" first="N" inside20="N"></punt>
  <pret team="ASH" name="Jamal Sinclair" gain="14" score="N"></pret>
  <tackle team="RAVEN" name="Caleb Ford" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Jordan Archer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="43" dcontext="2L">
  <pass team="ASH" qbname="Lance Thackeray" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="ASH" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="19" ballon="33" dcontext="3L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Derek Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="12" ballon="40" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="41" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Hank Osborne" gain="6" score="N"></pret>
  <tackle team="ASH" name="Derek Wilder" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="RAVEN" qbname="Carl Kendall" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Aaron Crane" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="20" ballon="15" dcontext="3L">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="14" ballon="21" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="34" first="N" inside20="N"></punt>
  <pret team="ASH" name="Alan Porter" gain="9" score="N"></pret>
  <tackle team="RAVEN" name="Caleb Ford" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="54" dcontext="1">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="41" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="5" ballon="95" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="RAVEN" name="Miles Ingram" gain="0" score="N"></iret>
  <tackle team="ASH" name="Eric Ingram" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="1" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="0" first="N" score="N"></rush>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="1" dcontext="2L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="1" dcontext="3L">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="2" ballon="9" dcontext="4">
  <penalty team="ASH" code="RRK" pentype="Roughing kicker" result="A" special="K" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="24" dcontext="1">
  <rush team="RAVEN" name="Zach Whitfield" gain="9" first="N" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="33" dcontext="2S">
  <rush team="RAVEN" name="Carl Kendall" gain="13" first="Y" score="N"></rush>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="46" dcontext="1">
  <penalty team="ASH" code="ENC" pentype="Encroachment" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="5" ballon="51" dcontext="1">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="6" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="57" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="59" dcontext="2L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="8" ballon="59" dcontext="3L">
  <penalty team="ASH" code="DPI" pentype="Pass interference" result="A" yards="11" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="70" dcontext="1">
  <tackle team="ASH" name="Wade Oakes" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="20" ballon="60" dcontext="1">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="18" ballon="62" dcontext="2L">
  <pass team="RAVEN" name="Damon Wilder" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="18" ballon="62" dcontext="3L">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="18" ballon="62" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="38" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Burke" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="13" ballon="17" dcontext="2L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="22" dcontext="3L">
  <rush team="ASH" name="Cody Carver" gain="6" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="2" ballon="28" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="44" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="7" first="N" score="N"></rush>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Jalen Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="35" dcontext="2M">
  <rush team="RAVEN" name="Carl Kendall" gain="3" first="Y" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="39" dcontext="2L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ASH" name="Eric Hayes" gain="4" score="N"></iret>
  <tackle team="RAVEN" name="Chris Walker" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="40" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="6" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Derek Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="46" dcontext="2M">
  <rush team="ASH" name="Dylan Hollis" gain="3" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Ben Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="1" ballon="49" dcontext="3S">
  <rush team="ASH" name="Cody Carver" gain="4" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Sutton" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="53" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Sutton" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="63" dcontext="1">
  <pass team="ASH" name="Garrett Lowry" qbname="Lance Thackeray" gain="37" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="0" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="25" dcontext="2L">
  <rush team="RAVEN" name="Damon Wilder" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="27" dcontext="3L">
  <rush team="RAVEN" name="Blake Thackeray" gain="4" first="N" score="N"></rush>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="4" ballon="31" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="43" first="N" inside20="N"></punt>
  <pret team="ASH" name="Alan Porter" gain="5" score="N"></pret>
  <tackle team="RAVEN" name="Miles Burke" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Carl Decker" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="9" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Blake Sutton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="40" dcontext="2S">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="50" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="48" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="12" ballon="48" dcontext="3L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Aaron Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Jordan Archer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="4" ballon="56" dcontext="4">
  <pass team="ASH" name="Garrett Lowry" qbname="Lance Thackeray" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
