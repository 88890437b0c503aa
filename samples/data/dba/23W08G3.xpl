<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W08G3">
<venue gameid="23W08G3" date="10/21/2023" visid="HOLLOWAY" homeid="BRAM" visname="Holloway Institute" homename="Bramley"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="HOLLOWAY" name="Jalen Oakes" gain="11" score="N"></kret>
  <tackle team="BRAM" name="Isaac Baines" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="11" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="14" ballon="7" dcontext="2L">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="54" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="61" dcontext="1">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Jordan Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Baines" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="73" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Caleb Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="75" dcontext="2L">
  <tackle team="BRAM" name="Cody Maddox" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="ILM" pentype="Ineligible downfield" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="13" ballon="70" dcontext="2L">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="8" ballon="75" dcontext="3L">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Caleb Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Grant O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="BRAM" code="PF" pentype="Personal foul" result="A" yards="12" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="88" dcontext="1">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="12" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="14" score="N"></kret>
  <tackle team="HOLLOWAY" name="Felix Carver" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="21" dcontext="1">
  <tackle team="HOLLOWAY" name="Derek Ford" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="20" ballon="11" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Darius Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="18" ballon="13" dcontext="2L">
  <pass team="BRAM" name="Noah Osborne" qbname="Ben Knox" gain="1" first="N" score="N" result="FUMB"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <tackle team="HOLLOWAY" name="Felix Carver" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="17" ballon="14" dcontext="3L">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="17" ballon="14" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="35" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="51" dcontext="1">
  <penalty team="HOLLOWAY" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="15" ballon="46" dcontext="1">
  <pass team="HOLLOWAY" name="Evan Rowe" qbname="Lamar Rhodes" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="52" dcontext="2L">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Carl Dalton" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Grant O'Dell" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="64" dcontext="1">
  <rush team="HOLLOWAY" name="Jalen Oakes" gain="-3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="61" dcontext="2L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="13" ballon="61" dcontext="3L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="15" ballon="59" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="39" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="2" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="7" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="9" dcontext="2M">
  <penalty team="BRAM" code="FST" pentype="False start" result="A" yards="4" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="7" ballon="5" dcontext="2L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="10" dcontext="3S">
  <rush team="BRAM" name="Cody Nash" gain="11" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Derek Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="21" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="21" dcontext="2L">
  <rush team="BRAM" name="Eric Wilder" gain="9" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="30" dcontext="3S">
  <rush team="BRAM" name="Cody Nash" gain="-7" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="8" ballon="23" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="49" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Paul Dorsey" gain="10" score="N"></pret>
  <tackle team="BRAM" name="Isaac Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="36" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="46" dcontext="3S">
  <rush team="HOLLOWAY" name="Carl Graves" gain="3" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="49" dcontext="1">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="BRAM" name="Marcus Marsh" gain="7" score="N"></iret>
  <tackle team="HOLLOWAY" name="Evan Rowe" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="53" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="65" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="68" dcontext="2L">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="2" ballon="73" dcontext="3S">
  <rush team="BRAM" name="Cody Nash" gain="10" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="83" dcontext="1">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="83" dcontext="2L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Dean Norris" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="4" ballon="96" dcontext="1">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="99" dcontext="2S">
  <rush team="BRAM" name="Cody Nash" gain="-2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Derek Ford" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="97" dcontext="3M">
  <penalty team="BRAM" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="8" ballon="92" dcontext="3L">
  <rush team="BRAM" name="Eric Wilder" gain="0" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="BRAM" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="4" togo="8" ballon="92" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="25" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="14" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <tackle team="BRAM" name="Marcus Marsh" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="39" dcontext="1">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Grant O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="39" dcontext="2L">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="55" dcontext="1">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="56" dcontext="2L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="9" ballon="56" dcontext="3L">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="2" ballon="63" dcontext="4">
  <rush team="HOLLOWAY" name="Carl Graves" gain="2" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="65" dcontext="1">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Dale Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="69" dcontext="2M">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="9" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="78" dcontext="1">
  <rush team="HOLLOWAY" name="Devon Ellis" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Caleb Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="79" dcontext="2L">
  <rush team="HOLLOWAY" name="Devon Ellis" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="8" ballon="80" dcontext="3L">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="20" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="12" score="N"></kret>
  <tackle team="HOLLOWAY" name="Alan Coles" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="12" dcontext="1">
  <penalty team="BRAM" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="15" ballon="7" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="5" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="12" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="12" dcontext="3L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="ILM" pentype="Ineligible downfield" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="4" togo="12" ballon="10" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="54" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="42" dcontext="2M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="8" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="50" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="10" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Caleb Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="60" dcontext="1">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="60" dcontext="2L">
  <tackle team="BRAM" name="Carl Dalton" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="ILM" pentype="Ineligible downfield" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="15" ballon="55" dcontext="2L">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="HOLLOWAY" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="25" ballon="45" dcontext="3L">
  <tackle team="BRAM" name="Terrell Garner" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Caleb Garner" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="HOLLOWAY" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="35" ballon="35" dcontext="3L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="54" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="89" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="93" dcontext="2M">
  <tackle team="BRAM" name="Kyle Rhodes" context="PEN" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="RTP" pentype="Roughing passer" result="A" yards="3" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="4" ballon="96" dcontext="1">
  <tackle team="BRAM" name="Reggie Talley" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="20" score="N"></kret>
  <tackle team="HOLLOWAY" name="Alan Coles" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Vance" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="20" dcontext="2L">
  <rush team="BRAM" name="Evan Coles" gain="0" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="10" ballon="20" dcontext="3L">
  <rush team="BRAM" name="Ben Knox" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="8" ballon="22" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="40" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Grant O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="42" dcontext="2M">
  <pass team="HOLLOWAY" name="Evan Rowe" qbname="Lamar Rhodes" gain="6" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="HOLLOWAY" name="Evan Rowe" qbname="Lamar Rhodes" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Reggie Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="52" dcontext="2M">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jared Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="56" dcontext="3S">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="5" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="64" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Baines" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="75" dcontext="1">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="75" dcontext="2L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="81" dcontext="3M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Caleb Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="3" ballon="82" dcontext="4">
  <fga team="HOLLOWAY" name="Tyler Rowe" gain="35" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="39" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="64" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="-1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="63" dcontext="2L">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="11" ballon="63" dcontext="3L">
  <pass team="BRAM" name="Joel Tucker" qbname="Ben Knox" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="1" ballon="73" dcontext="4">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="9" ballon="91" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="94" dcontext="2M">
  <rush team="BRAM" name="Ben Knox" gain="6" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="HOLLOWAY" name="Derek Abbott" gain="30" score="N"></kret>
  <tackle team="BRAM" name="Trey Barlow" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="45" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="7" ballon="45" dcontext="3L">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="56" dcontext="1">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="60" dcontext="2M">
  <rush team="HOLLOWAY" name="Carl Graves" gain="7" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Carl Dalton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="67" dcontext="1">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jared Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="70" dcontext="2L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="74" dcontext="3M">
  <pass team="HOLLOWAY" name="Evan Rowe" qbname="Lamar Rhodes" gain="26" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="71" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="4" ballon="96" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="98" dcontext="2S">
  <rush team="BRAM" name="Cody Nash" gain="-1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="3" ballon="97" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="0" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="3" ballon="97" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="20" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="13" first="N" score="N" result="FUMB"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <fret team="BRAM" name="Grant O'Dell" gain="1" score="N"></fret>
  <tackle team="HOLLOWAY" name="Aaron Lawson" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="63" dcontext="1">
  <rush team="BRAM" name="Alan Sutton" gain="7" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="70" dcontext="2M">
  <penalty team="HOLLOWAY" code="ENC" pentype="Encroachment" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="75" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="88" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="12" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="HOLLOWAY" name="Evan Rowe" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="25" dcontext="3L">
  <pass team="HOLLOWAY" name="Jalen Shaw" qbname="Lamar Rhodes" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="PF" pentype="Personal foul" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="55" dcontext="2M">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="1" ballon="58" dcontext="3S">
  <rush team="HOLLOWAY" name="Devon Ellis" gain="3" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Grant O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Carl Dalton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="65" dcontext="2M">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="UR" pentype="Unnecessary roughness" result="A" yards="9" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="90" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Dale Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="93" dcontext="2L">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="-5" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Carl Dalton" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <tackle team="BRAM" name="Alan Gibbs" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="12" ballon="88" dcontext="3L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="8" first="N" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="4" ballon="96" dcontext="4">
  <fga team="HOLLOWAY" name="Tyler Rowe" gain="21" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="5" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Derek Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="30" dcontext="2M">
  <rush team="BRAM" name="Cody Nash" gain="7" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="35" dcontext="2L">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="26" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="61" dcontext="1">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="70" dcontext="2S">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="86" dcontext="1">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="4" ballon="96" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="4" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="HOLLOWAY" name="Jalen Shaw" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Darius Monroe" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="24" dcontext="3L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Dale Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="45" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Cody Maddox" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="44" dcontext="2L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
