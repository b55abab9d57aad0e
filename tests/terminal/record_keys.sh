#!/usr/bin/env bash
# Real key presses as tmux sends them reach the program as the right macro
# keys: recordmacro names the key it received on the recording line.
source "$(dirname "$0")/helpers/tmux_session.bash"

# tmux key name | the key's name in the program
cases=(
  'F1|f1'
  'F12|f12'
  'S-F5|#f5'
  'C-F10|^f10'
  'M-F1|@f1'
  'M-a|@a'
  'M-\;|@;'
  'M-0|@0'
  'M-=|@='
  'Home|home'
  'C-Left|^left'
  'C-PPage|^pageup'
  'M-DC|@delete'
)

start_shell
launch
for c in "${cases[@]}"; do
  record_key_and_expect "${c#*|}" "${c%%|*}"
  echo "${c%%|*}: ${c#*|}"
done
quit_program
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo PASS
