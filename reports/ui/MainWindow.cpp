/*
 * Builds the main window and ties its controls to the saved settings, the play database and the
 * report commands. The constructor makes the controls, connects their signals, then fills them
 * from the settings, and the change handlers write each value straight back. Choosing a team
 * reloads the database for it, and a click on the bare window background empties it. Each report
 * button runs its command with settings read from the controls at the click, except a command with
 * no text generator, which opens the drive summary window. LengthLimit caps what the user can type
 * into three of the edits.
 */
#include "reports/ui/MainWindow.h"

#include "common/Settings.h"
#include "platform/qt/Application.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/WidgetKit.h"
#include "playdb/PlayFileLoader.h"
#include "reports/MainSettings.h"
#include "reports/ui/DriveSummaryWindow.h"
#include "reports/ui/ReportActions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <tuple>
#include <vector>

namespace dunmarsh {

TformMain* formMain = nullptr;

// What each load of the database read; off unless QT_LOGGING_RULES turns
// "dunmarsh.load.info" on.
Q_LOGGING_CATEGORY(dunmarshLoad, "dunmarsh.load", QtWarningMsg)

namespace {

// Fixed window size; the bottom panel spans the full width and sits 28 pixels above the bottom.
constexpr int designedWidth = 627;
constexpr int designedHeight = 455;

bool isLineBreak(QChar c)
{
    // CR, LF and the Unicode line and paragraph separators count as line breaks when an insertion
    // is filtered.
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// At most `limit` characters from the user: a key that would pass it is
// refused, and a paste keeps as many of its characters as typing them would,
// which leaves out its line breaks. A longer text set by the program stays
// whole, and the user may still shorten it.
class LengthLimit : public QValidator {
public:
    // Parented to the edit. shown_ follows every text change, so validate compares the new input
    // with what was on screen before the change.
    LengthLimit(QLineEdit* edit, int limit) : QValidator(edit), edit_(edit), limit_(limit)
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
        // A cut paste is put in anew, which Qt counts as not modified.
        connect(edit, &QLineEdit::textEdited, this, [this] { edit_->setModified(true); });
    }

    State validate(QString& input, int& pos) const override
    {
        // Text set by the program leaves the edit unmodified.
        if (!edit_->isModified())
            return Acceptable;
        // The change put its characters before the caret; what follows the
        // caret was there before.
        const qsizetype after = input.size() - pos;
        // When the text after the caret does not match the end of the old text, the change cannot
        // be split into kept prefix, insertion and kept tail, so only the total length is checked.
        if (pos < 0 || after < 0 || after > shown_.size() || input.right(after) != shown_.right(after))
            return input.size() <= limit_ ? Acceptable : Invalid;
        // before counts the unchanged leading characters. It stops at the caret, and it stops
        // short of the matched tail so the two never overlap. Example: shown "abc", X typed at 1:
        // input "aXbc", pos 2, after 2, prefixLimit min(2, 1) = 1, before 1, inserted text "X".
        const qsizetype prefixLimit = std::min<qsizetype>(pos, shown_.size() - after);
        qsizetype before = 0;
        while (before < prefixLimit && input[before] == shown_[before])
            ++before;
        QString kept;
        // Line breaks are dropped from the inserted part, as typing cannot enter them in a
        // one-line edit.
        for (const QChar c : QStringView(input).sliced(before, pos - before)) {
            if (!isLineBreak(c))
                kept += c;
        }
        if (kept.size() < pos - before) {
            // Something was dropped: the input is rebuilt from the prefix, what was kept and the
            // tail, and the caret is put after what was kept.
            input = input.left(before) + kept + input.right(after);
            pos = static_cast<int>(before + kept.size());
            // Only line breaks went in: refused, as the same text put anew
            // would count as not modified.
            if (input == shown_)
                return Invalid;
        }
        if (input.size() <= limit_)
            return Acceptable;
        const qsizetype inserted = pos - before;
        if (inserted <= 0)
            return Acceptable; // only shortened
        // The first character typed over a selection always goes in.
        const qsizetype replaced = shown_.size() - after - before;
        // room is what the limit leaves beside the kept prefix and tail. Example: limit 3, a
        // program-set "1234" with "2" selected and "x" typed gives input "1x34", before 1, after
        // 2. The limit leaves 0, but replaced is 1, so room is 1 and "1x34" stands.
        const qsizetype room = std::max<qsizetype>(limit_ - before - after, replaced > 0 ? 1 : 0);
        if (room <= 0)
            return Invalid;
        if (room < inserted) {
            // A longer insertion keeps its first room characters. Example: limit 3, "123" with "2"
            // selected and "45" pasted gives "1453", before 1, after 1, room 1, and the result
            // "143" with the caret at 2.
            input = input.left(before + room) + input.right(after);
            pos = static_cast<int>(before + room);
        }
        return Acceptable;
    }

private:
    QLineEdit* edit_;
    int limit_;
    // The edit's text as last shown, i.e. before the change validate is judging.
    QString shown_;
};

std::string currentDirectory()
{
    // The process's current directory as file-system bytes; startup builds the settings, icon and
    // penalty code paths from it.
    return toPathBytes(QDir::currentPath());
}

QLabel* addLabel(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h = 17)
{
    return makeLabel(parent, name, text, QRect(x, y, w, h));
}

QLabel* addHeading(QWidget* parent, const char* name, const char* text, int x, int y, int w)
{
    QLabel* label = addLabel(parent, name, text, x, y, w, 22);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(12);
    label->setFont(font);
    return label;
}

// The team list's columns only line up in a fixed-pitch font.
QFont teamListFont()
{
    return fixedPitchFont(9, false);
}

std::string editText(const QLineEdit* edit)
{
    return fromQString(edit->text());
}

QLineEdit* addEdit(QWidget* parent, const char* name, int x, int y, int w)
{
    return makeEdit(parent, name, QRect(x, y, w, 23));
}

QPushButton* addButton(QWidget* parent, const ReportCommand& command)
{
    // Each report command carries its own button name, caption and place; every button is 137 by
    // 25.
    return makeButton(parent, command.button, command.buttonCaption, QRect(command.left, command.top, 137, 25));
}

// Tab goes down the left half of the window, then down the right half, as
// the controls stand, wherever they were made.
void orderTabsByPlace(QWidget& window)
{
    std::vector<QWidget*> controls;
    // Only direct children that take Tab focus; the labels in Panel1 are not direct children.
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if ((child->focusPolicy() & Qt::TabFocus) != 0)
            controls.push_back(child);
    }
    // Sort key: the right half after the left, then top to bottom, then left to right. A control
    // whose x is at least half the window width counts as right. stable_sort keeps creation order
    // for equal places.
    const auto place = [half = window.width() / 2](const QWidget* w) {
        return std::tuple(w->x() >= half, w->y(), w->x());
    };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
    // Chaining each control to the next sets the whole order.
    for (size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

QCheckBox* addCheckBox(QWidget* parent, const char* name, const char* text, int x, int y, int w)
{
    return makeCheckBox(parent, name, text, QRect(x, y, w, 21));
}

} // namespace

TformMain::TformMain(TformLoadDir& database, QWidget* parent) : QWidget(parent), database_(database)
{
    // Controls must exist before connectHandlers uses them, and the handlers are connected before
    // readStartSettings fills the controls.
    createControls();
    connectHandlers();
    readStartSettings();
}

TformMain::~TformMain()
{
    if (formMain == this)
        formMain = nullptr;
}

void TformMain::createControls()
{
    setObjectName("formMain");
    setWindowTitle(QString::fromLatin1(dunmarshTitle));
    setFixedSize(designedWidth, designedHeight);
    // Centred on the primary screen's available area when there is one.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Label6 = addHeading(this, "Label6", "Team reports", 16, 8, 200);
    // reportButtons is indexed like reportCommands; reportButton relies on that.
    for (size_t i = 0; i < reportCommands.size(); ++i)
        reportButtons[i] = addButton(this, reportCommands[i]);
    Label1 = addLabel(this, "Label1", "Long play threshhold:", 164, 42, 130);
    edLongPlay = addEdit(this, "edLongPlay", 296, 39, 40);
    // Only the long play edit and the two yardline edits get the length limit; the three minimum
    // edits do not.
    edLongPlay->setValidator(new LengthLimit(edLongPlay, shortEditLength));

    cbEntireField = addCheckBox(this, "cbEntireField", "Include entire field", 164, 76, 170);
    lblYardlines = addLabel(this, "lblYardlines", "Yardlines:", 164, 106, 62);
    edYardlineFrom = addEdit(this, "edYardlineFrom", 228, 103, 40);
    edYardlineFrom->setValidator(new LengthLimit(edYardlineFrom, shortEditLength));
    lblYardlinesTo = addLabel(this, "lblYardlinesTo", "to", 274, 106, 16);
    edYardlineTo = addEdit(this, "edYardlineTo", 294, 103, 40);
    edYardlineTo->setValidator(new LengthLimit(edYardlineTo, shortEditLength));
    lblYardlineNote = addLabel(this, "lblYardlineNote", "", 164, 132, 180, 68);
    lblYardlineNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cbTabStops = addCheckBox(this, "cbTabStops", "Tab stops", 16, 348, 120);

    Label2 = addLabel(this, "Label2", "Select team:", 360, 12, 200);
    lbTeams = new QListWidget(this);
    lbTeams->setObjectName("lbTeams");
    lbTeams->setGeometry(360, 32, 251, 186);
    lbTeams->setFont(teamListFont());
    lbTeams->setSelectionMode(QAbstractItemView::SingleSelection);
    lbTeams->setUniformItemSizes(true);

    Label7 = addHeading(this, "Label7", "Conference reports", 360, 230, 240);
    Label3 = addLabel(this, "Label3", "Minimum rushes:", 360, 334, 130);
    edMinRush = addEdit(this, "edMinRush", 496, 331, 40);
    Label4 = addLabel(this, "Label4", "Minimum receptions", 360, 362, 130);
    edMinRcv = addEdit(this, "edMinRcv", 496, 359, 40);
    Label5 = addLabel(this, "Label5", "Minimum passes", 360, 390, 130);
    edMinPass = addEdit(this, "edMinPass", 496, 387, 40);

    // Status strip along the bottom showing the data directory and the chosen team.
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, designedHeight - 28, designedWidth, 28);
    Panel1->setAutoFillBackground(true);
    lblDir = addLabel(Panel1, "lblDir", "", 8, 5, 400);
    lblTeam = addLabel(Panel1, "lblTeam", "", 420, 5, 200);
    // Run last, once every control stands in its place.
    orderTabsByPlace(*this);
}

void TformMain::connectHandlers()
{
    connect(edLongPlay, &QLineEdit::textChanged, this, &TformMain::edLongPlayChange);
    connect(edMinRush, &QLineEdit::textChanged, this, &TformMain::edMinRushChange);
    connect(edMinRcv, &QLineEdit::textChanged, this, &TformMain::edMinRcvChange);
    connect(edMinPass, &QLineEdit::textChanged, this, &TformMain::edMinPassChange);
    connect(edYardlineFrom, &QLineEdit::textChanged, this, &TformMain::edYardlineFromChange);
    connect(edYardlineTo, &QLineEdit::textChanged, this, &TformMain::edYardlineToChange);
    connect(cbEntireField, &QCheckBox::toggled, this, &TformMain::cbEntireFieldClick);
    // A change of the selected line, by mouse or arrow keys; the list taking
    // the focus only marks a line and loads nothing.
    connect(lbTeams, &QListWidget::itemSelectionChanged, this, [this] {
        // Set before loading, so the itemClicked that ends the same press does not load a second
        // time.
        pressChoseLine_ = true;
        lbTeamsClick();
    });
    // A click on the line already chosen chooses it again: it reloads, as
    // after a background click that emptied the database.
    lbTeams->viewport()->installEventFilter(this);
    connect(lbTeams, &QListWidget::itemClicked, this, [this] {
        // The flag is true only when this press already changed the selection and loaded;
        // eventFilter clears it at each press on the list.
        if (!pressChoseLine_)
            lbTeamsClick();
        pressChoseLine_ = false;
    });

    for (size_t i = 0; i < reportCommands.size(); ++i) {
        const ReportCommand& command = reportCommands[i];
        // command refers into reportCommands and is read at each click.
        connect(reportButtons[i], &QPushButton::clicked, this, [this, &command] { reportButtonClick(command); });
    }
}

void TformMain::readStartSettings()
{
    startDir = currentDirectory();
    programIniPath = programSettingsPath(startDir);

    loadApplicationIcon(programIconPath(startDir));
    GalApplication::setTitle(dunmarshTitle);

    dataDir = readMainSetting(MainKey::Directory);
    dirIniPath = directorySettingsPath(dataDir);
    // dirIniPath and the directory label follow the data directory read from the settings.
    lblDir->setText(toQString(dataDirLabel(dataDir)));

    // Each change handler writes its key back as it is filled.
    edLongPlay->setText(toQString(readMainSetting(MainKey::LongThresh)));
    edMinRush->setText(toQString(readMainSetting(MainKey::MinRush)));
    edMinRcv->setText(toQString(readMainSetting(MainKey::MinRcv)));
    edMinPass->setText(toQString(readMainSetting(MainKey::MinPass)));
    cbEntireField->setChecked(entireFieldChecked(readMainSetting(MainKey::EntireField)));
    edYardlineFrom->setText(toQString(readMainSetting(MainKey::YardlineFrom)));
    edYardlineTo->setText(toQString(readMainSetting(MainKey::YardlineTo)));

    updateYardlineControls();
    // Enabling follows the restored Entire field box before the window is shown.
    lblYardlineNote->setText(QString::fromLatin1(yardlineNoteText));

    dbaDir = dbaDirectoryOf(dataDir);

    selectedTeamId = readMainSetting(MainKey::Team);
    lblTeam->setText(toQString(selectedTeamId));

    arenaRules = false;
    canadianRules = false;
    // Arena or IPFL turns on arena rules, and CFL turns on Canadian rules; both start false, so
    // flags that are off leave them off.
    if (ruleFlagSet(readMainSetting(MainKey::Arena)) || ruleFlagSet(readMainSetting(MainKey::IPFL)))
        arenaRules = true;
    if (ruleFlagSet(readMainSetting(MainKey::CFL)))
        canadianRules = true;

    penaltyTypes = readPenaltyCodes(startDir);

    const GalList<std::string> teams = readTeamList(dataDir);
    // Signals stay blocked until the function returns, so filling the list starts no selection
    // handling and no load.
    const QSignalBlocker quiet(lbTeams);
    for (const std::string& line : teams)
        lbTeams->addItem(toQString(line));
}

bool TformMain::tabStopsChecked() const
{
    return cbTabStops->isChecked();
}

ReportSettings TformMain::reportSettings() const
{
    // Built fresh at each call from the controls and fields as they stand, then completed by
    // readReportSettingsFiles.
    ReportSettings settings;
    settings.selectedTeamId = selectedTeamId;
    settings.tabStops = tabStopsChecked();
    settings.arenaRules = arenaRules;
    settings.canadianRules = canadianRules;
    settings.entireField = cbEntireField->isChecked();
    settings.yardlineFromText = editText(edYardlineFrom);
    settings.yardlineToText = editText(edYardlineTo);
    settings.longPlayText = editText(edLongPlay);
    settings.minRushText = editText(edMinRush);
    settings.minRcvText = editText(edMinRcv);
    readReportSettingsFiles(settings);
    return settings;
}

void TformMain::FormActivate()
{
    setWindowTitle(QString::fromLatin1(dunmarshCaption));
}

void TformMain::FormShow()
{
    // Runs once; later show events find shownOnce set.
    if (shownOnce)
        return;
    shownOnce = true;
    reloadDatabase(false);
}

void TformMain::FormClick()
{
    // Empties the database; choosing a team again, even the same line, reloads it.
    database_.ClearDatabase();
}

void TformMain::FormClose()
{
    penaltyTypes.free();
}

void TformMain::reloadDatabase(bool clearFirst)
{
    // A team change empties the database before loading; the first load, at show, passes false.
    if (clearFirst)
        database_.ClearDatabase();
    // The busy cursor stays for the whole load.
    const BusyCursor busy;
    GalApplication::runShowingExceptions([this] {
        database_.LoadDatabase();
        qCInfo(dunmarshLoad, "%s: %d games, %d teams, %d plays", database_.loadDirPath.c_str(),
               database_.gameList.count(), database_.teamList.count(), database_.playList.count());
    });
}

void TformMain::lbTeamsClick()
{
    const QList<QListWidgetItem*> selected = lbTeams->selectedItems();
    if (selected.isEmpty())
        return;
    // The team id comes from the chosen list line and is shown in the status strip before the
    // database reloads.
    selectedTeamId = teamIdOfLine(fromQString(selected.front()->text()));
    lblTeam->setText(toQString(selectedTeamId));
    reloadDatabase(true);
}

void TformMain::edLongPlayChange()
{
    // Each edit's handler saves its text under its own key at every change, including the
    // program's own setText at start-up.
    writeAnalysisText(MainKey::LongThresh, editText(edLongPlay));
}

void TformMain::edMinRushChange()
{
    writeAnalysisText(MainKey::MinRush, editText(edMinRush));
}

void TformMain::edMinRcvChange()
{
    writeAnalysisText(MainKey::MinRcv, editText(edMinRcv));
}

void TformMain::edMinPassChange()
{
    writeAnalysisText(MainKey::MinPass, editText(edMinPass));
}

void TformMain::edYardlineFromChange()
{
    writeAnalysisText(MainKey::YardlineFrom, editText(edYardlineFrom));
}

void TformMain::edYardlineToChange()
{
    writeAnalysisText(MainKey::YardlineTo, editText(edYardlineTo));
}

void TformMain::cbEntireFieldClick()
{
    // The box's state is saved first, then the yardline edits and labels follow it.
    writeEntireField(cbEntireField->isChecked());
    updateYardlineControls();
}

void TformMain::updateYardlineControls()
{
    // The yardline range applies only when the entire field is not included.
    const bool window = !cbEntireField->isChecked();
    edYardlineFrom->setEnabled(window);
    edYardlineTo->setEnabled(window);
    lblYardlines->setEnabled(window);
    lblYardlinesTo->setEnabled(window);
}

ReportCommandActions TformMain::reportActions(const ReportCommand& command)
{
    // A generator that reads the controls as they stand at the click.
    const auto withSettings = [this](ReportGenerator generate) -> std::function<bool(const std::string&)> {
        // A command with no generator of this kind gets an empty function.
        if (generate == nullptr)
            return {};
        // this is captured, so the settings are read when the file is written, not when the
        // actions are made.
        return [this, generate](const std::string& path) { return generate(database_, path, reportSettings()); };
    };
    ReportCommandActions actions = reportWindowActions();
    actions.writeText = withSettings(command.text);
    actions.writeXml = withSettings(command.xml);
    actions.useExternalViewer = [this] { return useExternalViewer(tabStopsChecked()); };
    return actions;
}

void TformMain::reportButtonClick(const ReportCommand& command)
{
    // The drive summary window writes its report itself, from its games.
    if (command.text == nullptr) {
        btnDrivesClick();
        return;
    }
    const ReportCommandActions actions = reportActions(command);
    GalApplication::runShowingExceptions([&] { runReportCommand(command, dataDir, actions); });
}

QPushButton* TformMain::reportButton(ReportCommandId id) const
{
    // The command's index is its distance from the start of reportCommands, and reportButtons uses
    // the same index.
    return reportButtons[static_cast<size_t>(&reportCommand(id) - reportCommands.data())];
}

void TformMain::btnDrivesClick()
{
    // With no drive summary window, the button does nothing.
    if (formDrives == nullptr)
        return;
    // The summary reads the team at its Summary press, which may come after another team was chosen.
    formDrives->inputs = [main = QPointer<TformMain>(this)] {
        // QPointer turns null if the main window is destroyed, and the summary then gets empty
        // inputs.
        return main ? main->driveSummaryInputs() : DriveSummaryInputs{};
    };
    formDrives->ShowDrives();
}

DriveSummaryInputs TformMain::driveSummaryInputs() const
{
    return DriveSummaryInputs{dataDir, dbaDir, selectedTeamId};
}

void TformMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The load runs once the window stands on the screen.
    if (!showScheduled_) {
        showScheduled_ = true;
        // A zero-delay single shot runs FormShow from the event loop after this show event is
        // done; showScheduled_ keeps later shows from scheduling it again.
        QTimer::singleShot(0, this, &TformMain::FormShow);
    }
}

void TformMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Each time the window becomes active, the caption is set again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TformMain::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
    if (endProgram)
        QTimer::singleShot(0, this, [this] { endProgram(); });
}

bool TformMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbTeams->viewport() && event->type() == QEvent::MouseButtonPress)
        pressChoseLine_ = false;
    return QWidget::eventFilter(watched, event);
}

void TformMain::mousePressEvent(QMouseEvent* event)
{
    // Only a left press on no child control can start a background click.
    pressedOnBackground_ = event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr;
    QWidget::mousePressEvent(event);
}

void TformMain::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // The release must also be a left button, inside the window and on no child, to count as a
    // click.
    const bool click =
        pressedOnBackground_ && event->button() == Qt::LeftButton && rect().contains(at) && childAt(at) == nullptr;
    // Cleared at every release, so a later release without a matching press does not clear the
    // database.
    pressedOnBackground_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        FormClick();
}

} // namespace dunmarsh
