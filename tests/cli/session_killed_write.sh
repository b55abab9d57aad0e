#!/usr/bin/env bash
# A session with a second hard link (a backup made with ln) is replaced by a
# new file and a rename, never written in place: a run killed at any step of
# the write leaves the session whole, old or new, and the backup keeps the old
# text. The kill comes at a chosen system call: strace stops the program as it
# enters the call and sends it SIGKILL, as a shutdown or the OOM killer would.
# The new file such a kill leaves beside the session is removed by the next
# run that owns the session, and no other file is.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
command -v strace >/dev/null || skip "strace is missing"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1
# LeakSanitizer cannot work under a tracer.
export ASAN_OPTIONS=detect_leaks=0
strace -qq -o /dev/null true 2>/dev/null || skip "this system does not let strace trace"

# The old session holds 40 memory registers; the new one, with -a5:5, none,
# so that its text is far shorter than the old one: written in place, the old
# tail would stay until the file is cut.
printf '%s\r>%s\r' $(for i in $(seq 1 40); do echo "$i $i"; done) |
  timeout 20 "$program" --session=old >/dev/null 2>&1
[ "$(grep -c '^memory ' old)" = 40 ] || fail "no old session: $(cat old 2>&1)"
cp old new && timeout 20 "$program" -a5:5 --session=new </dev/null >/dev/null 2>&1
grep -q '^memory ' new && fail "the new session still holds memory: $(cat new)"

# kill_at CALLS: runs the program on a fresh copy of the old session (with a
# second link, backup) and kills it as it enters the first of the calls.
kill_at() {
  rm -f s s.* backup
  cp old s && ln s backup
  # Quiet: the shell notes the kill when it sees it.
  {
    timeout 20 strace -qq -o /dev/null -e trace="$1" -e inject="$1":signal=KILL:when=1 \
      "$program" -a5:5 --session=s </dev/null >/dev/null 2>err.txt
    rc=$?
  } 2>/dev/null
}

# calls | whether the program must have been killed (yes, no or may)
cases=(
  "ftruncate|may"
  "pwrite64|may"
  "fsync|yes"
  "rename,renameat,renameat2|yes"
)
for c in "${cases[@]}"; do
  IFS='|' read -r calls killed <<<"$c"
  kill_at "$calls"
  case $killed in
    yes) [ "$rc" = 137 ] || fail "at $calls: not killed (exit code $rc): $(cat err.txt)" ;;
    no) [ "$rc" = 0 ] || fail "at $calls: exit code $rc" ;;
  esac
  if ! cmp -s s old && ! cmp -s s new; then
    fail "killed at $calls: the session is neither the old nor the new one:
$(cat s)"
  fi
  cmp -s backup old || fail "killed at $calls: the backup link lost the old text:
$(cat backup)"
  [ "$rc" = 137 ] && what="killed" || what="not killed, the call never came"
  echo "ok: at $calls ($what): the session is whole and the backup holds the old text"
done

# Without a kill the session is the new text and its backup the old one.
rm -f s s.* backup
cp old s && ln s backup
timeout 20 "$program" -a5:5 --session=s </dev/null >/dev/null 2>&1 || fail "a run that ends: exit code $?"
cmp -s s new && cmp -s backup old || fail "a run that ends: the session or the backup is wrong"
[ "$(stat -c %h s)" = 1 ] || fail "the session still has $(stat -c %h s) links"
echo "ok: a session with a second link is replaced, and the link keeps the old text"

# Killed at the rename: the new file stays behind. Files of the user's
# beside the session, named alike but with other bytes or other names, stay.
kill_at "rename,renameat,renameat2"
mine=(s.pelmora-Ab12Cd s.pelmora-short s.tmp s.pelmora-XYZ123.bak)
printf 'my notes\n' >"${mine[0]}"
for f in "${mine[@]:1}"; do : >"$f"; done
left=$(ls s.* | grep -vxF -e s.lock $(printf -- '-e %s ' "${mine[@]}"))
[ -n "$left" ] && [ "$(wc -l <<<"$left")" = 1 ] || fail "the kill did not leave one new file: $(ls s.*)"
timeout 20 "$program" -a5:5 --session=s </dev/null >/dev/null 2>err.txt || fail "the next run: exit code $?"
[ -s err.txt ] && fail "the next run said: $(cat err.txt)"
cmp -s s new || fail "the next run did not write the session"
[ "$(ls s.* | tr '\n' ' ')" = "$(printf '%s\n' "${mine[@]}" | sort | tr '\n' ' ')" ] \
  || fail "beside the session after the next run: $(ls s.*)"
[ "$(cat "${mine[0]}")" = "my notes" ] || fail "the user's file changed"
echo "ok: the new files left by kills are removed by the next run, and only they"
echo PASS
