#!/usr/bin/env bash
# The shortest calculation through the pipe: 3 Enter 4 + leaves 7 in x, and
# the final screen is printed with exit code 0. `make test` also runs this on
# the release program, the one `make run` starts.
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

out=$(printf '3\r4+' | timeout 10 "$program"); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc, output:
$out"
x_line=$(tail -n 1 <<<"$out")
[ "$x_line" = '(7, 0) = 7 @ 0 degrees' ] || fail "x line is '$x_line'; final screen was:
$out"
echo "ok: $program shows 7 in x after 3 Enter 4 +"
