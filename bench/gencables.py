#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes N plausible cable files, as the program writes them, into a folder."""
import math
import os
import random
import sys

def main():
    folder, count = sys.argv[1], int(sys.argv[2])
    os.makedirs(folder, exist_ok=True)
    rnd = random.Random(4711)
    freqs = [1.8, 3.6, 7.1, 14.2, 28.5, 50.5, 145, 435, 1270, 2400]
    makers = ["Messi & Paoloni", "SSB-Electronic", "Belden", "Times Microwave", "Müller Kabel"]
    for n in range(count):
        k1 = rnd.uniform(0, 0.004)
        k2 = rnd.uniform(5e-6, 1e-4)
        k3 = rnd.uniform(0.002, 0.03)
        keys = {
            "name": "Cable %05d" % n,
            "manufacturer": rnd.choice(makers),
            "dealer": "\"Funk, Kabel & Co\"",
            "remarks": "Datenblatt %d\\nNominal values" % (2000 + n % 25),
            "k1": repr(k1), "k2": repr(k2), "k3": repr(k3),
            "error": repr(rnd.uniform(0, 0.5)),
        }
        for i, f in enumerate(freqs):
            keys["f%d" % i] = repr(f)
            keys["d%d" % i] = "%.2f" % (100 * (k1 + k2 * f + k3 * math.sqrt(f)))
        with open(os.path.join(folder, "c%05d.cbl" % n), "w", encoding="utf-8") as fh:
            fh.write("[General]\n")
            for key in sorted(keys):
                fh.write("%s=%s\n" % (key, keys[key]))

if __name__ == "__main__":
    main()
