# shellcheck shell=bash
# How run.sh makes and renews the installation directory $root from the checkout $checkout.
# Everything inside it is written by the site's user, never by root, so nothing planted there can turn root's writes.
# shellcheck disable=SC2154

warn() { echo "velmarion: $1" >&2; }
fail() { warn "$1" && exit 1; }

default_root() { if ((EUID == 0)); then echo /var/lib/velmarion; else echo "$checkout/site"; fi; }

# Root hands the site to a system user of its own, VELMARION_USER or velmarion; anybody else runs it as themselves.
choose_site_user() {
  site_user=$(id -un)
  site_user_options=()
  ((EUID == 0)) || return 0
  site_user=${VELMARION_USER:-velmarion}
  create_site_user 8</etc || fail "the system user $site_user cannot be created"
  site_user_options=(--reuid "$site_user" --regid "$site_user" --clear-groups)
}

# Two useradds that run together can both create the user, each with its own uid, and one of them is undone. So the
# starts take turns, holding a lock on /etc, a directory that nothing replaces; even a look at a user that another start
# is still creating could find its name without its group.
create_site_user() {
  flock 8 &&
    if ! id "$site_user" &>/dev/null; then
      useradd --system --user-group --home-dir /nonexistent --shell /usr/sbin/nologin "$site_user"
    fi
}

as_site_user() { setpriv "${site_user_options[@]}" "$@"; }

# A build that VELMARION_BUILD names is taken as it is, so it is checked before anything is installed from it.
check_build() {
  local program
  for program in bin/mod_velmarion.so bin/velmarion-sandbox; do
    [[ -f $1/$program ]] || fail "$1 is not a finished build: it has no $program"
  done
}

# Takes only a new or empty directory, or an installation, and holds its lock on descriptor 9 from then on. The mark is
# the first thing that a new installation gets, so that one whose first start was stopped half-way is still known.
claim_root() {
  local mark=$root/.velmarion new=
  (umask 022 && mkdir -p -- "$root") 2>/dev/null || fail "$root cannot be created"
  if [[ -z $(ls -A -- "$root" 2>/dev/null) ]]; then
    chown -- "$site_user:" "$root" 2>/dev/null || true
    new=yes
  elif [[ ! -e $mark && ! -e $root/velmarioncfg.xml && ! -e $root/bin/mod_velmarion.so ]]; then
    fail "$root is neither empty nor an installation; choose another directory with --root"
  fi
  as_site_user chmod 700 -- "$root" 2>/dev/null ||
    fail "the user $site_user cannot reach or does not own $root; choose another directory with --root"
  exec 9<"$root"
  flock -n 9 || fail "$root is being served already"
  [[ -z $new ]] || as_site_user touch -- "$mark" || fail "$root cannot be written"
}

# Renews all that the checkout brings, and leaves alone what the site and its administrator have added.
install_programs() {
  as_site_user mkdir -p "$root"/{apache/empty,database,distros,nginx/temp,utils,workarea}
  # The front's own settings are written at its start, and the administrator's are his from the first.
  [[ -e $root/nginx/local.conf ]] || as_site_user touch "$root/nginx/local.conf"
  tar -c -C "$checkout/installation" --exclude=./images --exclude=compilers --exclude=velmarioncfg.xml \
    --exclude=./nginx --mode=u+w . \
    -C "$1" bin/mod_velmarion.so bin/velmarion-sandbox | as_site_user tar -x -m -C "$root" ||
    fail "the programs cannot be copied to $root"
  install_images || fail "the pictures cannot be copied to $root"
}

# A picture is renewed only while it is as the last start left it, so an administrator's own logo stays.
install_images() {
  local sums=images/.shipped
  (as_site_user env -C "$root" LC_ALL=C sha256sum -c "$sums" 2>/dev/null || true) | sed -n 's/: OK$//p' |
    as_site_user env -C "$root" xargs -d '\n' rm -f -- &&
    tar -c -C "$checkout/installation" --mode=u+w images | as_site_user tar -x -m --skip-old-files -C "$root" &&
    (cd "$checkout/installation" && sha256sum images/*) | as_site_user tee "$root/$sums" >/dev/null
}

# The shipped settings, with an entry for each interpreter that this machine has. They appear whole or not at all: a
# start stopped while it writes them leaves none, and the next start counts as the first.
install_configuration() {
  local template=$checkout/installation/velmarioncfg.xml entry new=$root/velmarioncfg.xml.new
  {
    head -n -1 "$template"
    for entry in "$checkout"/installation/compilers/*.xml; do
      [[ ! -x /usr/bin/$(basename "$entry" .xml) ]] || cat "$entry"
    done
    tail -n 1 "$template"
  } | as_site_user tee "$new" >/dev/null || fail "the settings cannot be written to $root"
  as_site_user mv -f -- "$new" "$root/velmarioncfg.xml" || fail "the settings cannot be written to $root"
}
