# Loading a generated game file of about 1 MB, against a bare parser pass over it.
qv_bench(game_load SOURCES game_load.cpp LIBS gamedata)
