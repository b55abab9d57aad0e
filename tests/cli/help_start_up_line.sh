#!/usr/bin/env bash
# The help pages that point to the start-up options show a command line that
# works as it stands: typed in a shell that finds the program, it prints the
# usage text. It stands in the column where those pages quote it.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

# keys that open the page | the line as shown, blanks included
cases=(
  '?s|      pelmora ?'
  '?a|  pelmora ?'
)
for c in "${cases[@]}"; do
  IFS='|' read -r keys line <<<"$c"
  out=$(printf '%s' "$keys" | timeout 10 "$program"); rc=$?
  [ "$rc" -eq 0 ] || fail "$keys: exit code $rc"
  grep -qxF -- "$line" <<<"$out" || fail "$keys: no line \"$line\" on the page:
$out"
  # The line as a command, in a folder where "?" matches no file name.
  usage=$(PATH="$(dirname "$program"):$PATH" timeout 10 sh -c "$line" </dev/null 2>&1); rc=$?
  [ "$rc" -eq 0 ] || fail "$keys: the command \"$line\" ended with $rc: $usage"
  grep -qxF "USAGE:  pelmora [options] " <<<"$usage" || fail "$keys: \"$line\" printed no usage text:
$usage"
done
echo ok
