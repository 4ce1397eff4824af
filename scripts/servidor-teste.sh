#!/usr/bin/env bash
# Runs a command with a private database server on loopback, then stops the server.
#
#   scripts/servidor-teste.sh COMMAND [ARG...]
#
# The server has its own port, configuration, security database and lock folder (a temporary
# folder removed at the end); nothing of the machine's own configuration is touched. The command
# sees ZORV_TESTE_SERVIDOR ("localhost/PORT"), which the tests' databases use as their server.
# The application user of the tests is created in the private security database, allowed to
# create databases. The command's
# exit code is returned; the server is stopped even when the command fails or is interrupted.
set -euo pipefail
cd "$(dirname "$0")/.."
BINARIOS="$PWD/.cache/firebird-servidor"
[ -x "$BINARIOS/usr/sbin/firebird" ] || { echo "servidor-teste: run ./scripts/setup.sh first" >&2; exit 2; }
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }

porta_livre() {
  local p
  for p in $(seq 3060 3159); do
    (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null || { echo "$p"; return 0; }
  done
  return 1
}

RAIZ=$(mktemp -d)
SERVIDOR_PID=""
parar() {
  if [ -n "$SERVIDOR_PID" ] && kill -TERM "$SERVIDOR_PID" 2>/dev/null; then
    # The server sometimes ignores TERM: it is killed after 10 s.
    for _ in $(seq 100); do kill -0 "$SERVIDOR_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$SERVIDOR_PID" 2>/dev/null && kill -KILL "$SERVIDOR_PID" 2>/dev/null
    wait "$SERVIDOR_PID" 2>/dev/null || true
  fi
  rm -rf "$RAIZ"
}
trap parar EXIT
trap 'exit 130' INT TERM

PORTA=$(porta_livre) || { echo "servidor-teste: no free port in 3060-3159" >&2; exit 1; }
mkdir -p "$RAIZ/intl" "$RAIZ/lock"
cp /usr/lib/x86_64-linux-gnu/firebird/3.0/intl/libfbintl.so /etc/firebird/3.0/fbintl.conf "$RAIZ/intl/"
cp /etc/firebird/3.0/plugins.conf "$RAIZ/"
cat > "$RAIZ/firebird.conf" <<CONF
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $PORTA
SecurityDatabase = $RAIZ/security3.fdb
CONF

# The security database, its administrator (a random password, never shown) and the tests' user.
SENHA_ADM=$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')
(
  export FIREBIRD="$RAIZ" FIREBIRD_LOCK="$RAIZ/lock"
  echo "CREATE DATABASE '$RAIZ/security3.fdb';" | isql-fb -q
  isql-fb -q -user SYSDBA -i "$BINARIOS/usr/share/firebird/3.0/security.sql" "$RAIZ/security3.fdb"
  isql-fb -q -user SYSDBA "$RAIZ/security3.fdb" <<SQL
CREATE OR ALTER USER SYSDBA PASSWORD '$SENHA_ADM' USING PLUGIN Srp;
CREATE OR ALTER USER VASK_USER2004 PASSWORD 'kowm7315' USING PLUGIN Srp;
COMMIT;
GRANT CREATE DATABASE TO USER VASK_USER2004;
COMMIT;
SQL
) >"$RAIZ/preparo.log" 2>&1 || { cat "$RAIZ/preparo.log" >&2; exit 1; }

# A throw-away server: its disk syncs are skipped when eatmydata is there.
SEM_SYNC=()
command -v eatmydata >/dev/null && SEM_SYNC=(eatmydata)
FIREBIRD="$RAIZ" FIREBIRD_LOCK="$RAIZ/lock" "${SEM_SYNC[@]}" "$BINARIOS/usr/sbin/firebird" >"$RAIZ/servidor.log" 2>&1 &
SERVIDOR_PID=$!
for _ in $(seq 100); do
  (exec 3<>"/dev/tcp/127.0.0.1/$PORTA") 2>/dev/null && break
  kill -0 "$SERVIDOR_PID" 2>/dev/null || { cat "$RAIZ/servidor.log" >&2; exit 1; }
  sleep 0.1
done

set +e
ZORV_TESTE_SERVIDOR="localhost/$PORTA" "$@"
codigo=$?
set -e
exit "$codigo"
