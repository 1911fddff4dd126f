#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the same commands through two builds of the program (the Linux one and the Windows
one under Wine) and compares what they print as JSON: every text equal, every number the
same to 1e-12 (relative, or absolute below 1), every null and infinity in the same place.
Three kinds of figure are only as exact as their computation can be, whatever the maths
library: the place of a largest voltage or current (a maximum's place is known to the
square root of the rounding, 1e-7 of the line), the tuner's parts (solved until the match
is exact to 1e-9 ohm: 1e-10), and an SWR, whose rounding grows with the SWR itself.

    samefigures.py LINUX_PROGRAM "WINDOWS_RUNNER WINDOWS_PROGRAM" WORK_FOLDER

A sweep is read from a file this script writes (a resonant antenna in RI form), and from
every .s1p of ../shared/realfiles where that folder is there (analysers' files, not ours).
"""
import json
import math
import os
import shlex
import subprocess
import sys

TOLERANCE = 1e-12


def sweep_file(path):
    """A dipole near its resonance at 14.1 MHz, 201 points, Touchstone RI."""
    lines = ["! a series RLC near 14.1 MHz", "# MHz Z RI R 50"]
    for i in range(201):
        f = 13.0 + 2.5 * i / 200
        w = 2 * math.pi * f * 1e6
        x = w * 2.2e-6 - 1 / (w * 57.9e-12)
        r = 60 + 0.5 * (f - 14.1)
        lines.append("%.6f %.6f %.6f" % (f, r, x))
    with open(path, "w", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def tolerance(where, value):
    key = where.rsplit("/", 1)[-1]
    if "_from_" in key and key.endswith("_m"):
        return 1e-7
    if key.endswith("_uh") or key.endswith("_pf"):
        return 1e-10
    if key.startswith("swr"):
        return TOLERANCE * max(1.0, abs(value))
    return TOLERANCE


def differences(a, b, where=""):
    if isinstance(a, dict) and isinstance(b, dict):
        if a.keys() != b.keys():
            yield "%s: keys %s in one only" % (where, sorted(a.keys() ^ b.keys()))
            return
        for key in a:
            yield from differences(a[key], b[key], where + "/" + key)
    elif isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            yield "%s: %d items against %d" % (where, len(a), len(b))
            return
        for i, (x, y) in enumerate(zip(a, b)):
            yield from differences(x, y, "%s[%d]" % (where, i))
    elif isinstance(a, (int, float)) and isinstance(b, (int, float)) and not isinstance(a, bool):
        if math.isinf(a) or math.isinf(b) or math.isnan(a) or math.isnan(b):
            if not (a == b or (math.isnan(a) and math.isnan(b))):
                yield "%s: %r against %r" % (where, a, b)
        elif abs(a - b) > tolerance(where, a) * max(1.0, abs(a), abs(b)):
            yield "%s: %r against %r" % (where, a, b)
    elif a != b:
        yield "%s: %r against %r" % (where, a, b)


def run(program, args):
    """The exit code, and the JSON printed (or the message, on a refusal)."""
    done = subprocess.run(program + args, capture_output=True, timeout=300)
    if done.returncode != 0:
        return done.returncode, done.stderr.decode("utf-8", "replace").strip()
    return 0, json.loads(done.stdout.decode("utf-8").replace("\r\n", "\n"))


def main():
    linux = shlex.split(sys.argv[1])
    windows = shlex.split(sys.argv[2])
    work = sys.argv[3]
    os.makedirs(work, exist_ok=True)
    sweep = os.path.join(work, "resonance.s1p")
    sweep_file(sweep)
    commands = [
        ["loss", "rg-58-u", "-l", "30", "-f", "14.2", "-p", "100", "--swr", "2"],
        ["loss", "--piece", "part:0.4:switch", "--piece", "rg-213-u:25", "--piece", "rg-58-u:2",
         "-f", "28.5", "-p", "750", "--swr", "3", "--swr-at-transmitter"],
        ["bands", "aircell-7", "-l", "33.3", "--swr", "1.7"],
        ["compare", "-f", "145", "-l", "20", "--swr", "1.5"],
        ["impedance", "rg-58-u", "-l", "30", "-f", "14.2", "--load", "25-40j"],
        ["impedance", "lmr-400", "-l", "17", "-f", "7.1", "--load", "0.01-99j"],
        ["impedance", "rg-58-u", "-l", "12", "-f", "21.2", "--input", "70+15j"],
        ["tuner", "rg-58-u", "-l", "30", "-f", "3.6", "--r", "12", "--x", "-300"],
        ["tuner", "--no-line", "-f", "4.2899", "--r", "4.696", "--x", "-2109.987", "--q-coil", "50",
         "--q-cap", "1000", "--c-max", "1000"],
        ["tuner", "lmr-400", "-l", "20", "-f", "14.2", "--r", "300", "--x", "200",
         "--network", "t", "--place", "both"],
        ["sweep", sweep, "rg-58-u", "-l", "10"],
        ["geometry", "coax", "--d", "1.0", "--D", "4.7", "--dielectric", "foam-pe"],
    ]
    real = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shared", "realfiles")
    if os.path.isdir(real):
        found = sorted(os.path.join(d, f) for d, _, files in os.walk(real) for f in files
                       if f.lower().endswith(".s1p"))
        for path in found[:6]:
            commands.append(["sweep", path, "rg-58-u", "-l", "10", "--measured-at", "transmitter"])
    failed = 0
    for args in commands:
        code, a = run(linux, args + ["--json"])
        windows_code, b = run(windows, args + ["--json"])
        if code != 0 or windows_code != 0:
            # Only a real file may be refused, and then by both builds alike.
            if args[0] != "sweep" or args[1] == sweep or code != windows_code:
                raise SystemExit("%s: exit %d on Linux (%s), %d on Windows (%s)"
                                 % (" ".join(args), code, a if code else "", windows_code, b if windows_code else ""))
            print("%-8s %s: refused by both" % (args[0], os.path.basename(args[1])))
            continue
        found = list(differences(a, b))
        print("%-8s %s: %s" % (args[0], " ".join(os.path.basename(x) for x in args[1:]),
                              "the same" if not found else "%d differences" % len(found)))
        for line in found[:10]:
            print("    " + line)
        failed += bool(found)
    if failed:
        raise SystemExit("%d of %d commands differ" % (failed, len(commands)))
    print("all %d commands give the same figures to %g" % (len(commands), TOLERANCE))


if __name__ == "__main__":
    main()
