#!/usr/bin/env bash
# Builds tfion and runs every test: the normal build, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the API's thread test under
# ThreadSanitizer, the unit and scenario tests of Release builds with g++ and
# clang++ (the Python module's tests among them), an install with its manual
# page, the Python module and C++, C and Fortran programs built against the
# installed library, builds configured without pybind11 and without a Fortran
# compiler, and a short run of each fuzz target.
# The tests include the layout of the sources (.clang-format, 100 columns).
# Every build treats warnings as errors.
# Installs the few tools the tests need when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

need=()
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v tmux >/dev/null 2>&1 || need+=(tmux)
command -v clang++ >/dev/null 2>&1 || need+=(clang)
command -v groff >/dev/null 2>&1 || need+=(groff-base)
command -v python3 >/dev/null 2>&1 || need+=(python3)
command -v pkg-config >/dev/null 2>&1 || need+=(pkg-config)
# The Fortran module and its tests are built when gfortran is found.
command -v gfortran >/dev/null 2>&1 || need+=(gfortran)
# The layout check (scripts/check_format.sh) lays the sources out with clang-format.
command -v clang-format >/dev/null 2>&1 || need+=(clang-format)
# The cell's tests compute their reference values with mpmath.
/usr/bin/python3 -c 'import mpmath' >/dev/null 2>&1 || need+=(python3-mpmath)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -d /usr/lib/x86_64-linux-gnu/cmake/benchmark ] || need+=(libbenchmark-dev)
# The Python module is built for the distribution's Python, with its
# pybind11, NumPy, Matplotlib (the example) and mpmath (a test's quadrature).
[ -f /usr/lib/cmake/pybind11/pybind11Config.cmake ] || need+=(pybind11-dev)
[ -x /usr/bin/python3-config ] || need+=(python3-dev)
for module in numpy:python3-numpy matplotlib:python3-matplotlib mpmath:python3-mpmath; do
  /usr/bin/python3 -c "import ${module%%:*}" >/dev/null 2>&1 || need+=("${module#*:}")
done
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

configure() {  # configure DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" "${generator[@]}" -DTFION_WERROR=ON -DCMAKE_REQUIRE_FIND_PACKAGE_GTest=ON \
    "$@" >/dev/null
}

build() {  # build DIR [cmake options...]
  configure "$@"
  cmake --build "$1" -j "$jobs"
}

echo "== include floors"
bash scripts/check_floors.sh
echo "== build"
build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== tests"
(cd build && ctest --output-on-failure -j "$jobs")

echo "== install and manual page"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install build --prefix "$prefix" >/dev/null
test -x "$prefix/bin/tfion"
test -f "$prefix/share/man/man1/tfion.1"
"$prefix/bin/tfion" --version
# -ww shows every warning; the check fails on any of them.
man_warnings=$(groff -ww -z -man "$prefix/share/man/man1/tfion.1" 2>&1) || true
[ -z "$man_warnings" ] || { echo "$man_warnings"; exit 1; }

echo "== the installed Python module"
module=$(find "$prefix" -name 'tfion.cpython-*.so' | head -1)
if [ -z "$module" ] || [ ! -f "$(dirname "$module")/tfion.pyi" ]; then
  echo "the Python module or its stub was not installed"
  exit 1
fi
python=$(sed -n 's/^Python3_EXECUTABLE:FILEPATH=//p' build/CMakeCache.txt)
[ "$(PYTHONPATH=$(dirname "$module") "$python" -c 'import tfion; print(tfion.__version__)')" = \
  "$("$prefix/bin/tfion" --version | cut -d' ' -f2)" ]
echo "installed in ${module#"$prefix"/}"

echo "== configured without pybind11: one warning; -DTFION_PYTHON=OFF: none"
for case in "1 -DCMAKE_DISABLE_FIND_PACKAGE_pybind11=ON" "0 -DTFION_PYTHON=OFF"; do
  rm -rf build-nopython
  warnings=$(cmake -S . -B build-nopython "${generator[@]}" "${case#* }" 2>&1 |
             grep -c 'CMake Warning' || true)
  [ "$warnings" = "${case%% *}" ] || { echo "${case#* }: $warnings warnings"; exit 1; }
  ! grep -q tfion_python build-nopython/build.ninja build-nopython/Makefile 2>/dev/null ||
    { echo "${case#* }: the module is still built"; exit 1; }
done
rm -rf build-nopython

echo "== configured without a Fortran compiler: no warning, no module"
rm -rf build-nofortran
warnings=$(FC=/nonexistent/gfortran cmake -S . -B build-nofortran "${generator[@]}" -DTFION_PYTHON=OFF \
           2>&1 | grep -c 'CMake \(Warning\|Error\)' || true)
[ "$warnings" = 0 ] || { echo "without Fortran: $warnings warnings or errors"; exit 1; }
! grep -q tfion_fortran build-nofortran/build.ninja build-nofortran/Makefile 2>/dev/null ||
  { echo "without Fortran: the module is still built"; exit 1; }
rm -rf build-nofortran

echo "== a program built against the installed library (CMake and pkg-config)"
version=$("$prefix/bin/tfion" --version | cut -d' ' -f2)
libdir=$(dirname "$(find "$prefix" -name libtfion.so | head -1)")
# The shared library exports the API alone: each name of ours it exports is
# declared in an installed header.
for name in $(nm -D --defined-only -C "$libdir/libtfion.so" | grep -o 'tfion::[A-Za-z_0-9]*' |
              sed 's/^tfion:://' | sort -u); do
  grep -qw "$name" "$prefix"/include/tfion/*.h ||
    { echo "libtfion.so exports tfion::$name, which no public header declares"; exit 1; }
done
for linkage in shared static; do
  dir=build/consumer-$linkage
  static=OFF
  [ "$linkage" = static ] && static=ON
  cmake -S tests/consumer -B "$dir" "${generator[@]}" -DCMAKE_PREFIX_PATH="$prefix" \
    -DTFION_CONSUMER_STATIC=$static >/dev/null
  cmake --build "$dir" >/dev/null
  "$dir/tfion_consumer" "$version" > "$dir/out.txt" || { cat "$dir/out.txt"; exit 1; }
done
cat build/consumer-shared/out.txt
cmp build/consumer-shared/out.txt build/consumer-static/out.txt
export PKG_CONFIG_PATH="$libdir/pkgconfig"
[ "$(pkg-config --modversion tfion)" = "$version" ]
# shellcheck disable=SC2046  # the flags are words
c++ tests/consumer/main.cc $(pkg-config --cflags --libs tfion) -o build/consumer-pkg-config
LD_LIBRARY_PATH="$libdir" build/consumer-pkg-config "$version" | cmp - build/consumer-shared/out.txt
# --static: libtfion.a, with the mark of a static user.
# shellcheck disable=SC2046  # the flags are words
c++ tests/consumer/main.cc -DTFION_CONSUMER_STATIC $(pkg-config --static --cflags tfion) \
  "$libdir/libtfion.a" -lm -o build/consumer-pkg-config-static
build/consumer-pkg-config-static "$version" | cmp - build/consumer-shared/out.txt
echo "the shared and the static library, found by CMake and by pkg-config, give the same numbers"

echo "== a C program and a Fortran program built against the installed library"
# Each C name the shared library exports is declared in the C header.
for name in $(nm -D --defined-only "$libdir/libtfion.so" | awk '{print $3}' | grep '^tfion_' |
              sort -u); do
  grep -qw "$name" "$prefix/include/tfion/c.h" ||
    { echo "libtfion.so exports $name, which tfion/c.h does not declare"; exit 1; }
done
cmake -S tests/consumer_c -B build/consumer-c "${generator[@]}" -DCMAKE_PREFIX_PATH="$prefix" \
  >/dev/null
cmake --build build/consumer-c >/dev/null
build/consumer-c/tfion_c_consumer > build/consumer-c/out.txt || { cat build/consumer-c/out.txt; exit 1; }
cat build/consumer-c/out.txt
# What the README shows the program print, after its command (indented by 4).
readme_output() {  # readme_output COMMAND-START
  awk -v start="    \$ $1" 'index($0, start) == 1 { on = 1; next }
    on && /^$/ { exit }
    on { print substr($0, 5) }' README.md
}
readme_output "cc -std=c99 ion.c" | cmp - build/consumer-c/out.txt ||
  { echo "the README shows another output of the C program"; exit 1; }
# shellcheck disable=SC2046  # the flags are words
cc -std=c99 -pedantic -Wall -Wextra -Werror tests/consumer_c/ion.c $(pkg-config --cflags --libs tfion) \
  -lm -o build/consumer-c-pkg-config
LD_LIBRARY_PATH="$libdir" build/consumer-c-pkg-config | cmp - build/consumer-c/out.txt
if [ -f "$libdir/pkgconfig/tfion-fortran.pc" ]; then
  test -f "$(pkg-config --variable=moduledir tfion-fortran)/tfion.mod"
  cmake -S tests/consumer_fortran -B build/consumer-fortran "${generator[@]}" \
    -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build build/consumer-fortran >/dev/null
  build/consumer-fortran/tfion_fortran_consumer > build/consumer-fortran/out.txt ||
    { cat build/consumer-fortran/out.txt; exit 1; }
  cat build/consumer-fortran/out.txt
  readme_output "gfortran ion.f90" | cmp - build/consumer-fortran/out.txt ||
    { echo "the README shows another output of the Fortran program"; exit 1; }
  # shellcheck disable=SC2046  # the flags are words
  gfortran -std=f2008 -Wall -Werror tests/consumer_fortran/ion.f90 \
    $(pkg-config --cflags --libs tfion-fortran) -o build/consumer-fortran-pkg-config
  LD_LIBRARY_PATH="$libdir" build/consumer-fortran-pkg-config | cmp - build/consumer-fortran/out.txt
  echo "the C and the Fortran program, found by CMake and by pkg-config, check their numbers"
else
  echo "no Fortran compiler: only the C program was built"
fi

echo "== build with sanitizers"
build build-asan -DCMAKE_BUILD_TYPE=Debug -DTFION_SANITIZE=ON -DTFION_BENCH=OFF
echo "== tests with sanitizers"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")

echo "== the API from 8 threads at once under ThreadSanitizer"
# Only the thread test and the static library it links are built here.
configure build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTFION_TSAN=ON -DTFION_BENCH=OFF
cmake --build build-tsan -j "$jobs" --target tfion_api_tsan
TSAN_OPTIONS=halt_on_error=1 build-tsan/tfion_api_tsan --gtest_brief=1

# The terminal scripts ran above; a compiler or optimiser difference shows
# in the unit and scenario tests.
for compiler in gcc:g++ clang:clang++; do
  dir=build-release-${compiler%%:*}
  echo "== Release build with ${compiler#*:}: unit and scenario tests"
  CC=${compiler%%:*} CXX=${compiler#*:} build "$dir" -DCMAKE_BUILD_TYPE=Release -DTFION_BENCH=OFF
  (cd "$dir" && ctest --output-on-failure -j "$jobs" -E '^terminal\.')
done

if command -v clang++ >/dev/null 2>&1 && ls fuzz/*_fuzz.cc >/dev/null 2>&1; then
  echo "== fuzz targets (a few seconds each)"
  CXX=clang++ build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTFION_FUZZ=ON -DTFION_BENCH=OFF
  for source in fuzz/*_fuzz.cc; do
    name=$(basename "$source" .cc)
    mkdir -p "build-fuzz/corpus-$name"
    # The fuzzer adds what it finds to the first directory; the committed
    # seeds (inputs that once broke a promise) are read from the second.
    seeds=()
    [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
    "build-fuzz/$name" -max_total_time=5 -print_final_stats=0 "build-fuzz/corpus-$name" \
      "${seeds[@]}" 2> "build-fuzz/$name.log" || { tail -40 "build-fuzz/$name.log"; exit 1; }
    echo "$name: no crash in 5 s"
  done
fi
echo "== all tests passed"
