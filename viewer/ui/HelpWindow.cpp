#include "viewer/ui/HelpWindow.h"

#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/qt/Encoding.h"
#include "viewer/RtfReader.h"
#include "viewer/ui/RtfTextDocument.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <stdexcept>

TformHelp* formHelp = nullptr;

namespace {

HelpPrintFunction& printFunction()
{
    static HelpPrintFunction print = printHelpOnDefaultPrinter;
    return print;
}

} // namespace

HelpPrintFunction setHelpPrintFunction(HelpPrintFunction print)
{
    HelpPrintFunction previous = std::move(printFunction());
    printFunction() = print ? std::move(print) : HelpPrintFunction(printHelpOnDefaultPrinter);
    return previous;
}

void printHelpOnDefaultPrinter(const QTextDocument& document, const std::string& jobTitle)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(toQString(jobTitle));
    QString pdfPath;
    if (QPrinterInfo::defaultPrinter().isNull()) {
        pdfPath = QDir::current().absoluteFilePath("velmora-help.pdf");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error)
        throw std::runtime_error("Printing failed: " + jobTitle);
    if (!pdfPath.isEmpty())
        showMessage("No printer is installed: the help text was printed to " + fromQString(pdfPath), "Velmora");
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
    const auto content = isRegularFile(fileName) ? readWholeFile(fileName) : std::nullopt;
    if (!content)
        throw std::runtime_error("Cannot open file \"" + fileName + "\". No such file or it cannot be read.");
    fillTextDocument(*memoHelp->document(), readRtf(*content));
    memoHelp->moveCursor(QTextCursor::Start);
    if (!isVisible())
        centre();
    show();
    raise();
    activateWindow();
}

void TformHelp::Print1Click()
{
    printFunction()(*memoHelp->document(), "Velmora Help");
    showMessage("Printing velmora help", "Velmora");
}

void TformHelp::memoHelpContextMenu(const QPoint& pos)
{
    popMemo->popup(memoHelp->viewport()->mapToGlobal(pos));
}

void TformHelp::centre()
{
    QRect area;
    if (centreOn_)
        area = centreOn_->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
}
