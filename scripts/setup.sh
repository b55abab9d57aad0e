#!/usr/bin/env bash
# Installs the Debian packages that a make target needs, when any is missing.
# As root it installs them; otherwise it prints the one command to run.
#   scripts/setup.sh program   make, the compiler, cmake and ninja: enough to build the program
#   scripts/setup.sh bench     the same and Google Benchmark
#   scripts/setup.sh test      everything the tests need as well
#   scripts/setup.sh style     the test set and clang-tidy and clang-format
#   scripts/setup.sh deb       the program set and the Debian packaging tools
set -euo pipefail

program=(make g++ cmake ninja-build)
bench=(libbenchmark-dev)
# tmux runs the terminal tests; time gives /usr/bin/time, with which
# cli.large_table_memory measures the sanitizer build's memory; strace kills
# the program at a chosen system call in cli.session_killed_write.
test=(libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev tmux time strace)
style=(clang-tidy-14 clang-format-14 git)
deb=(build-essential debhelper lintian)

case "${1:-test}" in
  program) packages=("${program[@]}") ;;
  bench) packages=("${program[@]}" "${bench[@]}") ;;
  test) packages=("${program[@]}" "${test[@]}") ;;
  style) packages=("${program[@]}" "${test[@]}" "${style[@]}") ;;
  deb) packages=("${program[@]}" "${deb[@]}") ;;
  *) echo "usage: $0 program|bench|test|style|deb" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # apt reads nothing from standard input: keys piped to the program stay for it.
  apt-get update -q </dev/null
  apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
else
  echo "Missing packages: ${missing[*]}"
  echo "Run:  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
