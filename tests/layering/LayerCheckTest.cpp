// The layering check run over small trees written here: a clean tree passes,
// and each kind of break fails with the file, the line and the rule.
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

namespace {

// Holds what one run of the shell check left: its exit code and everything it wrote. The status
// stays -1 if the command could not start or did not exit normally, which matches none of the
// codes 0, 1 and 2 the tests expect.
struct CheckRun {
    int status = -1;
    std::string output;
};

// Runs the layering script from the source tree with bash on root and collects its output through
// a pipe; the call blocks until the script ends.
CheckRun runCheck(const std::string& root)
{
    // QV_SOURCE_DIR is a string literal joined at compile time. The root is single-quoted so a
    // path with spaces stays one argument. 2>&1 folds error output into the same text, so messages
    // and the summary are compared in the order they were written.
    const std::string command = "bash '" QV_SOURCE_DIR "/tests/layering/check-layers.sh' '" + root + "' 2>&1";
    CheckRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> buffer;
    // Reads in 4096-byte pieces until fread returns zero at the end of the output.
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.output.append(buffer.data(), n);
    // pclose waits for the shell and returns its wait status, not the exit code itself.
    const int status = ::pclose(pipe);
    // A run killed by a signal gives -1 here and not a code.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Every allowed arrow once: each layer on the ones below it, the window
// folders on Qt and on other window folders, includes beside the file, pages
// on the viewer and windows on pages, the rest of reports on its generators.
const std::vector<std::pair<std::string, std::string>> cleanTree = {
    {"platform/Files.h", "#pragma once\n#include <string>\n"},
    {"platform/qt/Encoding.h", "#include <QString>\n#include \"platform/Files.h\"\n"},
    {"common/GalText.h", "#include \"platform/Files.h\"\n"},
    {"common/qt/WindowPlacement.h",
     "#include <QWidget>\n#include \"platform/qt/Encoding.h\"\n#include \"common/GalText.h\"\n"},
    {"gamedata/GameModel.h", "#include \"common/GalText.h\"\n#include \"platform/Files.h\"\n"},
    {"gamedata/readers/GameReader.cpp", "#include \"../GameModel.h\"\n#include \"gamedata/GameModel.h\"\n"},
    {"playdb/PlayFileLoader.h", "#include \"common/GalText.h\"\n"},
    {"viewer/Scoreboard.h", "#include \"gamedata/GameModel.h\"\n#include \"Scoreboard.h\"\n"},
    {"viewer/ZoomRules.h", "#include <optional>\n"},
    {"viewer/pages/DriveChartBars.h",
     "#include \"viewer/ZoomRules.h\"\n#include \"../Scoreboard.h\"\n#include \"viewer/pages/PageView.h\"\n"
     "#include \"GameView.h\"\n"},
    {"viewer/ui/ViewerWindow.h", "#include <QWidget>\n#include <QtCore/QString>\n#include \"viewer/Scoreboard.h\"\n"
                                 "#include \"common/qt/WindowPlacement.h\"\n#include \"ViewerLayout.h\"\n"
                                 "#include \"viewer/pages/DriveChartBars.h\"\n#include \"../pages/PageView.h\"\n"},
    {"reports/markup/ReportMarkup.h", "#include <string>\n#include <queue>\n"},
    {"reports/generators/LongPlays.h",
     "#include \"playdb/PlayFileLoader.h\"\n#include \"reports/generators/ReportFrame.h\"\n"
     "#include \"ReportValue.h\"\n// #include <QString> is left to the window\n"},
    {"reports/text/LongPlaysText.h",
     "#include \"reports/generators/LongPlays.h\"\n#include \"reports/markup/ReportMarkup.h\"\n"},
    {"reports/MainSettings.h", "#include \"generators/ReportSettings.h\"\n"},
    {"reports/ui/ReportWindow.h", "#include <QMainWindow>\n#include \"reports/generators/LongPlays.h\"\n"},
};

// Each test starts from the clean tree written into its own temporary folder, then adds, changes
// or removes files before running the check.
class LayerCheck : public ::testing::Test {
protected:
    LayerCheck()
    {
        for (const auto& [name, content] : cleanTree)
            dir.write(name, content);
    }
    TempDir dir;
};

// A clean tree gives no output at all and exit code 0.
TEST_F(LayerCheck, PassesACleanTree)
{
    const CheckRun run = runCheck(dir.path());
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.status, 0);
}

TEST_F(LayerCheck, PassesPagesThatIncludeOnlyWhatIsBelowThem)
{
    // A page that includes gamedata and the viewer's own logic stays within the rules.
    dir.write("viewer/pages/ScoringPage.h", "#include \"gamedata/GameModel.h\"\n#include \"viewer/Scoreboard.h\"\n");
    const CheckRun run = runCheck(dir.path());
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.status, 0);
}

// A missing layer would otherwise pass unchecked.
TEST_F(LayerCheck, RefusesATreeWithoutOneOfTheLayers)
{
    // Without the playdb folder the check stops with code 2 and one message. Code 2 is kept apart
    // from code 1, which means breaks were found.
    std::filesystem::remove_all(dir.file("playdb"));
    const CheckRun run = runCheck(dir.path());
    EXPECT_EQ(run.output, dir.path() + " has no playdb folder: nothing to check it by\n");
    EXPECT_EQ(run.status, 2);
}

TEST_F(LayerCheck, NamesEveryBreakAndCountsThem)
{
    dir.write("gamedata/GameModel.cpp", "#include \"gamedata/GameModel.h\"\n#include <QString>\n"
                                        "#include \"viewer/ui/ViewerWindow.h\"\n");
    const CheckRun run = runCheck(dir.path());
    // Each broken rule is its own report. Reports come in line order, and within one line the
    // window rule comes before the layer rule. The summary counts reports, not lines: two breaking
    // lines give 3.
    EXPECT_EQ(run.output, "gamedata/GameModel.cpp:2: gamedata includes Qt outside its ui/ and qt/ folders: "
                          "#include <QString>\n"
                          "gamedata/GameModel.cpp:3: a file outside the ui/ and qt/ folders includes a window header: "
                          "#include \"viewer/ui/ViewerWindow.h\"\n"
                          "gamedata/GameModel.cpp:3: gamedata includes viewer, a layer above it: "
                          "#include \"viewer/ui/ViewerWindow.h\"\n"
                          "3 includes break the layering\n");
    EXPECT_EQ(run.status, 1);
}

// One row per kind of break. The name becomes the test's name and is what a failure prints for the
// row.
struct BreakCase {
    const char* name;
    const char* file;
    const char* include; // written on the file's second line
    // The expected report line, without the summary that follows it.
    const char* reported;
};

// Each row breaks one rule. Folders inside a layer share its rules, so platform/qt still may not
// reach above platform. Gamedata and playdb sit beside each other, as do viewer and reports.
// Includes written beside the file, such as "ui/..." or "../pages/...", are resolved from its
// folder. A lower-case Qt header still counts as Qt. An indented include with spaces after the
// hash is matched, and its report drops the trailing comment.
const BreakCase breakCases[] = {
    {"PlatformIncludesQt", "platform/Paths.cpp", "#include <QDir>",
     "platform/Paths.cpp:2: platform includes Qt outside platform/qt: #include <QDir>"},
    {"PlatformIncludesCommon", "platform/Paths.cpp", "#include \"common/GalText.h\"",
     "platform/Paths.cpp:2: platform includes common, a layer above it: #include \"common/GalText.h\""},
    {"PlatformQtIncludesAWindowAbove", "platform/qt/Application.cpp", "#include \"viewer/ui/ViewerWindow.h\"",
     "platform/qt/Application.cpp:2: platform includes viewer, a layer above it: #include "
     "\"viewer/ui/ViewerWindow.h\""},
    {"CommonIncludesGamedata", "common/Settings.cpp", "#include \"gamedata/GameModel.h\"",
     "common/Settings.cpp:2: common includes gamedata, a layer above it: #include \"gamedata/GameModel.h\""},
    {"CommonIncludesPlaydb", "common/Settings.cpp", "#include \"playdb/PlayFileLoader.h\"",
     "common/Settings.cpp:2: common includes playdb, a layer above it: #include \"playdb/PlayFileLoader.h\""},
    {"CommonIncludesViewer", "common/Settings.cpp", "#include \"viewer/Scoreboard.h\"",
     "common/Settings.cpp:2: common includes viewer, a layer above it: #include \"viewer/Scoreboard.h\""},
    {"CommonQtIncludesReports", "common/qt/Placement.cpp", "#include \"reports/ui/ReportWindow.h\"",
     "common/qt/Placement.cpp:2: common includes reports, a layer above it: #include \"reports/ui/ReportWindow.h\""},
    {"GamedataIncludesViewer", "gamedata/GameStats.cpp", "#include \"viewer/Scoreboard.h\"",
     "gamedata/GameStats.cpp:2: gamedata includes viewer, a layer above it: #include \"viewer/Scoreboard.h\""},
    {"PlaydbIncludesReports", "playdb/PlayLookups.cpp", "#include \"reports/markup/ReportMarkup.h\"",
     "playdb/PlayLookups.cpp:2: playdb includes reports, a layer above it: #include \"reports/markup/ReportMarkup.h\""},
    {"GamedataIncludesPlaydb", "gamedata/GameStats.cpp", "#include \"playdb/PlayFileLoader.h\"",
     "gamedata/GameStats.cpp:2: gamedata includes playdb, a layer beside it: #include \"playdb/PlayFileLoader.h\""},
    {"PlaydbIncludesGamedata", "playdb/PlayLookups.cpp", "#include \"gamedata/GameModel.h\"",
     "playdb/PlayLookups.cpp:2: playdb includes gamedata, a layer beside it: #include \"gamedata/GameModel.h\""},
    {"ViewerIncludesReports", "viewer/LiveFollow.cpp", "#include \"reports/markup/ReportMarkup.h\"",
     "viewer/LiveFollow.cpp:2: viewer includes reports, a layer beside it: #include \"reports/markup/ReportMarkup.h\""},
    {"ReportsWindowIncludesViewer", "reports/ui/MainWindow.cpp", "#include \"viewer/Scoreboard.h\"",
     "reports/ui/MainWindow.cpp:2: reports includes viewer, a layer beside it: #include \"viewer/Scoreboard.h\""},
    {"LibraryIncludesTheApps", "viewer/LiveFollow.cpp", "#include \"apps/velmora/Main.h\"",
     "viewer/LiveFollow.cpp:2: viewer includes apps, a layer above it: #include \"apps/velmora/Main.h\""},
    {"PageIncludesQt", "viewer/pages/ScoringPage.cpp", "#include <QStringList>",
     "viewer/pages/ScoringPage.cpp:2: a page file includes Qt (pages are plain functions): #include <QStringList>"},
    {"GeneratorIncludesQt", "reports/generators/LongPlays.cpp", "#include <QString>",
     "reports/generators/LongPlays.cpp:2: a report generator includes Qt (generators are plain functions): #include "
     "<QString>"},
    {"DeepDataFileIncludesQt", "gamedata/readers/deep/Career.cpp", "#include <QtCore/QFile>",
     "gamedata/readers/deep/Career.cpp:2: gamedata includes Qt outside its ui/ and qt/ folders: #include "
     "<QtCore/QFile>"},
    {"LowerCaseQtHeader", "reports/xml/ReportXmlWriter.cpp", "#include <qglobal.h>",
     "reports/xml/ReportXmlWriter.cpp:2: reports includes Qt outside its ui/ and qt/ folders: #include <qglobal.h>"},
    {"LogicIncludesItsWindow", "viewer/LiveFollow.cpp", "#include \"viewer/ui/ViewerWindow.h\"",
     "viewer/LiveFollow.cpp:2: a file outside the ui/ and qt/ folders includes a window header: #include "
     "\"viewer/ui/ViewerWindow.h\""},
    {"LogicIncludesItsWindowBesideIt", "viewer/LiveFollow.cpp", "#include \"ui/ViewerWindow.h\"",
     "viewer/LiveFollow.cpp:2: a file outside the ui/ and qt/ folders includes a window header: #include "
     "\"ui/ViewerWindow.h\""},
    {"ViewerLogicIncludesAPage", "viewer/ZoomRules.cpp", "#include \"viewer/pages/DriveChartBars.h\"",
     "viewer/ZoomRules.cpp:2: a viewer file outside pages/ and ui/ includes a page (pages build on the viewer): "
     "#include \"viewer/pages/DriveChartBars.h\""},
    {"ViewerLogicIncludesAPageBesideIt", "viewer/ZoomRules.cpp", "#include \"pages/DriveChartBars.h\"",
     "viewer/ZoomRules.cpp:2: a viewer file outside pages/ and ui/ includes a page (pages build on the viewer): "
     "#include \"pages/DriveChartBars.h\""},
    {"DeepViewerLogicIncludesAPage", "viewer/live/Follow.cpp", "#include \"../pages/ScoringPage.h\"",
     "viewer/live/Follow.cpp:2: a viewer file outside pages/ and ui/ includes a page (pages build on the viewer): "
     "#include \"../pages/ScoringPage.h\""},
    {"GeneratorIncludesTheMainSettings", "reports/generators/LongPlays.cpp", "#include \"reports/MainSettings.h\"",
     "reports/generators/LongPlays.cpp:2: a report generator includes reports outside generators/ (generators read "
     "only their inputs): #include \"reports/MainSettings.h\""},
    {"GeneratorIncludesAFormBesideIt", "reports/generators/ReportFrame.cpp", "#include \"../text/ReportText.h\"",
     "reports/generators/ReportFrame.cpp:2: a report generator includes reports outside generators/ (generators "
     "read only their inputs): #include \"../text/ReportText.h\""},
    {"IndentedIncludeWithAComment", "common/Settings.cpp", "  #  include \"gamedata/GameModel.h\" // for the model",
     "common/Settings.cpp:2: common includes gamedata, a layer above it: #  include \"gamedata/GameModel.h\""},
};

// A failure names the row, not its bytes.
void PrintTo(const BreakCase& c, std::ostream* os)
{
    *os << c.name;
}

// Builds on the clean-tree fixture, so each row starts from a tree that passes.
class LayerCheckBreak : public LayerCheck, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(LayerCheckBreak, FailsNamingTheFileTheLineAndTheRule)
{
    const BreakCase& c = GetParam();
    dir.write(c.file, std::string("#include <string>\n") + c.include + "\n");
    const CheckRun run = runCheck(dir.path());
    // Exactly one report, then the summary in its singular form.
    EXPECT_EQ(run.output, std::string(c.reported) + "\n1 include breaks the layering\n");
    EXPECT_EQ(run.status, 1);
}

// The row's name becomes the test's suffix. gtest accepts only letters, digits and underscores
// there, and every name in the table keeps to them.
INSTANTIATE_TEST_SUITE_P(Kinds, LayerCheckBreak, ::testing::ValuesIn(breakCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
