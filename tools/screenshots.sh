#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of every window in both languages on a virtual X server, with the shipped cables:
#   tools/screenshots.sh [output folder]             (default: build/screenshots)
#   tools/screenshots.sh --windows [output folder]   the Windows build under Wine, on Wine's
#                                                    windows platform (after scripts/windows.sh;
#                                                    default: build/screenshots-windows)
# The English ones without a suffix are the README's pictures in docs/.
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
. "$root/scripts/deps.sh"
velmora_install_deps xvfb xauth
windows=0
if [ "${1:-}" = --windows ]; then
    windows=1
    shift
    default="$root/build/screenshots-windows"
else
    default="$root/build/screenshots"
fi
out=$(mkdir -p "${1:-$default}" && readlink -f "${1:-$default}")
build="$root/build/screenshots-build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELMORA_SCREENSHOTS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target screenshots velmora >/dev/null
cables=$(mktemp -d)
trap 'rm -rf "$cables"' EXIT
cp "$root"/cables/*.cbl "$cables/"
# The sweep window's picture: a 40 m dipole through 30 m of RG-58, made from the line model.
sweep=$("$root/tools/dipole.sh" "$build/velmora" "$cables" "$cables/sweep")
# The measurement dialog's: 20 m of RG-213 with the far end open and shorted.
read -r open short < <("$root/tools/cablesweeps.sh" "$build/velmora" "$cables" "$cables/measure")
for lang in en de; do
    if [ "$windows" = 1 ]; then
        export WINEPREFIX="$root/build/windows/wineprefix"
        QT_QPA_PLATFORM=windows xvfb-run -a -s "-screen 0 1600x1000x24" "$root/build/windows/wine-run.sh" \
            "$root/build/windows/velmora/tools/screenshots/screenshots.exe" "$out" "$lang" "$cables" "$sweep" "$open" "$short"
    else
        QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" "$build/tools/screenshots/screenshots" "$out" "$lang" "$cables" \
            "$sweep" "$open" "$short"
    fi
done
