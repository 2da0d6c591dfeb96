#!/usr/bin/env bash
# Configures (once) and builds the project in build/ with Ninja and ccache.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TOVIRA_BUILD_DIR:-$top/build}
"$top/scripts/install-deps.sh"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -- -j"$(nproc)"
