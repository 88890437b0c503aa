#pragma once

#include <functional>
#include <optional>
#include <string>

class QPrinter;
class QWidget;

// The dialogs and the clipboard of the report window, each behind a function
// that a test replaces so that nothing waits for a click.

// The pages chosen in a print dialog; both 0 when "All pages" was chosen.
struct PrintDialogChoice {
    int fromPage = 0;
    int toPage = 0;
};

// Shows a print dialog for the printer that offers only a page range between
// minPage and maxPage (preset to all of them); nothing when cancelled. The
// dialog may change the printer (orientation, output).
using PrintDialogFunction =
    std::function<std::optional<PrintDialogChoice>(QPrinter& printer, int minPage, int maxPage, QWidget* parent)>;

// Installs a print dialog and returns the one it replaces; an empty function
// restores the Qt dialog.
PrintDialogFunction setPrintDialogFunction(PrintDialogFunction dialog);
std::optional<PrintDialogChoice> showPrintDialog(QPrinter& printer, int minPage, int maxPage, QWidget* parent);

// A save dialog that proposes a file name in a folder and does not ask
// before replacing a file. Paths are file-system bytes.
struct SaveDialogRequest {
    std::string title;
    std::string folder;
    std::string fileName;
};

// The chosen path, or nothing when cancelled.
using SaveDialogFunction = std::function<std::optional<std::string>(const SaveDialogRequest& request, QWidget* parent)>;

SaveDialogFunction setSaveDialogFunction(SaveDialogFunction dialog);
std::optional<std::string> showSaveDialog(const SaveDialogRequest& request, QWidget* parent);

// Replaces the clipboard's content with a plain text (Windows-1252 bytes).
void setClipboardText(const std::string& text);
