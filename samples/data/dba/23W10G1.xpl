<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W10G1">
<venue gameid="23W10G1" date="11/04/2023" visid="ASH" homeid="BRAM" visname="Ashford" homename="Bramley"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="27" dcontext="2L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="8" ballon="27" dcontext="3L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Eric Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Caleb Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="41" dcontext="2M">
  <rush team="ASH" name="Cody Jarvis" gain="7" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="48" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Baines" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="79" dcontext="1">
  <penalty team="BRAM" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="5" ballon="84" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="-4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="80" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Grant O'Dell" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="82" dcontext="3L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="4" ballon="96" dcontext="1">
  <pass team="ASH" name="Cody Carver" qbname="Victor Sutton" gain="4" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="14" score="N"></kret>
  <tackle team="ASH" name="Cody Jarvis" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Wade Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="23" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="8" ballon="23" dcontext="3L">
  <tackle team="ASH" name="Jalen Porter" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Andre Lowry" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="BRAM" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="18" ballon="13" dcontext="3L">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="8" ballon="23" dcontext="4">
  <penalty team="ASH" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="4" togo="3" ballon="28" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="47" first="N" inside20="N"></punt>
  <pret team="ASH" name="Jamal Sinclair" gain="1" score="N"></pret>
  <tackle team="BRAM" name="Eric Wilder" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Caleb Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="26" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="26" dcontext="3L">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Grant O'Dell" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="8" ballon="28" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="48" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Derek Nash" gain="7" score="N"></pret>
  <tackle team="ASH" name="Jalen Porter" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="BRAM" name="Evan Coles" gain="-6" first="N" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="16" ballon="25" dcontext="2L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Carl Emery" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="6" ballon="35" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="7" first="Y" score="N"></rush>
  <tackle team="ASH" name="Wade Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="42" dcontext="2L">
  <penalty team="BRAM" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="15" ballon="37" dcontext="2L">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="8" ballon="44" dcontext="3L">
  <rush team="BRAM" name="Alan Sutton" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="6" ballon="46" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="35" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="19" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="-3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Eric Underwood" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="16" dcontext="2L">
  <rush team="ASH" name="Dylan Hollis" gain="3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="10" ballon="19" dcontext="3L">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="10" ballon="19" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="29" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="52" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Wade Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="53" dcontext="2L">
  <rush team="BRAM" name="Eric Wilder" gain="4" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="57" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="10" first="Y" score="N"></rush>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="67" dcontext="1">
  <tackle team="ASH" name="Damon Rowe" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="77" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="12" first="Y" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="89" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="11" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Cody Jarvis" gain="25" score="N"></kret>
  <tackle team="BRAM" name="Terrell Garner" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Trey Barlow" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="ASH" code="ILB" pentype="Illegal block" result="A" special="K" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="15" dcontext="1">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Baines" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="16" dcontext="2L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="9" ballon="16" dcontext="3L">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="9" ballon="16" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="31" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="53" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="53" dcontext="2L">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="53" dcontext="3L">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="8" ballon="55" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="45" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Dale Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="24" dcontext="2M">
  <rush team="ASH" name="Cody Carver" gain="22" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="46" dcontext="1">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="59" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="65" dcontext="2M">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="6" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Reggie Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="71" dcontext="1">
  <pass team="ASH" qbname="Lance Thackeray" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Jordan Whitfield" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <fret team="BRAM" name="Jordan Whitfield" gain="2" score="N"></fret>
  <tackle team="ASH" name="Lance Thackeray" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="42" dcontext="2L">
  <pass team="BRAM" name="Noah Osborne" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="42" dcontext="3L">
  <rush team="BRAM" name="Evan Coles" gain="7" first="N" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="3" ballon="49" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="41" first="N" inside20="Y"></punt>
  <pret team="ASH" name="Jamal Sinclair" gain="7" score="N"></pret>
  <cont team="ASH" name="Eric Hayes" gain="11" first="N" score="N"></cont>
  <tackle team="BRAM" name="Isaac Baines" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="28" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="28" dcontext="2L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="47" dcontext="2M">
  <rush team="ASH" name="Cody Carver" gain="-4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="43" dcontext="3L">
  <rush team="ASH" name="Lance Thackeray" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="7" ballon="45" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="34" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Trey Barlow" gain="9" score="N"></pret>
  <tackle team="ASH" name="Carl Emery" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="30" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="32" dcontext="2L">
  <rush team="BRAM" name="Alan Sutton" gain="63" first="Y" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="5" ballon="95" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="3" first="N" score="N"></rush>
  <tackle team="ASH" name="Tyler Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="98" dcontext="2S">
  <rush team="BRAM" name="Cody Nash" gain="-1" first="N" score="N"></rush>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="97" dcontext="3M">
  <rush team="BRAM" name="Eric Wilder" gain="3" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Cody Jarvis" gain="3" score="N"></kret>
  <tackle team="BRAM" name="Kyle Rhodes" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Alan Sutton" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="3" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="9" dcontext="2M">
  <penalty team="ASH" code="ILF" pentype="Illegal formation" result="A" yards="4" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="8" ballon="5" dcontext="2L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Dale Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Cody Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="13" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="7" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="20" dcontext="2M">
  <rush team="ASH" name="Dylan Hollis" gain="3" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Cody Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="23" dcontext="1">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Grant O'Dell" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <tackle team="ASH" name="Eric Harlan" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="15" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="22" ballon="13" dcontext="2L">
  <pass team="BRAM" qbname="Ben Knox" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="ASH" name="Devon Becker" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="30" ballon="5" dcontext="3L">
  <rush team="BRAM" name="Eric Wilder" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="28" ballon="7" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="35" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="73" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jared Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="77" dcontext="2M">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="6" ballon="77" dcontext="3M">
  <rush team="ASH" name="Cody Carver" gain="9" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Cody Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="86" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jared Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="88" dcontext="2L">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="8" ballon="88" dcontext="3L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Dale Fletcher" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="11" ballon="85" dcontext="4">
  <fga team="ASH" name="Brent Bishop" gain="32" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="1" score="N"></kret>
  <tackle team="ASH" name="Andre Decker" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="6" dcontext="1">
  <pass team="BRAM" name="Joel Tucker" qbname="Ben Knox" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="19" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="-3" first="N" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="Y" ff="Y" assist="Y"></tackle>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <fret team="ASH" name="Wade Archer" gain="5" score="N"></fret>
  <tackle team="BRAM" name="Evan Coles" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="89" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="8" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="97" dcontext="2S">
  <pass team="ASH" name="Dylan Hollis" qbname="Victor Sutton" gain="3" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Alan Sutton" gain="23" score="N"></kret>
  <tackle team="ASH" name="Marcus Reeves" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="7" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="34" dcontext="2M">
  <rush team="BRAM" name="Cody Nash" gain="0" first="N" score="N"></rush>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="34" dcontext="3M">
  <rush team="BRAM" name="Ben Knox" gain="-2" first="N" score="N"></rush>
  <tackle team="ASH" name="Jalen Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Devon Becker" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="5" ballon="32" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="37" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="19" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="50" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="8" first="N" score="N"></rush>
  <tackle team="BRAM" name="Cody Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="58" dcontext="2S">
  <rush team="ASH" name="Cody Carver" gain="7" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="65" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="-4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jared Hayes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="14" ballon="61" dcontext="2L">
  <pass team="ASH" name="Jamal Sinclair" qbname="Victor Sutton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="3" togo="14" ballon="61" dcontext="3L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="12" ballon="63" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="34" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="3" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="9" first="N" score="N"></rush>
  <tackle team="ASH" name="Carl Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="12" dcontext="2S">
  <rush team="BRAM" name="Alan Sutton" gain="10" first="Y" score="N"></rush>
  <tackle team="ASH" name="Tyler Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="22" dcontext="1">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="28" dcontext="2M">
  <pass team="BRAM" name="Noah Osborne" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="4" ballon="28" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="7" first="Y" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="-1" first="N" score="N"></rush>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="34" dcontext="2L">
  <rush team="BRAM" name="Eric Wilder" gain="7" first="N" score="N"></rush>
  <tackle team="ASH" name="Devon Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="4" ballon="41" dcontext="3M">
  <tackle team="ASH" name="Eric Harlan" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="RTP" pentype="Roughing passer" result="O" yards="0" first="N"></penalty>
  <penalty team="BRAM" code="OH" pentype="Holding" result="O" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="4" ballon="41" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="12" first="Y" score="N"></rush>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="53" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="2" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="55" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="5" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="3" ballon="60" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="-2" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="5" ballon="58" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="42" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="26" dcontext="2M">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="23" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="49" dcontext="1">
  <penalty team="BRAM" code="ENC" pentype="Encroachment" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="5" ballon="54" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="69" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="70" dcontext="2L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="30" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="3" first="N" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Devon Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="28" dcontext="2L">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="7" ballon="28" dcontext="3L">
  <rush team="BRAM" name="Cody Nash" gain="-1" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Archer" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="8" ballon="27" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="34" first="N" inside20="N"></punt>
  <pret team="ASH" name="Jamal Sinclair" gain="7" score="N"></pret>
  <tackle team="BRAM" name="Terrell Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="46" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Jordan Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="48" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="68" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="PF" pentype="Personal foul" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="84" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="84" dcontext="2L">
  <rush team="ASH" name="Cody Carver" gain="7" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="3" ballon="91" dcontext="3M">
  <rush team="ASH" name="Lance Thackeray" gain="9" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="41" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="66" dcontext="1">
  <penalty team="ASH" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="81" dcontext="1">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Marcus Reeves" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="6" ballon="94" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="6" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="30" dcontext="2M">
  <rush team="ASH" name="Dylan Hollis" gain="5" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="17" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="11" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="63" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="69" dcontext="2M">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="3" togo="4" ballon="69" dcontext="3M">
  <rush team="ASH" name="Dylan Hollis" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
