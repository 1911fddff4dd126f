#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's picture of a station report's first page, in both languages:
#   tools/reportpicture.sh <build folder>   (docs/report.png, docs/report-en.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for language in de en; do
    "$build/velmora" report --cable-folder "$root/cables" --piece ecoflex-10.cbl:3 --piece part:0.2:Umschalter \
        --piece rg-213-u.cbl:25 -p 750 --swr 1.5 --extra-loss 0.3 --bands --gain-dbi 5 --mode ssb --standard bemfv \
        --title "DL0ABC" --language "$language" -o "$tmp/report-$language.pdf" 2>/dev/null >/dev/null
    pdftoppm -r 80 -png -f 1 -l 1 -singlefile "$tmp/report-$language.pdf" "$tmp/page-$language"
done
cp "$tmp/page-de.png" "$root/docs/report.png"
cp "$tmp/page-en.png" "$root/docs/report-en.png"
