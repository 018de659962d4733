#!/usr/bin/env bash
# Installs what is missing, then builds Velmarion optimised and with the sanitizers, and runs every test of both.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh run test
tools/fetch-firebird-server.sh >/dev/null

for preset in release sanitize; do
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel "$(nproc)"
done
