#!/usr/bin/env bash
# A save to a full disk fails as a whole: the writer's message, the old file
# whole (also a file with two links, written in place, whose old contents are
# put back), no temporary file left, and the program goes on. The disk is a
# small tmpfs in a mount namespace of the test's own, so it needs root.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

if [ "${2:-}" != --inside ]; then
  [ "$(id -u)" = 0 ] || skip "only root can mount the small disk"
  unshare --mount true 2>/dev/null || skip "no mount namespace can be made here"
  exec unshare --mount bash "$0" "$program" --inside
fi

work=$(mktemp -d); trap 'cd /; umount "$work/disk" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/disk" || exit 1
mount -t tmpfs -o size=1m tmpfs "$work/disk" 2>/dev/null || skip "tmpfs cannot be mounted"
cd "$work/disk" || exit 1

ALT_F10=$'\033[21;3~'
# file | keys for the old file | options, keys up to the message | keys after it | message
# The new save is larger than the old one, so that it needs more of the disk.
cases=(
  "g.stk|5\r>>g.stk\r|-a10:400|5\r>>g.stk\r| 7\r|g.stk cannot be written"
  "g.tab|amort\rT1\r${ALT_F10}g.tab\r||amort\r${ALT_F10}g.tab\ry| q7\r|g.tab could not be written"
)

fill_the_disk() {
  dd if=/dev/zero of=fill bs=4096 >/dev/null 2>&1
  [ "$(df --output=avail . | tail -n 1)" -eq 0 ] || fail "the disk is not full: $(df .)"
}

for links in 1 2; do
  for c in "${cases[@]}"; do
    IFS='|' read -r file make_keys options keys after message <<<"$c"
    what="$file on a full disk, $links link(s)"
    rm -f ./*
    printf "$make_keys" | timeout 20 "$program" >/dev/null 2>&1
    [ -s "$file" ] || fail "$what: no old file"
    [ "$links" = 2 ] && ln "$file" "$file.2"
    cp "$file" "$work/old"
    fill_the_disk
    for ending in message after; do
      input=$keys
      [ $ending = after ] && input+=$after
      out=$(printf "$input" | timeout 20 "$program" $options 2>&1)
      rc=$?
      [ "$rc" -eq 0 ] || fail "$what: exit code $rc"
      if [ $ending = message ]; then
        grep -qF "$message" <<<"$out" || fail "$what: no message '$message':
$out"
      else
        [ "$(tail -n 1 <<<"$out")" = '(7, 0) = 7 @ 0 degrees' ] || fail "$what: the program did not go on:
$out"
      fi
      cmp -s "$file" "$work/old" || fail "$what: the old file changed"
      [ "$(stat -c %h "$file")" = "$links" ] || fail "$what: $(stat -c %h "$file") links"
      left=$(ls -A | grep -vxE "fill|$file|$file.2")
      [ -z "$left" ] || fail "$what: left behind: $left"
    done
    echo "ok: $what"
  done
done
echo PASS
