#!/usr/bin/env bash
# Builds the Debian package build/deb/pelmora_VERSION_ARCH.deb the Debian way
# (dpkg-buildpackage, debhelper and its CMake support, the debian/ folder),
# then has lintian check it: an error fails the build, warnings are shown.
#
# The build runs in a copy of the source under build/deb/src, so that neither
# debhelper's files nor the package's land in the source tree: everything
# written is under build/. The package's quick check (the program computes
# through a pipe) runs unless DEB_BUILD_OPTIONS has nocheck.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
out=$top/build/deb
say() { echo "[deb] $*"; }

# The version is project()'s; the changelog's top entry must record it.
version=$(sed -n 's/^project(pelmora VERSION \([^ )]*\).*/\1/p' "$top/CMakeLists.txt")
recorded=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
[ "$version" = "$recorded" ] || {
  echo "CMakeLists.txt says version $version, the top entry of debian/changelog $recorded:"
  echo "add an entry for $version to debian/changelog"
  exit 1
}

rm -rf "$out"
mkdir -p "$out/src"
tar -C "$top" --exclude=./build --exclude=./.git -cf - . | tar -C "$out/src" -xf -

say "dpkg-buildpackage in build/deb/src (log: build/deb/build.log)"
start=$(date +%s)
(cd "$out/src" && dpkg-buildpackage --build=binary --no-sign -Jauto) >"$out/build.log" 2>&1 ||
  { tail -n 40 "$out/build.log"; exit 1; }
say "built in $(($(date +%s) - start)) s"

arch=$(dpkg-architecture -qDEB_HOST_ARCH)
package=$out/pelmora_${version}_${arch}.deb
changes=$out/pelmora_${version}_${arch}.changes
[ -f "$package" ] || { echo "dpkg-buildpackage made no $package"; exit 1; }

say "lintian"
start=$(date +%s)
lintian --fail-on error "$changes"
say "lintian done in $(($(date +%s) - start)) s"
say "$package"
