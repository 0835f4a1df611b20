#!/usr/bin/env python3
"""Random play through mukur3-sim, with malformed lines mixed in.

    monkey.py SIM [--actions N] [--seed N] [--keep DIR]

Every line sent is one action. After each, the driver's state is asked for:
every answer must be one line of valid JSON (an error exactly when the line
is refused), and the cards in play must be none or all 48 cards once each.
On a failure the lines that led to it are printed (and kept in DIR), the
driver is started afresh and play goes on; the exit status is 1 if any
action failed.
"""

import argparse
import json
import os
import random
import re
import subprocess
import sys

QUERIES = {"state", "layout", "rect", "extent", "drop", "moves", "events", "rand", "scores", "stored", "deal",
           "solve", "hint"}
KEYS = ["Enter", "Space", "Escape", "End", "Home", "Backspace", "Left", "Up", "Right", "Down", "NumPlus",
        "F11"] + ["Num%d" % i for i in range(10)]
SETTINGS = ["GAME", "MEKURI", "POPUP", "SETCARD", "YAMA", "bNoBack", "bAnime", "AnimeSpeed", "bWave", "bMidi",
            "bToolPanel", "bStatusBar"]
COLOURS = ["clGreen", "clbtnface", "$00FF00", "x80000005", "0x1fffffff", "255", "-1", "clNope", "0x"]
# what the driver splits a line at
BLANKS = re.compile(rb"[ \t\n\v\f\r]+")


class Failure(Exception):
    pass


def no_constant(name):
    raise ValueError("not JSON: " + name)


def parse_answer(raw):
    """The JSON object of one answer line; Failure when it is not strict JSON."""
    try:
        answer = json.loads(raw.decode("utf-8"), parse_constant=no_constant)
    except (UnicodeDecodeError, ValueError) as e:
        raise Failure("not valid JSON (%s): %r" % (e, raw)) from None
    if not isinstance(answer, dict):
        raise Failure("not a JSON object: %r" % raw)
    return answer


def check_deck(state):
    cards = [c for pile in state["piles"] for c in pile]
    if not cards:
        return
    indexes = set()
    for c in cards:
        # twelve months of four cards; of the low four bits only the face-down bit may be set
        if not isinstance(c, int) or not 0 <= c <= 255 or c >> 4 >= 12 or c & 8:
            raise Failure("not a card: %r" % c)
        indexes.add((c >> 4) * 4 + (c & 3))
    if len(cards) != 48 or len(indexes) != 48:
        raise Failure("%d cards in play, %d different" % (len(cards), len(indexes)))


class Driver:
    """One mukur3-sim process, asked line by line."""

    def __init__(self, sim):
        self.p = subprocess.Popen([sim], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE)
        self.script = []

    def read(self):
        raw = self.p.stdout.readline()
        if not raw.endswith(b"\n"):
            self.p.stdin.close()
            err = self.p.stderr.read().decode("utf-8", "replace")
            raise Failure("the driver ended (status %s)\n%s" % (self.p.wait(), err[-3000:]))
        return raw[:-1]

    def send(self, line):
        """Runs one line and the state query after it; the line's answer (None if none) and the state."""
        self.script.append(line)
        try:
            self.p.stdin.write(line + b"\nstate\n")
            self.p.stdin.flush()
        except BrokenPipeError:
            pass  # read() reports it
        # a query answers, anything else only when refused; a blank or comment line never
        verb = BLANKS.split(line.strip(b" \t\n\v\f\r"))[0].decode("latin-1")
        commented = not verb or verb.startswith("#")
        answer = None
        state = parse_answer(self.read())
        if not commented and (verb in QUERIES or "error" in state):
            answer, state = state, parse_answer(self.read())
        if "piles" not in state:
            raise Failure("a line without a query answered: %r" % state)
        check_deck(state)
        return answer, state

    def close(self):
        try:
            self.p.stdin.close()
        except BrokenPipeError:
            pass
        self.p.kill()
        self.p.wait()


class Monkey:
    def __init__(self, sim, seed):
        self.sim = sim
        self.r = random.Random(seed)
        self.d = Driver(sim)
        self.actions = 0
        self.refused = 0
        self.clears = 0
        self.state = None
        self.stuck = 0  # plays in a row with no move off the table
        folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "model", "scripts")
        self.openings = []
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            with open(os.path.join(folder, name)) as f:
                lines = f.read().splitlines()
            self.openings.append([line for line in lines if line and not line.startswith("#")])

    # -- one action -------------------------------------------------------
    def do(self, text, expect_error=None):
        line = text if isinstance(text, bytes) else text.encode()
        self.actions += 1
        answer, self.state = self.d.send(line)
        refused = answer is not None and "error" in answer
        self.refused += refused
        if expect_error is not None and refused != expect_error:
            raise Failure("%r was %s" % (line, "refused: %s" % answer["error"] if refused else "accepted"))
        if answer is not None and "events" in answer:
            self.clears += sum("clear" in e for e in answer["events"])
        return answer

    def ask(self, text):
        answer = self.do(text)
        if "error" in answer:
            raise Failure("%r refused: %s" % (text, answer["error"]))
        return answer

    # -- where things are -------------------------------------------------
    def piles(self):
        return self.state["piles"]

    def point_in(self, rect):
        l, t, r, b = rect
        if r - l < 3 or b - t < 3:
            return l, t
        return self.r.randint(l + 1, r - 2), self.r.randint(t + 1, b - 2)

    def card_spot(self, pile):
        return self.point_in(self.ask("rect %d -1 -1" % pile)["rect"])

    def some_pile(self, nonempty=True):
        piles = [p for p in range(1, 34) if self.piles()[p] or not nonempty]
        return self.r.choice(piles) if piles else None

    def any_point(self):
        r = self.r
        if r.random() < 0.05:
            return r.choice([-1000000, 1000000, 0]), r.choice([-1000000, 1000000, 0])
        return r.randint(-50, 1000), r.randint(-50, 800)

    # -- the kinds of action ----------------------------------------------
    def act_new_game(self):
        r = self.r
        if r.random() < 0.5:
            self.do("kind %d" % r.choice([0, 1, 2, 2, 1, 0, 3, -1]))
        if r.random() < 0.4:
            self.do("set Level %d" % r.choice([0, 1, 2, 3, 4, 5, 6, 6, 7, -1]))
        if r.random() < 0.5:
            self.do("clock %d" % r.randrange(-2 ** 40, 2 ** 40))
        self.do("newgame")

    def act_setting(self):
        r = self.r
        if r.random() < 0.1:
            self.do("set BkColor " + r.choice(COLOURS))
        else:
            self.do("set %s %d" % (r.choice(SETTINGS), r.choice([0, 1, 1, 2, 3, 5, 257, -1])))

    def act_view(self):
        r = self.r
        w, h = r.choice([(r.randint(400, 1400), r.randint(300, 1000)), (0, 0), (1, 1), (100000, 100000),
                         (r.randint(0, 100000), r.randint(0, 100000))])
        self.do("view %d %d" % (w, h))
        self.ask("layout")

    def act_time(self):
        r = self.r
        self.do("daytime %r" % r.choice([r.random(), 0.0, 0.99999, 5e-324]))
        self.do("tick")
        if r.random() < 0.1:
            self.do("seed %d" % r.randrange(2 ** 32))

    def act_press(self):
        r = self.r
        p = self.some_pile()
        if p is None:
            return self.act_stock()
        x, y = self.card_spot(p)
        if r.random() < 0.6:
            self.queue_drag()
        how = r.random()
        if how < 0.5:
            self.do("press %d %d %d" % (p, x, y))
        elif how < 0.8:
            self.do("mouse left %d %d" % (x, y))
        else:
            self.do("pointer %d %d" % (x, y))
            self.do("key Enter")

    def queue_drag(self):
        """Input for the loop of a press to read: moves towards a pile, keys, a release."""
        r = self.r
        for _ in range(r.randint(0, 3)):
            if r.random() < 0.3:
                self.do("input key " + r.choice(KEYS))
            else:
                target = self.some_pile(nonempty=False)
                x, y = self.card_spot(target) if r.random() < 0.7 else self.any_point()
                self.do("input %s %d %d" % (r.choice(["move", "move", "down"]), x, y))
        if r.random() < 0.7:
            target = self.some_pile(nonempty=False)
            self.do("input up %d %d" % (self.card_spot(target)))

    def act_stock(self):
        r = self.r
        self.do(r.choice(["stock", "stock", "key Space", "key Num5", "mouse right 10 10"]))

    def act_key(self):
        r = self.r
        if r.random() < 0.3:
            self.do("pointer %d %d" % self.any_point())
        key = r.choice(KEYS)
        self.do("key %s%s" % (key, " shift" if r.random() < 0.3 else ""))

    def act_dblclick(self):
        p = self.r.choice([1, 6, 7, 8, 9, 10, 11, 12])
        self.do("dblclick %d %d" % (self.card_spot(p) if self.piles()[p] else self.any_point()))

    def act_moves(self):
        r = self.r
        moves = self.ask("moves")["moves"]
        if moves and r.random() < 0.85:
            move = r.choice(self.onward(moves) if r.random() < 0.8 else moves)
            self.do("apply " + move, expect_error=False)
        else:
            self.do("apply " + r.choice(["draw", "recycle", "turn 6", "card 6 2", "run 6 3 7", "pair 6 9",
                                         "card 99 1", "run 6 1 7", "jump"]))

    def onward(self, moves):
        """The moves that take cards off the table, else any but those that give cards back; a
        game that has long had none is dealt anew."""
        def source(m):
            return int(m.split()[1]) if m.split()[0] in ("card", "run") else 0
        off = [m for m in moves if m.startswith("pair")
               or (m.startswith("card") and self.state["foundationEnd"] == 6 and 2 <= int(m.split()[2]) <= 5)]
        self.stuck = 0 if off else self.stuck + 1
        if self.stuck > 60:
            self.stuck = 0
            self.do("newgame")
            return self.ask("moves")["moves"] or ["draw"]
        return off or [m for m in moves if not 2 <= source(m) < self.state["foundationEnd"]] or moves

    def act_play(self):
        """A listed move made by the pointer, as a player would, so that the clear checks run."""
        r = self.r
        moves = self.ask("moves")["moves"]
        if not moves:
            return self.act_stock()
        name, *piles = r.choice(self.onward(moves) if r.random() < 0.9 else moves).split()
        if name in ("draw", "recycle"):
            self.do("stock")
        elif name == "turn":
            self.do("press %s %d %d" % ((piles[0],) + self.card_spot(int(piles[0]))))
        elif name in ("card", "pair"):
            source = self.ask("rect %s -1 -1" % piles[0])["rect"]
            target = self.ask("rect %s -1 -1" % piles[1])["rect"]
            x, y = self.point_in(source)
            to = (x + target[0] - source[0], y + target[1] - source[1])
            self.do("input move %d %d" % to)
            self.do("input up %d %d" % to)
            self.do("press %s %d %d" % (piles[0], x, y))
        else:
            self.do("apply %s %s" % (name, " ".join(piles)))
        events = self.ask("events")["events"]
        if any("clear" in e for e in events) and r.random() < 0.8:
            self.do("finish %d%s" % (r.randrange(6), " again" if r.random() < 0.8 else ""))

    def act_undo(self):
        self.do(self.r.choice(["undo", "key Backspace"]))

    def act_query(self):
        r = self.r
        p = r.randrange(34)
        # The solver on whatever the table holds, with budgets small enough for the sanitizers.
        self.do(r.choice(["state", "layout", "events", "rand", "scores", "stored", "extent %d" % p, "deal",
                          "solve %d" % r.choice([1, 100, 3000]), "hint %d" % r.choice([1, 100, 3000]),
                          "rect %d %d %d" % (p, r.randint(-1, 47), r.randint(-2, 50)),
                          "drop %d %d %d %d %d" % ((r.randrange(256),) + self.any_point()
                                                   + self.any_point())]))

    def act_finish(self):
        r = self.r
        self.do("finish %d%s" % (r.randrange(6), " again" if r.random() < 0.7 else ""))

    def act_points(self):
        self.do("points %d" % self.r.randint(-2000, 2000))

    def act_malformed(self):
        r = self.r
        how = r.random()
        if how < 0.3:
            # bytes of any kind but the line's end
            line = bytes(r.choice([c for c in range(256) if c != 10]) for _ in range(r.randint(0, 30)))
            self.do(line)
            return
        words = r.choice(["press 6 100 100", "view 600 400", "daytime 0.5", "rect 6 -1 -1", "input move 5 5",
                          "drop 0 1 2 3 4", "key Left shift", "set Level 3", "apply card 6 2", "clock 5",
                          "seed 7", "finish 1 again", "kind 1", "pointer 3 4"]).split()
        i = r.randrange(len(words))
        what = r.random()
        if what < 0.3:
            words[i] = r.choice(["nan", "inf", "-inf", "1e-400", "2147483648", "-2147483649", "1000001",
                                 "100001", "--1", "+-1", "0x", "1_0", "0x-1", "\xe9", "1.5", "", "#"])
        elif what < 0.5:
            del words[i]
        elif what < 0.7:
            words.insert(i, r.choice(words))
        else:
            words[i] = words[i].upper()
        self.do(" ".join(words))

    ACTIONS = [("act_press", 20), ("act_play", 25), ("act_stock", 8), ("act_moves", 10), ("act_key", 8),
               ("act_dblclick", 4), ("act_undo", 5), ("act_query", 6), ("act_malformed", 8),
               ("act_setting", 3), ("act_time", 2), ("act_points", 1), ("act_view", 1), ("act_new_game", 2),
               ("act_finish", 1)]

    def play_out(self):
        """Replays one of the model's whole games to its clear (random play alone hardly ever
        clears one), then ends it as the window would."""
        if not self.openings:
            return
        for line in self.r.choice(self.openings):
            self.do(line)
        if self.r.random() < 0.8:
            self.act_finish()

    def start(self):
        self.act_view()
        self.act_new_game()

    def run(self, actions, keep):
        names = [a for a, _ in self.ACTIONS]
        weights = [w for _, w in self.ACTIONS]
        failures = 0
        self.start()
        while self.actions < actions:
            try:
                if self.r.random() < 0.001:
                    self.play_out()
                else:
                    getattr(self, self.r.choices(names, weights)[0])()
            except Failure as failure:
                failures += 1
                self.report(failure, failures, keep)
                self.d.close()
                self.d = Driver(self.sim)
                self.start()
        self.d.close()
        return failures

    def report(self, failure, n, keep):
        script = self.d.script
        print("failure %d after %d actions: %s" % (n, self.actions, failure))
        if n > 3 and not keep:
            return
        print("---- the last lines sent (of %d) ----" % len(script))
        for line in script[-25:]:
            print("  %r" % line)
        if keep:
            os.makedirs(keep, exist_ok=True)
            path = os.path.join(keep, "failure%d.sim" % n)
            with open(path, "wb") as f:
                f.write(b"".join(line + b"\n" for line in script))
            print("---- all %d lines in %s ----" % (len(script), path))
        sys.stdout.flush()


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("sim", help="path of mukur3-sim")
    ap.add_argument("--actions", type=int, default=20000, help="lines to send (default 20000)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", help="write the lines that led to each failure into this folder")
    args = ap.parse_args(argv)
    monkey = Monkey(args.sim, args.seed)
    failures = monkey.run(args.actions, args.keep)
    print("monkey: %d actions (%d refused, %d clears), seed %d, %d failures"
          % (monkey.actions, monkey.refused, monkey.clears, args.seed, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
