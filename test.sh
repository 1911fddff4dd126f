#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program with its tests and runs the whole suite:
# once as built for users, then the installed program and its Debian package, once with
# the Windows build with its suite under Wine (scripts/windows.sh), once with AddressSanitizer
# and UndefinedBehaviorSanitizer (any report fails), then a short run of each fuzzer. The
# test builds are strict: any warning, a shadowed name too, stops them.
#   VELMORA_FUZZ_SECONDS=0 ./test.sh    skips the fuzzers (default: 15 s each)
#   VELMORA_WINDOWS=0 ./test.sh         skips the Windows build
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")" && pwd)
. "$root/scripts/deps.sh"
# Besides the build: the checks of the installed program and of the package.
# dosfstools and fusefat: a FAT image for the test of new cables on a file system without hard links.
# man-db: the check that the installed manual page renders. poppler-utils: the station report read back.
velmora_install_deps desktop-file-utils appstream xvfb xauth xdotool dpkg-dev file dosfstools fusefat man-db poppler-utils
jobs=$(nproc)

build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DVELMORA_STRICT=ON
cmake --build "$build" --parallel "$jobs"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs")

echo "== The installed program and its Debian package"
"$root/scripts/package.sh"
"$root/scripts/installtest.sh" "$build" "$(ls "$root"/build/package/velmora_*.deb | head -1)"

# Qt for Windows is cross-built once into ~/.cache/velmora-mingw/ (about 17 minutes on two
# cores), and reused while its recipe and Debian's packages stay the same.
if [ "${VELMORA_WINDOWS:-1}" != 0 ]; then
    echo "== Windows: the cross build, its suite under Wine, the zip, the same figures"
    "$root/scripts/windows.sh" "$build/velmora"
fi

echo "== The suite with AddressSanitizer and UndefinedBehaviorSanitizer"
asan="$root/build/asan"
cmake -S "$root" -B "$asan" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DVELMORA_STRICT=ON \
    "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
cmake --build "$asan" --parallel "$jobs"
(cd "$asan" && QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure --parallel "$jobs")

# Every fuzz target from its seeds: the cable file with the line model, the analyser files,
# the station file with its line, the tuner's solver.
seconds=${VELMORA_FUZZ_SECONDS:-15}
if [ "$seconds" -gt 0 ]; then
    echo "== The fuzzers, $seconds s each"
    "$root/fuzz/run.sh" all "$seconds"
fi
