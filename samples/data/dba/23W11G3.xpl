<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W11G3">
<venue gameid="23W11G3" date="11/11/2023" visid="KES" homeid="QUARRY" visname="Kestrel Bay" homename="Quarry Hill"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="19" score="N"></kret>
  <tackle team="QUARRY" name="Garrett Garner" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="24" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Darius Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="26" dcontext="2L">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Jamal Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Darius Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="27" dcontext="3L">
  <rush team="KES" name="Jalen Ramsey" gain="19" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Andre Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="46" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="10" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Cody Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Jamal Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="56" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="10" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Luke Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="66" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Damon Boyd" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="77" dcontext="1">
  <rush team="KES" name="Victor Ramsey" gain="8" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Isaac Warren" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Mason Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="85" dcontext="2S">
  <rush team="KES" name="René Lavoie" gain="-4" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Cody Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Mason Pritchard" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="6" ballon="81" dcontext="3M">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Cody Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="4" ballon="83" dcontext="4">
  <fga team="KES" name="Luke Dorsey" gain="34" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="QUARRY" name="Jacob Sawyer" gain="16" score="N"></kret>
  <tackle team="KES" name="Trey Rowe" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="16" dcontext="1">
  <rush team="QUARRY" name="Jordan Thorne" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="18" dcontext="2L">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="QUARRY" name="Omar Quincy" gain="-5" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="15" ballon="22" dcontext="2L">
  <rush team="QUARRY" name="Jacob Sawyer" gain="-7" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="22" ballon="15" dcontext="3L">
  <rush team="QUARRY" name="Omar Quincy" gain="7" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="15" ballon="22" dcontext="4">
  <punt team="QUARRY" name="Ryan Boyd" gain="33" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="45" dcontext="2L">
  <rush team="KES" name="Jalen Ramsey" gain="4" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Andre Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Luke Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="6" ballon="49" dcontext="3M">
  <penalty team="KES" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="11" ballon="44" dcontext="3L">
  <rush team="KES" name="Jalen Ramsey" gain="2" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Joel Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="9" ballon="46" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="41" first="N" inside20="N"></punt>
  <pret team="QUARRY" name="Jamal Marsh" gain="11" score="N"></pret>
  <tackle team="KES" name="Colin McAllister" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="24" dcontext="1">
  <rush team="QUARRY" name="Jordan Thorne" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="25" dcontext="2L">
  <pass team="QUARRY" name="Andre Monroe" qbname="Quinn Barlow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="9" ballon="25" dcontext="3L">
  <pass team="QUARRY" name="Adam Fenton" qbname="Quinn Barlow" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Carl Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="1" ballon="33" dcontext="4">
  <punt team="QUARRY" name="Ryan Boyd" gain="43" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="24" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="69" first="Y" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Luke Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Andre Zeller" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="7" ballon="93" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="7" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="QUARRY" name="Marcus Rowe" gain="16" score="N"></kret>
  <tackle team="KES" name="Keith Ramsey" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="16" dcontext="1">
  <pass team="QUARRY" name="Marcus Rowe" qbname="Quinn Barlow" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="QUARRY" name="Jordan Thorne" qbname="Quinn Barlow" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jordan Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="41" dcontext="1">
  <tackle team="KES" name="Andre Porter" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="QUARRY" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="20" ballon="31" dcontext="1">
  <rush team="QUARRY" name="Jordan Thorne" gain="-3" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Yates" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="23" ballon="28" dcontext="2L">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="11" ballon="40" dcontext="3L">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="60" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Jesse Norris" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Darius Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Jalen Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="45" dcontext="2S">
  <tackle team="QUARRY" name="Jalen Nash" context="PEN" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="QUARRY" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="60" dcontext="1">
  <pass team="KES" qbname="Jalen Ramsey" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="QUARRY" name="Mason Pritchard" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="16" ballon="54" dcontext="2L">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="16" ballon="54" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="7" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Isaac Warren" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Jesse Norris" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="9" ballon="61" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="39" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="QUARRY" name="Jordan Thorne" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="21" dcontext="2L">
  <pass team="QUARRY" name="Marcus Rowe" qbname="Quinn Barlow" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="33" dcontext="1">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="QUARRY" name="Omar Quincy" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="43" dcontext="2L">
  <pass team="QUARRY" name="Adam Fenton" qbname="Quinn Barlow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="43" dcontext="3L">
  <pass team="QUARRY" name="Jordan Thorne" qbname="Quinn Barlow" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="1" ballon="52" dcontext="4">
  <rush team="QUARRY" name="Quinn Barlow" gain="1" first="Y" score="N"></rush>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="53" dcontext="1">
  <rush team="QUARRY" name="Omar Quincy" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="56" dcontext="2L">
  <pass team="QUARRY" name="Adam Fenton" qbname="Quinn Barlow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="7" ballon="56" dcontext="3L">
  <rush team="QUARRY" name="Quinn Barlow" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="8" ballon="55" dcontext="4">
  <punt team="QUARRY" name="Ryan Boyd" gain="42" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="3" dcontext="1">
  <rush team="KES" name="Lance Garner" gain="6" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Marcus Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="9" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="3" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Cody Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Jesse Norris" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="12" dcontext="3S">
  <rush team="KES" name="Lance Garner" gain="4" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Darius Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="QUARRY" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="31" dcontext="2L">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="31" dcontext="3L">
  <tackle team="QUARRY" name="Jamal Marsh" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="20" ballon="21" dcontext="3L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="20" ballon="21" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="43" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="QUARRY" name="Andre Monroe" qbname="Quinn Barlow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="36" dcontext="2L">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="36" dcontext="3L">
  <pass team="QUARRY" name="Andre Monroe" qbname="Quinn Barlow" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Lamar Crane" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="12" ballon="34" dcontext="4">
  <punt team="QUARRY" name="Ryan Boyd" gain="36" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="30" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="30" dcontext="2L">
  <rush team="KES" name="Kai Thorne" gain="4" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Darius Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Joel Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="34" dcontext="3M">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Andre Zeller" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Cody Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="4" ballon="36" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="36" first="N" inside20="N"></punt>
  <pret team="QUARRY" name="Andre Monroe" gain="4" score="N"></pret>
  <tackle team="KES" name="Jamal Whitfield" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="19" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="QUARRY" name="Quinn Barlow" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="53" dcontext="2L">
  <pass team="QUARRY" qbname="Quinn Barlow" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Hank Jarvis" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="16" ballon="45" dcontext="3L">
  <pass team="QUARRY" name="Jared Marsh" qbname="Quinn Barlow" gain="11" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Andre Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="QUARRY" name="Marcus Rowe" gain="16" score="N"></kret>
  <tackle team="KES" name="Felix Archer" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="23" dcontext="1">
  <rush team="QUARRY" name="Jordan Thorne" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="24" dcontext="2L">
  <rush team="QUARRY" name="Jordan Thorne" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="30" dcontext="3M">
  <rush team="QUARRY" name="Omar Quincy" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="31" dcontext="4">
  <punt team="QUARRY" name="Ryan Boyd" gain="42" first="N" inside20="N"></punt>
  <pret team="KES" name="Garrett Decker" gain="3" score="N"></pret>
  <tackle team="QUARRY" name="Jacob Sawyer" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="30" dcontext="1">
  <rush team="KES" name="Lance Garner" gain="0" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Andre Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Garrett Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="30" dcontext="2L">
  <tackle team="QUARRY" name="Darius Decker" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Luke Harlan" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="KES" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="20" ballon="20" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="20" ballon="20" dcontext="3L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="4" togo="20" ballon="20" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="34" first="N" inside20="N"></punt>
  <pret team="QUARRY" name="Jamal Marsh" gain="7" score="N"></pret>
  <tackle team="KES" name="Wade Bishop" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="53" dcontext="1">
  <rush team="QUARRY" name="Adam Fenton" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="55" dcontext="2L">
  <penalty team="QUARRY" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="13" ballon="50" dcontext="2L">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Seth Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Nate Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="62" dcontext="3S">
  <rush team="QUARRY" name="Jordan Thorne" gain="3" first="Y" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="65" dcontext="1">
  <pass team="QUARRY" name="Adam Fenton" qbname="Quinn Barlow" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="76" dcontext="1">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="89" dcontext="1">
  <pass team="QUARRY" name="Adam Fenton" qbname="Quinn Barlow" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="89" dcontext="2L">
  <rush team="QUARRY" name="Adam Fenton" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="95" dcontext="3M">
  <rush team="QUARRY" name="Omar Quincy" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Yates" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jordan Knox" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="5" ballon="94" dcontext="4">
  <fga team="QUARRY" name="Ben Redmond" gain="23" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="6" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Marcus Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Damon Boyd" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="31" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="5" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Isaac Warren" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="36" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Jalen Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Garrett Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="8" ballon="38" dcontext="3L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Andre Zeller" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Darius Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="8" ballon="38" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="29" first="N" inside20="N"></punt>
  <pret team="QUARRY" name="Jamal Marsh" gain="3" score="N"></pret>
  <tackle team="KES" name="Wade Bishop" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Keith Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <tackle team="KES" name="Grant Sawyer" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="QUARRY" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="26" dcontext="1">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="16" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="42" dcontext="2M">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="4" ballon="42" dcontext="3M">
  <penalty team="QUARRY" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="9" ballon="37" dcontext="3L">
  <pass team="QUARRY" name="Andre Monroe" qbname="Quinn Barlow" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="QUARRY" name="Omar Quincy" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="49" dcontext="2L">
  <rush team="QUARRY" name="Jordan Thorne" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="52" dcontext="3L">
  <rush team="QUARRY" name="Jordan Thorne" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="6" ballon="53" dcontext="4">
  <punt team="QUARRY" name="Ryan Boyd" gain="47" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="KES" name="Lance Garner" gain="10" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Jamal Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="30" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="30" dcontext="2L">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="30" dcontext="3L">
  <rush team="KES" name="Lance Garner" gain="0" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Darius Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="10" ballon="30" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="34" first="N" inside20="N"></punt>
  <pret team="QUARRY" name="Jamal Marsh" gain="6" score="N"></pret>
  <tackle team="KES" name="Colin McAllister" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="QUARRY" name="Adam Fenton" qbname="Quinn Barlow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="42" dcontext="2L">
  <pass team="QUARRY" name="Omar Quincy" qbname="Quinn Barlow" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="10" ballon="42" dcontext="3L">
  <pass team="QUARRY" name="Jordan Thorne" qbname="Quinn Barlow" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jordan Kendall" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="7" ballon="45" dcontext="4">
  <punt team="QUARRY" name="Ryan Boyd" gain="43" first="N" inside20="Y"></punt>
  <pret team="KES" name="Keith Ramsey" gain="6" score="N"></pret>
  <tackle team="QUARRY" name="Mason Pritchard" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="18" dcontext="1">
  <penalty team="KES" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="13" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="0" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Jalen Ingram" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="15" ballon="13" dcontext="2L">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="51" first="Y" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Darius Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="64" dcontext="1">
  <rush team="KES" name="Lance Garner" gain="5" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Cody Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Darius Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="69" dcontext="2M">
  <tackle team="QUARRY" name="Cody Rhodes" context="PEN" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="QUARRY" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="84" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="7" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Jalen Ingram" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="91" dcontext="2M">
  <rush team="KES" name="Lance Garner" gain="-4" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Andre Zeller" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="87" dcontext="3L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="7" ballon="87" dcontext="4">
  <fga team="KES" name="Luke Dorsey" gain="30" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="QUARRY" name="Marcus Rowe" gain="21" score="N"></kret>
  <tackle team="KES" name="Keith Ramsey" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="21" dcontext="1">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="21" dcontext="2L">
  <pass team="QUARRY" name="Marcus Rowe" qbname="Quinn Barlow" gain="66" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Felix Archer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="87" dcontext="1">
  <rush team="QUARRY" name="Jordan Thorne" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="89" dcontext="2L">
  <pass team="QUARRY" name="Adam Fenton" qbname="Quinn Barlow" gain="11" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="25" score="N"></kret>
  <tackle team="QUARRY" name="Garrett Garner" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Aaron Mercer" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Cody Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="43" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Darius Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="51" dcontext="2S">
  <rush team="KES" name="Kai Thorne" gain="5" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Aaron Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="56" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Jesse Norris" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="13" ballon="53" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Marcus Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="67" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="QUARRY" name="Cody Rhodes" gain="14" score="N"></iret>
  <tackle team="KES" name="René Lavoie" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="33" dcontext="1">
  <pass team="QUARRY" name="Andre Monroe" qbname="Quinn Barlow" gain="24" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="57" dcontext="1">
  <rush team="QUARRY" name="Jacob Sawyer" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="60" dcontext="2L">
  <rush team="QUARRY" name="Quinn Barlow" gain="15" first="Y" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="75" dcontext="1">
  <rush team="QUARRY" name="Jordan Thorne" gain="9" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="84" dcontext="2S">
  <rush team="QUARRY" name="Quinn Barlow" gain="2" first="Y" score="N"></rush>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="86" dcontext="1">
  <rush team="QUARRY" name="Jordan Thorne" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="85" dcontext="2L">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Trey Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="94" dcontext="3S">
  <rush team="QUARRY" name="Jordan Thorne" gain="6" first="N" score="Y"></rush>
  <penalty team="KES" code="FM" pentype="Face mask" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="0" score="N"></kret>
  <tackle team="QUARRY" name="Mason Pritchard" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Adam Fenton" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="1" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="1" dcontext="2L">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Andre Zeller" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Jesse Norris" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="4" ballon="7" dcontext="3M">
  <penalty team="QUARRY" code="ENC" pentype="Encroachment" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="12" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Luke Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
