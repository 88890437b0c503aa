# The RTF reader stands alone, so it is built into its target directly.
qv_fuzz(rtf common)
target_sources(fuzz_rtf PRIVATE ${PROJECT_SOURCE_DIR}/viewer/RtfReader.cpp)
