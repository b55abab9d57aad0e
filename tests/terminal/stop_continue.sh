#!/usr/bin/env bash
# Stopped from outside (kill -TSTP), the program gives the terminal back to
# the shell; brought back with fg, it takes raw mode again and redraws.
source "$(dirname "$0")/helpers/tmux_session.bash"

start_shell
launch
type_and_see 5 5
kill -TSTP "$pid"
wait_until "the shell after the stop" shell_prompt_ready
alternate_on && fail "still on the alternate screen while stopped"
tm send-keys -t t "stty -g > $work/stopped" Enter
wait_until "the settings while stopped" test -s "$work/stopped"
cmp -s "$work/before" "$work/stopped" || fail "terminal not restored while stopped"
tm send-keys -t t clear Enter
wait_until "the shell prompt" shell_prompt_ready
tm send-keys -t t fg Enter
wait_until "the program's screen again" alternate_on
wait_until "the entry line redrawn" has_line 5
# Raw mode again: a key arrives without Enter and is not echoed twice.
type_and_see 56 6
tm send-keys -t t BSpace BSpace
wait_until "the line erased" eval "! has_line 56"
quit_program
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo PASS
