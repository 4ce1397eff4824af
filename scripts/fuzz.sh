#!/usr/bin/env bash
# Runs each file reader's fuzz target for SECONDS seconds (default 600) in the Clang sanitizer
# build (build-asan, configured as scripts/test.sh does), keeping what each run adds to its
# corpus in build-asan/fuzz/corpus-<target> for the next run. A crash, leak-free hang or
# out-of-memory input is written as build-asan/fuzz/<target>-crash-* (timeout-*, oom-*): turn
# it into a regular test of its reader, then fix the reader.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
SEGUNDOS=${1:-600}
shift || true
export TZ=America/Sao_Paulo QT_QPA_PLATFORM=offscreen
# The database engine keeps caches for the life of the process: leak reports would be its own.
export ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' build-asan/CMakeCache.txt; then
  rm -rf build-asan
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORV_SANITIZE=ON -DZORV_BUILD_BENCH=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DZORV_WARNINGS_AS_ERRORS=ON -DZORV_FUZZ=ON \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
ALVOS=("$@")
if [ ${#ALVOS[@]} -eq 0 ]; then
  mapfile -t ALVOS < <(sed -n 's/^zorv_fuzz_target(\([a-z_]*\) .*/\1/p' fuzz/CMakeLists.txt)
fi
cmake --build build-asan -j"$(nproc)" --target "${ALVOS[@]}"

cd build-asan/fuzz
falhas=0
for alvo in "${ALVOS[@]}"; do
  # The same seeds and options as the target's test (ctest -N -V shows them), for longer.
  comando=$(ctest -N -V -R "^fuzz\.${alvo}\$" | sed -n 's/^[0-9]*: Test command: //p')
  [ -n "$comando" ] || { echo "fuzz target $alvo: no test registered"; exit 2; }
  # shellcheck disable=SC2001
  comando=$(sed "s/-max_total_time=[0-9]*/-max_total_time=${SEGUNDOS}/" <<<"$comando")
  echo "== $alvo (${SEGUNDOS}s)"
  if ! eval "eatmydata $comando" >"${alvo}.log" 2>&1; then
    falhas=1
    echo "   FOUND A FAULT: see build-asan/fuzz/${alvo}.log and build-asan/fuzz/${alvo}-*"
  fi
  grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)|cov: ' "${alvo}.log" | tail -4
done
exit $falhas
