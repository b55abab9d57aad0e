#!/usr/bin/env bash
# In a UTF-8 locale the phasor diagram reaches the terminal in box lines and
# braille dots, cell for cell what the program prints through a pipe in the
# same locale; alt keys in their UTF-8 form still play macros, and after a
# resize the diagram is drawn again whole. Any key returns to the plain
# calculator screen.
source "$(dirname "$0")/helpers/tmux_session.bash"

# tmux shows characters beyond ASCII only to a client it knows speaks UTF-8.
upane() { tmux -u -L "$sock" capture-pane -p -t t 2>/dev/null; }
upane_line() { upane | sed -n "${1}p"; }
first_line_starts() { [[ "$(pane_line 1)" == "$1"* ]]; }
trimmed() { sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }

keys='230d120\r230d-120\r230d0\r'
expected=$(printf "${keys}phasor\\r" | LANG=C.UTF-8 "$prog" | trimmed)
grep -q '┼' <<<"$expected" || fail "the pipe printed no box lines:
$expected"

start_shell
tm send-keys -t t "export LANG=C.UTF-8; clear" Enter
wait_until "the shell prompt" shell_prompt_ready
launch

# A macro on alt-a in the form a UTF-8 terminal sends it (C3 A1) pushes the
# three phases.
tm send-keys -t t -l recordmacro
wait_until "the command typed" has_line recordmacro
tm send-keys -t t Enter
wait_until "the macro key prompt" eval '[ "$(pane_line 25)" = "Hit the macro key in which to save the macro .." ]'
tm send-keys -t t -H c3 a1
wait_until "recording on @a" eval '[ "$(pane_line 25)" = "Recording key=@a    ..<ESC> to quit recording" ]'
for line in 230d120 230d-120 230d0; do
  type_and_see "$line" -l "$line"
  enter_line "$line"
done
tm send-keys -t t Escape
wait_until "the recording ended" eval '! shows "Recording key="'
type_and_see clearstack -l clearstack
enter_line clearstack
tm send-keys -t t -H c3 a1
wait_until "the macro played" has_line "(230, 0) = 230 @ 0 degrees"

type_and_see phasor -l phasor
tm send-keys -t t Enter
wait_until "the diagram" first_line_starts "PHASOR DIAGRAM"
shows_expected() { [ "$(upane | trimmed)" = "$expected" ]; }
wait_until "the diagram in braille as the pipe prints it" shows_expected

# A window that shrinks and grows again gets the diagram whole.
tm resize-window -t t -x 70 -y 25
wait_until "the notice" has_line "pelmora needs a window"
tm resize-window -t t -x 80 -y 25
wait_until "the diagram drawn again" shows_expected

tm send-keys -t t q
wait_until "back in the calculator" shows "h or ? for help,"
upane | LC_ALL=C grep -q '[^ -~]' && fail "bytes beyond ASCII on the calculator screen"
quit_program
wait_until "the save question" shows "Do you want to save them? (Y/n)"
tm send-keys -t t n
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo PASS
