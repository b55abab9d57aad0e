# Sourced by tests that keep a run of the program waiting for keys on a pipe
# that stays open.
#
# start_on_pipe FD NAME KEYS COMMAND...: starts COMMAND in the background,
# its keys from a named pipe held open on FD (3 to 6), its output in NAME.out
# and NAME.err; sends KEYS, then a save of the stack to NAME.stk, and waits
# until that file is there, every key before it taken. The process is in
# $started; closing FD (exec FD>&-) ends its input. NAME holds no character
# that ends an entry line.
start_on_pipe() {
  local fd=$1 name=$2 keys=$3 tries=400
  shift 3
  rm -f "$name.stk" "$name.keys"
  mkfifo "$name.keys"
  # The run holds no other run's pipe open, which would keep that one going.
  "$@" <"$name.keys" >"$name.out" 2>"$name.err" 3>&- 4>&- 5>&- 6>&- &
  started=$!
  eval "exec $fd>\"\$name.keys\""
  rm "$name.keys"
  printf "$keys>>%s\r" "$name.stk" >&"$fd"
  until [ -e "$name.stk" ]; do
    ((tries-- > 0)) || fail "$name took no keys: $(cat "$name.err")"
    sleep 0.05
  done
}
