#!/usr/bin/env bash
# The program starts in a real terminal, takes 3 Enter 4 Enter q, ends with
# exit status 0, and leaves the terminal as it found it.
source "$(dirname "$0")/helpers/tmux_session.bash"

start_shell
launch
type_and_see 3 3
enter_line 3
type_and_see 4 4
enter_line 4
quit_program
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "exit status $exit_status, expected 0"
echo PASS
