#!/usr/bin/env bash
# Builds the help file TAPWRITE.HTM from the user documentation in docs/ (Markdown, in file
# name order) with cmark. Usage: build_help.sh OUTPUT.HTM
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: build_help.sh OUTPUT.HTM}
command -v cmark >/dev/null || { echo "build_help.sh: cmark is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
version=$(sed -n 's/^#define TPW_VERSION_TEXT "\(.*\)"/\1/p' "$root/src/core/version.h")
tmp="$out.tmp"
{
  cat <<HEAD
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="windows-1252">
<title>Tapwright 99 $version help</title>
<style>
body { font-family: Segoe UI, Arial, sans-serif; max-width: 50em; margin: 1em auto; padding: 0 1em; line-height: 1.45; }
table { border-collapse: collapse; } td, th { border: 1px solid #bbb; padding: 0.2em 0.5em; vertical-align: top; }
code { background: #f2f2f2; } h2 { border-top: 1px solid #ccc; padding-top: 0.6em; }
:target { background: #fff6c8; }
</style>
</head>
<body>
HEAD
  # --unsafe keeps the section anchors written as <a id="..."> in the headings.
  LC_ALL=C; for page in "$root"/docs/*.md; do cmark --unsafe "$page"; done
  echo "<p><small>Tapwright 99 version $version</small></p>"
  echo "</body>"
  echo "</html>"
} > "$tmp"
mv "$tmp" "$out"
