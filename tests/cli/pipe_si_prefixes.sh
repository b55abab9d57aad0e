#!/usr/bin/env bash
# Numbers typed with SI prefixes through a pipe: in eng they are read scaled
# (4k7 is 4700, 2.2k/ divides by 2200, 100p is pico, 10K and 4K7 kilo too),
# and letters after a prefix that are no form and no command are refused
# aloud, while outside eng the same keys do what they always did (100p
# pushes 100 and shows angles in units of pi, 10K pushes 10).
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

out=$(printf 'eng\r10K\r4K7\r' | timeout 10 "$program"); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc with K"
expected='(10k, 0) = 10k @ 0 degrees
(4.7k, 0) = 4.7k @ 0 degrees'
[ "$(tail -n 2 <<<"$out")" = "$expected" ] || fail "10K and 4K7 in eng gave:
$(tail -n 2 <<<"$out")"

# The message waits for a key: the blank answers it, and the next line runs.
out=$(printf 'eng\r1\r4.7uF\r' | timeout 10 "$program"); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc with 4.7uF"
expected='"F" after 4.7u is no form or command in eng: nothing pushed.
Hit any key to continue..'
[ "$(tail -n 2 <<<"$out")" = "$expected" ] || fail "4.7uF in eng gave:
$(tail -n 4 <<<"$out")"
out=$(printf 'eng\r1\r10kohm\r 2\r' | timeout 10 "$program"); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc with 10kohm"
expected='(1, 0) = 1 @ 0 degrees
(2, 0) = 2 @ 0 degrees'
[ "$(tail -n 2 <<<"$out")" = "$expected" ] || fail "10kohm pushed something:
$(tail -n 3 <<<"$out")"

out=$(printf '1\r10K\r4.7uF\r' | timeout 10 "$program"); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc outside eng with letters"
expected='(1, 0) = 1 @ 0 degrees
(10, 0) = 10 @ 0 degrees
(4.7, 0) = 4.7 @ 0 degrees'
[ "$(tail -n 3 <<<"$out")" = "$expected" ] || fail "outside eng 10K and 4.7uF gave:
$(tail -n 3 <<<"$out")"

out=$(printf '1\r100p\r4k7\r' | timeout 10 "$program"); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc outside eng"
expected='(1, 0) = 1 @ 0 pi rad
(100, 0) = 100 @ 0 pi rad'
[ "$(tail -n 2 <<<"$out")" = "$expected" ] || fail "outside eng the stack view was:
$(tail -n 2 <<<"$out")"
echo "ok: $program reads SI prefixes in eng only"
