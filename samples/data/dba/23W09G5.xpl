<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W09G5">
<venue gameid="23W09G5" date="10/28/2023" visid="MIRE" homeid="KES" visname="Mireford" homename="Kestrel Bay"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="27" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="8" ballon="27" dcontext="3L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="8" ballon="27" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="42" first="N" inside20="N"></punt>
  <pret team="KES" name="Garrett Decker" gain="5" score="N"></pret>
  <tackle team="MIRE" name="Lamar Maddox" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="39" dcontext="2L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="7" ballon="39" dcontext="3L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Walsh" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="8" ballon="38" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="40" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="22" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="8" first="N" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="30" dcontext="2S">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="Y" score="N"></rush>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="36" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="-4" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="14" ballon="32" dcontext="3L">
  <rush team="MIRE" name="Aaron Farrow" gain="10" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="4" ballon="42" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="45" first="N" inside20="Y"></punt>
  <pret team="KES" name="Keith Ramsey" gain="6" score="N"></pret>
  <tackle team="MIRE" name="Dylan Conway" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="19" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="12" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Darius Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="8" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="39" dcontext="2S">
  <rush team="KES" name="René Lavoie" gain="7" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="46" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="48" dcontext="2L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="59" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="64" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="9" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Jordan Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="73" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="6" first="N" score="N"></rush>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="79" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="5" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Ben Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="84" dcontext="1">
  <rush team="KES" name="Victor Ramsey" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="86" dcontext="2L">
  <rush team="KES" name="Kai Thorne" gain="3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="89" dcontext="3M">
  <rush team="KES" name="Jalen Ramsey" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="1" ballon="93" dcontext="4">
  <fga team="KES" name="Luke Dorsey" gain="24" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Darius Hayes" gain="37" score="N"></kret>
  <tackle team="KES" name="Nate Burke" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Keith Ramsey" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="46" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="49" dcontext="2L">
  <penalty team="KES" code="RTP" pentype="Roughing passer" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="64" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Damon Quincy" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Andre Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="72" dcontext="2S">
  <rush team="MIRE" name="Andre Ingram" gain="8" first="Y" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="80" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="-2" first="N" score="N"></rush>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="78" dcontext="2L">
  <tackle team="KES" name="Jordan Kendall" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="OPI" pentype="Pass interference" result="O" yards="0" first="N"></penalty>
  <penalty team="KES" code="DH" pentype="Holding" result="O" yards="0" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="12" ballon="78" dcontext="2L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="16" ballon="74" dcontext="3L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="4" togo="16" ballon="74" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="43" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="26" dcontext="2L">
  <rush team="KES" name="Kai Thorne" gain="0" first="N" score="N"></rush>
  <tackle team="MIRE" name="Darius Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="26" dcontext="3L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lamar Maddox" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="13" ballon="22" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="41" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Lance Knox" gain="5" score="N"></pret>
  <tackle team="KES" name="Wade Bishop" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jordan Kendall" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="KES" name="Lamar Crane" gain="35" score="N"></iret>
  <tackle team="MIRE" name="Dean Archer" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="64" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="63" dcontext="2L">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="37" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="-2" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="23" dcontext="2L">
  <pass team="MIRE" name="Miles Carver" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="12" ballon="23" dcontext="3L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="12" ballon="23" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="45" first="N" inside20="N"></punt>
  <pret team="KES" name="Garrett Decker" gain="6" score="N"></pret>
  <tackle team="MIRE" name="Miles Underwood" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Walsh" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="-7" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="17" ballon="31" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="17" ballon="31" dcontext="3L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jordan Becker" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="20" ballon="28" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="36" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="11" score="N"></pret>
  <tackle team="KES" name="Wade Bishop" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="47" dcontext="1">
  <penalty team="MIRE" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="15" ballon="42" dcontext="1">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="15" ballon="42" dcontext="2L">
  <pass team="MIRE" name="Miles Carver" qbname="Aaron Farrow" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Trey Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="68" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="10" first="Y" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="78" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="81" dcontext="2L">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="81" dcontext="3L">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="8" ballon="92" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="8" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="65" score="N"></kret>
  <tackle team="MIRE" name="Victor Gibbs" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Kai Monroe" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="71" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="MIRE" name="Blake Farrow" gain="15" score="N"></iret>
  <tackle team="KES" name="Lance Yorke" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="39" dcontext="2M">
  <rush team="MIRE" name="Andre Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="42" dcontext="3S">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="9" first="N" score="N"></rush>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="60" dcontext="2S">
  <rush team="MIRE" name="Brent Shaw" gain="1" first="Y" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="65" dcontext="2M">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="Y" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="71" dcontext="1">
  <rush team="MIRE" name="Aaron Farrow" gain="8" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="79" dcontext="2S">
  <rush team="MIRE" name="Andre Ingram" gain="2" first="Y" score="N"></rush>
  <tackle team="KES" name="Grant Yates" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="81" dcontext="1">
  <rush team="MIRE" name="Aaron Farrow" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="81" dcontext="2L">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="8" ballon="83" dcontext="3L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Nate Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="3" ballon="97" dcontext="1">
  <rush team="MIRE" name="Aaron Farrow" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="22" score="N"></kret>
  <tackle team="MIRE" name="Blake Farrow" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="22" dcontext="1">
  <tackle team="MIRE" name="Lamar Maddox" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Darius Porter" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="KES" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="12" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="-1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="21" ballon="11" dcontext="2L">
  <rush team="KES" name="Kai Thorne" gain="13" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="MIRE" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="39" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="58" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="12" ballon="56" dcontext="2L">
  <pass team="KES" qbname="Jalen Ramsey" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="MIRE" name="Kai Monroe" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="14" ballon="54" dcontext="3L">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="4" ballon="64" dcontext="4">
  <fga team="KES" name="Luke Dorsey" gain="53" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Darius Hayes" gain="12" score="N"></kret>
  <tackle team="KES" name="Jordan Kendall" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="18" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="-2" first="N" score="N"></rush>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="12" ballon="16" dcontext="2L">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="66" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="82" dcontext="1">
  <penalty team="MIRE" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="72" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="8" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="12" ballon="80" dcontext="2L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="12" ballon="80" dcontext="3L">
  <rush team="MIRE" name="Aaron Farrow" gain="13" first="Y" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="7" ballon="93" dcontext="1">
  <rush team="MIRE" name="Dylan Conway" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="99" dcontext="2S">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="1" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="7" first="N" score="N"></rush>
  <tackle team="MIRE" name="Alan Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="32" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="3" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Alan Ellis" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="14" ballon="31" dcontext="2L">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="6" first="N" score="N" result="FUMB"></pass>
  <tackle team="MIRE" name="Alan Ellis" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="MIRE" name="Blake Farrow" gain="1" score="N"></fret>
  <tackle team="KES" name="Garrett Decker" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="64" dcontext="1">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="64" dcontext="2L">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-5" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="15" ballon="59" dcontext="3L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Felix Archer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Grant Yates" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="75" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="5" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="80" dcontext="2M">
  <rush team="MIRE" name="Brent Shaw" gain="5" first="Y" score="N"></rush>
  <tackle team="KES" name="Grant Yates" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="85" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Grant Yates" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="4" ballon="96" dcontext="1">
  <rush team="MIRE" name="Dean Archer" gain="4" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="29" dcontext="2M">
  <rush team="KES" name="Kai Thorne" gain="0" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="29" dcontext="3M">
  <penalty team="MIRE" code="ENC" pentype="Encroachment" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="1" ballon="34" dcontext="3S">
  <rush team="KES" name="René Lavoie" gain="-6" first="N" score="N"></rush>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="7" ballon="28" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="48" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="6" score="N"></pret>
  <tackle team="KES" name="Grant Sawyer" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="30" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="36" dcontext="2M">
  <rush team="MIRE" name="Andre Ingram" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="4" ballon="36" dcontext="3M">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="4" ballon="36" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="40" first="N" inside20="N"></punt>
  <pret team="KES" name="Garrett Decker" gain="8" score="N"></pret>
  <tackle team="MIRE" name="Blake Walsh" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Victor Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="43" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="3" togo="9" ballon="43" dcontext="3L">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="57" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="66" dcontext="2S">
  <rush team="KES" name="Jalen Ramsey" gain="0" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="1" ballon="66" dcontext="3S">
  <rush team="KES" name="Jalen Ramsey" gain="12" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Alan Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Darius Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="78" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="MIRE" name="Blake Farrow" gain="14" score="N"></iret>
  <tackle team="KES" name="Mason Pike" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="15" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="11" first="Y" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="30" dcontext="2M">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Grant Yates" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="43" dcontext="2L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="8" ballon="43" dcontext="3L">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Grant Yates" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="18" ballon="33" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="41" first="N" inside20="N"></punt>
  <pret team="KES" name="Garrett Decker" gain="2" score="N"></pret>
  <tackle team="MIRE" name="Jared Pritchard" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="-1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Walsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="27" dcontext="2L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="11" ballon="27" dcontext="3L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="11" ballon="27" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="38" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Lance Knox" gain="1" score="N"></pret>
  <tackle team="KES" name="Jamal Whitfield" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Nate Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="37" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="39" dcontext="3L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="7" ballon="39" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="33" first="N" inside20="N"></punt>
  <pret team="KES" name="Keith Ramsey" gain="8" score="N"></pret>
  <tackle team="MIRE" name="Lance Knox" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="36" dcontext="2L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Wilder" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="13" ballon="33" dcontext="3L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="10" ballon="36" dcontext="4">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jordan Becker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="62" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="65" dcontext="2L">
  <rush team="MIRE" name="Brent Shaw" gain="-3" first="N" score="N"></rush>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="10" ballon="62" dcontext="3L">
  <rush team="MIRE" name="Andre Ingram" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="10" ballon="62" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="38" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="13" ballon="17" dcontext="2L">
  <pass team="KES" qbname="Jalen Ramsey" gain="-4" first="N" score="N" result="SACK"></pass>
  <tackle team="MIRE" name="Jamal Wilder" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
