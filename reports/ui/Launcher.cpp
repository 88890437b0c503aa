/*
 * Starts the outside viewer on a report path; when startProgram fails, a warning box names the
 * program and the path.
 */
#include "reports/ui/Launcher.h"

#include "platform/MessageBox.h"
#include "platform/qt/Launcher.h"
#include "reports/MainSettings.h"
#include "reports/ReportCommands.h"

namespace dunmarsh {

void runExternalViewer(const std::string& path)
{
    if (!startProgram(externalViewerProgram, {path}))
        showMessage(externalViewerFailedText(externalViewerProgram, path), dunmarshTitle, MsgIcon::Warning);
}

} // namespace dunmarsh
