#!/usr/bin/env bash
# Installs what is missing, builds Velmarion and serves it until Ctrl-C or SIGTERM.
#   ./run.sh [--root DIR] [--listen HOST:PORT]
# With VELMARION_BUILD naming a finished build directory, nothing is installed or built. As root, the site runs as the
# system user VELMARION_USER, or velmarion.
set -euo pipefail
checkout=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/installation.sh
source "$checkout/tools/installation.sh"

root=$(default_root)
listen=127.0.0.1:8080
while (($#)); do
  case $1 in
    --root) root=${2:-} ;;
    --listen) listen=${2:-} ;;
    *) listen= ;;
  esac
  [[ -n $root && $listen =~ ^(.+):([0-9]{1,5})$ ]] || fail "usage: ./run.sh [--root DIR] [--listen HOST:PORT]"
  shift 2
done
root=$(realpath -m -- "$root")
host=${listen%:*}
[[ $host != "*" ]] || host=0.0.0.0
port=$((10#${listen##*:}))

connect() { exec 3<>"/dev/tcp/${host//[][]/}/$port"; }

# Inside a VirtualHost the site answers to that host's ServerName alone.
site_address() {
  local name
  name=$(as_site_user sed -nE '/^\s*<VirtualHost/I,$ s|^\s*ServerName\s+"?(\w+://)?([^":[:space:]]+).*|\2|Ip' \
    "$root/apache/local.conf" 2>/dev/null | head -n 1) || true
  echo "${name:-$host}:$port"
}

# The status with which the home page answers; nothing while nobody does. The wait is short, since it delays a stop.
home_page_status() (
  connect && printf 'GET /en/ HTTP/1.0\r\nHost: %s\r\n\r\n' "$address" >&3 && read -r -t 5 _ status _ <&3 &&
    echo "$status"
) 2>/dev/null

# Starts from one checkout take turns at its build, which the first of them makes and the others find finished.
build() {
  "$checkout/tools/install-packages.sh" run || exit
  mkdir -p "$1"
  exec 8<"$1"
  flock 8
  echo "Building..."
  {
    cmake -S "$checkout" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ -DVELMARION_TESTS=OFF &&
      cmake --build "$1"
  } >"$1/build.log" 2>&1 || fail "the build failed; see $1/build.log"
  exec 8<&-
}

# Apache gets a process group of its own, since it signals the whole group, and a signal should this script be killed.
start_apache() {
  local options=(--pdeathsig TERM) sanitizer
  ((EUID != 0 || port >= 1024)) || options+=(--inh-caps +net_bind_service --ambient-caps +net_bind_service)
  # Apache is C: unless libstdc++ is there from the start too, the sanitizer aborts at the first C++ exception.
  # glibc would give each core eight memory arenas; with four for all, the threads that render large pages held up the
  # one that reads the database.
  sanitizer=$(ldd "$build/bin/mod_velmarion.so" | awk '/lib[at]san/ { print $3 ":libstdc++.so.6" }')
  # Every connection is a descriptor, and the site keeps thousands; many systems give a program 1024 unless it asks.
  ulimit -n "$(ulimit -Hn)" 2>/dev/null || ulimit -n 65536 2>/dev/null || true
  cd "$root"
  setsid setpriv "${site_user_options[@]}" "${options[@]}" \
    env -i PATH=/usr/bin:/bin LANG="${LC_ALL:-${LC_CTYPE:-${LANG:-C}}}" ${TZ:+TZ="$TZ"} MALLOC_ARENA_MAX=16 \
    VELMARION_ROOT="$root" VELMARION_LISTEN="$listen" \
    ${sanitizer:+LD_PRELOAD="$sanitizer" ASAN_OPTIONS=detect_leaks=0 TSAN_OPTIONS=detect_deadlocks=0} \
    /usr/sbin/apache2 -f "$root/apache/apache.conf" -E "$root/apache/error.log" -DFOREGROUND </dev/null 9<&- &
  apache=$!
  trap stop_apache EXIT
  trap 'exit 0' INT TERM HUP
}

# The child outlives a parent that was killed, so the whole group goes.
stop_apache() {
  trap '' INT TERM HUP
  if kill -TERM "$apache" 2>/dev/null; then wait "$apache" || true; fi
  kill -KILL -- "-$apache" 2>/dev/null || true
}

last_line() { as_site_user tail -n 1 "$1" 2>/dev/null | tr -d '\r'; }

crashes() { as_site_user grep -cs 'exit signal' "$root/apache/error.log" || true; }

# Apache replaces a child that has crashed, and would go on doing so for ever.
wait_for_site() {
  local status
  until status=$(home_page_status); do
    kill -0 "$apache" 2>/dev/null || fail "Apache did not start on $listen; see $root/apache/error.log"
    (($(crashes) + 0 < earlier_crashes + 2)) || fail "the site crashes as it starts; see $root/apache/error.log"
    sleep 0.05
  done
  [[ $status != 404 ]] || fail "the site did not start: $(last_line "$root/!!!error.txt")"
  [[ $status == 200 ]] || warn "the database cannot be reached; the site's pages say more"
}

(connect) 2>/dev/null && fail "$listen is in use; stop what listens there, or choose another with --listen"
build=$(realpath -m -- "${VELMARION_BUILD:-$checkout/build/site}")
if [[ -n ${VELMARION_BUILD:-} ]]; then check_build "$build"; else build "$build"; fi

umask 077
choose_site_user
claim_root
first_start=$([[ -e $root/velmarioncfg.xml ]] || echo yes)
install_programs "$build"
[[ -z $first_start ]] || install_configuration
problem=$(as_site_user "$root/bin/velmarion-sandbox" --check 2>&1) || warn "nothing will be judged: $problem"

address=$(site_address)
earlier_crashes=$(crashes)
start_apache
wait_for_site
if [[ -n $first_start ]]; then
  echo "Sign in as Admin (administrator) or User01 (participant). Their first passwords are InitialAdminPassword and"
  echo "InitialUserPassword in $root/velmarioncfg.xml; change them on the site before others can reach it."
fi
echo "Velmarion is running at http://$address/ with its data in $root"
wait "$apache" || fail "Apache has stopped; see $root/apache/error.log"
