#!/usr/bin/env python3
"""Clicks as a hand makes them, in the real window in an X server of its own.

    clicks_in_window.py EXE wobble|double|double-animated

wobble: Game1 is played by mouse (moves found by the model's solver for a deal a frozen clock
fixes) up to the first card it sends home; a click does it instead of the double click, its pointer
moving 2 px between press and release, and the card must still go: the pixels of its pile and of
the foundation change.

double, double-animated: the same game is played to its last card, which is sent home by a double
click, the animation off or turned on just before (its flight lets the second click wait in the
queue). Neither click may break the finale: no play-again question for three seconds. A click on
the table's corner then breaks it, and the question must come over the empty table: the view
outside the question's box is what it is once the question is answered No.
"""

import copy
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from clear_in_window import (Game, Screen, actions, header_model, mouse_lines, pile_at, run_on,  # noqa: E402
                             solver)

QUESTION = "クリア"


def write_config(config):
    os.makedirs(os.path.join(config, "Tavik"), exist_ok=True)
    with open(os.path.join(config, "Tavik", "Mukur3.conf"), "w") as f:
        # At 100%: the checks compare the screen's pixels with the table's units one for one.
        f.write("[General]\nGAME=0\nLevel=0\nMEKURI=0\nSETCARD=1\nbAnime=0\nbWave=0\nX=10\nY=10\nW=900\nH=740\nTableScale=100\n")


def pixels(path, rect):
    """The raw RGB bytes of a rectangle (left, top, right, bottom) of a screenshot."""
    left, top, right, bottom = rect
    return subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top),
                           "+repage", "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout


def on_screen(game, r):
    """A view rectangle in screen coordinates."""
    return (game.origin[0] + r[0], game.origin[1] + r[1], game.origin[0] + r[2], game.origin[1] + r[3])


def finale_of(lines):
    """The finale the model's clear draws at the end of the script."""
    m = header_model(lines)
    for verb, args, queued in actions(lines):
        for line in mouse_lines(verb, args, queued):
            m.command(line)
    clears = [e["clear"] for e in m.events if "clear" in e]
    return clears[-1] if clears else None


def deal(screen, exe, config, pick):
    """A started game on the first clock whose solved deal `pick` accepts; (game, lines, view)."""
    game = Game(screen, exe, config, 1, scale=1.0)
    view = game.view()
    for clock in range(1, 60):
        try:
            lines = solver.solve(0, 0, clock, view)
        except solver.NoSolution:
            continue
        if pick(lines):
            break
    else:
        raise AssertionError("no deal found that the solver clears")
    if clock != 1:  # the deal is the clock's at F2: start again on the chosen one
        game.kill()
        game = Game(screen, exe, config, clock, scale=1.0)
        game.view()
    print("view %dx%d, deal of clock %d" % (view + (clock,)), flush=True)
    game.focus()
    game.key("F2")
    time.sleep(0.5)
    return game, lines


def play(game, m, steps):
    for verb, args, queued in steps:
        if verb == "stock":
            r = m.pile_rect[0]
            game.press(r[0] + 30, r[1] + 50, [])
        elif verb == "dblclick":
            # A click sends the card home as well; a double click's second click would send the
            # next card too when it fits, and the game would end a move early.
            game.press(args[0], args[1], [])
        else:
            game.press(args[1], args[2], queued)
        run_on(m, mouse_lines(verb, args, queued))


def check_wobble(screen, exe, work):
    game, lines = deal(screen, exe, os.path.join(work, "config"), lambda lines: True)
    try:
        m = header_model(lines)
        steps = actions(lines)
        # The solver sends cards home by double clicks; the first is made a single click instead.
        for n, (verb, args, queued) in enumerate(steps):
            if verb == "dblclick":
                break
            play(game, m, [(verb, args, queued)])
        else:
            raise AssertionError("the solver's game sends no card home")
        x, y = args
        origin = pile_at(m, x, y)
        probe = copy.deepcopy(m)
        run_on(probe, ["press %d %d %d" % (origin, x, y)])
        target = next(p for p in range(2, 6) if probe.count[p] > m.count[p])
        areas = [on_screen(game, m.card_rect(origin, -1)), on_screen(game, m.pile_rect[target])]
        time.sleep(0.5)
        before = os.path.join(work, "before.png")
        screen.shot(before)
        print("step %d: a click on pile %d released 2 px off, for foundation %d" % (n, origin, target), flush=True)
        game.press(x, y, [("up", x + 2, y - 1)])
        time.sleep(1.0)
        after = os.path.join(work, "after.png")
        screen.shot(after)
        for area, name in zip(areas, ("the clicked pile", "the foundation")):
            if pixels(before, area) == pixels(after, area):
                raise AssertionError("the click moved nothing: %s did not change" % name)
        return 0
    finally:
        game.kill()


def check_double(screen, exe, work, animated):
    # Not the burst, which nothing breaks and which ends at once.
    game, lines = deal(screen, exe, os.path.join(work, "config"), lambda lines: finale_of(lines) not in (None, 2))
    try:
        m = header_model(lines)
        steps = actions(lines)
        began = time.time()
        play(game, m, steps[:-1])
        print("played %d steps in %.0f s" % (len(steps) - 1, time.time() - began), flush=True)
        last = [p for p in [1] + list(range(6, 13)) if m.count[p]]
        assert len(last) == 1 and m.count[last[0]] == 1, "more than the last card is left"
        card = m.card_rect(last[0], -1)
        time.sleep(1.0)  # the last move's second click is spent
        if animated:
            left, top = game.left, game.origin[1] - 36
            game.screen.x("mousemove", left + 226, top + 17)  # the toolbar's Anim toggle
            game.screen.x("click", "1")
            time.sleep(0.5)
            with open(os.path.join(work, "config", "Tavik", "Mukur3.conf")) as f:
                assert "bAnime=1" in f.read().split(), "the Anim toggle was not pressed"
            game.focus()
        shots = os.environ.get("CLICKS_SHOTS")  # a folder for pictures of a run that goes astray
        if shots:
            screen.shot(os.path.join(shots, "before-double-click.png"))
        game.double_click(card[0] + 30, card[1] + 50)
        waited = time.time()
        while time.time() - waited < 3.0:
            if screen.window_named(QUESTION):
                if shots:
                    screen.shot(os.path.join(shots, "broken.png"))
                raise AssertionError("the winning double click broke the finale off after %.1f s"
                                     % (time.time() - waited))
            time.sleep(0.2)
        for tick in range(600):
            if screen.window_named(QUESTION):
                break
            if tick % 20 == 0:
                game.click_corner()
            time.sleep(0.1)
        else:
            if shots:
                screen.shot(os.path.join(shots, "no-question.png"))
            raise AssertionError("the play-again question never came")
        time.sleep(0.5)
        asked = os.path.join(work, "asked.png")
        screen.shot(asked)
        box = screen.x("search", "--onlyvisible", "--name", QUESTION).split()[0]
        geo = dict(line.split("=") for line in screen.x("getwindowgeometry", "--shell", box).split())
        bx, by, bw, bh = int(geo["X"]), int(geo["Y"]), int(geo["WIDTH"]), int(geo["HEIGHT"])
        game.key("Escape")  # No: the table stays empty
        time.sleep(1.0)
        empty = os.path.join(work, "empty.png")
        screen.shot(empty)
        view = on_screen(game, (0, 0, m.view_rect[2], m.view_rect[3]))
        # Above, below, left and right of the box (its frame and shadow give it 30 px more).
        parts = [(view[0], view[1], view[2], max(view[1], by - 30)),
                 (view[0], min(view[3], by + bh + 30), view[2], view[3]),
                 (view[0], view[1], max(view[0], bx - 30), view[3]),
                 (min(view[2], bx + bw + 30), view[1], view[2], view[3])]
        for part in parts:
            if part[2] > part[0] and part[3] > part[1] and pixels(asked, part) != pixels(empty, part):
                raise AssertionError("the question came over cards the finale left on the table %s" % (part,))
        return 0
    finally:
        game.kill()


def main(exe, mode):
    work = tempfile.mkdtemp()
    screen = Screen(work)
    write_config(os.path.join(work, "config"))
    try:
        if mode == "wobble":
            return check_wobble(screen, exe, work)
        return check_double(screen, exe, work, mode == "double-animated")
    finally:
        screen.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
