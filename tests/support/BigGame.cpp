/*
 * Builds a large football game XML document for tests from a BigGameShape. A single SeededRandom
 * made from shape.seed supplies every varying number, so the same shape always yields the same
 * text. bigGameXml joins, in a fixed order, a fixed venue header, two teams with team and
 * per-player statistics, lists of scores, field-goal attempts and drives, then five periods of
 * plays. Because every part draws from the one generator, moving a call or adding a draw changes
 * every value after it. Lines end in CRLF, and an optional last pass changes some attribute quotes
 * to apostrophes.
 */
#include "tests/support/BigGame.h"

#include "platform/Format.h"
#include "tests/support/SeededRandom.h"

#include <string_view>

namespace {

const char* const firstNames[] = {"Aaron", "Ben", "Carl", "Dion", "Eli", "Frank", "Gus", "Hal", "Ike", "Jack"};
const char* const lastNames[] = {"Adams",  "Baker", "Cole",  "Dunn",  "Evans",
                                 "Foster", "Grant", "Hayes", "Irwin", "Jones"};
const char* const periodNames[] = {"1st", "2nd", "3rd", "4th", "OT"};
constexpr int periods = 5;

// Unique within a side for up to a thousand players.
std::string playerName(int team, int i)
{
    // The first name comes from i % 10, the last name from (i / 10) % 10, then a letter for the
    // team and i / 100. For team 1 and i = 123 this gives "Dion Coleb1".
    return strFormat("%s %s%c%d", firstNames[i % 10], lastNames[(i / 10) % 10], static_cast<char>('a' + team), i / 100);
}

char side(int team)
{
    // Team 0 is the visitors ('V') and any other team is home ('H'); teamId pairs them with EAG
    // and OWL.
    return team ? 'H' : 'V';
}

const char* teamId(int team)
{
    return team ? "OWL" : "EAG";
}

// One set of every statistics element: for a player, a team's totals or a period's summary.
std::string statElements(SeededRandom& d)
{
    // Every count comes from a d.below call, so each call to this function consumes many draws and
    // moves the generator on. The kr td field is the one value fixed at 0.
    return strFormat("<rush att=\"%d\" yds=\"%d\" gain=\"%d\" loss=\"%d\" td=\"%d\" long=\"%d\"></rush>\r\n"
                     "<pass comp=\"%d\" att=\"%d\" int=\"%d\" yds=\"%d\" td=\"%d\" long=\"%d\" sacks=\"%d\" "
                     "sackyds=\"%d\"></pass>\r\n"
                     "<rcv no=\"%d\" yds=\"%d\" td=\"%d\" long=\"%d\"></rcv>\r\n"
                     "<defense tackua=\"%d\" tacka=\"%d\" tot_tack=\"%d\" tflua=\"%d\" tfla=\"%d\" tflyds=\"%d\" "
                     "sacks=\"%d\" sackyds=\"%d\" brup=\"%d\" qbh=\"%d\" ff=\"%d\"></defense>\r\n"
                     "<kr no=\"%d\" yds=\"%d\" td=\"0\" long=\"%d\"></kr>\r\n"
                     "<punt no=\"%d\" yds=\"%d\" long=\"%d\"></punt>\r\n"
                     "<scoring td=\"%d\" patkick=\"%d\"></scoring>\r\n",
                     d.below(20), d.below(120), d.below(130), d.below(10), d.below(2), d.below(40), d.below(20),
                     d.below(30), d.below(2), d.below(300), d.below(3), d.below(60), d.below(4), d.below(30),
                     d.below(8), d.below(120), d.below(2), d.below(50), d.below(10), d.below(8), d.below(12),
                     d.below(3), d.below(3), d.below(15), d.below(2), d.below(15), d.below(3), d.below(3), d.below(2),
                     d.below(4), d.below(60), d.below(40), d.below(2), d.below(90), d.below(60), d.below(2),
                     d.below(3));
}

std::string header()
{
    // Fixed text with no draws, so the header does not move the generator.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
           "<fbgame source=\"Scorer\" version=\"4.8\" generated=\"10/18/2014\">\r\n"
           "<venue gameid=\"20141018\" visid=\"EAG\" homeid=\"OWL\" visname=\"Eagles\" homename=\"Owls\" "
           "date=\"10/18/2014\" location=\"Springfield\" stadium=\"Memorial Stadium\" start=\"1:00 PM\" "
           "end=\"4:05 PM\" duration=\"3:05\" attend=\"12345\" leaguegame=\"Y\" temp=\"61\" "
           "wind=\"SW 8\" weather=\"Cloudy\">\r\n"
           "<officials ref=\"A Ref\" ump=\"B Ump\" line=\"C Line\" lj=\"D Lj\" bj=\"E Bj\" fj=\"F Fj\" "
           "sj=\"G Sj\"></officials>\r\n"
           "<notes><note text=\"Game played in heavy rain &amp; wind.\"></note></notes>\r\n"
           "<rules qtrs=\"4\" minutes=\"15\" downs=\"4\" yds=\"10\" field=\"100\" kospot=\"35\" tbspot=\"20\" "
           "patspot=\"3\" safspot=\"20\" td=\"6\" fg=\"3\" pat=\"1\" patx=\"2\" saf=\"2\" defpat=\"2\" "
           "toh=\"3\" sackrush=\"Y\" fgaplay=\"Y\" fumbncaa=\"Y\"></rules>\r\n"
           "</venue>\r\n";
}

std::string teams(const BigGameShape& shape, SeededRandom& d)
{
    std::string out;
    for (int team = 0; team < 2; ++team) {
        // Team 0 gets code 100 and team 1 code 101. The record, line score and the totals elements
        // before statElements are the same for both teams.
        out += strFormat("<team vh=\"%c\" code=\"%d\" id=\"%s\" name=\"%s\" record=\"5-2\" conf-record=\"3-1-0\">\r\n"
                         "<linescore prds=\"5\" line=\"7,10,0,14,3\" score=\"34\"></linescore>\r\n<totals>\r\n",
                         side(team), 100 + team, teamId(team), team ? "Owls" : "Eagles");
        out += "<firstdowns no=\"22\" rush=\"10\" pass=\"11\" penalty=\"1\"></firstdowns>\r\n"
               "<penalties no=\"6\" yds=\"45\"></penalties>\r\n"
               "<conversions thirdconv=\"5\" thirdatt=\"12\" fourthconv=\"1\" fourthatt=\"2\"></conversions>\r\n"
               "<fumbles no=\"2\" lost=\"1\"></fumbles>\r\n<misc yds=\"0\" top=\"31:12\"></misc>\r\n"
               "<redzone att=\"4\" scores=\"3\" points=\"17\" tdrush=\"1\" tdpass=\"1\" fgmade=\"1\"></redzone>\r\n";
        out += statElements(d) + "</totals>\r\n";
        for (int i = 0; i < shape.playersPerTeam; ++i) {
            const std::string name = playerName(team, i);
            // Each player's uni and code are both its index i, and all three name attributes use
            // the same generated name.
            out += strFormat("<player name=\"%s\" shortname=\"%s\" checkname=\"%s\" uni=\"%d\" class=\"JR\" "
                             "gp=\"1\" code=\"%d\" opos=\"WR\">\r\n",
                             name.c_str(), name.c_str(), name.c_str(), i, i);
            out += statElements(d) + "</player>\r\n";
        }
        out += "</team>\r\n";
    }
    return out;
}

// The scores, field-goal attempts and drives, each as many as the model keeps.
std::string summaries(const BigGameShape& shape, SeededRandom& d)
{
    const int players = shape.playersPerTeam;
    std::string out = "<scores>\r\n";
    // The 40 scores alternate sides by i % 2, take quarter 1 + i / 10 (1 to 4), and carry running
    // scores i*3 and i*4. The scorer, passer and PAT kicker are drawn from the scoring side.
    for (int i = 0; i < 40; ++i)
        out += strFormat("<score vh=\"%c\" qtr=\"%d\" clock=\"%d:%02d\" type=\"TD\" how=\"PASS\" yds=\"%d\" "
                         "scorer=\"%s\" passer=\"%s\" patby=\"%s\" pattype=\"KICK\" patres=\"GOOD\" plays=\"8\" "
                         "drive=\"75\" top=\"3:12\" vscore=\"%d\" hscore=\"%d\"></score>\r\n",
                         side(i % 2), 1 + i / 10, d.below(15), d.below(60), d.below(60),
                         playerName(i % 2, d.below(players)).c_str(), playerName(i % 2, d.below(players)).c_str(),
                         playerName(i % 2, d.below(players)).c_str(), i * 3, i * 4);
    out += "</scores>\r\n<fgas>\r\n";
    // The kicker is always player 0 of the side, and the distance is 20 plus a draw below 35.
    for (int i = 0; i < 40; ++i)
        out += strFormat("<fga vh=\"%c\" qtr=\"%d\" clock=\"%d:%02d\" distance=\"%d\" kicker=\"%s\" "
                         "result=\"GOOD\"></fga>\r\n",
                         side(i % 2), 1 + i / 10, d.below(15), d.below(60), 20 + d.below(35),
                         playerName(i % 2, 0).c_str());
    out += "</fgas>\r\n<drives>\r\n";
    // The 60 drives alternate sides and cover quarters 1 to 4, fifteen drives to a quarter.
    for (int i = 0; i < 60; ++i)
        out += strFormat("<drive vh=\"%c\" team=\"%s\" start=\"KO,%d,%d:%02d,%d\" end=\"PUNT,%d,%d:%02d,%d\" "
                         "plays=\"%d\" yards=\"%d\" top=\"%d:%02d\"></drive>\r\n",
                         side(i % 2), teamId(i % 2), 1 + i / 15, d.below(15), d.below(60), d.below(50), 1 + i / 15,
                         d.below(15), d.below(60), 50 + d.below(50), d.below(12), d.below(80), d.below(6), d.below(60));
    return out + "</drives>\r\n";
}

std::string plays(const BigGameShape& shape, SeededRandom& d)
{
    const int players = shape.playersPerTeam;
    std::string out = "<plays>\r\n";
    for (int q = 1; q <= periods; ++q) {
        out += strFormat("<qtr number=\"%d\" text=\"%s\">\r\n", q, periodNames[q - 1]);
        for (int p = 0; p < shape.playsPerPeriod; ++p) {
            // Possession changes every 8 plays: plays 0 to 7 are the visitors', 8 to 15 the home
            // side's, and so on. A drivestart opens each group of eight and a drivesum closes it.
            const int team = (p / 8) % 2;
            if (p % 8 == 0)
                out += strFormat("<drivestart poss=\"%c,%c%d,%d:%02d\"></drivestart>\r\n", side(team), side(team),
                                 20 + d.below(30), d.below(15), d.below(60));
            // The ball carrier comes from the side with the ball, while the two tacklers named in
            // the text come from the other side, 1 - team.
            const std::string name = playerName(team, d.below(players));
            out +=
                strFormat("<play vh=\"%c\" context=\"%c,%d,%d,%c%d\" playid=\"%d,%d\" type=\"%c\" first=\"%c\" "
                          "text=\"%s rush for %d yards to the %s%d, 1st down %s (%s;%s).\"></play>\r\n",
                          side(team), side(team), 1 + d.below(4), 1 + d.below(10), side(d.below(2)), 1 + d.below(49), q,
                          p, d.below(2) ? 'R' : 'P', d.below(3) ? ' ' : 'R', name.c_str(), d.below(20), teamId(team),
                          1 + d.below(49), teamId(team), playerName(1 - team, d.below(players)).c_str(),
                          playerName(1 - team, d.below(players)).c_str());
            if (p % 8 == 7)
                out += strFormat("<drivesum plays=\"8\" yards=\"%d\" top=\"%d:%02d\"></drivesum>\r\n", d.below(60) - 5,
                                 d.below(5), d.below(60));
            // A comment goes in at plays 0, 50, 100 and so on, and a score line after plays 99,
            // 199 and so on, e.g. v = 9 and h = 8 after play 99.
            if (p % 50 == 0)
                out += "<comment text=\"Injury timeout on the field.\"></comment>\r\n";
            if (p % 100 == 99)
                out += strFormat("<score v=\"%d\" h=\"%d\"></score>\r\n", p / 10, p / 12);
        }
        // A fixed down-and-distance line and one summary per team close each period.
        out += strFormat("<downtogo context=\"H,2,7,V40\" qtr=\"%d\" clock=\"3:21\" vtoh=\"1\" htoh=\"2\">"
                         "</downtogo>\r\n",
                         q);
        for (int team = 0; team < 2; ++team)
            out += strFormat("<qtrsummary vh=\"%c\">\r\n", side(team)) + statElements(d) +
                   "<firstdowns no=\"5\" rush=\"2\" pass=\"3\"></firstdowns>\r\n</qtrsummary>\r\n";
        out += "</qtr>\r\n";
    }
    return out + "</plays>\r\n";
}

// Other writers quote with apostrophes now and then; no generated value holds either quote.
void quoteSomeWithApostrophes(std::string& text, SeededRandom& d)
{
    // The search starts after the "?>" of the declaration, so the XML declaration keeps its double
    // quotes. Each value runs from its `="` to the next double quote.
    for (size_t at = text.find("=\"", text.find("?>")); at != std::string::npos; at = text.find("=\"", at)) {
        const size_t end = text.find('"', at + 2);
        if (end == std::string::npos)
            break;
        // About one value in eight has both of its quotes changed; the search then carries on
        // after the closing quote.
        if (d.below(8) == 0)
            text[at + 1] = text[end] = '\'';
        at = end + 1;
    }
}

} // namespace

std::string bigGameXml(const BigGameShape& shape)
{
    SeededRandom d(shape.seed);
    std::string out = header();
    out += teams(shape, d);
    out += summaries(shape, d);
    out += plays(shape, d);
    out += "</fbgame>\r\n";
    // The apostrophe pass draws from the generator only after all the content is built, so turning
    // it on changes quoting but no generated value.
    if (shape.someApostrophes)
        quoteSomeWithApostrophes(out, d);
    return out;
}
