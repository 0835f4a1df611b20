#!/usr/bin/env python3
"""Starts the real game in an X server of its own (no window manager).

    window_start.py GAME instance    one game per settings file: a second start raises the first
    window_start.py GAME placement   stored window places open where the window can be reached
"""

import hashlib
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCREEN = (1024, 768)
FREE_AREA = (0, 30, 1024, 738)  # a panel along the top, announced as the window managers do
SCORES = {"hiScore%d" % n: str(1000 - 50 * n) for n in range(1, 11)}
SCORES.update({"hiDate%d" % n: "%d.25" % (45000 + n) for n in range(1, 11)})


def sh(*args, env=None, check=True):
    return subprocess.run(args, env=env, check=check, capture_output=True, text=True, timeout=60).stdout


class Session:
    """An X server, and a settings folder and runtime folder shared by every start of the game."""

    def __init__(self, exe):
        self.exe = exe
        self.work = tempfile.mkdtemp()
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % SCREEN,
                                      "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        assert number, "Xvfb did not start"
        self.config = os.path.join(self.work, "config")
        self.runtime = os.path.join(self.work, "run")
        os.makedirs(os.path.join(self.config, "Tavik"))
        os.mkdir(self.runtime, 0o700)
        self.env = dict(os.environ, DISPLAY=":" + number, XDG_CONFIG_HOME=self.config,
                        XDG_RUNTIME_DIR=self.runtime)
        self.env.pop("QT_QPA_PLATFORM", None)
        # A sanitized build: the bus library's own allocation kept to the end is not a leak of ours.
        suppressions = os.path.join(self.work, "leaks.supp")
        with open(suppressions, "w") as f:
            f.write("leak:libdbus-1.so\n")
        self.env["LSAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("LSAN_OPTIONS"),
                                                          "suppressions=" + suppressions]))
        self.procs = []

    def close(self):
        for p in self.procs:
            if p.poll() is None:
                p.send_signal(signal.SIGCONT)
                p.kill()
                p.wait()
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    @property
    def conf(self):
        return os.path.join(self.config, "Tavik", "Mukur3.conf")

    def write_conf(self, values):
        with open(self.conf, "w") as f:
            f.write("[General]\nbWave=0\n" + "".join("%s=%s\n" % kv for kv in values.items()))

    def stored(self):
        with open(self.conf) as f:
            return dict(re.findall(r"^(\w+)=(.*)$", f.read(), re.M))

    def start(self, **env):
        log = open(os.path.join(self.work, "game-%d.log" % len(self.procs)), "w")
        p = subprocess.Popen([self.exe], env=dict(self.env, **env), stdout=log, stderr=subprocess.STDOUT)
        self.procs.append(p)
        return p

    def windows(self, pid=None, name="Level"):
        """The visible windows whose caption holds `name`, of one process or of all."""
        args = ["xdotool", "search", "--onlyvisible", "--name", name]
        if pid:
            args[2:2] = ["--all", "--pid", str(pid)]
        return sh(*args, env=self.env, check=False).split()

    def wait_window(self, pid, name="Level", seconds=30):
        for _ in range(int(seconds * 10)):
            found = self.windows(pid, name)
            if found:
                return found[0]
            time.sleep(0.1)
        raise AssertionError("process %d showed no window %r" % (pid, name))

    def wait_window_past_problems(self, pid, expect_box, seconds=30):
        """The main window, once the box that lists unusable stored values (if any) is answered."""
        boxes = 0
        for _ in range(int(seconds * 10)):
            found = self.windows(pid)
            if found:
                # (the splash may be answered too: a key does nothing to it)
                assert boxes or not expect_box, "no box listed the unusable values"
                return found[0]
            for box in self.windows(pid, name="\u3080\u304f\u308b"):  # the game's name, without "Level"
                sh("xdotool", "key", "--window", box, "Return", env=self.env, check=False)
                boxes = 1
            time.sleep(0.1)
        raise AssertionError("process %d showed no window" % pid)

    def wait_gone(self, window, seconds=30):
        for _ in range(int(seconds * 10)):
            if window not in self.windows():
                return
            time.sleep(0.1)
        raise AssertionError("window %s stayed" % window)

    def stacking(self):
        """The top-level windows, top first, and the one of the cover (xmessage)."""
        tree = sh("xwininfo", "-root", "-children", env=self.env)
        found = re.findall(r"^\s+(0x[0-9a-f]+) (.*)$", tree, re.M)
        cover = next((str(int(w, 16)) for w, line in found if '"Xmessage"' in line), None)
        return [str(int(w, 16)) for w, _ in found], cover

    def geometry(self, window):
        text = sh("xwininfo", "-id", window, env=self.env)
        value = {k: int(v) for k, v in re.findall(r"^\s+(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)",
                                                    text, re.M)}
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"])


def stop(session, proc):
    proc.send_signal(signal.SIGTERM)  # the game closes its window the normal way and saves
    assert proc.wait(timeout=30) == 0, "the game ended with %d" % proc.returncode


def lost_entries(session):
    """How many of the high-score entries written at the start are no longer stored."""
    def entries(values):
        return {(values.get("hiScore%d" % n), values.get("hiDate%d" % n)) for n in range(1, 11)}
    return len(entries(SCORES) - entries(session.stored()))


def instance(exe):
    s = Session(exe)
    try:
        s.write_conf(dict(SCORES, X=100, Y=100, W=700, H=500))
        # A second start raises the first over another window and writes nothing.
        first = s.start()
        window = s.wait_window(first.pid)
        cover = subprocess.Popen(["xmessage", "-geometry", "1000x700+0+0", "cover"], env=s.env)
        s.procs.append(cover)
        for _ in range(100):
            order, over = s.stacking()
            if over and order.index(over) < order.index(window):
                break
            time.sleep(0.1)
        else:
            raise AssertionError("the cover did not go over the game")
        sh("xdotool", "windowfocus", "--sync", over, env=s.env)
        before = open(s.conf, "rb").read()
        for name in os.listdir(s.runtime):  # a game that has run for an hour still holds its lock
            if name.endswith(".lock"):
                os.utime(os.path.join(s.runtime, name), (time.time() - 3600,) * 2)
        began = time.time()
        second = s.start()
        assert second.wait(timeout=30) == 0, "the second start ended with %d" % second.returncode
        took = time.time() - began
        assert s.windows() == [window], "game windows: %s" % s.windows()
        order, over = s.stacking()
        assert order.index(window) < order.index(over), "the game stayed under the cover"
        assert open(s.conf, "rb").read() == before, "the second start wrote the settings"
        # Not checked: without a window manager the X server refuses the game's focus request, whose
        # time (the game's last event) is older than the cover's taking the focus.
        focus = sh("xdotool", "getwindowfocus", env=s.env).strip()
        print("second start: exit 0 after %.2f s; one window, raised over the cover; focus on the %s" % (
            took, "game" if focus == window else "cover" if focus == over else "window " + focus))
        cover.kill()
        cover.wait()

        # A game that does not answer: the second start says so and does not start a game.
        first.send_signal(signal.SIGSTOP)
        began = time.time()
        second = s.start()
        box = s.wait_window(second.pid, "", 20)
        took = time.time() - began
        assert not s.windows(second.pid), "a second game window came up"
        sh("xdotool", "windowfocus", "--sync", box, "key", "Return", env=s.env)
        assert second.wait(timeout=10) == 1, "the second start ended with %d" % second.returncode
        first.send_signal(signal.SIGCONT)
        time.sleep(1)
        assert first.poll() is None, "the first game ended after it went on"
        print("start beside a stopped game: message box after %.2f s, exit 1, no second game" % took)

        # The lock of a killed game is taken over.
        first.kill()
        first.wait()
        locks = [f for f in os.listdir(s.runtime) if f.endswith(".lock")]
        assert locks, "no lock file left by the killed game"
        third = s.start()
        s.wait_window(third.pid)
        print("start after kill -9 of the running game: starts (lock %s taken over)" % locks[0])
        stop(s, third)

        # Two quick starts in three orders: always exactly one game, and no entry lost.
        orders = {
            "the second while the first builds its window": 0.3,
            "both at once": 0.0,
        }
        for what, pause in orders.items():
            a = s.start()
            time.sleep(pause)
            b = s.start()
            began = time.time()
            while a.poll() is None and b.poll() is None and time.time() < began + 30:
                time.sleep(0.02)
            took = time.time() - began
            ended, running = (a, b) if a.poll() is not None else (b, a)
            assert ended.wait(timeout=10) == 0, "%s: the second start ended with %d" % (what, ended.returncode)
            s.wait_window(running.pid)
            time.sleep(1)
            assert len(s.windows()) == 1, "%s: game windows %s" % (what, s.windows())
            stop(s, running)
            lost = lost_entries(s)
            print("%s: one game, the other start ended 0 after %.2f s; entries lost: %d" % (what, took, lost))
            assert lost == 0
        a = s.start()
        window = s.wait_window(a.pid)
        a.send_signal(signal.SIGTERM)
        s.wait_gone(window)  # closed, still saving and ending
        b = s.start()
        assert a.wait(timeout=30) == 0
        s.wait_window(b.pid, seconds=15)
        assert len(s.windows()) == 1
        stop(s, b)
        lost = lost_entries(s)
        print("the second as the first closes: the second starts its game; entries lost: %d" % lost)
        assert lost == 0

        # No runtime folder to be had: the one named cannot be made (a file lies on its way), and
        # in the temporary folder Qt's own is a file too. The lock lies beside the settings file, and
        # there is still one game.
        blocker = os.path.join(s.work, "a-file")
        open(blocker, "w").close()
        tmp = os.path.join(s.work, "tmp")
        os.mkdir(tmp)
        open(os.path.join(tmp, "runtime-" + pwd.getpwuid(os.geteuid()).pw_name), "w").close()
        env = dict(XDG_RUNTIME_DIR=os.path.join(blocker, "run"), TMPDIR=tmp)
        a = s.start(**env)
        s.wait_window(a.pid)
        b = s.start(**env)
        assert b.wait(timeout=30) == 0, "no runtime folder: the second start ended with %d" % b.returncode
        assert len(s.windows()) == 1, "no runtime folder: game windows %s" % s.windows()
        name = "mukur3-" + hashlib.sha1(os.path.abspath(s.conf).encode()).hexdigest()[:16] + ".lock"
        assert os.path.exists(os.path.join(os.path.dirname(s.conf), name)), "no lock beside the settings file"
        stop(s, a)
        print("no runtime folder: one game, the second start ended 0, the lock beside the settings file")
        return 0
    finally:
        s.close()


def placement(exe):
    # (what, stored X, Y, W, H, where it must open or None for anywhere reachable)
    big = 2147483647
    cases = [
        ("far up and left", -5000, -3000, 700, 500, None),
        ("on a monitor on the left that is gone", -900, 100, 700, 500, None),
        ("on a monitor on the right that is gone", 1500, 100, 700, 500, None),
        ("huge (out of range: reported, defaults taken)", big, big, big, big, None),
        ("0/0, under the panel", 0, 0, 700, 500, None),
        ("normal", 100, 80, 700, 500, (100, 80, 700, 500)),
        ("over the right and bottom edges", 600, 400, 700, 500, None),
        ("saved maximised", -4, -4, 1032, 776, None),
    ]
    s = Session(exe)
    try:
        sh("xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
           ",".join(map(str, FREE_AREA)), env=s.env)
        left, top, width, height = FREE_AREA
        off, faults = 0, []
        for what, x, y, w, h, expected in cases:
            s.write_conf({"X": x, "Y": y, "W": w, "H": h})
            game = s.start()
            window = s.wait_window_past_problems(game.pid, expect_box=big in (x, y, w, h))
            time.sleep(0.5)
            opened = s.geometry(window)
            gx, gy, gw, gh = opened
            reachable = (left <= gx < left + width and top <= gy < top + height and
                         gx + gw <= SCREEN[0] and gy + gh <= SCREEN[1])
            stop(s, game)
            back = tuple(int(s.stored()[k]) for k in "XYWH")
            print("%-40s stored %s: opens at %s%s, written back %s" % (
                what, (x, y, w, h), opened, "" if reachable else " OFF-SCREEN", back))
            off += not reachable
            if back != opened:
                faults.append("%s: written back elsewhere than it opened" % what)
            if expected and opened != expected:
                faults.append("%s: moved although it could be reached" % what)
        print("opened off-screen: %d of %d" % (off, len(cases)))
        assert off == 0 and not faults, faults
        return 0
    finally:
        s.close()


if __name__ == "__main__":
    sys.exit({"instance": instance, "placement": placement}[sys.argv[2]](sys.argv[1]))
