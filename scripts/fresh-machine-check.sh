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
[ "$(id -u)" -eq 0 ] || { echo "run as root: debootstrap, mount and chroot need it"; exit 1; }

work=${1:-$(mktemp -d /var/tmp/pelmora-fresh.XXXXXX)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
root=$work/root
roots=("$root")
say() { echo "[fresh-machine] $*"; }
# shellcheck source=scripts/bare_root.bash
source "$top/scripts/bare_root.bash"
claim_roots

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
start=$(now)
make_bare_root "$root" "$work/debootstrap.log"
say "bare root made in $(seconds_since "$start") s"

found=$(in_root "$root" 'for c in make cc g++ cmake ninja python3 tmux; do command -v $c; done
  [ ! -e /usr/bin/time ] || echo /usr/bin/time' || true)
[ -z "$found" ] || { echo "the root is not bare, it has: $found"; exit 1; }
say "the root has no make, compiler, cmake, ninja, python3, tmux or /usr/bin/time"

# A clean clone of the commit checked out here, not the work tree.
commit=$(git -C "$top" rev-parse HEAD)
git clone --quiet --no-hardlinks "$top" "$root/root/pelmora"
git -C "$root/root/pelmora" checkout --quiet --detach "$commit"
say "clone of $commit in /root/pelmora"

mount_system_folders "$root"

# --- the run command, keys from a pipe ---------------------------------------
say "$run_command, keys 3 Enter 4 + from a pipe (log: $work/run.log)"
start=$(now)
run_status=0
printf '3\r4+' | in_root "$root" "cd /root/pelmora && $run_command" >"$work/run.log" 2>&1 || run_status=$?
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
in_root "$root" "cd /root/pelmora && $test_command" </dev/null >"$work/test.log" 2>&1 || test_status=$?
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
