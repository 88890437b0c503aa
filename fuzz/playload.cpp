// Feeds arbitrary bytes through the play database loader: the input is
// written as two play files of a data directory and as its conference list,
// loaded, and then every lookup the reports use is asked about the result.
#include "fuzz/FuzzCheck.h"
#include "platform/MessageBox.h"
#include "playdb/PlainLoadDirHost.h"
#include "playdb/PlayFileLoader.h"
#include "playdb/PlayLookups.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The data directory the inputs are written into. The current directory
// stays where it is, for libFuzzer's crash files.
class Workspace {
public:
    Workspace()
    {
        for (const char* line :
             {"OH     OFFENSIVE HOLDING", "DPI    DEFENSIVE PASS INTERFERENCE", "FM", "IG  ", "       NO CODE", ""})
            host.penaltyTypes.add(line);
        setMessageSink([](const MessageRequest&) { return MsgResult::Ok; });
    }

    TempDir dir{"playload", TempDir::Move::Stay};
    PlainLoadDirHost host{dir.path()};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Workspace w;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    w.dir.write("dba/a.xpl", bytes);
    w.dir.write("dba/b.xpl", bytes);
    w.dir.write("$conf$.fdr", bytes);
    w.host.arenaRules = size % 2 == 1;

    // A loader of its own for each input, so that no context carries over from the last one.
    TformLoadDir db;
    db.setHost(&w.host);
    db.LoadDatabase();

    check(db.nameList.count() >= 1 && nameAt(db, 0).empty());
    size_t total = 0;
    for (const PlayRecord& play : db.playList) {
        check(play.context.team >= 0 && play.context.team < std::max(db.teamList.count(), 1));
        check(play.player >= 0 && play.player < db.nameList.count());
        check(nameAt(db, play.player).size() <= std::max<size_t>(PlayRecord::joinedNameWidth, size));
        const std::string& team = teamIdAt(db, play.context.team);
        const TeamRecord* opponent = opponentOf(db, gameAt(db, play.context.game), team);
        total += nameAt(db, play.passer).size() + team.size() + teamNameAt(db, play.context.team).size() +
                 (opponent ? opponent->name.size() : 0) + std::string_view(playTypeLabel(db, play.type)).size();
    }
    for (const PenaltyRecord& penalty : db.penaltyList)
        total += nameAt(db, penalty.code).size() + nameAt(db, penalty.description).size();
    for (const TackleRecord& tackle : db.tackleList)
        total += nameAt(db, tackle.player).size() + teamIdAt(db, tackle.team).size();
    for (const TeamRecord& team : db.teamList) {
        check(team.id.size() <= TeamRecord::idWidth && team.name.size() <= GameRecord::nameWidth);
        check(teamIndex(db, team.id) <= team.index);
        total += isConferenceTeam(db, team.id) ? 1 : 0;
    }
    for (const GameRecord& game : db.gameList) {
        check(game.gameId.size() <= GameRecord::idWidth && game.date.size() <= GameRecord::dateWidth);
        check(gameIndex(db, game.gameId) <= game.index);
    }
    sortPlaysByGain(db);
    for (int i = 1; i < db.playList.count(); ++i)
        check(db.playList.item(i - 1)->gain >= db.playList.item(i)->gain);
    return total == SIZE_MAX ? 1 : 0;
}
