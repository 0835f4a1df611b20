#!/usr/bin/env python3
"""mukur3-solve refuses what it cannot take, saying why, and never wraps a number into another deal.

usage: check_cli.py MUKUR3_SOLVE
"""
import subprocess
import sys

solve = sys.argv[1]
BASE = ["--kind", "0", "--level", "0"]
# (arguments, exit status, what the first line of standard error or output must hold)
CASES = [
    (BASE + ["--seed", "4294967295"], 0, "seed 4294967295 "),
    (BASE + ["--seed", "0"], 0, "seed 0 "),
    (BASE + ["--seed", "4294967296"], 2, "--seed out of range 0..4294967295: 4294967296"),
    (BASE + ["--seed", "-1"], 2, "--seed out of range 0..4294967295: -1"),
    (BASE + ["--seed", "99999999999999999999999"], 2, "--seed out of range 0..4294967295"),
    (BASE + ["--seeds", "-5-5"], 2, "--seeds out of range 0..4294967295: -5"),
    (BASE + ["--seeds", "4294967290-4294967296"], 2, "--seeds out of range 0..4294967295: 4294967296"),
    (["--kind", "3", "--level", "0", "--seed", "1"], 2, "--kind out of range 0..2: 3"),
    (["--kind", "0", "--level", "7", "--seed", "1"], 2, "--level out of range 0..6: 7"),
    (["--kind", "0", "--level", "-1", "--seed", "1"], 2, "--level out of range 0..6: -1"),
    (BASE + ["--seed", "0x10"], 2, "bad value for --seed: 0x10"),
]

failures = []
for args, status, said in CASES:
    run = subprocess.run([solve, *args, "--max-positions", "20000"], capture_output=True, text=True, timeout=120)
    first = ((run.stderr if status else run.stdout).splitlines() or [""])[0]
    if run.returncode != status or said not in first:
        failures.append("%s: exit %d, %r (wanted exit %d and %r)" % (" ".join(args), run.returncode, first,
                                                                     status, said))
print("\n".join(failures) or "%d cases as expected" % len(CASES))
sys.exit(1 if failures else 0)
