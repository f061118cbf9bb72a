#!/usr/bin/env python3
"""The built help page as a browser shows it: headless Chromium loads TAPWRITE.HTM, its DOM must hold
real tables (no Markdown "|---|" left as text), a section for every keyword the program opens the
help at (read from the program's own keyword table), a target for every link inside the page and
every picture it names; a screenshot of the page is kept in WORKDIR. The tutorial TWTUT.PDF built
beside it must be a PDF document of several pages.
Usage: help_page_check.py TAPWRITE.HTM WORKDIR   (exit 77 when the help is not built)"""

import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHROMIUM = os.path.join(ROOT, "scripts", "chromium.sh")


def program_keywords():
    """The keywords of HelpKeywords() in src/core/help_file.cpp, the contents ("") among them."""
    with open(os.path.join(ROOT, "src", "core", "help_file.cpp"), encoding="latin-1") as f:
        source = f.read()
    table = re.search(r"HelpKeywords\(\)\s*\{.*?=\s*\{(.*?)\};", source, re.S)
    if not table:
        sys.exit("help_page_check: no keyword table in src/core/help_file.cpp")
    return re.findall(r'"([^"]*)"', table.group(1))


def anchor(keyword):
    """The section id of a keyword, as the program makes it: lower case, other runs one "-"."""
    words = re.findall(r"[A-Za-z0-9]+", keyword)
    return "-".join(w.lower() for w in words) or "contents"


def chromium(*args):
    done = subprocess.run([CHROMIUM, *args], capture_output=True, text=True, timeout=90)
    if done.returncode != 0:
        sys.exit("help_page_check: chromium failed: " + done.stderr[-2000:])
    return done.stdout


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if not os.path.exists(page):
        print("the help is not built: " + page)
        return 77
    os.makedirs(work, exist_ok=True)
    url = "file://" + page
    dom = chromium("--dump-dom", url)
    shot = os.path.join(work, "help-page.png")
    if os.path.exists(shot):
        os.remove(shot)
    chromium("--hide-scrollbars", "--window-size=1100,2400", "--screenshot=" + shot, url)

    faults = []
    if "<table" not in dom:
        faults.append("no table in the page")
    for raw in re.findall(r"[^\n]*\|\s*:?-{3,}[^\n]*", dom):
        faults.append("a table left as text: " + raw.strip()[:80])
    ids = set(re.findall(r'\sid="([^"]+)"', dom))
    keywords = program_keywords()
    for keyword in keywords:
        if anchor(keyword) not in ids:
            faults.append('no section for the help keyword "%s" (id "%s")' % (keyword, anchor(keyword)))
    for target in sorted(set(re.findall(r'href="#([^"]+)"', dom))):
        if target not in ids:
            faults.append("a link to a missing section #" + target)
    for source in sorted(set(re.findall(r'<img[^>]*\ssrc="([^"]+)"', dom))):
        if not os.path.isfile(os.path.join(os.path.dirname(page), source)):
            faults.append("a missing picture " + source)
    if not os.path.exists(shot):
        faults.append("no screenshot of the page")
    else:
        # A page that did not draw is one colour; the help's text, tables and pictures are many.
        colours = subprocess.run(["identify", "-format", "%k", shot], capture_output=True, text=True, timeout=60)
        if colours.returncode != 0 or int(colours.stdout.strip() or 0) < 16:
            faults.append("the screenshot shows an empty page (%s colours)" % colours.stdout.strip())

    # The tutorial the Help menu opens, built beside the help: a PDF document of several pages.
    tutorial = os.path.join(os.path.dirname(page), "TWTUT.PDF")
    if not os.path.isfile(tutorial):
        faults.append("no TWTUT.PDF beside the help")
    else:
        with open(tutorial, "rb") as f:
            pdf = f.read()
        pages = len(re.findall(rb"/Type\s*/Page[^s]", pdf))
        if not pdf.startswith(b"%PDF-") or pages < 3:
            faults.append("TWTUT.PDF is not the guide (%d pages)" % pages)

    for fault in faults:
        print("FAULT: " + fault)
    print("%d keywords, %d sections, screenshot %s" % (len(keywords), len(ids), shot))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
