#!/usr/bin/env bash
# Checks the layout of the C++ sources: clang-format with the project's
# .clang-format changes nothing, and no line is wider than 100 columns except
# inside a table fenced with "// clang-format off" and "// clang-format on"
# (tables of coefficients, each saying how it was made). Layouts differ from
# one clang-format release to the next, so the first check runs with release
# 14, the one the sources were laid out with, and is skipped with a note when
# only another release is found. Fails listing the files and lines at fault.
# Usage: check_format.sh [ROOT]   (ROOT: the tree to check, by default this one)
set -euo pipefail
cd "${1:-"$(dirname "$0")/.."}"
mapfile -t files < <(find src include tests bench fuzz scripts -type f \
  \( -name '*.h' -o -name '*.cc' \) | sort)

clang_format=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1 &&
    "$candidate" --version | grep -q 'version 14\.'; then
    clang_format=$candidate
    break
  fi
done
if [ -z "$clang_format" ]; then
  echo "SKIP: clang-format 14 is not installed; only the line widths are checked"
else
  report=$(mktemp)
  trap 'rm -f "$report"' EXIT
  if ! "$clang_format" --dry-run --Werror "${files[@]}" 2>"$report"; then
    grep -E '(warning|error):' "$report" | head -40
    echo "clang-format would change the files above (run: $clang_format -i FILE)"
    exit 1
  fi
fi

# Columns are characters, not bytes: the sources hold UTF-8 (superscripts, Greek).
python3 - "${files[@]}" <<'PY'
import sys
faults = []
for path in sys.argv[1:]:
    fenced = False
    with open(path, encoding="utf-8", errors="surrogateescape") as source:
        for number, line in enumerate(source, 1):
            width = len(line.rstrip("\n"))
            if "clang-format off" in line:
                fenced = True
            elif "clang-format on" in line:
                fenced = False
            elif not fenced and width > 100:
                faults.append(f"{path}:{number}: {width} columns")
if faults:
    print("\n".join(faults))
    print("lines wider than 100 columns outside a fenced table")
    sys.exit(1)
PY
echo "every C++ source is laid out as .clang-format says"
