#!/usr/bin/env python3
"""Runs a clear script through mukur3-sim: the run must succeed, its last
events answer must hold exactly one clear, as the last thing that happened,
and the table must hold all 48 cards off the stock and waste.

    check_clear.py SIM SCRIPT
"""

import json
import subprocess
import sys


def main(sim, script):
    with open(script) as f:
        text = f.read()
    p = subprocess.run([sim], input=text, capture_output=True, text=True, timeout=120)
    if p.returncode != 0:
        print("sim exited with %d\n%s%s" % (p.returncode, p.stdout[-2000:], p.stderr[-2000:]))
        return 1
    answers = [json.loads(line) for line in p.stdout.splitlines()]
    events = [a["events"] for a in answers if "events" in a]
    if not events:
        print("no events answer")
        return 1
    clears = [i for i, e in enumerate(events[-1]) if "clear" in e]
    if clears != [len(events[-1]) - 1]:
        print("expected one clear, last in the last events: %r" % events[-1][-5:])
        return 1
    if not 0 <= events[-1][clears[0]]["clear"] <= 5:
        print("finale out of range: %r" % events[-1][clears[0]])
        return 1
    states = [a for a in answers if "piles" in a]
    piles = states[-1]["piles"]
    if sum(len(p) for p in piles) != 48 or piles[0] or piles[1]:
        print("the cleared table does not hold all 48 cards off the stock: %r" % piles)
        return 1
    print("cleared, finale %d" % events[-1][clears[0]]["clear"])
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
