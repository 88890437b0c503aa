/*
 * Puts the Qt print and save dialogs and the clipboard behind the functions the report window
 * calls. Each dialog is held in a function-local static std::function that starts as the Qt
 * version. The set functions swap in a replacement and hand back the one they replaced, and the
 * show functions call whatever is installed.
 */
#include "reports/ui/Dialogs.h"

#include "platform/qt/Encoding.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace {

std::optional<PrintDialogChoice> qtPrintDialog(QPrinter& printer, int minPage, int maxPage, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintPageRange;
    // Without a printer the output is a PDF file, which the dialog must offer.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        options |= QAbstractPrintDialog::PrintToFile;
    dialog.setOptions(options);
    dialog.setMinMax(minPage, maxPage);
    // The range is preset to every page.
    dialog.setFromTo(minPage, maxPage);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Any choice other than a page range comes back as {0, 0}, which Dialogs.h gives as the "All
    // pages" answer.
    if (dialog.printRange() != QAbstractPrintDialog::PageRange)
        return PrintDialogChoice{0, 0};
    return PrintDialogChoice{printer.fromPage(), printer.toPage()};
}

std::optional<std::string> qtSaveDialog(const SaveDialogRequest& request, QWidget* parent)
{
    // Folder and file name are file-system bytes decoded with QFile::decodeName; the chosen path
    // is encoded back with encodeName.
    QFileDialog dialog(parent, toQString(request.title), QFile::decodeName(QByteArray::fromStdString(request.folder)));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(request.fileName)));
    // A cancel, or an accept with no file selected, gives nothing; of several files only the first
    // is used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

PrintDialogFunction& printDialog()
{
    // Made on first use, so the Qt dialog is in place before any replacement.
    static PrintDialogFunction dialog = qtPrintDialog;
    return dialog;
}

SaveDialogFunction& saveDialog()
{
    static SaveDialogFunction dialog = qtSaveDialog;
    return dialog;
}

} // namespace

PrintDialogFunction setPrintDialogFunction(PrintDialogFunction dialog)
{
    // The old function is moved out before the new one goes in. An empty replacement puts
    // qtPrintDialog back, so the installed function is never empty and showPrintDialog calls it
    // without a check.
    PrintDialogFunction previous = std::move(printDialog());
    printDialog() = dialog ? std::move(dialog) : PrintDialogFunction(qtPrintDialog);
    return previous;
}

std::optional<PrintDialogChoice> showPrintDialog(QPrinter& printer, int minPage, int maxPage, QWidget* parent)
{
    return printDialog()(printer, minPage, maxPage, parent);
}

SaveDialogFunction setSaveDialogFunction(SaveDialogFunction dialog)
{
    SaveDialogFunction previous = std::move(saveDialog());
    // Same rule as setPrintDialogFunction: an empty function restores qtSaveDialog.
    saveDialog() = dialog ? std::move(dialog) : SaveDialogFunction(qtSaveDialog);
    return previous;
}

std::optional<std::string> showSaveDialog(const SaveDialogRequest& request, QWidget* parent)
{
    return saveDialog()(request, parent);
}

void setClipboardText(const std::string& text)
{
    // Nothing happens when the application has no clipboard.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(toQString(text));
}
