#!/usr/bin/env bash
# Fails when a test needs a program that a bare Debian 12 lacks (it has only
# the packages of priority "required") and `scripts/setup.sh test` does not
# install. The programs are those that the scripts `make test` runs name by
# path, such as /usr/bin/time, or look for with `command -v`; each is traced to the Debian
# package that installed it on this machine, so run it after the set-up.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

# The packages of the program and test sets of scripts/setup.sh.
set_up=" $(sed -n 's/^\(program\|test\)=(\(.*\))$/\2/p' scripts/setup.sh | tr '\n' ' ') "

# package_of PATH: the package that installed the file, under /usr or not.
package_of() {
  local path=$1 other=${1#/usr}
  [ "$other" != "$path" ] || other=/usr$path
  { dpkg -S "$path" 2>/dev/null || dpkg -S "$other" 2>/dev/null; } | sed -n '1s/:.*//p'
}

status=0
while read -r program; do
  path=$(command -v "$program" || true)
  [ -n "$path" ] || { echo "$program: not found here; run scripts/setup.sh test first"; status=1; continue; }
  path=$(realpath "$path")
  package=$(package_of "$path")
  [ -n "$package" ] || { echo "$program ($path): no Debian package installed it"; status=1; continue; }
  priority=$(dpkg-query -W -f='${Priority}' "$package")
  if [ "$priority" != required ] && [[ "$set_up" != *" $package "* ]]; then
    echo "$program comes with $package (priority $priority), which scripts/setup.sh test does not install"
    status=1
  fi
done < <(grep -rhoE '/usr/bin/[a-z0-9_.+-]+|command -v [a-z0-9_.+-]+' \
  tests/cli tests/terminal scripts/check-layers.sh scripts/fuzz-smoke.sh |
  sed 's/^command -v //' | sort -u)

[ $status -eq 0 ] && echo "test packages: every program the tests name is installed by the set-up"
exit $status
