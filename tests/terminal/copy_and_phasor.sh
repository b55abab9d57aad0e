#!/usr/bin/env bash
# copy reaches tmux's clipboard (set-clipboard on) as the text that reads
# back to the same value, with a note until the next key; the buffer pasted
# back gives x bit for bit. The phasor diagram fits a window of 80x24 and any
# key returns to the calculator.
source "$(dirname "$0")/helpers/tmux_session.bash"

buffer_is() { [ "$(tm show-buffer 2>/dev/null)" = "$1" ]; }
first_line_starts() { [[ "$(pane_line 1)" == "$1"* ]]; }

start_shell
tm set -g set-clipboard on
launch

type_and_see "1.5,-2" -l "1.5,-2"
enter_line "1.5,-2"
type_and_see copy -l copy
tm send-keys -t t Enter
wait_until "the note" has_line "x sent to terminal clipboard: 1.5,-2"
wait_until "the tmux buffer" buffer_is "1.5,-2"
# The next key clears the note and goes to the entry line as usual.
type_and_see 7 7
has_line "x sent to terminal clipboard: 1.5,-2" && fail "the note outlived the next key"
tm send-keys -t t BSpace
wait_until "the line erased" eval "! has_line 7"

# 0.1 Enter 3 / : all seventeen digits, and pasted back it is the same double:
# x - y is exactly 0, where a digit short would leave about 1e-18.
type_and_see 0.1 -l 0.1
enter_line 0.1
tm send-keys -t t 3 /
wait_until "the quotient" has_line "(0.033, 0) = 0.033 @ 0 degrees"
type_and_see copy -l copy
tm send-keys -t t Enter
wait_until "the tmux buffer" buffer_is "0.03333333333333333"
wait_until "the note" has_line "x sent to terminal clipboard: 0.03333333333333333"
tm paste-buffer -p -t t
wait_until "the pasted text" has_line "0.03333333333333333"
tm send-keys -t t Enter
wait_until "the pasted number taken" eval '[ "$(pane | grep -c "^(0.033, 0) = 0.033 @ 0 degrees$")" = 2 ]'
tm send-keys -t t _
wait_until "the difference" eval '[ "$(pane_line 8)" != "(0.033, 0) = 0.033 @ 0 degrees" ]'
[ "$(pane_line 8)" = "(0, 0) = 0 @ 0 degrees" ] || fail "x - y is not exactly zero"
[ "$(pane_line 7)" = "(1.5, -2) = 2.5 @ -53.13 degrees" ] || fail "y after the difference"

# The phasor diagram of a three-phase set in a window of 24 rows: the blank
# row 2 is the one left out, the legend and the plot's last row stay.
tm resize-window -t t -x 80 -y 24
for line in 230d120 230d-120 230d0; do
  type_and_see "$line" -l "$line"
  enter_line "$line"
done
type_and_see phasor -l phasor
tm send-keys -t t Enter
wait_until "the diagram" first_line_starts "PHASOR DIAGRAM"
[ "$(pane_line 2)" = "                    230                      x  230 @ 0 degrees" ] || fail "row 3 of the diagram"
[ "$(pane_line 13)" = " ....................+-------------------x" ] || fail "the real axis and x"
[ "$(pane_line 22)" = "           y         :" ] || fail "the tip of y"
has_line "           z         :                       z  230 @ 120 degrees" || fail "the tip of z"
tm send-keys -t t q
wait_until "back in the calculator" first_line_starts "h or ? for help,"
has_line "(230, 0) = 230 @ 0 degrees" || fail "x after the diagram"
has_line q && fail "the key that left the diagram reached the entry line"
quit_program
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo PASS
