// Builds the long plays report, as mark-up text and as report XML, on a
// generated season of 25,000 plays, and renders the text report's first page
// on a canvas that draws nothing. Prints each figure beside the season's load
// time of the same run; the goal is under 20 ms for each report and the page.
#include "bench/support/GeneratedSeason.h"
#include "bench/support/SeasonBenchMain.h"
#include "common/GalList.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "playdb/PlayFileLoader.h"
#include "reports/generators/ReportSettings.h"
#include "reports/markup/ReportCanvas.h"
#include "reports/markup/ReportMarkup.h"
#include "reports/markup/ReportRenderer.h"
#include "reports/text/LongPlaysText.h"
#include "reports/xml/LongPlaysXml.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The renderer's target that only counts.
class NullCanvas : public ReportCanvas {
public:
    int dpiX() const override { return 300; }
    int dpiY() const override { return 300; }
    void setFont(const ReportFont&) override {}
    void drawText(int, int, std::string_view text, ReportColour) override { drawn += text.size(); }
    std::unique_ptr<ReportImage> loadBitmap(const std::string&) override { return nullptr; }
    void drawImage(const ReportImage&, int, int, int, int) override {}
    void newPage() override {}
    size_t drawn = 0;
};

// Each run starts from the load order, so the sort by gain is measured too.
template <class Generate> void runReport(benchmark::State& state, Generate generate)
{
    GeneratedSeason& s = generatedSeason();
    const std::string path = s.reportPath("long.sum");
    for (auto _ : state) {
        state.PauseTiming();
        s.unsort();
        state.ResumeTiming();
        generate(s.loader, path, 20, s.settings);
    }
    state.counters["bytes"] = static_cast<double>(readWholeFile(path).value_or("").size());
}

void BM_LongPlaysText(benchmark::State& state)
{
    runReport(state, longPlaysReport);
}
BENCHMARK(BM_LongPlaysText)->Unit(benchmark::kMillisecond);

void BM_LongPlaysXml(benchmark::State& state)
{
    runReport(state, longPlaysReportXml);
}
BENCHMARK(BM_LongPlaysXml)->Unit(benchmark::kMillisecond);

// The first page of the text report, read from its file, at 300 dots per inch.
void BM_RenderFirstPage(benchmark::State& state)
{
    GeneratedSeason& s = generatedSeason();
    const std::string path = s.reportPath("long.sum");
    longPlaysReport(s.loader, path, 20, s.settings);
    GalList<std::string> lines;
    readReportLines(path, lines);
    ReportView view;
    view.lines = &lines;
    view.fontName = "Liberation Mono";
    NullCanvas canvas;
    for (auto _ : state) {
        PaintReport(canvas, view, PaintMode::Printer, 1);
        benchmark::DoNotOptimize(canvas.drawn);
    }
    state.counters["lines"] = lines.count();
}
BENCHMARK(BM_RenderFirstPage)->Unit(benchmark::kMillisecond);

} // namespace

const SeasonSummary seasonSummary{
    {{"long plays text", "BM_LongPlaysText"},
     {"report XML", "BM_LongPlaysXml"},
     {"first page rendered", "BM_RenderFirstPage"}},
    "each report and the page under 20 ms",
};
