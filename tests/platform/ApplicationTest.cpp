/*
 * Tests the application object. An exception thrown out of an event handler is shown as a message
 * box titled with the set title, and the loop goes on. Once the application exists, decimals are
 * read and printed with a point.
 */
#include "platform/qt/Application.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

GalApplication& application()
{
    // Static because Qt requires argc and argv to outlive the application; the first call builds
    // it, and both tests share it.
    static int argc = 1;
    static char name[] = "application-test";
    static char* argv[] = {name, nullptr};
    static GalApplication app(argc, argv);
    return app;
}

// An object whose event handler fails the way program code may.
class Throwing : public QObject {
public:
    // Chooses between throwing a std::runtime_error and throwing an int.
    bool standard = true;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        if (standard)
            throw std::runtime_error("Cannot open file \"zelfb.ico\"");
        throw 42;
    }
};

} // namespace

TEST(GalApplication, ExceptionInAnEventIsShownAndSurvived)
{
    application();
    GalApplication::setTitle("Velmora");
    MessageRecorder recorder;
    Throwing target;
    QEvent first(QEvent::User);
    // The handler threw, so sendEvent reports the event as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &first));
    target.standard = false;
    QEvent second(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &second));

    ASSERT_EQ(recorder.messages().size(), 2u);
    EXPECT_EQ(recorder.messages()[0].text, "Cannot open file \"zelfb.ico\"");
    EXPECT_EQ(recorder.messages()[0].caption, "Velmora");
    EXPECT_EQ(recorder.messages()[0].icon, MsgIcon::Error);
    // A thrown value that is not a standard exception is shown as "Unknown exception".
    EXPECT_EQ(recorder.messages()[1].text, "Unknown exception");
}

TEST(GalApplication, DecimalsUseAPoint)
{
    // Only the first call builds the application; after it, C number parsing and printing are
    // checked.
    application();
    EXPECT_EQ(strtod("2.5", nullptr), 2.5);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 2.5);
    EXPECT_STREQ(text, "2.5");
}
