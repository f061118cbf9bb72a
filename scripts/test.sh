#!/usr/bin/env bash
# Every test: unit tests (native, ASan+UBSan), fuzz smoke runs, Windows-side tests under Wine on Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# Quick checks of the sources first: no include loop, no include against the floors.
python3 scripts/check_includes.py --self-test
python3 scripts/check_includes.py src

scripts/install-deps.sh
# Every C++ file as .clang-format lays it out (clang-format comes with the packages above).
scripts/check_format.sh
scripts/build.sh win
scripts/build.sh fuzz
scripts/build.sh tsan
scripts/build.sh native

# Each Windows-side test file gets its own Wine prefix (a copy of one made at the start of the
# run, tests/wine/prefix_template.sh) and Xvfb display and removes them
# (tests/wine/run_wine_tests.sh); they run one at a time, the unit tests in parallel.
export TPW_CLEANUP_LIST=$(mktemp /tmp/tpw-cleanup.XXXXXX)
source scripts/wine-env.sh
# The cleanup must not change the run's verdict, whatever it finds already gone.
trap 'status=$?; set +e; wine_env_cleanup_list "$TPW_CLEANUP_LIST"; exit $status' EXIT
ctest --test-dir build/native --output-on-failure -j 2 --timeout 600
