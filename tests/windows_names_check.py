#!/usr/bin/env python3
"""<windows.h> renames every function that has an ANSI and a wide form (CopyFile becomes
CopyFileA, ...). One of those names used for our own member, enumerator or function means one
thing in the units that include <windows.h> and another in the rest: two definitions of one
class or enum in one program. Fails naming each such identifier in the sources (comments and
string literals aside)."""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HEADERS = os.environ.get("MINGW_INCLUDE", "/usr/share/mingw-w64/include")
RENAMED = re.compile(r"^#define ([A-Za-z0-9_]+) __MINGW_NAME_AW\(\1\)", re.M)
STRIP = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
IDENTIFIER = re.compile(r"\b[A-Za-z_][A-Za-z0-9_]*\b")


def renamed_names():
    names = set()
    for name in os.listdir(HEADERS):
        if name.endswith(".h"):
            with open(os.path.join(HEADERS, name), encoding="latin-1") as f:
                names.update(RENAMED.findall(f.read()))
    return names


def main():
    if not os.path.isdir(HEADERS):
        print("SKIPPED: no mingw-w64 headers at %s" % HEADERS)
        return 77
    names = renamed_names()
    found = []
    for folder in ("src", "tools"):
        for directory, _, files in os.walk(os.path.join(ROOT, folder)):
            for file in files:
                if not file.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(directory, file)
                with open(path, encoding="latin-1") as f:
                    code = STRIP.sub(" ", f.read())
                for identifier in sorted(set(IDENTIFIER.findall(code)) & names):
                    found.append("%s: %s" % (os.path.relpath(path, ROOT), identifier))
    for line in found:
        print("identifier renamed by <windows.h>:", line)
    print("%d of our identifiers are among the %d names <windows.h> renames" % (len(found), len(names)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
