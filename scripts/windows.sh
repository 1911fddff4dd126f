#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Velmora for 64-bit Windows, cross-built on Debian: installs MinGW-w64, Wine and the host's
# Qt tools where missing, builds Qt and cminpack for Windows once (scripts/mingwqt.sh keeps
# them in ~/.cache/velmora-mingw/), builds the program with its tests into build/windows/,
# runs the whole suite under Wine (offscreen, a private Wine prefix, no display), and
# gathers build/package/velmora-VERSION-windows-x86_64/ and its .zip. Given the Linux
# program, it also checks that both builds give the same figures.
#   scripts/windows.sh [LINUX_VELMORA]      e.g. build/test/velmora
#   VELMORA_WINDOWS_TESTS=0 scripts/windows.sh   only builds and packages
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
linux_program=${1:-}
. "$root/scripts/deps.sh"
# dpkg-dev: apt-get source; python3: the comparison of the figures; poppler-utils: the report read back.
# fonts-wine: Wine's own Tahoma, which stands for Windows' dialog font.
velmora_install_deps g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 ninja-build \
    dpkg-dev python3 fonts-dejavu-core fonts-wine xvfb xauth poppler-utils
. "$root/scripts/mingwqt.sh"
jobs=$(nproc)
cache=$(velmora_mingw_qt "$jobs")
triplet=$velmora_mingw_triplet
gcc_runtime=$(dirname "$($triplet-g++-posix -print-libgcc-file-name)")

build="$root/build/windows"
mkdir -p "$build"
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# What ctest puts before every Windows test program. Wine passes no QT_* variable from the
# Unix side but turns WINEQT_* into QT_*; Qt Test writes to the debugger, not to a pipe,
# unless told; the offscreen platform reads fonts from one folder, without fontconfig, and
# takes the first family there for its default: DejaVu Sans alone, as on Linux.
mkdir -p "$build/fonts"
ln -sf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$build/fonts/"
cat >"$build/wine-run.sh" <<EOF
#!/usr/bin/env bash
# Made by scripts/windows.sh: runs a Windows program of this build under Wine.
export WINEPREFIX="$WINEPREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="$cache/qt/bin;$gcc_runtime;/usr/$triplet/lib"
export QT_FORCE_STDERR_LOGGING=1 QT_QPA_FONTDIR="$build/fonts"
for name in \$(compgen -e | grep '^QT_'); do export "WINE\$name=\${!name}"; done
exec wine "\$@"
EOF
chmod +x "$build/wine-run.sh"

# Wine's prefix once, and its server kept up while the tests run: started by the first test
# instead, it would hold that test's output open until the last one ends.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== A Wine prefix in $WINEPREFIX"
    wine wineboot -i >/dev/null 2>&1 || true
fi
# Windows' dialog font is Tahoma ("MS Shell Dlg 2"): Wine's own, in the prefix's font folder
# (otherwise Qt falls back to whatever font of the machine's comes first).
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
wineserver -p || true # a server of this prefix may be up already
trap 'wineserver -k 2>/dev/null || true' EXIT
# Wine's services too, with their output here: started by a test, they would keep its pipe.
wine wineboot >/dev/null 2>&1 || true

# cminpack's own package file takes its library for a DLL unless told (MinGW's static file
# is libcminpack_s.a, not cminpack_s).
echo "== Velmora for Windows in $build/velmora"
cmake -G Ninja -S "$root" -B "$build/velmora" \
    "-DCMAKE_TOOLCHAIN_FILE=$cache/qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "-DCMinpack_DIR=$cache/deps/share/cmake/CMinpack" \
    "-DCMINPACK_INCLUDE_DIR=$cache/deps/include/cminpack-1" \
    "-DCMINPACK_LIBRARY=$cache/deps/lib/libcminpack_s.a" -DCMINPACK_IS_STATIC=ON \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$build/wine-run.sh" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DVELMORA_STRICT=ON -DVELMORA_SCREENSHOTS=ON | { grep -v '^--' || true; }
cmake --build "$build/velmora" --parallel "$jobs"

if [ "${VELMORA_WINDOWS_TESTS:-1}" != 0 ]; then
    echo "== The suite under Wine"
    (cd "$build/velmora" && ctest --output-on-failure --parallel "$jobs" >"$build/ctest.log" 2>&1) \
        || { cat "$build/ctest.log"; exit 1; }
    grep -E '^(Total Test time|[0-9]+% tests passed)' "$build/ctest.log" | sed 's/^/Under Wine: /'
    grep -E '^ *[0-9]+/[0-9]+ Test .*Skipped' "$build/ctest.log" || true
    # The offscreen platform measures text with FreeType: the tests of the texts' fit run
    # again on Wine's windows platform, whose fonts and text drawing are Windows' own.
    echo "== The texts' fit on Wine's windows platform (Xvfb)"
    xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" bash -c '
        set -e
        cd "$1/velmora"
        for test in cableeditor/tests/tst_cabledialog.exe:noClippedText \
                    comparewindow/tests/tst_comparewindow.exe:textsInBothLanguagesFit \
                    exposurewindow/tests/tst_exposurewindow.exe:textsInBothLanguagesFit \
                    antennawindow/tests/tst_antennawindow.exe:textsInBothLanguagesFit \
                    feedlineeditor/tests/tst_feedlinedialog.exe:textsFit \
                    geometrydialog/tests/tst_geometrydialog.exe:textsInBothLanguagesFit \
                    linewindow/tests/tst_linewindow.exe:textsInBothLanguagesFit \
                    mainwindow/tests/tst_widgetform.exe:noClippedText \
                    measuredialog/tests/tst_measuredialog.exe:textsInBothLanguagesFit \
                    sweepwindow/tests/tst_sweepwindow.exe:textsInBothLanguagesFit; do
            QT_QPA_PLATFORM=windows "$1/wine-run.sh" "${test%%:*}" "${test##*:}" -silent
        done' fit "$build"
fi

# The folder to hand over. Debian has no windeployqt: the DLLs are the ones the programs
# and the plugins import, found in Qt's and MinGW's folders (Windows' own are left out).
version=$(sed -n 's/^project(Velmora VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name="velmora-$version-windows-x86_64"
package="$root/build/package/$name"
echo "== The package $package.zip"
rm -rf "$package" "$package.zip"
mkdir -p "$package/platforms" "$package/styles" "$package/translations" "$package/cable"
cp "$build/velmora/velmora.exe" "$build/velmora/velmora.com" "$build/velmora/english.qm" "$package/"
cp "$cache/qt/plugins/platforms/qwindows.dll" "$package/platforms/"
cp "$cache/qt/plugins/styles/qwindowsvistastyle.dll" "$package/styles/"
cp "$root"/cables/*.cbl "$package/cable/"
cp /usr/share/qt6/translations/qtbase_de.qm "$package/translations/"
# Qt's own German texts ("Abbrechen", "Ja") are found through the translations folder.
printf '[Paths]\r\nTranslations = translations\r\n' >"$package/qt.conf"
sed 's/$/\r/' "$root/LICENSE" >"$package/LICENSE.txt"
sed 's/$/\r/' "$root/packaging/windows-readme.txt" >"$package/README.txt"
search=("$cache/qt/bin" "$gcc_runtime" "/usr/$triplet/lib")
imports() { $triplet-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
queue=("$package/velmora.exe" "$package/velmora.com" "$package/platforms/qwindows.dll" "$package/styles/qwindowsvistastyle.dll")
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for dll in $(imports "$file"); do
        [ -e "$package/$dll" ] && continue
        for dir in "${search[@]}"; do
            if [ -f "$dir/$dll" ]; then
                cp "$dir/$dll" "$package/"
                queue+=("$package/$dll")
                break
            fi
        done
    done
done
find "$package" \( -name '*.exe' -o -name '*.com' -o -name '*.dll' \) -exec $triplet-strip --strip-unneeded {} +
(cd "$package/.." && cmake -E tar cf "$name.zip" --format=zip "$name")

# The package on its own: no Qt or MinGW folder on Wine's path, started from elsewhere.
echo "== The package's program, started from another folder"
(cd /tmp && WINEPATH= wine "$package/velmora.com" list >"$build/package-list.txt")
grep -q 'rg-58-u.cbl' "$build/package-list.txt" || { echo "the packaged program lists no cables"; exit 1; }
du -sh "$package" "$package.zip"

if [ -n "$linux_program" ] && [ "${VELMORA_WINDOWS_TESTS:-1}" != 0 ]; then
    echo "== The same figures on Windows and on Linux"
    python3 "$root/scripts/samefigures.py" "$linux_program" "$build/wine-run.sh $build/velmora/velmora.com" \
        "$build/figures"
    # The report is painted: written by the Windows program, read back with poppler-utils here,
    # its station attached and its tables the Linux program's.
    echo "== The station report on Windows, read back on Linux"
    report=(report --cable-folder "$root/cables" --piece ecoflex-10.cbl:3 --piece part:0.2:Switch --piece rg-213-u.cbl:25
            -p 750 --swr 1.5 --extra-loss 0.3 --bands --gain-dbi 5 --mode ssb --standard bemfv --title Report --language en)
    rm -f "$build/report-windows.pdf" "$build/report-linux.pdf"
    "$build/wine-run.sh" "$build/velmora/velmora.com" "${report[@]}" -o "$build/report-windows.pdf" >/dev/null
    "$linux_program" "${report[@]}" -o "$build/report-linux.pdf" >/dev/null 2>&1
    pdfdetach -list "$build/report-windows.pdf" | grep -q 'report-windows.station' \
        || { echo "the Windows report has no station attached"; exit 1; }
    # Word by word: the two systems' fonts set the columns a little apart.
    rows() { pdftotext -layout "$1" - | grep -E '^(160|80|40|30|20|17|15|12|10|6|2)m |^(70|23|13)cm ' | tr -s ' '; }
    diff <(rows "$build/report-linux.pdf") <(rows "$build/report-windows.pdf") \
        || { echo "the Windows report's tables differ from the Linux one's"; exit 1; }
    echo "Both reports' tables alike: $(rows "$build/report-windows.pdf" | wc -l) rows"
fi
