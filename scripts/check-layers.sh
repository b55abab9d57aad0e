#!/usr/bin/env bash
# Fails when a source file includes a folder that its own folder may not use,
# or when a subsystem or view names the global calculator state.
# The allowed edges are the table below: each folder, then the folders under it
# that it may include. A folder may always include itself.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top/src"

declare -A allowed=(
  [console]=""
  [math]=""
  [core]="math console"
  [display]="core math console"
  [files]="display core math console"
  [macros]="files display core math console"
  [amort]="files display core math console"
  [help]="macros display core math console"
  [sweep]="macros files display core math console"
  [app]="sweep help amort macros files display core math console"
  [shell]="app sweep help amort macros files display core math console"
)

status=0
while IFS= read -r -d '' file; do
  folder=${file%%/*}
  if [ -z "${allowed[$folder]+set}" ]; then
    echo "$file: folder '$folder' is not in the layer table"; status=1; continue
  fi
  while IFS= read -r target; do
    [ "$target" = "$folder" ] && continue
    case " ${allowed[$folder]} " in
      *" $target "*) ;;
      *) echo "$file includes $target/: $folder may include only: ${allowed[$folder]:-nothing}"; status=1 ;;
    esac
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_]*\)\/.*/\1/p' "$file" | sort -u)
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | tr '\n' '\0')

[ $status -eq 0 ] && echo "layers: every include points down"

# The subsystems and views are handed the part of the calculator state they
# need: they neither include the header of the global (core/calc_state.h) nor
# name it, and no header of core passes that header on to them.
state_status=0
global_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"core/calc_state\.h"'
for folder in math display files macros amort help sweep; do
  while IFS= read -r -d '' file; do
    if grep -q "$global_include" "$file"; then
      echo "$file includes core/calc_state.h: $folder is handed the state, it does not reach for it"
      state_status=1
    fi
    # The identifier calc outside line comments.
    if sed 's|//.*$||' "$file" | grep -qE '(^|[^A-Za-z0-9_])calc([^A-Za-z0-9_]|$)'; then
      echo "$file names the global calc: $folder is handed the state, it does not reach for it"
      state_status=1
    fi
  done < <(find "$folder" -name '*.h' -print0 -o -name '*.cpp' -print0)
done
while IFS= read -r -d '' header; do
  if grep -q "$global_include" "$header"; then
    echo "$header includes core/calc_state.h: only source files may"
    state_status=1
  fi
done < <(find core -name '*.h' -print0)
[ $state_status -eq 0 ] && echo "state: the subsystems and views do not name the global state"
[ $status -eq 0 ] && [ $state_status -eq 0 ]
