#!/usr/bin/env bash
# A signal that ends the program while it writes a file removes the temporary
# file, then restores the terminal and ends the program as the signal does:
# alt-F10 writes the table of an 83,333-year loan (36 MB), and SIGTERM comes
# once the temporary file exists.
source "$(dirname "$0")/helpers/tmux_session.bash"

table="$work/big.tab"
temporary_exists() { compgen -G "$table.tmp*" >/dev/null; }

start_shell
for attempt in 1 2 3 4 5; do
  rm -f "$table"*
  launch
  type_and_see amort amort
  tm send-keys -t t Enter
  wait_until "the loan screen" shows "<alt>F10             to write amortization table to disk"
  tm send-keys -t t T
  wait_until "the term prompt" shows "Enter the Term (years):"
  tm send-keys -t t -l 83333
  tm send-keys -t t Enter
  wait_until "the loan screen again" eval '! shows "Enter the Term (years):"'
  tm send-keys -t t M-F10
  wait_until "the table prompt" shows "Enter the file in which to save the amortization table:"
  tm send-keys -t t -l "$table"
  tm send-keys -t t Enter
  wait_until "the table being written" eval 'temporary_exists || [ -e "$table" ]'
  kill -TERM "$pid"
  finish_and_check_terminal
  [ "$exit_status" = 143 ] || fail "exit status $exit_status, expected 143"
  temporary_exists && fail "a temporary file was left: $(ls "$table".tmp*)"
  # Unless the write ended before the signal came: once more.
  [ -e "$table" ] || break
  ((attempt < 5)) || fail "the write always ended before the signal came"
  tm send-keys -t t clear Enter
  wait_until "the shell prompt" shell_prompt_ready
done
echo PASS
