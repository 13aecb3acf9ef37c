"""The clue album's pictures. The camera and album icons are one drawing, set on each stage's
own button plate in its own colours (the stage's ui script passes its pen, plate and inks);
the album's frames (thumbnail, pin, the pin's move and close buttons) are the same in every
stage and live in the shell's folder (written by tools/art_shell/main.py).

Every icon is drawn in a 100x100 box (origin top left, y down) and placed by `at()`.
"""
from content_lib import svg as _svg

# Where the album's shared pictures are, and their sizes (the scene builder sizes by them).
SHELL = "shell/album/"
THUMB_FRAME = (142, 240)      # a grid thumbnail: the picture (126x224) on a mat
THUMB_PICTURE = (126, 224)
PIN_FRAME = (308, 592)        # the pinned picture (288x512) with its bar of two buttons below
PIN_PICTURE = (288, 512)
PIN_PICTURE_Y = 30            # the picture's centre above the frame's centre
PIN_BAR_Y = -261              # the bar's centre below it
PIN_BUTTON = (72, 56)

MAT = "#f4ecdc"
MAT_EDGE = "#c9b89a"
SLOT = "#2a2118"
PANEL = "#1d2536"
PANEL_EDGE = "#5b6478"
ACCENT = "#e8a45c"
INK = "#ece5d8"


def at(pen, body, x, y, size):
    """A drawing made in the 100x100 box, scaled to `size` with its top left at (x, y)."""
    return pen.G(body, f"translate({x:g} {y:g}) scale({size / 100:g})")


def camera(pen, ink, lens, detail=None):
    """A compact camera seen from the front: body, viewfinder hump, shutter button, flash
    window and a ringed lens. `ink` draws the body's outline and the hump, `lens` fills the
    lens's glass; `detail` (default: the ink) the flash window and shutter button."""
    detail = detail or ink
    R, C, PG = pen.R, pen.C, pen.PG
    return (PG([(34, 34), (40, 24), (60, 24), (66, 34)], ink)
            + R(16, 33, 68, 46, "none", 9, ink, 5)
            + R(22, 28, 12, 6, detail, 2)
            + R(68, 40, 9, 6, detail, 2)
            + C(50, 56, 16, "none", ink, 5)
            + C(50, 56, 9, lens)
            + C(46.5, 52.5, 3, "#ffffff", op=0.7))


def album(pen, ink, photo, sky=None):
    """A small stack of photographs: one turned behind, the front one with a hill and a sun.
    `ink` draws the edges, `photo` fills the front picture, `sky` (default: ink) the sun."""
    sky = sky or ink
    R, C, PG, G = pen.R, pen.C, pen.PG, pen.G
    back = G(R(22, 20, 50, 60, "none", 5, ink, 4), "rotate(-12 47 50)")
    front = (R(32, 26, 50, 60, photo, 5, ink, 4.5)
             + PG([(36, 76), (50, 56), (60, 66), (68, 58), (78, 76)], ink)
             + C(68, 40, 6, sky))
    return back + front


# ---- the shared frames (shell/album/*) -------------------------------------------------

def thumb_frame(pen):
    w, h = THUMB_FRAME
    pw, ph = THUMB_PICTURE
    x, y = (w - pw) / 2, (h - ph) / 2
    return (pen.R(2, 4, w - 4, h - 4, "#000000", 8, op=0.35)
            + pen.R(1, 1, w - 4, h - 4, MAT, 8, MAT_EDGE, 2)
            + pen.R(x - 1, y - 1, pw + 2, ph + 2, SLOT, 2))


def pin_frame(pen):
    w, h = PIN_FRAME
    pw, ph = PIN_PICTURE
    top = h / 2 - PIN_PICTURE_Y - ph / 2
    bar = h / 2 - PIN_BAR_Y
    return (pen.R(3, 5, w - 6, h - 6, "#000000", 14, op=0.4)
            + pen.R(2, 2, w - 6, h - 6, PANEL, 14, ACCENT, 3)
            + pen.R((w - pw) / 2 - 1, top - 1, pw + 2, ph + 2, SLOT, 3)
            + pen.L(24, bar - 34, w - 24, bar - 34, PANEL_EDGE, 2))


def pin_button_plate(pen):
    w, h = PIN_BUTTON
    return pen.R(2, 2, w - 4, h - 4, "#2b3448", 12, "#8a93a6", 2.5)


def pin_move(pen):
    """Four arrows round a centre: the pin goes on to its next place."""
    w, h = PIN_BUTTON
    cx, cy = w / 2, h / 2
    s = ""
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        tip = (cx + dx * 19, cy + dy * 19)
        side = (dy, -dx)
        base = (cx + dx * 10, cy + dy * 10)
        s += pen.PG([tip, (base[0] + side[0] * 7, base[1] + side[1] * 7),
                     (base[0] - side[0] * 7, base[1] - side[1] * 7)], INK)
    return pin_button_plate(pen) + s + pen.C(cx, cy, 4, INK)


def pin_close(pen):
    w, h = PIN_BUTTON
    cx, cy = w / 2, h / 2
    return (pin_button_plate(pen) + pen.L(cx - 11, cy - 11, cx + 11, cy + 11, INK, 6)
            + pen.L(cx + 11, cy - 11, cx - 11, cy + 11, INK, 6))


def write_shared(writer, pen=_svg.PEN):
    """The album's frames, the same in every stage, into the shell's folder."""
    writer.svg("album/thumb_frame", *THUMB_FRAME, thumb_frame(pen),
               "the clue album's thumbnail: a mat round the picture's slot (126x224)")
    writer.svg("album/pin_frame", *PIN_FRAME, pin_frame(pen),
               "the picture pinned beside a lock: the picture's slot (288x512) and a bar for its two buttons")
    writer.svg("album/pin_move", *PIN_BUTTON, pin_move(pen), "the pin's move button: four arrows")
    writer.svg("album/pin_close", *PIN_BUTTON, pin_close(pen), "the pin's close button: a cross")
