<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W03G4">
<venue gameid="23W03G4" date="09/16/2023" visid="CORRIN" homeid="HOLLOWAY" visname="Corrin State" homename="Holloway Institute"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="HOLLOWAY" name="Evan Rowe" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="25" dcontext="2L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Grant Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="28" dcontext="3L">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Caleb Ellis" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="6" ballon="29" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="40" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Hank Emery" gain="10" score="N"></pret>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="41" dcontext="2L">
  <pass team="CORRIN" qbname="Eli Sutton" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="HOLLOWAY" name="Darius Gibbs" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="12" ballon="39" dcontext="3L">
  <rush team="CORRIN" name="Paul Yorke" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="10" ballon="41" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="49" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Paul Dorsey" gain="11" score="N"></pret>
  <tackle team="CORRIN" name="Lamar Lowry" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="21" dcontext="1">
  <penalty team="HOLLOWAY" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="15" ballon="16" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="22" dcontext="2L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="51" dcontext="1">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Owen Conway" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Aaron Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="60" dcontext="2S">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="-4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Knox" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <penalty team="HOLLOWAY" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="5" ballon="56" dcontext="3M">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Adam McAllister" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="16" ballon="45" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="40" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="15" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="13" dcontext="2L">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="22" dcontext="3M">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="3" ballon="22" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="38" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Seth Wilder" gain="9" score="N"></pret>
  <tackle team="CORRIN" name="Terrell Parrish" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Lowry" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="49" dcontext="1">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="49" dcontext="2L">
  <tackle team="CORRIN" name="Jalen Emery" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="OPI" pentype="Pass interference" result="A" yards="15" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="25" ballon="34" dcontext="2L">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Owen Conway" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="CORRIN" code="PF" pentype="Personal foul" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="51" dcontext="1">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Grant Shaw" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Parrish" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="49" dcontext="2L">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="62" dcontext="1">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Blake Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="74" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="-2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Emery" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="72" dcontext="2L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="12" ballon="72" dcontext="3L">
  <pass team="HOLLOWAY" name="Evan Rowe" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="CORRIN" name="Lamar Lowry" gain="8" score="N"></iret>
  <tackle team="HOLLOWAY" name="Paul Dorsey" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="9" dcontext="1">
  <rush team="CORRIN" name="Ben Warren" gain="27" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="39" dcontext="2L">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="52" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="52" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Vance" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="12" ballon="50" dcontext="3L">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Devon Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="4" ballon="58" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="42" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="-4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="14" ballon="16" dcontext="2L">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Lamar Sawyer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="23" ballon="7" dcontext="3L">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="19" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="4" ballon="26" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="42" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="5" score="N"></pret>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="0" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="52" dcontext="2L">
  <rush team="CORRIN" name="Sam Ingram" gain="-5" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Devon Underwood" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="62" dcontext="1">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="71" dcontext="2S">
  <rush team="CORRIN" name="Eli Sutton" gain="29" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="HOLLOWAY" name="Derek Abbott" gain="39" score="N"></kret>
  <tackle team="CORRIN" name="Jalen Emery" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="-2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Jalen Emery" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="47" dcontext="2L">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="10" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="2" ballon="57" dcontext="3S">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="70" dcontext="1">
  <penalty team="CORRIN" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="5" ballon="75" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="76" dcontext="2M">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Adam McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="83" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="0" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Grant Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="83" dcontext="2L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Sam Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="8" ballon="85" dcontext="3L">
  <tackle team="CORRIN" name="Dean Dorsey" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Hank Emery" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="CORRIN" code="FM" pentype="Face mask" result="A" yards="7" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="8" ballon="92" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="PF" pentype="Personal foul" result="A" yards="1" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="1" ballon="99" dcontext="1">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="1" ballon="99" dcontext="2S">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Ben Warren" gain="43" score="N"></kret>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Coles" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="43" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="48" dcontext="2M">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="4" ballon="49" dcontext="3M">
  <rush team="CORRIN" name="Paul Yorke" gain="3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Darius Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="1" ballon="52" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="40" first="N" inside20="Y"></punt>
  <pret team="HOLLOWAY" name="Paul Dorsey" gain="10" score="N"></pret>
  <tackle team="CORRIN" name="Caleb Ellis" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="18" dcontext="1">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="18" dcontext="2L">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="21" dcontext="3L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="9" ballon="19" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="38" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="5" score="N"></pret>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="65" dcontext="1">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="63" dcontext="2L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="15" ballon="60" dcontext="3L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="40" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="HOLLOWAY" name="Derek Abbott" gain="24" score="N"></kret>
  <tackle team="CORRIN" name="Lamar Lowry" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="32" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="9" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Dean Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="41" dcontext="2S">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="1" ballon="41" dcontext="3S">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="9" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Kai McAllister" gain="17" score="N"></kret>
  <tackle team="HOLLOWAY" name="Derek Ford" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="17" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="19" dcontext="2L">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="HOLLOWAY" name="Luke Redmond" gain="16" score="N"></iret>
  <tackle team="CORRIN" name="Paul Yorke" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="89" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Dean Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="95" dcontext="2M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="4" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Grant Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="1" ballon="99" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="7" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="32" dcontext="2M">
  <rush team="CORRIN" name="Sam Ingram" gain="5" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="CORRIN" name="Eli Sutton" gain="15" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="55" dcontext="2L">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="63" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="4" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="67" dcontext="2M">
  <rush team="CORRIN" name="Sam Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Darius Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="69" dcontext="3M">
  <rush team="CORRIN" name="Eli Sutton" gain="-1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="5" ballon="68" dcontext="4">
  <fga team="CORRIN" name="Brent Farrow" gain="49" score="N" result="MISSED"></fga>
</play>
<play qtr="3" down="1" togo="10" ballon="39" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="44" dcontext="2M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Emery" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="43" dcontext="3M">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Grant Shaw" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="12" ballon="37" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="42" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="3" score="N"></pret>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="24" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="30" dcontext="2M">
  <rush team="CORRIN" name="Paul Yorke" gain="10" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Derek Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="40" dcontext="1">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="55" dcontext="1">
  <rush team="CORRIN" name="Ben Warren" gain="4" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="59" dcontext="2M">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="6" ballon="59" dcontext="3M">
  <rush team="CORRIN" name="Sam Ingram" gain="-2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="8" ballon="57" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="29" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Seth Wilder" gain="9" score="N"></pret>
  <tackle team="CORRIN" name="Caleb Ellis" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="23" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="26" dcontext="2L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="71" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="3" ballon="97" dcontext="1">
  <pass team="HOLLOWAY" name="Derek Abbott" qbname="Lamar Rhodes" gain="3" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="CORRIN" name="Eli Sutton" gain="10" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="44" dcontext="2S">
  <rush team="CORRIN" name="Paul Yorke" gain="0" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="44" dcontext="3S">
  <rush team="CORRIN" name="Eli Sutton" gain="32" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Devon Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="76" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="85" dcontext="2S">
  <rush team="CORRIN" name="Ben Warren" gain="9" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="6" ballon="94" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="6" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="31" dcontext="2M">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="4" ballon="31" dcontext="3M">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="4" ballon="31" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="37" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="4" score="N"></pret>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="42" dcontext="2M">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="55" dcontext="1">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Derek Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="61" dcontext="2M">
  <rush team="CORRIN" name="Paul Yorke" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="63" dcontext="3S">
  <rush team="CORRIN" name="Paul Yorke" gain="4" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="67" dcontext="1">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="67" dcontext="2L">
  <rush team="CORRIN" name="Sam Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="69" dcontext="3L">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="82" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dean Norris" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="84" dcontext="2L">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="10" ballon="82" dcontext="3L">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="10" ballon="82" dcontext="4">
  <fga team="CORRIN" name="Brent Farrow" gain="35" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="26" dcontext="2L">
  <tackle team="CORRIN" name="Hank Emery" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="19" ballon="16" dcontext="2L">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Jalen Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="15" ballon="20" dcontext="3L">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Adam McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="11" ballon="24" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="28" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Hank Emery" gain="5" score="N"></pret>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="53" dcontext="1">
  <rush team="CORRIN" name="Nate Barlow" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="59" dcontext="2M">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="58" dcontext="3M">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="66" dcontext="1">
  <rush team="CORRIN" name="Ben Warren" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="72" dcontext="2M">
  <rush team="CORRIN" name="Sam Ingram" gain="-2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="6" ballon="70" dcontext="3M">
  <penalty team="CORRIN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="11" ballon="65" dcontext="3L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="3" ballon="73" dcontext="4">
  <fga team="CORRIN" name="Brent Farrow" gain="44" score="N" result="BLOCKED"></fga>
  <fgret team="HOLLOWAY" name="Luke Redmond" gain="10" score="N"></fgret>
  <tackle team="CORRIN" name="Lamar Lowry" context="FGA" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="45" dcontext="1">
  <penalty team="HOLLOWAY" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="40" dcontext="1">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="15" ballon="40" dcontext="2L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="9" ballon="46" dcontext="3L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="1" ballon="54" dcontext="4">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="1" togo="10" ballon="46" dcontext="1">
  <rush team="CORRIN" name="Ben Warren" gain="-2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dean Norris" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="44" dcontext="2L">
  <rush team="CORRIN" name="Paul Yorke" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
</dunmarsh>
