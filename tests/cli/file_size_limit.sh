#!/usr/bin/env bash
# A write that fails part-way, here at the file-size limit (ulimit -f), is a
# failed write and not the end of the program: every writer (>>name,
# savemacros, F10, alt-F10) shows its own message, the old file stays whole,
# no temporary file is left, and the program goes on. A file with two links is
# written in place; its old contents are put back, never left as the start of
# the new save followed by the rest of the old one. All of it with SIGXFSZ at
# its default, and ignored by whoever started the program.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

F10=$'\033[21~'
ALT_F10=$'\033[21;3~'

# Macro files of about 3 KB: one macro with a long comment.
comment=$(printf 'macro text %.0s' $(seq 1 250))
printf 'f1 $%s$1+\n\n' "$comment" >macros.new
printf 'f2 $%s$2+\n\n' "$comment" >macros.old

# Writes the first version of a file, without any limit. Old and new saves
# differ from their first lines on, so that a mix of them shows.
make_old() {
  case $1 in
    g.stk) printf '9\r>0\r>>g.stk\r' | timeout 20 "$program" >/dev/null ;;
    g.mac) cp macros.old g.mac ;;
    g.dat) printf 'amort\r%sg.dat\r' "$F10" | timeout 20 "$program" >/dev/null ;;
    g.tab) printf 'amort\r%sg.tab\r' "$ALT_F10" | timeout 20 "$program" >/dev/null ;;
  esac
  [ -s "$1" ] || fail "could not make the old $1"
}

# file | limit in KB | options | keys up to the message | keys after it | message
cases=(
  "g.stk|2||5\r>0\r>>g.stk\r| 7\r|g.stk cannot be written"
  "g.mac|1|-mmacros.new|savemacros\rg.mac\ryy| 7\r|Cannot write g.mac."
  "g.dat|0||amort\rT20\r${F10}g.dat\ry| q7\r|g.dat could not be written"
  "g.tab|2||amort\rL50000\r${ALT_F10}g.tab\ry| q7\r|g.tab could not be written"
)

# Runs the program under the limit, SIGXFSZ as the caller left it ("default"
# or "ignored"); sets rc and out.
run_limited() {
  local limit=$1 disposition=$2 options=$3 keys=$4
  # The output goes through cat: the limit is for the program's files only.
  printf "$keys" | (
    ulimit -f "$limit"
    [ "$disposition" = ignored ] && trap '' XFSZ
    exec timeout 20 "$program" $options 2>/dev/null
  ) | cat >out.txt
  rc=${PIPESTATUS[1]}
  out=$(cat out.txt)
}

check_old_file_kept() {
  local file=$1 links=$2 what=$3
  cmp -s "$file" "$file.old" || fail "$what: $file changed: $(head -c 300 "$file")"
  [ "$(stat -c %h "$file")" = "$links" ] || fail "$what: $file has $(stat -c %h "$file") links"
  [ "$links" = 1 ] || [ "$file" -ef "$file.2" ] || fail "$what: the links now name different files"
  local left
  left=$(ls -A | grep -vxE '(g\.(stk|mac|dat|tab))(\.2|\.old)?|macros\.(old|new)|out\.txt')
  [ -z "$left" ] || fail "$what: left behind: $left"
}

for disposition in default ignored; do
  for links in 1 2; do
    for c in "${cases[@]}"; do
      IFS='|' read -r file limit options keys after message <<<"$c"
      what="$file, $links link(s), SIGXFSZ $disposition"
      rm -f g.* && make_old "$file"
      [ "$links" = 2 ] && ln "$file" "$file.2"
      cp "$file" "$file.old"

      # The run ends while the message waits for a key: the final screen shows it.
      run_limited "$limit" "$disposition" "$options" "$keys"
      [ "$rc" -eq 0 ] || fail "$what: exit code $rc (the program was ended)"
      grep -qF "$message" <<<"$out" || fail "$what: no message '$message' in the final screen:
$out"
      check_old_file_kept "$file" "$links" "$what"

      # After the message the program goes on.
      run_limited "$limit" "$disposition" "$options" "$keys$after"
      [ "$rc" -eq 0 ] || fail "$what: exit code $rc after the message"
      [ "$(tail -n 1 <<<"$out")" = '(7, 0) = 7 @ 0 degrees' ] || fail "$what: the program did not go on:
$out"
      check_old_file_kept "$file" "$links" "$what"
      echo "ok: $what"
    done
  done
done
echo PASS
