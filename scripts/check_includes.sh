#!/usr/bin/env bash
# Fails when an #include breaks the allowed arrows between the source folders (docs/architecture.md):
#   layers     app -> content -> game -> platform -> engine   (a folder includes its own layer or a lower one)
#   game/      meta -> battle -> services -> core             (each folder lists what it may include below)
# Prints every offending file:line with the arrow it breaks. Only bash and grep: it runs on a fresh machine.
#   scripts/check_includes.sh [ROOT]     check the tree at ROOT (default: this checkout)
#   scripts/check_includes.sh --self-test
set -euo pipefail

# Rank of each layer: an include may point at the same rank or a lower one.
declare -A LAYER_RANK=([engine]=0 [platform]=1 [game]=2 [content]=3 [app]=4)
# What each game/ folder may include besides itself. A new folder must be added here (and to the doc).
declare -A GAME_ALLOWED=(
  [core]=""
  [services]="core"
  [battle]="core services"
  [meta]="core services battle"
)

check_tree() {
  local root=$1 bad=0 hits
  cd "$root" || { echo "check_includes: no tree at $root" >&2; return 2; }
  local layers=()
  for layer in "${!LAYER_RANK[@]}"; do [ -d "$layer" ] && layers+=("$layer"); done
  [ ${#layers[@]} -gt 0 ] || { echo "check_includes: no source folders under $root" >&2; return 2; }
  # file:line:text of every quoted include; <...> includes are the system's and third parties'.
  hits=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${layers[@]}" || true)
  local re='^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)"'
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    [[ $hit =~ $re ]] || continue
    local file=${BASH_REMATCH[1]} line=${BASH_REMATCH[2]} inc=${BASH_REMATCH[3]}
    local from=${file%%/*} to=${inc%%/*}
    if [[ $inc != */* || -z ${LAYER_RANK[$to]+x} ]]; then
      echo "$file:$line: includes \"$inc\": not under a layer folder (write it from the root, e.g. \"$from/...\")"
      bad=1
      continue
    fi
    if (( LAYER_RANK[$to] > LAYER_RANK[$from] )); then
      echo "$file:$line: includes \"$inc\": $from -> $to points up (allowed: app -> content -> game -> platform -> engine)"
      bad=1
      continue
    fi
    [ "$from" = game ] && [ "$to" = game ] || continue
    local rest=${file#game/} incRest=${inc#game/}
    local fromDir=${rest%%/*} toDir=${incRest%%/*}
    if [[ $rest != */* || -z ${GAME_ALLOWED[$fromDir]+x} ]]; then
      echo "$file:$line: game/$fromDir is not a known game folder: add its arrows to scripts/check_includes.sh"
      bad=1
      continue
    fi
    if [[ $incRest != */* || -z ${GAME_ALLOWED[$toDir]+x} ]]; then
      echo "$file:$line: includes \"$inc\": game/$toDir is not a known game folder"
      bad=1
      continue
    fi
    [ "$fromDir" = "$toDir" ] && continue
    if [[ " ${GAME_ALLOWED[$fromDir]} " != *" $toDir "* ]]; then
      echo "$file:$line: includes \"$inc\": game/$fromDir -> game/$toDir is not an allowed arrow" \
        "(game/$fromDir may include: ${GAME_ALLOWED[$fromDir]:-no other game folder})"
      bad=1
    fi
  done <<< "$hits"
  return $bad
}

# Plants one break of each kind in a small tree, and checks that each is reported and a clean tree passes.
self_test() {
  local tmp fail=0 out
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' RETURN
  mkdir -p "$tmp"/{engine/core,platform,game/core,game/battle/hero,game/meta,content,app}
  printf '#include "engine/core/A.h"\n#include <vector>\n' > "$tmp/engine/core/A.cpp"
  printf '#include "engine/core/A.h"\n' > "$tmp/platform/P.h"
  printf '#include "game/core/C.h"\n#include "platform/P.h"\n' > "$tmp/game/battle/hero/H.cpp"
  printf '#include "game/battle/hero/H.h"\n#include "game/core/C.h"\n' > "$tmp/game/meta/M.cpp"
  printf '#include "game/meta/M.h"\n' > "$tmp/content/T.cpp"
  printf '#include "content/T.h"\n#include "engine/core/A.h"\n' > "$tmp/app/main.cpp"
  if ! out=$(check_tree "$tmp"); then echo "self-test: a clean tree was refused:"; echo "$out"; fail=1; fi

  printf '// a comment naming #include "game/meta/M.h" is no include\n  #  include "game/meta/M.h"\n' \
    > "$tmp/game/core/C.cpp"
  printf '#include "game/core/C.h"\n' > "$tmp/engine/core/B.cpp"
  printf '#include "app/X.h"\n' > "$tmp/content/U.cpp"
  printf '#include "game/meta/M.h"\n' > "$tmp/game/battle/hero/J.h"
  printf '#include "../core/C.h"\n' > "$tmp/game/meta/N.cpp"
  local expected=(
    'game/core/C.cpp:2: includes "game/meta/M.h": game/core -> game/meta is not an allowed arrow'
    'engine/core/B.cpp:1: includes "game/core/C.h": engine -> game points up'
    'content/U.cpp:1: includes "app/X.h": content -> app points up'
    'game/battle/hero/J.h:1: includes "game/meta/M.h": game/battle -> game/meta is not an allowed arrow'
    'game/meta/N.cpp:1: includes "../core/C.h": not under a layer folder'
  )
  local status=0
  out=$(check_tree "$tmp") || status=$?
  if [ "$status" -ne 1 ]; then echo "self-test: planted breaks gave status $status, not 1"; fail=1; fi
  for e in "${expected[@]}"; do
    if [[ $out != *"$e"* ]]; then echo "self-test: not reported: $e"; fail=1; fi
  done
  local lines
  lines=$(grep -c . <<< "$out" || true)
  if [ "$lines" -ne ${#expected[@]} ]; then
    echo "self-test: ${#expected[@]} breaks planted, $lines reported:"; echo "$out"; fail=1
  fi
  [ $fail -eq 0 ] && echo "check_includes self-test: ok"
  return $fail
}

if [ "${1:-}" = "--self-test" ]; then
  self_test
  exit $?
fi
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
if check_tree "$root"; then
  echo "check_includes: every include follows the arrows"
else
  status=$?
  [ $status -eq 1 ] && echo "check_includes: includes above break the arrows of docs/architecture.md" >&2
  exit $status
fi
