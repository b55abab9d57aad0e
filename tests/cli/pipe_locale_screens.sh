#!/usr/bin/env bash
# The final screen through a pipe follows the locale's character set. Text
# screens are the same bytes in a UTF-8 and in a C locale; the phasor diagram
# is drawn in box lines and braille in UTF-8 and in plain ASCII elsewhere,
# the same picture with the same title, scale, labels and legend; bytes of
# typed text beyond ASCII show as placeholders in both.
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

# run LOCALE-SETTING KEYS: the output of the program under that setting alone.
run() {
  local out rc
  out=$(printf '%b' "$2" | env -u LC_ALL -u LC_CTYPE -u LANG "$1" timeout 10 "$program"); rc=$?
  [ "$rc" -eq 0 ] || fail "exit code $rc under $1 for keys $2"
  printf '%s\n' "$out"
}
only_ascii() { ! LC_ALL=C grep -q '[^ -~]' <<<"$1"; }

for keys in '3,4\r1,2\r+' 'h' 'h\x00\x51' '2\rsetstackdisplaysize\r7\r\xc3\xa9\r' 'showmacros\r' 'amort\r'; do
  plain=$(run LANG=C "$keys")
  for setting in LANG=C.UTF-8 LC_ALL=en_US.UTF-8 LC_CTYPE=de_DE.utf8; do
    [ "$(run "$setting" "$keys")" = "$plain" ] || fail "keys $keys differ under $setting:
$(run "$setting" "$keys")"
  done
  only_ascii "$plain" || fail "bytes beyond ASCII for keys $keys:
$plain"
done
# A typed byte beyond ASCII is a placeholder, not the character it spells.
grep -q '^??$' <<<"$(run LANG=C.UTF-8 '\xc3\xa9')" || fail "typed bytes beyond ASCII were not placeholders"

three_phase='230d120\r230d-120\r230d0\rphasor\r'
plain=$(run LC_ALL=C "$three_phase")
fine=$(run LANG=C.UTF-8 "$three_phase")
only_ascii "$plain" || fail "the C diagram has bytes beyond ASCII"
[ "$(sed -n 14p <<<"$plain")" = " ....................+-------------------x" ] || fail "the C diagram's axis:
$plain"
[ "$(sed -n 23p <<<"$plain")" = "           y         :" ] || fail "the C diagram's tip of y:
$plain"
printf '%s' "$fine" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1 || fail "the UTF-8 diagram is not UTF-8"
only_ascii "$fine" && fail "the UTF-8 diagram is plain ASCII:
$fine"
row14=$(sed -n 14p <<<"$fine")
[[ "$row14" == " ───────────────────"*"┼⠒⠒"*x ]] || fail "the UTF-8 diagram's axis: $row14"
# Braille patterns are E2 A0 80 to E2 A3 BF in UTF-8.
braille=$(LC_ALL=C grep -o $'\xe2[\xa0-\xa3]' <<<"$fine" | wc -l)
[ "$braille" -ge 45 ] || fail "only $braille braille cells in:
$fine"
# Title, scale and legend are the same text; labels stand on the same cells
# (three-phase tips fall on the same cells at either resolution). Columns
# count characters.
[ "$(head -n 3 <<<"$fine")" = "$(head -n 3 <<<"$plain")" ] || fail "the first rows differ"
legend() { LC_ALL=C.UTF-8 sed -E 's/^.{0,45}//' <<<"$1"; }
labels() { LC_ALL=C.UTF-8 sed -E 's/^(.{0,45}).*/\1/; s/[^xyz]/ /g; s/ *$//' <<<"$1"; }
[ "$(legend "$fine")" = "$(legend "$plain")" ] || fail "the legends differ:
$fine"
[ "$(labels "$fine")" = "$(labels "$plain")" ] || fail "the labels differ:
$fine"
echo "ok: $program draws in the locale's character set"
