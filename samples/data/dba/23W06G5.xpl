<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W06G5">
<venue gameid="23W06G5" date="10/07/2023" visid="RAVEN" homeid="BRAM" visname="Ravensmoor" homename="Bramley"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="RAVEN" name="Zach Whitfield" gain="34" score="N"></kret>
  <tackle team="BRAM" name="Terrell Garner" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="11" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="RAVEN" name="Damon Wilder" qbname="Carl Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="47" dcontext="2L">
  <pass team="RAVEN" qbname="Carl Kendall" gain="-4" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="14" ballon="43" dcontext="3L">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Isaac Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="4" ballon="53" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="47" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Alan Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="24" dcontext="2M">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="6" ballon="24" dcontext="3M">
  <rush team="BRAM" name="Alan Sutton" gain="4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Ben Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="2" ballon="28" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="52" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="15" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Cody Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="35" dcontext="1">
  <tackle team="BRAM" name="Trey Barlow" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Caleb Garner" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="RAVEN" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="20" ballon="25" dcontext="1">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="BRAM" name="Isaac Garner" gain="2" score="N"></iret>
  <tackle team="RAVEN" name="Chris Walker" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="64" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jalen Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="68" dcontext="2M">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Jordan Archer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="76" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="24" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="27" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="7" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jared Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="34" dcontext="3S">
  <rush team="RAVEN" name="Zach Whitfield" gain="11" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="RAVEN" name="Derek Bradley" qbname="Carl Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="45" dcontext="2L">
  <penalty team="RAVEN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="15" ballon="40" dcontext="2L">
  <penalty team="RAVEN" code="ILM" pentype="Ineligible downfield" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="20" ballon="35" dcontext="2L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="17" ballon="38" dcontext="3L">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="17" ballon="38" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="47" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Trey Barlow" gain="8" score="N"></pret>
  <tackle team="RAVEN" name="Miles Burke" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Sutton" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="23" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="-3" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Sutton" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="20" dcontext="2L">
  <pass team="BRAM" name="Noah Osborne" qbname="Ben Knox" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Sutton" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Miles Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="9" ballon="24" dcontext="3L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Jordan Archer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="4" ballon="29" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="38" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Miles Burke" gain="9" score="N"></pret>
  <cont team="RAVEN" name="Mason Boyd" gain="20" first="N" score="N"></cont>
  <tackle team="BRAM" name="Terrell Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="62" dcontext="1">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="62" dcontext="2L">
  <pass team="RAVEN" name="Wade Pike" qbname="Dale Rowe" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="78" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="BRAM" name="Trey Barlow" gain="5" score="N"></iret>
  <tackle team="RAVEN" name="Blake Thackeray" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="13" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="14" dcontext="2L">
  <pass team="BRAM" name="Joel Tucker" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="9" ballon="14" dcontext="3L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Alan Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="10" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="37" dcontext="2L">
  <penalty team="BRAM" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="15" ballon="32" dcontext="2L">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="68" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="RAVEN" name="Zach Whitfield" gain="20" score="N"></kret>
  <tackle team="BRAM" name="Terrell Garner" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="27" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="33" dcontext="2M">
  <tackle team="BRAM" name="Dale Fletcher" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="14" ballon="23" dcontext="2L">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Cody Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="10" ballon="27" dcontext="3L">
  <rush team="RAVEN" name="Blake Thackeray" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="6" ballon="31" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="45" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Derek Nash" gain="6" score="N"></pret>
  <tackle team="RAVEN" name="Blake Thackeray" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="30" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="-2" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="28" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Jordan Archer" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="14" ballon="26" dcontext="3L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Jordan Archer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="5" ballon="35" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="37" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="-4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="14" ballon="24" dcontext="2L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="BRAM" name="Caleb Garner" gain="27" score="N"></iret>
  <tackle team="RAVEN" name="Blake Thackeray" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="70" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="10" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="80" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="80" dcontext="2L">
  <rush team="BRAM" name="Alan Sutton" gain="7" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Blake Sutton" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="87" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="4" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Blake Sutton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Mason Boyd" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="9" ballon="91" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="93" dcontext="2L">
  <rush team="BRAM" name="Ben Knox" gain="2" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Victor Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="5" ballon="95" dcontext="3M">
  <rush team="BRAM" name="Ben Knox" gain="2" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Sutton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Ben Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="3" ballon="97" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="20" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="RAVEN" name="Nate Becker" gain="36" score="N"></kret>
  <tackle team="BRAM" name="Trey Barlow" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="47" dcontext="2L">
  <pass team="RAVEN" name="Nate Becker" qbname="Carl Kendall" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Reggie Talley" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="55" dcontext="3M">
  <rush team="RAVEN" name="Wade Pike" gain="8" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Eric Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="63" dcontext="1">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="73" dcontext="1">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="73" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="-4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Carl Dalton" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="14" ballon="69" dcontext="3L">
  <rush team="RAVEN" name="Wade Pike" gain="5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="9" ballon="74" dcontext="4">
  <fga team="RAVEN" name="Reggie Carver" gain="43" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Alan Sutton" gain="13" score="N"></kret>
  <tackle team="RAVEN" name="Mason Boyd" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Aaron Monroe" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="13" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="RAVEN" name="Miles Ingram" gain="27" score="N"></iret>
  <tackle team="BRAM" name="Nate Tucker" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="3" ballon="97" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="-5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Eric Underwood" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="92" dcontext="2L">
  <penalty team="RAVEN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="13" ballon="87" dcontext="2L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="13" ballon="87" dcontext="3L">
  <pass team="RAVEN" qbname="Carl Kendall" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Jordan Whitfield" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="21" ballon="79" dcontext="4">
  <fga team="RAVEN" name="Reggie Carver" gain="38" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Alan Sutton" gain="25" score="N"></kret>
  <tackle team="RAVEN" name="Jordan Archer" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="32" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Mason Boyd" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="34" dcontext="2L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Mason Boyd" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="12" ballon="30" dcontext="3L">
  <rush team="BRAM" name="Cody Nash" gain="4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Victor Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Mason Boyd" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="8" ballon="34" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="46" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Hank Osborne" gain="9" score="N"></pret>
  <tackle team="BRAM" name="Grant O'Dell" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="29" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Isaac Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Victor Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="29" dcontext="2M">
  <rush team="BRAM" name="Cody Nash" gain="1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Miles Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="5" ballon="30" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Ben Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="1" ballon="34" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="43" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Hank Osborne" gain="5" score="N"></pret>
  <tackle team="BRAM" name="Caleb Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Alan Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="30" dcontext="2L">
  <rush team="RAVEN" name="Carl Kendall" gain="15" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="52" dcontext="2M">
  <rush team="RAVEN" name="Blake Thackeray" gain="1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Grant O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="53" dcontext="3S">
  <penalty team="RAVEN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="7" ballon="48" dcontext="3L">
  <pass team="RAVEN" qbname="Carl Kendall" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="RAVEN" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="17" ballon="38" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="48" first="N" inside20="Y"></punt>
  <pret team="BRAM" name="Trey Barlow" gain="4" score="N"></pret>
  <tackle team="RAVEN" name="Miles Ingram" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Jordan Archer" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="18" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="5" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="23" dcontext="2M">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="23" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Keith Hale" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="46" dcontext="1">
  <tackle team="RAVEN" name="Carl Decker" context="PEN" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Jordan Archer" context="PEN" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <penalty team="RAVEN" code="RTP" pentype="Roughing passer" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Derek Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="62" dcontext="2L">
  <penalty team="RAVEN" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="4" ballon="67" dcontext="2M">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Aaron Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="78" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="5" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jalen Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Sutton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="5" ballon="83" dcontext="2M">
  <penalty team="BRAM" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="10" ballon="78" dcontext="2L">
  <tackle team="RAVEN" name="Keith Hale" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="88" dcontext="1">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="88" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Derek Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Sutton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="92" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Derek Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="5" ballon="93" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="24" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="8" first="N" score="N" result="FUMB"></pass>
  <tackle team="BRAM" name="Isaac Garner" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="BRAM" name="Kyle Rhodes" gain="4" score="N"></fret>
  <tackle team="RAVEN" name="Derek Bradley" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="71" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="-6" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Derek Dorsey" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="16" ballon="65" dcontext="2L">
  <rush team="BRAM" name="Eric Wilder" gain="9" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Keith Hale" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="74" dcontext="3L">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="84" dcontext="1">
  <pass team="BRAM" qbname="Ben Knox" gain="-3" first="N" score="N" result="SACK"></pass>
  <tackle team="RAVEN" name="Victor Osborne" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="13" ballon="81" dcontext="2L">
  <pass team="BRAM" name="Joel Tucker" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="13" ballon="81" dcontext="3L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="13" ballon="81" dcontext="4">
  <penalty team="RAVEN" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="8" ballon="86" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="31" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="RAVEN" name="Nate Becker" gain="27" score="N"></kret>
  <tackle team="BRAM" name="Trey Barlow" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="33" dcontext="1">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="33" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="7" first="N" score="N"></rush>
  <tackle team="BRAM" name="Carl Dalton" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="40" dcontext="3M">
  <rush team="RAVEN" name="Wade Pike" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jared Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="3" ballon="40" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="46" first="N" inside20="Y"></punt>
  <pret team="BRAM" name="Derek Nash" gain="3" score="N"></pret>
  <tackle team="RAVEN" name="Miles Ingram" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="17" dcontext="1">
  <pass team="BRAM" qbname="Ben Knox" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="BRAM" code="ING" pentype="Intentional grounding" result="A" yards="8" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="18" ballon="9" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Keith Hale" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Sutton" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="17" ballon="10" dcontext="3L">
  <rush team="BRAM" name="Eric Wilder" gain="-1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Ben Underwood" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="18" ballon="9" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="41" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Miles Burke" gain="8" score="N"></pret>
  <tackle team="BRAM" name="Isaac Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="58" dcontext="2L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
  <penalty team="RAVEN" code="OPI" pentype="Pass interference" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="10" ballon="58" dcontext="3L">
  <rush team="RAVEN" name="Damon Wilder" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Cody Maddox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="8" ballon="60" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="40" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="-2" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Derek Dorsey" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="18" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Aaron Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="33" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="RAVEN" name="Miles Burke" gain="9" score="N"></iret>
  <tackle team="BRAM" name="Evan Coles" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="9" first="N" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="70" dcontext="2S">
  <tackle team="BRAM" name="Eric Underwood" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="11" ballon="60" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="40" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="21" score="N"></kret>
  <tackle team="RAVEN" name="Derek Dorsey" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="30" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="5" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Miles Ingram" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="35" dcontext="2M">
  <rush team="BRAM" name="Cody Nash" gain="6" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Alan Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="7" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Mason Boyd" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="48" dcontext="2M">
  <penalty team="RAVEN" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="58" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="7" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="65" dcontext="2M">
  <rush team="BRAM" name="Cody Nash" gain="3" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Alan Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="68" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="3" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Victor Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="71" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="7" ballon="71" dcontext="3L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="RAVEN" name="Miles Ingram" gain="10" score="N"></iret>
  <tackle team="BRAM" name="Cody Nash" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="32" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="38" dcontext="2M">
  <rush team="RAVEN" name="Damon Wilder" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="37" dcontext="3M">
  <pass team="RAVEN" qbname="Carl Kendall" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Alan Gibbs" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="11" ballon="31" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="42" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Derek Nash" gain="5" score="N"></pret>
  <tackle team="RAVEN" name="Caleb Ford" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="RAVEN" name="Caleb Ford" gain="3" score="N"></iret>
  <tackle team="BRAM" name="Eric Wilder" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="47" dcontext="2L">
  <rush team="RAVEN" name="Zach Whitfield" gain="5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Caleb Garner" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <tackle team="BRAM" name="Marcus Marsh" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="52" dcontext="3S">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="4" togo="2" ballon="52" dcontext="4">
  <pass team="RAVEN" name="Damon Wilder" qbname="Carl Kendall" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Dale Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="66" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="19" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Carl Dalton" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="85" dcontext="1">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="10" ballon="85" dcontext="2L">
  <pass team="RAVEN" qbname="Carl Kendall" gain="-4" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Jordan Whitfield" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="14" ballon="81" dcontext="3L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Jordan Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="7" ballon="88" dcontext="4">
  <rush team="RAVEN" name="Wade Pike" gain="0" first="N" score="N"></rush>
  <tackle team="BRAM" name="Caleb Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="12" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Derek Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="13" dcontext="2L">
  <rush team="BRAM" name="Cody Nash" gain="5" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Alan Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
</dunmarsh>
