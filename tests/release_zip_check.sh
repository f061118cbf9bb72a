#!/usr/bin/env bash
# Packs the portable zip twice, a second apart, and compares: any time or order that leaks
# into the archive makes the two differ.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:?usage: release_zip_check.sh WORKDIR}
win=${TPW_WIN_BUILD_DIR:-$root/build/win}
[[ -f $win/src/ui/TAPWRT.EXE && -f $win/src/ui/TAPWRITE.HTM ]] || { echo "the Windows tree is not built"; exit 77; }
command -v zip >/dev/null || { echo "zip is missing"; exit 77; }
rm -rf "$work"
"$root/scripts/package.sh" --no-build --zip-only "$work/a" >/dev/null
sleep 1
touch "$win/src/ui/TAPWRITE.HTM"
"$root/scripts/package.sh" --no-build --zip-only "$work/b" >/dev/null
a=$(ls "$work"/a/*.zip) b=$(ls "$work"/b/*.zip)
cmp "$a" "$b"
# The listing is read whole: "grep -q" stopping early would fail the pipe under pipefail.
listing=$(unzip -Z1 "$a")
grep -x "Tapwright99/TAPWRT.EXE" <<<"$listing" >/dev/null
grep -x "Tapwright99/TAPWRITE.HTM" <<<"$listing" >/dev/null
grep -x "Tapwright99/TWTUT.PDF" <<<"$listing" >/dev/null
grep -x "Tapwright99/images/main-window.png" <<<"$listing" >/dev/null
grep -x "Tapwright99/Icons/STAR.ICO" <<<"$listing" >/dev/null
grep -x "Tapwright99/PTFINDER.EXE" <<<"$listing" >/dev/null
echo "same zip twice: $(sha256sum "$a" | cut -c1-16)"
