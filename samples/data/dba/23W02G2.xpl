<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W02G2">
<venue gameid="23W02G2" date="09/09/2023" visid="NWICK" homeid="BRAM" visname="Northwick" homename="Bramley"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="5" first="N" score="N"></rush>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="30" dcontext="2M">
  <rush team="BRAM" name="Ben Knox" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="BRAM" name="Noah Osborne" qbname="Ben Knox" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Blake Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="47" dcontext="2L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="47" dcontext="3L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Dale Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="58" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="5" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="63" dcontext="2M">
  <rush team="BRAM" name="Ben Knox" gain="7" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Grant Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="70" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="70" dcontext="2L">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="70" dcontext="3L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Owen Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="10" ballon="70" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="47" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Reggie Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="33" dcontext="2S">
  <rush team="NWICK" name="Nate Lowry" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Alan Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="34" dcontext="3S">
  <rush team="NWICK" name="Nate Lowry" gain="-3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Grant O'Dell" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="4" ballon="31" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="40" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Derek Nash" gain="2" score="N"></pret>
  <tackle team="NWICK" name="Carl Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="32" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="9" ballon="32" dcontext="3L">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="6" ballon="35" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="37" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="28" dcontext="1">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="28" dcontext="2L">
  <rush team="NWICK" name="Nate Lowry" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="10" ballon="28" dcontext="3L">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="10" ballon="28" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="39" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Trey Barlow" gain="67" score="Y"></pret>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="NWICK" name="Paul Whitfield" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="25" dcontext="2L">
  <tackle team="BRAM" name="Dale Fletcher" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="OPI" pentype="Pass interference" result="A" yards="12" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="22" ballon="13" dcontext="2L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="14" ballon="21" dcontext="3L">
  <pass team="NWICK" name="Jesse Porter" qbname="Jamal Conway" gain="52" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="73" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="77" dcontext="2M">
  <rush team="NWICK" name="Jamal Conway" gain="-3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jared Hayes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="9" ballon="74" dcontext="3L">
  <rush team="NWICK" name="Adam Warren" gain="8" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="1" ballon="82" dcontext="4">
  <rush team="NWICK" name="Omar Thackeray" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="19" dcontext="1">
  <pass team="BRAM" name="Noah Osborne" qbname="Ben Knox" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="NWICK" name="Kyle Garner" gain="0" score="N"></iret>
  <tackle team="BRAM" name="Jordan Sutton" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="66" dcontext="1">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="66" dcontext="2L">
  <rush team="NWICK" name="Omar Thackeray" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="4" ballon="72" dcontext="3M">
  <rush team="NWICK" name="Nate Lowry" gain="11" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="83" dcontext="1">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="86" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="84" dcontext="3L">
  <rush team="NWICK" name="Blake Parrish" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Carl Dalton" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="10" ballon="83" dcontext="4">
  <fga team="NWICK" name="Omar Hale" gain="34" score="N" result="MISSED"></fga>
</play>
<play qtr="2" down="1" togo="10" ballon="24" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="27" dcontext="2L">
  <rush team="BRAM" name="Ben Knox" gain="4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Grant Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="31" dcontext="3M">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="4" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Blake Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="-5" first="N" score="N"></rush>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="15" ballon="30" dcontext="2L">
  <tackle team="NWICK" name="Mason Fletcher" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="25" ballon="20" dcontext="2L">
  <rush team="BRAM" name="Ben Knox" gain="11" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="14" ballon="31" dcontext="3L">
  <rush team="BRAM" name="Cody Nash" gain="7" first="N" score="N"></rush>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="7" ballon="38" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="46" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Brandon Conway" gain="7" score="N"></pret>
  <tackle team="BRAM" name="Caleb Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="23" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="19" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="42" dcontext="1">
  <tackle team="BRAM" name="Jordan Whitfield" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="20" ballon="32" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="16" ballon="36" dcontext="2L">
  <rush team="NWICK" name="Jamal Conway" gain="7" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="43" dcontext="3L">
  <rush team="NWICK" name="Nate Lowry" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Eric Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="5" ballon="47" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="39" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Derek Nash" gain="13" score="N"></pret>
  <tackle team="NWICK" name="Grant Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="9" first="N" score="N"></rush>
  <tackle team="NWICK" name="Mason Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="36" dcontext="2S">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Paul Kendall" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="46" dcontext="2L">
  <rush team="BRAM" name="Ben Knox" gain="7" first="N" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="53" dcontext="3S">
  <rush team="BRAM" name="Eric Wilder" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="1" ballon="53" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="31" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="7" score="N"></pret>
  <tackle team="BRAM" name="Marcus Marsh" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="23" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="23" dcontext="2L">
  <pass team="NWICK" name="Jesse Porter" qbname="Jamal Conway" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Reggie Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="8" ballon="25" dcontext="3L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="4" ballon="29" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="35" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="BRAM" name="Evan Coles" gain="5" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="41" dcontext="2M">
  <rush team="BRAM" name="Ben Knox" gain="7" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Grant Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="7" first="N" score="N"></rush>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="6" score="N"></kret>
  <tackle team="BRAM" name="Isaac Baines" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="14" dcontext="1">
  <rush team="NWICK" name="Blake Parrish" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Dale Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="18" dcontext="2M">
  <rush team="NWICK" name="Nate Lowry" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Carl Dalton" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="20" dcontext="3M">
  <rush team="NWICK" name="Omar Thackeray" gain="8" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="29" dcontext="2L">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="36" dcontext="3S">
  <rush team="NWICK" name="Adam Warren" gain="3" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="39" dcontext="1">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Baines" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="42" dcontext="2L">
  <tackle team="BRAM" name="Jordan Whitfield" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Reggie Talley" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="NWICK" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="17" ballon="32" dcontext="2L">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="11" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="43" dcontext="3M">
  <rush team="NWICK" name="Adam Warren" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="47" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="29" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Trey Barlow" gain="5" score="N"></pret>
  <tackle team="NWICK" name="Jalen Walsh" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="29" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="33" dcontext="2M">
  <rush team="BRAM" name="Cody Nash" gain="5" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="38" dcontext="3S">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="4" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Mason Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="57" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="57" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="8" ballon="59" dcontext="3L">
  <rush team="BRAM" name="Cody Nash" gain="41" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Jesse Porter" gain="10" score="N"></kret>
  <tackle team="BRAM" name="Kyle Rhodes" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="22" dcontext="1">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="22" dcontext="2L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="29" dcontext="3M">
  <rush team="NWICK" name="Nate Lowry" gain="7" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="41" dcontext="2M">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Dale Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="43" dcontext="3M">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="3" ballon="43" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="57" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="5" first="N" score="N"></rush>
  <tackle team="NWICK" name="Carl Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="25" dcontext="2M">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="NWICK" name="Kyle Garner" gain="2" score="N"></iret>
  <tackle team="BRAM" name="Ben Knox" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="61" dcontext="1">
  <penalty team="BRAM" code="ENC" pentype="Encroachment" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="5" ballon="66" dcontext="1">
  <rush team="NWICK" name="Blake Parrish" gain="7" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="73" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="10" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Jared Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="83" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="7" first="N" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="90" dcontext="2M">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="2" ballon="98" dcontext="1">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="BRAM" name="Dale Fletcher" gain="11" score="N"></iret>
  <tackle team="NWICK" name="Kai Graves" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="12" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="13" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Carl Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="NWICK" code="DH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Colin Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Kyle Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="28" dcontext="2L">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="39" dcontext="2M">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="21" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="60" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Paul Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="64" dcontext="2M">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="74" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="74" dcontext="2L">
  <penalty team="NWICK" code="RTP" pentype="Roughing passer" result="A" yards="13" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="87" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="87" dcontext="2L">
  <rush team="BRAM" name="Eric Wilder" gain="5" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jared Hollis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="92" dcontext="3M">
  <penalty team="BRAM" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="10" ballon="87" dcontext="3L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="13" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="0" score="N"></kret>
  <tackle team="BRAM" name="Kyle Rhodes" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Derek Nash" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="8" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="9" dcontext="2L">
  <pass team="NWICK" name="Noah Becker" qbname="Kai Graves" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="1" ballon="17" dcontext="3S">
  <pass team="NWICK" name="Blake Parrish" qbname="Kai Graves" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Baines" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="NWICK" qbname="Kai Graves" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="NWICK" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="20" ballon="22" dcontext="2L">
  <rush team="NWICK" name="Jamal Conway" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Cody Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="19" ballon="23" dcontext="3L">
  <pass team="NWICK" name="Grant Farrow" qbname="Kai Graves" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="19" ballon="23" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="39" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Trey Barlow" gain="7" score="N"></pret>
  <tackle team="NWICK" name="Jalen Walsh" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Owen Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Noah Abbott" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="45" dcontext="2L">
  <pass team="BRAM" qbname="Noah Abbott" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="BRAM" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="20" ballon="35" dcontext="3L">
  <tackle team="NWICK" name="Blake Harlan" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="50" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="12" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="62" dcontext="1">
  <pass team="BRAM" name="Joel Tucker" qbname="Noah Abbott" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="NWICK" name="Seth Vance" gain="2" score="N"></iret>
  <tackle team="BRAM" name="Cody Nash" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="NWICK" name="Grant Farrow" qbname="Kai Graves" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Kai Graves" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="25" dcontext="3L">
  <pass team="NWICK" name="Noah Becker" qbname="Kai Graves" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="10" ballon="25" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="46" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Derek Nash" gain="5" score="N"></pret>
  <cont team="BRAM" name="Caleb Garner" gain="14" first="N" score="N"></cont>
  <tackle team="NWICK" name="Carl Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="7" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="55" dcontext="2M">
  <pass team="BRAM" name="Evan Coles" qbname="Noah Abbott" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="3" togo="3" ballon="55" dcontext="3M">
  <rush team="BRAM" name="Ben Knox" gain="5" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Colin Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="60" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="62" dcontext="2L">
  <rush team="BRAM" name="Alan Sutton" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Paul Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="65" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="3" ballon="67" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="50" score="N" result="MISSED"></fga>
</play>
<play qtr="4" down="1" togo="10" ballon="40" dcontext="1">
  <pass team="NWICK" name="Nate Lowry" qbname="Kai Graves" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="40" dcontext="2L">
  <pass team="NWICK" name="Noah Becker" qbname="Kai Graves" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="40" dcontext="3L">
  <rush team="NWICK" name="Nate Lowry" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jared Hayes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="11" ballon="39" dcontext="4">
  <pass team="NWICK" name="Noah Becker" qbname="Kai Graves" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Reggie Talley" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="51" dcontext="1">
  <pass team="NWICK" name="Nate Lowry" qbname="Kai Graves" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="60" dcontext="2S">
  <pass team="NWICK" name="Nate Lowry" qbname="Kai Graves" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="1" ballon="60" dcontext="3S">
  <pass team="NWICK" name="Noah Becker" qbname="Kai Graves" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="1" ballon="60" dcontext="4">
  <pass team="NWICK" name="Paul Whitfield" qbname="Kai Graves" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="1" togo="10" ballon="40" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="-1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="39" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
