#!/usr/bin/env bash
# Builds the release packages of Tapwright 99 from this tree: a portable zip and a per-user
# installer (NSIS), both named with the version, and SHA256SUMS over them.
# Usage: package.sh [--no-build] [--zip-only] [OUTDIR]   (OUTDIR defaults to build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=1 installer=1 out="$root/build/release"
for arg in "$@"; do
  case $arg in
    --no-build) build=0 ;;
    --zip-only) installer=0 ;;
    -*) echo "usage: $0 [--no-build] [--zip-only] [OUTDIR]" >&2; exit 2 ;;
    *) out=$arg ;;
  esac
done
win=${TPW_WIN_BUILD_DIR:-$root/build/win}
version=$(sed -n 's/^#define TPW_VERSION_TEXT "\(.*\)"/\1/p' "$root/src/core/version.h")
[[ -n $version ]] || { echo "package.sh: no version in src/core/version.h" >&2; exit 1; }
[[ $build == 1 ]] && "$root/scripts/build.sh" win

mkdir -p "$out"
out=$(cd "$out" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
folder="$stage/Tapwright99"
mkdir -p "$folder"
for f in TAPWRT.EXE TPWHOOK.DLL GUIDEWIN.EXE PTFINDER.EXE TAPWRITE.HTM TWTUT.PDF; do
  [[ -f $win/src/ui/$f ]] || { echo "package.sh: $win/src/ui/$f is missing (build first)" >&2; exit 1; }
  cp "$win/src/ui/$f" "$folder/"
done
# The help's pictures, in the "images" folder its page names.
mkdir -p "$folder/images"
cp "$win"/src/ui/images/*.png "$folder/images/"
# The icons of our own drawing, in the "Icons" folder that "Load in Icon" opens.
mkdir -p "$folder/Icons"
cp "$root"/icons/*.ICO "$folder/Icons/"
# The README's Windows section, with Windows line ends, for the people who unpack the zip.
sed -n '/^## For Windows users/,/^## On a fresh Debian machine/p' "$root/README.md" | sed '$d' | sed 's/$/\r/' \
  > "$folder/README.txt"

# The same tree gives the same zip: one fixed time, one order, no extra attributes.
find "$folder" -type f -exec chmod 0644 {} +
find "$folder" -type d -exec chmod 0755 {} +
find "$folder" -exec env TZ=UTC touch -h -t 200001010000 {} +
zip_name="Tapwright99-$version-portable.zip"
rm -f "$out/$zip_name"
(cd "$stage" && LC_ALL=C find Tapwright99 | LC_ALL=C sort | TZ=UTC zip -q -X -D -9 "$out/$zip_name" -@)
files=("$zip_name")

if [[ $installer == 1 ]]; then
  command -v makensis >/dev/null || { echo "package.sh: makensis is missing (scripts/install-deps.sh installs nsis)" >&2; exit 1; }
  setup_name="Tapwright99-$version-setup.exe"
  makensis -V2 -DVERSION="$version" -DSTAGE="$folder" -DOUTFILE="$out/$setup_name" "$root/installer/tapwright.nsi" >/dev/null
  files+=("$setup_name")
fi

(cd "$out" && sha256sum "${files[@]}" > SHA256SUMS)
echo "Release $version in $out:"
(cd "$out" && ls -l "${files[@]}" SHA256SUMS)
