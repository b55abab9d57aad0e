# Bare Debian 12 roots for the checks that start from nothing
# (fresh-machine-check.sh, deb-install-check.sh): made with debootstrap
# (minbase: apt and nothing more), their system folders mounted for as long as
# the check runs, commands run inside with a clean environment.
#
# Sourced after the caller has defined say() and set `roots` to the roots it
# will make; from claim_roots on, at exit every mount is undone, anything
# still running in a root is ended, and the roots are removed unless KEEP=1.
# MIRROR names another Debian mirror.
# shellcheck disable=SC2154  # roots: set by the caller

mirror=${MIRROR:-http://deb.debian.org/debian}

now() { date +%s.%N; }
seconds_since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.0f", b - a }'; }

mounted=()
mount_in_root() {
  mount "$@"
  mounted+=("${!#}")
}
mount_system_folders() {
  mount_in_root -t proc proc "$1/proc"
  mount_in_root --bind /dev "$1/dev"
  mount_in_root --bind /dev/pts "$1/dev/pts"
}

# Anything the commands left running in a root (a tmux server, say) would
# keep its mounts busy.
processes_in_roots() {
  local p r root
  for p in /proc/[0-9]*; do
    r=$(readlink "$p/root" 2>/dev/null) || continue
    for root in "${roots[@]}"; do
      [ "$r" != "$root" ] || echo "${p#/proc/}"
    done
  done
  return 0
}
clean_up() {
  local status=$? i pids root
  pids=$(processes_in_roots)
  [ -z "$pids" ] || kill $pids 2>/dev/null || true
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount --lazy "${mounted[i]}" ||
      echo "could not unmount ${mounted[i]}"
  done
  for root in "${roots[@]}"; do
    if grep -qF " $root" /proc/self/mountinfo; then
      say "something is still mounted under $root; the root is kept"
    elif [ "${KEEP:-0}" != 1 ] && [ -d "$root" ]; then
      rm -rf --one-file-system "$root"
    fi
  done
  exit "$status"
}

# Refuses roots that exist already (the checks need bare ones, and a folder
# found there is not theirs to remove), then undoes everything at exit.
claim_roots() {
  local root
  for root in "${roots[@]}"; do
    [ ! -e "$root" ] || { echo "$root exists already: remove it, the check needs a bare root"; exit 1; }
  done
  trap clean_up EXIT
  trap 'exit 130' INT TERM HUP
}

# make_bare_root ROOT LOG
make_bare_root() {
  if ! command -v debootstrap >/dev/null; then
    say "installing debootstrap"
    apt-get update -q </dev/null >/dev/null
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap </dev/null >/dev/null
  fi
  say "debootstrap --variant=minbase bookworm into $1 (log: $2)"
  debootstrap --variant=minbase bookworm "$1" "$mirror" >"$2" 2>&1 || { tail -n 20 "$2"; exit 1; }
  [ -s "$1/etc/resolv.conf" ] || cp /etc/resolv.conf "$1/etc/resolv.conf"
}

# in_root ROOT COMMAND: COMMAND through /bin/sh inside ROOT.
in_root() {
  chroot "$1" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin /bin/sh -c "$2"
}
