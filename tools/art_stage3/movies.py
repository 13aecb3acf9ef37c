"""The boat's departure, told in still pictures that the item manager fades in and out:
the boat at the pier with its engine running, the island left behind, the open sea at
sunset, and the leaving boat drawn as the island draws it moored at the pier. (The
arrival is played on the island's own picture of wall 1 with its moored boat.)
"""
from ui_lib import (P, R, C, E, L, PA, PG, T, G, defs, lgrad, rgrad, svg, shadow)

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


def cloud(x, y, k=1.0, op=0.85):
    return (E(x, y, 70 * k, 20 * k, "#ffffff", op=op) + E(x - 40 * k, y + 6 * k, 40 * k, 14 * k, "#ffffff", op=op)
            + E(x + 46 * k, y + 4 * k, 46 * k, 15 * k, "#ffffff", op=op))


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


def pier(x, y, length, k=1.0):
    s = R(x, y, length, 18 * k, P["woodl"], 2, P["woodd"], 2)
    for i in range(0, int(length), int(60 * k)):
        s += R(x + i + 6, y + 18 * k, 10 * k, 60 * k, P["woodd"])
    return s


def departure():
    # aboard, at the pier: the wheel and the bow, the pier alongside, the engine's exhaust
    s = sky_and_sea(560, "#6fbfe6", "#d8f1fa", "#2b9fc8", "#0f4f73") + cloud(200, 180) + cloud(580, 120, 0.6)
    s += PA("M-20 560 Q120 470 260 520 Q330 540 380 560 Z", P["palmd"]) + PA("M-20 560 Q100 520 220 540 L260 560 Z", P["sand"])
    s += pier(420, 720, 300, 1.2)
    s += PA("M0 1280 L0 900 Q360 820 720 900 L720 1280 Z", "#f2f5f8", "#4f5c68", 6)
    s += PA("M60 1280 L120 980 Q360 930 600 980 L660 1280 Z", "#dfe6ec")
    s += C(360, 1080, 110, "none", "#3a2a1a", 18) + L(360, 970, 360, 1190, "#3a2a1a", 10) + L(250, 1080, 470, 1080, "#3a2a1a", 10)
    s += C(360, 1080, 26, "#5a4028")
    for i, (x, y, r) in enumerate(((620, 860, 26), (650, 800, 36), (690, 730, 48))):
        s += C(x, y, r, "#e4e9ee", op=0.28 - i * 0.07)
    svg("movies/go_pier.svg", W, H, s, "aboard the boat at the pier, the engine running (Go_Boat_Base)")
    island = (PA("M120 620 Q250 470 420 520 Q560 560 620 620 Z", P["palmd"]) + PA("M100 620 Q360 590 640 620 Z", P["sand"])
              + PA("M300 520 Q292 440 310 380", "none", P["woodd"], 8) + PA("M310 380 q-50 0 -80 30 M310 380 q50 -6 80 24 M310 380 q-30 -30 -60 -30 M310 380 q30 -34 70 -28", "none", P["palm"], 14))
    s = sky_and_sea(620, "#6fbfe6", "#d8f1fa", "#2b9fc8", "#0f4f73") + cloud(140, 200) + island
    svg("movies/go_island.svg", W, H, s, "the island left behind, the boat on its way out (MovieGo_Boat2)")
    s = sky_and_sea(700, "#2b2a5a", "#f6a35a", "#6a4a7a", "#1a2440", sun=(470, 690, 60, "#ffb25a"))
    s += PA("M60 700 Q120 670 190 700 Z", "#3a2a4a")
    s += PA("M470 720 L420 1280 L520 1280 Z", "#ffd27a", op=0.25)
    svg("movies/go_sunset.svg", W, H, s, "the open sea at sunset, the island a speck behind (MovieGo_Boat3)")
    for i, (k, note) in enumerate([(0.9, "heading out"), (0.4, "far off towards the sunset")]):
        w, h = int(300 * k) + 8, int(160 * k) + 8
        svg(f"movies/go_boat{i}.svg", w, h, G(G(boat(k, lit=True), f"translate({300 * k:g} 0) scale(-1 1)"), "translate(4 4)"),
            f"the leaving boat, {note} (Boat2 {i}), bow to the right")


def build():
    departure()
