/*
 * Wraps the Qt application so that an exception escaping event delivery becomes an error box
 * captioned with the program title, and the program goes on. The title lives in a function-local
 * static. installQtMessageSink maps each MessageRequest onto a modal QMessageBox.
 */
#include "platform/qt/Application.h"

#include "platform/MessageBox.h"
#include "platform/qt/Encoding.h"

#include <QMessageBox>
#include <clocale>
#include <exception>

// This runs after the QApplication base is constructed, so "C" numeric formatting holds from here
// on.
GalApplication::GalApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Decimals always use a point, whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
}

bool GalApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    // When an exception is caught, handled stays false, so the event counts as not handled.
    runShowingExceptions([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool GalApplication::runShowingExceptions(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        showException(e.what());
    } catch (...) {
        showException("Unknown exception");
    }
    return false;
}

namespace {

std::string& programTitle()
{
    // The title stays empty until setTitle is called, so an exception box shown earlier has an
    // empty caption.
    static std::string title;
    return title;
}

} // namespace

void GalApplication::setTitle(const std::string& title)
{
    programTitle() = title;
}

std::string GalApplication::title()
{
    return programTitle();
}

void GalApplication::showException(const std::string& what)
{
    // This goes through showMessage, so the installed sink decides where it appears: a Qt box
    // after installQtMessageSink, standard error before.
    showMessage(what, programTitle(), MsgIcon::Error);
}

void installQtMessageSink()
{
    setMessageSink([](const MessageRequest& request) {
        QMessageBox box;
        box.setText(toQString(request.text));
        box.setWindowTitle(toQString(request.caption));
        // Plain text makes markup-like characters in the message show literally.
        box.setTextFormat(Qt::PlainText);
        switch (request.icon) {
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        // None sets no icon.
        case MsgIcon::None:
            break;
        }
        switch (request.buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        }
        // No parent is given to the box, so topMost only adds the stay-on-top hint.
        if (request.topMost)
            box.setWindowFlag(Qt::WindowStaysOnTopHint);
        // exec blocks until the box is answered. Any result other than Cancel, Yes or No, Ok
        // included, maps to Ok.
        switch (box.exec()) {
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        default:
            return MsgResult::Ok;
        }
    });
}
