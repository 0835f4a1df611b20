#!/usr/bin/python3
"""Start-up time, memory and CPU of the game's window next to other solitaire programs.

Runs on an X server with no window manager (window_bench.sh starts an Xvfb for it) and watches
the server from outside: nothing in the programs is changed or instrumented. The game runs twice,
with its table at 200% in a large window and at 100% in its own size; AisleRiot gets a window as
large as the first. Every figure is the median of --runs runs; the programs take turns so that
other load on the machine hits them alike.

  start    time from spawning the process to the MapNotify of its first mapped top-level window,
           and to the first Damage event on that window (its first drawing reaching the screen)
  shown    the start-up figure: the first moment the main window (the largest, when a splash
           comes first) is mapped and its pixels, read back from the server after a Damage
           event, are not all of one colour
  private  Private_Clean + Private_Dirty of /proc/PID/smaps_rollup summed over the process and its
           descendants, with a game dealt (why these: see window_bench.sh); "in .so" is the part
           of it in mapped shared-library files
  RSS      VmHWM of the same processes, a few seconds after the window is up and after the drag
  CPU      utime+stime of the same processes in % of one core: idle with no input, then while a
           card is dragged in circles (XTest, the same input xdotool sends)
"""

import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from math import cos, pi, sin

from Xlib import X, display, error
from Xlib.ext import damage, xtest

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLK_TCK = os.sysconf("SC_CLK_TCK")


@dataclass
class Program:
    label: str
    argv: list
    drag: tuple = None  # window-relative point of a face-up card, or None: no drag
    deal_key: str = None  # key that deals a game when the program starts with an empty table
    deal_skip: tuple = None  # an empty spot whose click cuts the deal animation short
    config: dict = field(default_factory=dict)  # file under XDG_CONFIG_HOME -> its text
    setup: list = field(default_factory=list)  # commands run on the program's bus before it starts
    # The game's points above are at 100%; at `scale` they move away from `table` (the table's
    # corner in the window) once the window comes out wider than `wide`, as the scale shows then.
    scale: int = 100
    table: tuple = (0, 0)
    wide: int = 0

    def point(self, p, width):
        f = self.scale / 100.0 if self.wide and width > self.wide else 1.0
        return tuple(t + (v - t) * f for v, t in zip(p, self.table))


@dataclass
class Run:
    map_ms: float = None
    damage_ms: float = None
    main_ms: float = None
    shown_ms: float = None
    size: str = ""
    private_mib: float = None
    private_so_mib: float = None
    rss_mib: float = None
    rss_end_mib: float = None
    idle_cpu: float = None
    drag_cpu: float = None
    children: list = field(default_factory=list)  # counted in RSS and CPU
    services: list = field(default_factory=list)  # started by the bus for it: not counted


def find_program(name):
    # Debian puts games in /usr/games, which root's PATH often lacks.
    return shutil.which(name) or shutil.which(name, path="/usr/games")


def children_of(pids):
    """All descendants of pids (not the pids themselves)."""
    parent = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    # The command name may hold spaces and parentheses: split after the last ')'.
                    parent[int(entry)] = int(f.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                pass
    found, todo = [], list(pids)
    while todo:
        p = todo.pop()
        kids = [c for c, pp in parent.items() if pp == p]
        found += kids
        todo += kids
    return found


def proc_name(pid):
    try:
        with open(f"/proc/{pid}/comm") as f:
            return f.read().strip()
    except OSError:
        return "?"


def hwm_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def private_kib(pid):
    """Private_Clean + Private_Dirty of the process, and the part of it in shared-library files."""
    total = so = 0
    try:
        with open(f"/proc/{pid}/smaps_rollup") as f:
            for line in f:
                if line.startswith(("Private_Clean:", "Private_Dirty:")):
                    total += int(line.split()[1])
        with open(f"/proc/{pid}/smaps") as f:
            in_so = False
            for line in f:
                head = line.split(maxsplit=5)
                if len(head) >= 5 and "-" in head[0] and ":" not in head[0]:
                    # A mapping's first line: range, perms, offset, dev, inode [, path].
                    path = head[5].strip() if len(head) > 5 else ""
                    in_so = ".so" in os.path.basename(path)
                elif in_so and line.startswith(("Private_Clean:", "Private_Dirty:")):
                    so += int(line.split()[1])
    except (OSError, IndexError, ValueError):
        pass
    return total, so


def cpu_ticks(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime, stime
    except (OSError, IndexError, ValueError):
        return 0


class Watcher:
    """Top-level windows of the server: when each was mapped and first drawn."""

    def __init__(self):
        self.d = display.Display()
        self.root = self.d.screen().root
        if not self.d.has_extension("DAMAGE"):
            sys.exit("The X server has no DAMAGE extension.")
        self.d.damage_query_version()
        # Damage on an InputOnly window or one already gone is refused; neither matters here.
        self.d.set_error_handler(lambda *args: None)
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.sync()
        self.reset()

    def reset(self):
        self.created = {}  # window id -> Damage object
        self.mapped = {}  # window id -> (time of map, width, height)
        self.drawn = {}  # window id -> time of first damage
        self.shown = {}  # window id -> time its pixels were first seen not blank
        self.gone = set()

    def pump(self, t0, until, stop=None):
        """Reads events until the deadline or until stop() is true; times are ms after t0."""
        while time.monotonic() < until and not (stop and stop()):
            if not self.d.pending_events():
                select.select([self.d.fileno()], [], [], 0.02)
                if not self.d.pending_events():
                    continue
            e = self.d.next_event()
            ms = (time.monotonic() - t0) * 1000.0
            if e.type == X.CreateNotify and e.parent == self.root and not e.override:
                # Watch from creation: a Damage made after the map could miss the first drawing.
                self.created[e.window.id] = e.window.damage_create(damage.DamageReportNonEmpty)
                self.d.flush()
            elif e.type == X.MapNotify and e.window.id in self.created:
                if e.window.id not in self.mapped:
                    g = e.window.get_geometry()
                    self.mapped[e.window.id] = (ms, g.width, g.height)
            elif e.type == X.UnmapNotify or e.type == X.DestroyNotify:
                self.gone.add(e.window.id)
            elif e.type == self.d.extension_event.DamageNotify:
                wid = e.drawable.id
                self.drawn.setdefault(wid, ms)
                if wid not in self.shown and wid in self.mapped and wid not in self.gone:
                    # Read back after each new drawing until it shows something: the moment of
                    # the reading, so a late frame is never credited to an earlier damage.
                    self.d.damage_subtract(self.created[wid])
                    if not self.blank(wid):
                        self.shown[wid] = (time.monotonic() - t0) * 1000.0

    def blank(self, wid):
        """Whether five rows across the window are all of one colour (or cannot be read)."""
        window = self.d.create_resource_object("window", wid)
        try:
            g = window.get_geometry()
            ox, oy = self.origin(wid)
            # Only what is on the screen can be read back.
            screen = self.root.get_geometry()
            left, right = max(0, -ox), min(g.width, screen.width - ox)
            top, bottom = max(0, -oy), min(g.height, screen.height - oy)
            first = None
            for i in range(5):
                y = top + (bottom - top) * (2 * i + 1) // 10
                row = window.get_image(left, y, right - left, 1, X.ZPixmap, 0xFFFFFFFF).data
                first = first or row[:4]
                if row != first * (len(row) // 4):
                    return False
        except error.XError:  # gone or changed meanwhile: look again at the next damage
            pass
        return True

    def first_window(self):
        return min(self.mapped, key=lambda w: self.mapped[w][0]) if self.mapped else None

    def main_window(self):
        # The largest window still up: a splash window comes first and goes away.
        up = [w for w in self.mapped if w not in self.gone] or list(self.mapped)
        return max(up, key=lambda w: self.mapped[w][1] * self.mapped[w][2]) if up else None

    def origin(self, wid):
        at = self.root.translate_coords(self.d.create_resource_object("window", wid), 0, 0)
        return at.x, at.y

    def park_pointer(self):
        # Bottom right, beyond every window, so that no hover effect runs while idle.
        g = self.root.get_geometry()
        self.motion(g.width - 1, g.height - 1)

    def motion(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=int(x), y=int(y))
        self.d.flush()

    def button(self, down):
        xtest.fake_input(self.d, X.ButtonPress if down else X.ButtonRelease, 1)
        self.d.flush()


def fresh_env(base, config):
    """A new home, config, data, cache and runtime folder, so that no stored settings count but
    the preset `config` files."""
    home = tempfile.mkdtemp(prefix="winbench-home-")
    for name, text in config.items():
        path = os.path.join(home, ".config", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    env = dict(os.environ)
    env.update(
        HOME=home,
        XDG_CONFIG_HOME=f"{home}/.config",
        XDG_DATA_HOME=f"{home}/.local/share",
        XDG_CACHE_HOME=f"{home}/.cache",
        XDG_STATE_HOME=f"{home}/.local/state",
        XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="winbench-run-", dir=base),
    )
    return home, env


def screenshot(shots, name):
    if shots:
        subprocess.run(["import", "-window", "root", os.path.join(shots, name)], check=False)


def run_once(w, prog, args, index, warm_up=False):
    r = Run()
    home, env = fresh_env(args.tmp, prog.config)
    # A private session bus per run: KDE programs quit without one, and services it starts
    # (settings daemons) begin as empty as the home folder.
    bus = subprocess.Popen(
        ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
        env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    log = open(os.path.join(args.tmp, f"{prog.label}-{index}.log"), "w")
    for command in prog.setup:
        subprocess.run(command, env=env, stdout=log, stderr=subprocess.STDOUT, check=True)
    w.reset()
    w.park_pointer()
    w.d.sync()
    proc = None
    try:
        t0 = time.monotonic()
        proc = subprocess.Popen(prog.argv, env=env, stdout=log, stderr=subprocess.STDOUT,
                                stdin=subprocess.DEVNULL)
        w.pump(t0, t0 + args.timeout, lambda: w.first_window() in w.drawn)
        first = w.first_window()
        if first is None or proc.poll() is not None:
            print(f"  {prog.label}: no window within {args.timeout} s (see {log.name})",
                  file=sys.stderr)
            return None
        if warm_up:
            w.pump(t0, time.monotonic() + 1.0)
            return None
        r.map_ms = w.mapped[first][0]
        r.damage_ms = w.drawn.get(first)
        w.pump(t0, time.monotonic() + args.settle)  # let it settle; a splash may give way
        main = w.main_window()
        r.main_ms = w.drawn.get(main)
        r.shown_ms = w.shown.get(main)
        width = w.mapped[main][1]
        r.size = f"{width}x{w.mapped[main][2]}"
        tree = lambda: [proc.pid] + children_of([proc.pid])
        r.rss_mib = sum(hwm_kib(p) for p in tree()) / 1024.0
        if index == 0:
            screenshot(args.shots, f"{prog.label}-start.png")

        if prog.deal_key:
            subprocess.run(["xdotool", "windowfocus", "--sync", str(main), "key", prog.deal_key],
                           env=env, check=False)
            if prog.deal_skip:
                # The deal flies card by card for about ten seconds; a player would click it away.
                w.pump(t0, time.monotonic() + 0.5)
                ox, oy = w.origin(main)
                sx, sy = prog.point(prog.deal_skip, width)
                w.motion(ox + sx, oy + sy)
                w.button(True)
                w.button(False)
            w.pump(t0, time.monotonic() + args.deal_wait)
        # A few seconds after the start, with a game dealt.
        private = [private_kib(p) for p in tree()]
        r.private_mib = sum(t for t, _ in private) / 1024.0
        r.private_so_mib = sum(so for _, so in private) / 1024.0

        before = sum(cpu_ticks(p) for p in tree())
        w.pump(t0, time.monotonic() + args.idle)
        r.idle_cpu = 100.0 * (sum(cpu_ticks(p) for p in tree()) - before) / CLK_TCK / args.idle

        if prog.drag:
            ox, oy = w.origin(main)
            dx, dy = prog.point(prog.drag, width)
            x, y = ox + dx, oy + dy
            w.motion(x, y)
            w.pump(t0, time.monotonic() + 0.3)
            w.button(True)
            w.pump(t0, time.monotonic() + 0.1)
            before = sum(cpu_ticks(p) for p in tree())
            start = time.monotonic()
            shot_taken = False
            while time.monotonic() - start < args.drag:
                # Circles of 60 px radius to the right of the card (the cards sit near the
                # windows' left edges), one round a second, at the motion rate of a mouse.
                a = 2 * pi * (time.monotonic() - start)
                w.motion(x + 60 * (1 - cos(a)), y + 60 * sin(a))
                w.pump(t0, time.monotonic() + 1.0 / args.rate)
                # A quarter round in, so that the card is away from its place.
                if not shot_taken and time.monotonic() - start > 1.25 and index == 0:
                    screenshot(args.shots, f"{prog.label}-drag.png")
                    shot_taken = True
            spent = time.monotonic() - start
            r.drag_cpu = 100.0 * (sum(cpu_ticks(p) for p in tree()) - before) / CLK_TCK / spent
            w.motion(x, y)
            w.pump(t0, time.monotonic() + 0.1)
            w.button(False)
            w.pump(t0, time.monotonic() + 0.5)
        r.rss_end_mib = sum(hwm_kib(p) for p in tree()) / 1024.0
        r.children = sorted({proc_name(p) for p in children_of([proc.pid])})
        r.services = sorted({proc_name(p) for p in children_of([bus.pid])})
        return r
    finally:
        # End the program, its helpers and the bus with whatever the bus started.
        victims = ([proc.pid] if proc else []) + children_of([proc.pid] if proc else [])
        victims += children_of([bus.pid])
        for p in victims:
            try:
                os.kill(p, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if proc:
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        for p in victims:
            try:
                os.kill(p, signal.SIGKILL)
            except ProcessLookupError:
                pass
        bus.terminate()
        bus.wait()
        log.close()
        shutil.rmtree(home, ignore_errors=True)
        w.pump(time.monotonic(), time.monotonic() + 1.0)  # drain the unmaps; let exits finish


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def fmt(v, digits=0):
    return "-" if v is None else f"{v:.{digits}f}"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("program", nargs="?", default=os.path.join(REPO, "build-release", "mukur3"),
                    help="the game's executable (default: build-release/mukur3 in the repo)")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--settle", type=float, default=3.0,
                    help="s from first drawing to the RSS reading")
    ap.add_argument("--idle", type=float, default=10.0, help="s of idle CPU measurement")
    ap.add_argument("--drag", type=float, default=5.0, help="s of dragging")
    ap.add_argument("--rate", type=float, default=100.0,
                    help="pointer motions per s while dragging")
    ap.add_argument("--deal-wait", type=float, default=2.0,
                    help="s after dealing: a press during the deal animation is dropped")
    ap.add_argument("--timeout", type=float, default=30.0)
    ap.add_argument("--extra", action="append", default=[], metavar="LABEL=PATH",
                    help="one more program to start (no drag), e.g. a bare toolkit window")
    ap.add_argument("--only", action="append", default=[], metavar="LABEL",
                    help="measure only these programs")
    ap.add_argument("--shots", metavar="DIR", help="save screenshots of the first run here")
    ap.add_argument("--scale", type=int, default=200,
                    help="the game's table scale in %% (TableScale) for the large window")
    ap.add_argument("--size", default="1800x1540", metavar="WxH",
                    help="inside size of the large window (the game's W and H), AisleRiot's too")
    args = ap.parse_args()
    width, height = (int(v) for v in args.size.split("x"))

    if "DISPLAY" not in os.environ:
        sys.exit("No DISPLAY: run bench/window_bench.sh, which starts an Xvfb.")
    game_path = os.path.abspath(args.program)
    if not os.access(game_path, os.X_OK):
        sys.exit(f"{game_path} is not there; build it first (see the README).")

    # The game reads its settings with QSettings (organisation Tavik, application Mukur3): an INI
    # file whose keys outside any group are [General]; W and H are the window's inside.
    def game(label, scale, size=None):
        text = f"[General]\nTableScale={scale}\n"
        if size:
            text += f"W={size[0]}\nH={size[1]}\n"
        # The table starts below the menu and tool bars; at 100% it is 900 points wide at most
        # (the window's largest size without a scale).
        return Program(label, [game_path], drag=(90, 280), deal_key="F2", deal_skip=(290, 380),
                       config={"Tavik/Mukur3.conf": text}, scale=scale, table=(0, 56), wide=900)

    # Card positions come from screenshots on a screen with no window manager. Both others open
    # on Klondike, dealt; KDE Patience needs --gametype to skip its game chooser. AisleRiot keeps
    # its size in GSettings (dconf, over the session bus), under a path of its own.
    window_state = "org.gnome.Patience.WindowState:/org/gnome/solitaire/window-state/"
    sol_size = [["gsettings", "set", window_state, key, str(value)]
                for key, value in (("width", width), ("height", height))]
    # At 100% the window is the large one's size divided by the scale.
    programs = [game(f"mukur3@{args.scale}", args.scale, (width, height)),
                game("mukur3@100", 100, (width * 100 // args.scale, height * 100 // args.scale))]
    for label, argv, drag, setup in (
            ("sol", ["sol"], (127, 760), sol_size),
            ("kpat", ["kpat", "--gametype", "klondike"], (71, 345), [])):
        path = find_program(argv[0])
        if path:
            programs.append(Program(label, [path] + argv[1:], drag=drag, setup=setup))
        else:
            print(f"{argv[0]} is not installed; skipped.", file=sys.stderr)
    for extra in args.extra:
        label, _, path = extra.partition("=")
        programs.append(Program(label, [path]))
    if args.only:
        programs = [p for p in programs if p.label in args.only]
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)

    w = Watcher()
    others = [c for c in w.root.query_tree().children
              if c.get_attributes().map_state == X.IsViewable]
    if others:
        print(f"Note: {len(others)} windows are already up on {os.environ['DISPLAY']}; they may "
              "add load.", file=sys.stderr)
    runs = {p.label: [] for p in programs}
    with tempfile.TemporaryDirectory(prefix="winbench-") as tmp:
        args.tmp = tmp
        # One unmeasured start each: files come into the page cache for all alike, and GTK
        # stores its GL visual probe on the root window as on any desktop that ran a GTK
        # program before (the first GTK program on a new server loads Mesa for it: +50 MiB).
        # The property lasts while some client stays connected: the Watcher does.
        for prog in programs:
            run_once(w, prog, args, -1, warm_up=True)
        for i in range(args.runs):
            for prog in programs:
                r = run_once(w, prog, args, i)
                if r:
                    runs[prog.label].append(r)
                    print(f"  run {i + 1} {prog.label}: map {fmt(r.map_ms, 1)} ms, "
                          f"drawn {fmt(r.damage_ms, 1)} ms, shown {fmt(r.shown_ms, 1)} ms, "
                          f"private {fmt(r.private_mib, 1)} MiB, RSS {fmt(r.rss_mib, 1)} MiB, "
                          f"idle {fmt(r.idle_cpu, 1)} %, drag {fmt(r.drag_cpu, 1)} %",
                          file=sys.stderr, flush=True)

    rows = {}
    for prog in programs:
        rs = runs[prog.label]
        if not rs:
            continue
        shown = [r.shown_ms for r in rs if r.shown_ms is not None]
        rows[prog.label] = dict(
            size=rs[-1].size, runs=len(rs),
            map=median(r.map_ms for r in rs), damage=median(r.damage_ms for r in rs),
            main=median(r.main_ms for r in rs), shown=median(shown),
            shown_min=min(shown) if shown else None,
            private=median(r.private_mib for r in rs),
            private_so=median(r.private_so_mib for r in rs),
            private_own=median(r.private_mib - r.private_so_mib for r in rs),
            rss=median(r.rss_mib for r in rs),
            rss_end=median(r.rss_end_mib for r in rs), idle=median(r.idle_cpu for r in rs),
            drag=median(r.drag_cpu for r in rs),
            children=sorted({c for r in rs for c in r.children}),
            services=sorted({s for r in rs for s in r.services}))

    def table(head, cells):
        print("| " + " | ".join(head) + " |")
        print("|" + "---|" * len(head))
        for label, row in rows.items():
            print("| " + " | ".join((label,) + cells(row)) + " |")

    screen = w.root.get_geometry()
    print(f"\nMedians of {args.runs} runs; Xvfb {screen.width}x{screen.height}x{screen.depth}, "
          f"no window manager, {os.cpu_count()} cores.")
    table(("program", "window", "start-up ms", "min ms", "private MiB", "in .so MiB"),
          lambda row: (row["size"], fmt(row["shown"]), fmt(row["shown_min"]),
                       fmt(row["private"], 1), fmt(row["private_so"], 1)))
    base = rows.get("sol")
    for label in (f"mukur3@{args.scale}", "mukur3@100"):
        ours = rows.get(label)
        if not (ours and base):
            continue

        def ratio(key):
            if ours[key] is None or not base[key]:
                return "-"
            r = ours[key] / base[key]
            return f"{r:.2f} ({'met' if r < 0.5 else 'not met'})"

        # Without the libraries' pages, which count as private only while no other process
        # maps the same file: a figure that does not move with what else runs on the machine.
        print(f"{label} / AisleRiot, goals < 0.5: start-up {ratio('shown')}, "
              f"private memory {ratio('private')}, without .so files {ratio('private_own')}")
    print()
    table(("program", "map ms", "drawn ms", "main ms", "RSS MiB", "RSS end", "idle %", "drag %"),
          lambda row: (fmt(row["map"]), fmt(row["damage"]), fmt(row["main"]), fmt(row["rss"], 1),
                       fmt(row["rss_end"], 1), fmt(row["idle"], 2), fmt(row["drag"], 1)))
    for label, row in rows.items():
        if row["children"]:
            print(f"{label}: child processes, counted in RSS and CPU: {', '.join(row['children'])}")
        if row["services"]:
            print(f"{label}: started on its session bus, not counted: {', '.join(row['services'])}")


if __name__ == "__main__":
    main()
