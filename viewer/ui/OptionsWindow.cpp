#include "viewer/ui/OptionsWindow.h"

TformOptions* formOptions = nullptr;

TformOptions::TformOptions(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("formOptions");
    setWindowTitle("Options");
}
