<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W04G2">
<venue gameid="23W04G2" date="09/23/2023" visid="KES" homeid="NWICK" visname="Kestrel Bay" homename="Northwick"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="8" score="N"></kret>
  <tackle team="KES" name="Andre Porter" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="9" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="9" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Yates" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="18" dcontext="2S">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="18" dcontext="3S">
  <rush team="NWICK" name="Omar Thackeray" gain="5" first="Y" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="23" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="30" dcontext="2M">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="44" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Nate Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="74" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="75" dcontext="2L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="25" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="27" score="N"></kret>
  <tackle team="NWICK" name="Owen Garner" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="ILB" pentype="Illegal block" result="A" special="K" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Mason Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="27" dcontext="2L">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="8" ballon="27" dcontext="3L">
  <pass team="KES" qbname="Jalen Ramsey" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="NWICK" name="Dale Knox" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="19" ballon="16" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="38" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="11" score="N"></pret>
  <tackle team="KES" name="Wade Bishop" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="57" dcontext="1">
  <penalty team="NWICK" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="15" ballon="52" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="14" ballon="53" dcontext="2L">
  <rush team="NWICK" name="Omar Thackeray" gain="34" first="Y" score="N"></rush>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="87" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="7" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="94" dcontext="2M">
  <pass team="NWICK" name="Paul Whitfield" qbname="Jamal Conway" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jordan Kendall" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="94" dcontext="3M">
  <rush team="NWICK" name="Nate Lowry" gain="6" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="KES" name="Reggie Wyatt" gain="26" score="N"></kret>
  <tackle team="NWICK" name="Dale Knox" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="5" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kyle Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="40" dcontext="2M">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="5" ballon="40" dcontext="3M">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="5" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Paul Kendall" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Owen Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="45" dcontext="1">
  <tackle team="NWICK" name="Owen Garner" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="20" ballon="35" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="5" first="N" score="N"></rush>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="15" ballon="40" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="6" first="N" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Colin Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="9" ballon="46" dcontext="3L">
  <pass team="KES" qbname="Jalen Ramsey" gain="-5" first="N" score="N" result="SACK"></pass>
  <tackle team="NWICK" name="Dale Knox" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="14" ballon="41" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="54" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="5" dcontext="1">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="3" dcontext="2L">
  <rush team="NWICK" name="Nate Lowry" gain="-6" first="N" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="0" togo="0" ballon="20">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Quinn Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Carl Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="45" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Quinn Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="56" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="56" dcontext="2L">
  <pass team="KES" qbname="Jalen Ramsey" gain="-4" first="N" score="N" result="SACK"></pass>
  <tackle team="NWICK" name="Quinn Sawyer" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <tackle team="NWICK" name="Jared Hollis" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="14" ballon="52" dcontext="3L">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="8" ballon="58" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="41" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="1" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="5" dcontext="2M">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="6" ballon="5" dcontext="3M">
  <pass team="NWICK" qbname="Jamal Conway" gain="-4" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Andre Porter" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="10" ballon="1" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="50" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="52" dcontext="2L">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="NWICK" name="Colin Redmond" gain="18" score="N"></iret>
  <tackle team="KES" name="Jalen Ramsey" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="55" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="7" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Yates" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="62" dcontext="2M">
  <rush team="NWICK" name="Nate Lowry" gain="4" first="Y" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="66" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="9" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="75" dcontext="2S">
  <rush team="NWICK" name="Nate Lowry" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="75" dcontext="3S">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="1" ballon="75" dcontext="4">
  <fga team="NWICK" name="Omar Hale" gain="42" score="N" result="MISSED"></fga>
</play>
<play qtr="2" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="42" dcontext="2L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="47" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="89" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="8" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="UNS" pentype="Unsportsmanlike" result="A" yards="1" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="2" ballon="98" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="2" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Jesse Porter" gain="24" score="N"></kret>
  <tackle team="KES" name="Andre Porter" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="56" first="Y" score="N"></rush>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="UR" pentype="Unnecessary roughness" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="5" ballon="95" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="5" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="KES" name="Reggie Wyatt" gain="48" score="N"></kret>
  <tackle team="NWICK" name="Terrell Porter" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Paul Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="49" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="6" first="N" score="N"></rush>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="55" dcontext="3M">
  <rush team="KES" name="René Lavoie" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="72" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="28" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="NWICK" name="Adam Warren" gain="5" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="30" dcontext="2M">
  <tackle team="KES" name="Wade Bishop" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Felix Archer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="46" dcontext="2L">
  <rush team="NWICK" name="Omar Thackeray" gain="10" first="Y" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="56" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="62" dcontext="2M">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Lamar Crane" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="11" score="N"></kret>
  <tackle team="NWICK" name="Seth Vance" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="11" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="11" dcontext="2L">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="11" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Mason Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="7" ballon="14" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="42" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="47" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="7" ballon="47" dcontext="3L">
  <rush team="NWICK" name="Nate Lowry" gain="7" first="Y" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="54" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="9" first="N" score="N"></rush>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="63" dcontext="2S">
  <rush team="NWICK" name="Jamal Conway" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="63" dcontext="3S">
  <rush team="NWICK" name="Nate Lowry" gain="-2" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="3" ballon="61" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="39" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="22" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="23" dcontext="3L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="7" ballon="23" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="42" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Brandon Conway" gain="11" score="N"></pret>
  <tackle team="KES" name="Victor Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="46" dcontext="1">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="46" dcontext="2L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jordan Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="64" dcontext="1">
  <pass team="NWICK" name="Paul Whitfield" qbname="Jamal Conway" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Carl Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="73" dcontext="2S">
  <rush team="NWICK" name="Omar Thackeray" gain="27" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="25" dcontext="2L">
  <rush team="KES" name="Kai Thorne" gain="9" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="34" dcontext="3S">
  <rush team="KES" name="René Lavoie" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Grant Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="1" ballon="34" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="43" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="1" score="N"></pret>
  <tackle team="KES" name="Jamal Whitfield" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="24" dcontext="1">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="24" dcontext="2L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="24" dcontext="3L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="37" dcontext="1">
  <tackle team="KES" name="Jordan Kendall" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="27" dcontext="1">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jordan Kendall" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="15" ballon="32" dcontext="2L">
  <rush team="NWICK" name="Jamal Conway" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="14" ballon="33" dcontext="3L">
  <rush team="NWICK" name="Nate Lowry" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="15" ballon="32" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="35" first="N" inside20="N"></punt>
  <pret team="KES" name="Garrett Decker" gain="5" score="N"></pret>
  <tackle team="NWICK" name="Terrell Porter" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Kyle Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kyle Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="55" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="7" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="62" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="-2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="5" ballon="60" dcontext="3M">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="-1" first="N" score="N" result="FUMB"></pass>
  <tackle team="NWICK" name="Dale Knox" context="PASS" sack="N" tfl="Y" ff="Y" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="6" ballon="59" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="41" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="-4" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="14" ballon="16" dcontext="2L">
  <rush team="NWICK" name="Omar Thackeray" gain="8" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="6" ballon="24" dcontext="3M">
  <rush team="NWICK" name="Nate Lowry" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="2" ballon="28" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="36" first="N" inside20="N"></punt>
  <pret team="KES" name="Keith Ramsey" gain="8" score="N"></pret>
  <tackle team="NWICK" name="Colin Redmond" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="44" dcontext="1">
  <tackle team="NWICK" name="Dale Knox" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Carl Shaw" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="KES" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="20" ballon="34" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="-3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Grant Ramsey" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jared Hollis" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="23" ballon="31" dcontext="2L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="43" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Mason Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="8" ballon="46" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="38" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="12" score="N"></pret>
  <tackle team="KES" name="Lamar Crane" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="28" dcontext="1">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="8" first="N" score="N"></rush>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="50" dcontext="2S">
  <rush team="NWICK" name="Jamal Conway" gain="11" first="Y" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="61" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="74" dcontext="1">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="74" dcontext="2L">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Nate Burke" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="73" dcontext="3L">
  <rush team="NWICK" name="Nate Lowry" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="11" ballon="73" dcontext="4">
  <fga team="NWICK" name="Omar Hale" gain="44" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Dale Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="31" dcontext="2M">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="4" ballon="31" dcontext="3M">
  <rush team="KES" name="René Lavoie" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Grant Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="4" togo="4" ballon="31" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="42" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="8" score="N"></pret>
  <tackle team="KES" name="Grant Sawyer" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="35" dcontext="2L">
  <rush team="NWICK" name="Nate Lowry" gain="65" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Colin Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="55" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="6" first="N" score="N"></rush>
  <tackle team="NWICK" name="Colin Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="61" dcontext="2M">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="4" ballon="61" dcontext="3M">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="70" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Dale Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="74" dcontext="2M">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="6" ballon="74" dcontext="3M">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Grant Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="88" dcontext="1">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="88" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="88" dcontext="3L">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="12" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Jesse Porter" gain="33" score="N"></kret>
  <tackle team="KES" name="Jamal Whitfield" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="NWICK" name="Blake Parrish" gain="10" first="Y" score="N"></rush>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="11" first="Y" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="54" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="60" dcontext="2M">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Nate Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Hank Jarvis" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
</dunmarsh>
