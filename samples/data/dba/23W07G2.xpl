<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W07G2">
<venue gameid="23W07G2" date="10/14/2023" visid="HOLLOWAY" homeid="ELDERTON" visname="Holloway Institute" homename="Elderton"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="HOLLOWAY" name="Jalen Oakes" gain="19" score="N"></kret>
  <tackle team="ELDERTON" name="Jared Lawson" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="19" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="5" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="24" dcontext="2M">
  <pass team="HOLLOWAY" name="Derek Abbott" qbname="Lamar Rhodes" gain="47" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="71" dcontext="1">
  <pass team="HOLLOWAY" name="Evan Rowe" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ELDERTON" name="Eli Pike" gain="3" score="N"></iret>
  <tackle team="HOLLOWAY" name="Carl Graves" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="4" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="-3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="1" dcontext="2L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="12" ballon="2" dcontext="3L">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-1" first="N" score="N" result="SACK"></pass>
  <tackle team="HOLLOWAY" name="Derek Ford" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="13" ballon="1" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="38" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Paul Dorsey" gain="10" score="N"></pret>
  <tackle team="ELDERTON" name="Adam Talley" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="71" dcontext="1">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Omar Zeller" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="14" ballon="67" dcontext="2L">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="11" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="78" dcontext="3M">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="85" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="88" dcontext="2L">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="5" ballon="95" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Ryan Ford" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="93" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="7" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Lance Osborne" gain="16" score="N"></kret>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="19" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="8" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="9" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="51" dcontext="2S">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="63" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="8" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="71" dcontext="2S">
  <rush team="ELDERTON" name="Dylan Yates" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="72" dcontext="3S">
  <rush team="ELDERTON" name="Jared Lawson" gain="3" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="75" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="76" dcontext="2L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="82" dcontext="3M">
  <rush team="ELDERTON" name="Jared Lawson" gain="0" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="3" ballon="82" dcontext="4">
  <fga team="ELDERTON" name="Ben Garner" gain="35" score="N" result="MISSED"></fga>
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Dale Lawson" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="24" dcontext="2L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Darius Monroe" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="33" dcontext="3S">
  <penalty team="HOLLOWAY" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="7" ballon="28" dcontext="3L">
  <pass team="HOLLOWAY" name="Derek Abbott" qbname="Lamar Rhodes" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Tucker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="45" dcontext="2M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Reggie Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="49" dcontext="3S">
  <rush team="HOLLOWAY" name="Carl Graves" gain="12" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="61" dcontext="1">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="61" dcontext="2L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Darius Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="62" dcontext="3L">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="-7" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Hank Sawyer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="16" ballon="55" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="45" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="11" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dean Norris" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="-6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Darius Gibbs" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="16" ballon="25" dcontext="2L">
  <pass team="ELDERTON" name="Evan Garner" qbname="Ryan Fenton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="34" dcontext="3L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="3" ballon="38" dcontext="4">
  <penalty team="HOLLOWAY" code="RRK" pentype="Roughing kicker" result="A" special="K" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="53" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="0" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="53" dcontext="2L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="53" dcontext="3L">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="HOLLOWAY" name="Alan Vance" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="19" ballon="44" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="47" first="N" inside20="Y"></punt>
  <pret team="HOLLOWAY" name="Paul Dorsey" gain="7" score="N"></pret>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="16" dcontext="1">
  <pass team="HOLLOWAY" name="Derek Abbott" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
  <penalty team="HOLLOWAY" code="ILB" pentype="Illegal block" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="10" ballon="16" dcontext="2L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Omar Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="19" dcontext="3L">
  <pass team="HOLLOWAY" name="Derek Abbott" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="7" ballon="19" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="40" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Quinn Nash" gain="8" score="N"></pret>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="51" dcontext="2L">
  <rush team="ELDERTON" name="Dylan Yates" gain="11" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="62" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="67" dcontext="2M">
  <rush team="ELDERTON" name="Lance Osborne" gain="7" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="74" dcontext="1">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="HOLLOWAY" name="Alan Coles" gain="23" score="N"></iret>
  <tackle team="ELDERTON" name="Ryan Fenton" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Darius Monroe" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="25" dcontext="2L">
  <tackle team="ELDERTON" name="Ryan Ford" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="CLIP" pentype="Clipping" result="A" yards="12" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="22" ballon="13" dcontext="2L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="24" ballon="11" dcontext="3L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="18" ballon="17" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="27" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="56" dcontext="1">
  <penalty team="HOLLOWAY" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="5" ballon="61" dcontext="1">
  <rush team="ELDERTON" name="Blake Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="63" dcontext="2M">
  <rush team="ELDERTON" name="Lance Osborne" gain="6" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="84" dcontext="1">
  <tackle team="HOLLOWAY" name="Alan Coles" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="FM" pentype="Face mask" result="A" yards="8" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="8" ballon="92" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="93" dcontext="2L">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="5" ballon="95" dcontext="3M">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="5" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="HOLLOWAY" name="Jalen Oakes" gain="18" score="N"></kret>
  <tackle team="ELDERTON" name="Eli Pike" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="24" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Quinn Nash" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="28" dcontext="2M">
  <tackle team="ELDERTON" name="Dale Lawson" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="16" ballon="18" dcontext="2L">
  <pass team="HOLLOWAY" name="Evan Rowe" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ELDERTON" name="Dale Lawson" gain="23" score="N"></iret>
  <tackle team="HOLLOWAY" name="Derek Abbott" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="89" dcontext="1">
  <rush team="ELDERTON" name="Ryan Fenton" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Darius Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="26" dcontext="2L">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="39" dcontext="1">
  <pass team="ELDERTON" name="Hank Vance" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="HOLLOWAY" name="Alan Vance" gain="48" score="Y"></iret>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Lance Osborne" gain="32" score="N"></kret>
  <tackle team="HOLLOWAY" name="Derek Ford" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="ILB" pentype="Illegal block" result="A" special="K" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="30" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="32" dcontext="2L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="8" ballon="32" dcontext="3L">
  <rush team="ELDERTON" name="Ryan Fenton" gain="4" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="4" ballon="36" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="46" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Seth Wilder" gain="7" score="N"></pret>
  <tackle team="ELDERTON" name="Alan Oakes" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Brent Sinclair" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Zeller" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="24" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="ILM" pentype="Ineligible downfield" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="15" ballon="20" dcontext="3L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="4" togo="15" ballon="20" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="41" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Quinn Nash" gain="5" score="N"></pret>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="50" dcontext="2M">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="58" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="4" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Darius Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="62" dcontext="2M">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="6" ballon="62" dcontext="3M">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="9" ballon="59" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="31" first="N" inside20="Y"></punt>
  <pret team="HOLLOWAY" name="Seth Wilder" gain="6" score="N"></pret>
  <tackle team="ELDERTON" name="Eli Pike" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="16" dcontext="1">
  <pass team="HOLLOWAY" name="Jalen Shaw" qbname="Lamar Rhodes" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Darius Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="22" dcontext="2M">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="42" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Tucker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="64" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-7" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="17" ballon="57" dcontext="2L">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <tackle team="ELDERTON" name="Reggie Osborne" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="23" ballon="51" dcontext="3L">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="9" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="14" ballon="60" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="40" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Blake Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="30" dcontext="1">
  <rush team="ELDERTON" name="Ryan Fenton" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="32" dcontext="2L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="HOLLOWAY" name="Carl Hayes" gain="4" score="N"></iret>
  <tackle team="ELDERTON" name="Evan Garner" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="38" dcontext="1">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="50" dcontext="1">
  <penalty team="HOLLOWAY" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="15" ballon="45" dcontext="1">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="49" dcontext="2L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="11" ballon="49" dcontext="3L">
  <penalty team="ELDERTON" code="ENC" pentype="Encroachment" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="6" ballon="54" dcontext="3M">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="71" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="8" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="79" dcontext="2S">
  <rush team="HOLLOWAY" name="Jalen Oakes" gain="21" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Lance Osborne" gain="14" score="N"></kret>
  <tackle team="HOLLOWAY" name="Derek Ford" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="74" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="HOLLOWAY" name="Jalen Oakes" gain="19" score="N"></kret>
  <tackle team="ELDERTON" name="Eli Pike" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="25" dcontext="2L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="5" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="6" ballon="30" dcontext="3M">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="2" ballon="34" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="42" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Alan Emery" gain="6" score="N"></pret>
  <tackle team="HOLLOWAY" name="Damon Ingram" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="30" dcontext="1">
  <rush team="ELDERTON" name="Lance Osborne" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="32" dcontext="2L">
  <penalty team="HOLLOWAY" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="3" ballon="37" dcontext="2M">
  <rush team="ELDERTON" name="Ryan Fenton" gain="10" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Devon Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="53" dcontext="2M">
  <rush team="ELDERTON" name="Jared Lawson" gain="13" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Derek Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="66" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="67" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="9" ballon="67" dcontext="3L">
  <tackle team="HOLLOWAY" name="Jesse Garner" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="77" dcontext="1">
  <tackle team="HOLLOWAY" name="Felix Carver" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="20" ballon="67" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="-3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="23" ballon="64" dcontext="2L">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Devon Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="20" ballon="67" dcontext="3L">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Vance" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="23" ballon="64" dcontext="4">
  <fga team="ELDERTON" name="Ben Garner" gain="53" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="HOLLOWAY" name="Jalen Oakes" gain="25" score="N"></kret>
  <tackle team="ELDERTON" name="Brent Sinclair" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="26" dcontext="1">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="26" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="26" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="52" dcontext="1">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="52" dcontext="2L">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="54" dcontext="3L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="5" ballon="57" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="40" first="N" inside20="Y"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="3" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="9" dcontext="2M">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="21" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="30" dcontext="2S">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="3" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="33" dcontext="1">
  <pass team="ELDERTON" name="Evan Garner" qbname="Ryan Fenton" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="40" dcontext="2M">
  <rush team="ELDERTON" name="Dylan Yates" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="1" ballon="42" dcontext="3S">
  <rush team="ELDERTON" name="Jared Lawson" gain="3" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="45" dcontext="2L">
  <rush team="ELDERTON" name="Jared Lawson" gain="-3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="Y" ff="Y" assist="N"></tackle>
  <tackle team="HOLLOWAY" name="Alan Vance" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="13" ballon="42" dcontext="3L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="13" ballon="42" dcontext="4">
  <penalty team="HOLLOWAY" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="4" togo="8" ballon="47" dcontext="4">
  <rush team="ELDERTON" name="Jared Lawson" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="7" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="59" dcontext="2M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="3" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Darius Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="62" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="11" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Quinn Nash" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
</dunmarsh>
