#!/usr/bin/env bash
# Lets several machines judge for one site; docs/several-machines.md has the steps.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/installation.sh
source "$checkout/tools/installation.sh"

usage() {
  fail "usage: $0 share --address HOST:PORT | serve | join --address HOST:PORT --machine NUMBER, each with [--root DIR]"
}

# set_key KEY VALUE. No password passes through a command line, where other users could read it.
set_key() {
  local LC_ALL=C element="<$1>$2</$1>" end="</VelmarionConfiguration>" settings
  settings=$(as_site_user cat "$root/velmarioncfg.xml")
  if [[ $settings =~ \<$1\>[^\<]*\</$1\> ]]; then
    settings=${settings/"${BASH_REMATCH[0]}"/"$element"}
  else
    settings=${settings/"$end"/"  $element"$'\n'"$end"}
  fi
  as_site_user tee "$root/velmarioncfg.xml" <<<"$settings" >/dev/null
}

use_server() {
  set_key DatabaseFile "$host/$port:velmarion"
  set_key DatabaseUserName SYSDBA
  set_key DatabasePassword "$1"
}

# The file stays where it is. The server locks it for itself alone, so nothing can open it embedded at the same time.
# The password does not let anybody open or create other files through it.
write_server_settings() {
  as_site_user tee "$server/databases.conf" <<<"velmarion = \"$database\"" >/dev/null
  as_site_user tee "$server/firebird.conf" >/dev/null <<END
ServerMode = Super
RemoteBindAddress = $host
RemoteServicePort = $port
SecurityDatabase = "$server/security.fdb"
DatabaseAccess = None
UdfAccess = None
DefaultDbCachePages = 8192
END
}

create_account() {
  as_site_user rm -f "$server/security.fdb"
  as_site_user "${server_environment[@]}" isql-fb -b -q -user SYSDBA <<END
create database '$server/security.fdb';
create user SYSDBA password '$1';
commit;
END
}

# A lock would not do: the server closes every descriptor that it inherits.
require_server_stopped() {
  local pid
  pid=$(as_site_user cat "$server/pid" 2>/dev/null) || return 0
  [[ ! /proc/$pid/exe -ef $server/firebird ]] || fail "the database server of $root is running"
}

share() {
  local password
  [[ -n $host ]] || usage
  [[ -e $database ]] || fail "$root has no database of its own; start it once with ./run.sh"
  claim_root
  as_site_user mkdir -p "$server"
  require_server_stopped
  password=$(od -An -N12 -tx1 /dev/urandom | tr -d ' ')
  write_server_settings
  create_account "$password" || fail "the server's account cannot be created"
  use_server "$password"
  echo "The site now expects its database at $host:$port. The password that judging machines need is DatabasePassword"
  echo "in $root/velmarioncfg.xml."
}

serve() {
  local program
  [[ -e $server/security.fdb ]] || fail "the database of $root has not been shared"
  require_server_stopped
  program=$("$checkout/tools/fetch-firebird-server.sh")
  as_site_user install -m 700 /dev/stdin "$server/firebird" <"$program"
  as_site_user tee "$server/pid" <<<$$ >/dev/null
  echo "Serving the database of $root until Ctrl-C or SIGTERM"
  exec setpriv "${site_user_options[@]}" "${server_environment[@]}" "$server/firebird" </dev/null
}

# The keeper corrects counters by differences, so a second one would correct them twice.
join() {
  local password
  [[ -n $host && -n $machine ]] || usage
  [[ ! -e $database ]] || fail "$root has a database of its own; choose another directory with --root"
  read -r -s -p "The site's DatabasePassword: " password || true
  [[ ! -t 0 ]] || echo
  [[ $password =~ ^[0-9a-f]+$ ]] || fail "that is not the DatabasePassword of a shared database"
  claim_root
  [[ -e $root/velmarioncfg.xml ]] || install_configuration
  use_server "$password"
  set_key Machine "$machine"
  set_key LaunchThreadKeeper 0
  echo "$root is now judging machine $machine; start it with ./run.sh"
}

[[ ${1:-} =~ ^(share|serve|join)$ ]] || usage
command=$1
shift
root=$(default_root)
host='' port='' machine=''
while (($#)); do
  case $1 in
    --root) root=${2:-} && [[ -n $root ]] ;;
    --address) [[ ${2:-} =~ ^([[:alnum:].-]+):([0-9]{1,5})$ ]] && host=${BASH_REMATCH[1]} port=${BASH_REMATCH[2]} ;;
    --machine) [[ ${2:-} =~ ^[1-9][0-9]{0,8}$ ]] && machine=$2 ;;
    *) false ;;
  esac || usage
  shift 2
done
root=$(realpath -m -- "$root")
database=$root/database/VELMARIONDB.FDB
server=$root/server
server_environment=(env -i -C / PATH=/usr/bin:/bin FIREBIRD="$server" FIREBIRD_LOCK="$server" FIREBIRD_TMP="$server")

umask 077
choose_site_user
"$command"
