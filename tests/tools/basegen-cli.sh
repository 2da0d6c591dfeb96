#!/usr/bin/env bash
# The base builder's command line: refusals with their exit status, and a base laid out as promised.
set -u
basegen=$1
cli=$2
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
# The demo's publisher: the secret half beside the base for its owner only, the public half in the
# description; a later edition made with --revise ships the same key.
key="$work/demo/publisher/publisher.key"
[ "$(stat -c %a "$key" 2>/dev/null)" = 600 ] || { echo "FAIL: the publisher's secret key is missing or readable by others"; failures=$((failures + 1)); }
grep -q "<PUBLICKEY>$(cat "$key.pub" 2>/dev/null)</PUBLICKEY>" "$work/demo/Inf/tovira-demo.xml" \
    || { echo "FAIL: the description does not ship the publisher's public key"; failures=$((failures + 1)); }
expect 2 "--revise of an edge base" "$basegen" --out "$work/a" --edge --revise 3
expect 0 "a revised edition" "$basegen" --out "$work/revised" --docs 80 --seed 3 --revise 5 --publisher-key "$key"
grep -q "revised: 5 documents changed, 5 deleted" "$work/out" || { echo "FAIL: the revision was not reported"; cat "$work/out"; failures=$((failures + 1)); }
grep -q "<PUBLICKEY>$(cat "$key.pub" 2>/dev/null)</PUBLICKEY>" "$work/revised/Inf/tovira-demo.xml" \
    || { echo "FAIL: the revised edition ships another key"; failures=$((failures + 1)); }
grep -q "^state=complete" "$work/demo/tovira-basegen.state" || { echo "FAIL: the demo base is not marked complete"; failures=$((failures + 1)); }
grep -q "^state=complete" "$work/edge/tovira-basegen.state" || { echo "FAIL: the edge base is not marked complete"; failures=$((failures + 1)); }
# A demo build killed midway leaves its marker saying "building": the base is refused, and the next
# build makes it again without being told to replace it.
stopped="$work/stopped"
"$basegen" --out "$stopped" --docs 3000 >/dev/null 2>&1 &
builder=$!
for _ in $(seq 300); do
    [ -s "$stopped/tv_main.dat" ] && [ -s "$stopped/Inf/tovira-demo.xml" ] && break
    sleep 0.05
done
kill -9 "$builder" 2>/dev/null
wait "$builder" 2>/dev/null
grep -q "^state=building" "$stopped/tovira-basegen.state" || { echo "FAIL: a killed build is not marked building"; failures=$((failures + 1)); }
expect 1 "a stopped build refused by the tool" "$cli" --program-folder "$stopped" info
grep -q "the base is incomplete" "$work/err" || { echo "FAIL: no reason given for refusing a stopped build"; cat "$work/err"; failures=$((failures + 1)); }
expect 0 "a stopped demo build made again" "$basegen" --out "$stopped" --docs 60
grep -q "building it again" "$work/out" || { echo "FAIL: the stopped build was not said to be made again"; failures=$((failures + 1)); }
grep -q "^state=complete" "$stopped/tovira-basegen.state" || { echo "FAIL: the remade base is not marked complete"; failures=$((failures + 1)); }
expect 0 "the remade base opens" "$cli" --program-folder "$stopped" info
# A large base: made once, reused when complete, made again after a stopped build (which leaves
# the state file saying "building") or when an older builder made it, kept from a build with other
# options.
large="$work/large"
state="$large/tovira-basegen.state"
expect 2 "--large with --edge" "$basegen" --out "$large" --large --edge
expect 1 "large over a demo base" "$basegen" --out "$work/demo" --large --docs 60 --seed 3
while IFS=$'\t' read -r what seed prepare want says; do
    [ "$prepare" = stop ] && sed -i 's/^state=.*/state=building/' "$state"
    [ "$prepare" = older ] && sed -i 's/large format=[0-9]*/large format=0/' "$state"
    expect "$want" "$what" "$basegen" --out "$large" --large --docs 60 --seed "$seed"
    grep -q "$says" "$work/out" "$work/err" || { echo "FAIL: $what: no «$says» in the output"; cat "$work/out" "$work/err"; failures=$((failures + 1)); }
done <<'CASES'
first build	3	-	0	large base in
same options	3	-	0	reused
stopped build	3	stop	0	building it again
made by an older builder	3	older	0	older builder
other options	4	-	1	already there
CASES
grep -q "^state=complete" "$state" || { echo "FAIL: the large base is not marked complete"; failures=$((failures + 1)); }
if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "basegen command line: all checks passed"
