#!/usr/bin/env bash
# Keys from a pipe: the program reads them, ends at the end of input with exit
# code 0, and prints the final screen as plain text.
set -u
program=$1
fail() { echo "FAIL: $*"; exit 1; }
# Typed commands may write files: run where that harms nothing.
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

out=$(printf '3\r4\r' | timeout 10 "$program"); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
expected='h or ? for help,  q to quit,    Stack Size=10 Mem Size=100  gen(3)
MEMORY:
STACK:
(0, 0) = 0 @ 0 degrees
(0, 0) = 0 @ 0 degrees
(3, 0) = 3 @ 0 degrees
(4, 0) = 4 @ 0 degrees'
[ "$out" = "$(printf '\n%s' "$expected")" ] || fail "final screen was:
$out"
grep -q ' $' <<<"$out" && fail "trailing blanks in the output"

# q ends the run the same way.
out=$(printf '7\rq\r' | timeout 10 "$program"); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc after q"
grep -q '^(7, 0) = 7 @ 0 degrees$' <<<"$out" || fail "q run printed:
$out"

# --help and a malformed option print the usage text and exit 0.
out=$(timeout 10 "$program" --help </dev/null); rc=$?
[ "$rc" -eq 0 ] || fail "--help exit code $rc"
grep -q '^USAGE:  .*pelmora \[options\] $' <<<"$out" || fail "--help printed:
$out"
out=$(timeout 10 "$program" -e </dev/null); rc=$?
[ "$rc" -eq 0 ] || fail "-e exit code $rc"
grep -q '^  -aSSS:MMM    SSS:MMM is the stack:memory size to use$' <<<"$out" || fail "-e printed:
$out"

# Any bytes at all: no crash, exit code 0.
head -c 20000 /dev/urandom | timeout 20 "$program" >/dev/null 2>&1; rc=$?
[ "$rc" -eq 0 ] || fail "random input: exit code $rc"
echo ok
