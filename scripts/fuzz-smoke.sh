#!/usr/bin/env bash
# Runs every libFuzzer target briefly, starting from its seed corpus in
# fuzz/corpus/<name>, two targets at a time (FUZZ_JOBS). A passing target shows
# its closing statistics; a failing one shows its whole report, keeps the
# input that failed in <build>/artifacts/, and makes the script fail.
set -euo pipefail
build=$(cd "${1:-build/fuzz}" && pwd)
seconds=${2:-10}
jobs=${FUZZ_JOBS:-2}
top=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
targets=()
for t in "$build"/fuzz/fuzz_*; do
  [ -x "$t" ] && targets+=("$t")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets built"; exit 1
fi
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
artifacts="$build/artifacts"
mkdir -p "$artifacts"

# run_target PATH: one target in a folder of its own; its output goes to a log
# and its exit code to <log>.rc.
run_target() {
  local t=$1 name work seeds rc=0
  name=$(basename "$t")
  work=$(mktemp -d)
  seeds="$top/fuzz/corpus/${name#fuzz_}"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  (cd "$work" && "$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$work") >"$logs/$name" 2>&1 || rc=$?
  echo "$rc" >"$logs/$name.rc"
  rm -rf "$work"
}

echo "fuzzing ${#targets[@]} targets for $seconds s each, $jobs at a time"
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$t" &
  running=$((running + 1))
done
wait

failed=()
for t in "${targets[@]}"; do
  name=$(basename "$t")
  rc=$(cat "$logs/$name.rc" 2>/dev/null || echo "none")
  if [ "$rc" = 0 ]; then
    echo "== $name: ok"
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done )' "$logs/$name" || tail -n 3 "$logs/$name"
  else
    echo "== $name: FAILED (exit code $rc); its whole report:"
    cat "$logs/$name"
    echo "== end of $name's report; inputs kept: $(ls "$artifacts" | grep "^$name-" | tr '\n' ' ')"
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]}"
  exit 1
fi
echo "all ${#targets[@]} fuzz targets ran $seconds s without a failure"
