#include "viewer/RtfReader.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the rest of the page equals Unicode.
constexpr std::array<char32_t, 32> cp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

char32_t fromCp1252(unsigned char c)
{
    // Only bytes 0x80 to 0x9F need the table; every other byte is its own code point.
    return (c >= 0x80 && c < 0xA0) ? cp1252High[c - 0x80] : static_cast<char32_t>(c);
}

void appendUtf8(std::string& out, char32_t cp)
{
    // Surrogate halves and values past 0x10FFFF become U+FFFD, so only scalar values are encoded;
    // e.g. U+20AC takes the three-byte branch and gives E2 82 AC.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Destinations whose text is not part of the document.
constexpr std::string_view skippedDestinations[] = {
    "fonttbl",
    "filetbl",
    "stylesheet",
    "listtable",
    "listoverridetable",
    "revtbl",
    "rsidtbl",
    "info",
    "pict",
    "object",
    "objdata",
    "header",
    "headerl",
    "headerr",
    "headerf",
    "footer",
    "footerl",
    "footerr",
    "footerf",
    "footnote",
    "fldinst",
    "themedata",
    "colorschememapping",
    "latentstyles",
    "datastore",
    "xmlnstbl",
    "generator",
    "bkmkstart",
    "bkmkend",
    "nonshppict",
    "template",
    "docvar",
    "userprops",
    "ftnsep",
    "ftnsepc",
    "ftncn",
    "aftnsep",
    "aftnsepc",
    "aftncn",
    "annotation",
    "atnid",
    "atnauthor",
    "xe",
    "tc",
    "txe",
    "rxe",
    "pgdsctbl",
    "protusertbl",
    "mmathPr",
    "author",
    "title",
    "subject",
    "keywords",
    "comment",
    "doccomm",
    "company",
    "operator",
    "category",
    "buptim",
    "creatim",
    "printim",
    "revtim",
    "wgrffmtfilter",
};

// A control word that stands for one character, with that character's code point.
struct SymbolWord {
    std::string_view word;
    char32_t cp;
};
constexpr SymbolWord symbolWords[] = {
    {"emdash", 0x2014},    {"endash", 0x2013},    {"lquote", 0x2018}, {"rquote", 0x2019},
    {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"bullet", 0x2022}, {"emspace", 0x2003},
    {"enspace", 0x2002},   {"qmspace", 0x2005},   {"zwj", 0x200D},    {"zwnj", 0x200C},
};

// Where a group's text goes: into the document, nowhere, or into colour table entries.
enum class Dest { Text, Skip, ColorTable };

struct GroupState {
    RtfCharFormat format;
    RtfAlign align = RtfAlign::Left;
    std::vector<int> tabStops;
    int uc = 1;
    Dest dest = Dest::Text;
};

class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}

    // Reading stops at the end of the input or once the outermost group closes; the paragraph
    // still open is kept only when it holds a run.
    RtfDocument run()
    {
        doc_.isRtf = true;
        while (pos_ < in_.size() && !finished_)
            step();
        endParagraph(false);
        return std::move(doc_);
    }

private:
    std::string_view in_;
    size_t pos_ = 0;
    RtfDocument doc_;
    RtfParagraph para_;
    GroupState cur_;
    std::vector<GroupState> stack_;
    int overflow_ = 0;     // '{' past the depth limit, matched by '}' without a state change
    bool started_ = false; // the outermost group was opened
    bool finished_ = false;
    int skipChars_ = 0; // fall-back characters still to pass over after \u
    char32_t highSurrogate_ = 0;
    // Colour table entries in order; an entry given no \red, \green or \blue is empty.
    std::vector<std::optional<RtfColor>> colors_;
    // The entry being built, and whether any of its components was given.
    RtfColor pendingColor_;
    bool pendingColorSet_ = false;

    void step()
    {
        // Line ends in RTF input are not text and are dropped here; a backslash before one is a
        // paragraph break, handled in controlSymbol.
        const char c = in_[pos_];
        switch (c) {
        case '{':
            ++pos_;
            openGroup();
            break;
        case '}':
            ++pos_;
            closeGroup();
            break;
        case '\\':
            controlSequence();
            break;
        case '\r':
        case '\n':
            ++pos_;
            break;
        default:
            ++pos_;
            character(c);
            break;
        }
    }

    void openGroup()
    {
        // A pending fall-back count ends at a group boundary.
        skipChars_ = 0;
        if (!started_) {
            started_ = true;
            stack_.push_back(cur_);
            return;
        }
        // Past rtfMaxGroupDepth a '{' only counts in overflow_, so no state is pushed: changes
        // made inside such a group stay in effect after its '}'.
        if (static_cast<int>(stack_.size()) >= rtfMaxGroupDepth) {
            ++overflow_;
            return;
        }
        stack_.push_back(cur_);
    }

    void closeGroup()
    {
        skipChars_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        // A '}' with nothing on the stack ends reading.
        if (stack_.empty()) {
            finished_ = true;
            return;
        }
        // A colour entry still lacking its ';' when the table's group closes is kept.
        if (cur_.dest == Dest::ColorTable && pendingColorSet_) {
            colors_.push_back(pendingColor_);
            pendingColorSet_ = false;
        }
        if (stack_.size() == 1)
            endParagraph(false); // the last paragraph takes the document's own alignment
        cur_ = stack_.back();
        // The popped state brings back the enclosing group's format, alignment, tab stops, uc and
        // destination.
        stack_.pop_back();
        if (stack_.empty())
            finished_ = true; // text after the document's group is not part of it
    }

    // Counts down the fall-back characters of a \u; true when this one is skipped.
    bool consumeFallback()
    {
        if (skipChars_ > 0) {
            --skipChars_;
            return true;
        }
        return false;
    }

    void character(char c)
    {
        if (consumeFallback())
            return;
        // Inside the colour table only ';' matters; e.g. "{\colortbl;\red255\green0\blue0;}" gives
        // an empty entry 0 and an entry 1 with red 255.
        if (cur_.dest == Dest::ColorTable) {
            if (c == ';') {
                colors_.push_back(pendingColorSet_ ? std::optional<RtfColor>(pendingColor_) : std::nullopt);
                pendingColor_ = RtfColor{};
                pendingColorSet_ = false;
            }
            return;
        }
        const auto u = static_cast<unsigned char>(c);
        // Control bytes other than tab are dropped.
        if (u < 0x20 && c != '\t')
            return;
        emit(fromCp1252(u));
    }

    void emit(char32_t cp)
    {
        // Text before the first '{' or outside a text destination is dropped.
        if (cur_.dest != Dest::Text || !started_)
            return;
        // A high surrogate waits for the next character: D83D followed by DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600, while anything else first puts U+FFFD for the lone half.
        // A lone low surrogate reaches appendUtf8, which also replaces it.
        if (highSurrogate_ != 0) {
            const char32_t high = highSurrogate_;
            highSurrogate_ = 0;
            if (cp >= 0xDC00 && cp <= 0xDFFF) {
                append(0x10000 + ((high - 0xD800) << 10) + (cp - 0xDC00));
                return;
            }
            append(0xFFFD);
        }
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            highSurrogate_ = cp;
            return;
        }
        append(cp);
    }

    void append(char32_t cp)
    {
        // Text of one format joins the last run; a change of format starts a new run.
        if (para_.runs.empty() || !(para_.runs.back().format == cur_.format))
            para_.runs.push_back(RtfRun{std::string(), cur_.format});
        appendUtf8(para_.runs.back().text, cp);
    }

    // always is true for explicit breaks such as \par, which keep even empty paragraphs; the end
    // of a group or of the document keeps only a paragraph with text. Alignment and tab stops come
    // from the state at the break, not from the paragraph's start, and a waiting high surrogate
    // becomes U+FFFD first.
    void endParagraph(bool always)
    {
        if (highSurrogate_ != 0) {
            highSurrogate_ = 0;
            append(0xFFFD);
        }
        if (!always && para_.runs.empty())
            return;
        para_.align = cur_.align;
        para_.tabStops = cur_.tabStops;
        doc_.paragraphs.push_back(std::move(para_));
        para_ = RtfParagraph{};
    }

    void controlSequence()
    {
        ++pos_; // the backslash
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (!isLetter(c)) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        const size_t start = pos_;
        // A word is cut at 32 letters, so an over-long one matches no known word.
        while (pos_ < in_.size() && isLetter(in_[pos_]) && pos_ - start < 32)
            ++pos_;
        const std::string_view word = in_.substr(start, pos_ - start);
        while (pos_ < in_.size() && isLetter(in_[pos_]))
            ++pos_; // an over-long word is cut, its tail dropped

        bool hasParam = false;
        bool negative = false;
        long long value = 0;
        // A '-' is a sign only when a digit follows it.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            hasParam = true;
            // Digits stop adding once the value reaches 1e9, and the value is then capped at the
            // int maximum, so a long run of digits cannot overflow; controlWord clamps it further
            // where a range applies.
            if (value < 1'000'000'000LL)
                value = value * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_; // the delimiter belongs to the word
        value = std::min<long long>(value, std::numeric_limits<int>::max());
        const int param = static_cast<int>(negative ? -value : value);
        controlWord(word, hasParam, param);
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\'': {
            int v = 0, digits = 0;
            while (digits < 2 && pos_ < in_.size() && hexValue(in_[pos_]) >= 0) {
                v = v * 16 + hexValue(in_[pos_]);
                ++pos_;
                ++digits;
            }
            if (consumeFallback() || digits == 0)
                return;
            if (cur_.dest == Dest::Text && (v >= 0x20 || v == '\t'))
                emit(fromCp1252(static_cast<unsigned char>(v)));
            return;
        }
        case '*':
            // \* makes the rest of the group an ignored destination.
            cur_.dest = Dest::Skip;
            return;
        case '\r':
        case '\n':
            // A backslash before a line end breaks the paragraph like \par, unless it is a
            // fall-back character.
            if (cur_.dest == Dest::Text && !consumeFallback())
                endParagraph(true);
            return;
        default:
            break;
        }
        // The remaining symbols each count as one fall-back character.
        if (consumeFallback())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            emit(static_cast<char32_t>(c));
            break;
        case '~':
            emit(0x00A0);
            break;
        case '_':
            emit(0x2011);
            break;
        case '\t':
            emit(U'\t');
            break;
        default: // \- optional hyphen, \| \: and unknown symbols
            break;
        }
    }

    void addTabStop(int twips)
    {
        // Stops stay sorted and distinct, at most rtfMaxTabStops of them; a duplicate or one past
        // the limit is dropped.
        auto& tabs = cur_.tabStops;
        const auto at = std::lower_bound(tabs.begin(), tabs.end(), twips);
        if ((at == tabs.end() || *at != twips) && static_cast<int>(tabs.size()) < rtfMaxTabStops)
            tabs.insert(at, twips);
    }

    void controlWord(std::string_view word, bool hasParam, int param)
    {
        if (word == "bin") {
            // Binary data: its bytes are passed over, whatever they hold.
            const size_t n = hasParam && param > 0 ? static_cast<size_t>(param) : 0;
            pos_ += std::min(n, in_.size() - pos_);
            return;
        }
        if (word == "u") {
            if (consumeFallback())
                return;
            int v = param;
            if (v < 0)
                v += 65536;
            if (v >= 0 && v <= 0xFFFF)
                emit(static_cast<char32_t>(v));
            else
                emit(0xFFFD);
            skipChars_ = cur_.uc;
            return;
        }
        if (consumeFallback())
            return;
        // Within the colour table only \red, \green and \blue count, each clamped to 0 to 255.
        if (cur_.dest == Dest::ColorTable) {
            const int component = std::clamp(param, 0, 255);
            if (word == "red") {
                pendingColor_.red = static_cast<uint8_t>(component);
                pendingColorSet_ = true;
            } else if (word == "green") {
                pendingColor_.green = static_cast<uint8_t>(component);
                pendingColorSet_ = true;
            } else if (word == "blue") {
                pendingColor_.blue = static_cast<uint8_t>(component);
                pendingColorSet_ = true;
            }
            return;
        }
        if (word == "colortbl") {
            cur_.dest = Dest::ColorTable;
            // A second \colortbl replaces the table read before it.
            colors_.clear();
            pendingColor_ = RtfColor{};
            pendingColorSet_ = false;
            return;
        }
        if (std::find(std::begin(skippedDestinations), std::end(skippedDestinations), word) !=
            std::end(skippedDestinations)) {
            // A listed destination drops its whole group's text; the group's '}' brings the
            // destination back.
            cur_.dest = Dest::Skip;
            return;
        }
        if (word == "uc") {
            cur_.uc = std::clamp(param, 0, 8);
            return;
        }
        // A word without a parameter, or with any other than 0, turns a toggle on: \b sets bold,
        // \b0 clears it.
        const bool on = !hasParam || param != 0;
        RtfCharFormat& f = cur_.format;
        if (word == "par" || word == "sect" || word == "page" || word == "row") {
            // In other destinations these breaks do nothing.
            if (cur_.dest == Dest::Text)
                endParagraph(true);
        } else if (word == "line") {
            emit(U'\n');
        } else if (word == "tab" || word == "cell") {
            emit(U'\t');
        } else if (word == "pard") {
            cur_.align = RtfAlign::Left;
            cur_.tabStops.clear();
        } else if (word == "tx") {
            addTabStop(std::clamp(param, 0, rtfMaxTabTwips));
        } else if (word == "plain") {
            f = RtfCharFormat{};
        } else if (word == "b") {
            f.bold = on;
        } else if (word == "i") {
            f.italic = on;
        } else if (word == "ul" || word == "ulw" || word == "uld" || word == "uldb" || word == "ulth" ||
                   word == "uldash" || word == "ulwave") {
            f.underline = on;
        } else if (word == "ulnone") {
            f.underline = false;
        } else if (word == "fs") {
            // \fs without a number goes back to 24 half-points.
            f.halfPoints = hasParam ? std::clamp(param, rtfMinHalfPoints, rtfMaxHalfPoints) : 24;
        } else if (word == "cf") {
            // Index 0 is the table's first entry, by custom the empty "auto" one.
            const int index = hasParam ? param : 0;
            // An index outside the table, e.g. \cf3 with two entries, clears the colour.
            if (index >= 0 && static_cast<size_t>(index) < colors_.size())
                f.color = colors_[static_cast<size_t>(index)];
            else
                f.color.reset();
        } else if (word == "ql") {
            cur_.align = RtfAlign::Left;
        } else if (word == "qc") {
            cur_.align = RtfAlign::Center;
        } else if (word == "qr") {
            cur_.align = RtfAlign::Right;
        } else if (word == "qj") {
            cur_.align = RtfAlign::Justify;
        } else {
            // Any other word is looked up among the symbol words; an unknown one is ignored.
            for (const auto& s : symbolWords) {
                if (s.word == word) {
                    emit(s.cp);
                    break;
                }
            }
        }
    }
};

// Each line becomes one paragraph, and an empty line a paragraph with no run; a final line end
// adds no empty paragraph, since the loop stops at the input's end, and empty input gives none.
RtfDocument readPlainText(std::string_view in)
{
    RtfDocument doc;
    size_t start = 0;
    while (start < in.size()) {
        size_t end = in.find('\n', start);
        if (end == std::string_view::npos)
            end = in.size();
        std::string_view line = in.substr(start, end - start);
        // A CR before the LF is dropped, so CR LF and LF lines read alike.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        RtfParagraph p;
        std::string text;
        for (char c : line) {
            const auto u = static_cast<unsigned char>(c);
            if (u >= 0x20 || c == '\t')
                appendUtf8(text, fromCp1252(u));
        }
        if (!text.empty())
            p.runs.push_back(RtfRun{std::move(text), RtfCharFormat{}});
        doc.paragraphs.push_back(std::move(p));
        start = end + 1;
    }
    return doc;
}

} // namespace

std::string RtfParagraph::text() const
{
    std::string out;
    for (const auto& r : runs)
        out += r.text;
    return out;
}

std::string RtfDocument::plainText() const
{
    std::string out;
    // Paragraphs are joined by '\n', with none after the last.
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            out += '\n';
        out += paragraphs[i].text();
    }
    return out;
}

RtfDocument readRtf(std::string_view input)
{
    // Only input beginning exactly "{\rtf" is parsed as RTF; anything else, an empty input
    // included, is read as plain text.
    if (!input.starts_with("{\\rtf"))
        return readPlainText(input);
    return Reader(input).run();
}
