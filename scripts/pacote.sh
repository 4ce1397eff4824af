#!/usr/bin/env bash
# Builds ZORV and its Debian package, left in build/pacote/zorv_<version>_<arch>.deb. An office
# installs it on each desk with: sudo apt install ./zorv_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
./scripts/build.sh
cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$BUILD_DIR/pacote"
ls -l "$BUILD_DIR"/pacote/zorv_*.deb
