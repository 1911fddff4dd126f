#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Before a commit: the house style on the changed lines, repeated code in the change, and
# the tests of every room the change touches.
#   scripts/precommit.sh          checks (the style as a diff; nothing is changed)
#   scripts/precommit.sh --fix    applies the style to the changed lines first
# The change is what differs from HEAD, staged or not; the build is build/test (./test.sh
# makes it).
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
cd "$root"
build="$root/build/test"
status=0

if command -v git-clang-format >/dev/null; then
    if [ "${1:-}" = --fix ]; then
        git clang-format --quiet HEAD -- '*.cpp' '*.h' || true
    fi
    style=$(git clang-format --diff HEAD -- '*.cpp' '*.h' 2>/dev/null || true)
    if [ -n "$style" ] && ! grep -q '^no modified files\|^clang-format did not modify' <<<"$style"; then
        echo "== style: changed lines that .clang-format would write otherwise (--fix applies it)"
        echo "$style"
        status=1
    fi
else
    echo "== style: git-clang-format is missing (apt-get install clang-format); not checked"
fi

if command -v duplicates >/dev/null; then
    echo "== repeated code in the change"
    duplicates --change --repo "$root"
fi

# The rooms the change touches: the first folder of every changed file that is a room.
rooms=$( { git diff --name-only HEAD; git ls-files --others --exclude-standard; } | cut -d/ -f1 | sort -u)
tested=()
for room in $rooms; do
    [ -f "$build/$room/CTestTestfile.cmake" ] && tested+=("$room")
done
if [ ${#tested[@]} -gt 0 ]; then
    cmake --build "$build" --parallel "$(nproc)" >/dev/null
    for room in "${tested[@]}"; do
        echo "== tests of $room/"
        (cd "$build/$room" && ctest --output-on-failure --parallel "$(nproc)") || status=1
    done
fi
exit $status
