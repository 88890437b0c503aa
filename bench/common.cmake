# expat is linked only here, as the yardstick for our event parser.
qv_bench(xmlevent SOURCES xml_event_parser.cpp LIBS common expat)
