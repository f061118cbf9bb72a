#!/usr/bin/env bash
# The Wine prefix that the test files of one ctest run copy instead of each making its own.
#   tests/wine/prefix_template.sh make <dir>/tpw-wine-template
#   tests/wine/prefix_template.sh remove <dir>/tpw-wine-template
# A template that cannot be made is no failure of its own: each test file then makes a fresh
# prefix (run_wine_tests.sh), and a Wine that does not work fails there, where it shows.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=../../scripts/wine-env.sh
source "$root/scripts/wine-env.sh"

case ${1:-}:${2:-} in
  make:?*)
    if wine_env_make_template "$2"; then
      echo "prefix template ready: $2"
    else
      echo "no prefix template: each test file makes its own prefix"
    fi
    exit 0 ;;
  remove:?*)
    wine_env_remove_template "$2" ;;
  *)
    echo "usage: $0 make|remove <dir>/tpw-wine-template" >&2
    exit 2 ;;
esac
