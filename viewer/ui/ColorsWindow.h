#pragma once

#include <QWidget>

namespace velmora {

// The colour settings dialog. Only its window exists so far: it is created
// at start-up in its place among the windows, and its colour editing comes
// with the viewer's Colors command.
class TformColors : public QWidget {
    Q_OBJECT

public:
    explicit TformColors(QWidget* parent = nullptr);
};

// Created at start-up, after the options holder.
extern TformColors* formColors;

} // namespace velmora
