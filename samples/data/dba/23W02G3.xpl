<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W02G3">
<venue gameid="23W02G3" date="09/09/2023" visid="CORRIN" homeid="MIRE" visname="Corrin State" homename="Mireford"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Kai Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="30" dcontext="2M">
  <rush team="CORRIN" name="Paul Yorke" gain="12" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="CORRIN" name="Nate Barlow" gain="6" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="48" dcontext="2M">
  <rush team="CORRIN" name="Sam Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="51" dcontext="3S">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="1" ballon="51" dcontext="4">
  <rush team="CORRIN" name="Paul Yorke" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="10" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="8" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="69" dcontext="2S">
  <rush team="MIRE" name="Brent Shaw" gain="3" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="72" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="14" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Adam McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="86" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="0" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Jalen Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="86" dcontext="2L">
  <rush team="MIRE" name="Aaron Farrow" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="89" dcontext="3L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="7" ballon="89" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="28" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="7" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="32" dcontext="2M">
  <rush team="CORRIN" name="Paul Yorke" gain="14" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Darius Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="46" dcontext="1">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="46" dcontext="2L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="46" dcontext="3L">
  <rush team="CORRIN" name="Sam Ingram" gain="0" first="N" score="N"></rush>
  <tackle team="MIRE" name="Victor Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="10" ballon="46" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="31" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="3" score="N"></pret>
  <tackle team="CORRIN" name="Lamar Lowry" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Owen Conway" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="27" dcontext="2L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="9" ballon="27" dcontext="3L">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Hank Abbott" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="11" ballon="25" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="29" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Hank Emery" gain="11" score="N"></pret>
  <tackle team="MIRE" name="Darius Porter" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="57" dcontext="1">
  <tackle team="MIRE" name="Kai Monroe" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="67" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="68" dcontext="2L">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="21" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Brandon Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="89" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="94" dcontext="2M">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="5" ballon="94" dcontext="3M">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="5" ballon="94" dcontext="4">
  <penalty team="CORRIN" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="4" togo="10" ballon="89" dcontext="4">
  <fga team="CORRIN" name="Brent Farrow" gain="28" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Dylan Conway" gain="14" score="N"></kret>
  <cont team="MIRE" name="Brandon Fletcher" gain="23" first="N" score="N"></cont>
  <cont team="MIRE" name="Zach Chandler" gain="7" first="N" score="N"></cont>
  <tackle team="CORRIN" name="Blake Burke" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="48" dcontext="2M">
  <rush team="MIRE" name="Andre Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="51" dcontext="3M">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Adam McAllister" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="14" ballon="40" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="42" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Hank Emery" gain="8" score="N"></pret>
  <tackle team="MIRE" name="Blake Farrow" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="29" dcontext="2L">
  <rush team="CORRIN" name="Paul Yorke" gain="3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="4" ballon="32" dcontext="3M">
  <pass team="CORRIN" name="Owen Thorne" qbname="Marcus Sawyer" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="MIRE" name="Brandon Fletcher" gain="7" score="N"></iret>
  <tackle team="CORRIN" name="Paul Yorke" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="66" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="66" dcontext="2L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="76" dcontext="1">
  <penalty team="MIRE" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="15" ballon="71" dcontext="1">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="14" ballon="72" dcontext="2L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Jalen Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="13" ballon="73" dcontext="3L">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="7" ballon="79" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="38" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <tackle team="MIRE" name="Jared Pritchard" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Kai Monroe" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="CORRIN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="20" ballon="15" dcontext="1">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="27" dcontext="2L">
  <pass team="CORRIN" qbname="Eli Sutton" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="MIRE" name="Ben Zeller" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="19" ballon="16" dcontext="3L">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="MIRE" name="Jared Pritchard" gain="16" score="N"></iret>
  <tackle team="CORRIN" name="Eli Sutton" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="9" ballon="91" dcontext="1">
  <pass team="MIRE" name="Miles Carver" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="CORRIN" name="Terrell Parrish" gain="32" score="N"></iret>
  <tackle team="MIRE" name="Brent Shaw" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="CORRIN" name="Nate Barlow" gain="-5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Darius Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="15" ballon="28" dcontext="2L">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jordan Becker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="60" dcontext="1">
  <penalty team="CORRIN" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="15" ballon="55" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="7" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="62" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="8" ballon="62" dcontext="3L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lance Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Miles Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="80" dcontext="1">
  <pass team="CORRIN" name="Wade Yates" qbname="Eli Sutton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="81" dcontext="2L">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="7" ballon="93" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lance Knox" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="91" dcontext="2L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="9" ballon="91" dcontext="3L">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="9" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="28" dcontext="2L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="2" ballon="33" dcontext="3S">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="50" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="50" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Kai McAllister" gain="22" score="N"></kret>
  <tackle team="MIRE" name="Blake Farrow" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="22" dcontext="1">
  <tackle team="MIRE" name="Blake Walsh" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="20" ballon="12" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="22" ballon="10" dcontext="2L">
  <rush team="CORRIN" name="Sam Ingram" gain="0" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="22" ballon="10" dcontext="3L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="22" ballon="10" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="52" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="38" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="38" dcontext="2L">
  <rush team="MIRE" name="Aaron Farrow" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="5" ballon="43" dcontext="3M">
  <tackle team="CORRIN" name="Aaron Barlow" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Parrish" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="MIRE" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="15" ballon="33" dcontext="3L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Blake Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="11" ballon="37" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="45" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="18" dcontext="1">
  <rush team="CORRIN" name="Eli Sutton" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Dylan Conway" gain="59" score="N"></kret>
  <tackle team="CORRIN" name="Nate Barlow" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="59" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="63" dcontext="2M">
  <tackle team="CORRIN" name="Aaron Barlow" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="16" ballon="53" dcontext="2L">
  <pass team="MIRE" name="Brent Shaw" qbname="Damon Quincy" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="16" ballon="53" dcontext="3L">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-7" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Adam McAllister" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="23" ballon="46" dcontext="4">
  <penalty team="CORRIN" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="18" ballon="51" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="46" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="3" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="6" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="9" dcontext="2M">
  <rush team="CORRIN" name="Sam Ingram" gain="5" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="14" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="14" dcontext="2L">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="25" dcontext="2L">
  <rush team="CORRIN" name="Paul Yorke" gain="-1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="11" ballon="24" dcontext="3L">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="33" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="41" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Lance Knox" gain="8" score="N"></pret>
  <tackle team="CORRIN" name="Hank Emery" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="39" dcontext="2M">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="5" ballon="39" dcontext="3M">
  <rush team="MIRE" name="Brent Shaw" gain="-2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="7" ballon="37" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="47" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="10" score="N"></pret>
  <tackle team="MIRE" name="Jordan Becker" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="26" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="26" dcontext="2L">
  <pass team="CORRIN" name="Wade Yates" qbname="Marcus Sawyer" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lance Knox" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jordan Becker" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="13" ballon="23" dcontext="3L">
  <penalty team="CORRIN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="18" ballon="18" dcontext="3L">
  <penalty team="CORRIN" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="23" ballon="13" dcontext="3L">
  <pass team="CORRIN" qbname="Eli Sutton" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="MIRE" name="Blake Walsh" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="34" ballon="2" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="38" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="60" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="60" dcontext="2L">
  <rush team="MIRE" name="Dean Archer" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="9" ballon="61" dcontext="3L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="70" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="81" dcontext="1">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Owen Conway" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Blake Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="86" dcontext="2M">
  <rush team="MIRE" name="Brent Shaw" gain="14" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Kai McAllister" gain="28" score="N"></kret>
  <tackle team="MIRE" name="Jordan Becker" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lance Knox" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="41" dcontext="2M">
  <rush team="CORRIN" name="Sam Ingram" gain="-6" first="N" score="N"></rush>
  <tackle team="MIRE" name="Alan Ellis" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="11" ballon="35" dcontext="3L">
  <tackle team="MIRE" name="Lamar Maddox" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="DPI" pentype="Pass interference" result="A" yards="8" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="44" dcontext="2L">
  <rush team="CORRIN" name="Paul Yorke" gain="-6" first="N" score="N"></rush>
  <tackle team="MIRE" name="Alan Ellis" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="15" ballon="38" dcontext="3L">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="4" togo="15" ballon="38" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="41" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="MIRE" name="Aaron Farrow" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="22" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="13" ballon="18" dcontext="3L">
  <rush team="MIRE" name="Dean Archer" gain="81" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="1" ballon="99" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="1" ballon="99" dcontext="2S">
  <rush team="MIRE" name="Andre Ingram" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Kai McAllister" gain="25" score="N"></kret>
  <tackle team="MIRE" name="Jared Pritchard" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="45" dcontext="2L">
  <rush team="CORRIN" name="Paul Yorke" gain="3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lance Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="48" dcontext="3L">
  <rush team="CORRIN" name="Sam Ingram" gain="6" first="N" score="N"></rush>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="1" ballon="54" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="46" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="-1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="19" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="-1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="12" ballon="18" dcontext="3L">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="20" ballon="10" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="44" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Hank Emery" gain="5" score="N"></pret>
  <tackle team="MIRE" name="Brandon Fletcher" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Darius Porter" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="51" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="67" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jordan Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="71" dcontext="2M">
  <rush team="CORRIN" name="Paul Yorke" gain="6" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="77" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="79" dcontext="2L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="9" ballon="91" dcontext="1">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="94" dcontext="2M">
  <rush team="CORRIN" name="Eli Sutton" gain="6" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Darius Hayes" gain="26" score="N"></kret>
  <tackle team="CORRIN" name="Caleb Ellis" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="28" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Parrish" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Sam Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="33" dcontext="2M">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="5" ballon="33" dcontext="3M">
  <rush team="MIRE" name="Brent Shaw" gain="-3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="8" ballon="30" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="48" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Hank Emery" gain="7" score="N"></pret>
  <tackle team="MIRE" name="Blake Walsh" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Chandler" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="29" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="64" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Miles Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="7" ballon="93" dcontext="1">
  <pass team="CORRIN" name="Kai McAllister" qbname="Eli Sutton" gain="7" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Darius Hayes" gain="15" score="N"></kret>
  <tackle team="CORRIN" name="Nate Barlow" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Dean Dorsey" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="15" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="11" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="10" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Grant Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Grant Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Jordan Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="37" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Hank Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="38" dcontext="3L">
  <rush team="MIRE" name="Dean Archer" gain="40" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Jordan Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="78" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="78" dcontext="2L">
  <rush team="MIRE" name="Brent Shaw" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Parrish" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="81" dcontext="3L">
  <rush team="MIRE" name="Andre Ingram" gain="9" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="90" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Dean Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
</dunmarsh>
