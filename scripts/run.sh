#!/usr/bin/env bash
# Sets up the machine, builds ZORV, creates the installation on first use (embedded database in
# $ZORV_HOME, by default ~/ZORV) and starts the ZORV desktop program on it. Without a display the
# program cannot open its windows: the installation's state is shown instead, with a hint.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
export ZORV_HOME="${ZORV_HOME:-$HOME/ZORV}"
CLI=build/app/cli/zorv-cli
if [ ! -f "$ZORV_HOME/VASK/BD/ZORV.FDB" ]; then
  "$CLI" --home "$ZORV_HOME" init
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "ZORV: nenhuma tela disponível (DISPLAY não definido); a janela do programa não pode ser aberta."
  echo "Estado da instalação em $ZORV_HOME:"
  "$CLI" --home "$ZORV_HOME" status
  echo
  echo "Para usar o ZORV, rode ./scripts/run.sh numa sessão gráfica (ou com DISPLAY apontando para uma)."
  echo "Em máquinas sem tela, QT_QPA_PLATFORM=offscreen ./scripts/run.sh inicia o programa sem janela visível"
  echo "(só para verificações automáticas); a linha de comando $CLI --home \"$ZORV_HOME\" faz o trabalho sem janelas."
  exit 0
fi
exec build/app/desktop/zorv --home "$ZORV_HOME"
