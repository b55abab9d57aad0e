#!/usr/bin/env bash
# --session through the real program reading a pipe: values and settings kept
# from one run to the next bit for bit, the command line winning over the
# session, damaged and unreadable files, a session that cannot be written,
# SIGTERM and SIGHUP while keys are awaited or a macro plays, the macro file
# named in the session, and the default place of the file.
set -u
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
work=$(cd "$(mktemp -d)" && pwd -P); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1

# run KEYS OPTION...: keys through the pipe; the final screen in $out, the
# standard error in $err, the exit code in $rc.
run() {
  local keys=$1
  shift
  out=$(printf "$keys" | timeout 20 "$program" "$@" 2>err.txt); rc=$?
  err=$(cat err.txt)
}

# run_ok NAME KEYS OPTION...: as run, and the run must end normally.
run_ok() {
  local name=$1
  shift
  run "$@"
  [ "$rc" -eq 0 ] || fail "$name: exit code $rc, standard error: $err"
}

screen_has() {
  grep -qxF -- "$2" <<<"$out" || fail "$1: no line \"$2\" on the final screen:
$out"
}

x_is() {
  [ "$(tail -n 1 <<<"$out")" = "$2" ] || fail "$1: x is \"$(tail -n 1 <<<"$out")\", not \"$2\""
}

err_is() {
  [ "$err" = "pelmora: $2" ] || fail "$1: standard error is
$err
not
pelmora: $2"
}

settings() {
  printf 'pelmora session 1\nstack_size %s\nmemory_size %s\nstack_display_size %s\nnumber_format %s\n' "$1" "$2" "$3" "$4"
  printf 'precision %s\nangle_unit %s\nmemory_view %s\ncomplex %s\nmacro_speed %s\n' "$5" "$6" "$7" "$8" "$9"
}
DEFAULTS=(10 100 4 gen 3 degrees polar yes fast)
DEFAULT_STATUS='h or ? for help,  q to quit,    Stack Size=10 Mem Size=100  gen(3)'
SEVEN=401c000000000000  # the bits of 7

# --- Two runs: every setting away from its default, -0, NaN and a register.
# NaN is inf - inf, whose sign bit depends on the processor.
keys='12\rsetstacksize\r50\rsetmemorysize\r6\rsetstackdisplaysize\r'
keys+='2.5,-1\r>3\r1e308\r10*1e308\r10*_\r0\rcs\r'
keys+='sci\r5\rsetprecision\rr\rmemc\rreal\rslowmacro\r'
run_ok "first run" "$keys" --session=s
{
  settings 12 50 6 sci 5 radians cartesian no slow
  printf 'stack 0 8000000000000000 8000000000000000\nstack 1 NaN 0000000000000000\n'
  printf 'stack 2 NaN 0000000000000000\nstack 3 4004000000000000 bff0000000000000\n'
  printf 'memory 3 4004000000000000 bff0000000000000\n'
} >expected
sed -E 's/ [7f]ff8000000000000 / NaN /' s | cmp -s - expected || fail "first run: the session file is
$(cat s)"
cp s first
run_ok "second run" 'comp\r' --session=s
screen_has "second run" 'h or ? for help,  q to quit,    Stack Size=12 Mem Size=50  sci(5)'
screen_has "second run" '3: (2.5e+00, -1e+00)'
stack=$(sed -n '/^STACK:$/,$p' <<<"$out" | tail -n +2)
[ "$stack" = '(0e+00, 0e+00) = 0e+00 @ 0 rad
(0e+00, 0e+00) = 0e+00 @ 0 rad
(2.5e+00, -1e+00) = 2.69258e+00 @ -0.38051 rad
(nan, 0e+00) = nan @ nan rad
(nan, 0e+00) = nan @ nan rad
(0e+00, 0e+00) = 0e+00 @ 0 rad' ] || fail "second run: the stack shows
$stack"
# Rewritten from what was restored: only the display that comp changed differs.
sed 's/^complex no$/complex yes/' first | cmp -s - s || fail "second run: the session file is
$(cat s)
after
$(cat first)"
echo "ok: values and settings kept from one run to the next"

# --- Bit for bit: signalling and negative NaNs with payloads, -0, infinities,
# denormals and the largest double, at the ends of the stack and the memory,
# through moves of x and y and of the two parts of x.
{
  settings "${DEFAULTS[@]}"
  cat <<'EOF'
stack 0 7ff4000000000abc fff8000000012345
stack 1 8000000000000000 0000000000000000
stack 2 0000000000000001 800fffffffffffff
stack 9 fff0000000000000 7ff0000000000000
memory 0 0000000000000000 8000000000000000
memory 99 7fefffffffffffff 0010000000000000
EOF
} >exact
for keys in '' 'xy\rxy\rswap\rswap\r' 'q\r'; do
  cp exact s
  run_ok "bit for bit, keys '$keys'" "$keys" --session=s
  cmp -s exact s || fail "bit for bit, keys '$keys': the session file became
$(cat s)"
done
echo "ok: every value is kept bit for bit"

# --- What the command line sets wins; the rest comes from the session.
printf '9\r>>nine.stk\r' | timeout 20 "$program" >/dev/null 2>&1
[ -s nine.stk ] || fail "no stack file nine.stk"
# option | status line | x line | sizes, then the value line written at the end
cases=(
  "-a20:30|Stack Size=20 Mem Size=30  sci(5)|0e+00|20 30"
  "-snine.stk|Stack Size=10 Mem Size=100  sci(5)|9e+00|10 100 stack 0 4022000000000000 0000000000000000"
)
for c in "${cases[@]}"; do
  IFS='|' read -r option status x written <<<"$c"
  read -r stack_size memory_size values <<<"$written"
  cp first s
  run_ok "$option" '' "$option" --session=s
  screen_has "$option" "h or ? for help,  q to quit,    $status"
  x_is "$option" "$x"
  grep -q '^3:' <<<"$out" && fail "$option: the session's memory was restored:
$out"
  {
    settings "$stack_size" "$memory_size" 6 sci 5 radians cartesian no slow
    [ -z "$values" ] || echo "$values"
  } | cmp -s - s || fail "$option: the session file is
$(cat s)"
done
echo "ok: -a and -s win over the session's values, its settings stay"

# --- An option that sets nothing leaves the session's values: a -s that
# loads nothing (its message takes one key) and an -a that gives no sizes.
# The session is restored whole and written back as it was.
printf 'not a stack file\n' >notstack.stk
printf '0 5\n' >nosizes.stk
for option in -snosuch.stk -snotstack.stk -snosizes.stk -a20 -axx:30 '-snosuch.stk -a20:30'; do
  cp first s
  # shellcheck disable=SC2086 # the last case is two options
  run_ok "$option" 'k' $option --session=s
  screen_has "$option" 'h or ? for help,  q to quit,    Stack Size=12 Mem Size=50  sci(5)'
  screen_has "$option" '3: 2.5e+00'
  cmp -s first s || fail "$option: the session file became
$(cat s)"
done
echo "ok: options that set nothing leave the session's values"

# --- Damaged files: each is moved aside under a new name with its bytes, the
# run starts from the defaults and a fresh session is written.
# Each case is a command that prints a damaged form of the first run's file.
cases=(
  "sed '1s/1\$/2/' first"
  "sed '/^macro_speed/d' first"
  "sed '2p' first"
  "sed '2{h;d};\$G' first"
  "sed 's/^precision 5\$/precision 14/' first"
  "sed 's/^stack_size 12\$/stack_size 0/' first"
  "sed 's/^number_format sci\$/number_format SCI/' first"
  "sed 's/^stack 3 /stack 12 /' first"
  "sed 's/^memory 3 4004000000000000 /& /' first"
  "sed 's/^memory 3 4004000000000000/memory 3 400400000000000/' first"
  "sed 's/^memory 3 4004000000000000/memory 3 400400000000000g/' first"
  "head -c -1 first"
  "true"
)
n=0
for c in "${cases[@]}"; do
  n=$((n + 1))
  kept=s.damaged
  [ "$n" -gt 1 ] && kept+=".$n"
  eval "$c" >s
  cp s "old$n"
  run_ok "damaged file ($c)" '7\r' --session=s
  err_is "damaged file ($c)" "The session file \"s\" is damaged; it is kept as \"$kept\", and the run starts from the defaults."
  screen_has "damaged file ($c)" "$DEFAULT_STATUS"
  x_is "damaged file ($c)" '(7, 0) = 7 @ 0 degrees'
  { settings "${DEFAULTS[@]}"; echo "stack 0 $SEVEN 0000000000000000"; } | cmp -s - s \
    || fail "damaged file ($c): the session written is
$(cat s)"
done
# Every one kept with its own bytes, none written over.
[ "$(ls s.damaged* | wc -l)" = "$n" ] || fail "damaged files kept: $(ls s.damaged*)"
cmp -s old1 s.damaged || fail "s.damaged does not hold the first damaged file"
for ((i = 2; i <= n; i++)); do
  cmp -s "old$i" "s.damaged.$i" || fail "s.damaged.$i does not hold damaged file $i"
done
echo "ok: $n damaged session files moved aside, each under its own name"

# --- Line ends and last lines as an editor elsewhere may leave them read as
# they do in macro and stack files: the session is restored, nothing is set
# aside, and it is written back with plain line ends.
rm -f s.damaged*
cases=(
  "sed 's/\$/\r/' first"
  "cat first; echo"
  "cat first; printf ' \\t\\n\\n'"
  "sed 's/\$/\r/' first; printf '\\r\\n'"
)
for c in "${cases[@]}"; do
  eval "$c" >s
  cmp -s first s && fail "the form ($c) is the file itself"
  run_ok "form ($c)" '' --session=s
  [ -z "$err" ] || fail "form ($c): $err"
  screen_has "form ($c)" '3: 2.5e+00'
  compgen -G 's.damaged*' >/dev/null && fail "form ($c): set aside as damaged"
  cmp -s first s || fail "form ($c): the session file became
$(cat -A s)"
done
echo "ok: CR LF line ends and blank last lines read"

# --- A session that is a folder cannot be read: the folder stays as it is
# and the run writes no session.
mkdir folder
echo inside >folder/file
run_ok "a folder" '7\r' --session=folder
err_is "a folder" 'The session file "folder" cannot be read; it is left as it is, and this run will not write the session.'
x_is "a folder" '(7, 0) = 7 @ 0 degrees'
[ "$(ls -A folder)" = file ] && [ "$(cat folder/file)" = inside ] || fail "the folder changed: $(ls -lA folder)"
compgen -G 'folder.*' >/dev/null && fail "left beside the folder: $(ls -d folder.*)"
echo "ok: a session that cannot be read is left alone"

# --- A session that cannot be written, here at the file-size limit: said at
# q and at the end of the input, and the old session stays whole. The output
# goes through cat, since the limit is for the program's files only.
cp first s
for keys in '7\r' '7\rq\r'; do
  printf "$keys" | (ulimit -f 0 && exec timeout 20 "$program" --session=s 2>&1) | cat >both.txt
  err=$(grep '^pelmora: ' both.txt)
  out=$(grep -v '^pelmora: ' both.txt)
  err_is "write failure, keys '$keys'" 'The session file "s" could not be written.'
  screen_has "write failure, keys '$keys'" '7e+00'
  cmp -s first s || fail "write failure, keys '$keys': the session file became
$(cat s)"
done
echo "ok: a session that cannot be written is reported"

# --- A session whose lock file cannot be made, here a link to a file in a
# folder that is not there (the folders made are those of the name given,
# not the link's): said at start and again at the end, and nothing written.
ln -s "$work/nowhere/session" link
for keys in '7\r' '7\rq\r'; do
  run_ok "no lock, keys '$keys'" "$keys" --session=link
  [ "$err" = "pelmora: The session file \"link\" cannot be locked (\"$work/nowhere/session.lock\": No such file or directory); this run will not write the session.
pelmora: The session file \"link\" could not be locked; this run did not write the session." ] \
    || fail "no lock, keys '$keys': standard error is
$err"
  screen_has "no lock, keys '$keys'" '(7, 0) = 7 @ 0 degrees'
  [ -e nowhere ] && fail "no lock, keys '$keys': the folder of the link's file was made"
done
echo "ok: a session that cannot be locked is not written, and the run says so"

# --- SIGTERM and SIGHUP while the program waits on a pipe that stays open,
# and SIGTERM while a macro plays fast: the session holds where the run was,
# then the signal ends the program. A stack file written on the way tells
# that the keys before it were taken.
mkfifo keys

# start_and_signal NAME SIGNAL KEYS OPTION...: runs the program on the open
# pipe, sends the signal once mark.stk is there; its exit code in $rc.
start_and_signal() {
  local name=$1 sig=$2 keys=$3 tries=400
  shift 3
  rm -f s mark.stk
  "$program" "$@" --session=s <keys >/dev/null 2>err.txt &
  pid=$!
  exec 3>keys
  printf "$keys" >&3
  until [ -e mark.stk ]; do
    ((tries-- > 0)) || fail "$name: no mark.stk"
    sleep 0.05
  done
  kill -s "$sig" "$pid"
  tries=400
  # Quiet: the shell notes the signal that ended the program when it sees it.
  {
    while kill -0 "$pid"; do
      ((tries-- > 0)) || { kill -KILL "$pid"; fail "$name: still running 20 seconds after SIG$sig"; }
      sleep 0.05
    done
    wait "$pid"
    rc=$?
  } 2>/dev/null
  exec 3>&-
  local want=$((128 + $(kill -l "$sig")))
  [ "$rc" -eq "$want" ] || fail "$name: exit code $rc, expected $want: $(cat err.txt)"
}

for sig in TERM HUP; do
  start_and_signal "SIG$sig" "$sig" '7\r>>mark.stk\r'
  grep -qx "stack 0 $SEVEN 0000000000000000" s || fail "SIG$sig: the session file is
$(cat s 2>&1)"
  echo "ok: SIG$sig while keys are awaited writes the session, then ends the program"
done

# 10^8 calls, far longer than the test waits; the first line writes mark.stk.
calls() { printf "{$1}%.0s" 1 2 3 4 5 6 7 8 9 10; }
{
  printf '@a 1;>>mark.stk;%s\n\n' "$(calls @b)"
  for k in b c d e f g h; do
    printf '@%s %s\n\n' "$k" "$(calls "@$(tr 'b-h' 'c-i' <<<"$k")")"
  done
  printf '@i 1;+\n'
} >long.mac
start_and_signal "SIGTERM during a macro" TERM '' -elong.mac
grep -qx "macro_file $work/long.mac" s && grep -q '^stack 0 ' s || fail "SIGTERM during a macro: the session file is
$(cat s 2>&1)"
echo "ok: SIGTERM during a macro writes the session, then ends the program"

# --- The macro file named in the session: loaded again while it is there,
# -m wins over it, and a missing one is reported.
echo '@a 42;' >m.mac
echo '@a 5;' >other.mac
rm -f s
run_ok "macros with -m" '' -mm.mac --session=s
grep -qx "macro_file $work/m.mac" s || fail "the session does not name m.mac:
$(cat s)"
run_ok "macros from the session" '\033a' --session=s
x_is "macros from the session" '(42, 0) = 42 @ 0 degrees'
run_ok "macros from -m" '\033a' -mother.mac --session=s
x_is "macros from -m" '(5, 0) = 5 @ 0 degrees'
grep -qx "macro_file $work/other.mac" s || fail "the session does not name other.mac:
$(cat s)"
# -m with a file that loads nothing sets no macros: the session's stay.
run_ok "macros from a missing -m" '\033a' -mnosuch.mac --session=s
x_is "macros from a missing -m" '(5, 0) = 5 @ 0 degrees'
grep -qx "macro_file $work/other.mac" s || fail "a missing -m: the session does not name other.mac:
$(cat s)"
rm other.mac
run_ok "macro file gone" '7\r' --session=s
err_is "macro file gone" "The macro file \"$work/other.mac\" named in the session no longer exists."
x_is "macro file gone" '(7, 0) = 7 @ 0 degrees'
echo "ok: the session's macro file"

# --- The default place: XDG_STATE_HOME when it is a full path, else under
# HOME; the folders made are the user's alone. Without --session nothing is
# written there.
# environment | the session file | the folders the program makes
cases=(
  "XDG_STATE_HOME=$work/xdg HOME=$work/home|$work/xdg/pelmora/session|$work/xdg $work/xdg/pelmora"
  "HOME=$work/home|$work/home/.local/state/pelmora/session|$work/home/.local $work/home/.local/state $work/home/.local/state/pelmora"
  "XDG_STATE_HOME=xdg HOME=$work/home|$work/home/.local/state/pelmora/session|$work/home/.local $work/home/.local/state $work/home/.local/state/pelmora"
)
for c in "${cases[@]}"; do
  IFS='|' read -r environment file folders <<<"$c"
  rm -rf xdg home
  mkdir home
  out=$(printf '7\r' | env -u XDG_STATE_HOME $environment timeout 20 "$program" 2>&1) \
    || fail "$environment, no --session: exit code $?"
  [ -z "$(ls -A home)" ] && [ ! -e xdg ] || fail "$environment: written without --session: $(find home xdg 2>&1)"
  out=$(printf '7\r' | env -u XDG_STATE_HOME $environment timeout 20 "$program" --session 2>&1) \
    || fail "$environment: exit code $?"
  grep -qx "stack 0 $SEVEN 0000000000000000" "$file" || fail "$environment: no session in $file: $(find home xdg 2>&1)"
  for folder in $folders; do
    [ "$(stat -c %a "$folder")" = 700 ] || fail "$environment: $folder has mode $(stat -c %a "$folder")"
  done
  out=$(printf '' | env -u XDG_STATE_HOME $environment timeout 20 "$program" --session 2>&1) \
    || fail "$environment, second run: exit code $?"
  x_is "$environment, second run" '(7, 0) = 7 @ 0 degrees'
done
echo "ok: the session in its default place"
echo PASS
