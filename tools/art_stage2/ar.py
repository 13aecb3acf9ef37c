"""The goggle's view: its tinted frame with scan lines, the status bar, the close button,
the CLEAR banner, and every picture the goggle reveals, drawn as thin cyan light on a dark
translucent ground. What the pictures show is fixed by content/design/stage2.md; where
they sit is ar_layout.py."""
import math

from ui_lib import *
import ar_layout as lay

HUD, HUD2, GLOW, BACK = "#4dffcc", "#1f7a66", "#b8ffe4", "#03100d"
DEFS = "".join([
    rgrad("tint", [(0, "#0a3a34", 0.30), (0.7, "#052420", 0.45), (1, "#020c0b", 0.70)], 0.5, 0.5, 0.75),
    rgrad("glowdot", [(0, "#ffffff"), (0.35, "#b8ffe4", 0.9), (1, "#4dffcc", 0)]),
    rgrad("redglow", [(0, "#ffffff"), (0.35, "#ff9a8a", 0.9), (1, "#e0463c", 0)]),
    lgrad("holo", [(0, "#0b2f2a", 0.97), (1, "#041512", 0.98)]),
    rgrad("greenbtn", [(0, "#d8ffe0"), (0.45, "#34c06a"), (1, "#0d5a2c")], 0.45, 0.4, 0.6),
    blur("soft", 3),
])


def a(name, w, h, body, desc):
    svg("ar/" + name, w, h, body, desc, DEFS)


def holo_panel(w, h, title=None, rx=18):
    """A dark translucent plate with a cyan edge, corner ticks and an optional header."""
    s = R(3, 3, w - 6, h - 6, "url(#holo)", rx, HUD, 2.5) + R(10, 10, w - 20, h - 20, "none", rx - 6, HUD, 1, op=0.35)
    for x, y, dx, dy in ((12, 12, 1, 1), (w - 12, 12, -1, 1), (12, h - 12, 1, -1), (w - 12, h - 12, -1, -1)):
        s += PL([(x, y + dy * 26), (x, y), (x + dx * 26, y)], GLOW, 4)
    if title:
        s += R(w / 2 - 150, 22, 300, 44, "#000", 8, op=0.35) + T(w / 2, 44, title, 28, GLOW, font=MONO)
    return s


def symbol(kind, cx, cy, r, col, sw=None):
    """The goggle's symbols, drawn as glowing shapes."""
    sw = sw or r * 0.22
    if kind == "spark":
        pts = []
        for i in range(8):
            rr = r if i % 2 == 0 else r * 0.32
            ang = math.radians(-90 + 45 * i)
            pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
        return PG(pts, col)
    if kind == "down":
        return PG(poly(3, cx, cy - r * 0.16, r * 1.04, 90), col)
    if kind == "plus":
        a_, b = r * 0.3, r * 0.95
        return R(cx - a_, cy - b, 2 * a_, 2 * b, col, 3) + R(cx - b, cy - a_, 2 * b, 2 * a_, col, 3)
    if kind == "triangle_outline":
        return PG(poly(3, cx, cy + r * 0.16, r * 1.04), "none", col, sw)
    if kind == "x":
        d = r * 0.72
        return L(cx - d, cy - d, cx + d, cy + d, col, sw * 1.4) + L(cx + d, cy - d, cx - d, cy + d, col, sw * 1.4)
    if kind == "ring":
        return C(cx, cy, r * 0.75, "none", col, sw * 1.3)
    return shape(kind, cx, cy, r, col)


def goggle_mark(cx, cy, k=1.0, col="#ffffff"):
    """The printed goggle pictogram: a rounded rectangle with two lenses."""
    return (R(cx - 26 * k, cy - 13 * k, 52 * k, 26 * k, col, 12 * k) + C(cx - 12 * k, cy, 7.5 * k, "#0b2f2a")
            + C(cx + 12 * k, cy, 7.5 * k, "#0b2f2a"))


def hexagon(cx, cy, r):
    return poly(6, cx, cy, r, 0)


def build():
    # ---- the frame ----
    a("tint", 720, 1280, R(0, 0, 720, 1280, "url(#tint)"), "the goggle's tint over the whole screen (ArDispSozai[0])")
    lines = "".join(R(0, y, 720, 2, "#b8ffe4", op=0.07) for y in range(0, 1280, 6))
    grid = "".join(L(x, 0, x, 1280, HUD, 1, op=0.05) for x in range(0, 721, 60)) + "".join(
        L(0, y, 720, y, HUD, 1, op=0.05) for y in range(0, 1281, 60))
    a("scanlines", 720, 1280, lines + grid, "scan lines and a faint grid (ArDispSozai[1])")
    f = ""
    # corner brackets, kept above the item box and clear of the banner's corner
    for x, y, dx, dy in ((24, 96, 1, 1), (696, 96, -1, 1), (24, 1060, 1, -1), (696, 1060, -1, -1)):
        f += PL([(x, y + dy * 90), (x, y), (x + dx * 90, y)], HUD, 6) + PL([(x + dx * 12, y + dy * 60), (x + dx * 12, y + dy * 12), (x + dx * 60, y + dy * 12)], GLOW, 2, op=0.6)
    for k in range(9):
        y = 300 + k * 60
        f += L(24, y, 24 + (16 if k % 2 else 8), y, HUD, 2, op=0.7) + L(696, y, 696 - (16 if k % 2 else 8), y, HUD, 2, op=0.7)
    f += C(360, 640, 36, "none", HUD, 1.5, op=0.35) + L(360, 590, 360, 610, HUD, 2, op=0.4) + L(360, 670, 360, 690, HUD, 2, op=0.4)
    f += L(310, 640, 330, 640, HUD, 2, op=0.4) + L(390, 640, 410, 640, HUD, 2, op=0.4)
    a("frame", 720, 1280, f, "the goggle's frame: corner brackets, side ticks, a faint reticle (ArDispSozai[2])")
    # The bar keeps to the top left: the album's camera and album buttons stand at the top
    # right of the goggle's view as of every view.
    bar = (R(1, 1, 298, 62, "#03100d", 12, HUD, 2, op=0.9) + C(24, 32, 8, "#e0463c") + T(40, 32, "AR", 22, GLOW, "start", font=MONO)
           + T(82, 32, "GOGGLE VISION", 19, GLOW, "start", font=MONO)
           + "".join(R(252 + i * 11, 20, 7, 24, HUD, 2, op=0.4 + 0.15 * i) for i in range(4)))
    a("status_bar", 300, 64, bar, "the goggle's status bar at the top left of the view (ArDispSozai[3], at (-190, 560))")
    vig = rgrad("vg", [(0, "#000", 0), (0.7, "#000", 0), (1, "#000", 0.55)], 0.5, 0.5, 0.72)
    svg("ar/vignette", 720, 1280, R(0, 0, 720, 1280, "url(#vg)"), "the lens's dark rim (ArDispSozai[4])", vig)
    a("close", 100, 100, C(50, 50, 44, "#03100d", HUD, 3, op=0.92) + L(32, 32, 68, 68, "#ffffff", 8) + L(68, 32, 32, 68, "#ffffff", 8),
      "close button of the goggle's view")
    a("clear_frame", 560, 120, R(4, 4, 552, 112, "#03100d", 16, HUD, 4, op=0.9) + R(14, 14, 532, 92, "none", 10, GLOW, 1.5, op=0.6),
      "the CLEAR banner's frame (its text is AR_ItemTextContent)")

    # ---- the six-pad ----
    panel = holo_panel(440, 600, "WHITE PANEL")
    # the pad's outline round the keys, centred where the keys' centre is
    panel += PG(hexagon(220, 300 - (lay.PAD_CENTRE[1] - lay.PAD_BASE[1]), 205), "none", HUD, 1.5, op=0.4)
    a("pad_panel", 440, 600, panel, "the white panel's pad seen through the goggle: header and frame")
    for i, kind in enumerate(lay.PAD_SYMBOLS):
        key = PG(hexagon(62, 62, 58), "#0b2f2a", HUD, 3, op=0.95) + PG(hexagon(62, 62, 48), "none", HUD, 1, op=0.4)
        key += symbol(kind, 62, 62, 26, GLOW)
        a(f"pad_key_{i}", 124, 124, key, f"six-pad key {i}: {kind}")
        a(f"pad_symbol_{i}", 130, 130, C(65, 65, 62, "url(#glowdot)", op=0.35) + symbol(kind, 65, 65, 46, "#ffffff"),
          f"the pad's display showing key {i}'s symbol ({kind})")

    # ---- the white box ----
    a("whitebox_panel", 440, 380, holo_panel(440, 380, "WHITE BOX"), "the white box's face through the goggle")
    for i, (kind, col) in enumerate(lay.WHITEBOX_SYMBOLS):
        key = C(65, 65, 60, "#0b2f2a", HUD, 3, op=0.95) + C(65, 65, 50, "none", col, 2, op=0.5) + symbol(kind, 65, 65, 34, col, 8)
        a(f"whitebox_key_{i}", 130, 130, key, f"white box key {i}: {kind}")

    # ---- the hatch lock ----
    a("hatch_panel", 440, 390, holo_panel(440, 390, "HATCH LOCK") + goggle_mark(384, 44, 0.8, GLOW),
      "the glovebox hatch's lock through the goggle")
    a("hatch_window", 110, 130, R(3, 3, 104, 124, "#020a09", 12, HUD, 3) + PA("M10 20 L55 8 L100 20", "none", HUD, 2, op=0.4)
      + PA("M10 110 L55 122 L100 110", "none", HUD, 2, op=0.4), "a digit window of the hatch lock (tap to turn)")
    a("hatch_button", 120, 120, C(60, 60, 54, "url(#greenbtn)", "#b8ffe4", 3) + C(48, 46, 14, "#ffffff", op=0.45),
      "the hatch lock's green button")

    # ---- the desk monitor: the cube top's order ----
    lit = [(1, 0), (0, 1), (0, 1), (0, 0), (1, 1), (1, 0)]  # (column, row) of the lit square, 1 to 6
    m = holo_panel(560, 400, "CUBE TOP")
    m += G(PG([(0, -14), (14, -7), (0, 0), (-14, -7)], "none", GLOW, 2) + PG([(-14, -7), (0, 0), (0, 16), (-14, 9)], "none", GLOW, 2)
           + PG([(14, -7), (0, 0), (0, 16), (14, 9)], "none", GLOW, 2), "translate(120 44)")
    for n, (col, row) in enumerate(lit):
        gx, gy = 110 + (n % 3) * 170, 140 + (n // 3) * 150
        m += T(gx - 60, gy - 40, str(n + 1), 24, GLOW, font=MONO)
        for r_ in range(2):
            for c in range(2):
                on = (c, r_) == (col, row)
                m += R(gx - 44 + c * 46, gy - 44 + r_ * 46, 42, 42, "#ffffff" if on else "#0b2f2a", 5, HUD, 2, op=1 if on else 0.9)
    a("monitor_hint", 560, 400, m, "the desk monitor through the goggle: CUBE TOP and six numbered 2x2 grids, one square lit each")

    # ---- the goggle poster: the white box's order ----
    p = holo_panel(560, 360, "WHITE BOX")
    p += R(104, 30, 40, 30, "#f4f4f4", 5) + R(110, 36, 28, 6, "#9aa3aa", 2)
    order = ["triangle_outline", "x", "x", "ring", "triangle_outline", "ring"]
    cols = {k: c for k, c in lay.WHITEBOX_SYMBOLS}
    for n, kind in enumerate(order):
        x = 60 + n * 88
        p += C(x, 190, 38, "#0b2f2a", HUD, 2) + symbol(kind, x, 190, 24, cols[kind], 6) + T(x, 262, str(n + 1), 26, GLOW, font=MONO)
    a("poster_hint", 560, 360, p, "the goggle poster through the goggle: WHITE BOX and six numbered shapes")

    # ---- the cube's top ----
    kp = R(4, 4, 252, 252, "#03100d", 14, HUD, 3, op=0.85) + goggle_mark(130, 130, 0.6, GLOW)
    a("cube_keypad", 260, 260, kp, "the cube's top through the goggle: the keypad's plate, the goggle mark in the middle")
    a("cube_key", 100, 100, R(5, 5, 90, 90, "#0b2f2a", 10, HUD, 3) + R(15, 15, 70, 70, "none", 6, GLOW, 1, op=0.5),
      "a key of the cube's keypad (plain)")

    # ---- the photo ----
    w, h = lay.PHOTO_SIZE
    ph = R(2, 2, w - 4, h - 4, "none", 6, HUD, 3) + T(w / 2, 30, "MRS-25 配合順", 26, GLOW)
    for n, (x, kind) in enumerate(zip(lay.SHELLS_X, lay.SHELL_SYMBOLS)):
        ph += C(x, lay.SHELL_Y, 24, "url(#glowdot)", op=0.75) + symbol(kind, x, lay.SHELL_Y, 13, "#ffffff")
        ph += R(x - 13, lay.SHELL_Y + 26, 26, 26, "#03100d", 5, op=0.8) + T(x, lay.SHELL_Y + 39, str(n + 1), 18, GLOW, font=MONO)
    a("photo_shells", w, h, ph, "the beach photo through the goggle: the seven shells glow with their symbols, numbered 1-7")

    # ---- the exit panel ----
    b = (C(150, 170, 110, "url(#greenbtn)", "#ffffff", 4) + C(150, 170, 124, "none", HUD, 3, op=0.6)
         + T(150, 36, "ADMINISTRATOR", 26, GLOW, font=MONO) + T(150, 172, "OPEN", 52, "#ffffff") + C(112, 128, 22, "#ffffff", op=0.35))
    a("exit_button", 300, 300, b, "the exit panel's button, shown to an administrator's goggle")
    lock = R(0, 0, 40, 30, "#ff9a8a", 5) + PA("M8 0 V-10 Q8 -24 20 -24 Q32 -24 32 -10 V0", "none", "#ff9a8a", 6)
    e = R(4, 4, 452, 172, "#1a0406", 14, "#e0463c", 4, op=0.92) + G(lock, "translate(50 80)") + T(270, 72, "ACCESS DENIED", 26, "#ff9a8a", font=MONO) \
        + T(270, 118, "管理者権限がありません", 30, "#ffffff")
    a("exit_error", 460, 180, e, "the exit panel's error picture below level 3")

    # ---- the nanomachine explanation ----
    a("nano_panel", 600, 820, holo_panel(600, 820), "the nanomachine explanation's plate (ExitDispSozai[0])")
    a("nano_title", 600, 70, T(300, 24, "NANOMACHINE CONTROL", 28, GLOW, font=MONO) + T(300, 56, "体内ナノマシン 作動中", 26, "#ffffff"),
      "its title (ExitDispSozai[1])")
    # The picture (360x360) is centred 10 below the explanation's centre; its rails follow
    # the moving parts' paths: the piston at x -112 between y -98 and 61, the slider at
    # y -102 between x -55 and 93, the gear at (88, 62).
    def pic(x, y):
        return 180 + x, 180 - (y + 10)
    vx, vtop = pic(-112.1, 126)
    _, vbottom = pic(-112.1, -163)
    hleft, hy = pic(-120, -102.4)
    hright, _ = pic(158, -102.4)
    gx, gy = pic(*lay.NANO_TURNING)
    body = (R(4, 4, 352, 352, "#020a09", 44, HUD, 2.5, op=0.9) + R(20, 20, 320, 320, "none", 32, HUD, 1, op=0.3)
            + R(vx - 15, vtop, 30, vbottom - vtop, "none", 6, HUD, 2, op=0.6)
            + R(hleft, hy - 15, hright - hleft, 30, "none", 6, HUD, 2, op=0.6)
            + C(gx, gy, 58, "none", HUD, 2, op=0.5)
            + "".join(C(x, y, 3.5, GLOW, op=0.6) for x in (40, 320) for y in (40, 320))
            + T(180, 30, "NM-25 UNIT", 16, HUD, font=MONO))
    a("nano_machine", 360, 360, body, "a nanomachine, magnified, with the rails of its moving parts (ExitDispSozai[2])")
    gear = ""
    for t in range(0, 360, 30):
        gear += G(R(-9, -58, 18, 20, GLOW, 3), f"rotate({t})")
    gear = G(gear + C(0, 0, 44, "#0b2f2a", GLOW, 4) + C(0, 0, 14, "none", GLOW, 3) + L(0, -30, 0, 30, GLOW, 2, op=0.5), "translate(62 62)")
    a("nano_gear", 124, 124, gear, "its turning part, a gear (ExitDispSozai[3])")
    a("nano_piston", 30, 130, R(3, 3, 24, 124, "#0b2f2a", 6, GLOW, 3) + R(9, 10, 12, 40, GLOW, 4, op=0.7),
      "its vertical part, a piston (ExitDispSozai[4])")
    a("nano_arm", 130, 30, R(3, 3, 124, 24, "#0b2f2a", 6, GLOW, 3) + R(80, 9, 40, 12, GLOW, 4, op=0.7),
      "its horizontal part, a slider (ExitDispSozai[5])")
    warn = (R(0, 0, 560, 50, "#3a2a05", 8, "#f2c230", 2, op=0.9) + PG([(30, 40), (48, 10), (66, 40)], "none", "#f2c230", 4)
            + T(48, 32, "!", 18, "#f2c230") + T(300, 25, "WARNING：出口接近時に歩行制限", 24, "#f2c230"))
    a("nano_warning", 560, 50, warn, "its warning strip (ExitDispSozai[6])")

    # ---- the map hint ----
    a("map_wire", MAP_W, MAP_H, map_window(), "the hall map as the goggle draws it: a lit window on the storage rooms, "
      "storage room 2's hatch mark ringed at its centre, a readout for the digit in its lower right corner")


# The map hint's window: the printed map's storage row seen closer, drawn so that storage
# room 2's cell is at the picture's centre, about which the item manager zooms it; the
# readout sits where AR_MapHint_text is (ar_layout.MAP_DIGIT).
MAP_W, MAP_H = 196, 250
MAP_FOCUS = (50, -198)  # storage room 2's cell centre on the printed map
MAP_K = 0.5


def map_window():
    cx, cy = MAP_W / 2, MAP_H / 2

    def at(px, py):
        return cx + (px - MAP_FOCUS[0]) * MAP_K, cy + (py - MAP_FOCUS[1]) * MAP_K

    def room(px, py, w, h, fill="none", col=HUD, sw=1.5):
        x, y = at(px, py)
        return R(x, y, w * MAP_K, h * MAP_K, fill, 2, col, sw)

    b = R(2, 2, MAP_W - 4, MAP_H - 4, BACK, 10, HUD, 2.5)
    b += R(7, 7, MAP_W - 14, MAP_H - 14, "none", 6, HUD, 1, op=0.4)
    plan = room(-240, -270, 180, 200) + room(-40, -270, 280, 130)
    plan += room(-20, -226, 30, 56, "#0b2f2a") + room(100, -226, 60, 56, "#0b2f2a")
    plan += T(*at(-5, -198), "3", 12, HUD, font=MONO) + T(*at(130, -198), "1", 14, HUD, font=MONO)
    plan += room(20, -226, 60, 56, "#1f7a66", GLOW, 2.5)
    b += G(plan, extra='clip-path="url(#map_inner)"')
    b += '<clipPath id="map_inner"><rect x="8" y="8" width="%g" height="%g" rx="6"/></clipPath>' % (MAP_W - 16, MAP_H - 16)
    b += T(cx, 58, "FLOOR MAP B3", 13, GLOW, font=MONO) + T(cx + 20, 98, "倉庫 1-3", 11, HUD) + T(26, 98, "水槽室", 9, HUD)
    b += goggle_mark(cx, cy, 0.36, GLOW) + C(cx, cy, 16, "none", GLOW, 2)
    b += T(cx, 150, "倉庫2", 10, GLOW)
    # What the digits open: the glovebox's hatch lock, with its three places.
    b += PL([(cx - 16, cy + 4), (cx - 48, 194)], HUD, 1.5, extra='stroke-dasharray="4 3"')
    b += T(60, 206, "HATCH LOCK", 11, GLOW, font=MONO) + "".join(C(44 + 16 * i, 226, 3.5, HUD) for i in range(3))
    dx, dy = lay.MAP_DIGIT
    b += R(cx + dx - 28, cy - dy - 28, 56, 56, "#000", 8, GLOW, 2, op=0.9)
    for x, y, sx, sy in ((12, 12, 1, 1), (MAP_W - 12, 12, -1, 1), (12, MAP_H - 12, 1, -1)):
        b += PL([(x, y + sy * 16), (x, y), (x + sx * 16, y)], GLOW, 3)
    return b


if __name__ == "__main__":
    build()
