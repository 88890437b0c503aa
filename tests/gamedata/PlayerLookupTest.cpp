/*
 * Exercises the player lookup helpers over the two sides of player slots in a GameModel.
 * findPlayer matches a uniform by its first two characters and claims a free slot when none
 * matches, while lookupPlayer only searches. Also covered are the check-name key builder, the
 * display label and the sort orders. Each fixture test starts from a model reset with RESET_ALL,
 * fills a few slots directly through slot(), then compares the returned addresses with the slots
 * it expects. The order tests also check that every sort returns each slot of the side exactly
 * once and leaves the model unchanged.
 */
#include "gamedata/PlayerLookup.h"

#include "common/GalText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

class PlayerLookup : public ::testing::Test {
protected:
    // The claiming tests expect the first slot with a blank uniform to be chosen, so every test
    // starts from a full reset.
    PlayerLookup() : model(std::make_unique<GameModel>()) { model->gameReset(RESET_ALL); }
    StatLine& slot(int team, int i) { return model->players[team][i]; }
    // The uniforms of the first count entries of an order.
    static std::vector<std::string> uniforms(const PlayerOrder& order, size_t count)
    {
        std::vector<std::string> shown;
        // Stops at count or at the end of the order, whichever comes first, so asking for more
        // than the order holds returns fewer.
        for (size_t i = 0; i < count && i < order.size(); ++i)
            shown.push_back(order[i]->uniform);
        return shown;
    }
    std::unique_ptr<GameModel> model;
};

} // namespace

TEST_F(PlayerLookup, FindsByTheFirstTwoCharacters)
{
    slot(0, 5).uniform = "12";
    slot(0, 6).uniform = "7 ";
    EXPECT_EQ(&findPlayer(0, "12", *model), &slot(0, 5));
    // Only the first two characters count, so 123 finds 12 and a one-character 7 matches the
    // padded 7 with its blank.
    EXPECT_EQ(&findPlayer(0, "123", *model), &slot(0, 5));
    EXPECT_EQ(&findPlayer(0, "7", *model), &slot(0, 6));
    EXPECT_EQ(&findPlayer(1, "12", *model), &slot(1, 0)); // the other side claims its own slot
}

TEST_F(PlayerLookup, ClaimsTheFirstFreeSlotOnce)
{
    // Slots 0 to 40 get 50 to 90, so the first free slot is 41 and 9 matches none of them.
    for (int i = 0; i <= 40; ++i)
        slot(0, i).uniform = std::to_string(i + 50).substr(0, 2);
    StatLine& claimed = findPlayer(0, "9", *model);
    EXPECT_EQ(&claimed, &slot(0, 41));
    // The claimed slot takes the uniform padded to two characters and starts with zeroed stats.
    EXPECT_EQ(claimed.uniform, "9 ");
    EXPECT_EQ(claimed.rushYds, 0);
    EXPECT_EQ(&findPlayer(0, "9", *model), &slot(0, 41));
    // Only one slot is claimed: the repeat lookup finds slot 41, and slot 42 stays blank.
    EXPECT_TRUE(GalIsBlank(slot(0, 42).uniform));
}

TEST_F(PlayerLookup, EmptyUniformIsTheFirstFreeSlot)
{
    slot(1, 0).uniform = "1 ";
    // An empty uniform returns the first free slot, which afterwards holds two blanks as its
    // uniform.
    EXPECT_EQ(&findPlayer(1, "", *model), &slot(1, 1));
    EXPECT_EQ(slot(1, 1).uniform, "  ");
}

TEST_F(PlayerLookup, FullSideGivesTheTeamLine)
{
    // With every slot taken, a uniform that matches nothing falls back to the slot holding TM,
    // here 150.
    for (int i = 0; i < GameModel::playerSlots; ++i)
        slot(0, i).uniform = i == 150 ? "TM" : "AA";
    EXPECT_EQ(&findPlayer(0, "99", *model), &slot(0, 150));
}

TEST_F(PlayerLookup, FullSideWithoutATeamLineGivesAScratchLine)
{
    for (int i = 0; i < GameModel::playerSlots; ++i)
        slot(0, i).uniform = "AA";
    // A value in slot 0 that the scratch line must not carry; the scratch line is expected at 0.
    slot(0, 0).rushYds = 9;
    StatLine& scratch = findPlayer(0, "99", *model);
    EXPECT_EQ(&scratch, &model->scratchLine);
    EXPECT_EQ(scratch.uniform, "99");
    EXPECT_EQ(scratch.rushYds, 0);
    EXPECT_EQ(playerLabel(scratch), "99");
    // No slot is claimed or overwritten when the scratch line is handed out.
    for (int i = 0; i < GameModel::playerSlots; ++i)
        EXPECT_EQ(slot(0, i).uniform, "AA");
}

TEST_F(PlayerLookup, LookingUpClaimsNothing)
{
    slot(0, 5).uniform = "12";
    slot(0, 6).uniform = "7 ";
    slot(0, 9).uniform = "12"; // a second "12": the first one is found
    // A full copy to compare against at the end, since lookupPlayer must change nothing, not even
    // for the empty uniform.
    const GameModel before = *model;
    EXPECT_EQ(lookupPlayer(0, "12", *model), &slot(0, 5));
    EXPECT_EQ(lookupPlayer(0, "123", *model), &slot(0, 5));
    EXPECT_EQ(lookupPlayer(0, "7", *model), &slot(0, 6));
    // With no match, lookupPlayer gives nullptr instead of claiming a slot.
    EXPECT_EQ(lookupPlayer(1, "12", *model), nullptr);
    EXPECT_EQ(lookupPlayer(0, "9", *model), nullptr);
    EXPECT_EQ(lookupPlayer(0, "", *model), &slot(0, 0)); // the first free slot, left free
    EXPECT_TRUE(*model == before);
}

TEST(CheckName, Keys)
{
    struct Case {
        const char* name;
        const char* key;
    };
    // Every key here is fifteen characters, uppercased, with the surname first and a comma without
    // a blank. A First Last name is turned round with the first word as the given name, so Van
    // Dyke stays together. Periods are dropped from the given part but kept in the surname.
    // Trailing blanks are trimmed, but a leading blank stops the reordering. COLUMBUS,CHRIST shows
    // the cut at 8 + 1 + 6 = 15. Bytes above 127 pass through while ASCII letters are uppercased.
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
        // makeCheckName rewrites its argument in place as well as returning the key. checkNameOf
        // gives the same key from a plain string.
        EXPECT_EQ(text, c.key);
        EXPECT_EQ(checkNameOf(c.name), c.key);
    }
}

TEST_F(PlayerLookup, LabelIsTheShortNameOrTheUniform)
{
    slot(0, 0).uniform = "12";
    // With no short name set, the label falls back to the uniform.
    EXPECT_EQ(playerLabel(slot(0, 0)), "12");
    slot(0, 0).shortName = "A. Jones       ";
    EXPECT_EQ(playerLabel(slot(0, 0)), "A. Jones       ");
}

// The orders of one side over a small roster with ties: each row names the
// order and the uniforms it puts first; equal keys keep the slots' order.
TEST_F(PlayerLookup, OrdersOfASideKeepTheSlotsOrderForEqualKeys)
{
    struct Player {
        const char* uniform;
        int32_t rushAtt, rushYds, passAtt, rcvNo, rcvYds, puntNo, tackSolo, tackAst, krNo, prNo, irNo;
    };
    // clang-format off
    const Player roster[] = {
        //      rush     pass rcv     punt tackles kr pr ir
        {"22", 4, 10,  0,   2, 15,  0,   3, 1,   1, 0, 1},
        {"A1", 0,  8,  2,   2, 15,  1,   4, 0,   2, 1, 0},
        {"7 ", 4, 10,  2,   3,  0,  0,   2, 2,   1, 1, 1},
        {"TM", 1, -3,  0,   2, 20,  0,   0, 0,   0, 0, 0},
        {"B2", 2, 10,  5,   0,  0,  1,   4, 0,   0, 0, 1},
        {"07", 0,  0,  0,   0,  0,  0,   0, 0,   0, 0, 0},
    };
    // clang-format on
    // Slot 2 stays free, so a free slot comes between the players in slot order.
    const int slots[] = {0, 1, 3, 4, 5, 6};
    for (size_t i = 0; i < std::size(roster); ++i) {
        const Player& p = roster[i];
        StatLine& line = slot(1, slots[i]);
        line.uniform = p.uniform;
        line.rushAtt = p.rushAtt, line.rushYds = p.rushYds, line.passAtt = p.passAtt;
        line.rcvNo = p.rcvNo, line.rcvYds = p.rcvYds, line.puntNo = p.puntNo;
        line.tackSolo = p.tackSolo, line.tackAst = p.tackAst;
        line.krNo = p.krNo, line.prNo = p.prNo, line.irNo = p.irNo;
    }
    struct Case {
        const char* name;
        PlayerOrder (*order)(const GameModel&, int);
        std::vector<std::string> first;
    };
    // Tackles total 4 for all four players (22: 3+1, A1: 4+0, 7: 2+2, B2: 4+0). Solo counts of 4,
    // 4, 3 and 2 then order them, with A1 before B2 by slot. For receptions, the 20 yards of TM
    // put it ahead of 22 and A1 at 15.
    const Case cases[] = {
        // 22, 7 and B2 gain 10 each; A1 rushed without an attempt and sorts with the free slots.
        {"rush yards", sortByRushYards, {"22", "7 ", "B2", "TM", "A1", "  ", "07"}},
        {"pass attempts", sortByPassAttempts, {"B2", "A1", "7 ", "22", "  ", "TM"}},
        {"receptions, then yards", sortByReceptions, {"7 ", "TM", "22", "A1", "  ", "B2"}},
        {"punts", sortByPunts, {"A1", "B2", "22", "  ", "7 "}},
        {"tackles, then solo", sortByTackles, {"A1", "B2", "22", "7 ", "  "}},
        {"kick returns", sortByKickReturns, {"A1", "22", "7 ", "  "}},
        {"punt returns", sortByPuntReturns, {"A1", "7 ", "22", "  "}},
        {"interception returns", sortByIntReturns, {"22", "7 ", "B2", "A1", "  "}},
        // A1 and B2 begin with no number (0); 7 and 07 are both 7; then "TM", then the free slots.
        {"uniform", sortByUniform, {"A1", "B2", "7 ", "07", "22", "TM", "  "}},
    };
    const GameModel before = *model;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayerOrder order = c.order(*model, 1);
        EXPECT_EQ(uniforms(order, c.first.size()), c.first);
        // Every order covers all playerSlots slots of the side, free ones included.
        ASSERT_EQ(order.size(), static_cast<size_t>(GameModel::playerSlots));
        // Every slot of the side once, the model untouched.
        std::vector<const StatLine*> slots(order.begin(), order.end());
        // Sorting the pointers puts any duplicate next to its twin for adjacent_find. With no
        // duplicates, playerSlots entries and the first and last slots at the two ends, the order
        // holds each slot of side 1 exactly once.
        std::sort(slots.begin(), slots.end());
        EXPECT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end());
        EXPECT_EQ(slots.front(), &slot(1, 0));
        EXPECT_EQ(slots.back(), &slot(1, GameModel::playerSlots - 1));
    }
    EXPECT_TRUE(*model == before);
}

TEST_F(PlayerLookup, SortByUniform)
{
    const char* uniforms[] = {"22", "  ", "TM", "7 ", "A1"};
    for (int i = 0; i < 5; ++i)
        slot(0, i).uniform = uniforms[i];
    const PlayerOrder order = sortByUniform(*model, 0);
    EXPECT_EQ(order[0]->uniform, "A1");
    EXPECT_EQ(order[1]->uniform, "7 ");
    EXPECT_EQ(order[2]->uniform, "22");
    EXPECT_EQ(order[3]->uniform, "TM");
    // The free slots, slot 1 and slots 5 onward, follow the named ones in slot order up to the
    // last slot, 199.
    EXPECT_EQ(order[4], &slot(0, 1)); // the free slots last, in slot order
    EXPECT_EQ(order[199], &slot(0, 199));
}

TEST_F(PlayerLookup, AnOrderIsOfItsOwnSideOnly)
{
    slot(0, 3).passAtt = 9;
    slot(1, 4).passAtt = 5;
    // Slot 3 of side 0 and slot 4 of side 1 each lead their own side's order, so the sort reads
    // only the side asked for.
    EXPECT_EQ(sortByPassAttempts(*model, 0).front(), &slot(0, 3));
    EXPECT_EQ(sortByPassAttempts(*model, 1).front(), &slot(1, 4));
    // A side outside 0 and 1 is the home team's, as everywhere in the model.
    EXPECT_EQ(sortByPassAttempts(*model, 7).front(), &slot(1, 4));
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
    const PlayerOrder order = sortByRushYards(*model, 1);
    // Rushers come first by yards, 45 then -4, even though -4 is below the 50 held by the
    // non-rusher in slot 10.
    EXPECT_EQ(order[0], &slot(1, 30));
    EXPECT_EQ(order[1], &slot(1, 20));
    EXPECT_EQ(order[2], &slot(1, 0)); // then every slot without an attempt, in slot order
    // The ten attempt-less slots 0 to 9 fill places 2 to 11, which puts slot 10 at place 12.
    EXPECT_EQ(order[12], &slot(1, 10));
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
    // Both receivers have 5 catches, so yards break the tie and 80 comes before 40.
    EXPECT_EQ(uniforms(sortByReceptions(*model, 0), 2), (std::vector<std::string>{"80", "40"}));

    slot(1, 1).uniform = "A ";
    slot(1, 1).tackSolo = 2;
    slot(1, 1).tackAst = 4;
    slot(1, 2).uniform = "B ";
    slot(1, 2).tackSolo = 5;
    slot(1, 2).tackAst = 1;
    slot(1, 3).uniform = "C ";
    slot(1, 3).tackSolo = 1;
    slot(1, 3).tackAst = 9;
    // C leads on total tackles with 1 + 9 = 10. A and B tie at 6, and B's 5 solo beat A's 2.
    EXPECT_EQ(uniforms(sortByTackles(*model, 1), 3), (std::vector<std::string>{"C ", "B ", "A "}));
}

TEST_F(PlayerLookup, SingleKeySortsAreDescending)
{
    struct Case {
        const char* name;
        int32_t StatLine::*field;
        PlayerOrder (*order)(const GameModel&, int);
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
        // Reset for every case so the values set for the previous field do not carry over.
        model->gameReset(RESET_ALL);
        model->players[0][50].*c.field = 2;
        model->players[0][60].*c.field = 7;
        model->players[1][70].*c.field = 1;
        const PlayerOrder visitor = c.order(*model, 0);
        EXPECT_EQ(visitor[0]->*c.field, 7);
        EXPECT_EQ(visitor[1]->*c.field, 2);
        // Side 1 has only slot 70 set, so its order starts there with 1, and side 0's order never
        // sees it.
        EXPECT_EQ(c.order(*model, 1)[0]->*c.field, 1);
    }
}
