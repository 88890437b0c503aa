<?xml version="1.0" encoding="ISO-8859-1"?>
<dunmarsh gameid="23W09G4">
<venue gameid="23W09G4" date="10/28/2023" visid="HOLLOWAY" homeid="NWICK" visname="Holloway Institute" homename="Northwick"></venue>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="-1" first="N" score="N" result="FUMB"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="Y" ff="Y" assist="N"></tackle>
  <fret team="NWICK" name="Seth Vance" gain="1" score="N"></fret>
  <tackle team="HOLLOWAY" name="Jalen Oakes" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="77" dcontext="1">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="86" dcontext="2S">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="14" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
  <kret team="HOLLOWAY" name="Jalen Oakes" gain="36" score="N"></kret>
  <tackle team="NWICK" name="Mason Fletcher" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="41" dcontext="2L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="41" dcontext="3L">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="7" ballon="44" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="44" first="N" inside20="Y"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="0" score="N"></pret>
  <tackle team="HOLLOWAY" name="Carl Graves" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="12" dcontext="1">
  <pass team="NWICK" name="Omar Thackeray" qbname="Jamal Conway" gain="0" first="N" score="N" result="INT"></pass>
  <iret team="HOLLOWAY" name="Felix Carver" gain="0" score="N"></iret>
  <tackle team="NWICK" name="Blake Parrish" context="INT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="58" dcontext="1">
  <pass team="HOLLOWAY" name="Evan Rowe" qbname="Lamar Rhodes" gain="6" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="64" dcontext="2M">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="1" ballon="67" dcontext="3S">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="1" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="68" dcontext="1">
  <pass team="HOLLOWAY" name="Evan Rowe" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="68" dcontext="2L">
  <rush team="HOLLOWAY" name="Jalen Oakes" gain="11" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="79" dcontext="1">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="0" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="10" ballon="79" dcontext="2L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="3" togo="11" ballon="78" dcontext="3L">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="9" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Jalen Walsh" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="4" togo="2" ballon="87" dcontext="4">
  <fga team="HOLLOWAY" name="Tyler Rowe" gain="30" score="Y" result="GOOD"></fga>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="4" ballon="31" dcontext="2M">
  <penalty team="HOLLOWAY" code="ENC" pentype="Encroachment" result="A" yards="5" first="Y"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="36" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="1" down="2" togo="9" ballon="37" dcontext="2L">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="3" togo="9" ballon="37" dcontext="3L">
  <pass team="NWICK" qbname="Jamal Conway" gain="-7" first="N" score="N" result="SACK"></pass>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="16" ballon="30" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="32" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Paul Dorsey" gain="2" score="N"></pret>
  <tackle team="NWICK" name="Grant Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="40" dcontext="1">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="40" dcontext="2L">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="36" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Grant Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="76" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="9" first="N" score="N"></rush>
  <tackle team="NWICK" name="Paul Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="1" ballon="85" dcontext="2S">
  <pass team="HOLLOWAY" name="Derek Abbott" qbname="Lamar Rhodes" gain="3" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Colin Redmond" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="88" dcontext="1">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="88" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="88" dcontext="3L">
  <penalty team="NWICK" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="1" down="3" togo="5" ballon="93" dcontext="3M">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="6" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Blake Harlan" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="1" ballon="99" dcontext="1">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="1" first="N" score="Y"></rush>
</play>
<play qtr="1" down="0" togo="0" ballon="35">
</play>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="NWICK" name="Jesse Porter" qbname="Jamal Conway" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="3" togo="10" ballon="25" dcontext="3L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="21" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Derek Ford" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="1" togo="10" ballon="46" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="8" ballon="48" dcontext="2L">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="DH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="1" down="1" togo="10" ballon="61" dcontext="1">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="1" down="2" togo="10" ballon="61" dcontext="2L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="1" down="3" togo="10" ballon="61" dcontext="3L">
  <rush team="NWICK" name="Nate Lowry" gain="9" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="4" togo="1" ballon="70" dcontext="4">
  <fga team="NWICK" name="Omar Hale" gain="47" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="25" dcontext="2L">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="10" ballon="25" dcontext="3L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="6" first="N" score="N"></rush>
  <tackle team="NWICK" name="Quinn Sawyer" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="4" togo="4" ballon="31" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="44" first="N" inside20="N"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="41" dcontext="1">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="11" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="52" dcontext="1">
  <tackle team="HOLLOWAY" name="Darius Gibbs" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="NWICK" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="2" down="1" togo="20" ballon="42" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="56" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="2" ballon="98" dcontext="1">
  <rush team="NWICK" name="Jamal Conway" gain="2" first="N" score="Y"></rush>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
</play>
<play qtr="2" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="25" dcontext="2L">
  <rush team="HOLLOWAY" name="Lamar Rhodes" gain="-2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Owen Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="12" ballon="23" dcontext="3L">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="56" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Grant Ramsey" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="79" dcontext="1">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="2" togo="10" ballon="79" dcontext="2L">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="2" first="N" score="N"></rush>
  <tackle team="NWICK" name="Dale Knox" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Paul Kendall" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="3" togo="8" ballon="81" dcontext="3L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Dale Knox" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="1" togo="3" ballon="97" dcontext="1">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="2" togo="3" ballon="97" dcontext="2M">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="DROP"></pass>
</play>
<play qtr="2" down="3" togo="3" ballon="97" dcontext="3M">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="2" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Mason Fletcher" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="4" togo="1" ballon="99" dcontext="4">
  <fga team="HOLLOWAY" name="Tyler Rowe" gain="18" score="Y" result="GOOD"></fga>
</play>
<play qtr="2" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="21" score="N"></kret>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="33" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="4" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="37" dcontext="2M">
  <rush team="NWICK" name="Nate Lowry" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="UNS" pentype="Unsportsmanlike" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="1" togo="10" ballon="54" dcontext="1">
  <rush team="NWICK" name="Blake Parrish" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Darius Gibbs" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="8" ballon="56" dcontext="2L">
  <rush team="NWICK" name="Nate Lowry" gain="7" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Devon Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="1" ballon="63" dcontext="3S">
  <rush team="NWICK" name="Nate Lowry" gain="2" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="65" dcontext="1">
  <rush team="NWICK" name="Adam Warren" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="9" ballon="66" dcontext="2L">
  <pass team="NWICK" name="Jesse Porter" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="3" togo="9" ballon="66" dcontext="3L">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="2" down="4" togo="9" ballon="66" dcontext="4">
  <fga team="NWICK" name="Omar Hale" gain="51" score="N" result="MISSED"></fga>
</play>
<play qtr="2" down="1" togo="10" ballon="41" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="2" togo="11" ballon="40" dcontext="2L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="1" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="10" ballon="41" dcontext="3L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="2" down="4" togo="10" ballon="41" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="47" first="N" inside20="Y"></punt>
</play>
<play qtr="2" down="1" togo="10" ballon="12" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="4" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="2" down="2" togo="6" ballon="16" dcontext="2M">
  <rush team="NWICK" name="Adam Warren" gain="3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="3" togo="3" ballon="19" dcontext="3M">
  <pass team="NWICK" name="Grant Farrow" qbname="Jamal Conway" gain="50" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="69" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="Y" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <fret team="HOLLOWAY" name="Alan Vance" gain="6" score="N"></fret>
  <tackle team="NWICK" name="Nate Lowry" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="2" down="1" togo="10" ballon="34" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Blake Harlan" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
</play>
<play qtr="3" down="1" togo="10" ballon="25" dcontext="1">
  <pass team="NWICK" qbname="Kai Graves" gain="0" first="N" score="N" result="GROUND"></pass>
  <penalty team="NWICK" code="ING" pentype="Intentional grounding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="2" togo="20" ballon="15" dcontext="2L">
  <rush team="NWICK" name="Nate Lowry" gain="11" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dean Norris" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="9" ballon="26" dcontext="3L">
  <pass team="NWICK" name="Nate Lowry" qbname="Jamal Conway" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="4" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="2" togo="6" ballon="40" dcontext="2M">
  <rush team="NWICK" name="Nate Lowry" gain="-4" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="10" ballon="36" dcontext="3L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="10" ballon="36" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="47" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Seth Wilder" gain="9" score="N"></pret>
  <tackle team="NWICK" name="Terrell Porter" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="26" dcontext="1">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="10" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="35" dcontext="2L">
  <pass team="HOLLOWAY" name="Damon Ingram" qbname="Lamar Rhodes" gain="65" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="3" down="0" togo="0" ballon="35">
  <kret team="NWICK" name="Adam Warren" gain="13" score="N"></kret>
  <tackle team="HOLLOWAY" name="Alan Vance" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Coles" context="KO" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <penalty team="NWICK" code="ILB" pentype="Illegal block" result="A" special="K" yards="10" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="10" ballon="12" dcontext="1">
  <rush team="NWICK" name="Adam Warren" gain="3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="7" ballon="15" dcontext="2L">
  <rush team="NWICK" name="Nate Lowry" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Chris Lowry" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="6" ballon="16" dcontext="3M">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="10" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="26" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="13" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Carl Hayes" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="39" dcontext="1">
  <pass team="NWICK" name="Jesse Porter" qbname="Jamal Conway" gain="-1" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="38" dcontext="2L">
  <rush team="NWICK" name="Jamal Conway" gain="3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Felix Carver" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="3" down="3" togo="8" ballon="41" dcontext="3L">
  <rush team="NWICK" name="Omar Thackeray" gain="-3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="11" ballon="38" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="36" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Seth Wilder" gain="10" score="N"></pret>
  <tackle team="NWICK" name="Grant Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="36" dcontext="1">
  <penalty team="NWICK" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="5" ballon="41" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="3" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kai Rowe" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="44" dcontext="2S">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="3" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Seth Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="47" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="-1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="11" ballon="46" dcontext="2L">
  <pass team="HOLLOWAY" name="Jalen Shaw" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="3" down="3" togo="11" ballon="46" dcontext="3L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
  <penalty team="HOLLOWAY" code="OH" pentype="Holding" result="D" yards="0" first="N"></penalty>
</play>
<play qtr="3" down="4" togo="11" ballon="46" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="39" first="N" inside20="N"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="6" score="N"></pret>
  <tackle team="HOLLOWAY" name="Alan Coles" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="21" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="0" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="10" ballon="21" dcontext="2L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="12" ballon="19" dcontext="3L">
  <pass team="NWICK" qbname="Jamal Conway" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="HOLLOWAY" name="Blake Vance" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="22" ballon="9" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="45" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Paul Dorsey" gain="6" score="N"></pret>
  <tackle team="NWICK" name="Dale Knox" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="1" togo="10" ballon="52" dcontext="1">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="2" togo="10" ballon="52" dcontext="2L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="3" down="3" togo="10" ballon="52" dcontext="3L">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Jordan Pritchard" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="4" togo="9" ballon="53" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="28" first="N" inside20="Y"></punt>
</play>
<play qtr="3" down="1" togo="10" ballon="19" dcontext="1">
  <penalty team="HOLLOWAY" code="OFF" pentype="Offside" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="3" down="1" togo="5" ballon="24" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dean Norris" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="2" togo="2" ballon="27" dcontext="2S">
  <rush team="NWICK" name="Nate Lowry" gain="1" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="3" down="3" togo="1" ballon="28" dcontext="3S">
  <rush team="NWICK" name="Nate Lowry" gain="-4" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Luke Redmond" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="5" ballon="24" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="40" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Paul Dorsey" gain="6" score="N"></pret>
  <tackle team="NWICK" name="Kyle Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Seth Vance" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="42" dcontext="1">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="BRUP"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="42" dcontext="2L">
  <pass team="HOLLOWAY" name="Paul Dorsey" qbname="Lamar Rhodes" gain="4" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="6" ballon="46" dcontext="3M">
  <rush team="HOLLOWAY" name="Evan Rowe" gain="-4" first="N" score="N"></rush>
  <tackle team="NWICK" name="Kyle Garner" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="10" ballon="42" dcontext="4">
  <penalty team="HOLLOWAY" code="ILF" pentype="Illegal formation" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="4" togo="15" ballon="37" dcontext="4">
  <penalty team="NWICK" code="ENC" pentype="Encroachment" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="4" togo="10" ballon="42" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="42" first="N" inside20="Y"></punt>
  <pret team="NWICK" name="Brandon Conway" gain="3" score="N"></pret>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="19" dcontext="1">
  <penalty team="NWICK" code="FST" pentype="False start" result="A" yards="5" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="15" ballon="14" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="13" ballon="16" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="-2" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Seth Wilder" context="PASS" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="15" ballon="14" dcontext="3L">
  <pass team="NWICK" name="Brandon Conway" qbname="Jamal Conway" gain="8" first="N" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="7" ballon="22" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="34" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Seth Wilder" gain="9" score="N"></pret>
  <tackle team="NWICK" name="Grant Ramsey" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="PUNT" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="53" dcontext="1">
  <tackle team="NWICK" name="Terrell Porter" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="1" togo="20" ballon="43" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Terrell Porter" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="19" ballon="44" dcontext="2L">
  <pass team="HOLLOWAY" name="Aaron Lawson" qbname="Lamar Rhodes" gain="11" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Carl Shaw" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="3" togo="8" ballon="55" dcontext="3L">
  <rush team="HOLLOWAY" name="Carl Graves" gain="1" first="N" score="N"></rush>
  <tackle team="NWICK" name="Mason Fletcher" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="4" togo="7" ballon="56" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="44" first="N" inside20="N"></punt>
</play>
<play qtr="4" down="1" togo="10" ballon="20" dcontext="1">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="2" togo="10" ballon="20" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="16" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Felix Carver" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="PASS" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="36" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="3" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="7" ballon="39" dcontext="2L">
  <rush team="NWICK" name="Nate Lowry" gain="4" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Felix Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="3" togo="3" ballon="43" dcontext="3M">
  <rush team="NWICK" name="Omar Thackeray" gain="-2" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="5" ballon="41" dcontext="4">
  <punt team="NWICK" name="Garrett Ellis" gain="29" first="N" inside20="N"></punt>
  <pret team="HOLLOWAY" name="Seth Wilder" gain="7" score="N"></pret>
  <tackle team="NWICK" name="Carl Shaw" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="37" dcontext="1">
  <rush team="HOLLOWAY" name="Carl Graves" gain="10" first="Y" score="N"></rush>
  <tackle team="NWICK" name="Jalen Walsh" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="47" dcontext="1">
  <pass team="HOLLOWAY" name="Carl Graves" qbname="Lamar Rhodes" gain="5" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Kyle Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="5" ballon="52" dcontext="2M">
  <tackle team="NWICK" name="Terrell Porter" context="PEN" sack="N" tfl="N" ff="N" assist="N"></tackle>
  <penalty team="HOLLOWAY" code="OH" pentype="Holding" result="A" yards="10" first="N"></penalty>
</play>
<play qtr="4" down="2" togo="15" ballon="42" dcontext="2L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="0" first="N" score="N" result="INC"></pass>
</play>
<play qtr="4" down="3" togo="15" ballon="42" dcontext="3L">
  <pass team="HOLLOWAY" name="Devon Ellis" qbname="Lamar Rhodes" gain="7" first="N" score="N" result="COMP"></pass>
  <tackle team="NWICK" name="Seth Vance" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="4" togo="8" ballon="49" dcontext="4">
  <punt team="HOLLOWAY" name="Caleb Wilder" gain="42" first="N" inside20="Y"></punt>
  <pret team="NWICK" name="Carl Shaw" gain="2" score="N"></pret>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="PUNT" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="11" dcontext="1">
  <pass team="NWICK" qbname="Jamal Conway" gain="-10" first="N" score="N" result="SACK"></pass>
  <tackle team="HOLLOWAY" name="Alan Coles" context="SACK" sack="Y" tfl="Y" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="2" togo="20" ballon="1" dcontext="2L">
  <pass team="NWICK" name="Noah Becker" qbname="Jamal Conway" gain="43" first="Y" score="N" result="COMP"></pass>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="PASS" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="44" dcontext="1">
  <rush team="NWICK" name="Nate Lowry" gain="0" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Jesse Garner" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Blake Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="10" ballon="44" dcontext="2L">
  <pass team="NWICK" name="Blake Parrish" qbname="Jamal Conway" gain="56" first="N" score="Y" result="COMP"></pass>
</play>
<play qtr="4" down="0" togo="0" ballon="35">
  <kret team="HOLLOWAY" name="Derek Abbott" gain="16" score="N"></kret>
  <tackle team="NWICK" name="Dale Knox" context="KO" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="28" dcontext="1">
  <pass team="HOLLOWAY" qbname="Lamar Rhodes" gain="-5" first="N" score="N" result="SACK"></pass>
  <tackle team="NWICK" name="Paul Kendall" context="SACK" sack="Y" tfl="Y" ff="Y" assist="N"></tackle>
  <fret team="NWICK" name="Kai Rowe" gain="6" score="N"></fret>
  <tackle team="HOLLOWAY" name="Lamar Rhodes" context="FUMB" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="10" ballon="83" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="6" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Alan Vance" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Devon Underwood" context="RUSH" sack="N" tfl="N" ff="N" assist="Y"></tackle>
</play>
<play qtr="4" down="2" togo="4" ballon="89" dcontext="2M">
  <rush team="NWICK" name="Jamal Conway" gain="8" first="Y" score="N"></rush>
  <tackle team="HOLLOWAY" name="Dale Farrow" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="4" down="1" togo="3" ballon="97" dcontext="1">
  <rush team="NWICK" name="Omar Thackeray" gain="-5" first="N" score="N"></rush>
  <tackle team="HOLLOWAY" name="Aaron Tucker" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
  <tackle team="HOLLOWAY" name="Alan Coles" context="RUSH" sack="N" tfl="Y" ff="N" assist="Y"></tackle>
</play>
</dunmarsh>
