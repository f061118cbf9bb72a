#!/usr/bin/env bash
# Installs what building and testing need on Debian; quiet and quick when nothing is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format-14 libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  gcc-mingw-w64-i686 g++-mingw-w64-i686
  wine wine32:i386 fonts-wine
  xvfb xdotool x11-utils imagemagick python3
  cmark-gfm chromium nsis zip unzip
)

sudo_() { if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi; }

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  sudo_ dpkg --add-architecture i386
  need_update=1
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  sudo_ apt-get update -qq
  sudo_ env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
elif [[ -n ${need_update:-} ]]; then
  sudo_ apt-get update -qq
fi
