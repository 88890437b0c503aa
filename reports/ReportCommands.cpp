#include "reports/ReportCommands.h"

#include "common/GalText.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <algorithm>

const ReportCommand& reportCommand(ReportCommandId id)
{
    // Every id has its row; the table and the enum are kept together.
    return *std::find_if(reportCommands.begin(), reportCommands.end(),
                         [id](const ReportCommand& c) { return c.id == id; });
}

std::string reportsFolderOf(std::string_view dataDir)
{
    return pathJoin(dataDir, reportsFolder);
}

std::string reportPath(std::string_view dataDir, const ReportCommand& command)
{
    return pathJoin(reportsFolderOf(dataDir), command.fileName);
}

std::string externalViewerSettingsPath()
{
    return pathJoin(GalHomeDir(), externalViewerSettingsFile);
}

bool externalViewerEnabled(const std::string& settingsPath)
{
    std::string value = iniReadString(settingsPath, externalViewerSection, externalViewerKey, externalViewerDefault);
    // The value is read into room for 132 characters.
    if (value.size() > 132)
        value.resize(132);
    return leadingInt(value) > 0;
}

bool useExternalViewer(bool tabStopsChecked, const std::string& settingsPath)
{
    return !tabStopsChecked && externalViewerEnabled(settingsPath);
}

std::string reportFolderMissingText(const std::string& path, const std::string& folder)
{
    return "Cannot write the report \"" + path + "\": the folder \"" + folder + "\" does not exist.";
}

std::string reportNotWritableText(const std::string& path)
{
    return "Cannot write the report \"" + path + "\": the file or its folder cannot be written to.";
}

std::string reportNotWrittenText(const std::string& path)
{
    return "The report \"" + path + "\" could not be written.";
}

std::string externalViewerFailedText(std::string_view program, const std::string& path)
{
    return "Cannot start the report display program \"" + std::string(program) + "\" for the report \"" + path + "\".";
}

void runReportCommand(const ReportCommand& command, std::string_view dataDir, const ReportCommandActions& actions)
{
    const std::string path = reportPath(dataDir, command);
    const bool reportXml = command.reportXml && actions.writeXml && actions.useExternalViewer();

    // A report that cannot be written is told; an older file of the name
    // must not pass for the new report.
    const std::string folder = reportsFolderOf(dataDir);
    if (!isDirectory(folder)) {
        actions.tell(reportFolderMissingText(path, folder));
        return;
    }
    if (!actions.canWrite(path)) {
        actions.tell(reportNotWritableText(path));
        return;
    }

    // An older file left in place by a failed write must not pass for the
    // new report either.
    const bool written = reportXml ? actions.writeXml(path) : actions.writeText(path);
    if (!written || !isRegularFile(path)) {
        actions.tell(reportNotWrittenText(path));
        return;
    }
    if (reportXml)
        actions.runExternalViewer(path);
    else
        actions.openWindow(path, command);
}
