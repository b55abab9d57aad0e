#!/usr/bin/env bash
# When the reader of its output has gone, the program ends by SIGPIPE as
# other filters do (the shell shows 141), not with exit code 0 as if the
# final screen had been printed.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
# A SIGPIPE ignored by whoever started the test is ignored by the program too.
ignored=$(sed -n 's/^SigIgn:\t//p' /proc/$$/status 2>/dev/null)
if [ -n "$ignored" ] && (((0x$ignored >> 12) & 1)); then
  echo "SKIP: SIGPIPE is ignored by the caller"
  exit 77
fi
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

# The keys come only after the reader (true) has ended.
{ sleep 0.5; printf '3\r4+'; } | timeout 10 "$program" | true
rc=${PIPESTATUS[1]}
[ "$rc" -eq 141 ] || fail "exit code $rc, expected 141 (SIGPIPE)"
echo PASS
