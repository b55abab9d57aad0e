# Shared by the terminal tests (sourced, never run on its own). Starts a
# private tmux server with one 80x25 pane running a plain interactive shell,
# runs the program there as a person would, and waits on what the pane shows.
# Every wait is bounded, and the server is killed however the test ends.

prog=${1:?usage: $0 path/to/pelmora}
[ -x "$prog" ] || { echo "not a program: $prog"; exit 2; }
# No tmux is a failure, not a skip: the test set-up installs it, so a
# missing tmux means a broken set-up, and a skip would hide every test here.
command -v tmux >/dev/null || { echo "FAIL: tmux is not installed"; exit 1; }

sock="pelmora-$$"
work=$(mktemp -d)
WAIT_SECONDS=${WAIT_SECONDS:-15}

tm() { tmux -L "$sock" "$@"; }
cleanup() {
  tm kill-server 2>/dev/null
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$sock"  # tmux leaves its socket behind
  rm -rf "$work"
}
trap cleanup EXIT

pane() { tm capture-pane -p -t t 2>/dev/null; }
pane_line() { pane | sed -n "${1}p"; }
alternate_on() { [ "$(tm display -p -t t '#{alternate_on}')" = 1 ]; }
has_line() { pane | grep -qxF -- "$1"; }
shows() { pane | grep -qF -- "$1"; }

fail() {
  echo "FAIL: $*"
  echo "--- pane:"
  pane
  echo "---"
  exit 1
}

# wait_until DESCRIPTION COMMAND...: polls the command until it succeeds.
wait_until() {
  local what=$1
  shift
  local tries=$((WAIT_SECONDS * 20))
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.05
  done
  fail "timed out waiting for: $what"
}

shell_prompt_ready() { [ "$(pane | grep -v '^$' | tail -n 1)" = '$' ]; }

# A shell at a known prompt, with the terminal settings saved for comparison.
start_shell() {
  tm -f /dev/null new-session -d -s t -x 80 -y 25 \
    "env -i PATH='$PATH' HOME='$work' TERM=screen PS1='$ ' ASAN_OPTIONS='${ASAN_OPTIONS:-}' bash --norc --noprofile -i"
  tm set -g window-size manual
  wait_until "the shell prompt" shell_prompt_ready
  tm send-keys -t t "stty -g > $work/before; clear" Enter
  wait_until "the shell prompt" shell_prompt_ready
}

# Runs the program in the foreground of the shell, alone on its command line
# so that job control (stop and fg) works as for any program. Its process id
# is written to $work/pid.
launch() {
  local args=""
  for a in "$@"; do args+=" '$a'"; done
  tm send-keys -t t "sh -c 'echo \$\$ > $work/pid; exec \"\$0\" \"\$@\"' '$prog'$args" Enter
  wait_until "the program's screen" alternate_on
  wait_until "the process id" test -s "$work/pid"
  pid=$(cat "$work/pid")
}

program_ended() { ! kill -0 "$pid" 2>/dev/null; }

# After the program has ended: its exit status, and the terminal back at the
# shell in its normal mode.
finish_and_check_terminal() {
  wait_until "the program to end" program_ended
  wait_until "the shell prompt" shell_prompt_ready
  tm send-keys -t t "echo EXIT=\$?; stty -g > $work/after" Enter
  wait_until "the exit status" shows "EXIT="
  wait_until "the settings" test -s "$work/after"
  exit_status=$(pane | sed -n 's/^EXIT=\([0-9]*\)$/\1/p' | tail -n 1)
  alternate_on && fail "the pane is still on the alternate screen"
  [ "$(tm display -p -t t '#{cursor_flag}')" = 1 ] || fail "the cursor is still hidden"
  cmp -s "$work/before" "$work/after" || fail "terminal settings not restored: $(cat "$work/before") vs $(cat "$work/after")"
  wait_until "the shell prompt" shell_prompt_ready
}

# Types keys and waits until the pane shows a line that is exactly $1, so
# the program is waiting again before the next keys (keys typed ahead are
# discarded by the calculator, as they should be).
type_and_see() {
  local wanted=$1
  shift
  tm send-keys -t t "$@"
  wait_until "a line '$wanted'" has_line "$wanted"
}

# Enter on an entry line: the line disappears once the program is waiting again.
enter_line() {
  local line=$1
  tm send-keys -t t Enter
  wait_until "line '$line' taken" eval "! has_line '$line'"
}

# sweep from START to STOP Hz with the macro on KEY (a tmux key name): the
# two ends pushed, the word typed, the key given at its prompt on the last row.
sweep_with() {
  local start=$1 stop=$2 key=$3
  for line in "$start" "$stop"; do
    type_and_see "$line" -l "$line"
    enter_line "$line"
  done
  type_and_see sweep -l sweep
  tm send-keys -t t Enter
  wait_until "the macro key prompt" eval 'pane | tail -n 1 | grep -qxF "Hit the macro key to sweep (Esc cancels) .."'
  tm send-keys -t t "$key"
}

quit_program() {
  type_and_see q q
  tm send-keys -t t Enter
}

# recordmacro, then the key: the recording line on row 25 names the key as
# the program decoded it. ESC ends the recording, which stores nothing.
record_key_and_expect() {
  local expected=$1
  shift
  tm send-keys -t t -l recordmacro
  wait_until "the command typed" has_line recordmacro
  tm send-keys -t t Enter
  wait_until "the macro key prompt" eval '[ "$(pane_line 25)" = "Hit the macro key in which to save the macro .." ]'
  tm send-keys -t t "$@"
  local want="Recording key=$expected    ..<ESC> to quit recording"
  local tries=$((WAIT_SECONDS * 20))
  while [ "$(pane_line 25)" != "$want" ]; do
    ((tries-- > 0)) || fail "after key '$*': row 25 is '$(pane_line 25)', expected '$want'"
    sleep 0.05
  done
  tm send-keys -t t Escape
  wait_until "the recording ended" eval '! pane_line 25 | grep -qF "Recording key="'
}
