// TXmlEventParser against expat over the same generated game file of about
// 1 MB, with handlers that read every attribute's name and value. Prints the
// throughput ratio after the table.
#include "bench/support/FigureReporter.h"
#include "common/XmlEventParser.h"
#include "tests/support/BigGame.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// What both parsers' handlers gather; equal figures show they saw the same.
struct Tally {
    int64_t starts = 0; // begin and empty events (expat: start events)
    int64_t ends = 0;
    int64_t attributes = 0;
    int64_t bytes = 0;     // lengths of element names, attribute names and values
    uint64_t checksum = 0; // first byte of every value, so each one is touched
};

// The game file of the load benchmark, with now and then a value between
// single quotes, as writers differ.
const std::string& gameText()
{
    static const std::string text = [] {
        BigGameShape shape;
        shape.someApostrophes = true;
        return bigGameXml(shape);
    }();
    return text;
}

void readAttributes(Tally& t, TXmlEventParser& p, std::string_view name)
{
    ++t.starts;
    t.bytes += static_cast<int64_t>(name.size());
    const int count = p.GetAttrCount();
    for (int i = 1; i <= count; ++i) {
        const std::string_view key = p.GetAttrName(i);
        const std::string_view value = p.GetAttrValue(i);
        ++t.attributes;
        t.bytes += static_cast<int64_t>(key.size() + value.size());
        t.checksum += value.empty() ? 0u : static_cast<unsigned char>(value[0]);
    }
}

Tally parseOurs(const std::string& text)
{
    Tally t;
    TXmlEventParser parser;
    parser.Reset = true;
    parser.FlushOnEOL = false;
    parser.PreserveWhiteSpace = false;
    parser.OnBeginElement = [&t](TXmlEventParser& p, std::string_view name) { readAttributes(t, p, name); };
    parser.OnEmptyElement = [&t](TXmlEventParser& p, std::string_view name) { readAttributes(t, p, name); };
    parser.OnEndElement = [&t](TXmlEventParser&, std::string_view name) {
        ++t.ends;
        t.bytes += static_cast<int64_t>(name.size());
    };
    parser.setInputText(text);
    return t;
}

void XMLCALL expatStart(void* user, const XML_Char* name, const XML_Char** atts)
{
    auto& t = *static_cast<Tally*>(user);
    ++t.starts;
    t.bytes += static_cast<int64_t>(std::strlen(name));
    for (; *atts; atts += 2) {
        ++t.attributes;
        t.bytes += static_cast<int64_t>(std::strlen(atts[0]) + std::strlen(atts[1]));
        t.checksum += static_cast<unsigned char>(atts[1][0]);
    }
}

void XMLCALL expatEnd(void* user, const XML_Char* name)
{
    auto& t = *static_cast<Tally*>(user);
    ++t.ends;
    t.bytes += static_cast<int64_t>(std::strlen(name));
}

Tally parseExpat(const std::string& text)
{
    Tally t;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &t);
    XML_SetElementHandler(parser, expatStart, expatEnd);
    const bool ok = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    if (!ok) {
        std::fprintf(stderr, "expat rejected the generated text\n");
        std::exit(1);
    }
    return t;
}

// One parser over the game text, again and again, with what it saw as counters.
void parseRepeatedly(benchmark::State& state, Tally (*parse)(const std::string&))
{
    Tally t;
    for (auto _ : state) {
        t = parse(gameText());
        benchmark::DoNotOptimize(t);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(gameText().size()));
    state.counters["elements"] = static_cast<double>(t.starts);
    state.counters["attributes"] = static_cast<double>(t.attributes);
}

void BM_TXmlEventParser(benchmark::State& state)
{
    parseRepeatedly(state, parseOurs);
}
BENCHMARK(BM_TXmlEventParser)->Unit(benchmark::kMicrosecond);

void BM_Expat(benchmark::State& state)
{
    parseRepeatedly(state, parseExpat);
}
BENCHMARK(BM_Expat)->Unit(benchmark::kMicrosecond);

// Both parsers must see the same elements and attributes, or the race is unfair.
bool sameWork()
{
    const Tally ours = parseOurs(gameText());
    const Tally theirs = parseExpat(gameText());
    // expat gives an empty element a start and an end; ours one empty event,
    // and its values keep their references ("&amp;") where expat decodes them.
    const bool same = ours.starts == theirs.starts && ours.attributes == theirs.attributes &&
                      ours.checksum == theirs.checksum && ours.ends <= theirs.ends;
    std::printf("generated text: %zu bytes, %lld elements, %lld attributes\n", gameText().size(),
                static_cast<long long>(ours.starts), static_cast<long long>(ours.attributes));
    if (!same)
        std::fprintf(stderr, "the two parsers saw different elements or attributes\n");
    return same;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!sameWork())
        return 1;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Our bytes per second over expat's: its time over ours.
    if (const auto ratio = reporter.ratio("BM_Expat", "BM_TXmlEventParser"))
        std::printf("TXmlEventParser/expat throughput ratio: %.2f\n", *ratio);
    benchmark::Shutdown();
    return 0;
}
