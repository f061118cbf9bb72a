#!/usr/bin/env bash
# Builds the getting-started guide TWTUT.PDF from docs/tutorial/tutorial.md: cmark-gfm makes the
# page (with the help's stylesheet and the pictures of docs/images), headless Chromium prints it.
# Usage: build_tutorial.sh OUTPUT.PDF
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: build_tutorial.sh OUTPUT.PDF}
command -v cmark-gfm >/dev/null ||
  { echo "build_tutorial.sh: cmark-gfm is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
version=$(sed -n 's/^#define TPW_VERSION_TEXT "\(.*\)"/\1/p' "$root/src/core/version.h")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The page sits where the guide does, one folder below the pictures, so "../images/..." holds for both.
mkdir -p "$work/images" "$work/tutorial"
cp "$root"/docs/images/*.png "$work/images/"
{
  cat <<HEAD
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Tapwright 99 $version: Tutorial / User Guide</title>
<style>
HEAD
  cat "$root/docs/help.css"
  cat <<'PRINT'
@page { size: A4; margin: 18mm 16mm; }
body { max-width: none; padding: 0; }
h2 { page-break-after: avoid; }
img { max-width: 80%; display: block; margin: 0.6em auto; page-break-inside: avoid; }
PRINT
  echo "</style>"
  echo "</head>"
  echo "<body>"
  cmark-gfm --unsafe -e table -e autolink "$root/docs/tutorial/tutorial.md"
  echo "<p class=\"version\">Tapwright 99 version $version</p>"
  echo "</body>"
  echo "</html>"
} > "$work/tutorial/tutorial.html"
"$root/scripts/chromium.sh" --no-pdf-header-footer --print-to-pdf="$work/out.pdf" "file://$work/tutorial/tutorial.html" \
  >/dev/null
[[ -s $work/out.pdf ]] || { echo "build_tutorial.sh: Chromium printed no PDF" >&2; exit 1; }
mv "$work/out.pdf" "$out"
