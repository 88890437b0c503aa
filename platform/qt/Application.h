#pragma once

#include <QApplication>
#include <functional>
#include <string>

// The application object of both programs. An exception that reaches the
// event loop is shown in the standard exception box and the program goes on.
class GalApplication : public QApplication {
public:
    GalApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The program's title, the caption of its exception box. It is not
    // Qt's display name, which some desktops append to every window title.
    static void setTitle(const std::string& title);
    static std::string title();

    // The standard exception box: the error's text with the program's title.
    static void showException(const std::string& what);

    // Runs work; an exception it raises is shown in the standard exception
    // box and false returned.
    static bool runShowingExceptions(const std::function<void()>& work);
};

// Routes the platform message box to Qt message boxes.
void installQtMessageSink();
