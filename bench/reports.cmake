# The report benchmarks on one generated season, each with the load of that
# season beside its figures, all through one main().
function(qv_season_bench name)
  qv_bench(${name} SOURCES support/SeasonBenchMain.cpp ${name}.cpp support/GeneratedSeason.cpp LIBS reports)
endfunction()

# The long plays report in both forms, and the rendering of the report's
# first page.
qv_season_bench(long_plays)
# The play breakdown and the money plays reports (the team form in both forms).
qv_season_bench(breakdown_reports)
# The penalty summary, the down breakdown and the tackles report.
qv_season_bench(summary_reports)
