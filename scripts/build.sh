#!/usr/bin/env bash
# Configures and builds ZORV into ./build (Release with debug information). Arguments are passed to
# the configuration step (e.g. -DZORV_WARNINGS_AS_ERRORS=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ZORV_CMAKE_OPTIONS:-} "$@" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
