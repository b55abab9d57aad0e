#!/usr/bin/env bash
# The key of a loaded macro, pressed in a real terminal, plays that macro.
# Each body is a number without Enter, so it stays on the entry line until
# ESC drops it.
source "$(dirname "$0")/helpers/tmux_session.bash"

cat > "$work/keys.mac" <<'MACROS'
^f10  101

@=  202

#f5  303

@delete  404

f12  505

@;  606
MACROS

# tmux key name | what the entry line shows after it
cases=('C-F10|101' 'M-=|202' 'S-F5|303' 'M-DC|404' 'F12|505' 'M-\;|606')

start_shell
launch -m"$work/keys.mac"
for c in "${cases[@]}"; do
  tm send-keys -t t "${c%%|*}"
  wait_until "macro of ${c%%|*}" has_line "${c#*|}"
  echo "${c%%|*}: played ${c#*|}"
  # ESC drops the unfinished line and the screen is drawn afresh.
  tm send-keys -t t Escape
  wait_until "the line dropped" eval "! shows '${c#*|}'"
done
quit_program
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo PASS
