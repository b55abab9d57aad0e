#!/usr/bin/env bash
# The version is written once, in CMakeLists.txt's project(); the program's
# --version, the installed manual's header and the Debian package (the top
# entry of debian/changelog) must all say that same version.
#   versions_agree.sh PROGRAM VERSION MANUAL_PAGE DEBIAN_CHANGELOG
set -u
program=$1 version=$2 manual=$3 changelog=$4
failures=0
expect() {
  local what=$1 actual=$2 expected=$3
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: $what is '$actual', expected '$expected'"
    failures=$((failures + 1))
  fi
}

said=$(timeout 10 "$program" --version </dev/null); rc=$?
expect "exit code of --version" "$rc" 0
expect "--version" "$said" "pelmora $version"

# .TH title section date source manual: the source field names the version.
header=$(grep -m1 '^\.TH ' "$manual")
expect "the manual's source field" "$(awk -F'"' '{ print $4 }' <<<"$header")" "pelmora $version"

# The first line of a Debian changelog: package (version) distribution; urgency
top_entry=$(head -n 1 "$changelog")
expect "the package version" "$(sed -n 's/^pelmora (\([^)]*\)) .*/\1/p' <<<"$top_entry")" "$version"

[ "$failures" -eq 0 ] || exit 1
echo "ok: pelmora $version everywhere"
