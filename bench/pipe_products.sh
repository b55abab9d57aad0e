#!/usr/bin/env bash
# Complex products per second through the real program reading a pipe:
# "1.5,2" Enter "3,-4*" Enter, repeated (100,000 products by default), as
# batch work feeds it. Prints the best of a few runs.
#   bench/pipe_products.sh build/release/pelmora [products] [runs] [options...]
# Options after the run count go to the program (-a4095:4095, for one).
set -eu
program=${1:-build/release/pelmora}
products=${2:-100000}
runs=${3:-5}
shift $(($# < 3 ? $# : 3))
keys=$(mktemp); trap 'rm -f "$keys"' EXIT
printf '1.5,2\r3,-4*\r%.0s' $(seq "$products") >"$keys"
best=""
for ((r = 0; r < runs; ++r)); do
  start=$(date +%s%N)
  "$program" "$@" <"$keys" >/dev/null
  end=$(date +%s%N)
  ns=$((end - start))
  if [ -z "$best" ] || [ "$ns" -lt "$best" ]; then best=$ns; fi
done
echo "$products products in $((best / 1000000)) ms: $((products * 1000000000 / best)) products/s"
