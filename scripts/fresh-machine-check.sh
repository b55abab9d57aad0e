#!/usr/bin/env bash
# Checks the README's promise for a fresh machine: on a bare Debian 12 (made
# with debootstrap, minbase: apt and nothing more), its two set-up commands,
# typed as root in a clean clone of this repository, build and start the
# calculator and run every test. Prints the time from the bare root to the
# first screen and the test summary.
#
#   scripts/fresh-machine-check.sh [WORK_FOLDER]
#
# Needs root (debootstrap, mount, chroot) and Debian's package mirror, so it is
# not part of CI. WORK_FOLDER (default: a new folder under /var/tmp) gets the
# root and the logs; the root is removed afterwards unless KEEP=1. MIRROR
# names another Debian mirror.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
mirror=${MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || { echo "run as root: debootstrap, mount and chroot need it"; exit 1; }

work=${1:-$(mktemp -d /var/tmp/pelmora-fresh.XXXXXX)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
root=$work/root
[ ! -e "$root" ] || { echo "$root exists already: remove it, the check needs a bare root"; exit 1; }

now() { date +%s.%N; }
seconds_since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.0f", b - a }'; }
say() { echo "[fresh-machine] $*"; }

# --- mounts, always undone --------------------------------------------------
mounted=()
mount_in_root() {
  mount "$@"
  mounted+=("${!#}")
}
processes_in_root() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && echo "${p#/proc/}"
  done
  return 0
}
clean_up() {
  local status=$? i pids
  # Anything the commands left running in the root (a tmux server, say) would
  # keep its mounts busy.
  pids=$(processes_in_root)
  [ -z "$pids" ] || kill $pids 2>/dev/null || true
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount --lazy "${mounted[i]}" ||
      echo "could not unmount ${mounted[i]}"
  done
  if grep -qF " $root" /proc/self/mountinfo; then
    say "something is still mounted under $root; the root is kept"
  elif [ "${KEEP:-0}" != 1 ] && [ -d "$root" ]; then
    rm -rf --one-file-system "$root"
  fi
  exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT TERM HUP

# --- the README's two commands ----------------------------------------------
# The indented command lines with a comment before "## Using it".
setup_lines=$(sed -n '/^## Using it/q; s/^    \([^ #].*[^ ]\) *# .*/\1/p' "$top/README.md")
run_command=$(grep -m1 -w run <<<"$setup_lines" || true)
test_command=$(grep -m1 -w test <<<"$setup_lines" || true)
[ -n "$run_command" ] && [ -n "$test_command" ] ||
  { echo "README.md has no run and test command before '## Using it'"; exit 1; }
say "run command:  $run_command"
say "test command: $test_command"

# --- a bare Debian 12 --------------------------------------------------------
if ! command -v debootstrap >/dev/null; then
  say "installing debootstrap"
  apt-get update -q </dev/null >/dev/null
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap </dev/null >/dev/null
fi
say "debootstrap --variant=minbase bookworm into $root (log: $work/debootstrap.log)"
start=$(now)
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -n 20 "$work/debootstrap.log"; exit 1; }
say "bare root made in $(seconds_since "$start") s"
[ -s "$root/etc/resolv.conf" ] || cp /etc/resolv.conf "$root/etc/resolv.conf"

in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin /bin/sh -c "$1"
}
found=$(in_root 'for c in make cc g++ cmake ninja python3 tmux; do command -v $c; done
  [ ! -e /usr/bin/time ] || echo /usr/bin/time' || true)
[ -z "$found" ] || { echo "the root is not bare, it has: $found"; exit 1; }
say "the root has no make, compiler, cmake, ninja, python3, tmux or /usr/bin/time"

# A clean clone of the commit checked out here, not the work tree.
commit=$(git -C "$top" rev-parse HEAD)
git clone --quiet --no-hardlinks "$top" "$root/root/pelmora"
git -C "$root/root/pelmora" checkout --quiet --detach "$commit"
say "clone of $commit in /root/pelmora"

mount_in_root -t proc proc "$root/proc"
mount_in_root --bind /dev "$root/dev"
mount_in_root --bind /dev/pts "$root/dev/pts"

# --- the run command, keys from a pipe ---------------------------------------
say "$run_command, keys 3 Enter 4 + from a pipe (log: $work/run.log)"
start=$(now)
run_status=0
printf '3\r4+' | in_root "cd /root/pelmora && $run_command" >"$work/run.log" 2>&1 || run_status=$?
first_screen=$(seconds_since "$start")
x_line=$(tail -n 1 "$work/run.log")
if [ "$run_status" -ne 0 ] || [ "$x_line" != '(7, 0) = 7 @ 0 degrees' ]; then
  tail -n 40 "$work/run.log"
  say "FAILED: run command exit code $run_status, last line '$x_line'"
  exit 1
fi
build_steps=$(grep -o '^\[[0-9]*/[0-9]*\]' "$work/run.log" | tail -n 1 || true)
say "first screen after $first_screen s from the bare root (build steps $build_steps); its x line: $x_line"

# --- the test command ----------------------------------------------------------
say "$test_command (log: $work/test.log)"
start=$(now)
test_status=0
in_root "cd /root/pelmora && $test_command" </dev/null >"$work/test.log" 2>&1 || test_status=$?
test_seconds=$(seconds_since "$start")

echo
say "summary"
echo "  bare root to first screen: $first_screen s ($run_command, build steps $build_steps)"
echo "  test command: exit code $test_status after $test_seconds s"
grep -E '^ok: |tests passed|tests failed out of|Total Test time|^The following tests|^[[:space:]]+[0-9]+ - |fuzz targets|^== fuzz_.*FAILED' \
  "$work/test.log" | sed 's/^/  /' || true
if [ "$test_status" -ne 0 ]; then
  echo "  last lines of the test log:"
  tail -n 40 "$work/test.log" | sed 's/^/    /'
  exit 1
fi
