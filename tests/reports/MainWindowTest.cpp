/*
 * Checks the main window through MainWindowUnderTest, which builds it from directories prepared by
 * fixtures. FirstStart gives a start directory with the icon and a team list; SmallSeason adds a
 * data directory at "../data" holding one game and directory settings with a team. The tests cover
 * where each value comes from, and how each edit writes its value to the program settings file at
 * once. They cover the three-character limit on the threshold and yardline edits for typing and
 * pasting, and the team list with the database loads it starts. They also cover the start files
 * whose absence or oddity stops construction with a runtime_error. Events are sent directly, and
 * waits poll the event loop for at most three seconds.
 */
#include "reports/ui/MainWindow.h"

#include "platform/qt/Application.h"
#include "reports/MainSettings.h"
#include "tests/reports/MainWindowTestFixture.h"
#include "tests/support/QtBoxCursor.h"
#include "tests/support/SpecialFiles.h"

#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Returns a widget's text as std::string so it can be compared with string literals.
std::string text(const QLabel* label)
{
    return fromQString(label->text());
}

std::string text(const QLineEdit* edit)
{
    return fromQString(edit->text());
}

// Gives each line of the team list as shown, in order and not trimmed.
std::vector<std::string> teamLines(const TformMain& window)
{
    std::vector<std::string> lines;
    for (int i = 0; i < window.lbTeams->count(); ++i)
        lines.push_back(fromQString(window.lbTeams->item(i)->text()));
    return lines;
}

// Changes the current row directly, without any mouse or key events.
void clickTeam(TformMain& window, int row)
{
    window.lbTeams->setCurrentRow(row);
}

// Sends the press and release to the window itself rather than to a child under the point. The
// window's own handling therefore decides whether a point on a label counts as background.
void clickAt(QWidget& window, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, window.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
}

// The start directory holding all Dunmarsh needs, data directory ".".
struct FirstStart : DunmarshDirs {
    // No settings file is written, so the window starts from its defaults.
    FirstStart()
    {
        copyIcon();
        writeStart("$teams$.fdr", twoTeamsList);
    }
};

TEST(MainWindowFirstStart, DefaultsWithoutAnySettingsFile)
{
    FirstStart dirs;
    MessageRecorder messages;
    MainWindowUnderTest window;

    // The program settings file lives in the start directory, and the directory settings file
    // lives in the data directory, which defaults to ".".
    EXPECT_EQ(window->startDir, dirs.start);
    EXPECT_EQ(programIniPath, dirs.start + "/zelfb.ini");
    EXPECT_EQ(window->dataDir, ".");
    EXPECT_EQ(window->dbaDir, "./dba");
    EXPECT_EQ(dirIniPath, "./fbgames.ini");
    EXPECT_EQ(text(window->lblDir), ".");
    EXPECT_EQ(text(window->edLongPlay), "20");
    EXPECT_EQ(text(window->edMinRush), "10");
    EXPECT_EQ(text(window->edMinRcv), "10");
    EXPECT_EQ(text(window->edMinPass), "10");
    // While Include entire field is checked, the yardline edits and their labels are disabled.
    EXPECT_TRUE(window->cbEntireField->isChecked());
    EXPECT_EQ(text(window->edYardlineFrom), "1");
    EXPECT_EQ(text(window->edYardlineTo), "99");
    EXPECT_FALSE(window->edYardlineFrom->isEnabled());
    EXPECT_FALSE(window->edYardlineTo->isEnabled());
    EXPECT_FALSE(window->lblYardlines->isEnabled());
    EXPECT_FALSE(window->lblYardlinesTo->isEnabled());
    EXPECT_FALSE(window->cbTabStops->isChecked());
    EXPECT_EQ(window->selectedTeamId, "");
    EXPECT_EQ(text(window->lblTeam), "");
    EXPECT_FALSE(window->isArenaRules());
    EXPECT_FALSE(window->isCanadianRules());
    EXPECT_EQ(window->penaltyTypes.count(), 0);
    // Team lines are shown as the file gives them, padding included.
    EXPECT_EQ(teamLines(*window), (std::vector<std::string>{"ABC12345 Alpha College", "XY       Xylo State"}));
    EXPECT_EQ(text(window->lblYardlineNote), "Use yardlines from 1 thru 99.\nOpponent yardlines are 50+.\nFor "
                                             "example, the 'Red Zone'\nwould be '80' to '99'.");
    // The program's title, not Qt's display name, which some desktops append
    // to every window title.
    EXPECT_EQ(GalApplication::title(), "Dunmarsh");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    // Filling the controls wrote each value back; the file is made for it.
    EXPECT_EQ(dirs.readStart("zelfb.ini"), "[Analysis]\nLongThresh=20\nMinRush=10\nMinRcv=10\nMinPass=10\n"
                                           "EntireField=1\nYardlineFrom=1\nYardlineTo=99\n");
    EXPECT_TRUE(messages.messages().empty());
}

TEST(MainWindowFirstStart, WindowSizeAndControlsByName)
{
    FirstStart dirs;
    MainWindowUnderTest window;
    // Controls are found by object name here and in the other tests, so the names are part of what
    // is checked.
    EXPECT_EQ(window->size(), QSize(627, 455));
    EXPECT_EQ(window->objectName(), "formMain");
    struct Control {
        const char* name;
        const char* caption;
    };
    // Each caption must be plain text, so nothing in it is read as markup.
    const Control labels[] = {
        {"Label6", "Team reports"},    {"Label1", "Long play threshhold:"}, {"lblYardlines", "Yardlines:"},
        {"lblYardlinesTo", "to"},      {"Label2", "Select team:"},          {"Label7", "Conference reports"},
        {"Label3", "Minimum rushes:"}, {"Label4", "Minimum receptions"},    {"Label5", "Minimum passes"},
    };
    for (const Control& c : labels) {
        SCOPED_TRACE(c.name);
        const auto* label = window->findChild<QLabel*>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(text(label), c.caption);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    EXPECT_TRUE(window->Label6->font().bold());
    // Both section headings are bold, and they are larger than the field labels.
    EXPECT_GT(window->Label6->font().pointSize(), window->Label1->font().pointSize());
    EXPECT_TRUE(window->Label7->font().bold());
    const Control boxes[] = {{"cbEntireField", "Include entire field"}, {"cbTabStops", "Tab stops"}};
    for (const Control& c : boxes) {
        SCOPED_TRACE(c.name);
        const auto* box = window->findChild<QCheckBox*>(c.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(fromQString(box->text()), c.caption);
    }
    for (const char* name : {"edLongPlay", "edYardlineFrom", "edYardlineTo", "edMinRush", "edMinRcv", "edMinPass"})
        EXPECT_NE(window->findChild<QLineEdit*>(name), nullptr) << name;
    ASSERT_NE(window->findChild<QListWidget*>("lbTeams"), nullptr);
    ASSERT_NE(window->findChild<QWidget*>("Panel1"), nullptr);
    // The directory and team labels sit on Panel1, not directly on the window.
    EXPECT_EQ(window->lblDir->parentWidget(), window->Panel1);
    EXPECT_EQ(window->lblTeam->parentWidget(), window->Panel1);
}

TEST(MainWindowFirstStart, TabGoesDownTheLeftHalfThenTheRightHalf)
{
    FirstStart dirs;
    MainWindowUnderTest window;
    std::vector<std::string> order;
    // Walks the focus chain from the long plays button and keeps only direct children of the
    // window that take Tab focus, so controls on Panel1 are skipped. The cap of 40 ends the loop
    // if the chain never comes back to the start.
    QWidget* first = window->reportButton(ReportCommandId::LongPlays);
    QWidget* w = first;
    do {
        if (w->parentWidget() == window.window.get() && (w->focusPolicy() & Qt::TabFocus) != 0)
            order.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    } while (w != first && order.size() < 40);
    EXPECT_EQ(order, (std::vector<std::string>{"btnLongPlays", "edLongPlay", "btnPlayBreakdown", "cbEntireField",
                                               "edYardlineFrom", "edYardlineTo", "btnMoneyTeam", "btnDownBreakdown",
                                               "btnTackleTeam", "btnDrives", "cbTabStops", "lbTeams", "btnMoneyConf",
                                               "btnPenSum", "edMinRush", "edMinRcv", "edMinPass"}));
}

TEST(MainWindowFirstStart, TeamListColumnsLineUp)
{
    FirstStart dirs;
    MainWindowUnderTest window;
    // A fixed-pitch font keeps the ids and names in aligned columns; if it isn't fixed pitch, the
    // family is printed.
    EXPECT_TRUE(QFontInfo(window->lbTeams->font()).fixedPitch())
        << QFontInfo(window->lbTeams->font()).family().toStdString();
}

TEST(MainWindowFirstStart, CaptionOnceActivated)
{
    FirstStart dirs;
    MessageRecorder messages;
    MainWindowUnderTest window;
    // The caption with the version is set only once the window has been activated, not when it is
    // built.
    EXPECT_NE(fromQString(window->windowTitle()), "Dunmarsh Version 4.16.00");
    window->show();
    window->activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (!window->isActiveWindow() && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(window->isActiveWindow());
    EXPECT_EQ(fromQString(window->windowTitle()), "Dunmarsh Version 4.16.00");
}

TEST(MainWindowSettings, ValuesAsTheSettingsGiveThem)
{
    SmallSeason dirs;
    // The program settings move the data directory to ../data, set every analysis value, and turn
    // off the entire field, which enables the yardline edits.
    dirs.writeStart("zelfb.ini", "[Options]\nDirectory=../data\n[Analysis]\nLongThresh=30\nMinRush=5\nMinRcv=6\n"
                                 "MinPass=7\nEntireField=0\nYardlineFrom=80\nYardlineTo=99\n");
    MainWindowUnderTest window;
    EXPECT_EQ(window->dataDir, "../data");
    EXPECT_EQ(window->dbaDir, "../data/dba");
    EXPECT_EQ(dirIniPath, "../data/fbgames.ini");
    EXPECT_EQ(text(window->edLongPlay), "30");
    EXPECT_EQ(text(window->edMinRush), "5");
    EXPECT_EQ(text(window->edMinRcv), "6");
    EXPECT_EQ(text(window->edMinPass), "7");
    EXPECT_FALSE(window->cbEntireField->isChecked());
    EXPECT_TRUE(window->edYardlineFrom->isEnabled());
    EXPECT_TRUE(window->lblYardlinesTo->isEnabled());
    EXPECT_EQ(text(window->edYardlineFrom), "80");
    // The team comes from the directory settings in the data directory, not from the program
    // settings.
    EXPECT_EQ(window->selectedTeamId, "ABC12345");
    EXPECT_EQ(text(window->lblTeam), "ABC12345");
    ASSERT_EQ(window->penaltyTypes.count(), 1);
    // Penalty code lines are stored in upper case.
    EXPECT_EQ(*window->penaltyTypes.item(0), "OH     OFFENSIVE HOLDING");

    const ReportSettings settings = window->reportSettings();
    EXPECT_EQ(settings.selectedTeamId, "ABC12345");
    EXPECT_FALSE(settings.tabStops);
    EXPECT_FALSE(settings.entireField);
    EXPECT_EQ(settings.yardlineFrom(), 80);
    EXPECT_EQ(settings.yardlineTo(), 99);
    EXPECT_EQ(settings.longPlayThreshold(), 30);
    EXPECT_EQ(settings.minRushes(), 5);
    EXPECT_EQ(settings.minReceptions(), 6);
    EXPECT_EQ(settings.heading, "Test Conference");
    // The title threshold follows the long play threshold.
    EXPECT_EQ(settings.longPlaysTitleThreshold(), 30);
}

TEST(MainWindowSettings, MixedCaseDirectoryIsUsedAsWrittenAndShownInLowerCase)
{
    SmallSeason dirs;
    std::filesystem::rename(dirs.data, dirs.temp.file("Season-DATA"));
    dirs.writeStart("zelfb.ini", "[Options]\nDirectory=../Season-DATA\n");
    MessageRecorder messages;
    MainWindowUnderTest window;
    EXPECT_EQ(window->dataDir, "../Season-DATA");
    EXPECT_EQ(window->dbaDir, "../Season-DATA/dba");
    // The label shows the directory in lower case, while the paths keep the case as written, so
    // the team list and the game load are still found.
    EXPECT_EQ(text(window->lblDir), "../season-data");
    // The team list and the directory settings came from the folder as written.
    EXPECT_EQ(window->lbTeams->count(), 2);
    EXPECT_EQ(window->selectedTeamId, "ABC12345");
    window->FormShow();
    EXPECT_EQ(window.database.gameList.count(), 1);
    EXPECT_TRUE(messages.messages().empty());
}

TEST(MainWindowSettings, RuleFlags)
{
    struct Row {
        const char* name;
        const char* options;
        bool arena;
        bool canadian;
    };
    // The Arena check is case sensitive, so "yes" does not count. IPFL=Y also turns on arena
    // rules, and CFL=Y turns on Canadian rules; blanks around a value are ignored.
    const Row rows[] = {
        {"none", "", false, false},
        {"Arena Yes", "Arena=Yes\n", true, false},
        {"Arena lower-case yes", "Arena=yes\n", false, false},
        {"IPFL Y alone", "IPFL=Y\n", true, false},
        {"CFL Y", "CFL=Y\n", false, true},
        {"blank before Y", "CFL= Y\n", false, true}, // the settings reader drops blanks around values
        {"N everywhere", "Arena=N\nIPFL=N\nCFL=N\n", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SmallSeason dirs;
        // Each row builds its own directories, so no setting carries over from the row before.
        dirs.writeData("fbgames.ini", std::string("[ZelfbOptions]\n") + row.options);
        MainWindowUnderTest window;
        EXPECT_EQ(window->isArenaRules(), row.arena);
        EXPECT_EQ(window->isCanadianRules(), row.canadian);
        EXPECT_EQ(window->reportSettings().arenaRules, row.arena);
        EXPECT_EQ(window->reportSettings().canadianRules, row.canadian);
    }
}

TEST(MainWindowSettings, TeamOfTheDirectorySettingsIsNotCut)
{
    SmallSeason dirs;
    // A team id from the settings is kept whole, even past the eight characters a team list line
    // gives.
    dirs.writeData("fbgames.ini", "[Options]\nTeam=ABCDEFGHIJKLMNOP\n");
    MainWindowUnderTest window;
    EXPECT_EQ(window->selectedTeamId, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(text(window->lblTeam), "ABCDEFGHIJKLMNOP");
}

TEST(MainWindowSettings, OddValuesAreShownAndWrittenBackAsNumbers)
{
    struct Row {
        std::string name;
        std::string value;
        std::string shown;
        std::string written;
    };
    // Each edit shows the settings text as written. The value written back is its integer reading:
    // the leading number only, 0 when there is none, and held to the 32-bit range. For example,
    // "4x" gives 4 and "12345678901234" gives 2147483647.
    const Row rows[] = {
        {"above three characters", "99999", "99999", "99999"},
        {"negative", "-5", "-5", "-5"},
        {"no number", "abc", "abc", "0"},
        {"number then text", "4x", "4x", "4"},
        {"beyond the integers", "12345678901234", "12345678901234", "2147483647"},
        {"below the integers", "-12345678901234", "-12345678901234", "-2147483648"},
        {"longer than 132 characters", std::string(200, '7'), std::string(200, '7'), "2147483647"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SmallSeason dirs;
        dirs.writeStart("zelfb.ini", std::string("[Options]\nDirectory=../data\n[Analysis]\nLongThresh=") + row.value +
                                         "\nYardlineTo=" + row.value + "\n");
        MainWindowUnderTest window;
        EXPECT_EQ(text(window->edLongPlay), row.shown);
        EXPECT_EQ(text(window->edYardlineTo), row.shown);
        EXPECT_EQ(readSetting("Analysis", "LongThresh", "?"), row.written);
        EXPECT_EQ(readSetting("Analysis", "YardlineTo", "?"), row.written);
    }
}

TEST(MainWindowSettings, EntireFieldThatIsNoNumberLeavesTheWindowOn)
{
    SmallSeason dirs;
    // A non-numeric EntireField reads as unchecked, which enables the yardline edits, and is left
    // in the file as written.
    dirs.writeStart("zelfb.ini", "[Options]\nDirectory=../data\n[Analysis]\nEntireField=abc\n");
    MainWindowUnderTest window;
    EXPECT_FALSE(window->cbEntireField->isChecked());
    EXPECT_TRUE(window->edYardlineFrom->isEnabled());
    // Only a box that ends up checked writes its value back.
    EXPECT_EQ(readSetting("Analysis", "EntireField", "?"), "abc");
}

TEST(MainWindowSettings, ChangesAreWrittenAtOnce)
{
    struct Row {
        const char* edit;
        const char* key;
    };
    const Row rows[] = {
        {"edLongPlay", "LongThresh"}, {"edMinRush", "MinRush"},           {"edMinRcv", "MinRcv"},
        {"edMinPass", "MinPass"},     {"edYardlineFrom", "YardlineFrom"}, {"edYardlineTo", "YardlineTo"},
    };
    SmallSeason dirs;
    MainWindowUnderTest window;
    // Unchecking the box enables the yardline edits so they can be typed into.
    window->cbEntireField->setChecked(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.edit);
        auto* edit = window->findChild<QLineEdit*>(row.edit);
        ASSERT_NE(edit, nullptr);
        // Each change is written at once: clearing writes 0, and "4x" stays in the edit while its
        // leading 4 is written.
        edit->clear();
        EXPECT_EQ(readSetting("Analysis", row.key, "?"), "0");
        typeInto(edit, "45");
        EXPECT_EQ(readSetting("Analysis", row.key, "?"), "45");
        edit->clear();
        typeInto(edit, "4x");
        EXPECT_EQ(text(edit), "4x");
        EXPECT_EQ(readSetting("Analysis", row.key, "?"), "4");
    }
    // The directory settings are never written.
    EXPECT_EQ(readFile(dirs.data + "/fbgames.ini"), "[Options]\nTeam=ABC12345\nHeading=Test Conference\n");
}

TEST(MainWindowSettings, ThresholdAndYardLinesTakeThreeTypedCharacters)
{
    SmallSeason dirs;
    MainWindowUnderTest window;
    window->cbEntireField->setChecked(false);
    // Typing stops at three characters in these three edits.
    for (QLineEdit* edit : {window->edLongPlay, window->edYardlineFrom, window->edYardlineTo}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->clear();
        typeInto(edit, "1234");
        EXPECT_EQ(text(edit), "123");
    }
    // Other boxes have no limit.
    window->edMinRush->clear();
    typeInto(window->edMinRush, "12345");
    EXPECT_EQ(text(window->edMinRush), "12345");

    // A longer text from the settings can still be shortened, not lengthened.
    window->edLongPlay->setText("99999");
    window->edLongPlay->setCursorPosition(5);
    typeInto(window->edLongPlay, "1");
    EXPECT_EQ(text(window->edLongPlay), "99999");
    pressKey(window->edLongPlay, Qt::Key_Backspace);
    EXPECT_EQ(text(window->edLongPlay), "9999");
    EXPECT_EQ(readSetting("Analysis", "LongThresh", "?"), "9999");
}

// Ctrl+V in an edit, as the user pastes.
void pasteInto(QLineEdit* edit, const QString& text)
{
    // The text goes through the system clipboard, as a user's paste would.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// The edits of at most three characters and their keys.
struct ShortEdit {
    QLineEdit* edit;
    const char* key;
};

// Lists the three edits limited to three characters, with their setting keys.
std::vector<ShortEdit> shortEdits(const TformMain& window)
{
    return {{window.edLongPlay, "LongThresh"},
            {window.edYardlineFrom, "YardlineFrom"},
            {window.edYardlineTo, "YardlineTo"}};
}

TEST(MainWindowSettings, APasteKeepsWhatTypingWouldKeep)
{
    SmallSeason dirs;
    MainWindowUnderTest window;
    window->cbEntireField->setChecked(false);
    for (const ShortEdit& row : shortEdits(*window)) {
        SCOPED_TRACE(row.key);
        row.edit->clear();
        // A paste longer than the room keeps its first three characters, so "45678" becomes "456",
        // and that value is written.
        pasteInto(row.edit, "45678");
        EXPECT_EQ(text(row.edit), "456");
        EXPECT_EQ(readSetting("Analysis", row.key, "?"), "456");
        // Still full after the paste: a key is refused.
        typeInto(row.edit, "9");
        EXPECT_EQ(text(row.edit), "456");

        // Into a text, at the caret: what room there is.
        row.edit->clear();
        typeInto(row.edit, "1");
        // With "1" typed there is room for two more characters, so pasting "23x5" keeps "23" and
        // leaves the caret at the end.
        pasteInto(row.edit, "23x5");
        EXPECT_EQ(text(row.edit), "123");
        EXPECT_EQ(row.edit->cursorPosition(), 3);
        pasteInto(row.edit, "7");
        EXPECT_EQ(text(row.edit), "123");

        // Over a selection.
        row.edit->selectAll();
        // A selection frees its own room, so all three characters can be replaced at once.
        pasteInto(row.edit, "98765");
        EXPECT_EQ(text(row.edit), "987");
        EXPECT_EQ(readSetting("Analysis", row.key, "?"), "987");
    }
    // A longer text from the settings takes no more, but a paste may replace it.
    window->edLongPlay->setText("99999");
    window->edLongPlay->setCursorPosition(5);
    // An over-long text from the settings takes no paste at the end, but replacing the whole
    // selection keeps three characters: "2468" becomes "246".
    pasteInto(window->edLongPlay, "1");
    EXPECT_EQ(text(window->edLongPlay), "99999");
    window->edLongPlay->selectAll();
    pasteInto(window->edLongPlay, "2468");
    EXPECT_EQ(text(window->edLongPlay), "246");
    EXPECT_EQ(readSetting("Analysis", "LongThresh", "?"), "246");
    // Other boxes take a paste whole.
    window->edMinRush->clear();
    pasteInto(window->edMinRush, "12345");
    EXPECT_EQ(text(window->edMinRush), "12345");
}

TEST(MainWindowSettings, APasteLeavesOutItsLineBreaks)
{
    SmallSeason dirs;
    MainWindowUnderTest window;
    window->cbEntireField->setChecked(false);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window.get()));
    struct Case {
        const char* name;
        const char* typed; // before the paste, the caret after it
        const char16_t* pasted;
        const char* result;
    };
    // Every kind of line break is removed before the room is counted: LF, CR, CR LF, and the line
    // and paragraph separators. So "\n12\r\n345\n" gives "123", and the caret always ends at the
    // end of the text.
    const Case cases[] = {
        {"LF", "", u"3\n7", "37"},
        {"CR", "", u"3\r7", "37"},
        {"CR LF", "", u"3\r\n7", "37"},
        {"line separator", "", u"3\u20287", "37"},
        {"paragraph separator", "", u"3\u20297", "37"},
        {"left out before the length is counted", "", u"\n12\r\n345\n", "123"},
        {"after typed text", "1", u"\r\n2", "12"},
        {"nothing else to put in", "12", u"\n", "12"},
    };
    for (const ShortEdit& row : shortEdits(*window)) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(row.key) + ": " + c.name);
            row.edit->clear();
            typeInto(row.edit, c.typed);
            pasteInto(row.edit, QString::fromUtf16(c.pasted));
            EXPECT_EQ(text(row.edit), c.result);
            EXPECT_EQ(row.edit->cursorPosition(), row.edit->text().size());
            EXPECT_EQ(readSetting("Analysis", row.key, "?"), c.result);
        }
        // The text that stayed still takes only what typing would.
        typeInto(row.edit, "34");
        EXPECT_EQ(text(row.edit), "123");
    }
}

TEST(MainWindowSettings, EntireFieldBoxSwitchesTheWindow)
{
    SmallSeason dirs;
    MainWindowUnderTest window;
    ASSERT_TRUE(window->cbEntireField->isChecked());
    // Each click writes EntireField at once and switches the yardline edits and labels together.
    window->cbEntireField->click();
    EXPECT_FALSE(window->cbEntireField->isChecked());
    EXPECT_EQ(readSetting("Analysis", "EntireField", "?"), "0");
    EXPECT_TRUE(window->edYardlineFrom->isEnabled());
    EXPECT_TRUE(window->edYardlineTo->isEnabled());
    EXPECT_TRUE(window->lblYardlines->isEnabled());
    EXPECT_TRUE(window->lblYardlinesTo->isEnabled());
    EXPECT_FALSE(window->reportSettings().entireField);
    window->cbEntireField->click();
    EXPECT_EQ(readSetting("Analysis", "EntireField", "?"), "1");
    EXPECT_FALSE(window->edYardlineFrom->isEnabled());
    EXPECT_TRUE(window->reportSettings().entireField);
}

TEST(MainWindowSettings, TabStopsBox)
{
    SmallSeason dirs;
    MainWindowUnderTest window;
    // The tab stops box is read straight from the control and never stored.
    EXPECT_FALSE(window->tabStopsChecked());
    window->cbTabStops->click();
    EXPECT_TRUE(window->tabStopsChecked());
    EXPECT_TRUE(window->reportSettings().tabStops);
    // Not a setting: nothing is written for it.
    EXPECT_EQ(readSetting("Analysis", "TabStops", "?"), "?");
}

TEST(MainWindowDatabase, FirstShowLoadsOnce)
{
    SmallSeason dirs;
    MessageRecorder messages;
    MainWindowUnderTest window;
    // Building the window loads nothing; the first show loads the database once and puts the
    // cursor back afterwards.
    EXPECT_EQ(window.database.gameList.count(), 0);
    window->show();
    QElapsedTimer waited;
    waited.start();
    while (!window->shownOnce && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(window.database.gameList.count(), 1);
    EXPECT_EQ(window.database.playList.count(), 3);
    EXPECT_EQ(window.database.loadDirPath, "../data/dba");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Hiding, showing again and calling FormShow do not reload after the first show, so the
    // cleared database stays empty.
    window.database.ClearDatabase();
    window->hide();
    window->show();
    QCoreApplication::processEvents();
    window->FormShow();
    EXPECT_EQ(window.database.gameList.count(), 0);
    EXPECT_TRUE(messages.messages().empty());
}

TEST(MainWindowDatabase, LoadErrorIsShownAndTheCursorComesBack)
{
    SmallSeason dirs;
    // A play file that cannot be read ends the load at that file.
    dirs.writeData("dba/H2.xpl", "<dunmarsh></dunmarsh>\n");
    // With read permission removed, the loader should fail on this file; the test is skipped if
    // the file can still be read.
    std::filesystem::permissions(dirs.data + "/dba/H2.xpl", std::filesystem::perms::none);
    if (std::ifstream(dirs.data + "/dba/H2.xpl").good())
        GTEST_SKIP() << "this user reads files without read permission";
    const BoxCursorRecorder boxes;
    MainWindowUnderTest window;
    window->FormShow();
    // The game already read stays in the list. A single error box names the file and the reason,
    // and it is shown under the arrow cursor.
    EXPECT_EQ(window.database.gameList.count(), 1);
    // The box waits under the normal cursor, not the hourglass.
    EXPECT_EQ(boxes.boxes(), (std::vector<BoxCursorRecorder::Box>{
                                 {"Cannot open file \"../data/dba/H2.xpl\". Permission denied", Qt::ArrowCursor}}));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].icon, MsgIcon::Error);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The box of an empty play file folder waits for the user under the normal
// cursor, not the hourglass, on the first show and on a team choice.
TEST(MainWindowDatabase, TheEmptyFolderBoxShowsTheNormalCursor)
{
    using Box = BoxCursorRecorder::Box;
    const std::string emptyFolder =
        "Run Corbanel | File | Update analysis database to update the statistics for play analysis reports.";
    SmallSeason dirs;
    // Removing the only play file leaves the play folder empty. The box then appears on the first
    // show and again on each team choice.
    std::filesystem::remove(dirs.data + "/dba/G1.xpl");
    const BoxCursorRecorder boxes;
    MainWindowUnderTest window;
    window->show();
    QElapsedTimer waited;
    waited.start();
    while (!window->shownOnce && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(boxes.boxes(), (std::vector<Box>{{emptyFolder, Qt::ArrowCursor}}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    clickTeam(*window, 1);
    EXPECT_EQ(boxes.boxes(), (std::vector<Box>{{emptyFolder, Qt::ArrowCursor}, {emptyFolder, Qt::ArrowCursor}}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MainWindowTeams, ClickSelectsTheIdAndReloads)
{
    SmallSeason dirs;
    dirs.writeData("$teams$.fdr", "ABC12345 Alpha College\nXY       Xylo State\nLONGERID9 Cut\nQ\n\n");
    MessageRecorder messages;
    MainWindowUnderTest window;
    window->FormShow();
    ASSERT_EQ(window.database.playList.count(), 3);
    // FormClick handles the background click and empties the database.
    window->FormClick();
    ASSERT_EQ(window.database.playList.count(), 0);

    struct Row {
        int line;
        const char* id;
    };
    // The id is the line cut to eight characters with trailing blanks dropped: "XY" from the
    // padded line, "LONGERID" from "LONGERID9 Cut", "Q" as it is, and an empty id from the empty
    // line. Each choice reloads the database, even after it was cleared.
    const Row rows[] = {{1, "XY"}, {0, "ABC12345"}, {2, "LONGERID"}, {3, "Q"}, {4, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        window.database.ClearDatabase();
        clickTeam(*window, row.line);
        EXPECT_EQ(window->selectedTeamId, row.id);
        EXPECT_EQ(text(window->lblTeam), row.id);
        EXPECT_EQ(window->reportSettings().selectedTeamId, row.id);
        EXPECT_EQ(window.database.playList.count(), 3);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The choice stays in this run.
    EXPECT_EQ(readFile(dirs.data + "/fbgames.ini"), "[Options]\nTeam=ABC12345\nHeading=Test Conference\n");
    EXPECT_TRUE(messages.messages().empty());
}

// A mouse press and release on a line of the team list, as the user clicks it.
void mouseOnTeamLine(TformMain& window, int row, QEvent::Type type)
{
    // A list widget takes mouse input on its viewport, so the event goes there, at the centre of
    // the line's rectangle in viewport coordinates.
    QWidget* viewport = window.lbTeams->viewport();
    const QPoint at = window.lbTeams->visualItemRect(window.lbTeams->item(row)).center();
    const bool press = type == QEvent::MouseButtonPress;
    QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

// Makes a full click on a line: a press, then a release.
void clickTeamLine(TformMain& window, int row)
{
    mouseOnTeamLine(window, row, QEvent::MouseButtonPress);
    mouseOnTeamLine(window, row, QEvent::MouseButtonRelease);
}

TEST(MainWindowTeams, ClickingTheChosenLineAgainReloads)
{
    SmallSeason dirs;
    MessageRecorder messages;
    MainWindowUnderTest window;
    clickTeamLine(*window, 1);
    ASSERT_EQ(window->selectedTeamId, "XY");
    ASSERT_EQ(window.database.playList.count(), 3);

    // The background click empties the database; the same team clicked again loads it.
    window->FormClick();
    ASSERT_EQ(window.database.playList.count(), 0);
    clickTeamLine(*window, 1);
    EXPECT_EQ(window->selectedTeamId, "XY");
    EXPECT_EQ(window.database.playList.count(), 3);

    // A click that changes the line loads once, at the press: a second game
    // that appears before the release is not read.
    window->FormClick();
    mouseOnTeamLine(*window, 0, QEvent::MouseButtonPress);
    EXPECT_EQ(window->selectedTeamId, "ABC12345");
    EXPECT_EQ(window.database.playList.count(), 3);
    // A second game is written between the press and the release.
    dirs.writeData("dba/G2.xpl", oneGamePlayFile);
    mouseOnTeamLine(*window, 0, QEvent::MouseButtonRelease);
    EXPECT_EQ(window.database.playList.count(), 3);
    EXPECT_TRUE(messages.messages().empty());
}

TEST(MainWindowTeams, ArrowKeysChooseToo)
{
    SmallSeason dirs;
    MessageRecorder messages;
    MainWindowUnderTest window;
    clickTeam(*window, 0);
    ASSERT_EQ(window->selectedTeamId, "ABC12345");
    // The Down key moves to the next line and chooses that team.
    pressKey(window->lbTeams, Qt::Key_Down);
    EXPECT_EQ(window->selectedTeamId, "XY");
}

TEST(MainWindowTeams, TakingTheFocusChoosesNothing)
{
    SmallSeason dirs;
    MessageRecorder messages;
    MainWindowUnderTest window;
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(window->lbTeams, &focus);
    // The list marks its first line as current, as it does when tabbed into.
    EXPECT_EQ(window->lbTeams->currentRow(), 0);
    // The id is still the one from the directory settings, and nothing is loaded.
    EXPECT_EQ(window->selectedTeamId, "ABC12345");
    EXPECT_EQ(window.database.playList.count(), 0);
}

TEST(MainWindowTeams, BackgroundClickEmptiesTheDatabase)
{
    SmallSeason dirs;
    MessageRecorder messages;
    MainWindowUnderTest window;
    window->FormShow();
    ASSERT_EQ(window.database.playList.count(), 3);

    // A click on a label is the label's, not the background's.
    clickAt(*window, window->Label2->geometry().center());
    EXPECT_EQ(window.database.playList.count(), 3);
    // A point near the top right corner, away from every control, counts as background and empties
    // all three lists.
    clickAt(*window, QPoint(600, 5));
    EXPECT_EQ(window.database.playList.count(), 0);
    EXPECT_EQ(window.database.gameList.count(), 0);
    EXPECT_EQ(window.database.nameList.count(), 0);
    // Until the next team choice.
    clickTeam(*window, 1);
    EXPECT_EQ(window.database.playList.count(), 3);
}

TEST(MainWindowStartFiles, MissingTeamListStopsTheStart)
{
    SmallSeason dirs;
    std::filesystem::remove(dirs.data + "/$teams$.fdr");
    try {
        MainWindowUnderTest window;
        FAIL() << "the window was made";
    } catch (const std::runtime_error& e) {
        // The constructor throws before any window exists; the message gives the path as written
        // and the system's reason.
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"../data/$teams$.fdr\". No such file or directory");
    }
}

TEST(MainWindowStartFiles, TeamListThatIsAFolderStopsTheStart)
{
    SmallSeason dirs;
    std::filesystem::remove(dirs.data + "/$teams$.fdr");
    std::filesystem::create_directories(dirs.data + "/$teams$.fdr");
    try {
        MainWindowUnderTest window;
        FAIL() << "the window was made";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"../data/$teams$.fdr\". It is a folder, not a file");
    }
}

// A special file as the team list stops the start at once, with the reason
// a missing or unreadable file gives.
TEST(MainWindowStartFiles, ASpecialTeamListStopsTheStart)
{
    // The deadline fails the test if reading the special team list does not return in time.
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        SmallSeason dirs;
        std::filesystem::remove(dirs.data + "/$teams$.fdr");
        makeSpecialFile(special.kind, dirs.data + "/$teams$.fdr");
        const Deadline deadline(std::string("the start beside ") + special.name);
        try {
            MainWindowUnderTest window;
            FAIL() << "the window was made";
        } catch (const std::runtime_error& e) {
            // A folder gets its own reason, and every other special kind is reported as
            // unreadable.
            const std::string reason =
                special.kind == SpecialKind::folder ? "It is a folder, not a file" : "It cannot be read";
            EXPECT_EQ(std::string(e.what()), "Cannot open file \"../data/$teams$.fdr\". " + reason);
        }
    }
}

TEST(MainWindowStartFiles, OddTeamListsAreShownAsTheyAre)
{
    struct Row {
        const char* name;
        std::string content;
        std::vector<std::string> lines;
    };
    const std::string wide = "WIDE     " + std::string(600, 'w');
    // Lines are shown as read. CR LF endings are removed, a missing last line end still gives the
    // last line, and a line of any width is kept whole. Tabs and non-ASCII bytes stay as they are,
    // and empty lines remain as empty entries.
    const Row rows[] = {
        {"empty", "", {}},
        {"CR LF line ends", "ABC12345 Alpha\r\nXY       Xylo\r\n", {"ABC12345 Alpha", "XY       Xylo"}},
        {"no last line end", "ABC12345 Alpha\nXY", {"ABC12345 Alpha", "XY"}},
        {"a line wider than any field", wide + "\n", {wide}},
        {"tabs and accents", "T1\tTab\nE1       Ecole \xC9t\xE9\n", {"T1\tTab", "E1       Ecole \xC9t\xE9"}},
        {"empty lines", "\n\nA\n", {"", "", "A"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SmallSeason dirs;
        dirs.writeData("$teams$.fdr", row.content);
        MainWindowUnderTest window;
        EXPECT_EQ(teamLines(*window), row.lines);
    }
}

TEST(MainWindowStartFiles, MissingOrOddIcon)
{
    struct Row {
        const char* name;
        bool folder;
        const char* content; // null: no icon
        const char* error;
    };
    const Row rows[] = {
        {"missing", false, nullptr, "No such file or directory"},
        {"a folder", true, nullptr, "It is a folder, not a file"},
        {"no image", false, "not an icon at all\n", "It holds no icon that can be read"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SmallSeason dirs;
        std::filesystem::remove(dirs.start + "/zelfb.ico");
        if (row.folder)
            std::filesystem::create_directories(dirs.start + "/zelfb.ico");
        if (row.content != nullptr)
            dirs.writeStart("zelfb.ico", row.content);
        try {
            MainWindowUnderTest window;
            // ADD_FAILURE, unlike FAIL, lets the loop go on to the next row when a window is
            // wrongly made.
            ADD_FAILURE() << "the window was made";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Cannot open file \"" + dirs.start + "/zelfb.ico\". " + std::string(row.error));
        }
    }
}

TEST(MainWindowStartFiles, MissingOrOddSettingsAndPenaltyCodes)
{
    SmallSeason dirs;
    std::filesystem::remove(dirs.data + "/fbgames.ini");
    std::filesystem::remove(dirs.start + "/$pen");
    MainWindowUnderTest window;
    // Missing directory settings and penalty codes do not stop the start: there is no team, no
    // rule flags and no penalty types.
    EXPECT_EQ(window->selectedTeamId, "");
    EXPECT_FALSE(window->isArenaRules());
    EXPECT_EQ(window->penaltyTypes.count(), 0);

    SmallSeason odd;
    // None of the garbled settings lines gives a team. The penalty file keeps its empty line as an
    // entry, which makes three, and each line is upper-cased.
    odd.writeData("fbgames.ini", "\xFF\xFE garbage\n[Options\nTeam\n=XY\n");
    odd.writeStart("$pen", "dh     defensive holding\r\n\r\nshort\n");
    MainWindowUnderTest other;
    EXPECT_EQ(other->selectedTeamId, "");
    EXPECT_EQ(other->penaltyTypes.count(), 3);
    EXPECT_EQ(*other->penaltyTypes.item(0), "DH     DEFENSIVE HOLDING");
    EXPECT_EQ(*other->penaltyTypes.item(2), "SHORT");
}

TEST(MainWindowClose, ReleasesThePenaltyCodesAndEndsTheProgram)
{
    SmallSeason dirs;
    MainWindowUnderTest window;
    int ended = 0;
    // endProgram is replaced so that closing the window does not end the test process; the close
    // releases the penalty codes and calls it once.
    window->endProgram = [&ended] { ++ended; };
    window->show();
    window->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->penaltyTypes.count(), 0);
    EXPECT_EQ(ended, 1);
}

} // namespace
