/*
 * Builds the hooks every report command shares. Each one forwards to a program-wide function: the
 * write test, a new report window with the command's caption and landscape flag, the outside
 * viewer, and a warning box under the program's title.
 */
#include "reports/ui/ReportActions.h"

#include "platform/MessageBox.h"
#include "reports/MainSettings.h"
#include "reports/generators/ReportFrame.h"
#include "reports/ui/Launcher.h"
#include "reports/ui/ReportWindow.h"

namespace dunmarsh {

ReportCommandActions reportWindowActions()
{
    ReportCommandActions actions;
    actions.canWrite = [](const std::string& path) { return canWriteReportFile(path); };
    actions.openWindow = [](const std::string& path, const ReportCommand& command) {
        openReportWindow(path, command.caption, command.landscape);
    };
    actions.runExternalViewer = [](const std::string& path) { runExternalViewer(path); };
    actions.tell = [](const std::string& text) { showMessage(text, dunmarshTitle, MsgIcon::Warning); };
    return actions;
}

} // namespace dunmarsh
