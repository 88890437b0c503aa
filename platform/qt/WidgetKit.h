#pragma once

#include "platform/MessageBox.h"

#include <QCursor>
#include <QRect>
#include <functional>
#include <string>
#include <string_view>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The controls the windows place at fixed bounds, each named (its
// objectName) so that tests find it. Texts are Windows-1252. A null rectangle
// leaves the control where a layout puts it.

// A label that shows its text as written (a "<" stays a "<").
QLabel* makeLabel(QWidget* parent, const char* name, std::string_view text, const QRect& bounds);
// A button that Enter in an edit does not press.
QPushButton* makeButton(QWidget* parent, const char* name, std::string_view caption, const QRect& bounds);
QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& bounds);
QCheckBox* makeCheckBox(QWidget* parent, const char* name, std::string_view caption, const QRect& bounds);
// A read-only text box whose lines do not wrap.
QPlainTextEdit* makeMemo(QWidget* parent, const char* name, const QRect& bounds);

// Sets a label's text, a CR in it breaking the line.
void setLabelText(QLabel* label, std::string_view text);

// Calls the handler when the widget is clicked with the left button (on
// the release), and when it is resized; the event goes on to the widget.
void whenClicked(QWidget& widget, std::function<void()> handler);
void whenResized(QWidget& widget, std::function<void()> handler);

// The busy cursor for as long as the guard lives, however the work ends. A
// message box shown meanwhile shows the normal cursor until it is answered.
class BusyCursor {
public:
    explicit BusyCursor(Qt::CursorShape shape = Qt::WaitCursor);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    MessageBoxWatcher previousWatcher_;
};

// Loads the application's window icon. A program cannot start without it:
// a missing file, a folder, anything else that is no regular file (a FIFO,
// a device) or a file that holds no image throws
// std::runtime_error with a "Cannot open file ..." text.
void loadApplicationIcon(const std::string& path);
