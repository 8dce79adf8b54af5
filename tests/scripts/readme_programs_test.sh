#!/usr/bin/env bash
# The README's C and Fortran programs are the ones the test script builds
# against the installed library: each fenced block of "From C and Fortran"
# must be its file, byte for byte, so that what a reader copies is what
# was built and run.
set -euo pipefail
root=${1:-"$(dirname "$0")/../.."}
cd "$root"

block() {  # block LANGUAGE: the first fenced block of that language in the section
  awk -v fence="\`\`\`$1" '
    /^## From C and Fortran/ { inside = 1; next }
    inside && /^## / { exit }
    inside && !open && $0 == fence { open = 1; next }
    open && /^```$/ { exit }
    open { print }' README.md
}

failures=0
for pair in c:tests/consumer_c/ion.c fortran:tests/consumer_fortran/ion.f90; do
  if ! diff -u "${pair#*:}" <(block "${pair%%:*}") >/dev/null; then
    echo "the README's ${pair%%:*} program is not ${pair#*:}:"
    diff -u "${pair#*:}" <(block "${pair%%:*}") | head -20 || true
    failures=$((failures + 1))
  fi
done
[ "$failures" = 0 ] && echo "the README's C and Fortran programs are the files the test script builds"
