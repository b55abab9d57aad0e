#!/usr/bin/env bash
# A window smaller than 80x25 gets a short notice instead of a broken
# picture; enlarged again, the screen is drawn again in full.
source "$(dirname "$0")/helpers/tmux_session.bash"

start_shell
launch
type_and_see 7 7
tm resize-window -t t -x 60 -y 20
wait_until "the notice" shows "this one is 60x20."
shows "pelmora needs a window" || fail "notice text"
has_line 7 && fail "the screen is still drawn in a window too small for it"
tm resize-window -t t -x 79 -y 25
wait_until "the notice for 79x25" shows "this one is 79x25."
tm resize-window -t t -x 80 -y 25
wait_until "the screen again" has_line 7
shows "pelmora needs" && fail "the notice stayed"
# Keys still work after the redraw.
type_and_see 78 8
tm send-keys -t t BSpace BSpace
wait_until "the line erased" eval "! has_line 78"
quit_program
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo PASS
