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
# A build that was stopped leaves its marker saying "building"; the builder then makes it again.
if [ ! -f "$demo/tv_main.dat" ] || grep -qx 'state=building' "$demo/tovira-basegen.state" 2>/dev/null; then
    echo "Generating the demo base in $demo ..."
    "$build/bin/tovira-basegen" --out "$demo" --docs "$docs"
fi
exec "$build/bin/tovira" --program-folder "$demo"
