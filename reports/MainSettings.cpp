/*
 * Reads and writes the main window's settings through the one key table and builds the paths of
 * the files it loads at start. Each accessor finds its key's row with mainSettingKey, then uses
 * the row's file to choose the program or the directory settings reader, and writes go only to
 * program keys. The path helpers join a start or data directory with a fixed file name, and
 * readTeamList turns an unreadable team list into an exception.
 */
#include "reports/MainSettings.h"

#include "common/GalText.h"
#include "common/Settings.h"
#include "platform/AsciiCase.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "playdb/PenaltyTypes.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

const MainSettingKey& mainSettingKey(MainKey id)
{
    const auto found = std::find_if(mainSettingKeys.begin(), mainSettingKeys.end(),
                                    [id](const MainSettingKey& k) { return k.id == id; });
    // Every MainKey has its row; the table and the enum are kept together.
    return *found;
}

std::string readMainSetting(MainKey id)
{
    const MainSettingKey& k = mainSettingKey(id);
    if (k.file == SettingsFile::Directory)
        return readDirSetting(k.section, k.key, k.defaultValue);
    return readSetting(k.section, k.key, k.defaultValue);
}

void readReportSettingsFiles(ReportSettings& settings)
{
    // Heading is a directory key and LongThresh a program key, so these two reads touch both
    // settings files.
    settings.heading = readMainSetting(MainKey::Heading);
    settings.longThreshText = readMainSetting(MainKey::LongThresh);
}

void writeAnalysisText(MainKey id, std::string_view editText)
{
    const MainSettingKey& k = mainSettingKey(id);
    if (k.file != SettingsFile::Program)
        return;
    // An edit of "12abc" is stored as "12", and one of "abc" as "0".
    writeSetting(k.section, k.key, strFormat("%i", leadingInt(editText)));
}

void writeEntireField(bool checked)
{
    const MainSettingKey& k = mainSettingKey(MainKey::EntireField);
    writeSetting(k.section, k.key, strFormat("%i", checked ? 1 : 0));
}

bool entireFieldChecked(std::string_view value)
{
    return leadingInt(value) != 0;
}

bool ruleFlagSet(std::string_view value)
{
    // Only an upper-case first letter counts: "Yes" sets the flag, while "yes" and an empty value
    // do not.
    return !value.empty() && value.front() == 'Y';
}

std::string programSettingsPath(std::string_view startDir)
{
    return pathJoin(startDir, programSettingsFile);
}

std::string directorySettingsPath(std::string_view dataDir)
{
    return pathJoin(dataDir, directorySettingsFile);
}

std::string dataDirLabel(std::string_view dataDir)
{
    return asciiLower(dataDir);
}

std::string teamIdOfLine(std::string_view line)
{
    std::string id(line.substr(0, std::min(line.size(), teamIdWidth)));
    // The line "BEARS   Chicago" keeps "BEARS   ", and trimming leaves "BEARS"; a line shorter
    // than eight characters is taken whole.
    GalTrimRight(id);
    return id;
}

GalList<std::string> readTeamList(const std::string& dataDir)
{
    const std::string path = pathJoin(dataDir, teamListFile);
    const std::optional<std::string> content = readWholeFile(path);
    if (!content)
        throw std::runtime_error(cannotOpenFileText(path, unreadableReason(path)));
    return GalSplitLines(*content);
}

std::string programIconPath(std::string_view startDir)
{
    return pathJoin(startDir, programIconFile);
}

GalList<std::string> readPenaltyCodes(std::string_view startDir)
{
    GalList<std::string> codes;
    readPenaltyTypes(pathJoin(startDir, penaltyCodesFile), codes);
    return codes;
}
