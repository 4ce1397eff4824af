#!/usr/bin/env bash
# Rebuilds the desktop test program and writes the documentation's screenshots again: the main
# window (also with its test-mode notice, and at its least size), the worker frame (both tabs),
# the progress window, the tree's pictures and the report preview (a guide and a listing), into
# docs/telas (or the folder named by ZORV_CAPTURAS). The tests that take them run on the
# offscreen platform and write nothing when ZORV_CAPTURAS is not set.
# The build and the run hold the build lock (ZORV_TRAVA_BUILD, by default /tmp/zorv-build.lock),
# so they never run beside another build of the same machine.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
PASTA=${ZORV_CAPTURAS:-docs/telas}
TRAVA=${ZORV_TRAVA_BUILD:-/tmp/zorv-build.lock}

flock "$TRAVA" cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ZORV_CMAKE_OPTIONS:-} >/dev/null
flock "$TRAVA" cmake --build "$BUILD_DIR" -j"$(nproc)" --target zorv_tests_desktop

mkdir -p "$PASTA"
PASTA=$(cd "$PASTA" && pwd)
CAPTURAS='TfrmPrincipalTest.CapturaDaJanelaPrincipal'
CAPTURAS+=':TfrmCadastroTrabalhadorTest.Captura'
CAPTURAS+=':TfrmProgImportaTest.MarcasDasEtapasDuranteAExecucao'
CAPTURAS+=':TfrmVisualizarRelatorioTest.Captura'
CAPTURAS+=':TfrmPrincipalTest.CapturaDoAvisoDeModoDeTeste'
CAPTURAS+=':TfrmPrincipalLeiauteTest.CapturaNoTamanhoMinimo'
QT_QPA_PLATFORM=offscreen TZ=America/Sao_Paulo ZORV_CAPTURAS="$PASTA" \
  flock "$TRAVA" "$BUILD_DIR/tests/zorv_tests_desktop" --gtest_filter="$CAPTURAS" --gtest_brief=1
echo "Capturas em $PASTA:"
ls "$PASTA"/*.png
