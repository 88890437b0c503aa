#include "viewer/ui/ColorsWindow.h"

namespace velmora {

TformColors* formColors = nullptr;

TformColors::TformColors(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName("formColors");
    setWindowTitle("Color settings");
}

} // namespace velmora
