#!/usr/bin/env bash
# A session that belongs to another user, in a sticky folder such as /tmp,
# run as a second user with setpriv: the folder lets nobody but its owner
# move or replace the file.
# - Damaged, it cannot be moved aside: a copy of its bytes is kept as
#   FILE.damaged, the file stays as it was, the run writes no session, and
#   the message says just that.
# - Whole, it is restored, but the run cannot replace it by a new file: it is
#   left as it was, never written in place, and the run says it could not be
#   written.
set -u
# shellcheck source=tests/cli/as_other_user.bash
source "$(dirname "$0")/as_other_user.bash" "$1"
mkdir sticky && chmod 1777 sticky

nobody=65534
# run_as_nobody KEYS: the program in the sticky folder as the other user;
# the final screen in $out, the standard error in $err.
run_as_nobody() {
  out=$(cd sticky && printf "$1" |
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
echo "ok: another user's damaged session in a sticky folder is copied aside and left as it was"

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
echo PASS
