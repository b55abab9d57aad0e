#!/usr/bin/env bash
# A long option that is not one of --help, --version and --session[=FILE]
# (a typo such as --sesion) ends the program before anything starts: the
# message and the usage text on standard error, nothing on standard output,
# exit status 2, no file read or written; so does --session= with no file.
# The short options and `?` keep their classic behaviour and exit status 0.
set -u
program=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

# The usage text as the classic `?` prints it on standard output.
timeout 10 "$program" '?' </dev/null > usage; rc=$?
[ "$rc" -eq 0 ] || fail "'?': exit code $rc"
grep -q '^USAGE:  ' usage || fail "'?' printed no usage text: $(cat usage)"

for args in '--sesion' '--foo' '--help2' '--session2=x' '-a20:50 --verison' '--sessio=s -sdata'; do
  word=$(tr ' ' '\n' <<<"$args" | grep -m1 -- '^--')
  # shellcheck disable=SC2086
  printf 'q\r' | timeout 10 "$program" $args > out 2> err; rc=$?
  [ "$rc" -eq 2 ] || fail "'$args': exit code $rc, want 2"
  [ -s out ] && fail "'$args' wrote to standard output: $(cat -A out)"
  { echo "unknown option $word"; cat usage; } > want
  cmp -s want err || fail "'$args' standard error differs:
$(diff want err | cat -A)"
done

# --session= names no file: refused the same way, with what it lacks, before
# the default session is read or written.
export XDG_STATE_HOME=$work/state
for args in '--session=' '-a20:50 --session='; do
  # shellcheck disable=SC2086
  printf '3\r' | timeout 10 "$program" $args > out 2> err; rc=$?
  [ "$rc" -eq 2 ] || fail "'$args': exit code $rc, want 2"
  [ -s out ] && fail "'$args' wrote to standard output: $(cat -A out)"
  [ "$(cat err)" = "--session= names no file; --session alone keeps the session in its default place" ] \
    || fail "'$args' said: $(cat err)"
  [ -e state ] && fail "'$args' touched the default session: $(find state)"
done

# Nothing started: the session file that a correct option would name is not
# written, and the stack file given before the typo is not even looked for.
printf 'q\r' | timeout 10 "$program" --session=kept -sMissing --sesion > out 2> err; rc=$?
[ "$rc" -eq 2 ] || fail "exit code $rc with a session"
[ -e kept ] && fail "the session file was written"
grep -q Missing err out && fail "the stack file was looked for"

# The known long options and the classic forms are as they were.
printf '3\r' | timeout 10 "$program" --session=kept > out 2> err; rc=$?
[ "$rc" -eq 0 ] || fail "--session=FILE: exit code $rc: $(cat err)"
[ -s kept ] || fail "--session=FILE wrote no session"
timeout 10 "$program" --version </dev/null > out; rc=$?
[ "$rc" -eq 0 ] && grep -q '^pelmora ' out || fail "--version: exit code $rc: $(cat out)"
for args in '-xfoo' '/xyz' '-Xfoo -a3:4'; do
  # shellcheck disable=SC2086
  printf '7\r' | timeout 10 "$program" $args > out 2> err; rc=$?
  [ "$rc" -eq 0 ] || fail "'$args': exit code $rc"
  grep -q '^(7, 0) = 7 @ 0 degrees$' out || fail "'$args' did not run the calculator: $(cat out err)"
done
timeout 10 "$program" -- </dev/null > out; rc=$?
[ "$rc" -eq 0 ] && cmp -s usage out || fail "'--' alone: exit code $rc, or not the usage text"
echo ok
