#!/usr/bin/env bash
# Builds the release preset and prints every figure beside its reference and its target. It takes some minutes and
# wants an idle machine. Fails when a target is missed.
#   bench/run.sh [NAME...]    only some of: csharp executor idle judging python sandbox scoreboard site
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/build/release

tools/install-packages.sh run test
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target velmarion-bench

echo "$(nproc) cores, $(free -g | awk '/^Mem/ { print $2 }') GB of memory, load$(uptime | sed 's/.*average://')"
status=0
"$build/bench/velmarion-bench" "$@" || status=1
if (($# == 0)); then
  printf '\nmachines\n  '
  VELMARION_BUILD=$build bench/machines.py || status=1
fi
exit "$status"
