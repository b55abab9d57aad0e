#!/usr/bin/env bash
# Alt keys in xterm's default form, the eighth bit set: C3 A1 ("á") in a
# UTF-8 locale, the single byte E1 in any other, are alt-a. A macro recorded
# on them plays from them, like one on ESC a. The locale counts by its name,
# also where the system has not generated it (en_US.UTF-8 here may not be),
# and also in the static release program, which loads no locale data.
source "$(dirname "$0")/helpers/tmux_session.bash"

# locale setting | bytes of alt-a | bytes of alt-z
cases=('LC_ALL=C.UTF-8|c3 a1|c3 ba' 'LC_ALL=en_US.UTF-8|c3 a1|c3 ba' 'LANG=en_US.utf8|c3 a1|c3 ba'
  'LC_ALL=C|e1|fa')

start_shell
for c in "${cases[@]}"; do
  IFS='|' read -r locale alt_a alt_z <<<"$c"
  # bash warns when the system lacks the locale; clear wipes the warning.
  tm send-keys -t t "unset LC_ALL LC_CTYPE LANG; export $locale; clear" Enter
  wait_until "the shell prompt" shell_prompt_ready
  launch
  # shellcheck disable=SC2086
  record_key_and_expect "@z" -H $alt_z
  tm send-keys -t t -l recordmacro
  wait_until "the command typed" has_line recordmacro
  tm send-keys -t t Enter
  wait_until "the macro key prompt" eval '[ "$(pane_line 25)" = "Hit the macro key in which to save the macro .." ]'
  # shellcheck disable=SC2086
  tm send-keys -t t -H $alt_a
  wait_until "recording on @a" eval '[ "$(pane_line 25)" = "Recording key=@a    ..<ESC> to quit recording" ]'
  type_and_see 42 4 2
  enter_line 42
  tm send-keys -t t Escape
  wait_until "the recording ended" eval '! shows "Recording key="'
  # shellcheck disable=SC2086
  tm send-keys -t t -H $alt_a
  wait_until "the macro played" eval '[ "$(pane | grep -cxF "(42, 0) = 42 @ 0 degrees")" = 2 ]'
  # ESC a plays it too.
  tm send-keys -t t Escape a
  wait_until "the macro played by ESC a" eval '[ "$(pane | grep -cxF "(42, 0) = 42 @ 0 degrees")" = 3 ]'
  quit_program
  wait_until "the save question" shows "Do you want to save them? (Y/n)"
  tm send-keys -t t n
  finish_and_check_terminal
  [ "$exit_status" = 0 ] || fail "exit status $exit_status"
  tm send-keys -t t clear Enter
  wait_until "the shell prompt" shell_prompt_ready
  echo "$locale: alt-a from $alt_a"
done
echo PASS
