#!/usr/bin/env bash
# Complex products per second played by a fast macro in the real program:
# macro @b holds 2,500 products ("1.5,2;3,-4*;"), and @a calls @b the given
# number of times (400 by default, so 1,000,000 products); -e starts @a.
# Prints the best of a few runs.
#   bench/macro_products.sh build/release/pelmora [calls] [runs]
set -eu
program=${1:-build/release/pelmora}
calls=${2:-400}
runs=${3:-5}
per_call=2500
# A macro file holds at most 32,000 characters.
[ "$calls" -le 490 ] || { echo "at most 490 calls fit in one macro file"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
{
  printf '@a '
  printf '{@b}%.0s' $(seq "$calls")
  printf '\n\n@b '
  printf '1.5,2;3,-4*;%.0s' $(seq "$per_call")
  printf '\n'
} >"$work/products.mac"
products=$((calls * per_call))
best=""
for ((r = 0; r < runs; ++r)); do
  start=$(date +%s%N)
  "$program" -e"$work/products.mac" </dev/null >"$work/screen"
  end=$(date +%s%N)
  ns=$((end - start))
  if [ -z "$best" ] || [ "$ns" -lt "$best" ]; then best=$ns; fi
done
grep -q '^(12.5, 0) = 12.5 @ 0 degrees' "$work/screen" || { echo "the play did not end on 12.5"; exit 1; }
echo "$products products in $((best / 1000000)) ms: $((products * 1000000000 / best)) products/s"
