<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W10G5">
<venue gameid="23W10G5" date="11/04/2023" visid="HOLLOWAY" homeid="KES" visname="Holloway Institute" homename="Kestrel Bay"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="HOLLOWAY" name="Jalen Shaw" qbname="Lamar Rhodes" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Felix Archer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="31" dcontext="2M">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="48" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="KES" name="Lamar Crane" gain="0" score="N"></iret>
  <tackle team="HOLLOWAY" name="Jalen Shaw" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="22" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="24" dcontext="2L">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Blake Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="40" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="46" dcontext="2M">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="61" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Blake Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="67" dcontext="3S">
  <rush team="KES" name="René Lavoie" gain="33" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="24" dcontext="2L">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="8" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Yates" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="32" dcontext="3M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="6" first="Y" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="37" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Darius Monroe" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="55" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="65" dcontext="1">
  <pass team="HOLLOWAY" name="Jalen Shaw" qbname="Lamar Rhodes" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jordan Kendall" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="14" ballon="61" dcontext="2L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="11" first="N" score="N"></rush>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="72" dcontext="3M">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="12" first="Y" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="84" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="7" first="N" score="N"></rush>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="91" dcontext="2M">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="9" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="55" score="N"></kret>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Coles" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="55" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="58" dcontext="2L">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="64" dcontext="3S">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="73" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="84" dcontext="1">
  <pass team="KES" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="KES" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="20" ballon="74" dcontext="2L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="21" ballon="73" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="8" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="13" ballon="81" dcontext="4">
  <penalty team="HOLLOWAY" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="4" togo="8" ballon="86" dcontext="4">
  <fga team="KES" name="Luke Dorsey" gain="31" score="N" result="MISSED"></fga>
</play>
<play qtr="2" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="20" dcontext="2L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Hank Jarvis" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="5" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="41" dcontext="2M">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Lamar Crane" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Andre Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="70" dcontext="1">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Darius Monroe" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="84" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="7" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="91" dcontext="2M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="93" dcontext="3S">
  <rush team="HOLLOWAY" name="Carl Graves" gain="7" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="26" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="12" ballon="23" dcontext="3L">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="10" ballon="25" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="35" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Seth Wilder" gain="5" score="N"></pret>
  <tackle team="KES" name="Jamal Whitfield" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jordan Kendall" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="45" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="11" first="Y" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="56" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="5" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="61" dcontext="2M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="63" dcontext="3M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="10" first="Y" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="73" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="75" dcontext="2L">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Grant Yates" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="14" ballon="69" dcontext="3L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="4" togo="14" ballon="69" dcontext="4">
  <fga team="HOLLOWAY" name="Tyler Rowe" gain="48" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="KES" name="Reggie Wyatt" gain="23" score="N"></kret>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="HOLLOWAY" name="Luke Redmond" gain="18" score="N"></iret>
  <tackle team="KES" name="Luke Underwood" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="63" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="66" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="3" togo="7" ballon="66" dcontext="3L">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="6" first="N" score="N" result="FUMB"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <tackle team="KES" name="Wade Bishop" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="1" ballon="72" dcontext="4">
  <fga team="HOLLOWAY" name="Tyler Rowe" gain="45" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="-3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="PF" pentype="Personal foul" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="KES" qbname="Jalen Ramsey" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="35" dcontext="2L">
  <rush team="KES" name="Kai Thorne" gain="4" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="8" ballon="39" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dean Norris" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="6" ballon="41" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="47" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Seth Wilder" gain="55" score="N"></pret>
  <tackle team="KES" name="Grant Sawyer" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="67" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="69" dcontext="2L">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="80" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="KES" name="Reggie Wyatt" gain="32" score="N"></kret>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="43" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Devon Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="49" dcontext="3S">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="64" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="0" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="64" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="15" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="79" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="80" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="12" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="8" ballon="92" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="8" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="HOLLOWAY" name="Derek Abbott" gain="21" score="N"></kret>
  <tackle team="KES" name="Andre Porter" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="37" dcontext="2M">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="3" togo="6" ballon="37" dcontext="3M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="9" first="Y" score="N"></rush>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="46" dcontext="1">
  <pass team="HOLLOWAY" name="Evan Rowe" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="46" dcontext="2L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Felix Archer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="52" dcontext="3M">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="4" togo="4" ballon="52" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="46" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="2" dcontext="1">
  <pass team="KES" qbname="Jalen Ramsey" gain="-1" first="N" score="N" result="SACK"></pass>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <fret team="HOLLOWAY" name="Felix Walsh" gain="0" score="N"></fret>
  <tackle team="KES" name="Jalen Ramsey" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="1" ballon="99" dcontext="1">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Grant Yates" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="93" dcontext="2L">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Lamar Crane" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="96" dcontext="3M">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="4" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="15" score="N"></kret>
  <tackle team="HOLLOWAY" name="Felix Carver" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="26" dcontext="1">
  <tackle team="HOLLOWAY" name="Blake Vance" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="KES" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="16" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="0" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="20" ballon="16" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="13" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="29" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="0" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="7" ballon="29" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="35" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Seth Wilder" gain="5" score="N"></pret>
  <tackle team="KES" name="Jamal Whitfield" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Keith Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="44" dcontext="2L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="7" ballon="44" dcontext="3L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="56" dcontext="1">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="56" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="56" dcontext="3L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="9" ballon="57" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="41" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="2" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="10" dcontext="2S">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="3" togo="2" ballon="10" dcontext="3S">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="4" ballon="8" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="45" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Carl Wilder" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="21" ballon="36" dcontext="2L">
  <pass team="HOLLOWAY" name="Evan Rowe" qbname="Lamar Rhodes" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="13" ballon="44" dcontext="3L">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="8" first="N" score="N" result="COMP"></pass>
  <cont team="HOLLOWAY" name="Devon Ellis" gain="20" first="Y" score="N"></cont>
  <tackle team="KES" name="Lamar Crane" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="72" dcontext="1">
  <penalty team="HOLLOWAY" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="67" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="12" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="79" dcontext="2M">
  <rush team="HOLLOWAY" name="Devon Ellis" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Grant Yates" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="3" ballon="79" dcontext="3M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="7" first="Y" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="86" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="88" dcontext="2L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-5" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="13" ballon="83" dcontext="3L">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="9" ballon="87" dcontext="4">
  <fga team="HOLLOWAY" name="Tyler Rowe" gain="30" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="25" score="N"></kret>
  <tackle team="HOLLOWAY" name="Alan Vance" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Darius Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="26" dcontext="2L">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="9" ballon="26" dcontext="3L">
  <penalty team="KES" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="14" ballon="21" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="13" ballon="22" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="38" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Paul Dorsey" gain="11" score="N"></pret>
  <tackle team="KES" name="Jamal Whitfield" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="51" dcontext="1">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="HOLLOWAY" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="20" ballon="41" dcontext="2L">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="-7" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Andre Porter" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="27" ballon="34" dcontext="3L">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="27" ballon="34" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="38" first="N" inside20="N"></punt>
  <pret team="KES" name="Keith Ramsey" gain="8" score="N"></pret>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="7" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="43" dcontext="2M">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="57" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="HOLLOWAY" name="Derek Abbott" gain="16" score="N"></kret>
  <tackle team="KES" name="Andre Porter" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="18" dcontext="1">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="-5" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Seth Decker" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="15" ballon="13" dcontext="2L">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="17" dcontext="3L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="30" dcontext="1">
  <penalty team="HOLLOWAY" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="25" dcontext="1">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="15" ballon="25" dcontext="2L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Darius Monroe" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="10" ballon="30" dcontext="3L">
  <penalty team="HOLLOWAY" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="15" ballon="25" dcontext="3L">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="13" ballon="27" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="41" first="N" inside20="N"></punt>
  <penalty team="HOLLOWAY" code="KCI" pentype="Kick catch interference" result="A" special="K" yards="15" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="48" dcontext="2L">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="9" ballon="48" dcontext="3L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="9" ballon="48" dcontext="4">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="59" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="59" dcontext="2L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="59" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Darius Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="8" ballon="61" dcontext="4">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="HOLLOWAY" name="Felix Carver" gain="4" score="N"></iret>
  <tackle team="KES" name="Adam Ramsey" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="15" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="16" dcontext="2L">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="-7" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
