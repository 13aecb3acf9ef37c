#!/usr/bin/env python3
"""A look at Stage 2's rooms without the game: every view of content/scenes/Stage2/room*.json
put together from its pictures as the scene starts (hidden objects and clear pictures left
out), tap areas outlined in magenta, written as PNGs and contact sheets.

    python3 tools/art_stage2/rooms_preview.py [OUT_DIR]      (default /tmp/stage2_rooms)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from content_lib import preview, scene  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "content", "art")


def views(objects):
    """Every view (an object with a "<name>_Picture" child) with its canvas position."""
    out = []

    def walk(o, x, y, s):
        x, y = x + o.pos[0] * s, y + o.pos[1] * s
        if any(c.name == o.name + "_Picture" for c in o.children):
            out.append((o, x, y))
        for c in o.children:
            walk(c, x, y, s)

    for o in objects:
        walk(o, 0, 0, 1)
    return out


def draw(screen, o, x, y, s, top=False):
    """o and its shown children, o's centre at view (x, y); a nested view is drawn on its own."""
    if not top and (not o.active() or any(c.name == o.name + "_Picture" for c in o.children)):
        return
    im = o.image()
    if im and im.get("sprite") and o.alpha() > 0:
        size = im.get("size")
        w, h = (size[0] * s, size[1] * s) if size else (None, None)
        tint = im.get("color") if isinstance(im.get("color"), list) and im["color"][:3] != [1, 1, 1] else None
        screen.pic(im["sprite"] + ".svg", x, y, w, h, tint=tint)
    t = o.data.get("text")
    if t:
        col = t.get("color", "#ffffff")
        rgba = [int(col[1:3], 16) / 255, int(col[3:5], 16) / 255, int(col[5:7], 16) / 255, 1] if isinstance(col, str) else col
        screen.text(x, y, t["text"], t.get("size", 32) * s, rgba)
    for c in o.children:
        sc = c.data.get("scale")
        s2 = s * (sc[0] if isinstance(sc, list) else 1)
        draw(screen, c, x + c.pos[0] * s, y + c.pos[1] * s, s2)


def taps(screen, o, x, y, s, top=True):
    if not top and (not o.active() or any(c.name == o.name + "_Picture" for c in o.children)):
        return
    b = o.button()
    if b and "area" in b:
        screen.box(x, y, b["area"][0] * s, b["area"][1] * s, sw=2)
    for c in o.children:
        sc = c.data.get("scale")
        s2 = s * (sc[0] if isinstance(sc, list) else 1)
        taps(screen, c, x + c.pos[0] * s, y + c.pos[1] * s, s2, False)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/stage2_rooms"
    objects = scene.read_objects(os.path.join(ROOT, "content", "scenes"), "Stage2/room.json", [])
    pngs = []
    for v, x, y in views(objects):
        if v.name.endswith("_Copy"):
            continue
        s = preview.Screen(ART, out)
        draw(s, v, 0, 0, 1, top=True)
        taps(s, v, 0, 0, 1)
        s.rect(0, 580, 720, 120, "#ff0000", op=0.15)
        pngs.append(s.render(v.name, 240))
    preview.contact_sheets(pngs, os.path.join(out, "sheet"), columns=8, rows=2)
    print("%d views in %s" % (len(pngs), out))


if __name__ == "__main__":
    main()
