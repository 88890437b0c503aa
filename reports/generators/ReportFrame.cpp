/*
 * Provides the groundwork the report generators share: the run's context built from the database
 * and the settings snapshot, the team, conference and yard-line tests that plays pass through, the
 * title pieces, small number helpers, and the checks and commit of the report file.
 * makeReportContext must run first, because every other function reads the context it fills and
 * the tests dereference its database pointer.
 */
#include "reports/generators/ReportFrame.h"

#include "common/GalText.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "playdb/PlayLookups.h"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

ReportContext makeReportContext(TformLoadDir& database, const ReportSettings& settings)
{
    ReportContext context;
    context.database = &database;
    context.selectedTeamId = settings.selectedTeamId;
    // After trimming, an id of blanks only counts as no team, and the equality test in
    // passesTeamTest compares against stored ids without trailing blanks.
    GalTrimRight(context.selectedTeamId);
    context.entireField = settings.entireField;
    // The window texts are read here through leadingInt, so a text that is no number becomes 0.
    context.yardlineFrom = settings.yardlineFrom();
    context.yardlineTo = settings.yardlineTo();
    context.tabStops = settings.tabStops;
    context.arenaRules = settings.arenaRules;
    context.canadianRules = settings.canadianRules;
    context.heading = settings.heading;
    return context;
}

bool isTeamSelected(const ReportContext& context)
{
    return !GalIsBlank(context.selectedTeamId);
}

bool passesTeamTest(const ReportContext& context, int32_t teamIndex, TeamTest mode)
{
    // The mode matters only when no team is selected. SelectedOrAll then passes every team and
    // SelectedOnly passes none.
    if (!isTeamSelected(context))
        return mode == TeamTest::SelectedOrAll;
    return teamIdAt(*context.database, teamIndex) == context.selectedTeamId;
}

bool passesConferenceTest(const ReportContext& context, int32_t teamIndex)
{
    return isConferenceTeam(*context.database, teamIdAt(*context.database, teamIndex));
}

bool passesYardlineWindow(const ReportContext& context, int32_t ballOn)
{
    // Both ends are inclusive: with 20 to 40, ball on 40 passes. A window with from greater than
    // to passes nothing unless the entire field is set.
    return context.entireField || (context.yardlineFrom <= ballOn && ballOn <= context.yardlineTo);
}

std::string reportTeamName(const ReportContext& context)
{
    if (!isTeamSelected(context))
        return {};
    const TformLoadDir& db = *context.database;
    const int32_t index = teamIndex(db, context.selectedTeamId);
    // An unknown id finds position 0, another team: its name would be wrong here.
    std::string stored = context.selectedTeamId.substr(0, TeamRecord::idWidth);
    // The id is cut to the stored width and trimmed the same way, so the comparison is with what
    // the table can hold.
    if (teamIdAt(db, index) != GalTrimRight(stored))
        return {};
    return teamNameAt(db, index);
}

std::string yardlineSuffix(const ReportContext& context)
{
    if (context.entireField)
        return {};
    return strFormat(" [Yardlines %i to %i]", context.yardlineFrom, context.yardlineTo);
}

void ensurePlaysSortedByGain(TformLoadDir& database)
{
    const PlayRecord* previous = nullptr;
    for (const PlayRecord& play : database.playList) {
        // The scan seeks a gain that rises over its predecessor (30, 12, 15 sorts at 15). A list
        // that never rises, including an empty list or a single play, is left untouched.
        if (previous != nullptr && previous->gain < play.gain) {
            sortPlaysByGain(database);
            return;
        }
        previous = &play;
    }
}

double safeRatio(int32_t a, int32_t b)
{
    // Both values are converted to double, so 1 / 3 gives 0.333... and not the integer 0.
    return b == 0 ? 0.0 : static_cast<double>(a) / static_cast<double>(b);
}

std::string reportNumber(int32_t value)
{
    return strFormat("%i", value);
}

namespace {

bool writable(const fs::path& path)
{
    return ::access(path.c_str(), W_OK) == 0;
}

// A file the user made read-only is kept, whoever runs the program.
bool hasWriteBit(const fs::path& path)
{
    std::error_code ec;
    // If the status cannot be read, the file counts as not writable.
    const fs::perms perms = fs::status(path, ec).permissions();
    if (ec)
        return false;
    return (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) != fs::perms::none;
}

} // namespace

bool canWriteReportFile(const std::string& path)
{
    if (path.empty())
        return false;
    const fs::path target(path);
    // A bare file name has an empty parent, so the current directory is the one checked.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (!isDirectory(folder.string()) || !writable(folder))
        return false;
    // A folder, a FIFO or a device of the name cannot take a report.
    if (!isRegularOrAbsent(path))
        return false;
    // An absent file needs only the writable folder checked above. An existing one must pass the
    // access check and also carry at least one write bit.
    return !pathExists(path) || (writable(target) && hasWriteBit(target));
}

bool commitReportFile(const std::string& path, std::string_view content)
{
    return writeFileAtomically(path, content);
}
