#!/usr/bin/env bash
# sweep through a pipe: the example RC low-pass swept from 10 Hz to 1 MHz,
# the marker sent to the -3 dB point; the final screen printed at the end of
# the input is the Bode screen with its readout. Enter pushes the marker's
# f and H, w writes the points, and the keys after the sweep are all run.
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
top=$(cd "$(dirname "$0")/../.." && pwd)
examples=$top/examples
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1
run() { printf "$1" | LC_ALL=C timeout 20 "$program" -m"$examples/bode.mac"; }

out=$(run '10\r1e6\rsweep\r\033OP3'); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
[ "$(sed -n 1p <<<"$out")" = "SWEEP f1  10 Hz to 1M Hz  141 points" ] || fail "the title:
$out"
[ "$(sed -n 23p <<<"$out" | tr -s ' ')" = " 10 100 1k 10k 100k 1M" ] || fail "the decade labels:
$out"
readout=$(sed -n 24p <<<"$out")
# At the corner 1 / (2 pi 4.7k 33n) = 1026 Hz: 3.01 dB down and -45 degrees.
awk -v line="$readout" 'BEGIN {
  n = split(line, w, " ");
  if (w[1] != "f" || w[3] != "Hz") exit 1;
  f = w[2] + 0; db = w[n - 3] + 0; deg = w[n - 1] + 0;
  exit !(f > 1020 && f < 1032 && db == -3.01 && deg > -45.5 && deg < -44.5 && w[n] == "deg")
}' || fail "the readout at the -3 dB point: $readout"

# The README shows this screen as the worked example.
shown=$(awk '/^    SWEEP f1  10 Hz to 1M Hz/ { on = 1 } on { print substr($0, 5) } on && /^    m max/ { exit }' "$top/README.md")
[ "$shown" = "$out" ] || fail "the README's RC screen is not what the program shows:
$(diff <(echo "$shown") <(echo "$out"))"

out=$(run '10\r1e6\rsweep\r\033OP3\r'); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc after Enter"
[[ "$(tail -n 2 <<<"$out" | head -n 1)" == "(1025."*", 0) = 1025."*" @ 0 degrees" ]] || fail "y is not f:
$out"
[[ "$(tail -n 1 <<<"$out")" == "(0.5, -0.5) = 0.707 @ -4"*" degrees" ]] || fail "x is not H:
$out"

out=$(run '10\r1e6\rsweep\r\033OPwpoints.tsv\rq7\r'); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc after w"
[ "$(tail -n 1 <<<"$out")" = "(7, 0) = 7 @ 0 degrees" ] || fail "the keys after the sweep:
$out"
[ "$(wc -l <points.tsv)" -eq 142 ] || fail "points.tsv has $(wc -l <points.tsv) lines"
[ "$(head -n 1 points.tsv)" = "# f_Hz	re_H	im_H	dB	deg" ] || fail "the header: $(head -n 1 points.tsv)"
awk -F'\t' 'NR > 1 && (NF != 5 || $1 + 0 <= 0) { bad = 1 } END { exit bad }' points.tsv || fail "a line of points.tsv"
echo "ok: $program sweeps through a pipe"
