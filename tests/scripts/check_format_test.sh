#!/usr/bin/env bash
# The layout check on a scratch copy of the tree: the copy as it is passes; a
# line wider than 100 columns fails unless it stands in a fenced table; a
# line that clang-format would lay out otherwise fails (when clang-format 14,
# the release the check uses, is installed).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fresh_copy() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree"
  for part in src include tests bench fuzz scripts .clang-format; do
    cp -r "$source_dir/$part" "$scratch/tree/"
  done
}

check() { bash "$scratch/tree/scripts/check_format.sh" "$scratch/tree" >"$scratch/out" 2>&1; }

fresh_copy
check || { cat "$scratch/out"; echo "FAIL: the tree as it is does not pass"; exit 1; }

failures=0
wide="// $(printf 'x%.0s' $(seq 1 98))"  # 101 columns
expect() {  # expect passes|fails DESCRIPTION FILE TEXT
  fresh_copy
  printf '%s\n' "$4" >>"$scratch/tree/$3"
  if check; then outcome=passes; else outcome=fails; fi
  if [ "$outcome" != "$1" ]; then
    echo "FAIL: $2 $outcome the check"
    cat "$scratch/out"
    failures=$((failures + 1))
  elif [ "$1" = fails ] && ! grep -q "$3" "$scratch/out"; then
    echo "FAIL: $2 was refused without naming $3"
    failures=$((failures + 1))
  else
    echo "ok: $2"
  fi
}

expect fails "a comment of 101 columns" src/core/number_model.h "$wide"
expect passes "a line of 101 columns in a fenced table" src/core/number_model.h \
  "$(printf '// clang-format off\n%s\n// clang-format on' "$wide")"
expect passes "a line of 100 columns of two-byte characters" src/core/number_model.h \
  "// $(printf 'é%.0s' $(seq 1 97))"
if bash "$scratch/tree/scripts/check_format.sh" "$scratch/tree" | grep -q SKIP; then
  echo "SKIP: clang-format 14 is not installed; its layout is not tried"
else
  expect fails "code that clang-format lays out otherwise" src/core/number_model.h \
    'namespace tfion { inline int  Twice(int x){return 2*x;} }'
fi
[ "$failures" = 0 ]
