#!/usr/bin/env bash
# One run owns a session. While run A waits for keys on a pipe, run B on the
# same session file restores it, says at start that it is in use by A's
# process, writes nothing, and says so again at its end (at q, and at the end
# of its input); A's end then writes A's session. The lock file goes with the
# run that held it; one left by a killed run does not stop the next.
# One session is one lock whatever name leads to it (a symbolic link), the
# lock is on the file A locked (a lock file removed under A, another
# session named after A's lock file), and a name as long as the folder takes
# has its lock too.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
# shellcheck source=tests/cli/run_on_pipe.bash
source "$(dirname "$0")/run_on_pipe.bash"
work=$(cd "$(mktemp -d)" && pwd -P)
cleanup() {
  [ -n "${a:-}" ] && { kill -KILL "$a" && wait "$a"; } 2>/dev/null
  [ -n "${c:-}" ] && { kill -KILL "$c" && wait "$c"; } 2>/dev/null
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

# start_a [SESSION]: run A on an open pipe, 111 in register 1; waits until
# it has taken its keys.
start_a() {
  start_on_pipe 3 a '111\r>1\r' "$program" --session="${1:-s}"
  a=$started
}

# end_a [SAID]: ends A's input; A writes its session, and says nothing but
# SAID on standard error.
end_a() {
  exec 3>&-
  wait "$a" || fail "run A: exit code $?: $(cat a.err)"
  a=
  [ "$(cat a.err)" = "${1:-}" ] || fail "run A said
$(cat a.err)
not
${1:-}"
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

# run_b SESSION KEYS: run B, which must find the session in use by A.
run_b() {
  out=$(printf "$2" | timeout 20 "$program" --session="$1" 2>b.err) || fail "run B on $1: exit code $?"
  local name=$1
  local expected
  expected=$(printf "${in_use_at_start//\"s\"/\"$name\"}\n${in_use_at_end//\"s\"/\"$name\"}" "$a" "$a")
  [ "$(cat b.err)" = "$expected" ] || fail "run B on $1 said
$(cat b.err)
not
$expected"
}

# --- A damaged session reached through a link: it is set aside where it is,
# the link stays, and the session is locked as one under either name.
mkdir dir real
printf 'pelmora session 1\nstack_size ten\n' >real/sess
cp real/sess damaged
ln -s ../real/sess dir/link
start_a dir/link
[ -L dir/link ] || fail "the link is no longer a link: $(ls -l dir)"
cmp -s damaged real/sess.damaged || fail "the damaged file was not set aside beside itself: $(ls real dir)"
for name in dir/link real/sess; do
  run_b "$name" '222\r>2\r'
done
end_a 'pelmora: The session file "dir/link" is damaged; it is kept as "dir/../real/sess.damaged", and the run starts from the defaults.'
[ -L dir/link ] || fail "the link was replaced by a file: $(ls -l dir)"
grep -qx "memory 1 $ONE_ELEVEN 0000000000000000" real/sess || fail "run A's session was not written through the link:
$(cat real/sess)"
[ "$(ls dir)" = link ] && [ "$(ls real | tr '\n' ' ')" = "sess sess.damaged " ] \
  || fail "left beside the session: $(ls dir real)"
echo "ok: a damaged session behind a link is set aside where it is, and locked as one"

# --- The lock file removed under run A (a cleaner of old files): run C then
# takes a new one. A's end says that it did not write, and leaves C's lock
# file, whose run writes the session.
cp before s
start_a
rm s.lock
start_on_pipe 4 c '222\r>2\r' "$program" --session=s
c=$started
end_a 'pelmora: The session file "s" lost its lock: "s.lock" was removed or replaced while this run held it; this run did not write the session.'
cmp -s before s || fail "run A wrote the session it no longer owned:
$(cat s)"
[ -e s.lock ] || fail "run A removed run C's lock file"
exec 4>&-
wait "$c" || fail "run C: exit code $?: $(cat c.err)"
c=
[ -s c.err ] && fail "run C said: $(cat c.err)"
grep -qx "memory 2 $TWO_TWENTY_TWO 0000000000000000" s || fail "run C did not write the session:
$(cat s)"
echo "ok: a run whose lock file was removed does not write, and leaves the new owner's lock file"

# --- A session named after A's lock file is in use by A: it is not set
# aside as damaged, and A still owns its own session.
cp before s
start_a
run_b s.lock '222\r>2\r'
compgen -G 's.lock.damaged*' >/dev/null && fail "A's lock file was set aside as damaged"
end_a
grep -qx "memory 1 $ONE_ELEVEN 0000000000000000" s || fail "run A's session was not written:
$(cat s)"
echo "ok: another run's lock file named as a session is in use"

# --- Names as long as the folder takes: the lock file's name fits.
for length in 251 255; do
  name=$(printf 'n%.0s' $(seq "$length"))
  printf '5\r>5\r' | timeout 20 "$program" --session="$name" >/dev/null 2>err.txt || fail "$length: exit code $?"
  [ -s err.txt ] && fail "$length characters: $(cat err.txt)"
  grep -qx "memory 5 $FIVE 0000000000000000" "$name" || fail "$length characters: no session written"
  start_a "$name"
  run_b "$name" '222\r>2\r'
  end_a
  grep -qx "memory 1 $ONE_ELEVEN 0000000000000000" "$name" || fail "$length characters: run A did not write"
  [ "$(ls | grep -c '^nnnn')" = 1 ] || fail "$length characters: left beside the session: $(ls | grep '^nnnn')"
  rm "$name"
done
echo "ok: a session named as long as the folder takes is locked and written"
echo PASS
