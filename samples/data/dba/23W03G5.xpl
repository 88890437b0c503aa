<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W03G5">
<venue gameid="23W03G5" date="09/16/2023" visid="GRESHAM" homeid="ELDERTON" visname="Gresham Tech" homename="Elderton"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Evan Garner" gain="39" score="N"></kret>
  <tackle team="GRESHAM" name="Colin Shaw" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="44" dcontext="1">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Seth Marsh" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="41" dcontext="2L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="13" ballon="41" dcontext="3L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="13" ballon="41" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="38" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="7" score="N"></pret>
  <tackle team="ELDERTON" name="Brent Sinclair" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="6" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="34" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="7" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Quinn Nash" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="40" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="14" ballon="37" dcontext="3L">
  <tackle team="ELDERTON" name="Quinn Nash" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="24" ballon="27" dcontext="3L">
  <pass team="GRESHAM" name="Keith Ingram" qbname="Seth Kendall" gain="16" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="8" ballon="43" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="41" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Alan Emery" gain="12" score="N"></pret>
  <tackle team="GRESHAM" name="Carl Ford" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Hank Mercer" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="28" dcontext="1">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="34" dcontext="2M">
  <rush team="ELDERTON" name="Jared Lawson" gain="8" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="39" dcontext="2L">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="17" ballon="35" dcontext="3L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="11" ballon="41" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="43" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="16" dcontext="1">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Reggie Osborne" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="28" dcontext="2L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Dale Lawson" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="36" dcontext="3S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="7" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="43" dcontext="1">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="43" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="8" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="51" dcontext="3S">
  <tackle team="ELDERTON" name="Alan Tucker" context="PEN" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="66" dcontext="1">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="66" dcontext="2L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="66" dcontext="3L">
  <pass team="GRESHAM" name="Reggie Sawyer" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="10" ballon="66" dcontext="4">
  <fga team="GRESHAM" name="Ryan Pritchard" gain="51" score="N" result="MISSED"></fga>
</play>
<play qtr="1" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="ELDERTON" name="Ryan Fenton" gain="9" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="50" dcontext="2S">
  <rush team="ELDERTON" name="Jared Lawson" gain="10" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="60" dcontext="1">
  <pass team="ELDERTON" name="Hank Vance" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="60" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="73" dcontext="1">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Seth Marsh" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="19" ballon="64" dcontext="2L">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="30" ballon="53" dcontext="3L">
  <penalty team="ELDERTON" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="35" ballon="48" dcontext="3L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Seth Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="29" ballon="54" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="45" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="1" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="7" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="8" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="10" dcontext="3S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="6" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="16" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="11" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="27" dcontext="1">
  <tackle team="ELDERTON" name="Evan Lowry" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="20" ballon="17" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="27" dcontext="2L">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="28" dcontext="3L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
  <penalty team="GRESHAM" code="OPI" pentype="Pass interference" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="4" togo="9" ballon="28" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="49" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Alan Emery" gain="6" score="N"></pret>
  <tackle team="GRESHAM" name="Carl Ford" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="29" dcontext="1">
  <penalty team="GRESHAM" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="5" ballon="34" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="5" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="39" dcontext="1">
  <tackle team="GRESHAM" name="Jesse Jarvis" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="52" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="3" togo="7" ballon="52" dcontext="3L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="7" ballon="52" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="45" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="3" dcontext="1">
  <penalty team="GRESHAM" code="FST" pentype="False start" result="A" yards="1" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="11" ballon="2" dcontext="1">
  <pass team="GRESHAM" name="Reggie Sawyer" qbname="Seth Kendall" gain="30" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Ryan Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="32" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="36" dcontext="2M">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="6" ballon="36" dcontext="3M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="16" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Dale Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="52" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="5" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="57" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="4" ballon="58" dcontext="3M">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="4" ballon="58" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="37" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="5" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="6" dcontext="2L">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Carl Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="16" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="16" dcontext="2L">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="28" dcontext="1">
  <tackle team="GRESHAM" name="Hank Mercer" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Grant Keane" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="ELDERTON" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="20" ballon="18" dcontext="1">
  <rush team="ELDERTON" name="Lance Osborne" gain="9" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="27" dcontext="2L">
  <pass team="ELDERTON" name="Alan Emery" qbname="Ryan Fenton" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Quinn Quincy" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="32" dcontext="3M">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="6" ballon="32" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="47" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="5" score="N"></pret>
  <tackle team="ELDERTON" name="Quinn Nash" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="27" dcontext="2L">
  <tackle team="ELDERTON" name="Eli Pike" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ELDERTON" code="DPI" pentype="Pass interference" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="42" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="4" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Quinn Nash" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="46" dcontext="3M">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Brent Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="56" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="18" score="N"></kret>
  <tackle team="ELDERTON" name="Adam Talley" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="18" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="22" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Dale Lawson" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="40" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="43" dcontext="2L">
  <pass team="GRESHAM" qbname="Seth Kendall" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="ELDERTON" name="Omar Baines" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="13" ballon="37" dcontext="3L">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="4" togo="13" ballon="37" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="38" first="N" inside20="N"></punt>
  <pret team="ELDERTON" name="Quinn Nash" gain="4" score="N"></pret>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="29" dcontext="1">
  <rush team="ELDERTON" name="Ryan Fenton" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="29" dcontext="2L">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="41" dcontext="1">
  <penalty team="ELDERTON" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="15" ballon="36" dcontext="1">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-7" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Seth Marsh" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="22" ballon="29" dcontext="2L">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-3" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Seth Marsh" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="25" ballon="26" dcontext="3L">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="13" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="12" ballon="39" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="36" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="2" score="N"></pret>
  <tackle team="ELDERTON" name="Alan Oakes" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="27" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="35" dcontext="2S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="3" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="9" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Brent Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="47" dcontext="2S">
  <tackle team="ELDERTON" name="Eli Pike" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="ILM" pentype="Ineligible downfield" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="6" ballon="42" dcontext="2M">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="6" ballon="42" dcontext="3M">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="8" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="50" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="9" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Ryan Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="59" dcontext="2S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="4" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Reggie Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="63" dcontext="1">
  <penalty team="GRESHAM" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="15" ballon="58" dcontext="1">
  <rush team="GRESHAM" name="Terrell Ramsey" gain="5" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Darius Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="63" dcontext="2L">
  <rush team="GRESHAM" name="Seth Kendall" gain="3" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Eli Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Alan Oakes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="66" dcontext="3L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="6" ballon="67" dcontext="4">
  <fga team="GRESHAM" name="Ryan Pritchard" gain="50" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="ELDERTON" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="20" ballon="15" dcontext="2L">
  <rush team="ELDERTON" name="Ryan Fenton" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="20" ballon="15" dcontext="3L">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Ryan Fenton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="20" ballon="15" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="37" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Devon Conway" gain="51" score="N"></pret>
  <tackle team="ELDERTON" name="Evan Lowry" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="1" ballon="99" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Evan Garner" gain="30" score="N"></kret>
  <tackle team="GRESHAM" name="Terrell Hayes" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Zach Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="8" ballon="44" dcontext="2L">
  <pass team="ELDERTON" name="Nate Drake" qbname="Ryan Fenton" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Tyler Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="50" dcontext="3S">
  <rush team="ELDERTON" name="Jared Lawson" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="1" ballon="51" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="34" first="N" inside20="Y"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="5" score="N"></pret>
  <tackle team="ELDERTON" name="Adam Talley" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Brandon Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="21" dcontext="2L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="9" ballon="21" dcontext="3L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="10" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Omar Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Dale Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="32" dcontext="2L">
  <rush team="GRESHAM" name="Seth Kendall" gain="13" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Hank Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="GRESHAM" name="Reggie Sawyer" qbname="Seth Kendall" gain="55" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="ELDERTON" name="Dylan Yates" gain="-1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="24" dcontext="2L">
  <pass team="ELDERTON" qbname="Ryan Fenton" gain="-6" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Zach Reeves" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="17" ballon="18" dcontext="3L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="8" ballon="27" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="37" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="15" score="N"></pret>
  <tackle team="ELDERTON" name="Adam Talley" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Dale Lawson" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="51" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Evan Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="60" dcontext="2S">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="6" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="66" dcontext="1">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Brent Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="76" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="76" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Dale Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="78" dcontext="3L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Quinn Nash" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="1" ballon="85" dcontext="4">
  <fga team="GRESHAM" name="Ryan Pritchard" gain="32" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="ELDERTON" name="Lance Osborne" gain="13" score="N"></kret>
  <tackle team="GRESHAM" name="Carl Ford" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="16" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Ryan Fenton" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="24" dcontext="2S">
  <rush team="ELDERTON" name="Jared Lawson" gain="2" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="ELDERTON" name="Jared Lawson" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="29" dcontext="2L">
  <rush team="ELDERTON" name="Jared Lawson" gain="-1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Zach Reeves" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Hank Mercer" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="28" dcontext="3L">
  <pass team="ELDERTON" name="Adam Drake" qbname="Ryan Fenton" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="9" ballon="27" dcontext="4">
  <punt team="ELDERTON" name="Ryan Walsh" gain="36" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Devon Conway" gain="8" score="N"></pret>
  <tackle team="ELDERTON" name="Dale Lawson" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Evan Lowry" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="45" dcontext="1">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="45" dcontext="2L">
  <pass team="GRESHAM" name="Reggie Sawyer" qbname="Seth Kendall" gain="55" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="ELDERTON" name="Blake Ingram" qbname="Joel Gibbs" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Hank Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="30" dcontext="2M">
  <rush team="ELDERTON" name="Dylan Yates" gain="10" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="40" dcontext="1">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Joel Gibbs" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="40" dcontext="2L">
  <pass team="ELDERTON" name="Jared Lawson" qbname="Joel Gibbs" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="10" ballon="40" dcontext="3L">
  <pass team="ELDERTON" name="Alan Emery" qbname="Joel Gibbs" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Devon Conway" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="10" ballon="40" dcontext="4">
  <pass team="ELDERTON" name="Adam Drake" qbname="Joel Gibbs" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="1" togo="10" ballon="60" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="6" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Jesse Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="66" dcontext="2M">
  <rush team="GRESHAM" name="Caleb Thorne" gain="7" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="73" dcontext="1">
  <tackle team="ELDERTON" name="Adam Talley" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="20" ballon="63" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="7" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Alan Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="13" ballon="70" dcontext="2L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Paul Becker" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ELDERTON" name="Eli Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Darius Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="76" dcontext="3L">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="6" first="N" score="N"></rush>
  <tackle team="ELDERTON" name="Evan Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ELDERTON" name="Ryan Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="1" ballon="82" dcontext="4">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="4" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Adam Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="86" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="11" first="Y" score="N"></rush>
  <tackle team="ELDERTON" name="Darius Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
