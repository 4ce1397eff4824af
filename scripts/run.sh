#!/usr/bin/env bash
# Sets up the machine, builds ZORV, creates the installation on first use (embedded
# database in $ZORV_HOME, by default ~/ZORV) and runs the program's start-up on it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
export ZORV_HOME="${ZORV_HOME:-$HOME/ZORV}"
CLI=build/app/cli/zorv-cli
if [ ! -f "$ZORV_HOME/VASK/BD/ZORV.FDB" ]; then
  "$CLI" --home "$ZORV_HOME" init
fi
"$CLI" --home "$ZORV_HOME" status
