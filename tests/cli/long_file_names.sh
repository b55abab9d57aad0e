#!/usr/bin/env bash
# A file may have a name as long as the folder takes (255 bytes here), also
# when it is new: the temporary name stays within that limit. The entry line
# is too short for such a name, so a link leads to it.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

longest=$(getconf NAME_MAX .)
for length in 200 $((longest - 9)) $((longest - 1)) "$longest"; do
  name=$(printf 'n%.0s' $(seq 1 "$length"))
  rm -f ./n* link
  ln -s "$name" link
  for turn in new existing; do
    out=$(printf '%s\r>>link\r' "$turn" | timeout 20 "$program" 2>&1)
    grep -q 'cannot be written' <<<"$out" && fail "$turn file of a $length-character name: refused:
$out"
    [ "$(head -n 1 "$name" 2>/dev/null)" = '10 100' ] || fail "$turn file of a $length-character name: not written"
    [ "$(ls -A | wc -l)" = 2 ] || fail "$turn file of a $length-character name: left behind: $(ls -A)"
  done
  echo "ok: a name of $length characters"
done
echo PASS
