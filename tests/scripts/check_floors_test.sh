#!/usr/bin/env bash
# The floor check on a scratch copy of the tree: the copy as it is passes,
# and each kind of include that breaks the plan (up a floor, quoted or
# angled, indented, sideways between folders of one floor, the solver's
# floors from the command line's, which use the public API) makes it fail.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fresh_copy() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree/scripts"
  cp -r "$source_dir/src" "$scratch/tree/src"
  [ -d "$source_dir/include" ] && cp -r "$source_dir/include" "$scratch/tree/include"
  cp "$source_dir/scripts/check_floors.sh" "$scratch/tree/scripts/"
}

fresh_copy
bash "$scratch/tree/scripts/check_floors.sh" "$scratch/tree" >/dev/null ||
  { echo "FAIL: the tree as it is does not pass"; exit 1; }

failures=0
expect_refused() {  # expect_refused DESCRIPTION FILE LINE
  fresh_copy
  printf '%s\n' "$3" >>"$scratch/tree/$2"
  if bash "$scratch/tree/scripts/check_floors.sh" "$scratch/tree" >"$scratch/out" 2>&1; then
    echo "FAIL: $1 passed the check"
    failures=$((failures + 1))
  elif ! grep -q "$2" "$scratch/out"; then
    echo "FAIL: $1 was refused without naming $2"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

expect_refused "a quoted include from a higher floor" src/core/number_model.h '#include "console/ask_input.h"'
expect_refused "an angled include of a project header" src/core/number_model.h '#include <state/run_state.h>'
expect_refused "an indented include" src/core/number_model.h '  #  include "run/run_program.h"'
expect_refused "an include sideways on one floor" src/textout/print_line.h '#include "precise/solve_ion.h"'
expect_refused "an include of a folder with no floor" src/core/number_model.h '#include "nowhere/x.h"'
expect_refused "the public headers from below the library" src/precise/solve_ion.h '#include <tfion/tfion.h>'
expect_refused "the solver's insides from the command line" src/writers/csv_text.h '#include "precise/solve_ion.h"'
expect_refused "the solver's insides from the C interface" src/capi/c_call.h '#include "precise/solve_ion.h"'
expect_refused "the C interface and the writers side by side" src/capi/c_call.h '#include "writers/csv_text.h"'
[ "$failures" = 0 ]
