#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes data/shipped-cable-history.sha256: "<sha256>  <name>" for every cable file that any
# version in the repository's history shipped (cables/*.cbl) and for the files in cables/
# now; "  no-manifest" after the name marks the files of versions that kept no manifest of
# what they copied. An installed program replaces a user's copy made before there was a
# manifest only when its bytes are one of these, and where such copies are, takes a missing
# file of a no-manifest name as one the user deleted. Run this after changing the shipped
# cables (a test fails while the list lacks one of them).
#   tools/cablehistory.sh
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
cd "$root"
out=data/shipped-cable-history.sha256
# The first commit with the manifest (the update lived in programpaths/ then); before it,
# every version copied without one.
first=$(git log --diff-filter=A --format=%H -- programpaths/shippedlibrary.cpp | tail -1)
if [ -n "$first" ]; then
    before=$(git rev-list "$first^" -- cables)
else
    before=$(git rev-list HEAD -- cables)
fi
blobs() { # blobs <commits...>: "<blob> <name>" of their cable files
    for commit in "$@"; do
        git ls-tree -r "$commit" cables | awk '$4 ~ /\.cbl$/ { print $3, $4 }'
    done | sort -u
}
{
    blobs $before | while read -r blob path; do
        echo "$(git cat-file blob "$blob" | sha256sum | cut -d' ' -f1)  ${path#cables/}  no-manifest"
    done
    blobs $(git rev-list --all -- cables) | while read -r blob path; do
        echo "$(git cat-file blob "$blob" | sha256sum | cut -d' ' -f1)  ${path#cables/}"
    done
    for f in cables/*.cbl; do
        echo "$(sha256sum "$f" | cut -d' ' -f1)  ${f#cables/}"
    done
} | sort -k2,2 -k1,1 -k3,3r | awk '!seen[$1 " " $2]++' > "$out.tmp"
{
    echo "# SHA-256 and name of every cable file that Velmora has shipped (no-manifest: a version that"
    echo "# kept no manifest of its copies shipped it); written by tools/cablehistory.sh."
    cat "$out.tmp"
} > "$out"
rm "$out.tmp"
echo "$(grep -vc '^#' "$out") files in $out"
