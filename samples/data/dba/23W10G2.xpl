<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W10G2">
<venue gameid="23W10G2" date="11/04/2023" visid="RAVEN" homeid="CORRIN" visname="Ravensmoor" homename="Corrin State"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="29" dcontext="2M">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="33" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="62" dcontext="1">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="61" dcontext="2L">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="11" ballon="61" dcontext="3L">
  <pass team="RAVEN" name="Nate Becker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="11" ballon="61" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="39" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="20" dcontext="2L">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="8" ballon="22" dcontext="3L">
  <rush team="CORRIN" name="Sam Ingram" gain="6" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="2" ballon="28" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="42" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Miles Burke" gain="7" score="N"></pret>
  <cont team="RAVEN" name="Mason Boyd" gain="13" first="N" score="N"></cont>
  <tackle team="CORRIN" name="Aaron Barlow" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="50" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="56" dcontext="2M">
  <rush team="RAVEN" name="Wade Pike" gain="5" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="61" dcontext="1">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="74" dcontext="1">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="72" dcontext="2L">
  <rush team="RAVEN" name="Carl Kendall" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Hank Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="77" dcontext="3L">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="23" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Ben Warren" gain="26" score="N"></kret>
  <tackle team="RAVEN" name="Miles Ingram" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="26" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Sutton" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="28" dcontext="2L">
  <penalty team="CORRIN" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="13" ballon="23" dcontext="2L">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Aaron Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="PF" pentype="Personal foul" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="46" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="43" dcontext="2L">
  <rush team="CORRIN" name="Sam Ingram" gain="5" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Keith Hale" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="8" ballon="48" dcontext="3L">
  <pass team="CORRIN" name="Wade Yates" qbname="Eli Sutton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Keith Hale" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="2" ballon="54" dcontext="4">
  <rush team="CORRIN" name="Paul Yorke" gain="0" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Miles Ingram" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="46" dcontext="1">
  <penalty team="RAVEN" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="15" ballon="41" dcontext="1">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Owen Conway" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="50" dcontext="2M">
  <pass team="RAVEN" qbname="Carl Kendall" gain="-4" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Lamar Sawyer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="10" ballon="46" dcontext="3L">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="2" ballon="54" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="36" first="N" inside20="Y"></punt>
  <pret team="CORRIN" name="Hank Emery" gain="7" score="N"></pret>
  <tackle team="RAVEN" name="Mason Boyd" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Miles Burke" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="17" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="5" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Alan Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="22" dcontext="2M">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="22" dcontext="3M">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="5" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Jordan Archer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="27" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="45" dcontext="2S">
  <rush team="CORRIN" name="Sam Ingram" gain="3" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Miles Ingram" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="20" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="68" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="72" dcontext="2M">
  <tackle team="RAVEN" name="Caleb Ford" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Miles Ingram" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="RAVEN" code="FM" pentype="Face mask" result="A" yards="14" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="86" dcontext="1">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="92" dcontext="2M">
  <rush team="CORRIN" name="Sam Ingram" gain="8" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="RAVEN" name="Nate Becker" gain="43" score="N"></kret>
  <tackle team="CORRIN" name="Blake Burke" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="10" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="59" dcontext="1">
  <pass team="RAVEN" name="Damon Wilder" qbname="Carl Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="59" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="8" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="2" ballon="67" dcontext="3S">
  <rush team="RAVEN" name="Wade Pike" gain="-7" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="9" ballon="60" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="38" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="2" dcontext="1">
  <rush team="CORRIN" name="Eli Sutton" gain="-3" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Carl Decker" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="0" togo="0" ballon="20">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="26" dcontext="2L">
  <tackle team="CORRIN" name="Caleb Ellis" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="ILM" pentype="Ineligible downfield" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="14" ballon="21" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="8" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="29" dcontext="3M">
  <rush team="RAVEN" name="Wade Pike" gain="2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="4" ballon="31" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="37" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="CORRIN" qbname="Eli Sutton" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="RAVEN" name="Derek Dorsey" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="18" ballon="24" dcontext="2L">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="18" ballon="24" dcontext="3L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Mason Boyd" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="6" ballon="36" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="42" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Hank Osborne" gain="4" score="N"></pret>
  <tackle team="CORRIN" name="Jalen Emery" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Sam Wilder" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="-5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="15" ballon="21" dcontext="2L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Blake Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="27" dcontext="3L">
  <pass team="RAVEN" name="Damon Wilder" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="9" ballon="27" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="39" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="34" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="32" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Alan Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="4" ballon="40" dcontext="3M">
  <rush team="CORRIN" name="Paul Yorke" gain="57" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="3" ballon="97" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="-4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Alan Underwood" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="93" dcontext="2L">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="7" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Owen Conway" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="34" dcontext="2L">
  <rush team="RAVEN" name="Carl Kendall" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Ben Warren" gain="18" score="N"></kret>
  <cont team="CORRIN" name="Dean Dorsey" gain="6" first="N" score="N"></cont>
  <tackle team="RAVEN" name="Caleb Ford" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="30" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="6" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="36" dcontext="2M">
  <rush team="CORRIN" name="Sam Ingram" gain="9" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Victor Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="45" dcontext="1">
  <rush team="CORRIN" name="Eli Sutton" gain="8" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Ben Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="53" dcontext="2S">
  <rush team="CORRIN" name="Paul Yorke" gain="7" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="60" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="31" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="9" ballon="91" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="7" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Keith Hale" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="98" dcontext="2S">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="2" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="31" dcontext="2M">
  <pass team="RAVEN" name="Derek Bradley" qbname="Carl Kendall" gain="29" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Blake Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="60" dcontext="1">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Parrish" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="66" dcontext="2M">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="66" dcontext="3M">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Aaron Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="82" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="82" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="-4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="14" ballon="78" dcontext="3L">
  <rush team="RAVEN" name="Damon Wilder" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="13" ballon="79" dcontext="4">
  <fga team="RAVEN" name="Reggie Carver" gain="38" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="0" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Derek Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Miles Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="5" ballon="30" dcontext="3M">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="5" ballon="30" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="43" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Miles Burke" gain="7" score="N"></pret>
  <tackle team="CORRIN" name="Lamar Lowry" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="9" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="43" dcontext="2S">
  <rush team="RAVEN" name="Damon Wilder" gain="2" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Jordan Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="55" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="-3" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="13" ballon="22" dcontext="2L">
  <pass team="CORRIN" qbname="Eli Sutton" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="CORRIN" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="23" ballon="12" dcontext="3L">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="4" togo="23" ballon="12" dcontext="4">
  <penalty team="CORRIN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="28" ballon="7" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="38" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Miles Burke" gain="10" score="N"></pret>
  <tackle team="CORRIN" name="Caleb Ellis" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Paul Yorke" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="65" dcontext="1">
  <rush team="RAVEN" name="Blake Thackeray" gain="8" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Dean Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="73" dcontext="2S">
  <tackle team="CORRIN" name="Jalen Emery" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="12" ballon="63" dcontext="2L">
  <pass team="RAVEN" name="Damon Wilder" qbname="Carl Kendall" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Jordan Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Aaron Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="69" dcontext="3M">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Owen Conway" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="84" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="86" dcontext="2L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="8" ballon="86" dcontext="3L">
  <rush team="RAVEN" name="Zach Whitfield" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="2" ballon="92" dcontext="4">
  <rush team="RAVEN" name="Wade Pike" gain="7" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="1" ballon="99" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="-2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="97" dcontext="2M">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="3" ballon="97" dcontext="3M">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="7" ballon="93" dcontext="4">
  <fga team="RAVEN" name="Reggie Carver" gain="24" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Jordan Archer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="40" dcontext="1">
  <penalty team="CORRIN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="35" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Keith Hale" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="38" dcontext="2L">
  <rush team="CORRIN" name="Eli Sutton" gain="3" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Derek Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="9" ballon="41" dcontext="3L">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="RAVEN" name="Jordan Archer" gain="13" score="N"></iret>
  <tackle team="CORRIN" name="Sam Ingram" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="44" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Knox" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="14" ballon="40" dcontext="2L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="3" togo="14" ballon="40" dcontext="3L">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="4" ballon="50" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="39" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Hank Emery" gain="10" score="N"></pret>
  <tackle team="RAVEN" name="Caleb Ford" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="21" dcontext="1">
  <pass team="CORRIN" name="Kai McAllister" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="21" dcontext="2L">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="39" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="5" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="44" dcontext="2M">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="3" togo="5" ballon="44" dcontext="3M">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Aaron Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="4" ballon="45" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="46" first="N" inside20="Y"></punt>
  <pret team="RAVEN" name="Hank Osborne" gain="5" score="N"></pret>
  <tackle team="CORRIN" name="Hank Emery" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="14" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="37" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Hank Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="-5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="15" ballon="46" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="9" ballon="52" dcontext="3L">
  <pass team="RAVEN" name="Nate Becker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="9" ballon="52" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="40" first="N" inside20="Y"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="6" score="N"></pret>
  <tackle team="RAVEN" name="Caleb Ford" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="14" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Miles Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="15" dcontext="2L">
  <pass team="CORRIN" name="Kai McAllister" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="9" ballon="15" dcontext="3L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="21" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="CORRIN" name="Kai McAllister" qbname="Eli Sutton" gain="36" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="72" dcontext="1">
  <pass team="CORRIN" name="Wade Yates" qbname="Eli Sutton" gain="28" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="-4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Adam McAllister" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="14" ballon="21" dcontext="2L">
  <penalty team="RAVEN" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="19" ballon="16" dcontext="2L">
  <pass team="RAVEN" name="Nate Becker" qbname="Carl Kendall" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="28" dcontext="3L">
  <rush team="RAVEN" name="Wade Pike" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="4" ballon="31" dcontext="4">
  <rush team="RAVEN" name="Wade Pike" gain="9" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="40" dcontext="1">
  <pass team="RAVEN" qbname="Carl Kendall" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Grant Shaw" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="18" ballon="32" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="16" ballon="34" dcontext="3L">
  <pass team="RAVEN" qbname="Carl Kendall" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Lamar Sawyer" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <fret team="CORRIN" name="Lamar Sawyer" gain="6" score="N"></fret>
  <tackle team="RAVEN" name="Zach Whitfield" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
