#!/usr/bin/env python3
"""Checks the pictures of Stage 2's rooms (content/art/stage2/{walls,closeups,parts}): each
is well-formed SVG with a size, every gradient, filter or clip it refers to (url(#id)) is
defined in it, and view pictures are 720x1080. A missing definition makes the renderer
drop the shape or the picture without a word, so it is looked for here.

Prints what is wrong and exits 1, or a summary and exits 0.
Run from anywhere: python3 tools/art_stage2/rooms_check.py
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art", "stage2"))
FOLDERS = ("walls", "closeups", "parts")
VIEW_SIZE = ("720", "1080")


def check_file(path, folder):
    problems = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return ["%s: not well-formed SVG (%s)" % (path, e)]
    size = (root.get("width"), root.get("height"))
    if None in size:
        problems.append("%s: no width or height" % path)
    if folder in ("walls", "closeups") and size != VIEW_SIZE:
        problems.append("%s: a view picture is %sx%s, not 720x1080" % (path, *size))
    defined = {el.get("id") for el in root.iter() if el.get("id")}
    with open(path, encoding="utf-8") as f:
        used = set(re.findall(r"url\(#([^)]+)\)", f.read()))
    for ref in sorted(used - defined):
        problems.append("%s: refers to #%s, which it does not define" % (path, ref))
    return problems


def main():
    problems, count = [], 0
    for folder in FOLDERS:
        d = os.path.join(ART, folder)
        for name in sorted(os.listdir(d)) if os.path.isdir(d) else []:
            if name.endswith(".svg"):
                count += 1
                problems += check_file(os.path.join(d, name), folder)
    if not count:
        problems.append("no pictures under %s" % ART)
    if problems:
        print("\n".join(problems))
        return 1
    print("Stage 2 room pictures: %d files, no problems" % count)
    return 0


if __name__ == "__main__":
    sys.exit(main())
