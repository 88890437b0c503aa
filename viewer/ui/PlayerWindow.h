#pragma once

#include <QWidget>

namespace velmora {

// The player sheet. Only its window exists so far: it is created at
// start-up in its place among the windows, and its contents come with the
// viewer's double-click on a player.
class TformPlayer : public QWidget {
    Q_OBJECT

public:
    explicit TformPlayer(QWidget* parent = nullptr);
};

// Created at start-up, after the colour dialog.
extern TformPlayer* formPlayer;

} // namespace velmora
