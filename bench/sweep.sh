#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sweep on an Xvfb server: a 10,001-point file parsed and transformed, the sweep window's
# first frame, the pointer's read-out.   bench/sweep.sh [rounds]   (default 40)
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
. "$root/scripts/deps.sh"
velmora_install_deps xvfb xauth
rounds=${1:-40}

build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELMORA_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target bench_sweep >/dev/null

display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
sleep 1
for run in 1 2 3; do
    "$build/bench_sweep" "$rounds"
done
