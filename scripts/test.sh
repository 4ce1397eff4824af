#!/usr/bin/env bash
# Sets up the machine, builds ZORV and runs the whole test suite: once on the normal build
# (GCC, warnings are errors) and once on a build with AddressSanitizer and UndefinedBehaviorSanitizer
# (Clang, warnings are errors).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
export TZ=America/Sao_Paulo QT_QPA_PLATFORM=offscreen
JOBS=$(nproc)

# Line tables are all the debug information a failing test's backtrace needs; full debug
# information would make both builds about a quarter slower. The tests' databases are thrown
# away, so their disk syncs are skipped (eatmydata): the suite runs in about half the time.
./scripts/build.sh -DZORV_WARNINGS_AS_ERRORS=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
eatmydata ctest --test-dir build --output-on-failure -j"$JOBS"

# Offices share one database through a server: the tests of the database layer, the register, the
# payroll import and the movement and exchange (closing, sending, loading) run once more with
# their databases opened through a private server on loopback, and so do the command line's
# tests of a program killed in the middle of its work.
./scripts/servidor-teste.sh bash -c '
  eatmydata ctest --test-dir build --output-on-failure -j"$0" -L "^(data|registration|payroll|movement|exchange)$" &&
  eatmydata ctest --test-dir build --output-on-failure -j"$0" -R "^ZorvCliQueda\."' "$JOBS"

if [ "${ZORV_SKIP_SANITIZERS:-0}" != "1" ]; then
  # The sanitized build uses the other compiler: its warnings are checked too, and it builds
  # faster than GCC does with the sanitizers. A folder made earlier by another compiler is made anew.
  if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' build-asan/CMakeCache.txt; then
    rm -rf build-asan
  fi
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORV_SANITIZE=ON -DZORV_BUILD_BENCH=OFF \
    -DCMAKE_CXX_COMPILER=clang++ -DZORV_WARNINGS_AS_ERRORS=ON -DZORV_FUZZ=ON \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
  cmake --build build-asan -j"$JOBS"
  # This run includes a few seconds of each file reader's fuzz target (fuzz/; scripts/fuzz.sh runs
  # them for longer).
  # The database engine keeps caches for the life of the process: leak reports would be its own.
  # eatmydata's preloaded library comes before the sanitizer's runtime, which is harmless here.
  # The kill tests check what the database keeps when a program dies; they run in the two passes
  # above, and the sanitizers would only make them slower.
  ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    eatmydata ctest --test-dir build-asan --output-on-failure -j"$JOBS" -E '^ZorvCliQueda\.'
fi
