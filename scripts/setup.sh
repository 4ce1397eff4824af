#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test ZORV.
# Safe to run again: packages already present are left as they are.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev
  qt6-base-dev
  firebird3.0-server-core libfbclient2 firebird-dev firebird3.0-utils
  libarchive-dev libssl-dev openssl
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 xauth qt6-translations-l10n poppler-utils eatmydata
  zip unzip
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

# The tests also run against a private database server on loopback. Installing the server package
# would change how the embedded engine behaves for other users of the machine (its lock folder
# and group), so its files are only unpacked into the checkout's cache folder.
SERVIDOR_TESTE="$(cd "$(dirname "$0")/.." && pwd)/.cache/firebird-servidor"
if [ ! -x "$SERVIDOR_TESTE/usr/sbin/firebird" ]; then
  pacote=$(mktemp -d)
  chmod 0777 "$pacote" # apt's download user writes there
  (cd "$pacote" && apt-get download -qq firebird3.0-server 2>/dev/null)
  mkdir -p "$SERVIDOR_TESTE"
  dpkg-deb -x "$pacote"/firebird3.0-server_*.deb "$SERVIDOR_TESTE"
  rm -rf "$pacote"
fi
