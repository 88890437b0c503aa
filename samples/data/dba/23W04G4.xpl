<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W04G4">
<venue gameid="23W04G4" date="09/23/2023" visid="GRESHAM" homeid="BRAM" visname="Gresham Tech" homename="Bramley"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="8" score="N"></kret>
  <tackle team="BRAM" name="Cody Nash" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="19" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="19" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="19" dcontext="3L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="4" ballon="25" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="45" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Derek Nash" gain="3" score="N"></pret>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="6" ballon="37" dcontext="2M">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="6" ballon="37" dcontext="3M">
  <rush team="BRAM" name="Ben Knox" gain="4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Hank Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="2" ballon="41" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="32" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="73" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Joel Tucker" gain="16" score="N"></kret>
  <tackle team="GRESHAM" name="Quinn Quincy" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="27" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="28" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="BRAM" name="Joel Tucker" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="41" dcontext="2L">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="41" dcontext="3L">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="55" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="63" dcontext="2S">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="8" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Carl Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="71" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="6" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Hank Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="77" dcontext="2M">
  <rush team="BRAM" name="Cody Nash" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="78" dcontext="3M">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="3" ballon="78" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="39" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Trey Barlow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="27" dcontext="2L">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Caleb Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Reggie Talley" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="8" ballon="27" dcontext="3L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="10" ballon="25" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="31" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="9" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="53" dcontext="2S">
  <rush team="BRAM" name="Cody Nash" gain="-2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="3" ballon="51" dcontext="3M">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Tyler Pike" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="63" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="63" dcontext="2L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="34" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Hank Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="3" ballon="97" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="3" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Keith Ingram" gain="8" score="N"></kret>
  <tackle team="BRAM" name="Reggie Talley" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Marcus Marsh" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="12" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="14" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="7" first="N" score="N"></rush>
  <tackle team="BRAM" name="Caleb Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="21" dcontext="3S">
  <pass team="GRESHAM" qbname="Seth Kendall" gain="-4" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Isaac Garner" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="5" ballon="17" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="39" first="N" inside20="N"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="7" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="51" dcontext="2M">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="39" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="90" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="92" dcontext="2L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="8" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Keith Ingram" gain="27" score="N"></kret>
  <tackle team="BRAM" name="Terrell Garner" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="27" dcontext="1">
  <tackle team="BRAM" name="Marcus Marsh" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
  <penalty team="GRESHAM" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="10" ballon="42" dcontext="2L">
  <pass team="GRESHAM" name="Reggie Sawyer" qbname="Seth Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="42" dcontext="3L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="8" ballon="44" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="40" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Trey Barlow" gain="7" score="N"></pret>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="23" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="6" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="29" dcontext="2M">
  <rush team="BRAM" name="Ben Knox" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="32" dcontext="3S">
  <rush team="BRAM" name="Ben Knox" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <fret team="GRESHAM" name="Miles Sinclair" gain="4" score="N"></fret>
  <tackle team="BRAM" name="Nate Tucker" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="72" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="78" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="3" first="N" score="N"></rush>
  <tackle team="BRAM" name="Isaac Baines" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="81" dcontext="3S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="6" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Alan Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="87" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Dale Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="93" dcontext="2M">
  <pass team="GRESHAM" name="Omar Dorsey" qbname="Seth Kendall" gain="7" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Alan Sutton" gain="29" score="N"></kret>
  <tackle team="GRESHAM" name="Carl Ford" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="BRAM" name="Ben Knox" gain="10" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="51" dcontext="1">
  <rush team="BRAM" name="Evan Coles" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="53" dcontext="2L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="63" dcontext="1">
  <penalty team="GRESHAM" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="5" ballon="68" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="70" dcontext="2M">
  <pass team="BRAM" qbname="Ben Knox" gain="-8" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Miles Sinclair" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="11" ballon="62" dcontext="3L">
  <rush team="BRAM" name="Eric Wilder" gain="-1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="12" ballon="61" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="39" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="BRAM" name="Cody Maddox" gain="20" score="N"></iret>
  <tackle team="GRESHAM" name="Carl Stokes" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="90" dcontext="1">
  <rush team="BRAM" name="Alan Sutton" gain="-4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="14" ballon="86" dcontext="2L">
  <rush team="BRAM" name="Eric Wilder" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="14" ballon="86" dcontext="3L">
  <pass team="BRAM" qbname="Ben Knox" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="23" ballon="77" dcontext="4">
  <fga team="BRAM" name="Owen Gibbs" gain="40" score="N" result="MISSED"></fga>
</play>
<play qtr="2" down="1" togo="10" ballon="30" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Eric Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="32" dcontext="2L">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="9" ballon="31" dcontext="3L">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Jordan Whitfield" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="5" first="N" score="N"></rush>
  <tackle team="BRAM" name="Eric Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="5" ballon="52" dcontext="2M">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="3" togo="5" ballon="52" dcontext="3M">
  <pass team="GRESHAM" qbname="Seth Kendall" gain="-5" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <tackle team="BRAM" name="Alan Gibbs" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Alan Sutton" gain="26" score="N"></kret>
  <tackle team="GRESHAM" name="Colin Shaw" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Miles Sinclair" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="10" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Tyler Pike" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="36" dcontext="2L">
  <pass team="BRAM" qbname="Ben Knox" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="BRAM" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="20" ballon="26" dcontext="3L">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="13" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Miles Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="7" ballon="39" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="48" first="N" inside20="Y"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="6" score="N"></pret>
  <tackle team="BRAM" name="Kyle Rhodes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="19" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="19" dcontext="2L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="5" first="N" score="N" result="FUMB"></pass>
  <tackle team="BRAM" name="Marcus Marsh" context="PASS" sack="N" tfl="N" ff="Y" assist="N"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="5" ballon="24" dcontext="3M">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="4" togo="5" ballon="24" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="52" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Derek Nash" gain="1" score="N"></pret>
  <tackle team="GRESHAM" name="Colin Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="BRAM" name="Cody Nash" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="BRAM" qbname="Ben Knox" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Zach Reeves" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="OWNFR" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="20" ballon="15" dcontext="3L">
  <tackle team="GRESHAM" name="Terrell Hayes" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="OH" pentype="Holding" result="A" yards="7" first="N"></penalty>
</play>
<play qtr="3" down="3" togo="27" ballon="8" dcontext="3L">
  <rush team="BRAM" name="Ben Knox" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="27" ballon="8" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="47" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="45" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="9" first="N" score="N"></rush>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="54" dcontext="2S">
  <rush team="GRESHAM" name="Seth Kendall" gain="15" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Jordan Whitfield" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="69" dcontext="1">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="69" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Reggie Talley" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Carl Dalton" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="2" ballon="77" dcontext="3S">
  <pass team="GRESHAM" name="Omar Dorsey" qbname="Seth Kendall" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="90" dcontext="1">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Cody Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="98" dcontext="2S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="BRAM" name="Alan Sutton" gain="10" score="N"></kret>
  <tackle team="GRESHAM" name="Carl Ford" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="22" dcontext="1">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Miles Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="BRAM" name="Brandon Wilder" qbname="Noah Abbott" gain="64" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="31" score="N"></kret>
  <tackle team="BRAM" name="Kyle Rhodes" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="34" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="34" dcontext="2L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Trey Barlow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="7" ballon="37" dcontext="3L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="4" first="N" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Marcus Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="3" ballon="41" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="52" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="7" dcontext="1">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="18" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <penalty team="GRESHAM" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="5" ballon="30" dcontext="1">
  <pass team="BRAM" name="Cody Nash" qbname="Ben Knox" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="3" ballon="32" dcontext="2M">
  <tackle team="GRESHAM" name="Colin Shaw" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="FM" pentype="Face mask" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="BRAM" name="Eric Wilder" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="47" dcontext="2L">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="47" dcontext="3L">
  <pass team="BRAM" qbname="Ben Knox" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="21" ballon="36" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="46" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="8" score="N"></pret>
  <tackle team="BRAM" name="Dale Fletcher" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jared Hayes" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="25" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="3" togo="11" ballon="25" dcontext="3L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Paul Becker" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="39" dcontext="1">
  <penalty team="GRESHAM" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="15" ballon="34" dcontext="1">
  <penalty team="GRESHAM" code="SUB" pentype="Illegal substitution" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="20" ballon="29" dcontext="1">
  <rush team="GRESHAM" name="Seth Kendall" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Jared Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="14" ballon="35" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-2" first="N" score="N"></rush>
  <tackle team="BRAM" name="Dale Fletcher" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="16" ballon="33" dcontext="3L">
  <pass team="GRESHAM" name="Omar Dorsey" qbname="Seth Kendall" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="14" ballon="35" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="39" first="N" inside20="N"></punt>
  <pret team="BRAM" name="Derek Nash" gain="13" score="N"></pret>
  <tackle team="GRESHAM" name="Colin Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="39" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Tyler Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="2" ballon="47" dcontext="2S">
  <rush team="BRAM" name="Cody Nash" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="2" ballon="47" dcontext="3S">
  <rush team="BRAM" name="Cody Nash" gain="7" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="54" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="-4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="14" ballon="50" dcontext="2L">
  <rush team="BRAM" name="Eric Wilder" gain="8" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="6" ballon="58" dcontext="3M">
  <rush team="BRAM" name="Cody Nash" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="4" ballon="60" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="33" first="N" inside20="Y"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="7" dcontext="1">
  <rush team="GRESHAM" name="Caleb Thorne" gain="12" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="19" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="25" dcontext="2M">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="10" first="Y" score="N"></rush>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Kyle Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Reggie Talley" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="41" dcontext="2M">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="BRAM" name="Kyle Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="54" dcontext="1">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="66" dcontext="1">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="66" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-1" first="N" score="N"></rush>
  <tackle team="BRAM" name="Alan Gibbs" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="11" ballon="65" dcontext="3L">
  <pass team="GRESHAM" qbname="Seth Kendall" gain="-9" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Carl Dalton" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="20" ballon="56" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="40" first="N" inside20="Y"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="4" dcontext="1">
  <rush team="BRAM" name="Eric Wilder" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="7" dcontext="2L">
  <pass team="BRAM" name="Evan Coles" qbname="Ben Knox" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="7" ballon="7" dcontext="3L">
  <pass team="BRAM" name="Jordan Sutton" qbname="Ben Knox" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Quinn Quincy" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="1" ballon="13" dcontext="4">
  <punt team="BRAM" name="Dean Voss" gain="32" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="55" dcontext="1">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Grant O'Dell" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="8" ballon="57" dcontext="2L">
  <pass team="GRESHAM" qbname="Seth Kendall" gain="-2" first="N" score="N" result="SACK"></pass>
  <tackle team="BRAM" name="Jared Hayes" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="10" ballon="55" dcontext="3L">
  <tackle team="BRAM" name="Terrell Garner" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="RTP" pentype="Roughing passer" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="10" ballon="70" dcontext="1">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Cody Maddox" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="84" dcontext="1">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="BRAM" code="PF" pentype="Personal foul" result="A" yards="7" first="Y"></penalty>
</play>
<play qtr="4" down="1" togo="7" ballon="93" dcontext="1">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="7" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
</play>
<play qtr="4" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="BRAM" name="Derek Nash" qbname="Ben Knox" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="GRESHAM" name="Colin Shaw" gain="14" score="N"></iret>
  <tackle team="BRAM" name="Derek Nash" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="56" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="BRAM" name="Terrell Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="11" ballon="55" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="6" first="N" score="N"></rush>
  <tackle team="BRAM" name="Terrell Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
