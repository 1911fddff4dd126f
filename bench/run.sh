#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: time from launch until the top-level window is mapped, for velmora
# and for a bare Qt window that reads the same cable files (the floor), alternately on one
# Xvfb server, with N = 0, 1000 and 10000 cable files. Prints medians and velmora / floor.
#   bench/run.sh [rounds]      (default 15 rounds per program and N)
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
. "$root/scripts/deps.sh"
velmora_install_deps xvfb xauth libx11-dev gcc python3
rounds=${1:-15}

build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELMORA_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target velmora barewindow velmora_translations >/dev/null
cc -O2 -o "$build/mapwatch" "$root/bench/mapwatch.c" -lX11

work=$(mktemp -d)
display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
sleep 1

printf '%-7s %12s %12s %8s\n' N velmora_s floor_s ratio
for n in 0 1000 10000; do
    prog="$work/prog$n"
    mkdir -p "$prog/cable"
    cp "$build/velmora" "$build/english.qm" "$prog/"
    python3 "$root/bench/gencables.py" "$prog/cable" "$n"
    # One unmeasured pair warms the page cache.
    "$build/mapwatch" 60 "$prog/velmora" >/dev/null
    "$build/mapwatch" 60 "$build/barewindow" "$prog/cable" >/dev/null
    : > "$work/v$n"; : > "$work/f$n"
    for _ in $(seq "$rounds"); do
        "$build/mapwatch" 60 "$prog/velmora" >> "$work/v$n"
        "$build/mapwatch" 60 "$build/barewindow" "$prog/cable" >> "$work/f$n"
    done
    python3 - "$n" "$work/v$n" "$work/f$n" <<'PY'
import statistics, sys
n, v, f = sys.argv[1], *(statistics.median(float(x) for x in open(p)) for p in sys.argv[2:])
print("%-7s %12.4f %12.4f %8.3f" % (n, v, f, v / f))
PY
done
