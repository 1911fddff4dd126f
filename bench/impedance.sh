#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The line window on an Xvfb server: an input change until the window and its Smith chart
# are painted again.   bench/impedance.sh [rounds]   (default 400)
set -euo pipefail
. "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/xvfb.sh"
rounds=${1:-400}
bench_build bench_impedance
bench_xvfb
for run in 1 2 3; do
    "$build/bench_impedance" "$rounds"
done
