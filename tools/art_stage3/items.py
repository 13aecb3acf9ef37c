"""The island's items: one drawing per item in a 100x100 box, used for the item-box icon
(items/icon_<id>.svg) and, for the items that are only looked at, the large picture
(items/large_<id>.svg). The items that are worked inside the item view (beacon, scope,
harpoon, wood box) are drawn part by part in items_views.py.
"""
from ui_lib import (P, R, C, E, L, PA, PG, T, G, defs, lgrad, rgrad, fit, gloss, svg, shadow, poly)


def beacon_body(lamps=True):
    """The orange rescue beacon seen from the front: aerial, two lamps, the red button."""
    s = defs(lgrad("bcn", [(0, P["bcn_l"]), (0.55, P["bcn"]), (1, P["bcn_d"])], 0, 0, 1, 0),
             rgrad("bcr", [(0, "#ff9a8a"), (0.6, P["red"]), (1, P["redd"])], 0.4, 0.35, 0.6))
    s += R(47, 2, 6, 22, P["metald"], 3) + C(50, 4, 4, P["metall"], P["metald"], 1.5)
    s += R(22, 20, 56, 74, "url(#bcn)", 12, P["bcn_edge"], 2.5)
    s += gloss(27, 24, 12, 64, 6, 0.3)
    s += R(30, 30, 40, 16, "#2a2f38", 5)
    if lamps:
        s += C(41, 38, 5, "#5b2320") + C(59, 38, 5, "#1f4a2c")
    s += C(50, 66, 12, P["bcn_ink"]) + C(50, 65, 9.5, "url(#bcr)") + E(47, 61, 4, 2.5, "#ffffff", op=0.55)
    s += R(30, 84, 40, 4, P["bcn_edge"], 2, op=0.6)
    return s


def stone():
    s = defs(rgrad("stn", [(0, "#c9c4ba"), (0.6, P["rock"]), (1, P["rockd"])], 0.38, 0.3, 0.7))
    s += PA("M14 66 C10 44 30 26 52 26 C76 26 92 42 88 62 C85 80 66 86 48 85 C28 84 16 80 14 66 Z",
            "url(#stn)", P["rockd"], 2)
    s += PA("M30 42 C40 34 56 32 66 36", "none", "#e6e1d6", 3, op=0.6)
    s += C(64, 62, 2.5, P["rockd"], op=0.5) + C(38, 68, 2, P["rockd"], op=0.5) + C(72, 50, 1.6, P["rockd"], op=0.5)
    return s


def bulb():
    """A red valve handwheel with four spokes and a square hub hole."""
    s = defs(lgrad("blb", [(0, "#ff7a6a"), (0.5, P["red"]), (1, P["redd"])], 0, 0, 1, 1))
    s += C(50, 50, 40, "none", "url(#blb)", 10) + C(50, 50, 40, "none", P["redd"], 1.5, op=0.7)
    for a in (0, 90, 180, 270):
        s += G(R(46, 14, 8, 30, "url(#blb)", 3, P["redd"], 1.5), f"rotate({a + 45} 50 50)")
    s += C(50, 50, 12, "url(#blb)", P["redd"], 2) + R(45, 45, 10, 10, "#3a1410", 1.5)
    s += PA("M22 30 A36 36 0 0 1 44 13", "none", "#ffffff", 3, op=0.5)
    return s


def green_jewel():
    """A green jewel cut as a flat hexagon, its table and facets catching the light."""
    s = defs(lgrad("gj", [(0, "#b8ffd0"), (0.45, "#36c06a"), (1, "#0d5a2c")], 0, 0, 1, 1))
    out = poly(6, 50, 50, 42, 0)
    inner = poly(6, 50, 50, 24, 0)
    s += PG(out, "url(#gj)", "#0b4020", 2.5)
    s += PG(inner, "#5fe08f", "#0b4020", 1.5)
    s += PL_lines(list(zip(out, inner)), "#0b4020")
    s += PG([inner[4], inner[5], (50, 50)], "#ffffff", op=0.45) + PG([out[4], out[5], inner[5], inner[4]], "#d8ffe6", op=0.35)
    s += C(42, 40, 4, "#ffffff", op=0.85)
    return s


def PL_lines(pairs, col, sw=1.4):
    return "".join(L(a[0], a[1], b[0], b[1], col, sw) for a, b in pairs)


def scope_part():
    """The eyepiece: the same grey stub and rubber cup the assembled scope shows at its back,
    with the brass thread that screws into the scope's open brass ring."""
    s = defs(lgrad("ep", [(0, "#8a929c"), (0.45, "#6a727c"), (1, "#3a4048")], 0, 0, 0, 1))
    body = R(58, 38, 24, 24, P["brass"], 2, P["brassd"], 2)
    body += "".join(L(62 + k * 5, 38, 60 + k * 5, 62, P["brassd"], 1.6) for k in range(4))
    body += R(26, 30, 34, 40, "url(#ep)", 6, "#0c0d10", 2.5) + R(52, 30, 6, 40, P["gold"], 1)
    body += PA("M28 36 L12 30 L12 70 L28 64 Z", "#3b4048", "#0c0d10", 2) + E(12, 50, 3, 14, "#12324a")
    body += gloss(28, 33, 26, 5, 2, 0.35)
    return s + G(body, "rotate(-15 50 50)")


def hashigo():
    """A short aluminium boarding ladder with hooks at the top."""
    s = defs(lgrad("hs", [(0, P["metall"]), (0.5, P["metal"]), (1, P["metald"])], 0, 0, 1, 0))
    for x in (24, 68):
        s += R(x, 10, 8, 84, "url(#hs)", 3, P["metald"], 1.5)
        s += PA(f"M{x + 4} 12 C{x + 4} 0 {x + 18} 0 {x + 18} 10", "none", P["metald"], 4)
    for y in (24, 42, 60, 78):
        s += R(30, y, 40, 7, "url(#hs)", 2, P["metald"], 1.2)
    return s


def battery():
    """A big blue dry cell lying on its side, + end to the right."""
    s = defs(lgrad("bt", [(0, "#8fb8f0"), (0.35, P["blue"]), (1, "#1c3f78")], 0, 0, 0, 1),
             lgrad("btc", [(0, P["metall"]), (1, P["metald"])], 0, 0, 0, 1))
    s += R(12, 30, 68, 40, "url(#bt)", 6, "#1c3060", 2)
    s += R(12, 30, 16, 40, "url(#btc)", 5, "#1c3060", 2) + R(80, 40, 8, 20, "url(#btc)", 2, P["metald"], 1.5)
    s += gloss(28, 34, 50, 6, 3, 0.35)
    s += T(52, 52, "+ 1.5V", 11, P["white"])
    return s


def wood_box():
    """A small wooden box with a five-sided hollow set into its lid."""
    s = defs(lgrad("wb", [(0, P["woodl"]), (1, P["wood2"])], 0, 0, 0, 1))
    s += PG([(10, 40), (50, 24), (90, 40), (50, 56)], P["woodl"], P["woodd"], 2)
    s += PG([(10, 40), (50, 56), (50, 92), (10, 76)], "url(#wb)", P["woodd"], 2)
    s += PG([(90, 40), (50, 56), (50, 92), (90, 76)], P["wood2"], P["woodd"], 2)
    s += L(10, 48, 50, 64, P["woodd"], 1.5) + L(50, 64, 90, 48, P["woodd"], 1.5)
    s += G(PG(poly(6, 50, 80, 11, 0), "#2a1a0c", "#36c06a", 2.5), "scale(1 0.5)")
    return s


def boat_key():
    """The boat's key on a ring with an orange float."""
    s = defs(lgrad("fl", [(0, "#ffb870"), (1, "#c5561a")], 0, 0, 1, 0),
             lgrad("bk", [(0, P["metall"]), (1, P["steel"])], 0, 0, 0, 1))
    s += R(4, 16, 34, 68, "url(#fl)", 14, "#8a3a10", 2.5) + T(21, 50, "BOAT", 10, P["white"], extra='transform="rotate(-90 21 50)"')
    s += C(46, 50, 8, "none", P["metald"], 3)
    s += C(62, 50, 15, "url(#bk)", "#3a4048", 2.5) + C(62, 50, 5, "#ffffff", "#3a4048", 1.5)
    s += PG([(74, 44), (98, 44), (98, 50), (93, 50), (93, 58), (88, 58), (88, 50), (84, 50), (84, 60), (79, 60),
             (79, 56), (74, 56)], "url(#bk)", "#3a4048", 2)
    return s


def fuel_can():
    """A red jerry can with its spout cap."""
    s = defs(lgrad("fc", [(0, "#ff7a66"), (0.4, P["red"]), (1, P["redd"])], 0, 0, 1, 0))
    s += PA("M20 30 L62 30 L80 44 L80 92 L20 92 Z", "url(#fc)", "#6a1a14", 2.5)
    s += R(24, 12, 30, 12, "none", 4, "#6a1a14", 5) + R(66, 22, 12, 14, P["metald"], 3, "#3a3f46", 2)
    s += PA("M30 48 L70 82 M70 48 L30 82", "none", P["redd"], 4, op=0.55)
    s += gloss(24, 34, 8, 54, 4, 0.3)
    s += R(30, 58, 40, 16, P["cream"], 2, op=0.9) + T(50, 66, "燃料", 11, P["redd"])
    return s


def gps_card():
    s = defs(lgrad("gc", [(0, "#3f8fd8"), (1, "#173d6e")], 0, 0, 1, 1))
    s += R(10, 22, 80, 56, "url(#gc)", 7, "#0e2748", 2)
    s += R(18, 34, 16, 13, P["gold"], 2, P["goldd"], 1.2) + L(18, 40, 34, 40, P["goldd"], 1) + L(26, 34, 26, 47, P["goldd"], 1)
    s += T(63, 38, "GPS", 14, P["white"]) + T(63, 52, "MAP", 12, "#cfe6ff")
    s += PA("M40 70 Q50 58 60 66 T80 62", "none", "#9fe0ff", 2)
    s += C(76, 62, 3, P["red"])
    s += gloss(12, 24, 76, 8, 5, 0.2)
    return s


def scope(assembled=True):
    """A dark metal monocular with brass rings and a blue lens; without its eyepiece the back end is an open ring."""
    s = defs(lgrad("sc", [(0, P["gun_l"]), (0.35, P["gun"]), (1, P["gun_d"])], 0, 0, 0, 1),
             rgrad("scl", [(0, "#e6f7ff"), (0.5, "#4b8fb8"), (1, "#12324a")], 0.35, 0.35, 0.7))
    body = R(30, 38, 44, 24, "url(#sc)", 4, P["gun_edge"], 2) + R(70, 32, 22, 36, "url(#sc)", 5, P["gun_edge"], 2)
    body += R(44, 36, 4, 28, P["brass"]) + R(56, 36, 4, 28, P["brass"])
    body += E(92, 50, 4, 16, "url(#scl)", "#3a2c08", 1.5) + gloss(32, 41, 40, 5, 2, 0.4)
    if assembled:
        body += R(12, 40, 20, 20, "#6a727c", 4, "#0c0d10", 2) + R(8, 43, 6, 14, "#8a929c", 2, "#0c0d10", 1.5)
        body += R(27, 39, 4, 22, P["gold"], 1)
    else:
        body += E(30, 50, 4, 11, "#1b1410", P["brassd"], 2)
    return s + G(body, "rotate(-15 50 50)")


def arrow():
    """The harpoon's arrow: a steel shaft with a barbed head, the rope's orange eye at its tail."""
    s = defs(lgrad("ar", [(0, "#ffffff"), (0.5, P["metal"]), (1, P["metald"])], 0, 0, 0, 1))
    body = R(14, 45, 66, 10, "url(#ar)", 3, "#3a4048", 2)
    body += PG([(76, 36), (98, 50), (76, 64)], "url(#ar)", "#3a4048", 2)
    body += PG([(78, 40), (66, 30), (70, 44)], P["metal"], "#3a4048", 1.8) + PG([(78, 60), (66, 70), (70, 56)], P["metal"], "#3a4048", 1.8)
    body += C(10, 50, 8, "none", P["orange"], 5) + C(10, 50, 8, "none", "#8a4a10", 1.2)
    return s + G(body, "rotate(-35 50 50)")


def harpoon_gun():
    """The speargun seen from its side, pointing right, unloaded."""
    s = defs(lgrad("hg", [(0, "#7a8694"), (0.5, "#3a434e"), (1, "#161b21")], 0, 0, 0, 1),
             lgrad("hw", [(0, P["woodl"]), (1, P["woodd"])], 0, 0, 0, 1))
    body = R(4, 36, 92, 16, "url(#hg)", 5, "#0e1216", 2)
    body += PA("M18 50 L42 50 L36 84 L22 84 Z", "url(#hw)", P["woodd"], 2)
    body += PA("M42 52 Q52 66 40 70", "none", "#0e1216", 3)
    body += R(86, 30, 12, 28, "#2a3038", 3, "#0e1216", 1.5)
    body += gloss(8, 38, 80, 4, 2, 0.35)
    return s + G(body, "rotate(-12 50 50)")


def coin():
    """The large silver 100 coin with a milled rim; its edge turns screws."""
    s = defs(rgrad("cn", [(0, "#ffffff"), (0.5, "#c9ced6"), (1, "#7d848e")], 0.38, 0.32, 0.7))
    s += C(50, 50, 44, "url(#cn)", "#5d646e", 2.5) + C(50, 50, 35, "none", "#5d646e", 1.5, op=0.8)
    s += "".join(G(R(49, 7, 2, 6, "#5d646e", op=0.7), f"rotate({a} 50 50)") for a in range(0, 360, 12))
    s += T(50, 50, "100", 24, "#4a5058")
    s += PA("M30 68 Q50 74 70 68", "none", "#4a5058", 2.5, op=0.8)
    s += PA("M26 30 A30 30 0 0 1 52 16", "none", "#ffffff", 3.5, op=0.8)
    return s


def box_key():
    """The small old iron key: black, a ring bow, a short bit."""
    s = defs(lgrad("kk", [(0, "#59616b"), (1, "#16191d")], 0, 0, 0, 1))
    s += C(26, 50, 16, "none", "url(#kk)", 8) + C(26, 50, 16, "none", "#9aa3ad", 1.2)
    s += R(40, 46, 48, 8, "url(#kk)", 2, "#9aa3ad", 1.5)
    s += R(78, 54, 6, 14, "url(#kk)", 1, "#9aa3ad", 1.5) + R(66, 54, 6, 10, "url(#kk)", 1, "#9aa3ad", 1.5)
    s += PA("M14 42 A14 14 0 0 1 30 35", "none", "#9aa3ad", 2.5, op=0.7) + gloss(42, 47, 44, 2, 1, 0.35)
    return s


DRAW = {"Beacon": beacon_body, "Stone": stone, "Bulb": bulb, "GreenJewel": green_jewel, "ScopePart": scope_part,
        "Hashigo": hashigo, "Battery": battery, "WoodBox": wood_box, "BoatKey": boat_key, "FuleCan": fuel_can,
        "GPSCard": gps_card, "Scope": scope, "Arrow": arrow, "Harpoon": harpoon_gun, "Coin": coin, "BoxKey": box_key}

# Items whose large picture is one plain drawing (the others are built in items_views.py),
# with the lowest point of each drawing in its 100x100 box, where its shadow falls.
PLAIN_LARGE = {"Stone": 86, "Bulb": 92, "GreenJewel": 92, "ScopePart": 76, "Hashigo": 94, "Battery": 72,
               "BoatKey": 84, "FuleCan": 93, "GPSCard": 79, "Arrow": 78, "Coin": 94, "BoxKey": 70}


def icon(body):
    # The box's slots are centred on y -612, 28 units above the screen's bottom edge: the
    # icon is drawn in the top 96x96 of a taller picture, so it shows whole above the edge.
    plate = R(6, 6, 84, 84, "#000000", 14, op=0.0)
    return plate + fit(body, 96, 96, 0.9)


def build():
    for item, draw in DRAW.items():
        body = draw()
        svg(f"items/icon_{item.lower()}.svg", 96, 136, icon(body), f"item-box icon: {item} (drawn in the top 96x96)")
        if item in PLAIN_LARGE:
            k = 480 / 100 * 0.84
            floor = (480 - 100 * k) / 2 + PLAIN_LARGE[item] * k + 10
            svg(f"items/large_{item.lower()}.svg", 480, 480,
                shadow(240, floor, 150, 18, 0.22) + fit(body, 480, 480, 0.84), f"large picture: {item}")
