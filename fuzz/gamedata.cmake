# The game file reader, fed arbitrary bytes as a game file; then the model is
# read back the way the viewer pages read it.
qv_fuzz(gameload gamedata)
