#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program, as a user of the package gets it:
#   scripts/installtest.sh <build folder> [<package.deb>]
# Installs the build into a temporary DESTDIR, validates the desktop entry and the
# AppStream data, starts the installed program twice on a virtual display with a
# temporary home folder, and, given a package, checks what it holds. Prints
# "N passed, M failed"; exits non-zero on a failure.
set -uo pipefail
build=$(readlink -f "$1")
deb=${2:-}
work=$(mktemp -d)
display=:$((300 + RANDOM % 200))
xvfb=
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
passed=0 failed=0
check() { # check <what> <command...>
    local what=$1; shift
    if "$@" >"$work/out" 2>&1; then
        passed=$((passed + 1)); echo "PASS   $what"
    else
        failed=$((failed + 1)); echo "FAIL!  $what"; sed 's/^/       /' "$work/out"
    fi
}

dest="$work/dest"
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
prefix="$dest/usr"
id=org.example.velmora
check "desktop entry is valid" desktop-file-validate "$prefix/share/applications/$id.desktop"
for line in 'Categories=Network;HamRadio;' "Icon=$id" 'Exec=velmora' 'GenericName\[de\]=Kabeldämpfungsrechner'; do
    check "desktop entry: $line" grep -q "^$line\$" "$prefix/share/applications/$id.desktop"
done
check "AppStream data are valid" appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
check "icon installed" test -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
check "English catalogue installed" test -s "$prefix/share/velmora/translations/english.qm"
check "manual page renders (man -l)" sh -c 'man -l "$0" 2>/dev/null | grep -q "velmora tuner (CABLE -l LENGTH"' \
    "$prefix/share/man/man1/velmora.1.gz"
check "man velmora finds the page" sh -c 'MANPATH="$0" man velmora 2>/dev/null | grep -q "EXIT STATUS"' "$prefix/share/man"
shipped=$(ls "$prefix/share/velmora/library" | wc -l)
check "shipped cable types installed ($shipped)" test "$shipped" -ge 70

before=$(cd "$dest" && find . | sort)
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display QT_QPA_PLATFORM=xcb
sleep 1
# Starts the installed program and waits for its window; the English title tells that
# english.qm was found below share/velmora.
start() {
    "$prefix/bin/velmora" >"$work/app.log" 2>&1 &
    app=$!
    timeout 30 xdotool search --sync --onlyvisible --name '^Velmora - Attenuation Calculator$' >/dev/null
    local found=$?
    kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; app=
    return $found
}
user="$XDG_DATA_HOME/velmora/cable"
check "installed program starts, in English" start
check "user cable folder holds the shipped types" diff -r "$prefix/share/velmora/library" "$user"
check "a manifest of the copies beside the cable folder" grep -q '  lmr-400.cbl$' "$XDG_DATA_HOME/velmora/library.manifest"
printf 'name=LMR-400 (my own figures)\nk1=0.001\n' > "$user/lmr-400.cbl"
rm "$user/h-155.cbl"
check "installed program starts again" start
check "a changed shipped file survives the next start" grep -q 'my own figures' "$user/lmr-400.cbl"
check "a deleted shipped file stays deleted" test ! -e "$user/h-155.cbl"

# A user of a release without a manifest: its copies (from the history) are brought up to date,
# one the user changed stays, and one the user deleted stays deleted.
previous="$work/previous"
mkdir -p "$previous"
tar xzf "$(dirname "$0")/fixtures/library-before-electrical-data.tar.gz" -C "$previous"
export XDG_DATA_HOME="$work/upgrade/.local/share"
user="$XDG_DATA_HOME/velmora/cable"
mkdir -p "$user"
cp "$previous"/cables/*.cbl "$user/"
printf 'name=RG-213/U (my own figures)\nk1=0.001\n' > "$user/rg-213-u.cbl"
rm "$user/h-2000-flex.cbl"
check "a previous release's files: the program starts" start
check "a previous release's unchanged copy is replaced" cmp "$prefix/share/velmora/library/rg-58-u.cbl" "$user/rg-58-u.cbl"
check "a previous release's copy the user changed stays" grep -q 'my own figures' "$user/rg-213-u.cbl"
check "a previous release's copy the user deleted stays deleted" test ! -e "$user/h-2000-flex.cbl"
check "every other copy is the shipped file" sh -c '
    for f in "$0"/*.cbl; do n=$(basename "$f"); [ "$n" = rg-213-u.cbl ] || cmp -s "$f" "$1/$n" || exit 1; done' \
    "$user" "$prefix/share/velmora/library"
check "velmora impedance now finds the velocity factor of RG-58/U" \
    "$prefix/bin/velmora" impedance rg-58-u -f 14 -l 30 --load 50
export XDG_DATA_HOME="$work/home/.local/share"
user="$XDG_DATA_HOME/velmora/cable"
check "nothing written below the installed prefix" test "$before" = "$(cd "$dest" && find . | sort)"
check "velmora --help and --version write nothing" sh -c '
    rm -rf "$0/xdg" && XDG_DATA_HOME="$0/xdg" "$1" --help >/dev/null && XDG_DATA_HOME="$0/xdg" "$1" --version >/dev/null &&
    test ! -e "$0/xdg"' "$work" "$prefix/bin/velmora"

# Installed into the home folder (cmake --install --prefix ~/.local): a reinstall leaves the
# cables the user changed alone.
homeprefix="$HOME/.local"
cmake --install "$build" --prefix "$homeprefix" >/dev/null
check "installed into ~/.local, the command line lists the shipped types" \
    sh -c '"$0" list | grep -q "lmr-400.cbl"' "$homeprefix/bin/velmora"
printf 'name=Airborne 10 (my own figures)\nk1=0.001\nk2=0\nk3=0.01\n' > "$user/airborne-10.cbl"
cmake --install "$build" --prefix "$homeprefix" >/dev/null
check "a reinstall into ~/.local keeps a changed cable" grep -q 'my own figures' "$user/airborne-10.cbl"
check "the shipped library below ~/.local is the package's own" \
    cmp "$homeprefix/share/velmora/library/airborne-10.cbl" "$prefix/share/velmora/library/airborne-10.cbl"

if [ -n "$deb" ]; then
    dpkg-deb --info "$deb" > "$work/info"
    dpkg-deb --contents "$deb" > "$work/contents"
    check "package depends on the Qt libraries it links" grep -q 'Depends:.*libqt6widgets6' "$work/info"
    check "package depends on Qt's German texts" grep -q 'Depends:.*qt6-translations-l10n' "$work/info"
    check "package depends on nec2c (the antenna's engine)" grep -q 'Depends:.*nec2c' "$work/info"
    for f in ./usr/bin/velmora ./usr/share/applications/$id.desktop \
             ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/metainfo/$id.metainfo.xml \
             ./usr/share/velmora/translations/english.qm ./usr/share/velmora/library/lmr-400.cbl \
             ./usr/share/man/man1/velmora.1.gz; do
        check "package holds $f" grep -q " $f\$" "$work/contents"
    done
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
