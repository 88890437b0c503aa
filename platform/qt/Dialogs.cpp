/*
 * Supplies the Qt functions behind the dialog hooks, and the helpers that set up and read the
 * print dialog. Each hook getter keeps a function-local static Hook that is built on its first
 * call from a Qt-backed function, so every caller reaches the same hook object. qtPrintDialog
 * shows the order the print helpers need: offerPageRange prepares the dialog before exec, and
 * printDialogChoice reads it only once it is accepted. closeOpenDialogs works on whatever pop-ups
 * and dialogs the application has open, apart from the hooks.
 */
#include "platform/qt/Dialogs.h"

#include "platform/qt/Color.h"
#include "platform/qt/Encoding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>

namespace {

std::optional<std::string> qtSaveDialog(const SaveDialogRequest& request, QWidget* parent)
{
    // The folder and proposed name are file-system bytes, so they go through fromPathBytes, while
    // the title is Windows-1252 text; the chosen path returns through toPathBytes.
    QFileDialog dialog(parent, toQString(request.title), fromPathBytes(request.folder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog never asks before replacing an existing file, as the save request promises.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(fromPathBytes(request.fileName));
    // A cancel and an accept with nothing selected both give nullopt; only the first selected file
    // is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return toPathBytes(dialog.selectedFiles().front());
}

std::optional<PrintDialogChoice> qtPrintDialog(QPrinter& printer, int minPage, int maxPage, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    offerPageRange(dialog, minPage, maxPage);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return printDialogChoice(dialog);
}

std::optional<uint32_t> qtColorDialog(uint32_t initial, const std::string& title, QWidget* parent)
{
    const QColor chosen =
        QColorDialog::getColor(toQColor(initial), parent, toQString(title), QColorDialog::DontUseNativeDialog);
    // QColorDialog::getColor returns an invalid colour when it is cancelled, and that becomes
    // nullopt.
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

} // namespace

std::optional<std::string> openFileWithQtDialog(QWidget* parent, const OpenFileRequest& request)
{
    QFileDialog dialog(parent, toQString(request.title), toQString(request.initialDir), toQString(request.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The same cancel rule as the save dialog; the chosen path comes back as Windows-1252 text
    // through fromQString.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return fromQString(dialog.selectedFiles().front());
}

Hook<OpenFileDialog>& openFileDialog()
{
    // Built once, on the first call; every later call returns this same object.
    static Hook<OpenFileDialog> hook(openFileWithQtDialog);
    return hook;
}

Hook<SaveFileDialog>& saveFileDialog()
{
    static Hook<SaveFileDialog> hook(qtSaveDialog);
    return hook;
}

Hook<PrintDialog>& printDialog()
{
    static Hook<PrintDialog> hook(qtPrintDialog);
    return hook;
}

void offerPageRange(QPrintDialog& dialog, int minPage, int maxPage)
{
    // setOptions replaces the whole option set, so only the page range, plus output to a file for
    // PDF output, is requested.
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintPageRange;
    // Without a printer the output is a PDF file, which the dialog must offer.
    if (dialog.printer()->outputFormat() == QPrinter::PdfFormat)
        options |= QAbstractPrintDialog::PrintToFile;
    dialog.setOptions(options);
    dialog.setMinMax(minPage, maxPage);
    // Preset to the whole range: minPage 1 and maxPage 12 open the dialog showing pages 1 to 12.
    dialog.setFromTo(minPage, maxPage);
    // Copies, collation and reverse order have no option to leave them out of
    // Qt's own dialog: one copy in page order, and their group disabled.
    QPrinter& printer = *dialog.printer();
    printer.setCopyCount(1);
    printer.setPageOrder(QPrinter::FirstPageFirst);
    // Found by Qt's internal object names; when a name is not found, the step is skipped rather
    // than failing.
    if (auto* copies = dialog.findChild<QSpinBox*>("copies")) {
        copies->setValue(1);
        copies->setEnabled(false);
        // The group is disabled only when it holds no radio buttons, so a group that also holds
        // choices made with radio buttons stays enabled.
        if (auto* group = qobject_cast<QGroupBox*>(copies->parentWidget());
            group != nullptr && group->findChildren<QRadioButton*>().isEmpty())
            group->setEnabled(false);
    }
    for (const char* name : {"collate", "reverse"}) {
        if (auto* box = dialog.findChild<QCheckBox*>(name)) {
            box->setChecked(false);
            box->setEnabled(false);
        }
    }
    // Qt's own dialog folds its options, the page range among them, away
    // behind the button of the reset role ("Options >>"): unfold them.
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QDialogButtonBox::ResetRole)
                button->click();
        }
    }
}

PrintDialogChoice printDialogChoice(const QPrintDialog& dialog)
{
    // Any print range other than an explicit page range, such as all pages or a selection, maps to
    // {0, 0}.
    if (dialog.printRange() != QAbstractPrintDialog::PageRange)
        return PrintDialogChoice{0, 0};
    return PrintDialogChoice{dialog.printer()->fromPage(), dialog.printer()->toPage()};
}

Hook<ColorDialog>& colorDialog()
{
    static Hook<ColorDialog> hook(qtColorDialog);
    return hook;
}

void closeOpenDialogs()
{
    // The innermost menu first; one that will not close is hidden.
    for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;) {
        popup->close();
        // A pop-up that is still the active one after close is hidden, so that the loop can move
        // on.
        if (QApplication::activePopupWidget() == popup)
            popup->hide();
        QWidget* next = QApplication::activePopupWidget();
        // If the same pop-up is still reported active, the loop stops rather than spinning
        // forever.
        if (next == popup)
            break;
        popup = next;
    }
    // Closing one may delete others (a dialog deleted on close with its children).
    QList<QPointer<QDialog>> dialogs;
    // Visible dialogs are collected first and closed afterwards, so the closing happens outside
    // the walk over topLevelWidgets.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog->isVisible())
            dialogs.append(dialog);
    }
    for (const QPointer<QDialog>& dialog : dialogs) {
        // The QPointer is null when an earlier close deleted this dialog, and a dialog that an
        // earlier close hid is skipped.
        if (dialog.isNull() || !dialog->isVisible())
            continue;
        dialog->close();
        // A message box without an escape button ignores the close.
        if (!dialog.isNull() && dialog->isVisible())
            dialog->hide();
    }
}
