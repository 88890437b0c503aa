// The viewer's components: the scoreboard, the status line and the nine
// pages, each widget named as designed and placed at its designed bounds.
#include "viewer/ui/ViewerWindow.h"

#include "platform/qt/Fonts.h"
#include "viewer/ui/ViewerListDelegate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr int windowWidth = 800;
constexpr int windowHeight = 600;
constexpr int boardHeight = 80;
constexpr int statusHeight = 30;
constexpr int plainItemHeight = 12;
constexpr int markedItemHeight = 14;
constexpr int pageWidth = 784;
constexpr int halfWidth = 384;
constexpr int homeLeft = 396;

void whiteText(QLabel* label)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
}

void navyOnWhite(QLabel* label)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    label->setPalette(pal);
    label->setAutoFillBackground(true);
}

} // namespace

QLabel* TformViewer::addLabel(QWidget* parent, QLabel*& label, const char* name, const QRect& geometry,
                              const QFont& font, const char* text)
{
    label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setText(text);
    return label;
}

QListWidget* TformViewer::addList(QWidget* parent, QListWidget*& list, const char* name, const QRect& geometry,
                                  int itemHeight)
{
    list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    list->setFont(fixedPitchFont(8, true));
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFrameShape(QFrame::NoFrame);
    list->setItemDelegate(new ViewerListDelegate(itemHeight, list));
    return list;
}

QListWidget* TformViewer::addMarkedList(QWidget* parent, QListWidget*& list, const char* name, const QRect& geometry,
                                        MarkedList kind)
{
    addList(parent, list, name, geometry, markedItemHeight);
    list->setFrameShape(QFrame::StyledPanel);
    ViewerListDelegate::DrawItem draw;
    if (kind == MarkedList::Plays)
        draw = [this](QPainter& p, int row, const QRect& r, bool selected) { lbPlaysDrawItem(p, row, r, selected); };
    else
        draw = [this](QPainter& p, int row, const QRect& r, bool selected) {
            lbScoringSummaryDrawItem(p, row, r, selected);
        };
    QAbstractItemDelegate* old = list->itemDelegate();
    list->setItemDelegate(new ViewerListDelegate(markedItemHeight, std::move(draw), list));
    delete old;
    return list;
}

QPushButton* TformViewer::addButton(QWidget* parent, QPushButton*& button, const char* name, const char* caption,
                                    const QRect& geometry)
{
    button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    if (!geometry.isNull())
        button->setGeometry(geometry);
    return button;
}

QWidget* TformViewer::addPage(QWidget*& page, const char* name, const char* caption)
{
    page = new QWidget;
    page->setObjectName(name);
    pageControl->addTab(page, caption);
    return page;
}

QWidget* TformViewer::addPanel(QWidget* page, QWidget*& panel, const char* name)
{
    panel = new QWidget(page);
    panel->setObjectName(name);
    // The page panels fill their pages.
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(panel);
    return panel;
}

void TformViewer::buildScoreboard()
{
    pnlTop = new QWidget(this);
    pnlTop->setObjectName("pnlTop");
    pnlTop->setFixedHeight(boardHeight);

    const QFont big = fixedPitchFont(14, true);
    const QFont value = fixedPitchFont(12, true);
    const QFont heading = sansSerifFont(8, true);
    const QFont small = fixedPitchFont(9, true);

    addLabel(pnlTop, lblBoardVisid, "lblBoardVisid", {8, 4, 110, 24}, big);
    addLabel(pnlTop, lblBoardVscore, "lblBoardVscore", {120, 4, 48, 24}, big);
    addLabel(pnlTop, lblBoardVhasball, "lblBoardVhasball", {170, 4, 24, 24}, symbolFont(14));
    addLabel(pnlTop, lblBoardVtol, "lblBoardVtol", {196, 9, 64, 18}, small);
    addLabel(pnlTop, lblBoardHomeid, "lblBoardHomeid", {8, 30, 110, 24}, big);
    addLabel(pnlTop, lblBoardHscore, "lblBoardHscore", {120, 30, 48, 24}, big);
    addLabel(pnlTop, lblBoardHhasball, "lblBoardHhasball", {170, 30, 24, 24}, symbolFont(14));
    addLabel(pnlTop, lblBoardHtol, "lblBoardHtol", {196, 35, 64, 18}, small);

    addLabel(pnlTop, lblBoardQtrHdg, "lblBoardQtrHdg", {268, 4, 40, 16}, heading, "Qtr");
    addLabel(pnlTop, lblBoardQtr, "lblBoardQtr", {268, 22, 40, 22}, value);
    addLabel(pnlTop, lblBoardDownHdg, "lblBoardDownHdg", {312, 4, 52, 16}, heading, "Down:");
    addLabel(pnlTop, lblBoardDown, "lblBoardDown", {312, 22, 52, 22}, value);
    addLabel(pnlTop, lblBoardToGoHdg, "lblBoardToGoHdg", {368, 4, 56, 16}, heading, "To Go:");
    addLabel(pnlTop, lblBoardToGo, "lblBoardToGo", {368, 22, 56, 22}, value);
    addLabel(pnlTop, lblBoardBallOnHdg, "lblBoardBallOnHdg", {428, 4, 130, 16}, heading, "Ball On:");
    addLabel(pnlTop, lblBoardBallOn, "lblBoardBallOn", {428, 22, 130, 22}, value);
    addLabel(pnlTop, lblBoardDriveHdg, "lblBoardDriveHdg", {8, 58, 40, 16}, heading, "Drive:");
    addLabel(pnlTop, lblBoardDrive, "lblBoardDrive", {50, 58, 330, 18}, arialFont(9, true));

    addLabel(pnlTop, lblBoardLastPlay, "lblBoardLastPlay", {384, 48, 408, 30}, arialFont(8));
    lblBoardLastPlay->setWordWrap(true);

    addLabel(pnlTop, lblPaused, "lblPaused", {564, 2, 228, 44}, fixedPitchFont(9, true));
    lblPaused->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblPaused->hide();

    for (QLabel* label : pnlTop->findChildren<QLabel*>())
        whiteText(label);
    QPalette pal = lblPaused->palette();
    pal.setColor(QPalette::WindowText, Qt::yellow);
    lblPaused->setPalette(pal);
}

void TformViewer::buildStatusLine()
{
    pnlBot = new QWidget(this);
    pnlBot->setObjectName("pnlBot");
    pnlBot->setFixedHeight(statusHeight);
    auto* row = new QHBoxLayout(pnlBot);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);

    lblInfo = new QLabel("No data", pnlBot);
    lblInfo->setObjectName("lblInfo");
    lblInfo->setTextFormat(Qt::PlainText);
    row->addWidget(lblInfo, 1);

    struct Def {
        QPushButton*& button;
        const char* name;
        const char* caption;
    };
    for (const Def& entry :
         {Def{btnPause, "btnPause", "Pause"}, Def{btnColors, "btnColors", "Colors"},
          Def{btnUpdate, "btnUpdate", "Update"}, Def{btnPrint, "btnPrint", "Print"}, Def{btnCopy, "btnCopy", "Copy"},
          Def{btnMinus, "btnMinus", "-"}, Def{btnPlus, "btnPlus", "+"}, Def{btnHelp, "btnHelp", "Help"}}) {
        addButton(pnlBot, entry.button, entry.name, entry.caption, {});
        entry.button->setFixedWidth(entry.caption[1] ? 56 : 28);
        row->addWidget(entry.button);
    }
    connect(btnPause, &QPushButton::clicked, this, &TformViewer::btnPauseClick);
    connect(btnUpdate, &QPushButton::clicked, this, &TformViewer::btnUpdateClick);
}

void TformViewer::buildPages()
{
    pageControl = new QTabWidget(this);
    pageControl->setObjectName("pageControl");

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pnlTop);
    column->addWidget(pageControl, 1);
    column->addWidget(pnlBot);
    resize(windowWidth, windowHeight);

    const QFont text = fixedPitchFont(8, true);
    const QFont big = fixedPitchFont(14, true);

    // General info and rosters.
    QWidget* p = addPanel(addPage(tbSummary, "tbSummary", "&General info"), pnlSummary, "pnlSummary");
    addLabel(p, lblSummaryTeams, "lblSummaryTeams", {4, 4, pageWidth - 8, 30}, text);
    addLabel(p, lblSummaryGeneral, "lblSummaryGeneral", {4, 39, pageWidth - 8, 44}, text);
    addLabel(p, lblSummaryOfficials, "lblSummaryOfficials", {4, 88, pageWidth - 8, 44}, text);
    addLabel(p, lblSummaryNotes, "lblSummaryNotes", {4, 137, pageWidth - 8, 72}, text);
    addLabel(p, lblSummaryVroster, "lblSummaryVroster", {4, 214, halfWidth, 16}, text);
    addLabel(p, lblSummaryHroster, "lblSummaryHroster", {homeLeft, 214, halfWidth, 16}, text);
    addList(p, lbVroster, "lbVroster", {4, 230, halfWidth, 230}, plainItemHeight);
    addList(p, lbHroster, "lbHroster", {homeLeft, 230, halfWidth, 230}, plainItemHeight);
    for (QLabel* l : {lblSummaryTeams, lblSummaryGeneral, lblSummaryOfficials, lblSummaryNotes})
        l->setWordWrap(false);

    // Stats summary.
    addPage(tbStats, "tbStats", "&Stats summary");
    memoStatsSummary = new QPlainTextEdit(tbStats);
    memoStatsSummary->setObjectName("memoStatsSummary");
    memoStatsSummary->setReadOnly(true);
    memoStatsSummary->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoStatsSummary->setFont(fixedPitchFont(8, true));
    memoStatsSummary->setGeometry(0, 0, pageWidth, 466);

    // Scoring.
    p = addPanel(addPage(tbScoring, "tbScoring", "S&coring"), pnlScoring, "pnlScoring");
    addLabel(p, lblScoringLine, "lblScoringLine", {4, 4, pageWidth - 8, 80}, text);
    addLabel(p, lblScoringSummary, "lblScoringSummary", {4, 88, pageWidth - 8, 16}, text);
    addMarkedList(p, lbScoringSummary, "lbScoringSummary", {4, 104, pageWidth - 8, 356}, MarkedList::Scoring);

    // Team.
    p = addPanel(addPage(tbTeam, "tbTeam", "&Team"), pnlTeam, "pnlTeam");
    addLabel(p, lblTeamQuarter, "lblTeamQuarter", {4, 4, 300, 26}, fixedPitchFont(14, true));
    navyOnWhite(lblTeamQuarter);
    {
        struct Def {
            QPushButton*& button;
            const char* name;
            const char* caption;
        };
        int left = 4;
        for (const Def& s : {Def{btnTeamTotals, "btnTeamTotals", "Totals"}, Def{btnTeam1st, "btnTeam1st", "1st qtr"},
                             Def{btnTeam2nd, "btnTeam2nd", "2nd qtr"}, Def{btn1stHalf, "btn1stHalf", "Half"},
                             Def{btnTeam3rd, "btnTeam3rd", "3rd qtr"}, Def{btnTeam4th, "btnTeam4th", "4th qtr"},
                             Def{btn2ndHalf, "btn2ndHalf", "Half"}, Def{btnTeamOt, "btnTeamOt", "OT"}}) {
            addButton(p, s.button, s.name, s.caption, {left, 34, 64, 22});
            left += 68;
        }
    }
    addLabel(p, lblTeamOffense, "lblTeamOffense", {4, 62, halfWidth, 16}, text, " Offense statistics");
    addLabel(p, lblTeamOther, "lblTeamOther", {homeLeft, 62, halfWidth, 16}, text, " Other statistics");
    addList(p, lbTeamOffense, "lbTeamOffense", {4, 78, halfWidth, 382}, plainItemHeight);
    addList(p, lbTeamOther, "lbTeamOther", {homeLeft, 78, halfWidth, 382}, plainItemHeight);

    // Offense: each side's three lists one under another.
    p = addPanel(addPage(tbOffense, "tbOffense", "&Offense"), pnlOffense, "pnlOffense");
    addLabel(p, lblOffenseVteam, "lblOffenseVteam", {4, 2, halfWidth, 16}, text);
    addLabel(p, lblOffenseHteam, "lblOffenseHteam", {homeLeft, 2, halfWidth, 16}, text);
    {
        struct Def {
            QLabel*& heading;
            const char* headingName;
            QListWidget*& list;
            const char* listName;
        };
        const Def visitor[] = {{lblOffenseVpassing, "lblOffenseVpassing", lbOffenseVpassing, "lbOffenseVpassing"},
                               {lblOffenseVrushing, "lblOffenseVrushing", lbOffenseVrushing, "lbOffenseVrushing"},
                               {lblOffenseVrcv, "lblOffenseVrcv", lbOffenseVrcv, "lbOffenseVrcv"}};
        const Def home[] = {{lblOffenseHpassing, "lblOffenseHpassing", lbOffenseHpassing, "lbOffenseHpassing"},
                            {lblOffenseHrushing, "lblOffenseHrushing", lbOffenseHrushing, "lbOffenseHrushing"},
                            {lblOffenseHrcv, "lblOffenseHrcv", lbOffenseHrcv, "lbOffenseHrcv"}};
        for (int i = 0; i < 3; ++i) {
            const int top = 20 + i * 148;
            addLabel(p, visitor[i].heading, visitor[i].headingName, {4, top, halfWidth, 14}, text);
            addList(p, visitor[i].list, visitor[i].listName, {4, top + 14, halfWidth, 130}, plainItemHeight);
            addLabel(p, home[i].heading, home[i].headingName, {homeLeft, top, halfWidth, 14}, text);
            addList(p, home[i].list, home[i].listName, {homeLeft, top + 14, halfWidth, 130}, plainItemHeight);
        }
    }

    // Defense: one wide list per team, visitor above home.
    p = addPanel(addPage(tbDefense, "tbDefense", "&Defense"), pnlDefense, "pnlDefense");
    addLabel(p, lblDefenseVteam, "lblDefenseVteam", {4, 2, pageWidth - 8, 16}, text);
    addLabel(p, lblDefenseVdefense, "lblDefenseVdefense", {4, 20, pageWidth - 8, 14}, text);
    addList(p, lbDefenseVdefense, "lbDefenseVdefense", {4, 34, pageWidth - 8, 190}, plainItemHeight);
    addLabel(p, lblDefenseHteam, "lblDefenseHteam", {4, 230, pageWidth - 8, 16}, text);
    addLabel(p, lblDefenseHdefense, "lblDefenseHdefense", {4, 248, pageWidth - 8, 14}, text);
    addList(p, lbDefenseHdefense, "lbDefenseHdefense", {4, 262, pageWidth - 8, 198}, plainItemHeight);

    // Special teams: five headed lists per side.
    p = addPanel(addPage(tbSpecial, "tbSpecial", "Sp&ecial teams"), pnlSpecial, "pnlSpecial");
    addLabel(p, lblSpecialVteam, "lblSpecialVteam", {4, 2, halfWidth, 16}, text);
    addLabel(p, lblSpecialHteam, "lblSpecialHteam", {homeLeft, 2, halfWidth, 16}, text);
    {
        struct Def {
            QLabel*& heading;
            const char* headingName;
            QListWidget*& list;
            const char* listName;
        };
        const Def visitor[] = {{lblSpecialVpunting, "lblSpecialVpunting", lbSpecialVpunting, "lbSpecialVpunting"},
                               {lblSpecialVpret, "lblSpecialVpret", lbSpecialVpret, "lbSpecialVpret"},
                               {lblSpecialVkret, "lblSpecialVkret", lbSpecialVkret, "lbSpecialVkret"},
                               {lblSpecialViret, "lblSpecialViret", lbSpecialViret, "lbSpecialViret"},
                               {lblSpecialVfga, "lblSpecialVfga", lbSpecialVfga, "lbSpecialVfga"}};
        const Def home[] = {{lblSpecialHpunting, "lblSpecialHpunting", lbSpecialHpunting, "lbSpecialHpunting"},
                            {lblSpecialHpret, "lblSpecialHpret", lbSpecialHpret, "lbSpecialHpret"},
                            {lblSpecialHkret, "lblSpecialHkret", lbSpecialHkret, "lbSpecialHkret"},
                            {lblSpecialHiret, "lblSpecialHiret", lbSpecialHiret, "lbSpecialHiret"},
                            {lblSpecialHfga, "lblSpecialHfga", lbSpecialHfga, "lbSpecialHfga"}};
        for (int i = 0; i < 5; ++i) {
            const int top = 20 + i * 88;
            addLabel(p, visitor[i].heading, visitor[i].headingName, {4, top, halfWidth, 14}, text);
            addList(p, visitor[i].list, visitor[i].listName, {4, top + 14, halfWidth, 72}, plainItemHeight);
            addLabel(p, home[i].heading, home[i].headingName, {homeLeft, top, halfWidth, 14}, text);
            addList(p, home[i].list, home[i].listName, {homeLeft, top + 14, halfWidth, 72}, plainItemHeight);
        }
    }

    // Drive charts in text mode: the visitor's list 11 items high, the
    // home team's label, heading and list below it.
    p = addPanel(addPage(tbDrives, "tbDrives", "Dri&ve charts"), pnlDrives, "pnlDrives");
    {
        const int listHeight = 11 * driveTextItemHeight;
        addLabel(p, lblDrivesVteam, "lblDrivesVteam", {4, 2, pageWidth - 8, 16}, text);
        addLabel(p, lblDrivesVdrives, "lblDrivesVdrives", {4, 20, pageWidth - 8, 14}, text);
        addList(p, lbDrivesVdrives, "lbDrivesVdrives", {4, 34, pageWidth - 8, listHeight}, driveTextItemHeight);
        const int homeTop = 34 + listHeight + 5;
        addLabel(p, lblDrivesHteam, "lblDrivesHteam", {4, homeTop, pageWidth - 8, 16}, text);
        addLabel(p, lblDrivesHdrives, "lblDrivesHdrives", {4, homeTop + 18, pageWidth - 8, 14}, text);
        addList(p, lbDrivesHdrives, "lbDrivesHdrives", {4, homeTop + 32, pageWidth - 8, listHeight},
                driveTextItemHeight);
        for (QListWidget* l : {lbDrivesVdrives, lbDrivesHdrives})
            l->setFont(fixedPitchFont(driveTextFontSize, true));
    }

    // Play-by-play.
    p = addPanel(addPage(tbPlays, "tbPlays", "&Play-by-play"), pnlPlays, "pnlPlays");
    addLabel(p, lblPlays, "lblPlays", {4, 2, 420, 26}, big);
    navyOnWhite(lblPlays);
    {
        struct Def {
            QPushButton*& button;
            const char* name;
            const char* caption;
            void (TformViewer::*click)();
        };
        int left = 440;
        for (const Def& s : {Def{btn1st, "btn1st", "1st", &TformViewer::btn1stClick},
                             Def{btn2nd, "btn2nd", "2nd", &TformViewer::btn2ndClick},
                             Def{btn3rd, "btn3rd", "3rd", &TformViewer::btn3rdClick},
                             Def{btn4th, "btn4th", "4th", &TformViewer::btn4thClick},
                             Def{btnOt, "btnOt", "OT", &TformViewer::btnOtClick}}) {
            addButton(p, s.button, s.name, s.caption, {left, 4, 64, 22});
            connect(s.button, &QPushButton::clicked, this, s.click);
            left += 68;
        }
    }
    addMarkedList(p, lbPlays, "lbPlays", {4, 32, pageWidth - 8, 428}, MarkedList::Plays);
}

} // namespace velmora
