#!/usr/bin/env bash
# The checks that read the code instead of running it.
#   lint.sh format | includes | scripts | tidy BUILD_DIRECTORY [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."

sources() { find source tests bench -name samples -prune -o \( -name '*.cpp' -o -name '*.h' \) -print; }

# Fails when a file under source/$1 includes a project header from outside the folders that follow it.
may_include() {
  local folder=$1 allowed
  allowed=$(IFS='|' && echo "$*")
  [[ -d source/$folder ]] || return 0
  ! grep -rnE --exclude-dir=host --exclude-dir=samples '^#include "' "source/$folder" | grep -vE "#include \"($allowed)/"
}

# Fails when headers matching $2 are seen outside source/$1.
only_in() { ! grep -rnE --exclude-dir=samples "^#include <($2)" source | grep -v "^source/$1/"; }

check_includes() {
  local base=(platform modules/core modules/database)
  may_include platform
  may_include modules/core platform
  may_include modules/database platform modules/core
  may_include modules/judge "${base[@]}"
  may_include modules/web "${base[@]}"
  may_include pages/common "${base[@]}" modules/web
  may_include pages/contest "${base[@]}" modules/web pages/common
  may_include pages/community "${base[@]}" modules/web pages/common
  only_in modules/web/host 'httpd\.h|http_|ap_|apr_'
  only_in modules/database 'ibase\.h|iberror\.h'
  only_in platform 'unistd\.h|fcntl\.h|dlfcn\.h|sys/|linux/|seccomp\.h'
}

case ${1:-} in
  format) sources | xargs clang-format --dry-run --Werror ;;
  includes) check_includes ;;
  scripts) shellcheck -x .ci/run installation/bin/* ./*.sh bench/*.sh tools/*.sh ;;
  tidy)
    if (($# > 2)); then printf '%s\n' "${@:3}"; else sources | grep '\.cpp$'; fi |
      xargs -n 1 -P "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" clang-tidy --quiet -p "$2" 2>&1 |
      sed '/warnings\? generated\.$/d'
    ;;
  *) echo "usage: $0 format | includes | scripts | tidy BUILD_DIRECTORY [FILE...]" >&2 && exit 2 ;;
esac
