#!/usr/bin/env python3
"""Closes the real window while one of the game's own loops runs, in an X server of its own.

The loop is a keyboard drag (Home, Shift+Right six times, Enter), an animated deal (F2), a finale
(developer mode through the options dialog, then the toolbar's Clear button) or the play-again
question after it; or a modal box: the options dialog (F3), or the "no moves left" notice of a deal
that has none. It is ended by SIGTERM, SIGINT, SIGHUP, the close box (the window manager's
WM_DELETE_WINDOW message), the toolbar's Close button or the exit item's key F12. Each time the
program must be gone within two seconds (three for a sanitized build) with status 0, and a setting
changed before the loop (Deal3 on) must be saved.

    close_during_loop.py GAME drag|deal|finale|question|options|nomoves
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

CLOSES = ["SIGTERM", "SIGINT", "SIGHUP", "close box", "Close button", "F12"]
# A modal box blocks the main window's button and keys, but not its close box.
MODAL_CLOSES = CLOSES[:4]
CLOSES_DURING = {"question": MODAL_CLOSES, "options": MODAL_CLOSES, "nomoves": MODAL_CLOSES}
# Drawing one card at a time (Deal3 is turned on before each case), Game1 deal 1367 has no move.
STUCK_DEAL = "1367"
DEV_CODE = "STOPTEST"


def sh(env, *args):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=60, env=env).stdout


class Screen:
    """An X server of its own; Xvfb picks a free display number and says which."""

    def __init__(self, work):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                                      "-nolisten", "tcp"], pass_fds=[write],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display)
        self.work = work

    def x(self, *args):
        return sh(self.env, "xdotool", *map(str, args))

    def window(self, name):
        """The first visible window whose name matches, waiting up to 20 s."""
        return self.x("search", "--sync", "--onlyvisible", "--name", name).split()[0]

    def geometry(self, wid):
        g = dict(line.split("=") for line in self.x("getwindowgeometry", "--shell", wid).split())
        return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

    def column(self, x, top, height):
        """The colours of one column of the screen, top to bottom."""
        path = os.path.join(self.work, "column.png")
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)
        text = sh(self.env, "convert", path, "-crop", "1x%d+%d+%d" % (height, x, top), "+repage", "txt:-")
        return [m.group(1) for m in re.finditer(r"\) +#([0-9A-F]{6})", text)]

    def click(self, x, y):
        self.x("mousemove", x, y)
        self.x("click", "1")

    def close_box(self, wid):
        """What a window manager sends when the close box is clicked."""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                        ("message_type", ctypes.c_ulong), ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

        class Event(ctypes.Union):
            _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(Event)]
        x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(self.display.encode())
        event = Event()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = int(wid)
        event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, int(wid), 0, 0, ctypes.byref(event))
        x11.XFlush(display)
        x11.XCloseDisplay(display)

    def close(self):
        self.xvfb.terminate()
        self.xvfb.wait()


class Game:
    def __init__(self, screen, exe, loop):
        self.screen = screen
        self.config = os.path.join(screen.work, "config")
        shutil.rmtree(self.config, ignore_errors=True)
        os.makedirs(os.path.join(self.config, "Tavik"))
        with open(self.conf_path(), "w") as f:
            # Only the deal needs its animation: the others deal at once.
            f.write("[General]\nGAME=0\nLevel=0\nMEKURI=0\nbAnime=%d\nbWave=0\nX=10\nY=10\nW=640\nH=480\n"
                    "DevCode=%s\n" % (1 if loop == "deal" else 0, DEV_CODE))
        # A sanitized build: the system's D-Bus library leaks a buffer at every exit in an X session.
        suppressions = os.path.join(screen.work, "lsan.supp")
        with open(suppressions, "w") as f:
            f.write("leak:libdbus-1.so\n")
        lsan = ":".join(filter(None, [os.environ.get("LSAN_OPTIONS"), "suppressions=" + suppressions]))
        env = dict(screen.env, XDG_CONFIG_HOME=self.config, XDG_RUNTIME_DIR=screen.work, LSAN_OPTIONS=lsan)
        self.log = os.path.join(screen.work, "game.log")
        with open(self.log, "w") as log:
            self.proc = subprocess.Popen([exe], env=env, stdout=log, stderr=subprocess.STDOUT)
        self.wid = screen.window("Level")
        time.sleep(2.5)  # the splash lies over the window until the first tick of the timer
        left, top, width, height = screen.geometry(self.wid)
        # The toolbar is the 36 px above the table, whose first row is the table's green.
        col = screen.column(left + width // 2, top, height)
        view_top = top + next(i for i, c in enumerate(col) if c == "008000")
        self.toolbar = (left, view_top - 36, width)

    def conf_path(self):
        return os.path.join(self.config, "Tavik", "Mukur3.conf")

    def stored(self, name):
        with open(self.conf_path()) as f:
            found = re.search(r"^%s=(.*)$" % name, f.read(), re.M)
        return found.group(1) if found else None

    def toolbar_click(self, x):
        """A click at x on the toolbar; negative x counts from its right end."""
        left, top, width = self.toolbar
        self.screen.click(left + (x if x >= 0 else width + x), top + 17)

    def keys(self, *names):
        self.screen.x("windowfocus", "--sync", self.wid)
        self.screen.x("key", "--delay", "40", *names)

    def output(self):
        with open(self.log) as log:
            return log.read()[-2000:]

    def box(self, besides=None, seconds=10):
        """A box of the program's over its window (not `besides`), as soon as it shows."""
        end = time.time() + seconds
        while time.time() < end:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid)],
                                   capture_output=True, text=True, env=self.screen.env).stdout.split()
            boxes = [w for w in found if w not in (self.wid, besides) and self.screen.geometry(w)[2] > 60]
            if boxes:
                time.sleep(0.3)  # drawn
                return boxes[0]
            time.sleep(0.1)
        raise AssertionError("no box came up")

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def start_drag(game):
    game.keys("F2")
    time.sleep(1.0)
    game.keys("Home", *["shift+Right"] * 6, "Return")


def start_deal(game):
    game.keys("F2")


def start_finale(game):
    game.keys("F3")
    dialog = game.screen.window("遊び方の設定")
    left, top, _, _ = game.screen.geometry(dialog)
    game.screen.click(left + 284, top + 254)  # the developer's entry on the game page
    game.screen.x("type", "--delay", "40", DEV_CODE)
    game.screen.x("key", "Return")
    time.sleep(1.0)
    game.toolbar_click(430)  # Clear, shown in developer mode
    time.sleep(1.0)  # the flash and the banner; the finale runs for over a minute


def start_question(game):
    start_finale(game)
    game.keys("Escape")  # breaks the finale off
    game.screen.window("クリア")


def start_options(game):
    game.keys("F3")
    game.screen.window("遊び方の設定")


def start_nomoves(game):
    game.keys("alt+g", "n")  # Game, deal number
    asking = game.box()
    game.screen.x("windowfocus", "--sync", asking)
    game.screen.x("key", "ctrl+a")
    game.screen.x("type", "--delay", "40", STUCK_DEAL)
    game.screen.x("key", "Return")
    game.box(besides=asking)  # the notice


STARTS = {"drag": start_drag, "deal": start_deal, "finale": start_finale, "question": start_question,
          "options": start_options, "nomoves": start_nomoves}


def close(game, how):
    if how.startswith("SIG"):
        game.proc.send_signal(getattr(signal, how))
    elif how == "close box":
        game.screen.close_box(game.wid)
    elif how == "Close button":
        game.toolbar_click(-34)
    else:
        game.keys(how)


def run_case(screen, exe, loop, how, limit):
    game = Game(screen, exe, loop)
    try:
        game.toolbar_click(290)  # Deal3: MEKURI 0 -> 1, to be saved
        time.sleep(0.5)
        STARTS[loop](game)
        time.sleep(1.0)
        if game.proc.poll() is not None:
            return "ended before the close:\n" + game.output()
        began = time.time()
        close(game, how)
        try:
            status = game.proc.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            return "still running %.0f s after the close" % limit
        took = time.time() - began
        if status != 0:
            return "exit status %d:\n%s" % (status, game.output())
        if game.stored("MEKURI") != "1":
            return "the changed setting was not saved (MEKURI=%s)" % game.stored("MEKURI")
        print("  %-12s ended in %.2f s, settings saved" % (how, took), flush=True)
        return None
    finally:
        game.kill()


def exit_limit(exe):
    """Seconds from the close to the end of the process: a sanitized build tears down slower."""
    sanitized = "libasan" in subprocess.run(["ldd", exe], capture_output=True, text=True).stdout
    return 3.0 if sanitized else 2.0


def main(exe, loop):
    limit = exit_limit(exe)
    work = tempfile.mkdtemp()
    os.chmod(work, 0o700)
    screen = Screen(work)
    failures = []
    try:
        print("closing during the %s:" % loop, flush=True)
        for how in CLOSES_DURING.get(loop, CLOSES):
            problem = run_case(screen, exe, loop, how, limit)
            if problem:
                print("  %-12s FAILED: %s" % (how, problem), flush=True)
                failures.append(how)
    finally:
        screen.close()
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("failed: " + ", ".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
