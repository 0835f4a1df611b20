#!/usr/bin/env python3
"""Feeds random play scripts to the reference model and to mukur3-sim and
compares every answer.

    difftest.py SIM [--seed N] [--count N] [--steps N] [--shrink] [--keep DIR] [--no-moves]

The scripts are built by playing the model itself, so presses land on real
cards and drops on real piles; a state and an events query follow every
step, and now and then the legal moves are listed or one is applied.
The first disagreement is printed with the script that leads to it.
"""

import argparse
import json
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from model import (CommandError, Model, dumps, face_up, inside, moved,  # noqa: E402
                   move_text, parse_move, KEY_NAMES)

FLOAT_TOL = 1e-12

# view sizes of the window's range, and a few it never gets
ODD_VIEWS = [(0, 0), (100, 50), (300, 200), (401, 201), (552, 406), (1200, 900), (2000, 1500),
             (359, 150), (420, 420)]

BAD_COMMANDS = ["frobnicate", "press 1", "key Foo", "set Nope 1", "view a b", "input key",
                "input key Tab up", "input wiggle 1 2", "mouse middle 1 2", "daytime x", "rect 1 2",
                "drop 1 2 3", "rect 0 48 0", "seed -1", "drop 256 0 0 1 1", "extent 34",
                # times that are not a finite fraction of a day; coordinates and views past the bounds
                # that keep the geometry inside 32 bits; signs, digits and words the grammar lacks
                "daytime nan", "daytime inf", "daytime -inf", "daytime 1", "daytime -0.25",
                "daytime 1e-400", "daytime +0.5", "daytime 0.5 1", "view 100001 400", "view 600 -1",
                "view 2147483647 2147483647", "pointer 1000001 0", "pointer 0 -1000001",
                "input move 2147483647 0", "input down 0 -2147483648", "input up 1000001 1",
                "press 6 -1000001 0", "mouse left 0 1000001", "dblclick 2147483647 2147483647",
                "drop 0 -1000001 0 5 5", "drop 0 0 0 0 1000001", "clock 4611686018427387904",
                "kind --1", "points +-5", "kind 0x-1", "seed 0x", "points 1_000", "set Level 1 2",
                "seed 1 2", "clock 1 2", "kind 1 2"]

# the last values inside those bounds
EDGE_COMMANDS = ["daytime 0", "daytime -0", "daytime 0.9999999999999999", "daytime 5e-324",
                 "view 100000 100000", "pointer 1000000 -1000000", "input move -1000000 1000000",
                 "drop 0 -1000000 -1000000 1000000 1000000", "clock -4611686018427387904",
                 "clock 4611686018427387903", "points -0x7fffffff", "kind +2"]

NUDGE_KEYS = {(-1, 0): ["Left", "Num4"], (1, 0): ["Right", "Num6"],
              (0, -1): ["Up", "Num8"], (0, 1): ["Down", "Num2"]}
DIAGONAL_KEYS = {(-1, 1): "Num1", (1, 1): "Num3", (-1, -1): "Num7", (1, -1): "Num9"}

# move texts that are not well formed; none leans on how a number parser reads signs or zeros
BAD_MOVES = ["", "draw 1", "recycle 0", "turn", "turn 34", "turn x", "card 6", "card 6 7 8",
             "card 6 7.0", "run 6 1 7", "run 6 49 7", "run 6 2", "pair 1 34", "pair 99 6",
             "jump 6 7", "card 40 2", "run 6 2 7 1"]


class ScriptBuilder:
    """Builds one script while playing it on a model, recording the model's answers."""

    def __init__(self, seed, steps, openings=(), moves=True):
        self.r = random.Random(seed)
        self.steps = steps
        self.openings = openings
        # the move commands draw from a generator of their own, so without them a seed's script
        # stays what it was
        self.moves = moves
        self.mr = random.Random("moves %d" % seed)
        # and so do the Tab presses among the keys that carry a card
        self.tr = random.Random("tabs %d" % seed)
        # an eager player makes legal moves whenever it can, to reach late play
        self.eager = self.r.random() < 0.4
        self.m = Model()
        self.lines = []
        self.answers = []  # (index of the command line, answer text)
        self.status = 0

    # -- emitting -------------------------------------------------------
    def emit(self, line):
        idx = len(self.lines)
        self.lines.append(line)
        try:
            ans = self.m.command(line)
        except CommandError as e:
            ans = {"error": str(e)}
            self.status = 1
        if ans is not None:
            self.answers.append((idx, dumps(ans)))

    def queries(self):
        self.emit("state")
        self.emit("events")
        r = self.r
        if r.random() < 0.05:
            self.emit("layout")
        if r.random() < 0.15:
            self.rect_query()
        if r.random() < 0.08:
            self.emit("extent %d" % r.randrange(34))
        if r.random() < 0.15:
            self.drop_query()

    def rect_query(self):
        r, m = self.r, self.m
        p = r.randrange(34)
        n = m.count[p]
        if r.random() < 0.1:
            i = r.randint(min(n, 47), min(n + 3, 47))   # past the top: reads what the slots hold
        else:
            i = r.randint(-1, max(n - 1, -1))
        s = r.choice([-1, -1, 0, 1, 2, 3, 4])
        self.emit("rect %d %d %d" % (p, i, s))

    def move_commands(self):
        """Lists the legal moves, or applies one: mostly legal, else illegal or malformed."""
        r, m = self.mr, self.m
        if r.random() < 0.15:
            self.emit("moves" if r.random() < 0.95 else "moves 1")
        if r.random() >= 0.12:
            return
        legal = m.legal_moves()
        what = r.random()
        if legal and what < 0.8:
            plays = [mv for mv in legal if mv[0] not in ("draw", "recycle")]
            text = move_text(r.choice(plays if plays and r.random() < 0.7 else legal))
        elif what < 0.9:
            text = self.illegal_move(legal)
        else:
            text = r.choice(BAD_MOVES)
        self.emit(("apply " + text).strip())
        self.emit("state")
        self.emit("events")

    def illegal_move(self, legal):
        """A well-formed move the position does not allow: a legal one bent, or one made up."""
        r = self.mr
        for _ in range(50):
            if legal and r.random() < 0.5:
                name, f, n, t = r.choice(legal)
                if name == "run":
                    n = r.choice([n + 1, n - 1, r.randint(2, 48)])
                    text = "run %d %d %d" % (f, n, r.choice([t, r.randrange(34)]))
                elif name == "turn" or t < 0:
                    text = "turn %d" % r.randrange(34)
                else:
                    ends = [f, t, r.randrange(34)]
                    text = "%s %d %d" % (r.choice(["card", "pair"]), r.choice(ends), r.choice(ends))
            else:
                p, q = r.randrange(34), r.randrange(34)
                text = r.choice(["draw", "recycle", "turn %d" % p, "card %d %d" % (p, q),
                                 "pair %d %d" % (p, q), "run %d %d %d" % (p, r.randint(2, 48), q)])
            mv = parse_move(text.split())
            if mv is not None and mv not in legal:
                return text
        return "run 0 48 0"

    def drop_query(self):
        r, m = self.r, self.m
        card = r.choice([r.randrange(12) * 16 + r.randrange(4), r.randrange(256)])
        tops = [p for p in range(1, 34) if m.count[p]]
        if tops and r.random() < 0.5:
            card = m.top(r.choice(tops)) & ~4
        if r.random() < 0.5:
            # a rectangle over two piles: which one the search reaches first
            a = m.card_rect(r.randrange(1, m.tableau_end), -1)
            b = m.card_rect(r.randrange(1, m.tableau_end), -1)
            self.emit("drop %d %d %d %d %d" % (card, min(a[0], b[0]) + 10, min(a[1], b[1]) + 10,
                                               max(a[2], b[2]) - 10, max(a[3], b[3]) - 10))
            return
        base = m.card_rect(r.randrange(1, 34), -1)
        dx, dy = r.randint(-70, 70), r.randint(-70, 70)
        w, h = r.choice([(65, 105), (60, 100), (60, 160), (1, 1), (200, 130), (140, 300),
                         (400, 400), (65, 240)])
        self.emit("drop %d %d %d %d %d" % (card, base[0] + dx, base[1] + dy,
                                           base[0] + dx + w, base[1] + dy + h))

    # -- helpers ---------------------------------------------------------
    def point_in(self, rect, margin=3):
        l, t, rr, b = rect
        if rr - l <= 2 * margin or b - t <= 2 * margin:
            return (l, t)
        return (self.r.randint(l + margin, rr - 1 - margin), self.r.randint(t + margin, b - 1 - margin))

    def view_size(self):
        r = self.r
        if r.random() < 0.1:
            return r.choice(ODD_VIEWS)
        return r.randint(560, 900), r.randint(300, 700)

    def pressable(self):
        m = self.m
        return [p for p in range(1, m.tableau_end) if m.count[p] > 0]

    def dest_rect(self, t):
        m = self.m
        if m.count[t] > 0:
            return m.card_rect(t, -1)
        if m.GAME == 1 and 6 <= t <= 11:
            return m.card_rect(t, 0)
        return m.pile_rect[t]

    def accepted(self, origin, target):
        if self.m.GAME == 0:
            return target != 0 and target != origin
        return target not in (0, origin, -origin)

    def legal_pointers(self, origin, card, from_rect, press, run=False):
        """Pointer positions at which releasing the card gives an accepted drop."""
        m = self.m
        found = []
        for t in range(1, m.tableau_end):
            if t == origin:
                continue
            d = self.dest_rect(t)
            for jx, jy in ((0, 0), (self.r.randint(-8, 8), self.r.randint(-8, 8))):
                px = press[0] + d[0] - from_rect[0] + jx
                py = press[1] + d[1] - from_rect[1] + jy
                rect = moved(from_rect, px - press[0], py - press[1])
                if not run:
                    rect = (rect[0] - 5, rect[1] - 5, rect[2], rect[3])
                target = m.drop_target(card, rect)
                if run and 2 <= target <= 5:
                    target = 0
                if self.accepted(origin, target):
                    found.append((px, py))
                    break
        return found

    def queue_path(self, press, dest):
        """Queues the input that carries the pointer from press to dest and ends the drag."""
        r = self.r
        style = r.random()
        if style < 0.55:
            for _ in range(r.randint(0, 2)):
                self.emit("input %s %d %d" % (r.choice(["move", "move", "down"]),
                                              r.randint(-20, 920), r.randint(-20, 720)))
            self.emit("input move %d %d" % dest)
            self.emit("input up %d %d" % dest)
        elif style < 0.8:
            # keys steer the pointer 30 px a step (21 diagonally) and Enter drops
            x, y = press
            keys = []
            while len(keys) < 40:
                dx, dy = dest[0] - x, dest[1] - y
                sx = (dx > 15) - (dx < -15)
                sy = (dy > 15) - (dy < -15)
                if sx == 0 and sy == 0:
                    break
                if sx and sy and abs(dx) > 21 and abs(dy) > 21 and r.random() < 0.5:
                    keys.append(DIAGONAL_KEYS[(sx, sy)])
                    x, y = x + 21 * sx, y + 21 * sy
                elif sx and (not sy or r.random() < 0.5):
                    keys.append(r.choice(NUDGE_KEYS[(sx, 0)]))
                    x += 30 * sx
                else:
                    keys.append(r.choice(NUDGE_KEYS[(0, sy)]))
                    y += 30 * sy
            if r.random() < 0.2:
                keys.insert(r.randint(0, len(keys)), r.choice(["Home", "Backspace", "F11", "NumPlus", "Num0"]))
            # Tab and Shift+Tab carry the card from place to place, instead of the arrows or among them
            t = self.tr
            if t.random() < 0.3:
                if t.random() < 0.5:
                    keys = []
                for _ in range(t.randint(1, 4)):
                    keys.insert(t.randint(0, len(keys)), t.choice(["Tab", "Tab shift"]))
            for k in keys:
                self.emit("input key " + k)
            self.emit("input key " + r.choice(["Enter", "Space", "Num5", "Escape", "End"]
                                              if r.random() < 0.3 else ["Enter"]))
        elif style < 0.9:
            self.emit("input up %d %d" % dest)
        else:
            # nothing queued: the idle host releases where the pointer is
            pass

    def trigger_press(self, pile, x, y):
        r = self.r
        m = self.m
        how = r.random()
        if how < 0.55:
            self.emit("press %d %d %d" % (pile, x, y))
        elif how < 0.85:
            self.emit("mouse left %d %d" % (x, y))
        else:
            spot = m.pile_rect[pile]
            if inside(spot, x, y):
                self.emit("pointer %d %d" % (x, y))
            else:
                self.emit("pointer %d %d" % self.point_in(spot))
            self.emit("key Enter")

    # -- actions -----------------------------------------------------------
    def act_stock(self):
        r, m = self.r, self.m
        how = r.random()
        if how < 0.5:
            self.emit("stock")
        elif how < 0.7:
            self.emit("mouse left %d %d" % self.point_in(m.card_rect(0, -1)))
        elif how < 0.85:
            self.emit("key " + r.choice(["Space", "Num5"]))
        else:
            self.emit("pointer %d %d" % self.point_in(m.pile_rect[0]))
            self.emit("key Enter")

    def act_drag(self):
        r, m = self.r, self.m
        piles = [p for p in self.pressable() if face_up(m.top(p))
                 and (m.GAME != 2 or m.uncovered(p))]
        if not piles:
            return self.act_stock()
        if self.eager and r.random() < 0.9:
            moves = []
            for origin in piles:
                top = m.card_rect(origin, -1)
                press = self.point_in(top)
                for dest in self.legal_pointers(origin, m.top(origin), top, press):
                    moves.append((origin, press, dest))
            if moves:
                origin, press, dest = r.choice(moves)
                self.queue_path(press, dest)
                self.trigger_press(origin, *press)
                return
            return self.act_turn() if r.random() < 0.5 else self.act_stock()
        origin = r.choice(piles)
        top = m.card_rect(origin, -1)
        press = self.point_in(top)
        card = m.top(origin)
        legal = self.legal_pointers(origin, card, top, press)
        if legal and r.random() < 0.75:
            dest = r.choice(legal)
        elif r.random() < 0.5:
            d = self.dest_rect(r.randrange(1, m.tableau_end))
            dest = (press[0] + d[0] - top[0] + r.randint(-30, 30),
                    press[1] + d[1] - top[1] + r.randint(-30, 30))
        else:
            dest = (press[0] + r.randint(-3, 3), press[1] + r.randint(-3, 3))
        self.queue_path(press, dest)
        self.trigger_press(origin, *press)

    def act_click(self):
        r, m = self.r, self.m
        piles = [p for p in self.pressable() if face_up(m.top(p))]
        if not piles:
            return self.act_stock()
        p = r.choice(piles)
        press = self.point_in(m.card_rect(p, -1))
        if r.random() < 0.3:
            self.emit("input up %d %d" % press)
        self.trigger_press(p, *press)

    def act_run(self):
        r, m = self.r, self.m
        if m.GAME != 0:
            return self.act_drag()
        cols = []
        for p in range(6, 13):
            n = m.count[p]
            if n >= 2 and face_up(m.cards[p][n - 2]):
                cols.append(p)
        if not cols:
            return self.act_drag()
        p = r.choice(cols)
        n = m.count[p]
        bases = [s for s in range(n - 1) if all(face_up(m.cards[p][i]) for i in range(s, n))]
        s = r.choice(bases)
        top = m.card_rect(p, -1)
        strip_top = top[1] - 20 * (n - 1 - s)
        press = (r.randint(top[0] + 2, top[2] - 3), r.randint(strip_top + 1, strip_top + 18))
        base_rect = m.card_rect(p, s)
        run_rect = (base_rect[0], base_rect[1], top[2], top[3])
        if r.random() < 0.1:
            press = (r.choice([top[0] - r.randint(1, 30), top[2] + r.randint(0, 30)]), press[1])
        legal = self.legal_pointers(p, m.cards[p][s], run_rect, press, run=True)
        onto_foundation = [f for f in range(2, 6) if m.foundation_takes(f, m.cards[p][s])]
        if onto_foundation and r.random() < 0.5:
            f = m.pile_rect[r.choice(onto_foundation)]
            dest = (press[0] + f[0] - base_rect[0], press[1] + f[1] - base_rect[1])
        elif legal and r.random() < 0.75:
            dest = r.choice(legal)
        else:
            dest = (press[0] + r.randint(-200, 200), press[1] + r.randint(-150, 150))
        self.queue_path(press, dest)
        self.trigger_press(p, *press)

    def act_turn(self):
        r, m = self.r, self.m
        piles = [p for p in self.pressable() if not face_up(m.top(p))]
        if self.eager and m.GAME == 2:
            piles = [p for p in piles if m.uncovered(p)] or piles
        if not piles:
            return self.act_stock() if self.eager else self.act_drag()
        p = r.choice(piles)
        self.trigger_press(p, *self.point_in(m.card_rect(p, -1)))

    def act_dblclick(self):
        r, m = self.r, self.m
        piles = [p for p in [1] + list(range(6, 13)) if m.count[p] > 0]
        if piles and r.random() < 0.85:
            p = r.choice(piles)
            self.emit("dblclick %d %d" % self.point_in(m.card_rect(p, -1)))
        else:
            self.emit("dblclick %d %d" % (r.randint(0, 900), r.randint(0, 700)))

    def act_key(self):
        r, m = self.r, self.m
        if r.random() < 0.5:
            p = r.choice(m.stepping_order())
            self.emit("pointer %d %d" % self.point_in(m.pile_rect[p], 0))
        elif r.random() < 0.2:
            self.emit("pointer %d %d" % (r.randint(-50, 950), r.randint(-50, 750)))
        key = r.choice(sorted(KEY_NAMES - {"Enter", "Space", "Num5"}))
        if key in ("Left", "Right", "Up", "Down", "Num4", "Num6", "Num8", "Num2") and r.random() < 0.5:
            self.emit("key %s shift" % key)
        else:
            self.emit("key " + key)
        if r.random() < 0.5:
            # the pointer is seen only through what it presses next
            self.emit("key Enter")

    def act_undo(self):
        self.emit("undo" if self.r.random() < 0.6 else "key Backspace")

    def act_time(self):
        r, m = self.r, self.m
        d = m.daytime + r.choice([0.0, 0.00001, 0.0003, 0.001, 0.004])
        if r.random() < 0.05:
            d = r.choice([0.0, 0.3, 0.6, 0.9999])
        self.emit("daytime %r" % (d % 1.0))
        self.emit("tick")

    def act_setting(self):
        r = self.r
        name = r.choice(["bAnime", "bAnime", "bWave", "bWave", "MEKURI", "SETCARD", "YAMA", "Level",
                         "AnimeSpeed"])
        if name == "YAMA":
            v = r.choice([0, 1, 2, 3, 4, 5, 256 + 3])
        elif name == "Level":
            v = r.randrange(7)
        elif name in ("MEKURI", "SETCARD"):
            v = r.choice([0, 1, 1, 257])
        elif name == "AnimeSpeed":
            v = r.choice([0, 1, 2, 2, 3, 258])
        else:
            v = r.choice([0, 1, 5])
        self.emit("set %s %d" % (name, v))

    def act_newgame(self):
        r = self.r
        if r.random() < 0.1:
            # a kind switch alone keeps the board and plays it by the new kind's rules
            self.emit("kind %d" % r.randrange(3))
            return
        if r.random() < 0.4:
            self.emit("kind %d" % r.choice([0, 1, 2, 2, 1, 7]))
        if r.random() < 0.3:
            self.emit("set Level %d" % r.choice([0, 1, 2, 3, 4, 5, 6, 7]))
        if r.random() < 0.5:
            self.emit("clock %d" % r.randrange(2 ** 31))
        if r.random() < 0.2:
            self.chaos_input()
        self.emit("newgame")
        if r.random() < 0.7:
            self.emit("tick")

    def act_view(self):
        self.emit("view %d %d" % self.view_size())

    def chaos_input(self):
        """Leaves events queued for whichever loop polls next."""
        r = self.r
        for _ in range(r.randint(1, 3)):
            kind = r.choice(["move", "down", "up", "key"])
            if kind == "key":
                self.emit("input key " + r.choice(sorted(KEY_NAMES)))
            else:
                self.emit("input %s %d %d" % (kind, r.randint(0, 900), r.randint(0, 700)))

    def act_misc(self):
        r, m = self.r, self.m
        what = r.random()
        if what < 0.25:
            self.emit("points %d" % r.randint(-1500, 1500))
        elif what < 0.45:
            self.emit("mouse right %d %d" % (r.randint(0, 900), r.randint(0, 700)))
            if r.random() < 0.7:
                self.emit("key Enter")
        elif what < 0.55:
            self.emit("rand")
        elif what < 0.6:
            self.emit("seed %d" % r.randrange(2 ** 32))
        elif what < 0.67:
            self.emit(r.choice(BAD_COMMANDS))
        elif what < 0.7:
            self.emit(r.choice(EDGE_COMMANDS))
        elif what < 0.85:
            # a press that misses every card, or lands on the stock or an empty spot
            self.emit("mouse left %d %d" % (r.randint(0, 900), r.randint(0, 700)))
        else:
            self.chaos_input()
            self.emit("stock")

    ACTIONS = [
        ("act_stock", 14), ("act_drag", 30), ("act_click", 8), ("act_run", 8), ("act_turn", 8),
        ("act_dblclick", 7), ("act_key", 8), ("act_undo", 5), ("act_time", 5), ("act_setting", 4),
        ("act_newgame", 2), ("act_view", 1), ("act_misc", 5),
    ]

    def play_opening(self):
        """Plays a whole cleared game first, so that what follows a clear is tried too."""
        for line in self.r.choice(self.openings):
            if line.strip() and not line.startswith("#") and line.split()[0] not in ("state", "events"):
                self.emit(line)
        self.queries()
        if self.r.random() < 0.5:
            self.emit("set bAnime %d" % self.r.randrange(2))
            self.emit("set MEKURI %d" % self.r.randrange(2))

    def build(self):
        r = self.r
        if self.openings and r.random() < 0.08:
            self.play_opening()
            return self.play()
        if r.random() < 0.3:
            self.emit("events")
            self.emit("layout")
        self.emit("view %d %d" % self.view_size())
        self.emit("kind %d" % r.randrange(3))
        self.emit("set Level %d" % r.randrange(7))
        self.emit("set MEKURI %d" % r.randrange(2))
        self.emit("set SETCARD %d" % r.randrange(2))
        self.emit("set bAnime %d" % r.randrange(2))
        if r.random() < 0.4:
            self.emit("set AnimeSpeed %d" % r.randrange(3))
        self.emit("set bWave %d" % (r.random() < 0.8))
        self.emit("set YAMA %d" % r.randrange(6))
        if r.random() < 0.2:
            self.emit("set bNoBack 1")
        if r.random() < 0.1:
            self.emit("set POPUP %d" % r.randrange(3))
        self.emit("clock %d" % r.randrange(2 ** 31))
        day = r.choice([0.0, r.random(), 0.99995])
        self.emit("daytime %r" % day)
        if r.random() < 0.5:
            self.emit("tick")
        self.emit("layout")
        self.emit("newgame")
        if r.random() < 0.8:
            self.emit("tick")
        self.queries()
        return self.play()

    def play(self):
        r = self.r
        names = [a for a, _ in self.ACTIONS]
        weights = [w for _, w in self.ACTIONS]
        for _ in range(self.steps * (3 if self.eager else 1)):
            getattr(self, r.choices(names, weights)[0])()
            self.queries()
            if self.moves:
                self.move_commands()
            if self.m.score > 500_000_000:
                self.act_newgame()
                self.queries()
        return self


# ---- running and comparing ----------------------------------------------------

def run_sim(sim, script):
    try:
        p = subprocess.run([sim], input=script, capture_output=True, text=True, timeout=60)
    except subprocess.TimeoutExpired:
        return None, "timeout", ""
    return p.stdout.splitlines(), p.returncode, p.stderr


def same_value(a, b):
    if isinstance(a, bool) or isinstance(b, bool):
        return type(a) is type(b) and a == b
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return abs(a - b) <= FLOAT_TOL
    if isinstance(a, dict) and isinstance(b, dict):
        return a.keys() == b.keys() and all(same_value(a[k], b[k]) for k in a)
    if isinstance(a, list) and isinstance(b, list):
        return len(a) == len(b) and all(same_value(x, y) for x, y in zip(a, b))
    return a == b


def same_answer(model_line, sim_line):
    try:
        a, b = json.loads(model_line), json.loads(sim_line)
    except ValueError:
        return False
    if isinstance(a, dict) and isinstance(b, dict) and "error" in a and "error" in b:
        return True  # the wording of an error is free
    return same_value(a, b)


def differing_keys(model_line, sim_line):
    try:
        a, b = json.loads(model_line), json.loads(sim_line)
    except ValueError:
        return ("unparsable",)
    if isinstance(a, dict) and isinstance(b, dict):
        return tuple(sorted(k for k in set(a) | set(b)
                            if k not in a or k not in b or not same_value(a[k], b[k])))
    return ("value",)


def compare(sim, lines, answers, status):
    """None when the sim agrees; else a dict describing the first disagreement."""
    script = "\n".join(lines) + "\n"
    out, rc, err = run_sim(sim, script)
    if out is None:
        return {"what": "sim timed out", "line": len(lines) - 1}
    for i, (idx, ans) in enumerate(answers):
        if i >= len(out):
            return {"what": "sim printed fewer lines (exit %s) %s" % (rc, err.strip()[-300:]),
                    "line": idx, "model": ans, "sim": None}
        if not same_answer(ans, out[i]):
            return {"what": "answers differ", "line": idx, "model": ans, "sim": out[i],
                    "keys": differing_keys(ans, out[i])}
    if len(out) > len(answers):
        return {"what": "sim printed more lines", "line": len(lines) - 1, "sim": out[len(answers)]}
    if rc != status:
        return {"what": "exit status %s, model %s" % (rc, status), "line": len(lines) - 1}
    return None


def model_answers(lines):
    m = Model()
    answers = []
    status = 0
    for idx, line in enumerate(lines):
        s = line.strip()
        if not s or s.startswith("#"):
            continue
        try:
            ans = m.command(s)
        except CommandError as e:
            ans = {"error": str(e)}
            status = 1
        if ans is not None:
            answers.append((idx, dumps(ans)))
    return answers, status


def signature(diff, lines):
    verb = lines[diff["line"]].split()[0] if diff["line"] < len(lines) else ""
    return diff["what"], verb, diff.get("keys")


def shrink(sim, lines, diff):
    """Drops commands while the same kind of disagreement stays."""
    want = signature(diff, lines)
    lines = lines[:diff["line"] + 1]

    def still(cand):
        answers, status = model_answers(cand)
        d = compare(sim, cand, answers, status)
        return d is not None and signature(d, cand) == want

    chunk = max(len(lines) // 2, 1)
    while chunk >= 1:
        i = 0
        while i < len(lines):
            cand = lines[:i] + lines[i + chunk:]
            if cand and still(cand):
                lines = cand
            else:
                i += chunk
        chunk //= 2
    return lines


def report(sim, seed, lines, diff, shrunk=None):
    print("seed %d: %s" % (seed, diff["what"]))
    shown = shrunk if shrunk is not None else lines[:diff["line"] + 1]
    title = "minimal script" if shrunk is not None else "script up to the disagreement"
    print("---- %s (%d lines) ----" % (title, len(shown)))
    for line in shown:
        print("  " + line)
    if shrunk is not None:
        diff = compare(sim, shrunk, *model_answers(shrunk)) or diff
    if "model" in diff:
        print("---- model ----\n  %s" % diff["model"])
    if "sim" in diff:
        print("---- sim ----\n  %s" % diff["sim"])


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("sim", help="path of mukur3-sim")
    ap.add_argument("--seed", type=int, default=1, help="first script seed")
    ap.add_argument("--count", type=int, default=300, help="number of scripts")
    ap.add_argument("--steps", type=int, default=60, help="play steps per script")
    ap.add_argument("--shrink", action="store_true", help="cut the failing script down")
    ap.add_argument("--keep", help="write each failing script into this folder")
    ap.add_argument("--all", action="store_true", help="go on after a disagreement")
    ap.add_argument("--no-moves", action="store_true",
                    help="leave out the moves and apply commands (for a driver without them)")
    args = ap.parse_args(argv)

    openings = []
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "scripts")
    if os.path.isdir(folder):
        for name in sorted(os.listdir(folder)):
            if name.endswith(".sim"):
                with open(os.path.join(folder, name)) as f:
                    openings.append(f.read().splitlines())

    # every refused and every edge line once, whatever the random scripts draw
    fixed = ["view 600 400", "clock 5", "newgame"]
    for line in BAD_COMMANDS + EDGE_COMMANDS:
        fixed += [line, "state", "layout"]
    diff = compare(args.sim, fixed, *model_answers(fixed))
    if diff is not None:
        report(args.sim, 0, fixed, diff)
        return 1

    failures = 0
    seen = set()
    for seed in range(args.seed, args.seed + args.count):
        b = ScriptBuilder(seed, args.steps, openings, moves=not args.no_moves).build()
        diff = compare(args.sim, b.lines, b.answers, b.status)
        if diff is None:
            continue
        failures += 1
        sig = signature(diff, b.lines)
        if sig in seen and args.all:
            continue
        seen.add(sig)
        shrunk = shrink(args.sim, b.lines, diff) if args.shrink else None
        report(args.sim, seed, b.lines, diff, shrunk)
        if args.keep:
            os.makedirs(args.keep, exist_ok=True)
            with open(os.path.join(args.keep, "seed%d.sim" % seed), "w") as f:
                f.write("\n".join(shrunk or b.lines[:diff["line"] + 1]) + "\n")
        if not args.all:
            break
    if failures:
        print("%d of the scripts disagree" % failures if args.all else "disagreement found")
        return 1
    print("model and sim agree on %d scripts (seeds %d..%d)"
          % (args.count, args.seed, args.seed + args.count - 1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
