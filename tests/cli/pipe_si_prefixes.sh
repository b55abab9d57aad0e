#!/usr/bin/env bash
# Numbers typed with SI prefixes through a pipe: in eng they are read scaled
# (4k7 is 4700, 2.2k/ divides by 2200, 100p is pico), while outside eng the
# same keys do what they always did (100p pushes 100 and shows angles in
# units of pi).
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

out=$(printf 'eng\r1k,-2.2m\r10\r2.2k/100p\r4p0.5\r' | timeout 10 "$program"); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc, output:
$out"
expected='(1k, -2.2m) = 1k @ -0 degrees
(4.55m, 0) = 4.55m @ 0 degrees
(100p, 0) = 100p @ 0 degrees
(0, 4) = 4 @ 90 degrees'
[ "$(tail -n 4 <<<"$out")" = "$expected" ] || fail "in eng the stack view was:
$(tail -n 4 <<<"$out")"

out=$(printf '1\r100p\r4k7\r' | timeout 10 "$program"); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc outside eng"
expected='(1, 0) = 1 @ 0 pi rad
(100, 0) = 100 @ 0 pi rad'
[ "$(tail -n 2 <<<"$out")" = "$expected" ] || fail "outside eng the stack view was:
$(tail -n 2 <<<"$out")"
echo "ok: $program reads SI prefixes in eng only"
