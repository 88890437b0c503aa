# Loading a generated season of play files, against bare parser passes over them.
qv_bench(play_load SOURCES play_load.cpp LIBS playdb)
