"""The boat's departure, told in still pictures that the item manager fades in and out:
the boat at the pier with its engine running, the island left behind, the open sea at
sunset, and the leaving boat drawn as the island draws it moored at the pier. (The
arrival is played on the island's own picture of wall 1 with its moored boat.)
"""
from ui_lib import (P, R, C, E, L, PA, PG, T, G, defs, lgrad, rgrad, svg, shadow)
from content_lib import outdoor as O

W, H = 720, 1280


def sky_and_sea(horizon, sky_top, sky_low, sea_top, sea_low, sun=None):
    s = defs(lgrad("sk", [(0, sky_top), (1, sky_low)]), lgrad("se", [(0, sea_top), (1, sea_low)]))
    s += R(0, 0, W, horizon, "url(#sk)") + R(0, horizon, W, H - horizon, "url(#se)")
    if sun:
        x, y, r, col = sun
        s += defs(rgrad("sn", [(0, "#fffbe6"), (0.5, col), (1, col, 0)])) + C(x, y, r * 2.2, "url(#sn)") + C(x, y, r, "#fff2c4")
    for k in range(18):
        y = horizon + 12 + k * k * 2.2
        if y > H:
            break
        x = (k * 97) % 300
        s += PA(f"M{x} {y:.0f} q40 -{4 + k} 80 0 t80 0 t80 0 t80 0 t80 0", "none", "#ffffff", 1.5 + k * 0.15, op=0.22)
    return s


def boat(k=1.0, lit=False):
    """The island's white motor boat (white hull, blue band, cabin with a blue window) seen
    from its side, in a box 300x160 at scale 1."""
    s = defs(lgrad("hl", [(0, "#ffffff"), (1, "#d5dde3")]))
    s += PA("M10 80 L290 80 L254 140 L46 140 Z", "url(#hl)", "#5d6a72", 4)
    s += R(10, 80, 280, 12, "#2f5f8a")
    s += R(110, 30, 90, 50, "#e9eef1", 8, "#5d6a72", 3) + R(122, 38, 66, 18, "#6fb7d8", 4)
    s += R(186, 12, 5, 20, "#5d6a72") + C(188, 10, 5, "#ffd23a" if lit else "#b0b6bc")
    s += PA("M0 146 Q150 160 300 146", "none", "#ffffff", 4, op=0.7)
    return G(s, f"scale({k:g})")


def island_far(cx, base, k=1.0, id="isl"):
    """The island seen from the sea: a jungle hill over a strip of sand, palms on its crest."""
    s = PA(f"M{cx - 230 * k} {base} Q{cx - 120 * k} {base - 150 * k} {cx + 20 * k} {base - 130 * k} "
           f"Q{cx + 160 * k} {base - 110 * k} {cx + 240 * k} {base} Z", P["palmd"])
    s += PA(f"M{cx - 250 * k} {base} Q{cx} {base - 22 * k} {cx + 260 * k} {base} Z", P["sand"])
    for i, (dx, h) in enumerate(((-90, 150), (-10, 185), (70, 140))):
        x0 = cx + dx * k
        s += O.palm_trunk(x0, base - 100 * k, x0 + 12 * k, base - h * k, 10 * k, id=f"{id}t{i}")
        s += O.palm_crown(x0 + 12 * k, base - h * k, 60 * k, id=f"{id}c{i}")
    return s


def departure():
    # aboard at the pier's end, looking out to the open sea: the pier alongside on the
    # left, the island's palm leaning in, the console lit for the start
    s = O.sky(W, 560, "gps") + O.cloud(470, 170, 1.0, id="gpc1") + O.cloud(170, 250, 0.7, id="gpc2")
    s += O.sea(0, 560, W, 720, "gpsea", seed=21)
    s += PG([(0, 820), (250, 600), (300, 600), (120, 900), (0, 980)], "#a67a4c", "#5f3d22", 3)
    s += "".join(L(250 - i * 30, 600 + i * 36, 300 - i * 22, 600 + i * 36, "#5f3d22", 2) for i in range(1, 9))
    s += R(232, 560, 14, 60, P["woodd"]) + R(150, 640, 18, 110, P["woodd"])
    s += O.palm_trunk(-10, 760, 60, 150, 44, id="gpt") + O.palm_crown(60, 150, 190, id="gpcr")
    s += PA("M0 1280 L0 960 Q360 900 720 960 L720 1280 Z", "#f2f5f8", "#5d6a72", 6)     # the deck
    s += PA("M40 960 L120 800 L600 800 L680 960", "none", "#3a434d", 14)                # the windscreen's frame
    s += PG([(60, 950), (130, 812), (590, 812), (660, 950)], "#bfe6f7", op=0.18)
    s += PA("M110 1280 L150 1030 Q360 1000 570 1030 L610 1280 Z", "#3a434d")            # the console
    for i, label in enumerate(("POWER", "FUEL", "GPS")):
        x = 230 + i * 90
        s += C(x, 1060, 16, P["green"], "#0e1114", 3) + C(x - 5, 1055, 5, "#c8ffd8") + T(x, 1090, label, 16, "#dfe6ec")
    s += C(540, 1075, 30, "#33c06a", "#0e1114", 4) + T(540, 1075, "START", 12, P["white"])
    s += C(360, 1200, 90, "none", "#2a1c10", 16) + L(360, 1110, 360, 1290, "#2a1c10", 10) + L(270, 1200, 450, 1200, "#2a1c10", 10)
    svg("movies/go_pier.svg", W, H, s, "aboard the boat at the pier's end, the console lit for the start (Go_Boat_Base)")
    s = O.sky(W, 620, "gis") + O.cloud(150, 210, 1.0, id="gic") + O.sea(0, 620, W, 660, "gisea", seed=23)
    s += island_far(360, 622, 1.0)
    svg("movies/go_island.svg", W, H, s, "the island left behind, the boat on its way out (MovieGo_Boat2)")
    s = sky_and_sea(700, "#2b2a5a", "#f6a35a", "#6a4a7a", "#1a2440", sun=(470, 690, 60, "#ffb25a"))
    # the island behind, a dark silhouette against the evening sky
    s += PA("M40 702 Q75 658 115 664 Q150 668 180 702 Z", "#2a2440")
    for dx, h in ((-18, 58), (4, 70), (26, 54)):
        x = 110 + dx
        s += L(x, 670, x + 4, 702 - h, "#2a2440", 3)
        s += "".join(PA(f"M{x + 4} {702 - h} q{8 * c} -6 {16 * c} 4", "none", "#2a2440", 3) for c in (-1, 1))
    s += PA("M470 720 L420 1280 L520 1280 Z", "#ffd27a", op=0.25)
    svg("movies/go_sunset.svg", W, H, s, "the open sea at sunset, the island a speck behind (MovieGo_Boat3)")
    for i, (k, note) in enumerate([(0.9, "heading out"), (0.4, "far off towards the sunset")]):
        w, h = int(300 * k) + 8, int(160 * k) + 8
        svg(f"movies/go_boat{i}.svg", w, h, G(G(boat(k, lit=True), f"translate({300 * k:g} 0) scale(-1 1)"), "translate(4 4)"),
            f"the leaving boat, {note} (Boat2 {i}), bow to the right")


def build():
    departure()
