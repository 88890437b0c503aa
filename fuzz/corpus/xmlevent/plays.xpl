 <dunmarsh>
<venue gameid='G1' date='9/1/2013' visid='EAS' homeid='WES' visname='Eastern' homename='Western'></venue>
<play qtr=2 down=3 togo=4 ballon=45 dcontext=3S><rush team=EAS name=Smith gain=12 first=Y score=N></rush></play>
<tackle team=WES name=Jones context=RUSH sack=Y></tackle>
</dunmarsh>
