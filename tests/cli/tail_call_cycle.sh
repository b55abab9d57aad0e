#!/usr/bin/env bash
# A cycle of macros that call each other as the last text of their bodies is
# refused when it would start a macro that is still playing, so a play through
# the pipe ends, with the refusal on the final screen.
set -u
program=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

refusal() { printf 'Attempt to use circular definition on key "%s". This is ignored' "$1"; }

# run NAME KEYS OPTION...: keys through the pipe; the final screen in $out.
run() {
  local name=$1 keys=$2; shift 2
  out=$(printf "$keys" | timeout 10 "$program" "$@"); rc=$?
  [ "$rc" -ne 124 ] || fail "$name: still playing after 10 seconds"
  [ "$rc" -eq 0 ] || fail "$name: exit code $rc"
}

expect_line() {
  grep -qxF "$2" <<<"$out" || fail "$1: no line \"$2\" on the final screen:
$out"
}

printf '@a 1;{@b}\n\n@b 2;{@a}\n' >circ.mac
printf '@a {@b}\n\n@b {@a}\n' >bare.mac
printf 'f1 1;+{f1}\n' >self.mac
# The load check reads "{@b" as the call name, which is no key, so it sees no
# cycle; the play calls @b all the same.
printf '@a 1;}{{@b}\n\n@b 2;}{{@a}\n' >unseen.mac

# Enter answers the load warning, then alt-a or F1 starts the play.
run "two macros" '\r\033a' -mcirc.mac
expect_line "two macros" "$(refusal @a)"
expect_line "two macros" "Hit any key to continue .."
run "two bare calls" '\r\033a' -mbare.mac
expect_line "two bare calls" "$(refusal @a)"
run "a macro calling itself" '\r\033OP' -mself.mac
expect_line "a macro calling itself" "$(refusal f1)"

# -e plays the first macro at start-up; with no input at all.
run "-e, cycle unseen at loading" '' -eunseen.mac
expect_line "-e, cycle unseen at loading" "$(refusal @a)"
run "-e, the load warning answered" '\r' -ecirc.mac
expect_line "-e, the load warning answered" "$(refusal @a)"
run "-e, no answer to the load warning" '' -ecirc.mac
expect_line "-e, no answer to the load warning" "Circular reference on key @a"

# A tail call of another macro still plays, and the run goes on after it.
printf '@a 1;{@b}\n\n@b 2;\n' >chain.mac
run "a tail call" '\033a3\r' -mchain.mac
expect_line "a tail call" "(3, 0) = 3 @ 0 degrees"
expect_line "a tail call" "(2, 0) = 2 @ 0 degrees"
expect_line "a tail call" "(1, 0) = 1 @ 0 degrees"
echo ok
