#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The antenna: NEC-2 on the bands of a 40 m doublet, and its ladder line's length chart of
# 100 lengths on the nine HF bands.   bench/antenna.sh [rounds]   (default 5)
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
. "$root/scripts/deps.sh"
velmora_install_deps python3
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELMORA_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target bench_antenna >/dev/null
for run in 1 2 3; do
    "$build/bench_antenna" "${1:-5}"
done
