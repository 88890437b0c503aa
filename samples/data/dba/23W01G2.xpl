<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W01G2">
<venue gameid="23W01G2" date="09/02/2023" visid="WESTBURY" homeid="CORRIN" visname="Westbury College" homename="Corrin State"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="WESTBURY" name="Ryan Bishop" qbname="Blake Shaw" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Aaron Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="27" dcontext="2L">
  <pass team="WESTBURY" name="Eli Ellis" qbname="Blake Shaw" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Jordan Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="WESTBURY" name="Ryan Dalton" qbname="Blake Shaw" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="41" dcontext="2M">
  <pass team="WESTBURY" name="Paul Marsh" qbname="Blake Shaw" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="6" ballon="41" dcontext="3M">
  <rush team="WESTBURY" name="Paul Marsh" gain="7" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Grant Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="WESTBURY" name="Ryan Dalton" gain="7" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Dean Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="55" dcontext="2M">
  <rush team="WESTBURY" name="Blake Shaw" gain="2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Terrell Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="57" dcontext="3S">
  <tackle team="CORRIN" name="Lamar Sawyer" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="WESTBURY" code="CLIP" pentype="Clipping" result="A" yards="15" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="16" ballon="42" dcontext="3L">
  <pass team="WESTBURY" name="Jesse Bishop" qbname="Blake Shaw" gain="58" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Ben Warren" gain="15" score="N"></kret>
  <tackle team="WESTBURY" name="Evan Shaw" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="15" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="7" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Sam Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Paul Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="22" dcontext="2M">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Paul Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Paul Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="30" dcontext="1">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Eli Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Sam Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Darius Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Jared Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="51" dcontext="2S">
  <rush team="CORRIN" name="Paul Yorke" gain="2" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Jared Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="53" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="13" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="66" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="6" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Eli Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Dean Boyd" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="72" dcontext="2M">
  <rush team="CORRIN" name="Sam Ingram" gain="5" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Reggie McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="77" dcontext="1">
  <rush team="CORRIN" name="Nate Barlow" gain="9" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Sam Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Ben Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="86" dcontext="2S">
  <rush team="CORRIN" name="Sam Ingram" gain="3" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Paul Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="89" dcontext="1">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="89" dcontext="2L">
  <pass team="CORRIN" name="Kai McAllister" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="89" dcontext="3L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="11" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="WESTBURY" name="Reggie Chandler" gain="42" score="N"></kret>
  <tackle team="CORRIN" name="Caleb Ellis" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="WESTBURY" code="ILB" pentype="Illegal block" result="A" special="K" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="5" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="PF" pentype="Personal foul" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="53" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="55" dcontext="2L">
  <rush team="WESTBURY" name="Blake Shaw" gain="-7" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="15" ballon="48" dcontext="3L">
  <pass team="WESTBURY" name="Eli Ellis" qbname="Blake Shaw" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="15" ballon="48" dcontext="4">
  <punt team="WESTBURY" name="Trey Shaw" gain="43" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="9" dcontext="1">
  <rush team="CORRIN" name="Nate Barlow" gain="5" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Darius Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="14" dcontext="2M">
  <rush team="CORRIN" name="Ben Warren" gain="8" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Owen Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="22" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="3" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Ben Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="25" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Darius Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="3" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Kyle O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Reggie McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="37" dcontext="2L">
  <pass team="CORRIN" name="Paul Yorke" qbname="Eli Sutton" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Jared Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="44" dcontext="1">
  <pass team="CORRIN" qbname="Eli Sutton" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="CORRIN" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="20" ballon="34" dcontext="2L">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="33" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Paul Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="67" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="5" first="N" score="N" result="FUMB"></pass>
  <tackle team="WESTBURY" name="Ryan Oakes" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="WESTBURY" name="Evan Shaw" gain="24" score="N"></fret>
  <tackle team="CORRIN" name="Dale Hollis" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="WESTBURY" name="Blake Shaw" gain="7" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="59" dcontext="2M">
  <rush team="WESTBURY" name="Paul Marsh" gain="-3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="56" dcontext="3M">
  <rush team="WESTBURY" name="Paul Marsh" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="2" ballon="60" dcontext="4">
  <pass team="WESTBURY" name="Jesse Bishop" qbname="Blake Shaw" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="67" dcontext="1">
  <pass team="WESTBURY" qbname="Blake Shaw" gain="-3" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Jordan Sawyer" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="13" ballon="64" dcontext="2L">
  <rush team="WESTBURY" name="Paul Marsh" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="68" dcontext="3L">
  <rush team="WESTBURY" name="Blake Shaw" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Emery" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Parrish" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="5" ballon="72" dcontext="4">
  <fga team="WESTBURY" name="Jesse Wyatt" gain="45" score="N" result="MISSED"></fga>
</play>
<play qtr="2" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="35" dcontext="2L">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Sam Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="36" dcontext="3L">
  <pass team="CORRIN" name="Kai McAllister" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="9" ballon="36" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="36" first="N" inside20="N"></punt>
  <pret team="WESTBURY" name="Eli Ellis" gain="7" score="N"></pret>
  <tackle team="CORRIN" name="Blake Burke" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="WESTBURY" name="Eli Ellis" qbname="Blake Shaw" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="35" dcontext="2L">
  <pass team="WESTBURY" name="Paul Marsh" qbname="Blake Shaw" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="12" ballon="33" dcontext="3L">
  <rush team="WESTBURY" name="Paul Marsh" gain="4" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="8" ballon="37" dcontext="4">
  <punt team="WESTBURY" name="Trey Shaw" gain="53" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="10" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="3" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Paul Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Ryan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="13" dcontext="2L">
  <rush team="CORRIN" name="Paul Yorke" gain="3" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Evan Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="4" ballon="16" dcontext="3M">
  <rush team="CORRIN" name="Sam Ingram" gain="5" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Ryan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Quinn Graves" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="2" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Ryan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Darius Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="23" dcontext="2L">
  <rush team="CORRIN" name="Ben Warren" gain="7" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Paul Osborne" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="WESTBURY" name="Darius Marsh" gain="3" score="N"></fret>
  <tackle team="CORRIN" name="Eli Sutton" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="73" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Sam Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="76" dcontext="2L">
  <pass team="WESTBURY" name="Ryan Bishop" qbname="Blake Shaw" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="7" ballon="76" dcontext="3L">
  <pass team="WESTBURY" name="Paul Marsh" qbname="Blake Shaw" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Sam Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="86" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="-1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="85" dcontext="2L">
  <rush team="WESTBURY" name="Paul Marsh" gain="15" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Kai McAllister" gain="20" score="N"></kret>
  <tackle team="WESTBURY" name="Quinn Graves" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Paul Osborne" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="CORRIN" name="Wade Yates" qbname="Eli Sutton" gain="68" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Jared Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="7" ballon="93" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="3" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Eli Underwood" context="RUSH" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Sam Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Eli Underwood" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="CORRIN" name="Ben Warren" gain="23" score="N"></kret>
  <tackle team="WESTBURY" name="Paul Marsh" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Paul Sinclair" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="CORRIN" name="Sam Ingram" gain="6" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="33" dcontext="2M">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="47" first="Y" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Ryan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="80" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="8" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Darius Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="88" dcontext="2S">
  <rush team="CORRIN" name="Paul Yorke" gain="5" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Dean Boyd" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="7" ballon="93" dcontext="1">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="7" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="WESTBURY" name="Reggie Chandler" gain="23" score="N"></kret>
  <tackle team="CORRIN" name="Dean Dorsey" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Aaron Barlow" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="-1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Aaron Barlow" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="24" dcontext="2L">
  <pass team="WESTBURY" name="Ryan Bishop" qbname="Blake Shaw" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="12" ballon="23" dcontext="3L">
  <pass team="WESTBURY" name="Ryan Bishop" qbname="Blake Shaw" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Sam Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="10" ballon="25" dcontext="4">
  <punt team="WESTBURY" name="Trey Shaw" gain="36" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="11" score="N"></pret>
  <tackle team="WESTBURY" name="Paul Sinclair" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Owen Pike" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="50" dcontext="1">
  <pass team="CORRIN" name="Wade Yates" qbname="Eli Sutton" gain="15" first="Y" score="N" result="COMP"></pass>
  <cont team="CORRIN" name="Paul Yorke" gain="8" first="N" score="N"></cont>
  <tackle team="WESTBURY" name="Darius Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="73" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="-3" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="13" ballon="70" dcontext="2L">
  <rush team="CORRIN" name="Eli Sutton" gain="18" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Kyle O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="88" dcontext="1">
  <pass team="CORRIN" name="Noah Keane" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="88" dcontext="2L">
  <pass team="CORRIN" qbname="Eli Sutton" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="CORRIN" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="20" ballon="78" dcontext="3L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Eli Underwood" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="11" ballon="87" dcontext="4">
  <fga team="CORRIN" name="Brent Farrow" gain="30" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="WESTBURY" name="Trey Harlan" gain="35" score="N"></kret>
  <tackle team="CORRIN" name="Lamar Lowry" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="-7" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="17" ballon="31" dcontext="2L">
  <penalty team="CORRIN" code="RTP" pentype="Roughing passer" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="46" dcontext="1">
  <rush team="WESTBURY" name="Trey Harlan" gain="-3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="13" ballon="43" dcontext="2L">
  <pass team="WESTBURY" name="Ryan Bishop" qbname="Blake Shaw" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="13" ballon="43" dcontext="3L">
  <pass team="WESTBURY" name="Ryan Bishop" qbname="Blake Shaw" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="4" togo="13" ballon="43" dcontext="4">
  <punt team="WESTBURY" name="Trey Shaw" gain="35" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="10" score="N"></pret>
  <tackle team="WESTBURY" name="Sam Pike" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Ryan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="41" dcontext="2S">
  <rush team="CORRIN" name="Paul Yorke" gain="6" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Jared Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Ryan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="49" dcontext="2L">
  <pass team="CORRIN" name="Nate Barlow" qbname="Eli Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="8" ballon="49" dcontext="3L">
  <pass team="CORRIN" name="Owen Thorne" qbname="Eli Sutton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Paul Osborne" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="55" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="31" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="14" dcontext="1">
  <rush team="WESTBURY" name="Ryan Dalton" gain="-2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="12" ballon="12" dcontext="2L">
  <pass team="WESTBURY" name="Jesse Bishop" qbname="Blake Shaw" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="12" ballon="12" dcontext="3L">
  <rush team="WESTBURY" name="Blake Shaw" gain="10" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="22" dcontext="4">
  <punt team="WESTBURY" name="Trey Shaw" gain="36" first="N" inside20="N"></punt>
  <pret team="CORRIN" name="Noah Keane" gain="6" score="N"></pret>
  <tackle team="WESTBURY" name="Ryan Bishop" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="2" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Darius Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="50" dcontext="2L">
  <rush team="CORRIN" name="Nate Barlow" gain="7" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Sam Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="57" dcontext="3S">
  <rush team="CORRIN" name="Sam Ingram" gain="-4" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Darius Marsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Quinn Graves" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="5" ballon="53" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="43" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="4" dcontext="1">
  <pass team="WESTBURY" qbname="Blake Shaw" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="WESTBURY" code="ING" pentype="Intentional grounding" result="A" yards="2" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="12" ballon="2" dcontext="2L">
  <pass team="WESTBURY" name="Paul Marsh" qbname="Blake Shaw" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Sam Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="11" dcontext="3M">
  <rush team="WESTBURY" name="Ryan Bishop" gain="-1" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Hank Abbott" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="4" ballon="10" dcontext="4">
  <punt team="WESTBURY" name="Trey Shaw" gain="53" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="37" dcontext="1">
  <penalty team="CORRIN" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="32" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="-3" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Dean Boyd" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="18" ballon="29" dcontext="2L">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Paul Osborne" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="10" ballon="37" dcontext="3L">
  <pass team="CORRIN" name="Sam Ingram" qbname="Eli Sutton" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="WESTBURY" name="Evan Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Darius Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="2" ballon="45" dcontext="4">
  <punt team="CORRIN" name="Carl Sinclair" gain="38" first="N" inside20="N"></punt>
  <pret team="WESTBURY" name="Eli Ellis" gain="7" score="N"></pret>
  <cont team="WESTBURY" name="Ryan Oakes" gain="15" first="N" score="N"></cont>
  <tackle team="CORRIN" name="Lamar Lowry" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Terrell Parrish" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="39" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="41" dcontext="2L">
  <rush team="WESTBURY" name="Ryan Bishop" gain="2" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Adam McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="6" ballon="43" dcontext="3M">
  <pass team="WESTBURY" name="Devon Tucker" qbname="Blake Shaw" gain="3" first="N" score="N" result="FUMB"></pass>
  <tackle team="CORRIN" name="Dean Dorsey" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="CORRIN" name="Dean Dorsey" gain="0" score="N"></fret>
  <tackle team="WESTBURY" name="Blake Shaw" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="54" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="46" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="WESTBURY" name="Trey Harlan" gain="22" score="N"></kret>
  <tackle team="CORRIN" name="Hank Emery" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="29" dcontext="1">
  <pass team="WESTBURY" name="Keith Kendall" qbname="Blake Shaw" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Lamar Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="35" dcontext="2M">
  <rush team="WESTBURY" name="Blake Shaw" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Owen Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="1" ballon="38" dcontext="3S">
  <pass team="WESTBURY" name="Devon Tucker" qbname="Blake Shaw" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Sam Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="CORRIN" code="DH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="51" dcontext="1">
  <pass team="WESTBURY" name="Devon Tucker" qbname="Blake Shaw" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Sam Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="63" dcontext="1">
  <rush team="WESTBURY" name="Ryan Dalton" gain="3" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Caleb Ellis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="66" dcontext="2L">
  <pass team="WESTBURY" qbname="Blake Shaw" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="CORRIN" name="Caleb Ellis" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="15" ballon="58" dcontext="3L">
  <pass team="WESTBURY" name="Eli Ellis" qbname="Blake Shaw" gain="12" first="N" score="N" result="FUMB"></pass>
  <tackle team="CORRIN" name="Jalen Emery" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="CORRIN" name="Caleb Ellis" gain="45" score="N"></fret>
  <tackle team="WESTBURY" name="Ryan Bishop" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="75" dcontext="1">
  <penalty team="CORRIN" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="70" dcontext="1">
  <rush team="CORRIN" name="Eli Sutton" gain="10" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="80" dcontext="2M">
  <pass team="CORRIN" name="Jesse Quincy" qbname="Eli Sutton" gain="20" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="WESTBURY" name="Reggie Chandler" gain="44" score="N"></kret>
  <tackle team="CORRIN" name="Aaron Barlow" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="55" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="0" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="55" dcontext="2L">
  <rush team="WESTBURY" name="Blake Shaw" gain="10" first="Y" score="N"></rush>
  <tackle team="CORRIN" name="Blake Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="65" dcontext="1">
  <rush team="WESTBURY" name="Paul Marsh" gain="9" first="N" score="N"></rush>
  <tackle team="CORRIN" name="Lamar Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="74" dcontext="2S">
  <pass team="WESTBURY" name="Devon Tucker" qbname="Blake Shaw" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Terrell Parrish" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="90" dcontext="1">
  <pass team="WESTBURY" name="Paul Marsh" qbname="Blake Shaw" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="90" dcontext="2L">
  <penalty team="WESTBURY" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="15" ballon="85" dcontext="2L">
  <pass team="WESTBURY" name="Devon Tucker" qbname="Blake Shaw" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Hank Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="CORRIN" name="Lamar Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="9" ballon="91" dcontext="3L">
  <penalty team="WESTBURY" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="14" ballon="86" dcontext="3L">
  <pass team="WESTBURY" name="Ryan Bishop" qbname="Blake Shaw" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="CORRIN" name="Aaron Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="2" ballon="98" dcontext="4">
  <rush team="WESTBURY" name="Paul Marsh" gain="2" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="9" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Darius Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="34" dcontext="2S">
  <rush team="CORRIN" name="Sam Ingram" gain="6" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Paul Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="40" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="16" first="Y" score="N"></rush>
  <tackle team="WESTBURY" name="Evan Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="WESTBURY" name="Jordan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="56" dcontext="1">
  <rush team="CORRIN" name="Paul Yorke" gain="7" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Sam O'Dell" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="63" dcontext="2M">
  <rush team="CORRIN" name="Sam Ingram" gain="2" first="N" score="N"></rush>
  <tackle team="WESTBURY" name="Paul Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
