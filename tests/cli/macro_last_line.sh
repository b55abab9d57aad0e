#!/usr/bin/env bash
# The line that ends a macro's play runs once, also when it ends in a call:
# with 9 stored in register 0 (and left on the stack), a macro whose last
# line recalls register 0 and then calls a key pushes one 9 more, whether
# the called key has a macro or not.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

printf 'f5 7;\n\nf6 <0{f5}\n' >tail_call.mac
printf 'f6 <0{f9}\n' >no_macro.mac

# macro file | the four stack lines of the final screen, top first
cases=(
  'tail_call.mac|0 9 9 7'
  'no_macro.mac|0 0 9 9'
)
for c in "${cases[@]}"; do
  IFS='|' read -r file values <<<"$c"
  # 9 Enter, >0 Enter, then F6.
  out=$(printf '9\r>0\r\033[17~' | timeout 10 "$program" "-m$file"); rc=$?
  [ "$rc" -eq 0 ] || fail "$file: exit code $rc"
  expected=""
  for v in $values; do expected+="($v, 0) = $v @ 0 degrees"$'\n'; done
  shown=$(sed -n '/^STACK:$/,$p' <<<"$out" | sed -n '2,5p')
  [ "$shown" = "${expected%$'\n'}" ] || fail "$file: the stack shows
$shown
instead of
$expected
Final screen:
$out"
done
echo ok
