#!/usr/bin/env bash
# Builds TAPWRT.EXE and starts it under Wine in a virtual desktop, on $DISPLAY or a private Xvfb display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh
scripts/build.sh win

# The program keeps its prefix between runs, so its macros and settings stay.
export TPW_WINE_PREFIX=${TPW_WINE_PREFIX:-$HOME/.local/share/tapwright99/wine}
source scripts/wine-env.sh
wine_env_start

program_dir="$WINEPREFIX/drive_c/Tapwright"
mkdir -p "$program_dir"
cp build/win/src/ui/TAPWRT.EXE build/win/src/ui/TPWHOOK.DLL build/win/src/ui/GUIDEWIN.EXE build/win/src/ui/PTFINDER.EXE "$program_dir/"
mkdir -p "$program_dir/Icons" "$program_dir/images"
cp build/win/src/ui/Icons/*.ICO "$program_dir/Icons/"
# The help, its pictures and the tutorial beside the program, as the packages place them.
cp build/win/src/ui/TAPWRITE.HTM build/win/src/ui/TWTUT.PDF "$program_dir/"
cp build/win/src/ui/images/*.png "$program_dir/images/"
(cd "$program_dir" && nohup wine TAPWRT.EXE "$@" >/dev/null 2>&1 &)

cat <<EOT
Tapwright 99 is starting in the Wine desktop on DISPLAY=$DISPLAY.
Take a screenshot:   import -display $DISPLAY -window root shot.png
Stop it:             WINEPREFIX=$WINEPREFIX wineserver -k
EOT
