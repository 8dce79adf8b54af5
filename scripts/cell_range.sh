#!/usr/bin/env bash
# The cell's accuracy over its whole range, through the command: for Z = 1, 2, 6, 13, 26,
# 47, 79, 92 and 120 a 41 x 41 table (1e-4 to 1e4 g/cm3 by 0.01 to 1e5 eV) and the cold
# column (T = 0); counts the states refused and those whose estimated relative error passes
# 1e-12 (T > 0) or 1e-15 (T = 0), lists those, and prints the largest estimate of each kind.
# Usage: scripts/cell_range.sh [TFION] [JOBS] (default build/tfion, 8 jobs); exit status 1
# when a state is refused or over its bound.
set -u
tfion=${1:-build/tfion}
jobs=${2:-8}
elements="1:1.008 2:4.002602 6:12.011 13:26.9815385 26:55.845 47:107.8682 79:196.96657
92:238.02891 120:300"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for element in $elements; do
  z=${element%%:*}
  a=${element#*:}
  for kind in warm cold; do
    if [ "$kind" = warm ]; then range=0.01:1e5:41; else range=0; fi
    if ! "$tfion" cell "$z" --mass "$a" --density 1e-4:1e4:41 --temperature "$range" \
      --jobs "$jobs" >"$scratch/$kind.$z.csv" 2>"$scratch/$kind.$z.err"; then
      status=1
    fi
  done
done
for kind in warm cold; do
  if [ "$kind" = warm ]; then bound=1e-12; else bound=1e-15; fi
  cat "$scratch"/$kind.*.err
  awk -F, -v kind="$kind" -v bound="$bound" '
    FNR == 1 { next }
    { ++states; e = $NF + 0
      if (e > worst) { worst = e; at = "Z " $1 ", " $3 " g/cm3, " $4 " eV" }
      if (e > bound) { ++over; print "  over " bound ": Z " $1 ", " $3 " g/cm3, " $4 " eV: " $NF } }
    END { printf "%s: %d states solved, %d over %s, largest estimate %.3g (%s)\n",
                 kind, states, over, bound, worst, at
          exit over > 0 }' "$scratch"/$kind.*.csv || status=1
  refused=$(cat "$scratch"/$kind.*.err | wc -l)
  echo "$kind: $refused states refused"
done
exit $status
