#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end check as a new user does it: start the program with ./run.sh on a virtual X
# server, create a cable by typing its datasheet points into the editor, pick it, pick a
# band, type a length, and read the results off the screen. Screenshots of both windows
# go to the folder given as the first argument (default: build/e2e).
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
. "$root/scripts/deps.sh"
velmora_install_deps xvfb xauth imagemagick xdotool tesseract-ocr tesseract-ocr-eng python3
out=$(readlink -f "${1:-$root/build/e2e}")
mkdir -p "$out"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
app=
fail() { echo "e2e: FAILED: $*" >&2; exit 1; }
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    # The cable this run created goes again: the user's cable folder stays as it was.
    [ -n "${created:-}" ] && rm -f "$cable_dir/$created"
}
trap cleanup EXIT
sleep 1

# Clicks at a point given in window coordinates.
click() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; sleep 0.3; }
type_text() { xdotool type --delay 40 "$1"; sleep 0.2; }
key() { xdotool key --delay 60 "$@"; sleep 0.2; }
# Reads a number shown in a window region (x y w h in window coordinates).
read_number() {
    local win=$1 x=$2 y=$3 w=$4 h=$5 geom wx wy
    geom=$(xdotool getwindowgeometry --shell "$win")
    wx=$(echo "$geom" | sed -n 's/^X=//p'); wy=$(echo "$geom" | sed -n 's/^Y=//p')
    import -window root "$out/ocr-screen.png"
    convert "$out/ocr-screen.png" -crop "${w}x${h}+$((wx + x))+$((wy + y))" +repage \
        -resize 400% -colorspace Gray "$out/ocr.png"
    tesseract "$out/ocr.png" - --psm 7 -c tessedit_char_whitelist=0123456789. 2>/dev/null | tr -d ' \n'
}

# run.sh builds what is needed and then becomes the program.
cable_dir="$root/build/release/cable"
before=$(ls "$cable_dir" 2>/dev/null || true)
"$root/run.sh" > "$out/run.log" 2>&1 &
app=$!
main=$(timeout 900 xdotool search --sync --onlyvisible --name '^Velmora' | head -1) \
    || fail "the window did not appear (see $out/run.log)"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
sleep 0.5

# "Neu" / "New", then the editor.
click "$main" 53 268
dialog=$(xdotool search --sync --onlyvisible --name 'Kabel anlegen|Create or change cable' | head -1)
xdotool windowfocus --sync "$dialog"
sleep 0.3
click "$dialog" 250 30
type_text "E2E RG-58 test"
click "$dialog" 250 60
type_text "Test maker"
# The support points: double-click the first cell, then Tab from cell to cell.
click "$dialog" 175 273
click "$dialog" 175 273
for value in 10 4.6 50 10.8 144 19.3 430 37.2; do
    key ctrl+a
    type_text "$value"
    key Tab
done
key Escape
import -window "$dialog" "$out/cabledialog.png"
click "$dialog" 165 511            # "Berechnen" / "Calculate"
sleep 0.5
import -window "$dialog" "$out/cabledialog-fitted.png"
click "$dialog" 245 545             # OK
sleep 1

after=$(ls "$cable_dir")
created=$(comm -13 <(echo "$before") <(echo "$after") | head -1)
[ -n "$created" ] || fail "no cable file was written"
echo "e2e: the editor wrote $created"

# Pick the new cable (it sorts first), the 2m band, and a length of 25 m.
click "$main" 200 218
key Home Return
click "$main" 54 61
key Home
for _ in $(seq 10); do key Down; done
key Return
click "$main" 215 61
key ctrl+a
type_text "25"
key Tab
sleep 0.5
import -window "$main" "$out/mainwindow.png"

expected=$(python3 - "$cable_dir/$created" <<'PY'
import configparser, math, sys
c = configparser.ConfigParser()
c.read(sys.argv[1])
g = c["General"]
k1, k2, k3 = (float(g[k]) for k in ("k1", "k2", "k3"))
a = max(0.0, 25 * ((k1 + k2 * 145) + k3 * math.sqrt(145)))
print("%.2f %.1f" % (a, 100 / 10 ** (a / 10)))
PY
)
# Inside the sunken frames of resultLabel and powerLabel.
attenuation=$(read_number "$main" 300 46 100 29)
power=$(read_number "$main" 300 134 100 23)
echo "e2e: window shows $attenuation dB and $power at the antenna; the file's model gives $expected"
[ "$attenuation $power" = "$expected" ] || fail "results differ"
# Datasheet values of a thin cable at 145 MHz, 25 m: about 4.7 dB.
echo "e2e: passed"
