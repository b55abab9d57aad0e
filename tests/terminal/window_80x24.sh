#!/usr/bin/env bash
# A window of 80x24 is a full home: the calculator, a help page with its
# paging prompt, the loan screen with a prompt answered and a recording with
# its line-25 notice all show, one blank row left out. At 79x24 the notice
# shows and typed keys do nothing; a larger window keeps the screen at the
# top left and nothing else of it is written to.
source "$(dirname "$0")/helpers/tmux_session.bash"

last_line_is() { [ "$(pane_line 24)" = "$1" ]; }
first_line_starts() { [[ "$(pane_line 1)" == "$1"* ]]; }

start_shell
tm resize-window -t t -x 80 -y 24
launch

# The calculator's blank row 1 is the one left out.
wait_until "the status line on top" first_line_starts "h or ? for help,"
type_and_see 3 3
enter_line 3
type_and_see 4 4
tm send-keys -t t +
wait_until "the sum" has_line "(7, 0) = 7 @ 0 degrees"
[ "$(pane_line 4)" = "(0, 0) = 0 @ 0 degrees" ] || fail "the stack is not one row up"

# A help page: its blank row 2 is left out, the menu's two rows and the
# paging prompt stay.
tm send-keys -t t '?'
wait_until "the help page" eval '[ "$(pane_line 1)" = "HELP INTRODUCTION" ]'
has_line "Introduction | Examples | Math | Stack and memory | Commands" || fail "menu row 24"
last_line_is "Display | mAcros | macro Keys | <esc> to leave help" || fail "menu row 25"
tm send-keys -t t c
wait_until "the first commands page" eval '[ "$(pane_line 1)" = "HELP COMMANDS 1/5" ]'
last_line_is "Hit any key for next screen (ESC to exit).." || fail "the paging prompt"
tm send-keys -t t x
wait_until "the second commands page" eval '[ "$(pane_line 1)" = "HELP COMMANDS 2/5" ]'
last_line_is "Hit any key for next screen (ESC to exit).." || fail "the paging prompt on page 2"
# ESC leaves the page, then the menu.
for _ in 1 2 3 4 5; do
  first_line_starts "h or ? for help," && break
  tm send-keys -t t Escape
  sleep 0.3
done
wait_until "back from help" first_line_starts "h or ? for help,"
has_line "(7, 0) = 7 @ 0 degrees" || fail "the stack after help"

# The loan screen, a figure entered at its prompt on the last row.
tm send-keys -t t -l amort
wait_until "amort typed" has_line amort
tm send-keys -t t Enter
wait_until "the loan screen" shows "figures are consistant"
tm send-keys -t t L
wait_until "the loan prompt" last_line_is "Enter the Loan Amount:"
tm send-keys -t t -l 150000
wait_until "the typed amount" last_line_is "Enter the Loan Amount: 150000"
tm send-keys -t t Enter
wait_until "the new amount" shows "150,000.00"
tm send-keys -t t q
wait_until "back in the calculator" first_line_starts "h or ? for help,"

# A recording: its prompt and notice on line 25 are the window's last row.
tm send-keys -t t -l recordmacro
wait_until "recordmacro typed" has_line recordmacro
tm send-keys -t t Enter
wait_until "the macro key prompt" last_line_is "Hit the macro key in which to save the macro .."
tm send-keys -t t M-a
wait_until "the recording notice" last_line_is "Recording key=@a    ..<ESC> to quit recording"
tm send-keys -t t Escape
wait_until "the recording ended" eval '! shows "Recording key="'

# One column short: the notice, and keys typed meanwhile are not run.
tm resize-window -t t -x 79 -y 24
wait_until "the notice" shows "this one is 79x24."
tm send-keys -t t 9 Enter 1 +
sleep 0.5
tm resize-window -t t -x 80 -y 24
wait_until "the screen again" has_line "(7, 0) = 7 @ 0 degrees"
shows "(9, 0)" && fail "a key typed under the notice was run"
shows "(8, 0)" && fail "a key typed under the notice was run"
type_and_see 5 5
tm send-keys -t t BSpace
wait_until "the line erased" eval "! has_line 5"

# A larger window: the 25 rows at the top left, nothing right of column 80
# or below row 25.
tm resize-window -t t -x 100 -y 30
second_line_is_status() { [[ "$(pane_line 2)" == "h or ? for help,"* ]]; }
wait_until "all 25 rows" second_line_is_status
[ "$(pane_line 1)" = "" ] || fail "row 1 in a larger window"
pane | awk 'length($0) > 80 { bad = 1 } END { exit bad }' || fail "text right of column 80"
[ -z "$(pane | sed -n '26,30p' | tr -d ' \n')" ] || fail "text below row 25"
quit_program
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo PASS
