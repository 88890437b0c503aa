#pragma once

#include <QString>

class QWidget;

// The tool tip Qt shows for the mouse resting on the middle of the widget
// (the help event it sends then); empty when the widget shows none.
QString toolTipShownFor(QWidget& widget);
