#include "viewer/ViewerSettings.h"

#include "platform/Numbers.h"

bool controlEnabled(std::string_view value)
{
    return value.empty() || value[0] != '0';
}

ResizeChoice resizeChoice(std::string_view value)
{
    ResizeChoice choice;
    const int steps = leadingInt(value);
    if (steps > 0) {
        choice.maximise = true;
        choice.zoomSteps = steps;
    } else if (!value.empty() && value[0] == '*') {
        choice.maximise = true;
    }
    return choice;
}
