/*
 * Defines the global options-window pointer and makes the window a named, titled top-level window.
 */
#include "viewer/ui/OptionsWindow.h"

namespace velmora {

TformOptions* formOptions = nullptr;

TformOptions::TformOptions(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("formOptions");
    setWindowTitle("Options");
}

} // namespace velmora
