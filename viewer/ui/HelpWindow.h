#pragma once

#include "platform/Hook.h"

#include <QPointer>
#include <QWidget>
#include <string>

class QAction;
class QMenu;
class QTextDocument;
class QTextEdit;

namespace velmora {

// Prints a help document under a print-job title and gives the path of the
// PDF written, or nothing when a printer took the job. Errors are thrown as
// std::runtime_error and reach the application's standard error box.
using HelpPrinter = std::string(const QTextDocument& document, const std::string& jobTitle);
// What Print uses (tests install a fake); printHelpOnDefaultPrinter by default.
Hook<HelpPrinter>& helpPrinter();

// Prints on the system's default printer; with none installed, into the PDF
// file "velmora-help.pdf" in the current directory.
std::string printHelpOnDefaultPrinter(const QTextDocument& document, const std::string& jobTitle);

// The help window: a read-only rich-text box showing one help file, with a
// pop-up menu that prints it.
class TformHelp : public QWidget {
    Q_OBJECT

public:
    explicit TformHelp(QWidget* parent = nullptr);

    // Loads the file (a relative name is looked for in the current
    // directory) into memoHelp, replacing what it held, and shows the window
    // without making it modal. Any file is taken: RTF with its formats,
    // anything else as plain text. A file that cannot be read throws
    // std::runtime_error ("Cannot open file ..."); the window then keeps its
    // text and is not shown.
    void ShowHelpFile(const std::string& fileName);

    // Prints the help text under the job title "Velmora Help", then tells
    // "Printing velmora help", or, without a printer, where the PDF went.
    void Print1Click();

    // The window the help is centred on when it opens (the main window);
    // without one it is centred on the screen.
    void setCentreOn(QWidget* mainForm) { centreOn_ = mainForm; }

    QTextEdit* memoHelp = nullptr;
    QMenu* popMemo = nullptr;
    QAction* Print1 = nullptr;

private:
    void memoHelpContextMenu(const QPoint& pos);
    void centre();

    QPointer<QWidget> centreOn_;
};

// Created at start-up, after the player sheet.
extern TformHelp* formHelp;

} // namespace velmora
