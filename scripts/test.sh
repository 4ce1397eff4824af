#!/usr/bin/env bash
# Sets up the machine, builds ZORV and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
ZORV_CMAKE_OPTIONS="${ZORV_CMAKE_OPTIONS:--DZORV_WARNINGS_AS_ERRORS=ON}" ./scripts/build.sh
export TZ=America/Sao_Paulo QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"
