# A full refresh of the viewer (offscreen) of the sample game and of a large
# generated game, and a timer tick with nothing changed, beside the load time
# of the same files.
qv_bench(viewer_refresh SOURCES viewer_refresh.cpp LIBS viewer_ui)
