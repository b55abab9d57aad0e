#!/usr/bin/env bash
# The program users run shows principal values that no invisible sign of a
# zero part changes, the value of each formula on its cut, and the small parts
# of a parallel combination and of an integer power.
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

# keys (printf format), then the line of x the final screen must end with
check() {
  local out rc
  out=$(printf -- "$1" | timeout 10 "$program"); rc=$?
  [ "$rc" -eq 0 ] || fail "exit code $rc for '$1'"
  [ "$(tail -n 1 <<<"$out")" = "$2" ] || fail "keys '$1' left x as '$(tail -n 1 <<<"$out")', not '$2'"
}

check '4\rcs\rsqrt\r' '(0, 2) = 2 @ 90 degrees'
check '4\rcs\rln\r' '(1.386, 3.142) = 3.434 @ 66.19 degrees'
check '1\rcs\r0.5\rpow\r' '(0, 1) = 1 @ 90 degrees'
check '1e150\r-1e150/ln\r' '(0, 3.142) = 3.142 @ 90 degrees'
check '2\rasin\r' '(1.571, -1.317) = 2.05 @ -39.977 degrees'
check '2\racos\r' '(0, 1.317) = 1.317 @ 90 degrees'
check '100\r2\rstos\r' '(26.795, 0) = 26.795 @ 0 degrees'
check 'sci\r13\rsetprecision\r1.8578872904810988e42\r-3.3580856512809762e142,1.0696546598211001e-35\r||\r' \
  '(1.8578872904811e+42, 3.2741515447887e-236) = 1.8578872904811e+42 @ 0 degrees'
check 'sci\r13\rsetprecision\r1e-100,1e-300\r-3\rpow\r' '(1e+300, -3e+100) = 1e+300 @ -0 degrees'
echo "ok: $program shows principal values and small parts"
