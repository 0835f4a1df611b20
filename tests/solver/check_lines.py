#!/usr/bin/env python3
"""Replays mukur3-solve's winning lines on the Python reference model, and with
--python compares its verdicts with the model's own test solver.

    check_lines.py SOLVE --kind K --level L --seeds FIRST-LAST [--draw 1|3]
                   [--pairs month|13] [--budget-ms N] [--python NODES]

Every deal mukur3-solve calls winnable is dealt again on the model (the same
calendar second) and its line is played there move by move with the model's
'apply'; each move must be legal and the table must end clear. With --python,
tests/model/solver.py tries each deal too (draw one, pairs by 13 only, at most
NODES positions): mukur3-solve must never call a deal unwinnable that it
clears. Prints one line per deal and a summary; exits 1 on any disagreement.
"""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "model"))

from model import CommandError, Model  # noqa: E402
import solver as model_solver  # noqa: E402


def cleared(m, kind):
    count = m.count
    if kind == 0:
        return all(count[p] >= 12 for p in (2, 3, 4, 5))
    if kind == 1:
        return count[2] + count[3] >= 48
    return count[2] >= 48


def replay(kind, level, draw, pairs, seed, moves):
    """None when the line clears the model's table, else what went wrong."""
    m = Model()
    for line in ("kind %d" % kind, "set Level %d" % level, "set MEKURI %d" % (draw == 3),
                 "set SETCARD %d" % (pairs == "13"), "set bAnime 0", "clock %d" % seed, "newgame"):
        m.command(line)
    for i, move in enumerate(moves):
        try:
            m.command("apply " + move)
        except CommandError as e:
            return "move %d (%s): %s" % (i + 1, move, e)
    return None if cleared(m, kind) else "the table is not clear after the line"


def python_clears(kind, level, seed, nodes):
    try:
        model_solver.solve(kind, level, seed, max_nodes=nodes)
        return True
    except model_solver.NoSolution:
        return False


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("solve")
    ap.add_argument("--kind", type=int, choices=(0, 1, 2), required=True)
    ap.add_argument("--level", type=int, choices=range(7), required=True)
    ap.add_argument("--seeds", required=True)
    ap.add_argument("--draw", type=int, choices=(1, 3), default=1)
    ap.add_argument("--pairs", choices=("month", "13"), default="13")
    ap.add_argument("--budget-ms", type=int, default=2000)
    ap.add_argument("--python", type=int, metavar="NODES")
    args = ap.parse_args()
    if args.python and (args.draw != 1 or args.pairs != "13"):
        ap.error("the model's solver plays draw one with pairs by 13 only")

    out = subprocess.run([args.solve, "--kind", str(args.kind), "--level", str(args.level),
                          "--seeds", args.seeds, "--draw", str(args.draw), "--pairs", args.pairs,
                          "--budget-ms", str(args.budget_ms), "--line"],
                         capture_output=True, text=True, check=True).stdout
    failures = 0
    counts = {"replayed": 0, "python cleared": 0}
    for row in out.splitlines():
        head, _, line = row.partition(" line ")
        words = head.split()
        verdict, seed = words[0], int(words[2])
        note = ""
        if verdict == "winnable":
            problem = replay(args.kind, args.level, args.draw, args.pairs, seed, line.split("; "))
            counts["replayed"] += 1
            if problem:
                failures += 1
                note = "REPLAY FAILED: " + problem
            else:
                note = "line clears the model's table"
        if args.python:
            clears = python_clears(args.kind, args.level, seed, args.python)
            counts["python cleared"] += clears
            if clears and verdict == "unwinnable":
                failures += 1
                note += " DISAGREES: the model's solver clears it"
            else:
                note += "; model's solver: %s" % ("clears" if clears else "gives up")
        print("%s seed %d: %s" % (verdict, seed, note), flush=True)
    print("# %s; %d disagreements" % (", ".join("%s %d" % kv for kv in counts.items()), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
