#!/usr/bin/env bash
# A bracketed paste is input the user meant: the calculator discards keys
# typed ahead at the start of each entry line, but never pasted text.
source "$(dirname "$0")/helpers/tmux_session.bash"

start_shell
launch
tm set-buffer -b p "3
45"
tm paste-buffer -p -b p -t t
wait_until "the pasted text after its line end" has_line 45
tm send-keys -t t BSpace BSpace
wait_until "the line erased" eval "! has_line 45"
quit_program
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo PASS
