#!/usr/bin/env bash
# Prints the path of Firebird's server program, which it first fetches into build/ if it is not there. Its package is
# only unpacked: installing it would start a system service. Needs no root.
set -euo pipefail
build=$(cd "$(dirname "$0")/.." && pwd)/build
server=$build/firebird-server

download() { apt-get -qq -o APT::Sandbox::User="$(id -un)" "$@" download firebird3.0-server; }

# The system's package lists may be missing or out of date, and only root can renew those.
download_with_own_lists() {
  local own=(-o Dir::State::Lists="$PWD/lists" -o Dir::Cache="$PWD")
  mkdir -p lists/partial
  apt-get -qq -o APT::Sandbox::User="$(id -un)" "${own[@]}" update && download "${own[@]}"
}

if [[ ! -x $server ]]; then
  mkdir -p "$build"
  scratch=$(mktemp -d "$server.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
  cd "$scratch"
  if ! download &>/dev/null && ! download_with_own_lists >&2; then
    echo "velmarion: the package firebird3.0-server cannot be fetched" >&2
    exit 1
  fi
  dpkg-deb -x firebird3.0-server_*.deb .
  mv usr/sbin/firebird "$server"
fi
echo "$server"
