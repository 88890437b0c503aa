<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W06G4">
<venue gameid="23W06G4" date="10/07/2023" visid="CORRIN" homeid="NWICK" visname="Corrin State" homename="Northwick"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Kai McAllister" gain="22" score="N"></kret>
  <tackle team="NWICK" name="Owen Garner" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="22" dcontext="1">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="26" dcontext="2M">
  <rush team="CORRIN" name="Sam Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Mason Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="27" dcontext="3M">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="4" togo="5" ballon="27" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="48" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="8" score="N"></pret>
  <tackle team="CORRIN" name="Owen Conway" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="38" dcontext="2M">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="CORRIN" name="Hank Emery" gain="9" score="N"></iret>
  <tackle team="NWICK" name="Victor Sawyer" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="57" dcontext="1">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="NWICK" name="Seth Vance" gain="13" score="N"></iret>
  <tackle team="CORRIN" name="Eli Sutton" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="45" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="50" dcontext="2M">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="5" ballon="50" dcontext="3M">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="CORRIN" name="Dean Dorsey" gain="4" score="N"></iret>
  <tackle team="NWICK" name="Dale Harlan" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="10" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Jared Hollis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="N" score="N"></rush>
  <tackle team="NWICK" name="Grant Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="43" dcontext="2S">
  <tackle team="NWICK" name="Terrell Porter" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="53" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="53" dcontext="2L">
  <rush team="CORRIN" name="Paul Yorke" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="10" ballon="53" dcontext="3L">
  <rush team="CORRIN" name="Paul Yorke" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="10" ballon="53" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="42" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="5" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Adam McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="10" dcontext="2M">
  <rush team="NWICK" name="Omar Thackeray" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="13" dcontext="3S">
  <rush team="NWICK" name="Nate Lowry" gain="2" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="15" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="21" dcontext="2M">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="4" ballon="21" dcontext="3M">
  <rush team="NWICK" name="Omar Thackeray" gain="6" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Dean Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="7" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Jalen Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="34" dcontext="2M">
  <rush team="NWICK" name="Jamal Conway" gain="-4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="30" dcontext="3L">
  <pass team="NWICK" qbname="Jamal Conway" gain="-4" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="11" ballon="26" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="54" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="29" dcontext="2S">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="-2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="41" dcontext="2L">
  <tackle team="NWICK" name="Seth Vance" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="OPI" pentype="Pass interference" result="A" yards="15" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="27" ballon="26" dcontext="2L">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Grant Ramsey" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="29" ballon="24" dcontext="3L">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="NWICK" name="Kyle Garner" gain="6" score="N"></iret>
  <tackle team="CORRIN" name="Quinn Ellis" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="48" dcontext="2L">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="54" dcontext="3M">
  <tackle team="CORRIN" name="Caleb Ellis" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="13" ballon="44" dcontext="3L">
  <rush team="NWICK" name="Nate Lowry" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="10" ballon="47" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="42" first="N" inside20="Y"></punt>
  <pret team="CORRIN" name="Hank Emery" gain="8" score="N"></pret>
  <tackle team="NWICK" name="Colin Redmond" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Owen Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="19" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="6" first="N" score="N"></rush>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="25" dcontext="2M">
  <rush team="CORRIN" name="Sam Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Paul Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="26" dcontext="3M">
  <rush team="CORRIN" name="Paul Yorke" gain="12" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="38" dcontext="1">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="53" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="9" ballon="91" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="91" dcontext="2L">
  <pass team="CORRIN" name="Kai McAllister" qbname="Eli Sutton" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Terrell Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="91" dcontext="3L">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Grant Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="1" ballon="99" dcontext="4">
  <rush team="CORRIN" name="Eli Sutton" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Jesse Porter" gain="24" score="N"></kret>
  <tackle team="CORRIN" name="Sam Wilder" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Dean Dorsey" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="7" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="32" dcontext="2M">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="3" togo="3" ballon="32" dcontext="3M">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Dean Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="46" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="7" ballon="46" dcontext="3L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Aaron Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="57" dcontext="1">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="57" dcontext="2L">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Parrish" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="12" ballon="55" dcontext="3L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="4" ballon="63" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="37" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="6" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="26" dcontext="2M">
  <rush team="CORRIN" name="Eli Sutton" gain="4" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="30" dcontext="1">
  <pass team="CORRIN" name="Wade Yates" qbname="Eli Sutton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="NWICK" name="Kyle Garner" gain="0" score="N"></iret>
  <tackle team="CORRIN" name="Nate Underwood" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="39" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="44" dcontext="2M">
  <rush team="NWICK" name="Omar Thackeray" gain="-2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Jalen Emery" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="42" dcontext="3L">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="7" ballon="42" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="36" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="9" score="N"></pret>
  <tackle team="NWICK" name="Jalen Walsh" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="9" first="N" score="N"></rush>
  <tackle team="NWICK" name="Mason Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="40" dcontext="2S">
  <rush team="CORRIN" name="Sam Ingram" gain="13" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="53" dcontext="1">
  <rush team="CORRIN" name="Nate Barlow" gain="34" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="87" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Dale Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="89" dcontext="2L">
  <rush team="CORRIN" name="Sam Ingram" gain="-2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Grant Ramsey" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="10" ballon="87" dcontext="3L">
  <rush team="CORRIN" name="Paul Yorke" gain="-1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="31" dcontext="2M">
  <pass team="NWICK" name="Paul Whitfield" qbname="Jamal Conway" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Sam Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="31" dcontext="3M">
  <rush team="NWICK" name="Omar Thackeray" gain="7" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Hank Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="38" dcontext="1">
  <tackle team="CORRIN" name="Sam Wilder" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Blake Burke" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="NWICK" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="28" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="PF" pentype="Personal foul" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="50" dcontext="2L">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="7" ballon="50" dcontext="3L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="7" ballon="50" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="44" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="6" dcontext="1">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Grant Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="7" dcontext="2L">
  <rush team="CORRIN" name="Sam Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kyle Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="9" dcontext="3L">
  <rush team="CORRIN" name="Paul Yorke" gain="-1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Paul Kendall" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="8" ballon="8" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="41" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Brandon Conway" gain="6" score="N"></pret>
  <tackle team="CORRIN" name="Caleb Ellis" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="57" dcontext="1">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="65" dcontext="2S">
  <rush team="NWICK" name="Omar Thackeray" gain="-2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="63" dcontext="3M">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="CORRIN" name="Lamar Lowry" gain="16" score="N"></iret>
  <tackle team="NWICK" name="Jesse Porter" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="12" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Mason Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Colin Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="60" dcontext="1">
  <rush team="CORRIN" name="Nate Barlow" gain="-1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="59" dcontext="2L">
  <rush team="CORRIN" name="Paul Yorke" gain="4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="63" dcontext="3L">
  <rush team="CORRIN" name="Paul Yorke" gain="16" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="79" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="8" first="N" score="N"></rush>
  <tackle team="NWICK" name="Carl Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="UR" pentype="Unnecessary roughness" result="A" yards="6" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="7" ballon="93" dcontext="1">
  <pass team="CORRIN" name="Wade Yates" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="7" ballon="93" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="5" ballon="95" dcontext="3M">
  <rush team="CORRIN" name="Sam Ingram" gain="-3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Grant Ramsey" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="8" ballon="92" dcontext="4">
  <fga team="CORRIN" name="Brent Farrow" gain="25" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="NWICK" qbname="Jamal Conway" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="12" ballon="23" dcontext="2L">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="29" dcontext="3M">
  <rush team="NWICK" name="Nate Lowry" gain="-2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="8" ballon="27" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="38" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="8" score="N"></pret>
  <tackle team="NWICK" name="Grant Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="CORRIN" name="Nate Barlow" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="46" dcontext="2L">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="46" dcontext="3L">
  <penalty team="CORRIN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="12" ballon="41" dcontext="3L">
  <pass team="CORRIN" name="Wade Yates" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="12" ballon="41" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="41" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Brandon Conway" gain="12" score="N"></pret>
  <tackle team="CORRIN" name="Terrell Parrish" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="30" dcontext="1">
  <penalty team="CORRIN" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="40" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="0" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="40" dcontext="2L">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="40" dcontext="3L">
  <pass team="NWICK" name="Jesse Porter" qbname="Jamal Conway" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="5" ballon="45" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="41" first="N" inside20="Y"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="14" dcontext="1">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Grant Ramsey" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jared Hollis" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="12" dcontext="2L">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="14" ballon="10" dcontext="3L">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="N" score="N"></rush>
  <tackle team="NWICK" name="Carl Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="6" ballon="18" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="43" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Brandon Conway" gain="5" score="N"></pret>
  <tackle team="CORRIN" name="Owen Conway" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="49" dcontext="2M">
  <rush team="NWICK" name="Nate Lowry" gain="5" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Parrish" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="54" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="54" dcontext="2L">
  <tackle team="CORRIN" name="Terrell Parrish" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="RTP" pentype="Roughing passer" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="69" dcontext="1">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Sam Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="74" dcontext="2M">
  <rush team="NWICK" name="Omar Thackeray" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="77" dcontext="3S">
  <rush team="NWICK" name="Omar Thackeray" gain="8" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Hank Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="85" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="8" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="93" dcontext="2S">
  <rush team="NWICK" name="Nate Lowry" gain="7" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Ben Warren" gain="17" score="N"></kret>
  <tackle team="NWICK" name="Kyle Garner" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="-1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="27" dcontext="2L">
  <rush team="CORRIN" name="Sam Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="30" dcontext="3L">
  <tackle team="NWICK" name="Colin Redmond" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="18" ballon="20" dcontext="3L">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="18" ballon="20" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="37" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="44" dcontext="2L">
  <pass team="NWICK" qbname="Jamal Conway" gain="-7" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Jordan Sawyer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="16" ballon="37" dcontext="3L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Owen Conway" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="4" ballon="49" dcontext="4">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Jalen Emery" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="CORRIN" name="Eli Sutton" gain="5" first="N" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="56" dcontext="2M">
  <rush team="CORRIN" name="Eli Sutton" gain="6" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="62" dcontext="1">
  <rush team="CORRIN" name="Eli Sutton" gain="10" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Kyle Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="72" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="7" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Mason Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="79" dcontext="2M">
  <rush team="CORRIN" name="Paul Yorke" gain="-2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="77" dcontext="3M">
  <rush team="CORRIN" name="Paul Yorke" gain="-4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="9" ballon="73" dcontext="4">
  <fga team="CORRIN" name="Brent Farrow" gain="44" score="N" result="MISSED"></fga>
</play>
<play qtr="4" down="1" togo="10" ballon="34" dcontext="1">
  <penalty team="CORRIN" code="ENC" pentype="Encroachment" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="5" ballon="39" dcontext="1">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Parrish" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
