#!/usr/bin/env bash
# Installs those packages of the given kinds (see packages.txt) that are missing. Needs root only when one is.
set -euo pipefail
cd "$(dirname "$0")/.."

find_missing() {
  local kind package
  missing=()
  for kind in "$@"; do
    while read -r package; do
      [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(awk -v kind="$kind" '$1 == kind { for (i = 2; i <= NF; i++) print $i }' packages.txt)
  done
  ((${#missing[@]}))
}

find_missing "$@" || exit 0
# Starts that run together take turns, so that one installs and the others find nothing left to do; apt-get itself
# would refuse all but one of them.
exec 8</var/lib/dpkg
flock 8
find_missing "$@" || exit 0

fail() {
  echo "velmarion: $1; as root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
}

as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || fail "packages are missing"
  as_root=(sudo)
fi

echo "Installing ${missing[*]}"
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
"${apt_get[@]}" update || fail "the package lists cannot be fetched"
"${apt_get[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null || fail "packages cannot be installed"
# Only nginx's program is used, started by run.sh for each installation. Debian starts the package's own service at
# once, which would hold port 80 and serve a page of its own there.
if [[ " ${missing[*]} " == *" nginx "* ]] && [[ -d /run/systemd/system ]]; then
  "${as_root[@]}" systemctl disable --now nginx.service >/dev/null 2>&1 || true
fi
