<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W06G2">
<venue gameid="23W06G2" date="10/07/2023" visid="GRESHAM" homeid="KES" visname="Gresham Tech" homename="Kestrel Bay"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Keith Ingram" gain="35" score="N"></kret>
  <tackle team="KES" name="Lamar Crane" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="44" dcontext="1">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="43" dcontext="2L">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="52" dcontext="3S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="3" first="Y" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="UR" pentype="Unnecessary roughness" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="70" dcontext="1">
  <penalty team="KES" code="ENC" pentype="Encroachment" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="5" ballon="75" dcontext="1">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="5" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="80" dcontext="1">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Felix Archer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="82" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="0" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="8" ballon="82" dcontext="3L">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="7" ballon="83" dcontext="4">
  <fga team="GRESHAM" name="Ryan Pritchard" gain="34" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="13" score="N"></kret>
  <tackle team="GRESHAM" name="Andrés Muñoz" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="15" dcontext="1">
  <tackle team="GRESHAM" name="Miles Sinclair" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="OH" pentype="Holding" result="O" yards="0" first="N"></penalty>
  <penalty team="GRESHAM" code="DH" pentype="Holding" result="O" yards="0" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="15" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="15" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Miles Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="18" dcontext="3L">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="7" ballon="18" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="44" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="38" dcontext="1">
  <penalty team="KES" code="DPI" pentype="Pass interference" result="A" yards="13" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="7" first="N" score="N"></rush>
  <tackle team="KES" name="Wade Bishop" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="58" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="7" first="Y" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Grant Yates" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="65" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Lamar Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="67" dcontext="2L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="68" dcontext="3L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="5" ballon="70" dcontext="4">
  <fga team="GRESHAM" name="Ryan Pritchard" gain="47" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="25" dcontext="3L">
  <tackle team="GRESHAM" name="Terrell Hayes" context="PEN" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="37" dcontext="2L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="GRESHAM" name="Miles Sinclair" gain="5" score="N"></iret>
  <tackle team="KES" name="Luke Underwood" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="60" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="KES" name="Nate Burke" gain="15" score="N"></iret>
  <tackle team="GRESHAM" name="Terrell Ramsey" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="20" dcontext="2L">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Devon Conway" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Carl Ford" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="44" dcontext="2L">
  <tackle team="GRESHAM" name="Tyler Pike" context="PEN" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="59" dcontext="1">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="59" dcontext="2L">
  <pass team="KES" qbname="Jalen Ramsey" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Grant Keane" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="21" ballon="48" dcontext="3L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="14" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Hank Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="7" ballon="62" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="38" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-2" first="N" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="12" ballon="18" dcontext="2L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="8" ballon="22" dcontext="3L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="8" ballon="22" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="34" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="44" dcontext="1">
  <penalty team="KES" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="15" ballon="39" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="42" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="-3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="15" ballon="39" dcontext="3L">
  <tackle team="GRESHAM" name="Quinn Quincy" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="25" ballon="29" dcontext="3L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="13" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Hank Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="12" ballon="42" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="32" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="8" first="N" score="N"></rush>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="34" dcontext="2S">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="3" togo="2" ballon="34" dcontext="3S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="3" first="Y" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-7" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="17" ballon="30" dcontext="2L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="10" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Trey Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="40" dcontext="3L">
  <pass team="GRESHAM" name="Omar Dorsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="7" ballon="40" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="32" first="N" inside20="N"></punt>
  <pret team="KES" name="Keith Ramsey" gain="4" score="N"></pret>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="32" dcontext="2L">
  <rush team="KES" name="Kai Thorne" gain="7" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="39" dcontext="3M">
  <rush team="KES" name="René Lavoie" gain="-4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="7" ballon="35" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="38" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="9" score="N"></pret>
  <tackle team="KES" name="Nate Burke" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Grant Sawyer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="52" dcontext="2M">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
  <penalty team="GRESHAM" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="6" ballon="52" dcontext="3M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-2" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Yates" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="8" ballon="50" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="50" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="22" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="24" dcontext="3M">
  <rush team="KES" name="Kai Thorne" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="3" ballon="27" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="37" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="5" score="N"></pret>
  <tackle team="KES" name="Victor Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Colin McAllister" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="GRESHAM" name="Caleb Thorne" gain="13" first="Y" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="54" dcontext="1">
  <rush team="GRESHAM" name="Caleb Thorne" gain="2" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="56" dcontext="2L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Keith Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="72" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Andre Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="7" ballon="75" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="75" dcontext="3L">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="-4" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="11" ballon="71" dcontext="4">
  <fga team="GRESHAM" name="Ryan Pritchard" gain="46" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="19" score="N"></kret>
  <tackle team="GRESHAM" name="Terrell Hayes" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="19" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="23" dcontext="2M">
  <rush team="KES" name="Victor Ramsey" gain="8" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <penalty team="GRESHAM" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="5" ballon="30" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="32" dcontext="2M">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="4" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <penalty team="KES" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="15" ballon="31" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="5" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="36" dcontext="2L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Quinn Quincy" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="43" dcontext="3M">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="4" togo="3" ballon="43" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="38" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Devon Conway" gain="7" score="N"></pret>
  <tackle team="KES" name="René Lavoie" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="26" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="26" dcontext="2L">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="26" dcontext="3L">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Hank Jarvis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="6" ballon="30" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="36" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="KES" name="Kai Thorne" gain="6" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="40" dcontext="2M">
  <tackle team="GRESHAM" name="Colin Shaw" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="KES" code="CLIP" pentype="Clipping" result="A" yards="15" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="19" ballon="25" dcontext="2L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Carl Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="18" ballon="26" dcontext="3L">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Quinn Quincy" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="14" ballon="30" dcontext="4">
  <penalty team="KES" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="19" ballon="25" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="42" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Devon Conway" gain="8" score="N"></pret>
  <tackle team="KES" name="Keith Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Hank Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="47" dcontext="2M">
  <penalty team="GRESHAM" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="9" ballon="42" dcontext="2L">
  <pass team="GRESHAM" qbname="Seth Kendall" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="KES" name="Carl Wilder" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="18" ballon="33" dcontext="3L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Jamal Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="6" ballon="45" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="33" first="N" inside20="N"></punt>
  <pret team="KES" name="Garrett Decker" gain="9" score="N"></pret>
  <tackle team="GRESHAM" name="Tyler Pike" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Miles Sinclair" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="19" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="50" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="50" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="13" ballon="47" dcontext="3L">
  <pass team="KES" name="Luke Underwood" qbname="Jalen Ramsey" gain="11" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Miles Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="58" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="42" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="GRESHAM" name="Caleb Thorne" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Colin McAllister" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="9" ballon="21" dcontext="2L">
  <pass team="GRESHAM" name="Keith Ingram" qbname="Seth Kendall" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="29" dcontext="3S">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="1" ballon="29" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="47" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="24" dcontext="1">
  <rush team="KES" name="Jalen Ramsey" gain="-1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="23" dcontext="2L">
  <pass team="KES" name="Kai Thorne" qbname="Jalen Ramsey" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Hank Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="32" dcontext="3S">
  <pass team="KES" name="Reggie Wyatt" qbname="Jalen Ramsey" gain="3" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Miles Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="35" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="35" dcontext="2L">
  <rush team="KES" name="Kai Thorne" gain="-5" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Lawson" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="15" ballon="30" dcontext="3L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="15" ballon="30" dcontext="4">
  <penalty team="KES" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="20" ballon="25" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="40" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="7" score="N"></pret>
  <tackle team="KES" name="Wade Bishop" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Jamal Whitfield" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="7" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="49" dcontext="2M">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="3" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Trey Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="52" dcontext="1">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="52" dcontext="2L">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="63" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="11" first="Y" score="N"></rush>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="74" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Felix Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Nate Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="77" dcontext="2L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="7" ballon="77" dcontext="3L">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="7" ballon="77" dcontext="4">
  <fga team="GRESHAM" name="Ryan Pritchard" gain="40" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="25" dcontext="2L">
  <rush team="KES" name="René Lavoie" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Quinn Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="28" dcontext="3L">
  <rush team="KES" name="René Lavoie" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="6" ballon="29" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="38" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Devon Conway" gain="9" score="N"></pret>
  <tackle team="KES" name="Colin McAllister" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="-1" first="N" score="N"></rush>
  <tackle team="KES" name="Jamal Whitfield" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="41" dcontext="2L">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="6" first="N" score="N"></rush>
  <tackle team="KES" name="Trey Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="47" dcontext="3M">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="5" ballon="47" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="41" first="N" inside20="Y"></punt>
  <pret team="KES" name="Garrett Decker" gain="5" score="N"></pret>
  <tackle team="GRESHAM" name="Devon Conway" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="17" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="17" dcontext="2L">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="19" dcontext="3L">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="8" ballon="19" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="31" first="N" inside20="N"></punt>
  <penalty team="KES" code="KCI" pentype="Kick catch interference" result="A" special="K" yards="15" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="65" dcontext="1">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="65" dcontext="2L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Wade Bishop" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="12" ballon="63" dcontext="3L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="12" ballon="63" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="37" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="20" dcontext="1">
  <tackle team="GRESHAM" name="Terrell Hayes" context="PEN" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Lawson" context="PEN" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <penalty team="GRESHAM" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="KES" name="René Lavoie" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="35" dcontext="2L">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
  <penalty team="KES" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="10" ballon="35" dcontext="3L">
  <pass team="KES" qbname="Jalen Ramsey" gain="-7" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Seth Marsh" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="17" ballon="28" dcontext="4">
  <punt team="KES" name="Seth Becker" gain="36" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="5" score="N"></pret>
  <tackle team="KES" name="Jamal Whitfield" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="KES" name="Colin McAllister" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="48" dcontext="2M">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="4" first="Y" score="N"></rush>
  <tackle team="KES" name="Keith Ramsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="52" dcontext="1">
  <penalty team="GRESHAM" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="47" dcontext="1">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="15" ballon="47" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="3" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="12" ballon="50" dcontext="3L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-3" first="N" score="N"></rush>
  <tackle team="KES" name="Jordan Kendall" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="15" ballon="47" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="42" first="N" inside20="N"></punt>
  <pret team="KES" name="Garrett Decker" gain="12" score="N"></pret>
  <tackle team="GRESHAM" name="Devon Conway" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="23" dcontext="1">
  <pass team="KES" name="René Lavoie" qbname="Jalen Ramsey" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Devon Conway" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="30" dcontext="2M">
  <pass team="KES" name="Lance Yorke" qbname="Jalen Ramsey" gain="26" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Hank Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Tyler Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="56" dcontext="1">
  <pass team="KES" name="Garrett Decker" qbname="Jalen Ramsey" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="56" dcontext="2L">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="44" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Keith Ingram" gain="5" score="N"></kret>
  <tackle team="KES" name="Jamal Whitfield" context="NETRCV" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="58" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="4" first="N" score="N"></rush>
  <tackle team="KES" name="Grant Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="62" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="N"></rush>
  <tackle team="KES" name="Carl Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="5" ballon="63" dcontext="3M">
  <penalty team="KES" code="OFF" pentype="Offside" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="68" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="32" first="N" score="Y"></rush>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="KES" name="Lance Garner" gain="64" score="N"></kret>
  <tackle team="GRESHAM" name="Colin Shaw" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="64" dcontext="1">
  <pass team="KES" name="Victor Ramsey" qbname="Jalen Ramsey" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Tyler Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="76" dcontext="1">
  <pass team="KES" name="Jamal Mercer" qbname="Jalen Ramsey" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
</dunmarsh>
