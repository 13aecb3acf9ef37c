# The Stage 1 pictures' colours and symbol shapes, on the shared drawing helpers.
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from content_lib import svg as _svg
from content_lib.svg import FONT, poly, grad  # noqa: F401 (the drawing scripts use them)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "stage1")
P = dict(
    wall="#e6d8bd", wall2="#d8c7a6", wallsh="#cbb894", ceil="#d2c09f", trim="#8a6240",
    floor="#8b5e3c", floor2="#7a5033", wood="#a8733f", wood2="#8c5b30", woodd="#5f3d22", woodl="#c99a63",
    metal="#b9bec6", metald="#7d838d", metall="#e3e6ea", brass="#c9a046", brassd="#94722a", gold="#e6bd3a", goldd="#a8841c",
    ink="#33261b", paper="#f6f0e2", paper2="#ece2cc", red="#d0453b", green="#3d9a57", blue="#3b78cc",
    yellow="#e8c237", purple="#8a5bc0", navy="#26324f", navy2="#1b2438", sun="#fff2b8", white="#ffffff",
    black="#15171c", fridge="#eef0f0", fridge2="#d7dbdd", teal="#2f8f8f", orange="#e48a2e", grey="#8d8d8d")

# Stage 1's pictures were written with " />" closing rects, circles, lines and paths, paths
# without round caps and groups without a trailing space; its pen keeps them so.
PEN = _svg.Pen(spaced_ends=("rect", "circle", "line", "path"), path_caps=False, spaced_groups=False)
R, C, E, L, PA, PG, T, G = PEN.R, PEN.C, PEN.E, PEN.L, PEN.PA, PEN.PG, PEN.T, PEN.G
star, arrow, shadow = PEN.star, PEN.arrow, PEN.shadow

WRITER = _svg.Writer(OUT)
svg, files = WRITER.svg, WRITER.files

# the layout sheet of the design document
SHEET = _svg.Layout()
VIEWS, spot, part, local = SHEET.views, SHEET.spot, SHEET.part, SHEET.local


def shape(kind, cx, cy, r, fill, st=None, sw=0):
    """Symbol shapes used on clues and locks."""
    if kind == "circle": return C(cx, cy, r * 0.9, fill, st, sw)
    if kind == "ring": return C(cx, cy, r * 0.8, "none", fill, r * 0.28)
    if kind == "triangle": return PG(poly(3, cx, cy + r * 0.15, r * 1.05), fill, st, sw)
    if kind == "square": return R(cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, fill, 0, st, sw)
    if kind == "diamond": return PG([(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)], fill, st, sw)
    if kind == "pentagon": return PG(poly(5, cx, cy + r * 0.05, r), fill, st, sw)
    if kind == "hexagon": return PG(poly(6, cx, cy, r, 0), fill, st, sw)
    if kind == "star": return star(cx, cy, r, fill, st, sw)
    if kind == "sun":
        s = "".join(L(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a), fill, r * 0.16)
                    for a in [math.radians(45 * i) for i in range(8)])
        return s + C(cx, cy, r * 0.45, fill)
    if kind == "moon":
        return PA(f"M{cx + r*0.3:g} {cy - r*0.85:g} A{r*0.9:g} {r*0.9:g} 0 1 0 {cx + r*0.3:g} {cy + r*0.85:g} "
                  f"A{r*1.1:g} {r*1.1:g} 0 0 1 {cx + r*0.3:g} {cy - r*0.85:g} Z", fill, st, sw)
    raise ValueError(kind)


_backdrops = [0]


def backdrop(colour, floor=None, floor_y=None):
    """The room behind a close-up: the wall (or the inside of a piece of furniture) in
    `colour`, lit from the ceiling and sinking into shade at the edges, and when `floor` is
    given the floor or table top it stands on from `floor_y` down, with grain and the dark
    line where the two meet. Drawn first, so the shading never falls on the thing itself."""
    _backdrops[0] += 1
    n = f"bd{_backdrops[0]}"
    d = (f'<radialGradient id="{n}l" cx="360" cy="-60" r="860" gradientUnits="userSpaceOnUse">'
         '<stop offset="0" stop-color="#fff8e6" stop-opacity="0.32"/><stop offset="1" stop-color="#fff8e6" stop-opacity="0"/></radialGradient>'
         f'<radialGradient id="{n}v" cx="0.5" cy="0.45" r="0.78"><stop offset="0.55" stop-color="#000" stop-opacity="0"/>'
         '<stop offset="1" stop-color="#000" stop-opacity="0.42"/></radialGradient>')
    s = R(0, 0, 720, 1080, colour) + R(0, 0, 720, 1080, f"url(#{n}l)")
    if floor is not None:
        h = 1080 - floor_y
        d += _svg.lgrad(n + "f", [(0, "#000", 0.28), (0.35, "#000", 0.05), (1, "#fff", 0.06)])
        s += R(0, floor_y, 720, h, floor) + R(0, floor_y, 720, h, f"url(#{n}f)")
        for k in range(1, 5):
            y = floor_y + h * (k / 5) ** 1.3
            s += PA(f"M0 {y:g} q180 {-4 - k:g} 360 0 t360 0", "none", "#000", 1.2, op=0.16)
        s += R(0, floor_y, 720, 3, "#fff", op=0.18) + R(0, floor_y - 8, 720, 8, "#000", op=0.12)
    s += R(0, 0, 720, 1080, f"url(#{n}v)")
    return "<defs>" + d + "</defs>" + s


NUMPAD_KEYS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "0", "E"]


def numpad_key(k):
    """One key of the chest's keypad, 120x96: C red, E (enter) green, the digits slate."""
    col = {"C": "#b8483e", "E": "#3d9a57"}.get(k, "#59616b")
    return R(4, 4, 112, 88, col, 14, "#1f2327", 4) + T(60, 48, {"C": "C", "E": "↵"}.get(k, k), 52, P["white"])
