/*
 * Shows a report's text lines in a window that paints them through the report renderer. Scroll
 * bars choose the first line and column drawn, and buttons print, copy, save, edit and close. The
 * lines are read once at construction. reportView hands them to the renderer together with the
 * font, margins and scroll positions, so the screen and the printer paint from the same view. Edit
 * mode swaps the painting for a text box and rebuilds the lines from its text on Done. Missing
 * images found while painting are told after the paint, once per path.
 */
#include "reports/ui/ReportWindow.h"

#include "common/qt/WindowPlacement.h"
#include "platform/MessageBox.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Printing.h"
#include "platform/qt/WidgetKit.h"
#include "reports/MainSettings.h"
#include "reports/ReportWindowSettings.h"
#include "reports/markup/ReportMarkup.h"
#include "reports/ui/QtReportCanvas.h"
#include "reports/ui/ReportPrinting.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace dunmarsh {

TformReport* formReport = nullptr;

namespace {

// Key under which the window's placement is saved on close and restored when the window becomes
// active.
constexpr const char* placementName = "Report";
constexpr int designedWidth = 696;
constexpr int designedHeight = 480;
// The horizontal bar always runs from 0 to this, whatever the report's width.
constexpr int horizontalRange = 132;
constexpr int largeStep = 20;

// Turns a failed read into an exception naming the file, so the constructor stops before any
// window exists.
GalList<std::string> readLinesOrThrow(const std::string& fileName)
{
    GalList<std::string> lines;
    if (!readReportLines(fileName, lines))
        throw std::runtime_error("Cannot open file \"" + fileName + "\". No such file or it cannot be read.");
    return lines;
}

} // namespace

TformReport::TformReport(QWidget* owner, const GalList<std::string>* lines, const std::string& fileName,
                         const std::string& caption)
    : QWidget(owner, Qt::Window)
{
    // A name of "0" counts as no file, the same as an empty name; the lines then come from the
    // list given, or the report is empty when the list is null.
    const std::string name = fileName == "0" ? std::string() : fileName;
    // Read first: a file that cannot be read makes no window.
    if (!name.empty()) {
        reportLines = readLinesOrThrow(name);
    } else if (lines != nullptr) {
        for (const std::string& line : *lines)
            reportLines.add(line);
    }
    reportFileName = name;

    setObjectName("formReport");
    setWindowTitle(toQString(caption));
    createControls();

    const ReportWindowSettings settings = readReportWindowSettings();
    fontName = settings.fontName;
    boldAll = settings.boldAll;
    topMargin = settings.topMargin;
    leftMargin = settings.leftMargin;
    // The saved size is used only when both sides are positive; otherwise the window opens at 696
    // by 480.
    if (settings.windowHeight > 0 && settings.windowWidth > 0)
        resize(settings.windowWidth, settings.windowHeight);
    else
        resize(designedWidth, designedHeight);
    layoutControls();

    if (!reportFileName.empty())
        labelFilename->setText(fromPathBytes(reportFileName).toLower());

    const ReportCounts counts = countReport(reportLines);
    pageCount = counts.pages;
    printableLineCount = counts.printableLines;
    labelLines->setText(toQString(reportCountLabel(counts)));

    scrollHoriz->setRange(0, horizontalRange);
    scrollHoriz->setPageStep(largeStep);
    // A report without printable lines still gets a valid range, 0 to 0.
    const int lastLine = std::max(printableLineCount - 1, 0);
    scrollVert->setRange(0, lastLine);
    scrollVert->setPageStep(lastLine > largeStep ? largeStep : 1);

    connect(scrollVert, &QScrollBar::valueChanged, this, &TformReport::scrollVertChange);
    connect(scrollHoriz, &QScrollBar::valueChanged, this, &TformReport::scrollHorizChange);
    connect(btnPrint, &QPushButton::clicked, this, &TformReport::btnPrintClick);
    connect(btnCopy, &QPushButton::clicked, this, &TformReport::btnCopyClick);
    connect(btnSave, &QPushButton::clicked, this, &TformReport::btnSaveClick);
    connect(btnEdit, &QPushButton::clicked, this, &TformReport::btnEditClick);
    connect(btnClose, &QPushButton::clicked, this, &TformReport::btnCloseClick);
}

TformReport::~TformReport() = default;

void TformReport::createControls()
{
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    panelTop = new QWidget(this);
    panelTop->setObjectName("panelTop");
    QPalette face = panelTop->palette();
    face.setColor(QPalette::Window, QPalette().color(QPalette::Button));
    panelTop->setPalette(face);
    panelTop->setAutoFillBackground(true);

    // Buttons are 64 wide with 2 pixels between them, so their left edges fall at 2, 68, 134, 200
    // and 266.
    auto button = [this](const char* name, const char* caption, int left) {
        return makeButton(panelTop, name, caption, QRect(left, 1, 64, panelHeight - 2));
    };
    btnPrint = button("btnPrint", "&Print", 2);
    btnCopy = button("btnCopy", "&Copy", 68);
    btnSave = button("btnSave", "&Save", 134);
    btnEdit = button("btnEdit", "&Edit", 200);
    btnClose = button("btnClose", "E&xit", 266);

    labelLines = makeLabel(panelTop, "labelLines", "", QRect());
    labelFilename = makeLabel(panelTop, "labelFilename", "", QRect());

    scrollVert = new QScrollBar(Qt::Vertical, this);
    scrollVert->setObjectName("scrollVert");
    scrollHoriz = new QScrollBar(Qt::Horizontal, this);
    scrollHoriz->setObjectName("scrollHoriz");

    memoEdit = new QPlainTextEdit(this);
    memoEdit->setObjectName("memoEdit");
    memoEdit->hide();
    QPalette yellow = memoEdit->palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    memoEdit->setPalette(yellow);
    // The edit box uses the report's font lookup, so a machine without that family gets a
    // fixed-pitch substitute.
    memoEdit->setFont(QtReportCanvas::qtFont({"Lucida Sans Typewriter", 10, false}));
    memoEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab types into the text instead of moving focus.
    memoEdit->setTabChangesFocus(false);
    // Long lines stay unwrapped, so columns keep lining up as in the report.
    memoEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TformReport::layoutControls()
{
    const int w = width();
    const int h = height();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    panelTop->setGeometry(0, 0, w, panelHeight);
    labelLines->setGeometry(340, 4, 170, panelHeight - 8);
    // The filename label takes what lies right of 520 pixels; on a narrower window its width is 0,
    // never negative.
    labelFilename->setGeometry(515, 4, std::max(w - 520, 0), panelHeight - 8);
    // The bottom scroll bar across the window, the right one between the panel and the bottom bar.
    scrollHoriz->setGeometry(0, h - bar, w, bar);
    scrollVert->setGeometry(w - bar, panelHeight, bar, std::max(h - panelHeight - bar, 0));
    // The edit box covers everything under the panel, including the scroll bars' places; the bars
    // are hidden while it shows.
    memoEdit->setGeometry(0, panelHeight, w, std::max(h - panelHeight, 0));
}

// The view points at reportLines rather than copying them, so it is only good while this window
// and its lines last.
ReportView TformReport::reportView() const
{
    ReportView view;
    view.lines = &reportLines;
    view.fontName = fontName;
    view.boldAll = boldAll;
    view.topMargin = topMargin;
    view.leftMargin = leftMargin;
    view.verticalPosition = scrollVert->value();
    view.horizontalPosition = scrollHoriz->value();
    view.panelHeight = panelHeight;
    return view;
}

// Painting and printing both pass noteBadImage, so an unreadable image is reported the same way in
// both.
void TformReport::PaintReport(ReportCanvas& canvas, PaintMode mode, int page)
{
    ::PaintReport(canvas, reportView(), mode, page, [this](const std::string& path) { noteBadImage(path); });
}

void TformReport::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // The screen always shows page 1 in screen mode, starting from the scroll bars' positions.
    painter.fillRect(rect(), Qt::white);
    QtReportCanvas canvas(painter);
    PaintReport(canvas, PaintMode::Screen, 1);
}

void TformReport::noteBadImage(const std::string& path)
{
    // A path already noted in this window's life is ignored: each image is told at most once.
    if (!toldImages_.insert(path).second)
        return;
    // Only the first pending path starts the timer; paths noted before it fires join the same
    // batch.
    pendingImages_.push_back(path);
    // Never a message box inside a paint: tell after it.
    if (pendingImages_.size() == 1)
        QTimer::singleShot(0, this, &TformReport::tellBadImages);
}

void TformReport::tellBadImages()
{
    std::vector<std::string> paths;
    // The list is emptied before any box shows, so a paint during a box's own event loop starts a
    // new batch.
    paths.swap(pendingImages_);
    for (const std::string& path : paths)
        showMessage(badImageText(path), dunmarshTitle, MsgIcon::Warning);
}

void TformReport::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void TformReport::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Runs on every activation, not only the first.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TformReport::FormActivate()
{
    restoreWindowPlacement(*this, placementName);
}

void TformReport::closeEvent(QCloseEvent* event)
{
    saveWindowPlacement(*this, placementName);
    // The lines are freed; the window object itself stays until the application quits.
    reportLines.free();
    event->accept();
}

void TformReport::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Exit would throw the unfinished edit away: one key must not.
        if (!editMode)
            btnClose->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused button takes Enter; anywhere else it presses Exit.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused != nullptr && focused->isEnabled())
            focused->click();
        else
            btnClose->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TformReport::wheelEvent(QWheelEvent* event)
{
    // While editing, the wheel gets the default handling rather than moving the hidden bars.
    if (editMode) {
        QWidget::wheelEvent(event);
        return;
    }
    // The body moves as its scroll bars move under the wheel, by their steps.
    const QPoint turn = event->angleDelta();
    // A turn that is more sideways than up or down goes to the horizontal bar. The bar moves by
    // its own steps, and its valueChanged repaints the report.
    QScrollBar* bar = std::abs(turn.x()) > std::abs(turn.y()) ? scrollHoriz : scrollVert;
    QCoreApplication::sendEvent(bar, event);
}

void TformReport::scrollVertChange()
{
    // Once scrolling starts, the position label replaces the counts shown at construction.
    labelLines->setText(toQString(reportPositionLabel(scrollVert->value(), printableLineCount)));
    update();
}

void TformReport::scrollHorizChange()
{
    update();
}

void TformReport::btnPrintClick()
{
    // The job is named by the window's caption, any PDF name comes from the report's file name,
    // and the orientation comes from the command that opened the window.
    DefaultPrinter job(fromQString(windowTitle()), reportPdfFileName(reportFileName),
                       printLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrinter& printer = job.printer();
    setReportPrintMargins(printer);
    // The dialog offers pages 1 to pageCount; cancelling prints nothing.
    const auto choice = printDialog()(printer, 1, pageCount, this);
    if (!choice)
        return;
    const std::vector<int> sheets =
        takeReportPrintSheets(printer, resolvePrintRange(choice->fromPage, choice->toPage, pageCount));

    QPainter painter;
    // Either the job or the painter failing to start ends the print with an error box and no pages
    // drawn.
    if (!job.canStart() || !painter.begin(&printer)) {
        showMessage("Printing failed: the printer could not be started.", dunmarshTitle, MsgIcon::Error);
        return;
    }
    // The painter's origin is the corner of the page inside its margins.
    const QRectF area(0, 0, printer.width(), printer.height());
    const auto newSheet = [&printer] { printer.newPage(); };
    printReportSheets(painter, area, reportView(), sheets, newSheet,
                      [this](const std::string& path) { noteBadImage(path); });
    painter.end();

    if (job.failed())
        showMessage("Printing failed.", dunmarshTitle, MsgIcon::Error);
    else if (const std::string pdf = job.pdfWritten(); !pdf.empty())
        showMessage(printedToPdfText("the report", pdf), dunmarshTitle);
    // Images missed while printing are told now, not on the timer, which will then find an empty
    // list.
    tellBadImages();
}

void TformReport::btnCopyClick()
{
    setClipboardText(reportCopyText(reportLines));
}

void TformReport::btnSaveClick()
{
    // The dialog opens in the last folder saved to, with a name taken from the report's file name.
    const SaveDialogRequest request{"Save text to file", readReportSaveDir(), reportFileNamePart(reportFileName)};
    const auto chosen = saveFileDialog()(request, this);
    if (!chosen)
        return;
    // saveReportLines gives failure text or nothing, and the folder is remembered only after a
    // successful save.
    if (const auto failure = saveReportLines(*chosen, reportLines)) {
        showMessage(*failure, dunmarshTitle, MsgIcon::Error);
        return;
    }
    writeReportSaveDir(reportFolderPart(*chosen));
}

void TformReport::btnEditClick()
{
    editMode = !editMode;
    if (editMode) {
        btnEdit->setText("&Done");
        scrollVert->hide();
        scrollHoriz->hide();
        // Print, Copy and Save read reportLines, which still hold the text from before the edit,
        // so they stay off until Done.
        btnPrint->setEnabled(false);
        btnCopy->setEnabled(false);
        btnSave->setEnabled(false);
        QStringList texts;
        for (const std::string& line : reportLines)
            texts.append(toQString(line));
        memoEdit->clear();
        memoEdit->setPlainText(texts.join('\n'));
        memoEdit->moveCursor(QTextCursor::Start);
        layoutControls();
        memoEdit->show();
        memoEdit->raise();
        memoEdit->setFocus();
        return;
    }
    memoEdit->hide();
    btnEdit->setText("&Edit");
    scrollVert->show();
    scrollHoriz->show();
    btnPrint->setEnabled(true);
    btnCopy->setEnabled(true);
    btnSave->setEnabled(true);
    // Done replaces the lines with the box's text split at each line break; an emptied box gives
    // no lines rather than one empty line.
    reportLines.free();
    const QString text = memoEdit->toPlainText();
    if (!text.isEmpty()) {
        for (const QString& line : text.split('\n'))
            reportLines.add(fromQString(line));
    }
    memoEdit->clear();
    update();
}

void TformReport::btnCloseClick()
{
    // Clearing the box first drops any unfinished edit, so it is not kept after the window closes.
    memoEdit->clear();
    close();
}

TformReport* openReportWindow(const std::string& path, const std::string& caption, bool printLandscape)
{
    // With no owner the window is top-level. An unreadable path throws from the constructor, so no
    // window is made or returned.
    auto* window = new TformReport(nullptr, nullptr, path, caption);
    window->printLandscape = printLandscape;
    // Closing only hides a report window; the application releases it when it quits.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    window->show();
    return window;
}

} // namespace dunmarsh
