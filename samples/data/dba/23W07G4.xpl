<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W07G4">
<venue gameid="23W07G4" date="10/14/2023" visid="MIRE" homeid="BRAM" visname="Mireford" homename="Bramley"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Darius Hayes" gain="29" score="N"></kret>
  <tackle team="BRAM" name="Kyle Rhodes" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Alan Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="39" dcontext="2L">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="8" ballon="39" dcontext="3L">
  <pass team="MIRE" name="Andre Ingram" qbname="Aaron Farrow" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Grant O'Dell" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="54" dcontext="1">
  <rush team="MIRE" name="Dean Archer" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Grant O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="58" dcontext="2M">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="22" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="80" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="20" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="14" score="N"></kret>
  <tackle team="MIRE" name="Zach Chandler" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Chandler" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="19" dcontext="2L">
  <rush team="BRAM" name="Eric Wilder" gain="8" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="4" ballon="27" dcontext="3M">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="4" ballon="27" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="47" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="5" score="N"></pret>
  <tackle team="BRAM" name="Trey Barlow" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="9" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="40" dcontext="2S">
  <rush team="MIRE" name="Andre Ingram" gain="9" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="54" dcontext="2M">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Grant O'Dell" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="70" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="70" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="15" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="85" dcontext="1">
  <rush team="MIRE" name="Dylan Conway" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="84" dcontext="2L">
  <pass team="MIRE" name="Brent Shaw" qbname="Aaron Farrow" gain="16" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="5" score="N"></kret>
  <tackle team="MIRE" name="Lance Knox" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="5" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Chandler" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="10" dcontext="2M">
  <tackle team="MIRE" name="Ben Zeller" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="CLIP" pentype="Clipping" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="10" ballon="5" dcontext="2L">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Kai Quincy" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jordan Becker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="8" dcontext="3L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="36" first="N" score="N" result="FUMB"></pass>
  <tackle team="MIRE" name="Jordan Becker" context="PASS" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="MIRE" name="Miles Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Farrow" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Ben Zeller" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="42" dcontext="2L">
  <penalty team="BRAM" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="17" ballon="37" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="8" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jordan Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="9" ballon="45" dcontext="3L">
  <rush team="BRAM" name="Cody Nash" gain="-3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="12" ballon="42" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="43" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Lance Knox" gain="10" score="N"></pret>
  <tackle team="BRAM" name="Trey Barlow" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Eric Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="10" ballon="25" dcontext="3L">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="4" ballon="31" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="44" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="30" dcontext="2M">
  <tackle team="MIRE" name="Ben Zeller" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Farrow" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="BRAM" code="CLIP" pentype="Clipping" result="A" yards="15" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="20" ballon="15" dcontext="2L">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="MIRE" name="Jordan Becker" gain="16" score="N"></iret>
  <tackle team="BRAM" name="Ben Knox" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="83" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="87" dcontext="2M">
  <rush team="MIRE" name="Andre Ingram" gain="13" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Alan Sutton" gain="6" score="N"></kret>
  <tackle team="MIRE" name="Andre Ingram" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="10" dcontext="1">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lamar Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="26" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="26" dcontext="2L">
  <rush team="BRAM" name="Eric Wilder" gain="7" first="N" score="N"></rush>
  <tackle team="MIRE" name="Victor Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="33" dcontext="3M">
  <tackle team="MIRE" name="Jared Pritchard" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="13" ballon="23" dcontext="3L">
  <rush team="BRAM" name="Cody Nash" gain="3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="10" ballon="26" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="46" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="4" score="N"></pret>
  <tackle team="BRAM" name="Trey Barlow" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="32" dcontext="1">
  <rush team="MIRE" name="Dean Archer" gain="3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="35" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="8" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="8" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="51" dcontext="2S">
  <rush team="MIRE" name="Brent Shaw" gain="6" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Grant O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="57" dcontext="1">
  <rush team="MIRE" name="Aaron Farrow" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Grant O'Dell" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="56" dcontext="2L">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="11" ballon="56" dcontext="3L">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Jordan Whitfield" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="19" ballon="48" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="40" first="N" inside20="Y"></punt>
  <pret team="BRAM" name="Derek Nash" gain="1" score="N"></pret>
  <tackle team="MIRE" name="Jordan Becker" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Blake Farrow" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="13" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lance Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="18" dcontext="2M">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Brandon Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jamal Chandler" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Lance Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="36" dcontext="2L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="9" ballon="36" dcontext="3L">
  <rush team="BRAM" name="Cody Nash" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Darius Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jamal Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="5" ballon="40" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="45" first="N" inside20="Y"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="5" score="N"></pret>
  <tackle team="BRAM" name="Terrell Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Caleb Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="20" dcontext="2L">
  <tackle team="BRAM" name="Grant O'Dell" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="MIRE" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="20" ballon="10" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Alan Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="14" ballon="16" dcontext="3L">
  <pass team="MIRE" name="Darius Hayes" qbname="Aaron Farrow" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="2" ballon="28" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="46" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Trey Barlow" gain="1" score="N"></pret>
  <tackle team="MIRE" name="Jared Pritchard" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="27" dcontext="1">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="27" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="4" first="N" score="N"></rush>
  <tackle team="MIRE" name="Kai Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="31" dcontext="3M">
  <pass team="BRAM" name="Joel Tucker" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="6" ballon="31" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="40" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Lance Knox" gain="12" score="N"></pret>
  <tackle team="BRAM" name="Terrell Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="MIRE" name="Luke Yates" qbname="Aaron Farrow" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="50" dcontext="2S">
  <rush team="MIRE" name="Brent Shaw" gain="12" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="62" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="7" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="69" dcontext="2M">
  <pass team="MIRE" name="Noah Boyd" qbname="Aaron Farrow" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="79" dcontext="1">
  <rush team="MIRE" name="Dylan Conway" gain="5" first="N" score="N"></rush>
  <cont team="MIRE" name="Brent Shaw" gain="10" first="Y" score="N"></cont>
  <tackle team="BRAM" name="Carl Dalton" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="16" first="Y" score="N"></rush>
  <tackle team="MIRE" name="Kai Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="-1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Walsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="50" dcontext="2L">
  <rush team="BRAM" name="Eric Wilder" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="10" ballon="51" dcontext="3L">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Miles Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="8" ballon="53" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="38" first="N" inside20="Y"></punt>
  <pret team="MIRE" name="Noah Boyd" gain="8" score="N"></pret>
  <cont team="MIRE" name="Darius Porter" gain="17" first="N" score="N"></cont>
  <tackle team="BRAM" name="Caleb Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="34" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Dale Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Cody Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="39" dcontext="2M">
  <rush team="MIRE" name="Brent Shaw" gain="9" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="48" dcontext="2L">
  <rush team="MIRE" name="Brent Shaw" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="9" ballon="49" dcontext="3L">
  <pass team="MIRE" name="Luke Yates" qbname="Damon Quincy" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="9" ballon="49" dcontext="4">
  <penalty team="BRAM" code="RRK" pentype="Roughing kicker" result="A" special="K" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="64" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="68" dcontext="2M">
  <rush team="MIRE" name="Andre Ingram" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Carl Dalton" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="68" dcontext="3M">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="6" ballon="68" dcontext="4">
  <fga team="MIRE" name="Cody Dorsey" gain="49" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="32" dcontext="2M">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="34" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="66" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Brandon Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="69" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Kai Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="81" dcontext="1">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Blake Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="2" ballon="98" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="2" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="MIRE" name="Darius Hayes" gain="37" score="N"></kret>
  <tackle team="BRAM" name="Terrell Garner" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="MIRE" qbname="Aaron Farrow" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="21" ballon="37" dcontext="2L">
  <rush team="MIRE" name="Andre Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="18" ballon="40" dcontext="3L">
  <pass team="MIRE" name="Darius Hayes" qbname="Aaron Farrow" gain="0" first="N" score="N" result="DROP"></pass>
  <penalty team="MIRE" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="18" ballon="40" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="29" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="1" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="32" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Darius Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="9" ballon="32" dcontext="3L">
  <pass team="BRAM" name="Joel Tucker" qbname="Ben Knox" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Brandon Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="59" dcontext="1">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="59" dcontext="2L">
  <pass team="BRAM" qbname="Ben Knox" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="BRAM" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="20" ballon="49" dcontext="3L">
  <rush team="BRAM" name="Cody Nash" gain="5" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="15" ballon="54" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="46" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="9" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="29" dcontext="2S">
  <pass team="MIRE" name="Victor Gibbs" qbname="Aaron Farrow" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="8" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="49" dcontext="2S">
  <rush team="MIRE" name="Andre Ingram" gain="7" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="56" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="57" dcontext="2L">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="9" ballon="57" dcontext="3L">
  <rush team="MIRE" name="Andre Ingram" gain="8" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="1" ballon="65" dcontext="4">
  <rush team="MIRE" name="Aaron Farrow" gain="4" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="69" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Aaron Farrow" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Jordan Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="78" dcontext="2S">
  <rush team="MIRE" name="Andre Ingram" gain="4" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="82" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="86" dcontext="2M">
  <rush team="MIRE" name="Brent Shaw" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="90" dcontext="3S">
  <rush team="MIRE" name="Andre Ingram" gain="10" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="BRAM" name="Jordan Sutton" qbname="Noah Abbott" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="25" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="-3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Blake Farrow" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="13" ballon="22" dcontext="3L">
  <rush team="BRAM" name="Cody Nash" gain="-2" first="N" score="N"></rush>
  <tackle team="MIRE" name="Lance Knox" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Ben Zeller" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="15" ballon="20" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="38" first="N" inside20="N"></punt>
  <pret team="MIRE" name="Lance Knox" gain="1" score="N"></pret>
  <tackle team="BRAM" name="Isaac Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="43" dcontext="1">
  <pass team="MIRE" name="Dean Archer" qbname="Damon Quincy" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="50" dcontext="2M">
  <rush team="MIRE" name="Andre Ingram" gain="6" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Grant O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="56" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="58" dcontext="2L">
  <pass team="MIRE" name="Luke Yates" qbname="Damon Quincy" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Reggie Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="61" dcontext="3M">
  <rush team="MIRE" name="Andre Ingram" gain="9" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="70" dcontext="1">
  <tackle team="BRAM" name="Marcus Marsh" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="20" ballon="60" dcontext="1">
  <rush team="MIRE" name="Andre Ingram" gain="5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Eric Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="15" ballon="65" dcontext="2L">
  <rush team="MIRE" name="Dean Archer" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="15" ballon="65" dcontext="3L">
  <rush team="MIRE" name="Andre Ingram" gain="-3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Eric Underwood" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="18" ballon="62" dcontext="4">
  <punt team="MIRE" name="Luke Bradley" gain="34" first="N" inside20="Y"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="4" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Noah Abbott" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Lamar Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="8" dcontext="2M">
  <pass team="BRAM" name="Evan Coles" qbname="Noah Abbott" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jared Pritchard" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="9" ballon="5" dcontext="3L">
  <pass team="BRAM" name="Joel Tucker" qbname="Noah Abbott" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="9" ballon="5" dcontext="4">
  <pass team="BRAM" name="Brandon Wilder" qbname="Noah Abbott" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jordan Becker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="7" ballon="93" dcontext="1">
  <rush team="MIRE" name="Brent Shaw" gain="7" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Alan Sutton" gain="24" score="N"></kret>
  <tackle team="MIRE" name="Blake Farrow" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="MIRE" name="Jordan Becker" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="-3" first="N" score="N"></rush>
  <tackle team="MIRE" name="Jared Pritchard" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="13" ballon="30" dcontext="2L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Noah Abbott" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Jamal Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="38" dcontext="3M">
  <pass team="BRAM" name="Brandon Wilder" qbname="Noah Abbott" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="MIRE" name="Kai Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="MIRE" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
</dunmarsh>
