# The long plays report in both forms on a generated season, with the load of
# that season and the rendering of the report's first page beside it.
qv_bench(long_plays SOURCES long_plays.cpp support/GeneratedSeason.cpp LIBS reports)
# The play breakdown and the money plays reports (the team form in both forms)
# on the same season.
qv_bench(breakdown_reports SOURCES breakdown_reports.cpp support/GeneratedSeason.cpp LIBS reports)

# The penalty summary, the down breakdown and the tackles report on the same
# generated season, with its load beside them.
qv_bench(summary_reports SOURCES summary_reports.cpp support/GeneratedSeason.cpp LIBS reports)
