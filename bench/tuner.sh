#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tuner's solver: one solution, automatic L and least-loss T, over loads and bands; then
# the line window on Xvfb with the tuner compared in both places.   bench/tuner.sh [rounds]
set -euo pipefail
. "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/xvfb.sh"
rounds=${1:-500}
bench_build bench_tuner bench_impedance
for run in 1 2 3; do
    "$build/bench_tuner" "$rounds"
done
bench_xvfb
for run in 1 2 3; do
    "$build/bench_impedance" 400 tuner
done
