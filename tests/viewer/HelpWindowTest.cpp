/*
 * Tests the help window and the options holder with Qt and GoogleTest. Help files are written into
 * a temporary directory, passed by name to ShowHelpFile, and the resulting QTextDocument is
 * inspected block by block and fragment by fragment for the formats the rich text asked for.
 * Missing, unreadable or special files must raise std::runtime_error and leave the earlier text
 * and the visibility unchanged. Printing is started through Print1Click or the Print1 action; most
 * print tests swap the print function with a ScopedHook, and a MessageRecorder captures the boxes
 * shown. The bundled sample help files run as parameterised cases.
 */
#include "viewer/ui/HelpWindow.h"
#include "viewer/ui/OptionsWindow.h"

#include "platform/Files.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QMenu>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

// Failures show texts, not code units.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using velmora::helpPrinter;
using velmora::TformHelp;
using velmora::TformOptions;

// Contains a centred, bold heading in colour 1, then a plain paragraph with a tab and an italic
// group. \fs32 is in half-points, hence the 16-point size expected. The colour table's first entry
// is empty, so \cf1 is the 0,0,128 entry.
const char* const setupText = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                              "{\\colortbl ;\\red0\\green0\\blue128;}"
                              "\\qc\\b\\fs32\\cf1 Setting up\\par"
                              "\\pard\\plain Start the program\\tab with {\\i a game}.\\par}";

// A one-paragraph document, used as the earlier text that later failed calls must leave in place.
const char* const viewerText = "{\\rtf1 Using the viewer\\par}";

// Every fragment of a document, in order.
std::vector<QTextFragment> fragments(const QTextDocument& doc)
{
    // A new fragment starts wherever the character format changes, so the list shows how runs of
    // formatting were split.
    std::vector<QTextFragment> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            out.push_back(it.fragment());
    return out;
}

// Members are built in declaration order and destroyed in reverse, so the temporary directory
// exists before the window and outlives it; the recorder collects the boxes that printing shows.
struct HelpWindow : ::testing::Test {
    TempDir dir;
    MessageRecorder messages;
    TformHelp help;
};

TEST_F(HelpWindow, ComponentsByNameAndThePrintMenu)
{
    EXPECT_EQ(help.windowTitle(), "Velmora Help");
    // Child widgets are found by object name, and the public members must point at the same
    // objects.
    ASSERT_NE(help.findChild<QTextEdit*>("memoHelp"), nullptr);
    EXPECT_TRUE(help.memoHelp->isReadOnly());
    EXPECT_EQ(help.memoHelp->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(help.memoHelp->contextMenuPolicy(), Qt::CustomContextMenu);
    ASSERT_NE(help.findChild<QMenu*>("popMemo"), nullptr);
    // The context menu holds exactly one action, and it is Print1.
    ASSERT_EQ(help.popMemo->actions().size(), 1);
    EXPECT_EQ(help.popMemo->actions().front(), help.Print1);
    EXPECT_EQ(help.Print1->text(), "Print");
    // Only ShowHelpFile shows the window; construction leaves it hidden.
    EXPECT_FALSE(help.isVisible());
}

TEST_F(HelpWindow, ShowsTheRichTextWithItsFormats)
{
    dir.write("hsetup.rtf", setupText);

    help.ShowHelpFile("hsetup.rtf");

    EXPECT_TRUE(help.isVisible());
    // The window is shown without modality, so the rest of the program stays usable while help is
    // open.
    EXPECT_FALSE(help.isModal());
    const QTextDocument& doc = *help.memoHelp->document();
    // \tab becomes a tab character and \par separates paragraphs. The closing \par adds no third,
    // empty block, which is why blockCount is 2.
    EXPECT_EQ(doc.toPlainText().toStdString(), "Setting up\nStart the program\twith a game.");
    ASSERT_EQ(doc.blockCount(), 2);
    // Only the horizontal bits are compared, since the alignment value may also carry vertical
    // flags.
    EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(doc.begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    const auto parts = fragments(doc);
    // Four runs: the heading, the plain text up to the italic group, the group itself, and the
    // closing period.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].text().toStdString(), "Setting up");
    EXPECT_EQ(parts[0].charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(parts[0].charFormat().fontPointSize(), 16.0);
    EXPECT_EQ(parts[0].charFormat().foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(parts[1].text(), "Start the program\twith ");
    EXPECT_EQ(parts[1].charFormat().fontWeight(), QFont::Normal);
    // After \pard\plain the size is back at 12 points, and no foreground brush is set at all, not
    // even a default colour.
    EXPECT_EQ(parts[1].charFormat().fontPointSize(), 12.0);
    EXPECT_FALSE(parts[1].charFormat().hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(parts[2].text(), "a game");
    EXPECT_TRUE(parts[2].charFormat().fontItalic());
    EXPECT_EQ(parts[3].text(), ".");
    EXPECT_FALSE(parts[3].charFormat().fontItalic());
}

TEST_F(HelpWindow, ItalicRunIsItsOwnFragment)
{
    // The blanks between groups join the plain runs, which gives five fragments: "plain ",
    // "slanted", " ", "under", then the line break with "next".
    dir.write("h.rtf", "{\\rtf1 plain {\\i slanted} {\\ul under}\\line next}");

    help.ShowHelpFile("h.rtf");

    const auto parts = fragments(*help.memoHelp->document());
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(parts[1].text(), "slanted");
    EXPECT_TRUE(parts[1].charFormat().fontItalic());
    EXPECT_FALSE(parts[0].charFormat().fontItalic());
    EXPECT_EQ(parts[3].text(), "under");
    EXPECT_TRUE(parts[3].charFormat().fontUnderline());
    EXPECT_FALSE(parts[4].charFormat().fontUnderline());
    EXPECT_EQ(help.memoHelp->document()->blockCount(), 1) << "a line break stays inside the paragraph";
    // \line becomes U+2028, a line separator inside the block, not a new paragraph.
    EXPECT_EQ(help.memoHelp->document()->begin().text().toStdString(), "plain slanted under\u2028next");
}

TEST_F(HelpWindow, TabStopsOfAParagraph)
{
    // \tx1440 sets one tab stop in twips; only a positive position is required, and \pard must
    // clear the stop for the next paragraph.
    dir.write("h.rtf", "{\\rtf1 \\tx1440 Key\\tab Meaning\\par\\pard plain}");

    help.ShowHelpFile("h.rtf");

    const QTextBlock first = help.memoHelp->document()->begin();
    const QList<QTextOption::Tab> tabs = first.blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 1);
    EXPECT_GT(tabs[0].position, 0.0);
    EXPECT_TRUE(first.next().blockFormat().tabPositions().isEmpty());
}

TEST_F(HelpWindow, ViewerTextReplacesTheSetupText)
{
    dir.write("hsetup.rtf", setupText);
    dir.write("hviewer.rtf", viewerText);

    help.ShowHelpFile("hsetup.rtf");
    // A second call replaces the whole document instead of appending to it.
    help.ShowHelpFile("hviewer.rtf");

    EXPECT_EQ(help.memoHelp->toPlainText().toStdString(), "Using the viewer");
    EXPECT_TRUE(help.isVisible());
}

TEST_F(HelpWindow, FileThatIsNotRtfShowsAsPlainText)
{
    // Content without an RTF header is shown as plain text. CRLF pairs become line breaks, the
    // final one adds no empty line, and braces and backslashes stay literal. The single high byte
    // is read as a Latin-1 character and comes back as its two-byte UTF-8 form.
    dir.write("notes.rtf", "Just text, caf\xE9.\r\n{\\b no format}\r\n");

    help.ShowHelpFile("notes.rtf");

    EXPECT_EQ(help.memoHelp->toPlainText().toStdString(), "Just text, caf\xC3\xA9.\n{\\b no format}");
    for (const auto& f : fragments(*help.memoHelp->document()))
        EXPECT_NE(f.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(HelpWindow, MissingFileRaisesTheFileErrorAndKeepsTheWindowHidden)
{
    try {
        help.ShowHelpFile("hsetup.rtf");
        FAIL() << "no error raised";
    } catch (const std::runtime_error& e) {
        // The message quotes the name exactly as it was passed in.
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"hsetup.rtf\". No such file or it cannot be read.");
    }
    // A failed first call must not show an empty window.
    EXPECT_FALSE(help.isVisible());
}

TEST_F(HelpWindow, MissingFileKeepsTheEarlierText)
{
    dir.write("hviewer.rtf", viewerText);
    help.ShowHelpFile("hviewer.rtf");

    EXPECT_THROW(help.ShowHelpFile("hsetup.rtf"), std::runtime_error);
    // A directory that can be opened by name fails in the same way as a missing file.
    EXPECT_THROW(help.ShowHelpFile("."), std::runtime_error) << "a folder is no help file";

    // Neither failure clears the document or hides the window.
    EXPECT_EQ(help.memoHelp->toPlainText().toStdString(), "Using the viewer");
    EXPECT_TRUE(help.isVisible());
}

TEST_F(HelpWindow, ASpecialFileIsAMissingHelpText)
{
    dir.write("hviewer.rtf", viewerText);
    help.ShowHelpFile("hviewer.rtf");
    // For every special-file kind, the error text must match the one for a missing file exactly,
    // and the earlier text must survive each attempt.
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        const std::string name = std::string(special.name) + ".rtf";
        makeSpecialFile(special.kind, name);
        const Deadline deadline(std::string("showing ") + special.name);
        try {
            help.ShowHelpFile(name);
            FAIL() << "no error raised";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + name + "\". No such file or it cannot be read.");
        }
        EXPECT_EQ(help.memoHelp->toPlainText().toStdString(), "Using the viewer");
    }
}

TEST_F(HelpWindow, APdfNameHeldByASpecialFileIsAFailedPrint)
{
    // The PDF fallback is only used when there is no default printer, so a machine with one cannot
    // run this test.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    dir.write("hviewer.rtf", viewerText);
    help.ShowHelpFile("hviewer.rtf");
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        // A new temporary directory for each kind, so that every special file sits where the PDF
        // would be written.
        TempDir here;
        makeSpecialFile(special.kind, "velmora-help.pdf");
        {
            const Deadline deadline(std::string("printing to ") + special.name);
            try {
                help.Print1Click();
                FAIL() << "no error raised";
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()), "Printing failed: Velmora Help");
            }
        }
        // The special file must still be there afterwards, neither replaced nor removed by the
        // failed print.
        EXPECT_TRUE(specialFileIsThere(special.kind, "velmora-help.pdf"));
    }
    // A failed print shows no box, neither the printing notice nor the PDF notice.
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(HelpWindow, PrintGoesThroughThePrintFunctionThenTells)
{
    dir.write("hviewer.rtf", viewerText);
    help.ShowHelpFile("hviewer.rtf");
    std::vector<std::pair<std::string, QString>> printed;
    // The hook replaces the print function for this scope. Returning an empty string stands for a
    // print to a printer, and a non-empty one names a PDF file, as the later tests show.
    const ScopedHook<velmora::HelpPrinter> printer(helpPrinter(),
                                                   [&](const QTextDocument& doc, const std::string& title) {
                                                       printed.emplace_back(title, doc.toPlainText());
                                                       return std::string();
                                                   });

    // Triggering the action must take the same path as calling Print1Click.
    help.Print1->trigger();

    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].first, "Velmora Help");
    EXPECT_EQ(printed[0].second, "Using the viewer");
    // The notice comes after the print function has returned, and exactly once.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Printing velmora help"});
}

TEST_F(HelpWindow, PrintingErrorIsRaisedAndNotAnnouncedAsPrinting)
{
    const ScopedHook<velmora::HelpPrinter> printer(
        helpPrinter(),
        [](const QTextDocument&, const std::string&) -> std::string { throw std::runtime_error("printer on fire"); });

    // The exception from the print function reaches the caller, and the notice is not shown before
    // it.
    EXPECT_THROW(help.Print1Click(), std::runtime_error);

    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(HelpWindow, WithoutAPrinterTheHelpGoesToAPdfInTheCurrentDirectory)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    dir.write("hviewer.rtf", viewerText);
    help.ShowHelpFile("hviewer.rtf");

    help.Print1Click();

    const std::string pdf = dir.file("velmora-help.pdf");
    // The file must begin with the PDF signature, not merely exist.
    EXPECT_TRUE(readFile(pdf).starts_with("%PDF"));
    // One box, which names the file.
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No printer is installed: the help text was printed to " + pdf});
}

TEST_F(HelpWindow, APrintThatWentToAPdfIsToldInOneBox)
{
    const ScopedHook<velmora::HelpPrinter> printer(
        helpPrinter(), [](const QTextDocument&, const std::string&) { return std::string("/tmp/velmora-help.pdf"); });

    help.Print1Click();

    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No printer is installed: the help text was printed to /tmp/velmora-help.pdf"});
}

struct BundledHelp : ::testing::TestWithParam<const char*> {};

TEST_P(BundledHelp, IsRichTextWithFormats)
{
    TempDir dir;
    // QV_SOURCE_DIR locates the samples in the source tree; the content is copied into the
    // temporary directory so that ShowHelpFile can open it by its bare name.
    const auto content = readWholeFile(std::string(QV_SOURCE_DIR) + "/samples/" + GetParam());
    ASSERT_TRUE(content.has_value());
    dir.write(GetParam(), *content);
    TformHelp help;

    help.ShowHelpFile(GetParam());

    const QTextDocument& doc = *help.memoHelp->document();
    // More than ten paragraphs shows that the whole file was parsed and not just its start.
    EXPECT_GT(doc.blockCount(), 10);
    EXPECT_TRUE(doc.toPlainText().contains("Velmora"));
    // Each flag only has to turn true for one fragment somewhere in the document.
    bool bold = false, italic = false, coloured = false, larger = false;
    for (const auto& f : fragments(doc)) {
        bold = bold || f.charFormat().fontWeight() == QFont::Bold;
        italic = italic || f.charFormat().fontItalic();
        coloured = coloured || f.charFormat().hasProperty(QTextFormat::ForegroundBrush);
        larger = larger || f.charFormat().fontPointSize() > 12.0;
    }
    EXPECT_TRUE(bold);
    EXPECT_TRUE(italic);
    EXPECT_TRUE(coloured);
    EXPECT_TRUE(larger);
    EXPECT_TRUE(doc.toPlainText().contains('\t'));
    // A backslash or brace in the text would mean a control word or group was shown instead of
    // being parsed.
    EXPECT_FALSE(doc.toPlainText().contains('\\')) << "no control word shows as text";
    EXPECT_FALSE(doc.toPlainText().contains('{'));
}

// Names the cases after the file without its extension, for example "hsetup".
INSTANTIATE_TEST_SUITE_P(Files, BundledHelp, ::testing::Values("hsetup.rtf", "hviewer.rtf"), [](const auto& info) {
    std::string n = info.param;
    return n.substr(0, n.find('.'));
});

TEST(OptionsHolder, CarriesTheArenaFlagAndIsNeverShown)
{
    TformOptions options;
    EXPECT_EQ(options.windowTitle(), "Options");
    // The options holder only carries the arena-rules flag, which starts false, and is never
    // shown.
    EXPECT_FALSE(options.arenaRules);
    EXPECT_FALSE(options.isVisible());
}

} // namespace
