#!/usr/bin/env bash
# The program's memory on a base, counting the web engine's processes: the program is started under
# a private X server on the base, the keyboard opens the first section of the catalog (its list and,
# in the three-window mode, its first document), and the distinct physical pages of the program and
# every process below it are counted (bench/footprint.py). Then a title search and its list, closed
# again, and the count once more: what the searches keep in memory counts too.
#
#   bench/memory.sh PROGRAM_FOLDER [BIN_DIR]
#
# Needs root for the pages' frame numbers, Xvfb and xdotool. Prints "MEMORY <state> <MB>" lines.
# TOVIRA_MEMORY_ARGS: more arguments for the program (say --gpu); TOVIRA_MEMORY_SHOTS: a folder for
# a screenshot of each state.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=$(cd "$1" && pwd)
bin=${2:-$top/build/bin}
work=$(mktemp -d)
cleanup() {
    [ -n "${program:-}" ] && kill "$program" 2>/dev/null || true
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# A settings file of its own: the three-window mode, no express panel or announcement page, no
# question at exit.
mkdir -p "$work/config/Morvel"
printf '[General]\nWebPanel=0\nAnnouncement=0\nNewDocs=0\nAskExit=0\n[Display]\nView%%20Mode=1\n' >"$work/config/Morvel/Tovira1.3U.conf"

exec 3<> >(:)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1600x1000x24 >/dev/null 2>&1 &
server=$!
read -r -t 15 number <&3
export DISPLAY=:$number QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work/config QTWEBENGINE_DISABLE_SANDBOX=1
log=$folder/ELLog.log
before=$(wc -l <"$log" 2>/dev/null || echo 0)
"$bin/tovira" --program-folder "$folder" ${TOVIRA_MEMORY_ARGS:-} >"$work/tovira.log" 2>&1 &
program=$!
for _ in $(seq 120); do
    tail -n +"$((before + 1))" "$log" 2>/dev/null | grep -q "Load time" && break
    sleep 1
done
sleep 3
count() { # count STATE: one reading, its details to the standard error stream
    local reading
    reading=$(python3 "$top/bench/footprint.py" "$program")
    echo "$reading" >&2
    echo "MEMORY $1 $(echo "$reading" | sed -n 's/^group of [0-9]*: \([0-9.]*\) MB.*/\1/p')"
}
window=$(xdotool search --sync --onlyvisible --pid "$program" | tail -1)
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
# The catalog tree has the focus: its first section below the first family.
xdotool key --delay 300 Down Return
sleep 15
[ -n "${TOVIRA_MEMORY_SHOTS:-}" ] && import -window root "$TOVIRA_MEMORY_SHOTS/memory-1.png"
count one-document
# A title search over the whole base: the search window, a word, its list; then the list closed.
xdotool key ctrl+s
sleep 2
xdotool type --delay 50 "порядке"
xdotool key Return
sleep 15
xdotool key ctrl+w
sleep 5
[ -n "${TOVIRA_MEMORY_SHOTS:-}" ] && import -window root "$TOVIRA_MEMORY_SHOTS/memory-2.png"
count after-title-search
