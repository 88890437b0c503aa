// TXmlEventParser against expat over the same generated game file of about
// 1 MB, with handlers that read every attribute's name and value. Prints the
// throughput ratio after the table.
#include "common/XmlEventParser.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace {

// What both parsers' handlers gather; equal figures show they saw the same.
struct Tally {
    int64_t starts = 0;  // begin and empty events (expat: start events)
    int64_t ends = 0;
    int64_t attributes = 0;
    int64_t bytes = 0;     // lengths of element names, attribute names and values
    uint64_t checksum = 0; // first byte of every value, so each one is touched
};

// A small deterministic generator, so every run parses the same bytes.
class Random {
public:
    uint32_t next(uint32_t below)
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(state_ >> 33) % below;
    }

private:
    uint64_t state_ = 20131012;
};

const char* const kFirst[] = {"Ann", "John", "Marcus", "Lee", "Tyrell", "Dan", "Chris", "Jamal", "Kyle", "Ben"};
const char* const kLast[] = {"Smith", "Lee", "O&apos;Brien", "Johnson", "Williams", "Brown", "Garcia", "Miller"};

// Joins texts in the order written (a braced list is evaluated left to right).
std::string cat(std::initializer_list<std::string_view> parts)
{
    std::string s;
    for (const std::string_view part : parts)
        s += part;
    return s;
}

class GameWriter {
public:
    std::string text;

    void open(const char* name, std::initializer_list<std::pair<const char*, std::string>> attrs, bool empty)
    {
        text += '<';
        text += name;
        for (const auto& [key, value] : attrs) {
            // Mostly double quotes, now and then single ones, as writers differ.
            const char quote = rnd.next(8) == 0 ? '\'' : '"';
            text.append(" ").append(key).append("=").append(1, quote).append(value).append(1, quote);
        }
        text += empty ? "/>\r\n" : ">\r\n";
    }
    void close(const char* name) { text.append("</").append(name).append(">\r\n"); }
    std::string num(uint32_t below) { return std::to_string(rnd.next(below)); }
    std::string person()
    {
        return std::string(kLast[rnd.next(std::size(kLast))]) + ", " + kFirst[rnd.next(std::size(kFirst))];
    }

    Random rnd;
};

void writeTeam(GameWriter& w, const char* vh, const char* id)
{
    w.open("team", {{"vh", vh}, {"id", id}, {"name", cat({id, " State &amp; Tech"})}, {"record", "3-1"},
                    {"abb", id}, {"conf-record", "2-0"}, {"rank", w.num(25)}}, false);
    w.open("linescore", {{"prds", "4"}, {"line", "7,0,3,14"}, {"score", "24"}}, true);
    w.open("totals", {{"totoff_plays", w.num(90)}, {"totoff_yards", w.num(600)}, {"totoff_avg", "5.4"}}, false);
    w.open("firstdowns", {{"no", w.num(30)}, {"rush", w.num(15)}, {"pass", w.num(15)}, {"penalty", w.num(4)}}, true);
    w.open("penalties", {{"no", w.num(12)}, {"yds", w.num(120)}}, true);
    w.open("conversions", {{"thirdconv", w.num(9)}, {"thirdatt", w.num(16)}, {"fourthconv", w.num(2)},
                           {"fourthatt", w.num(4)}}, true);
    w.close("totals");
    for (int uni = 1; uni <= 90; ++uni) {
        const std::string name = w.person();
        w.open("player", {{"uni", std::to_string(uni)}, {"code", std::to_string(uni)}, {"name", name},
                          {"checkname", name}, {"gp", "1"}, {"gs", w.num(2)}, {"opos", "WR"}, {"dpos", ""},
                          {"spos", ""}, {"class", "SR"}}, false);
        w.open("rush", {{"att", w.num(30)}, {"yds", w.num(200)}, {"gain", w.num(210)}, {"loss", w.num(10)},
                        {"td", w.num(3)}, {"long", w.num(80)}}, true);
        w.open("pass", {{"comp", w.num(30)}, {"att", w.num(45)}, {"int", w.num(3)}, {"yds", w.num(400)},
                        {"td", w.num(5)}, {"long", w.num(90)}, {"sacks", w.num(5)}, {"sackyds", w.num(40)}}, true);
        w.open("rcv", {{"no", w.num(12)}, {"yds", w.num(150)}, {"td", w.num(3)}, {"long", w.num(75)}}, true);
        w.open("defense", {{"tackua", w.num(12)}, {"tacka", w.num(8)}, {"tflua", w.num(3)}, {"tfla", w.num(2)},
                           {"tflyds", w.num(15)}, {"sacks", w.num(3)}, {"sacka", w.num(2)}, {"sackyds", w.num(20)},
                           {"brup", w.num(3)}, {"ff", w.num(2)}, {"fr", w.num(2)}, {"fryds", w.num(30)},
                           {"int", w.num(2)}, {"intyds", w.num(50)}, {"qbh", w.num(3)}, {"blkd", w.num(1)}},
               true);
        w.close("player");
    }
    w.close("team");
}

// A game file like the scoring program's: header, two teams with their
// players, scores and drives, then plays by quarter up to about 1 MB.
std::string makeGameText()
{
    GameWriter w;
    w.text.reserve(1 << 21);
    w.text += "<?xml version=\"1.0\"?>\r\n";
    w.open("fbgame", {{"source", "Quorvex"}, {"version", "4.1.07"}, {"generated", "10/12/2013 16:41"}}, false);
    w.open("venue", {{"gameid", "G1012"}, {"visid", "EAS"}, {"homeid", "WES"}, {"visname", "Eastern"},
                     {"homename", "Western"}, {"date", "10/12/2013"}, {"location", "Oak Park"},
                     {"stadium", "Memorial Field"}, {"start", "1:00 PM"}, {"end", "4:12 PM"}, {"neutralgame", "N"},
                     {"nitegame", "N"}, {"duration", "3:12"}, {"attend", "12,345"}, {"temp", "61"},
                     {"wind", "SW 10"}, {"weather", "Sunny &amp; mild"}}, true);
    w.open("rules", {{"qtrs", "4"}, {"mins", "15"}, {"downs", "4"}, {"yds", "10"}, {"kospot", "35"},
                     {"tbspot", "20"}, {"kotbspot", "25"}, {"patspot", "3"}, {"safspot", "20"}, {"td", "6"},
                     {"fg", "3"}, {"pat", "1"}, {"patx", "2"}, {"saf", "2"}, {"defpat", "2"}, {"rouge", "1"},
                     {"field", "100"}, {"toh", "3"}}, true);
    writeTeam(w, "V", "EAS");
    writeTeam(w, "H", "WES");
    w.open("scores", {}, false);
    for (int i = 0; i < 12; ++i)
        w.open("score", {{"vh", i % 2 ? "H" : "V"}, {"qtr", std::to_string(i / 3 + 1)}, {"clock", "08:12"},
                         {"type", "TD"}, {"yds", w.num(80)}, {"how", "PASS"}, {"pat", "KICK"}, {"patres", "GOOD"},
                         {"drive_plays", w.num(15)}, {"drive_yds", w.num(99)}, {"drive_top", "04:35"},
                         {"vscore", w.num(40)}, {"hscore", w.num(40)}, {"text", cat({w.person(), " 12 yd pass"})}}, true);
    w.close("scores");
    w.open("plays", {}, false);
    for (int qtr = 1; w.text.size() < 1'000'000; ++qtr) {
        w.open("qtr", {{"number", std::to_string(qtr)}, {"text", cat({std::to_string(qtr), "th"})}}, false);
        for (int i = 0; i < 400 && w.text.size() < 1'000'000; ++i) {
            const std::string runner = w.person();
            const std::string tackler = w.person();
            const bool withEnd = w.rnd.next(3) == 0;
            w.open("play", {{"vh", i % 2 ? "H" : "V"}, {"spot", cat({"V", w.num(50)})}, {"down", w.num(4)},
                            {"togo", w.num(10)}, {"context", cat({"V,", w.num(4), ",", w.num(10)})},
                            {"playid", cat({std::to_string(qtr), ",", std::to_string(i)})}, {"type", "R"},
                            {"tokens", cat({"RUSH:", runner, " TACK:", tackler})}, {"clock", cat({"12:0", w.num(10)})},
                            {"text", cat({runner, " rush for ", w.num(20), " yards to the WES", w.num(50), " (",
                                         tackler, ")."})}},
                   !withEnd);
            if (withEnd) {
                w.open("rush", {{"gain", w.num(20)}, {"name", runner}, {"first", "Y"}}, true);
                w.close("play");
            }
        }
        w.close("qtr");
    }
    w.close("plays");
    w.close("fbgame");
    return w.text;
}

const std::string& gameText()
{
    static const std::string text = makeGameText();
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

void setCounters(benchmark::State& state, const Tally& t)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(gameText().size()));
    state.counters["elements"] = static_cast<double>(t.starts);
    state.counters["attributes"] = static_cast<double>(t.attributes);
}

void BM_TXmlEventParser(benchmark::State& state)
{
    Tally t;
    for (auto _ : state) {
        t = parseOurs(gameText());
        benchmark::DoNotOptimize(t);
    }
    setCounters(state, t);
}
BENCHMARK(BM_TXmlEventParser)->Unit(benchmark::kMicrosecond);

void BM_Expat(benchmark::State& state)
{
    Tally t;
    for (auto _ : state) {
        t = parseExpat(gameText());
        benchmark::DoNotOptimize(t);
    }
    setCounters(state, t);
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

// Keeps the time per iteration of each benchmark for the closing ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (run.run_type == Run::RT_Iteration || mean)
                if (mean || !hasMean_[name])
                    seconds_[name] = run.real_accumulated_time / static_cast<double>(run.iterations);
            if (mean)
                hasMean_[name] = true;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio() const
    {
        const auto ours = seconds_.find("BM_TXmlEventParser");
        const auto expat = seconds_.find("BM_Expat");
        if (ours != seconds_.end() && expat != seconds_.end() && ours->second > 0)
            std::printf("TXmlEventParser/expat throughput ratio: %.2f\n", expat->second / ours->second);
    }

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, bool> hasMean_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!sameWork())
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
