/*
 * Starts Velmora: the Qt application, its message sink, then the window run.
 */
#include "apps/velmora/VelmoraApp.h"
#include "platform/qt/Application.h"

int main(int argc, char** argv)
{
    GalApplication app(argc, argv);
    installQtMessageSink();
    return velmora::runVelmora(app);
}
