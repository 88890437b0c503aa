<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W08G5">
<venue gameid="23W08G5" date="10/21/2023" visid="MIRE" homeid="NWICK" visname="Mireford" homename="Northwick"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="16" score="N"></kret>
  <tackle team="MIRE" name="Jordan Becker" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="16" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="-4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <penalty team="NWICK" code="ILB" pentype="Illegal block" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="14" ballon="12" dcontext="2L">
  <tackle team="MIRE" name="Lamar Maddox" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="OH" pentype="Holding" result="A" yards="6" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="20" ballon="6" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="20" ballon="6" dcontext="3L">
  <pass team="NWICK" name="Paul Whitfield" qbname="Jamal Conway" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="32" dcontext="2L">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="55" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lance Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="87" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="91" dcontext="2M">
  <rush team="NWICK" name="Omar Thackeray" gain="8" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Darius Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="1" ballon="99" dcontext="1">
  <pass team="NWICK" qbname="Jamal Conway" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="MIRE" name="Jamal Wilder" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <fret team="MIRE" name="Alan Ellis" gain="5" score="N"></fret>
  <tackle team="NWICK" name="Eric Slater" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="16" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="9" first="N" score="N" result="FUMB"></pass>
  <tackle team="NWICK" name="Owen Garner" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="25" dcontext="2S">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="1" ballon="25" dcontext="3S">
  <rush team="MIRE" name="Brent Shaw" gain="-1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="2" ballon="24" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="42" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Brandon Conway" gain="7" score="N"></pret>
  <tackle team="MIRE" name="Jared Pritchard" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="NWICK" name="Blake Parrish" gain="6" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jordan Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="47" dcontext="2M">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="4" ballon="47" dcontext="3M">
  <rush team="NWICK" name="Nate Lowry" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="3" ballon="48" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="47" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="5" dcontext="1">
  <pass team="MIRE" name="Miles Carver" qbname="Aaron Farrow" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="10" dcontext="2M">
  <pass team="MIRE" name="Victor Gibbs" qbname="Damon Quincy" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="NWICK" name="Kyle Garner" gain="13" score="N"></iret>
  <tackle team="MIRE" name="Dean Archer" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="88" dcontext="1">
  <pass team="NWICK" name="Jesse Porter" qbname="Jamal Conway" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Kai Quincy" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="96" dcontext="2S">
  <rush team="NWICK" name="Omar Thackeray" gain="4" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="MIRE" name="Dean Archer" gain="5" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="30" dcontext="2M">
  <rush team="MIRE" name="Andre Ingram" gain="52" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="82" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Grant Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="86" dcontext="2M">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Kyle Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="8" ballon="92" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="8" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Jesse Porter" gain="21" score="N"></kret>
  <tackle team="MIRE" name="Lance Knox" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="33" dcontext="2M">
  <rush team="NWICK" name="Nate Lowry" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="37" dcontext="3S">
  <penalty team="NWICK" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="6" ballon="32" dcontext="3M">
  <rush team="NWICK" name="Nate Lowry" gain="0" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lamar Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="6" ballon="32" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="34" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="MIRE" name="Aaron Farrow" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="36" dcontext="2L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kai Rowe" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="12" ballon="32" dcontext="3L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Grant Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="5" ballon="39" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="41" first="N" inside20="Y"></punt>
  <pret team="NWICK" name="Brandon Conway" gain="0" score="N"></pret>
  <tackle team="MIRE" name="Blake Farrow" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lamar Maddox" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Walsh" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="19" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="11" ballon="19" dcontext="3L">
  <rush team="NWICK" name="Nate Lowry" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jordan Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="10" ballon="20" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="48" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="32" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="6" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="38" dcontext="2M">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="NWICK" name="Kai Rowe" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="14" ballon="28" dcontext="3L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="4" togo="14" ballon="28" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="38" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="34" dcontext="1">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lamar Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="42" dcontext="2S">
  <rush team="NWICK" name="Nate Lowry" gain="-1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="41" dcontext="3M">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Kai Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="50" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="50" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <penalty team="MIRE" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="15" ballon="20" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="13" ballon="22" dcontext="2L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="36" dcontext="1">
  <tackle team="NWICK" name="Owen Garner" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="20" ballon="26" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="-4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Grant Ramsey" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="24" ballon="22" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Mason Fletcher" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="25" ballon="21" dcontext="3L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jordan Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="23" ballon="23" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="38" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="6" score="N"></pret>
  <tackle team="MIRE" name="Dylan Conway" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Victor Lawson" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="60" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="8" first="N" score="N"></rush>
  <tackle team="MIRE" name="Alan Ellis" context="RUSH" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <fret team="MIRE" name="Alan Ellis" gain="35" score="N"></fret>
  <tackle team="NWICK" name="Jamal Conway" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="67" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Mason Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="70" dcontext="2L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="7" ballon="70" dcontext="3L">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="84" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="88" dcontext="2M">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="6" ballon="88" dcontext="3M">
  <rush team="MIRE" name="Brent Shaw" gain="7" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="NWICK" name="Colin Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <fret team="NWICK" name="Jalen Walsh" gain="30" score="N"></fret>
  <tackle team="MIRE" name="Dylan Conway" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Victor Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="36" dcontext="2L">
  <penalty team="NWICK" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="14" ballon="31" dcontext="2L">
  <tackle team="MIRE" name="Jared Pritchard" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jordan Becker" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="MIRE" code="RTP" pentype="Roughing passer" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="46" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Miles Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Ben Zeller" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="55" dcontext="2S">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="3" togo="1" ballon="55" dcontext="3S">
  <penalty team="NWICK" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="6" ballon="50" dcontext="3M">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lamar Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Darius Hayes" gain="16" score="N"></kret>
  <tackle team="NWICK" name="Colin Redmond" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="16" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="20" dcontext="2M">
  <penalty team="NWICK" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="1" ballon="25" dcontext="2S">
  <rush team="MIRE" name="Andre Ingram" gain="10" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="MIRE" name="Darius Hayes" qbname="Aaron Farrow" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="45" dcontext="2L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Blake Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="52" dcontext="3M">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Mason Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="MIRE" name="Darius Hayes" qbname="Aaron Farrow" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Mason Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="68" dcontext="1">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="76" dcontext="2S">
  <rush team="MIRE" name="Dylan Conway" gain="8" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="84" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="84" dcontext="2L">
  <pass team="MIRE" name="Darius Hayes" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="84" dcontext="3L">
  <penalty team="MIRE" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="15" ballon="79" dcontext="3L">
  <rush team="MIRE" name="Brent Shaw" gain="8" first="N" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="7" ballon="87" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="30" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <tackle team="MIRE" name="Jordan Becker" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="15" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="23" ballon="12" dcontext="2L">
  <rush team="NWICK" name="Nate Lowry" gain="0" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="23" ballon="12" dcontext="3L">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="23" ballon="12" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="52" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="1" score="N"></pret>
  <tackle team="NWICK" name="Noah Becker" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="9" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="46" dcontext="2S">
  <rush team="MIRE" name="Dylan Conway" gain="1" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="9" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="56" dcontext="2S">
  <rush team="MIRE" name="Andre Ingram" gain="8" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="64" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Terrell Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="77" dcontext="1">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="77" dcontext="2L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="89" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="6" first="N" score="N"></rush>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="95" dcontext="2M">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="4" ballon="95" dcontext="3M">
  <rush team="MIRE" name="Aaron Farrow" gain="5" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="9" score="N"></kret>
  <tackle team="MIRE" name="Lamar Maddox" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="9" dcontext="1">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="9" dcontext="2L">
  <pass team="NWICK" name="Jesse Porter" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="9" dcontext="3L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jordan Becker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="10" ballon="9" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="41" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Lance Knox" gain="3" score="N"></pret>
  <tackle team="NWICK" name="Adam Warren" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Mason Fletcher" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="53" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="14" ballon="49" dcontext="2L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="23" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="72" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Damon Quincy" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="72" dcontext="2L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="72" dcontext="3L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="2" ballon="80" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="37" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="5" score="N"></kret>
  <tackle team="MIRE" name="Blake Farrow" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="9" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="-1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="8" dcontext="2L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="3" togo="11" ballon="8" dcontext="3L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="MIRE" name="Jared Pritchard" gain="9" score="N"></iret>
  <tackle team="NWICK" name="Noah Becker" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="85" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Owen Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="91" dcontext="2M">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Owen Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="90" dcontext="3M">
  <rush team="MIRE" name="Brent Shaw" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="3" ballon="92" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="25" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="14" score="N"></kret>
  <tackle team="MIRE" name="Jared Pritchard" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="8" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="29" dcontext="2S">
  <rush team="NWICK" name="Nate Lowry" gain="6" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="35" dcontext="2L">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="35" dcontext="3L">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="10" ballon="35" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="39" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="7" score="N"></pret>
  <tackle team="NWICK" name="Grant Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="33" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="NWICK" name="Carl Shaw" gain="16" score="N"></iret>
  <tackle team="MIRE" name="Damon Quincy" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="73" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="71" dcontext="2L">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="19" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Kai Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="90" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="MIRE" name="Lamar Maddox" gain="3" score="N"></iret>
  <tackle team="NWICK" name="Nate Lowry" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="4" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="10" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Grant Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="14" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="15" dcontext="2L">
  <pass team="MIRE" name="Miles Carver" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="9" ballon="15" dcontext="3L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Dale Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="3" ballon="21" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="47" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="10" first="N" score="N" result="FUMB"></pass>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="MIRE" name="Jared Pritchard" gain="2" score="N"></fret>
  <tackle team="NWICK" name="Omar Thackeray" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="60" dcontext="1">
  <rush team="MIRE" name="Dean Archer" gain="7" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Carl Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="67" dcontext="2M">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="3" ballon="67" dcontext="3M">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="80" dcontext="1">
  <tackle team="NWICK" name="Carl Shaw" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="20" ballon="70" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="8" first="N" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="78" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="N" score="N"></rush>
  <tackle team="NWICK" name="Colin Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="6" ballon="84" dcontext="3M">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="7" ballon="83" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="34" score="N" result="MISSED"></fga>
</play>
<play qtr="4" down="1" togo="10" ballon="24" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="27" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="7" ballon="27" dcontext="3L">
  <rush team="NWICK" name="Omar Thackeray" gain="7" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Lance Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="34" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="34" dcontext="2L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="36" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Brandon Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="70" dcontext="1">
  <pass team="NWICK" qbname="Jamal Conway" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="MIRE" name="Jamal Wilder" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="20" ballon="60" dcontext="2L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="3" togo="20" ballon="60" dcontext="3L">
  <pass team="NWICK" name="Blake Parrish" qbname="Kai Graves" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="13" ballon="67" dcontext="4">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Kai Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
