#!/usr/bin/env bash
# Checks the floor plan: every include of a project header in src/ (and in
# include/, the public headers) points to a folder on a lower floor, or to
# the file's own folder. Folders that share a floor do not use each other, so
# no two of them can include each other in a circle. Both quoted and angled
# includes are read, indented ones too; an angled include is a project
# header when its first component is a folder of src/ or "tfion". The
# writers, the C interface, the batch and the command use the solver only
# through the public API.
# Prints each include that breaks the plan and fails when there is one.
# With an argument, checks that tree instead of the checkout (for tests).
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# The floors, bottom up. The public headers (include/tfion, included as
# <tfion/...>) stand on the floor of the library that implements them.
floor() {  # floor FOLDER: the floor's number, or nothing for an unknown folder
  case $1 in
    platform) echo 0 ;;
    core | files) echo 1 ;;
    textout | precise | cell) echo 2 ;;
    state | eos | table) echo 3 ;;
    console) echo 4 ;;
    solver) echo 5 ;;
    analysis) echo 6 ;;
    run) echo 7 ;;
    classic) echo 8 ;;
    api | tfion) echo 9 ;;
    writers | capi) echo 10 ;;
    batch) echo 11 ;;
    command) echo 12 ;;
    python) echo 13 ;;
    main) echo 14 ;;
  esac
}

# The folder a file belongs to: src/X/... is X, include/tfion/... is the
# public face of the library, src/main.cc is main.
folder_of() {
  local rel=$1
  case $rel in
    include/tfion/*) echo tfion ;;
    src/*/*) rel=${rel#src/}; echo "${rel%%/*}" ;;
    src/*) echo main ;;
  esac
}

# The command line is built on the public API: the writers, the batch and
# the command reach the solver only through <tfion/...>, never its floors.
solver_inside() {  # solver_inside FOLDER: a floor of the solver behind the API
  case $1 in precise | classic | run | solver | analysis) return 0 ;; esac
  return 1
}
api_client() {  # api_client FOLDER: a floor built on the public API alone
  case $1 in writers | capi | batch | command) return 0 ;; esac
  return 1
}

# Public headers and the library that implements them count as one room.
same_room() {
  [ "$1" = "$2" ] || { [ "$1" = api ] && [ "$2" = tfion ]; } || { [ "$1" = tfion ] && [ "$2" = api ]; }
}

bad=0
while IFS= read -r file; do
  from=$(folder_of "$file")
  from_floor=$(floor "$from")
  if [ -z "$from_floor" ]; then
    echo "$file: the folder of this file has no floor in scripts/check_floors.sh"
    bad=1
    continue
  fi
  while IFS= read -r line; do
    number=${line%%:*}
    text=${line#*:}
    kind=quoted
    if [[ $text =~ \<([^\>]*)\> ]]; then kind=angled; fi
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*)[">].*/\1/' <<<"$text")
    if [[ $target != */* ]]; then
      # <vector>, <unistd.h>: the standard library and the system.
      [ "$kind" = angled ] && continue
      echo "$file:$number: \"$target\" names no folder"
      bad=1
      continue
    fi
    to=${target%%/*}
    to_floor=$(floor "$to")
    if [ "$kind" = angled ] && { [ -z "$to_floor" ] || [ "$to" = main ]; }; then
      # <sys/stat.h>, <gtest/gtest.h>: not ours.
      [ -d "src/$to" ] || continue
    fi
    if [ -z "$to_floor" ] || [ "$to" = main ]; then
      echo "$file:$number: \"$target\" is in no floor"
      bad=1
    elif same_room "$from" "$to"; then
      continue
    elif api_client "$from" && solver_inside "$to"; then
      echo "$file:$number: $from includes \"$target\": the command line is built on the" \
        "public API (<tfion/...>), not on $to"
      bad=1
    elif [ "$to_floor" -gt "$from_floor" ]; then
      echo "$file:$number: $from includes \"$target\" from a higher floor ($to)"
      bad=1
    elif [ "$to_floor" = "$from_floor" ]; then
      echo "$file:$number: $from includes \"$target\" sideways: $from and $to share a floor"
      bad=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file" || true)
done < <(find src include -type f \( -name '*.h' -o -name '*.cc' \) 2>/dev/null | sort)

if [ "$bad" != 0 ]; then
  echo "some includes break the floor plan"
  exit 1
fi
echo "every include points down the floor plan"
