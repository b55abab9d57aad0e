#!/usr/bin/env bash
# The loan screen of the program itself at tiny interest rates: 120,000 over
# 120 months with no closing costs costs 1,000.00 a month, with no interest
# to speak of and an APR that is the rate.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

# run RATE: R 0, N 0, L 120000, I RATE, T 10, then p; the final screen in $out.
run() {
  out=$(printf 'amort\rR0\rN0\rL120000\rI%s\rT10\rp' "$1" | timeout 10 "$program"); rc=$?
  [ "$rc" -eq 0 ] || fail "I $1: exit code $rc"
}

expect_line() {
  grep -qxF "$2" <<<"$out" || fail "I $1: no line \"$2\" on the final screen:
$out"
}

# rate in % a year | rate shown | APR shown | payment | net interest; the
# figures at 6 % worked out with mpmath at 40 digits (1,332.2460233 and
# 39,869.5227960). 1.3e-17 % a year is just above the smallest rate per
# period that the solvers take, 1e-20.
cases=(
  '0.0000000001|0.000|0.000|1,000.00|0.00'
  '0.000001|0.000|0.000|1,000.00|0.01'
  '1.3e-17|0.000|0.000|1,000.00|0.00'
  '6|6.000|6.000|1,332.25|39,869.52'
)
for c in "${cases[@]}"; do
  IFS='|' read -r rate shown apr payment net <<<"$c"
  run "$rate"
  expect_line "$rate" "$(printf '%-25s%12s%%   (APR = %6s%%)' 'Interest ' "$shown" "$apr")"
  expect_line "$rate" "$(printf '%-25s%12s    figures are consistant' 'Term ' 10)"
  expect_line "$rate" "$(printf '%-25s%12s' 'Payment(monthly) ' "$payment")"
  expect_line "$rate" "$(printf '%-25s%12s   net interest (loan life) %12s' 'loan - closing costs ' 120,000.00 "$net")"
  echo "ok: I $rate shows $shown % (APR $apr %), a payment of $payment and a net interest of $net"
done
