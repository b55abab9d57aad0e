#!/usr/bin/env bash
# Standard input that is no terminal: its bytes are keys, escape sequences
# decoded as a terminal's would be (no part of one reaches the entry line),
# DEL erases, and the final screen is printed at the end of input.
prog=${1:?usage: $0 path/to/pelmora}

# input bytes, then the last line of the printed screen (the entry line)
cases=(
  '12\033[A34|34'
  '5\033[15;2~6|6'
  '1\033[[A2|2'
  '89\177|8'
  '7\033[1;5|7'
  '4\033a9|9'
  '3\033[99~x|3x'
)
status=0
for c in "${cases[@]}"; do
  input=${c%|*}
  want=${c##*|}
  out=$(printf "$input" | timeout 10 "$prog")
  rc=$?
  last=$(printf '%s\n' "$out" | grep -v '^$' | tail -n 1)
  if [ $rc -ne 0 ] || [ "$last" != "$want" ]; then
    echo "FAIL: input '$input': exit $rc, last line '$last', expected '$want'"
    status=1
  fi
done
[ $status = 0 ] && echo PASS
exit $status
