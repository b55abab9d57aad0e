#!/usr/bin/env bash
# Undo, redo and lastx through the real program reading a pipe: a mistaken
# command, clearall of a filled memory, a redo, and lastx after a product.
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

# The last line of the final screen is x.
x_after() {
  local out rc
  out=$(printf '%b' "$1" | timeout 10 "$program"); rc=$?
  [ "$rc" -eq 0 ] || fail "exit code $rc for keys '$1', output:
$out"
  tail -n 1 <<<"$out"
}

check() {
  local got
  got=$(x_after "$1")
  [ "$got" = "$2" ] || fail "keys '$1': x line is '$got', not '$2'"
}

check '16\rsqrt\rundo\r' '(16, 0) = 16 @ 0 degrees'
check '16\rsqrt\rundo\rredo\r' '(4, 0) = 4 @ 0 degrees'
check '3\r>7\rclearall\rundo\r<7\r' '(3, 0) = 3 @ 0 degrees'
check '3\r4*lastx\r' '(4, 0) = 4 @ 0 degrees'
check '3\r4*lastx\rundo\r' '(12, 0) = 12 @ 0 degrees'
check 'UNDO\rREDO\r5\r' '(5, 0) = 5 @ 0 degrees'
# A thousand steps back: 1,200 numbers pushed, 1,000 taken back leave 200 in x.
check "$(printf '%d\\r' $(seq 1200))$(printf 'undo\\r%.0s' $(seq 1000))" '(200, 0) = 200 @ 0 degrees'

# The stack part of the final screen.
stack_after() {
  local out rc
  out=$(printf '%b' "$1" | timeout 10 "$program" "${@:2}"); rc=$?
  [ "$rc" -eq 0 ] || fail "exit code $rc for keys '$1', output:
$out"
  sed -n '/^STACK:$/,$p' <<<"$out"
}

# Lines typed one by one, and the same lines played from F1 of a macro file:
# undo and redo in the play act line by line, as they did while typed.
for body in '1;2;redo;undo;' '1;2;undo;undo;redo;'; do
  printf 'f1 %s\n' "$body" >play.mac
  typed=$(stack_after "9\r${body//;/\\r}")
  played=$(stack_after '9\r\033OP' -mplay.mac)
  [ -n "$typed" ] || fail "no stack on the screen for $body"
  [ "$played" = "$typed" ] || fail "f1 $body played leaves
$played
where typed it leaves
$typed"
done
echo "ok: $program undoes, redoes and gives last x through the pipe"
