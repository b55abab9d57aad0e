#!/usr/bin/env bash
# Fails when a source file includes a folder that its own folder may not use.
# The allowed edges are the table below: each folder, then the folders under it
# that it may include. A folder may always include itself.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top/src"

declare -A allowed=(
  [console]=""
  [core]="console"
  [display]="core console"
  [files]="display core console"
  [macros]="files display core console"
  [amort]="files display core console"
  [help]="macros display core console"
  [app]="help amort macros files display core console"
  [shell]="app help amort macros files display core console"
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
exit $status
