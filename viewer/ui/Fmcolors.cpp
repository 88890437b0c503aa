/*
 * Defines the global colour-settings dialog pointer and the dialog's name and title.
 */
#include "viewer/ui/Fmcolors.h"

TformColors* formColors = nullptr;

TformColors::TformColors(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName("formColors");
    setWindowTitle("Color settings");
}
