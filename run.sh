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

connect() { exec 3<>"/dev/tcp/$1/$2"; }

# Inside a VirtualHost the site answers to that host's ServerName alone.
site_address() {
  local name
  name=$(as_site_user sed -nE '/^\s*<VirtualHost/I,$ s|^\s*ServerName\s+"?(\w+://)?([^":[:space:]]+).*|\2|Ip' \
    "$root/apache/local.conf" 2>/dev/null | head -n 1) || true
  echo "${name:-$host}:$port"
}

# The status with which the home page answers; nothing while nobody does. The wait is short, since it delays a stop.
home_page_status() (
  connect "$1" "$2" && printf 'GET /en/ HTTP/1.0\r\nHost: %s\r\n\r\n' "$address" >&3 && read -r -t 5 _ status _ <&3 &&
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

# A port of loopback for Apache, which only the front reaches. It lies below the range from which the kernel picks the
# local ports of connections; a port that another program takes before Apache binds it is given up for another.
free_module_port() {
  local candidate
  for _ in {1..200}; do
    candidate=$((20000 + RANDOM % 12000))
    (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null || {
      echo "$candidate"
      return
    }
  done
  fail "no port of 127.0.0.1 is free for Apache"
}

# Each server gets a process group of its own, since Apache signals the whole group, and a signal should this script be
# killed.
serve() {
  setsid setpriv "${site_user_options[@]}" --pdeathsig TERM "$@" </dev/null 9<&- &
}

start_apache() {
  local sanitizer
  # Apache is C: unless libstdc++ is there from the start too, the sanitizer aborts at the first C++ exception.
  # glibc would give each core eight memory arenas; with four for all, the threads that render large pages held up the
  # one that reads the database.
  sanitizer=$(ldd "$build/bin/mod_velmarion.so" | awk '/lib[at]san/ { print $3 ":libstdc++.so.6" }')
  cd "$root"
  serve env -i PATH=/usr/bin:/bin LANG="${LC_ALL:-${LC_CTYPE:-${LANG:-C}}}" ${TZ:+TZ="$TZ"} MALLOC_ARENA_MAX=16 \
    VELMARION_ROOT="$root" VELMARION_LISTEN="127.0.0.1:$module_port" \
    ${sanitizer:+LD_PRELOAD="$sanitizer" ASAN_OPTIONS=detect_leaks=0 TSAN_OPTIONS=detect_deadlocks=0} \
    /usr/sbin/apache2 -f "$root/apache/apache.conf" -E "$root/apache/error.log" -DFOREGROUND
  apache=$!
}

# The front takes the address that clients reach; as root it may bind a port below 1024 there and in its local.conf.
start_front() {
  local options=()
  ((EUID != 0)) || options+=(--inh-caps +net_bind_service --ambient-caps +net_bind_service)
  local files
  files=$(ulimit -n)
  [[ $files != unlimited ]] && ((files <= 140000)) || files=140000
  sed -e "s|@LISTEN@|$listen|" -e "s|@MODULE@|127.0.0.1:$module_port|" -e "s|@FILES@|$files|" \
    "$checkout/installation/nginx/nginx.conf" |
    as_site_user tee "$root/nginx/nginx.conf" >/dev/null || fail "the front's settings cannot be written to $root"
  serve "${options[@]}" env -i PATH=/usr/bin:/bin \
    /usr/sbin/nginx -p "$root/nginx/" -c nginx.conf -e error.log
  front=$!
}

# A child outlives a parent that was killed, so each whole group goes.
stop() {
  trap '' INT TERM HUP
  local server
  for server in ${front:-} ${apache:-}; do
    if kill -TERM "$server" 2>/dev/null; then wait "$server" || true; fi
    kill -KILL -- "-$server" 2>/dev/null || true
  done
}

last_line() { as_site_user tail -n 1 "$1" 2>/dev/null | tr -d '\r'; }

crashes() { as_site_user grep -cs 'exit signal' "$root/apache/error.log" || true; }

binds_refused() { as_site_user grep -cs 'could not bind' "$root/apache/error.log" || true; }

# Apache replaces a child that has crashed, and would go on doing so for ever. Returns 2 when its port was taken.
wait_for_module() {
  local status
  until status=$(home_page_status "127.0.0.1" "$module_port"); do
    if ! kill -0 "$apache" 2>/dev/null; then
      (($(binds_refused) + 0 == earlier_binds_refused)) || return 2
      fail "Apache did not start; see $root/apache/error.log"
    fi
    (($(crashes) + 0 < earlier_crashes + 2)) || fail "the site crashes as it starts; see $root/apache/error.log"
    sleep 0.05
  done
  [[ $status != 404 ]] || fail "the site did not start: $(last_line "$root/!!!error.txt")"
  [[ $status == 200 ]] || warn "the database cannot be reached; the site's pages say more"
}

start_module() {
  local result
  for _ in {1..5}; do
    module_port=$(free_module_port)
    earlier_binds_refused=$(binds_refused)
    start_apache
    result=0
    wait_for_module || result=$?
    ((result == 2)) || return 0
    wait "$apache" || true
  done
  fail "Apache found no free port of 127.0.0.1; see $root/apache/error.log"
}

wait_for_front() {
  until home_page_status "${host//[][]/}" "$port" >/dev/null; do
    kill -0 "$front" 2>/dev/null || fail "the front did not start on $listen; see $root/nginx/error.log"
    sleep 0.05
  done
}

(connect "${host//[][]/}" "$port") 2>/dev/null &&
  fail "$listen is in use; stop what listens there, or choose another with --listen"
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
# Apache believes only the front now; a proxy named for Apache in an earlier version would make a whole hall one client.
! as_site_user grep -qsiE '^\s*RemoteIP(Internal|Trusted)Proxy' "$root/apache/local.conf" ||
  warn "apache/local.conf names a proxy, which Apache no longer believes; name it in nginx/local.conf (see the README)"
earlier_crashes=$(crashes)
# Every connection is a descriptor, and the front keeps thousands; many systems give a program 1024 unless it asks, and
# root may ask for more than the system's first bound.
hard=$(ulimit -Hn)
[[ $EUID != 0 || $hard == unlimited ]] || ((hard >= 140000)) || ulimit -Hn 140000 2>/dev/null || true
ulimit -n "$(ulimit -Hn)" 2>/dev/null || ulimit -n 65536 2>/dev/null || true
trap stop EXIT
trap 'exit 0' INT TERM HUP
start_module
start_front
wait_for_front
if [[ -n $first_start ]]; then
  echo "Sign in as Admin (administrator) or User01 (participant). Their first passwords are InitialAdminPassword and"
  echo "InitialUserPassword in $root/velmarioncfg.xml; change them on the site before others can reach it."
fi
echo "Velmarion is running at http://$address/ with its data in $root"
# wait -n would miss a server that ended before it was called.
while kill -0 "$apache" 2>/dev/null && kill -0 "$front" 2>/dev/null; do
  sleep 1 9<&- &
  wait $! || true
done
kill -0 "$apache" 2>/dev/null || fail "Apache has stopped; see $root/apache/error.log"
fail "the front has stopped; see $root/nginx/error.log"
