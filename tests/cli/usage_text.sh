#!/usr/bin/env bash
# The usage text is output, not a screen: every line as it stands, trailing
# blanks included, whether standard output is a pipe or a file.
set -u
program=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

expected_for() {
  local p=$1
  printf '%s\n' \
    "" \
    "USAGE:  $p [options] " \
    "" \
    "Where the options are " \
    "  -eXXX        XXX is a macro file to load, first macro is run" \
    "  -mXXX        XXX is a macro file to load" \
    "  -sXXX        XXX is the memory/stack file to load" \
    "  -aSSS:MMM    SSS:MMM is the stack:memory size to use" \
    "" \
    "Notes: 1) The -a option is ignored if the -s option is used." \
    "       2) If both the -e and -m options are used, the second one is ignored." \
    "       3) The order of options does not matter with the exception of 2) above." \
    "" \
    "EXAMPLES" \
    "" \
    " The following loads macros from file MyMacros.mac and stack and memory" \
    " from file MyData, then runs the first macro in MyMacros.mac" \
    "$p -eMyMacros.mac -sMyData" \
    "" \
    " The following loads macros from file MyMacros.mac, sets the stack size to 20" \
    " and the memory size to 50" \
    "$p -mMyMacros.mac -a20:50" \
    "" \
    "To get more help run the program without options then use help."
}
expected_for "$program" > expected

# --help adds what goes beyond the classic text after it; every malformed
# option prints the classic text alone.
{ cat expected; printf '%s\n' \
    "" \
    "Beyond the commands the help describes (man pelmora tells more):" \
    "  eng          engineering notation: significant digits, SI prefixes (4.7k)" \
    "               that numbers typed in eng may carry too: 4.7k or 4k7 is 4700" \
    "  phasor       the stack entries shown, drawn as a phasor diagram" \
    "  copy         x onto the terminal's clipboard, as text the entry line reads" \
    "  undo         the stack and memory as before the last step that changed them" \
    "  redo         the last step undone, again" \
    "  lastx        push x as it was before the last command that took it" \
    "  sweep        a macro as a function of frequency: y is the start, x the stop" \
    "               in Hz; it asks for the macro key, plays the macro at each" \
    "               point of a logarithmic grid with f pushed, and draws its x" \
    "               as |H| in dB and phase (a Bode plot) with a marker: arrows," \
    "               PgUp/PgDn a decade, Home/End, m max, n min, 3 -3 dB, 0 0 dB," \
    "               p phase margin, w writes the points, Enter pushes f and H" \
    "               RC low-pass, R = 4.7k, C = 33n, on F1: 2*pi;*i*4700*33e-9*1+inv;" \
    "               10 Enter 1e6 Enter sweep Enter F1, then 3: the marker reads" \
    "               f 1025.505 Hz  H (0.5, -0.5) = 0.707 @ -44.982 degrees" \
    "               -3.01 dB  -45 deg (the corner 1/(2 pi R C) is 1026 Hz)" \
    "               series RLC on F2 (100 ohm, 10 mH, 100 nF), 100 Enter 100e3" \
    "               Enter sweep Enter F2, then m: 0 dB at 5036 Hz (5033 exact);" \
    "               both macros are in examples/bode.mac" \
    "" \
    "Long options:" \
    "  --session[=FILE]" \
    "               keep the values and settings from run to run, in FILE or" \
    "               \$XDG_STATE_HOME/pelmora/session (~/.local/state/pelmora/session" \
    "               when XDG_STATE_HOME is unset); --session= alone is refused" \
    "  --help       this text" \
    "  --version    the version"; } > expected_help

for args in '?' '--help' '-e' '-a20:50 file'; do
  want=expected
  [ "$args" = --help ] && want=expected_help
  # shellcheck disable=SC2086
  timeout 10 "$program" $args </dev/null | cat > piped; rc=${PIPESTATUS[0]}
  [ "$rc" -eq 0 ] || fail "'$args' to a pipe: exit code $rc"
  cmp -s $want piped || fail "'$args' to a pipe differs:
$(diff $want piped | cat -A)"
  # shellcheck disable=SC2086
  timeout 10 "$program" $args </dev/null > to_file; rc=$?
  [ "$rc" -eq 0 ] || fail "'$args' to a file: exit code $rc"
  cmp -s $want to_file || fail "'$args' to a file differs:
$(diff $want to_file | cat -A)"
done

# A program path longer than a screen row is not wrapped.
long="$work/$(printf 'p%.0s' {1..90})"
ln -s "$program" "$long"
timeout 10 "$long" '?' </dev/null > long_out
expected_for "$long" > long_expected
cmp -s long_expected long_out || fail "long path differs:
$(diff long_expected long_out | cat -A)"
echo ok
