#!/usr/bin/env bash
# --session in a terminal: SIGTERM and SIGHUP write the session, restore the
# terminal and end the program as the signal ends it; so does a pane that is
# closed under it. A damaged session file, a session that cannot be written
# at q and a session in use by another run are told on the screen, broken at
# blanks, and a key goes on.
source "$(dirname "$0")/helpers/tmux_session.bash"

TWELVE='stack 0 4028000000000000 0000000000000000'  # the bits of 12

# The pane holds TEXT broken at blanks into lines of at most 79 columns
# (a line that filled all 80 would leave the next row blank).
shows_wrapped() {
  local wanted
  wanted=$(printf '%s\n' "$1" | awk -v width=79 '{
    line = ""
    n = split($0, words, " ")
    for (i = 1; i <= n; i++) {
      if (line == "") line = words[i]
      else if (length(line) + 1 + length(words[i]) <= width) line = line " " words[i]
      else { print line; line = words[i] }
    }
    print line
  }')
  [[ "$(pane)" == *"$wanted"* ]]
}

# Types 12 Enter and waits until it is on the stack.
push_twelve() {
  type_and_see 12 1 2
  tm send-keys -t t Enter
  wait_until "12 on the stack" has_line "(12, 0) = 12 @ 0 degrees"
}

start_shell
tm send-keys -t t "cd '$work'" Enter
wait_until "the shell prompt" shell_prompt_ready

for sig in TERM HUP; do
  rm -f "$work/session"
  launch --session=session
  push_twelve
  kill -s "$sig" "$pid"
  finish_and_check_terminal
  want=$((128 + $(kill -l "$sig")))
  [ "$exit_status" = "$want" ] || fail "SIG$sig: exit status $exit_status, expected $want"
  grep -qx "$TWELVE" "$work/session" || fail "SIG$sig: the session file is
$(cat "$work/session" 2>&1)"
  tm send-keys -t t clear Enter
  wait_until "the shell prompt" shell_prompt_ready
  echo "SIG$sig: session written, terminal restored"
done

# A damaged file: the message waits for a key, which goes no further.
printf 'pelmora session 1\nstack_size ten\n' >"$work/session"
launch --session=session
wait_until "the message" shows_wrapped \
  'The session file "session" is damaged; it is kept as "session.damaged", and the run starts from the defaults.'
wait_until "the request for a key" has_line "Hit any key to continue.."
[ "$(cat "$work/session.damaged")" = $'pelmora session 1\nstack_size ten' ] || fail "session.damaged does not hold the damaged file"
tm send-keys -t t x
wait_until "the calculator" has_line "h or ? for help,  q to quit,    Stack Size=10 Mem Size=100  gen(3)"
has_line x && fail "the key that went on reached the entry line"
push_twelve
quit_program
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "damaged file: exit status $exit_status"
grep -qx "$TWELVE" "$work/session" || fail "damaged file: no fresh session written"
tm send-keys -t t clear Enter
wait_until "the shell prompt" shell_prompt_ready
echo "damaged file: told on the screen"

# q with a session that cannot be written: the file-size limit, set for the
# program alone after its process id is written.
tm send-keys -t t "sh -c 'echo \$\$ > $work/pid; ulimit -f 0; exec \"\$0\" --session=full' '$prog'" Enter
wait_until "the program's screen" alternate_on
wait_until "the process id" test -s "$work/pid"
pid=$(cat "$work/pid")
push_twelve
quit_program
wait_until "the message" has_line 'The session file "full" could not be written.'
wait_until "the request for a key" has_line "Hit any key to continue.."
alternate_on || fail "the message is not on the program's screen"
program_ended && fail "the program ended without waiting for a key"
tm send-keys -t t x
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "write failure: exit status $exit_status"
echo "write failure at q: told on the screen"

# A session in use by another run (here one that waits on a pipe): told at
# start and again at q, each with a key to go on; nothing is written.
mkfifo "$work/held"
"$prog" --session="$work/session" <"$work/held" >/dev/null 2>&1 &
holder=$!
exec 3>"$work/held"
wait_until "the lock file" test -e "$work/session.lock"
cp "$work/session" "$work/session.kept"
launch --session=session
wait_until "the message at start" shows_wrapped \
  "The session file \"session\" is in use by process $holder; this run will not write the session."
wait_until "the request for a key" has_line "Hit any key to continue.."
tm send-keys -t t x
wait_until "the calculator" shows "h or ? for help"
push_twelve
quit_program
wait_until "the message at q" shows_wrapped \
  "The session file \"session\" was in use by process $holder; this run did not write the session."
wait_until "the request for a key" has_line "Hit any key to continue.."
program_ended && fail "the program ended without waiting for a key"
tm send-keys -t t x
finish_and_check_terminal
[ "$exit_status" = 0 ] || fail "session in use: exit status $exit_status"
cmp -s "$work/session.kept" "$work/session" || fail "session in use: the session was written"
exec 3>&-
wait "$holder" || fail "the run that held the session: exit code $?"
tm send-keys -t t clear Enter
wait_until "the shell prompt" shell_prompt_ready
echo "session in use: told on the screen at start and at q"

# The pane closed under the program: the terminal hangs up.
rm -f "$work/session"
launch --session=session
push_twelve
tm kill-pane -t t
wait_until "the program to end" program_ended
grep -qx "$TWELVE" "$work/session" || fail "closed pane: the session file is
$(cat "$work/session" 2>&1)"
echo "closed pane: session written"
echo PASS
