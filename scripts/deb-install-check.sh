#!/usr/bin/env bash
# Checks the Debian package on bare Debian 12 machines (debootstrap minbase,
# as scripts/fresh-machine-check.sh makes them):
#   - in one, a clean clone of this repository runs `./do deb`, which leaves
#     nothing outside build/ and makes build/deb/pelmora_VERSION_ARCH.deb;
#   - into a second, untouched one, `apt-get install ./pelmora_VERSION_ARCH.deb`
#     puts pelmora on the PATH, with its manual page and documentation; it
#     tells its version and computes through the pipe; `apt-get remove` takes
#     every file of it away again.
# Prints the time each step took.
#
#   scripts/deb-install-check.sh [WORK_FOLDER]
#
# Needs root (debootstrap, mount and chroot) and Debian's package mirror, so it
# is not part of CI. WORK_FOLDER (default: a new folder under /var/tmp) gets the
# roots and the logs; the roots are removed afterwards unless KEEP=1. MIRROR
# names another Debian mirror.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "run as root: debootstrap, mount and chroot need it"; exit 1; }

work=${1:-$(mktemp -d /var/tmp/pelmora-deb.XXXXXX)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
builder=$work/build-root
target=$work/install-root
roots=("$builder" "$target")
say() { echo "[deb-install] $*"; }
fail() { say "FAILED: $*"; exit 1; }
# shellcheck source=scripts/bare_root.bash
source "$top/scripts/bare_root.bash"
claim_roots

# --- two bare Debian 12 roots -------------------------------------------------
start=$(now)
make_bare_root "$target" "$work/debootstrap.log"
found=$(in_root "$target" 'for c in make cc g++ cmake ninja dpkg-buildpackage pelmora; do command -v $c; done' || true)
[ -z "$found" ] || fail "the root is not bare, it has: $found"
cp -a "$target" "$builder"
say "bare roots made in $(seconds_since "$start") s"

# --- ./do deb in a clean clone ------------------------------------------------
commit=$(git -C "$top" rev-parse HEAD)
clone=$builder/root/pelmora
git clone --quiet --no-hardlinks "$top" "$clone"
git -C "$clone" checkout --quiet --detach "$commit"
mount_system_folders "$builder"
say "./do deb in a clone of $commit (log: $work/deb.log)"
start=$(now)
in_root "$builder" 'cd /root/pelmora && ./do deb' </dev/null >"$work/deb.log" 2>&1 ||
  { tail -n 40 "$work/deb.log"; fail "./do deb"; }
do_deb_seconds=$(seconds_since "$start")
package=$(sed -n 's|^\[deb\] /root/pelmora/\(build/deb/pelmora_.*\.deb\)$|\1|p' "$work/deb.log")
[ -n "$package" ] && [ -f "$clone/$package" ] || fail "./do deb names no package it made"
stray=$(git -C "$clone" status --porcelain --ignored | grep -vx '!! build/' || true)
[ -z "$stray" ] || fail "./do deb left files outside build/: $stray"
say "$package made in $do_deb_seconds s from the bare root; nothing written outside build/"

# --- install, use and remove on the untouched root ----------------------------
deb=$(basename "$package")
version=$(dpkg-deb --field "$clone/$package" Version)
cp "$clone/$package" "$target/root/$deb"
mount_system_folders "$target"
say "apt-get install ./$deb (log: $work/install.log)"
in_root "$target" "cd /root && apt-get install -y ./$deb" </dev/null >"$work/install.log" 2>&1 ||
  { tail -n 20 "$work/install.log"; fail "apt-get install ./$deb"; }

expect() {
  local what=$1 actual=$2 expected=$3
  [ "$actual" = "$expected" ] || fail "$what is '$actual', expected '$expected'"
  say "ok: $what: $actual"
}
expect "pelmora on the PATH" "$(in_root "$target" 'command -v pelmora')" /usr/bin/pelmora
expect "pelmora --version" "$(in_root "$target" 'pelmora --version' </dev/null)" "pelmora $version"
expect "x after 3 Enter 4 + through the pipe" \
  "$(printf '3\r4+' | in_root "$target" 'cd /tmp && pelmora' | tail -n 1)" '(7, 0) = 7 @ 0 degrees'
expect "the manual's header" \
  "$(zcat "$target/usr/share/man/man1/pelmora.1.gz" | awk -F'"' '/^\.TH / { print $4; exit }')" "pelmora $version"
for file in usr/share/doc/pelmora/copyright usr/share/doc/pelmora/changelog.gz \
  usr/share/doc/pelmora/examples/worked_example.mac usr/share/doc/pelmora/examples/constants.mac \
  usr/share/doc/pelmora/examples/bode.mac; do
  [ -f "$target/$file" ] || fail "/$file is not installed"
done
say "ok: manual page, copyright, changelog and examples in place"
in_root "$target" 'dpkg -L pelmora' >"$work/files.txt"

say "apt-get remove pelmora (log: $work/remove.log)"
in_root "$target" 'apt-get remove -y pelmora' </dev/null >"$work/remove.log" 2>&1 ||
  { tail -n 20 "$work/remove.log"; fail "apt-get remove pelmora"; }
left=$(while read -r path; do
  [ -e "$target$path" ] && [ ! -d "$target$path" ] && echo "$path"
done <"$work/files.txt" || true)
[ -z "$left" ] || fail "apt-get remove left: $left"
expect "pelmora on the PATH after the removal" "$(in_root "$target" 'command -v pelmora' || true)" ""
leftover_folder=$([ -e "$target/usr/share/doc/pelmora" ] && echo /usr/share/doc/pelmora || true)
expect "pelmora's documentation folder after the removal" "$leftover_folder" ""

echo
say "summary"
echo "  ./do deb from the bare root: $do_deb_seconds s; $(grep -m1 '^\[deb\] built in' "$work/deb.log" | sed 's/^\[deb\] //') by dpkg-buildpackage"
echo "  lintian: $(sed -n '/^\[deb\] lintian$/,/^\[deb\] \//p' "$work/deb.log" | grep -c '^[EWI]: ' || true) tags"
echo "  installed, ran from the PATH and removed: pelmora $version"
