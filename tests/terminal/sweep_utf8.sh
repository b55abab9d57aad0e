#!/usr/bin/env bash
# In a UTF-8 locale the Bode screen of a sweep reaches the terminal in box
# lines and braille dots, cell for cell what the program prints through a
# pipe in the same locale; moving the marker keeps it so. Leaving it, the
# calculator screen is plain ASCII again.
source "$(dirname "$0")/helpers/tmux_session.bash"
examples=$(cd "$(dirname "$0")/../../examples" && pwd)

upane() { tmux -u -L "$sock" capture-pane -p -t t 2>/dev/null; }
trimmed() { sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }
piped() { printf "10\\r1e6\\rsweep\\r\\033OP$1" | LANG=C.UTF-8 "$prog" "-m$examples/bode.mac" | trimmed; }
shows_expected() { [ "$(upane | trimmed)" = "$expected" ]; }

expected=$(piped 3)
grep -q '⠤' <<<"$expected" || fail "the pipe printed no braille:
$expected"

start_shell
tm send-keys -t t "export LANG=C.UTF-8; clear" Enter
wait_until "the shell prompt" shell_prompt_ready
launch "-m$examples/bode.mac"
wait_until "the calculator" shows "h or ? for help,"
sweep_with 10 1e6 F1
wait_until "the Bode screen" eval '[[ "$(pane_line 1)" == "SWEEP f1"* ]]'
tm send-keys -t t 3
wait_until "the -3 dB marker in braille as the pipe prints it" shows_expected

expected=$(piped '3\033[C\033[C\033[5~')
tm send-keys -t t Right Right PPage
wait_until "the marker moved, as the pipe prints it" shows_expected

tm send-keys -t t q
wait_until "back in the calculator" shows "h or ? for help,"
upane | LC_ALL=C grep -q '[^ -~]' && fail "bytes beyond ASCII on the calculator screen"
quit_program
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
echo "ok: $prog draws the Bode screen in braille in a UTF-8 terminal"
