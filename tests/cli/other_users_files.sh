#!/usr/bin/env bash
# Saves among the files of other users, run as another user with setpriv:
# - a file of another user that the user may write, in a sticky folder such as
#   /tmp, is written (in place, since the folder refuses the rename), and in
#   any folder it keeps its owner and group;
# - so is one in another user's sticky folder, for root without CAP_FOWNER;
# - a link that another user planted in a sticky folder that everyone may
#   write is not followed, not even by root (the fs.protected_symlinks rule);
# - a failed in-place write whose old contents cannot be put back says plainly
#   that the file is damaged.
set -u
# shellcheck source=tests/cli/as_other_user.bash
source "$(dirname "$0")/as_other_user.bash" "$1"

nobody=65534
as_nobody() { setpriv --reuid=$nobody --regid=$nobody --clear-groups "$@"; }
as_root_without_fowner() { setpriv --bounding-set=-fowner "$@"; }

# Saves a stack whose x is 5 to folder/name, as the given runner; sets out.
# The program runs in the folder: a '/' would end the entry line.
save() {
  local path=$1
  shift
  out=$(cd "$(dirname "$path")" && printf '5\r>>%s\r' "$(basename "$path")" | "$@" timeout 20 "$work/pelmora" 2>&1)
}
is_new_save() { grep -q '^S  0  5.00000000e+00 0.00000000e+00$' "$1"; }
owner_of() { stat -c %u:%g "$1"; }
inode_of() { stat -c %i "$1"; }
no_temporary_in() { [ -z "$(ls -A "$1" | grep '\.tmp')" ] || fail "$2: temporary file left in $1"; }

expect_written_in_place() {
  local what=$1 file=$2 owner=$3 inode=$4
  grep -q 'cannot be written' <<<"$out" && fail "$what: refused:
$out"
  is_new_save "$file" || fail "$what: not written: $(head -c 200 "$file")"
  [ "$(owner_of "$file")" = "$owner" ] || fail "$what: owner now $(owner_of "$file"), was $owner"
  [ "$(inode_of "$file")" = "$inode" ] || fail "$what: the file was replaced, not written in place"
  no_temporary_in "$(dirname "$file")" "$what"
  echo "ok: $what"
}

# A root file anyone may write, in a sticky folder and in an open one.
mkdir sticky open && chmod 1777 sticky && chmod 777 open
for folder in sticky open; do
  echo old >$folder/data && chmod 666 $folder/data
  inode=$(inode_of $folder/data)
  save $folder/data as_nobody
  expect_written_in_place "another user's file in the $folder folder" $folder/data 0:0 "$inode"
done

# The user's own file is still replaced whole by a new one, keeping its owner.
echo old >open/own && chown $nobody:$nobody open/own
inode=$(inode_of open/own)
save open/own as_nobody
is_new_save open/own || fail "own file not written: $out"
[ "$(owner_of open/own)" = $nobody:$nobody ] || fail "own file: owner now $(owner_of open/own)"
[ "$(inode_of open/own)" != "$inode" ] || fail "own file: written in place, not replaced"
echo "ok: the user's own file is replaced by a new one"

# Root without CAP_FOWNER may give a new file to the owner, but the sticky
# folder of another user would refuse the rename, and the removal of the
# temporary file after it: the file is written in place.
mkdir theirs && chown $nobody:$nobody theirs && chmod 1777 theirs
echo old >theirs/data && chown $nobody:$nobody theirs/data && chmod 666 theirs/data
inode=$(inode_of theirs/data)
save theirs/data as_root_without_fowner
expect_written_in_place "root without CAP_FOWNER in another user's sticky folder" theirs/data $nobody:$nobody "$inode"

# Links in a sticky folder that everyone may write. Only links of the user or
# of the folder's owner are followed; a refused one changes nothing.
mkdir shared && chmod 1777 shared
echo secret >secret
as_nobody ln -s ../secret shared/victim.stk
as_nobody ln -s ../made shared/made.stk
ln -s ../mine shared/mine.stk
as_nobody ln -s ../followed open/link.stk
for name in shared/victim.stk shared/made.stk; do
  save $name
  grep -qF "$(basename $name) cannot be written" <<<"$out" || fail "$name: no refusal:
$out"
  [ -L $name ] || fail "$name: the link was replaced"
done
[ "$(cat secret)" = secret ] || fail "the planted link's target was written"
[ -e made ] && fail "the planted dangling link's target was made"
no_temporary_in shared "planted links"
echo "ok: links planted by another user in a sticky folder are not followed"
for pair in shared/mine.stk:mine open/link.stk:followed; do
  save "${pair%%:*}"
  is_new_save "${pair#*:}" || fail "${pair%%:*} did not lead to ${pair#*:}: $out"
  [ -L "${pair%%:*}" ] || fail "${pair%%:*}: the link was replaced"
done
echo "ok: the user's own link, and a link in a folder that is not sticky, are followed"

# A file the user may write but not read, with two links, written in place:
# when the write fails part-way its old contents cannot be put back.
cd open || exit 1
printf '9\r>>blind\r' | timeout 20 ../pelmora >/dev/null
ln blind blind.2 && chown $nobody:$nobody blind && chmod 200 blind
out=$(printf '5\r>>blind\r' | (ulimit -f 2; exec setpriv --reuid=$nobody --regid=$nobody --clear-groups timeout 20 ../pelmora) 2>&1)
rc=$?
cd ..
[ "$rc" -eq 0 ] || fail "damaged file: exit code $rc"
grep -qF 'blind cannot be written and is damaged' <<<"$out" || fail "damaged file: no plain message:
$out"
no_temporary_in open "damaged file"
echo "ok: a failed in-place write that cannot be undone is reported as damage"
echo PASS
