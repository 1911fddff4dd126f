#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sweep on an Xvfb server: a 10,001-point file parsed and transformed, the sweep window's
# first frame, the pointer's read-out.   bench/sweep.sh [rounds]   (default 40)
set -euo pipefail
. "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/xvfb.sh"
rounds=${1:-40}
bench_build bench_sweep
bench_xvfb
for run in 1 2 3; do
    "$build/bench_sweep" "$rounds"
done
