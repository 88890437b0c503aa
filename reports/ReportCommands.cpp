/*
 * Defines the table of report buttons and carries out one report command. Each row pairs a button
 * with its file name and with its text generator and optional XML generator. reportCommand finds a
 * row by id, and reportPath places the row's file in the data directory's reports folder.
 * runReportCommand checks the folder and whether the file can be written, writes the text or the
 * XML form through the caller's actions, and confirms that the file exists. Only then does it open
 * a report window or start the outside program.
 */
#include "reports/ReportCommands.h"

#include "common/GalText.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "reports/text/DownBreakdownText.h"
#include "reports/text/LongPlaysText.h"
#include "reports/text/MoneyPlaysText.h"
#include "reports/text/PenaltySummaryText.h"
#include "reports/text/PlayBreakdownText.h"
#include "reports/text/TacklesText.h"
#include "reports/xml/LongPlaysXml.h"
#include "reports/xml/MoneyPlaysXml.h"

#include <algorithm>
#include <array>

namespace {

// The long plays reports select by the threshold of the click: the edit's
// leading integer.
bool longPlaysText(TformLoadDir& database, const std::string& path, const ReportSettings& settings)
{
    return longPlaysReport(database, path, settings.longPlayThreshold(), settings);
}

bool longPlaysXml(TformLoadDir& database, const std::string& path, const ReportSettings& settings)
{
    return longPlaysReportXml(database, path, settings.longPlayThreshold(), settings);
}

} // namespace

// Sized by its rows: a count that differs from them does not build.
const std::array<ReportCommand, reportCommandCount> reportCommands = std::to_array<ReportCommand>({
    {ReportCommandId::LongPlays, "btnLongPlays", "Long plays", 16, 38, "long.sum", "Long Plays", false, longPlaysText,
     longPlaysXml},
    {ReportCommandId::PenaltySummary, "btnPenSum", "Penalty summary", 360, 294, "penalty.sum", "Penalty Summary", false,
     penaltySummaryReport, nullptr},
    {ReportCommandId::PlayBreakdown, "btnPlayBreakdown", "Play breakdown", 16, 74, "break.sum", "Play Breakdown", true,
     playBreakdownReport, nullptr},
    {ReportCommandId::MoneyTeam, "btnMoneyTeam", "'Money' plays (TM)", 16, 206, "money.tem", "\"Money\" Plays", false,
     moneyTeamReport, moneyTeamReportXml},
    {ReportCommandId::MoneyConference, "btnMoneyConf", "'Money' plays (CO)", 360, 260, "money.cnf", "\"Money\" Plays",
     false, moneyConferenceReport, nullptr},
    {ReportCommandId::DownBreakdown, "btnDownBreakdown", "Down breakdown", 16, 240, "down.sum", "Down Breakdown", false,
     downBreakdownReport, nullptr},
    {ReportCommandId::TackleTeam, "btnTackleTeam", "Tackles (TM)", 16, 274, "tackles.tem", "Tackles", false,
     tacklesReport, nullptr},
    {ReportCommandId::Drives, "btnDrives", "Drives", 16, 308, "drives.sum", "Drives Summary", false, nullptr, nullptr},
});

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

// For example, data directory "games" and the LongPlays row give the file long.sum inside games'
// reports folder, joined as pathJoin joins them.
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
    // A value of "0" or "-1" turns the outside program off, and so does a text with no leading
    // number, which counts as 0.
    std::string value = iniReadString(settingsPath, externalViewerSection, externalViewerKey, externalViewerDefault);
    // The value is read into room for 132 characters.
    if (value.size() > 132)
        value.resize(132);
    return leadingInt(value) > 0;
}

bool useExternalViewer(bool tabStopsChecked, const std::string& settingsPath)
{
    // The && stops early, so with "Tab stops" checked the settings file is never opened.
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
    // All three must hold: the row has an XML generator, the caller supplied writeXml, and the
    // outside program is chosen. useExternalViewer is asked last, so a report without an XML form
    // never consults it.
    const bool reportXml = command.reportXml() && actions.writeXml && actions.useExternalViewer();

    // A report that cannot be written is told; an older file of the name
    // must not pass for the new report.
    const std::string folder = reportsFolderOf(dataDir);
    // The folder is checked before canWrite so that a missing folder gets its own message rather
    // than the general not-writable one.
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
    // A generator that says it succeeded but left no regular file at the path is still treated as
    // a failure.
    if (!written || !isRegularFile(path)) {
        actions.tell(reportNotWrittenText(path));
        return;
    }
    // The XML form goes only to the outside program and the text form only to a report window; one
    // command never does both.
    if (reportXml)
        actions.runExternalViewer(path);
    else
        actions.openWindow(path, command);
}
