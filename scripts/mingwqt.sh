# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by windows.sh: Qt (qtbase, qtcharts) and cminpack cross-built for 64-bit Windows
# from Debian's own source packages, kept in a cache folder outside the tree. The folder's
# name holds a hash of this recipe and of the versions it was made from, so a second run
# reuses it and a changed recipe or an updated package makes a new one.

velmora_mingw_cache=${VELMORA_MINGW_CACHE:-${HOME:-/root}/.cache/velmora-mingw}
velmora_mingw_triplet=x86_64-w64-mingw32

velmora_root_cmd() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt-get source needs deb-src lines; a machine with only binary lines gets them beside its own.
velmora_add_deb_src() {
    if apt-get source --print-uris qt6-base >/dev/null 2>&1; then return 0; fi
    local list=/etc/apt/sources.list.d/velmora-deb-src.sources
    echo "Adding Debian's source lines: $list"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            | velmora_root_cmd tee "$list" >/dev/null
    else
        printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
            | velmora_root_cmd tee "$list" >/dev/null
    fi
    velmora_root_cmd env DEBIAN_FRONTEND=noninteractive apt-get update -q
}

velmora_source_version() {
    apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }'
}

# What the cache depends on: this file, the compilers, the host Qt tools and the sources.
velmora_mingw_key() {
    {
        cat "${BASH_SOURCE[0]}"
        dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix \
            mingw-w64-x86-64-dev qt6-base-dev-tools qt6-base-dev 2>/dev/null
        velmora_source_version qt6-base
        velmora_source_version qt6-charts
        velmora_source_version cminpack
    } | sha256sum | cut -c1-16
}

velmora_mingw_toolchain() {
    cat <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER   $velmora_mingw_triplet-gcc-posix)
set(CMAKE_CXX_COMPILER $velmora_mingw_triplet-g++-posix)
set(CMAKE_RC_COMPILER  $velmora_mingw_triplet-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$velmora_mingw_triplet \${CMAKE_CURRENT_LIST_DIR}/qt \${CMAKE_CURRENT_LIST_DIR}/deps)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}

# Prints the cache folder holding qt/, deps/ and toolchain.cmake, building it first if missing.
velmora_mingw_qt() {
    local jobs=$1 key dir work
    velmora_add_deb_src >&2
    key=$(velmora_mingw_key)
    dir="$velmora_mingw_cache/qt6.4.2-$key"
    if [ -f "$dir/complete" ]; then
        echo "$dir"
        return 0
    fi
    echo "== Qt for Windows: not in $velmora_mingw_cache yet, building it (about 17 minutes on two cores)" >&2
    rm -rf "$dir"
    mkdir -p "$dir"
    work=$(mktemp -d "$velmora_mingw_cache/work.XXXXXX")
    velmora_mingw_toolchain >"$dir/toolchain.cmake"
    (
        set -e
        cd "$work"
        apt-get source -q qt6-base qt6-charts cminpack >/dev/null
        local qtbase qtcharts cminpack
        qtbase=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
        qtcharts=$(find . -maxdepth 1 -type d -name 'qt6-charts-*' | head -1)
        cminpack=$(find . -maxdepth 1 -type d -name 'cminpack-*' | head -1)

        # Only what the program links: Core, Gui, Widgets, PrintSupport, Test and Charts.
        # FreeType is needed for the offscreen platform the tests use. Tablets are off because
        # Debian's source has no wintab headers; Direct2D needs them, and Qt builds its
        # DirectWrite font engine only with Direct2D, so DirectWrite is off too (the print
        # engine would ask for it; windows draw text with GDI, Qt 6.4's default).
        mkdir -p build-qtbase
        (cd build-qtbase && "$work/$qtbase/configure" \
            -prefix "$dir/qt" -qt-host-path /usr -xplatform win32-g++ \
            -release -shared -nomake examples -nomake tests \
            -no-opengl -no-dbus -no-icu -no-glib -no-openssl \
            -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-doubleconversion \
            -qt-freetype -no-fontconfig \
            -no-feature-sql -no-feature-network -no-feature-concurrent \
            -no-feature-xml -no-feature-zstd -no-feature-tabletevent -no-feature-direct2d \
            -no-feature-directwrite -no-feature-directwrite3 \
            -- -G Ninja "-DCMAKE_TOOLCHAIN_FILE=$dir/toolchain.cmake" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >configure.log 2>&1 \
            || { tail -40 configure.log; exit 1; })
        cmake --build build-qtbase --parallel "$jobs" >build-qtbase.log 2>&1 \
            || { grep -E -m 20 -A 3 'error:|FAILED:' build-qtbase.log; exit 1; }
        cmake --install build-qtbase >/dev/null

        mkdir -p build-qtcharts
        (cd build-qtcharts && "$dir/qt/bin/qt-configure-module" "$work/$qtcharts" -- -G Ninja \
            >configure.log 2>&1 || { tail -40 configure.log; exit 1; })
        cmake --build build-qtcharts --parallel "$jobs" >build-qtcharts.log 2>&1 \
            || { grep -E -m 20 -A 3 'error:|FAILED:' build-qtcharts.log; exit 1; }
        cmake --install build-qtcharts >/dev/null

        cmake -G Ninja -S "$cminpack" -B build-cminpack \
            "-DCMAKE_TOOLCHAIN_FILE=$dir/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
            "-DCMAKE_INSTALL_PREFIX=$dir/deps" -DBUILD_SHARED_LIBS=OFF -DUSE_BLAS=OFF \
            -DBUILD_EXAMPLES=OFF >cminpack.log 2>&1 || { tail -40 cminpack.log; exit 1; }
        cmake --build build-cminpack --target cminpack >>cminpack.log 2>&1 \
            || { tail -40 cminpack.log; exit 1; }
        cmake --install build-cminpack >/dev/null
    ) >&2 || { rm -rf "$work" "$dir"; return 1; }
    rm -rf "$work"
    touch "$dir/complete"
    # Builds of an older recipe are never used again.
    find "$velmora_mingw_cache" -mindepth 1 -maxdepth 1 -name 'qt6.4.2-*' ! -path "$dir" -exec rm -rf {} +
    echo "$dir"
}
