/*
 * Tests the file-level ways into the XML parser: a plain parse, a checked open that asks for a
 * message box naming the file on any error or warning, and the choice of character stepping from a
 * file's first bytes. It also tests the lower helpers behind them that guess UTF-8, detect UTF-16
 * and map UTF-16 to single Windows-1252 bytes. Each fixture gives a test a fresh temporary
 * directory and a MessageRecorder, whose lists hold the boxes requested so their texts can be
 * compared.
 */
#include "common/XmlDomParser.h"

#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>

namespace {

// This is the expected box text: a first line naming the file, then the code text, the position
// and any extra line.
std::string boxText(const std::string& path, const std::string& rest)
{
    return "XML Parsing error inside file '" + path + "'.\n" + rest;
}

// UTF-16 bytes of a text, in either order, with or without a byte-order mark.
std::string utf16(std::u16string_view text, bool bigEndian, bool bom)
{
    std::string out;
    // Each 16-bit unit becomes two bytes, high byte first when bigEndian is set, so the mark
    // 0xFEFF comes out as FE FF big-endian and FF FE little-endian.
    auto put = [&](char16_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    };
    if (bom)
        put(0xFEFF);
    for (const char16_t u : text)
        put(u);
    return out;
}

class XmlFileTest : public ::testing::Test {
protected:
    TempDir dir;
    MessageRecorder box;
};

TEST_F(XmlFileTest, MissingFileNamesTheFileInTheBox)
{
    const std::string path = dir.file("missing.xml");
    const XmlElement e = xmlOpenFileChecked(path, "fbgame");
    EXPECT_TRUE(xmlIsEmpty(e));
    ASSERT_EQ(box.messages().size(), 1u);
    const MessageRequest& m = box.messages()[0];
    EXPECT_EQ(m.text, boxText(path, "Error: File not found\nAt line 0, column 0.\n"));
    EXPECT_EQ(m.caption, "XML Parsing error");
    EXPECT_EQ(m.icon, MsgIcon::Error);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_TRUE(m.topMost);
}

// A directory path returns the empty element with code 12 and position 0, 0.
TEST_F(XmlFileTest, DirectoryIsNotFound)
{
    std::filesystem::create_directory(dir.file("folder.xml"));
    XmlParseResult result;
    EXPECT_TRUE(xmlIsEmpty(xmlParseFile(dir.file("folder.xml"), "fbgame", result)));
    EXPECT_EQ(static_cast<int>(result.code), 12);
    EXPECT_EQ(result.line, 0);
    EXPECT_EQ(result.column, 0);
}

struct FileCase {
    const char* name; // also the fixture's file name
    std::string content;
    const char* tag;
    const char* box;  // what follows the first line of the box; "" for no box
    const char* root; // name of the element returned; "" for the empty element
};

void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.name;
}

class XmlOpenFileCheckedTest : public ::testing::TestWithParam<FileCase> {
protected:
    TempDir dir;
    MessageRecorder box;
};

// A file that merely stops early is not an error: a root never closed, or a file cut inside a
// value, returns the root with no box. A leading UTF-8 byte-order mark still gives fbgame as the
// root. Files starting FF FE are read as UTF-16. An odd trailing byte after a whole document still
// parses, but a mark with nothing or a single byte after it fails conversion.
const FileCase fileCases[] = {
    {"empty", "", "fbgame", "Error: No XML data\nAt line 0, column 0.\n", ""},
    {"wrong-root", "<fbseas><team/></fbseas>", "fbgame",
     "Error: First Tag not found\nAt line 0, column 0.\nFirst Tag should be 'fbgame'.\n", ""},
    {"unmatched-end-tag", "<a><b></a>", "a", "Warning: Unmatched end tag\nAt line 1, column 11.\n", "a"},
    {"end-tag-matching-nothing", "<a>\n</b>", "a", "Error: Unmatched end tag\nAt line 2, column 5.\n", ""},
    {"unknown-entity", "<fbgame>\n  <venue name='R&D'/>\n</fbgame>", "fbgame",
     "Error: Unknown character entity\nAt line 2, column 20.\n", ""},
    {"comment-without-end", "<fbgame><!-- cut", "fbgame", "Error: Unmatched clear tag end\nAt line 1, column 13.\n",
     ""},
    {"never-closed-root", "<fbgame><drive vh=\"V\"><play", "fbgame", "", "fbgame"},
    {"truncated-in-value", "<fbgame><drive vh=\"V", "fbgame", "", "fbgame"},
    {"utf8-byte-order-mark", "\xEF\xBB\xBF<fbgame/>", "", "", "fbgame"},
    {"well-formed", "<?xml version=\"1.0\"?>\n<fbgame><venue/></fbgame>\n", "fbgame", "", "fbgame"},
    {"binary", std::string("\x00\x01\xFF<\x00>", 6), "fbgame",
     "Error: First Tag not found\nAt line 0, column 0.\nFirst Tag should be 'fbgame'.\n", ""},
    {"utf16-mark-only", "\xFF\xFE", "fbgame",
     "Error: unable to convert between UNICODE and MultiByte chars\nAt line 0, column 0.\n", ""},
    {"utf16-odd-length", utf16(u"<fbgame/>", false, true) + "<", "fbgame", "", "fbgame"},
    {"utf16-mark-and-one-byte", "\xFF\xFE<", "fbgame",
     "Error: unable to convert between UNICODE and MultiByte chars\nAt line 0, column 0.\n", ""},
};

TEST_P(XmlOpenFileCheckedTest, ShowsTheBoxAndReturnsTheRoot)
{
    const FileCase& c = GetParam();
    const std::string path = dir.write(std::string(c.name) + ".xml", c.content);
    const XmlElement e = xmlOpenFileChecked(path, c.tag);
    // An empty box string means no box may appear.
    if (*c.box) {
        ASSERT_EQ(box.texts().size(), 1u);
        EXPECT_EQ(box.texts()[0], boxText(path, c.box));
    } else {
        EXPECT_TRUE(box.texts().empty());
    }
    EXPECT_EQ(std::string(xmlElementName(e).value_or("")), c.root);
    EXPECT_EQ(xmlIsEmpty(e), !*c.root);
}

// Row names lose their dashes because googletest accepts only letters, digits and underscores in
// parameter names.
INSTANTIATE_TEST_SUITE_P(Cases, XmlOpenFileCheckedTest, ::testing::ValuesIn(fileCases), [](const auto& info) {
    std::string n = info.param.name;
    std::erase(n, '-');
    return n;
});

// The file's first bytes choose how characters are stepped, which shows in
// the column of a message after two-byte sequences: "<r><a>" and "</r>" are
// ten bytes, around an e-acute written in UTF-8 (two bytes).
struct EncodingCase {
    const char* name;
    std::string content;
    bool utf8;
    int column;
};

void PrintTo(const EncodingCase& c, std::ostream* out)
{
    *out << c.name;
}

class XmlEncodingChoiceTest : public ::testing::TestWithParam<EncodingCase> {
protected:
    TempDir dir;
    MessageRecorder box;
};

const std::string body = "\n<r><a>\xC3\xA9</r>";

// A declared ISO-8859-1 keeps byte stepping. A declared UTF-8, with or without the dash and with
// any case or leading blanks, selects UTF-8 unless a later byte sequence is invalid. An encoding
// word in another case, or one past the first 200 bytes, is not read, so the bytes alone decide
// and valid UTF-8 wins.
const EncodingCase encodingCases[] = {
    {"DeclaredIso88591", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + body, false, 13},
    {"DeclaredUtf8", "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + body, true, 12},
    {"DeclaredUtf8WithoutDash", "<?xml version='1.0' encoding = ' UTF8'?>" + body, true, 12},
    {"DeclaredUtf8InvalidSequence", "<?xml version=\"1.0\" encoding=\"utf-8\"?><x v='\xC3('/>" + body, false, 13},
    {"NoDeclarationValidUtf8", "<?xml version=\"1.0\"?>             " + body, true, 12},
    {"EncodingWordInOtherCase", "<?xml version=\"1.0\" Encoding=\"latin1\"?>" + body, true, 12},
    {"EncodingBeyond200Bytes", "<?xml version=\"1.0\"?>" + std::string(200, ' ') + "<x encoding='latin1'/>" + body,
     true, 12},
};

TEST_P(XmlEncodingChoiceTest, ChoosesCharacterStepping)
{
    const EncodingCase& c = GetParam();
    const std::string path = dir.write("game.xml", c.content);
    EXPECT_FALSE(xmlIsEmpty(xmlOpenFileChecked(path, "r")));
    // In every row here the options turn UTF-16 guessing on and set UTF-8 stepping as the row
    // expects.
    const std::optional<XmlParserOptions> options = xmlFileOptions(path);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->utf8, c.utf8);
    EXPECT_TRUE(options->guessUtf16);
    ASSERT_EQ(box.texts().size(), 1u);
    EXPECT_EQ(box.texts()[0],
              boxText(path, "Warning: Unmatched end tag\nAt line 2, column " + std::to_string(c.column) + ".\n"));
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlEncodingChoiceTest, ::testing::ValuesIn(encodingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(XmlFileTest, UnopenableFileChoosesNoOptions)
{
    std::filesystem::create_directory(dir.file("folder.xml"));
    // A path that cannot be opened, whether missing or a directory, gives no options at all.
    for (const char* name : {"missing.xml", "folder.xml"})
        EXPECT_FALSE(xmlFileOptions(dir.file(name))) << name;
}

// Every way in reads a special file as the missing file it is taken for.
TEST_F(XmlFileTest, NoSpecialFileIsRead)
{
    // Each kind of special file is made under an .xml name. The plain parse, the option choice and
    // the checked open must all treat it as a missing file, and the checked open adds exactly one
    // box.
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        const std::string path = dir.file(std::string(special.name) + ".xml");
        makeSpecialFile(special.kind, path);
        const Deadline deadline(std::string("parsing ") + special.name);
        XmlParseResult result;
        EXPECT_TRUE(xmlIsEmpty(xmlParseFile(path, "fbgame", result)));
        EXPECT_EQ(result.code, XmlError::FileNotFound);
        EXPECT_FALSE(xmlFileOptions(path));
        // Counting the boxes before the call separates the one box this round adds from those of
        // earlier rounds.
        const size_t boxes = box.messages().size();
        EXPECT_TRUE(xmlIsEmpty(xmlOpenFileChecked(path, "fbgame")));
        ASSERT_EQ(box.messages().size(), boxes + 1);
        EXPECT_EQ(box.messages().back().text, boxText(path, "Error: File not found\nAt line 0, column 0.\n"));
    }
}

struct Utf16Case {
    const char* name;
    bool bigEndian;
    bool bom;
};

void PrintTo(const Utf16Case& c, std::ostream* out)
{
    *out << c.name;
}

class XmlUtf16FileTest : public ::testing::TestWithParam<Utf16Case> {
protected:
    TempDir dir;
    MessageRecorder box;
};

const Utf16Case utf16Cases[] = {
    {"LittleEndianWithMark", false, true},
    {"BigEndianWithMark", true, true},
    {"LittleEndianWithoutMark", false, false},
    {"BigEndianWithoutMark", true, false},
};

// The same text, in all four combinations of byte order and mark, must convert without a box, and
// the file options must report no UTF-8 stepping.
TEST_P(XmlUtf16FileTest, ConvertsToWindows1252)
{
    const Utf16Case& c = GetParam();
    // e-acute and the euro sign exist in Windows-1252; a CJK character and
    // one beyond the basic plane (a surrogate pair) become one '?' each.
    const std::u16string text = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
                                u"<fbgame team=\"Caf\u00E9 \u20AC \u4E2D \U0001F600.\"><venue/></fbgame>";
    const std::string path = dir.write("game16.xml", utf16(text, c.bigEndian, c.bom));
    const XmlElement e = xmlOpenFileChecked(path, "fbgame");
    EXPECT_TRUE(box.texts().empty());
    ASSERT_TRUE(xmlFileOptions(path));
    EXPECT_FALSE(xmlFileOptions(path)->utf8);
    EXPECT_EQ(xmlElementName(e), "fbgame");
    EXPECT_EQ(xmlAttributeValue(e, 0), "Caf\xE9 \x80 ? ?.");
    EXPECT_EQ(xmlElementName(xmlChildAt(e, 0)), "venue");
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlUtf16FileTest, ::testing::ValuesIn(utf16Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(XmlFileTest, BinaryFilesNeverCrash)
{
    // The fixed seed makes the fifty inputs the same on every run. Sizes grow by 97 bytes per
    // round from 4096, and odd rounds overwrite every seventh byte with one of eleven markup
    // characters.
    std::mt19937 random(12345);
    for (int round = 0; round < 50; ++round) {
        std::string bytes(4096 + static_cast<size_t>(round) * 97, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random() % 256);
        if (round % 2) // half of them with tag-like bytes in plenty
            for (size_t i = 0; i < bytes.size(); i += 7)
                bytes[i] = "<>/=\"'&?!-["[random() % 11];
        const std::string path = dir.write("binary.xml", bytes);
        XmlParseResult result;
        const XmlElement e = xmlParseFile(path, "fbgame", result);
        // Whatever the bytes, the element is empty exactly when the result is false.
        EXPECT_EQ(xmlIsEmpty(e), !result) << round;
    }
}

// Two hundred thousand drives make over 12 MB of text. The last drive must still be there with its
// start attribute, at index 1 after vh, and with its text decoded from "R&amp;D".
TEST_F(XmlFileTest, HugeFileParsesWhole)
{
    const int drives = 200'000;
    std::string content = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<fbgame>\n";
    for (int i = 0; i < drives; ++i)
        content += "  <drive vh=\"V\" start=\"" + std::to_string(i) + "\" plays=5 yards='42'>R&amp;D</drive>\n";
    content += "</fbgame>\n";
    ASSERT_GT(content.size(), 12'000'000u);
    const std::string path = dir.write("huge.xml", content);
    const XmlElement e = xmlOpenFileChecked(path, "fbgame");
    EXPECT_TRUE(box.texts().empty());
    ASSERT_EQ(xmlChildCount(e), drives);
    const XmlElement last = xmlChildAt(e, drives - 1);
    EXPECT_EQ(xmlAttributeValue(last, 1), std::to_string(drives - 1));
    EXPECT_EQ(xmlTextAt(last, 0), "R&D");
}

struct GuessCase {
    const char* name;
    std::string bytes;
    bool checkDeclaration;
    bool utf8;
};

void PrintTo(const GuessCase& c, std::ostream* out)
{
    *out << c.name;
}

class XmlGuessUtf8Test : public ::testing::TestWithParam<GuessCase> {};

const std::string ascii30 = "<fbgame><venue/></fbgame>     ";

// The eleven-byte row shows that short valid text is not taken as UTF-8. A lead byte followed by a
// non-continuation byte rejects the text, and so does a Latin-1 byte before a blank. Stray
// continuation bytes, a sequence cut by the end, and anything after a zero byte do not reject it.
// With checkDeclaration set, a value after "encoding", blanks, "=" and a quote decides the result.
// Without the equals sign or the quote, the bytes decide. A UTF-8 mark wins over a later Latin-1
// declaration.
const GuessCase guessCases[] = {
    {"FewerThan25Bytes", "<a>\xC3\xA9</a>", false, false},
    {"PlainAscii", ascii30, true, true},
    {"ByteOrderMark", "\xEF\xBB\xBF" + ascii30 + "encoding='latin1'", true, true},
    {"ValidTwoAndThreeByteSequences", ascii30 + "\xC3\xA9\xE2\x82\xAC", true, true},
    {"LeadWithoutContinuation", ascii30 + "\xC3(", false, false},
    {"ThreeByteLeadCutByNonContinuation", ascii30 + "\xE2\x82(", false, false},
    {"LoneContinuationBytesPass", ascii30 + "\x80\xBF", false, true},
    {"SequenceCutByTheEndPasses", ascii30 + "\xF0\x9F", false, true},
    {"ZeroByteEndsTheScan", ascii30 + std::string("\0\xC3(", 3), false, true},
    {"Latin1BytesAreNotUtf8", ascii30 + "Caf\xE9 ", false, false},
    {"Utf16IsNotUtf8", utf16(u"<fbgame><venue/></fbgame>", false, true), false, false},
    {"DeclarationUtf8", "<?xml version='1.0' encoding=\"utf-8\"?>", true, true},
    {"DeclarationUtf8UpperCase", "<?xml version='1.0' encoding=\"UTF-8\"?>", true, true},
    {"DeclarationSpacedUtf8", "<?xml version='1.0' encoding\r\n=\t' utf8'?>", true, true},
    {"DeclarationLatin1", "<?xml version='1.0' encoding='ISO-8859-1'?>", true, false},
    {"DeclarationIgnoredWithoutFlag", "<?xml version='1.0' encoding='ISO-8859-1'?>", false, true},
    {"EncodingWithoutEquals", "<?xml version='1.0' encoding 'ISO-8859-1'?>", true, true},
    {"EncodingWithoutQuote", "<?xml version='1.0' encoding=ISO-8859-1?>", true, true},
    {"EncodingAtTheEnd", "<?xml version='1.0' encoding", true, true},
};

TEST_P(XmlGuessUtf8Test, Decides)
{
    const GuessCase& c = GetParam();
    EXPECT_EQ(xmlGuessUtf8(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(), c.checkDeclaration),
              c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlGuessUtf8Test, ::testing::ValuesIn(guessCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnicodeCase {
    const char* name;
    std::string bytes;
    bool unicode;
    bool bigEndian;
};

void PrintTo(const UnicodeCase& c, std::ostream* out)
{
    *out << c.name;
}

class XmlIsTextUnicodeTest : public ::testing::TestWithParam<UnicodeCase> {};

// With a mark, the mark decides the byte order. Without one, ASCII text in UTF-16 is recognised in
// either order, while all zeros or a single stray zero is not.
const UnicodeCase unicodeCases[] = {
    {"Empty", "", false, false},
    {"OneByte", "<", false, false},
    {"LittleEndianMark", "\xFF\xFE", true, false},
    {"BigEndianMark", "\xFE\xFF", true, true},
    {"LittleEndianText", utf16(u"<fbgame/>", false, false), true, false},
    {"BigEndianText", utf16(u"<fbgame/>", true, false), true, true},
    {"SingleByteText", "<fbgame/>", false, false},
    {"AllZeros", std::string(16, '\0'), false, false},
    {"OneStrayZero", std::string("<fbgame>\0</fbgame>", 18), false, false},
};

TEST_P(XmlIsTextUnicodeTest, Judges)
{
    const UnicodeCase& c = GetParam();
    // bigEndian starts as the opposite of the expected value, so the second check shows the
    // function writes it on every input, including those it does not judge to be UTF-16.
    bool bigEndian = !c.bigEndian;
    EXPECT_EQ(xmlIsTextUnicode(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(), &bigEndian),
              c.unicode);
    EXPECT_EQ(bigEndian, c.bigEndian);
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlIsTextUnicodeTest, ::testing::ValuesIn(unicodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XmlWideToAnsi, MapsToWindows1252)
{
    EXPECT_EQ(xmlWideToAnsi(utf16(u"A\u00FF\u20AC\u0178\u2122", false, false), false), "A\xFF\x80\x9F\x99");
    EXPECT_EQ(xmlWideToAnsi(utf16(u"A\u00FF\u20AC\u0178\u2122", true, false), true), "A\xFF\x80\x9F\x99");
    EXPECT_EQ(xmlWideToAnsi(utf16(u"\u0100\u0080\u0081", false, false), false), "??\x81");
    EXPECT_EQ(xmlWideToAnsi(utf16(u"\U0001F600x", false, false), false), "?x");
    EXPECT_EQ(xmlWideToAnsi(utf16(u"\xD800x\xDC00", false, false), false), "?x?"); // lone surrogates
    EXPECT_EQ(xmlWideToAnsi("", false), std::nullopt);
    EXPECT_EQ(xmlWideToAnsi("abc", false), std::nullopt);
}

} // namespace
