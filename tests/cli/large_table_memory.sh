#!/usr/bin/env bash
# A long amortization table is written as it is computed, in a small bounded
# amount of memory: alt-F10 with a term of 83,333 years at 12 payments a year
# writes 999,996 lines (36 MB) under a 50 MB address-space limit.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

limit_kb=51200
table_keys() { printf 'amort\rT%s\r\033[21;3~table.txt\r' "$1"; }

check_table() {
  local lines first
  lines=$(wc -l <table.txt) || fail "no table file"
  [ "$lines" -eq 999996 ] || fail "table of $lines lines"
  first=$(head -n 1 table.txt)
  [ "$first" = "$(printf '1\t0.0833333\t31.0754\t968.925\t100000\t0')" ] || fail "first line: $first"
  ls table.txt.tmp* >/dev/null 2>&1 && fail "a temporary file was left"
  return 0
}

# Sets peak to the peak resident memory, in KB, of a run that writes a table
# of the term.
peak_kb() {
  rm -f table.txt
  table_keys "$1" >keys.txt
  /usr/bin/time -f %M -o rss.txt timeout 100 "$program" <keys.txt >/dev/null; rc=$?
  [ "$rc" -eq 0 ] || fail "exit code $rc for a term of $1"
  peak=$(tail -n 1 rss.txt)
}

if { (ulimit -v $limit_kb && "$program" --help) >/dev/null 2>&1; } 2>/dev/null; then
  (ulimit -v $limit_kb && table_keys 83333 | timeout 100 "$program" >out.txt 2>err.txt); rc=$?
  [ "$rc" -eq 0 ] || fail "exit code $rc under ulimit -v $limit_kb: $(cat err.txt)"
  check_table
else
  # A sanitizer build reserves terabytes of address space up front and cannot
  # start under any such limit. Its peak memory shows the same thing: the long
  # table may cost only a few MB more than a one-year one, where building the
  # whole text first costs over 36 MB more.
  [ -x /usr/bin/time ] || fail "ulimit -v cannot be used with this build and /usr/bin/time is missing"
  peak_kb 1; short=$peak
  peak_kb 83333; long=$peak
  check_table
  [ $((long - short)) -lt 16384 ] || fail "the long table took $((long - short)) KB more memory than a short one"
fi
echo "PASS"
