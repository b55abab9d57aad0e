#!/usr/bin/env bash
# sweep in a real terminal: the example RC low-pass on F1 drawn as a Bode
# screen in a window of 80x24 (its blank row 2 left out, readout and keys on
# the last two rows), the marker moved by the cursor keys and the searches,
# Enter back to the calculator with f and H pushed; then the resonant RLC on
# F2 at 80x25, its maximum at 5.03 kHz.
source "$(dirname "$0")/helpers/tmux_session.bash"
examples=$(cd "$(dirname "$0")/../../examples" && pwd)

first_line_is() { [ "$(pane_line 1)" = "$1" ]; }
readout_starts() { [[ "$(pane_line "$1")" == "$2"* ]]; }

start_shell
tm resize-window -t t -x 80 -y 24
launch "-m$examples/bode.mac"
wait_until "the calculator" eval '[[ "$(pane_line 1)" == "h or ? for help,"* ]]'

sweep_with 10 1e6 F1
wait_until "the Bode screen" first_line_is "SWEEP f1  10 Hz to 1M Hz  141 points"
[[ "$(pane_line 2)" == "    0 dB+"* ]] || fail "the magnitude's top row is not right under the title"
[ "$(pane_line 22 | tr -s ' ')" = " 10 100 1k 10k 100k 1M" ] || fail "the decade labels"
[ "$(pane_line 24)" = "m max  n min  3 -3dB  0 0dB  p phase margin  w write  Enter push  Esc back" ] ||
  fail "the keys on the last row"
readout_starts 23 "f 10 Hz  H (1, -0.01) = 1 @ -0.558 degrees  0 dB  -0.6 deg" || fail "the readout at the start"

tm send-keys -t t 3
wait_until "the -3 dB point" eval '[[ "$(pane_line 23)" == *"  -3.01 dB  -45 deg" ]]'
readout_starts 23 "f 1025." || fail "the -3 dB point is not near 1026 Hz"
tm send-keys -t t Home PPage PPage
wait_until "two decades up" readout_starts 23 "f 1000 Hz  "
tm send-keys -t t Right
wait_until "one point right" readout_starts 23 "f 1085.7"
tm send-keys -t t End
wait_until "the end" readout_starts 23 "f 1e+06 Hz  "
tm send-keys -t t Left Enter
wait_until "back at the calculator" eval '[[ "$(pane_line 1)" == "h or ? for help,"* ]]'
has_line "(9.211e+05, 0) = 9.211e+05 @ 0 degrees" || fail "f pushed as y, one point below 1 MHz"

tm resize-window -t t -x 80 -y 25
sweep_with 100 100e3 F2
wait_until "the RLC sweep" first_line_is "SWEEP f2  100 Hz to 100k Hz  142 points"
[ "$(pane_line 2)" = "" ] || fail "row 2 is not blank at 80x25"
tm send-keys -t t m
wait_until "the maximum" readout_starts 24 "f 5036."
tm send-keys -t t Escape
wait_until "back at the calculator" eval '[[ "$(pane_line 2)" == "h or ? for help,"* ]]'
has_line "(1e+05, 0) = 1e+05 @ 0 degrees" || fail "the stack after Esc"
quit_program
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo "ok: $prog sweeps in a terminal"
