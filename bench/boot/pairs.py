#!/usr/bin/env python3
"""Whole-process boot figures of two player binaries, run in turn (A B A B ...) on one core.

Usage: bench/boot/pairs.py [--pairs N] [--cpu C] PLAYER_A PLAYER_B

Three runs: the first frame and the main menu (the sessions beside this file) and the built-in
tour (each run on a fresh data folder, the player's default). For each binary it prints the
median processor time (user + system) and the
median peak resident set; then the median of the ratios A / B taken pair by pair, which holds
while a shared machine's speed drifts. Run it on a release build.
"""
import argparse
import os
import statistics
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RUNS = [
    ("first frame", ["--session", os.path.join(HERE, "first_frame.session")]),
    ("main menu", ["--session", os.path.join(HERE, "main_menu.session")]),
    ("tour", []),
]


def run_once(player, args, cpu):
    # The peak is GNU time's reading of the player alone (a process's peak counts the pages of the
    # process it was forked from, which for us is this interpreter); the processor time is the
    # kernel's accounting in microseconds (GNU time prints hundredths), GNU time's own included.
    with tempfile.NamedTemporaryFile("r") as out:
        command = ["/usr/bin/time", "-o", out.name, "-f", "%M", player, *args]
        if cpu is not None:
            command = ["taskset", "-c", str(cpu), *command]
        proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(proc.pid, 0)
        if os.waitstatus_to_exitcode(status) != 0:
            raise SystemExit(f"{player} {' '.join(args)} failed ({status})")
        peak_kib = out.read().split()[-1]
    return usage.ru_utime + usage.ru_stime, int(peak_kib) / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pairs", type=int, default=7)
    parser.add_argument("--cpu", type=int, default=None, help="the core to pin each run to")
    parser.add_argument("a")
    parser.add_argument("b")
    opts = parser.parse_args()
    print(f"{'run':12} {'A cpu ms':>9} {'A MiB':>7} {'B cpu ms':>9} {'B MiB':>7} {'A/B cpu':>8}")
    for name, args in RUNS:
        figures = {"a": [], "b": []}
        for player in (opts.a, opts.b):  # one warm-up each
            run_once(player, args, opts.cpu)
        for _ in range(opts.pairs):
            figures["a"].append(run_once(opts.a, args, opts.cpu))
            figures["b"].append(run_once(opts.b, args, opts.cpu))
        med = {k: (statistics.median(c for c, _ in v), statistics.median(m for _, m in v))
               for k, v in figures.items()}
        ratio = statistics.median(a[0] / b[0] for a, b in zip(figures["a"], figures["b"]))
        print(f"{name:12} {med['a'][0] * 1000:9.1f} {med['a'][1]:7.1f} "
              f"{med['b'][0] * 1000:9.1f} {med['b'][1]:7.1f} {ratio:8.2f}")


if __name__ == "__main__":
    main()
