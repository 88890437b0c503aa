#include "gamedata/StatFields.h"

#include "gamedata/CareerReader.h"
#include "gamedata/GameModel.h"
#include "gamedata/GameReader.h"
#include "gamedata/SeasonReader.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The three readers over files of their own, each holding one element with
// one attribute of the table.
class StatFieldsThroughFiles : public ::testing::Test {
protected:
    StatFieldsThroughFiles()
    {
        game->context.programDir = dir.path();
        game->context.workFile = "1.xml";
    }

    static std::string element(const StatField& row)
    {
        return "<" + std::string(row.element) + " " + std::string(row.attr) + "=\"" + written + "\">";
    }
    static std::string endTag(const StatField& row) { return "</" + std::string(row.element) + ">"; }

    // The element outside every group fills the first player's slot.
    StatLine readGame(const StatField& row)
    {
        EXPECT_TRUE(game->LoadGameFile(dir.write("game.xml", "<fbgame>" + element(row) + endTag(row) + "</fbgame>")));
        return model->players[0][0];
    }
    StatLine readSeason(const StatField& row)
    {
        const std::string text = "<fbseas><player checkname=\"A\">" + element(row) + endTag(row) + "</player></fbseas>";
        EXPECT_TRUE(season->LoadSeasonFile(1, dir.write("season.xml", text)));
        EXPECT_EQ(season->seasonLists[1].count(), 1);
        return season->seasonLists[1].count() == 1 ? *season->seasonLists[1].item(0) : StatLine{};
    }
    // A totals row last keeps the player whether or not the element is read.
    StatLine readCareer(const StatField& row)
    {
        const std::string text = "<fbcareer><player checkname=\"A\">" + element(row) + endTag(row) +
                                 "<rcv year=\"TOTAL\"></rcv></player></fbcareer>";
        career->LoadCareerFile(1, dir.write("career.xml", text));
        EXPECT_EQ(career->careerLists[1].count(), 1);
        return career->careerLists[1].count() == 1 ? career->careerLists[1].item(0)->line : StatLine{};
    }

    static int64_t fieldOf(const StatLine& line, const StatField& row)
    {
        return row.wide ? int64_t{line.*row.wide} : int64_t{line.*row.byte};
    }

    static constexpr const char* written = "300";

    TempDir dir;
    std::unique_ptr<GameModel> model = std::make_unique<GameModel>();
    std::unique_ptr<TformLoadGame> game = std::make_unique<TformLoadGame>(*model);
    std::unique_ptr<TformLoadSeason> season = std::make_unique<TformLoadSeason>();
    std::unique_ptr<TformLoadCareer> career = std::make_unique<TformLoadCareer>();
};

// A reader that the row names fills the row's field, as a wide number, its
// negation or a byte; one that it does not name leaves the field alone. So
// where two readers read a row, they fill the same field the same way.
TEST_F(StatFieldsThroughFiles, EveryRowFillsItsFieldInTheReadersItNames)
{
    for (const StatField& row : statTable::rows) {
        SCOPED_TRACE(std::string(row.element) + " " + std::string(row.attr));
        const int64_t stored = row.byte ? 300 & 0xFF : row.negate ? -300 : 300;
        EXPECT_EQ(fieldOf(readGame(row), row), (row.files & gameFile) ? stored : 0) << "game";
        EXPECT_EQ(fieldOf(readSeason(row), row), (row.files & seasonFile) ? stored : 0) << "season";
        EXPECT_EQ(fieldOf(readCareer(row), row), (row.files & careerFile) ? stored : 0) << "career";
    }
}

// Every field the table fills, but a career row's games played, is added
// into a total (the larger value for the long gains) and cleared by a reset.
TEST(StatFieldsThroughSums, EveryRowsFieldIsAddedAndCleared)
{
    for (const StatField& row : statTable::rows) {
        if (row.byte == &StatLine::gp)
            continue;
        SCOPED_TRACE(std::string(row.element) + " " + std::string(row.attr));
        StatLine line;
        storeStatNumber(line, row, 7);
        const int64_t stored = row.wide ? int64_t{line.*row.wide} : int64_t{line.*row.byte};
        StatLine total;
        addStatFigures(total, line, ByteSum::Saturate, true);
        addStatFigures(total, line, ByteSum::Saturate, true);
        const int64_t summed = row.wide ? int64_t{total.*row.wide} : int64_t{total.*row.byte};
        EXPECT_EQ(summed, row.attr == "long" ? stored : 2 * stored);

        clearStatFigures(total);
        EXPECT_EQ(total, StatLine{});
    }
}

} // namespace
