<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W01G1">
<venue gameid="23W01G1" date="09/02/2023" visid="TOLLAND" homeid="MIRE" visname="Tolland A&amp;M" homename="Mireford"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="TOLLAND" name="Damon Carver" qbname="Victor Ford" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Brandon Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lance Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="39" dcontext="2M">
  <pass team="TOLLAND" name="Andre Yates" qbname="Victor Ford" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="6" ballon="39" dcontext="3M">
  <pass team="TOLLAND" name="Brent Sutton" qbname="Victor Ford" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="9" ballon="36" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="37" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="52" score="N"></pret>
  <tackle team="TOLLAND" name="Darius Sinclair" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="79" dcontext="1">
  <rush team="MIRE" name="Dylan Conway" gain="3" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Eli Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Alan Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="82" dcontext="2L">
  <pass team="MIRE" name="Darius Hayes" qbname="Aaron Farrow" gain="10" first="Y" score="N" result="COMP"></pass>
  <cont team="MIRE" name="Andre Ingram" gain="8" first="N" score="Y"></cont>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="TOLLAND" name="Omar Knox" gain="18" score="N"></kret>
  <tackle team="MIRE" name="Andre Ingram" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Walsh" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="22" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jordan Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="27" dcontext="2M">
  <pass team="TOLLAND" name="Joel Emery" qbname="Victor Ford" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="MIRE" name="Jamal Chandler" gain="48" score="Y"></iret>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="TOLLAND" name="Omar Knox" gain="28" score="N"></kret>
  <tackle team="MIRE" name="Jamal Chandler" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="29" dcontext="1">
  <pass team="TOLLAND" name="Andre Yates" qbname="Victor Ford" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="31" dcontext="2L">
  <rush team="TOLLAND" name="Andre Yates" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="MIRE" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="-3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Darius Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="45" dcontext="2L">
  <rush team="TOLLAND" name="Andre Yates" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="15" ballon="43" dcontext="3L">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Victor Ford" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lamar Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="9" ballon="49" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="35" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="11" score="N"></pret>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="9" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Owen Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Alan Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="36" dcontext="2S">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Eli Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="42" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Jordan Warren" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="51" dcontext="3S">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-5" first="N" score="N" result="SACK"></pass>
  <tackle team="TOLLAND" name="Noah Decker" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="6" ballon="46" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="45" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="9" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="11" dcontext="2L">
  <pass team="TOLLAND" name="Lance Keane" qbname="Victor Ford" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="12" ballon="7" dcontext="3L">
  <rush team="TOLLAND" name="Lance Keane" gain="6" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="6" ballon="13" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="45" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="7" score="N"></pret>
  <tackle team="TOLLAND" name="Owen Archer" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="49" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="59" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="8" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Eli Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="67" dcontext="2S">
  <rush team="MIRE" name="Aaron Farrow" gain="5" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Noah Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="72" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="72" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Owen Archer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="8" ballon="74" dcontext="3L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Adam Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="85" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="4" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Owen Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="89" dcontext="2M">
  <rush team="MIRE" name="Dean Archer" gain="-1" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="88" dcontext="3L">
  <rush team="MIRE" name="Aaron Farrow" gain="12" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="TOLLAND" name="Joel Emery" qbname="Victor Ford" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lamar Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="-1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="34" dcontext="2L">
  <pass team="TOLLAND" name="Joel Dorsey" qbname="Victor Ford" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lamar Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="39" dcontext="3M">
  <pass team="TOLLAND" name="Damon Carver" qbname="Victor Ford" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lance Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="50" dcontext="1">
  <pass team="TOLLAND" name="Joel Dorsey" qbname="Victor Ford" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="50" dcontext="2L">
  <rush team="TOLLAND" name="Andre Yates" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="54" dcontext="3M">
  <pass team="TOLLAND" name="Ben Sinclair" qbname="Victor Ford" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="6" ballon="54" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="38" first="N" inside20="Y"></punt>
  <pret team="MIRE" name="Lance Knox" gain="8" score="N"></pret>
  <tackle team="TOLLAND" name="Eli Thorne" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="16" dcontext="1">
  <pass team="MIRE" name="Andre Ingram" qbname="Damon Quincy" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="16" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="19" dcontext="3L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Darius Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="10" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Wade Hollis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="38" dcontext="1">
  <pass team="MIRE" name="Darius Hayes" qbname="Aaron Farrow" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="38" dcontext="2L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Lance Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="42" dcontext="3M">
  <rush team="MIRE" name="Andre Ingram" gain="-2" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Lance Walsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="8" ballon="40" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="49" first="N" inside20="Y"></punt>
  <penalty team="MIRE" code="KCI" pentype="Kick catch interference" result="A" special="K" yards="15" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="26" dcontext="1">
  <pass team="TOLLAND" name="Damon Carver" qbname="Victor Ford" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="26" dcontext="2L">
  <rush team="TOLLAND" name="Lance Keane" gain="11" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Victor Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="TOLLAND" name="Damon Carver" qbname="Victor Ford" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="37" dcontext="2L">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Victor Ford" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="52" dcontext="1">
  <pass team="TOLLAND" name="Ben Sinclair" qbname="Victor Ford" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="52" dcontext="2L">
  <pass team="TOLLAND" name="Damon Carver" qbname="Victor Ford" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="52" dcontext="3L">
  <pass team="TOLLAND" name="Andre Yates" qbname="Victor Ford" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="10" ballon="52" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="34" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Lance Knox" gain="12" score="N"></pret>
  <tackle team="TOLLAND" name="Adam Knox" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Eli Thorne" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="26" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="32" dcontext="2M">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Isaac Emery" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Wade Hollis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="53" dcontext="2M">
  <rush team="MIRE" name="Andre Ingram" gain="0" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Eli Thorne" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Alan Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="4" ballon="53" dcontext="3M">
  <rush team="MIRE" name="Brent Shaw" gain="6" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Alan Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="59" dcontext="1">
  <rush team="MIRE" name="Dylan Conway" gain="17" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Darius Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="76" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="5" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Eric Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="81" dcontext="2M">
  <pass team="MIRE" name="Victor Gibbs" qbname="Damon Quincy" gain="5" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="86" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Adam Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="2" ballon="98" dcontext="1">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="2" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="TOLLAND" name="Damon Carver" qbname="Victor Ford" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Victor Lawson" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="24" dcontext="2L">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Victor Ford" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="11" ballon="24" dcontext="3L">
  <penalty team="TOLLAND" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="16" ballon="19" dcontext="3L">
  <pass team="TOLLAND" name="Lance Keane" qbname="Victor Ford" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="4" togo="16" ballon="19" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="43" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="4" score="N"></pret>
  <tackle team="TOLLAND" name="Owen Archer" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="42" dcontext="2L">
  <pass team="MIRE" name="Miles Carver" qbname="Aaron Farrow" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Alan Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Owen Archer" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <penalty team="TOLLAND" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="56" dcontext="1">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-5" first="N" score="N" result="SACK"></pass>
  <tackle team="TOLLAND" name="Terrell Fenton" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Darius Hayes" gain="100" score="Y"></kret>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="TOLLAND" name="Omar Knox" gain="16" score="N"></kret>
  <tackle team="MIRE" name="Miles Underwood" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Victor Ford" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="25" dcontext="2M">
  <tackle team="MIRE" name="Jared Pritchard" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="TOLLAND" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="15" ballon="15" dcontext="2L">
  <rush team="TOLLAND" name="Andre Yates" gain="7" first="N" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="8" ballon="22" dcontext="3L">
  <pass team="TOLLAND" qbname="Victor Ford" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="MIRE" name="Alan Ellis" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="18" ballon="12" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="40" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="2" score="N"></pret>
  <tackle team="TOLLAND" name="Jordan Warren" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Noah Decker" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="50" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="8" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Wade Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="58" dcontext="2S">
  <rush team="MIRE" name="Andre Ingram" gain="9" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Isaac Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="67" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="9" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Darius Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="76" dcontext="2S">
  <penalty team="MIRE" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="6" ballon="71" dcontext="2M">
  <rush team="MIRE" name="Andre Ingram" gain="10" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Wade Hollis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="81" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="0" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="81" dcontext="2L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="81" dcontext="3L">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Adam Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="7" ballon="93" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="7" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="TOLLAND" name="Ben Sinclair" gain="21" score="N"></kret>
  <tackle team="MIRE" name="Blake Farrow" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="31" dcontext="1">
  <penalty team="TOLLAND" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="15" ballon="26" dcontext="1">
  <pass team="TOLLAND" name="Damon Carver" qbname="Victor Ford" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="30" dcontext="2L">
  <rush team="TOLLAND" name="Victor Ford" gain="5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Alan Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="35" dcontext="3M">
  <rush team="TOLLAND" name="Andre Yates" gain="5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="1" ballon="40" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="37" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="9" score="N"></pret>
  <tackle team="TOLLAND" name="Alan Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="32" dcontext="1">
  <rush team="MIRE" name="Dylan Conway" gain="-4" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Wade Sinclair" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Owen Archer" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="14" ballon="28" dcontext="2L">
  <rush team="MIRE" name="Dylan Conway" gain="5" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="9" ballon="33" dcontext="3L">
  <rush team="MIRE" name="Dylan Conway" gain="7" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Noah Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="40" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="36" first="N" inside20="N"></punt>
  <pret team="TOLLAND" name="Joel Dorsey" gain="4" score="N"></pret>
  <tackle team="MIRE" name="Zach Chandler" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="6" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="34" dcontext="2M">
  <penalty team="MIRE" code="ENC" pentype="Encroachment" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="39" dcontext="1">
  <rush team="TOLLAND" name="Victor Ford" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="41" dcontext="2L">
  <rush team="TOLLAND" name="Andre Yates" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="10" ballon="39" dcontext="3L">
  <pass team="TOLLAND" name="Andre Yates" qbname="Victor Ford" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lance Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="6" ballon="43" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="45" first="N" inside20="Y"></punt>
  <pret team="MIRE" name="Lance Knox" gain="1" score="N"></pret>
  <tackle team="TOLLAND" name="Adam Knox" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Noah Decker" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="13" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="10" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Eric Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Isaac Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="23" dcontext="1">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="TOLLAND" name="Wade Hollis" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="12" ballon="21" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Isaac Emery" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="30" dcontext="3M">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="TOLLAND" name="Wade Sinclair" gain="12" score="N"></iret>
  <tackle team="MIRE" name="Brent Shaw" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="TOLLAND" name="Brent Sutton" qbname="Victor Ford" gain="22" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jordan Becker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="69" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Victor Lawson" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="67" dcontext="2L">
  <pass team="TOLLAND" name="Andre Yates" qbname="Brent Underwood" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="68" dcontext="3L">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Brent Underwood" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lamar Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="10" ballon="69" dcontext="4">
  <fga team="TOLLAND" name="Damon Thorne" gain="48" score="N" result="RETURNED"></fga>
  <fgret team="MIRE" name="Blake Farrow" gain="67" score="N"></fgret>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="FGA" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="69" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="5" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Wade Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="TOLLAND" code="UNS" pentype="Unsportsmanlike" result="A" yards="13" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="87" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Damon Quincy" gain="13" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="TOLLAND" name="Omar Knox" gain="31" score="N"></kret>
  <tackle team="MIRE" name="Miles Underwood" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="TOLLAND" code="ILB" pentype="Illegal block" result="A" special="K" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="22" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="11" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Alan Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="33" dcontext="1">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Brent Underwood" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="33" dcontext="2L">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Brent Underwood" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="33" dcontext="3L">
  <pass team="TOLLAND" name="Andre Yates" qbname="Brent Underwood" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jordan Becker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="TOLLAND" name="Andre Yates" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="52" dcontext="2L">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Brent Underwood" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="50" dcontext="3L">
  <pass team="TOLLAND" qbname="Brent Underwood" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="MIRE" name="Victor Lawson" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <fret team="MIRE" name="Alan Ellis" gain="41" score="Y"></fret>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="TOLLAND" name="Omar Knox" gain="18" score="N"></kret>
  <tackle team="MIRE" name="Jared Pritchard" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Darius Porter" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="27" dcontext="1">
  <pass team="TOLLAND" name="Andre Yates" qbname="Brent Underwood" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="27" dcontext="2L">
  <penalty team="TOLLAND" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="15" ballon="22" dcontext="2L">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Brent Underwood" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="15" ballon="22" dcontext="3L">
  <penalty team="TOLLAND" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="20" ballon="17" dcontext="3L">
  <penalty team="TOLLAND" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="25" ballon="12" dcontext="3L">
  <pass team="TOLLAND" name="Damon Carver" qbname="Brent Underwood" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="25" ballon="12" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="32" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="56" dcontext="1">
  <penalty team="MIRE" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="20" ballon="46" dcontext="1">
  <pass team="MIRE" name="Andre Ingram" qbname="Damon Quincy" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="19" ballon="47" dcontext="2L">
  <pass team="MIRE" name="Andre Ingram" qbname="Damon Quincy" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="3" togo="19" ballon="47" dcontext="3L">
  <pass team="MIRE" name="Dean Archer" qbname="Damon Quincy" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="TOLLAND" name="Wade Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Alan Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="13" ballon="53" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="42" first="N" inside20="Y"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="5" dcontext="1">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Brent Underwood" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="12" dcontext="2M">
  <pass team="TOLLAND" name="Joel Emery" qbname="Brent Underwood" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="3" togo="3" ballon="12" dcontext="3M">
  <rush team="TOLLAND" name="Andre Yates" gain="-6" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Ben Zeller" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="9" ballon="6" dcontext="4">
  <punt team="TOLLAND" name="Dylan Ellis" gain="42" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Lance Knox" gain="5" score="N"></pret>
  <tackle team="TOLLAND" name="Adam Oakes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="57" dcontext="1">
  <rush team="MIRE" name="Aaron Farrow" gain="10" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Isaac Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="TOLLAND" name="Lance Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="67" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="5" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Lance Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="72" dcontext="2M">
  <pass team="MIRE" name="Luke Yates" qbname="Damon Quincy" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="5" ballon="72" dcontext="3M">
  <rush team="MIRE" name="Andre Ingram" gain="7" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Tyler Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="79" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="9" first="N" score="N"></rush>
  <tackle team="TOLLAND" name="Wade Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="88" dcontext="2S">
  <rush team="MIRE" name="Aaron Farrow" gain="8" first="Y" score="N"></rush>
  <tackle team="TOLLAND" name="Alan Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="4" ballon="96" dcontext="1">
  <pass team="MIRE" name="Andre Ingram" qbname="Damon Quincy" gain="4" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="TOLLAND" name="Omar Knox" gain="15" score="N"></kret>
  <tackle team="MIRE" name="Jared Pritchard" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="21" dcontext="1">
  <pass team="TOLLAND" name="Joel Dorsey" qbname="Brent Underwood" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="19" dcontext="2L">
  <pass team="TOLLAND" name="Ben Sinclair" qbname="Brent Underwood" gain="46" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Brandon Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="65" dcontext="1">
  <pass team="TOLLAND" name="Andre Yates" qbname="Brent Underwood" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="72" dcontext="2M">
  <pass team="TOLLAND" name="Lance Keane" qbname="Brent Underwood" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="3" ballon="72" dcontext="3M">
  <pass team="TOLLAND" name="Andre Yates" qbname="Brent Underwood" gain="6" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="78" dcontext="1">
  <pass team="TOLLAND" name="Adam Oakes" qbname="Brent Underwood" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
</dunmarsh>
