#include "viewer/ui/PlayerWindow.h"

TformPlayer* formPlayer = nullptr;

TformPlayer::TformPlayer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("formPlayer");
    setWindowTitle("Player stats");
    resize(640, 480);
}
