// The viewer's components as tables of names and bounds, page by page.
#include "viewer/ui/ViewerLayout.h"

#include "platform/qt/Color.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/WidgetKit.h"
#include "viewer/ui/DriveChartView.h"
#include "viewer/ui/ViewerComponents.h"
#include "viewer/ui/ViewerListDelegate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <variant>

namespace velmora {

namespace {

using Parts = ViewerComponents;
using Parent = QWidget* Parts::*;

constexpr int windowWidth = 800;
constexpr int windowHeight = 600;
constexpr int boardHeight = 80;
constexpr int statusHeight = 30;
constexpr int plainItemHeight = 12;
constexpr int markedItemHeight = 14;
constexpr int pageWidth = 784;
constexpr int fullWidth = pageWidth - 8;
constexpr int halfWidth = 384;
constexpr int homeLeft = 396;

// How a component looks; the kind of component comes from its member.
enum class Look {
    BoardId,      // the team ids and scores
    BoardValue,   // quarter, down, to go, ball on
    BoardHeading, // "Qtr", "Down:", ...
    BoardSmall,   // timeouts left, the pause notice
    BoardSymbol,  // the possession marks
    BoardDrive,
    BoardLastPlay,
    Status,    // the status label, in the window's face
    Page,      // the pages' labels and plain lists
    PageTitle, // the Team page's period, the play-by-play quarter
    Marked,    // the owner-drawn lists
    DriveChart,
    Button,
    Memo,
};

QFont lookFont(Look look)
{
    switch (look) {
    case Look::BoardId:
    case Look::PageTitle:
        return fixedPitchFont(14, true);
    case Look::BoardValue:
        return fixedPitchFont(12, true);
    case Look::BoardHeading:
        return sansSerifFont(8, true);
    case Look::BoardSmall:
        return fixedPitchFont(9, true);
    case Look::BoardSymbol:
        return symbolFont(14);
    case Look::BoardDrive:
        return arialFont(9, true);
    case Look::BoardLastPlay:
        return arialFont(8);
    default:
        break;
    }
    return fixedPitchFont(8, true);
}

using Member =
    std::variant<QLabel * Parts::*, QListWidget * Parts::*, QPushButton * Parts::*, QPlainTextEdit * Parts::*>;

// One component: where it goes, its bounds (null: a layout or
// placeDriveChartsAsText places it), how it looks, its text or caption.
struct Row {
    Member member;
    const char* name;
    Parent parent;
    QRect bounds;
    Look look;
    const char* text = "";
};

// Each row names its member once: PART(lblPlays) gives the member and its name.
#define PART(member) &Parts::member, #member

// In the order the components are made (the order the focus moves in).
const Row scoreboardRows[] = {
    {PART(lblBoardVisid), &Parts::pnlTop, {8, 4, 110, 24}, Look::BoardId},
    {PART(lblBoardVscore), &Parts::pnlTop, {120, 4, 48, 24}, Look::BoardId},
    {PART(lblBoardVhasball), &Parts::pnlTop, {170, 4, 24, 24}, Look::BoardSymbol},
    {PART(lblBoardVtol), &Parts::pnlTop, {196, 9, 64, 18}, Look::BoardSmall},
    {PART(lblBoardHomeid), &Parts::pnlTop, {8, 30, 110, 24}, Look::BoardId},
    {PART(lblBoardHscore), &Parts::pnlTop, {120, 30, 48, 24}, Look::BoardId},
    {PART(lblBoardHhasball), &Parts::pnlTop, {170, 30, 24, 24}, Look::BoardSymbol},
    {PART(lblBoardHtol), &Parts::pnlTop, {196, 35, 64, 18}, Look::BoardSmall},
    {PART(lblBoardQtrHdg), &Parts::pnlTop, {268, 4, 40, 16}, Look::BoardHeading, "Qtr"},
    {PART(lblBoardQtr), &Parts::pnlTop, {268, 22, 40, 22}, Look::BoardValue},
    {PART(lblBoardDownHdg), &Parts::pnlTop, {312, 4, 52, 16}, Look::BoardHeading, "Down:"},
    {PART(lblBoardDown), &Parts::pnlTop, {312, 22, 52, 22}, Look::BoardValue},
    {PART(lblBoardToGoHdg), &Parts::pnlTop, {368, 4, 56, 16}, Look::BoardHeading, "To Go:"},
    {PART(lblBoardToGo), &Parts::pnlTop, {368, 22, 56, 22}, Look::BoardValue},
    {PART(lblBoardBallOnHdg), &Parts::pnlTop, {428, 4, 130, 16}, Look::BoardHeading, "Ball On:"},
    {PART(lblBoardBallOn), &Parts::pnlTop, {428, 22, 130, 22}, Look::BoardValue},
    {PART(lblBoardDriveHdg), &Parts::pnlTop, {8, 58, 40, 16}, Look::BoardHeading, "Drive:"},
    {PART(lblBoardDrive), &Parts::pnlTop, {50, 58, 330, 18}, Look::BoardDrive},
    {PART(lblBoardLastPlay), &Parts::pnlTop, {384, 48, 408, 30}, Look::BoardLastPlay},
    {PART(lblPaused), &Parts::pnlTop, {564, 2, 228, 44}, Look::BoardSmall},
};

// Placed by the status line's row.
const Row statusRows[] = {
    {PART(lblInfo), &Parts::pnlBot, {}, Look::Status, "No data"},
    {PART(btnPause), &Parts::pnlBot, {}, Look::Button, "Pause"},
    {PART(btnColors), &Parts::pnlBot, {}, Look::Button, "Colors"},
    {PART(btnUpdate), &Parts::pnlBot, {}, Look::Button, "Update"},
    {PART(btnPrint), &Parts::pnlBot, {}, Look::Button, "Print"},
    {PART(btnCopy), &Parts::pnlBot, {}, Look::Button, "Copy"},
    {PART(btnMinus), &Parts::pnlBot, {}, Look::Button, "-"},
    {PART(btnPlus), &Parts::pnlBot, {}, Look::Button, "+"},
    {PART(btnHelp), &Parts::pnlBot, {}, Look::Button, "Help"},
};

struct PageRow {
    QWidget* Parts::*page;
    const char* name;
    const char* caption;
    QWidget* Parts::*panel; // fills the page; null for none
    const char* panelName;
};

const PageRow pageRows[] = {
    {PART(tbSummary), "&General info", PART(pnlSummary)},  {PART(tbStats), "&Stats summary", nullptr, ""},
    {PART(tbScoring), "S&coring", PART(pnlScoring)},       {PART(tbTeam), "&Team", PART(pnlTeam)},
    {PART(tbOffense), "&Offense", PART(pnlOffense)},       {PART(tbDefense), "&Defense", PART(pnlDefense)},
    {PART(tbSpecial), "Sp&ecial teams", PART(pnlSpecial)}, {PART(tbDrives), "Dri&ve charts", PART(pnlDrives)},
    {PART(tbPlays), "&Play-by-play", PART(pnlPlays)},
};

const Row pageContentRows[] = {
    // General info and rosters.
    {PART(lblSummaryTeams), &Parts::pnlSummary, {4, 4, fullWidth, 30}, Look::Page},
    {PART(lblSummaryGeneral), &Parts::pnlSummary, {4, 39, fullWidth, 44}, Look::Page},
    {PART(lblSummaryOfficials), &Parts::pnlSummary, {4, 88, fullWidth, 44}, Look::Page},
    {PART(lblSummaryNotes), &Parts::pnlSummary, {4, 137, fullWidth, 72}, Look::Page},
    {PART(lblSummaryVroster), &Parts::pnlSummary, {4, 214, halfWidth, 16}, Look::Page},
    {PART(lblSummaryHroster), &Parts::pnlSummary, {homeLeft, 214, halfWidth, 16}, Look::Page},
    {PART(lbVroster), &Parts::pnlSummary, {4, 230, halfWidth, 230}, Look::Page},
    {PART(lbHroster), &Parts::pnlSummary, {homeLeft, 230, halfWidth, 230}, Look::Page},
    // Stats summary.
    {PART(memoStatsSummary), &Parts::tbStats, {0, 0, pageWidth, 466}, Look::Memo},
    // Scoring.
    {PART(lblScoringLine), &Parts::pnlScoring, {4, 4, fullWidth, 80}, Look::Page},
    {PART(lblScoringSummary), &Parts::pnlScoring, {4, 88, fullWidth, 16}, Look::Page},
    {PART(lbScoringSummary), &Parts::pnlScoring, {4, 104, fullWidth, 356}, Look::Marked},
    // Team: the period, its buttons left to right, the two lists.
    {PART(lblTeamQuarter), &Parts::pnlTeam, {4, 4, 300, 26}, Look::PageTitle},
    {PART(btnTeamTotals), &Parts::pnlTeam, {4, 34, 64, 22}, Look::Button, "Totals"},
    {PART(btnTeam1st), &Parts::pnlTeam, {72, 34, 64, 22}, Look::Button, "1st qtr"},
    {PART(btnTeam2nd), &Parts::pnlTeam, {140, 34, 64, 22}, Look::Button, "2nd qtr"},
    {PART(btn1stHalf), &Parts::pnlTeam, {208, 34, 64, 22}, Look::Button, "Half"},
    {PART(btnTeam3rd), &Parts::pnlTeam, {276, 34, 64, 22}, Look::Button, "3rd qtr"},
    {PART(btnTeam4th), &Parts::pnlTeam, {344, 34, 64, 22}, Look::Button, "4th qtr"},
    {PART(btn2ndHalf), &Parts::pnlTeam, {412, 34, 64, 22}, Look::Button, "Half"},
    {PART(btnTeamOt), &Parts::pnlTeam, {480, 34, 64, 22}, Look::Button, "OT"},
    {PART(lblTeamOffense), &Parts::pnlTeam, {4, 62, halfWidth, 16}, Look::Page, " Offense statistics"},
    {PART(lblTeamOther), &Parts::pnlTeam, {homeLeft, 62, halfWidth, 16}, Look::Page, " Other statistics"},
    {PART(lbTeamOffense), &Parts::pnlTeam, {4, 78, halfWidth, 382}, Look::Page},
    {PART(lbTeamOther), &Parts::pnlTeam, {homeLeft, 78, halfWidth, 382}, Look::Page},
    // Offense: each side's three headed lists one under another.
    {PART(lblOffenseVteam), &Parts::pnlOffense, {4, 2, halfWidth, 16}, Look::Page},
    {PART(lblOffenseHteam), &Parts::pnlOffense, {homeLeft, 2, halfWidth, 16}, Look::Page},
    {PART(lblOffenseVpassing), &Parts::pnlOffense, {4, 20, halfWidth, 14}, Look::Page},
    {PART(lbOffenseVpassing), &Parts::pnlOffense, {4, 34, halfWidth, 130}, Look::Page},
    {PART(lblOffenseHpassing), &Parts::pnlOffense, {homeLeft, 20, halfWidth, 14}, Look::Page},
    {PART(lbOffenseHpassing), &Parts::pnlOffense, {homeLeft, 34, halfWidth, 130}, Look::Page},
    {PART(lblOffenseVrushing), &Parts::pnlOffense, {4, 168, halfWidth, 14}, Look::Page},
    {PART(lbOffenseVrushing), &Parts::pnlOffense, {4, 182, halfWidth, 130}, Look::Page},
    {PART(lblOffenseHrushing), &Parts::pnlOffense, {homeLeft, 168, halfWidth, 14}, Look::Page},
    {PART(lbOffenseHrushing), &Parts::pnlOffense, {homeLeft, 182, halfWidth, 130}, Look::Page},
    {PART(lblOffenseVrcv), &Parts::pnlOffense, {4, 316, halfWidth, 14}, Look::Page},
    {PART(lbOffenseVrcv), &Parts::pnlOffense, {4, 330, halfWidth, 130}, Look::Page},
    {PART(lblOffenseHrcv), &Parts::pnlOffense, {homeLeft, 316, halfWidth, 14}, Look::Page},
    {PART(lbOffenseHrcv), &Parts::pnlOffense, {homeLeft, 330, halfWidth, 130}, Look::Page},
    // Defense: one wide list per team, visitor above home.
    {PART(lblDefenseVteam), &Parts::pnlDefense, {4, 2, fullWidth, 16}, Look::Page},
    {PART(lblDefenseVdefense), &Parts::pnlDefense, {4, 20, fullWidth, 14}, Look::Page},
    {PART(lbDefenseVdefense), &Parts::pnlDefense, {4, 34, fullWidth, 190}, Look::Page},
    {PART(lblDefenseHteam), &Parts::pnlDefense, {4, 230, fullWidth, 16}, Look::Page},
    {PART(lblDefenseHdefense), &Parts::pnlDefense, {4, 248, fullWidth, 14}, Look::Page},
    {PART(lbDefenseHdefense), &Parts::pnlDefense, {4, 262, fullWidth, 198}, Look::Page},
    // Special teams: five headed lists per side.
    {PART(lblSpecialVteam), &Parts::pnlSpecial, {4, 2, halfWidth, 16}, Look::Page},
    {PART(lblSpecialHteam), &Parts::pnlSpecial, {homeLeft, 2, halfWidth, 16}, Look::Page},
    {PART(lblSpecialVpunting), &Parts::pnlSpecial, {4, 20, halfWidth, 14}, Look::Page},
    {PART(lbSpecialVpunting), &Parts::pnlSpecial, {4, 34, halfWidth, 72}, Look::Page},
    {PART(lblSpecialHpunting), &Parts::pnlSpecial, {homeLeft, 20, halfWidth, 14}, Look::Page},
    {PART(lbSpecialHpunting), &Parts::pnlSpecial, {homeLeft, 34, halfWidth, 72}, Look::Page},
    {PART(lblSpecialVpret), &Parts::pnlSpecial, {4, 108, halfWidth, 14}, Look::Page},
    {PART(lbSpecialVpret), &Parts::pnlSpecial, {4, 122, halfWidth, 72}, Look::Page},
    {PART(lblSpecialHpret), &Parts::pnlSpecial, {homeLeft, 108, halfWidth, 14}, Look::Page},
    {PART(lbSpecialHpret), &Parts::pnlSpecial, {homeLeft, 122, halfWidth, 72}, Look::Page},
    {PART(lblSpecialVkret), &Parts::pnlSpecial, {4, 196, halfWidth, 14}, Look::Page},
    {PART(lbSpecialVkret), &Parts::pnlSpecial, {4, 210, halfWidth, 72}, Look::Page},
    {PART(lblSpecialHkret), &Parts::pnlSpecial, {homeLeft, 196, halfWidth, 14}, Look::Page},
    {PART(lbSpecialHkret), &Parts::pnlSpecial, {homeLeft, 210, halfWidth, 72}, Look::Page},
    {PART(lblSpecialViret), &Parts::pnlSpecial, {4, 284, halfWidth, 14}, Look::Page},
    {PART(lbSpecialViret), &Parts::pnlSpecial, {4, 298, halfWidth, 72}, Look::Page},
    {PART(lblSpecialHiret), &Parts::pnlSpecial, {homeLeft, 284, halfWidth, 14}, Look::Page},
    {PART(lbSpecialHiret), &Parts::pnlSpecial, {homeLeft, 298, halfWidth, 72}, Look::Page},
    {PART(lblSpecialVfga), &Parts::pnlSpecial, {4, 372, halfWidth, 14}, Look::Page, " Field goal attempts "},
    {PART(lbSpecialVfga), &Parts::pnlSpecial, {4, 386, halfWidth, 72}, Look::Page},
    {PART(lblSpecialHfga), &Parts::pnlSpecial, {homeLeft, 372, halfWidth, 14}, Look::Page, " Field goal attempts "},
    {PART(lbSpecialHfga), &Parts::pnlSpecial, {homeLeft, 386, halfWidth, 72}, Look::Page},
    // Drive charts: the home team's under the visitor's; placeDriveChartsAsText
    // gives the lists their heights and the home team's their tops.
    {PART(lblDrivesVteam), &Parts::pnlDrives, {4, 2, fullWidth, 16}, Look::Page},
    {PART(lblDrivesVdrives), &Parts::pnlDrives, {4, 20, fullWidth, 14}, Look::Page},
    {PART(lbDrivesVdrives), &Parts::pnlDrives, {4, 34, fullWidth, 0}, Look::DriveChart},
    {PART(lblDrivesHteam), &Parts::pnlDrives, {4, 0, fullWidth, 16}, Look::Page},
    {PART(lblDrivesHdrives), &Parts::pnlDrives, {4, 0, fullWidth, 14}, Look::Page},
    {PART(lbDrivesHdrives), &Parts::pnlDrives, {4, 0, fullWidth, 0}, Look::DriveChart},
    // Play-by-play: the quarter, its buttons, the plays.
    {PART(lblPlays), &Parts::pnlPlays, {4, 2, 420, 26}, Look::PageTitle},
    {PART(btn1st), &Parts::pnlPlays, {440, 4, 64, 22}, Look::Button, "1st"},
    {PART(btn2nd), &Parts::pnlPlays, {508, 4, 64, 22}, Look::Button, "2nd"},
    {PART(btn3rd), &Parts::pnlPlays, {576, 4, 64, 22}, Look::Button, "3rd"},
    {PART(btn4th), &Parts::pnlPlays, {644, 4, 64, 22}, Look::Button, "4th"},
    {PART(btnOt), &Parts::pnlPlays, {712, 4, 64, 22}, Look::Button, "OT"},
    {PART(lbPlays), &Parts::pnlPlays, {4, 32, fullWidth, 428}, Look::Marked},
};

#undef PART

QLabel* makePageLabel(QWidget* parent, const Row& row)
{
    QLabel* label = makeLabel(parent, row.name, row.text, row.bounds);
    if (row.look != Look::Status) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(lookFont(row.look));
    }
    return label;
}

QListWidget* makeList(QWidget* parent, const Row& row, const DriveTextSize& driveText)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(row.name);
    if (!row.bounds.isNull())
        list->setGeometry(row.bounds);
    list->setFont(fixedPitchFont(row.look == Look::DriveChart ? driveText.fontSize : 8, true));
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFrameShape(row.look == Look::Marked ? QFrame::StyledPanel : QFrame::NoFrame);
    const int itemHeight = row.look == Look::Marked       ? markedItemHeight
                           : row.look == Look::DriveChart ? driveText.itemHeight
                                                          : plainItemHeight;
    if (row.look == Look::DriveChart)
        list->setItemDelegate(new DriveChartDelegate(itemHeight, list));
    else
        list->setItemDelegate(new ViewerListDelegate(itemHeight, list));
    return list;
}

QPushButton* makePageButton(QWidget* parent, const Row& row)
{
    QPushButton* button = makeButton(parent, row.name, row.text, row.bounds);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QPlainTextEdit* makePageMemo(QWidget* parent, const Row& row)
{
    QPlainTextEdit* memo = makeMemo(parent, row.name, row.bounds);
    memo->setFont(fixedPitchFont(8, true));
    return memo;
}

template <size_t count> void build(Parts& parts, const Row (&rows)[count], const DriveTextSize& driveText)
{
    struct Maker {
        Parts& parts;
        const Row& row;
        const DriveTextSize& driveText;
        QWidget* parent() const { return parts.*row.parent; }
        void operator()(QLabel* Parts::*m) const { parts.*m = makePageLabel(parent(), row); }
        void operator()(QListWidget* Parts::*m) const { parts.*m = makeList(parent(), row, driveText); }
        void operator()(QPushButton* Parts::*m) const { parts.*m = makePageButton(parent(), row); }
        void operator()(QPlainTextEdit* Parts::*m) const { parts.*m = makePageMemo(parent(), row); }
    };
    for (const Row& row : rows)
        std::visit(Maker{parts, row, driveText}, row.member);
}

QWidget* makePanel(QWidget* parent, const char* name, int height)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setFixedHeight(height);
    return panel;
}

void finishScoreboard(Parts& parts)
{
    for (QLabel* label : parts.pnlTop->findChildren<QLabel*>())
        colourWidget(label, std::nullopt, clWhite);
    colourWidget(parts.lblPaused, std::nullopt, clYellow);
    parts.lblPaused->setAlignment(Qt::AlignRight | Qt::AlignTop);
    parts.lblPaused->hide();
    parts.lblBoardLastPlay->setWordWrap(true);
}

// The status label, then the buttons at their widths.
void arrangeStatusLine(Parts& parts)
{
    auto* row = new QHBoxLayout(parts.pnlBot);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    row->addWidget(parts.lblInfo, 1);
    for (QPushButton* button : {parts.btnPause, parts.btnColors, parts.btnUpdate, parts.btnPrint, parts.btnCopy,
                                parts.btnMinus, parts.btnPlus, parts.btnHelp}) {
        button->setFixedWidth(button->text().size() > 1 ? 56 : 28);
        row->addWidget(button);
    }
}

void buildPages(Parts& parts)
{
    for (const PageRow& row : pageRows) {
        QWidget* page = parts.*row.page = new QWidget;
        page->setObjectName(row.name);
        parts.pageControl->addTab(page, row.caption);
        if (row.panel == nullptr)
            continue;
        QWidget* panel = parts.*row.panel = new QWidget(page);
        panel->setObjectName(row.panelName);
        auto* fill = new QVBoxLayout(page);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(panel);
    }
}

} // namespace

void buildViewerLayout(QWidget& window, ViewerComponents& parts, const DriveTextSize& driveText)
{
    parts.pnlTop = makePanel(&window, "pnlTop", boardHeight);
    build(parts, scoreboardRows, driveText);
    finishScoreboard(parts);

    parts.pnlBot = makePanel(&window, "pnlBot", statusHeight);
    build(parts, statusRows, driveText);
    arrangeStatusLine(parts);

    parts.pageControl = new QTabWidget(&window);
    parts.pageControl->setObjectName("pageControl");
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(parts.pnlTop);
    column->addWidget(parts.pageControl, 1);
    column->addWidget(parts.pnlBot);
    window.resize(windowWidth, windowHeight);

    buildPages(parts);
    build(parts, pageContentRows, driveText);
    // The period and quarter titles, navy on white.
    for (QWidget* title : {parts.lblTeamQuarter, parts.lblPlays})
        colourWidget(title, clWhite, clNavy);
    placeDriveChartsAsText(parts, driveText.itemHeight);
}

void placeDriveChartsAsText(ViewerComponents& parts, int itemHeight)
{
    // Lefts, widths and the labels' heights stay as they are (the zoom's).
    const auto under = [](const QWidget* above, int gap) { return above->y() + above->height() + gap; };
    const int listHeight = 11 * itemHeight;
    QWidget* list = parts.lbDrivesVdrives;
    list->setGeometry(list->x(), under(parts.lblDrivesVdrives, 0), list->width(), listHeight);
    parts.lblDrivesHteam->move(parts.lblDrivesHteam->x(), under(list, 5));
    parts.lblDrivesHdrives->move(parts.lblDrivesHdrives->x(), under(parts.lblDrivesHteam, 2));
    list = parts.lbDrivesHdrives;
    list->setGeometry(list->x(), under(parts.lblDrivesHdrives, 0), list->width(), listHeight);
}

void colourWidget(QWidget* widget, std::optional<TColor> back, std::optional<TColor> font)
{
    if (widget == nullptr)
        return;
    QPalette pal = widget->palette();
    if (back) {
        pal.setColor(QPalette::Window, toQColor(*back));
        pal.setColor(QPalette::Base, toQColor(*back));
        widget->setAutoFillBackground(true);
    }
    if (font) {
        pal.setColor(QPalette::WindowText, toQColor(*font));
        pal.setColor(QPalette::Text, toQColor(*font));
    }
    widget->setPalette(pal);
}

void colourViewerPages(ViewerComponents& parts, const ViewerPalette& palette)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             parts.pnlSummary,      parts.pnlScoring,      parts.pnlTeam,          parts.pnlOffense,
             parts.pnlDefense,      parts.pnlSpecial,      parts.pnlDrives,        parts.pnlPlays,
             parts.lblScoringLine,  parts.lblPlays,        parts.lblOffenseVteam,  parts.lblOffenseHteam,
             parts.lblDefenseVteam, parts.lblDefenseHteam, parts.lblSpecialVteam,  parts.lblSpecialHteam,
             parts.lblDrivesVteam,  parts.lblDrivesHteam,  parts.lbScoringSummary, parts.lbPlays})
        colourWidget(w, palette.pageColor, std::nullopt);

    for (QWidget* w : std::initializer_list<QWidget*>{
             parts.lblSummaryVroster, parts.lblOffenseVpassing, parts.lblOffenseVrushing, parts.lblOffenseVrcv,
             parts.lblDefenseVdefense, parts.lblSpecialVpunting, parts.lblSpecialVpret, parts.lblSpecialVkret,
             parts.lblSpecialViret, parts.lblSpecialVfga, parts.lblDrivesVdrives})
        colourWidget(w, palette.visTextColor, palette.visBackColor);
    for (QWidget* w : std::initializer_list<QWidget*>{
             parts.lblSummaryHroster, parts.lblOffenseHpassing, parts.lblOffenseHrushing, parts.lblOffenseHrcv,
             parts.lblDefenseHdefense, parts.lblSpecialHpunting, parts.lblSpecialHpret, parts.lblSpecialHkret,
             parts.lblSpecialHiret, parts.lblSpecialHfga, parts.lblDrivesHdrives})
        colourWidget(w, palette.homeTextColor, palette.homeBackColor);

    for (QWidget* w : std::initializer_list<QWidget*>{
             parts.lbVroster, parts.lbOffenseVpassing, parts.lbOffenseVrushing, parts.lbOffenseVrcv,
             parts.lbDefenseVdefense, parts.lbSpecialVpunting, parts.lbSpecialVpret, parts.lbSpecialVkret,
             parts.lbSpecialViret, parts.lbSpecialVfga, parts.lbDrivesVdrives})
        colourWidget(w, palette.visBackColor, palette.visTextColor);
    for (QWidget* w : std::initializer_list<QWidget*>{
             parts.lbHroster, parts.lbOffenseHpassing, parts.lbOffenseHrushing, parts.lbOffenseHrcv,
             parts.lbDefenseHdefense, parts.lbSpecialHpunting, parts.lbSpecialHpret, parts.lbSpecialHkret,
             parts.lbSpecialHiret, parts.lbSpecialHfga, parts.lbDrivesHdrives, parts.lbTeamOffense, parts.lbTeamOther})
        colourWidget(w, palette.homeBackColor, palette.homeTextColor);

    for (QWidget* w :
         std::initializer_list<QWidget*>{parts.lblScoringSummary, parts.lblTeamOffense, parts.lblTeamOther})
        colourWidget(w, clBlack, clWhite);
}

} // namespace velmora
