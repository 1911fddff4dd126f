#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The comparison window and the editor's chart with 1,000 cable files, on an Xvfb server:
#   bench/compare.sh [cables] [rounds]      (default 1000 cables, 200 rounds)
set -euo pipefail
. "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/xvfb.sh"
count=${1:-1000}
rounds=${2:-200}
bench_build bench_compare
work=$(mktemp -d)
bench_xvfb "rm -rf '$work'"
python3 "$root/bench/gencables.py" "$work/cable" "$count"
# The first frame is measured once per start: five starts.
for run in 1 2 3 4 5; do
    "$build/bench_compare" "$work/cable" "$rounds" | if [ "$run" = 1 ]; then cat; else grep 'first frame'; fi
done
