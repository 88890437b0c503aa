#pragma once

#include <QWidget>

namespace velmora {

// The options holder: a window that is never shown. It carries the
// arena-rules flag of the game being viewed: the game reader clears it at
// each rules element and sets it when the element's arena value begins
// with "Y"; every refresh of the viewer copies it into its arena mode. A
// game without a rules element keeps the flag of the game before.
class TformOptions : public QWidget {
    Q_OBJECT

public:
    explicit TformOptions(QWidget* parent = nullptr);

    bool arenaRules = false;
};

// Created at start-up, after the viewer.
extern TformOptions* formOptions;

} // namespace velmora
