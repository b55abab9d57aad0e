#!/usr/bin/env bash
# Whatever signal ends the program, the terminal is left in its normal mode:
# main screen, cursor shown, the shell's own settings.
source "$(dirname "$0")/helpers/tmux_session.bash"

# signal, expected exit status ("any" where a sanitizer may decide it)
cases=(
  "TERM 143"
  "HUP 129"
  "INT 130"
  "QUIT 131"
  "ABRT any"
  "SEGV any"
)

start_shell
for c in "${cases[@]}"; do
  read -r sig want <<<"$c"
  launch
  type_and_see 12 1 2
  kill -"$sig" "$pid"
  finish_and_check_terminal
  if [ "$want" = any ]; then
    [ "$exit_status" != 0 ] || fail "SIG$sig: exit status 0"
  else
    [ "$exit_status" = "$want" ] || fail "SIG$sig: exit status $exit_status, expected $want"
  fi
  tm send-keys -t t clear Enter
  wait_until "the shell prompt" shell_prompt_ready
  echo "SIG$sig: restored"
done
echo PASS
