#!/usr/bin/env bash
# Whatever signal ends the program, the terminal is left in its normal mode:
# main screen, cursor shown, the shell's own settings; and the program ends as
# that signal ends it (the shell reports 128 + its number).
source "$(dirname "$0")/helpers/tmux_session.bash"

# Every signal whose default ends a program. "any" where a sanitizer may
# report the fault itself and decide the status.
cases=(
  "TERM" "HUP" "INT" "QUIT" "USR1" "USR2" "ALRM" "PIPE" "XCPU" "XFSZ"
  "VTALRM" "PROF" "SYS" "TRAP" "IO" "PWR" "STKFLT" "ILL"
  "RTMIN" "RTMIN+1" "RTMAX-1" "RTMAX"
  "ABRT any" "SEGV any" "BUS any" "FPE any"
)

start_shell
for c in "${cases[@]}"; do
  read -r sig want <<<"$c"
  [ -n "$want" ] || want=$((128 + $(kill -l "$sig")))
  launch
  type_and_see 12 1 2
  kill -s "$sig" "$pid"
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
