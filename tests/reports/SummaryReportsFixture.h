#pragma once

#include "platform/Format.h"
#include "tests/reports/LongPlaysFixture.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Two games for the penalty summary, the down breakdown and the tackles
// report: Tigers (T1) at Hawks (T2), and Bears (T3) at Lions (LIONCITY).
// T1, T2 and LIONCITY are the conference; T3 is not. The penalty code list
// gives OH and HO one description.
//
// Penalties: T1 and T2 each one holding (OH, then HO), one false start and
// one without a description (ZZ, then YY); T1 a pass interference; T2 a
// delay of game whose code is not in the list; T3 two penalties that count
// nowhere; the Lions none.
//
// T1's offence, each play named by down and distance (ball on):
//   1-10 (25) rush 12, first down       2-15 (30) rush 4
//   3-0  (60) pass 6, first down         2-8  (40) a sack: pass -7 with a passer
//   1-10 (65) pass 25, touchdown         4-1  (70) rush 0
//   1-10 (50) pass 9 without a passer    3-4  (20) a punt
//   down 5 (45) rush 2
// and one rush of T2: 1-10 (55) 3.
//
// T1's tacklers, one of each context: Baker 6 (pass 3, sack, interception,
// fumble as OWNFR), Adams 5 (rush 3, a pass that forced a fumble, one
// without context), Clark 4 (kickoff 2 and one as NETRCV, punt), Davis 3
// (rush 2, pass), Evans 2 (punt, and one as FGA), Frank 1 (a sack by its
// flag alone); of T2,
// Adams 1 (rush) and Gray 2 (rush).
class SummaryReportsFixture : public LongPlaysFixture {
public:
    static std::string element(std::string_view kind, std::string_view attributes)
    {
        return "<" + std::string(kind) + " " + std::string(attributes) + "></" + std::string(kind) + ">";
    }
    static std::string downPlay(int down, int toGo, int ballOn, std::string_view elements)
    {
        return strFormat("<play qtr=\"1\" down=\"%i\" togo=\"%i\" ballon=\"%i\">", down, toGo, ballOn) +
               std::string(elements) + "</play>\r\n";
    }
    static std::string tackle(std::string_view team, std::string_view name, std::string_view more)
    {
        return element("tackle",
                       "team=\"" + std::string(team) + "\" name=\"" + std::string(name) + "\" " + std::string(more));
    }
    static std::string penalty(std::string_view team, std::string_view more)
    {
        return element("penalty", "team=\"" + std::string(team) + "\" " + std::string(more));
    }

    static constexpr std::string_view venueBearsAtLions =
        "<venue gameid=\"G2\" date=\"9/13/2014\" visid=\"T3\" homeid=\"LIONCITY\" visname=\"Bears\" "
        "homename=\"Lions\"></venue>\r\n";

    void writeConference() { temp.write("data/$conf$.fdr", "T1       Tigers\nT2       Hawks\nLIONCITY Lions\n"); }
    void writePenaltyCodes()
    {
        for (const char* line :
             {"OH     OFFENSIVE HOLDING", "HO     OFFENSIVE HOLDING", "FS     FALSE START", "PI     PASS INTERFERENCE"})
            host.penaltyTypes.add(line);
    }

    void loadTwoGames()
    {
        writeConference();
        writePenaltyCodes();
        std::string g1(venueG1);
        g1 += downPlay(1, 10, 25,
                       element("rush", "team=\"T1\" name=\"Smith\" gain=\"12\" first=\"Y\"") +
                           tackle("T2", "Gray", "context=\"RUSH\"") +
                           penalty("T1", "code=\"OH\" pentype=\"holding\" yards=\"10\""));
        g1 += downPlay(2, 15, 30,
                       element("rush", "team=\"T1\" name=\"Smith\" gain=\"4\"") +
                           tackle("T2", "Adams", "context=\"RUSH\"") +
                           penalty("T2", "code=\"HO\" pentype=\"holding\" yards=\"10\""));
        g1 += downPlay(3, 0, 60,
                       element("pass", "team=\"T1\" name=\"Jones\" qbname=\"Brown\" gain=\"6\" first=\"Y\"") +
                           penalty("T1", "code=\"FS\" pentype=\"false start\" yards=\"5\""));
        g1 += downPlay(2, 8, 40,
                       element("pass", "team=\"T1\" name=\"Brown\" qbname=\"Brown\" gain=\"-7\" result=\"SACK\"") +
                           penalty("T2", "code=\"FS\" pentype=\"false start\" yards=\"5\""));
        g1 += downPlay(1, 10, 65,
                       element("pass", "team=\"T1\" name=\"Jones\" qbname=\"Brown\" gain=\"25\" score=\"Y\"") +
                           penalty("T1", "code=\"PI\" pentype=\"pass interference\" yards=\"15\""));
        g1 += downPlay(4, 1, 70,
                       element("rush", "team=\"T1\" name=\"Smith\" gain=\"0\"") +
                           penalty("T2", "code=\"XX\" pentype=\"Delay of game\" yards=\"5\""));
        g1 += downPlay(1, 10, 50,
                       element("pass", "team=\"T1\" name=\"Ward\" gain=\"9\"") +
                           penalty("T1", "code=\"ZZ\" yards=\"5\""));
        g1 += downPlay(3, 4, 20,
                       element("punt", "team=\"T1\" name=\"Punter\" gain=\"40\"") + penalty("T2", "code=\"YY\""));
        g1 += downPlay(5, 3, 45, element("rush", "team=\"T1\" name=\"Smith\" gain=\"2\""));
        g1 += downPlay(1, 10, 55,
                       element("rush", "team=\"T2\" name=\"Gray\" gain=\"3\"") +
                           tackle("T2", "Gray", "context=\"RUSH\""));
        writePlayFile("g1.xpl", g1);

        std::string g2(venueBearsAtLions);
        g2 += downPlay(1, 10, 30, penalty("T3", "code=\"OH\" pentype=\"holding\" yards=\"10\"") + penalty("T3", ""));
        g2 += downPlay(1, 10, 30, t1Tackles());
        writePlayFile("g2.xpl", g2);
        loader.LoadDatabase();
    }

    // Each tackler's tackles in an order that keeps no one's together.
    static std::string t1Tackles()
    {
        const std::pair<const char*, const char*> tackles[] = {
            {"Baker", "context=\"PASS\""},
            {"Adams", "context=\"RUSH\""},
            {"Clark", "context=\"KO\""},
            {"Baker", "context=\"PASS\""},
            {"Adams", "context=\"RUSH\""},
            {"Clark", "context=\"KO\""},
            {"Davis", "context=\"RUSH\""},
            {"Baker", "context=\"PASS\" tfl=\"Y\" assist=\"Y\""},
            {"Adams", "context=\"RUSH\""},
            {"Clark", "context=\"NETRCV\""},
            {"Davis", "context=\"RUSH\""},
            {"Evans", "context=\"PUNT\""},
            {"Baker", "context=\"SACK\""},
            {"Adams", "context=\"PASS\" ff=\"Y\""},
            {"Clark", "context=\"PUNT\""},
            {"Davis", "context=\"PASS\""},
            {"Evans", "context=\"FGA\""},
            {"Baker", "context=\"INT\""},
            {"Adams", ""},
            {"Frank", "sack=\"Y\""},
            {"Baker", "context=\"OWNFR\""},
        };
        std::string out;
        for (const auto& [name, more] : tackles)
            out += tackle("T1", name, more);
        return out;
    }

    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    // The header block of a page: the fixture's heading and the title, each
    // centred in 80 columns, then the body size and spacing.
    static std::vector<std::string> header(const std::string& title, int size, int lpi)
    {
        return {"<size=11>",
                "<lpi=5>",
                std::string(30, ' ') + "Northern League 2014",
                std::string((80 - title.size()) / 2, ' ') + title,
                strFormat("<size=%i>", size),
                strFormat("<lpi=%i>", lpi),
                ""};
    }
    void setHeading() { settings.heading = "Northern League 2014"; }

    std::string summaryPath(std::string_view file) const { return temp.file("data/reports/" + std::string(file)); }
};
