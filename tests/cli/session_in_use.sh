#!/usr/bin/env bash
# One run owns a session. While run A waits for keys on a pipe, run B on the
# same session file restores it, says at start that it is in use by A's
# process, writes nothing, and says so again at its end (at q, and at the end
# of its input); A's end then writes A's session. The lock file goes with the
# run that held it; one left by a killed run does not stop the next.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(cd "$(mktemp -d)" && pwd -P)
cleanup() {
  [ -n "${a:-}" ] && { kill -KILL "$a" && wait "$a"; } 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1

# The bits of 5, 111 and 222.
FIVE=4014000000000000
ONE_ELEVEN=405bc00000000000
TWO_TWENTY_TWO=406bc00000000000

# A session holding 5 in register 5.
printf '5\r>5\r' | timeout 20 "$program" --session=s >/dev/null 2>&1
grep -qx "memory 5 $FIVE 0000000000000000" s || fail "no first session: $(cat s 2>&1)"
cp s before

# start_a: run A on an open pipe, 111 in register 1; waits until it has
# taken its keys (mark.stk is written after them).
start_a() {
  rm -f mark.stk
  mkfifo keys
  "$program" --session=s <keys >a.out 2>a.err &
  a=$!
  exec 3>keys
  rm keys
  printf '111\r>1\r>>mark.stk\r' >&3
  local tries=400
  until [ -e mark.stk ]; do
    ((tries-- > 0)) || fail "run A took no keys: $(cat a.err)"
    sleep 0.05
  done
}

# end_a: ends A's input; A writes its session.
end_a() {
  exec 3>&-
  wait "$a" || fail "run A: exit code $?: $(cat a.err)"
  a=
  [ -s a.err ] && fail "run A said: $(cat a.err)"
}

in_use_at_start="pelmora: The session file \"s\" is in use by process %s; this run will not write the session."
in_use_at_end="pelmora: The session file \"s\" was in use by process %s; this run did not write the session."

for b_keys in '222\r>2\r' '222\r>2\rq\r'; do
  start_a
  out=$(printf "$b_keys" | timeout 20 "$program" --session=s 2>b.err) || fail "run B: exit code $?"
  expected=$(printf "$in_use_at_start\n$in_use_at_end" "$a" "$a")
  [ "$(cat b.err)" = "$expected" ] || fail "run B ($b_keys) said
$(cat b.err)
not
$expected"
  grep -qF '5: 5 @ 0 degrees' <<<"$out" || fail "run B ($b_keys) did not restore the session:
$out"
  cmp -s before s || fail "run B ($b_keys) wrote the session:
$(cat s)"
  [ -e s.lock ] || fail "run A holds no lock file"
  end_a
  grep -qx "memory 1 $ONE_ELEVEN 0000000000000000" s && grep -qx "memory 5 $FIVE 0000000000000000" s \
    || fail "run A's session ($b_keys) was not written:
$(cat s)"
  grep -q "$TWO_TWENTY_TWO" s && fail "run B's values reached the session ($b_keys)"
  [ -e s.lock ] && fail "the lock file stayed after run A ($b_keys)"
  cp before s
done
echo "ok: a second run on a session in use says so, restores it and writes nothing"

# After A, the next run owns the session again.
out=$(printf '222\r>2\r' | timeout 20 "$program" --session=s 2>err.txt) || fail "third run: exit code $?"
[ -s err.txt ] && fail "third run said: $(cat err.txt)"
grep -qx "memory 2 $TWO_TWENTY_TWO 0000000000000000" s || fail "third run did not write: $(cat s)"
echo "ok: once the owner has ended, the next run owns the session"

# A run killed while it holds the session leaves its lock file, which
# holds nothing: the next run takes it over.
start_a
{ kill -KILL "$a" && wait "$a"; } 2>/dev/null
a=
exec 3>&-
[ -e s.lock ] || fail "no lock file left by the killed run"
cp s after_kill
out=$(printf '7\r>7\r' | timeout 20 "$program" --session=s 2>err.txt) || fail "after a kill: exit code $?"
[ -s err.txt ] && fail "after a kill the run said: $(cat err.txt)"
grep -q '^memory 7 ' s || fail "after a kill the session was not written: $(cat s)"
[ -e s.lock ] && fail "the lock file stayed after the run that took it over"
echo "ok: a lock file left by a killed run is taken over"
echo PASS
