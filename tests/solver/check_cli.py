#!/usr/bin/env python3
"""mukur3-solve refuses what it cannot take, saying why, and never wraps a number into another deal.

usage: check_cli.py MUKUR3_SOLVE
"""
import os
import subprocess
import sys

solve = sys.argv[1]
BASE = ["--kind", "0", "--level", "0"]
# The most --max-mb takes: the machine's memory, as the tool reads it.
MEMORY_MB = os.sysconf("SC_PHYS_PAGES") * os.sysconf("SC_PAGE_SIZE") >> 20
# (arguments, exit status, what the first line of standard error, or of the output for status 0, must hold)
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
    (BASE + ["--seeds", "4294967294-4294967295"], 0, "seed 4294967294 "),
    (BASE + ["--seeds", "9-3"], 2, "--seeds runs backwards, LAST below FIRST: 9-3"),
    (BASE + ["--seeds", "9"], 2, "bad value for --seeds: 9 (FIRST-LAST)"),
    (BASE + ["--seeds", "0-100000001"], 2, "--seeds spans more than 100000001 deals: 0-100000001"),
    (BASE + ["--seed", "1", "--seeds", "2-3"], 2, "only one --seed or --seeds: --seeds 2-3"),
    # A budget past the machine's memory used to abort on the search's reservation.
    (BASE + ["--seed", "0", "--max-mb", str(MEMORY_MB)], 0, "seed 0 "),
    (BASE + ["--seed", "0", "--max-mb", str(MEMORY_MB + 1)], 2,
     "--max-mb out of range 1..%d (the machine's memory): %d" % (MEMORY_MB, MEMORY_MB + 1)),
    (BASE + ["--seed", "0", "--max-mb", str(2**64)], 2, "--max-mb out of range 1..%d" % MEMORY_MB),
    (BASE + ["--seed", "0", "--max-mb", "0"], 2, "--max-mb out of range 1..%d" % MEMORY_MB),
    # The search compares the budget in nanoseconds: one that wrapped there stopped at once on "time".
    (["--kind", "0", "--level", "6", "--seed", "1", "--budget-ms", "9223372036854"], 0, "stop positions"),
    (BASE + ["--seed", "0", "--budget-ms", "9223372036855"], 2,
     "--budget-ms out of range 1..9223372036854 (as far as the clock counts): 9223372036855"),
    (BASE + ["--seed", "0", "--budget-ms", "0"], 2, "--budget-ms out of range 1..9223372036854"),
    (BASE + ["--seed", "0", "--max-positions", "-1"], 2,
     "--max-positions out of range 1..18446744073709551615: -1"),
    (BASE + ["--seed", "0", "--max-positions", str(2**64)], 2,
     "--max-positions out of range 1..18446744073709551615: 18446744073709551616"),
    (BASE + ["--seed", "0", "--jobs", "257"], 2, "--jobs out of range 1..256: 257"),
    (BASE + ["--seed", "0", "--pairs", "12"], 2, "bad value for --pairs: 12"),
    # Words that are no option, or an option without its value, each refused as what it is.
    (BASE + ["--seed", "0", "--x"], 2, "unknown option: --x"),
    (BASE + ["--seed", "0", "foo"], 2, "unexpected argument: foo"),
    (BASE + ["--seed", "0", "--jobs"], 2, "missing value for --jobs"),
    (BASE, 2, "--kind, --level and --seed or --seeds are required"),
    (["--help"], 0, "usage: mukur3-solve"),
    (BASE + ["--seed", "0", "--help"], 0, "usage: mukur3-solve"),
]

failures = []
for args, status, said in CASES:
    # The limit first, so that a case's last word is the last on the line.
    run = subprocess.run([solve, "--max-positions", "20000", *args], capture_output=True, text=True,
                         timeout=120)
    said_on, quiet = (run.stderr, run.stdout) if status else (run.stdout, run.stderr)
    first = (said_on.splitlines() or [""])[0]
    # A refusal solves nothing, and a run or the usage says nothing on standard error.
    if run.returncode != status or said not in first or quiet:
        failures.append("%s: exit %d, %r, other stream %r (wanted exit %d and %r)"
                        % (" ".join(args), run.returncode, first, quiet[:200], status, said))
print("\n".join(failures) or "%d cases as expected" % len(CASES))
sys.exit(1 if failures else 0)
