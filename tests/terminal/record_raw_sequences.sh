#!/usr/bin/env bash
# The sequences other terminals send (rxvt-unicode, the Linux console, older
# xterm and VTE forms), typed into the pane byte for byte, reach the program
# as the right macro keys.
source "$(dirname "$0")/helpers/tmux_session.bash"

# bytes in hex | the key's name in the program | where the sequence comes from
cases=(
  '1b 5b 31 31 7e|f1|rxvt F1'
  '1b 5b 32 35 7e|#f3|rxvt and Linux console shift-F3'
  '1b 5b 32 34 24|#f12|rxvt shift-F12'
  '1b 5b 32 31 5e|^f10|rxvt ctrl-F10'
  '1b 1b 5b 31 31 7e|@f1|rxvt alt-F1'
  '1b 5b 37 7e|home|rxvt home'
  '1b 4f 64|^left|rxvt ctrl-left'
  '1b 5b 35 5e|^pageup|rxvt ctrl-pageup'
  '1b 1b 5b 33 7e|@delete|rxvt alt-delete'
  '1b 5b 5b 41|f1|Linux console F1'
  '1b 5b 5b 45|f5|Linux console F5'
  '1b 4f 31 3b 32 50|#f1|older VTE shift-F1'
  '1b 5b 31 3b 35 50|^f1|xterm ctrl-F1'
  '1b 5b 31 3b 33 48|@home|xterm alt-home'
)

start_shell
launch
for c in "${cases[@]}"; do
  IFS='|' read -r hex name origin <<<"$c"
  # shellcheck disable=SC2086
  record_key_and_expect "$name" -H $hex
  echo "$origin: $name"
done
quit_program
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo PASS
