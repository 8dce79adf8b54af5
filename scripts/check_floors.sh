#!/usr/bin/env bash
# Checks the floor plan: every #include "folder/..." in src/ points to the
# file's own floor or below. Floors, bottom up: platform, core, textout and
# the cell model's mathematics (cell), state, console, solver and analysis,
# then side by side the run driver
# (run), the command-line solver (solve) and the command line (command),
# each of which may use everything below but not the others, then main.cc.
# Prints each include that points up and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

floor() {  # floor FOLDER: the floor's number, or nothing for an unknown folder
  case $1 in
    platform) echo 0 ;;
    core) echo 1 ;;
    textout | cell) echo 2 ;;
    state) echo 3 ;;
    console) echo 4 ;;
    solver | analysis) echo 5 ;;
    run | solve | command) echo 6 ;;
    main) echo 7 ;;
  esac
}

bad=0
while IFS= read -r file; do
  rel=${file#src/}
  if [[ $rel == */* ]]; then from=${rel%%/*}; else from=main; fi
  from_floor=$(floor "$from")
  if [ -z "$from_floor" ]; then
    echo "$file: the folder src/$from has no floor in scripts/check_floors.sh"
    bad=1
    continue
  fi
  while IFS= read -r line; do
    number=${line%%:*}
    target=$(sed -E 's/^[0-9]+:#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$line")
    if [[ $target != */* ]]; then
      echo "$file:$number: \"$target\" names no folder"
      bad=1
      continue
    fi
    to=${target%%/*}
    to_floor=$(floor "$to")
    if [ -z "$to_floor" ] || [ "$to" = main ]; then
      echo "$file:$number: \"$target\" is in no floor"
      bad=1
    elif [ "$to_floor" -gt "$from_floor" ]; then
      echo "$file:$number: $from includes \"$target\" from a higher floor ($to)"
      bad=1
    elif [ "$to_floor" = 6 ] && [ "$from" != "$to" ] && [ "$from" != main ]; then
      echo "$file:$number: $from includes \"$target\"; run, solve and command use only the floors below them"
      bad=1
    fi
  done < <(grep -nE '^#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find src -type f \( -name '*.h' -o -name '*.cc' \) | sort)

if [ "$bad" != 0 ]; then
  echo "some includes point up the floor plan"
  exit 1
fi
echo "every include points down the floor plan"
