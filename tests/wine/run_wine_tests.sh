#!/usr/bin/env bash
# Runs Python tests under a fresh Wine environment that ends with the run.
#   tests/wine/run_wine_tests.sh <test_file.py> [Class | Class.test_name ...]
#   tests/wine/run_wine_tests.sh <script.py> [its arguments...]     (e.g. bench_hook.py)
# The cross build is found at $TPW_WIN_BUILD_DIR (default build/win). Exits 77
# (skipped) when the cross-built test programs are missing.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
export TPW_WIN_BUILD_DIR=${TPW_WIN_BUILD_DIR:-$root/build/win}
python=${TPW_PYTHON:-python3}

if [[ $# -lt 1 ]]; then
  echo "usage: $0 <test_file.py> [Class | Class.test_name ...]" >&2
  exit 2
fi
file=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift

for program in tpwhost.exe tpwtarget.exe tpwprobe.exe; do
  if [[ ! -f $TPW_WIN_BUILD_DIR/tests/wine/$program ]]; then
    echo "SKIPPED: $program is not built in $TPW_WIN_BUILD_DIR (scripts/build.sh win)"
    exit 77
  fi
done

# shellcheck source=../../scripts/wine-env.sh
source "$root/scripts/wine-env.sh"
trap wine_env_stop EXIT
trap 'exit 130' INT TERM
wine_env_start || { echo "could not start the Wine environment" >&2; exit 1; }

cd "$here" || exit 1
module=$(basename "$file" .py)
if [[ $module == test_* ]]; then
  # Further arguments name tests inside the file: Class or Class.test_name.
  names=("$module")
  if [[ $# -gt 0 ]]; then
    names=()
    for name in "$@"; do names+=("$module.$name"); done
  fi
  "$python" -m unittest -v "${names[@]}"
else
  "$python" "$file" "$@"
fi
