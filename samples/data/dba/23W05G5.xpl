<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W05G5">
<venue gameid="23W05G5" date="09/30/2023" visid="CORRIN" homeid="BRAM" visname="Corrin State" homename="Bramley"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Ben Warren" gain="27" score="N"></kret>
  <tackle team="BRAM" name="Kyle Rhodes" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="27" dcontext="1">
  <pass team="CORRIN" name="Wade Yates" qbname="Eli Sutton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="36" dcontext="2S">
  <rush team="CORRIN" name="Sam Ingram" gain="-4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="32" dcontext="3M">
  <pass team="CORRIN" qbname="Eli Sutton" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="7" ballon="30" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="38" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Trey Barlow" gain="2" score="N"></pret>
  <tackle team="CORRIN" name="Terrell Knox" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="36" dcontext="2L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="43" dcontext="3S">
  <rush team="BRAM" name="Cody Nash" gain="7" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Dean Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="50" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Owen Conway" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="60" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Sam Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="60" dcontext="2L">
  <penalty team="BRAM" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="15" ballon="55" dcontext="2L">
  <tackle team="CORRIN" name="Terrell Parrish" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="OH" pentype="Holding" result="O" yards="0" first="N"></penalty>
  <penalty team="CORRIN" code="DH" pentype="Holding" result="O" yards="0" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="15" ballon="55" dcontext="2L">
  <penalty team="CORRIN" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="10" ballon="60" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="63" dcontext="3L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="7" ballon="63" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="37" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Dale Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="23" dcontext="2L">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="7" ballon="23" dcontext="3L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="32" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Cody Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="55" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="44" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="1" ballon="99" dcontext="1">
  <rush team="CORRIN" name="Eli Sutton" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Alan Sutton" gain="14" score="N"></kret>
  <tackle team="CORRIN" name="Caleb Ellis" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="BRAM" name="Alan Sutton" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Dean Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="24" dcontext="2M">
  <rush team="BRAM" name="Cody Nash" gain="0" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="6" ballon="24" dcontext="3M">
  <rush team="BRAM" name="Eric Wilder" gain="8" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Sam Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="35" dcontext="2L">
  <rush team="BRAM" name="Ben Knox" gain="7" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Jordan Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="10" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="52" dcontext="1">
  <penalty team="BRAM" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="15" ballon="47" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="7" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="54" dcontext="2L">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="6" ballon="56" dcontext="3M">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="6" ballon="56" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="44" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Cody Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="31" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="1" first="N" score="N" result="FUMB"></pass>
  <tackle team="BRAM" name="Grant O'Dell" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="BRAM" name="Grant O'Dell" gain="4" score="N"></fret>
  <tackle team="CORRIN" name="Ben Warren" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="72" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="-5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Parrish" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="15" ballon="67" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="7" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Adam McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="8" ballon="74" dcontext="3L">
  <rush team="BRAM" name="Cody Nash" gain="7" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="1" ballon="81" dcontext="4">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="19" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Kai McAllister" gain="65" score="N"></kret>
  <tackle team="BRAM" name="Kyle Rhodes" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Trey Barlow" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="65" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Caleb Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="68" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="7" ballon="68" dcontext="3L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Cody Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="83" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="9" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Grant O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="92" dcontext="2S">
  <rush team="CORRIN" name="Eli Sutton" gain="2" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Carl Dalton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="6" ballon="94" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="-3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Dale Fletcher" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="91" dcontext="2L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="9" ballon="91" dcontext="3L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="2" ballon="98" dcontext="4">
  <fga team="CORRIN" name="Brent Farrow" gain="19" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Alan Sutton" gain="29" score="N"></kret>
  <tackle team="CORRIN" name="Lamar Lowry" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="41" dcontext="2L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="PF" pentype="Personal foul" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="70" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="9" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="79" dcontext="2S">
  <rush team="BRAM" name="Ben Knox" gain="9" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Dean Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="88" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="88" dcontext="2L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="88" dcontext="3L">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="3" ballon="95" dcontext="4">
  <penalty team="BRAM" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="4" togo="8" ballon="90" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="27" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="29" dcontext="2M">
  <rush team="CORRIN" name="Paul Yorke" gain="6" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="CORRIN" name="Eli Sutton" gain="26" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="7" first="N" score="N"></rush>
  <tackle team="BRAM" name="Carl Dalton" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="68" dcontext="2M">
  <rush team="CORRIN" name="Paul Yorke" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Eric Underwood" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="ILB" pentype="Illegal block" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="4" ballon="67" dcontext="3M">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="4" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Baines" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="71" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="76" dcontext="2M">
  <rush team="CORRIN" name="Paul Yorke" gain="23" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="1" ballon="99" dcontext="1">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="1" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="10" score="N"></kret>
  <tackle team="CORRIN" name="Dean Dorsey" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="12" dcontext="1">
  <pass team="BRAM" qbname="Ben Knox" gain="-3" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Jordan Sawyer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="13" ballon="9" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Parrish" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="11" ballon="11" dcontext="3L">
  <rush team="BRAM" name="Eric Wilder" gain="0" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="11" ballon="11" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="43" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="46" dcontext="1">
  <rush team="CORRIN" name="Eli Sutton" gain="5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="51" dcontext="2M">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Baines" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Alan Sutton" gain="31" score="N"></kret>
  <tackle team="CORRIN" name="Blake Burke" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="49" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="FM" pentype="Face mask" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="85" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="86" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="9" ballon="86" dcontext="3L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="8" ballon="87" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="30" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Kai McAllister" gain="63" score="N"></kret>
  <tackle team="BRAM" name="Cody Maddox" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="65" dcontext="1">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="81" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="7" first="N" score="N"></rush>
  <tackle team="BRAM" name="Alan Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="88" dcontext="2M">
  <tackle team="BRAM" name="Alan Gibbs" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="FM" pentype="Face mask" result="O" yards="0" first="N"></penalty>
  <penalty team="CORRIN" code="OH" pentype="Holding" result="O" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="3" ballon="88" dcontext="2M">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="90" dcontext="3S">
  <rush team="CORRIN" name="Paul Yorke" gain="10" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Alan Sutton" gain="27" score="N"></kret>
  <tackle team="CORRIN" name="Paul Yorke" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Hank Emery" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="39" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Blake Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="53" dcontext="1">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="53" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="53" dcontext="3L">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Knox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="61" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="39" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="-2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="12" ballon="18" dcontext="2L">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="N" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="26" dcontext="3M">
  <penalty team="CORRIN" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="9" ballon="21" dcontext="3L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Dale Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="BRAM" name="Dale Fletcher" gain="5" score="N"></iret>
  <tackle team="CORRIN" name="Ben Warren" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="48" dcontext="2L">
  <tackle team="CORRIN" name="Sam Wilder" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="58" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="9" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Jalen Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="67" dcontext="2S">
  <rush team="BRAM" name="Cody Nash" gain="7" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="74" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="78" dcontext="2M">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="20" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Owen Conway" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="2" ballon="98" dcontext="1">
  <tackle team="CORRIN" name="Grant Shaw" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="12" ballon="88" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="CORRIN" name="Jalen Emery" gain="14" score="N"></iret>
  <tackle team="BRAM" name="Eric Wilder" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="15" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="22" dcontext="2M">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Grant O'Dell" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="29" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Jordan Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="40" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="40" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="40" dcontext="3L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Baines" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="54" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="56" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="61" dcontext="3M">
  <rush team="CORRIN" name="Sam Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Grant O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="1" ballon="63" dcontext="4">
  <rush team="CORRIN" name="Eli Sutton" gain="4" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Cody Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="67" dcontext="1">
  <rush team="CORRIN" name="Nate Barlow" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Cody Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="67" dcontext="2L">
  <tackle team="BRAM" name="Kyle Rhodes" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="20" ballon="57" dcontext="2L">
  <rush team="CORRIN" name="Paul Yorke" gain="7" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="13" ballon="64" dcontext="3L">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Baines" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="8" ballon="69" dcontext="4">
  <fga team="CORRIN" name="Brent Farrow" gain="48" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="19" score="N"></kret>
  <tackle team="CORRIN" name="Caleb Ellis" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="19" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="-1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Dean Dorsey" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="18" dcontext="2L">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="22" dcontext="3L">
  <pass team="BRAM" name="Joel Tucker" qbname="Ben Knox" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Parrish" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="4" ballon="25" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="50" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="8" score="N"></pret>
  <tackle team="BRAM" name="Terrell Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="33" dcontext="1">
  <tackle team="BRAM" name="Trey Barlow" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="20" ballon="23" dcontext="1">
  <pass team="CORRIN" name="Wade Yates" qbname="Eli Sutton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="BRAM" name="Marcus Marsh" gain="51" score="Y"></iret>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Kai McAllister" gain="29" score="N"></kret>
  <tackle team="BRAM" name="Kyle Rhodes" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="29" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Baines" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="38" dcontext="2S">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="1" ballon="38" dcontext="3S">
  <rush team="CORRIN" name="Nate Barlow" gain="4" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Alan Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="-2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="40" dcontext="2L">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="50" dcontext="3S">
  <rush team="CORRIN" name="Sam Ingram" gain="50" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="11" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Parrish" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="47" dcontext="2L">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Blake Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="57" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="40" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="3" ballon="97" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="3" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Ben Warren" gain="6" score="N"></kret>
  <tackle team="BRAM" name="Cody Maddox" context="NETRCV" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="59" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Marcus Sawyer" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Jared Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="64" dcontext="2M">
  <rush team="CORRIN" name="Eli Sutton" gain="18" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="82" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="11" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="7" ballon="93" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="95" dcontext="2M">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="5" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="31" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Owen Conway" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="56" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Jalen Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
</dunmarsh>
