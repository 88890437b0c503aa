#pragma once

#include "reports/generators/ReportSettings.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The report buttons of Dunmarsh's main window, without a window: where each
// one stands, the file it writes with its generators, the caption of its
// report window, the choice between the text form and report XML for the
// outside display program, and the order of the steps of one command.

class TformLoadDir;

enum class ReportCommandId {
    LongPlays,
    PenaltySummary,
    PlayBreakdown,
    MoneyTeam,
    MoneyConference,
    DownBreakdown,
    TackleTeam,
    Drives,
};

// A report's generator: writes the report to the path from the database and
// the settings of the click, and says whether it did.
using ReportGenerator = bool (*)(TformLoadDir& database, const std::string& path, const ReportSettings& settings);

struct ReportCommand {
    ReportCommandId id;
    const char* button;        // the button's name
    const char* buttonCaption; // what the button says
    int left;                  // the button's place on the main window
    int top;
    const char* fileName; // in the data directory's reports folder; for Drives, the Summary's
    const char* caption;  // of the report window
    bool landscape;       // the report window prints in landscape
    ReportGenerator text; // none for Drives, whose window writes its own report
    ReportGenerator xml;  // the report XML form for the outside display program, or none

    bool reportXml() const { return xml != nullptr; }
};

// Every report button; a new report is one row here and its generator. The
// build fails while the count differs from the rows.
inline constexpr size_t reportCommandCount = 8;
extern const std::array<ReportCommand, reportCommandCount> reportCommands;

const ReportCommand& reportCommand(ReportCommandId id);

inline constexpr char reportsFolder[] = "reports";

// The folder of the reports and the file of one command in it.
std::string reportsFolderOf(std::string_view dataDir);
std::string reportPath(std::string_view dataDir, const ReportCommand& command);

// The outside display program: started by its bare name, the system's
// search path finds it.
inline constexpr char externalViewerProgram[] = "tessary";
inline constexpr char externalViewerSettingsFile[] = "Tessary.ini";
inline constexpr char externalViewerSection[] = "Tessary";
inline constexpr char externalViewerKey[] = "Enabled";
inline constexpr char externalViewerDefault[] = "1";

// Tessary.ini in the current directory.
std::string externalViewerSettingsPath();
// The leading integer of [Tessary] Enabled is above 0; a missing file or key
// counts as enabled. Read anew at every call.
bool externalViewerEnabled(const std::string& settingsPath = externalViewerSettingsPath());
// "Tab stops" is off and the outside program is enabled; the settings file
// is read only when the box is off.
bool useExternalViewer(bool tabStopsChecked, const std::string& settingsPath = externalViewerSettingsPath());

// The texts of the messages a command can give.
std::string reportFolderMissingText(const std::string& path, const std::string& folder);
std::string reportNotWritableText(const std::string& path);
std::string reportNotWrittenText(const std::string& path);
std::string externalViewerFailedText(std::string_view program, const std::string& path);

// What one command does with the other parts of the program.
struct ReportCommandActions {
    // The generators: each writes the report at the path (replacing a file
    // there) and says so, or leaves it as it was and says false.
    std::function<bool(const std::string& path)> writeText;
    // Empty for a report without a report XML form.
    std::function<bool(const std::string& path)> writeXml;
    // True when the report file can be written (its folder exists and it may be replaced).
    std::function<bool(const std::string& path)> canWrite;
    // A new report window on the file.
    std::function<void(const std::string& path, const ReportCommand& command)> openWindow;
    // Hands report XML to the outside display program.
    std::function<void(const std::string& path)> runExternalViewer;
    // A message box.
    std::function<void(const std::string& text)> tell;
    // The form is decided at the click: "Tab stops" and Tessary.ini.
    std::function<bool()> useExternalViewer;
};

// One report command (every button but Drives; for Drives, the drive
// summary window's Summary): the path in the reports folder, then the text
// form and a new report window on the file, or for the two reports with a
// report XML form, when the outside program is used, report XML handed to
// it. A report that cannot be written is told, and neither an older file of
// the same name is shown nor the outside program started on it.
void runReportCommand(const ReportCommand& command, std::string_view dataDir, const ReportCommandActions& actions);
