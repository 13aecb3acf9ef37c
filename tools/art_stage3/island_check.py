#!/usr/bin/env python3
"""Checks the island's pictures (content/art/stage3/{walls,closeups,parts}/): each is
well-formed SVG whose size matches its viewBox, no id is defined twice in one picture (a
second gradient or filter of the same id would silently repaint the first one's parts),
and every url(#id) it uses is defined in it.

Prints what is wrong and exits 1, or a summary and exits 0.
Run from anywhere: python3 tools/art_stage3/island_check.py
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

ART = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "stage3"))
FOLDERS = ("walls", "closeups", "parts")


def check(path):
    problems = []
    text = open(path, encoding="utf-8").read()
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        return ["not well-formed: %s" % e]
    w, h = root.get("width"), root.get("height")
    if root.get("viewBox") != "0 0 %s %s" % (w, h):
        problems.append("its size %sx%s is not its viewBox %s" % (w, h, root.get("viewBox")))
    ids = [el.get("id") for el in root.iter() if el.get("id")]
    for i in sorted({i for i in ids if ids.count(i) > 1}):
        problems.append("the id %s is defined %d times" % (i, ids.count(i)))
    for ref in sorted(set(re.findall(r"url\(#([^)]+)\)", text)) - set(ids)):
        problems.append("url(#%s) is used but never defined" % ref)
    return problems


def main():
    count, bad = 0, 0
    for folder in FOLDERS:
        d = os.path.join(ART, folder)
        for name in sorted(os.listdir(d)):
            if not name.endswith(".svg"):
                continue
            count += 1
            for p in check(os.path.join(d, name)):
                print("%s/%s: %s" % (folder, name, p))
                bad += 1
    if bad:
        print("%d problems" % bad)
        return 1
    print("%d island pictures; no problems" % count)
    return 0


if __name__ == "__main__":
    sys.exit(main())
