"""The island pictures' colours, marks and placing helpers, on the shared drawing library.

The island's pictures go to content/art/stage3/{walls,closeups,parts}/ (the root scene's
pictures, drawn by ui*.py, items*.py, movies.py and ending.py, share the folder).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from content_lib import svg as _svg  # noqa: E402
from content_lib import outdoor  # noqa: E402,F401
from content_lib.svg import (C, E, G, L, PA, PG, PL, R, T, lgrad, rgrad, shape, star, polar, poly,  # noqa: E402,F401
                             MONO, FONT)
from content_lib.outdoor import defs, soft, blurred, soft_shadow, shade  # noqa: E402,F401
import island_layout as LAY  # noqa: E402,F401

OUT = os.path.join(HERE, "..", "..", "content", "art", "stage3")
WRITER = _svg.Writer(OUT)
svg = WRITER.svg

VIEW_W, VIEW_H = 720, 1080

# The symbols of the island's locks; each always has its own colour and shape.
MARK_COLOUR = {"circle": "#2f7de1", "triangle": "#e0463c", "square": "#f2c230", "star": "#2fa84f"}
INK = "#2a2118"
BRASS = "#c9a24a"
IRON = "#3d4347"


def vp(cx, cy):
    """View coordinates to view-picture coordinates."""
    return cx + 360, 640 - cy


def box_rect(b):
    """(cx, cy, w, h) in view coordinates to (x, y, w, h) in the picture."""
    cx, cy, w, h = b
    x, y = vp(cx - w / 2, cy + h / 2)
    return x, y, w, h


def mark(kind, cx, cy, r, outline="#1a1410"):
    """A lock symbol in its colour with a dark outline, so it reads on any ground."""
    return shape(kind, cx, cy, r, MARK_COLOUR[kind], outline, max(2, r * 0.14))


def plate(x, y, w, h, fill="#d9cfb8", edge="#6b5a3e", rx=10, id=None):
    """A fixed plate with a soft drop shadow and a lit top edge."""
    sid = id or "pl%d%d" % (int(x), int(y))
    return (blurred(R(x + 6, y + 10, w, h, "#000", rx, op=0.35), sid, 6)
            + R(x, y, w, h, fill, rx, edge, 3) + R(x + 4, y + 4, w - 8, 6, "#ffffff", 3, op=0.35))


def wood_box(x, y, w, h, id, col="#8b5e34"):
    """A weathered wooden box body with corner irons and a soft shadow."""
    s = blurred(R(x + 8, y + 10, w - 10, h - 14, "#000", 12, op=0.45), id + "sh", 5)
    s += defs(lgrad(id, [(0, shade(col, 30)), (1, shade(col, -30))]))
    s += R(x, y, w, h, f"url(#{id})", 12, "#3f2813", 4)
    for k in range(1, 5):
        s += L(x + 10, y + h * k / 5, x + w - 10, y + h * k / 5, "#5a3a1c", 2, op=0.5)
    k = min(18, w / 9)
    for cx, cy in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)):
        s += R(cx - k, cy - k, 2 * k, 2 * k, IRON, k / 3.5, "#1d2124", 2) + C(cx, cy, k / 4.5, "#8a9096")
    return s


def iron_box(x, y, w, h, id, col="#596066"):
    s = blurred(R(x + 8, y + 14, w, h, "#000", 10, op=0.45), id + "sh", 9)
    s += defs(lgrad(id, [(0, shade(col, 40)), (1, shade(col, -30))]))
    s += R(x, y, w, h, f"url(#{id})", 10, "#1f2326", 4)
    for k in range(3):
        s += R(x + 12, y + 14 + k * (h - 28) / 2, w - 24, 4, "#8b3f1d", 2, op=0.35)
    for cx, cy in ((x + 16, y + 16), (x + w - 16, y + 16), (x + 16, y + h - 16), (x + w - 16, y + h - 16)):
        s += C(cx, cy, 6, "#b6bcc1", "#1f2326", 1.5)
    return s


def compartment_door(x, y, w, h, id, col="#7a5230", knob=True):
    """A closed compartment door on top of a box: frame, panel, hinges and a catch."""
    s = R(x, y, w, h, shade(col, -25), 8, "#3a2410", 3)
    s += defs(lgrad(id, [(0, shade(col, 25)), (1, shade(col, -15))]))
    s += R(x + 10, y + 10, w - 20, h - 20, f"url(#{id})", 6, "#3a2410", 2)
    s += R(x + 18, y + 16, w - 36, 5, "#ffffff", 2, op=0.25)
    for hy in (y + 24, y + h - 40):
        s += R(x - 6, hy, 18, 16, IRON, 3)
    if knob:
        s += R(x + w - 40, y + h / 2 - 20, 20, 40, BRASS, 4, "#6b5320", 2)
    return s


def open_compartment(x, y, w, h, id, col="#7a5230"):
    """The same compartment with its door swung out to the left: a dark inside, the door
    leaf seen edge-on beside the frame."""
    s = R(x, y, w, h, shade(col, -25), 8, "#3a2410", 3)
    s += defs(lgrad(id, [(0, "#1a100a"), (1, "#3b2614")]))
    s += R(x + 10, y + 10, w - 20, h - 20, f"url(#{id})", 6)
    s += R(x + 10, y + h - 34, w - 20, 24, "#4b3018", 4)
    s += PG([(x - 4, y + 6), (x - 58, y - 18), (x - 58, y + h + 18), (x - 4, y + h - 6)], shade(col, 10), "#3a2410", 3)
    s += R(x - 52, y + h / 2 - 18, 14, 36, BRASS, 3)
    return s


def glint(cx, cy, r=10, op=0.85):
    return (PG([(cx, cy - r * 2), (cx + r * 0.4, cy), (cx, cy + r * 2), (cx - r * 0.4, cy)], "#ffffff", op=op)
            + PG([(cx - r * 2, cy), (cx, cy + r * 0.4), (cx + r * 2, cy), (cx, cy - r * 0.4)], "#ffffff", op=op))


def label(x, y, s, size, fill=INK, **kw):
    return T(x, y, s, size, fill, **kw)
