<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W05G2">
<venue gameid="23W05G2" date="09/30/2023" visid="MIRE" homeid="HOLLOWAY" visname="Mireford" homename="Holloway Institute"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="MIRE" name="Aaron Farrow" gain="14" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="39" dcontext="1">
  <rush team="MIRE" name="Aaron Farrow" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Darius Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="41" dcontext="2L">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="8" ballon="41" dcontext="3L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="5" ballon="44" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="38" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Paul Dorsey" gain="10" score="N"></pret>
  <tackle team="MIRE" name="Jared Pritchard" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="29" dcontext="2L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Brandon Fletcher" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="10" ballon="28" dcontext="3L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="6" ballon="32" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="38" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="30" dcontext="1">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Derek Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="38" dcontext="2S">
  <rush team="MIRE" name="Andre Ingram" gain="2" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="40" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="48" dcontext="2S">
  <rush team="MIRE" name="Aaron Farrow" gain="12" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="60" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Derek Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="66" dcontext="2M">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="6" ballon="64" dcontext="3M">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="6" ballon="64" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="53" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="10" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="35" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lamar Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="44" dcontext="3S">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="5" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="51" dcontext="2L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="8" ballon="51" dcontext="3L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Brandon Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="7" ballon="52" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="47" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="1" dcontext="1">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="1" dcontext="2L">
  <penalty team="HOLLOWAY" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="11" dcontext="1">
  <rush team="MIRE" name="Dean Archer" gain="-1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="10" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="7" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="4" ballon="17" dcontext="3M">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="4" ballon="17" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="42" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Paul Dorsey" gain="5" score="N"></pret>
  <tackle team="MIRE" name="Miles Underwood" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="46" dcontext="1">
  <rush team="HOLLOWAY" name="Jalen Oakes" gain="54" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Darius Hayes" gain="3" score="N"></kret>
  <tackle team="HOLLOWAY" name="Alan Coles" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="10" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="14" dcontext="2M">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="6" ballon="14" dcontext="3M">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="9" ballon="11" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="38" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="49" dcontext="2L">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="12" ballon="49" dcontext="3L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Brandon Fletcher" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jordan Becker" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="13" ballon="48" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="52" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="20" dcontext="1">
  <tackle team="HOLLOWAY" name="Derek Ford" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="20" ballon="10" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="13" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="23" dcontext="2L">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="7" ballon="23" dcontext="3L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="4" togo="7" ballon="23" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="41" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Paul Dorsey" gain="2" score="N"></pret>
  <tackle team="MIRE" name="Brandon Fletcher" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Chandler" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="8" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Darius Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="46" dcontext="2S">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="47" dcontext="3S">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Victor Lawson" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="3" ballon="45" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="36" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="10" score="N"></pret>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="29" dcontext="1">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="30" dcontext="2L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="9" ballon="30" dcontext="3L">
  <rush team="MIRE" name="Aaron Farrow" gain="-1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="4" togo="10" ballon="29" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="46" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Paul Dorsey" gain="9" score="N"></pret>
  <tackle team="MIRE" name="Brandon Fletcher" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="34" dcontext="1">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="34" dcontext="2L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="8" ballon="36" dcontext="3L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="6" ballon="38" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="38" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="2" score="N"></pret>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="13" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Derek Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="39" dcontext="1">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="54" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="54" dcontext="2L">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="68" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="74" dcontext="2M">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="DH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="87" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="UNS" pentype="Unsportsmanlike" result="A" yards="8" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="9" ballon="91" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="94" dcontext="2M">
  <rush team="MIRE" name="Brent Shaw" gain="5" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="99" dcontext="3S">
  <rush team="MIRE" name="Andre Ingram" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="25" dcontext="3L">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="-5" first="N" score="N" result="SACK"></pass>
  <tackle team="MIRE" name="Alan Ellis" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="15" ballon="20" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="33" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="47" dcontext="2L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="65" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Devon Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="71" dcontext="2M">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="86" dcontext="1">
  <rush team="MIRE" name="Dylan Conway" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Dean Norris" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="88" dcontext="2L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="12" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="HOLLOWAY" name="Jalen Oakes" gain="15" score="N"></kret>
  <tackle team="MIRE" name="Andre Ingram" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="19" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Darius Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="22" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="7" ballon="22" dcontext="3L">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="11" ballon="18" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="45" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="7" score="N"></pret>
  <tackle team="HOLLOWAY" name="Alan Vance" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="44" dcontext="1">
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="34" dcontext="1">
  <tackle team="HOLLOWAY" name="Felix Carver" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="30" ballon="24" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="-5" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="35" ballon="19" dcontext="2L">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="15" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="20" ballon="34" dcontext="3L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="32" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="66" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="7" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="73" dcontext="2M">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="3" ballon="73" dcontext="3M">
  <pass team="MIRE" name="Darius Hayes" qbname="Aaron Farrow" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="87" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="88" dcontext="2L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="91" dcontext="3M">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="6" ballon="91" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="26" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Ben Zeller" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="12" ballon="23" dcontext="2L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lance Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="8" ballon="27" dcontext="3L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="41" dcontext="2L">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="41" dcontext="3L">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="55" dcontext="1">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="61" dcontext="2M">
  <pass team="HOLLOWAY" name="Evan Rowe" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="4" ballon="61" dcontext="3M">
  <pass team="HOLLOWAY" name="Derek Abbott" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="4" ballon="61" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="31" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="8" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Damon Quincy" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="23" dcontext="1">
  <rush team="MIRE" name="Aaron Farrow" gain="13" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Darius Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="MIRE" name="Dylan Conway" gain="0" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Devon Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="36" dcontext="2L">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="36" dcontext="3L">
  <pass team="MIRE" name="Darius Hayes" qbname="Aaron Farrow" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Derek Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="47" dcontext="1">
  <penalty team="HOLLOWAY" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="5" ballon="52" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="5" ballon="52" dcontext="2M">
  <rush team="MIRE" name="Aaron Farrow" gain="10" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="62" dcontext="1">
  <penalty team="MIRE" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="15" ballon="57" dcontext="1">
  <pass team="MIRE" name="Noah Boyd" qbname="Damon Quincy" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Derek Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="12" ballon="60" dcontext="2L">
  <penalty team="MIRE" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="17" ballon="55" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="17" ballon="55" dcontext="3L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="4" togo="17" ballon="55" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="44" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="1" dcontext="1">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="58" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Alan Ellis" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="59" dcontext="1">
  <penalty team="HOLLOWAY" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="15" ballon="54" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="17" ballon="52" dcontext="2L">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lance Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="64" dcontext="3M">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="1" ballon="68" dcontext="4">
  <fga team="HOLLOWAY" name="Tyler Rowe" gain="49" score="N" result="BLOCKED"></fga>
  <fgret team="MIRE" name="Darius Porter" gain="9" score="N"></fgret>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="FGA" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="FGA" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="49" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="49" dcontext="2L">
  <penalty team="MIRE" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="15" ballon="44" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="15" ballon="44" dcontext="3L">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="15" ballon="44" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="41" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Seth Wilder" gain="6" score="N"></pret>
  <tackle team="MIRE" name="Miles Underwood" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="25" dcontext="2M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="24" dcontext="3L">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="0" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="7" ballon="24" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="40" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="MIRE" name="Miles Carver" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="36" dcontext="2L">
  <rush team="MIRE" name="Brent Shaw" gain="-2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="12" ballon="34" dcontext="3L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="12" ballon="34" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="39" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="27" dcontext="1">
  <tackle team="MIRE" name="Jared Pritchard" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Kai Monroe" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="MIRE" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="10" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="47" dcontext="1">
  <penalty team="MIRE" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="5" ballon="52" dcontext="1">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lamar Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="52" dcontext="2M">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="14" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="66" dcontext="1">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="7" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lance Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="73" dcontext="2M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="0" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Kai Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="3" ballon="73" dcontext="3M">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="1" ballon="75" dcontext="4">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="4" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="79" dcontext="1">
  <rush team="HOLLOWAY" name="Jalen Oakes" gain="10" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="89" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jordan Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="91" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="3" togo="8" ballon="91" dcontext="3L">
  <penalty team="MIRE" code="OFF" pentype="Offside" result="A" yards="4" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="4" ballon="95" dcontext="3M">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="6" ballon="93" dcontext="4">
  <fga team="HOLLOWAY" name="Tyler Rowe" gain="24" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Darius Hayes" gain="19" score="N"></kret>
  <tackle team="HOLLOWAY" name="Alan Vance" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="23" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="26" dcontext="2L">
  <rush team="MIRE" name="Brent Shaw" gain="7" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Derek Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="39" dcontext="2M">
  <rush team="MIRE" name="Dylan Conway" gain="5" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="44" dcontext="1">
  <penalty team="MIRE" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="39" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="61" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="HOLLOWAY" name="Derek Abbott" gain="37" score="N"></kret>
  <tackle team="MIRE" name="Jordan Becker" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="MIRE" name="Blake Farrow" gain="4" score="N"></fret>
  <tackle team="HOLLOWAY" name="Lamar Rhodes" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="4" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="65" dcontext="2M">
  <tackle team="HOLLOWAY" name="Chris Lowry" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="16" ballon="55" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
