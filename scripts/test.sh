#!/usr/bin/env bash
# Builds tfion and runs every test: the normal build, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of each
# fuzz target. Installs the few tools the tests need when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

need=()
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v tmux >/dev/null 2>&1 || need+=(tmux)
command -v clang++ >/dev/null 2>&1 || need+=(clang)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -d /usr/lib/x86_64-linux-gnu/cmake/benchmark ] || need+=(libbenchmark-dev)
if [ ${#need[@]} -gt 0 ] && [ "$(id -u)" = 0 ]; then
  echo "installing: ${need[*]}"
  apt-get update -qq >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}" >/dev/null
fi

# The plot test renders an SVG with a real browser; without one it says SKIP.
if ! command -v chromium >/dev/null 2>&1 && [ "$(id -u)" = 0 ]; then
  echo "installing: chromium"
  apt-get update -qq >/dev/null &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends chromium \
      >/dev/null || echo "chromium could not be installed: the browser test will be skipped"
fi

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

echo "== build"
build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== tests"
(cd build && ctest --output-on-failure -j "$jobs")

echo "== build with sanitizers"
build build-asan -DCMAKE_BUILD_TYPE=Debug -DTFION_SANITIZE=ON -DTFION_BENCH=OFF
echo "== tests with sanitizers"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")

if command -v clang++ >/dev/null 2>&1 && ls fuzz/*_fuzz.cc >/dev/null 2>&1; then
  echo "== fuzz targets (a few seconds each)"
  CXX=clang++ build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTFION_FUZZ=ON -DTFION_BENCH=OFF
  for source in fuzz/*_fuzz.cc; do
    name=$(basename "$source" .cc)
    mkdir -p "build-fuzz/corpus-$name"
    "build-fuzz/$name" -max_total_time=5 -print_final_stats=0 "build-fuzz/corpus-$name" \
      2> "build-fuzz/$name.log" || { tail -40 "build-fuzz/$name.log"; exit 1; }
    echo "$name: no crash in 5 s"
  done
fi
echo "== all tests passed"
