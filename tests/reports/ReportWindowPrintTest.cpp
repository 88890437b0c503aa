/*
 * Tests that pressing Print on a report window writes a PDF whose sheets come in the order, count
 * and scale that the print dialog's choices call for. Each case loads a report whose page k holds
 * k lines. It drives the print through PrintDialogFake, or through the real QPrintDialog answered
 * from a timer, then reads the PDF back as a list of line counts per sheet. The fixture points
 * programIniPath into its own temporary folder for the test's life and restores it afterwards, so
 * anything the window saves stays out of the real ini. Cases whose expected files and messages
 * hold only without a printer skip on a machine that has a default printer.
 */
#include "reports/ui/ReportWindow.h"

#include "common/Settings.h"
#include "tests/reports/CaseName.h"
#include "tests/reports/ReportPrintSupport.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What a print of a report leaves in its PDF file: which pages in which
// order, at which scale, under which name. Each page of the report is told
// by its number of lines: page k holds k lines.

using dunmarsh::TformReport;

namespace {

using reportcases::operator<<;

// The two "<page>" lines split the text into pages of 1, 2 and 3 lines, so a sheet's line count
// names the page it shows: "3 2 1" is the whole report printed last page first.
constexpr char threePages[] = "one\n<page>\ntwo\ntwo\n<page>\nthree\nthree\nthree\n";

// Members are built in the order declared: savedIni copies programIniPath before the constructor
// body points it into dir, and the destructor puts the saved path back.
struct ReportPrint : testing::Test {
    TempDir dir;
    MessageRecorder messages;
    std::string savedIni = programIniPath;
    std::string reportPath = dir.write("reports/long.sum", threePages);
    // The checks read the PDF from here: the report's file name with ".pdf" added, in dir itself
    // rather than in the reports folder beside the report.
    std::string pdfPath = dir.file("long.sum.pdf");

    ReportPrint() { programIniPath = dir.file("zelfb.ini"); }
    ~ReportPrint() override { programIniPath = savedIni; }

    // The lines drawn on each sheet of the PDF file, in order.
    static std::vector<int> sheetLines(const std::string& pdf)
    {
        // One entry per page object in the PDF, in file order; a PDF with no pages gives an empty
        // list.
        std::vector<int> lines;
        for (const std::string& page : pdfPageContents(pdf))
            lines.push_back(pdfTextLines(page));
        return lines;
    }
};

// Joins the counts with single spaces and no leading space, e.g. {3, 3, 2, 2} gives "3 3 2 2" and
// an empty list gives "".
std::string text(const std::vector<int>& values)
{
    std::string out;
    for (const int value : values)
        out += (out.empty() ? "" : " ") + std::to_string(value);
    return out;
}

// In pages, {0, 0} prints every page (the OneCopy case gets "1 2 3"), while {2, 3} prints only
// pages two to three.
struct CopiesCase {
    const char* name;
    PrintDialogChoice pages;
    int copies;
    bool collate;
    QPrinter::PageOrder order;
    const char* sheets; // the pages of the sheets, in the order they come out
};

class ReportPrintCopies : public ReportPrint, public testing::WithParamInterface<CopiesCase> {};

// A dialog that leaves copies and their order to choose gets them printed.
TEST_P(ReportPrintCopies, EachCopyAndTheOrderTheDialogLeftArePrinted)
{
    const CopiesCase& c = GetParam();
    PrintDialogFake dialog(QString::fromStdString(pdfPath));
    dialog.answer = c.pages;
    dialog.copies = c.copies;
    dialog.collate = c.collate;
    dialog.order = c.order;
    TformReport window(nullptr, nullptr, reportPath, "Long Plays");
    window.btnPrintClick();
    EXPECT_EQ(text(sheetLines(pdfPath)), c.sheets);
    // The page count the PDF declares must match the page objects found, so no sheet escapes the
    // line counts above.
    EXPECT_EQ(pdfPages(pdfPath), static_cast<int>(pdfPageContents(pdfPath).size()));
}

// Uncollated copies repeat each page before the next one ("1 1 2 2 3 3"). In the last case, pages
// 2 to 3 reversed give 3, 2, and two uncollated copies double each page: "3 3 2 2".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportPrintCopies,
    testing::Values(
        CopiesCase{"OneCopy", {0, 0}, 1, true, QPrinter::FirstPageFirst, "1 2 3"},
        CopiesCase{"TwoCopiesCollated", {0, 0}, 2, true, QPrinter::FirstPageFirst, "1 2 3 1 2 3"},
        CopiesCase{"TwoCopiesUncollated", {0, 0}, 2, false, QPrinter::FirstPageFirst, "1 1 2 2 3 3"},
        CopiesCase{"LastPageFirst", {0, 0}, 1, true, QPrinter::LastPageFirst, "3 2 1"},
        CopiesCase{"TwoCopiesLastPageFirst", {0, 0}, 2, true, QPrinter::LastPageFirst, "3 2 1 3 2 1"},
        CopiesCase{"PagesTwoToThreeTwiceUncollatedLastFirst", {2, 3}, 2, false, QPrinter::LastPageFirst, "3 3 2 2"}),
    reportcases::caseName);

// The first page's line reaches twice across the page.
std::string aWideFirstPage()
{
    // Only the first page is wide, and the other two are as in threePages, so a shrunk narrow page
    // can only have taken its scale from another page of the job.
    return std::string(180, 'M') + "\n<page>\ntwo\ntwo\n<page>\nthree\nthree\nthree\n";
}

// The number a transform "s 0 0 s x y cm" scales by.
double scaleOf(const std::string& transform)
{
    // atof reads only the leading number and stops at the first space, e.g. "0.47 0 0 0.47 36 36
    // cm" gives 0.47.
    return std::atof(transform.c_str());
}

TEST_F(ReportPrint, EveryPageOfAJobPrintsAtTheScaleItsWidestPageNeeds)
{
    PrintDialogFake dialog(QString::fromStdString(pdfPath));
    dialog.answer = PrintDialogChoice{0, 0};
    TformReport window(nullptr, nullptr, dir.write("reports/long.sum", aWideFirstPage()), "Long Plays");
    window.btnPrintClick();
    const std::vector<std::string> pages = pdfPageContents(pdfPath);
    ASSERT_EQ(pages.size(), 3u);
    const std::vector<std::string> first = pdfTransforms(pages[0]);
    ASSERT_EQ(first.size(), 1u);
    // A line twice the page's width needs about half size; the bounds leave room for margins and
    // font widths.
    EXPECT_GT(scaleOf(first[0]), 0.4);
    EXPECT_LT(scaleOf(first[0]), 0.55);
    // The narrow pages carry the very same transform, so the whole job shares the wide page's
    // scale.
    EXPECT_EQ(pdfTransforms(pages[1]), first);
    EXPECT_EQ(pdfTransforms(pages[2]), first);
}

TEST_F(ReportPrint, PagesThatFitPrintAtFullSizeWhenTheWidePageIsNotPrinted)
{
    PrintDialogFake dialog(QString::fromStdString(pdfPath));
    dialog.answer = PrintDialogChoice{2, 3};
    TformReport window(nullptr, nullptr, dir.write("reports/long.sum", aWideFirstPage()), "Long Plays");
    window.btnPrintClick();
    const std::vector<std::string> pages = pdfPageContents(pdfPath);
    ASSERT_EQ(pages.size(), 2u);
    // With the wide page outside the range, no page is drawn through a transform at all: the scale
    // comes from the printed pages only.
    EXPECT_EQ(pdfTransforms(pages[0]), std::vector<std::string>{});
    EXPECT_EQ(pdfTransforms(pages[1]), std::vector<std::string>{});
}

TEST_F(ReportPrint, TheTwoMoneyReportsPrintToTwoPdfFiles)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    // The dialog's file is never written: each window names its PDF after its own report, so the
    // two windows, alike in title, still get separate files.
    PrintDialogFake dialog(QString::fromStdString(dir.file("unused.pdf")));
    dialog.answer = PrintDialogChoice{0, 0};
    TformReport team(nullptr, nullptr, dir.write("reports/money.tem", "team\n"), "\"Money\" Plays");
    TformReport conference(nullptr, nullptr, dir.write("reports/money.cnf", "conference\nconference\n"),
                           "\"Money\" Plays");
    team.btnPrintClick();
    conference.btnPrintClick();
    // The team report has one line and the conference report two, so each PDF's count shows whose
    // content it holds.
    EXPECT_EQ(text(sheetLines(dir.file("money.tem.pdf"))), "1");
    EXPECT_EQ(text(sheetLines(dir.file("money.cnf.pdf"))), "2");
    EXPECT_EQ(
        messages.texts(),
        (std::vector<std::string>{"No printer is installed: the report was printed to " + dir.file("money.tem.pdf"),
                                  "No printer is installed: the report was printed to " + dir.file("money.cnf.pdf")}));
}

// The real print dialog, as Print opens it: what it offers to choose, read
// from its controls, and what it answers when a choice is made.
struct OfferedChoices {
    // Each flag is set only when the control of that object name exists, is visible and is
    // enabled.
    bool pageRange = false;
    bool copies = false;
    bool collate = false;
    bool reverse = false;
};

struct RealDialogCase {
    const char* name;
    std::function<void(QPrintDialog&)> choose;
    const char* sheets;
};

// Returns null until the dialog is on screen; the timer below keeps calling this until it is.
QPrintDialog* openPrintDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QPrintDialog*>(window); dialog != nullptr && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

template <class Widget> bool offered(QPrintDialog& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(name);
    // A missing child counts as not offered, just as a hidden or disabled one does.
    return widget != nullptr && widget->isVisible() && widget->isEnabled();
}

class ReportPrintRealDialog : public ReportPrint, public testing::WithParamInterface<RealDialogCase> {};

TEST_P(ReportPrintRealDialog, OffersOnlyThePageRangeAndPrintsWhatWasChosen)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    const RealDialogCase& c = GetParam();
    OfferedChoices choices;
    bool seen = false;
    // Any box that opens after the dialog has been answered is counted here, so the test catches a
    // question from the dialog instead of hanging on it.
    int otherBoxes = 0;
    QTimer poll;
    // Print runs the dialog modally inside btnPrintClick, so only this timer, ticking in the
    // dialog's event loop every 10 ms, can read and answer it.
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Anything else that opens (a question of the dialog's own) is counted and hidden.
        if (QWidget* modal = QApplication::activeModalWidget(); seen && modal != nullptr) {
            ++otherBoxes;
            modal->hide();
        }
        QPrintDialog* dialog = openPrintDialog();
        // seen makes the answer happen once; later ticks only look for other modal boxes.
        if (dialog == nullptr || seen)
            return;
        seen = true;
        choices.pageRange = offered<QRadioButton>(*dialog, "printRange");
        choices.copies = offered<QSpinBox>(*dialog, "copies");
        choices.collate = offered<QCheckBox>(*dialog, "collate");
        choices.reverse = offered<QCheckBox>(*dialog, "reverse");
        // The case's choice is made before accept, just as a user sets the controls before
        // pressing Print.
        c.choose(*dialog);
        dialog->accept();
    });
    poll.start();
    TformReport window(nullptr, nullptr, reportPath, "Long Plays");
    window.btnPrintClick();
    // The timer stops before the checks so that it cannot act on anything the checks open.
    poll.stop();

    // Without the dialog ever being seen, the checks below would test nothing.
    ASSERT_TRUE(seen);
    EXPECT_EQ(otherBoxes, 0);
    EXPECT_TRUE(choices.pageRange);
    // Copies, collation and order must not be offered, yet the TwoCopiesLastPageFirst case shows
    // that values set behind the disabled controls are still printed.
    EXPECT_FALSE(choices.copies);
    EXPECT_FALSE(choices.collate);
    EXPECT_FALSE(choices.reverse);
    EXPECT_EQ(text(sheetLines(pdfPath)), c.sheets);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No printer is installed: the report was printed to " + pdfPath});
}

// In PagesTwoToThree only the start of the range is set; the expected "2 3" holds only if the end
// box, left alone, stands at the last page.
INSTANTIATE_TEST_SUITE_P(Cases, ReportPrintRealDialog,
                         testing::Values(RealDialogCase{"AllPages", [](QPrintDialog&) {}, "1 2 3"},
                                         RealDialogCase{"PagesTwoToThree",
                                                        [](QPrintDialog& dialog) {
                                                            // The radio button is clicked first so that the
                                                            // dialog prints the range and not all pages.
                                                            dialog.findChild<QRadioButton*>("printRange")->click();
                                                            dialog.findChild<QSpinBox*>("from")->setValue(2);
                                                        },
                                                        "2 3"},
                                         // Set behind the disabled controls, as a dialog that offered them would.
                                         RealDialogCase{"TwoCopiesLastPageFirst",
                                                        [](QPrintDialog& dialog) {
                                                            // setValue and setChecked work on disabled controls,
                                                            // so these values reach the dialog's answer even
                                                            // though no user could set them.
                                                            dialog.findChild<QSpinBox*>("copies")->setValue(2);
                                                            dialog.findChild<QCheckBox*>("collate")->setChecked(true);
                                                            dialog.findChild<QCheckBox*>("reverse")->setChecked(true);
                                                        },
                                                        "3 2 1 3 2 1"}),
                         reportcases::caseName);

} // namespace
