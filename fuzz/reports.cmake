# The report mark-up: counting rules and the renderer over a recording canvas.
qv_fuzz(markup common)
target_sources(fuzz_markup PRIVATE ${PROJECT_SOURCE_DIR}/reports/markup/ReportMarkup.cpp
                                   ${PROJECT_SOURCE_DIR}/reports/markup/ReportRenderer.cpp)
