#!/usr/bin/env python3
"""Writes the player's link order (player/boot_order.txt.gz) from a profile of a release player.

Usage: bench/boot/order.py PLAYER [OUT]

PLAYER is a release player of the current code linked in the command line's order (configured
with -DTAMBLIN_BOOT_ORDER=OFF). Runs it under callgrind for the three runs of pairs.py (the first
frame, the main menu, the built-in tour on a fresh data folder) and lists, one symbol a line, the
functions of the player's own code each run executes: the first frame's, then those the main menu
adds, then the tour's, each group in PLAYER's address order (which keeps a file's functions
together). Then the `typeid` names of the game's own named types, which the type registry's map
by C++ type compares as types register and are looked up (those of lambdas and of the standard
library are not read). The linker places the sections of those symbols first, in that order, so
the pages the boot touches are fewer and closer together; a symbol the code no longer has is
passed over, and code added since the profile lands after the listed code. Run it again when the
boot's code has moved on (a few minutes: the tour under callgrind).
"""
import gzip
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RUNS = [
    ["--session", os.path.join(HERE, "first_frame.session")],
    ["--session", os.path.join(HERE, "main_menu.session")],
    [],
]


def executed(player, args):
    """The mangled names of the player's own functions that the run executes."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no",
                        "--compress-strings=no", "--compress-pos=no",
                        "--callgrind-out-file=" + out, player, *args,
                        "--data-dir", os.path.join(folder, "data")],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        names, obj, me = set(), None, os.path.realpath(player)
        with open(out) as profile:
            for line in profile:
                if line.startswith("ob="):
                    obj = os.path.realpath(line[3:].strip())
                elif line.startswith("fn=") and obj == me:
                    names.add(line[3:].strip().split("'")[0])  # 'N marks a recursion depth
        return names


def main():
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    player = sys.argv[1]
    out = sys.argv[2] if len(sys.argv) == 3 else os.path.join(ROOT, "player", "boot_order.txt.gz")
    address = {}
    nm = subprocess.run(["nm", "--defined-only", player], capture_output=True, text=True,
                        check=True).stdout
    for line in nm.splitlines():
        parts = line.split()
        if len(parts) == 3:
            address.setdefault(parts[2], int(parts[0], 16))

    def in_address_order(names):
        return sorted((n for n in names if n in address), key=lambda n: address[n])

    order, seen = [], set()
    for args in RUNS:
        new = executed(player, args) - seen
        seen |= new
        order += in_address_order(new)
    local_or_standard = ("_ZTSZ", "_ZTSSt", "_ZTSNSt", "_ZTSN9__gnu_cxx")
    order += in_address_order(
        n for n in address if n.startswith("_ZTS") and not n.startswith(local_or_standard))
    # No time stamp, so the same profile writes the same bytes.
    with open(out, "wb") as raw, gzip.GzipFile(fileobj=raw, mode="wb", mtime=0) as file:
        file.write("".join(n + "\n" for n in order).encode())
    print(f"{out}: {len(order)} symbols")


if __name__ == "__main__":
    main()
