<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W08G4">
<venue gameid="23W08G4" date="10/21/2023" visid="RAVEN" homeid="KES" visname="Ravensmoor" homename="Kestrel Bay"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="10" score="N"></kret>
  <tackle team="RAVEN" name="Aaron Monroe" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="10" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="24" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="19" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="43" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="36" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="79" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="2" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jalen Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Carl Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="81" dcontext="2L">
  <rush team="KES" name="Kai Thorne" gain="19" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="RAVEN" name="Nate Becker" gain="20" score="N"></kret>
  <tackle team="KES" name="René Lavoie" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Lamar Crane" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="29" dcontext="1">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="27" dcontext="2L">
  <penalty team="RAVEN" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="17" ballon="22" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="15" ballon="24" dcontext="3L">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Trey Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="7" ballon="32" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="46" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="22" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="18" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Mason Boyd" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="40" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="RAVEN" name="Jordan Archer" gain="31" score="N"></iret>
  <tackle team="KES" name="Adam Ramsey" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="72" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="71" dcontext="2L">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="11" ballon="71" dcontext="3L">
  <rush team="RAVEN" name="Wade Pike" gain="9" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="2" ballon="80" dcontext="4">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Lamar Crane" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="7" ballon="93" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="5" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="98" dcontext="2S">
  <rush team="RAVEN" name="Damon Wilder" gain="2" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="10" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Miles Burke" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="RAVEN" name="Alan Underwood" gain="3" score="N"></fret>
  <tackle team="KES" name="Jamal Mercer" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="68" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="7" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="75" dcontext="2M">
  <penalty team="KES" code="ENC" pentype="Encroachment" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="80" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="UNS" pentype="Unsportsmanlike" result="A" yards="8" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="9" ballon="91" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="7" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="98" dcontext="2S">
  <pass team="RAVEN" qbname="Carl Kendall" gain="-3" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Jordan Knox" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="95" dcontext="3M">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="4" togo="5" ballon="95" dcontext="4">
  <fga team="RAVEN" name="Reggie Carver" gain="22" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="9" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="34" dcontext="2S">
  <rush team="KES" name="René Lavoie" gain="-1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Mason Boyd" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="33" dcontext="3S">
  <rush team="KES" name="René Lavoie" gain="7" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Miles Ingram" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="40" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
  <penalty team="KES" code="OPI" pentype="Pass interference" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="10" ballon="40" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Alan Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="47" dcontext="3M">
  <rush team="KES" name="René Lavoie" gain="5" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Sutton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="0" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="52" dcontext="2L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="55" dcontext="3L">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="11" ballon="51" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="34" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="15" dcontext="1">
  <pass team="RAVEN" name="Nate Becker" qbname="Carl Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="15" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="10" ballon="15" dcontext="3L">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="30" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="45" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="48" dcontext="2L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="7" ballon="48" dcontext="3L">
  <rush team="RAVEN" name="Damon Wilder" gain="-4" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="11" ballon="44" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="42" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="14" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="14" dcontext="2L">
  <tackle team="RAVEN" name="Miles Burke" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="ILB" pentype="Illegal block" result="A" yards="7" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="17" ballon="7" dcontext="2L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="9" first="N" score="N" result="FUMB"></pass>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <tackle team="RAVEN" name="Caleb Ford" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="8" ballon="16" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="5" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="3" ballon="21" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="39" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="40" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="41" dcontext="2L">
  <tackle team="KES" name="Hank Jarvis" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="OH" pentype="Holding" result="O" yards="0" first="N"></penalty>
  <penalty team="KES" code="DH" pentype="Holding" result="O" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="9" ballon="41" dcontext="2L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="KES" name="Keith Ramsey" gain="52" score="Y"></iret>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="24" dcontext="2L">
  <rush team="RAVEN" name="Damon Wilder" gain="-2" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="13" ballon="22" dcontext="3L">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="9" ballon="26" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="42" first="N" inside20="N"></punt>
  <pret team="KES" name="Keith Ramsey" gain="1" score="N"></pret>
  <tackle team="RAVEN" name="Jordan Archer" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="11" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Derek Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="48" dcontext="2M">
  <rush team="KES" name="Kai Thorne" gain="0" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="48" dcontext="3M">
  <tackle team="RAVEN" name="Mason Boyd" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="RTP" pentype="Roughing passer" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="63" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="75" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="76" dcontext="2L">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="9" ballon="76" dcontext="3L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="2" ballon="83" dcontext="4">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="1" togo="10" ballon="17" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="-5" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="15" ballon="12" dcontext="2L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="18" dcontext="3L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="4" togo="9" ballon="18" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="53" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="29" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Brent McAllister" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Aaron Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="37" dcontext="2S">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Keith Hale" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="53" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="9" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Keith Hale" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="62" dcontext="2S">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="2" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Lamar Crane" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="32" dcontext="2M">
  <rush team="RAVEN" name="Damon Wilder" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="31" dcontext="3M">
  <rush team="RAVEN" name="Damon Wilder" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="3" ballon="32" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="50" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="18" dcontext="1">
  <pass team="KES" qbname="Jalen Ramsey" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="RAVEN" name="Victor Osborne" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="19" ballon="9" dcontext="2L">
  <tackle team="RAVEN" name="Miles Ingram" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="19" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Aaron Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Keith Hale" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="32" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Ben Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="33" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="-1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Miles Ingram" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="10" ballon="32" dcontext="3L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="14" ballon="28" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="31" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="51" dcontext="1">
  <tackle team="KES" name="Trey Rowe" context="PEN" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Felix Archer" context="PEN" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <penalty team="KES" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="63" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="64" dcontext="3L">
  <pass team="RAVEN" qbname="Carl Kendall" gain="-4" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="11" ballon="60" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="40" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="-4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="14" ballon="16" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="12" ballon="18" dcontext="3L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="9" ballon="21" dcontext="4">
  <penalty team="KES" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="14" ballon="16" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="40" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Hank Osborne" gain="3" score="N"></pret>
  <tackle team="KES" name="Jordan Kendall" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Adam Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Andre Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="50" dcontext="2L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="63" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="67" dcontext="2M">
  <tackle team="KES" name="Lamar Crane" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="RAVEN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="16" ballon="57" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jordan Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="10" ballon="63" dcontext="3L">
  <rush team="RAVEN" name="Wade Pike" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="7" ballon="66" dcontext="4">
  <fga team="RAVEN" name="Reggie Carver" gain="51" score="N" result="MISSED"></fga>
</play>
<play qtr="3" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Keith Hale" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="45" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="0" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="45" dcontext="3M">
  <rush team="KES" name="Kai Thorne" gain="6" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="12" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="63" dcontext="1">
  <pass team="KES" qbname="Jalen Ramsey" gain="-3" first="N" score="N" result="SACK"></pass>
  <tackle team="RAVEN" name="Aaron Monroe" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="13" ballon="60" dcontext="2L">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="11" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="71" dcontext="3S">
  <pass team="KES" qbname="Jalen Ramsey" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="RAVEN" name="Alan Underwood" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="10" ballon="63" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="25" first="N" inside20="Y"></punt>
  <pret team="RAVEN" name="Miles Burke" gain="7" score="N"></pret>
  <tackle team="KES" name="Jamal Whitfield" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="19" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="22" dcontext="2L">
  <penalty team="KES" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Nate Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="50" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="17" first="N" score="N" result="FUMB"></pass>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="KES" name="Nate Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <fret team="KES" name="Andre Porter" gain="25" score="N"></fret>
  <tackle team="RAVEN" name="Alan Graves" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="58" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="58" dcontext="3L">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="69" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Aaron Monroe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="76" dcontext="2M">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="20" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="4" ballon="96" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="4" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="RAVEN" name="Zach Whitfield" gain="31" score="N"></kret>
  <tackle team="KES" name="Jamal Whitfield" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="40" dcontext="2S">
  <rush team="RAVEN" name="Wade Pike" gain="6" first="Y" score="N"></rush>
  <tackle team="KES" name="Jordan Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="46" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="50" dcontext="2M">
  <rush team="RAVEN" name="Wade Pike" gain="9" first="Y" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="59" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="-4" first="N" score="N"></rush>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="14" ballon="55" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="13" ballon="56" dcontext="3L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
  <penalty team="RAVEN" code="ILB" pentype="Illegal block" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="4" togo="13" ballon="56" dcontext="4">
  <penalty team="KES" code="RRK" pentype="Roughing kicker" result="A" special="K" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="71" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="77" dcontext="2M">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Nate Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="3" ballon="78" dcontext="3M">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="3" ballon="78" dcontext="4">
  <fga team="RAVEN" name="Reggie Carver" gain="39" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="KES" name="Reggie Wyatt" gain="0" score="N"></kret>
  <tackle team="RAVEN" name="Derek Dorsey" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="4" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="10" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="14" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="6" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Carl Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="20" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="4" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Sutton" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="24" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="5" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jalen Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="29" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="-1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Miles Burke" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="6" ballon="28" dcontext="3M">
  <rush team="KES" name="Kai Thorne" gain="6" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Keith Hale" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Mason Boyd" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="KES" name="Lance Garner" gain="6" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="40" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="2" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Alan Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="42" dcontext="3S">
  <rush team="KES" name="René Lavoie" gain="0" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="2" ballon="42" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="44" first="N" inside20="Y"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="14" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
