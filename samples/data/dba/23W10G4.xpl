<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W10G4">
<venue gameid="23W10G4" date="11/04/2023" visid="MIRE" homeid="GRESHAM" visname="Mireford" homename="Gresham Tech"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="27" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Damon Quincy" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="33" dcontext="3S">
  <rush team="MIRE" name="Andre Ingram" gain="4" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="41" dcontext="2M">
  <rush team="MIRE" name="Dylan Conway" gain="8" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="5" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="54" dcontext="2M">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="46" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Keith Ingram" gain="36" score="N"></kret>
  <tackle team="MIRE" name="Brandon Fletcher" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Darius Porter" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Victor Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="37" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="32" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="69" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="73" dcontext="2M">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="14" first="Y" score="N" result="COMP"></pass>
  <cont team="GRESHAM" name="Andrés Muñoz" gain="13" first="N" score="Y"></cont>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Darius Hayes" gain="33" score="N"></kret>
  <tackle team="GRESHAM" name="Carl Ford" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="42" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="7" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="49" dcontext="3M">
  <rush team="MIRE" name="Andre Ingram" gain="9" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="58" dcontext="2L">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="21" ballon="47" dcontext="3L">
  <rush team="MIRE" name="Andre Ingram" gain="-3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Lawson" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="59" dcontext="1">
  <pass team="MIRE" name="Miles Carver" qbname="Aaron Farrow" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="58" dcontext="2L">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-4" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Seth Marsh" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="15" ballon="54" dcontext="3L">
  <rush team="MIRE" name="Aaron Farrow" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="72" dcontext="1">
  <penalty team="GRESHAM" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="5" ballon="77" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="79" dcontext="2M">
  <rush team="MIRE" name="Andre Ingram" gain="7" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="86" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="-3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Mercer" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="83" dcontext="2L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Hank Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="11" ballon="85" dcontext="3L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Carl Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="1" ballon="99" dcontext="1">
  <pass team="MIRE" name="Darius Hayes" qbname="Aaron Farrow" gain="1" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Keith Ingram" gain="14" score="N"></kret>
  <tackle team="MIRE" name="Kai Monroe" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="0" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="26" dcontext="2L">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="31" dcontext="3M">
  <rush team="GRESHAM" name="Caleb Thorne" gain="6" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="7" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="44" dcontext="2M">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="3" ballon="44" dcontext="3M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="4" ballon="43" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="38" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="11" score="N"></pret>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Quinn Quincy" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="30" dcontext="1">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="30" dcontext="2L">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="GRESHAM" name="Quinn Quincy" gain="5" score="N"></iret>
  <tackle team="MIRE" name="Miles Carver" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="70" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="8" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="78" dcontext="2S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="3" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="81" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="8" ballon="92" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="94" dcontext="2M">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="6" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Dylan Conway" gain="18" score="N"></kret>
  <tackle team="GRESHAM" name="Miles Sinclair" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="18" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="19" dcontext="2L">
  <rush team="MIRE" name="Aaron Farrow" gain="12" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="33" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="5" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="38" dcontext="3M">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="4" togo="3" ballon="38" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="41" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Devon Conway" gain="13" score="N"></pret>
  <tackle team="MIRE" name="Andre Ingram" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="34" dcontext="1">
  <tackle team="MIRE" name="Blake Farrow" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jared Pritchard" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="MIRE" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="44" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="47" dcontext="2L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Brandon Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Miles Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="58" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Ben Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="59" dcontext="2L">
  <pass team="GRESHAM" qbname="Seth Kendall" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="MIRE" name="Jamal Wilder" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="19" ballon="49" dcontext="3L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="16" ballon="52" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="43" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="5" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="5" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="5" dcontext="3L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="8" ballon="7" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="49" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="35" score="N"></pret>
  <tackle team="MIRE" name="Lamar Maddox" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="79" dcontext="1">
  <rush team="GRESHAM" name="Terrell Ramsey" gain="3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="82" dcontext="2L">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="7" ballon="82" dcontext="3L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="7" ballon="82" dcontext="4">
  <fga team="GRESHAM" name="Ryan Pritchard" gain="35" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="32" dcontext="3M">
  <rush team="MIRE" name="Andre Ingram" gain="5" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Tyler Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="39" dcontext="2L">
  <pass team="MIRE" name="Darius Hayes" qbname="Aaron Farrow" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Miles Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="MIRE" name="Dylan Conway" gain="10" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="59" dcontext="1">
  <penalty team="MIRE" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="15" ballon="54" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Devon Conway" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="20" score="N"></kret>
  <tackle team="MIRE" name="Blake Farrow" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="29" dcontext="2L">
  <pass team="GRESHAM" qbname="Seth Kendall" gain="-7" first="N" score="N" result="SACK"></pass>
  <tackle team="MIRE" name="Alan Ellis" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <fret team="MIRE" name="Jamal Wilder" gain="22" score="Y"></fret>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="0" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jordan Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="25" dcontext="2L">
  <penalty team="GRESHAM" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="15" ballon="20" dcontext="2L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="15" ballon="20" dcontext="3L">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="15" ballon="20" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="27" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="8" score="N"></pret>
  <tackle team="GRESHAM" name="Colin Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="61" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Quinn Quincy" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="68" dcontext="2M">
  <pass team="MIRE" name="Darius Hayes" qbname="Aaron Farrow" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="67" dcontext="3M">
  <rush team="MIRE" name="Andre Ingram" gain="9" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="76" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Quinn Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="77" dcontext="2L">
  <penalty team="MIRE" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="14" ballon="72" dcontext="2L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="14" ballon="72" dcontext="3L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="28" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="21" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="46" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="49" dcontext="2L">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="51" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="MIRE" name="Aaron Farrow" gain="10" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="12" ballon="33" dcontext="2L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="55" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Seth Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Miles Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="88" dcontext="1">
  <rush team="MIRE" name="Dean Archer" gain="8" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="96" dcontext="2S">
  <pass team="MIRE" name="Miles Carver" qbname="Aaron Farrow" gain="4" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Keith Ingram" gain="9" score="N"></kret>
  <tackle team="MIRE" name="Darius Porter" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="13" dcontext="1">
  <penalty team="MIRE" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="5" ballon="18" dcontext="1">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="25" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="57" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="7" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="64" dcontext="2M">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Brandon Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="81" dcontext="1">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="89" dcontext="2S">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="11" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Darius Hayes" gain="27" score="N"></kret>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="39" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="10" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="7" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="56" dcontext="2M">
  <rush team="MIRE" name="Dylan Conway" gain="12" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="68" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="10" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="78" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <tackle team="GRESHAM" name="Miles Sinclair" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="79" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="3" togo="9" ballon="79" dcontext="3L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Hank Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="7" ballon="93" dcontext="1">
  <rush team="MIRE" name="Aaron Farrow" gain="7" first="N" score="Y"></rush>
  <penalty team="GRESHAM" code="DH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="28" score="N"></kret>
  <tackle team="MIRE" name="Darius Porter" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="ILB" pentype="Illegal block" result="A" special="K" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="20" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="25" dcontext="3M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="6" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Chandler" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="36" dcontext="2M">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Kai Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="GRESHAM" name="Omar Dorsey" qbname="Seth Kendall" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="43" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="12" ballon="43" dcontext="3L">
  <rush team="GRESHAM" name="Caleb Thorne" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Alan Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="11" ballon="44" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="34" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="22" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="30" dcontext="2S">
  <rush team="MIRE" name="Andre Ingram" gain="10" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="40" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="43" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="-5" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="12" ballon="38" dcontext="3L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="8" ballon="42" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="33" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="5" score="N"></pret>
  <cont team="GRESHAM" name="Quinn Quincy" gain="8" first="N" score="N"></cont>
  <tackle team="MIRE" name="Lance Knox" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="37" dcontext="2L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="11" ballon="37" dcontext="3L">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="11" ballon="37" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="33" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="7" score="N"></pret>
  <tackle team="GRESHAM" name="Miles Sinclair" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Quinn Quincy" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="53" dcontext="2M">
  <rush team="MIRE" name="Andre Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="3" ballon="54" dcontext="3M">
  <rush team="MIRE" name="Andre Ingram" gain="-3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="6" ballon="51" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="34" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="6" score="N"></pret>
  <tackle team="MIRE" name="Jared Pritchard" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="21" dcontext="1">
  <pass team="GRESHAM" name="Reggie Sawyer" qbname="Seth Kendall" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Brandon Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="29" dcontext="2S">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="2" ballon="29" dcontext="3S">
  <pass team="GRESHAM" name="Owen Slater" qbname="Paul Becker" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="2" ballon="29" dcontext="4">
  <pass team="GRESHAM" name="Reggie Sawyer" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="1" togo="10" ballon="71" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="-2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Hank Mercer" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="69" dcontext="2L">
  <rush team="MIRE" name="Brent Shaw" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="70" dcontext="3L">
  <rush team="MIRE" name="Andre Ingram" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Hank Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="11" ballon="70" dcontext="4">
  <penalty team="MIRE" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="4" togo="16" ballon="65" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="52" score="N" result="MISSED"></fga>
</play>
<play qtr="4" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="GRESHAM" name="Omar Dorsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="42" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="29" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="71" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="75" dcontext="2M">
  <pass team="GRESHAM" name="Reggie Sawyer" qbname="Seth Kendall" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
