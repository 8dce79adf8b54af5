#!/usr/bin/env bash
# More's fit against the model's Z*, through the command: for aluminium and gold a
# 41 x 41 table (1e-4 to 1e4 g/cm3 by 0.01 to 1e5 eV) and its cold column (T = 0);
# prints, for each element, the median of |fit/model - 1|, the state where it is largest
# and the one where it is largest with Z*/Z >= 0.1 (the states with the inputs the table
# made, in 17 digits). Usage: scripts/fit_vs_model.sh [TFION] [JOBS] (default build/tfion,
# 8 jobs).
set -eu
tfion=${1:-build/tfion}
jobs=${2:-8}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for element in 13:26.9815385:Al 79:196.96657:Au; do
  IFS=: read -r z a name <<<"$element"
  for range in 0.01:1e5:41 0; do
    "$tfion" cell "$z" --mass "$a" --density 1e-4:1e4:41 --temperature "$range" \
      --jobs "$jobs" | tail -n +2
  done >"$scratch/$name.csv"
  # Columns: 1 Z, 3 density, 4 T, 8 Z*, 9 the fit.
  awk -F, -v name="$name" '
    { d = $9 / $8 - 1; a = d < 0 ? -d : d; print a, d, $1, $3, $4, $8, $9 }' \
    "$scratch/$name.csv" | sort -g >"$scratch/$name.sorted"
  states=$(wc -l <"$scratch/$name.sorted")
  awk -v name="$name" -v n="$states" '
    NR == int((n + 1) / 2) { printf "%s: median |fit/model - 1| %.3g over %d states\n", name, $1, n }
    { last = $0 }
    $6 / $3 >= 0.1 { wide = $0 }
    END {
      split(last, l, " "); split(wide, w, " ")
      printf "%s: largest %+.3g at %s g/cm3, %s eV (model %s, fit %s)\n", name, l[2], l[4], l[5], l[6], l[7]
      printf "%s: largest with Z*/Z >= 0.1 %+.3g at %s g/cm3, %s eV (model %s, fit %s)\n", name, w[2], w[4], w[5], w[6], w[7]
    }' "$scratch/$name.sorted"
done
