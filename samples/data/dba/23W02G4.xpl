<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W02G4">
<venue gameid="23W02G4" date="09/09/2023" visid="KES" homeid="ELDERTON" visname="Kestrel Bay" homename="Elderton"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ELDERTON" name="Ryan Ford" gain="24" score="N"></iret>
  <tackle team="KES" name="Luke Underwood" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="78" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Seth Decker" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="77" dcontext="2L">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Andre Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="86" dcontext="3S">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="14" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="-3" score="N"></kret>
  <tackle team="ELDERTON" name="Adam Talley" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="6" dcontext="1">
  <tackle team="ELDERTON" name="Dale Lawson" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="16" dcontext="1">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="16" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="16" dcontext="3L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="9" ballon="17" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="42" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Alan Emery" gain="8" score="N"></pret>
  <tackle team="KES" name="Jamal Whitfield" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="49" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="49" dcontext="2L">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="57" dcontext="3S">
  <pass team="ELDERTON" name="Evan Garner" qbname="Ryan Fenton" gain="6" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="63" dcontext="1">
  <rush team="ELDERTON" name="Ryan Fenton" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="63" dcontext="2L">
  <penalty team="ELDERTON" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="2" togo="15" ballon="58" dcontext="2L">
  <rush team="ELDERTON" name="Ryan Fenton" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="9" ballon="64" dcontext="3L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="1" ballon="72" dcontext="4">
  <rush team="ELDERTON" name="Dylan Yates" gain="-4" first="N" score="N"></rush>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="32" dcontext="2L">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="32" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="6" ballon="36" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="45" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Quinn Nash" gain="3" score="N"></pret>
  <tackle team="KES" name="Felix Archer" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Nate Burke" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="22" dcontext="1">
  <pass team="ELDERTON" name="Hank Vance" qbname="Ryan Fenton" gain="28" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Lamar Crane" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="50" dcontext="1">
  <tackle team="KES" name="Andre Porter" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="20" ballon="40" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="19" ballon="41" dcontext="2L">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Andre Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="18" ballon="42" dcontext="3L">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="4" togo="18" ballon="42" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="43" first="N" inside20="Y"></punt>
  <pret team="KES" name="Garrett Decker" gain="4" score="N"></pret>
  <tackle team="ELDERTON" name="Ryan Ford" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="19" dcontext="1">
  <penalty team="KES" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="15" ballon="14" dcontext="1">
  <penalty team="KES" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="20" ballon="9" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="0" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="20" ballon="9" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="5" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Darius Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="15" ballon="14" dcontext="3L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="19" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="33" dcontext="1">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="ELDERTON" name="Quinn Nash" gain="1" score="N"></iret>
  <tackle team="KES" name="René Lavoie" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="ELDERTON" name="Lance Osborne" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="50" dcontext="2L">
  <rush team="ELDERTON" name="Jared Lawson" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="52" dcontext="3M">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Trey Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="62" dcontext="1">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="62" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Trey Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="10" ballon="62" dcontext="3L">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="10" ballon="62" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="36" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="2" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Evan Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="8" dcontext="2M">
  <rush team="KES" name="Kai Thorne" gain="-1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="5" ballon="7" dcontext="3M">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="5" ballon="7" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="51" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Alan Emery" gain="2" score="N"></pret>
  <tackle team="KES" name="Grant Sawyer" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="46" dcontext="2L">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="4" ballon="50" dcontext="3M">
  <rush team="ELDERTON" name="Jared Lawson" gain="48" first="Y" score="N"></rush>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="2" ballon="98" dcontext="1">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="2" ballon="98" dcontext="2S">
  <rush team="ELDERTON" name="Jared Lawson" gain="2" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="1" score="N"></kret>
  <tackle team="ELDERTON" name="Evan Garner" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Tucker" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="KES" code="ILB" pentype="Illegal block" result="A" special="K" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="1" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="6" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Ryan Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Omar Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="7" dcontext="2M">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Evan Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="15" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="16" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="-1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="10" ballon="15" dcontext="3L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="31" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="46" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="50" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="6" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="56" dcontext="1">
  <tackle team="ELDERTON" name="Omar Baines" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="CLIP" pentype="Clipping" result="A" yards="15" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="25" ballon="41" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Darius Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="23" ballon="43" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="51" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="6" ballon="94" dcontext="1">
  <tackle team="ELDERTON" name="Alan Tucker" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="16" ballon="84" dcontext="1">
  <tackle team="ELDERTON" name="Dale Lawson" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="26" ballon="74" dcontext="1">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="26" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="10" first="Y" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="37" dcontext="2L">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Trey Rowe" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="17" ballon="28" dcontext="3L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Nate Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="7" ballon="38" dcontext="4">
  <penalty team="KES" code="ENC" pentype="Encroachment" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="4" togo="2" ballon="43" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="34" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="23" dcontext="1">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="23" dcontext="2L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="23" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="8" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="2" ballon="31" dcontext="4">
  <penalty team="ELDERTON" code="OFF" pentype="Offside" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="KES" qbname="Jalen Ramsey" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Brandon Vance" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="34" dcontext="2L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="12" ballon="34" dcontext="3L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="5" ballon="41" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="42" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="17" dcontext="1">
  <rush team="ELDERTON" name="Ryan Fenton" gain="8" first="N" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jordan Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="25" dcontext="2S">
  <rush team="ELDERTON" name="Ryan Fenton" gain="-2" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Evan Garner" gain="17" score="N"></kret>
  <tackle team="KES" name="René Lavoie" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="18" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="8" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="26" dcontext="2S">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="2" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jordan Kendall" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="29" dcontext="2L">
  <pass team="ELDERTON" name="Evan Garner" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="9" ballon="29" dcontext="3L">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="3" ballon="35" dcontext="4">
  <penalty team="KES" code="ENC" pentype="Encroachment" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="40" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="46" dcontext="2M">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-5" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Andre Porter" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="9" ballon="41" dcontext="3L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Nate Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="6" ballon="44" dcontext="4">
  <penalty team="KES" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="1" ballon="49" dcontext="4">
  <penalty team="ELDERTON" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="6" ballon="44" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="48" first="N" inside20="Y"></punt>
  <pret team="KES" name="Garrett Decker" gain="8" score="N"></pret>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="16" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="16" dcontext="2L">
  <pass team="KES" qbname="Jalen Ramsey" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="20" ballon="6" dcontext="3L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="17" ballon="9" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="53" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Alan Emery" gain="9" score="N"></pret>
  <tackle team="KES" name="Jamal Whitfield" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="47" dcontext="2L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="47" dcontext="3L">
  <rush team="ELDERTON" name="Blake Ingram" gain="8" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="55" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="45" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="11" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="37" dcontext="2M">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="4" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Brandon Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="45" dcontext="2M">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="49" dcontext="3S">
  <rush team="KES" name="René Lavoie" gain="3" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="KES" name="Lance Garner" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="54" dcontext="2L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="22" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="76" dcontext="1">
  <pass team="KES" qbname="Jalen Ramsey" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="20" ballon="66" dcontext="2L">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="15" ballon="71" dcontext="3L">
  <rush team="KES" name="Jalen Ramsey" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Reggie Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="13" ballon="73" dcontext="4">
  <fga team="KES" name="Luke Dorsey" gain="44" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Joel Gibbs" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="KES" name="Andre Porter" gain="9" score="N"></iret>
  <tackle team="ELDERTON" name="Ryan Fenton" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="76" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="8" ballon="92" dcontext="1">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="96" dcontext="2M">
  <rush team="KES" name="René Lavoie" gain="4" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Evan Garner" gain="22" score="N"></kret>
  <tackle team="KES" name="Garrett Decker" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="29" dcontext="1">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="62" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="68" dcontext="2M">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="4" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="72" dcontext="1">
  <rush team="ELDERTON" name="Blake Ingram" gain="-4" first="N" score="N"></rush>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="14" ballon="68" dcontext="2L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="32" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="KES" name="Reggie Wyatt" gain="0" score="N"></kret>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="4" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="-1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="3" dcontext="2L">
  <penalty team="KES" code="FST" pentype="False start" result="A" yards="1" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="12" ballon="2" dcontext="2L">
  <rush team="KES" name="Victor Ramsey" gain="5" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="7" dcontext="3L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="7" ballon="7" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="39" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Alan Emery" gain="2" score="N"></pret>
  <tackle team="KES" name="Grant Sawyer" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Felix Archer" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="56" dcontext="1">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="63" dcontext="2M">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Felix Archer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="3" ballon="63" dcontext="3M">
  <rush team="ELDERTON" name="Jared Lawson" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="1" ballon="65" dcontext="4">
  <rush team="ELDERTON" name="Jared Lawson" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="6" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="41" dcontext="2M">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="48" dcontext="2L">
  <rush team="KES" name="Kai Thorne" gain="-1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Darius Ramsey" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="47" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="10" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="1" ballon="57" dcontext="4">
  <rush team="KES" name="René Lavoie" gain="43" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Lance Osborne" gain="17" score="N"></kret>
  <tackle team="KES" name="Jamal Whitfield" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="ELDERTON" name="Ryan Fenton" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="23" dcontext="2L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="59" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="RTP" pentype="Roughing passer" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="82" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="85" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Lamar Crane" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="81" dcontext="3L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="KES" name="Grant Sawyer" gain="3" score="N"></iret>
  <tackle team="ELDERTON" name="Ryan Fenton" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="4" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="-4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Tucker" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="0" togo="0" ballon="20">
  <kret team="ELDERTON" name="Lance Osborne" gain="20" score="N"></kret>
  <tackle team="KES" name="Wade Bishop" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Nate Burke" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Andre Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="36" dcontext="2L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="9" ballon="36" dcontext="3L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="9" ballon="36" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="35" first="N" inside20="N"></punt>
  <pret team="KES" name="Garrett Decker" gain="8" score="N"></pret>
  <tackle team="ELDERTON" name="Dale Lawson" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="37" dcontext="1">
  <pass team="KES" qbname="Brent McAllister" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="19" ballon="28" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Omar Baines" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="40" dcontext="3L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
  <penalty team="KES" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="4" togo="7" ballon="40" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="50" first="N" inside20="Y"></punt>
  <pret team="ELDERTON" name="Alan Emery" gain="6" score="N"></pret>
  <tackle team="KES" name="Keith Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Nate Burke" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="16" dcontext="1">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="16" dcontext="2L">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Joel Gibbs" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="9" ballon="17" dcontext="3L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Lamar Crane" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="5" down="1" togo="10" ballon="75" dcontext="1">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Andre Porter" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="5" down="2" togo="13" ballon="72" dcontext="2L">
  <rush team="ELDERTON" name="Jared Lawson" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="5" down="3" togo="9" ballon="76" dcontext="3L">
  <rush team="ELDERTON" name="Jared Lawson" gain="13" first="Y" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="5" down="1" togo="10" ballon="89" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="-3" first="N" score="N"></rush>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="5" down="2" togo="13" ballon="86" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jordan Kendall" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="5" down="3" togo="10" ballon="89" dcontext="3L">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="5" down="4" togo="8" ballon="91" dcontext="4">
  <fga team="ELDERTON" name="Ben Garner" gain="26" score="Y" result="GOOD"></fga>
</play>
<play qtr="5" down="1" togo="10" ballon="75" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="7" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Ryan Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="5" down="2" togo="3" ballon="82" dcontext="2M">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="5" down="3" togo="3" ballon="82" dcontext="3M">
  <rush team="KES" name="René Lavoie" gain="-4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="5" down="4" togo="7" ballon="78" dcontext="4">
  <fga team="KES" name="Luke Dorsey" gain="39" score="Y" result="GOOD"></fga>
</play>
<play qtr="6" down="1" togo="10" ballon="75" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="6" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="6" down="2" togo="4" ballon="81" dcontext="2M">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="6" down="3" togo="4" ballon="81" dcontext="3M">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="6" down="4" togo="4" ballon="81" dcontext="4">
  <fga team="KES" name="Luke Dorsey" gain="36" score="Y" result="GOOD"></fga>
</play>
<play qtr="6" down="1" togo="10" ballon="75" dcontext="1">
  <pass team="ELDERTON" name="Dylan Yates" qbname="Ryan Fenton" gain="25" first="N" score="Y" result="COMP"></pass>
</play>
</dunmarsh>
