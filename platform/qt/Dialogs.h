#pragma once

#include "platform/Hook.h"

#include <cstdint>
#include <optional>
#include <string>

class QPrintDialog;
class QPrinter;
class QWidget;

// The standard dialogs, each behind a hook that a test replaces so that
// nothing waits for a click. Paths are file-system bytes; titles and filters
// are Windows-1252 texts.

// What a Browse button asks the open dialog.
struct OpenFileRequest {
    std::string title;
    std::string initialDir;
    std::string filter; // in Qt's form: "Name (*.ext);;Other (*)"
};

// Asks for an existing file; the chosen path, or nothing when cancelled.
using OpenFileDialog = std::optional<std::string>(QWidget* parent, const OpenFileRequest& request);
Hook<OpenFileDialog>& openFileDialog();
// Qt's own (non-native) open dialog, which does not change the current directory.
std::optional<std::string> openFileWithQtDialog(QWidget* parent, const OpenFileRequest& request);

// A save dialog that proposes a file name in a folder and does not ask
// before replacing a file.
struct SaveDialogRequest {
    std::string title;
    std::string folder;
    std::string fileName;
};

// The chosen path, or nothing when cancelled.
using SaveFileDialog = std::optional<std::string>(const SaveDialogRequest& request, QWidget* parent);
Hook<SaveFileDialog>& saveFileDialog();

// The pages chosen in a print dialog; both 0 when "All pages" was chosen.
struct PrintDialogChoice {
    int fromPage = 0;
    int toPage = 0;
};

// A print dialog for the printer that offers only a page range between
// minPage and maxPage (preset to all of them); nothing when cancelled. The
// dialog may change the printer (orientation, output).
using PrintDialog = std::optional<PrintDialogChoice>(QPrinter& printer, int minPage, int maxPage, QWidget* parent);
Hook<PrintDialog>& printDialog();
// How the standard print dialog is set up for that: only the page range
// offered, from minPage to maxPage, and in view when the dialog opens; the
// printer set to one copy in page order, which the dialog does not offer to
// change.
void offerPageRange(QPrintDialog& dialog, int minPage, int maxPage);
// The pages an accepted dialog chose.
PrintDialogChoice printDialogChoice(const QPrintDialog& dialog);

// The standard colour chooser under a title (Windows-1252), fully expanded
// and opened on a colour (0x00BBGGRR); the chosen colour, or nothing when
// cancelled.
using ColorDialog = std::optional<uint32_t>(uint32_t initial, const std::string& title, QWidget* parent);
Hook<ColorDialog>& colorDialog();

// Closes every open pop-up menu and dialog, message boxes among them, as
// Escape does: a message box answers with its escape button, a dialog is
// rejected, and the loop each one runs returns once the caller's event is
// handled. For a program asked to end while one is open; the code a closed
// one returns to must itself see that the program ends.
void closeOpenDialogs();
