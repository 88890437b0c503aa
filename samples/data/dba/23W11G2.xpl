<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W11G2">
<venue gameid="23W11G2" date="11/11/2023" visid="RAVEN" homeid="WESTBURY" visname="Ravensmoor" homename="Westbury College"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="WESTBURY" name="Trey Harlan" gain="22" score="N"></kret>
  <tackle team="RAVEN" name="Derek Dorsey" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Keith Hale" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="35" dcontext="2L">
  <pass team="WESTBURY" name="Ryan Dalton" qbname="Blake Shaw" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="9" ballon="35" dcontext="3L">
  <pass team="WESTBURY" name="Eli Ellis" qbname="Victor Dalton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Mason Boyd" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="8" ballon="36" dcontext="4">
  <punt team="WESTBURY" name="Trey Shaw" gain="40" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Hank Osborne" gain="64" score="N"></pret>
  <tackle team="WESTBURY" name="Quinn Graves" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Paul Osborne" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="88" dcontext="1">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="88" dcontext="2L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="WESTBURY" name="Ryan Oakes" gain="0" score="N"></iret>
  <tackle team="RAVEN" name="Lance Lawson" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="1" dcontext="1">
  <rush team="WESTBURY" name="Ryan Dalton" gain="-7" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Sutton" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="0" togo="0" ballon="20">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Darius Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="1" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Paul Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="36" dcontext="2L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="9" ballon="36" dcontext="3L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Jared Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="3" ballon="42" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="38" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="-2" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Miles Burke" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="18" dcontext="2L">
  <pass team="WESTBURY" name="Eli Ellis" qbname="Blake Shaw" gain="50" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Mason Boyd" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="68" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="6" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Victor Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="74" dcontext="2M">
  <tackle team="RAVEN" name="Marcus Rhodes" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="WESTBURY" code="OH" pentype="Holding" result="O" yards="0" first="N"></penalty>
  <penalty team="RAVEN" code="DH" pentype="Holding" result="O" yards="0" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="4" ballon="74" dcontext="2M">
  <pass team="WESTBURY" name="Eli Ellis" qbname="Blake Shaw" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="77" dcontext="3S">
  <pass team="WESTBURY" name="Eli Ellis" qbname="Blake Shaw" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="4" togo="1" ballon="77" dcontext="4">
  <rush team="WESTBURY" name="Paul Marsh" gain="5" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Alan Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="82" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="-6" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Sutton" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="WESTBURY" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="16" ballon="76" dcontext="2L">
  <pass team="WESTBURY" name="Ryan Dalton" qbname="Blake Shaw" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="16" ballon="76" dcontext="3L">
  <pass team="WESTBURY" qbname="Blake Shaw" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="WESTBURY" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="4" togo="26" ballon="66" dcontext="4">
  <fga team="WESTBURY" name="Jesse Wyatt" gain="51" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="RAVEN" name="Nate Becker" gain="16" score="N"></kret>
  <tackle team="WESTBURY" name="Evan Shaw" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="RAVEN" name="Zach Whitfield" gain="1" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Kyle O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="21" dcontext="2L">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Sam Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="33" dcontext="1">
  <tackle team="WESTBURY" name="Sam Pike" context="PEN" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="WESTBURY" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="RAVEN" name="Blake Thackeray" gain="7" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Paul Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="WESTBURY" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="65" dcontext="1">
  <penalty team="WESTBURY" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="75" dcontext="1">
  <penalty team="RAVEN" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="15" ballon="70" dcontext="1">
  <tackle team="WESTBURY" name="Reggie McAllister" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="25" ballon="60" dcontext="1">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="40" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="WESTBURY" name="Reggie Chandler" gain="18" score="N"></kret>
  <tackle team="RAVEN" name="Mason Boyd" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="18" dcontext="1">
  <rush team="WESTBURY" name="Ryan Dalton" gain="2" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Derek Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="20" dcontext="2L">
  <pass team="WESTBURY" name="Eli Ellis" qbname="Blake Shaw" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Keith Hale" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="9" ballon="19" dcontext="3L">
  <pass team="WESTBURY" name="Reggie Chandler" qbname="Blake Shaw" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="9" ballon="19" dcontext="4">
  <punt team="WESTBURY" name="Trey Shaw" gain="50" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Hank Osborne" gain="5" score="N"></pret>
  <tackle team="WESTBURY" name="Paul Osborne" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="6" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Kyle O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="42" dcontext="2M">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="4" ballon="42" dcontext="3M">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="58" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="WESTBURY" name="Eli Ellis" qbname="Blake Shaw" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="WESTBURY" name="Devon Tucker" qbname="Blake Shaw" gain="61" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Mason Boyd" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="3" ballon="97" dcontext="1">
  <pass team="WESTBURY" name="Ryan Dalton" qbname="Blake Shaw" gain="3" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="RAVEN" name="Zach Whitfield" gain="33" score="N"></kret>
  <tackle team="WESTBURY" name="Reggie McAllister" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="6" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Evan Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="41" dcontext="2M">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="4" ballon="41" dcontext="3M">
  <rush team="RAVEN" name="Carl Kendall" gain="6" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Eli Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Paul Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Paul Osborne" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="63" dcontext="1">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="63" dcontext="2L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Owen Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="72" dcontext="3S">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Darius Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="80" dcontext="1">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Eli Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="7" ballon="93" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="7" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="WESTBURY" name="Ryan Dalton" gain="5" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="30" dcontext="2M">
  <pass team="WESTBURY" name="Ryan Bishop" qbname="Blake Shaw" gain="9" first="Y" score="N" result="COMP"></pass>
  <cont team="WESTBURY" name="Paul Marsh" gain="7" first="N" score="N"></cont>
  <tackle team="RAVEN" name="Miles Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="46" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="-6" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="16" ballon="40" dcontext="2L">
  <tackle team="RAVEN" name="Jordan Archer" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="WESTBURY" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="26" ballon="30" dcontext="2L">
  <pass team="WESTBURY" name="Ryan Bishop" qbname="Blake Shaw" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Sutton" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="18" ballon="38" dcontext="3L">
  <rush team="WESTBURY" name="Paul Marsh" gain="5" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Miles Ingram" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Sutton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="13" ballon="43" dcontext="4">
  <punt team="WESTBURY" name="Trey Shaw" gain="36" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Hank Osborne" gain="9" score="N"></pret>
  <tackle team="WESTBURY" name="Sam Pike" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="30" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="7" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Paul Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="37" dcontext="2M">
  <rush team="RAVEN" name="Carl Kendall" gain="4" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Dean Boyd" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="41" dcontext="1">
  <tackle team="WESTBURY" name="Ryan Oakes" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Paul Sinclair" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="RAVEN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="20" ballon="31" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="12" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Sam O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Ryan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="43" dcontext="2L">
  <tackle team="WESTBURY" name="Darius Marsh" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="18" ballon="33" dcontext="2L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Jordan Lowry" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="19" ballon="32" dcontext="3L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="19" ballon="32" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="40" first="N" inside20="N"></punt>
  <pret team="WESTBURY" name="Quinn Graves" gain="11" score="N"></pret>
  <tackle team="RAVEN" name="Caleb Sutton" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="39" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="0" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Miles Ingram" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="39" dcontext="2L">
  <tackle team="RAVEN" name="Mason Boyd" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="WESTBURY" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="20" ballon="29" dcontext="2L">
  <pass team="WESTBURY" name="Jesse Bishop" qbname="Blake Shaw" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="3" togo="20" ballon="29" dcontext="3L">
  <pass team="WESTBURY" name="Jesse Bishop" qbname="Blake Shaw" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="20" ballon="29" dcontext="4">
  <punt team="WESTBURY" name="Trey Shaw" gain="43" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Hank Osborne" gain="5" score="N"></pret>
  <tackle team="WESTBURY" name="Paul Osborne" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="9" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Quinn Graves" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="42" dcontext="2S">
  <rush team="RAVEN" name="Wade Pike" gain="2" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Eli Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="44" dcontext="1">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="44" dcontext="2L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="34" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Evan Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="78" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="0" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Dean Boyd" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Sam O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="RAVEN" name="Nate Becker" gain="21" score="N"></kret>
  <tackle team="WESTBURY" name="Owen Pike" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Darius Marsh" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="-4" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Paul Sinclair" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="14" ballon="17" dcontext="2L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="13" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Darius Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="30" dcontext="3S">
  <rush team="RAVEN" name="Wade Pike" gain="7" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Quinn Graves" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="7" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Sam Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="WESTBURY" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="59" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="1" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Quinn Graves" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="60" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="0" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Reggie McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="9" ballon="60" dcontext="3L">
  <pass team="RAVEN" name="Damon Wilder" qbname="Carl Kendall" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Eli Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="7" ballon="62" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="38" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="WESTBURY" name="Devon Tucker" qbname="Blake Shaw" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="RAVEN" name="Keith Hale" gain="17" score="N"></iret>
  <tackle team="WESTBURY" name="Ryan Dalton" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="83" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="6" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="89" dcontext="2M">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="4" ballon="89" dcontext="3M">
  <rush team="RAVEN" name="Carl Kendall" gain="4" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Owen Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="7" ballon="93" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="-1" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Paul Osborne" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="92" dcontext="2L">
  <pass team="RAVEN" name="Nate Becker" qbname="Carl Kendall" gain="8" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="WESTBURY" name="Trey Harlan" gain="19" score="N"></kret>
  <tackle team="RAVEN" name="Caleb Ford" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="7" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="34" dcontext="2M">
  <rush team="WESTBURY" name="Paul Marsh" gain="6" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <fret team="RAVEN" name="Alan Underwood" gain="5" score="N"></fret>
  <tackle team="WESTBURY" name="Ryan Bishop" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="65" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="-3" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Paul Osborne" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="13" ballon="62" dcontext="2L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Sam O'Dell" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="75" dcontext="1">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Kyle O'Dell" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="80" dcontext="2M">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Eli Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="9" ballon="91" dcontext="1">
  <pass team="RAVEN" qbname="Carl Kendall" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="WESTBURY" name="Sam O'Dell" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="89" dcontext="2L">
  <pass team="RAVEN" qbname="Carl Kendall" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="RAVEN" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="21" ballon="79" dcontext="3L">
  <tackle team="WESTBURY" name="Ben Lawson" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="WESTBURY" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="89" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="11" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="WESTBURY" name="Trey Harlan" gain="10" score="N"></kret>
  <tackle team="RAVEN" name="Caleb Ford" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Miles Burke" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="11" dcontext="1">
  <pass team="WESTBURY" name="Jesse Bishop" qbname="Blake Shaw" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="11" dcontext="2L">
  <pass team="WESTBURY" name="Devon Tucker" qbname="Blake Shaw" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Jordan Archer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="19" dcontext="3S">
  <penalty team="RAVEN" code="ENC" pentype="Encroachment" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="24" dcontext="1">
  <pass team="WESTBURY" name="Ryan Bishop" qbname="Blake Shaw" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="RAVEN" name="Carl Decker" gain="0" score="N"></iret>
  <tackle team="WESTBURY" name="Jared Shaw" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="43" dcontext="1">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Eli Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="46" dcontext="2L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Kyle O'Dell" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="62" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="12" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Jared Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Darius Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="74" dcontext="1">
  <penalty team="WESTBURY" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="5" ballon="79" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="5" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="84" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Darius Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="1" ballon="99" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="1" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="WESTBURY" name="Trey Harlan" gain="21" score="N"></kret>
  <tackle team="RAVEN" name="Caleb Ford" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="32" dcontext="1">
  <rush team="WESTBURY" name="Blake Shaw" gain="1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Sutton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="33" dcontext="2L">
  <rush team="WESTBURY" name="Blake Shaw" gain="0" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Derek Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="9" ballon="33" dcontext="3L">
  <pass team="WESTBURY" name="Jesse Bishop" qbname="Victor Dalton" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="WESTBURY" name="Jesse Bishop" qbname="Victor Dalton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="48" dcontext="2L">
  <rush team="WESTBURY" name="Paul Marsh" gain="-4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Ben Underwood" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="14" ballon="44" dcontext="3L">
  <pass team="WESTBURY" name="Paul Marsh" qbname="Victor Dalton" gain="13" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="1" ballon="57" dcontext="4">
  <punt team="WESTBURY" name="Trey Shaw" gain="43" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="11" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="4" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="35" dcontext="2M">
  <rush team="RAVEN" name="Damon Wilder" gain="3" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Darius Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="3" ballon="38" dcontext="3M">
  <pass team="RAVEN" name="Derek Bradley" qbname="Dale Rowe" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Jared Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="6" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Ben Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Paul Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="57" dcontext="2M">
  <rush team="RAVEN" name="Wade Pike" gain="6" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Paul Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="63" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="5" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Paul Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="68" dcontext="2M">
  <pass team="RAVEN" name="Damon Wilder" qbname="Dale Rowe" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Eli Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Evan Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="79" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="1" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Darius Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Owen Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="80" dcontext="2L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Dale Rowe" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Darius Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="90" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="3" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="93" dcontext="2L">
  <pass team="RAVEN" name="Lance Lawson" qbname="Dale Rowe" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Darius Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="93" dcontext="3L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Dale Rowe" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="7" ballon="93" dcontext="4">
  <fga team="RAVEN" name="Reggie Carver" gain="24" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="WESTBURY" name="Ryan Dalton" gain="0" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="WESTBURY" name="Ryan Bishop" qbname="Victor Dalton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Mason Boyd" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="4" ballon="31" dcontext="3M">
  <rush team="WESTBURY" name="Blake Shaw" gain="12" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Miles Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="43" dcontext="1">
  <pass team="WESTBURY" name="Devon Tucker" qbname="Victor Dalton" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="50" dcontext="2M">
  <pass team="WESTBURY" name="Jesse Bishop" qbname="Victor Dalton" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="3" ballon="50" dcontext="3M">
  <pass team="WESTBURY" name="Ryan Dalton" qbname="Victor Dalton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="3" ballon="50" dcontext="4">
  <pass team="WESTBURY" name="Ryan Dalton" qbname="Victor Dalton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="1" togo="10" ballon="50" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="2" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Jared Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="WESTBURY" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="67" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="0" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Evan Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="67" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="7" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Sam Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="3" ballon="74" dcontext="3M">
  <tackle team="WESTBURY" name="Evan Shaw" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="13" ballon="64" dcontext="3L">
  <rush team="RAVEN" name="Carl Kendall" gain="6" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Ryan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="7" ballon="70" dcontext="4">
  <fga team="RAVEN" name="Reggie Carver" gain="47" score="N" result="MISSED"></fga>
</play>
<play qtr="4" down="1" togo="10" ballon="37" dcontext="1">
  <penalty team="WESTBURY" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="32" dcontext="1">
  <pass team="WESTBURY" name="Devon Tucker" qbname="Victor Dalton" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Victor Osborne" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="36" dcontext="2L">
  <pass team="WESTBURY" name="Ryan Dalton" qbname="Victor Dalton" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Miles Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
</dunmarsh>
