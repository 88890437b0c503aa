<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W03G3">
<venue gameid="23W03G3" date="09/16/2023" visid="KES" homeid="BRAM" visname="Kestrel Bay" homename="Bramley"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="8" score="N"></kret>
  <tackle team="KES" name="René Lavoie" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="12" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="5" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="17" dcontext="2M">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="5" ballon="17" dcontext="3M">
  <tackle team="KES" name="Nate Burke" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="OH" pentype="Holding" result="A" yards="8" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="13" ballon="9" dcontext="3L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="10" ballon="12" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="44" first="N" inside20="N"></punt>
  <pret team="KES" name="Keith Ramsey" gain="0" score="N"></pret>
  <tackle team="BRAM" name="Kyle Rhodes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="9" first="N" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="53" dcontext="2S">
  <rush team="KES" name="René Lavoie" gain="6" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Carl Dalton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="59" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="77" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="85" dcontext="2S">
  <rush team="KES" name="Lance Garner" gain="5" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="90" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="94" dcontext="2M">
  <penalty team="BRAM" code="OFF" pentype="Offside" result="A" yards="3" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="3" ballon="97" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="3" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="26" score="N"></kret>
  <tackle team="KES" name="Colin McAllister" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Grant Sawyer" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="-2" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="35" dcontext="2L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="12" ballon="35" dcontext="3L">
  <tackle team="KES" name="Lamar Crane" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="BRAM" code="OPI" pentype="Pass interference" result="A" yards="15" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="27" ballon="20" dcontext="3L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="64" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="84" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="87" dcontext="2L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="7" ballon="87" dcontext="3L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Noah Abbott" gain="13" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="9" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="34" dcontext="2S">
  <rush team="KES" name="René Lavoie" gain="-3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="4" ballon="31" dcontext="3M">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="6" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Grant O'Dell" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Cody Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="45" dcontext="2S">
  <rush team="KES" name="Lance Garner" gain="10" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="55" dcontext="1">
  <penalty team="KES" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="15" ballon="50" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Alan Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="54" dcontext="2L">
  <pass team="KES" name="René Lavoie" qbname="Brent McAllister" gain="23" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="77" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Dale Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="86" dcontext="2S">
  <rush team="KES" name="Kai Thorne" gain="7" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="7" ballon="93" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="7" ballon="93" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="4" ballon="96" dcontext="3M">
  <rush team="KES" name="Kai Thorne" gain="4" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="-4" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Knox" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="14" ballon="21" dcontext="2L">
  <rush team="BRAM" name="Eric Wilder" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="10" ballon="25" dcontext="3L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="2" ballon="33" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="46" first="N" inside20="N"></punt>
  <pret team="KES" name="Garrett Decker" gain="6" score="N"></pret>
  <tackle team="BRAM" name="Dale Fletcher" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Cody Nash" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Dale Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="29" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="BRAM" name="Kyle Rhodes" gain="23" score="N"></iret>
  <tackle team="KES" name="Reggie Wyatt" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="72" dcontext="1">
  <pass team="BRAM" name="Joel Tucker" qbname="Ben Knox" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="72" dcontext="2L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Nate Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="88" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="89" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="89" dcontext="3L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="2" ballon="96" dcontext="4">
  <rush team="BRAM" name="Eric Wilder" gain="4" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="23" score="N"></kret>
  <tackle team="BRAM" name="Kyle Rhodes" context="KO" sack="N" tfl="N" ff="Y" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="74" dcontext="1">
  <pass team="BRAM" name="Noah Osborne" qbname="Ben Knox" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jordan Kendall" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="84" dcontext="1">
  <rush team="BRAM" name="Evan Coles" gain="7" first="N" score="N"></rush>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="91" dcontext="2M">
  <penalty team="BRAM" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="8" ballon="86" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="6" first="N" score="N" result="FUMB"></pass>
  <tackle team="KES" name="Lamar Crane" context="PASS" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <fret team="KES" name="Grant Sawyer" gain="6" score="N"></fret>
  <tackle team="BRAM" name="Cody Nash" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="14" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jared Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="15" dcontext="2L">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="9" ballon="15" dcontext="3L">
  <pass team="KES" qbname="Jalen Ramsey" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="15" ballon="9" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="39" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Derek Nash" gain="11" score="N"></pret>
  <tackle team="KES" name="René Lavoie" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="63" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="7" first="N" score="N"></rush>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="70" dcontext="2M">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Felix Archer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="70" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="7" first="Y" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="77" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="81" dcontext="2M">
  <rush team="BRAM" name="Eric Wilder" gain="13" first="Y" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="6" ballon="94" dcontext="1">
  <tackle team="KES" name="Andre Porter" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="16" ballon="84" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="7" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="91" dcontext="2L">
  <rush team="BRAM" name="Eric Wilder" gain="9" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="33" dcontext="2S">
  <rush team="KES" name="Lance Garner" gain="11" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="BRAM" name="Alan Gibbs" gain="0" score="N"></fret>
  <tackle team="KES" name="Adam Ramsey" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="56" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="59" dcontext="2L">
  <rush team="BRAM" name="Ben Knox" gain="11" first="Y" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="70" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="14" first="Y" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="18" score="N"></kret>
  <tackle team="BRAM" name="Marcus Marsh" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="29" dcontext="1">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="37" dcontext="2S">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="4" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Reggie Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="KES" name="Lance Garner" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="43" dcontext="2L">
  <rush team="KES" name="Kai Thorne" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Carl Dalton" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="44" dcontext="3L">
  <rush team="KES" name="Victor Ramsey" gain="-2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="9" ballon="42" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="44" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="14" dcontext="1">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="14" dcontext="2L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="26" dcontext="1">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="26" dcontext="2L">
  <rush team="BRAM" name="Eric Wilder" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="10" ballon="26" dcontext="3L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="KES" name="Keith Ramsey" gain="23" score="N"></iret>
  <tackle team="BRAM" name="Ben Knox" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="82" dcontext="1">
  <rush team="KES" name="Victor Ramsey" gain="11" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="7" ballon="93" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="7" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="18" score="N"></kret>
  <tackle team="KES" name="Wade Bishop" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="18" dcontext="1">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="21" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="39" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="44" dcontext="2M">
  <rush team="BRAM" name="Cody Nash" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="48" dcontext="3S">
  <rush team="BRAM" name="Eric Wilder" gain="26" first="Y" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="74" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="74" dcontext="2L">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Andre Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="81" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="82" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="35" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Dale Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="40" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Carl Dalton" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="41" dcontext="2L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Reggie Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="FM" pentype="Face mask" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="59" dcontext="1">
  <rush team="KES" name="Victor Ramsey" gain="5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Dale Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="64" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="-2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="62" dcontext="3L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="77" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="87" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="87" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Cody Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="90" dcontext="3L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="10" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="32" dcontext="2M">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="39" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="71" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="71" dcontext="2L">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="71" dcontext="3L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="7" ballon="74" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="43" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="KES" name="Reggie Wyatt" gain="30" score="N"></kret>
  <tackle team="BRAM" name="Terrell Garner" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="35" dcontext="1">
  <penalty team="KES" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="30" dcontext="1">
  <rush team="KES" name="Lance Garner" gain="9" first="N" score="N"></rush>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="39" dcontext="2M">
  <pass team="KES" qbname="Jalen Ramsey" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Jordan Whitfield" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="14" ballon="31" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Alan Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="9" ballon="36" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="38" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Trey Barlow" gain="6" score="N"></pret>
  <tackle team="KES" name="Wade Bishop" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Keith Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="32" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="38" dcontext="2M">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="3" togo="4" ballon="38" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="4" first="Y" score="N"></rush>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="42" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="41" dcontext="3L">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="11" ballon="41" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="29" first="N" inside20="N"></punt>
  <pret team="KES" name="Garrett Decker" gain="9" score="N"></pret>
  <tackle team="BRAM" name="Terrell Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="39" dcontext="1">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Dale Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Grant O'Dell" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="50" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="8" first="N" score="N"></rush>
  <tackle team="BRAM" name="Dale Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="58" dcontext="2S">
  <rush team="KES" name="Victor Ramsey" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="58" dcontext="3S">
  <rush team="KES" name="René Lavoie" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="2" ballon="58" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="37" first="N" inside20="Y"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="5" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="9" first="N" score="N"></rush>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="14" dcontext="2S">
  <penalty team="BRAM" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="6" ballon="9" dcontext="2M">
  <rush team="BRAM" name="Cody Nash" gain="6" first="Y" score="N"></rush>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="15" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="-3" first="N" score="N"></rush>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="13" ballon="12" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="12" ballon="13" dcontext="3L">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Lamar Crane" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="5" ballon="20" dcontext="4">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="36" dcontext="2L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="36" dcontext="3L">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="10" ballon="36" dcontext="4">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="62" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="64" dcontext="2L">
  <rush team="KES" name="Kai Thorne" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="65" dcontext="3L">
  <tackle team="BRAM" name="Terrell Garner" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="80" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="80" dcontext="2L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="80" dcontext="3L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="PF" pentype="Personal foul" result="A" yards="12" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="88" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="93" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="7" first="N" score="Y"></rush>
</play>
</dunmarsh>
