#!/usr/bin/env bash
# Builds Tovira, generates the demo base in demo/ when it is not there yet, and starts the program on it.
#   scripts/run-demo.sh [--docs N] [--with-updates]
#   --docs N         N documents for a newly generated base (default 3000)
#   --with-updates   also serves update blocks for the demo base on 127.0.0.1 (made once, in
#                    demo-served/, by tovira-publish from a later edition of it) and points the
#                    program's update window at them for this run
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${TOVIRA_BUILD_DIR:-$top/build}
demo=${TOVIRA_DEMO_DIR:-$top/demo}
docs=3000
with_updates=0
while [ $# -gt 0 ]; do
    case "$1" in
        --docs) docs=${2:?--docs takes a number}; shift 2 ;;
        --with-updates) with_updates=1; shift ;;
        *) echo "run-demo: unknown argument $1" >&2; exit 2 ;;
    esac
done
"$top/scripts/build.sh"
# A build that was stopped leaves its marker saying "building"; the builder then makes it again.
if [ ! -f "$demo/tv_main.dat" ] || grep -qx 'state=building' "$demo/tovira-basegen.state" 2>/dev/null; then
    echo "Generating the demo base in $demo ..."
    "$build/bin/tovira-basegen" --out "$demo" --docs "$docs"
fi
if [ "$with_updates" = 0 ]; then
    exec "$build/bin/tovira" --program-folder "$demo"
fi

publish="$build/bin/tovira-publish"
served="$top/demo-served"
if [ ! -f "$served/tovira/blocks.php" ]; then
    newer="$top/demo-newer"
    key="$demo/publisher/publisher.key"
    if [ ! -f "$key" ]; then
        echo "run-demo: the demo base has no publisher's key at $key; delete $demo to make it again" >&2
        exit 1
    fi
    echo "Making the demo's update blocks in $served ..."
    # A later edition of the same base (documents changed and deleted), signed with the demo's key.
    "$build/bin/tovira-basegen" --out "$newer" --docs "$docs" --revise 50 --publisher-key "$key" --force
    "$publish" diff --from "$demo" --to "$newer" --out "$served" --key "$key"
fi
port_file=$(mktemp)
"$build/bin/tovira-test-updateserver" --root "$served" > "$port_file" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; rm -f "$port_file"' EXIT
for _ in $(seq 50); do
    [ -s "$port_file" ] && break
    sleep 0.1
done
server=$(head -n1 "$port_file")
if [ -z "$server" ]; then
    echo "run-demo: the update server did not start" >&2
    exit 1
fi
echo "Serving update blocks on $server (Обновление → Обновить)"
"$build/bin/tovira" --program-folder "$demo" --update-server "$server"
