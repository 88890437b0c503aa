/*
 * Starts Dunmarsh: the Qt application, its message sink, then the window run.
 */
#include "apps/dunmarsh/DunmarshApp.h"
#include "platform/qt/Application.h"

int main(int argc, char** argv)
{
    GalApplication app(argc, argv);
    installQtMessageSink();
    return dunmarsh::runDunmarsh(app);
}
