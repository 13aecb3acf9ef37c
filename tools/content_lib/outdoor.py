"""Outdoor scenery for any stage's pictures: sky with sun and clouds, sea with depth and
waves, sand, palm trees, rocks, stone masonry, weathered planks, birds and fish.

Every function returns SVG markup (picture coordinates: origin top left, y down). The
gradients and filters a piece needs are written into the markup with it, under ids that
begin with the piece's `id` argument, so two pieces in one picture need two ids.
"""
import math
import random

from .svg import C, E, G, L, PA, PG, R, lgrad, rgrad


def defs(*items):
    return "<defs>" + "".join(items) + "</defs>"


def soft(id, sd):
    """A blur filter for soft shadows and glows."""
    return (f'<filter id="{id}" x="-60%" y="-60%" width="220%" height="220%">'
            f'<feGaussianBlur stdDeviation="{sd:g}"/></filter>')


def blurred(body, id, sd):
    """`body` drawn through a blur of its own."""
    return defs(soft(id, sd)) + G(body, extra=f'filter="url(#{id})"')


def soft_shadow(cx, cy, rx, ry, id, op=0.35, sd=8):
    """A shadow cast on the ground: a dark ellipse with a soft edge."""
    return blurred(E(cx, cy, rx, ry, "#1b1208", op=op), id, sd)


def sky(w, h, id="sky", top="#3b8fd8", low="#bfe6f7", y=0):
    """A tropical sky from deep blue overhead to a pale haze at the horizon."""
    return defs(lgrad(id, [(0, top), (0.65, "#7cc3ee"), (1, low)])) + R(0, y, w, h, f"url(#{id})")


def sun(cx, cy, r, id="sun"):
    return (defs(rgrad(id, [(0, "#fffef2"), (0.25, "#fff3b0", 0.95), (0.6, "#ffe28a", 0.35), (1, "#ffe28a", 0)]))
            + C(cx, cy, r * 4, f"url(#{id})") + C(cx, cy, r, "#fffbe0"))


def cloud(x, y, k=1.0, op=0.9, id="cl"):
    """A fair-weather cloud: bright puffs over a faint blue-grey belly."""
    puffs = [(-60, 6, 44, 22), (-18, -10, 50, 32), (34, -4, 46, 28), (74, 8, 34, 18)]
    belly = "".join(E(x + dx * k, y + dy * k + 10 * k, rx * k, ry * k * 0.7, "#aac4d8", op=0.5) for dx, dy, rx, ry in puffs)
    top = "".join(E(x + dx * k, y + dy * k, rx * k, ry * k, "#ffffff") for dx, dy, rx, ry in puffs)
    return blurred(belly, id + "b", 4 * k) + G(top, op=op)


def sea(x, y, w, h, id="sea", near="#0d5f86", far="#46b4d2", seed=3, waves=True):
    """Open sea from a light far band at the horizon to deep water near the viewer, with
    glints that grow and spread towards the front."""
    s = defs(lgrad(id, [(0, far), (0.35, "#2493bd"), (1, near)])) + R(x, y, w, h, f"url(#{id})")
    s += R(x, y, w, 3, "#e9fbff", op=0.55)
    if waves:
        rnd = random.Random(seed)
        n = int(h / 9)
        for k in range(n):
            t = k / max(1, n - 1)
            yy = y + 4 + (t ** 1.7) * (h - 6)
            ln = 10 + 70 * t
            for _ in range(int(3 + 5 * (1 - t))):
                xx = x + rnd.uniform(-20, w)
                s += L(xx, yy, xx + ln, yy, "#e8fbff", 1 + 2.2 * t, op=0.12 + 0.25 * (1 - t))
    return s


def shore(w, y, id="shore", amp=10, seed=5):
    """The wet edge where the sea meets the sand: foam line and a darker wet band."""
    rnd = random.Random(seed)
    pts = [(0, y)]
    for i in range(13):
        pts.append((w * i / 12, y + rnd.uniform(-amp, amp)))
    d = "M" + " L".join(f"{px:.0f} {py:.0f}" for px, py in pts)
    return (PA(d + f" L{w} {y + 40} L0 {y + 40} Z", "#c9b58a", op=0.7)
            + PA(d, "none", "#ffffff", 6, op=0.8) + PA(d, "none", "#ffffff", 14, op=0.25))


def sand(x, y, w, h, id="sand", seed=7, light="#f3dfae", dark="#d9b978"):
    """Sand lit from above: pale far away, warmer near the viewer, with grains and ripples."""
    rnd = random.Random(seed)
    s = defs(lgrad(id, [(0, light), (1, dark)])) + R(x, y, w, h, f"url(#{id})")
    for k in range(int(w * h / 2600)):
        gx, gy = x + rnd.uniform(0, w), y + rnd.uniform(0, h)
        s += C(gx, gy, rnd.uniform(0.8, 2.2), rnd.choice(["#b8965c", "#fff4d6", "#c9a86e"]), op=0.55)
    for k in range(6):
        yy = y + h * (0.15 + 0.14 * k)
        s += PA(f"M{x} {yy:.0f} q{w / 4:.0f} -8 {w / 2:.0f} 0 t{w / 2:.0f} 0", "none", "#c7a469", 2, op=0.35)
    return s


def palm_trunk(x0, y0, x1, y1, width, id="trunk"):
    """A curved palm trunk from its foot (x0, y0) up to its crown (x1, y1), ringed."""
    mx, my = (x0 + x1) / 2 + (x1 - x0) * 0.6, (y0 + y1) / 2
    s = defs(lgrad(id, [(0, "#6e4b2a"), (0.45, "#b3874f"), (1, "#5a3a1e")], x2=1, y2=0))
    d = (f"M{x0 - width / 2:.0f} {y0} Q{mx - width / 2:.0f} {my} {x1 - width * 0.32:.0f} {y1} "
         f"L{x1 + width * 0.32:.0f} {y1} Q{mx + width / 2:.0f} {my} {x0 + width / 2:.0f} {y0} Z")
    s += PA(d, f"url(#{id})", "#4a2f17", 2)
    for i in range(1, 22):
        t = i / 22
        bx = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        by = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * y1
        ww = width * (1 - 0.36 * t)
        s += PA(f"M{bx - ww / 2:.0f} {by:.0f} q{ww / 2:.0f} {6 + 4 * (1 - t):.0f} {ww:.0f} 0", "none", "#4a2f17", 2, op=0.55)
    return s


def palm_frond(cx, cy, angle, length, id="fr", col="#2f8a3a", dark="#1d5e27"):
    """One frond from the crown at (cx, cy), pointing `angle` degrees (0 = right,
    positive = downwards), drooping at its tip."""
    a = math.radians(angle)
    ex, ey = cx + math.cos(a) * length, cy + math.sin(a) * length + length * 0.25
    mx, my = cx + math.cos(a) * length * 0.55, cy + math.sin(a) * length * 0.55 - length * 0.12
    s = PA(f"M{cx:.0f} {cy:.0f} Q{mx:.0f} {my:.0f} {ex:.0f} {ey:.0f}", "none", dark, 5)
    for i in range(1, 13):
        t = i / 13
        bx = (1 - t) ** 2 * cx + 2 * (1 - t) * t * mx + t * t * ex
        by = (1 - t) ** 2 * cy + 2 * (1 - t) * t * my + t * t * ey
        ln = length * 0.3 * math.sin(math.pi * (0.15 + 0.8 * t))
        for side in (-1, 1):
            nx, ny = math.cos(a + side * 1.1 + 0.5), math.sin(a + side * 1.1 + 0.5)
            s += PA(f"M{bx:.0f} {by:.0f} q{nx * ln * 0.5:.0f} {ny * ln * 0.3:.0f} {nx * ln:.0f} {ny * ln + ln * 0.3:.0f}",
                    "none", col if side > 0 else dark, 7 - 4 * t)
    return s


PALM_GREENS = [("#2f8a3a", "#1d5e27"), ("#3b9a3f", "#22652a"), ("#2a7d44", "#1a5630"), ("#4a9a35", "#2b6420")]


def palm_crown(cx, cy, size, id="crown", seed=None):
    """A crown of fronds. With a `seed` each crown of a row is its own: fronds turned,
    longer or shorter, one or two missing or hanging dead, its own green."""
    angles = [-160, -125, -95, -60, -25, 5, 35, 150, 185, 210]
    lengths = [size * (0.85 + 0.15 * math.cos(i)) for i in range(len(angles))]
    greens = [PALM_GREENS[0]] * len(angles)
    if seed is not None:
        rnd = random.Random(seed)
        col = PALM_GREENS[rnd.randrange(len(PALM_GREENS))]
        angles = [a + rnd.uniform(-14, 14) for a in angles]
        lengths = [ln * rnd.uniform(0.78, 1.12) for ln in lengths]
        greens = [col] * len(angles)
        for _ in range(rnd.randint(0, 2)):
            k = rnd.randrange(len(angles))
            angles.pop(k), lengths.pop(k), greens.pop(k)
        if rnd.random() < 0.4:
            # an old frond hanging brown to one side, behind the others
            angles.insert(0, rnd.choice((rnd.uniform(40, 65), rnd.uniform(115, 140))))
            lengths.insert(0, size * rnd.uniform(0.55, 0.7))
            greens.insert(0, ("#8a7a48", "#5e5230"))
    body = "".join(palm_frond(cx, cy, a, ln, id=f"{id}{i}", col=g[0], dark=g[1])
                   for i, (a, ln, g) in enumerate(zip(angles, lengths, greens)))
    return blurred(G(body, "translate(10 16)", op=0.25), id + "sh", 6) + body


def coconut(cx, cy, r, shade=0.0):
    return (C(cx, cy, r, "#5b3a1c", "#33200e", 2) + E(cx - r * 0.3, cy - r * 0.35, r * 0.35, r * 0.22, "#8a5c30", op=0.8)
            + C(cx, cy, r, "#000", op=shade))


def rock(cx, cy, w, h, id="rock", col="#5d5a55", dark="#2f2d2a", seed=11):
    """A rough boulder lit from the upper left, with a soft shadow under it."""
    rnd = random.Random(seed)
    pts = []
    for i in range(14):
        a = math.pi * 2 * i / 14
        k = rnd.uniform(0.85, 1.05)
        pts.append((cx + math.cos(a) * w / 2 * k, cy + math.sin(a) * h / 2 * k * (0.8 if math.sin(a) > 0 else 1)))
    s = soft_shadow(cx + w * 0.06, cy + h * 0.38, w * 0.55, h * 0.16, id + "sh", 0.4, 10)
    s += defs(rgrad(id, [(0, "#a8a49c"), (0.5, col), (1, dark)], cx=0.35, cy=0.3, r=0.75))
    s += PG(pts, f"url(#{id})", dark, 2)
    for _ in range(6):
        x, y = cx + rnd.uniform(-w * 0.3, w * 0.3), cy + rnd.uniform(-h * 0.3, h * 0.2)
        s += PA(f"M{x:.0f} {y:.0f} l{rnd.uniform(10, 30):.0f} {rnd.uniform(-6, 10):.0f}", "none", dark, 2, op=0.5)
    return s


def masonry(x, y, w, h, id="wall", stone="#b7ab94", mortar="#8d826d", seed=13, row=58):
    """A wall of rough-cut stone blocks, lit from above."""
    rnd = random.Random(seed)
    s = defs(lgrad(id, [(0, "#000", 0), (1, "#000", 0.22)])) + R(x, y, w, h, mortar)
    yy, k = y, 0
    while yy < y + h:
        xx = x - (row * 0.6 if k % 2 else 0)
        while xx < x + w:
            bw = rnd.uniform(row * 1.2, row * 2.1)
            tone = rnd.uniform(-14, 14)
            c = shade(stone, tone)
            s += R(max(x, xx + 3), yy + 3, min(bw - 6, x + w - xx - 3), min(row - 6, y + h - yy - 3), c, 5)
            s += R(max(x, xx + 3), yy + 3, min(bw - 6, x + w - xx - 3), 5, "#ffffff", op=0.18)
            xx += bw
        yy += row
        k += 1
    return s + R(x, y, w, h, f"url(#{id})")


def planks(x, y, w, h, id="pl", col="#9a7048", seed=17, vertical=False, n=6):
    """Weathered boards side by side, with grain and nail heads."""
    rnd = random.Random(seed)
    s = ""
    for i in range(n):
        if vertical:
            bx, by, bw, bh = x + w * i / n, y, w / n, h
        else:
            bx, by, bw, bh = x, y + h * i / n, w, h / n
        c = shade(col, rnd.uniform(-16, 12))
        s += R(bx + 1.5, by + 1.5, bw - 3, bh - 3, c, 3, "#4a3118", 1.5)
        for _ in range(3):
            if vertical:
                gx = bx + rnd.uniform(6, bw - 6)
                s += L(gx, by + 6, gx + rnd.uniform(-4, 4), by + bh - 6, "#5d3f22", 1.2, op=0.45)
            else:
                gy = by + rnd.uniform(6, bh - 6)
                s += L(bx + 6, gy, bx + bw - 6, gy + rnd.uniform(-3, 3), "#5d3f22", 1.2, op=0.45)
    return s


def bird(cx, cy, k=1.0, col="#1e2a33", flap=0.0):
    """A gull seen against the sky: two swept wings and a small body."""
    lift = 10 * k * (1 - flap)
    return (PA(f"M{cx - 36 * k:.0f} {cy - lift:.0f} Q{cx - 16 * k:.0f} {cy - 16 * k:.0f} {cx:.0f} {cy:.0f} "
               f"Q{cx + 16 * k:.0f} {cy - 16 * k:.0f} {cx + 36 * k:.0f} {cy - lift:.0f} "
               f"Q{cx + 16 * k:.0f} {cy - 6 * k:.0f} {cx:.0f} {cy + 6 * k:.0f} "
               f"Q{cx - 16 * k:.0f} {cy - 6 * k:.0f} {cx - 36 * k:.0f} {cy - lift:.0f} Z", col)
            + E(cx, cy + 2 * k, 6 * k, 4 * k, "#ffffff", op=0.8))


def shade(col, d):
    """`col` made lighter (d > 0) or darker (d < 0) by d in each channel."""
    r, g, b = (int(col[i:i + 2], 16) for i in (1, 3, 5))
    f = lambda v: max(0, min(255, int(v + d)))
    return "#%02x%02x%02x" % (f(r), f(g), f(b))

