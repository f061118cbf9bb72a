#!/usr/bin/env bash
# Every test: unit tests (native, ASan+UBSan), fuzz smoke runs, Windows-side tests under Wine on Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh
scripts/build.sh win
scripts/build.sh fuzz
scripts/build.sh native

# The Windows-side tests get their own Wine prefix and X display, removed at the end.
export TPW_XVFB=1
source scripts/wine-env.sh
trap wine_env_stop EXIT
wine_env_start

ctest --test-dir build/native --output-on-failure -j 2 --timeout 600
