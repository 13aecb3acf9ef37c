# Pieces of the remote room that appear on more than one picture: gauges, knobs, the fan,
# the tank, the power cabinet, the science box, the pipes, the status lamps.
from lib import *

# power panel answer and the gauges that show it
GAUGES = [("tri", 3), ("circ", 6), ("sq", 1)]      # mark, position 0..7 shown by the needle
FAN_ANGLE = 225                                     # the stopped fan's marked blade, degrees clockwise from up
# pad: the board's map of the nine keys (None = the unused key) and the tank's lamps from left to right
PAD_MAP = ["star", "tri", "moon", "sq", None, "circ", "heart", "dia", "cross"]
LAMPS = ["circ", "heart", "star", "dia", "tri", "cross", "sq", "moon"]
# dial lock: the green pipe's jogs going up from the box, R = right, L = left
GREEN_JOGS = "RLLRRLR"
RED_JOGS = "LRL"


def digit_ring(cx, cy, r, size, col, weight="bold"):
    s = ""
    for p in range(8):
        x, y = polar(cx, cy, r, 45 * p)
        s += T(x, y, str(p), size, col, weight=weight)
    return s


def ticks(cx, cy, r1, r2, col, sw=2, n=8):
    s = ""
    for p in range(n):
        a, b = polar(cx, cy, r1, 360 * p / n), polar(cx, cy, r2, 360 * p / n)
        s += L(a[0], a[1], b[0], b[1], col, sw)
    return s


def needle(cx, cy, r, deg, col, w=None):
    w = w or r * 0.09
    tip = polar(cx, cy, r, deg)
    l, rr = polar(cx, cy, w, deg - 90), polar(cx, cy, w, deg + 90)
    tail = polar(cx, cy, r * 0.22, deg + 180)
    return PG([tip, rr, tail, l], col) + C(cx, cy, w * 1.3, col)


def gauge(cx, cy, r, key, pos, glow=False):
    """A round gauge, digits 0..7 all round like the power panel's knobs; the needle shows `pos`."""
    col = P[MARKS[key][0]]
    if not glow:
        s = C(cx + 3, cy + 4, r + 6, "#000", op=0.25)
        s += C(cx, cy, r + 6, P["steeld"]) + C(cx, cy, r + 2, col) + C(cx, cy, r - 4, "#f3f1e8")
        s += ticks(cx, cy, r - 8, r - 16, P["ink"], 2.5, 8) + ticks(cx, cy, r - 8, r - 12, "#777", 1.2, 32)
        s += digit_ring(cx, cy, r * 0.62, r * 0.27, P["ink"])
        s += needle(cx, cy, r * 0.78, 45 * pos, "#c0392b") + C(cx, cy, r * 0.1, P["ink"])
        return s
    s = C(cx, cy, r + 2, "none", col, 5, op=0.9) + C(cx, cy, r - 4, "none", P["glow"], 2, op=0.5)
    s += ticks(cx, cy, r - 8, r - 16, P["glow"], 2.5, 8)
    s += digit_ring(cx, cy, r * 0.62, r * 0.27, P["glow"])
    s += needle(cx, cy, r * 0.78, 45 * pos, P["glow2"])
    return s


def fan_blades(cx, cy, r, col, hub, stripe_deg=None, stripe_col=None, op=None):
    """Four-bladed fan; the blade at `stripe_deg` carries a luminous stripe."""
    s = ""
    for k in range(4):
        a = 45 + 90 * k
        s += blade(cx, cy, r, a, col)
    if stripe_deg is not None:
        s += blade(cx, cy, r, stripe_deg, col)
        p1, p2 = polar(cx, cy, r * 0.32, stripe_deg), polar(cx, cy, r * 0.9, stripe_deg)
        s += L(p1[0], p1[1], p2[0], p2[1], stripe_col, r * 0.13)
    s += C(cx, cy, r * 0.24, hub)
    return G(s, op=op) if op is not None else s


def blade(cx, cy, r, deg, col):
    a, b = polar(cx, cy, r * 0.18, deg - 28), polar(cx, cy, r * 0.18, deg + 28)
    tip_l, tip_r = polar(cx, cy, r * 0.96, deg - 15), polar(cx, cy, r * 0.96, deg + 15)
    return PA(f"M{a[0]:.1f} {a[1]:.1f} L{tip_l[0]:.1f} {tip_l[1]:.1f} Q{polar(cx, cy, r * 1.04, deg)[0]:.1f} {polar(cx, cy, r * 1.04, deg)[1]:.1f} "
              f"{tip_r[0]:.1f} {tip_r[1]:.1f} L{b[0]:.1f} {b[1]:.1f} Z", col)


def fan_blades_at(cx, cy, r, col, hub, marked, stripe_col):
    """Fan whose four blades sit at `marked` + 0/90/180/270, the marked blade striped."""
    s = ""
    for k in range(4):
        s += blade(cx, cy, r, marked + 90 * k, col)
    p1, p2 = polar(cx, cy, r * 0.3, marked), polar(cx, cy, r * 0.9, marked)
    s += L(p1[0], p1[1], p2[0], p2[1], stripe_col, r * 0.14)
    s += C(cx, cy, r * 0.24, hub)
    return s


def knob(cx, cy, r, pos=None, lit_ring=False):
    """A power panel main button seen from the front; `pos` 0..7 is its pointer, None for the all-lit look."""
    s = C(cx + 3, cy + 5, r + 2, "#000", op=0.35)
    s += C(cx, cy, r, "#2b3338") + C(cx, cy, r - 5, "#48535a")
    for k in range(16):
        a, b = polar(cx, cy, r - 5, k * 22.5), polar(cx, cy, r - 1, k * 22.5)
        s += L(a[0], a[1], b[0], b[1], "#1b2024", 3)
    s += C(cx, cy, r * 0.62, "#5c6970") + C(cx, cy, r * 0.62, "none", "#7d8c94", 2)
    if pos is not None:
        tip, base = polar(cx, cy, r - 7, 45 * pos), polar(cx, cy, r * 0.1, 45 * pos)
        s += L(base[0], base[1], tip[0], tip[1], "#0d1114", r * 0.2)
        s += L(base[0], base[1], tip[0], tip[1], "#f4fff9", r * 0.11)
        s += C(tip[0], tip[1], r * 0.08, "#7dffc8")
    if lit_ring:
        s += C(cx, cy, r + 1, "none", "#ffd84a", 5)
        s += C(cx, cy, r * 0.62, "#ffd84a", op=0.35)
        for p in range(8):
            a = polar(cx, cy, r * 0.42, 45 * p)
            s += C(a[0], a[1], r * 0.07, "#fff6c8")
    return s


def lamp_mark(cx, cy, r, key, on=True):
    """A status lamp on the tank: round glass with the mark inside."""
    s = C(cx, cy, r + 4, P["steeld"]) + C(cx, cy, r, "#20272b")
    if on:
        s += C(cx, cy, r, P[MARKS[key][0]], op=0.28) + mark(key, cx, cy, r * 0.66, "#0d1114", r * 0.1)
        s += C(cx - r * 0.35, cy - r * 0.4, r * 0.18, "#fff", op=0.6)
    return s


def pipe_path(x0, y0, y1, jogs, step, col, w=12, tag=None, arrows=False, glow=False, foot=0):
    """A pipe rising from (x0, y0) to y1, shifting `step` right (R) or left (L) at each jog;
    `foot` is a straight stub below y0 (hidden behind the pipe's tag)."""
    n = len(jogs)
    stub = (PA(f"M{x0} {y0 + foot} L{x0} {y0}", "none", "#1a1f22", w + 6) + PA(f"M{x0} {y0 + foot} L{x0} {y0}", "none", col, w)) if foot else ""
    seg = (y0 - y1) / (n + 1 + n * 0.55)
    pts = [(x0, y0)]
    x, y = x0, y0
    for j in jogs:
        y -= seg
        pts.append((x, y))
        x += step if j == "R" else -step
        y -= seg * 0.55
        pts.append((x, y))
    pts.append((x, y1))
    d = "M" + " L".join(f"{a:.1f} {b:.1f}" for a, b in pts)
    s = stub + PA(d, "none", "#1a1f22", w + 6) + PA(d, "none", col, w) + PA(d, "none", "#ffffff", w * 0.25, op=0.35, extra='transform="translate(-2 0)"')
    # joints
    for a, b in pts[1:-1]:
        s += C(a, b, w * 0.62, col, "#1a1f22", 2)
    if arrows:
        for i in range(0, len(pts) - 1, 2):
            (a, b), (c, d2) = pts[i], pts[i + 1]
            my = (b + d2) / 2
            s += PG([(a, my - 7), (a - 6, my + 4), (a + 6, my + 4)], "#ffffff", op=0.9)
    return s, pts


def tank(x, y, w, h, lit=True, murky=True):
    """The glass tank: cylinder from (x, y) with width w and glass height h."""
    cx = x + w / 2
    s = ""
    s += R(x - 20, y - 44, w + 40, 50, P["steel2"], 8, P["steeld"], 3) + R(x - 10, y - 58, w + 20, 18, P["steel"], 6, P["steeld"], 2)
    for k in range(6):
        s += C(x - 6 + k * (w + 12) / 5, y - 20, 4, P["steeld"])
    s += R(x, y, w, h, P["glass"], 0)
    s += R(x + 6, y + 40, w - 12, h - 40, P["liquid"])
    s += R(x + 6, y + 40, w - 12, 10, "#67c9c2")
    if murky:
        s += E(cx + 6, y + h * 0.55, w * 0.24, h * 0.28, P["liquid2"], op=0.55)
    import random
    rnd = random.Random(3)
    for k in range(26):
        bx, by = rnd.uniform(x + 20, x + w - 20), rnd.uniform(y + 60, y + h - 20)
        s += C(bx, by, rnd.uniform(2, 6), "#c9f3f0", op=0.55)
    s += R(x + 18, y + 10, 16, h - 20, "#ffffff", 6, op=0.35) + R(x + w - 46, y + 10, 8, h - 20, "#ffffff", 4, op=0.25)
    for k in range(4):
        yy = y + 30 + k * (h - 60) / 3
        s += R(x - 6, yy, w + 12, 12, P["steel2"], 3, P["steeld"], 1.5)
    return s


def science_box(x, y, w, h, open_=False, tiny_pad=True):
    """The white sample box on the bench seen from the front."""
    s = R(x + 6, y + 8, w, h, "#000", 10, op=0.25)
    s += R(x, y, w, h, "#e9edee", 10, "#6f7a80", 3)
    s += R(x, y, w, 26, "#cfd6d9", 10) + R(x, y + 16, w, 10, "#cfd6d9")
    s += T(x + 14, y + 14, "試料ボックス", 15, P["ink"], "start")
    dx, dy, dw, dh = x + 14, y + 36, w * 0.56, h - 50
    if open_:
        s += R(dx, dy, dw, dh, "#1a2226", 4) + R(dx + 4, dy + 4, dw - 8, dh - 8, "#27333a", 3)
        s += C(dx + dw / 2, dy + dh / 2, min(dw, dh) * 0.3, "#8c979d") + C(dx + dw / 2, dy + dh / 2, min(dw, dh) * 0.22, "#d8dee1")
        s += star(dx + dw / 2, dy + dh / 2, min(dw, dh) * 0.12, P["green"])
    else:
        s += R(dx, dy, dw, dh, "#d5dcdf", 4, "#8a969c", 2)
        s += L(dx + 8, dy + dh / 2, dx + dw - 8, dy + dh / 2, "#a8b3b8", 3)
    px, py, ps = x + w * 0.64, y + 40, w * 0.3
    s += R(px, py, ps, ps * 1.25, "#243036", 4)
    k = ps / 3.4
    for i in range(9):
        cx, cy = px + ps * 0.1 + (i % 3) * k * 1.1, py + ps * 0.35 + (i // 3) * k * 1.1
        s += R(cx, cy, k * 0.9, k * 0.9, "#4f6a78", 2)
    s += R(px + ps * 0.1, py + 6, ps * 0.8, ps * 0.18, "#0e1a14", 2)
    return s
