# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the window benchmarks: builds their Release programs and starts an Xvfb server
# of its own that goes when the script ends.
#   bench_build <target>...      bench_xvfb [extra command for the exit trap]
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
. "$root/scripts/deps.sh"
velmora_install_deps xvfb xauth python3
build="$root/build/bench"

bench_build()
{
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELMORA_BENCH=ON >/dev/null
    cmake --build "$build" --parallel "$(nproc)" --target "$@" >/dev/null
}

bench_xvfb()
{
    local display=:$((200 + RANDOM % 100))
    Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    bench_xvfb_pid=$!
    trap "kill $bench_xvfb_pid 2>/dev/null; ${1:-:}" EXIT
    export DISPLAY=$display QT_QPA_PLATFORM=xcb
    sleep 1
}
