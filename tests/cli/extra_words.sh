#!/usr/bin/env bash
# The words beyond the classic set through a pipe: input that ends on the
# phasor diagram prints the diagram, eng shows on the printed screen, and copy
# sends nothing at all.
set -u
# The screens below are the plain ones, whatever locale the tests run in.
export LC_ALL=C
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

out=$(printf '230d120\r230d-120\r230d0\rphasor\r' | timeout 10 "$program"); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
expected='PHASOR DIAGRAM    Hit any key to return to the calculator..

                    230                      x  230 @ 0 degrees
                     :                       y  230 @ -120 degrees
           z         :                       z  230 @ 120 degrees
            \        :                       4  0 @ 0 degrees
             \       :
              \      :
               \\    :
                 \   :
                  \  :
                   \ :
                    \:
 ....................+-------------------x
                    /:
                   / :
                  /  :
                 /   :
               //    :
              /      :
             /       :
            /        :
           y         :
                     :'
[ "$out" = "$expected" ] || fail "final screen was:
$out"

# Beside 230, the short entries each show their tip next to the origin in
# their own direction: z (1 at -45 degrees) below y, which lies on the axis.
out=$(printf '230\r1d-45\r5d30\r2,2\rphasor\r' | timeout 10 "$program"); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc, short entries"
[ "$(sed -n 13p <<<"$out")" = "                     :x" ] || fail "the tip of x:
$out"
[ "$(sed -n 14p <<<"$out")" = " ....................+y------------------4" ] || fail "the tip of y:
$out"
[ "$(sed -n 15p <<<"$out")" = "                     :z" ] || fail "the tip of z:
$out"

# At a high precision a legend entry takes two whole lines, no number broken.
out=$(printf 'fix\r10\rsetprecision\r123456.789,-98765.4321\rphasor\r' | timeout 10 "$program"); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc, long legend"
[ "$(sed -n 3p <<<"$out" | cut -c46-)" = "x  158101.8321465322 @" ] || fail "legend, first line:
$out"
[ "$(sed -n 4p <<<"$out" | cut -c46-)" = "   -38.6598085088 degrees" ] || fail "legend, second line:
$out"

# A key after the diagram returns to the calculator and is not run.
out=$(printf '3,4\rphasor\r/eng\r100e-6\r' | timeout 10 "$program"); rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc after the diagram"
grep -q '^h or ? for help,  q to quit,    Stack Size=10 Mem Size=100  eng(3)$' <<<"$out" || fail "status line:
$out"
grep -q '^(3, 4) = 5 @ 53.13 degrees$' <<<"$out" || fail "the / after the diagram ran:
$out"
grep -q '^(100u, 0) = 100u @ 0 degrees$' <<<"$out" || fail "eng:
$out"

# copy writes no byte beyond the printed screen: no clipboard request.
printf '1.5,-2\rcopy\r' | timeout 10 "$program" > copied; rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc after copy"
LC_ALL=C grep -q $'\e' copied && fail "an escape sequence went down the pipe: $(od -c copied | head)"
grep -q '^(1.5, -2) = 2.5 @ -53.13 degrees$' copied || fail "after copy: $(cat copied)"
echo ok
