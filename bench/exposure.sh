#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The exposure window's table: fourteen bands through a line of three pieces, recomputed
# as after any change in the window.   bench/exposure.sh [rounds]   (default 2000)
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
. "$root/scripts/deps.sh"
velmora_install_deps python3
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELMORA_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target bench_exposure >/dev/null
for run in 1 2 3; do
    "$build/bench_exposure" "${1:-2000}"
done
