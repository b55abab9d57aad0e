#!/bin/sh
# The only set-up step on a Debian machine: installs the packages that the make
# target needs (make itself among them), then hands over to make.
#   ./do run       build the calculator and start it (./do run ARGS=-mFILE)
#   ./do test      build everything and run every test
#   ./do bench     build and run the benchmarks
#   ./do deb       build the Debian package build/deb/pelmora_VERSION_ARCH.deb
# Any other make target works too; the words after ./do go to make unchanged.
set -e
cd "$(dirname "$0")"
case "${1:-run}" in
  test | unit-tests | fuzz | fuzz-smoke) needs=test ;;
  bench) needs=bench ;;
  deb) needs=deb ;;
  *) needs=program ;;
esac
bash scripts/setup.sh "$needs"
exec make "$@"
