#!/usr/bin/env bash
# Builds the help file TAPWRITE.HTM from the user documentation in docs/ (Markdown, in file
# name order) with cmark-gfm and its table extension, with the stylesheet docs/help.css
# inside the page; the pictures of docs/images go to an "images" folder beside it.
# Usage: build_help.sh OUTPUT.HTM
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: build_help.sh OUTPUT.HTM}
command -v cmark-gfm >/dev/null ||
  { echo "build_help.sh: cmark-gfm is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
version=$(sed -n 's/^#define TPW_VERSION_TEXT "\(.*\)"/\1/p' "$root/src/core/version.h")
tmp="$out.tmp"
{
  cat <<HEAD
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Tapwright 99 $version help</title>
<style>
HEAD
  cat "$root/docs/help.css"
  echo "</style>"
  echo "</head>"
  echo "<body>"
  # --unsafe keeps the section anchors written as <a id="..."> in the headings.
  LC_ALL=C; for page in "$root"/docs/*.md; do cmark-gfm --unsafe -e table -e autolink "$page"; done
  echo "<p class=\"version\">Tapwright 99 version $version</p>"
  echo "</body>"
  echo "</html>"
} > "$tmp"
# A picture no longer in docs/images must not linger beside the help.
images="$(dirname "$out")/images"
rm -rf "$images"
mkdir -p "$images"
cp "$root"/docs/images/*.png "$images/"
mv "$tmp" "$out"
