#include "viewer/ui/PlayerWindow.h"

namespace velmora {

TformPlayer* formPlayer = nullptr;

TformPlayer::TformPlayer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("formPlayer");
    setWindowTitle("Player stats");
    resize(640, 480);
}

} // namespace velmora
