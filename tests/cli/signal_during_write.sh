#!/usr/bin/env bash
# A signal that ends the program while it writes a file leaves no temporary
# file behind, and the program still ends as that signal ends it: alt-F10
# writes the table of an 83,333-year loan (36 MB); it is stopped while the
# temporary file exists, sent the signal, and continued.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

# Sets pid to a program writing big.tab, stopped while the temporary file
# exists; false when the write ended before it could be stopped.
start_and_stop_while_writing() {
  rm -f big.tab*
  printf 'amort\rT83333\r\033[21;3~big.tab\r' | "$program" >/dev/null 2>err.txt &
  pid=$!
  local tries=2000
  until compgen -G 'big.tab.tmp*' >/dev/null; do
    ((tries-- > 0)) && kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.005
  done
  kill -STOP "$pid"
  compgen -G 'big.tab.tmp*' >/dev/null && return 0
  kill -CONT "$pid"
  wait "$pid"
  return 1
}

# Not INT or QUIT: a shell without job control starts a program in the
# background with those ignored.
for sig in TERM HUP USR1 ALRM; do
  stopped=false
  for attempt in 1 2 3 4 5; do
    if start_and_stop_while_writing; then
      stopped=true
      break
    fi
  done
  $stopped || fail "SIG$sig: the write always ended before the program could be stopped"
  kill -s "$sig" "$pid"
  kill -CONT "$pid"
  wait "$pid"
  rc=$?
  want=$((128 + $(kill -l "$sig")))
  [ "$rc" -eq "$want" ] || fail "SIG$sig: exit code $rc, expected $want: $(cat err.txt)"
  left=$(ls -A | grep -vx 'err.txt')
  [ -z "$left" ] || fail "SIG$sig: left behind: $left"
  echo "ok: SIG$sig removed the temporary file"
done
echo PASS
