#include "platform/qt/Application.h"

int main(int argc, char** argv)
{
    GalApplication app(argc, argv);
    GalApplication::setApplicationDisplayName("Dunmarsh");
    return 0;
}
