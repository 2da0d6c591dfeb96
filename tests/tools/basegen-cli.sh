#!/usr/bin/env bash
# The base builder's command line: refusals with their exit status, and a base laid out as promised.
set -u
basegen=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() { # expect STATUS DESCRIPTION COMMAND...
    local want=$1 what=$2
    shift 2
    "$@" >"$work/out" 2>"$work/err"
    local got=$?
    if [ "$got" -ne "$want" ]; then
        echo "FAIL: $what: exit $got, expected $want"; cat "$work/out" "$work/err"
        failures=$((failures + 1))
    fi
}
expect 2 "no --out" "$basegen"
expect 2 "too few documents" "$basegen" --out "$work/a" --docs 5
expect 2 "seed not a number" "$basegen" --out "$work/a" --seed x
expect 0 "edge base" "$basegen" --out "$work/edge" --edge
expect 1 "existing base kept" "$basegen" --out "$work/edge" --edge
grep -q "already there" "$work/err" || { echo "FAIL: no reason given for refusing"; failures=$((failures + 1)); }
expect 0 "existing base replaced with --force" "$basegen" --out "$work/edge" --edge --force
expect 0 "small demo base" "$basegen" --out "$work/demo" --docs 60 --seed 3
for f in Inf/tovira-demo.xml Data/user.dat tv_main.dat tv_second.dat tv_index.dat G_PICN.DAT; do
    [ -s "$work/demo/$f" ] || { echo "FAIL: $f missing"; failures=$((failures + 1)); }
done
grep -q "demo base in" "$work/out" || { echo "FAIL: no summary printed"; failures=$((failures + 1)); }
if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "basegen command line: all checks passed"
