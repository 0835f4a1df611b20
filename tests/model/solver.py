#!/usr/bin/env python3
"""Finds a winning line of play for one deal and writes it as a sim script.

    solver.py KIND LEVEL CLOCK [--view W H] [--out FILE] [--nodes N]
    solver.py --search KIND LEVEL [--from CLOCK] [--tries N] ...

KIND is 0, 1 or 2 (Game1..Game3). The search runs on a plain tuple board
with the rules of each kind; the moves it finds are then replayed on the
reference model, which chooses real pointer positions for every press and
drop and checks that each move does what the search expected. Draw-one
play; pairs by months adding up to 13.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import json  # noqa: E402

from model import CommandError, Model, face_up, month, moved, run  # noqa: E402

FD = 4  # face-down bit


class NoSolution(Exception):
    pass


def turned(c):
    return c & ~FD if c & FD else c


# ---- plain board: a tuple of 34 tuples of card bytes, bottom first ----------

def with_piles(board, changes):
    b = list(board)
    for p, cards in changes.items():
        b[p] = tuple(cards)
    return tuple(b)


def stock_move(board):
    stock, waste = board[0], board[1]
    if stock:
        c = stock[-1]
        return with_piles(board, {0: stock[:-1], 1: waste + ((month(c) << 4) | (c & 3),)})
    if waste:
        return with_piles(board, {0: tuple(reversed(waste)), 1: ()})
    return None


class Rules:
    """Shared search over one kind's moves; subclasses list the moves."""

    def __init__(self, level):
        self.level = level

    def settle(self, board, moves):
        """Turns every face-down card that a press would turn; each is a move of its own."""
        while True:
            for p in self.turnable(board):
                c = board[p][-1]
                board = with_piles(board, {p: board[p][:-1] + (turned(c),)})
                moves.append(("turn", p))
                break
            else:
                return board

    def solve(self, board, max_nodes):
        seen = set()
        stack = [(board, [], iter(self.successors(board)))]
        seen.add(self.key(board))
        nodes = 0
        while stack:
            b, path, it = stack[-1]
            if self.cleared(b):
                return path
            for moves, nb in it:
                k = self.key(nb)
                if k in seen:
                    continue
                seen.add(k)
                nodes += 1
                if nodes > max_nodes:
                    raise NoSolution("gave up after %d positions" % max_nodes)
                stack.append((nb, path + [(moves, nb)], iter(self.successors(nb))))
                break
            else:
                stack.pop()
        raise NoSolution("no line of play clears this deal")

    def key(self, board):
        return board


class BuildingRules(Rules):
    """Game1: foundations by month per card within the month, columns down in alternating colour."""

    FOUNDATIONS = (2, 3, 4, 5)
    COLUMNS = tuple(range(6, 13))

    def turnable(self, board):
        return [p for p in self.COLUMNS if board[p] and not face_up(board[p][-1])]

    def cleared(self, board):
        return all(len(board[f]) >= 12 for f in self.FOUNDATIONS)

    def foundation_for(self, board, c):
        for f in self.FOUNDATIONS:
            pile = board[f]
            if not pile:
                if month(c) == 0:
                    return f
            elif (c & 0x0F) == (pile[-1] & 0x0F) and month(c) == month(pile[-1]) + 1:
                return f
        return None

    @staticmethod
    def column_takes(pile, c):
        if not pile:
            return month(c) == 11
        t = pile[-1]
        return face_up(t) and month(c) == month(t) - 1 and (c & 1) != (t & 1)

    def successors(self, board):
        out = []
        # to a foundation: the waste top or a column top
        for p in (1,) + self.COLUMNS:
            if board[p] and face_up(board[p][-1]):
                c = board[p][-1]
                f = self.foundation_for(board, c)
                if f is not None:
                    nb = with_piles(board, {p: board[p][:-1], f: board[f] + (c,)})
                    moves = [("fnd", p)]
                    out.append((0 if month(c) <= 1 else 1, moves, self.settle(nb, moves)))
        # between columns: the lowest face-up card and what lies on it, or the top card
        for p in self.COLUMNS:
            pile = board[p]
            if not pile:
                continue
            first_up = next(i for i in range(len(pile)) if face_up(pile[i]))
            for s in range(first_up, len(pile)):
                c = pile[s]
                reveals = s > 0 and s == first_up
                empties = s == 0
                below_to_foundation = (s > first_up and
                                       self.foundation_for(board, pile[s - 1]) is not None)
                if not (reveals or below_to_foundation or (empties and month(c) != 11)):
                    continue
                for t in self.COLUMNS:
                    if t != p and self.column_takes(board[t], c):
                        if not board[t] and month(c) == 11 and s == 0:
                            continue
                        nb = with_piles(board, {p: pile[:s], t: board[t] + pile[s:]})
                        moves = [("drag", p, t, s)]
                        out.append((2 if reveals else 3, moves, self.settle(nb, moves)))
        if board[1]:
            c = board[1][-1]
            for t in self.COLUMNS:
                if self.column_takes(board[t], c):
                    nb = with_piles(board, {1: board[1][:-1], t: board[t] + (c,)})
                    out.append((4, [("drag", 1, t, len(board[1]) - 1)], nb))
        nb = stock_move(board)
        if nb is not None:
            out.append((5, [("stock",)], nb))
        out.sort(key=lambda e: e[0])
        return [(m, b) for _, m, b in out]


class PairRules(Rules):
    """Game2 and Game3: remove pairs of cards whose months add up to 13."""

    @staticmethod
    def pairs(x, y):
        return month(x) + month(y) == 11

    def key(self, board):
        # of a pair pile only its height and top card can matter again
        return tuple((len(p), p[-1]) if i in (2, 3) and p else p for i, p in enumerate(board))


class ColumnPairRules(PairRules):
    COLUMNS = tuple(range(6, 12))

    def turnable(self, board):
        return [p for p in self.COLUMNS if board[p] and not face_up(board[p][-1])]

    def cleared(self, board):
        return len(board[2]) + len(board[3]) >= 48

    def visible(self, board, p):
        return bool(board[p]) and face_up(board[p][-1])

    def successors(self, board):
        out = []
        origins = [p for p in (1,) + self.COLUMNS + (2, 3) if self.visible(board, p)]
        for o in origins:
            c = board[o][-1]
            for t in (1,) + self.COLUMNS:
                if t == o or not self.visible(board, t) or not self.pairs(c, board[t][-1]):
                    continue
                partner = board[t][-1]
                b = list(board)
                b[o] = b[o][:-1]
                b[t] = b[t][:-1]
                b[2] = b[2] + (c,)
                b[3] = b[3] + (partner,)
                moves = [("drag", o, -t, None)]
                prio = 0 if o not in (2, 3) else 4  # a pair pile top removes one card only
                out.append((prio, moves, self.settle(tuple(b), moves)))
        empty = [t for t in self.COLUMNS if not board[t]]
        if empty:
            t = empty[0]
            for o in (1,) + self.COLUMNS:
                if self.visible(board, o) and (o == 1 or len(board[o]) > 1):
                    nb = with_piles(board, {o: board[o][:-1], t: (board[o][-1],)})
                    moves = [("drag", o, t, None)]
                    out.append((3, moves, self.settle(nb, moves)))
        nb = stock_move(board)
        if nb is not None:
            out.append((2, [("stock",)], nb))
        out.sort(key=lambda e: e[0])
        return [(m, b) for _, m, b in out]


class PyramidPairRules(PairRules):
    PYRAMID = tuple(range(6, 34))

    def __init__(self, level, geometry):
        super().__init__(level)
        self.rect = geometry  # pile rectangles of the layout used

    @staticmethod
    def row(p):
        for r, start in ((7, 27), (6, 21), (5, 16), (4, 12), (3, 9), (2, 7), (1, 6)):
            if p >= start:
                return r
        raise ValueError(p)

    def uncovered(self, board, p):
        if p > 26:
            return True
        r = self.row(p)
        return not board[p + r] and not board[p + r + 1]

    def turnable(self, board):
        return [p for p in self.PYRAMID
                if board[p] and not face_up(board[p][-1]) and self.uncovered(board, p)]

    def cleared(self, board):
        return len(board[2]) >= 48

    def open_spots(self, board):
        lv = self.level
        empty = lambda lo, hi: all(not board[p] for p in range(lo, hi + 1))  # noqa: E731
        spots = []
        if empty(27, 33):
            spots.append(27)
        rules = ((28, lv < 5 and empty(21, 26)), (29, lv < 4 and empty(16, 20)),
                 (30, lv < 3 and empty(12, 15)), (31, lv < 2 and empty(9, 11)),
                 (32, lv == 0 and empty(7, 8)), (33, lv == 0 and empty(7, 8)))
        spots += [s for s, ok in rules if ok and not board[s]]
        return spots

    def free(self, board):
        return [p for p in self.PYRAMID
                if board[p] and face_up(board[p][-1]) and self.uncovered(board, p)]

    @staticmethod
    def overlap(a, b):
        return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]

    def reachable(self, board, c, t, free):
        """A drop exactly on pile t is not taken by a pyramid card tried before it."""
        r = self.rect[t]
        drop = (r[0] - 5, r[1] - 5, r[2], r[3])
        for q in free:
            if q > t and self.overlap(self.rect[q], drop) and self.pairs(board[q][-1], c):
                return False
        return True

    def successors(self, board):
        out = []
        free = self.free(board)
        origins = [p for p in [1, 2] + free if board[p]]
        targets = ([1] if board[1] else []) + free
        for o in origins:
            c = board[o][-1]
            for t in targets:
                if t == o or not self.pairs(c, board[t][-1]):
                    continue
                if t != 1 and not self.reachable(board, c, t, free):
                    continue
                partner = board[t][-1]
                b = list(board)
                b[o] = b[o][:-1]
                b[t] = b[t][:-1]
                b[2] = b[2] + (c, partner)
                moves = [("drag", o, -t, None)]
                prio = 0 if o != 2 else 4  # the pair pile top removes one card only
                out.append((prio, moves, self.settle(tuple(b), moves)))
        for s in self.open_spots(board):
            for o in [1] + free:
                if o == s or not board[o] or (o >= 27 and o != 1):
                    continue
                if not self.reachable(board, board[o][-1], s, free):
                    continue
                nb = with_piles(board, {o: board[o][:-1], s: (board[o][-1],)})
                moves = [("drag", o, s, None)]
                out.append((3, moves, self.settle(nb, moves)))
            break  # one open spot serves as well as another
        nb = stock_move(board)
        if nb is not None:
            out.append((2, [("stock",)], nb))
        out.sort(key=lambda e: e[0])
        return [(m, b) for _, m, b in out]


# ---- replay on the model --------------------------------------------------------

def board_of(m):
    return tuple(tuple(m.cards[p][:m.count[p]]) for p in range(34))


class Writer:
    """Turns the search's moves into sim commands, checking each on the model."""

    def __init__(self, kind, level, clock, view):
        self.m = Model()
        self.lines = []
        for line in ("view %d %d" % view, "kind %d" % kind, "set Level %d" % level,
                     "set MEKURI 0", "set SETCARD 1", "set bAnime 1", "set bWave 1",
                     "clock %d" % clock, "daytime 0.5", "newgame", "tick", "events"):
            self.emit(line)

    def emit(self, line):
        self.lines.append(line)
        try:
            self.m.command(line)
        except CommandError as e:
            raise AssertionError("%s: %s" % (line, e)) from None

    @staticmethod
    def centre(r):
        return (r[0] + 30, r[1] + 50)

    def drop_pointer(self, origin, target, base):
        """Press point and release point that make dropTarget answer target."""
        m = self.m
        top = m.card_rect(origin, -1)
        run = base is not None and base < m.count[origin] - 1
        if run:
            b = m.card_rect(origin, base)
            strip = m.card_rect(origin, base + 1)[1] - b[1]  # less than 20 px in a closed-up column
            press = (top[0] + 30, b[1] + min(10, strip // 2))
            rect = (b[0], b[1], top[2], top[3])
            card = m.cards[origin][base]
        else:
            press = self.centre(top)
            rect = top
            card = m.top(origin)
        t = abs(target)
        if m.count[t]:
            dest = m.card_rect(t, -1)
        elif m.GAME == 1 and 6 <= t <= 11:
            dest = m.card_rect(t, 0)
        else:
            dest = m.pile_rect[t]
        for dy in (0, 10, -10, 20, -20, 30, 40, 50):
            for dx in (0, 10, -10, 20, -20, 30, -30):
                px = press[0] + dest[0] - rect[0] + dx
                py = press[1] + dest[1] - rect[1] + dy
                r = moved(rect, px - press[0], py - press[1])
                if not run:
                    r = (r[0] - 5, r[1] - 5, r[2], r[3])
                if m.drop_target(card, r) == target and (px, py) != press:
                    return press, (px, py)
        raise NoSolution("no drop point for %s -> %s" % (origin, target))

    def play(self, move):
        m = self.m
        if move[0] == "stock":
            self.emit("stock")
        elif move[0] == "turn":
            self.emit("press %d %d %d" % ((move[1],) + self.centre(m.card_rect(move[1], -1))))
        elif move[0] == "fnd":
            self.emit("dblclick %d %d" % self.centre(m.card_rect(move[1], -1)))
        else:
            _, origin, target, base = move
            press, dest = self.drop_pointer(origin, target, base)
            self.emit("input move %d %d" % dest)
            self.emit("input up %d %d" % dest)
            self.emit("press %d %d %d" % ((origin,) + press))


def rules_for(kind, level, m):
    if kind == 0:
        return BuildingRules(level)
    if kind == 1:
        return ColumnPairRules(level)
    return PyramidPairRules(level, m.pile_rect)


def solve(kind, level, clock, view=(800, 600), max_nodes=200000):
    """Returns the script lines of a cleared game, or raises NoSolution."""
    w = Writer(kind, level, clock, view)
    rules = rules_for(kind, level, w.m)
    first = []
    start = rules.settle(board_of(w.m), first)
    steps = [(first, start)] + rules.solve(start, max_nodes)
    for moves, board in steps:
        for mv in moves:
            w.play(mv)
        if board_of(w.m) != board:
            raise AssertionError("%r did not play as searched" % (moves,))
    w.emit("state")
    w.emit("events")
    return w.lines


def clears(lines):
    """True when the script, run on the model, ends with a clear among its last events."""
    out, status = run("\n".join(lines))
    last = [json.loads(x) for x in out if x.startswith('{"events"')][-1]
    return status == 0 and any("clear" in e for e in last["events"])


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("kind", type=int, choices=(0, 1, 2))
    ap.add_argument("level", type=int, choices=range(7))
    ap.add_argument("clock", type=int, nargs="?", default=None)
    ap.add_argument("--search", action="store_true", help="try clocks until a deal is cleared")
    ap.add_argument("--from", dest="start", type=int, default=1)
    ap.add_argument("--tries", type=int, default=50)
    ap.add_argument("--view", type=int, nargs=2, default=(800, 600))
    ap.add_argument("--nodes", type=int, default=200000)
    ap.add_argument("--out", help="script file to write (default: standard output)")
    args = ap.parse_args(argv)

    clocks = ([args.clock] if args.clock is not None and not args.search
              else range(args.clock or args.start, (args.clock or args.start) + args.tries))
    for clock in clocks:
        try:
            lines = solve(args.kind, args.level, clock, tuple(args.view), args.nodes)
        except NoSolution as e:
            print("clock %d: %s" % (clock, e), file=sys.stderr)
            continue
        assert clears(lines), "the model does not see a clear"
        name = ["Game1", "Game2", "Game3"][args.kind]
        text = ("# %s, level %s, cleared from the deal of calendar second %d; the last\n"
                "# events must hold a clear\n" % (name, "ABCDEFG"[args.level], clock)
                + "\n".join(lines) + "\n")
        if args.out:
            with open(args.out, "w") as f:
                f.write(text)
        else:
            sys.stdout.write(text)
        print("clock %d: cleared in %d commands" % (clock, len(lines)), file=sys.stderr)
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
