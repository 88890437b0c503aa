/*
 * Shows one help file in a read-only rich-text window and prints it through a replaceable hook.
 * ShowHelpFile reads the file, turns it with readRtf into memoHelp's document and shows the
 * window. The right-click menu's Print action hands that same document to helpPrinter(). centre
 * places the window over the main window when one is set, and otherwise over the primary screen.
 */
#include "viewer/ui/HelpWindow.h"

#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Printing.h"
#include "viewer/RtfReader.h"
#include "viewer/ui/RtfTextDocument.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <stdexcept>

namespace velmora {

TformHelp* formHelp = nullptr;

Hook<HelpPrinter>& helpPrinter()
{
    // A function-local static is built on first use, so Print1Click and a test that swaps the
    // printer share this one instance.
    static Hook<HelpPrinter> hook(printHelpOnDefaultPrinter);
    return hook;
}

std::string printHelpOnDefaultPrinter(const QTextDocument& document, const std::string& jobTitle)
{
    DefaultPrinter job(jobTitle, "velmora-help.pdf");
    // A job that cannot start, or that fails while printing, ends in the same error.
    if (!job.canStart())
        throw std::runtime_error("Printing failed: " + jobTitle);
    document.print(&job.printer());
    if (job.failed())
        throw std::runtime_error("Printing failed: " + jobTitle);
    return job.pdfWritten();
}

TformHelp::TformHelp(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("formHelp");
    setWindowTitle("Velmora Help");
    resize(620, 480);

    memoHelp = new QTextEdit(this);
    memoHelp->setObjectName("memoHelp");
    memoHelp->setReadOnly(true);
    memoHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoHelp->setTabStopDistance(48);
    // A custom policy stops the text box's own menu; memoHelpContextMenu opens popMemo instead.
    memoHelp->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memoHelp);

    popMemo = new QMenu(this);
    popMemo->setObjectName("popMemo");
    Print1 = popMemo->addAction("Print");
    Print1->setObjectName("Print1");

    connect(memoHelp, &QTextEdit::customContextMenuRequested, this, &TformHelp::memoHelpContextMenu);
    connect(Print1, &QAction::triggered, this, &TformHelp::Print1Click);
}

void TformHelp::ShowHelpFile(const std::string& fileName)
{
    // A path that is missing or is not a regular file gives no content and is not read; the throw
    // leaves the old text in place.
    const auto content = isRegularFile(fileName) ? readWholeFile(fileName) : std::nullopt;
    if (!content)
        throw std::runtime_error(cannotOpenFileText(fileName, "No such file or it cannot be read."));
    fillTextDocument(*memoHelp->document(), readRtf(*content));
    memoHelp->moveCursor(QTextCursor::Start);
    // Only a hidden window is centred, so an open one keeps where the user moved it.
    if (!isVisible())
        centre();
    show();
    raise();
    activateWindow();
}

void TformHelp::Print1Click()
{
    // One box: where the help went.
    const std::string pdf = helpPrinter()(*memoHelp->document(), "Velmora Help");
    showMessage(pdf.empty() ? "Printing velmora help" : printedToPdfText("the help text", pdf), "Velmora");
}

void TformHelp::memoHelpContextMenu(const QPoint& pos)
{
    // pos is given in viewport coordinates, so it is mapped from the viewport.
    popMemo->popup(memoHelp->viewport()->mapToGlobal(pos));
}

void TformHelp::centre()
{
    QRect area;
    // A QPointer reads as null once the main window is deleted, and the screen is used then.
    if (centreOn_)
        area = centreOn_->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // With neither a window nor a screen the area is invalid and the window stays put. Example:
    // area (0,0,1920×1080) has centre (959,539), the 620×480 rect has centre (309,239), so the
    // window moves to (650,300).
    if (area.isValid())
        move(area.center() - rect().center());
}

} // namespace velmora
