#!/usr/bin/env bash
# Builds tfion (and its Python module, when it is configured) when the
# sources changed and starts it in this terminal. The build's output goes to
# a log; only its errors are shown, when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
log=build/build.log
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)

# The first build, or one after a change, takes a while: say so once, on
# standard error, so that a redirected session stays as the program wrote it.
if [ ! -x build/tfion ] ||
   [ -n "$(find CMakeLists.txt src man -newer build/tfion -print -quit 2>/dev/null)" ]; then
  echo "Building tfion (the log is in $log) ..." >&2
fi
mkdir -p build
if ! { { [ -f build/CMakeCache.txt ] ||
         cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo; } &&
       cmake --build build --target program; } >"$log" 2>&1; then
  # The compiler's messages without the progress lines, first errors first.
  grep -Ev '^\[ *[0-9]+(/[0-9]+|%)\]' "$log" | head -n 60 >&2
  echo "The build failed; the whole log is in $log." >&2
  exit 1
fi
exec ./build/tfion
