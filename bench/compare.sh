#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The comparison window and the editor's chart with 1,000 cable files, on an Xvfb server:
#   bench/compare.sh [cables] [rounds]      (default 1000 cables, 200 rounds)
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
. "$root/scripts/deps.sh"
velmora_install_deps xvfb xauth python3
count=${1:-1000}
rounds=${2:-200}

build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELMORA_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target bench_compare >/dev/null

work=$(mktemp -d)
display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
sleep 1
python3 "$root/bench/gencables.py" "$work/cable" "$count"
# The first frame is measured once per start: five starts.
for run in 1 2 3 4 5; do
    "$build/bench_compare" "$work/cable" "$rounds" | if [ "$run" = 1 ]; then cat; else grep 'first frame'; fi
done
