#!/usr/bin/env python3
"""Plays a whole game to a clear in the real window, in an X server of its own.

A frozen calendar clock fixes the deal; the model's solver finds the moves for the view the window
really has; they are made with real pointer events (mouse) or real key presses (keys), each key
sequence checked first on the model, the keys never moving the system pointer. The clear sequence
then runs: the finale is broken off with a key, the play-again question is answered No, the program
is killed hard, and the score must already be in the stored high-score table.

    clear_in_window.py GAME KIND mouse|keys [SHOTS_DIR]
"""

import copy
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "model"))
import model  # noqa: E402
import solver  # noqa: E402

# The window shows the table at 150%: the solver's table units map to the screen's pixels.
SCALE = 1.5
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
X_KEYS = {"Enter": "Return", "Space": "space", "Home": "Home", "Escape": "Escape", "Left": "Left",
          "Right": "Right", "Up": "Up", "Down": "Down", "Num1": "KP_End", "Num3": "KP_Next",
          "Num7": "KP_Home", "Num9": "KP_Prior"}


def sh(*args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=60, **kw).stdout


class Screen:
    def __init__(self, work):
        # Xvfb picks a free display number and says which, so parallel tests never share one.
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x800x24",
                                      "-nolisten", "tcp"], pass_fds=[write],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number)
        self.work = work

    def x(self, *args):
        return sh("xdotool", *map(str, args), env=self.env)

    def shot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)

    def column(self, x, top, height):
        """The colours of one column of the screen, top to bottom."""
        path = os.path.join(self.work, "column.png")
        self.shot(path)
        text = sh("convert", path, "-crop", "1x%d+%d+%d" % (height, x, top), "+repage", "txt:-")
        return [m.group(1) for m in re.finditer(r"\) +#([0-9A-F]{6})", text)]

    def pointer(self):
        """Where the system pointer is on the screen."""
        where = dict(item.split(":") for item in self.x("getmouselocation").split())
        return int(where["x"]), int(where["y"])

    def window_named(self, name):
        tree = sh("xwininfo", "-root", "-tree", env=self.env)
        return any('"%s"' % name in line for line in tree.splitlines() if "+" in line)

    def close(self):
        self.xvfb.terminate()
        self.xvfb.wait()


class Game:
    def __init__(self, screen, exe, config, clock, scale=SCALE):
        env = dict(screen.env, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=screen.work, TZ="UTC",
                   LD_PRELOAD=FAKETIME, FAKETIME="1970-01-01 00:00:%02d" % clock,
                   FAKETIME_DONT_FAKE_MONOTONIC="1", FAKETIME_NO_CACHE="1",
                   # A sanitized build must let the clock library load first.
                   ASAN_OPTIONS=":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                       "verify_asan_link_order=0"])))
        self.screen = screen
        self.scale = scale  # the table's, as its settings set it
        # A press that comes while the game still works on the last one is taken by that move's loop
        # and dropped, as a player's would be: a sanitized build, many times slower, needs more time.
        sanitized = "libasan" in subprocess.run(["ldd", exe], capture_output=True, text=True).stdout
        self.pace = 0.6 if sanitized else 0.2
        self.log = os.path.join(screen.work, "game-%d.log" % clock)
        with open(self.log, "w") as log:
            self.proc = subprocess.Popen([exe], env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            self.wid = screen.x("search", "--sync", "--onlyvisible", "--name", "Level").split()[0]
        except subprocess.TimeoutExpired:
            with open(self.log) as log:
                raise AssertionError("no window within a minute:\n" + log.read()[-3000:]) from None
        time.sleep(2.5)  # the splash goes at the first tick of the timer
        geo = dict(line.split("=") for line in screen.x("getwindowgeometry", "--shell", self.wid).split())
        self.left, self.top = int(geo["X"]), int(geo["Y"])
        self.width, self.height = int(geo["WIDTH"]), int(geo["HEIGHT"])
        self.last_press = (None, 0.0)

    def view(self):
        """The view's place in the window: the table's white border marks its first and last rows."""
        col = self.screen.column(self.left + self.width // 2, self.top, self.height)
        rows = [i for i, c in enumerate(col) if c == "FFFFFF"]
        first = next(i for i in rows if i > 30)
        last = max(rows)
        self.origin = (self.left, self.top + first)
        # The table units the view shows, as the engine lays them out.
        return math.ceil(self.width / self.scale), math.ceil((last - first + 1) / self.scale)

    def focus(self):
        self.screen.x("windowfocus", "--sync", self.wid)

    def key(self, name):
        self.screen.x("key", "--delay", "30", name)
        time.sleep(0.06)

    def keys(self, names):
        self.screen.x("key", "--delay", "25", *names)
        time.sleep(0.05)

    def move(self, x, y):
        # The middle of the table unit, as the window maps it.
        self.screen.x("mousemove", self.origin[0] + math.floor((x + 0.5) * self.scale),
                      self.origin[1] + math.floor((y + 0.5) * self.scale))

    def apart(self, x, y):
        """Two presses close together in place and time would make a double click."""
        (px, py), at = self.last_press if self.last_press[0] else ((-99, -99), 0.0)
        if abs(px - x) < 8 and abs(py - y) < 8:
            time.sleep(max(0.0, 0.6 - (time.time() - at)))

    def press(self, x, y, path):
        self.apart(x, y)
        self.move(x, y)
        self.screen.x("mousedown", "1")
        for what, qx, qy in path:
            self.move(qx, qy)
            if what == "up":
                break
        self.screen.x("mouseup", "1")
        self.last_press = ((x, y), time.time())
        time.sleep(self.pace)

    def double_click(self, x, y):
        self.apart(x, y)
        self.move(x, y)
        self.screen.x("click", "--repeat", "2", "--delay", "60", "1")
        self.last_press = ((x, y), time.time())
        time.sleep(max(0.1, self.pace))

    def click_corner(self):
        self.move(4, 4)
        self.screen.x("click", "1")

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()


def actions(lines):
    """The solver's script as player actions: (verb, args, queued input) after the deal."""
    out, queued, dealt = [], [], False
    for line in lines:
        w = line.split()
        if w[0] == "newgame":
            dealt = True
        elif not dealt:
            continue
        elif w[0] == "input":
            queued.append((w[1], int(w[2]), int(w[3])))
        elif w[0] in ("press", "dblclick", "stock"):
            out.append((w[0], [int(v) for v in w[1:]], queued))
            queued = []
    return out


def header_model(lines):
    m = model.Model()
    for line in lines:
        if line.split()[0] == "newgame":
            break
        m.command(line)
    m.command("newgame")
    return m


def mouse_lines(verb, args, queued):
    if verb == "stock":
        return ["stock"]
    if verb == "dblclick":
        return ["dblclick %d %d" % tuple(args)]
    return ["input %s %d %d" % q for q in queued] + ["press %d %d %d" % tuple(args)]


def run_on(m, lines):
    for line in lines:
        m.command(line)
    m.queue.clear()


def key_sequence(m, after, verb, args, queued):
    """Keys that take the model's board where the mouse took it (`after`), tried on copies."""
    if verb == "stock":
        return [("Space", False)]
    board = model_board(after)
    # The pile acted on, and where the card went.
    origin = pile_at(m, *args) if verb == "dblclick" else args[0]
    before = model_board(m)
    changed = [p for p in range(model.NPILES) if p != origin and board[p] != before[p]]
    # A pair leaves with its partner for the discard pile: the drop went onto the partner.
    partners = [p for p in changed if len(board[p]) < len(before[p])]
    target = (partners or changed or [None])[0]
    reach = [("Home", False)]
    probe = copy.deepcopy(m)
    run_on(probe, ["key Home"])
    for _ in range(60):
        if probe.pile_under() == origin:
            break
        reach.append(("Right", True))
        run_on(probe, ["key Right shift"])
    else:
        raise AssertionError("the keys never reach pile %d" % origin)
    if verb == "press" and not queued:  # a turn-over or a click
        return reach + [("Enter", False)]
    # A drag: lift the run from its base card, nudge it 30 px a key, drop it with Enter.
    top = m.card_rect(origin, -1)
    ups = 0
    if verb == "press":
        ups = max(0, round((top[1] + 50 - args[2]) / 20))
    lift = [("Up", False)] * ups
    dest = m.card_rect(target, -1) if m.count[target] else m.pile_rect[target]
    if m.GAME == 1 and 6 <= target <= 11 and not m.count[target]:
        dest = m.card_rect(target, 0)
    ideal = ((dest[0] - top[0]) / 30, (dest[1] - top[1]) / 30)
    tries = sorted(((a, b) for a in range(-30, 31) for b in range(-20, 21)),
                   key=lambda t: (t[0] - ideal[0]) ** 2 + (t[1] - ideal[1]) ** 2)
    for a, b in tries[:80]:
        nudges = [("Right" if a > 0 else "Left", False)] * abs(a) + [("Down" if b > 0 else "Up", False)] * abs(b)
        probe = copy.deepcopy(m)
        run_on(probe, ["key %s%s" % (k, " shift" if s else "") for k, s in reach + lift])
        for k, _ in nudges + [("Enter", False)]:
            probe.command("input key " + k)
        run_on(probe, ["key Enter"])
        if model_board(probe) == board:
            return reach + lift + [("Enter", False)] + nudges + [("Enter", False)]
    raise AssertionError("no keys move pile %d to %s" % (origin, target))


def pile_at(m, x, y):
    """The pile a double click at (x, y) acts on: the top card there."""
    return next(p for p in range(model.NPILES) if m.count[p] and model.inside(m.card_rect(p, -1), x, y))


def model_board(m):
    return [tuple(m.cards[p][:m.count[p]]) for p in range(model.NPILES)]


def write_config(config, kind):
    os.makedirs(os.path.join(config, "Tavik"), exist_ok=True)
    with open(os.path.join(config, "Tavik", "Mukur3.conf"), "w") as f:
        # A large window: long columns of the building game reach far down. The table is scaled,
        # so that every press goes through the window's mapping to table units.
        f.write("[General]\nGAME=%d\nLevel=0\nMEKURI=0\nSETCARD=1\nbAnime=0\nbWave=0\n"
                "X=10\nY=10\nW=900\nH=740\nTableScale=%d\n" % (kind, round(SCALE * 100)))


def stored_scores(config):
    with open(os.path.join(config, "Tavik", "Mukur3.conf")) as f:
        text = f.read()
    return {k: v for k, v in re.findall(r"^(hi\w+)=(.*)$", text, re.M)}


def stored_record(config, name):
    with open(os.path.join(config, "Tavik", "Mukur3.conf")) as f:
        found = re.search(r"^%s=(.*)$" % re.escape(name), f.read(), re.M)
    return found.group(1) if found else None


def main(exe, kind, mode, shots=None):
    work = tempfile.mkdtemp()
    screen = Screen(work)
    config = os.path.join(work, "config")
    write_config(config, kind)
    game = None
    try:
        game = Game(screen, exe, config, 1)
        view = game.view()
        for clock in range(1, 40):
            try:
                lines = solver.solve(kind, 0, clock, view)
                break
            except solver.NoSolution:
                continue
        else:
            raise AssertionError("no deal found that the solver clears")
        if clock != 1:  # the deal is the one of the clock at F2: start again on the solved one
            game.kill()
            game = Game(screen, exe, config, clock)
            game.view()
        print("view %dx%d, deal of clock %d, %s" % (view + (clock, mode)))
        if mode == "keys":
            # Keys move a pointer of the game's own: the system pointer stays where it was left.
            game.move(view[0] // 2, view[1] - 20)
            parked = screen.pointer()
        game.focus()
        game.key("F2")
        time.sleep(0.5)
        m = header_model(lines)
        steps = actions(lines)
        began = time.time()
        for n, (verb, args, queued) in enumerate(steps):
            if mode == "mouse":
                if verb == "stock":
                    r = m.pile_rect[0]
                    game.press(r[0] + 30, r[1] + 50, [])
                elif verb == "dblclick":
                    game.double_click(*args)
                else:
                    game.press(args[1], args[2], queued)
                run_on(m, mouse_lines(verb, args, queued))
            else:
                after = copy.deepcopy(m)
                run_on(after, mouse_lines(verb, args, queued))
                keys = key_sequence(m, after, verb, args, queued)
                game.keys([("shift+" if shift else "") + X_KEYS.get(k, k) for k, shift in keys])
                m = after
                assert screen.pointer() == parked, "step %d moved the system pointer" % n
            if os.environ.get("CLEAR_DEBUG"):  # to follow a run that goes astray
                print("%6.1f s: step %d %s %s" % (time.time() - began, n, verb, args), flush=True)
            if shots and n == len(steps) // 2:
                screen.shot(os.path.join(shots, "clear-%d-%s-midgame.png" % (kind, mode)))
        time.sleep(2.0)  # the flash, the banner and the start of the finale
        if mode == "keys":
            assert screen.pointer() == parked, "the clear moved the system pointer"
        if shots:
            screen.shot(os.path.join(shots, "clear-%d-%s-finale.png" % (kind, mode)))
        # The second click of a winning double click breaks the finale off at once; else a click on the
        # table's corner does. On a loaded machine a click can land before the finale listens, so it
        # is repeated; the question's dialog sits in the middle, away from the corner.
        for tick in range(600):
            if screen.window_named("クリア"):
                break
            if tick % 20 == 0:
                game.click_corner()
            time.sleep(0.1)
        else:
            raise AssertionError("the play-again question never came")
        if shots:
            screen.shot(os.path.join(shots, "clear-%d-%s-retry.png" % (kind, mode)))
        game.key("Escape")  # No: the table stays empty
        time.sleep(0.5)
        if shots:
            screen.shot(os.path.join(shots, "clear-%d-%s-after.png" % (kind, mode)))
        game.kill()
        game = None
        scores = stored_scores(config)
        print("stored after a hard kill: hiScore1=%s hiDate1=%s" % (scores.get("hiScore1"), scores.get("hiDate1")))
        assert int(scores.get("hiScore1", "0")) > 0, "the new score was not saved"
        assert float(scores.get("hiDate1", "0")) != 0.0
        # The only game with moves: one played, one won, its final score the best.
        record = stored_record(config, "Game%d-A-1" % (kind + 1))
        print("statistics after a hard kill: %s" % record)
        won = re.fullmatch(r"1 1 1 1 (\d+) \d+ W", record or "")
        assert won and won.group(1) == scores["hiScore1"], "the cleared game was not counted"
        return 0
    finally:
        if game:
            game.kill()
        screen.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]), sys.argv[3], *sys.argv[4:]))
