"""What the Stage 2 interface, item, goggle-view, ending and elevator pictures share: the
folder they are written to, the facility's colours and a few drawn parts (bolts, glints,
soft shadows). The drawing helpers themselves are content_lib.svg's."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from content_lib.svg import *  # noqa: F401,F403  (R, C, E, L, PA, PG, PL, T, G, lgrad, rgrad, blur, ...)
from content_lib import svg as _svg

ART = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art", "stage2"))
writer = _svg.Writer(ART)

# The facility: cool steel and teal, with Stage 1's warm ink and amber for the interface.
P = dict(
    ink="#ece5d8", dark="#1b2233", amber="#e8a45c", amber2="#c9803a",
    steel="#b9c1c7", steel2="#8f989f", steel3="#dde2e5", steeld="#5d666d", gun="#3a4249", gund="#22282d",
    panel="#1d2536", panel2="#27324a", edge="#5b6478",
    hud="#4dffcc", hud2="#1f7a66", hud_back="#03100d", glow="#b8ffe4", cyan="#3fd0e0",
    red="#e0463c", redd="#8e231d", blue="#3b82e0", blued="#1d4c8c", orange="#f08a24", oranged="#9a4f0c",
    yellow="#f2c230", green="#34a853", greend="#1d6b33", purple="#9b59d0", pink="#f06aa6",
    white="#ffffff", paper="#f4f1e6", paper2="#e4dcc6", black="#111418",
    rubber="#2b2f36", rubber2="#41474f", skin="#e9bf98", glove="#e6e9ec", glove2="#b9c0c8",
    liquid="#2fb6d8", liquid2="#1a7fa6", sand="#e9d3a0", sea="#3aa3c9", sky="#9fd8f0",
)


def svg(name, w, h, body, desc="", defs=""):
    return writer.svg(name, w, h, body, desc, defs)


def glint(x, y, w, h, op=0.45, rx=None):
    """A soft white highlight band."""
    return R(x, y, w, h, "#ffffff", rx if rx is not None else min(w, h) / 2, op=op)


def bolt(cx, cy, r=6, fill="#9aa3aa"):
    return C(cx, cy, r, fill, "#4b535a", 1.5) + L(cx - r * 0.6, cy, cx + r * 0.6, cy, "#4b535a", 1.5)


def soft_shadow(cx, cy, rx, ry, op=0.28):
    return E(cx, cy, rx, ry, "#000", op=op)


def fit(body, w, h, pad=0.92, size=100):
    """A drawing made on a size x size grid, scaled to fit w x h and centred."""
    k = min(w, h) / size * pad
    return G(body, f"translate({(w - size * k) / 2:g} {(h - size * k) / 2:g}) scale({k:g})")
