#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A real-looking analyser sweep for the README's picture: a 40 m dipole (a series resonance
# at 7.1 MHz, 65 ohm, Q 12, its resistance growing with frequency as a dipole's does),
# measured in the shack through 30 m of RG-58/U. The antenna's impedance is written as CSV;
# the line model (velmora sweep --measured-at antenna --output) turns it into what the
# analyser reads at the transmitter end.
#   tools/dipole.sh <velmora> <cable folder> <output folder>
# writes dipole-antenna.csv and dipole-shack.s1p into the output folder.
set -euo pipefail
velmora=$1 cables=$2 out=$3
mkdir -p "$out"
python3 - "$out/dipole-antenna.csv" <<'PY'
import sys
f0, r0, q = 7.1, 65.0, 12.0
with open(sys.argv[1], "w") as fh:
    fh.write("Frequency (Hz),R,X\n")
    for i in range(601):
        f = 6.8 + i * 0.001
        r = r0 * (f / f0) ** 2
        x = r0 * q * (f / f0 - f0 / f)
        fh.write("%d,%.4f,%.4f\n" % (round(f * 1e6), r, x))
PY
"$velmora" sweep "$out/dipole-antenna.csv" rg-58-u -l 30 --measured-at antenna --cable-folder "$cables" \
    --output "$out/dipole-shack.s1p" > /dev/null
echo "$out/dipole-shack.s1p"
