# The remote room pictures' colours and marks, on the shared drawing helpers.
import math  # noqa: F401 (the drawing scripts use it)
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from content_lib import svg as _svg
from content_lib.svg import FONT, MONO, poly, polar, lgrad, rgrad, blur, to_pic  # noqa: F401

OUT = os.path.join(HERE, "..", "..", "content", "art", "remote_room")

# Colours. HUD line art is drawn white and tinted by the scene; HUD_TEAL is the tint the
# scene starts with, and the colour the previews use.
P = dict(
    hud="#4dffcc", hud_dim="#1f7a66", hud_back="#03100d", lcd="#e6f5ef", lcd_ink="#005c54",
    # the dark room: deep blue-black shapes, luminous paint
    d0="#05090c", d1="#0a1217", d2="#101c22", d3="#172830", d4="#22363e", dline="#2b4750",
    glow="#b8ffe4", glow2="#7dffc8",
    # the lit room
    wall="#9aa3a7", wall2="#8a9397", wall3="#b3babd", floor="#50585d", floor2="#454c51",
    steel="#b9c1c7", steel2="#8f989f", steel3="#dde2e5", steeld="#5d666d", dark="#2a3136",
    hazard="#e3b81f", ink="#1d2327", white="#ffffff", paper="#f4f1e6", cork="#b98d5a", cork2="#a57b4a",
    glass="#a9dbe2", liquid="#2f8f8c", liquid2="#1f6f6d",
    # the room's identification colours; each always goes with its own shape
    red="#e0463c", blue="#3b82e0", yellow="#f2c230", green="#34a853", purple="#9b59d0",
    orange="#f08a24", pink="#f06aa6", cyan="#3fd0e0",
)
# colour and shape pairs of the facility's marks
MARKS = dict(tri=("red", "triangle"), circ=("blue", "circle"), sq=("yellow", "square"), star=("green", "star"),
             dia=("purple", "diamond"), cross=("orange", "cross"), heart=("pink", "heart"), moon=("cyan", "moon"))

# The room's pictures centre their texts with dominant-baseline="central".
PEN = _svg.Pen(baseline="central")
R, C, E, L, PA, PG, PL, T, G = PEN.R, PEN.C, PEN.E, PEN.L, PEN.PA, PEN.PG, PEN.PL, PEN.T, PEN.G
star, shape, hatch, scan = PEN.star, PEN.shape, PEN.hatch, PEN.scan

WRITER = _svg.Writer(OUT)
svg, files = WRITER.svg, WRITER.files

# the layout sheet of the design document
SHEET = _svg.Layout()
VIEWS, spot, part, local = SHEET.views, SHEET.spot, SHEET.part, SHEET.local


def mark(key, cx, cy, r, outline="#10161a", sw=None, op=None):
    """A room mark (colour and shape together), with a dark outline so it reads on any ground."""
    col, kind = MARKS[key]
    return shape(kind, cx, cy, r, P[col], outline, sw if sw is not None else max(2, r * 0.16), op)
