#include "viewer/ui/ColorsWindow.h"

TformColors* formColors = nullptr;

TformColors::TformColors(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName("formColors");
    setWindowTitle("Color settings");
}
