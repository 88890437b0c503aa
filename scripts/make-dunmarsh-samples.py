#!/usr/bin/env python3
"""Writes Dunmarsh's sample season: samples/data (the statistics data directory)
and samples/start (the directory Dunmarsh is started in).

The season is simulated play by play with a fixed seed, so every run writes the
same files. Standard library only. Run from anywhere:

    python3 scripts/make-dunmarsh-samples.py

samples/data:
    fbgames.ini              directory settings
    $teams$.fdr              every team, id in columns 1 to 8, then its name
    $conf$.fdr               the conference teams, same layout
    $games$.fdr              one line per game: "<gameid>:<date> <visitor> at <home>",
                             the bowl game last
    dba/<gameid>.xpl         play file of each game of the regular season (root dunmarsh)
    dba/<gameid>.xml         game file of each game, the bowl game too (root fbgame)
    reports/                 where Dunmarsh writes its reports
samples/start:
    zelfb.ini, $pen, Tessary.ini, zelfb.ico (copied from apps/resources)
"""
import datetime
import random
import shutil
import sys
from pathlib import Path

SEED = 20230902
ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "samples" / "data"
DBA = DATA / "dba"
REPORTS = DATA / "reports"
START = ROOT / "samples" / "start"
ENCODING = "cp1252"

SEASON_START = datetime.date(2023, 9, 2)
HEADING = "Fenwater Valley Conference Football 2023"
SELECTED_TEAM = "MIRE"

# id (at most 8 characters), name (at most 20), strength
CONFERENCE = [
    ("ASH", "Ashford", 0.50),
    ("BRAM", "Bramley", 0.42),
    ("CORRIN", "Corrin State", 0.58),
    ("ELDERTON", "Elderton", 0.46),
    ("GRESHAM", "Gresham Tech", 0.62),
    ("HOLLOWAY", "Holloway Institute", 0.38),
    ("KES", "Kestrel Bay", 0.54),
    ("MIRE", "Mireford", 0.60),
    ("NWICK", "Northwick", 0.44),
    ("RAVEN", "Ravensmoor", 0.48),
]
NONCONFERENCE = [
    ("TOLLAND", "Tolland A&M", 0.40),
    ("WESTBURY", "Westbury College", 0.35),
    ("QUARRY", "Quarry Hill", 0.45),
]

# Penalty codes: code (columns 1 to 4), description (from column 8), yards,
# who commits it, when, automatic first down.
PENALTIES = {
    "FST": ("FALSE START", 5, "O", "pre", False),
    "DOG": ("DELAY OF GAME", 5, "O", "pre", False),
    "ILF": ("ILLEGAL FORMATION", 5, "O", "pre", False),
    "OFF": ("OFFSIDE", 5, "D", "pre", False),
    "ENC": ("ENCROACHMENT", 5, "D", "pre", False),
    "OH": ("OFFENSIVE HOLDING", 10, "O", "live", False),
    "ILB": ("ILLEGAL BLOCK IN THE BACK", 10, "O", "live", False),
    "ILM": ("ILLEGAL MAN DOWNFIELD", 5, "O", "pass", False),
    "OPI": ("OFFENSIVE PASS INTERFERENCE", 15, "O", "pass", False),
    "CLIP": ("CLIPPING", 15, "O", "live", False),
    "DH": ("DEFENSIVE HOLDING", 10, "D", "live", True),
    "DPI": ("DEFENSIVE PASS INTERFERENCE", 15, "D", "pass", True),
    "RTP": ("ROUGHING THE PASSER", 15, "D", "pass", True),
    "FM": ("FACE MASK", 15, "D", "live", True),
    "PF": ("PERSONAL FOUL", 15, "D", "after", True),
    "UR": ("PERSONAL FOUL", 15, "D", "after", True),
    "UNS": ("UNSPORTSMANLIKE CONDUCT", 15, "D", "after", True),
    "ING": ("INTENTIONAL GROUNDING", 10, "O", "ground", False),
    "KCI": ("KICK CATCH INTERFERENCE", 15, "K", "kick", False),
    "RRK": ("ROUGHING THE KICKER", 15, "R", "kick", True),
    "ROK": ("RUNNING INTO THE KICKER", 5, "R", "kick", False),
}
# The way the recording program spells the penalty type in the play file.
PENTYPE = {
    "FST": "False start", "DOG": "Delay of game", "ILF": "Illegal formation",
    "OFF": "Offside", "ENC": "Encroachment", "OH": "Holding",
    "ILB": "Illegal block", "ILM": "Ineligible downfield", "OPI": "Pass interference",
    "CLIP": "Clipping", "DH": "Holding", "DPI": "Pass interference",
    "RTP": "Roughing passer", "FM": "Face mask", "PF": "Personal foul",
    "UR": "Unnecessary roughness", "UNS": "Unsportsmanlike", "ING": "Intentional grounding",
    "KCI": "Kick catch interference", "RRK": "Roughing kicker", "ROK": "Running into kicker",
    "SUB": "Illegal substitution",
}
# SUB is not in $pen: its description comes from the play file.
EXTRA_CODES = {"SUB": (5, "O", "pre", False)}

FIRST_NAMES = [
    "Aaron", "Adam", "Alan", "Andre", "Ben", "Blake", "Brandon", "Brent", "Caleb", "Carl",
    "Chris", "Cody", "Colin", "Dale", "Damon", "Darius", "Dean", "Derek", "Devon", "Dylan",
    "Eli", "Eric", "Evan", "Felix", "Garrett", "Grant", "Hank", "Isaac", "Jacob", "Jalen",
    "Jamal", "Jared", "Jesse", "Joel", "Jordan", "Kai", "Keith", "Kyle", "Lamar", "Lance",
    "Luke", "Marcus", "Mason", "Miles", "Nate", "Noah", "Omar", "Owen", "Paul", "Quinn",
    "Reggie", "Ryan", "Sam", "Seth", "Terrell", "Trey", "Tyler", "Victor", "Wade", "Zach",
]
LAST_NAMES = [
    "Abbott", "Archer", "Baines", "Barlow", "Becker", "Bishop", "Boyd", "Bradley", "Burke",
    "Carver", "Chandler", "Coles", "Conway", "Crane", "Dalton", "Decker", "Dorsey", "Drake",
    "Ellis", "Emery", "Farrow", "Fenton", "Fletcher", "Ford", "Garner", "Gibbs", "Graves",
    "Hale", "Harlan", "Hayes", "Hollis", "Ingram", "Jarvis", "Keane", "Kendall", "Knox",
    "Lawson", "Lowry", "Maddox", "Marsh", "Mercer", "Monroe", "Nash", "Norris", "Oakes",
    "Osborne", "Parrish", "Pike", "Porter", "Quincy", "Ramsey", "Reeves", "Rhodes", "Rowe",
    "Sawyer", "Shaw", "Slater", "Stokes", "Sutton", "Talley", "Thorne", "Tucker", "Vance",
    "Voss", "Walsh", "Warren", "Whitfield", "Wilder", "Wyatt", "Yates", "Yorke", "Zeller",
    "O'Dell", "McAllister", "Underwood", "Pritchard", "Redmond", "Sinclair", "Thackeray",
]
# Names with characters of the single-byte code page, placed on fixed teams.
SPECIAL_NAMES = {"KES": ["Ren\u00e9 Lavoie"], "GRESHAM": ["Andr\u00e9s Mu\u00f1oz"]}
# One name on two conference teams: two players, two tallies.
SHARED_NAME = "Chris Walker"

POSITIONS = [("QB", 2), ("RB", 3), ("WR", 5), ("TE", 2), ("OL", 5), ("DL", 5), ("LB", 5),
             ("DB", 6), ("K", 1), ("P", 1)]
UNIFORM_RANGES = {"QB": (1, 19), "RB": (20, 39), "WR": (1, 19), "TE": (80, 89), "OL": (50, 79),
                  "DL": (90, 99), "LB": (40, 59), "DB": (20, 49), "K": (1, 99), "P": (1, 99)}


def xml_escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def attrs_text(attrs):
    return "".join(' %s="%s"' % (name, xml_escape(str(value))) for name, value in attrs)


def yn(flag):
    return "Y" if flag else "N"


def clock_text(seconds):
    seconds = max(0, seconds)
    return "%d:%02d" % (seconds // 60, seconds % 60)


class Player:
    def __init__(self, name, uni, pos):
        self.name = name
        self.uni = uni
        self.pos = pos

    def shortname(self):
        first, _, last = self.name.partition(" ")
        return ("%s. %s" % (first[0], last))[:15]


class Team:
    def __init__(self, tid, name, strength, conference):
        self.id = tid
        self.name = name
        self.strength = strength
        self.conference = conference
        self.roster = {}
        self.wins = self.losses = self.ties = 0
        self.cwins = self.closses = self.cties = 0

    def pos(self, pos, index=0):
        players = self.roster[pos]
        return players[min(index, len(players) - 1)]

    def record(self):
        return "%d-%d-%d" % (self.wins, self.losses, self.ties)

    def conf_record(self):
        return "%d-%d-%d" % (self.cwins, self.closses, self.cties)


def build_teams(rng):
    teams = [Team(t, n, s, True) for t, n, s in CONFERENCE]
    teams += [Team(t, n, s, False) for t, n, s in NONCONFERENCE]
    pool = [f + " " + l for f in FIRST_NAMES for l in LAST_NAMES]
    pool = [n for n in pool if n != SHARED_NAME]
    rng.shuffle(pool)
    special = {tid: list(names) for tid, names in SPECIAL_NAMES.items()}
    for team in teams:
        used_unis = set()
        for pos, count in POSITIONS:
            team.roster[pos] = []
            for _ in range(count):
                low, high = UNIFORM_RANGES[pos]
                uni = rng.randint(low, high)
                while uni in used_unis:
                    uni = uni + 1 if uni < 99 else 1
                used_unis.add(uni)
                team.roster[pos].append(Player(pool.pop(), str(uni), pos))
        # Fixed placements: the accented names as featured players, the shared name at receiver.
        for name in special.get(team.id, []):
            team.roster["RB"][0].name = name
        if team.id in ("ASH", "RAVEN"):
            team.roster["WR"][1].name = SHARED_NAME
    return teams


def schedule(teams):
    """Week 1: non-conference games; weeks 2 to 10: the conference round robin;
    week 11: non-conference games with the outside teams at home."""
    conf = [t for t in teams if t.conference]
    outside = [t for t in teams if not t.conference]
    weeks = []
    weeks.append([(outside[0], conf[7]), (outside[1], conf[2]), (conf[4], outside[2])])
    ring = conf[:]
    for rnd in range(len(conf) - 1):
        games = []
        for i in range(len(ring) // 2):
            a, b = ring[i], ring[len(ring) - 1 - i]
            games.append((a, b) if (rnd + i) % 2 == 0 else (b, a))
        weeks.append(games)
        ring = [ring[0]] + [ring[-1]] + ring[1:-1]
    weeks.append([(conf[0], outside[0]), (conf[9], outside[1]), (conf[6], outside[2])])
    games = []
    for w, week in enumerate(weeks, start=1):
        date = SEASON_START + datetime.timedelta(days=7 * (w - 1))
        for g, (vis, home) in enumerate(week, start=1):
            games.append(("23W%02dG%d" % (w, g), date.strftime("%m/%d/%Y"), vis, home))
    return games


class Game:
    """Plays one game and keeps what the play file and the game file need."""

    def __init__(self, rng, gid, date, vis, home, forced):
        self.rng = rng
        self.gid = gid
        self.date = date
        self.teams = [vis, home]
        self.forced = forced          # set of pending highlights for this game
        self.score = [0, 0]
        self.lines = [[0] * 5, [0] * 5]
        self.qtr = 1
        self.clock = 900
        self.elapsed = 0
        self.off = 0
        self.ball = 25
        self.down = 1
        self.togo = 10
        self.blocks = []              # (context attrs, [element]) per play element
        self.drive = None
        self.drives = []
        self.scores = []
        self.fgas = []
        self.pending_kick = None
        self.overtime = False
        self.done = False
        self.opening_receiver = None

    # ----- helpers -------------------------------------------------------
    def team(self, side):
        return self.teams[side]

    def chance(self, p):
        return self.rng.random() < p

    def pick(self, weighted):
        total = sum(w for _, w in weighted)
        r = self.rng.random() * total
        for item, w in weighted:
            r -= w
            if r <= 0:
                return item
        return weighted[-1][0]

    def edge(self):
        """Strength of the offense over the defense, about -0.3 to 0.3."""
        return self.team(self.off).strength - self.team(1 - self.off).strength

    def context(self, kick=False, ball=None):
        attrs = [("qtr", self.qtr)]
        if kick:
            attrs += [("down", 0), ("togo", 0), ("ballon", ball)]
            return attrs
        attrs += [("down", self.down), ("togo", self.togo), ("ballon", self.ball)]
        if self.down in (2, 3):
            cls = "S" if self.togo <= 2 else ("M" if self.togo <= 6 else "L")
            attrs.append(("dcontext", "%d%s" % (self.down, cls)))
        elif self.down in (1, 4):
            attrs.append(("dcontext", str(self.down)))
        return attrs

    def tick(self, seconds):
        if self.overtime:
            return
        seconds = min(seconds, self.clock)
        self.clock -= seconds
        self.elapsed += seconds

    def tackle(self, side, player, context, sack=False, tfl=False, ff=False, assist=False):
        return ("tackle", [("team", self.team(side).id), ("name", player.name),
                           ("context", context), ("sack", yn(sack)), ("tfl", yn(tfl)),
                           ("ff", yn(ff)), ("assist", yn(assist))])

    def tacklers(self, side, context, kind, tfl=False, ff=False, sack=False):
        """One tackle, or two assisted tackles."""
        team = self.team(side)
        if kind == "rush":
            pool = [("DL", 0.25), ("LB", 0.45), ("DB", 0.30)]
        elif kind == "pass":
            pool = [("DL", 0.05), ("LB", 0.35), ("DB", 0.60)]
        elif kind == "sack":
            pool = [("DL", 0.70), ("LB", 0.30)]
        elif kind == "special":
            pool = [("LB", 0.45), ("DB", 0.45), ("RB", 0.05), ("WR", 0.05)]
        else:   # offense players tackling a returner
            pool = [("QB", 0.25), ("WR", 0.35), ("RB", 0.20), ("TE", 0.10), ("OL", 0.10)]
        count = 2 if (kind in ("rush", "pass", "special") and self.chance(0.28)) else 1

        def one():
            pos = self.pick(pool)
            n = len(team.roster[pos])
            index = min(int(self.rng.random() ** 1.6 * n), n - 1)
            return team.roster[pos][index]
        first = one()
        people = [first]
        while len(people) < count:
            other = one()
            if other is not first:
                people.append(other)
        assisted = len(people) > 1
        out = []
        for i, p in enumerate(people):
            out.append(self.tackle(side, p, context, sack=sack, tfl=tfl, ff=ff and i == 0,
                                   assist=assisted))
        return out

    def add_block(self, ctx, elements):
        self.blocks.append((ctx, elements))

    # ----- drives and scores --------------------------------------------
    def start_drive(self, side, how, spot):
        self.off = side
        self.ball = spot
        self.down = 1
        self.togo = min(10, 100 - spot)
        if self.overtime and how != "POSS":
            # An overtime possession ends the series; the other side starts its own.
            self.drive = None
            return
        self.drive = {"side": side, "how": how, "qtr": self.qtr, "clock": self.clock,
                      "spot": spot, "plays": 0, "elapsed": self.elapsed}

    def end_drive(self, how, spot):
        d = self.drive
        if d is None:
            return
        top = self.elapsed - d["elapsed"]
        self.drives.append({
            "side": d["side"], "team": self.team(d["side"]).id,
            "start": "%s,%d,%s,%d" % (d["how"], d["qtr"], clock_text(d["clock"]), d["spot"]),
            "end": "%s,%d,%s,%d" % (how, self.qtr, clock_text(self.clock), spot),
            "plays": d["plays"], "yards": spot - d["spot"], "top": clock_text(top)})
        self.drive = None

    def add_points(self, side, points):
        self.score[side] += points
        q = min(self.qtr, 5) - 1
        self.lines[side][q] += points

    def touchdown(self, side, how, yards, scorer, passer=None, drive_stats=None):
        self.add_points(side, 6)
        record = {"side": side, "qtr": self.qtr, "clock": clock_text(self.clock), "type": "TD",
                  "how": how, "yds": yards, "scorer": scorer.name,
                  "passer": passer.name if passer else ""}
        kicker = self.team(side).pos("K")
        r = self.rng.random()
        if r < 0.95:
            self.add_points(side, 1)
            record.update(patby=kicker.name, pattype="KICK", patres="GOOD")
        elif r < 0.97:
            record.update(patby=kicker.name, pattype="KICK", patres="BLKD")
        else:
            record.update(patby=kicker.name, pattype="KICK", patres="FAIL")
        if drive_stats:
            record["plays"], record["drive"], record["top"] = drive_stats
        record["vscore"], record["hscore"] = self.score
        self.scores.append(record)
        self.pending_kick = side

    def field_goal_score(self, side, distance, kicker, drive_stats):
        self.add_points(side, 3)
        record = {"side": side, "qtr": self.qtr, "clock": clock_text(self.clock), "type": "FG",
                  "how": "", "yds": distance, "scorer": kicker.name, "passer": ""}
        record["plays"], record["drive"], record["top"] = drive_stats
        record["vscore"], record["hscore"] = self.score
        self.scores.append(record)
        self.pending_kick = side

    def safety(self, scoring_side):
        self.add_points(scoring_side, 2)
        record = {"side": scoring_side, "qtr": self.qtr, "clock": clock_text(self.clock),
                  "type": "SAF", "how": "", "yds": 0, "scorer": "", "passer": ""}
        record["vscore"], record["hscore"] = self.score
        self.scores.append(record)
        self.pending_kick = ("free", 1 - scoring_side)

    # ----- kicks ---------------------------------------------------------
    def returner(self, side, kind):
        team = self.team(side)
        if kind == "KO":
            return self.pick([(team.pos("RB", 2), 0.55), (team.pos("WR", 3), 0.45)])
        return self.pick([(team.pos("WR", 2), 0.6), (team.pos("DB", 1), 0.4)])

    def return_gain(self, long_chance, median):
        if self.chance(long_chance):
            return self.rng.randint(35, 100)
        return max(-3, int(self.rng.gauss(median, median * 0.45)))

    def kickoff(self, kicking, spot=35):
        receiving = 1 - kicking
        ctx = self.context(kick=True, ball=spot)
        kteam, rteam = self.team(kicking), self.team(receiving)
        trailing = self.score[kicking] < self.score[receiving]
        onside = (not self.overtime and self.qtr == 4 and self.clock < 240 and trailing
                  and self.score[receiving] - self.score[kicking] <= 8) or "onside" in self.forced
        if onside:
            self.forced.discard("onside")
            self.tick(4)
            if self.chance(0.25):
                # Recovered by the kicking team: no return.
                self.add_block(ctx, [])
                self.start_drive(kicking, "KO", spot + 11)
            else:
                p = self.returner(receiving, "KO")
                gain = self.rng.randint(0, 6)
                elems = [("kret", [("team", rteam.id), ("name", p.name), ("gain", gain),
                                   ("score", "N")])]
                elems += self.tacklers(kicking, "NETRCV", "special")
                self.add_block(ctx, elems)
                self.start_drive(receiving, "KO", 100 - (spot + 12) + gain)
            return
        if not ("kret_100" in self.forced and kteam.id != SELECTED_TEAM) and self.chance(0.38):
            self.tick(0)
            self.add_block(ctx, [])      # touchback: no return
            self.start_drive(receiving, "KO", 25)
            return
        catch = max(0, self.rng.randint(-3, 12))
        p = self.returner(receiving, "KO")
        if "kret_100" in self.forced and rteam.id == SELECTED_TEAM:
            self.forced.discard("kret_100")
            catch, gain = 0, 100
        else:
            gain = self.return_gain(0.025 + 0.05 * (rteam.strength - 0.4), 21)
        gain = min(gain, 100 - catch)
        spot = catch + gain
        self.tick(self.rng.randint(5, 9))
        elems = [("kret", [("team", rteam.id), ("name", p.name), ("gain", gain),
                           ("score", yn(spot >= 100))])]
        laterals = 0
        if spot < 90:
            if "kret_double_cont" in self.forced and rteam.id == SELECTED_TEAM:
                self.forced.discard("kret_double_cont")
                laterals = 2
            elif self.chance(0.015):
                laterals = 1
        scorer = p
        for i in range(laterals):
            other = rteam.pos("DB", 2) if i == 0 else rteam.pos("WR", 4)
            extra = min(self.rng.randint(6, 30), 100 - spot)
            spot += extra
            scorer = other
            elems.append(("cont", [("team", rteam.id), ("name", other.name), ("gain", extra),
                                   ("first", "N"), ("score", yn(spot >= 100))]))
            if spot >= 100:
                break
        if spot >= 100:
            self.add_block(ctx, elems)
            self.touchdown(receiving, "KR", spot - catch, scorer)
            return
        if self.chance(0.012):
            # Fumbled return recovered by the kicking team.
            elems += self.tacklers(kicking, "KO", "special", ff=True)
            self.add_block(ctx, elems)
            self.start_drive(kicking, "FUMB", max(1, min(99, 100 - spot)))
            return
        elems += self.tacklers(kicking, "KO", "special")
        penalty = None
        if self.chance(0.05):
            code = "ILB"
            yards = min(10, spot // 2)
            spot -= yards
            penalty = self.penalty_element(receiving, code, "A", yards, False, special="K")
        if penalty:
            elems.append(penalty)
        self.add_block(ctx, elems)
        self.start_drive(receiving, "KO", max(1, spot))

    def punt(self):
        o, d = self.off, 1 - self.off
        oteam, dteam = self.team(o), self.team(d)
        ctx = self.context()
        punter = oteam.pos("P")
        los = self.ball
        self.tick(self.rng.randint(8, 14))
        if self.chance(0.02):
            # Roughing the kicker: 15 yards and a first down, the punting team keeps the ball.
            yards, first = self.enforce(False, 15, True)
            self.add_block(ctx, [self.penalty_element(d, "RRK", "A", yards, first, special="K")])
            return
        self.end_drive("PUNT", los)
        distance = max(25, int(self.rng.gauss(41, 6)))
        land = los + distance
        elems = []
        if land >= 100:
            gain = 100 - los
            elems.append(("punt", [("team", oteam.id), ("name", punter.name), ("gain", gain),
                                   ("first", "N"), ("inside20", "N")]))
            self.add_block(ctx, elems)
            self.start_drive(d, "PUNT", 20)
            return
        catch = 100 - land                    # receiving team's yard line
        fair = self.chance(0.28) or catch < 8
        if fair:
            elems.append(("punt", [("team", oteam.id), ("name", punter.name),
                                   ("gain", distance), ("first", "N"),
                                   ("inside20", yn(catch <= 20))]))
            if self.chance(0.03):
                elems.append(self.penalty_element(o, "KCI", "A", 15, False, special="K"))
                catch = min(99, catch + 15)
            self.add_block(ctx, elems)
            self.start_drive(d, "PUNT", catch)
            return
        r = self.returner(d, "PR")
        forced = "pret_long" in self.forced and dteam.id == SELECTED_TEAM
        if forced:
            self.forced.discard("pret_long")
            gain = self.rng.randint(45, 100 - catch)
        else:
            gain = self.return_gain(0.02 + 0.04 * (dteam.strength - 0.4), 7)
        gain = min(gain, 100 - catch)
        spot = catch + gain
        inside = spot <= 20
        elems.append(("punt", [("team", oteam.id), ("name", punter.name), ("gain", distance),
                               ("first", "N"), ("inside20", yn(inside))]))
        pret = ("pret", [("team", dteam.id), ("name", r.name), ("gain", gain),
                         ("score", yn(spot >= 100))])
        elems.append(pret)
        if spot < 90 and self.chance(0.02):
            # Hook-up on a return: a lateral to a teammate.
            mate = dteam.pos("DB", 3)
            extra = min(self.rng.randint(3, 20), 99 - spot)
            spot += extra
            elems.append(("cont", [("team", dteam.id), ("name", mate.name), ("gain", extra),
                                   ("first", "N"), ("score", "N")]))
        if spot >= 100:
            self.add_block(ctx, elems)
            self.touchdown(d, "PR", spot - catch, r)
            return
        if self.chance(0.015):
            # Muffed or fumbled return, recovered by the punting team.
            elems += self.tacklers(o, "PUNT", "special", ff=True)
            self.add_block(ctx, elems)
            self.start_drive(o, "FUMB", max(1, 100 - spot))
            return
        elems += self.tacklers(o, "PUNT", "special")
        self.add_block(ctx, elems)
        self.start_drive(d, "PUNT", max(1, spot))

    def field_goal(self):
        o, d = self.off, 1 - self.off
        oteam, dteam = self.team(o), self.team(d)
        ctx = self.context()
        kicker = oteam.pos("K")
        los = self.ball
        distance = 100 - los + 17
        self.tick(self.rng.randint(4, 8))
        forced_ret = ("fgret_long" in self.forced and dteam.id == SELECTED_TEAM
                      and distance >= 40)
        p_good = max(0.15, min(0.97, 1.45 - distance * 0.018 + 0.2 * (oteam.strength - 0.5)))
        r = self.rng.random()
        elems = []
        if not forced_ret and r < p_good:
            elems.append(("fga", [("team", oteam.id), ("name", kicker.name), ("gain", distance),
                                  ("score", "Y"), ("result", "GOOD")]))
            self.add_block(ctx, elems)
            self.fgas.append((o, self.qtr, self.clock, distance, kicker.name, "GOOD"))
            stats = (self.drive["plays"], los - self.drive["spot"],
                     clock_text(self.elapsed - self.drive["elapsed"]))
            self.end_drive("FG", los)
            self.field_goal_score(o, distance, kicker, stats)
            return
        self.end_drive("FGA", los)
        blocked = not forced_ret and self.chance(0.12)
        returned = forced_ret or (not blocked and distance >= 48 and self.chance(0.15))
        if blocked:
            result, game_result = "BLOCKED", "BLKD"
        elif returned:
            result, game_result = "RETURNED", "RETURNED"
        else:
            result, game_result = "MISSED", "MISSED"
        elems.append(("fga", [("team", oteam.id), ("name", kicker.name), ("gain", distance),
                              ("score", "N"), ("result", result)]))
        self.fgas.append((o, self.qtr, self.clock, distance, kicker.name, game_result))
        if blocked or returned:
            if blocked:
                catch = 100 - (los - 8)
                runner = dteam.pos("DB", self.rng.randint(0, 3))
                gain = self.rng.randint(0, 12) if self.chance(0.8) else 100 - catch
            else:
                catch = self.rng.randint(0, 4)
                runner = dteam.pos("DB", 0)
                if forced_ret:
                    self.forced.discard("fgret_long")
                    gain = self.rng.randint(45, 70)
                else:
                    gain = self.return_gain(0.25, 14)
            gain = min(max(gain, 0), 100 - catch)
            spot = catch + gain
            elems.append(("fgret", [("team", dteam.id), ("name", runner.name), ("gain", gain),
                                    ("score", yn(spot >= 100))]))
            if spot >= 100:
                self.add_block(ctx, elems)
                self.touchdown(d, "FGR", gain, runner)
                return
            elems += self.tacklers(o, "FGA", "special")
            self.add_block(ctx, elems)
            self.start_drive(d, "FGA", max(1, spot))
            return
        self.add_block(ctx, elems)
        self.start_drive(d, "FGA", max(20, 100 - (los - 7)))

    # ----- penalties -----------------------------------------------------
    def penalty_element(self, side, code, result, yards, first, special=None):
        attrs = [("team", self.team(side).id), ("code", code), ("pentype", PENTYPE[code]),
                 ("result", result)]
        if special:
            attrs.append(("special", special))
        attrs += [("yards", yards), ("first", yn(first))]
        return ("penalty", attrs)

    def enforce(self, against_offense, yards, auto_first, loss_of_down=False):
        """Moves the ball for an accepted penalty; returns (yards, first down given)."""
        if against_offense:
            yards = min(yards, self.ball // 2) if yards > self.ball // 2 else yards
            self.ball -= yards
            self.togo += yards
            if loss_of_down:
                self.down += 1
            return yards, False
        room = 100 - self.ball
        if yards > room // 2:
            yards = room // 2
        self.ball += yards
        if auto_first or yards >= self.togo:
            self.down = 1
            self.togo = min(10, 100 - self.ball)
            return yards, True
        self.togo -= yards
        return yards, False

    def presnap_penalty(self):
        o, d = self.off, 1 - self.off
        ctx = self.context()
        codes = ["FST", "FST", "FST", "DOG", "ILF", "SUB", "OFF", "OFF", "ENC"]
        code = self.rng.choice(codes)
        if code == "SUB":
            yards, who = 5, "O"
        else:
            _, yards, who, _, _ = PENALTIES[code]
        side = o if who == "O" else d
        self.tick(0)
        yards, first = self.enforce(who == "O", yards, False)
        self.add_block(ctx, [self.penalty_element(side, code, "A", yards, first)])

    # ----- scrimmage -----------------------------------------------------
    def advance(self, gain):
        """Moves the ball after a play that stands; returns 'td', 'safety', 'first',
        'downs' or ''."""
        self.ball += gain
        if self.ball >= 100:
            return "td"
        if self.ball <= 0:
            return "safety"
        if gain >= self.togo:
            self.down = 1
            self.togo = min(10, 100 - self.ball)
            return "first"
        self.togo -= gain
        self.down += 1
        if self.down > 4:
            return "downs"
        return ""

    def rush_gain(self, runner):
        e = self.edge()
        if self.chance(0.03 + 0.04 * max(0, e + 0.1)):
            return self.rng.randint(15, 85)
        g = int(round(self.rng.gauss(3.6 + 4 * e, 4.2)))
        if runner.pos == "QB" and self.chance(0.3):
            g += self.rng.randint(2, 9)
        return max(-7, g)

    def finish_play(self, outcome, scorer, how, yards, passer=None):
        """What follows a play that stands."""
        o = self.off
        if outcome == "td":
            stats = (self.drive["plays"], 100 - self.drive["spot"],
                     clock_text(self.elapsed - self.drive["elapsed"]))
            self.end_drive("TD", 100)
            self.touchdown(o, how, yards, scorer, passer, stats)
        elif outcome == "safety":
            self.end_drive("SAF", 0)
            self.safety(1 - o)
        elif outcome == "downs":
            spot = self.ball
            self.end_drive("DOWNS", spot)
            self.start_drive(1 - o, "DOWNS", 100 - spot)

    def turnover(self, how, spot_off, defender_side, runner, ret_gain, ret_kind, elems, ctx,
                 tackle_context):
        """A lost ball at the offense's yard line spot_off, returned ret_gain yards."""
        self.end_drive(how, spot_off)
        catch = 100 - spot_off
        if self.overtime:
            ret_gain = min(ret_gain, 99 - catch)
        ret_gain = min(ret_gain, 100 - catch)
        spot = catch + ret_gain
        dteam = self.team(defender_side)
        elems.append((ret_kind, [("team", dteam.id), ("name", runner.name), ("gain", ret_gain),
                                 ("score", yn(spot >= 100))]))
        if spot >= 100:
            self.add_block(ctx, elems)
            self.touchdown(defender_side, "IR" if ret_kind == "iret" else "FR", ret_gain, runner)
            return
        elems += self.tacklers(1 - defender_side, tackle_context, "offense")
        self.add_block(ctx, elems)
        self.start_drive(defender_side, how, max(1, spot))

    def fumble_return_gain(self, defender_team):
        forced = "fret_long" in self.forced and defender_team.id == SELECTED_TEAM
        if forced:
            self.forced.discard("fret_long")
            return self.rng.randint(30, 75)
        if self.chance(0.12):
            return self.rng.randint(20, 80)
        return self.rng.randint(0, 6)

    def live_foul(self, kind):
        """A foul during the snap, or None."""
        if self.chance(0.07):
            if kind == "pass":
                codes = ["OH", "OH", "OH", "DH", "DH", "DPI", "DPI", "OPI", "ILM", "RTP", "FM",
                         "PF", "UR", "UNS", "ILB"]
            else:
                codes = ["OH", "OH", "OH", "OH", "ILB", "CLIP", "DH", "FM", "PF", "UR", "UNS"]
            return self.rng.choice(codes)
        return None

    def apply_foul(self, code, ctx, elems, gain, outcome_after):
        """Settles a foul found by live_foul during a play. Returns True when the
        foul was accepted and the play wiped out (the block is then written here)."""
        desc, yards, who, when, auto_first = PENALTIES[code]
        o, d = self.off, 1 - self.off
        side = o if who == "O" else d
        if when == "after":
            return False          # after the play: the play stands (play_stands)
        if who == "O":
            declined = gain <= 0 and outcome_after != "td"
        else:
            declined = outcome_after == "td" or gain >= yards + 3
        if declined:
            elems.append(self.penalty_element(side, code, "D", 0, False))
            return False
        if code == "DPI":
            yards = self.rng.randint(8, 15)
        nulled = [("tackle", [a if a[0] != "context" else ("context", "PEN") for a in t[1]])
                  for t in elems if t[0] == "tackle"]
        if self.chance(0.06):
            # Fouls on both sides offset: the down is played again.
            other_side = d if side == o else o
            other_code = "DH" if other_side == d else "OH"
            self.add_block(ctx, nulled + [
                self.penalty_element(side, code, "O", 0, False),
                self.penalty_element(other_side, other_code, "O", 0, False)])
            return True
        yards, first = self.enforce(who == "O", yards, auto_first)
        self.add_block(ctx, nulled + [self.penalty_element(side, code, "A", yards, first)])
        return True

    def play_stands(self, gain, foul, elems):
        """Moves the ball for a play that stands and adds a foul committed after it
        (always by the defence, always a first down). Returns the outcome."""
        outcome = self.advance(gain)
        if foul and PENALTIES[foul][3] == "after" and outcome in ("", "first", "downs"):
            _, yards, _, _, auto_first = PENALTIES[foul]
            if self.down > 4:
                self.down = 4
            yards, first = self.enforce(False, yards, auto_first)
            elems.append(self.penalty_element(1 - self.off, foul, "A", yards, first))
            outcome = ""
        return outcome

    def rush(self):
        o, d = self.off, 1 - self.off
        oteam, dteam = self.team(o), self.team(d)
        ctx = self.context()
        runner = self.pick([(oteam.pos("RB", 0), 0.55), (oteam.pos("RB", 1), 0.24),
                            (oteam.pos("RB", 2), 0.05), (oteam.pos("QB", 0), 0.12),
                            (oteam.pos("WR", 0), 0.04)])
        gain = min(self.rush_gain(runner), 100 - self.ball)
        self.tick(self.rng.randint(26, 40))
        td = self.ball + gain >= 100
        rush = ("rush", [("team", oteam.id), ("name", runner.name), ("gain", gain),
                         ("first", yn(gain >= self.togo and not td)), ("score", yn(td))])
        elems = [rush]
        scorer = runner
        if not td and 3 < gain < 100 - self.ball - 2 and self.chance(0.006):
            # A pitch to a trailing back after the run.
            mate = oteam.pos("RB", 1) if runner is not oteam.pos("RB", 1) else oteam.pos("WR", 1)
            extra = min(self.rng.randint(2, 25), 100 - self.ball - gain)
            total = gain + extra
            td = self.ball + total >= 100
            elems.append(("cont", [("team", oteam.id), ("name", mate.name), ("gain", extra),
                                   ("first", yn(gain < self.togo <= total and not td)),
                                   ("score", yn(td))]))
            gain = total
            scorer = mate
        fumble = not td and self.chance(0.013)
        if not td:
            elems += self.tacklers(d, "RUSH", "rush", tfl=gain < 0, ff=fumble)
        foul = None if fumble else self.live_foul("rush")
        if foul and self.apply_foul(foul, ctx, elems, gain, "td" if td else ""):
            return
        self.drive["plays"] += 1
        if fumble:
            spot = self.ball + gain
            if self.chance(0.55):
                rec = dteam.pos(self.rng.choice(["DL", "LB", "DB"]), self.rng.randint(0, 2))
                self.ball = spot
                self.turnover("FUMB", spot, d, rec, self.fumble_return_gain(dteam), "fret",
                              elems, ctx, "FUMB")
                return
            # The offence falls on its own fumble.
            elems.append(self.tackle(d, dteam.pos("LB", 1), "OWNFR"))
        outcome = self.play_stands(gain, foul, elems)
        self.add_block(ctx, elems)
        self.finish_play(outcome, scorer, "RUSH", gain)

    def target(self, team):
        return self.pick([(team.pos("WR", 0), 0.24), (team.pos("WR", 1), 0.19),
                          (team.pos("WR", 2), 0.13), (team.pos("WR", 3), 0.05),
                          (team.pos("TE", 0), 0.15), (team.pos("TE", 1), 0.04),
                          (team.pos("RB", 0), 0.11), (team.pos("RB", 1), 0.09)])

    def passer(self, team):
        lopsided = abs(self.score[0] - self.score[1]) >= 24 and self.qtr == 4
        return team.pos("QB", 1) if lopsided or self.chance(0.02) else team.pos("QB", 0)

    def pass_play(self):
        o, d = self.off, 1 - self.off
        oteam, dteam = self.team(o), self.team(d)
        ctx = self.context()
        qb = self.passer(oteam)
        receiver = self.target(oteam)
        e = self.edge()
        result = self.pick([("SACK", 0.065 - 0.05 * e), ("GROUND", 0.01), ("INT", 0.024 - 0.02 * e),
                            ("FUMB", 0.008), ("COMP", 0.60 + 0.15 * e), ("INC", 0.18),
                            ("BRUP", 0.07), ("DROP", 0.04)])
        if "iret_td" in self.forced and dteam.id == SELECTED_TEAM and self.chance(0.3):
            result = "INT"
        elems = []
        base = [("team", oteam.id)]
        if result == "SACK":
            gain = -self.rng.randint(2, 11)
            if self.ball + gain <= 0 and self.chance(0.5):
                gain = -(self.ball - 1)
            self.tick(self.rng.randint(28, 38))
            strip = self.chance(0.08)
            elems.append(("pass", base + [("qbname", qb.name), ("gain", gain), ("first", "N"),
                                          ("score", "N"), ("result", "SACK")]))
            for t in self.tacklers(d, "SACK", "sack", tfl=True, ff=strip, sack=True):
                # The sack flag after the context, as the recording program writes it.
                elems.append(t)
            self.drive["plays"] += 1
            if strip and self.chance(0.5):
                spot = self.ball + gain
                if spot <= 0:
                    spot = 1
                rec = dteam.pos("DL", self.rng.randint(0, 3))
                ret = self.fumble_return_gain(dteam)
                self.ball = spot
                self.turnover("FUMB", spot, d, rec, ret, "fret", elems, ctx, "FUMB")
                return
            if strip:
                elems.append(self.tackle(d, dteam.pos("DL", 2), "OWNFR"))
            self.add_block(ctx, elems)
            self.finish_play(self.advance(gain), qb, "RUSH", gain)
            return
        if result == "GROUND":
            self.tick(self.rng.randint(5, 8))
            elems.append(("pass", base + [("qbname", qb.name), ("gain", 0), ("first", "N"),
                                          ("score", "N"), ("result", "GROUND")]))
            self.drive["plays"] += 1
            yards, _ = self.enforce(True, 10, False, loss_of_down=True)
            elems.append(self.penalty_element(o, "ING", "A", yards, False))
            self.add_block(ctx, elems)
            if self.down > 4:
                spot = self.ball
                self.end_drive("DOWNS", spot)
                self.start_drive(d, "DOWNS", 100 - spot)
            return
        if result == "INT":
            self.tick(self.rng.randint(8, 16))
            air = self.rng.randint(5, 35)
            elems.append(("pass", base + [("name", receiver.name), ("qbname", qb.name),
                                          ("gain", 0), ("first", "N"), ("score", "N"),
                                          ("result", "INT")]))
            self.drive["plays"] += 1
            picker = dteam.pos("DB", self.rng.randint(0, 5)) if self.chance(0.8) else \
                dteam.pos("LB", self.rng.randint(0, 2))
            spot_off = min(99, self.ball + air)
            if "iret_td" in self.forced and dteam.id == SELECTED_TEAM:
                self.forced.discard("iret_td")
                ret = 100
            elif self.chance(0.08):
                ret = 100
            else:
                ret = max(0, int(self.rng.gauss(10, 9)))
                if self.chance(0.1):
                    ret = self.rng.randint(20, 60)
            self.turnover("INT", spot_off, d, picker, ret, "iret", elems, ctx, "INT")
            return
        if result in ("INC", "BRUP", "DROP"):
            self.tick(self.rng.randint(5, 9))
            elems.append(("pass", base + [("name", receiver.name), ("qbname", qb.name),
                                          ("gain", 0), ("first", "N"), ("score", "N"),
                                          ("result", result)]))
            foul = self.live_foul("pass")
            if foul and PENALTIES[foul][3] != "after" and self.apply_foul(foul, ctx, elems, 0, ""):
                return
            self.drive["plays"] += 1
            self.add_block(ctx, elems)
            outcome = self.advance(0)
            self.finish_play(outcome, receiver, "PASS", 0)
            return
        # COMP or FUMB: a catch.
        room = 100 - self.ball
        if self.chance(0.1 + 0.05 * e):
            gain = self.rng.randint(20, 75)
        elif self.chance(0.2):
            gain = self.rng.randint(-4, 3)
        else:
            gain = max(-2, int(self.rng.gauss(9 + 3 * e, 5)))
        gain = min(gain, room)
        self.tick(self.rng.randint(24, 38))
        td = self.ball + gain >= 100 and result == "COMP"
        if result == "FUMB":
            gain = min(gain, room - 1)
        first = gain >= self.togo and not td and result == "COMP"
        passrec = ("pass", base + [("name", receiver.name), ("qbname", qb.name), ("gain", gain),
                                   ("first", yn(first)), ("score", yn(td)), ("result", result)])
        elems.append(passrec)
        scorer = receiver
        if result == "COMP" and not td and gain >= 4 and (
                self.chance(0.01) or ("pass_cont" in self.forced and oteam.id == SELECTED_TEAM)):
            self.forced.discard("pass_cont")
            mate = oteam.pos("RB", 0) if receiver is not oteam.pos("RB", 0) else oteam.pos("WR", 0)
            extra = min(self.rng.randint(5, 30), room - gain)
            total = gain + extra
            td = self.ball + total >= 100
            lateral_first = gain < self.togo <= total and not td
            elems.append(("cont", [("team", oteam.id), ("name", mate.name), ("gain", extra),
                                   ("first", yn(lateral_first)), ("score", yn(td))]))
            gain = total
            scorer = mate
        fumble = result == "FUMB"
        if not td:
            elems += self.tacklers(d, "PASS", "pass", tfl=gain < 0, ff=fumble)
        foul = None if fumble else self.live_foul("pass")
        if foul and self.apply_foul(foul, ctx, elems, gain, "td" if td else ""):
            return
        self.drive["plays"] += 1
        if fumble:
            spot = self.ball + gain
            if self.chance(0.6):
                rec = dteam.pos(self.rng.choice(["LB", "DB"]), self.rng.randint(0, 3))
                ret = self.fumble_return_gain(dteam)
                self.ball = spot
                self.turnover("FUMB", spot, d, rec, ret, "fret", elems, ctx, "FUMB")
                return
            elems.append(self.tackle(d, dteam.pos("DB", 0), "OWNFR"))
        outcome = self.play_stands(gain, foul, elems)
        self.add_block(ctx, elems)
        self.finish_play(outcome, scorer, "PASS", gain, qb)

    def snap(self):
        o, d = self.off, 1 - self.off
        fg_distance = 100 - self.ball + 17
        lead = self.score[o] - self.score[d]
        late = self.qtr >= 4 and self.clock < 300
        if self.chance(0.035):
            self.presnap_penalty()
            return
        if self.down == 4:
            go = (self.togo <= 2 and self.ball >= 45 and self.chance(0.45)) or \
                 (late and lead < 0) or (self.overtime and fg_distance > 52)
            if not go:
                if fg_distance <= 53 or (self.ball >= 60 and self.overtime):
                    self.field_goal()
                    return
                if self.overtime:
                    pass
                else:
                    self.punt()
                    return
        if self.qtr == 2 and self.clock < 8 and fg_distance <= 50 and self.down < 4 and \
                self.drive is not None:
            self.field_goal()
            return
        pass_share = 0.45
        if self.down == 1:
            pass_share = 0.42
        elif self.togo >= 7:
            pass_share = 0.72
        elif self.togo <= 2:
            pass_share = 0.25
        if late and lead < 0:
            pass_share = 0.8
        if late and lead > 0:
            pass_share = 0.2
        if self.chance(pass_share):
            self.pass_play()
        else:
            self.rush()

    # ----- the game ------------------------------------------------------
    def end_quarter(self):
        if self.qtr in (1, 3):
            self.qtr += 1
            self.clock = 900
            return True
        if self.qtr == 2:
            if self.drive:
                self.end_drive("HALF", self.ball)
            self.qtr = 3
            self.clock = 900
            self.pending_kick = self.opening_receiver
            return True
        return False

    def overtime_period(self, first_side):
        self.overtime = True
        for period in range(5, 9):
            self.qtr = period
            self.clock = 900
            for side in (first_side, 1 - first_side):
                self.pending_kick = None
                self.start_drive(side, "POSS", 75)
                snaps = 0
                while self.drive is not None and snaps < 40:
                    self.snap()
                    snaps += 1
                    if self.pending_kick is not None:
                        break
                if self.drive is not None:
                    self.end_drive("DOWNS", self.ball)
                self.pending_kick = None
            if self.score[0] != self.score[1]:
                break
            first_side = 1 - first_side
        self.qtr = min(self.qtr, 8)

    def play(self):
        self.opening_receiver = self.rng.randint(0, 1)
        self.pending_kick = 1 - self.opening_receiver
        while True:
            if self.clock <= 0:
                if self.qtr == 4:
                    break
                self.end_quarter()
                continue
            if self.pending_kick is not None:
                kick = self.pending_kick
                self.pending_kick = None
                if isinstance(kick, tuple):
                    self.kickoff(kick[1], spot=20)
                else:
                    self.kickoff(kick)
                continue
            self.snap()
        if self.drive:
            self.end_drive("GAME", self.ball)
        self.pending_kick = None
        if self.score[0] == self.score[1]:
            self.overtime_period(self.rng.randint(0, 1))
        self.done = True


# ----- writers ------------------------------------------------------------
def write_text(path, lines):
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w", encoding=ENCODING, newline="\n") as f:
        for line in lines:
            f.write(line + "\n")


def play_file_lines(game):
    vis, home = game.teams
    out = ['<?xml version="1.0" encoding="ISO-8859-1"?>',
           '<dunmarsh gameid="%s">' % game.gid,
           "<venue%s></venue>" % attrs_text([
               ("gameid", game.gid), ("date", game.date), ("visid", vis.id),
               ("homeid", home.id), ("visname", vis.name), ("homename", home.name)])]
    for ctx, elems in game.blocks:
        out.append("<play%s>" % attrs_text(ctx))
        for tag, attrs in elems:
            out.append("  <%s%s></%s>" % (tag, attrs_text(attrs), tag))
        out.append("</play>")
    out.append("</dunmarsh>")
    return out


def game_file_lines(game):
    vis, home = game.teams
    periods = 4 if not game.overtime else 5
    out = ['<?xml version="1.0" encoding="ISO-8859-1"?>',
           '<fbgame source="Quorvex football" version="4.16" generated="%s">' % game.date]
    out.append("  <venue%s/>" % attrs_text([
        ("gameid", game.gid), ("visid", vis.id), ("homeid", home.id), ("visname", vis.name),
        ("homename", home.name), ("date", game.date), ("location", home.name),
        ("stadium", home.name + " Field"), ("start", "1:00 PM"), ("attend", game.attendance),
        ("leaguegame", yn(vis.conference and home.conference)), ("neutralgame", "N"),
        ("nitegame", "N")]))
    out.append('  <rules qtrs="4" minutes="15" downs="4" yds="10" kospot="35" tbspot="25"'
               ' patspot="3" safspot="20" td="6" fg="3" pat="1" patx="2" saf="2" defpat="2"'
               ' sackrush="Y" fgaplay="N"/>')
    for side, team in enumerate(game.teams):
        record, conf_record = game.records[side]
        attrs = [("vh", "VH"[side]), ("id", team.id), ("name", team.name), ("record", record)]
        if team.conference:
            attrs += [("conf", "FVC"), ("conf-record", conf_record)]
        out.append("  <team%s>" % attrs_text(attrs))
        line = ",".join(str(x) for x in game.lines[side][:periods])
        out.append('    <linescore line="%s" score="%d"></linescore>' % (line, game.score[side]))
        for pos, _ in POSITIONS:
            for p in team.roster[pos]:
                out.append("    <player%s></player>" % attrs_text([
                    ("uni", p.uni), ("code", pos), ("name", p.name),
                    ("shortname", p.shortname()), ("gp", "Y"), ("opos", pos)]))
        out.append("  </team>")
    out.append("  <scores>")
    for s in game.scores:
        attrs = [("vh", "VH"[s["side"]]), ("team", game.teams[s["side"]].id),
                 ("qtr", s["qtr"]), ("clock", s["clock"]), ("type", s["type"])]
        if s["how"]:
            attrs.append(("how", s["how"]))
        attrs.append(("yds", s["yds"]))
        if s["scorer"]:
            attrs.append(("scorer", s["scorer"]))
        if s["passer"]:
            attrs.append(("passer", s["passer"]))
        if "patby" in s:
            attrs += [("patby", s["patby"]), ("pattype", s["pattype"]), ("patres", s["patres"])]
        if "plays" in s:
            attrs += [("plays", s["plays"]), ("drive", s["drive"]), ("top", s["top"])]
        attrs += [("vscore", s["vscore"]), ("hscore", s["hscore"])]
        out.append("    <score%s/>" % attrs_text(attrs))
    out.append("  </scores>")
    out.append("  <fgas>")
    for side, qtr, clock, distance, kicker, result in game.fgas:
        out.append("    <fga%s/>" % attrs_text([
            ("vh", "VH"[side]), ("team", game.teams[side].id), ("qtr", qtr),
            ("clock", clock_text(clock)), ("distance", distance), ("kicker", kicker),
            ("result", result)]))
    out.append("  </fgas>")
    out.append("  <drives>")
    for dr in game.drives:
        out.append("    <drive%s/>" % attrs_text([
            ("vh", "VH"[dr["side"]]), ("team", dr["team"]), ("start", dr["start"]),
            ("end", dr["end"]), ("plays", dr["plays"]), ("yards", dr["yards"]),
            ("top", dr["top"])]))
    out.append("  </drives>")
    out.append("</fbgame>")
    return out


# The ways a drive can begin, as the game files' drive start values name them.
DRIVE_STARTS = ("KO", "PUNT", "FGA", "INT", "FUMB", "DOWNS", "POSS")
BOWL_ID = "23BOWL"
BOWL_SEED = SEED + 1
BOWL_TRIES = 20000


def drive_starts(games, team_id):
    """(the team's own drive, how it began) of every drive of the team's games."""
    starts = set()
    for g in games:
        if team_id in (g.teams[0].id, g.teams[1].id):
            starts |= {(dr["team"] == team_id, dr["start"].split(",")[0]) for dr in g.drives}
    return starts


def play_bowl(teams, played):
    """The selected team's bowl game against the best outside team, a week
    after the season. It has a game file and a line in the game list but no
    play file: the analysis database holds the regular season. Its seed is
    the first from BOWL_SEED whose game leaves the selected team's games with
    drives of every start, for the team and for its opponents alike (an
    overtime gives the possessions)."""
    selected = next(t for t in teams if t.id == SELECTED_TEAM)
    opponent = max((t for t in teams if not t.conference), key=lambda t: (t.wins, t.id))
    date = (SEASON_START + datetime.timedelta(days=7 * 11)).strftime("%m/%d/%Y")
    wanted = {(own, how) for own in (True, False) for how in DRIVE_STARTS}
    have = drive_starts(played, SELECTED_TEAM)
    for seed in range(BOWL_SEED, BOWL_SEED + BOWL_TRIES):
        rng = random.Random(seed)
        game = Game(rng, BOWL_ID, date, selected, opponent, set())
        game.play()
        if wanted <= have | drive_starts([game], SELECTED_TEAM):
            break
    else:
        sys.exit("no bowl game gives every drive start in %d tries" % BOWL_TRIES)
    game.attendance = rng.randint(3500, 21000)
    for side, team in enumerate(game.teams):
        mine, theirs = game.score[side], game.score[1 - side]
        if mine > theirs:
            team.wins += 1
        elif mine < theirs:
            team.losses += 1
        else:
            team.ties += 1
    game.records = [(t.record(), t.conf_record()) for t in game.teams]
    return game


def pen_lines():
    return ["%-4s   %s" % (code, desc) for code, (desc, *_rest) in PENALTIES.items()]


def main():
    rng = random.Random(SEED)
    teams = build_teams(rng)
    games = schedule(teams)

    # Highlights the selected team's reports should show at least once: each is
    # used up by the first game of that team where the situation comes up.
    pending = {"kret_100", "kret_double_cont", "pret_long", "fgret_long", "fret_long",
               "iret_td", "pass_cont"}
    played = []
    for gid, date, vis, home in games:
        forced = set()
        if SELECTED_TEAM in (vis.id, home.id):
            forced = set(pending)
        if gid == "23W04G1":
            forced.add("onside")
        game = Game(rng, gid, date, vis, home, forced)
        game.attendance = rng.randint(3500, 21000)
        game.play()
        if SELECTED_TEAM in (vis.id, home.id):
            pending &= game.forced
        played.append(game)
        for side, team in enumerate(game.teams):
            mine, theirs = game.score[side], game.score[1 - side]
            conf = vis.conference and home.conference
            if mine > theirs:
                team.wins += 1
                team.cwins += conf
            elif mine < theirs:
                team.losses += 1
                team.closses += conf
            else:
                team.ties += 1
                team.cties += conf
        # The records as they stood after this game, for its game file.
        game.records = [(t.record(), t.conf_record()) for t in game.teams]
    if pending:
        sys.exit("highlights not placed: %s" % ", ".join(sorted(pending)))
    bowl = play_bowl(teams, played)

    # Clean out what an earlier run wrote, then write everything again.
    DBA.mkdir(parents=True, exist_ok=True)
    for old in list(DBA.glob("*.xpl")) + list(DBA.glob("*.xml")):
        old.unlink()
    REPORTS.mkdir(parents=True, exist_ok=True)
    write_text(REPORTS / ".gitignore", ["# Dunmarsh writes its reports here.", "*",
                                        "!.gitignore"])

    write_text(DATA / "fbgames.ini", [
        "[Options]", "Team=%s" % SELECTED_TEAM, "Heading=%s" % HEADING, "",
        "[ZelfbOptions]", "Arena=N", "IPFL=N", "CFL=N"])
    conf = sorted((t for t in teams if t.conference), key=lambda t: t.id)
    outside = sorted((t for t in teams if not t.conference), key=lambda t: t.id)
    write_text(DATA / "$teams$.fdr", ["%-8s %s" % (t.id, t.name) for t in conf + outside])
    write_text(DATA / "$conf$.fdr", ["%-8s %s" % (t.id, t.name) for t in conf])
    write_text(DATA / "$games$.fdr", ["%s:%s %s at %s" % (g.gid, g.date, g.teams[0].id,
                                                           g.teams[1].id) for g in played + [bowl]])
    for g in played:
        write_text(DBA / (g.gid + ".xpl"), play_file_lines(g))
    for g in played + [bowl]:
        write_text(DBA / (g.gid + ".xml"), game_file_lines(g))

    write_text(START / "zelfb.ini", [
        "[Options]", "Directory=../data", "",
        "[Analysis]", "LongThresh=20", "MinRush=10", "MinRcv=10", "MinPass=10",
        "EntireField=1", "YardlineFrom=1", "YardlineTo=99"])
    write_text(START / "$pen", pen_lines())
    write_text(START / "Tessary.ini", ["[Tessary]", "Enabled=0"])
    icon = ROOT / "apps" / "resources" / "zelfb.ico"
    if icon.exists():
        shutil.copyfile(icon, START / "zelfb.ico")

    # A summary for whoever runs the script.
    kinds = {}
    for g in played:
        for _, elems in g.blocks:
            for tag, _ in elems:
                kinds[tag] = kinds.get(tag, 0) + 1
    print("games %d and a bowl game, teams %d, drives %d" % (
        len(played), len(teams), sum(len(g.drives) for g in played + [bowl])))
    print(", ".join("%s %d" % kv for kv in sorted(kinds.items())))


if __name__ == "__main__":
    main()
