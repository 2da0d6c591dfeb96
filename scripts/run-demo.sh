#!/usr/bin/env bash
# Builds Tovira, generates the demo base in demo/ when it is not there yet, and starts the program on it.
#   scripts/run-demo.sh [--docs N]   (N documents for a newly generated base; default 3000)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TOVIRA_BUILD_DIR:-$top/build}
demo=${TOVIRA_DEMO_DIR:-$top/demo}
docs=3000
if [ "${1:-}" = "--docs" ] && [ -n "${2:-}" ]; then
    docs=$2
fi
"$top/scripts/build.sh"
if [ ! -f "$demo/tv_main.dat" ]; then
    echo "Generating the demo base in $demo ..."
    "$build/bin/tovira-basegen" --out "$demo" --docs "$docs"
fi
exec "$build/bin/tovira" --program-folder "$demo"
