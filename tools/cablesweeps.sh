#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sweeps of a cable as an analyser measures it for "Aus Messung..." / velmora measure: 20 m
# of RG-213/U from 1 to 60 MHz, the far end open (1 TOhm) and shorted (1 nOhm), made with the
# line model (velmora sweep --measured-at antenna --output), not typed in.
#   tools/cablesweeps.sh <velmora> <cable folder> <output folder>
# writes rg213-open.s1p and rg213-short.s1p into the output folder.
set -euo pipefail
velmora=$1 cables=$2 out=$3
mkdir -p "$out"
for end in open short; do
    python3 - "$out/far-$end.csv" "$end" <<'PY'
import sys
r = 1e12 if sys.argv[2] == "open" else 1e-9
with open(sys.argv[1], "w") as fh:
    fh.write("Frequency (MHz),R,X\n")
    for i in range(1181):
        fh.write("%.2f,%g,0\n" % (1 + i * 0.05, r))
PY
    "$velmora" sweep "$out/far-$end.csv" rg-213-u -l 20 --vf 0.66 --measured-at antenna --cable-folder "$cables" \
        --output "$out/rg213-$end.s1p" > /dev/null
done
echo "$out/rg213-open.s1p $out/rg213-short.s1p"
