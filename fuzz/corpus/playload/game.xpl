<?xml version="1.0"?>
<dunmarsh>
<venue gameid="G1" date="9/6/2014" visid="T1" homeid="T2" visname="Tigers" homename="Hawks"></venue>
<play qtr="1" down="1" togo="10" ballon="25" dcontext="1">
<rush team="T1" name="Smith" gain="7" first="N" score="N"></rush>
<tackle team="T2" name="Jones" context="RUSH" sack="N" tfl="N" ff="N" assist="N"></tackle>
</play>
<play qtr="1" down="2" togo="3" ballon="32" dcontext="2S">
<pass team="T1" name="Lee" qbname="Cole" gain="15" first="Y" score="N" result="COMP"></pass>
<cont team="T1" name="Smith" gain="6" first="N" score="Y"></cont>
<penalty team="T2" code="DPI" pentype="Pass interference" result="A" yards="15" first="Y"></penalty>
</play>
<play qtr="2" down="4" togo="8" ballon="40" dcontext="4">
<punt team="T1" name="Kicker" gain="44" first="N" inside20="Y"></punt>
<pret team="T2" name="Fast" gain="12" score="N"></pret>
<tackle team="T1" name="Gunner" context="PUNT" sack="Y"></tackle>
</play>
</dunmarsh>
