#!/usr/bin/env bash
# On a terminal the usage text reaches the screen as its lines stand,
# trailing blanks included: the bytes the pane receives are checked, since a
# pane's picture cannot tell a written blank from an empty cell.
source "$(dirname "$0")/helpers/tmux_session.bash"

start_shell
tm pipe-pane -t t -o "cat > '$work/raw'"
tm send-keys -t t "'$prog' '?'; echo EXIT=\$?" Enter
exit_shown() { pane | grep -q '^EXIT=[0-9]'; }
wait_until "the usage text and the exit status" exit_shown
tm pipe-pane -t t
has_line "EXIT=0" || fail "exit status"
alternate_on && fail "the usage text left the pane on the alternate screen"
for line in "USAGE:  $prog [options] " "Where the options are " \
  "To get more help run the program without options then use help."; do
  grep -qaF -- "$line"$'\r' "$work/raw" || fail "not sent as it stands: '$line'
$(grep -a 'USAGE\|Where' "$work/raw" | cat -A)"
done

# A mistyped long option: the message and the usage text reach the terminal,
# which the program never took over, and the exit status is 2.
tm send-keys -t t "clear" Enter
wait_until "a cleared pane" eval '! has_line EXIT=0'
tm pipe-pane -t t -o "cat > '$work/refusal'"
tm send-keys -t t "'$prog' --sesion; echo EXIT=\$?" Enter
wait_until "the refusal and its exit status" eval 'pane | grep -q "^EXIT=2"'
tm pipe-pane -t t
grep -qaF "unknown option --sesion"$'\r' "$work/refusal" || fail "no message: $(cat -A "$work/refusal")"
has_line "To get more help run the program without options then use help." || fail "no usage text: $(pane)"
alternate_on && fail "the refusal left the pane on the alternate screen"
LC_ALL=C grep -qa $'\e\\[?1049h' "$work/refusal" && fail "the program took the terminal over"
echo PASS
