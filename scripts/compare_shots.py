#!/usr/bin/env python3
"""Compares two folders of window pictures and control lists made by tests/wine/shoot_windows.py.
  scripts/compare_shots.py OLD NEW [DIFFDIR]
Pairs the files by name; for each picture says whether it is identical, else how many pixels differ
and where (a bounding box), and writes a picture of the difference into DIFFDIR (default NEW/diff):
the new picture dimmed, the differing pixels red. Control lists that differ are shown as a unified
diff. Exits 1 when anything differs or is missing on one side. Needs ImageMagick's convert."""

import difflib
import os
import subprocess
import sys


def pixels(path):
    """(width, height, RGB bytes) of a picture."""
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True,
                          text=True, timeout=60).stdout.split()
    raw = subprocess.run(["convert", path, "-alpha", "off", "-depth", "8", "rgb:-"], check=True,
                         capture_output=True, timeout=60).stdout
    return int(size[0]), int(size[1]), raw


def write_difference(path, width, height, new, changed):
    dimmed = bytearray(b // 3 + 170 for b in new)
    for index in changed:
        dimmed[3 * index:3 * index + 3] = b"\xff\x00\x00"
    header = b"P6 %d %d 255\n" % (width, height)
    subprocess.run(["convert", "ppm:-", path], input=header + bytes(dimmed), check=True, timeout=60)


def compare_pictures(old_path, new_path, diff_path):
    """None when identical, else a line that says how they differ."""
    ow, oh, old = pixels(old_path)
    nw, nh, new = pixels(new_path)
    if (ow, oh) != (nw, nh):
        return "size %dx%d -> %dx%d" % (ow, oh, nw, nh)
    changed = [i for i in range(ow * oh) if old[3 * i:3 * i + 3] != new[3 * i:3 * i + 3]]
    if not changed:
        return None
    xs = [i % ow for i in changed]
    ys = [i // ow for i in changed]
    write_difference(diff_path, nw, nh, new, changed)
    return "%d of %d pixels differ, within x %d-%d y %d-%d (%s)" % (
        len(changed), ow * oh, min(xs), max(xs), min(ys), max(ys), os.path.basename(diff_path))


def compare_texts(old_path, new_path):
    with open(old_path, encoding="latin-1") as f:
        old = f.read().splitlines(keepends=True)
    with open(new_path, encoding="latin-1") as f:
        new = f.read().splitlines(keepends=True)
    return "".join(difflib.unified_diff(old, new, old_path, new_path, n=1))


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    old_dir, new_dir = argv[1], argv[2]
    diff_dir = argv[3] if len(argv) == 4 else os.path.join(new_dir, "diff")
    names = lambda folder: {n for n in os.listdir(folder) if n.endswith((".png", ".txt"))}
    old_names, new_names = names(old_dir), names(new_dir)
    identical, differing = [], []
    for name in sorted(old_names ^ new_names):
        print("only in %s: %s" % ("OLD" if name in old_names else "NEW", name))
        differing.append(name)
    for name in sorted(old_names & new_names):
        old_path, new_path = os.path.join(old_dir, name), os.path.join(new_dir, name)
        if name.endswith(".png"):
            os.makedirs(diff_dir, exist_ok=True)
            result = compare_pictures(old_path, new_path, os.path.join(diff_dir, name))
            if result is None:
                identical.append(name)
            else:
                differing.append(name)
                print("picture %s: %s" % (name, result))
        else:
            result = compare_texts(old_path, new_path)
            if not result:
                identical.append(name)
            else:
                differing.append(name)
                print("controls %s:\n%s" % (name, result))
    pictures = lambda found: len([n for n in found if n.endswith(".png")])
    print("pictures: %d identical, %d differing or unpaired; control lists: %d identical, %d differing or "
          "unpaired" % (pictures(identical), pictures(differing), len(identical) - pictures(identical),
                        len(differing) - pictures(differing)))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
