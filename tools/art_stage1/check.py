# Renders every view of Stage 1 with its layout sheet over it to /tmp/chk (rsvg-convert):
# the items and close-up parts in place, tap areas outlined in magenta, other parts in cyan,
# the menu band shaded; contact sheets /tmp/chk1.png, /tmp/chk2.png where montage exists.
# Run from this folder after the drawing scripts: python3 check.py
import os

import main  # noqa: F401 (draws the pictures and fills the layout sheet)
from lib import VIEWS, OUT
from content_lib import preview  # lib has put tools/ on the path

WALLS = {"Wall %d" % k: "walls/wall%d.svg" % k for k in range(4)}


def picture(row):
    """Items anywhere and close-up parts are drawn in place."""
    kind, what = row[0], str(row[2])
    if "items/" in what or ("closeups/" in what and kind == "part"):
        return what.split(";")[0].strip()
    return None


def overlays():
    pngs = []
    for v, rows in VIEWS.items():
        f = WALLS.get(v) or f"closeups/{v.lower()}.svg"
        if not os.path.exists(os.path.join(OUT, f)):
            continue
        s = preview.Screen(OUT, "/tmp/chk", 720, 1080, origin=(360, 640))
        s.pic(f, 0, 100)
        preview.layout_overlay(s, rows, picture=picture, tap=lambda row: row[0] == "spot", area=lambda row: row[5:7])
        s.rect(0, 580, 720, 120, preview.BAND, 0.15)
        pngs.append(s.render(v.replace(" ", "_"), 220))
    preview.contact_sheets(pngs, "/tmp/chk", 8, 3, geometry="+2+2")
    return pngs


if __name__ == "__main__":
    print(len(overlays()))
