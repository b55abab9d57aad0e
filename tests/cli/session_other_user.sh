#!/usr/bin/env bash
# A session that belongs to another user, in a sticky folder such as /tmp,
# run as a second user with setpriv: the folder lets nobody but its owner
# move or replace the file.
# - Damaged, it cannot be moved aside: a copy of its bytes is kept as
#   FILE.damaged, the file stays as it was, the run writes no session, and
#   the message says just that.
#   A second run keeps that copy: it makes no other of the same bytes.
# - Whole, it is restored, but the run cannot replace it by a new file: it is
#   left as it was, never written in place, and the run says it could not be
#   written.
# A lock file left by another user's run that was killed is taken over where
# the folder lets the user replace it; one that a live run holds is in use.
set -u
# shellcheck source=tests/cli/as_other_user.bash
tests=$(cd "$(dirname "$0")" && pwd)
source "$tests/as_other_user.bash" "$1"
mkdir sticky && chmod 1777 sticky

nobody=65534
# run_as_nobody KEYS [FOLDER]: the program in the folder (sticky unless
# named) as the other user; the final screen in $out, the standard error in
# $err.
run_as_nobody() {
  out=$(cd "${2:-sticky}" && printf "$1" |
    setpriv --reuid=$nobody --regid=$nobody --clear-groups timeout 20 "$work/pelmora" --session=s 2>"$work/err.txt")
  rc=$?
  err=$(cat "$work/err.txt")
  [ "$rc" = 0 ] || fail "exit code $rc: $err"
}

# --- Damaged: root's file that anyone may write.
printf 'pelmora session 1\nstack_size ten\n' >sticky/s
chmod 666 sticky/s
cp sticky/s damaged
inode=$(stat -c %i sticky/s)
run_as_nobody '7\r'
expected='pelmora: The session file "s" is damaged and cannot be moved aside; a copy is kept as "s.damaged", the file is left as it is, and this run will not write the session.'
[ "$err" = "$expected" ] || fail "damaged: the message is
$err
not
$expected"
cmp -s damaged sticky/s || fail "damaged: the session file changed:
$(cat sticky/s)"
[ "$(stat -c %i:%u sticky/s)" = "$inode:0" ] || fail "damaged: the session file was replaced"
cmp -s damaged sticky/s.damaged || fail "damaged: s.damaged does not hold the old bytes:
$(cat sticky/s.damaged 2>&1)"
[ sticky/s -ef sticky/s.damaged ] && fail "damaged: s.damaged is the session file itself, not a copy"
[ "$(stat -c %u sticky/s.damaged)" = $nobody ] || fail "damaged: the copy is not the user's"
[ -z "$(ls sticky | grep -v '^s$\|^s.damaged$')" ] || fail "damaged: left in the folder: $(ls sticky)"
run_as_nobody '7\r'
[ "$err" = "$expected" ] || fail "damaged, second run: the message is
$err"
[ -z "$(ls sticky | grep -v '^s$\|^s.damaged$')" ] || fail "damaged, second run: made another copy: $(ls sticky)"
cmp -s damaged sticky/s.damaged || fail "damaged, second run: s.damaged changed"
echo "ok: another user's damaged session in a sticky folder is copied aside once and left as it was"

# --- Whole: restored, then neither replaced nor written in place.
rm -f sticky/*
printf '5\r>5\r' | timeout 20 "$program" --session=sticky/s >/dev/null 2>&1
chmod 666 sticky/s
cp sticky/s whole
inode=$(stat -c %i sticky/s)
run_as_nobody '7\r>7\r'
[ "$err" = 'pelmora: The session file "s" could not be written.' ] || fail "whole: the message is
$err"
grep -qF '5: 5 @ 0 degrees' <<<"$out" || fail "whole: the session was not restored:
$out"
cmp -s whole sticky/s || fail "whole: the session file changed:
$(cat sticky/s)"
[ "$(stat -c %i:%u sticky/s)" = "$inode:0" ] || fail "whole: the session file was replaced"
[ -z "$(ls sticky | grep -v '^s$')" ] || fail "whole: left in the folder: $(ls sticky)"
echo "ok: another user's session in a sticky folder is not written in place"

# --- Root's run on a session in the other user's folder. While it runs, the
# user's run finds the session in use by it; once it is killed, its lock file
# holds nothing, and the user's runs take it over and write.
mkdir owned && chown $nobody:$nobody owned && chmod 700 owned
# shellcheck source=tests/cli/run_on_pipe.bash
source "$tests/run_on_pipe.bash"
start_on_pipe 3 root '5\r>5\r' "$work/pelmora" --session=owned/s
root_run=$started
run_as_nobody '7\r' owned
[ "$err" = "pelmora: The session file \"s\" is in use by process $root_run; this run will not write the session.
pelmora: The session file \"s\" was in use by process $root_run; this run did not write the session." ] \
  || fail "root's live run: the message is
$err"
{ kill -KILL $root_run && wait $root_run; } 2>/dev/null
exec 3>&-
[ -e owned/s.lock ] || fail "root's killed run left no lock file"
for value in 7 8; do
  run_as_nobody "$value\r" owned
  [ -z "$err" ] || fail "after root's run was killed, the user's run said: $err"
  grep -q "^stack 0 40" owned/s || fail "after root's run was killed, no session: $(cat owned/s 2>&1)"
  [ "$(stat -c %u owned/s)" = $nobody ] || fail "the session is not the user's"
  [ -z "$(ls owned | grep -v '^s$')" ] || fail "left in the folder: $(ls owned)"
done
echo "ok: another user's lock file is in use while its run lives, and taken over once it is killed"
echo PASS
