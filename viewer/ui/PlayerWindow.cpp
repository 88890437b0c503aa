/*
 * Builds the player sheet: two captioned read-only text boxes and Print, Copy and Done buttons at
 * fixed places. Each fill asks pages::playerSheetPage for the sheet of the kept side and uniform.
 * It passes the followed viewer's game view, or the game reader with a default state when there is
 * no viewer, together with the season and career readers. The sheet then goes through a
 * PageComponents made once every child exists. followViewer puts a refill callback on the viewer
 * that runs only while the sheet is shown; the destructor takes it off again. Showing the window
 * applies the viewer's page colour and gives Done the focus.
 */
#include "viewer/ui/PlayerWindow.h"

#include "gamedata/CareerReader.h"
#include "gamedata/GameReader.h"
#include "gamedata/SeasonReader.h"
#include "platform/MessageBox.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Color.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/WidgetKit.h"
#include "viewer/pages/PlayerSheetPage.h"
#include "viewer/ui/PageComponents.h"
#include "viewer/ui/ViewerWindow.h"
#include "viewer/ui/WindowPrinting.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextCursor>
#include <stdexcept>

namespace velmora {

TformPlayer* formPlayer = nullptr;

namespace {

constexpr char messageCaption[] = "Velmora";

QPlainTextEdit* makeSheetMemo(QWidget* parent, const char* name, const QRect& bounds, const QFont& font)
{
    QPlainTextEdit* memo = makeMemo(parent, name, bounds);
    memo->setFont(font);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

// Text for the clipboard: its lines end with CR LF.
std::string clipboardText(QString text)
{
    text.replace(QChar::ParagraphSeparator, '\n');
    text.replace('\n', "\r\n");
    return fromQString(text);
}

void copyOrThrow(const QString& text)
{
    // A failed write raises an error instead of showing the success message.
    if (!setClipboardText(clipboardText(text)))
        throw std::runtime_error("The clipboard cannot be written to.");
}

} // namespace

TformPlayer::TformPlayer(QWidget* parent)
    : QWidget(parent, Qt::Window), seasons_(&formLoadSeason), careers_(&formLoadCareer)
{
    setObjectName("formPlayer");
    setWindowTitle(pages::playerSheetCaption);
    resize(640, 480);

    // A copy of the window's own font, used bold for both captions and for Done.
    QFont bold = font();
    bold.setBold(true);
    lblGameStats = makeLabel(this, "lblGameStats", pages::gameStatsCaption, {8, 8, 624, 16});
    lblGameStats->setFont(bold);
    memoStats = makeSheetMemo(this, "memoStats", {8, 26, 624, 210}, fixedPitchFont(8, true));
    lblPlays = makeLabel(this, "lblPlays", pages::gamePlaysCaption, {8, 242, 624, 16});
    lblPlays->setFont(bold);
    memoPlays = makeSheetMemo(this, "memoPlays", {8, 260, 624, 172}, arialFont(8));
    memoPlays->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnPrint = makeButton(this, "btnPrint", "Print", {8, 444, 75, 25});
    btnCopy = makeButton(this, "btnCopy", "Copy", {91, 444, 75, 25});
    btnDone = makeButton(this, "btnDone", "Done", {557, 444, 75, 25});
    btnDone->setFont(bold);

    connect(btnPrint, &QPushButton::clicked, this, &TformPlayer::btnPrintClick);
    connect(btnCopy, &QPushButton::clicked, this, &TformPlayer::btnCopyClick);
    connect(btnDone, &QPushButton::clicked, this, &TformPlayer::btnDoneClick);
    // Esc presses Done, as the cancel button of the window.
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(cancel, &QShortcut::activated, btnDone, &QPushButton::click);

    // Made last, because PageComponents records the children by objectName as they stand when it
    // is built.
    components_ = std::make_unique<PageComponents>(*this);
    // Centres the window on the primary screen; with no screen it stays where Qt puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TformPlayer::~TformPlayer()
{
    // viewer_ is a QPointer and reads null once the viewer is gone; clearing refreshPlayer stops a
    // living viewer from calling this destroyed sheet.
    if (viewer_)
        viewer_->refreshPlayer = {};
    if (formPlayer == this)
        formPlayer = nullptr;
}

void TformPlayer::followViewer(TformViewer& viewer)
{
    viewer_ = &viewer;
    viewer.playerSheet = this;
    // The callback captures this, so the destructor must clear it; a hidden sheet is not refilled.
    viewer.refreshPlayer = [this] {
        if (isVisible())
            RefreshPlayer();
    };
}

void TformPlayer::setHistory(const TformLoadSeason& seasons, const TformLoadCareer& careers)
{
    seasons_ = &seasons;
    careers_ = &careers;
}

pages::GameView TformPlayer::gameView() const
{
    return viewer_ ? viewer_->gameView() : pages::gameViewOf(formLoadGame, pages::ViewerState{});
}

void TformPlayer::fill(bool withCaption)
{
    const pages::PlayerSheet sheet =
        pages::playerSheetPage(gameView(), pages::PlayerHistory{*seasons_, *careers_}, team, uniform);
    components_->apply(sheet.page);
    if (withCaption)
        setWindowTitle(toQString(sheet.caption));
}

void TformPlayer::ShowPlayer(int side, const std::string& uniformText)
{
    // Any side other than 0 is taken as 1.
    team = side == 0 ? 0 : 1;
    uniform = uniformText;
    // A newly opened player starts at the top; RefreshPlayer skips this, so a refill keeps the
    // reader's place.
    components_->startAtTop();
    fill(true);
    show();
    raise();
    activateWindow();
}

void TformPlayer::RefreshPlayer()
{
    fill(false);
}

void TformPlayer::FormShow()
{
    if (viewer_) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, toQColor(viewer_->pageColor));
        setPalette(pal);
        setAutoFillBackground(true);
    }
    btnDone->setFocus();
}

void TformPlayer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TformPlayer::btnPrintClick()
{
    printWindow(*this, playerSheetPdfFile, "the player sheet", "Printing screen to the default printer.");
}

void TformPlayer::btnCopyClick()
{
    // The cursor copy keeps its old position. Without a selection, the whole text is read through
    // selectAll, and the copy, moved to 0, is put back so that nothing stays selected.
    QTextCursor cursor = memoPlays->textCursor();
    if (cursor.hasSelection()) {
        copyOrThrow(cursor.selectedText());
        showMessage("Selected play text copied to the clipboard.", messageCaption);
        return;
    }
    memoPlays->selectAll();
    const QString all = memoPlays->textCursor().selectedText();
    cursor.setPosition(0);
    memoPlays->setTextCursor(cursor);
    copyOrThrow(all);
    showMessage("Play text copied to the clipboard.", messageCaption);
}

void TformPlayer::btnDoneClick()
{
    hide();
}

} // namespace velmora
