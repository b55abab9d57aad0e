#!/usr/bin/env bash
# Undo keeps its history within a fixed budget: a macro key that plays a
# million products is one step, and the program's peak memory does not grow
# with the length of the play. Under an address-space limit, ten million
# passes of 1+ end with the final screen, exit code 0 and the session written.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

# A macro file whose first macro calls @b the given number of times; @b plays
# @c ten times when nested is set, and @c (or @b) holds 2,500 lines of body.
macro_file() {
  local calls=$1 body=$2 nested=${3:-}
  printf '@a '
  printf '{@b}%.0s' $(seq "$calls")
  if [ -n "$nested" ]; then
    printf '\n\n@b '
    printf '{@c}%.0s' $(seq 10)
    printf '\n\n@c '
  else
    printf '\n\n@b '
  fi
  printf "$body%.0s" $(seq 2500)
  printf '\n'
}

# Sets peak to the peak resident memory, in KB, of a run of the macro file.
peak_kb() {
  /usr/bin/time -f %M -o rss.txt timeout 250 "$program" -e"$1" </dev/null >screen.txt; rc=$?
  [ "$rc" -eq 0 ] || fail "exit code $rc for $1"
  peak=$(tail -n 1 rss.txt)
}

macro_file 1 '1.5,2;3,-4*;' >short.mac
macro_file 400 '1.5,2;3,-4*;' >long.mac
peak_kb short.mac; short=$peak
peak_kb long.mac; long=$peak
grep -q '^(12.5, 0) = 12.5 @ 0 degrees' screen.txt || fail "the long play did not end on 12.5"
# 2,500 products against a million: the same memory, give or take a few pages.
[ "$long" -le $((short + 1024)) ] || fail "a million products took ${long} KB, 2,500 took ${short} KB"

# A sanitizer build reserves terabytes of address space and cannot start
# under any limit; the release program runs under one.
limit_kb=200000
if { (ulimit -v $limit_kb && "$program" --help) >/dev/null 2>&1; } 2>/dev/null; then
  macro_file 400 '1+' nested >ones.mac
  (ulimit -v $limit_kb && timeout 250 "$program" -eones.mac --session=session </dev/null >out.txt 2>err.txt); rc=$?
  [ "$rc" -eq 0 ] || fail "exit code $rc under ulimit -v $limit_kb: $(cat err.txt)"
  grep -q '^(1e+07, 0) = 1e+07 @ 0 degrees' out.txt || fail "final screen: $(cat out.txt)"
  [ -s session ] || fail "no session written"
fi
echo "ok: ${short} KB for 2,500 products, ${long} KB for a million"
