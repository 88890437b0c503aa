<dunmarsh><venue gameid="G2" visid="T2" homeid="T3"></venue>
<play qtr="3" down="4" togo="5" ballon="75"><fga team="T2" name="Boot" gain="32" score="Y" result="GOOD"></fga>
<kret team="T3" name="Runner" gain="98" score="Y"></kret><fgret team="T3" name="Back" gain="5"></fgret>
<iret team="T2" name="Safety" gain="-2"></iret><fret team="T3" name="End" gain="0"></fret><cont name="X" gain="3"></cont>
<tackle team="T2" name="Nose" context="KO" sack="Y" context="OWNFR" ff="Y" assist="Yes"/></play></dunmarsh>
