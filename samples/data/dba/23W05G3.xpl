<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W05G3">
<venue gameid="23W05G3" date="09/30/2023" visid="GRESHAM" homeid="NWICK" visname="Gresham Tech" homename="Northwick"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="27" score="N"></kret>
  <tackle team="NWICK" name="Jalen Walsh" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Paul Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="31" dcontext="2L">
  <pass team="GRESHAM" name="Keith Ingram" qbname="Seth Kendall" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Quinn Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="35" dcontext="3M">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="4" togo="3" ballon="35" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="38" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="7" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="34" dcontext="2M">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="3" ballon="34" dcontext="3M">
  <rush team="NWICK" name="Nate Lowry" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="1" ballon="36" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="49" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Devon Conway" gain="6" score="N"></pret>
  <tackle team="NWICK" name="Grant Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="10" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="-2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="29" dcontext="2L">
  <rush team="GRESHAM" name="Seth Kendall" gain="10" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="39" dcontext="3S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Mason Fletcher" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="3" ballon="38" dcontext="4">
  <penalty team="GRESHAM" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="4" togo="8" ballon="33" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="46" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="21" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Quinn Quincy" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="30" dcontext="2S">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="1" ballon="30" dcontext="3S">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Miles Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="7" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="50" dcontext="2M">
  <rush team="NWICK" name="Nate Lowry" gain="-4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="46" dcontext="3L">
  <pass team="NWICK" name="Jesse Porter" qbname="Jamal Conway" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="8" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="69" dcontext="2S">
  <rush team="NWICK" name="Nate Lowry" gain="8" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="77" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="80" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Devon Conway" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="85" dcontext="3S">
  <rush team="NWICK" name="Omar Thackeray" gain="5" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="90" dcontext="1">
  <penalty team="GRESHAM" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="5" ballon="95" dcontext="1">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Zach Reeves" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Seth Marsh" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="94" dcontext="2M">
  <rush team="NWICK" name="Nate Lowry" gain="-3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="9" ballon="91" dcontext="3L">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="9" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="20" score="N"></kret>
  <tackle team="NWICK" name="Omar Thackeray" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Brandon Conway" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="37" dcontext="2L">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="48" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="26" score="N"></kret>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Brent Rowe" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="6" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="32" dcontext="2M">
  <rush team="NWICK" name="Nate Lowry" gain="7" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Tyler Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="39" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Quinn Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="40" dcontext="2L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Tyler Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="51" dcontext="2L">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="8" ballon="51" dcontext="3L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="GRESHAM" name="Terrell Hayes" gain="6" score="N"></iret>
  <tackle team="NWICK" name="Blake Parrish" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="30" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="32" dcontext="2L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="10" ballon="30" dcontext="3L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="7" ballon="33" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="44" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Brandon Conway" gain="6" score="N"></pret>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="29" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="6" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="35" dcontext="2M">
  <pass team="NWICK" name="Jesse Porter" qbname="Jamal Conway" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="NWICK" name="Blake Parrish" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="45" dcontext="2L">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Hank Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="5" ballon="49" dcontext="3M">
  <rush team="NWICK" name="Adam Warren" gain="7" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="56" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="14" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="70" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="7" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Zach Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="77" dcontext="2M">
  <tackle team="GRESHAM" name="Devon Conway" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="FM" pentype="Face mask" result="A" yards="11" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="88" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="92" dcontext="2M">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="6" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Tyler Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Devon Conway" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="2" ballon="98" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="-1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="97" dcontext="2M">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="3" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="-2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Paul Kendall" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="23" dcontext="2L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Mason Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="11" ballon="24" dcontext="3L">
  <rush team="GRESHAM" name="Caleb Thorne" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="11" ballon="24" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="43" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="6" score="N"></pret>
  <tackle team="GRESHAM" name="Tyler Pike" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="39" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="39" dcontext="2L">
  <rush team="NWICK" name="Jamal Conway" gain="12" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="51" dcontext="1">
  <penalty team="NWICK" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="15" ballon="46" dcontext="1">
  <tackle team="GRESHAM" name="Quinn Quincy" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Devon Conway" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="NWICK" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="25" ballon="36" dcontext="1">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Devon Conway" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="23" ballon="38" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="23" ballon="38" dcontext="3L">
  <rush team="NWICK" name="Omar Thackeray" gain="8" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Zach Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="15" ballon="46" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="32" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="22" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="19" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="25" score="N"></kret>
  <tackle team="GRESHAM" name="Quinn Quincy" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="26" dcontext="2L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="9" ballon="26" dcontext="3L">
  <rush team="NWICK" name="Nate Lowry" gain="5" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="4" ballon="31" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="47" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="10" score="N"></pret>
  <tackle team="NWICK" name="Jalen Walsh" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Carl Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="32" dcontext="1">
  <tackle team="NWICK" name="Dale Knox" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Blake Harlan" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="GRESHAM" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="22" dcontext="1">
  <pass team="GRESHAM" qbname="Seth Kendall" gain="-5" first="N" score="N" result="SACK"></pass>
  <tackle team="NWICK" name="Jared Hollis" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="25" ballon="17" dcontext="2L">
  <rush team="GRESHAM" name="Seth Kendall" gain="10" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="15" ballon="27" dcontext="3L">
  <penalty team="GRESHAM" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="20" ballon="22" dcontext="3L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="22" ballon="20" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="46" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="7" score="N"></pret>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="14" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="DH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="55" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="57" dcontext="2L">
  <rush team="NWICK" name="Nate Lowry" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Quinn Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="8" ballon="57" dcontext="3L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Devon Conway" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="3" ballon="62" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="30" first="N" inside20="Y"></punt>
  <pret team="GRESHAM" name="Devon Conway" gain="5" score="N"></pret>
  <tackle team="NWICK" name="Seth Vance" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Carl Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="13" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="11" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="24" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="27" dcontext="2L">
  <pass team="GRESHAM" name="Reggie Sawyer" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="7" ballon="27" dcontext="3L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="3" ballon="31" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="42" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="27" dcontext="1">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="27" dcontext="2L">
  <rush team="NWICK" name="Nate Lowry" gain="5" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Tyler Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="5" ballon="32" dcontext="3M">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="4" togo="5" ballon="32" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="36" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="7" score="N"></pret>
  <tackle team="NWICK" name="Mason Fletcher" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="39" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="43" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="7" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Paul Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="50" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Mason Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="53" dcontext="2L">
  <pass team="GRESHAM" name="Reggie Sawyer" qbname="Seth Kendall" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Quinn Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="56" dcontext="3M">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Blake Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="68" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="7" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="75" dcontext="2M">
  <pass team="GRESHAM" name="Omar Dorsey" qbname="Seth Kendall" gain="25" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="-1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="24" dcontext="2L">
  <rush team="NWICK" name="Nate Lowry" gain="-5" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="16" ballon="19" dcontext="3L">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="5" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="43" dcontext="2M">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Quinn Quincy" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Devon Conway" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="71" dcontext="1">
  <pass team="NWICK" qbname="Jamal Conway" gain="-3" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Grant Keane" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="13" ballon="68" dcontext="2L">
  <rush team="NWICK" name="Nate Lowry" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="70" dcontext="3L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="11" ballon="70" dcontext="4">
  <fga team="NWICK" name="Omar Hale" gain="47" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="24" score="N"></kret>
  <tackle team="NWICK" name="Dale Knox" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="8" first="N" score="N"></rush>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="43" dcontext="2S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="11" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="54" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jared Hollis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="56" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="10" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Carl Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="66" dcontext="1">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Terrell Porter" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="13" ballon="63" dcontext="2L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="3" togo="13" ballon="63" dcontext="3L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="13" ballon="63" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="37" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="20" dcontext="2L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="20" dcontext="3L">
  <rush team="NWICK" name="Nate Lowry" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="8" ballon="22" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="34" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="8" score="N"></pret>
  <tackle team="NWICK" name="Jalen Walsh" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="8" first="N" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="60" dcontext="2S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Kyle Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="1" ballon="61" dcontext="3S">
  <penalty team="GRESHAM" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="6" ballon="56" dcontext="3M">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="4" togo="6" ballon="56" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="36" first="N" inside20="Y"></punt>
  <pret team="NWICK" name="Brandon Conway" gain="8" score="N"></pret>
  <tackle team="GRESHAM" name="Colin Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="16" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="19" dcontext="2L">
  <rush team="NWICK" name="Nate Lowry" gain="9" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="28" dcontext="1">
  <penalty team="GRESHAM" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="5" ballon="33" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="33" dcontext="2M">
  <pass team="NWICK" name="Noah Becker" qbname="Kai Graves" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="5" ballon="33" dcontext="3M">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="6" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="48" dcontext="2M">
  <rush team="NWICK" name="Omar Thackeray" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="50" dcontext="3S">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="2" ballon="50" dcontext="4">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Hank Mercer" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="52" dcontext="1">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="59" dcontext="2M">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="6" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="65" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="64" dcontext="2L">
  <pass team="GRESHAM" name="Reggie Sawyer" qbname="Seth Kendall" gain="21" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Quinn Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="85" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
