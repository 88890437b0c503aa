/*
 * Tests the Qt dialog helpers. The print dialog is set up with a page range and then read back.
 * closeOpenDialogs is called while message boxes, file, colour and print dialogs or a pop-up menu
 * run their own loops, and it must end each with its escape answer. Since a modal call blocks
 * until its window closes, a timer polls from inside those loops.
 */
#include "platform/qt/Dialogs.h"

#include "platform/MessageBox.h"
#include "platform/qt/Application.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// The print dialog as the report window opens it, shown without waiting:
// the page range is in view and enabled, preset to every page. The widgets
// are found by the names Qt's own dialog gives them.

namespace {

// A printer that writes a PDF into a temporary folder, so the print dialog has a printer without a
// real one; the folder goes when the object does.
struct PdfPrinter {
    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    PdfPrinter()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("report.pdf"));
    }
};

TEST(PrintDialog, OffersThePageRangeInView)
{
    PdfPrinter pdf;
    QPrintDialog dialog(&pdf.printer);
    // Offers pages 1 to 3.
    offerPageRange(dialog, 1, 3);
    dialog.show();
    auto* range = dialog.findChild<QRadioButton*>("printRange");
    auto* from = dialog.findChild<QSpinBox*>("from");
    auto* to = dialog.findChild<QSpinBox*>("to");
    ASSERT_NE(range, nullptr);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    EXPECT_TRUE(range->isVisible());
    EXPECT_TRUE(range->isEnabled());
    EXPECT_TRUE(from->isVisible());
    EXPECT_EQ(from->minimum(), 1);
    EXPECT_EQ(from->maximum(), 3);
    EXPECT_EQ(from->value(), 1);
    EXPECT_EQ(to->value(), 3);
    // Nothing else is offered to choose from.
    for (const char* name : {"printCurrentPage", "printSelection"}) {
        auto* other = dialog.findChild<QRadioButton*>(name);
        EXPECT_TRUE(other == nullptr || !other->isVisible()) << name;
    }

    // Chooses the range and narrows its start; accept reads the widgets into the printer.
    range->click();
    from->setValue(2);
    dialog.accept();
    // The range runs from 2 to 3, with the end kept from the preset.
    EXPECT_EQ(printDialogChoice(dialog).fromPage, 2);
    EXPECT_EQ(printDialogChoice(dialog).toPage, 3);
}

// Copies, collation and reverse order are left as they are: one copy in
// page order, whatever the printer held before.
TEST(PrintDialog, OffersNeitherCopiesNorTheirOrder)
{
    PdfPrinter pdf;
    // Sets values other than the defaults, so the reset to one copy in page order shows after
    // accept.
    pdf.printer.setCopyCount(3);
    pdf.printer.setCollateCopies(false);
    pdf.printer.setPageOrder(QPrinter::LastPageFirst);
    QPrintDialog dialog(&pdf.printer);
    offerPageRange(dialog, 1, 3);
    dialog.show();
    auto* copies = dialog.findChild<QSpinBox*>("copies");
    ASSERT_NE(copies, nullptr);
    // A widget that is hidden or disabled counts as not offered.
    EXPECT_FALSE(copies->isVisible() && copies->isEnabled());
    EXPECT_EQ(copies->value(), 1);
    for (const char* name : {"collate", "reverse"}) {
        auto* box = dialog.findChild<QCheckBox*>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_FALSE(box->isVisible() && box->isEnabled()) << name;
        EXPECT_FALSE(box->isChecked()) << name;
    }
    dialog.accept();
    EXPECT_EQ(pdf.printer.copyCount(), 1);
    EXPECT_EQ(pdf.printer.pageOrder(), QPrinter::FirstPageFirst);
}

TEST(PrintDialog, AllPagesChoosesNoRange)
{
    PdfPrinter pdf;
    QPrintDialog dialog(&pdf.printer);
    offerPageRange(dialog, 1, 5);
    dialog.show();
    dialog.accept();
    // Qt reads a from page of 0 as no range chosen, so all pages give 0 and 0.
    EXPECT_EQ(printDialogChoice(dialog).fromPage, 0);
    EXPECT_EQ(printDialogChoice(dialog).toPage, 0);
}

// What is open: the visible dialogs (message boxes among them) and the pop-up menu.
int openDialogCount()
{
    // A pop-up menu is not a dialog, so it is counted apart; at most one is active.
    int open = QApplication::activePopupWidget() != nullptr ? 1 : 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A message box is a QDialog, so boxes are counted here.
        if (qobject_cast<QDialog*>(window) != nullptr && window->isVisible())
            ++open;
    }
    return open;
}

// Turns a box answer into text so each case can return a string; "?" stands for a value outside
// the four.
std::string answerText(MsgResult result)
{
    switch (result) {
    case MsgResult::Ok:
        return "Ok";
    case MsgResult::Cancel:
        return "Cancel";
    case MsgResult::Yes:
        return "Yes";
    case MsgResult::No:
        return "No";
    }
    return "?";
}

std::string answerText(const std::optional<std::string>& chosen)
{
    // No choice means the dialog was cancelled.
    return chosen ? "chose " + *chosen : "cancelled";
}

// A real box, dialog or menu, opened and run until it is closed; what it answered.
struct OpenCase {
    const char* name;
    int opened; // dialogs and menus open at once
    std::function<std::string()> run;
    std::string expected;
};

// The expected answers are those the escape answer gives. That is Ok for a box with Ok alone, No
// for Yes/No and Cancel for Ok/Cancel. The file, colour and print dialogs give no choice.
const std::vector<OpenCase> openCases = {
    {"AnOkBoxAnswersOk", 1, [] { return answerText(showMessage("Saved.", "Test")); }, "Ok"},
    {"AYesNoBoxAnswersNo", 1,
     [] { return answerText(showMessage("Go on?", "Test", MsgIcon::Question, MsgButtons::YesNo)); }, "No"},
    {"AnOkCancelBoxAnswersCancel", 1,
     [] { return answerText(showMessage("Go on?", "Test", MsgIcon::Warning, MsgButtons::OkCancel)); }, "Cancel"},
    {"TheOpenFileDialogIsCancelled", 1,
     [] {
         // A null parent; the request holds the title, the start folder and the filter.
         return answerText(openFileDialog()(nullptr, OpenFileRequest{"Select XML file", ".", "All files (*)"}));
     },
     "cancelled"},
    {"TheSaveDialogIsCancelled", 1,
     [] {
         return answerText(saveFileDialog()(SaveDialogRequest{"Save report", ".", "report.txt"}, nullptr));
     },
     "cancelled"},
    {"TheColourDialogIsCancelled", 1,
     [] { return colorDialog()(0x0000FF, "Page background color", nullptr) ? "chose" : "cancelled"; }, "cancelled"},
    {"ThePrintDialogIsCancelled", 1,
     [] {
         PdfPrinter pdf;
         // Runs the dialog for pages 1 to 3; a false result reads as cancelled.
         return printDialog()(pdf.printer, 1, 3, nullptr) ? "printed" : "cancelled";
     },
     "cancelled"},
    {"APopUpMenuChoosesNothing", 1,
     [] {
         QMenu menu;
         menu.addAction("Print");
         // exec returns no action when the menu closes without a choice.
         return menu.exec(QPoint(10, 10)) == nullptr ? "nothing" : "an action";
     },
     "nothing"},
    {"ABoxOverADialogBothClose", 2,
     [] {
         std::string inner = "not opened";
         // A zero timer fires inside the file dialog's own loop, so the box opens over it and two
         // windows are open at once. The box ends first, which sets inner before the file dialog
         // returns.
         QTimer::singleShot(0, [&inner] { inner = answerText(showMessage("Saved.", "Test")); });
         return answerText(openFileDialog()(nullptr, OpenFileRequest{"Select XML file", ".", "All files (*)"})) +
                ", box " + inner;
     },
     "cancelled, box Ok"},
};

struct CloseOpenDialogs : ::testing::TestWithParam<OpenCase> {};

// Once all are open, one call closes them; anything still open on a later
// tick is counted and hidden, so a failure does not wait for a click.
TEST_P(CloseOpenDialogs, EndsTheLoopOfEachWithItsEscapeAnswer)
{
    const OpenCase& c = GetParam();
    // Set for this run only; the empty sink set after the run takes it off again.
    installQtMessageSink();
    bool closed = false;
    int leftOpen = 0;
    // Timers also fire in nested loops, so this one polls from inside whatever modal call c.run is
    // blocked in.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Waits until all the expected windows are open, then closes them with one call; the flag
        // keeps it to that one call.
        if (!closed && openDialogCount() == c.opened) {
            closed = true;
            closeOpenDialogs();
        } else if (closed && openDialogCount() > 0) {
            ++leftOpen;
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->hide();
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->hide();
        }
    });
    poll.start();
    // Blocks until every window the case opened has closed.
    const std::string answer = c.run();
    poll.stop();
    setMessageSink({});

    EXPECT_TRUE(closed);
    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(leftOpen, 0);
    // Nothing from this case is left open for the next one.
    EXPECT_EQ(openDialogCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseOpenDialogs, ::testing::ValuesIn(openCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CloseOpenDialogsAlone, DoesNothingWhenNothingIsOpen)
{
    // A plain visible window, neither dialog nor menu, must stay open.
    QWidget window;
    window.show();
    closeOpenDialogs();
    EXPECT_TRUE(window.isVisible()) << "only dialogs and menus close";
}

} // namespace
