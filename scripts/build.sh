#!/usr/bin/env bash
# Configures (once) and builds the project in build/ with Ninja and ccache.
# TOVIRA_WERROR=ON (as CI sets it) makes compiler warnings errors; it is passed on to CMake whenever
# it is set, so an existing build/ takes it too.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TOVIRA_BUILD_DIR:-$top/build}
"$top/scripts/install-deps.sh"
options=()
if [ ! -f "$build/build.ninja" ]; then
    options+=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
if [ -n "${TOVIRA_WERROR:-}" ]; then
    options+=("-DTOVIRA_WERROR=$TOVIRA_WERROR")
fi
if [ ${#options[@]} -gt 0 ]; then
    cmake -S "$top" -B "$build" "${options[@]}"
fi
cmake --build "$build" -- -j"$(nproc)"
