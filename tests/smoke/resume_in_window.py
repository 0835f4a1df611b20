#!/usr/bin/env python3
"""A game in progress over an exit, in the real window in an X server of its own.

F2 during a game asks before throwing it away, and No keeps the table. Closing the window keeps
the game; the next start asks, and Yes shows the same table; the kept game is gone from the file
then. A kept game declined is gone too, and a damaged one is dropped with a notice.

    resume_in_window.py GAME [SHOTS]    (SHOTS: a folder to keep the screenshots in)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from close_during_loop import Screen  # noqa: E402

CONF = ("[General]\nGAME=0\nLevel=0\nMEKURI=0\nPOPUP=0\nbAnime=0\nbWave=0\nX=10\nY=10\nW=640\nH=480\nTableScale=100\n")


class Game:
    def __init__(self, screen, exe, shots):
        self.screen, self.exe, self.shots = screen, exe, shots
        self.config = os.path.join(screen.work, "config")
        self.conf = os.path.join(self.config, "Tavik", "Mukur3.conf")
        self.proc = None

    def write_conf(self, text):
        shutil.rmtree(self.config, ignore_errors=True)
        os.makedirs(os.path.dirname(self.conf))
        with open(self.conf, "w") as f:
            f.write(text)

    def conf_text(self):
        with open(self.conf) as f:
            return f.read()

    def start(self):
        # A sanitized build: the system's D-Bus library leaks a buffer at every exit in an X session.
        suppressions = os.path.join(self.screen.work, "lsan.supp")
        with open(suppressions, "w") as f:
            f.write("leak:libdbus-1.so\n")
        lsan = ":".join(filter(None, [os.environ.get("LSAN_OPTIONS"), "suppressions=" + suppressions]))
        env = dict(self.screen.env, XDG_CONFIG_HOME=self.config, XDG_RUNTIME_DIR=self.screen.work,
                   LSAN_OPTIONS=lsan)
        self.log = open(os.path.join(self.screen.work, "game.log"), "w")
        self.proc = subprocess.Popen([self.exe], env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.wid = self.screen.window("Level")
        time.sleep(2.5)  # the splash lies over the window until the first tick of the timer

    def windows(self):
        """The visible windows of the program: the main window first, then any box."""
        try:
            found = self.screen.x("search", "--onlyvisible", "--pid", self.proc.pid).split()
        except subprocess.CalledProcessError:  # none
            found = []
        return [self.wid] + [w for w in found if w != self.wid]

    def wait_box(self, seconds=10):
        """The box the program shows, as soon as it is there."""
        end = time.time() + seconds
        while time.time() < end:
            boxes = [w for w in self.windows()[1:] if self.screen.geometry(w)[2] > 60]
            if boxes:
                time.sleep(0.5)  # drawn
                return boxes[0]
            time.sleep(0.2)
        raise AssertionError("no box appeared:\n" + self.output())

    def no_box(self):
        time.sleep(1.0)  # the question would have come at the first tick
        boxes = [w for w in self.windows()[1:] if self.screen.geometry(w)[2] > 60]
        if boxes:
            raise AssertionError("an unexpected box is open")

    def answer(self, box, key):
        self.screen.x("windowfocus", "--sync", box)
        self.screen.x("key", key)
        time.sleep(1.0)

    def click_stock(self):
        """A click on the stock, the first pile at the table's top left."""
        left, top, _, _ = self.screen.geometry(self.wid)
        self.screen.click(left + 56, top + 124)
        time.sleep(1.0)

    def keys(self, *names):
        self.screen.x("windowfocus", "--sync", self.wid)
        self.screen.x("key", "--delay", "60", *names)
        time.sleep(1.0)

    def shot(self, name):
        path = os.path.join(self.shots or self.screen.work, name + ".png")
        subprocess.run(["import", "-window", "root", path], env=self.screen.env, check=True)
        return path

    def table(self, name):
        """The pixels of the table: the main window below its toolbar, above its status bar."""
        path = self.shot(name)
        left, top, width, height = self.screen.geometry(self.wid)
        crop = "%dx%d+%d+%d" % (width, height - 120, left, top + 70)
        return subprocess.run(["convert", path, "-crop", crop, "+repage", "rgb:-"], check=True,
                              capture_output=True).stdout

    def close(self):
        self.screen.close_box(self.wid)
        status = self.proc.wait(timeout=10)
        if status != 0:
            raise AssertionError("exit status %d:\n%s" % (status, self.output()))

    def output(self):
        with open(self.log.name) as f:
            return f.read()[-2000:]

    def played(self):
        """The games of Game1, level A, draw one counted in the statistics."""
        found = re.search(r"^Game1-A-1=(\d+) ", self.conf_text(), re.M)
        return int(found.group(1)) if found else 0

    def kill(self):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def check(condition, what):
    if not condition:
        raise AssertionError(what)
    print("  ok: " + what, flush=True)


def run(game):
    game.write_conf(CONF)
    game.start()
    game.no_box()
    empty = game.table("empty")
    game.keys("F2")
    check(game.table("fresh") != empty, "F2 deals on an empty table without a question")
    game.click_stock()
    dealt = game.table("dealt")
    game.keys("F2")
    box = game.wait_box()
    game.shot("discard_question")
    game.answer(box, "n")
    check(game.table("kept") == dealt, "No to the discard question keeps the table")
    game.close()
    check("[Resume]" in game.conf_text(), "closing during a game keeps it in the settings file")

    game.start()
    box = game.wait_box()
    game.shot("resume_question")
    game.answer(box, "y")
    check(game.table("resumed") == dealt, "Yes shows the same table again")
    check("[Resume]" in game.conf_text(), "the resumed game is kept again as it goes on")
    game.close()

    game.start()
    game.answer(game.wait_box(), "n")
    check(game.table("declined") == empty, "No leaves the table empty")
    check("[Resume]" not in game.conf_text(), "the declined game is gone from the file")
    game.close()
    check("[Resume]" not in game.conf_text(), "nothing kept when no game was in progress")

    # Every move is kept at once: a game killed hard comes back too.
    game.start()
    game.no_box()
    game.keys("F2")
    game.click_stock()
    before_kill = game.table("before_kill")
    game.kill()
    check("[Resume]" in game.conf_text(), "a game killed hard is in the settings file")
    game.start()
    game.answer(game.wait_box(), "y")
    check(game.table("resumed_after_kill") == before_kill, "the game killed hard comes back as it was")
    game.kill()
    game.start()
    game.answer(game.wait_box(), "n")
    game.close()
    check("[Resume]" not in game.conf_text(), "a declined game leaves nothing kept")

    # A game thrown away for a new deal is gone from the file at once, and counted as lost: a kill
    # during the next deal (animated, fast) does not bring it back.
    game.write_conf(game.conf_text().replace("bAnime=0", "bAnime=1\nAnimeSpeed=1"))
    game.start()
    game.no_box()
    game.keys("F2")
    time.sleep(4)  # dealt
    game.click_stock()
    check("[Resume]" in game.conf_text(), "the game in progress is kept")
    played = game.played()
    game.keys("F2")
    game.answer(game.wait_box(), "y")
    game.kill()
    text = game.conf_text()
    check("[Resume]" not in text, "a game thrown away is gone at once, even killed during the next deal")
    check(game.played() == played + 1, "the game thrown away is counted as lost")
    game.write_conf(text.replace("bAnime=1\nAnimeSpeed=1", "bAnime=0"))

    text = game.conf_text()
    game.write_conf(text + "\n[Resume]\nKind=9\nLevel=0\n")
    game.start()
    box = game.wait_box()
    game.shot("damaged_notice")
    game.answer(box, "Return")
    check(game.table("damaged") == empty, "a damaged game is not played")
    check("[Resume]" not in game.conf_text(), "a damaged game is dropped")
    game.close()


def main(exe, shots=None):
    work = tempfile.mkdtemp()
    os.chmod(work, 0o700)
    if shots:
        os.makedirs(shots, exist_ok=True)
    screen = Screen(work)
    game = Game(screen, exe, shots)
    try:
        run(game)
    except AssertionError as problem:
        print("FAILED: %s" % problem, flush=True)
        return 1
    finally:
        game.kill()
        screen.close()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
