<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W07G3">
<venue gameid="23W07G3" date="10/14/2023" visid="CORRIN" homeid="KES" visname="Corrin State" homename="Kestrel Bay"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Ben Warren" gain="6" score="N"></kret>
  <tackle team="KES" name="Keith Ramsey" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="16" dcontext="1">
  <tackle team="KES" name="Trey Rowe" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="KES" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="26" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="26" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="26" dcontext="3L">
  <pass team="CORRIN" name="Kai McAllister" qbname="Eli Sutton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="4" togo="10" ballon="26" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="38" first="N" inside20="N"></punt>
  <pret team="KES" name="Garrett Decker" gain="8" score="N"></pret>
  <tackle team="CORRIN" name="Caleb Ellis" context="PUNT" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="CORRIN" name="Owen Conway" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="56" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="5" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="61" dcontext="2M">
  <rush team="CORRIN" name="Paul Yorke" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="64" dcontext="3S">
  <rush team="CORRIN" name="Paul Yorke" gain="5" first="Y" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="69" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="73" dcontext="2M">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="6" ballon="73" dcontext="3M">
  <rush team="CORRIN" name="Eli Sutton" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="3" ballon="76" dcontext="4">
  <fga team="CORRIN" name="Brent Farrow" gain="41" score="N" result="MISSED"></fga>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="8" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Parrish" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="39" dcontext="2S">
  <rush team="KES" name="Lance Garner" gain="6" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="49" dcontext="2M">
  <tackle team="CORRIN" name="Lamar Lowry" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="CLIP" pentype="Clipping" result="A" yards="15" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="21" ballon="34" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="6" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="15" ballon="40" dcontext="3L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="7" ballon="48" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="43" first="N" inside20="Y"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="3" score="N"></pret>
  <tackle team="KES" name="Jamal Whitfield" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="René Lavoie" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="12" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="15" dcontext="2L">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="7" ballon="15" dcontext="3L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Trey Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="PF" pentype="Personal foul" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Trey Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="53" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="53" dcontext="2L">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="53" dcontext="3L">
  <penalty team="KES" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="5" ballon="58" dcontext="3M">
  <rush team="CORRIN" name="Paul Yorke" gain="5" first="Y" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="63" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="65" dcontext="2L">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="72" dcontext="3S">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="Y" score="N"></rush>
  <tackle team="KES" name="Jordan Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="80" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="79" dcontext="2L">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="11" ballon="79" dcontext="3L">
  <rush team="CORRIN" name="Paul Yorke" gain="9" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="2" ballon="88" dcontext="4">
  <tackle team="KES" name="Wade Bishop" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="4" togo="12" ballon="78" dcontext="4">
  <fga team="CORRIN" name="Brent Farrow" gain="39" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="28" dcontext="2L">
  <tackle team="CORRIN" name="Lamar Sawyer" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Knox" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="KES" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="17" ballon="18" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="9" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="8" ballon="27" dcontext="3L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Sam Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="39" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="39" dcontext="2L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="12" ballon="37" dcontext="3L">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="2" ballon="47" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="47" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="6" dcontext="1">
  <penalty team="KES" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="5" ballon="11" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="5" ballon="11" dcontext="2M">
  <penalty team="KES" code="ENC" pentype="Encroachment" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="16" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="N" score="N"></rush>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="24" dcontext="2S">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="2" ballon="24" dcontext="3S">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="1" ballon="25" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="45" first="N" inside20="N"></punt>
  <pret team="KES" name="Keith Ramsey" gain="1" score="N"></pret>
  <tackle team="CORRIN" name="Hank Emery" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Blake Burke" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="35" dcontext="2M">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Blake Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="53" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Brent McAllister" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="53" dcontext="2L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="53" dcontext="3L">
  <penalty team="KES" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="15" ballon="48" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="12" ballon="51" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="34" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Hank Emery" gain="10" score="N"></pret>
  <tackle team="KES" name="René Lavoie" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="CORRIN" name="Nate Barlow" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="24" dcontext="2L">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="28" dcontext="3L">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="4" togo="7" ballon="28" dcontext="4">
  <penalty team="KES" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="4" togo="2" ballon="33" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="36" first="N" inside20="N"></punt>
  <pret team="KES" name="Keith Ramsey" gain="12" score="N"></pret>
  <tackle team="CORRIN" name="Terrell Knox" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Aaron Barlow" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="10" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Grant Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="53" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="54" dcontext="2L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="39" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Jalen Emery" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="7" ballon="93" dcontext="1">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="7" ballon="93" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="7" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Ben Warren" gain="17" score="N"></kret>
  <tackle team="KES" name="Andre Porter" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="23" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="23" dcontext="2L">
  <penalty team="CORRIN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="15" ballon="18" dcontext="2L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="KES" name="Wade Bishop" gain="2" score="N"></iret>
  <tackle team="CORRIN" name="Wade Yates" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="70" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="77" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="3" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Parrish" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="80" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="84" dcontext="2M">
  <tackle team="CORRIN" name="Aaron Barlow" context="PEN" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="FM" pentype="Face mask" result="A" yards="8" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="8" ballon="92" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Hank Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="97" dcontext="2M">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="3" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Ben Warren" gain="22" score="N"></kret>
  <tackle team="KES" name="Jamal Whitfield" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="ILB" pentype="Illegal block" result="A" special="K" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="21" dcontext="1">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="21" dcontext="2L">
  <rush team="CORRIN" name="Paul Yorke" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="22" dcontext="3L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="72" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="6" ballon="94" dcontext="1">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="6" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="14" score="N"></kret>
  <tackle team="CORRIN" name="Terrell Knox" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="14" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="7" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="21" dcontext="2M">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Blake Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="30" dcontext="1">
  <tackle team="CORRIN" name="Lamar Lowry" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="ILM" pentype="Ineligible downfield" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="15" ballon="25" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="15" ballon="25" dcontext="2L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="14" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Grant Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="39" dcontext="3S">
  <rush team="KES" name="René Lavoie" gain="6" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="56" dcontext="1">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="64" dcontext="2S">
  <rush team="KES" name="Kai Thorne" gain="0" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="64" dcontext="3S">
  <tackle team="CORRIN" name="Grant Shaw" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="74" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="26" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="CORRIN" qbname="Eli Sutton" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Seth Decker" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="20" ballon="15" dcontext="2L">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="KES" name="Grant Sawyer" gain="2" score="N"></iret>
  <tackle team="CORRIN" name="Marcus Sawyer" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="82" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="0" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="82" dcontext="2L">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Aaron Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="85" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="90" dcontext="4">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="1" togo="10" ballon="10" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="10" dcontext="2L">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="10" dcontext="3L">
  <pass team="CORRIN" name="Wade Yates" qbname="Eli Sutton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="4" togo="10" ballon="10" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="37" first="N" inside20="N"></punt>
  <pret team="KES" name="Keith Ramsey" gain="3" score="N"></pret>
  <tackle team="CORRIN" name="Owen Conway" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="56" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="CORRIN" name="Terrell Parrish" gain="17" score="N"></iret>
  <tackle team="KES" name="René Lavoie" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="54" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="60" dcontext="2M">
  <rush team="CORRIN" name="Paul Yorke" gain="6" first="Y" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="66" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Marcus Sawyer" gain="34" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" qbname="Jalen Ramsey" gain="-4" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Lamar Sawyer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="14" ballon="21" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="10" ballon="25" dcontext="3L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="33" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="49" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="10" score="N"></pret>
  <tackle team="KES" name="Grant Sawyer" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="28" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="34" dcontext="2M">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="4" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Lamar Crane" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="38" dcontext="1">
  <tackle team="KES" name="Wade Bishop" context="PEN" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="KES" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="CORRIN" name="Eli Sutton" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="48" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="52" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="9" score="N"></kret>
  <tackle team="CORRIN" name="Terrell Knox" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="14" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="0" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="14" dcontext="2L">
  <penalty team="KES" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="15" ballon="9" dcontext="2L">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="19" ballon="5" dcontext="3L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Parrish" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="14" ballon="10" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="33" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Hank Emery" gain="9" score="N"></pret>
  <tackle team="KES" name="Lance Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="66" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="70" dcontext="2M">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="KES" name="Jamal Whitfield" gain="9" score="N"></iret>
  <tackle team="CORRIN" name="Ben Warren" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="12" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="38" dcontext="2M">
  <tackle team="CORRIN" name="Hank Abbott" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="15" ballon="28" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="15" ballon="28" dcontext="3L">
  <penalty team="KES" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="20" ballon="23" dcontext="3L">
  <rush team="KES" name="Jalen Ramsey" gain="-2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Emery" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="22" ballon="21" dcontext="4">
  <penalty team="CORRIN" code="RRK" pentype="Roughing kicker" result="A" special="K" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="36" dcontext="2L">
  <tackle team="CORRIN" name="Aaron Barlow" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Dean Dorsey" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="CORRIN" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="46" dcontext="1">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Jordan Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="48" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Grant Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="CORRIN" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="65" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="65" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Aaron Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="67" dcontext="3L">
  <rush team="KES" name="Jalen Ramsey" gain="10" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Dean Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="77" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="8" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Grant Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="85" dcontext="2S">
  <tackle team="CORRIN" name="Caleb Ellis" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="FM" pentype="Face mask" result="A" yards="7" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="8" ballon="92" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="99" dcontext="2S">
  <rush team="KES" name="Kai Thorne" gain="0" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Jalen Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="1" ballon="99" dcontext="3S">
  <rush team="KES" name="René Lavoie" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="PF" pentype="Personal foul" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="44" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="44" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Hank Jarvis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="9" ballon="45" dcontext="3L">
  <rush team="CORRIN" name="Eli Sutton" gain="5" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="4" ballon="50" dcontext="4">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="1" togo="10" ballon="50" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="50" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="55" dcontext="3M">
  <rush team="KES" name="Kai Thorne" gain="8" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Hank Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="63" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Parrish" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="69" dcontext="2M">
  <rush team="KES" name="Kai Thorne" gain="1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="3" ballon="70" dcontext="3M">
  <rush team="KES" name="Jalen Ramsey" gain="14" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Grant Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="84" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="9" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Jalen Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
</dunmarsh>
