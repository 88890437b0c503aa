<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W01G3">
<venue gameid="23W01G3" date="09/02/2023" visid="GRESHAM" homeid="QUARRY" visname="Gresham Tech" homename="Quarry Hill"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="30" score="N"></kret>
  <tackle team="QUARRY" name="Jalen Ingram" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Jamal Marsh" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="18" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Cody Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="49" dcontext="1">
  <tackle team="QUARRY" name="Joel Becker" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="20" ballon="39" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Aaron Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Garrett Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="18" ballon="41" dcontext="2L">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Darius Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Luke Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="11" ballon="48" dcontext="3L">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="52" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="QUARRY" name="Adam Fenton" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Hank Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="27" dcontext="2L">
  <pass team="QUARRY" name="Jared Marsh" qbname="Quinn Barlow" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="34" dcontext="3S">
  <rush team="QUARRY" name="Quinn Barlow" gain="-3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="4" ballon="31" dcontext="4">
  <punt team="QUARRY" name="Ryan Boyd" gain="36" first="N" inside20="N"></punt>
  <penalty team="QUARRY" code="KCI" pentype="Kick catch interference" result="A" special="K" yards="15" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="4" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Aaron Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="52" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="6" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Andre Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Damon Boyd" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="67" dcontext="2S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="6" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Jalen Ingram" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="73" dcontext="1">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Andre Zeller" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="77" dcontext="2M">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="1" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Cody Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="78" dcontext="3M">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="5" ballon="78" dcontext="4">
  <fga team="GRESHAM" name="Ryan Pritchard" gain="39" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="QUARRY" name="Marcus Rowe" gain="33" score="N"></kret>
  <tackle team="GRESHAM" name="Brent Rowe" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="45" dcontext="1">
  <rush team="QUARRY" name="Omar Quincy" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="48" dcontext="2L">
  <rush team="QUARRY" name="Omar Quincy" gain="52" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="4" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Noah Voss" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="29" dcontext="2M">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Jamal Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="GRESHAM" name="Keith Ingram" qbname="Seth Kendall" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Damon Boyd" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Cody Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="54" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="46" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="QUARRY" name="Jared Marsh" qbname="Quinn Barlow" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="31" dcontext="2M">
  <pass team="QUARRY" name="Jordan Thorne" qbname="Quinn Barlow" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Carl Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="34" dcontext="3S">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="4" togo="1" ballon="34" dcontext="4">
  <punt team="QUARRY" name="Ryan Boyd" gain="40" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="6" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Andre Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Mason Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="32" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-1" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Cody Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Darius Decker" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="31" dcontext="3M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="7" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Jalen Ingram" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Isaac Warren" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="4" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Aaron Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="42" dcontext="2M">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="-1" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Marcus Wilder" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="41" dcontext="3L">
  <pass team="GRESHAM" name="Reggie Sawyer" qbname="Seth Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="4" togo="7" ballon="41" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="32" first="N" inside20="N"></punt>
  <pret team="QUARRY" name="Andre Monroe" gain="5" score="N"></pret>
  <tackle team="GRESHAM" name="Brent Rowe" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Carl Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="38" dcontext="2M">
  <rush team="QUARRY" name="Jordan Thorne" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Tyler Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="41" dcontext="3S">
  <pass team="QUARRY" name="Adam Fenton" qbname="Quinn Barlow" gain="7" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="QUARRY" qbname="Quinn Barlow" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Miles Sinclair" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="18" ballon="40" dcontext="2L">
  <pass team="QUARRY" name="Andre Monroe" qbname="Quinn Barlow" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Tyler Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="10" ballon="48" dcontext="3L">
  <pass team="QUARRY" name="Adam Fenton" qbname="Quinn Barlow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="4" togo="10" ballon="48" dcontext="4">
  <punt team="QUARRY" name="Ryan Boyd" gain="31" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="7" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Darius Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="28" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="5" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Joel Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="33" dcontext="1">
  <pass team="GRESHAM" qbname="Seth Kendall" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="GRESHAM" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="20" ballon="23" dcontext="2L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Aaron Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="20" ballon="23" dcontext="3L">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="13" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Darius Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="7" ballon="36" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="44" first="N" inside20="N"></punt>
  <pret team="QUARRY" name="Andre Monroe" gain="13" score="N"></pret>
  <tackle team="GRESHAM" name="Colin Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Brent Rowe" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="QUARRY" name="Quinn Barlow" gain="4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="37" dcontext="2M">
  <pass team="QUARRY" name="Jared Marsh" qbname="Quinn Barlow" gain="63" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="20" score="N"></kret>
  <tackle team="QUARRY" name="Damon Boyd" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="23" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Andre Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="25" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="13" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Jalen Nash" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="38" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="0" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Isaac Warren" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="38" dcontext="2L">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="QUARRY" name="Jamal Marsh" gain="15" score="N"></iret>
  <tackle team="GRESHAM" name="Jesse Baines" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="49" dcontext="1">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="1" ballon="58" dcontext="2S">
  <tackle team="GRESHAM" name="Devon Conway" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="GRESHAM" code="DPI" pentype="Pass interference" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="68" dcontext="1">
  <rush team="QUARRY" name="Jordan Thorne" gain="32" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="22" score="N"></kret>
  <tackle team="QUARRY" name="Mason Pritchard" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Jamal Marsh" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="22" dcontext="1">
  <tackle team="QUARRY" name="Jamal Marsh" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Mason Pritchard" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="GRESHAM" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="20" ballon="12" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Jalen Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Aaron Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="21" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="11" ballon="21" dcontext="3L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="QUARRY" name="Marcus Wilder" gain="9" score="N"></iret>
  <tackle team="GRESHAM" name="Jesse Baines" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="58" dcontext="1">
  <rush team="QUARRY" name="Jacob Sawyer" gain="11" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="69" dcontext="1">
  <pass team="QUARRY" name="Adam Fenton" qbname="Quinn Barlow" gain="-2" first="N" score="N" result="FUMB"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="Y" ff="Y" assist="N"></tackle>
  <tackle team="GRESHAM" name="Terrell Hayes" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="12" ballon="67" dcontext="2L">
  <rush team="QUARRY" name="Quinn Barlow" gain="5" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="72" dcontext="3L">
  <penalty team="GRESHAM" code="FM" pentype="Face mask" result="A" yards="14" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="86" dcontext="1">
  <rush team="QUARRY" name="Jordan Thorne" gain="-3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="13" ballon="83" dcontext="2L">
  <pass team="QUARRY" name="Marcus Rowe" qbname="Quinn Barlow" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Devon Conway" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="4" ballon="92" dcontext="3M">
  <pass team="QUARRY" qbname="Quinn Barlow" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Seth Marsh" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="QUARRY" name="Jacob Sawyer" gain="19" score="N"></kret>
  <tackle team="GRESHAM" name="Terrell Hayes" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="QUARRY" name="Omar Quincy" gain="6" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="33" dcontext="2M">
  <pass team="QUARRY" name="Adam Fenton" qbname="Quinn Barlow" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="QUARRY" name="Omar Quincy" gain="38" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="82" dcontext="1">
  <rush team="QUARRY" name="Omar Quincy" gain="4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="86" dcontext="2M">
  <penalty team="QUARRY" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="11" ballon="81" dcontext="2L">
  <rush team="QUARRY" name="Omar Quincy" gain="7" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="4" ballon="88" dcontext="3M">
  <rush team="QUARRY" name="Jordan Thorne" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Hank Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="2" ballon="90" dcontext="4">
  <fga team="QUARRY" name="Ben Redmond" gain="27" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="25" score="N"></kret>
  <tackle team="QUARRY" name="Darius Decker" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="28" dcontext="1">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="28" dcontext="2L">
  <tackle team="QUARRY" name="Cody Rhodes" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="20" ballon="18" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="20" ballon="18" dcontext="3L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="QUARRY" name="Garrett Garner" gain="12" score="N"></iret>
  <tackle team="GRESHAM" name="Owen Slater" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="87" dcontext="1">
  <rush team="QUARRY" name="Quinn Barlow" gain="9" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Quinn Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Hank Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="96" dcontext="2S">
  <rush team="QUARRY" name="Jordan Thorne" gain="-1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="95" dcontext="3S">
  <rush team="QUARRY" name="Jordan Thorne" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="1" ballon="96" dcontext="4">
  <fga team="QUARRY" name="Ben Redmond" gain="21" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="66" first="Y" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Jamal Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Andre Zeller" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="9" ballon="91" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Andre Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="93" dcontext="2L">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Jalen Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="97" dcontext="3M">
  <rush team="GRESHAM" name="Caleb Thorne" gain="3" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="QUARRY" name="Marcus Rowe" gain="32" score="N"></kret>
  <tackle team="GRESHAM" name="Brent Rowe" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="32" dcontext="1">
  <rush team="QUARRY" name="Quinn Barlow" gain="14" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="46" dcontext="1">
  <rush team="QUARRY" name="Jacob Sawyer" gain="4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="50" dcontext="2M">
  <rush team="QUARRY" name="Adam Fenton" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="3" ballon="53" dcontext="3M">
  <rush team="QUARRY" name="Omar Quincy" gain="8" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="QUARRY" name="Jordan Thorne" gain="-1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Lawson" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="60" dcontext="2L">
  <pass team="QUARRY" name="Joel Coles" qbname="Quinn Barlow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="11" ballon="60" dcontext="3L">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="4" togo="11" ballon="60" dcontext="4">
  <punt team="QUARRY" name="Ryan Boyd" gain="36" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="4" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="10" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Isaac Warren" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="14" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="9" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Andre Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="23" dcontext="2S">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Garrett Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="23" dcontext="3S">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Jamal Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Luke Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="QUARRY" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="49" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="51" first="N" score="Y"></rush>
  <penalty team="QUARRY" code="DH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="QUARRY" name="Andre Monroe" qbname="Quinn Barlow" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="QUARRY" name="Jordan Thorne" qbname="Quinn Barlow" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="28" dcontext="3L">
  <pass team="QUARRY" name="Caleb Thackeray" qbname="Quinn Barlow" gain="12" first="Y" score="N" result="COMP"></pass>
  <cont team="QUARRY" name="Jordan Thorne" gain="20" first="N" score="N"></cont>
  <tackle team="GRESHAM" name="Hank Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="60" dcontext="1">
  <pass team="QUARRY" name="Andre Monroe" qbname="Quinn Barlow" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Hank Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="64" dcontext="2M">
  <pass team="QUARRY" qbname="Quinn Barlow" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Miles Sinclair" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="62" dcontext="3L">
  <pass team="QUARRY" qbname="Quinn Barlow" gain="-3" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Seth Marsh" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="11" ballon="59" dcontext="4">
  <punt team="QUARRY" name="Ryan Boyd" gain="40" first="N" inside20="Y"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="1" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="5" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Aaron Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="6" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-3" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Andre Zeller" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="3" dcontext="3L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Jamal Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="14" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Damon Boyd" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="15" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="3" togo="9" ballon="15" dcontext="3L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="QUARRY" name="Darius Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="8" ballon="16" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="42" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="QUARRY" name="Omar Quincy" qbname="Quinn Barlow" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Devon Conway" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="GRESHAM" code="DH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="57" dcontext="1">
  <rush team="QUARRY" name="Omar Quincy" gain="8" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="65" dcontext="2S">
  <penalty team="QUARRY" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="7" ballon="60" dcontext="2L">
  <pass team="QUARRY" name="Andre Monroe" qbname="Quinn Barlow" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="GRESHAM" name="Terrell Hayes" gain="9" score="N"></iret>
  <tackle team="QUARRY" name="Aaron Redmond" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="9" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Mason Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="1" ballon="52" dcontext="2S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="5" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Andre Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="57" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="7" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Darius Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="64" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Cody Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="65" dcontext="3S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="15" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Damon Boyd" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="80" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="8" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Darius Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="88" dcontext="2S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="0" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Andre Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="88" dcontext="3S">
  <penalty team="GRESHAM" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="3" togo="7" ballon="83" dcontext="3L">
  <pass team="GRESHAM" name="Omar Dorsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="4" togo="7" ballon="83" dcontext="4">
  <fga team="GRESHAM" name="Ryan Pritchard" gain="34" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="QUARRY" name="Jacob Sawyer" gain="34" score="N"></kret>
  <tackle team="GRESHAM" name="Devon Conway" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Tyler Pike" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="45" dcontext="1">
  <rush team="QUARRY" name="Quinn Barlow" gain="6" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="51" dcontext="2M">
  <rush team="QUARRY" name="Jordan Thorne" gain="-3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="48" dcontext="3L">
  <pass team="QUARRY" name="Jordan Thorne" qbname="Quinn Barlow" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Quinn Quincy" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Tyler Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="3" ballon="52" dcontext="4">
  <pass team="QUARRY" name="Andre Monroe" qbname="Quinn Barlow" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Miles Sinclair" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="10" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Isaac Warren" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="61" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="8" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Darius Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="69" dcontext="2S">
  <rush team="GRESHAM" name="Caleb Thorne" gain="5" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Luke Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Andre Zeller" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="74" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="6" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Darius Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="QUARRY" name="Jesse Norris" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="80" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="4" first="Y" score="N"></rush>
  <tackle team="QUARRY" name="Darius Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="84" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="4" first="N" score="N"></rush>
  <tackle team="QUARRY" name="Noah Voss" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
