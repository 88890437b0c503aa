/*
 * Tests of TformReport, the window that shows a report's lines: its controls and layout, the
 * counts in its labels, scrolling by bar and wheel, settings read from the ini, and copying,
 * saving, editing, closing and printing. Each test builds a window over a file written into a
 * TempDir, or over a GalList, and checks widgets found by object name or fields the window
 * exposes. MessageRecorder catches the messages the window shows, so the texts can be compared.
 * The fixture points programIniPath at a temporary ini for each test and restores it afterwards,
 * so writeSetting and readSetting touch only that file. The save and print dialogs are replaced by
 * fakes that record each request and return a set answer.
 */
#include "reports/ui/ReportWindow.h"

#include "common/Settings.h"
#include "platform/Files.h"
#include "platform/qt/Dialogs.h"
#include "tests/reports/RecordingCanvas.h"
#include "tests/reports/ReportPrintSupport.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

using dunmarsh::openReportWindow;
using dunmarsh::TformReport;

namespace {

// 45 printable lines on 3 pages, with directives and aliases between them.
std::string fortyFiveLinesOnThreePages()
{
    // The three directive lines come before any text and are not counted as printable, which is
    // why the window reports 45 lines.
    std::string text = "<lpi6>\n<cpi12>\n<bold>\n";
    for (int i = 1; i <= 45; ++i) {
        if (i == 16 || i == 31)
            text += "<page>\n";
        text += "line " + std::to_string(i) + "\n";
    }
    return text;
}

std::string text(const QLabel* label)
{
    return label->text().toStdString();
}

struct ReportWindow : testing::Test {
    TempDir dir;
    MessageRecorder messages;
    std::string savedIni = programIniPath;
    // Written when the fixture is built, after dir exists, because members are initialised in the
    // order they are declared.
    std::string reportPath = dir.write("reports/long.sum", fortyFiveLinesOnThreePages());

    ReportWindow() { programIniPath = dir.file("zelfb.ini"); }
    ~ReportWindow() override { programIniPath = savedIni; }
};

TEST_F(ReportWindow, ComponentsByNameWithTheirCaptions)
{
    TformReport window(nullptr, nullptr, reportPath, "Long Plays");
    EXPECT_EQ(window.windowTitle(), "Long Plays");
    // 696 by 480 is the size used when the ini holds no usable WindowSize; the settings tests
    // below depend on it.
    EXPECT_EQ(window.size(), QSize(696, 480));
    EXPECT_FALSE(window.isVisible());
    for (const auto& [name, caption] : std::vector<std::pair<const char*, const char*>>{{"btnPrint", "&Print"},
                                                                                        {"btnCopy", "&Copy"},
                                                                                        {"btnSave", "&Save"},
                                                                                        {"btnEdit", "&Edit"},
                                                                                        {"btnClose", "E&xit"}}) {
        const auto* button = window.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text().toStdString(), caption);
        EXPECT_TRUE(button->isEnabled());
    }
    const auto* panel = window.findChild<QWidget*>("panelTop");
    ASSERT_NE(panel, nullptr);
    // The panel is 25 pixels high across the full width; the memo's geometry in the edit test
    // starts just below it.
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 696, 25));
    ASSERT_NE(window.findChild<QLabel*>("labelLines"), nullptr);
    ASSERT_NE(window.findChild<QLabel*>("labelFilename"), nullptr);
    EXPECT_EQ(window.labelLines->textFormat(), Qt::PlainText);

    const auto* vert = window.findChild<QScrollBar*>("scrollVert");
    const auto* horiz = window.findChild<QScrollBar*>("scrollHoriz");
    ASSERT_NE(vert, nullptr);
    ASSERT_NE(horiz, nullptr);
    EXPECT_EQ(vert->orientation(), Qt::Vertical);
    // QRect::right() is left + width − 1, so 695 puts the bar flush with the right edge of a
    // 696-wide window; likewise bottom 479 for a 480-high window.
    EXPECT_EQ(vert->geometry().right(), 695);
    EXPECT_EQ(horiz->geometry().bottom(), 479);
    EXPECT_EQ(horiz->geometry().width(), 696);

    const auto* memo = window.findChild<QPlainTextEdit*>("memoEdit");
    ASSERT_NE(memo, nullptr);
    // The memo stays hidden until edit mode shows it in place of the scroll bars.
    EXPECT_TRUE(memo->isHidden());
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_FALSE(memo->tabChangesFocus());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(QFontInfo(memo->font()).fixedPitch());
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(window.printLandscape);
    EXPECT_FALSE(window.editMode);
}

TEST_F(ReportWindow, LabelsCountLinesAndPagesThenShowTheScrollPosition)
{
    TformReport window(nullptr, nullptr, reportPath, "Long Plays");
    EXPECT_EQ(window.printableLineCount, 45);
    EXPECT_EQ(window.pageCount, 3);
    EXPECT_EQ(text(window.labelLines), "45 lines 3 pages");
    // decodeName turns the path into a QString the way Qt decodes file names, so a temporary path
    // outside ASCII still compares equal once lowered.
    EXPECT_EQ(window.labelFilename->text(), QFile::decodeName(reportPath.c_str()).toLower());

    window.scrollVert->setValue(10);
    EXPECT_EQ(text(window.labelLines), "Line 11 of 45");
}

TEST_F(ReportWindow, TheFileNameLabelIsLowerCaseButTheFileIsReadAsNamed)
{
    // The upper-case name makes lowering visible; on a file system that honours case, only the
    // name as given opens the file.
    const std::string upper = dir.write("Reports/LONG.SUM", "A\nB\n");
    TformReport window(nullptr, nullptr, upper, "");
    EXPECT_EQ(window.reportFileName, upper);
    EXPECT_EQ(window.labelFilename->text(), QFile::decodeName(upper.c_str()).toLower());
    EXPECT_EQ(text(window.labelLines), "2 lines 1 page");
}

TEST_F(ReportWindow, ScrollRanges)
{
    TformReport window(nullptr, nullptr, reportPath, "");
    EXPECT_EQ(window.scrollVert->minimum(), 0);
    // The vertical maximum is 45 printable lines minus one, so the last value shows the last line
    // at the top.
    EXPECT_EQ(window.scrollVert->maximum(), 44);
    EXPECT_EQ(window.scrollVert->pageStep(), 20);
    EXPECT_EQ(window.scrollHoriz->minimum(), 0);
    EXPECT_EQ(window.scrollHoriz->maximum(), 132);
    EXPECT_EQ(window.scrollHoriz->pageStep(), 20);

    TformReport shortReport(nullptr, nullptr, dir.write("short.sum", "a\nb\nc\n"), "");
    EXPECT_EQ(shortReport.scrollVert->maximum(), 2);
    // In a three-line report the page step shrinks to 1, well below the 20 of the long report.
    EXPECT_EQ(shortReport.scrollVert->pageStep(), 1);
}

// One turn of the wheel, as the window system delivers it.
void turnWheel(QWidget* target, QPoint angle)
{
    // A null pixel delta leaves only the angle delta, in which Qt counts one notch as 120; a
    // negative y scrolls down.
    QWheelEvent wheel(QPointF(200, 200), QPointF(200, 200), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
}

TEST_F(ReportWindow, TheWheelOverTheBodyScrollsItAsTheScrollBarsSteps)
{
    TformReport window(nullptr, nullptr, reportPath, "");
    TformReport twin(nullptr, nullptr, reportPath, "");
    // One notch down over the body, and the same notch on the twin's own scroll bar.
    turnWheel(&window, QPoint(0, -120));
    // The twin gets the same notch straight on its scroll bar, giving the value the bar itself
    // would reach, against which the body's wheel is checked.
    turnWheel(twin.scrollVert, QPoint(0, -120));
    // One notch moves wheelScrollLines single steps, as Qt's own scroll bars do.
    EXPECT_EQ(window.scrollVert->value(), QApplication::wheelScrollLines() * window.scrollVert->singleStep());
    EXPECT_EQ(window.scrollVert->value(), twin.scrollVert->value());
    EXPECT_EQ(text(window.labelLines), "Line " + std::to_string(window.scrollVert->value() + 1) + " of 45");
    // Three notches up are more than the one taken down, so the value stops at the minimum of 0
    // rather than going below it.
    turnWheel(&window, QPoint(0, 360));
    EXPECT_EQ(window.scrollVert->value(), 0);

    // Sideways, the horizontal scroll bar.
    turnWheel(&window, QPoint(-120, 0));
    turnWheel(twin.scrollHoriz, QPoint(-120, 0));
    EXPECT_GT(window.scrollHoriz->value(), 0);
    EXPECT_EQ(window.scrollHoriz->value(), twin.scrollHoriz->value());
    // A sideways turn must leave the vertical position alone.
    EXPECT_EQ(window.scrollVert->value(), 0);

    // While editing, the wheel is the memo's.
    window.btnEditClick();
    turnWheel(&window, QPoint(0, -120));
    // In edit mode the wheel goes to the memo, so the hidden vertical bar keeps its value.
    EXPECT_EQ(window.scrollVert->value(), 0);
}

TEST_F(ReportWindow, AReportWithoutPrintableLinesOpensWithAnEmptyRange)
{
    TformReport window(nullptr, nullptr, dir.write("empty.sum", "<lpi8>\n<size=7>\n"), "");
    EXPECT_EQ(window.scrollVert->minimum(), 0);
    // With no printable lines the maximum is 0 rather than −1, and the label still counts one
    // page.
    EXPECT_EQ(window.scrollVert->maximum(), 0);
    EXPECT_EQ(text(window.labelLines), "0 lines 1 page");
    // grab renders the window offscreen, running the paint code over zero lines.
    window.grab();
}

TEST_F(ReportWindow, LinesFromAListAreCopied)
{
    GalList<std::string> lines;
    lines.add("<lpi8>");
    lines.add("A");
    TformReport window(nullptr, &lines, "0", "Drives");
    // The list is copied when the window is built, so the line added afterwards never reaches the
    // window.
    lines.add("B");
    // When a list is given, the name argument "0" yields no file name and no label text.
    EXPECT_EQ(window.reportFileName, "");
    EXPECT_EQ(window.labelFilename->text(), "");
    // The copy keeps the directive line as well (two entries), while the label counts only the one
    // printable line.
    ASSERT_EQ(window.reportLines.count(), 2);
    EXPECT_EQ(*window.reportLines.item(1), "A");
    EXPECT_EQ(text(window.labelLines), "1 lines 1 page");

    TformReport none(nullptr, nullptr, "", "");
    // With neither a list nor a name, the window opens with no lines instead of failing.
    EXPECT_EQ(none.reportLines.count(), 0);
}

TEST_F(ReportWindow, AFileThatCannotBeReadMakesNoWindow)
{
    // The constructor and openReportWindow both throw rather than give a window without its file.
    EXPECT_THROW(TformReport(nullptr, nullptr, dir.file("missing.sum"), ""), std::runtime_error);
    EXPECT_THROW(openReportWindow(dir.file("missing.sum"), "Long Plays"), std::runtime_error);
}

TEST_F(ReportWindow, Settings)
{
    writeSetting("Report", "Font", "Courier New");
    writeSetting("Report", "Bold", "0");
    writeSetting("Report", "TopMargin", "0.5");
    // ".25in" is read as 0.25: the number is taken and the trailing "in" is ignored.
    writeSetting("Report", "LeftMargin", ".25in");
    writeSetting("Report", "WindowSize", "500,700");
    TformReport window(nullptr, nullptr, reportPath, "");
    EXPECT_EQ(window.fontName, "Courier New");
    EXPECT_FALSE(window.boldAll);
    EXPECT_FLOAT_EQ(window.topMargin, 0.5f);
    EXPECT_FLOAT_EQ(window.leftMargin, 0.25f);
    // The first number of "500,700" is the height and the second the width, so the window becomes
    // 700 wide and 500 high.
    EXPECT_EQ(window.size(), QSize(700, 500));
}

TEST_F(ReportWindow, DefaultSettings)
{
    TformReport window(nullptr, nullptr, reportPath, "");
    EXPECT_EQ(window.fontName, "Lucida sans typewriter");
    EXPECT_TRUE(window.boldAll);
    EXPECT_EQ(window.topMargin, 0.0f);
    EXPECT_EQ(window.leftMargin, 0.0f);
}

TEST_F(ReportWindow, AWindowSizeIsReadAsTwoNumbersSeparatedByAComma)
{
    // Spaces before either number, a leading plus and text after the second number are all
    // accepted.
    for (const char* value : {"500,700", " 500, 700", "+500,700px"}) {
        writeSetting("Report", "WindowSize", value);
        TformReport window(nullptr, nullptr, reportPath, "");
        EXPECT_EQ(window.size(), QSize(700, 500)) << value;
    }
}

TEST_F(ReportWindow, AWindowSizeWithOneNumberKeeps696By480)
{
    // Any of these leaves the default: a missing or non-positive number, a space or letters
    // between the first number and the comma, or an empty first field.
    for (const char* value : {"500", "500,0", "0,700", "-5,700", "x,y", "500 ,700", "500x,700", ",700"}) {
        writeSetting("Report", "WindowSize", value);
        TformReport window(nullptr, nullptr, reportPath, "");
        EXPECT_EQ(window.size(), QSize(696, 480)) << value;
    }
}

TEST_F(ReportWindow, TheScreenPassUsesTheScrollPositionsAndThePanel)
{
    TformReport window(nullptr, nullptr, dir.write("r.sum", "A\nB\nC\nD\n"), "");
    // A value of 2 starts the drawing at the third line "C"; a horizontal value of 1 shifts every
    // line one column left.
    window.scrollVert->setValue(2);
    window.scrollHoriz->setValue(1);
    RecordingCanvas canvas(96);
    window.PaintReport(canvas, PaintMode::Screen, 1);
    // At 96 dots per inch the lines fall 16 units apart from y 27, and the end marker is drawn in
    // red one line after "D".
    EXPECT_EQ(canvas.drawn(), (std::vector<std::string>{"text -7,27 C", "text -7,43 D",
                                                        "red -7,59 ========== End of report =========="}));
    // The font is set before anything is drawn: the default name, size 10, bold.
    EXPECT_EQ(canvas.events.front(), "font Lucida sans typewriter 10 bold");
}

TEST_F(ReportWindow, AnImageThatIsNotABitmapIsToldOnce)
{
    const std::string photo = dir.write("photo.jpg", "\xff\xd8\xff\xe0 not a bitmap");
    TformReport window(nullptr, nullptr, dir.write("r.sum", "<img src=\"" + photo + "\">\nA\n"), "");
    // Three paints with events handled in between would show a message repeated on each paint, or
    // one posted to arrive later.
    window.grab();
    window.grab();
    QCoreApplication::processEvents();
    window.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"The image file \"" + photo +
                                                         "\" is not a Windows bitmap; its mark-up line is shown "
                                                         "instead."});
}

TEST_F(ReportWindow, AnImageThatIsAFolderOrCannotBeReadSaysSo)
{
    const std::string folder = dir.file("images");
    std::filesystem::create_directories(folder);
    const std::string locked = dir.write("locked.bmp", "BM");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    // Whether the locked file can still be read is tested rather than assumed, because a user with
    // rights over every file reads it despite the permissions.
    const bool lockedIsRead = std::ifstream(locked).good();
    TformReport window(nullptr, nullptr,
                       dir.write("r.sum", "<img src=\"" + folder + "\">\n<img src=\"" + locked + "\">\nA\n"), "");
    window.grab();
    QCoreApplication::processEvents();
    // A user who reads it anyway finds two bytes that make no bitmap.
    const std::string lockedReason = lockedIsRead ? "is not a Windows bitmap" : "cannot be read (Permission denied)";
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{
                  "The image file \"" + folder + "\" is a folder, not a file; its mark-up line is shown instead.",
                  "The image file \"" + locked + "\" " + lockedReason + "; its mark-up line is shown instead."}));
}

TEST_F(ReportWindow, CopyPutsThePrintableLinesWithCrLfOnTheClipboard)
{
    // Directive and "<page>" lines are dropped, while the empty line and the tab line are kept as
    // they are.
    TformReport window(nullptr, nullptr, dir.write("r.sum", "<cpi12>\n<lpi6>\nTITLE\n\n\tA\tB\n<page>\nEND\n"), "");
    // Putting "old" on the clipboard first shows that Copy replaces it, and not merely that the
    // text happens to match.
    QGuiApplication::clipboard()->setText("old");
    window.btnCopy->click();
    // Every line, the last one included, ends in CR LF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "TITLE\r\n\r\n\tA\tB\r\nEND\r\n");
}

TEST_F(ReportWindow, CopyOfOnlyDirectivesGivesTheEmptyText)
{
    TformReport window(nullptr, nullptr, dir.write("r.sum", "<lpi6>\n<size=7>\n<page>\n"), "");
    QGuiApplication::clipboard()->setText("old");
    window.btnCopyClick();
    // A report of only directives still replaces the clipboard, with the empty text.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

// Stands in for the save dialog while it lives: each request is recorded and the answer is
// returned, where an unset answer acts as Cancel. The destructor puts back the hook it replaced.
struct SaveDialogFake {
    std::vector<SaveDialogRequest> requests;
    std::optional<std::string> answer;
    Hook<SaveFileDialog>::Function previous;

    SaveDialogFake()
    {
        previous = saveFileDialog().replace([this](const SaveDialogRequest& r, QWidget*) {
            requests.push_back(r);
            return answer;
        });
    }
    ~SaveDialogFake() { saveFileDialog().replace(std::move(previous)); }
};

TEST_F(ReportWindow, SaveWritesEveryLineWithCrLfAndRemembersTheFolder)
{
    SaveDialogFake dialog;
    // Writing keep.txt creates the out folder, so the save into it can succeed.
    dir.write("out/keep.txt", "");
    dialog.answer = dir.file("out/x.txt");
    TformReport window(nullptr, nullptr, dir.write("reports/r.sum", "<lpi8>\nA\n\tB\n"), "");
    window.btnSave->click();

    ASSERT_EQ(dialog.requests.size(), 1u);
    EXPECT_EQ(dialog.requests[0].title, "Save text to file");
    EXPECT_EQ(dialog.requests[0].fileName, "r.sum");
    // With no SaveDir setting, the first dialog opens in HOME, or in "." when HOME is unset.
    EXPECT_EQ(dialog.requests[0].folder, std::getenv("HOME") ? std::getenv("HOME") : ".");
    // Unlike Copy, Save keeps the directive lines; each line ends in CR LF.
    EXPECT_EQ(readFile(dir.file("out/x.txt")), "<lpi8>\r\nA\r\n\tB\r\n");
    // The folder of the chosen file is stored as SaveDir, and the next dialog opens there.
    EXPECT_EQ(readSetting("Report", "SaveDir", "none"), dir.file("out"));

    dialog.answer = dir.file("y.txt");
    window.btnSaveClick();
    ASSERT_EQ(dialog.requests.size(), 2u);
    EXPECT_EQ(dialog.requests[1].folder, dir.file("out"));
    // Each successful save overwrites SaveDir with its own folder, here dir itself.
    EXPECT_EQ(readSetting("Report", "SaveDir", "none"), dir.path());
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(ReportWindow, SaveReplacesAnExistingFileWithoutAsking)
{
    SaveDialogFake dialog;
    dialog.answer = dir.write("x.txt", "older and longer content\n");
    TformReport window(nullptr, nullptr, dir.write("r.sum", "A\n"), "");
    window.btnSaveClick();
    // The longer old content leaves no tail behind, because the file is replaced rather than
    // written over in place.
    EXPECT_EQ(readFile(dir.file("x.txt")), "A\r\n");
}

TEST_F(ReportWindow, CancellingTheSaveDialogWritesNothing)
{
    SaveDialogFake dialog;
    writeSetting("Report", "SaveDir", dir.path());
    TformReport window(nullptr, nullptr, reportPath, "");
    window.btnSaveClick();
    // The answer is unset, so the dialog acts as cancelled, but the request was still made.
    ASSERT_EQ(dialog.requests.size(), 1u);
    EXPECT_EQ(dialog.requests[0].folder, dir.path());
    EXPECT_EQ(dialog.requests[0].fileName, "long.sum");
    // A cancel leaves SaveDir as it was.
    EXPECT_EQ(readSetting("Report", "SaveDir", "none"), dir.path());
}

TEST_F(ReportWindow, AFailedSaveIsToldAndKeepsTheFolder)
{
    SaveDialogFake dialog;
    dialog.answer = dir.file("no/such/folder/x.txt");
    TformReport window(nullptr, nullptr, reportPath, "");
    window.btnSaveClick();
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Cannot create file \"" + *dialog.answer + "\". No such file or directory"});
    // A failed save stores no folder.
    EXPECT_EQ(readSetting("Report", "SaveDir", "none"), "none");
}

// Why a save over each special file fails, as the message names it.
std::string saveFailureReason(SpecialKind kind)
{
    // A folder gets its own wording; every other kind of special file shares one reason.
    return kind == SpecialKind::folder ? "It is a folder, not a file" : "It is not a regular file";
}

TEST_F(ReportWindow, ASaveOverASpecialFileIsAFailedSave)
{
    TformReport window(nullptr, nullptr, reportPath, "");
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        SaveDialogFake dialog;
        dialog.answer = dir.file(std::string(special.name) + ".txt");
        makeSpecialFile(special.kind, *dialog.answer);
        // The count is taken before each click, so each kind must add exactly one message.
        const size_t boxes = messages.texts().size();
        {
            const Deadline deadline(std::string("saving over ") + special.name);
            window.btnSaveClick();
        }
        ASSERT_EQ(messages.texts().size(), boxes + 1);
        EXPECT_EQ(messages.texts().back(),
                  "Cannot create file \"" + *dialog.answer + "\". " + saveFailureReason(special.kind));
        // The failed save leaves the special file as it found it.
        EXPECT_TRUE(specialFileIsThere(special.kind, *dialog.answer));
    }
    EXPECT_EQ(readSetting("Report", "SaveDir", "none"), "none");
}

TEST_F(ReportWindow, EditingReplacesTheLinesButNotTheCounts)
{
    TformReport window(nullptr, nullptr, dir.write("r.sum", "A\n\tB\n<page>\nC\n"), "");
    window.show();
    window.btnEdit->click();
    EXPECT_TRUE(window.editMode);
    EXPECT_EQ(window.btnEdit->text(), "&Done");
    EXPECT_FALSE(window.btnPrint->isEnabled());
    EXPECT_FALSE(window.btnCopy->isEnabled());
    EXPECT_FALSE(window.btnSave->isEnabled());
    EXPECT_TRUE(window.memoEdit->isVisible());
    EXPECT_FALSE(window.scrollVert->isVisible());
    EXPECT_FALSE(window.scrollHoriz->isVisible());
    // The memo takes the area below the 25-pixel panel, 480 − 25 = 455 high.
    EXPECT_EQ(window.memoEdit->geometry(), QRect(0, 25, 696, 455));
    // The lines are joined with "\n" and no newline follows the last one; the cursor starts at the
    // top.
    EXPECT_EQ(window.memoEdit->toPlainText(), "A\n\tB\n<page>\nC");
    EXPECT_EQ(window.memoEdit->textCursor().position(), 0);

    window.memoEdit->setPlainText("A\n<page>\nX\n<page>\nY");
    window.btnEditClick();
    EXPECT_FALSE(window.editMode);
    EXPECT_EQ(window.btnEdit->text(), "&Edit");
    EXPECT_TRUE(window.btnPrint->isEnabled());
    EXPECT_TRUE(window.btnCopy->isEnabled());
    EXPECT_TRUE(window.btnSave->isEnabled());
    EXPECT_FALSE(window.memoEdit->isVisible());
    EXPECT_TRUE(window.scrollVert->isVisible());
    // Done empties the memo once its text has been taken back as lines.
    EXPECT_EQ(window.memoEdit->toPlainText(), "");
    // The five memo lines, "<page>" lines included, replace the report; the counts are worked out
    // again to 3 lines on 2 pages.
    ASSERT_EQ(window.reportLines.count(), 5);
    EXPECT_EQ(*window.reportLines.item(4), "Y");

    EXPECT_EQ(window.pageCount, 2);
    EXPECT_EQ(window.printableLineCount, 3);
    EXPECT_EQ(text(window.labelLines), "3 lines 2 pages");
    EXPECT_EQ(window.scrollVert->maximum(), 2);
    window.btnCopyClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "A\r\nX\r\nY\r\n");
    window.close();
}

TEST_F(ReportWindow, EditingTextOutsideAsciiKeepsItsBytes)
{
    TformReport window(nullptr, nullptr, dir.write("r.sum", "Jos\xe9 \x80 5\n"), "");
    window.btnEditClick();
    window.btnEditClick();
    ASSERT_EQ(window.reportLines.count(), 1);
    // Bytes above 0x7f come back through the edit as they were.
    EXPECT_EQ(*window.reportLines.item(0), "Jos\xe9 \x80 5");
}

TEST_F(ReportWindow, ExitDiscardsAnUnfinishedEditAndSavesThePlacement)
{
    TformReport window(nullptr, nullptr, reportPath, "");
    window.show();
    window.setGeometry(30, 40, 500, 400);
    window.btnEditClick();
    window.memoEdit->setPlainText("changed");
    window.btnClose->click();
    EXPECT_FALSE(window.isVisible());
    // Exit throws the unfinished edit away instead of taking it into the lines, and then empties
    // both the memo and the lines.
    EXPECT_EQ(window.memoEdit->toPlainText(), "");
    EXPECT_EQ(window.reportLines.count(), 0);
    // The placement is stored as top, left, width, height: the window at x 30, y 40 gives
    // "40,30,500,400".
    EXPECT_EQ(readSetting("Window", "Report", ""), "40,30,500,400");
}

TEST_F(ReportWindow, EscapeAndEnterPressExit)
{
    // Outside edit mode, each of the three keys closes the window.
    for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        TformReport window(nullptr, nullptr, reportPath, "");
        window.show();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &press);
        EXPECT_FALSE(window.isVisible()) << key;
    }
}

// A key as the window system delivers it: to the window, which hands it to
// its focus widget, from where it goes up to the window when not taken.
void pressKey(QWidget& window, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window.windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window.windowHandle(), &release);
}

TEST_F(ReportWindow, EscapeWhileEditingKeepsTheEditAndTheWindow)
{
    TformReport window(nullptr, nullptr, dir.write("r.sum", "A\n"), "");
    window.show();
    window.activateWindow();
    QCoreApplication::processEvents();
    window.btnEdit->click();
    // The keys below must reach the memo; with the focus elsewhere, Escape could close the window.
    ASSERT_EQ(window.focusWidget(), window.memoEdit);
    pressKey(window, Qt::Key_X, "X");
    pressKey(window, Qt::Key_Return, "\r");
    pressKey(window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.editMode);
    // Return at the start of "A" splits the line, giving "X\nA", and Escape afterwards changes
    // nothing.
    EXPECT_EQ(window.memoEdit->toPlainText(), "X\nA");
    // Nor from a button of the panel.
    window.btnClose->setFocus();
    pressKey(window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.memoEdit->toPlainText(), "X\nA");

    window.btnEdit->click();
    ASSERT_EQ(window.reportLines.count(), 2);
    EXPECT_EQ(*window.reportLines.item(0), "X");
    EXPECT_EQ(*window.reportLines.item(1), "A");
    // Once the edit is done, Escape closes the window again.
    pressKey(window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ReportWindow, ActivationRestoresTheSavedPlacement)
{
    writeSetting("Window", "Report", "10,20,300,200");
    TformReport window(nullptr, nullptr, reportPath, "");
    window.show();
    window.activateWindow();
    // Events are handled so that the activation, and with it the restore of the saved placement,
    // takes place before the check.
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.isActiveWindow());
    // "10,20,300,200" is read top first, so the window lands at x 20, y 10.
    EXPECT_EQ(window.geometry(), QRect(20, 10, 300, 200));
}

TEST_F(ReportWindow, OpenReportWindowShowsANewWindowEachTime)
{
    TformReport* first = openReportWindow(reportPath, "\"Money\" Plays");
    // The third argument, true, asks for landscape printing.
    TformReport* second = openReportWindow(reportPath, "Play Breakdown", true);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->windowTitle(), "\"Money\" Plays");
    EXPECT_FALSE(first->printLandscape);
    EXPECT_TRUE(second->printLandscape);
    first->btnCloseClick();
    EXPECT_FALSE(first->isVisible());
    // Closing only hides a window from openReportWindow; the caller still deletes it.
    delete first;
    delete second;
}

TEST_F(ReportWindow, PrintAllPages)
{
    PrintDialogFake dialog(QString::fromStdString(dir.file("long.sum.pdf")));
    dialog.answer = PrintDialogChoice{0, 0};
    TformReport window(nullptr, nullptr, reportPath, "Long Plays");
    window.btnPrint->click();
    EXPECT_EQ(dialog.calls, 1);
    EXPECT_EQ(dialog.minPage, 1);
    // The dialog offers the report's own pages, 1 to 3.
    EXPECT_EQ(dialog.maxPage, 3);
    EXPECT_EQ(dialog.orientation, QPageLayout::Portrait);
    EXPECT_EQ(pdfPages(dir.file("long.sum.pdf")), 3);
    EXPECT_TRUE(pdfHasTitle(dir.file("long.sum.pdf"), "Long Plays"));
    // Only without a printer does the job go to the PDF file with a message naming it.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        EXPECT_EQ(dialog.outputFile, QString::fromStdString(dir.file("long.sum.pdf")));
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"No printer is installed: the report was printed to " +
                                                             dir.file("long.sum.pdf")});
    }
}

TEST_F(ReportWindow, APdfNameHeldByASpecialFileIsAFailedPrint)
{
    TformReport window(nullptr, nullptr, reportPath, "Long Plays");
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        // The report's own name, where the job goes with or without a printer.
        const std::string pdf = dir.file("long.sum.pdf");
        // The special file takes the place of the PDF file that the print would write.
        makeSpecialFile(special.kind, pdf);
        PrintDialogFake dialog(QString::fromStdString(pdf));
        dialog.answer = PrintDialogChoice{0, 0};
        const size_t boxes = messages.texts().size();
        {
            const Deadline deadline(std::string("printing to ") + special.name);
            window.btnPrintClick();
        }
        ASSERT_EQ(messages.texts().size(), boxes + 1);
        // The print fails with a single message, and the special file is left where it was.
        EXPECT_EQ(messages.texts().back(), "Printing failed: the printer could not be started.");
        EXPECT_TRUE(specialFileIsThere(special.kind, pdf));
        // The special file is removed so the next kind can be made at the same path.
        std::filesystem::remove(pdf);
    }
}

TEST_F(ReportWindow, PrintAPageRangeInLandscape)
{
    PrintDialogFake dialog(QString::fromStdString(dir.file("long.sum.pdf")));
    dialog.answer = PrintDialogChoice{2, 3};
    TformReport window(nullptr, nullptr, reportPath, "Play Breakdown");
    window.printLandscape = true;
    window.btnPrintClick();
    // printLandscape, set before Print, decides the orientation the dialog is given.
    EXPECT_EQ(dialog.orientation, QPageLayout::Landscape);
    EXPECT_EQ(pdfPages(dir.file("long.sum.pdf")), 2);
}

TEST_F(ReportWindow, PrintedPagesKeepAHalfInchMargin)
{
    PrintDialogFake dialog(QString::fromStdString(dir.file("long.sum.pdf")));
    dialog.answer = PrintDialogChoice{0, 0};
    TformReport window(nullptr, nullptr, reportPath, "Long Plays");
    window.btnPrintClick();
    EXPECT_GE(dialog.margins.left(), 0.5);
    EXPECT_GE(dialog.margins.top(), 0.5);
    EXPECT_GE(dialog.margins.right(), 0.5);
    EXPECT_GE(dialog.margins.bottom(), 0.5);
    if (QPrinterInfo::defaultPrinter().isNull()) {
        // A printer may ask for wider margins, so exactly half an inch is expected only without
        // one.
        EXPECT_EQ(dialog.margins, QMarginsF(0.5, 0.5, 0.5, 0.5));
    }
    EXPECT_EQ(pdfPages(dir.file("long.sum.pdf")), 3);
}

TEST_F(ReportWindow, CancellingThePrintDialogPrintsNothing)
{
    // No answer is set, so the fake dialog is cancelled.
    PrintDialogFake dialog(QString::fromStdString(dir.file("long.sum.pdf")));
    TformReport window(nullptr, nullptr, reportPath, "Long Plays");
    window.btnPrintClick();
    EXPECT_EQ(dialog.calls, 1);
    // A cancelled print writes no PDF and shows no message.
    EXPECT_FALSE(isRegularFile(dir.file("long.sum.pdf")));
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(ReportWindow, AfterEditingThePrintDialogOffersTheOldPageRange)
{
    PrintDialogFake dialog(QString::fromStdString(dir.file("r.sum.pdf")));
    TformReport window(nullptr, nullptr, dir.write("r.sum", "A\n"), "");
    window.btnEditClick();
    window.memoEdit->setPlainText("A\n<page>\nB");
    window.btnEditClick();
    window.btnPrintClick();
    // The dialog still offers only the single page read with the file, although the edit made two
    // pages.
    EXPECT_EQ(dialog.maxPage, 1);
}

} // namespace
