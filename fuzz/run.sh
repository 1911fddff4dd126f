#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a fuzz target with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# it for the given number of seconds (default 60) from its seed corpus in
# fuzz/corpus/<target>. New inputs it finds go to build/fuzz/corpus-<target>, a crash to
# build/fuzz/crash-*; the run fails on any finding, and prints the figures of the run.
# "empty" starts from nothing instead: no seeds, no dictionary, a new corpus in
# build/fuzz/empty-<target> (what a fuzzer finds without our hints); "dict" from no seeds
# but with the target's dictionary, in build/fuzz/dict-<target> (the words a reader
# compares inside uninstrumented Qt code, such as a station file's keys, are then known).
#   fuzz/run.sh <target> [seconds] [jobs] [seeds|empty|dict]
#                                  target: cableload (cable files, the line) or
#                                  sweepfile (analyser files), stationfile (station
#                                  files and their line), tuner (the tuner's solver),
#                                  necoutput (NEC-2's output), necdeck (a user's deck);
#                                  all: each in turn
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
. "$root/scripts/deps.sh"
velmora_install_deps clang libclang-rt-14-dev
targets=(cableload sweepfile stationfile tuner necoutput necdeck)
target=${1:-}
seconds=${2:-60}
jobs=${3:-1}
start=${4:-seeds}
if [ "$target" = all ]; then
    for t in "${targets[@]}"; do "$0" "$t" "$seconds" "$jobs" "$start"; done
    exit 0
fi
case " ${targets[*]} " in
    *" $target "*) ;;
    *) echo "usage: fuzz/run.sh <cableload|sweepfile|stationfile|tuner|necoutput|necdeck|all> [seconds] [jobs] [seeds|empty|dict]" >&2; exit 2 ;;
esac
case "$start" in
    seeds|empty|dict) ;;
    *) echo "usage: fuzz/run.sh <target> [seconds] [jobs] [seeds|empty|dict]" >&2; exit 2 ;;
esac

build="$root/build/fuzz"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fsanitize=fuzzer-no-link -g -O1"
# Runs side by side share the build: one builds at a time.
mkdir -p "$build"
exec 9>"$build/.build-lock"
flock 9
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DVELMORA_FUZZ=ON "-DCMAKE_CXX_FLAGS=$flags" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "fuzz_$target" >/dev/null
flock -u 9

dict=()
if [ "$start" != empty ] && [ -f "$root/fuzz/$target.dict" ]; then
    dict=(-dict="$root/fuzz/$target.dict")
fi
if [ "$start" = seeds ]; then
    corpus="$build/corpus-$target"
    seeds=("$root/fuzz/corpus/$target")
else
    corpus="$build/$start-$target"
    rm -rf "$corpus"
    seeds=()
fi
mkdir -p "$corpus"
cd "$build"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# ASan's quarantine and its store of allocation stacks grow the process over a long run
# (without them a target stays flat near 40 MB): the limit on the whole process is
# generous, the limit on any one allocation is not.
args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -malloc_limit_mb=2048 "${dict[@]}" -print_final_stats=1)
if [ "$jobs" -gt 1 ]; then
    args+=(-jobs="$jobs" -workers="$jobs")
fi
echo "== fuzz_$target for $seconds s (from $start)"
"./fuzz_$target" "${args[@]}" "$corpus" "${seeds[@]}"
