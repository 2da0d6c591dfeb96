#!/usr/bin/env bash
# Start-up to the main window with its trees, on the demo base and on a large base generated once
# (bench-data/ below the build folder). Prints both medians and their ratio: with lazily loaded
# trees the ratio stays near 1 however many documents the large base holds.
#   bench/startup.sh [LARGE_DOCS]   (default 100000)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TOVIRA_BUILD_DIR:-$top/build}
large_docs=${1:-100000}
data=$build/bench-data
"$top/scripts/build.sh"
cmake -S "$top" -B "$build" -DTOVIRA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target tovira-bench-startup
mkdir -p "$data"
[ -f "$data/demo/tv_main.dat" ] || "$build/bin/tovira-basegen" --out "$data/demo" --docs 3000 >/dev/null
[ -f "$data/large-$large_docs/tv_main.dat" ] || "$build/bin/tovira-basegen" --out "$data/large-$large_docs" --docs "$large_docs" >/dev/null
export QT_QPA_PLATFORM=offscreen
demo=$("$build/bin/tovira-bench-startup" --program-folder "$data/demo" --runs 15)
large=$("$build/bin/tovira-bench-startup" --program-folder "$data/large-$large_docs" --runs 15)
echo "$demo" | grep -v median_ms
echo "$large" | grep -v median_ms
d=$(echo "$demo" | sed -n 's/^median_ms=//p')
l=$(echo "$large" | sed -n 's/^median_ms=//p')
awk -v d="$d" -v l="$l" 'BEGIN { printf "large/demo median ratio: %.2f\n", l / d }'
