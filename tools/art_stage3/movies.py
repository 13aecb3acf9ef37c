"""The boat's arrival and departure, told in still pictures that the item manager fades
in and out: the sea seen from the beach with the boat far, nearer and at the pier; the
boat at the pier with its engine running; the island left behind; the open sea at sunset.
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
    """A small white motor boat seen from its left side, bow to the left, in a box 300x160 at scale 1."""
    s = defs(lgrad("hl", [(0, "#ffffff"), (1, "#c9d3dc")]))
    s += PA("M10 90 L290 90 L260 140 L50 140 Z", "url(#hl)", "#4f5c68", 4)
    s += R(40, 98, 210, 10, P["sea2"]) + PA("M10 90 L290 90", "none", "#e04a3c", 6)
    s += PA("M110 90 L130 40 L230 40 L250 90 Z", "#eef3f7", "#4f5c68", 4)
    s += R(142, 50, 36, 26, "#5aa9d6", 3, "#2f5a78", 2) + R(188, 50, 36, 26, "#5aa9d6", 3, "#2f5a78", 2)
    s += R(226, 20, 6, 22, "#4f5c68") + C(229, 18, 5, "#ffd23a" if lit else "#b0b6bc")
    s += PA("M0 146 Q150 160 300 146", "none", "#ffffff", 4, op=0.7)
    return G(s, f"scale({k:g})")


def pier(x, y, length, k=1.0):
    s = R(x, y, length, 18 * k, P["woodl"], 2, P["woodd"], 2)
    for i in range(0, int(length), int(60 * k)):
        s += R(x + i + 6, y + 18 * k, 10 * k, 60 * k, P["woodd"])
    return s


def arrival():
    bg = sky_and_sea(520, "#6fbfe6", "#d8f1fa", "#2b9fc8", "#0f4f73") + cloud(160, 170) + cloud(560, 260, 0.7)
    bg += PA("M0 1280 L0 980 Q240 940 420 1000 Q560 1040 720 1010 L720 1280 Z", P["sand"])
    bg += PA("M0 1000 Q240 960 420 1020 Q560 1060 720 1030", "none", "#ffffff", 8, op=0.6)
    bg += pier(360, 860, 360)
    svg("movies/come_sea.svg", W, H, bg, "the sea from the beach beside the pier, waiting for the boat (MovieCome_Boat)")
    for i, (k, note) in enumerate([(0.25, "far out near the horizon"), (0.6, "half-way in"), (1.3, "alongside the pier")]):
        w, h = int(300 * k) + 8, int(160 * k) + 8
        svg(f"movies/come_boat{i}.svg", w, h, G(boat(k), "translate(4 4)"), f"the arriving boat, {note} (Boat {i})")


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
        s += C(x, y, r, "#c9d1d8", op=0.5 - i * 0.1)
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
    arrival()
    departure()
