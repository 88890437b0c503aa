#include "gamedata/PlayerLookup.h"

#include "common/GalText.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PlayerLookup : public ::testing::Test {
protected:
    PlayerLookup() : model(std::make_unique<GameModel>()) { model->gameReset(RESET_ALL); }
    StatLine& slot(int team, int i) { return model->players[team][i]; }
    std::unique_ptr<GameModel> model;
};

} // namespace

TEST_F(PlayerLookup, FindsByTheFirstTwoCharacters)
{
    slot(0, 5).uniform = "12";
    slot(0, 6).uniform = "7 ";
    EXPECT_EQ(&findPlayer(0, "12", *model), &slot(0, 5));
    EXPECT_EQ(&findPlayer(0, "123", *model), &slot(0, 5));
    EXPECT_EQ(&findPlayer(0, "7", *model), &slot(0, 6));
    EXPECT_EQ(&findPlayer(1, "12", *model), &slot(1, 0)); // the other side claims its own slot
}

TEST_F(PlayerLookup, ClaimsTheFirstFreeSlotOnce)
{
    for (int i = 0; i <= 40; ++i)
        slot(0, i).uniform = std::to_string(i + 50).substr(0, 2);
    StatLine& claimed = findPlayer(0, "9", *model);
    EXPECT_EQ(&claimed, &slot(0, 41));
    EXPECT_EQ(claimed.uniform, "9 ");
    EXPECT_EQ(claimed.rushYds, 0);
    EXPECT_EQ(&findPlayer(0, "9", *model), &slot(0, 41));
    EXPECT_TRUE(GalIsBlank(slot(0, 42).uniform));
}

TEST_F(PlayerLookup, EmptyUniformIsTheFirstFreeSlot)
{
    slot(1, 0).uniform = "1 ";
    EXPECT_EQ(&findPlayer(1, "", *model), &slot(1, 1));
    EXPECT_EQ(slot(1, 1).uniform, "  ");
}

TEST_F(PlayerLookup, FullSideGivesTheTeamLine)
{
    for (int i = 0; i < GameModel::playerSlots; ++i)
        slot(0, i).uniform = i == 150 ? "TM" : "AA";
    EXPECT_EQ(&findPlayer(0, "99", *model), &slot(0, 150));
}

TEST_F(PlayerLookup, FullSideWithoutATeamLineGivesAScratchLine)
{
    for (int i = 0; i < GameModel::playerSlots; ++i)
        slot(0, i).uniform = "AA";
    slot(0, 0).rushYds = 9;
    StatLine& scratch = findPlayer(0, "99", *model);
    EXPECT_EQ(&scratch, &model->scratchLine);
    EXPECT_EQ(scratch.uniform, "99");
    EXPECT_EQ(scratch.rushYds, 0);
    EXPECT_EQ(playerLabel(scratch), "99");
    for (int i = 0; i < GameModel::playerSlots; ++i)
        EXPECT_EQ(slot(0, i).uniform, "AA");
}

TEST(CheckName, Keys)
{
    struct Case {
        const char* name;
        const char* key;
    };
    const Case cases[] = {
        {"Smith, John", "SMITH,JOHN     "},
        {"John Smith", "SMITH,JOHN     "},
        {"J.Smith", "SMITH,J        "},
        {"J. Smith", "SMITH,J        "},
        {"Smith", "SMITH          "},
        {"John Van Dyke", "VAN DYKE,JOHN  "},
        {"Christopher Columbus", "COLUMBUS,CHRIST"},
        {"St. John, A.J.", "ST. JOHN,AJ    "},
        {"", "               "},
        {"   ", "               "},
        {" John Smith", "JOHN SMITH     "},
        {"John Smith   ", "SMITH,JOHN     "},
        {"J.", ",J             "},
        {"J", "J              "},
        {"M\xfcller, J\xf6rg", "M\xfcLLER,J\xf6RG    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.name;
        EXPECT_EQ(makeCheckName(text), c.key);
        EXPECT_EQ(text, c.key);
        EXPECT_EQ(checkNameOf(c.name), c.key);
    }
}

TEST_F(PlayerLookup, LabelIsTheShortNameOrTheUniform)
{
    slot(0, 0).uniform = "12";
    EXPECT_EQ(playerLabel(slot(0, 0)), "12");
    slot(0, 0).shortName = "A. Jones       ";
    EXPECT_EQ(playerLabel(slot(0, 0)), "A. Jones       ");
}

TEST_F(PlayerLookup, SortByUniform)
{
    const char* uniforms[] = {"22", "  ", "TM", "7 ", "A1"};
    for (int i = 0; i < 5; ++i)
        slot(0, i).uniform = uniforms[i];
    sortByUniform(*model);
    EXPECT_EQ(slot(0, 0).uniform, "A1");
    EXPECT_EQ(slot(0, 1).uniform, "7 ");
    EXPECT_EQ(slot(0, 2).uniform, "22");
    EXPECT_EQ(slot(0, 3).uniform, "TM");
    EXPECT_EQ(slot(0, 4).uniform, "  ");
    EXPECT_EQ(slot(0, 199).uniform, "  ");
}

TEST_F(PlayerLookup, SortByRushYardsPutsNonRushersLast)
{
    slot(1, 10).uniform = "1 "; // no attempt, many yards (a lateral)
    slot(1, 10).rushYds = 50;
    slot(1, 20).uniform = "2 ";
    slot(1, 20).rushAtt = 3;
    slot(1, 20).rushYds = -4;
    slot(1, 30).uniform = "3 ";
    slot(1, 30).rushAtt = 10;
    slot(1, 30).rushYds = 45;
    sortByRushYards(*model);
    EXPECT_EQ(slot(1, 0).uniform, "3 ");
    EXPECT_EQ(slot(1, 1).uniform, "2 ");
    EXPECT_EQ(slot(1, 0).rushYds, 45); // whole records move
}

TEST_F(PlayerLookup, SortsWithSecondKeys)
{
    slot(0, 3).uniform = "40";
    slot(0, 3).rcvNo = 5;
    slot(0, 3).rcvYds = 40;
    slot(0, 8).uniform = "80";
    slot(0, 8).rcvNo = 5;
    slot(0, 8).rcvYds = 80;
    slot(0, 9).rcvNo = 2;
    sortByReceptions(*model);
    EXPECT_EQ(slot(0, 0).uniform, "80");
    EXPECT_EQ(slot(0, 1).uniform, "40");

    slot(1, 1).uniform = "A ";
    slot(1, 1).tackSolo = 2;
    slot(1, 1).tackAst = 4;
    slot(1, 2).uniform = "B ";
    slot(1, 2).tackSolo = 5;
    slot(1, 2).tackAst = 1;
    slot(1, 3).uniform = "C ";
    slot(1, 3).tackSolo = 1;
    slot(1, 3).tackAst = 9;
    sortByTackles(*model);
    EXPECT_EQ(slot(1, 0).uniform, "C ");
    EXPECT_EQ(slot(1, 1).uniform, "B ");
    EXPECT_EQ(slot(1, 2).uniform, "A ");
}

TEST_F(PlayerLookup, SingleKeySortsAreDescending)
{
    struct Case {
        const char* name;
        int32_t StatLine::*field;
        void (*sort)(GameModel&);
    };
    const Case cases[] = {
        {"pass attempts", &StatLine::passAtt, sortByPassAttempts},
        {"punts", &StatLine::puntNo, sortByPunts},
        {"kick returns", &StatLine::krNo, sortByKickReturns},
        {"punt returns", &StatLine::prNo, sortByPuntReturns},
        {"interception returns", &StatLine::irNo, sortByIntReturns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->gameReset(RESET_ALL);
        model->players[0][50].*c.field = 2;
        model->players[0][60].*c.field = 7;
        model->players[1][70].*c.field = 1;
        c.sort(*model);
        EXPECT_EQ(model->players[0][0].*c.field, 7);
        EXPECT_EQ(model->players[0][1].*c.field, 2);
        EXPECT_EQ(model->players[1][0].*c.field, 1);
    }
}
