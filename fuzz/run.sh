#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the cable-file fuzz target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for the given number of seconds (default 60)
# from the seed corpus in fuzz/corpus. New inputs it finds go to build/fuzz/corpus, a
# crash to build/fuzz/crash-*; the run fails on any finding.
#   fuzz/run.sh [seconds] [jobs]
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
. "$root/scripts/deps.sh"
velmora_install_deps clang libclang-rt-14-dev
seconds=${1:-60}
jobs=${2:-1}

build="$root/build/fuzz"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fsanitize=fuzzer-no-link -g -O1"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DVELMORA_FUZZ=ON "-DCMAKE_CXX_FLAGS=$flags" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target fuzz_cableload >/dev/null

mkdir -p "$build/corpus"
cd "$build"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -dict="$root/fuzz/cbl.dict"
      -print_final_stats=1)
if [ "$jobs" -gt 1 ]; then
    args+=(-jobs="$jobs" -workers="$jobs")
fi
./fuzz_cableload "${args[@]}" corpus "$root/fuzz/corpus"
