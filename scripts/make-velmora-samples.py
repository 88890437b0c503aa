#!/usr/bin/env python3
"""Writes Velmora's sample files: a whole game, the home team's season file
and a career file for the tests.

    python3 scripts/make-velmora-samples.py [source root]

The output is the same on every run (own random generator, fixed seed), so
the files can be committed and regenerated at will. The game is played out
drive by drive from a fixed script of outcomes; every figure of the files
(player lines, team totals, quarter summaries, line score, scoring plays,
drives, play-by-play) is counted from those plays, so they agree with each
other. Texts are single-byte (Windows-1252).
"""

import os
import sys
from collections import defaultdict

# ---------------------------------------------------------------- random ---


class Rng:
    """xorshift32: the same numbers on every Python version."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.s
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.s = x
        return x

    def randint(self, a, b):
        if b <= a:
            return a
        return a + self.next() % (b - a + 1)

    def chance(self, p):
        return self.next() / 4294967296.0 < p

    def choice(self, seq):
        return seq[self.next() % len(seq)]

    def factor(self, lo, hi):
        return lo + (hi - lo) * (self.next() / 4294967296.0)


rng = Rng(20141018)

# ------------------------------------------------------------- check key ---


def ascii_upper(text):
    return "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in text)


def check_key(text):
    """The name-matching key of the game model: last name, comma, first
    name, upper case (ASCII letters only), cut and padded to 15."""
    t = ascii_upper(text.rstrip(" "))
    if "," in t:
        last, first = t.split(",", 1)
    else:
        if len(t) > 2 and t[1] == "." and t[2] != " ":
            t = t[0] + " " + t[2:]
        if " " in t:
            first, last = t.split(" ", 1)
        else:
            first, last = "", t
    first = first.strip(" ").replace(".", "")
    last = last.strip(" ")
    key = last + ("," + first if first else "")
    return key[:15].ljust(15)


def stored_key(text):
    """The key of a name as a reader files it: cut to the 15 characters of
    the short-name field first."""
    return check_key(text[:15])


# ------------------------------------------------------------------ teams ---

VIS, HOME = 0, 1
LETTER = "VH"

TEAMS = [
    dict(id="BRK", name="Brackwater Tech", code="187", record="5-2", conf="Meridian Athletic",
         confrec="3-1-0", nick="Foxes"),
    dict(id="LVU", name="Linden Vale", code="402", record="6-1", conf="Meridian Athletic",
         confrec="4-0-0", nick="Herons"),
]

FIRST = ["Aaron", "Blake", "Caleb", "Dorian", "Elias", "Felix", "Gavin", "Hollis", "Isaac", "Jalen",
         "Keegan", "Landon", "Marcus", "Nolan", "Owen", "Pierce", "Quentin", "Rowan", "Silas", "Tobias",
         "Ulric", "Vaughn", "Wesley", "Xavier", "Yusuf", "Zane", "Abel", "Bram", "Cyrus", "Dante",
         "Emmett", "Flynn", "Grady", "Hugo", "Ivan", "Jonah", "Kieran", "Lionel", "Micah", "Nico",
         "Otis", "Percy", "Reid", "Soren", "Tate", "Upton", "Vince", "Wade", "Yates", "Zeke",
         "Amos", "Boone", "Colby", "Dane", "Ezra", "Ford", "Gage", "Heath", "Ike", "Jude"]
LAST = ["Abernathy", "Bellweather", "Crandall", "Dunleavy", "Eckhart", "Fairbanks", "Galloway",
        "Halvorsen", "Ingersoll", "Jessup", "Kincaid", "Lockhart", "Merriweather", "Northcott",
        "Okonkwo", "Pendergast", "Quimby", "Rutherford", "Stanhope", "Thackeray", "Underhill",
        "Vickery", "Whitlock", "Yardley", "Zabriskie", "Ashby", "Birchfield", "Coldwell", "Dracott",
        "Ellery", "Fenwick", "Grimsby", "Hartigan", "Ives", "Jarrow", "Kettering", "Larkin",
        "Maddox", "Nesbitt", "Oakes", "Prewitt", "Radford", "Sayles", "Tolliver", "Upshaw",
        "Varga", "Winslow", "Yeager", "Ambrose", "Bexley", "Carrow", "Delacroix", "Espinoza",
        "Fitzroy", "Garnett", "Holloway", "Iverson", "Jablonski", "Kowalczyk", "Lindqvist",
        "Mbeki", "Nakamura", "Odell", "Petrakis", "Rasmussen", "Sorensen", "Tiernan", "Ulloa",
        "Valdez", "Wexford", "Achebe", "Brannigan", "Castellano", "Dempsey", "Eberhardt",
        "Fontaine", "Gustafson", "Hadley", "Imbert", "Joubert", "Kaminski", "Lacroix", "Moreau",
        "Novak", "Orsini", "Pacheco", "Quiroga", "Romero", "Strand", "Thorsen", "Vasquez"]

# (position, count, starters, unit, uniform pool)
POSITIONS = [
    ("QB", 3, 1, "O", range(1, 20)), ("RB", 3, 1, "O", range(20, 40)), ("FB", 1, 0, "O", range(30, 50)),
    ("WR", 6, 3, "O", list(range(1, 20)) + list(range(80, 90))), ("TE", 2, 1, "O", range(80, 90)),
    ("OT", 3, 2, "O", range(60, 80)), ("OG", 3, 2, "O", range(60, 80)), ("C", 2, 1, "O", range(50, 60)),
    ("DE", 3, 2, "D", range(90, 100)), ("DT", 3, 2, "D", list(range(90, 100)) + list(range(50, 60))),
    ("LB", 6, 3, "D", range(40, 60)), ("CB", 4, 2, "D", range(1, 40)), ("S", 3, 2, "D", range(20, 40)),
    ("K", 1, 0, "S", range(1, 50)), ("P", 1, 0, "S", range(1, 50)), ("LS", 1, 0, "S", range(40, 70)),
]
CLASSES = ["FR", "SO", "JR", "SR"]

# Hand-placed players, by team and (position, index within it): the names the
# lookups find hard (long, accented, two-word last name, initials, a player
# with a check name only, an apostrophe).
HAND_PLACED = {
    (VIS, "QB", 0): dict(last="Hollister", first="Drew", cls="SR"),
    (VIS, "RB", 0): dict(last="Ruiz", first="Tomas", cls="JR"),
    (VIS, "WR", 0): dict(last="Keel", first="Sam", cls="SR"),
    (VIS, "K", 0): dict(last="Lund", first="Eric", cls="JR"),
    (VIS, "P", 0): dict(last="Dray", first="Owen", cls="SO"),
    (VIS, "CB", 0): dict(last="Pell", first="Aaron", cls="SR"),
    (HOME, "QB", 0): dict(last="Calloway", first="Reese", cls="SR"),
    (HOME, "QB", 1): dict(last="Pruitt", first="A.J.", cls="SO", short="A.J. Pruitt"),
    (HOME, "RB", 0): dict(last="Oyelaran", first="Tunde", cls="JR"),
    (HOME, "RB", 1): dict(last="Marsh", first="Devon", cls="SO", checkonly=True),
    (HOME, "WR", 0): dict(last="Vanderhoeven", first="Maximilian", cls="SR", short="Max Vanderhoeven"),
    (HOME, "WR", 1): dict(last="Ten Broeck", first="Luke", cls="JR"),
    (HOME, "LB", 0): dict(last="Dufresne", first="Ren\xe9", cls="SR"),
    (HOME, "CB", 0): dict(last="O'Brien", first="Kyle", cls="JR"),
    (HOME, "K", 0): dict(last="Szymanski", first="Piotr", cls="SR"),
    (HOME, "P", 0): dict(last="Haldane", first="Corbin", cls="JR"),
}


class Player:
    def __init__(self, side, uni, last, first, pos, cls, starter, unit, short=None, checkonly=False):
        self.side, self.uni, self.last, self.first = side, uni, last, first
        self.pos, self.cls, self.starter, self.unit = pos, cls, starter, unit
        self.name = "%s, %s" % (last, first)  # the scoring program's form, used in play texts
        self.short = None if checkonly else (short or "%s %s" % (first, last))
        self.check = "%s,%s" % (ascii_upper(last), ascii_upper(first))

    @property
    def shown_short(self):
        """The game model's short name: shortname, else checkname, cut to 15."""
        return (self.short if self.short else self.check)[:15]


def build_roster(side):
    used_names = set()
    used_unis = set()
    roster = []
    for pos, count, starters, unit, pool in POSITIONS:
        pool = list(pool)
        for i in range(count):
            sp = HAND_PLACED.get((side, pos, i))
            uni = None
            while uni is None or uni in used_unis:
                uni = rng.choice(pool)
            used_unis.add(uni)
            if sp:
                last, first, cls = sp["last"], sp["first"], sp["cls"]
                short, checkonly = sp.get("short"), sp.get("checkonly", False)
            else:
                while True:
                    first, last = rng.choice(FIRST), rng.choice(LAST)
                    if (first, last) not in used_names and last not in [s["last"] for s in HAND_PLACED.values()]:
                        break
                cls = rng.choice(CLASSES)
                short, checkonly = None, False
            used_names.add((first, last))
            p = Player(side, str(uni), last, first, pos, cls, i < starters or pos in ("K", "P"), unit,
                       short, checkonly)
            roster.append(p)
    return roster


ROSTERS = [build_roster(VIS), build_roster(HOME)]
DNP = [
    [Player(VIS, "44", "Grantham", "Wyatt", "LB", "JR", False, "D"),
     Player(VIS, "17", "Aldous", "Kent", "WR", "FR", False, "O")],
    [Player(HOME, "23", "Castellanos", "Rafael", "RB", "SR", False, "O"),
     Player(HOME, "91", "Whitford", "Emory", "DE", "SO", False, "D"),
     Player(HOME, "6", "Lindgren", "Axel", "CB", "FR", False, "D")],
]
# the injured players must not clash with the game rosters' numbers
for side in (VIS, HOME):
    taken = {p.uni for p in ROSTERS[side]}
    for p in DNP[side]:
        n = int(p.uni)
        while str(n) in taken:
            n = (n % 99) + 1
        p.uni = str(n)
        taken.add(p.uni)


def by_pos(side, pos, i=0):
    return [p for p in ROSTERS[side] if p.pos == pos][i]


def role(side, name):
    r = {
        "qb": ("QB", 0), "qb2": ("QB", 1), "rb": ("RB", 0), "rb2": ("RB", 1), "fb": ("FB", 0),
        "wr1": ("WR", 0), "wr2": ("WR", 1), "wr3": ("WR", 2), "wr4": ("WR", 3), "te": ("TE", 0),
        "te2": ("TE", 1), "k": ("K", 0), "p": ("P", 0), "kr": ("WR", 3), "pr": ("CB", 1),
    }[name]
    return by_pos(side, *r)


TEAM_PLAYER = [Player(VIS, "TM", "TEAM", "", "", "", False, "T"), Player(HOME, "TM", "TEAM", "", "", "", False, "T")]
for tp in TEAM_PLAYER:
    tp.name = "TEAM"
    tp.short = "TEAM"

# ------------------------------------------------------------- the plays ---

LONG = {("rush", "long"), ("pass", "long"), ("rcv", "long"), ("punt", "long"), ("fg", "long"),
        ("kr", "long"), ("pr", "long"), ("ir", "long"), ("fr", "long")}


class Item:
    """One line of the play-by-play: a play ('p') or a drive start ('>'),
    drive summary ('<'), comment ('c') or score line ('s')."""

    def __init__(self, kind, team=0, ptype=None, text="", dur=0, timed=False):
        self.kind, self.team, self.ptype, self.text = kind, team, ptype, text
        self.dur, self.timed = dur, timed
        self.down = self.togo = 0
        self.spot = ""
        self.first = ""
        self.score = False
        self.credits = []    # (side, uni, elem, attr, value)
        self.summary = []    # (side, elem, attr, value)
        self.top_side = team
        self.drive = None
        self.attrs = {}      # extra values for drive starts, sums and score lines
        self.events = []     # ("score", dict) / ("fga", dict), filled in with clocks later
        self.qtr = 0
        self.start = self.end = 0  # clock in seconds left in the quarter

    def cr(self, player, elem, attr, value=1):
        if value:
            self.credits.append((player.side, player.uni, elem, attr, value))

    def ts(self, side, elem, attr, value=1):
        if value:
            self.summary.append((side, elem, attr, value))


class Drive:
    def __init__(self, side, how, y):
        self.side, self.start_how, self.start_y = side, how, y
        self.items = []
        self.end_how, self.end_y = "", y
        self.plays = 0
        self.red_zone = y >= 80
        self.index = 0


class Game:
    def __init__(self):
        self.items = []
        self.off = VIS
        self.y = 25
        self.down, self.togo = 1, 10
        self.drive = None
        self.drives = []
        self.score = [0, 0]
        self.redzone = [defaultdict(int), defaultdict(int)]

    # -- field positions --------------------------------------------------
    def ids(self, side):
        return TEAMS[side]["id"]

    def spot_text(self, off, y):
        if y == 50:
            return "the 50"
        if y < 50:
            return "the %s%d" % (self.ids(off), y)
        return "the %s%d" % (self.ids(1 - off), 100 - y)

    def ctx_spot(self, off, y):
        if y <= 50:
            return "%s%d" % (LETTER[off], y)
        return "%s%d" % (LETTER[1 - off], 100 - y)

    # -- items --------------------------------------------------------------
    def add(self, item):
        if self.drive is not None and item.kind == "p" and item.ptype in ("R", "P", "E", "U", "F"):
            item.drive = self.drive
            self.drive.plays += 1
        if self.drive is not None:
            self.drive.items.append(item)
        self.items.append(item)
        return item

    def play(self, ptype, text, dur):
        if self.drive is not None and self.y >= 80 and ptype in ("R", "P", "F"):
            self.drive.red_zone = True
        it = Item("p", self.off, ptype, text, dur, timed=ptype != "X")
        it.down, it.togo = self.down, self.togo
        it.spot = self.ctx_spot(self.off, self.y)
        return it

    def comment(self, text):
        self.items.append(Item("c", self.off, None, text))

    def typeless(self, text):
        it = Item("p", self.off, None, text)
        it.down, it.togo, it.spot = self.down, self.togo, self.ctx_spot(self.off, self.y)
        self.items.append(it)

    def defenders(self, side, n=1):
        d = [p for p in ROSTERS[side] if p.unit == "D" and (p.starter or rng.chance(0.25))]
        weights = {"LB": 4, "S": 3, "CB": 2, "DE": 2, "DT": 2}
        pool = []
        for p in d:
            pool += [p] * weights[p.pos]
        out = []
        while len(out) < n:
            p = rng.choice(pool)
            if p not in out:
                out.append(p)
        return out

    def tackle(self, it, side, loss=0, allow_assist=True):
        """Credits a tackle by the side's defenders; returns the text in brackets."""
        if allow_assist and rng.chance(0.3):
            a, b = self.defenders(side, 2)
            it.cr(a, "defense", "tacka")
            it.cr(b, "defense", "tacka")
            if loss > 0:
                it.cr(a, "defense", "tfla")
                it.cr(b, "defense", "tfla")
                it.cr(a, "defense", "tflyds", loss // 2)
                it.cr(b, "defense", "tflyds", loss - loss // 2)
            return " (%s; %s)" % (a.name, b.name)
        (a,) = self.defenders(side, 1)
        it.cr(a, "defense", "tackua")
        if loss > 0:
            it.cr(a, "defense", "tflua")
            it.cr(a, "defense", "tflyds", loss)
        return " (%s)" % a.name

    def coverage_tackle(self, it, side):
        cover = [p for p in ROSTERS[side] if p.unit in ("D", "O") and not p.starter and p.pos not in ("QB", "OT", "OG", "C")]
        a = rng.choice(cover)
        it.cr(a, "defense", "tackua")
        return " (%s)" % a.name

    # -- down and distance ------------------------------------------------------
    def gained(self, it, gain, kind):
        """Moves the ball; returns True for a first down. Counts third- and
        fourth-down attempts and first downs."""
        off = self.off
        first = gain >= self.togo
        if self.down == 3:
            it.ts(off, "conversions", "thirdatt")
            if first:
                it.ts(off, "conversions", "thirdconv")
        elif self.down == 4:
            it.ts(off, "conversions", "fourthatt")
            if first:
                it.ts(off, "conversions", "fourthconv")
        self.y += gain
        if first:
            it.ts(off, "firstdowns", "no")
            it.ts(off, "firstdowns", kind)
            it.first = {"rush": "R", "pass": "P", "penalty": "X"}[kind]
            self.down, self.togo = 1, min(10, 100 - self.y)
        else:
            self.down += 1
            self.togo -= gain
        return first

    def first_text(self, first):
        return ", 1ST DOWN %s" % self.ids(self.off) if first else ""

    # -- scrimmage plays --------------------------------------------------------
    def rush(self, runner, gain, td=False, declined=None):
        it = self.play("R", "", 38)
        off = self.off
        it.cr(runner, "rush", "att")
        it.cr(runner, "rush", "yds", gain)
        if gain >= 0:
            it.cr(runner, "rush", "gain", gain)
        else:
            it.cr(runner, "rush", "loss", -gain)
        if gain > 0:
            it.cr(runner, "rush", "long", gain)
        first = self.gained(it, gain, "rush")
        where = self.spot_text(off, self.y)
        if gain >= 0:
            text = "%s rush for %d yard%s to %s" % (runner.name, gain, "" if gain == 1 else "s", where)
        else:
            text = "%s rush for loss of %d yard%s to %s" % (runner.name, -gain, "" if gain == -1 else "s", where)
        if td:
            it.cr(runner, "rush", "td")
            it.cr(runner, "scoring", "td")
            it.score = True
            it.dur = 8
            text += ", TOUCHDOWN, clock {clock}"
        else:
            text += self.first_text(first)
            text += self.tackle(it, 1 - off, loss=-gain if gain < 0 else 0)
        if declined:
            text += ", PENALTY %s %s declined" % (self.ids(1 - off), declined)
        it.text = text + "."
        return self.add(it)

    def complete(self, passer, receiver, gain, td=False):
        it = self.play("P", "", 34)
        off = self.off
        it.cr(passer, "pass", "att")
        it.cr(passer, "pass", "comp")
        it.cr(passer, "pass", "yds", gain)
        it.cr(receiver, "rcv", "no")
        it.cr(receiver, "rcv", "yds", gain)
        if gain > 0:
            it.cr(passer, "pass", "long", gain)
            it.cr(receiver, "rcv", "long", gain)
        first = self.gained(it, gain, "pass")
        text = "%s pass complete to %s for %d yard%s to %s" % (
            passer.name, receiver.name, gain, "" if gain == 1 else "s", self.spot_text(off, self.y))
        if td:
            it.cr(passer, "pass", "td")
            it.cr(receiver, "rcv", "td")
            it.cr(receiver, "scoring", "td")
            it.score = True
            it.dur = 8
            text += ", TOUCHDOWN, clock {clock}"
        else:
            text += self.first_text(first) + self.tackle(it, 1 - off)
        it.text = text + "."
        return self.add(it)

    def incomplete(self, passer, receiver):
        it = self.play("P", "", 6)
        it.cr(passer, "pass", "att")
        self.gained(it, 0, "pass")
        text = "%s pass incomplete to %s" % (passer.name, receiver.name)
        if rng.chance(0.35):
            (d,) = self.defenders(1 - self.off)
            it.cr(d, "defense", "brup")
            text += ", broken up by %s" % d.name
        elif rng.chance(0.2):
            (d,) = self.defenders(1 - self.off)
            it.cr(d, "defense", "qbh")
            text += ", QB hurry by %s" % d.name
        it.text = text + "."
        return self.add(it)

    def sack(self, passer, loss):
        it = self.play("P", "", 36)
        off = self.off
        # sacks count as rushes in this game's rules
        it.cr(passer, "rush", "att")
        it.cr(passer, "rush", "yds", -loss)
        it.cr(passer, "rush", "loss", loss)
        it.cr(passer, "pass", "sacks")
        it.cr(passer, "pass", "sackyds", loss)
        d = [p for p in ROSTERS[1 - off] if p.pos in ("DE", "DT", "LB") and p.starter]
        if rng.chance(0.3):
            a, b = d[0], d[2]
            for x in (a, b):
                it.cr(x, "defense", "sacka")
                it.cr(x, "defense", "tacka")
                it.cr(x, "defense", "tfla")
            it.cr(a, "defense", "sackyds", loss // 2)
            it.cr(b, "defense", "sackyds", loss - loss // 2)
            it.cr(a, "defense", "tflyds", loss // 2)
            it.cr(b, "defense", "tflyds", loss - loss // 2)
            who = "%s; %s" % (a.name, b.name)
        else:
            a = rng.choice(d)
            it.cr(a, "defense", "sackua")
            it.cr(a, "defense", "tackua")
            it.cr(a, "defense", "tflua")
            it.cr(a, "defense", "sackyds", loss)
            it.cr(a, "defense", "tflyds", loss)
            who = a.name
        self.gained(it, -loss, "pass")
        it.text = "%s sacked for loss of %d yards to %s (%s)." % (passer.name, loss, self.spot_text(off, self.y), who)
        return self.add(it)

    def penalty(self, on_defense, what, yards, auto_first=False):
        it = self.play("E", "", 0)
        off = self.off
        pen_side = 1 - off if on_defense else off
        it.ts(pen_side, "penalties", "no")
        it.ts(pen_side, "penalties", "yds", yards)
        if on_defense:
            self.y += yards
            first = auto_first or yards >= self.togo
            if first:
                it.ts(off, "firstdowns", "no")
                it.ts(off, "firstdowns", "penalty")
                it.first = "X"
                self.down, self.togo = 1, min(10, 100 - self.y)
            else:
                self.togo -= yards
        else:
            self.y -= yards
            self.togo += yards
            first = False
        it.text = "PENALTY %s %s %d yards to %s%s, NO PLAY." % (
            self.ids(pen_side), what, yards, self.spot_text(off, self.y), self.first_text(first))
        return self.add(it)

    # -- drives --------------------------------------------------------------
    def start_drive(self, how):
        self.drive = Drive(self.off, how, self.y)
        self.drive.index = len(self.drives) + 1
        self.drives.append(self.drive)
        ds = Item(">", self.off)
        ds.attrs = dict(poss_spot=self.ctx_spot(self.off, self.y))
        self.drive.items.append(ds)
        self.items.append(ds)

    def end_drive(self, how, end_y=None, points=0, td_kind=None):
        d = self.drive
        d.end_how, d.end_y = how, min(self.y if end_y is None else end_y, 100)
        rz = self.redzone[d.side]
        if d.red_zone:
            rz["att"] += 1
            if how == "TD":
                rz["scores"] += 1
                rz["points"] += points
                rz["tdrush" if td_kind == "RUSH" else "tdpass"] += 1
            elif how == "FG":
                rz["scores"] += 1
                rz["points"] += 3
                rz["fgmade"] += 1
            key = {"INT": "endint", "FUMB": "endfumb", "DOWNS": "enddowns", "HALF": "endhalf",
                   "GAME": "endgame", "MFG": "endfga", "BFG": "endfga"}.get(how)
            if key:
                rz[key] += 1
        self.drive = None

    def drive_summary(self, d):
        s = Item("<", d.side)
        s.attrs = dict(drive=d)
        self.items.append(s)

    def pick_receiver(self):
        off = self.off
        return rng.choice([role(off, "wr1")] * 4 + [role(off, "wr2")] * 3 + [role(off, "wr3")] * 2 +
                          [role(off, "te")] * 2 + [role(off, "rb"), role(off, "fb"), role(off, "wr4")])

    def pick_runner(self):
        off = self.off
        return rng.choice([role(off, "rb")] * 6 + [role(off, "rb2")] * 2 + [role(off, "qb"), role(off, "fb")])

    def advance(self, k, target, passer=None):
        """k snaps that move the ball to the target yard line (exactly, on
        the last one), converting every third down on the way."""
        off = self.off
        passer = passer or role(off, "qb")
        for i in range(k):
            R = target - self.y
            left = k - i
            if R <= 0:
                return
            if left == 1 or (self.down >= 3 and self.togo >= R):
                self.scrimmage(passer, R)
                return
            if self.down <= 2 and left > 2 and rng.chance(0.08):
                if rng.chance(0.6) and R > 6:
                    if R > 16 and rng.chance(0.5):
                        self.penalty(True, rng.choice(["pass interference", "personal foul", "face mask"]), 15, True)
                    else:
                        self.penalty(True, rng.choice(["offside", "encroachment", "neutral zone infraction"]), 5)
                elif self.y > 12:
                    what, yds = rng.choice([("false start", 5), ("holding", 10), ("illegal formation", 5)])
                    self.penalty(False, what, yds)
                else:
                    self.scrimmage(passer, 3)
                continue
            if self.down >= 3:
                lo = self.togo
                gain = rng.randint(lo, min(R - 1, lo + 8))
            else:
                avg = R / left
                hi = max(2, int(avg * 1.8) + 2)
                if rng.chance(0.1):
                    hi = max(hi, 35)
                gain = rng.randint(-3, hi)
                gain = min(gain, R - 1)
                while R - gain > (left - 1) * 22:
                    gain += 5
                gain = min(gain, R - 1)
            self.scrimmage(passer, gain, sack_ok=self.down == 1 and left > 3)

    def scrimmage(self, passer, gain, sack_ok=False):
        gain = max(gain, 2 - self.y)
        if gain < 0 and sack_ok and self.y > 15 and rng.chance(0.5):
            return self.sack(passer, max(4, -gain + 4))
        if gain <= 0 and rng.chance(0.6):
            return self.incomplete(passer, self.pick_receiver())
        if gain >= 4 and rng.chance(0.55):
            return self.complete(passer, self.pick_receiver(), gain)
        declined = None
        if rng.chance(0.04):
            declined = "offside"
        return self.rush(self.pick_runner(), gain, declined=declined)

    def stall(self, to_down=4):
        """Plays that fail to reach the line to gain, until the given down."""
        passer = role(self.off, "qb")
        while self.down < to_down:
            if self.togo > 3 and rng.chance(0.5):
                self.incomplete(passer, self.pick_receiver())
            else:
                g = rng.randint(-1, max(0, min(self.togo - 1, 99 - self.y)))
                self.rush(self.pick_runner(), max(g, 2 - self.y))

    # -- kicks -------------------------------------------------------------------
    def kickoff(self, kick_side, returner=None, ret=None, td=False, from_y=35, free_kick=False):
        self.off = kick_side
        self.y = from_y
        self.down, self.togo = 0, 0
        kicker = role(kick_side, "p" if free_kick else "k")
        it = self.play("K", "", 6)
        rec = 1 - kick_side
        it.top_side = rec
        dist = rng.randint(58, 65) if ret is not None else 65
        if free_kick:
            dist = rng.randint(45, 52)
        it.cr(kicker, "ko", "no")
        it.cr(kicker, "ko", "yds", dist)
        land = 100 - from_y - dist  # receiving team's yard line
        verb = "free kick" if free_kick else "kickoff"
        if ret is None:
            it.cr(kicker, "ko", "tb")
            it.dur = 0
            it.text = "%s %s %d yards to the %s0, touchback." % (kicker.name, verb, dist, self.ids(rec))
            self.off, self.y = rec, 25
        else:
            returner = returner or role(rec, "kr")
            it.cr(returner, "kr", "no")
            it.cr(returner, "kr", "yds", ret)
            it.cr(returner, "kr", "long", ret)
            self.off, self.y = rec, land + ret
            text = "%s %s %d yards to the %s%d, %s return %d yards to %s" % (
                kicker.name, verb, dist, self.ids(rec), land, returner.name, ret, self.spot_text(rec, min(self.y, 100)))
            if td:
                it.cr(returner, "kr", "td")
                it.cr(returner, "scoring", "td")
                it.score = True
                it.dur = 14
                text += ", TOUCHDOWN, clock {clock}"
            else:
                text += self.coverage_tackle(it, kick_side)
            it.text = text + "."
        it.down = it.togo = 0
        self.down, self.togo = 1, 10
        self.items.append(it)
        return it

    def punt(self, dist, ret=None, fc=False, downed=False, td=False, returner=None):
        off = self.off
        punter = role(off, "p")
        it = self.play("U", "", 12)
        rec = 1 - off
        it.top_side = off
        it.cr(punter, "punt", "no")
        it.cr(punter, "punt", "yds", dist)
        it.cr(punter, "punt", "long", dist)
        if dist >= 50:
            it.cr(punter, "punt", "plus50")
        land = 100 - (self.y + dist)
        text = "%s punt %d yards to the %s%d" % (punter.name, dist, self.ids(rec), land)
        if land <= 0:
            it.cr(punter, "punt", "tb")
            text = "%s punt %d yards to the %s0, touchback" % (punter.name, dist, self.ids(rec))
            new_y = 20
        elif fc:
            returner = returner or role(rec, "pr")
            it.cr(punter, "punt", "fc")
            text += ", fair catch by %s" % returner.name
            new_y = land
        elif downed:
            text += ", downed by %s" % self.ids(off)
            new_y = land
        else:
            returner = returner or role(rec, "pr")
            it.cr(returner, "pr", "no")
            it.cr(returner, "pr", "yds", ret)
            it.cr(returner, "pr", "long", ret)
            new_y = land + ret
            text += ", %s return %d yards to %s" % (returner.name, ret, self.spot_text(rec, min(new_y, 100)))
            if td:
                it.cr(returner, "pr", "td")
                it.cr(returner, "scoring", "td")
                it.score = True
                it.dur = 14
                text += ", TOUCHDOWN, clock {clock}"
            else:
                text += self.coverage_tackle(it, off)
        if 0 < new_y < 20:
            it.cr(punter, "punt", "inside20")
        it.text = text + "."
        self.add(it)
        self.off, self.y = rec, new_y
        self.down, self.togo = 1, 10
        return it

    def field_goal(self, result, blocker=None):
        off = self.off
        kicker = role(off, "k")
        dist = 100 - self.y + 17
        it = self.play("F", "", 5)
        it.cr(kicker, "fg", "att")
        words = {"GOOD": "GOOD", "MISSED": "NO GOOD - wide right", "BLKD": "BLOCKED"}[result]
        text = "%s field goal attempt from %d %s" % (kicker.name, dist, words)
        if result == "GOOD":
            it.cr(kicker, "fg", "made")
            it.cr(kicker, "fg", "long", dist)
            it.cr(kicker, "scoring", "fg")
            it.score = True
            text += ", clock {clock}"
        elif result == "BLKD":
            it.cr(kicker, "fg", "blkd")
            it.cr(blocker, "defense", "blkd")
            text += " by %s, recovered by %s at %s" % (blocker.name, self.ids(1 - off), self.spot_text(off, self.y - 9))
        it.text = text + "."
        it.events.append(("fga", dict(side=off, distance=dist, kicker=kicker, result=result)))
        self.add(it)
        return it, dist

    # -- scores ------------------------------------------------------------------
    def touchdown(self, it, side, how, yds, scorer, passer=None, try_kind="KICK", try_res="GOOD",
                  try_by=None, try_rcv=None, def_ret=None):
        """The try after a touchdown and the scoring play record."""
        self.score[side] += 6
        kicker = role(side, "k")
        qb = role(side, "qb")
        opp = 1 - side
        try_by = try_by or (kicker if try_kind in ("KICK", "DROPKICK") else qb)
        pat = Item("p", side, "X", "", 0)
        pat.down, pat.togo = 0, 0
        pat.spot = self.ctx_spot(side, 97)
        if try_kind in ("KICK", "DROPKICK"):
            pat.cr(try_by, "pat", "kickatt")
            word = "drop kick" if try_kind == "DROPKICK" else "kick"
            if try_res == "GOOD":
                pat.cr(try_by, "pat", "kickmade")
                pat.cr(try_by, "scoring", "patkick")
                pat.text = "%s %s attempt good." % (try_by.name, word)
                self.score[side] += 1
            elif try_res == "BLKD":
                blocker = by_pos(opp, "DT", 0)
                pat.cr(blocker, "defense", "blkd")
                pat.text = "%s kick attempt blocked by %s" % (try_by.name, blocker.name)
                if def_ret:
                    pat.cr(def_ret, "pat", "retkatt")
                    pat.cr(def_ret, "pat", "retkmade")
                    pat.cr(def_ret, "scoring", "patretkick")
                    pat.text += ", recovered by %s %s, %s return 98 yards to the %s0, DEFENSIVE PAT" % (
                        self.ids(opp), def_ret.name, def_ret.name, self.ids(side))
                pat.text += "."
            else:
                pat.text = "%s kick attempt failed, wide left." % try_by.name
        elif try_kind == "RUSH":
            runner = try_rcv or role(side, "rb")
            try_by = runner
            pat.cr(runner, "pat", "rushatt")
            if try_res == "GOOD":
                pat.cr(runner, "pat", "rushmade")
                pat.cr(runner, "scoring", "patrush")
                pat.text = "%s rush attempt good." % runner.name
                self.score[side] += 2
            else:
                rec = by_pos(opp, "LB", 1)
                pat.text = "%s rush attempt failed, fumble by %s recovered by %s %s." % (
                    runner.name, runner.name, self.ids(opp), rec.name)
        else:  # PASS
            rcv = try_rcv or role(side, "te")
            pat.cr(qb, "pat", "passatt")
            pat.cr(rcv, "pat", "rcvatt")
            if try_res == "GOOD":
                pat.cr(qb, "pat", "passmade")
                pat.cr(rcv, "pat", "rcvmade")
                pat.cr(rcv, "scoring", "patrcv")
                pat.text = "%s pass attempt to %s good." % (qb.name, rcv.name)
                self.score[side] += 2
            else:
                picker = by_pos(opp, "S", 0)
                pat.text = "%s pass attempt to %s intercepted by %s." % (qb.name, rcv.name, picker.name)
        self.items.append(pat)
        if self.drive is not None:
            self.drive.items.append(pat)
        rec = dict(side=side, type="TD", how=how, yds=yds, scorer=scorer, passer=passer, patby=try_by,
                   pattype=try_kind, patres=try_res, drive=self.drive, vscore=self.score[0], hscore=self.score[1])
        it.events.append(("score", rec))
        if def_ret:
            self.score[opp] += 2
            it.events.append(("score", dict(side=opp, type="PAT", how="KICK", yds=98, scorer=def_ret,
                                            drive=None, vscore=self.score[0], hscore=self.score[1])))
        return pat

    def score_line(self):
        s = Item("s", self.off)
        s.attrs = dict(v=self.score[0], h=self.score[1])
        self.items.append(s)


# ---------------------------------------------------------- the game's script ---

g = Game()


def finish_td(it, how, yds, scorer, passer, try_kind, try_res, rcv_try=None, def_ret=None, side=None):
    off = it.team if side is None else side
    before = g.score[off]
    g.touchdown(it, off, how, yds, scorer, passer, try_kind, try_res, try_rcv=rcv_try, def_ret=def_ret)
    if g.drive is not None:
        d = g.drive
        g.end_drive("TD", points=g.score[off] - before, td_kind=how)
        g.drive_summary(d)
    g.score_line()


def td_drive(how, k, tdlen, try_kind="KICK", try_res="GOOD", scorer=None, rcv_try=None, def_ret=None):
    """A drive of about k snaps that ends in a touchdown run or catch."""
    g.advance(k - 1, 100 - tdlen)
    off = g.off
    if how == "RUSH":
        scorer = scorer or role(off, "rb")
        it = g.rush(scorer, tdlen, td=True)
        passer = None
    else:
        scorer = scorer or role(off, "wr1")
        passer = role(off, "qb")
        it = g.complete(passer, scorer, tdlen, td=True)
    finish_td(it, how, tdlen, scorer, passer, try_kind, try_res, rcv_try, def_ret)
    return it


def fg_drive(k, target, result, blocker=None):
    g.advance(k, target)
    g.stall(4)
    it, dist = g.field_goal(result, blocker)
    off = g.off
    d = g.drive
    if result == "GOOD":
        g.score[off] += 3
        it.events.append(("score", dict(side=off, type="FG", how="", yds=dist, scorer=role(off, "k"),
                                        drive=d, vscore=g.score[0], hscore=g.score[1])))
        g.end_drive("FG")
        g.drive_summary(d)
        g.score_line()
        return
    g.end_drive("MFG" if result == "MISSED" else "BFG")
    g.drive_summary(d)
    # the other side takes over at the spot of the kick (at least its 20), or where the block ends
    if result == "MISSED":
        g.off, g.y = 1 - off, max(20, 100 - (g.y - 7))
    else:
        g.off, g.y = 1 - off, 100 - (g.y - 9)
    g.down, g.togo = 1, 10


def punt_drive(k, target, dist=None, land=None, **kw):
    g.advance(k, target)
    g.stall(4)
    d = g.drive
    y0 = g.y
    if land is not None:
        dist = 100 - y0 - land
    it = g.punt(dist, **kw)
    g.end_drive("PUNT", end_y=y0)
    g.drive_summary(d)
    return it


def timeout(side):
    g.comment("Timeout %s, clock {clock}." % TEAMS[side]["name"])


V, H = VIS, HOME
g.comment("Brackwater Tech wins the toss and elects to receive; Linden Vale defends the north goal.")
g.typeless("Start of 1st quarter, clock 15:00.")

# 1. BRK: opening kickoff returned, touchdown run, kick good
g.kickoff(H, ret=24)
g.start_drive("KO")
td_drive("RUSH", 9, 5)
# 2. LVU: touchback, three and out, punt returned
g.kickoff(V)
g.start_drive("KO")
punt_drive(1, 29, 44, ret=6)
# 3. BRK: field goal
g.start_drive("PUNT")
fg_drive(5, 75, "GOOD")
# 4. LVU: touchdown pass; the kick is blocked and returned for the defensive try
g.kickoff(V, ret=21)
g.start_drive("KO")
td_drive("PASS", 10, 18, try_kind="KICK", try_res="BLKD", def_ret=by_pos(V, "S", 0))
# 5. BRK: intercepted and returned for a touchdown; pass try good
g.kickoff(H, ret=19)
g.start_drive("KO")
g.advance(4, g.y + 22)
picker = role(H, "pr")
qb = role(V, "qb")
it = g.play("P", "", 16)
it.cr(qb, "pass", "att")
it.cr(qb, "pass", "int")
g.gained(it, 0, "pass")
at = 100 - g.y - 6  # where the pass is caught, from the defence's goal line
ret = 100 - at
it.cr(picker, "defense", "int")
it.cr(picker, "ir", "no")
it.cr(picker, "ir", "yds", ret)
it.cr(picker, "ir", "long", ret)
it.cr(picker, "ir", "td")
it.cr(picker, "scoring", "td")
it.score = True
it.text = "%s pass intercepted by %s at %s, %s return %d yards to the %s0, TOUCHDOWN, clock {clock}." % (
    qb.name, picker.name, g.spot_text(H, at), picker.name, ret, TEAMS[V]["id"])
g.add(it)
d = g.drive
g.end_drive("INT")
g.drive_summary(d)
finish_td(it, "INT", ret, picker, None, "PASS", "GOOD", rcv_try=role(H, "te"), side=H)
# 6. BRK: fumble returned for a touchdown; the rush try is fumbled
g.kickoff(H, ret=27)
g.start_drive("KO")
g.advance(3, g.y + 14)
runner = role(V, "rb")
forcer, rec = by_pos(H, "LB", 0), by_pos(H, "LB", 2)
it = g.play("R", "", 12)
it.cr(runner, "rush", "att")
it.cr(runner, "rush", "yds", 3)
it.cr(runner, "rush", "gain", 3)
it.cr(runner, "rush", "long", 3)
it.cr(runner, "fumbles", "no")
it.cr(runner, "fumbles", "lost")
it.cr(forcer, "defense", "ff")
it.cr(rec, "defense", "fr")
g.gained(it, 3, "rush")
back = g.y  # the return, to the visitor's goal line
it.cr(rec, "fr", "no")
it.cr(rec, "fr", "yds", back)
it.cr(rec, "fr", "long", back)
it.cr(rec, "fr", "td")
it.cr(rec, "scoring", "td")
it.score = True
it.text = ("%s rush for 3 yards to %s, fumble forced by %s, fumble by %s recovered by %s %s at %s, "
           "%s return %d yards to the %s0, TOUCHDOWN, clock {clock}." % (
               runner.name, g.spot_text(V, g.y), forcer.name, runner.name, TEAMS[H]["id"], rec.name,
               g.spot_text(V, g.y), rec.name, back, TEAMS[V]["id"]))
g.add(it)
d = g.drive
g.end_drive("FUMB")
g.drive_summary(d)
finish_td(it, "FUMB", back, rec, None, "RUSH", "FUMB", side=H)
# 7. BRK: long touchdown drive, pass, kick good
g.kickoff(H, ret=22)
g.start_drive("KO")
td_drive("PASS", 11, 9, scorer=role(V, "wr2"))
# 8. LVU: field goal missed
g.kickoff(V, ret=18)
g.start_drive("KO")
fg_drive(6, 68, "MISSED")
# 9. BRK: three and out after the miss, fair catch
g.start_drive("MFG")
punt_drive(1, g.y + 2, 46, fc=True)
# 10. LVU: field goal
g.start_drive("PUNT")
g.advance(3, g.y + 12)
timeout(V)
fg_drive(3, 86, "GOOD")
# 11. BRK: kneels out the half
g.kickoff(H)
g.start_drive("KO")
g.rush(role(V, "qb"), 2)
it = g.play("R", "", 40)
it.cr(TEAM_PLAYER[V], "rush", "att")
it.cr(TEAM_PLAYER[V], "rush", "yds", -1)
it.cr(TEAM_PLAYER[V], "rush", "loss", 1)
g.gained(it, -1, "rush")
it.text = "TEAM rush for loss of 1 yard to %s." % g.spot_text(V, g.y)
g.add(it)
d = g.drive
g.end_drive("HALF")
g.drive_summary(d)
g.typeless("End of 1st half, clock 00:00.")
HALF_INDEX = len(g.items)

# Second half: Brackwater kicks off.
g.typeless("Start of 3rd quarter, clock 15:00.")
# 12. LVU: kickoff returned for a touchdown, rush try good
ret_man = role(H, "kr")
it = g.kickoff(V, returner=ret_man, ret=97, td=True)
finish_td(it, "KO", 97, ret_man, None, "RUSH", "GOOD", rcv_try=role(H, "rb"), side=H)
# 13. BRK: punt downed at the LVU 3
g.kickoff(H, ret=20)
g.start_drive("KO")
punt_drive(2, 47, land=3, downed=True)
# 14. LVU: pinned deep, safety
g.start_drive("PUNT")
g.rush(role(H, "rb"), 1)
runner = role(H, "rb")
tk = by_pos(V, "DE", 0)
it = g.play("R", "", 30)
loss = g.y
it.cr(runner, "rush", "att")
it.cr(runner, "rush", "yds", -loss)
it.cr(runner, "rush", "loss", loss)
it.cr(tk, "defense", "tackua")
it.cr(tk, "defense", "tflua")
it.cr(tk, "defense", "tflyds", loss)
it.cr(tk, "defense", "saf")
it.cr(tk, "scoring", "saf")
it.score = True
g.gained(it, -loss, "rush")
it.text = "%s rush for loss of %d yards to the %s0 (%s), SAFETY, clock {clock}." % (
    runner.name, loss, TEAMS[H]["id"], tk.name)
g.add(it)
d = g.drive
g.end_drive("SAF")
g.drive_summary(d)
g.score[V] += 2
it.events.append(("score", dict(side=V, type="SAF", how="", yds=0, scorer=tk, drive=None,
                                vscore=g.score[0], hscore=g.score[1])))
g.score_line()
# 15. BRK: free kick returned, quarterback keeps for the touchdown, drop-kicked try
g.kickoff(H, ret=15, from_y=20, free_kick=True)
g.start_drive("KO")
timeout(H)
td_drive("RUSH", 8, 3, try_kind="DROPKICK", scorer=role(V, "qb"))
# 16. LVU: punt returned for a touchdown; the kick fails
g.kickoff(V, ret=23)
g.start_drive("KO")
pr_man = role(V, "pr")
g.advance(3, g.y + 11)
g.stall(4)
d = g.drive
y0 = g.y
dist = 40
back = 100 - (g.y + dist)
it = g.punt(dist, ret=100 - back, td=True, returner=pr_man)
g.end_drive("PUNT", end_y=y0)
g.drive_summary(d)
finish_td(it, "PUNT", 100 - back, pr_man, None, "KICK", "FAIL", side=V)
# 17. LVU: touchdown run; the pass try is intercepted
g.kickoff(V, ret=25)
g.start_drive("KO")
timeout(V)
td_drive("RUSH", 9, 2, try_kind="PASS", try_res="INT", rcv_try=role(H, "wr2"))
# 18. BRK: field goal blocked
g.kickoff(H, ret=21)
g.start_drive("KO")
fg_drive(7, 72, "BLKD", blocker=by_pos(H, "DT", 1))
# 19. LVU: punt into the end zone
g.start_drive("BFG")
punt_drive(4, g.y + 15, 52)
# 20. BRK: turned over on downs
g.start_drive("PUNT")
timeout(H)
g.advance(5, g.y + 36)
g.stall(4)
g.incomplete(role(V, "qb"), role(V, "wr1"))
d = g.drive
g.end_drive("DOWNS")
g.drive_summary(d)
g.off, g.y = H, 100 - g.y
g.down, g.togo = 1, 10
# 21. LVU: field goal
g.start_drive("DOWNS")
timeout(V)
fg_drive(7, 79, "GOOD")
# 22. BRK: out of time in the red zone
g.kickoff(H, ret=29)
g.start_drive("KO")
timeout(H)
g.advance(7, 84)
g.complete(role(V, "qb"), role(V, "te"), 2)
d = g.drive
g.end_drive("GAME")
g.drive_summary(d)
g.typeless("End of game, clock 00:00.")
FINAL = dict(off=g.off, down=g.down, togo=g.togo, y=g.y)

# ---------------------------------------------------------------- the clock ---


def schedule(items, first_qtr, scale, commit=False):
    """Gives every timed play its share of the two quarters; returns the time
    left at the end of the half, or None when the plays overran it."""
    q, clock = first_qtr, 900
    for it in items:
        if it.timed and clock == 0:
            if q == first_qtr + 1:
                return None
            q, clock = q + 1, 900
        d = min(int(round(it.dur * scale)), clock) if it.timed else 0
        if commit:
            it.qtr, it.start, it.end = q, clock, clock - d
            it.used = d
        clock -= d
    if q != first_qtr + 1:
        return 10000
    return clock


def fit_half(items, first_qtr):
    best = None
    s = 0.5
    while s < 3.0:
        left = schedule(items, first_qtr, s)
        if left is not None and left < 10000 and (best is None or left < best[1]):
            best = (s, left)
        s += 0.0005
    s, left = best
    schedule(items, first_qtr, s, commit=True)
    # the last snap of the half runs the clock out
    last = [it for it in items if it.timed][-1]
    last.used += last.end
    last.end = 0
    # items after the last snap stay at 0:00
    seen = False
    for it in items:
        if it is last:
            seen = True
        elif seen:
            it.start = it.end = 0


fit_half(g.items[:HALF_INDEX], 1)
fit_half(g.items[HALF_INDEX:], 3)

# Untimed lines take the quarter and clock of the play before them; a line that
# comes before a quarter's first play belongs to that quarter.
prev_q, prev_clock = 1, 900
for it in g.items:
    if it.timed:
        prev_q, prev_clock = it.qtr, it.end
    else:
        it.qtr, it.start, it.end, it.used = prev_q, prev_clock, prev_clock, 0
# a third-quarter start line stands before the second half's kickoff
for it in g.items[HALF_INDEX:]:
    if it.timed:
        break
    it.qtr, it.start, it.end = 3, 900, 900


def mmss(seconds):
    return "%d:%02d" % (seconds // 60, seconds % 60)


def clock_text(seconds):
    return "%02d:%02d" % (seconds // 60, seconds % 60)


# ---------------------------------------------------------------- counting ---

pstats = defaultdict(lambda: defaultdict(int))                         # (side, uni) -> field
qlines = defaultdict(lambda: defaultdict(int))                         # (qtr, side) -> field
qsum = defaultdict(lambda: defaultdict(int))                           # (qtr, side) -> field
linescore = [[0] * 5, [0] * 5]
top = defaultdict(int)                                                 # (qtr, side)


def add_to(d, key, v):
    if key in LONG:
        d[key] = max(d[key], v)
    else:
        d[key] += v


for it in g.items:
    for side, uni, elem, attr, v in it.credits:
        add_to(pstats[(side, uni)], (elem, attr), v)
        add_to(qlines[(it.qtr, side)], (elem, attr), v)
        if elem == "fumbles":
            add_to(qsum[(it.qtr, side)], (elem, attr), v)
    for side, elem, attr, v in it.summary:
        add_to(qsum[(it.qtr, side)], (elem, attr), v)
    if it.timed:
        top[(it.qtr, it.top_side)] += it.used

# line score: the points of each scoring play in its quarter
scores = []
fgas = []
prev = [0, 0]
for it in g.items:
    for kind, ev in it.events:
        ev = dict(ev)
        ev["qtr"], ev["clock"] = it.qtr, it.end
        if kind == "score":
            scores.append(ev)
            for s in (0, 1):
                linescore[s][it.qtr - 1] += (ev["vscore"], ev["hscore"])[s] - prev[s]
            prev = [ev["vscore"], ev["hscore"]]
        else:
            fgas.append(ev)
assert prev == g.score, (prev, g.score)

# drive times
for d in g.drives:
    snaps = [it for it in d.items if it.kind == "p" and it.timed]
    d.first, d.last = snaps[0], snaps[-1]
    d.top = sum(it.used for it in snaps)
    d.yards = d.end_y - d.start_y

for q in (1, 2, 3, 4):
    for side in (0, 1):
        ql = qlines[(q, side)]
        qs = qsum[(q, side)]
        qs[("misc", "yds")] = ql[("rush", "yds")] + ql[("pass", "yds")]
        qs[("misc", "top")] = top[(q, side)]


def team_totals(side):
    t = defaultdict(int)
    for (s, uni), st in pstats.items():
        if s == side:
            for k, v in st.items():
                add_to(t, k, v)
    return t


def team_summary(side):
    t = defaultdict(int)
    for q in (1, 2, 3, 4):
        for k, v in qsum[(q, side)].items():
            t[k] += v
    return t


# ---------------------------------------------------------------- writing ---

def esc(text):
    return (str(text).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def attrs(pairs):
    return "".join(' %s="%s"' % (k, esc(v)) for k, v in pairs)


ELEMENTS = [
    ("rush", ["att", "yds", "gain", "loss", "td", "long"]),
    ("pass", ["comp", "att", "int", "yds", "td", "long", "sacks", "sackyds"]),
    ("rcv", ["no", "yds", "td", "long"]),
    ("punt", ["no", "yds", "long", "blkd", "tb", "fc", "plus50", "inside20"]),
    ("ko", ["no", "yds", "ob", "tb"]),
    ("fg", ["att", "made", "long", "blkd"]),
    ("pat", ["kickatt", "kickmade", "rushatt", "rushmade", "passatt", "passmade", "rcvatt", "rcvmade",
             "retkatt", "retkmade", "retfatt", "retfmade"]),
    ("defense", ["tackua", "tacka", "tflua", "tfla", "tflyds", "sacks", "sackua", "sacka", "sackyds", "ff",
                 "fr", "fryds", "int", "intyds", "qbh", "brup", "blkd", "saf"]),
    ("kr", ["no", "yds", "td", "long"]),
    ("pr", ["no", "yds", "td", "long"]),
    ("ir", ["no", "yds", "td", "long"]),
    ("fr", ["no", "yds", "td", "long"]),
    ("fumbles", ["no", "lost"]),
    ("scoring", ["td", "fg", "saf", "patkick", "patrush", "patrcv", "patretkick", "patretfumb", "rouge"]),
]


LINE_ELEMENTS = [e for e in ELEMENTS if e[0] != "fumbles"]


def stat_values(st, elem, names):
    """The element's attributes as the scoring program writes them; None when
    the line has nothing of that kind."""
    vals = {}
    for n in names:
        vals[n] = st.get((elem, n), 0)
    if elem == "defense":
        solo, ast = vals["sackua"], vals["sacka"]
        total = solo + ast / 2.0
        vals["sacks"] = ("%.1f" % total) if ast % 2 else "%d" % int(total)
        vals["fryds"] = st.get(("fr", "yds"), 0)
        vals["intyds"] = st.get(("ir", "yds"), 0)
        keep = [n for n in names if n not in ("sacks", "fryds", "intyds")]
        if not any(vals[n] for n in keep):
            return None
        out = [(n, vals[n]) for n in names]
        out.insert(2, ("tot_tack", vals["tackua"] + vals["tacka"]))
        return out
    if not any(vals[n] for n in names):
        return None
    return [(n, vals[n]) for n in names]


def write_stats(out, st, indent, elements=ELEMENTS, closed=False):
    for elem, names in elements:
        v = stat_values(st, elem, names)
        if v is None:
            continue
        if closed:
            out.append("%s<%s%s></%s>" % (indent, elem, attrs(v), elem))
        else:
            out.append("%s<%s%s/>" % (indent, elem, attrs(v)))


def summary_values(ts, side_top):
    return [
        ("firstdowns", [("no", ts[("firstdowns", "no")]), ("rush", ts[("firstdowns", "rush")]),
                        ("pass", ts[("firstdowns", "pass")]), ("penalty", ts[("firstdowns", "penalty")])]),
        ("penalties", [("no", ts[("penalties", "no")]), ("yds", ts[("penalties", "yds")])]),
        ("conversions", [("thirdconv", ts[("conversions", "thirdconv")]), ("thirdatt", ts[("conversions", "thirdatt")]),
                         ("fourthconv", ts[("conversions", "fourthconv")]), ("fourthatt", ts[("conversions", "fourthatt")])]),
        ("fumbles", [("no", ts[("fumbles", "no")]), ("lost", ts[("fumbles", "lost")])]),
        ("misc", [("yds", ts[("misc", "yds")]), ("top", mmss(side_top)), ("ona", 0), ("onm", 0),
                  ("ptsto", 0)]),
    ]


def player_attrs(p, flip):
    short_first = [("shortname", p.short)] if p.short else []
    check = [("checkname", p.check)]
    names = check + short_first if flip else short_first + check
    a = [("uni", p.uni), ("code", p.uni), ("name", p.name)] + names + [("class", p.cls), ("gp", "1")]
    if p.starter:
        a += [("gs", "1")]
    if p.unit == "O":
        a += [("opos", p.pos)]
    elif p.unit == "D":
        a += [("dpos", p.pos)]
    else:
        a += [("opos", p.pos), ("dpos", p.pos)]
    if p.starter:
        a.append(("startpos", p.pos))
    a.append(("oppos", p.pos))
    return a


def write_game(path):
    out = []
    tt = [team_totals(0), team_totals(1)]
    ts = [team_summary(0), team_summary(1)]
    for s in (0, 1):
        ts[s][("misc", "yds")] = tt[s][("rush", "yds")] + tt[s][("pass", "yds")]
    tops = [sum(top[(q, s)] for q in (1, 2, 3, 4)) for s in (0, 1)]
    assert sum(tops) == 3600, tops
    final = [sum(linescore[s]) for s in (0, 1)]
    assert final == g.score

    out.append('<?xml version="1.0" encoding="windows-1252"?>')
    out.append("<!-- Sample game for Velmora: Brackwater Tech at Linden Vale, written by "
               "scripts/make-velmora-samples.py -->")
    out.append('<fbgame source="Quorvex Football" version="4.16.00" generated="10/18/2014 16:48:09">')
    out.append('<venue gameid="LVU20141018" visid="BRK" homeid="LVU"')
    out.append('       visname="Brackwater Tech" homename="Linden Vale"')
    out.append('       date="10/18/2014" location="Linden Vale, Ohio" stadium="Kessler &amp; Pryce Field"')
    out.append('       start="1:05 PM" end="4:21 PM" duration="3:16" attend="24315"')
    out.append('       leaguegame="Y" neutralgame="N" nitegame="N" postseason="N" schednote="C"')
    out.append('       temp="61" wind="NW 12 mph" weather="Overcast, light rain" series="BRK leads 14-11">')
    out.append('<officials ref="Harlan Quist" ump="Del Ferrante" line="Omar Whitcombe" lj="Ty Brannock"')
    out.append('           bj="Luis Arrendondo" fj="Mack Pellegrini" sj="Joel Tennant" sc="Wren Oduya" alt="Ray Boatman"/>')
    out.append("<notes>")
    for n in ["Homecoming; Linden Vale honors its 1994 conference champions at halftime.",
              "Brackwater Tech WR Sam Keel (knee) returned after missing two games.",
              "Rain from the second quarter on; the field was cleared of water at halftime.",
              "Stadium attendance record: 26,004 (Kessler &amp; Pryce Field, 2009).",
              "Game ball: Linden Vale offensive line &amp; kick coverage units."]:
        out.append('<note text="%s"/>' % n.replace("&amp;", "&").replace("&", "&amp;"))
    out.append("</notes>")
    out.append('<rules qtrs="4" minutes="15" downs="4" yds="10" kospot="35" tbspot="20" patspot="97"'
               ' safspot="20" td="6" fg="3" pat="1" patx="2" saf="2" defpat="2" rouge="1" field="100"'
               ' toh="3" sackrush="Y" fgaplay="Y" fumbncaa="Y" netpunttb="N" arena="N" ot="NCAA"'
               ' otdrive="25"/>')
    out.append("</venue>")

    for s in (0, 1):
        t = TEAMS[s]
        vh = LETTER[s]
        out.append('<team vh="%s" code="%s" id="%s" name="%s"' % (vh, t["code"], t["id"], esc(t["name"])))
        out.append('      record="%s" abb="%s" conf="%s" conf-record="%s" rank="" nickname="%s">' % (
            t["record"], t["id"][0], esc(t["conf"]), t["confrec"], t["nick"]))
        out.append('<linescore prds="4" line="%s" score="%d">' % (",".join(str(x) for x in linescore[s][:4]), final[s]))
        for q in range(4):
            out.append('<lineprd prd="%d" score="%d"/>' % (q + 1, linescore[s][q]))
        out.append("</linescore>")
        plays = tt[s][("rush", "att")] + tt[s][("pass", "att")]
        yds = tt[s][("rush", "yds")] + tt[s][("pass", "yds")]
        out.append('<totals totoff_plays="%d" totoff_yards="%d" totoff_avg="%.1f">' % (plays, yds, yds / plays))
        for elem, vals in summary_values(ts[s], tops[s]):
            out.append("<%s%s/>" % (elem, attrs(vals)))
        rz = g.redzone[s]
        out.append("<redzone%s/>" % attrs([(k, rz.get(k, 0)) for k in (
            "att", "scores", "points", "tdrush", "tdpass", "fgmade", "endfga", "enddowns", "endint",
            "endfumb", "endhalf", "endgame")]))
        write_stats(out, tt[s], "", LINE_ELEMENTS)
        out.append("</totals>")
        roster = ROSTERS[s] + [TEAM_PLAYER[s]]
        for i, p in enumerate(roster):
            st = pstats.get((s, p.uni), {})
            a = player_attrs(p, flip=i % 5 == 2) if p.uni != "TM" else [
                ("uni", "TM"), ("code", "TM"), ("name", "TEAM"), ("shortname", "TEAM"), ("checkname", "TEAM"),
                ("gp", "1")]
            if i % 7 == 3:
                # the scoring program breaks long start tags over lines
                half = len(a) // 2
                out.append("<player%s" % attrs(a[:half]))
                out.append("       %s>" % attrs(a[half:]).strip())
            else:
                out.append("<player%s>" % attrs(a))
            write_stats(out, st, " ")
            out.append("</player>")
        out.append("</team>")

    # players who did not play
    for s in (0, 1):
        out.append('<dnp vh="%s">' % LETTER[s])
        for p in DNP[s]:
            out.append('<player uni="%s" code="%s" name="%s" shortname="%s" checkname="%s" class="%s" reason="injured"></player>'
                       % (p.uni, p.uni, esc(p.name), esc(p.short), esc(p.check), p.cls))
        out.append("</dnp>")

    # redzone points and scores, from the scoring plays of drives that reached it
    out.append("<scores>")
    for ev in scores:
        side = ev["side"]
        d = ev.get("drive")
        a = [("vh", LETTER[side]), ("team", TEAMS[side]["id"]), ("qtr", ev["qtr"]),
             ("clock", clock_text(ev["clock"])), ("type", ev["type"])]
        if ev.get("how"):
            a.append(("how", ev["how"]))
        a += [("yds", ev["yds"]), ("scorer", ev["scorer"].name)]
        if ev.get("passer"):
            a.append(("passer", ev["passer"].name))
        if ev["type"] == "TD":
            a += [("patby", ev["patby"].name), ("pattype", ev["pattype"]), ("patres", ev["patres"])]
        if d is not None:
            a += [("plays", d.plays), ("drive", d.yards), ("top", mmss(d.top))]
        else:
            a += [("plays", 0), ("drive", 0), ("top", "0:00")]
        a += [("vscore", ev["vscore"]), ("hscore", ev["hscore"])]
        out.append("<score%s/>" % attrs(a))
    out.append("</scores>")

    out.append("<fgas>")
    for ev in fgas:
        side = ev["side"]
        out.append("<fga%s/>" % attrs([
            ("vh", LETTER[side]), ("team", TEAMS[side]["id"]), ("qtr", ev["qtr"]),
            ("clock", clock_text(ev["clock"])), ("distance", ev["distance"]),
            ("kicker", ev["kicker"].name), ("result", ev["result"]), ("spot", 100 - ev["distance"] + 17)]))
    out.append("</fgas>")

    out.append("<drives>")
    for d in g.drives:
        f, l = d.first, d.last
        start = "%s,%d,%s,%d" % (d.start_how, f.qtr, clock_text(f.start), d.start_y)
        end = "%s,%d,%s,%d" % (d.end_how, l.qtr, clock_text(l.end), d.end_y)
        out.append("<drive%s/>" % attrs([
            ("vh", LETTER[d.side]), ("team", TEAMS[d.side]["id"]), ("start", start), ("end", end),
            ("plays", d.plays), ("yards", d.yards), ("top", mmss(d.top)), ("poss", clock_text(d.top)),
            ("driveindex", d.index)]))
    out.append("</drives>")

    out.append('<plays format="tabular">')
    seq = 0
    for q in (1, 2, 3, 4):
        out.append('<qtr number="%d" text="%s">' % (q, ["1st", "2nd", "3rd", "4th"][q - 1]))
        items = [it for it in g.items if it.qtr == q]
        plays_of_q = [it for it in items if it.kind == "p" and it.ptype]
        if q in (2, 4):
            marker = Item("p", plays_of_q[0].team, None, "Start of %s quarter, clock 15:00." % ["", "1st", "2nd", "3rd", "4th"][q])
            f = plays_of_q[0]
            marker.down, marker.togo, marker.spot, marker.qtr, marker.start = f.down, f.togo, f.spot, q, 900
            items.insert(0, marker)
        if q in (1, 3):
            # the situation at the end of the quarter is the next quarter's first snap
            f = [it for it in g.items if it.qtr == q + 1 and it.kind == "p" and it.ptype][0]
            marker = Item("p", f.team, None, "End of %s quarter, clock 00:00." % ["", "1st", "2nd", "3rd", "4th"][q])
            marker.down, marker.togo, marker.spot, marker.qtr = f.down, f.togo, f.spot, q
            items.append(marker)
        for it in items:
            if it.kind == "p":
                seq += 1
                text = it.text.replace("{clock}", clock_text(it.end))
                a = [("context", "%s,%d,%d,%s" % (LETTER[it.team], it.down, it.togo, it.spot))]
                if it.ptype:
                    a.append(("playid", "%d,%d" % (seq, it.drive.index if it.drive else 0)))
                    a.append(("type", it.ptype))
                else:
                    a.append(("playid", "%d,0" % seq))
                if it.first:
                    a.append(("first", it.first))
                if it.score:
                    a.append(("score", "Y"))
                a += [("clock", clock_text(it.start)), ("text", text)]
                out.append("<play%s/>" % attrs(a))
            elif it.kind == ">":
                out.append('<drivestart poss="%s,%s,%s"/>' % (LETTER[it.team], it.attrs["poss_spot"],
                                                               clock_text(it.start)))
            elif it.kind == "<":
                d = it.attrs["drive"]
                out.append('<drivesum plays="%d" yards="%d" top="%s"/>' % (d.plays, d.yards, mmss(d.top)))
            elif it.kind == "c":
                text = it.text.replace("{clock}", clock_text(it.start))
                out.append('<comment text="%s"/>' % esc(text))
            elif it.kind == "s":
                out.append('<score v="%d" h="%d"/>' % (it.attrs["v"], it.attrs["h"]))
        if q == 4:
            fo = FINAL
            out.append('<downtogo context="%s,%d,%d,%s" qtr="4" clock="00:00" vtoh="2" htoh="3" poss="%s"/>' % (
                LETTER[fo["off"]], fo["down"], fo["togo"], g.ctx_spot(fo["off"], fo["y"]), LETTER[fo["off"]]))
        for s in (0, 1):
            out.append('<qtrsummary vh="%s" qtr="%d">' % (LETTER[s], q))
            for elem, vals in summary_values(qsum[(q, s)], top[(q, s)]):
                out.append("<%s%s/>" % (elem, attrs(vals)))
            write_stats(out, qlines[(q, s)], "", LINE_ELEMENTS)
            out.append("</qtrsummary>")
        out.append("</qtr>")
    out.append("</plays>")
    out.append("</fbgame>")
    write_file(path, out)
    return tt, ts


def write_file(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = ("\r\n".join(lines) + "\r\n").encode("cp1252")
    with open(path, "wb") as f:
        f.write(data)


# ------------------------------------------------------------- season file ---

SEASON_GAMES = 7
season_rng = Rng(7070)


def count(r, per_game):
    """How often something happens in one game, around its rate."""
    if per_game < 1:
        return 1 if r.chance(per_game) else 0
    m = int(round(per_game))
    return r.randint(max(0, int(m * 0.6)), int(m * 1.4 + 0.5))


def gains(r, n, avg, cap=99, losses=0.0):
    out = []
    for _ in range(n):
        if losses and r.chance(losses):
            out.append(-r.randint(1, 4))
        elif r.chance(0.07):
            out.append(min(cap, r.randint(2 * avg, 6 * avg)))
        else:
            out.append(min(cap, r.randint(0, 2 * avg)))
    return out


def one_game(p, r, load):
    """One game's figures of a player, by his position and role; load
    scales his part (a backup plays less, a freshman year less again)."""
    st = defaultdict(int)
    side = p.side

    def put(elem, attr, v):
        if v:
            add_to(st, (elem, attr), v)

    def run(att_rate, avg, td_rate):
        runs = gains(r, count(r, att_rate * load), avg, losses=0.12)
        for x in runs:
            put("rush", "att", 1)
            put("rush", "yds", x)
            put("rush", "gain" if x >= 0 else "loss", abs(x))
            put("rush", "long", max(0, x))
        put("rush", "td", min(len(runs), count(r, td_rate * load)))

    def catch(rate, avg, td_rate):
        catches = gains(r, count(r, rate * load), avg)
        for x in catches:
            put("rcv", "no", 1)
            put("rcv", "yds", x)
            put("rcv", "long", x)
        put("rcv", "td", min(len(catches), count(r, td_rate * load)))

    def tackles(solo, ast, tfl, sack, pick, brup):
        put("defense", "tackua", count(r, solo * load))
        put("defense", "tacka", count(r, ast * load))
        n = count(r, tfl * load)
        put("defense", "tflua", n)
        put("defense", "tflyds", sum(r.randint(1, 6) for _ in range(n)))
        n = count(r, sack * load)
        put("defense", "sackua", n)
        put("defense", "sackyds", sum(r.randint(4, 10) for _ in range(n)))
        put("defense", "brup", count(r, brup * load))
        put("defense", "qbh", count(r, sack * 1.5 * load))
        put("defense", "ff", count(r, 0.08 * load))
        n = count(r, pick * load)
        put("defense", "int", n)
        for x in gains(r, n, 9):
            put("ir", "no", 1)
            put("ir", "yds", x)
            put("ir", "long", x)
        if r.chance(0.05 * load):
            put("defense", "fr", 1)

    if p.pos == "QB":
        att = count(r, 31 * load)
        comp = int(att * r.factor(0.55, 0.7))
        for x in gains(r, comp, 12):
            put("pass", "yds", x)
            put("pass", "long", x)
        put("pass", "att", att)
        put("pass", "comp", comp)
        put("pass", "td", min(comp, count(r, 1.8 * load)))
        put("pass", "int", count(r, 0.7 * load) if att else 0)
        sacks = count(r, 1.6 * load) if att else 0
        put("pass", "sacks", sacks)
        put("pass", "sackyds", sum(r.randint(3, 11) for _ in range(sacks)))
        run(6 * load, 4, 0.3)
        if r.chance(0.3 * load):
            put("pat", "passatt", 1)
            if r.chance(0.5):
                put("pat", "passmade", 1)
    elif p.pos == "RB":
        lead = p is role(side, "rb")
        run(18 if lead else 7, 5, 0.9 if lead else 0.3)
        catch(2 if lead else 0.7, 8, 0.1)
        if r.chance(0.2 * load):
            put("pat", "rushatt", 1)
            if r.chance(0.6):
                put("pat", "rushmade", 1)
    elif p.pos == "FB":
        run(2, 3, 0.2)
        catch(0.6, 6, 0.05)
        tackles(0.5, 0.2, 0, 0, 0, 0)
    elif p.pos in ("WR", "TE"):
        rank = [q for q in ROSTERS[side] if q.pos == p.pos].index(p)
        rate = {("WR", 0): 5, ("WR", 1): 4, ("WR", 2): 3, ("TE", 0): 2.5}.get((p.pos, rank), 0.8)
        catch(rate, 13 if p.pos == "WR" else 10, rate / 10)
        if p is role(side, "kr"):
            for x in gains(r, count(r, 2.5), 22):
                put("kr", "no", 1)
                put("kr", "yds", x)
                put("kr", "long", x)
    elif p.unit == "D":
        rates = {"DE": (2, 1.5, 0.9, 0.5, 0, 0.1), "DT": (1.5, 1.8, 0.8, 0.4, 0, 0.1),
                 "LB": (4.5, 3, 0.9, 0.3, 0.1, 0.3), "CB": (3.5, 1, 0.2, 0.05, 0.3, 0.9),
                 "S": (4, 2, 0.2, 0.1, 0.25, 0.5)}[p.pos]
        tackles(*rates)
        if p is role(side, "pr"):
            for x in gains(r, count(r, 1.8), 9):
                put("pr", "no", 1)
                put("pr", "yds", x)
                put("pr", "long", x)
    elif p.pos == "K":
        for _ in range(count(r, 1.6)):
            dist = r.randint(22, 52)
            put("fg", "att", 1)
            if r.chance(0.95 - (dist - 20) * 0.012):
                put("fg", "made", 1)
                put("fg", "long", dist)
        pats = count(r, 3.5)
        put("pat", "kickatt", pats)
        put("pat", "kickmade", pats - (1 if pats and r.chance(0.1) else 0))
        kos = count(r, 5.5)
        put("ko", "no", kos)
        put("ko", "yds", sum(r.randint(55, 65) for _ in range(kos)))
        put("ko", "tb", count(r, 2) if kos else 0)
    elif p.pos == "P":
        for _ in range(count(r, 4.5)):
            x = r.randint(33, 52) if not r.chance(0.1) else r.randint(53, 62)
            put("punt", "no", 1)
            put("punt", "yds", x)
            put("punt", "long", x)
            if x >= 50:
                put("punt", "plus50", 1)
            if r.chance(0.3):
                put("punt", "inside20", 1)
            elif r.chance(0.2):
                put("punt", "fc", 1)
            elif r.chance(0.08):
                put("punt", "tb", 1)
    # a ball carrier or catcher fumbles now and then
    if st.get(("rush", "att")) or st.get(("rcv", "no")):
        if r.chance(0.12):
            put("fumbles", "no", 1)
            if r.chance(0.5):
                put("fumbles", "lost", 1)
    # a tackle in kick coverage for the backups
    if not p.starter and p.pos not in ("QB", "OT", "OG", "C", "K", "P", "LS") and r.chance(0.35):
        put("defense", "tackua", 1)
    return st


def games(p, r, n, load):
    total = defaultdict(int)
    for _ in range(n):
        for k, v in one_game(p, r, load).items():
            add_to(total, k, v)
    return total


def season_lines():
    side = HOME
    lines = []
    for p in ROSTERS[side] + DNP[side]:
        injured = p in DNP[side]
        if injured:
            gp = 4
        elif p.starter or p.cls in ("JR", "SR"):
            gp = SEASON_GAMES
        else:
            gp = season_rng.randint(3, SEASON_GAMES)
        gs = gp if p.starter else (season_rng.randint(0, 2) if p.cls != "FR" else 0)
        load = 1.0 if p.starter or p.pos in ("K", "P") else 0.3
        if p.pos == "QB" and not p.starter:
            # the backups play in the fourth quarter of the blowouts only
            st = games(p, season_rng, 3, 0.15) if p.cls != "FR" else defaultdict(int)
        elif p.pos in ("OT", "OG", "C", "LS"):
            st = defaultdict(int)
        else:
            st = games(p, season_rng, gp, load)
        lines.append((p, gp, gs, st))
    return lines


def season_checkname(p, i):
    """The check name as the season file writes it, in one of several forms,
    each keying to the same player as the game's short name (a long name only
    in the game's own form, since both are cut to 15 before keying)."""
    forms = ["%s,%s" % (ascii_upper(p.last), ascii_upper(p.first)), "%s, %s" % (p.last, p.first),
             p.short or p.check]
    want = stored_key(p.shown_short)
    for k in range(3):
        ck = forms[(i + k) % 3]
        if stored_key(ck) == want:
            return ck
    raise AssertionError(p.name)


SEASON_ELEMENTS = [e for e in ELEMENTS if e[0] != "scoring"]


def write_season(path):
    lines = season_lines()
    out = ['<?xml version="1.0" encoding="windows-1252"?>',
           "<!-- Linden Vale season statistics to date, written by scripts/make-velmora-samples.py -->",
           '<fbseas source="Quorvex Football" version="4.16.00" generated="10/12/2014 22:05:41">',
           '<team vh="H" id="LVU" name="Linden Vale" record="6-1" gp="%d">' % SEASON_GAMES]
    # the team's totals: not a player, so the reader keeps none of it
    tot = defaultdict(int)
    for _, _, _, st in lines:
        for k, v in st.items():
            add_to(tot, k, v)
    out.append("<totals>")
    write_stats(out, tot, " ", SEASON_ELEMENTS, closed=True)
    out.append("</totals>")
    for i, (p, gp, gs, st) in enumerate(lines):
        ck = season_checkname(p, i)
        a = [("uni", p.uni), ("name", p.name), ("checkname", ck), ("class", p.cls), ("gp", gp)]
        if gs:
            a.append(("gs", gs))
        if i % 6 == 4:
            out.append("<player%s" % attrs(a[:3]))
            out.append("        %s>" % attrs(a[3:]).strip())
        else:
            out.append("<player%s>" % attrs(a))
        write_stats(out, st, " ", SEASON_ELEMENTS, closed=True)
        if i == 4:
            # written self-closing: the season reader never sees it
            out.append(' <rush att="99" yds="999" note="bowl game"/>')
        out.append("</player>")
    out.append("</team>")
    out.append("</fbseas>")
    write_file(path, out)
    return lines


# ------------------------------------------------------------- career file ---

career_rng = Rng(4242)
YEARS_BY_CLASS = {"FR": [], "SO": [2013], "JR": [2012, 2013], "SR": [2011, 2012, 2013]}


def write_career(path, season):
    out = ['<?xml version="1.0" encoding="windows-1252"?>',
           "<!-- Linden Vale career statistics, written by scripts/make-velmora-samples.py -->",
           '<fbcareer source="Quorvex Football" version="4.16.00" generated="10/12/2014 22:06:10">',
           '<career_team id="LVU" name="Linden Vale">']
    written = 0
    for i, (p, gp, gs, st) in enumerate(season):
        if not any(st.values()):
            continue
        written += 1
        years = []
        prior = YEARS_BY_CLASS[p.cls]
        for n, year in enumerate(prior):
            # a smaller part in the earlier years
            load = (0.3 if p.starter else 0.15) * (n + 1) / len(prior) + 0.1
            ygp = career_rng.randint(8, 12)
            years.append((year, ygp, games(p, career_rng, ygp, load)))
        years.append((2014, gp, st))
        total = defaultdict(int)
        total_gp = 0
        for _, ygp, yst in years:
            total_gp += ygp
            for k, v in yst.items():
                add_to(total, k, v)
        ck = season_checkname(p, i + 1)
        out.append('<player checkname="%s" name="%s" uni="%s">' % (esc(ck), esc(p.name), p.uni))
        for year, ygp, yst in years + [("TOTAL", total_gp, total)]:
            out.append('<career_row year="%s" gp="%d"></career_row>' % (year, ygp))
            for elem, names in SEASON_ELEMENTS:
                v = stat_values(yst, elem, names)
                if v is None:
                    continue
                lead = [("year", year)]
                if elem in ("pass", "rush", "rcv"):
                    lead.append(("gp", ygp))
                if elem == "rush":
                    v = [x for x in v if x[0] not in ("gain", "loss")]
                out.append(" <%s%s></%s>" % (elem, attrs(lead + v), elem))
        if written == 3:
            # a detail row after the totals; a reader that took it for rush would drop the player
            out.append(' <rush_detail year="2013" att="1" yds="-4"></rush_detail>')
        out.append("</player>")
    out.append("</career_team>")
    out.append("</fbcareer>")
    write_file(path, out)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    write_game(os.path.join(root, "samples", "fbgame.xml"))
    season = write_season(os.path.join(root, "samples", "home.xml"))
    write_career(os.path.join(root, "tests", "data", "career-home.xml"), season)
    nplays = sum(1 for it in g.items if it.kind == "p")
    print("fbgame.xml: %d plays, %d drives, %d scores, %d field-goal attempts, final %d-%d"
          % (nplays, len(g.drives), len(scores), len(fgas), g.score[0], g.score[1]))


if __name__ == "__main__":
    main()
