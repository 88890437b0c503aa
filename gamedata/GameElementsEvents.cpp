// The game reader's event lists: scoring plays, field-goal attempts, drives.
#include "gamedata/GameReader.h"

#include "common/GalText.h"
#include "common/XmlAttributes.h"
#include "gamedata/ReadHelpers.h"
#include "platform/AsciiCase.h"
#include "platform/Numbers.h"

namespace {

// "%d:%d" into two byte fields; a part that is missing leaves its field.
void readClock(std::string_view value, uint8_t& min, uint8_t& sec)
{
    int32_t ms[2];
    // Example: "7:30" sets 7 and 30; "7" sets only the minute, and an empty value leaves both
    // fields.
    const int n = scanInts(value, ':', ms, 2);
    if (n > 0)
        min = lowByte(ms[0]);
    if (n > 1)
        sec = lowByte(ms[1]);
}

// The value followed by ":", cut so that the ":" still fits the field.
std::string withColon(std::string_view value, size_t width)
{
    // The value is cut to one less than the field width, leaving room for the colon.
    return cutToWidth(value, width - 1) + ":";
}

// One end of a drive: how, quarter, clock and spot.
void readDriveEnd(std::string_view value, std::string& how, size_t howWidth, int32_t& qtr, int32_t& min, int32_t& sec,
                  int32_t& spot)
{
    // The four parts are how, quarter, clock and spot; a clock part that is missing leaves its
    // minute or second field unchanged.
    const auto parts = splitParts<4>(value);
    how = withColon(parts[0], howWidth);
    qtr = leadingInt(parts[1]);
    int32_t ms[2];
    const int n = scanInts(parts[2], ':', ms, 2);
    if (n > 0)
        min = ms[0];
    if (n > 1)
        sec = ms[1];
    spot = leadingInt(parts[3]);
}

} // namespace

void TformLoadGame::ReadScore(TXmlEventParser& parser)
{
    const std::string_view in = section;
    // Inside a quarter's plays, a score belongs to a play and is read by ReadPlayScore.
    if (in == "qtr") {
        ReadPlayScore(parser);
        return;
    }
    // Scores outside "scores" and scores past capacity are ignored.
    if (in != "scores" || model_.scoringPlayCount >= GameModel::scoringPlayCapacity)
        return;
    // The count is incremented before indexing, so the first score goes to index 1 and the count
    // equals the last index used.
    ScoringPlay& s = model_.scoringPlays[static_cast<size_t>(++model_.scoringPlayCount)];
    forEachAttr(parser, [&](const ElementAttr& a) {
        const std::string_view v = a.value();
        if (a.is("vh"))
            s.team = sideOf(v);
        else if (a.is("qtr"))
            s.qtr = lowByte(a.number());
        else if (a.is("clock"))
            readClock(v, s.clockMin, s.clockSec);
        else if (a.is("type"))
            s.type = withColon(v, ScoringPlay::typeWidth);
        else if (a.is("how")) {
            // A blank "how" leaves the previous text in place.
            if (!GalIsBlank(v))
                s.how = withColon(v, ScoringPlay::howWidth);
        } else if (a.is("yds"))
            s.yards = a.number();
        else if (a.is("scorer"))
            s.scorer = uniformWhileReading(s.team, v);
        else if (a.is("passer"))
            s.passer = uniformWhileReading(s.team, v);
        else if (a.is("patby"))
            s.patBy = uniformWhileReading(s.team, v);
        else if (a.is("pattype")) {
            // The type bits are OR'd in; DROPKICK sets 3, which also covers both the RUSH and the
            // PASS bits.
            if (v == "RUSH")
                s.patFlags |= 1;
            else if (v == "PASS")
                s.patFlags |= 2;
            else if (v == "DROPKICK")
                s.patFlags |= 3;
        } else if (a.is("patres")) {
            // Result flags are OR'd alongside the type bits; any unknown text adds nothing.
            if (v == "GOOD")
                s.patFlags |= PAT_GOOD;
            else if (v == "FAIL")
                s.patFlags |= PAT_FAILED;
            else if (v == "BLKD" || v == "INT" || v == "FUMB")
                s.patFlags |= PAT_DEFENCE;
        } else if (a.is("plays"))
            s.plays = a.number();
        else if (a.is("drive"))
            s.drive = a.number();
        else if (a.is("top")) {
            int32_t ms[2];
            const int got = scanInts(v, ':', ms, 2);
            // Only the parts present are stored, as in readClock.
            if (got > 0)
                s.topMin = ms[0];
            if (got > 1)
                s.topSec = ms[1];
        } else if (a.is("vscore"))
            s.vScore = lowByte(a.number());
        else if (a.is("hscore"))
            s.hScore = lowByte(a.number());
    });
}

void TformLoadGame::ReadFga(TXmlEventParser& parser)
{
    // Attempts outside "fgas" and attempts past capacity are ignored; numbering starts at index 1,
    // as for scores.
    if (std::string_view(section) != "fgas" || model_.fgAttemptCount >= GameModel::fgAttemptCapacity)
        return;
    FieldGoalAttempt& f = model_.fgAttempts[static_cast<size_t>(++model_.fgAttemptCount)];
    forEachAttr(parser, [&](const ElementAttr& a) {
        const std::string_view v = a.value();
        if (a.is("vh"))
            f.team = sideOf(v);
        else if (a.is("qtr"))
            f.qtr = lowByte(a.number());
        else if (a.is("clock"))
            readClock(v, f.clockMin, f.clockSec);
        else if (a.is("distance"))
            f.distance = lowByte(a.number());
        else if (a.is("kicker"))
            f.kicker = uniformWhileReading(f.team, v);
        else if (a.is("result")) {
            // Upper-cased, so the result is matched without regard to case; an unknown result
            // leaves the field unchanged.
            const std::string r = asciiUpper(v);
            if (r == "GOOD")
                f.result = 'G';
            else if (r == "BLKD")
                f.result = 'B';
            else if (r == "RETURNED")
                f.result = 'R';
            else if (r == "MISSED" || r == "4PTMISSED")
                f.result = 'M';
            else if (r == "4PTGOOD")
                f.result = '4';
            else if (r == "SINGLE" || r == "ROUGE")
                f.result = '1';
            else if (r == "NETR")
                f.result = 'V';
        }
    });
}

void TformLoadGame::ReadDrive(TXmlEventParser& parser)
{
    // Drives outside "drives" and drives past capacity are ignored; numbering starts at index 1.
    if (std::string_view(section) != "drives" || model_.driveCount >= GameModel::driveCapacity)
        return;
    DriveEntry& d = model_.driveEntries[static_cast<size_t>(++model_.driveCount)];
    forEachAttr(parser, [&](const ElementAttr& a) {
        const std::string_view v = a.value();
        if (a.is("vh"))
            d.team = sideOf(v);
        else if (a.is("start"))
            readDriveEnd(v, d.startHow, DriveEntry::startHowWidth, d.startQtr, d.startMin, d.startSec, d.startSpot);
        else if (a.is("end"))
            readDriveEnd(v, d.endHow, DriveEntry::endHowWidth, d.endQtr, d.endMin, d.endSec, d.endSpot);
        else if (a.is("plays"))
            d.plays = lowByte(a.number());
        else if (a.is("yards"))
            d.yards = a.number();
        else if (a.is("top")) {
            // Zeroed so that a missing part counts as 0: "5" gives 300 seconds, and "5:20" gives
            // 320.
            int32_t ms[2] = {0, 0};
            scanInts(v, ':', ms, 2);
            // Computed in 64 bits and then saturated, so a huge minute value cannot overflow.
            const int64_t seconds = int64_t{ms[0]} * 60 + ms[1];
            d.topSeconds = saturate32(seconds);
        }
    });
}
