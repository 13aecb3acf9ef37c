"""Colours and small drawing helpers for the island's interface, item, movie and ending
pictures (content/art/stage3/{ui,items,movies,ending}).

Drawings are made in a 100x100 box (origin top left, y down) so that one drawing serves
the item-box icon and the large picture. Each picture that needs shading carries its own
gradients inline; ids only need to be unique inside one file.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from content_lib.svg import (Writer, R, C, E, L, PA, PG, PL, T, G, lgrad, rgrad, blur, poly, polar,  # noqa: E402,F401
                             shape, shadow, FONT)

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art", "stage3"))
writer = Writer(OUT)

# Stage 1's warm interface colours, with the island's own: sand, sea, sky, palm and sun.
P = dict(
    ink="#33261b", white="#ffffff", paper="#f6f0e2", cream="#fff6dc",
    wood="#a8733f", wood2="#8c5b30", woodd="#5f3d22", woodl="#c99a63",
    metal="#b9bec6", metald="#6f7680", metall="#eef1f4", steel="#8c949e",
    brass="#c9a046", brassd="#8a6a22", gold="#e6bd3a", goldl="#fff0a8", goldd="#a8841c",
    red="#d0453b", redd="#8e241d", redl="#ff8a7a", green="#3d9a57", greend="#1f5a31", greenl="#9cf0b0",
    blue="#3b78cc", orange="#e48a2e", yellow="#f2c230", yellowd="#b5861a",
    sand="#ecd7a4", sand2="#d9bd84", sea="#2f9fc4", sea2="#1d6f96", sead="#104a6b", sky="#9fd8ef", skyl="#e4f6fb",
    palm="#3f8f4a", palmd="#27643a", rock="#7d7a74", rockd="#4f4c48", rockl="#aaa59c",
    night="#1b2233", panel="#1d2536", accent="#e8a45c",
    # the beacon's orange body, the scope's dark metal (as the island draws them lying about)
    bcn_l="#ffb066", bcn="#f08a24", bcn_d="#b5561a", bcn_edge="#8a3a10", bcn_ink="#6a2e08",
    gun_l="#7a8694", gun="#3a434e", gun_d="#161b21", gun_edge="#0e1216",
)


def defs(*items):
    return "<defs>" + "".join(items) + "</defs>"


def fit(body, w, h, pad=0.92, box=100):
    """Scales a drawing made in a box x box square into the middle of a w x h picture."""
    k = min(w, h) / box * pad
    return G(body, f"translate({(w - box * k) / 2:g} {(h - box * k) / 2:g}) scale({k:g})")


def gloss(x, y, w, h, rx=0, op=0.35):
    """A soft white highlight band along the top of a shape."""
    return R(x, y, w, h, "#ffffff", rx, op=op)


def svg(name, w, h, body, desc=""):
    return writer.svg(name, w, h, body, desc)
