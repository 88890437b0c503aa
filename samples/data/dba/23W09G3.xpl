<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W09G3">
<venue gameid="23W09G3" date="10/28/2023" visid="RAVEN" homeid="GRESHAM" visname="Ravensmoor" homename="Gresham Tech"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="81" score="N"></kret>
  <tackle team="RAVEN" name="Jordan Archer" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="85" dcontext="1">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="85" dcontext="2L">
  <rush team="GRESHAM" name="Seth Kendall" gain="5" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="90" dcontext="3M">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Blake Sutton" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="3" ballon="92" dcontext="4">
  <fga team="GRESHAM" name="Ryan Pritchard" gain="25" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="RAVEN" name="Nate Becker" gain="18" score="N"></kret>
  <tackle team="GRESHAM" name="Terrell Mercer" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="28" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Lawson" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="7" ballon="31" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="5" ballon="33" dcontext="3M">
  <rush team="RAVEN" name="Wade Pike" gain="67" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Keith Ingram" gain="8" score="N"></kret>
  <tackle team="RAVEN" name="Marcus Rhodes" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="16" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="2" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Derek Dorsey" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="18" dcontext="2L">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Ingram" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="9" ballon="17" dcontext="3L">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="8" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Miles Ingram" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="1" ballon="25" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="51" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Hank Osborne" gain="7" score="N"></pret>
  <tackle team="GRESHAM" name="Carl Ford" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="31" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="8" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="39" dcontext="2S">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="56" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="8" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="2" ballon="64" dcontext="2S">
  <rush team="RAVEN" name="Wade Pike" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Zach Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="65" dcontext="3S">
  <rush team="RAVEN" name="Damon Wilder" gain="-5" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="6" ballon="60" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="38" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="2" dcontext="1">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="17" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-3" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Miles Ingram" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="14" dcontext="2L">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Burke" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Carl Decker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="30" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="9" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="39" dcontext="2S">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="39" dcontext="3S">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="1" ballon="39" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="43" first="N" inside20="Y"></punt>
  <pret team="RAVEN" name="Miles Burke" gain="2" score="N"></pret>
  <tackle team="GRESHAM" name="Brent Rowe" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="20" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="14" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Zach Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="34" dcontext="1">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="41" dcontext="2M">
  <rush team="RAVEN" name="Wade Pike" gain="-5" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="8" ballon="36" dcontext="3L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="17" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="53" dcontext="1">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="53" dcontext="2L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="53" dcontext="3L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Tyler Pike" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="11" ballon="52" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="43" first="N" inside20="Y"></punt>
</play>
<play qtr="1" down="1" togo="10" ballon="5" dcontext="1">
  <penalty team="GRESHAM" code="ILF" pentype="Illegal formation" result="A" yards="2" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="12" ballon="3" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="-1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="13" ballon="2" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="3" togo="13" ballon="2" dcontext="3L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="13" ballon="2" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="36" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="62" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="6" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="4" ballon="68" dcontext="2M">
  <penalty team="GRESHAM" code="ENC" pentype="Encroachment" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="73" dcontext="1">
  <pass team="RAVEN" name="Damon Wilder" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="73" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="7" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="80" dcontext="3M">
  <penalty team="RAVEN" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="3" togo="13" ballon="70" dcontext="3L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="4" first="N" score="N" result="FUMB"></pass>
  <tackle team="GRESHAM" name="Devon Conway" context="PASS" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <fret team="GRESHAM" name="Miles Sinclair" gain="0" score="N"></fret>
  <tackle team="RAVEN" name="Chris Walker" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="8" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Keith Hale" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="2" ballon="34" dcontext="2S">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="7" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Alan Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="7" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="3" ballon="48" dcontext="2M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="7" ballon="44" dcontext="3L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="6" ballon="45" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="38" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="17" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="-3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="13" ballon="14" dcontext="2L">
  <rush team="RAVEN" name="Damon Wilder" gain="5" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Hank Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="8" ballon="19" dcontext="3L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="8" ballon="19" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="48" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="9" score="N"></pret>
  <tackle team="RAVEN" name="Blake Thackeray" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="42" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="41" dcontext="2L">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="11" ballon="41" dcontext="3L">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="4" togo="11" ballon="41" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="45" first="N" inside20="Y"></punt>
  <pret team="RAVEN" name="Miles Burke" gain="0" score="N"></pret>
  <tackle team="GRESHAM" name="Colin Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="14" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="18" dcontext="2M">
  <rush team="RAVEN" name="Damon Wilder" gain="0" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="6" ballon="18" dcontext="3M">
  <rush team="RAVEN" name="Damon Wilder" gain="7" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Colin Shaw" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <tackle team="GRESHAM" name="Grant Keane" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="DH" pentype="Holding" result="A" yards="10" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="35" dcontext="1">
  <rush team="RAVEN" name="Damon Wilder" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Reggie Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="36" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="11" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="RAVEN" name="Zach Whitfield" gain="2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="49" dcontext="2L">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="8" ballon="49" dcontext="3L">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Miles Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="7" ballon="50" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="39" first="N" inside20="Y"></punt>
  <pret team="GRESHAM" name="Carl Stokes" gain="7" score="N"></pret>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="18" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="19" dcontext="2L">
  <tackle team="RAVEN" name="Caleb Ford" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="ILB" pentype="Illegal block" result="A" yards="9" first="N"></penalty>
</play>
<play qtr="2" down="2" togo="18" ballon="10" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="15" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="25" dcontext="3M">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="3" ballon="25" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="34" first="N" inside20="N"></punt>
  <pret team="RAVEN" name="Hank Osborne" gain="7" score="N"></pret>
  <tackle team="GRESHAM" name="Terrell Mercer" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="RAVEN" name="Zach Whitfield" gain="13" score="N"></kret>
  <tackle team="GRESHAM" name="Terrell Hayes" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="18" dcontext="1">
  <tackle team="GRESHAM" name="Zach Reeves" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="RAVEN" code="OH" pentype="Holding" result="A" yards="9" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="19" ballon="9" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="-2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="21" ballon="7" dcontext="2L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="13" ballon="15" dcontext="3L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="3" down="4" togo="13" ballon="15" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="30" first="N" inside20="N"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="55" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="8" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Miles Burke" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="63" dcontext="2S">
  <tackle team="RAVEN" name="Aaron Monroe" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="CLIP" pentype="Clipping" result="A" yards="15" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="17" ballon="48" dcontext="2L">
  <tackle team="RAVEN" name="Miles Ingram" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Aaron Monroe" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="RAVEN" code="FM" pentype="Face mask" result="O" yards="0" first="N"></penalty>
  <penalty team="GRESHAM" code="OH" pentype="Holding" result="O" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="17" ballon="48" dcontext="2L">
  <pass team="GRESHAM" qbname="Seth Kendall" gain="-11" first="N" score="N" result="SACK"></pass>
  <tackle team="RAVEN" name="Alan Underwood" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="28" ballon="37" dcontext="3L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="17" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Marcus Rhodes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="11" ballon="54" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="34" first="N" inside20="Y"></punt>
  <pret team="RAVEN" name="Miles Burke" gain="2" score="N"></pret>
  <tackle team="GRESHAM" name="Colin Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="14" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="11" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="8" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Zach Reeves" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="33" dcontext="2S">
  <rush team="RAVEN" name="Wade Pike" gain="8" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Grant Keane" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="44" dcontext="2L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="7" ballon="44" dcontext="3L">
  <pass team="RAVEN" qbname="Carl Kendall" gain="-5" first="N" score="N" result="SACK"></pass>
  <tackle team="GRESHAM" name="Colin Shaw" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="12" ballon="39" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="37" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Devon Conway" gain="8" score="N"></pret>
  <tackle team="RAVEN" name="Wade Pike" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Derek Dorsey" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="32" dcontext="1">
  <pass team="GRESHAM" qbname="Seth Kendall" gain="-3" first="N" score="N" result="SACK"></pass>
  <tackle team="RAVEN" name="Jalen Rowe" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="13" ballon="29" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Mason Boyd" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="36" dcontext="3M">
  <rush team="GRESHAM" name="Seth Kendall" gain="8" first="Y" score="N"></rush>
  <tackle team="RAVEN" name="Blake Sutton" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="6" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Alan Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="4" ballon="50" dcontext="2M">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="4" ballon="50" dcontext="3M">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="0" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Sutton" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="4" togo="4" ballon="50" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="45" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="5" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="3" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="8" dcontext="2L">
  <rush team="RAVEN" name="Wade Pike" gain="-6" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="13" ballon="2" dcontext="3L">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Tyler Pike" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="14" ballon="1" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="30" first="N" inside20="N"></punt>
  <pret team="GRESHAM" name="Devon Conway" gain="12" score="N"></pret>
  <tackle team="RAVEN" name="Miles Ingram" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="81" dcontext="1">
  <penalty team="GRESHAM" code="DOG" pentype="Delay of game" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="15" ballon="76" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Aaron Monroe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="14" ballon="77" dcontext="2L">
  <pass team="GRESHAM" name="Terrell Ramsey" qbname="Seth Kendall" gain="14" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Jordan Archer" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="9" ballon="91" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="8" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Marcus Rhodes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="1" ballon="99" dcontext="2S">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="7" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="32" dcontext="2M">
  <rush team="RAVEN" name="Damon Wilder" gain="4" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Terrell Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Hayes" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="RAVEN" qbname="Carl Kendall" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="RAVEN" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="20" ballon="26" dcontext="2L">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Carl Ford" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Tyler Pike" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="18" ballon="28" dcontext="3L">
  <rush team="RAVEN" name="Zach Whitfield" gain="8" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Carl Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="10" ballon="36" dcontext="4">
  <punt team="RAVEN" name="Noah Slater" gain="46" first="N" inside20="Y"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="18" dcontext="1">
  <pass team="GRESHAM" name="Owen Slater" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="18" dcontext="2L">
  <pass team="GRESHAM" name="Jesse Baines" qbname="Seth Kendall" gain="25" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Derek Dorsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Jordan Archer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="43" dcontext="1">
  <pass team="GRESHAM" name="Keith Ingram" qbname="Seth Kendall" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="55" dcontext="1">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="55" dcontext="2L">
  <pass team="GRESHAM" name="Andrés Muñoz" qbname="Seth Kendall" gain="12" first="Y" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Burke" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="67" dcontext="1">
  <tackle team="RAVEN" name="Mason Boyd" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Aaron Monroe" context="PEN" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="GRESHAM" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="20" ballon="57" dcontext="1">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="-1" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="21" ballon="56" dcontext="2L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="3" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jordan Archer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="18" ballon="59" dcontext="3L">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="18" ballon="59" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="35" first="N" inside20="Y"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="6" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="7" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="3" ballon="13" dcontext="2M">
  <rush team="RAVEN" name="Wade Pike" gain="55" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Brent Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="68" dcontext="1">
  <rush team="RAVEN" name="Wade Pike" gain="1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Devon Conway" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="9" ballon="69" dcontext="2L">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="9" ballon="69" dcontext="3L">
  <rush team="RAVEN" name="Wade Pike" gain="4" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Jesse Jarvis" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="5" ballon="73" dcontext="4">
  <fga team="RAVEN" name="Reggie Carver" gain="44" score="N" result="MISSED"></fga>
</play>
<play qtr="4" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="GRESHAM" name="Reggie Sawyer" gain="4" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Jalen Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="RAVEN" name="Caleb Ford" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="38" dcontext="2M">
  <tackle team="RAVEN" name="Carl Decker" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="GRESHAM" code="ILB" pentype="Illegal block" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="16" ballon="28" dcontext="2L">
  <pass team="GRESHAM" name="Keith Ingram" qbname="Seth Kendall" gain="3" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Caleb Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="13" ballon="31" dcontext="3L">
  <rush team="GRESHAM" name="Andrés Muñoz" gain="7" first="N" score="N"></rush>
  <tackle team="RAVEN" name="Victor Osborne" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="6" ballon="38" dcontext="4">
  <punt team="GRESHAM" name="Aaron Sawyer" gain="52" first="N" inside20="Y"></punt>
  <pret team="RAVEN" name="Hank Osborne" gain="3" score="N"></pret>
  <tackle team="GRESHAM" name="Brent Rowe" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="13" dcontext="1">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="13" dcontext="2L">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="15" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Terrell Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Miles Sinclair" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="28" dcontext="1">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="28" dcontext="2L">
  <pass team="RAVEN" name="Wade Pike" qbname="Carl Kendall" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Devon Conway" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="30" dcontext="3L">
  <pass team="RAVEN" name="Blake Thackeray" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="4" togo="8" ballon="30" dcontext="4">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="9" first="Y" score="N" result="COMP"></pass>
  <tackle team="GRESHAM" name="Hank Mercer" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Brent Rowe" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="39" dcontext="1">
  <penalty team="GRESHAM" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="5" ballon="44" dcontext="1">
  <rush team="RAVEN" name="Carl Kendall" gain="-1" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Seth Marsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="6" ballon="43" dcontext="2M">
  <pass team="RAVEN" name="Chris Walker" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="6" ballon="43" dcontext="3M">
  <rush team="RAVEN" name="Wade Pike" gain="-2" first="N" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Mercer" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="8" ballon="41" dcontext="4">
  <rush team="RAVEN" name="Damon Wilder" gain="53" first="Y" score="N"></rush>
  <tackle team="GRESHAM" name="Miles Sinclair" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="GRESHAM" name="Terrell Mercer" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="6" ballon="94" dcontext="1">
  <penalty team="GRESHAM" code="OFF" pentype="Offside" result="A" yards="3" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="3" ballon="97" dcontext="1">
  <pass team="RAVEN" name="Lance Lawson" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="3" ballon="97" dcontext="2M">
  <pass team="RAVEN" name="Derek Bradley" qbname="Carl Kendall" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="3" ballon="97" dcontext="3M">
  <pass team="RAVEN" name="Hank Osborne" qbname="Carl Kendall" gain="3" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="GRESHAM" name="Caleb Thorne" gain="14" score="N"></kret>
  <tackle team="RAVEN" name="Aaron Monroe" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="14" dcontext="1">
  <pass team="GRESHAM" name="Carl Stokes" qbname="Seth Kendall" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="RAVEN" name="Miles Ingram" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
</dunmarsh>
