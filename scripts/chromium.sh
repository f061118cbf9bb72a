#!/usr/bin/env bash
# Headless Chromium for the build and the tests: its own throw-away profile, no sandbox (the build
# may run as root), no GPU, and no first-run or crash-report work. Usage: chromium.sh ARGS...
set -euo pipefail
browser=$(command -v chromium || command -v chromium-browser || true)
[[ -n $browser ]] || { echo "chromium.sh: chromium is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
"$browser" --headless --no-sandbox --disable-gpu --no-first-run --no-default-browser-check \
  --disable-crash-reporter --disable-breakpad --disable-extensions --mute-audio --disable-dev-shm-usage \
  --user-data-dir="$profile" "$@" 2> >(grep -v -e "dbus" -e "^$" -e "Fontconfig" -e "bytes written to file" -e "unexpected operator" >&2 || true)
