#pragma once

#include "platform/Format.h"
#include "tests/reports/LongPlaysFixture.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The season of the play breakdown and money plays tests: two games of T1
// (Tigers), the conference teams T1 and T2 (Hawks), and T3 (Bears) outside
// the conference. T1's passes and rushes reach every down and class column
// and hold integer percentages (thirds in the down columns), a sacked pass
// (Lane from Gray: records of zeros), an intercepted pass, a pass without a
// receiver, a grounded pass and a rush on no down. T2 holds the conference
// leaders: Quick's 16 money rushes in 31 and Steady's 17 in 33 differ by
// less than 1/1000; Ace's 3 money catches in 4 and Bee's 6 in 8 are equal
// ratios; Cy (3 receptions) is below a minimum of 4 and Dee (4, no money
// play) just reaches it.
class BreakdownFixture : public LongPlaysFixture {
public:
    // One play element of a down, a down-and-distance class ("" for none) and a
    // ball position, holding one record element.
    static std::string playAt(int down, std::string_view dcontext, int ballOn, std::string_view kind,
                              std::string_view attributes)
    {
        std::string context = dcontext.empty() ? std::string() : " dcontext=\"" + std::string(dcontext) + "\"";
        return strFormat("<play qtr=\"2\" down=\"%d\" togo=\"5\" ballon=\"%d\"%s>", down, ballOn, context.c_str()) +
               "<" + std::string(kind) + " " + std::string(attributes) + "></" + std::string(kind) + "></play>\r\n";
    }

    static std::string rush(int down, std::string_view dcontext, int ballOn, std::string_view team,
                            std::string_view name, int gain, bool first = false, bool score = false)
    {
        return playAt(down, dcontext, ballOn, "rush",
                      strFormat("team=\"%.*s\" name=\"%.*s\" gain=\"%d\" first=\"%s\" score=\"%s\"",
                                static_cast<int>(team.size()), team.data(), static_cast<int>(name.size()), name.data(),
                                gain, first ? "Y" : "N", score ? "Y" : "N"));
    }

    // A pass; an empty receiver leaves out the name attribute.
    static std::string pass(int down, std::string_view dcontext, int ballOn, std::string_view receiver,
                            std::string_view passer, std::string_view result, int gain, bool first = false,
                            bool score = false)
    {
        std::string attributes = "team=\"" + std::string(passer == "Zed" ? "T2" : "T1") + "\"";
        if (!receiver.empty())
            attributes += " name=\"" + std::string(receiver) + "\"";
        attributes += strFormat(" qbname=\"%.*s\" gain=\"%d\" first=\"%s\" score=\"%s\" result=\"%.*s\"",
                                static_cast<int>(passer.size()), passer.data(), gain, first ? "Y" : "N",
                                score ? "Y" : "N", static_cast<int>(result.size()), result.data());
        return playAt(down, dcontext, ballOn, "pass", attributes);
    }

    // n plays, the first `money` of them first downs.
    static std::string repeated(int n, int money, const auto& make)
    {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += make(i < money);
        return out;
    }

    void loadBreakdownSeason()
    {
        temp.write("data/$conf$.fdr", "T1       Tigers\nT2       Hawks\n");
        std::string g1(venueG1);
        g1 += pass(1, "1", 30, "Jones", "Brown", "COMP", 12, true);
        g1 += rush(1, "1", 35, "T1", "Smith", 4);
        g1 += rush(2, "2L", 39, "T1", "Smith", 6);
        g1 += rush(3, "3S", 45, "T1", "Smith", 2, true);
        g1 += pass(2, "2L", 42, "Hill", "Brown", "INC", 0);
        g1 += pass(3, "3L", 42, "Jones", "Brown", "COMP", 9);
        g1 += pass(2, "2S", 51, "Kent", "Brown", "COMP", 3, true);
        g1 += pass(1, "1", 54, "Lane", "Gray", "SACK", -7);
        g1 += rush(1, "1", 85, "T1", "Smith", 15, false, true);
        g1 += rush(4, "4", 45, "T1", "Brown", 1, true);
        g1 += pass(3, "3M", 47, "Hill", "Brown", "DROP", 0);
        g1 += rush(1, "1", 50, "T1", "Ward", 8);
        g1 += pass(4, "4", 88, "Jones", "Brown", "COMP", 12, false, true);
        g1 += repeated(33, 17, [](bool first) { return rush(1, "1", 50, "T2", "Steady", first ? 10 : 2, first); });
        g1 += repeated(31, 16, [](bool first) { return rush(1, "1", 50, "T2", "Quick", first ? 10 : 2, first); });
        for (const auto& [receiver, n, money] :
             {std::tuple{"Ace", 4, 3}, std::tuple{"Bee", 8, 6}, std::tuple{"Cy", 3, 3}, std::tuple{"Dee", 4, 0}}) {
            g1 += repeated(n, money, [receiver](bool first) {
                return pass(1, "1", 50, receiver, "Zed", "COMP", first ? 12 : 4, first);
            });
        }
        writePlayFile("g1.xpl", g1);

        std::string g2(venueG2);
        g2 += rush(1, "1", 60, "T1", "Ward", 11, true);
        g2 += pass(2, "2M", 60, "Hill", "Brown", "COMP", 8);
        g2 += rush(2, "2M", 55, "T1", "Smith", 3);
        g2 += pass(1, "1", 35, "Jones", "Brown", "INT", 0);
        g2 += rush(3, "3L", 20, "T1", "Smith", -3);
        g2 += pass(3, "3S", 65, "Kent", "Brown", "COMP", 2, true);
        g2 += rush(3, "3M", 25, "T1", "Smith", 4, true);
        g2 += pass(1, "1", 20, "Hill", "Gray", "BRUP", 0);
        g2 += rush(2, "2S", 70, "T1", "Smith", 2, true);
        g2 += pass(2, "2L", 30, "", "Brown", "INC", 0);
        g2 += pass(1, "1", 40, "Hill", "Brown", "GROUND", 0);
        g2 += rush(0, "", 50, "T1", "Ward", 5);
        g2 += rush(1, "1", 50, "T3", "Bear", 20, true, true);
        writePlayFile("g2.xpl", g2);
        settings.heading = "Northern League 2014";
        loader.LoadDatabase();
    }

    // The text centred in the width, as the page headers centre it.
    static std::string centred(std::string_view text, int width)
    {
        const int before = static_cast<int>(text.size()) < width ? (width - static_cast<int>(text.size())) / 2 : 0;
        return std::string(static_cast<size_t>(before), ' ') + std::string(text);
    }

    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    std::string reportFile(std::string_view name) const { return temp.file("data/reports/" + std::string(name)); }
};
