#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up against another build of the program, e.g. the previous release's: both started
# alternately on one Xvfb server, each from a portable folder with the same N cable files.
# Prints the medians and this tree's program / the other.
#   bench/against.sh <other velmora> [rounds] [N...]     (default 21 rounds, N = 10000)
set -euo pipefail
. "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/xvfb.sh"
velmora_install_deps libx11-dev gcc
other=$(readlink -f "$1")
rounds=${2:-21}
shift $(( $# < 2 ? $# : 2 ))
counts=("${@:-10000}")
bench_build velmora
cc -O2 -o "$build/mapwatch" "$root/bench/mapwatch.c" -lX11
work=$(mktemp -d)
bench_xvfb "rm -rf '$work'"

printf '%-7s %12s %12s %8s\n' N this_s other_s ratio
for n in "${counts[@]}"; do
    for which in this other; do
        mkdir -p "$work/$which$n/cable"
        python3 "$root/bench/gencables.py" "$work/$which$n/cable" "$n"
    done
    cp "$build/velmora" "$work/this$n/velmora"
    cp "$other" "$work/other$n/velmora"
    # One unmeasured pair warms the page cache.
    "$build/mapwatch" 60 "$work/this$n/velmora" >/dev/null
    "$build/mapwatch" 60 "$work/other$n/velmora" >/dev/null
    : > "$work/t$n"; : > "$work/o$n"
    for _ in $(seq "$rounds"); do
        "$build/mapwatch" 60 "$work/this$n/velmora" >> "$work/t$n"
        "$build/mapwatch" 60 "$work/other$n/velmora" >> "$work/o$n"
    done
    python3 - "$n" "$work/t$n" "$work/o$n" <<'PY'
import statistics, sys
n, t, o = sys.argv[1], *(statistics.median(float(x) for x in open(p)) for p in sys.argv[2:])
print("%-7s %12.4f %12.4f %8.3f" % (n, t, o, t / o))
PY
done
