#!/usr/bin/env bash
# Under a memory limit (ulimit -v) the session may find no memory to be read
# in or written out: the run then says so, as on a full disk, leaves the old
# session whole and ends normally. At every limit tried where the program
# runs at all, a run with a small or the largest session before it writes
# the whole new session or says why not.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

# A sanitized build reserves more address space than any of these limits.
(ulimit -v 4500 && exec timeout 20 "$program" </dev/null >/dev/null 2>&1) \
  || skip "this program does not run under a limit of 4500 KB (a sanitized build)"

# Every register and stack entry filled: the largest session there is, once
# as the keys leave it and once with other values, as an old session.
for i in $(seq 0 4094); do printf '%d.123456789\r>%d\r' $((i + 1)) "$i"; done >keys
for i in $(seq 0 4094); do printf '%d.5\r>%d\r' $((i + 1)) "$i"; done >other_keys
timeout 60 "$program" -a4095:4095 --session=full <keys >/dev/null 2>&1 || fail "no full session: exit code $?"
timeout 60 "$program" -a4095:4095 --session=large <other_keys >/dev/null 2>&1 || fail "no large session: exit code $?"
[ "$(grep -c '^memory ' full)" = 4095 ] && [ "$(grep -c '^memory ' large)" = 4095 ] || fail "the sessions are not full"
printf '5\r>5\r' | timeout 20 "$program" --session=small >/dev/null 2>&1
[ -s small ] || fail "no small session"

# limited KB ARGUMENTS...: the program under the limit, keys from the file;
# its exit code in $rc.
limited() {
  local kb=$1
  shift
  (ulimit -v "$kb" && exec timeout 60 "$program" -a4095:4095 "$@" <keys >/dev/null 2>err.txt)
  rc=$?
}

not_written='pelmora: The session file "s" could not be written.'
not_read='pelmora: The session file "s" cannot be read: not enough memory; it is left as it is, and this run will not write the session.'
tried=0 refused=0
for kb in $(seq 2100 200 4500); do
  limited "$kb"
  [ "$rc" = 0 ] || continue  # the program cannot run at this limit at all
  tried=$((tried + 1))
  for old in small large; do
    cp "$old" s
    { limited "$kb" --session=s; } 2>/dev/null
    [ "$rc" = 0 ] || fail "at $kb KB after the $old session: exit code $rc: $(cat err.txt)"
    case $(cat err.txt) in
      '') cmp -s s full || fail "at $kb KB after the $old session: the session written is not whole" ;;
      "$not_written" | "$not_read")
        cmp -s s "$old" || fail "at $kb KB the $old session was not kept"
        refused=$((refused + 1)) ;;
      *) fail "at $kb KB after the $old session the run said: $(cat err.txt)" ;;
    esac
    [ "$(ls | grep -c '^s')" = 2 ] || fail "at $kb KB, left beside the session: $(ls)"
  done
done
[ "$tried" -gt 0 ] || fail "the program ran under none of the limits"
echo "ok: under $tried memory limits, the session written whole or the reason told ($refused times)"
echo PASS
