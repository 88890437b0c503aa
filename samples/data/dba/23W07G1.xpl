<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W07G1">
<venue gameid="23W07G1" date="10/14/2023" visid="GRESHAM" homeid="ASH" visname="Gresham Tech" homename="Ashford"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="70" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Marcus Reeves" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="5" ballon="95" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="5" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Cody Jarvis" gain="21" score="N"></kret>
  <tackle team="GRESHAM" name="Terrell Hayes" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Quinn Quincy" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="19" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="5" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="56" dcontext="2M">
  <rush team="ASH" name="Trey Ellis" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Hank Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="2" ballon="59" dcontext="3S">
  <rush team="ASH" name="Cody Carver" gain="5" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="64" dcontext="1">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="64" dcontext="2L">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="64" dcontext="3L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="4" togo="10" ballon="64" dcontext="4">
  <fga team="ASH" name="Brent Bishop" gain="53" score="N" result="MISSED"></fga>
</play>
<play qtr="1" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="44" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="4" first="N" score="N"></rush>
  <tackle team="ASH" name="Aaron Crane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="48" dcontext="3M">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="4" togo="5" ballon="48" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="48" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="4" dcontext="1">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="7" dcontext="2L">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="7" ballon="7" dcontext="3L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="4" togo="7" ballon="7" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="48" first="N" inside20="N"></punt>
  <penalty team="ASH" code="KCI" pentype="Kick catch interference" result="A" special="K" yards="15" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="60" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="65" dcontext="2M">
  <rush team="GRESHAM" name="Seth Kendall" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Chris Drake" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="4" ballon="66" dcontext="3M">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Chris Drake" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="78" dcontext="1">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="22" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="32" dcontext="2M">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="46" dcontext="1">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="46" dcontext="2L">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="7" ballon="49" dcontext="3L">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="61" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="11" ballon="60" dcontext="2L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="11" ballon="60" dcontext="3L">
  <rush team="ASH" name="Cody Carver" gain="8" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Tyler Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="3" ballon="68" dcontext="4">
  <fga team="ASH" name="Brent Bishop" gain="49" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Keith Ingram" gain="32" score="N"></kret>
  <tackle team="ASH" name="Chris Drake" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Derek Wilder" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="32" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="32" dcontext="3L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="3" first="N" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="7" ballon="35" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="41" first="N" inside20="N"></punt>
  <pret team="ASH" name="Alan Porter" gain="8" score="N"></pret>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Hank Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="5" ballon="37" dcontext="2M">
  <rush team="ASH" name="Dylan Hollis" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="37" dcontext="3M">
  <rush team="ASH" name="Cody Carver" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="3" ballon="39" dcontext="4">
  <penalty team="GRESHAM" code="ENC" pentype="Encroachment" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="10" ballon="44" dcontext="2L">
  <penalty team="ASH" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="15" ballon="39" dcontext="2L">
  <pass team="ASH" qbname="Lance Thackeray" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Zach Reeves" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="26" ballon="28" dcontext="3L">
  <rush team="ASH" name="Cody Carver" gain="7" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="19" ballon="35" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="44" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Devon Conway" gain="5" score="N"></pret>
  <tackle team="ASH" name="Wade Oakes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="5" first="N" score="N"></rush>
  <tackle team="ASH" name="Jalen Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="31" dcontext="2M">
  <rush team="GRESHAM" name="Terrell Ramsey" gain="27" first="Y" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="58" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="5" first="N" score="N"></rush>
  <tackle team="ASH" name="Alan Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="63" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="8" first="Y" score="N"></rush>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="71" dcontext="1">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="71" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Chris Drake" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="75" dcontext="3M">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="87" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="94" dcontext="2M">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="6" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Cody Jarvis" gain="-2" score="N"></kret>
  <tackle team="GRESHAM" name="Terrell Hayes" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="1" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="3" dcontext="2L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="8" ballon="3" dcontext="3L">
  <rush team="ASH" name="Dylan Hollis" gain="-4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="0" togo="0" ballon="20">
  <kret team="GRESHAM" name="Caleb Thorne" gain="18" score="N"></kret>
  <tackle team="ASH" name="Damon Rowe" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="21" dcontext="2L">
  <pass team="GRESHAM" name="Reggie Sawyer" qbname="Seth Kendall" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Chris Drake" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="8" ballon="22" dcontext="3L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="8" ballon="22" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="31" first="N" inside20="N"></punt>
  <pret team="ASH" name="Jamal Sinclair" gain="10" score="N"></pret>
  <tackle team="GRESHAM" name="Quinn Quincy" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="57" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="68" dcontext="1">
  <rush team="ASH" name="Lance Thackeray" gain="7" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Hank Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="75" dcontext="2M">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="85" dcontext="1">
  <rush team="ASH" name="Cody Jarvis" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="87" dcontext="2L">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="13" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="20" score="N"></kret>
  <tackle team="ASH" name="Derek Wilder" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Alan Porter" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="4" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="29" dcontext="2M">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="6" ballon="29" dcontext="3M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="18" first="Y" score="N"></rush>
  <tackle team="ASH" name="Andre Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="GRESHAM" name="Keith Ingram" qbname="Seth Kendall" gain="29" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="76" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Derek Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="77" dcontext="2L">
  <pass team="GRESHAM" name="Reggie Sawyer" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
  <penalty team="GRESHAM" code="ILB" pentype="Illegal block" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="9" ballon="77" dcontext="3L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-3" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="12" ballon="74" dcontext="4">
  <fga team="GRESHAM" name="Ryan Pritchard" gain="43" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Garrett Lowry" gain="11" score="N"></kret>
  <tackle team="GRESHAM" name="Terrell Hayes" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="21" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Tyler Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Garrett Lowry" gain="13" score="N"></kret>
  <tackle team="GRESHAM" name="Terrell Mercer" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="18" dcontext="1">
  <tackle team="GRESHAM" name="Hank Mercer" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="ILM" pentype="Ineligible downfield" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="15" ballon="13" dcontext="1">
  <pass team="ASH" name="Dylan Hollis" qbname="Lance Thackeray" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="18" dcontext="2L">
  <tackle team="GRESHAM" name="Devon Conway" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="DPI" pentype="Pass interference" result="A" yards="11" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="29" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="48" dcontext="1">
  <pass team="ASH" qbname="Lance Thackeray" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Carl Ford" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="12" ballon="46" dcontext="2L">
  <tackle team="GRESHAM" name="Colin Shaw" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="22" ballon="36" dcontext="2L">
  <rush team="ASH" name="Cody Carver" gain="-2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Quinn Quincy" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="24" ballon="34" dcontext="3L">
  <pass team="ASH" name="Cody Carver" qbname="Lance Thackeray" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Carl Ford" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="27" ballon="31" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="39" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="64" score="N"></pret>
  <tackle team="ASH" name="Marcus Reeves" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="6" ballon="94" dcontext="1">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="94" dcontext="2M">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="4" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="98" dcontext="3S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Cody Jarvis" gain="15" score="N"></kret>
  <tackle team="GRESHAM" name="Andrés Muñoz" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="24" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="-3" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="13" ballon="21" dcontext="2L">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="38" dcontext="1">
  <tackle team="GRESHAM" name="Seth Marsh" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="53" dcontext="1">
  <rush team="ASH" name="Cody Carver" gain="15" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Quinn Quincy" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="68" dcontext="1">
  <pass team="ASH" name="Marcus Walsh" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="GRESHAM" name="Devon Conway" gain="99" score="Y"></iret>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Garrett Lowry" gain="32" score="N"></kret>
  <tackle team="GRESHAM" name="Miles Sinclair" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Hank Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="39" dcontext="2L">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="7" ballon="39" dcontext="3L">
  <rush team="ASH" name="Dylan Hollis" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="6" ballon="40" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="40" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="59" score="N"></pret>
  <tackle team="ASH" name="Andre Decker" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="79" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="79" dcontext="2L">
  <pass team="GRESHAM" name="Keith Ingram" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="79" dcontext="3L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Andre Decker" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="5" ballon="84" dcontext="4">
  <fga team="GRESHAM" name="Ryan Pritchard" gain="33" score="Y" result="GOOD"></fga>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="ASH" name="Chris Walker" qbname="Lance Thackeray" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Tyler Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="GRESHAM" code="DPI" pentype="Pass interference" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="43" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="8" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="51" dcontext="2S">
  <rush team="ASH" name="Cody Carver" gain="-1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
  <penalty team="ASH" code="ILB" pentype="Illegal block" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="3" ballon="50" dcontext="3M">
  <pass team="ASH" name="Trey Ellis" qbname="Lance Thackeray" gain="27" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="77" dcontext="1">
  <rush team="ASH" name="Dylan Hollis" gain="8" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="85" dcontext="2S">
  <rush team="ASH" name="Lance Thackeray" gain="-3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Hank Mercer" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="5" ballon="82" dcontext="3M">
  <rush team="ASH" name="Cody Carver" gain="7" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="89" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Lance Thackeray" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="92" dcontext="2L">
  <pass team="ASH" name="Jamal Sinclair" qbname="Victor Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="7" ballon="92" dcontext="3L">
  <rush team="ASH" name="Cody Carver" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="7" ballon="92" dcontext="4">
  <fga team="ASH" name="Brent Bishop" gain="25" score="Y" result="GOOD"></fga>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Keith Ingram" gain="28" score="N"></kret>
  <tackle team="ASH" name="Damon Rowe" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="31" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Paul Becker" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Wade Oakes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Damon Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="43" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Paul Becker" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Chris Drake" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Alan Porter" context="PASS" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="12" ballon="41" dcontext="2L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Paul Becker" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Carl Emery" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Eric Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="6" ballon="47" dcontext="3M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-3" first="N" score="N"></rush>
  <tackle team="ASH" name="Aaron Crane" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="9" ballon="44" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="39" first="N" inside20="N"></punt>
  <pret team="ASH" name="Alan Porter" gain="8" score="N"></pret>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="ASH" qbname="Victor Sutton" gain="-7" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Seth Marsh" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="17" ballon="18" dcontext="2L">
  <pass team="ASH" qbname="Victor Sutton" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Colin Lawson" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="28" ballon="7" dcontext="3L">
  <pass team="ASH" name="Marcus Walsh" qbname="Victor Sutton" gain="12" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="16" ballon="19" dcontext="4">
  <punt team="ASH" name="Trey Quincy" gain="56" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="9" score="N"></pret>
  <tackle team="ASH" name="Jalen Porter" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Andre Decker" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="35" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="5" first="N" score="N"></rush>
  <tackle team="ASH" name="Wade Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="4" ballon="40" dcontext="3M">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Paul Becker" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Eric Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="48" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="3" first="N" score="N"></rush>
  <tackle team="ASH" name="Eric Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="51" dcontext="2L">
  <penalty team="GRESHAM" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="12" ballon="46" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="10" first="N" score="N"></rush>
  <tackle team="ASH" name="Marcus Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="ASH" name="Eric Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="56" dcontext="3S">
  <rush team="GRESHAM" name="Seth Kendall" gain="3" first="Y" score="N"></rush>
  <tackle team="ASH" name="Devon Becker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="59" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="0" first="N" score="N"></rush>
  <tackle team="ASH" name="Andre Decker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="59" dcontext="2L">
  <pass team="GRESHAM" name="Keith Ingram" qbname="Paul Becker" gain="35" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Derek Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="6" ballon="94" dcontext="1">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Paul Becker" gain="6" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="ASH" name="Garrett Lowry" gain="8" score="N"></kret>
  <tackle team="GRESHAM" name="Devon Conway" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="15" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Victor Sutton" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="20" dcontext="2M">
  <rush team="ASH" name="Cody Carver" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Tyler Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="23" dcontext="3S">
  <pass team="ASH" name="Trey Ellis" qbname="Victor Sutton" gain="5" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="28" dcontext="1">
  <pass team="ASH" name="Jamal Sinclair" qbname="Victor Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="28" dcontext="2L">
  <pass team="ASH" name="Dylan Hollis" qbname="Victor Sutton" gain="61" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="89" dcontext="1">
  <pass team="ASH" name="Trey Ellis" qbname="Victor Sutton" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="89" dcontext="2L">
  <rush team="ASH" name="Dylan Hollis" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="7" ballon="92" dcontext="3L">
  <rush team="ASH" name="Cody Carver" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="7" ballon="92" dcontext="4">
  <pass team="ASH" name="Chris Walker" qbname="Victor Sutton" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="9" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="8" first="N" score="N"></rush>
  <tackle team="ASH" name="Damon Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="17" dcontext="2S">
  <pass team="GRESHAM" name="Keith Ingram" qbname="Paul Becker" gain="19" first="Y" score="N" result="COMP"></pass>
  <tackle team="ASH" name="Jalen Porter" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
