// The viewer's components as tables of names and bounds, page by page.
#include "viewer/ui/ViewerLayout.h"

#include "platform/qt/Color.h"
#include "platform/qt/ElidedLabel.h"
#include "platform/qt/Encoding.h"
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

using Components = ViewerComponents;
using Parent = QWidget* Components::*;

// The initial window size, passed to window.resize; the layouts may later change it.
constexpr int windowWidth = 800;
constexpr int windowHeight = 600;
// The fixed heights of the scoreboard panel (pnlTop) and the status panel (pnlBot); their widths
// come from the window's column layout.
constexpr int boardHeight = 80;
constexpr int statusHeight = 30;
// The row heights given to the list delegates: 12 for plain lists and 14 for the owner-drawn
// (Marked) lists.
constexpr int plainItemHeight = 12;
constexpr int markedItemHeight = 14;
constexpr int pageWidth = 784;
// A full-width row starts at left 4 and is 776 wide, so it ends at 780. The home column (396 +
// 384) ends at the same 780. The visitor column spans 4 to 388, leaving an 8-pixel gap before
// homeLeft.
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
    // Lists that take the zoom's drive text size and a DriveChartDelegate instead of the
    // ViewerListDelegate.
    DriveChart,
    Button,
    Memo,
};

// Only non-status labels use this. Any look without a case, Page included, gets fixed-pitch 8
// bold, the same face makeList gives plain lists.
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

using Member = std::variant<QLabel * Components::*, QListWidget * Components::*, QPushButton * Components::*,
                            QPlainTextEdit * Components::*>;

// One component: where it goes, its bounds (null: a layout or
// placeDriveChartsAsText places it), how it looks, its text or caption.
struct Row {
    // The alternative held, label, list, button or memo, selects the maker that build calls.
    Member member;
    const char* name;
    // Read when the row is built, so the parent member must already hold a widget by then.
    Parent parent;
    // A default-constructed QRect counts as null and leaves the geometry unset. The drive chart
    // lists' zero height is not null: it is set and later replaced by placeDriveChartsAsText.
    QRect bounds;
    Look look;
    const char* text = "";
};

// Each row names its member once: COMPONENT(lblPlays) gives the member and its name.
#define COMPONENT(member) &Components::member, #member

// In the order the components are made (the order the focus moves in).
const Row scoreboardRows[] = {
    {COMPONENT(lblBoardVisid), &Components::pnlTop, {8, 4, 110, 24}, Look::BoardId},
    {COMPONENT(lblBoardVscore), &Components::pnlTop, {120, 4, 48, 24}, Look::BoardId},
    {COMPONENT(lblBoardVhasball), &Components::pnlTop, {170, 4, 24, 24}, Look::BoardSymbol},
    {COMPONENT(lblBoardVtol), &Components::pnlTop, {196, 9, 64, 18}, Look::BoardSmall},
    {COMPONENT(lblBoardHomeid), &Components::pnlTop, {8, 30, 110, 24}, Look::BoardId},
    {COMPONENT(lblBoardHscore), &Components::pnlTop, {120, 30, 48, 24}, Look::BoardId},
    {COMPONENT(lblBoardHhasball), &Components::pnlTop, {170, 30, 24, 24}, Look::BoardSymbol},
    {COMPONENT(lblBoardHtol), &Components::pnlTop, {196, 35, 64, 18}, Look::BoardSmall},
    {COMPONENT(lblBoardQtrHdg), &Components::pnlTop, {268, 4, 40, 16}, Look::BoardHeading, "Qtr"},
    {COMPONENT(lblBoardQtr), &Components::pnlTop, {268, 22, 40, 22}, Look::BoardValue},
    {COMPONENT(lblBoardDownHdg), &Components::pnlTop, {312, 4, 52, 16}, Look::BoardHeading, "Down:"},
    {COMPONENT(lblBoardDown), &Components::pnlTop, {312, 22, 52, 22}, Look::BoardValue},
    {COMPONENT(lblBoardToGoHdg), &Components::pnlTop, {368, 4, 56, 16}, Look::BoardHeading, "To Go:"},
    {COMPONENT(lblBoardToGo), &Components::pnlTop, {368, 22, 56, 22}, Look::BoardValue},
    {COMPONENT(lblBoardBallOnHdg), &Components::pnlTop, {428, 4, 130, 16}, Look::BoardHeading, "Ball On:"},
    {COMPONENT(lblBoardBallOn), &Components::pnlTop, {428, 22, 130, 22}, Look::BoardValue},
    {COMPONENT(lblBoardDriveHdg), &Components::pnlTop, {8, 58, 40, 16}, Look::BoardHeading, "Drive:"},
    {COMPONENT(lblBoardDrive), &Components::pnlTop, {50, 58, 330, 18}, Look::BoardDrive},
    {COMPONENT(lblBoardLastPlay), &Components::pnlTop, {384, 48, 408, 30}, Look::BoardLastPlay},
    {COMPONENT(lblPaused), &Components::pnlTop, {564, 2, 228, 44}, Look::BoardSmall},
};

// Placed by the status line's row.
const Row statusRows[] = {
    {COMPONENT(lblInfo), &Components::pnlBot, {}, Look::Status, "No data"},
    {COMPONENT(btnPause), &Components::pnlBot, {}, Look::Button, "Pause"},
    {COMPONENT(btnColors), &Components::pnlBot, {}, Look::Button, "Colors"},
    {COMPONENT(btnUpdate), &Components::pnlBot, {}, Look::Button, "Update"},
    {COMPONENT(btnPrint), &Components::pnlBot, {}, Look::Button, "Print"},
    {COMPONENT(btnCopy), &Components::pnlBot, {}, Look::Button, "Copy"},
    {COMPONENT(btnMinus), &Components::pnlBot, {}, Look::Button, "-"},
    {COMPONENT(btnPlus), &Components::pnlBot, {}, Look::Button, "+"},
    {COMPONENT(btnHelp), &Components::pnlBot, {}, Look::Button, "Help"},
};

// One tab page: its member and object name, the tab caption (the & marks its mnemonic letter), and
// an optional panel that fills the page.
struct PageRow {
    QWidget* Components::*page;
    const char* name;
    const char* caption;
    QWidget* Components::*panel; // fills the page; null for none
    // Empty when there is no panel, since that row spells out the null member and name instead of
    // using COMPONENT.
    const char* panelName;
};

// The tab order. The Stats page has no panel: its memo row names tbStats itself as parent.
const PageRow pageRows[] = {
    {COMPONENT(tbSummary), "&General info", COMPONENT(pnlSummary)},
    {COMPONENT(tbStats), "&Stats summary", nullptr, ""},
    {COMPONENT(tbScoring), "S&coring", COMPONENT(pnlScoring)},
    {COMPONENT(tbTeam), "&Team", COMPONENT(pnlTeam)},
    {COMPONENT(tbOffense), "&Offense", COMPONENT(pnlOffense)},
    {COMPONENT(tbDefense), "&Defense", COMPONENT(pnlDefense)},
    {COMPONENT(tbSpecial), "Sp&ecial teams", COMPONENT(pnlSpecial)},
    {COMPONENT(tbDrives), "Dri&ve charts", COMPONENT(pnlDrives)},
    {COMPONENT(tbPlays), "&Play-by-play", COMPONENT(pnlPlays)},
};

// Built after buildPages, because every row's parent is a page or panel made there. Within a page,
// rows are made top to bottom and left to right.
const Row pageContentRows[] = {
    // General info and rosters.
    {COMPONENT(lblSummaryTeams), &Components::pnlSummary, {4, 4, fullWidth, 30}, Look::Page},
    {COMPONENT(lblSummaryGeneral), &Components::pnlSummary, {4, 39, fullWidth, 44}, Look::Page},
    {COMPONENT(lblSummaryOfficials), &Components::pnlSummary, {4, 88, fullWidth, 44}, Look::Page},
    {COMPONENT(lblSummaryNotes), &Components::pnlSummary, {4, 137, fullWidth, 72}, Look::Page},
    {COMPONENT(lblSummaryVroster), &Components::pnlSummary, {4, 214, halfWidth, 16}, Look::Page},
    {COMPONENT(lblSummaryHroster), &Components::pnlSummary, {homeLeft, 214, halfWidth, 16}, Look::Page},
    {COMPONENT(lbVroster), &Components::pnlSummary, {4, 230, halfWidth, 230}, Look::Page},
    {COMPONENT(lbHroster), &Components::pnlSummary, {homeLeft, 230, halfWidth, 230}, Look::Page},
    // Stats summary.
    {COMPONENT(memoStatsSummary), &Components::tbStats, {0, 0, pageWidth, 466}, Look::Memo},
    // Scoring.
    {COMPONENT(lblScoringLine), &Components::pnlScoring, {4, 4, fullWidth, 80}, Look::Page},
    {COMPONENT(lblScoringSummary), &Components::pnlScoring, {4, 88, fullWidth, 16}, Look::Page},
    {COMPONENT(lbScoringSummary), &Components::pnlScoring, {4, 104, fullWidth, 356}, Look::Marked},
    // Team: the period, its buttons left to right, the two lists.
    {COMPONENT(lblTeamQuarter), &Components::pnlTeam, {4, 4, 300, 26}, Look::PageTitle},
    {COMPONENT(btnTeamTotals), &Components::pnlTeam, {4, 34, 64, 22}, Look::Button, "Totals"},
    {COMPONENT(btnTeam1st), &Components::pnlTeam, {72, 34, 64, 22}, Look::Button, "1st qtr"},
    {COMPONENT(btnTeam2nd), &Components::pnlTeam, {140, 34, 64, 22}, Look::Button, "2nd qtr"},
    {COMPONENT(btn1stHalf), &Components::pnlTeam, {208, 34, 64, 22}, Look::Button, "Half"},
    {COMPONENT(btnTeam3rd), &Components::pnlTeam, {276, 34, 64, 22}, Look::Button, "3rd qtr"},
    {COMPONENT(btnTeam4th), &Components::pnlTeam, {344, 34, 64, 22}, Look::Button, "4th qtr"},
    {COMPONENT(btn2ndHalf), &Components::pnlTeam, {412, 34, 64, 22}, Look::Button, "Half"},
    {COMPONENT(btnTeamOt), &Components::pnlTeam, {480, 34, 64, 22}, Look::Button, "OT"},
    {COMPONENT(lblTeamOffense), &Components::pnlTeam, {4, 62, halfWidth, 16}, Look::Page, " Offense statistics"},
    {COMPONENT(lblTeamOther), &Components::pnlTeam, {homeLeft, 62, halfWidth, 16}, Look::Page, " Other statistics"},
    {COMPONENT(lbTeamOffense), &Components::pnlTeam, {4, 78, halfWidth, 382}, Look::Page},
    {COMPONENT(lbTeamOther), &Components::pnlTeam, {homeLeft, 78, halfWidth, 382}, Look::Page},
    // Offense: each side's three headed lists one under another.
    {COMPONENT(lblOffenseVteam), &Components::pnlOffense, {4, 2, halfWidth, 16}, Look::Page},
    {COMPONENT(lblOffenseHteam), &Components::pnlOffense, {homeLeft, 2, halfWidth, 16}, Look::Page},
    {COMPONENT(lblOffenseVpassing), &Components::pnlOffense, {4, 20, halfWidth, 14}, Look::Page},
    {COMPONENT(lbOffenseVpassing), &Components::pnlOffense, {4, 34, halfWidth, 130}, Look::Page},
    {COMPONENT(lblOffenseHpassing), &Components::pnlOffense, {homeLeft, 20, halfWidth, 14}, Look::Page},
    {COMPONENT(lbOffenseHpassing), &Components::pnlOffense, {homeLeft, 34, halfWidth, 130}, Look::Page},
    {COMPONENT(lblOffenseVrushing), &Components::pnlOffense, {4, 168, halfWidth, 14}, Look::Page},
    {COMPONENT(lbOffenseVrushing), &Components::pnlOffense, {4, 182, halfWidth, 130}, Look::Page},
    {COMPONENT(lblOffenseHrushing), &Components::pnlOffense, {homeLeft, 168, halfWidth, 14}, Look::Page},
    {COMPONENT(lbOffenseHrushing), &Components::pnlOffense, {homeLeft, 182, halfWidth, 130}, Look::Page},
    {COMPONENT(lblOffenseVrcv), &Components::pnlOffense, {4, 316, halfWidth, 14}, Look::Page},
    {COMPONENT(lbOffenseVrcv), &Components::pnlOffense, {4, 330, halfWidth, 130}, Look::Page},
    {COMPONENT(lblOffenseHrcv), &Components::pnlOffense, {homeLeft, 316, halfWidth, 14}, Look::Page},
    {COMPONENT(lbOffenseHrcv), &Components::pnlOffense, {homeLeft, 330, halfWidth, 130}, Look::Page},
    // Defense: one wide list per team, visitor above home.
    {COMPONENT(lblDefenseVteam), &Components::pnlDefense, {4, 2, fullWidth, 16}, Look::Page},
    {COMPONENT(lblDefenseVdefense), &Components::pnlDefense, {4, 20, fullWidth, 14}, Look::Page},
    {COMPONENT(lbDefenseVdefense), &Components::pnlDefense, {4, 34, fullWidth, 190}, Look::Page},
    {COMPONENT(lblDefenseHteam), &Components::pnlDefense, {4, 230, fullWidth, 16}, Look::Page},
    {COMPONENT(lblDefenseHdefense), &Components::pnlDefense, {4, 248, fullWidth, 14}, Look::Page},
    {COMPONENT(lbDefenseHdefense), &Components::pnlDefense, {4, 262, fullWidth, 198}, Look::Page},
    // Special teams: five headed lists per side.
    {COMPONENT(lblSpecialVteam), &Components::pnlSpecial, {4, 2, halfWidth, 16}, Look::Page},
    {COMPONENT(lblSpecialHteam), &Components::pnlSpecial, {homeLeft, 2, halfWidth, 16}, Look::Page},
    {COMPONENT(lblSpecialVpunting), &Components::pnlSpecial, {4, 20, halfWidth, 14}, Look::Page},
    {COMPONENT(lbSpecialVpunting), &Components::pnlSpecial, {4, 34, halfWidth, 72}, Look::Page},
    {COMPONENT(lblSpecialHpunting), &Components::pnlSpecial, {homeLeft, 20, halfWidth, 14}, Look::Page},
    {COMPONENT(lbSpecialHpunting), &Components::pnlSpecial, {homeLeft, 34, halfWidth, 72}, Look::Page},
    {COMPONENT(lblSpecialVpret), &Components::pnlSpecial, {4, 108, halfWidth, 14}, Look::Page},
    {COMPONENT(lbSpecialVpret), &Components::pnlSpecial, {4, 122, halfWidth, 72}, Look::Page},
    {COMPONENT(lblSpecialHpret), &Components::pnlSpecial, {homeLeft, 108, halfWidth, 14}, Look::Page},
    {COMPONENT(lbSpecialHpret), &Components::pnlSpecial, {homeLeft, 122, halfWidth, 72}, Look::Page},
    {COMPONENT(lblSpecialVkret), &Components::pnlSpecial, {4, 196, halfWidth, 14}, Look::Page},
    {COMPONENT(lbSpecialVkret), &Components::pnlSpecial, {4, 210, halfWidth, 72}, Look::Page},
    {COMPONENT(lblSpecialHkret), &Components::pnlSpecial, {homeLeft, 196, halfWidth, 14}, Look::Page},
    {COMPONENT(lbSpecialHkret), &Components::pnlSpecial, {homeLeft, 210, halfWidth, 72}, Look::Page},
    {COMPONENT(lblSpecialViret), &Components::pnlSpecial, {4, 284, halfWidth, 14}, Look::Page},
    {COMPONENT(lbSpecialViret), &Components::pnlSpecial, {4, 298, halfWidth, 72}, Look::Page},
    {COMPONENT(lblSpecialHiret), &Components::pnlSpecial, {homeLeft, 284, halfWidth, 14}, Look::Page},
    {COMPONENT(lbSpecialHiret), &Components::pnlSpecial, {homeLeft, 298, halfWidth, 72}, Look::Page},
    {COMPONENT(lblSpecialVfga), &Components::pnlSpecial, {4, 372, halfWidth, 14}, Look::Page, " Field goal attempts "},
    {COMPONENT(lbSpecialVfga), &Components::pnlSpecial, {4, 386, halfWidth, 72}, Look::Page},
    {COMPONENT(lblSpecialHfga),
     &Components::pnlSpecial,
     {homeLeft, 372, halfWidth, 14},
     Look::Page,
     " Field goal attempts "},
    {COMPONENT(lbSpecialHfga), &Components::pnlSpecial, {homeLeft, 386, halfWidth, 72}, Look::Page},
    // Drive charts: the home team's under the visitor's; placeDriveChartsAsText
    // gives the lists their heights and the home team's their tops.
    {COMPONENT(lblDrivesVteam), &Components::pnlDrives, {4, 2, fullWidth, 16}, Look::Page},
    {COMPONENT(lblDrivesVdrives), &Components::pnlDrives, {4, 20, fullWidth, 14}, Look::Page},
    {COMPONENT(lbDrivesVdrives), &Components::pnlDrives, {4, 34, fullWidth, 0}, Look::DriveChart},
    {COMPONENT(lblDrivesHteam), &Components::pnlDrives, {4, 0, fullWidth, 16}, Look::Page},
    {COMPONENT(lblDrivesHdrives), &Components::pnlDrives, {4, 0, fullWidth, 14}, Look::Page},
    {COMPONENT(lbDrivesHdrives), &Components::pnlDrives, {4, 0, fullWidth, 0}, Look::DriveChart},
    // Play-by-play: the quarter, its buttons, the plays.
    {COMPONENT(lblPlays), &Components::pnlPlays, {4, 2, 420, 26}, Look::PageTitle},
    {COMPONENT(btn1st), &Components::pnlPlays, {440, 4, 64, 22}, Look::Button, "1st"},
    {COMPONENT(btn2nd), &Components::pnlPlays, {508, 4, 64, 22}, Look::Button, "2nd"},
    {COMPONENT(btn3rd), &Components::pnlPlays, {576, 4, 64, 22}, Look::Button, "3rd"},
    {COMPONENT(btn4th), &Components::pnlPlays, {644, 4, 64, 22}, Look::Button, "4th"},
    {COMPONENT(btnOt), &Components::pnlPlays, {712, 4, 64, 22}, Look::Button, "OT"},
    {COMPONENT(lbPlays), &Components::pnlPlays, {4, 32, fullWidth, 428}, Look::Marked},
};

#undef COMPONENT

// The status label is an ElidedLabel with no bounds and no font of its own; the status row's
// layout sizes it. Every other label gets its table bounds, top-left alignment and lookFont.
QLabel* makePageLabel(QWidget* parent, const Row& row)
{
    if (row.look == Look::Status) {
        // The status line takes the room beside the buttons, whatever its text.
        auto* status = new ElidedLabel(parent);
        status->setObjectName(row.name);
        status->setText(toQString(row.text));
        return status;
    }
    QLabel* label = makeLabel(parent, row.name, row.text, row.bounds);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(lookFont(row.look));
    return label;
}

// Each list gets one of two delegates, parented to the list, with the row height its look calls
// for.
QListWidget* makeList(QWidget* parent, const Row& row, const DriveTextSize& driveText)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(row.name);
    // A list with a null bound is left for a layout to place.
    if (!row.bounds.isNull())
        list->setGeometry(row.bounds);
    // Drive chart lists use the zoom's font size; every other list uses 8-point bold fixed pitch,
    // which keeps the columns aligned.
    list->setFont(fixedPitchFont(row.look == Look::DriveChart ? driveText.fontSize : 8, true));
    // Uniform item sizes lets the view take one row's size for all rows instead of measuring each.
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Only the owner-drawn (Marked) lists, the scoring summary and the plays, get a frame.
    list->setFrameShape(row.look == Look::Marked ? QFrame::StyledPanel : QFrame::NoFrame);
    // For example, a Marked list gets rows 14 high, a drive chart list the zoom's
    // driveText.itemHeight, and any other list 12.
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
    // With TabFocus, the buttons take focus only through the Tab key, not from a mouse click.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QPlainTextEdit* makePageMemo(QWidget* parent, const Row& row)
{
    // The memo uses the same 8-point bold fixed-pitch face as the lists.
    QPlainTextEdit* memo = makeMemo(parent, row.name, row.bounds);
    memo->setFont(fixedPitchFont(8, true));
    return memo;
}

// Rows are built in array order, which is the order the widgets are created in. For each row,
// std::visit picks the Maker overload matching the member pointer's type; that overload makes the
// widget under the row's parent and stores it in parts through the member pointer.
template <size_t count> void build(Components& parts, const Row (&rows)[count], const DriveTextSize& driveText)
{
    struct Maker {
        Components& parts;
        const Row& row;
        const DriveTextSize& driveText;
        // The parent is read when the row is visited, so a row must come after the one that makes
        // its parent.
        QWidget* parent() const { return parts.*row.parent; }
        void operator()(QLabel* Components::*m) const { parts.*m = makePageLabel(parent(), row); }
        void operator()(QListWidget* Components::*m) const { parts.*m = makeList(parent(), row, driveText); }
        void operator()(QPushButton* Components::*m) const { parts.*m = makePageButton(parent(), row); }
        void operator()(QPlainTextEdit* Components::*m) const { parts.*m = makePageMemo(parent(), row); }
    };
    for (const Row& row : rows)
        std::visit(Maker{parts, row, driveText}, row.member);
}

QWidget* makePanel(QWidget* parent, const char* name, int height)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    // Only the height is fixed; the width follows the window through the column layout.
    panel->setFixedHeight(height);
    return panel;
}

void finishScoreboard(Components& parts)
{
    // Every scoreboard label gets white text first, and lblPaused is then recoloured yellow.
    // Reversing the two steps would leave it white.
    for (QLabel* label : parts.pnlTop->findChildren<QLabel*>())
        colourWidget(label, std::nullopt, clWhite);
    colourWidget(parts.lblPaused, std::nullopt, clYellow);
    parts.lblPaused->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The pause notice starts hidden.
    parts.lblPaused->hide();
    // The last play wraps within its 30-pixel height rather than running off the board.
    parts.lblBoardLastPlay->setWordWrap(true);
}

// The status label, then the buttons at their widths.
void arrangeStatusLine(Components& parts)
{
    auto* row = new QHBoxLayout(parts.pnlBot);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    // Stretch 1 gives the status label all the width the buttons leave.
    row->addWidget(parts.lblInfo, 1);
    for (QPushButton* button : {parts.btnPause, parts.btnColors, parts.btnUpdate, parts.btnPrint, parts.btnCopy,
                                parts.btnMinus, parts.btnPlus, parts.btnHelp}) {
        // Captions longer than one character get 56 pixels; "-" and "+" get 28. For example,
        // "Pause" gets 56.
        button->setFixedWidth(button->text().size() > 1 ? 56 : 28);
        row->addWidget(button);
    }
}

void buildPages(Components& parts)
{
    for (const PageRow& row : pageRows) {
        // The page is made without a parent; addTab gives it one.
        QWidget* page = parts.*row.page = new QWidget;
        page->setObjectName(row.name);
        parts.pageControl->addTab(page, row.caption);
        // A page without a panel, Stats, keeps its content directly on the page.
        if (row.panel == nullptr)
            continue;
        QWidget* panel = parts.*row.panel = new QWidget(page);
        panel->setObjectName(row.panelName);
        // A zero-margin layout keeps the panel filling the page as the page resizes. The panel's
        // children keep their fixed bounds inside it.
        auto* fill = new QVBoxLayout(page);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(panel);
    }
}

} // namespace

// Each panel is made before the rows that name it as parent, and the scoreboard is coloured only
// after its labels exist. The window's column stacks the board, the tab widget with stretch 1, and
// the status bar.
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

    // Pages and panels come before their content rows.
    buildPages(parts);
    build(parts, pageContentRows, driveText);
    // The period and quarter titles, navy on white.
    for (QWidget* title : {parts.lblTeamQuarter, parts.lblPlays})
        colourWidget(title, clWhite, clNavy);
    // This runs last, once all six drive chart widgets exist, to give the lists their heights and
    // the home team's widgets their tops.
    placeDriveChartsAsText(parts, driveText.itemHeight);
}

// Each widget's top is the bottom of the one above plus a gap. With itemHeight 12, each list is
// 132 high. The visitor list sits at 20 + 14 = 34. The home label goes to 34 + 132 + 5 = 171, its
// heading to 171 + 16 + 2 = 189, and its list to 189 + 14 = 203.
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
    // A null widget is ignored. A nullopt colour leaves that part of the palette as it was.
    if (widget == nullptr)
        return;
    QPalette pal = widget->palette();
    // The background is set on both Window (labels, panels) and Base (lists, text edits). Auto
    // fill makes the background actually paint.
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
    // The panels, the team-name labels, the scoring line, the plays title and the two owner-drawn
    // lists take the page colour as background; their text colour is left alone.
    for (QWidget* w : std::initializer_list<QWidget*>{
             parts.pnlSummary,      parts.pnlScoring,      parts.pnlTeam,          parts.pnlOffense,
             parts.pnlDefense,      parts.pnlSpecial,      parts.pnlDrives,        parts.pnlPlays,
             parts.lblScoringLine,  parts.lblPlays,        parts.lblOffenseVteam,  parts.lblOffenseHteam,
             parts.lblDefenseVteam, parts.lblDefenseHteam, parts.lblSpecialVteam,  parts.lblSpecialHteam,
             parts.lblDrivesVteam,  parts.lblDrivesHteam,  parts.lbScoringSummary, parts.lbPlays})
        colourWidget(w, palette.pageColor, std::nullopt);

    // The visitor's headings swap the side's colours, background from visTextColor and text from
    // visBackColor, so they stand out from the lists below them.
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

    // The visitor's lists use the side's colours as named: visBackColor for the background,
    // visTextColor for the text.
    for (QWidget* w : std::initializer_list<QWidget*>{
             parts.lbVroster, parts.lbOffenseVpassing, parts.lbOffenseVrushing, parts.lbOffenseVrcv,
             parts.lbDefenseVdefense, parts.lbSpecialVpunting, parts.lbSpecialVpret, parts.lbSpecialVkret,
             parts.lbSpecialViret, parts.lbSpecialVfga, parts.lbDrivesVdrives})
        colourWidget(w, palette.visBackColor, palette.visTextColor);
    // The home lists, and the Team page's two lists with them, take the home colours.
    for (QWidget* w : std::initializer_list<QWidget*>{
             parts.lbHroster, parts.lbOffenseHpassing, parts.lbOffenseHrushing, parts.lbOffenseHrcv,
             parts.lbDefenseHdefense, parts.lbSpecialHpunting, parts.lbSpecialHpret, parts.lbSpecialHkret,
             parts.lbSpecialHiret, parts.lbSpecialHfga, parts.lbDrivesHdrives, parts.lbTeamOffense, parts.lbTeamOther})
        colourWidget(w, palette.homeBackColor, palette.homeTextColor);

    // These three headings are drawn white on black, whatever the palette.
    for (QWidget* w :
         std::initializer_list<QWidget*>{parts.lblScoringSummary, parts.lblTeamOffense, parts.lblTeamOther})
        colourWidget(w, clBlack, clWhite);
}

} // namespace velmora
