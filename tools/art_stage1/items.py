from lib import *
from cu1 import bird_shape, hintpaper_pic
from cu3 import scrap_content

def key_shape(bow, col, dark, shaft_len=62):
    # key pointing right in a 100x100 box: bow at left
    s = R(36, 46, shaft_len, 9, col, 3, dark, 2) + R(80, 55, 8, 12, col, 1, dark, 2) + R(66, 55, 7, 9, col, 1, dark, 2)
    if bow == "round": s += C(26, 50, 20, col, dark, 3) + C(26, 50, 7, "#00000000", dark, 3)
    elif bow == "tri": s += PG([(8, 28), (44, 50), (8, 72)], col, dark, 3) + C(20, 50, 5, "none", dark, 3)
    elif bow == "ornate": s += C(26, 50, 20, col, dark, 3) + star(26, 50, 12, dark)
    else: s += C(26, 50, 16, col, dark, 3) + C(26, 50, 6, "none", dark, 3)
    return s

def draw(item):
    if item.startswith("HintPaper"):
        n = {"HintPaper": 1, "HintPaper2": 2, "HintPaper3": 3, "HintPaper4": 4}[item]
        return G(hintpaper_pic(0.7), "translate(8 20)") + C(76, 72, 16, P["ink"]) + T(76, 72, f"{2*n-1}{2*n}", 14, P["white"])
    if item == "BookShelfKey": return key_shape("plain", P["brass"], P["brassd"])
    if item == "Bar": return G(R(8, 46, 74, 8, "#9aa0a8", 3, "#5e646c", 2) + PG([(82, 44), (98, 50), (82, 56)], "#9aa0a8", "#5e646c", 2) + R(4, 43, 12, 14, P["woodd"], 3), "rotate(-30 50 50)")
    if item == "Battery":
        s = R(8, 24, 84, 52, "#2e3440", 10) + R(14, 30, 58, 40, "#2b4f8a", 4)
        for i in range(1, 3): s += L(14 + i * 19, 30, 14 + i * 19, 70, "#7fa6e0", 2)
        return s + L(14, 50, 72, 50, "#7fa6e0", 2) + C(82, 50, 5, "#39404a") + R(90, 44, 4, 12, "#888")
    if item == "GageBar": return R(44, 6, 14, 88, "#555b63", 6, "#2b2f36", 2) + "".join(L(44, 14 + k * 15, 58, 14 + k * 15, "#2b2f36", 2) for k in range(6))
    if item == "Cable":
        return (C(44, 52, 28, "none", "#333", 7) + C(44, 52, 18, "none", "#333", 7) + PA("M72 52 C86 52 88 30 78 22", "none", "#333", 7) +
                R(70, 12, 16, 14, "#c9ccd1", 2, "#777", 2) + R(74, 6, 8, 7, "#9aa0a8"))
    if item == "Cross": return PG([(40, 8), (60, 8), (60, 40), (92, 40), (92, 60), (60, 60), (60, 92), (40, 92), (40, 60), (8, 60), (8, 40), (40, 40)], P["brass"], P["brassd"], 3)
    if item == "Bird": return bird_shape(50, 52, 0.8, "#e8b23a", "#8a6420", 3) + C(78, 30, 3, P["ink"]) + R(30, 80, 40, 10, P["woodd"], 3)
    if item == "Can": return R(22, 18, 56, 70, "#c8ccd2", 8, "#777", 3) + E(50, 18, 28, 7, "#e8eaee", "#777", 2) + R(22, 38, 56, 30, P["red"]) + T(50, 53, "SABA", 13, P["white"])
    if item == "CanOpner":
        return (R(10, 56, 52, 14, P["red"], 6, "#7a2620", 2) + PA("M60 50 L84 42 L90 50 L84 58 Z", "#9aa0a8", "#5e646c", 2) + C(66, 64, 9, "#9aa0a8", "#5e646c", 2) +
                PA("M84 50 L94 60 L88 64", "none", "#5e646c", 3))
    if item == "ToiletKey1": return key_shape("round", P["red"], "#7a2620") + C(26, 50, 8, P["white"])
    if item == "ToiletKey2": return key_shape("tri", P["green"], "#1f5a31") + PG([(14, 40), (28, 50), (14, 60)], P["white"])
    if item == "Knife": return PA("M10 62 L56 48 L92 40 Q80 58 56 60 Z", "#d7dbe0", "#6b737d", 2) + R(6, 58, 30, 12, P["woodd"], 4)
    if item == "BookHideKey": return key_shape("ornate", P["gold"], P["goldd"])
    if item == "MediaCard": return PA("M26 16 H70 L80 26 V86 H26 Z", "#2f3a4a", "#111", 2) + R(32, 60, 40, 20, "#e2b93b", 2) + T(52, 38, "SD", 18, P["white"])
    if item == "ExitKey":
        s = PG([(40, 46), (86, 46), (86, 40), (94, 40), (94, 62), (86, 62), (86, 56), (40, 56)], "#c9ced5", "#6b737d", 2)
        s += R(84, 34, 6, 34, "#c9ced5", 1, "#6b737d", 2)
        s += C(26, 51, 20, "#c9ced5", "#6b737d", 3) + R(8, 74, 40, 18, "#2d8f4e", 4) + T(28, 83, "Exit", 12, P["white"])
        return s
    if item == "Book": return R(20, 14, 62, 76, "#7c3a2f", 4, "#4a1f18", 3) + R(80, 18, 8, 70, P["paper"]) + R(30, 30, 42, 14, "#e6bd3a", 2)
    if item == "Smartfon": return R(30, 8, 40, 84, "#22262c", 8) + R(34, 16, 32, 64, "#3a4452", 2) + C(50, 86, 3, "#555")
    if item == "OneTimePass": return R(24, 10, 52, 80, "#39414a", 8) + R(30, 18, 40, 18, "#101418", 3) + "".join(C(36 + k * 14, 58, 6, P["blue"]) for k in range(3)) + C(50, 76, 6, P["red"])
    raise ValueError(item)

ITEMS = ["HintPaper", "HintPaper2", "HintPaper3", "HintPaper4", "BookShelfKey", "Bar", "Battery", "GageBar", "Cable", "Cross", "Bird", "Can",
         "CanOpner", "ToiletKey1", "ToiletKey2", "Knife", "BookHideKey", "MediaCard", "ExitKey", "Book", "Smartfon", "OneTimePass"]

def fit(body, w, h, pad=0.92):
    k = min(w, h) / 100 * pad
    return G(body, f"translate({(w - 100 * k) / 2:g} {(h - 100 * k) / 2:g}) scale({k:g})")

FIELD = {"hintpaper": ("HintPaper", 200, 140), "hintpaper_small": ("HintPaper", 100, 70), "can": ("Can", 110, 130), "knife": ("Knife", 300, 150),
         "bar": ("Bar", 420, 90), "canopener": ("CanOpner", 280, 200), "onetimepass": ("OneTimePass", 260, 330), "cable": ("Cable", 240, 220),
         "gagebar": ("GageBar", 140, 170), "battery": ("Battery", 280, 150), "cross": ("Cross", 180, 180), "bookshelfkey": ("BookShelfKey", 220, 140),
         "book": ("Book", 260, 340), "smartfon": ("Smartfon", 200, 340), "toiletkey2": ("ToiletKey2", 240, 180), "bird": ("Bird", 260, 160),
         "mediacard": ("MediaCard", 200, 150)}

def build():
    for it in ITEMS:
        b = draw(it)
        # The box's slots are centred on y -612, which leaves 93 units of the box above the
        # screen's bottom edge: the icon is drawn in the top 90x90 of a taller picture, so it
        # shows whole, 18 units above the slot's centre.
        svg(f"items/icon_{it.lower()}.svg", 90, 126, fit(b, 90, 90), f"item-box icon: {it} (drawn in the top 90x90)")
        if it.startswith("HintPaper"):
            k = ["HintPaper", "HintPaper2", "HintPaper3", "HintPaper4"].index(it)
            svg(f"items/large_{it.lower()}.svg", 500, 500, G(scrap_content(k), "translate(10 90) scale(1.6)"), f"large picture: paper scrap {k+1} (blue-button presses {2*k+1} and {2*k+2})")
        elif it not in ("Battery", "Can", "Book", "Smartfon", "OneTimePass"):
            svg(f"items/large_{it.lower()}.svg", 500, 500, E(250, 430, 160, 24, "#000", op=0.18) + fit(b, 500, 500, 0.86), f"large picture: {it}")
    for name, (it, w, h) in FIELD.items():
        b = draw(it) if not it.startswith("HintPaper") else G(hintpaper_pic(0.7), "translate(8 20)")
        if it == "Bar":
            b2 = R(8, 40, 380, 12, "#9aa0a8", 4, "#5e646c", 2) + PG([(386, 36), (412, 46), (386, 56)], "#9aa0a8", "#5e646c", 2) + R(2, 34, 40, 24, P["woodd"], 5)
            svg(f"items/field_{name}.svg", w, h, shadow(w / 2, h - 14, w * 0.45, 8, 0.2) + b2, "field item: Bar")
            continue
        svg(f"items/field_{name}.svg", w, h, shadow(w / 2, h * 0.86, min(w, h) * 0.4, min(w, h) * 0.07, 0.22) + fit(b, w, h, 0.9), f"field item: {it}")
    # keys standing in keyholes (seen from the front, pivot at the picture centre = the keyhole)
    def key_front(w, h, col, dark, bow):
        cx, cy = w / 2, h / 2
        r = min(w, h) * 0.2
        bx, by = cx, r * 1.3 + 4
        s = R(cx - 7, by, 14, cy - by, col, 3, dark, 2)
        if bow == "round": s += C(bx, by + r * 0.2, r, col, dark, 3)
        elif bow == "tri": s += PG([(bx - r, by + r * 0.6), (bx + r, by + r * 0.6), (bx, by - r * 1.2)], col, dark, 3)
        elif bow == "ornate": s += C(bx, by + r * 0.2, r, col, dark, 3) + star(bx, by + r * 0.2, r * 0.6, dark)
        else: s += C(bx, by + r * 0.2, r, col, dark, 3)
        s += C(cx, cy, 10, dark)
        return s
    svg("items/key_in_red.svg", 120, 220, key_front(120, 220, P["red"], "#7a2620", "round"), "red key in the keyhole (bow up); rotates 180")
    svg("items/key_in_green.svg", 120, 220, key_front(120, 220, P["green"], "#1f5a31", "tri"), "green key in the keyhole (bow up); rotates 180")
    svg("items/key_in_small.svg", 80, 160, key_front(80, 160, P["brass"], P["brassd"], "plain"), "small key in the cabinet keyhole; rotates 90")
    svg("items/key_in_gold.svg", 100, 180, key_front(100, 180, P["gold"], P["goldd"], "ornate"), "golden key in the key-box keyhole")
    svg("items/key_in_gold_turned.svg", 180, 180, G(key_front(100, 180, P["gold"], P["goldd"], "ornate"), "translate(90 90) rotate(90) translate(-50 -90)"), "golden key turned")
    ek = key_front(260, 260, "#c9ced5", "#6b737d", "plain") + R(100, 40, 60, 26, "#2d8f4e", 5) + T(130, 53, "Exit", 16, P["white"])
    svg("items/exitkey_in.svg", 260, 260, ek, "the Exit key in the cross hole; rotates 180")
    exitkey_hand()


def exitkey_hand():
    """The hand that holds the Exit key out, palm up, fingers a little curled; the key lies on
    the palm (drawn by the scene over this picture). 480x720, centred on the hand's (0, -100)."""
    skin, skin2, skin3, line = "#efc7a2", "#dcaa80", "#c48d64", "#9a6a48"
    s = grad("handg", "#f6d5b4", "#d9a57c", vertical=False) + grad("sleeveg", "#3d4f6e", "#25324a", vertical=False)
    # the sleeve and the wrist rising from the bottom of the screen
    s += PA("M120 720 L150 560 Q240 530 330 560 L360 720 Z", "url(#sleeveg)") + PA("M150 560 Q240 530 330 560 L326 580 Q240 552 154 580 Z", "#506585")
    s += PA("M160 566 Q240 540 320 566 L312 470 L170 470 Z", "url(#handg)")
    # the palm, cupped: a lit middle and a shaded heel
    s += PA("M80 250 Q70 420 160 490 Q240 530 320 490 Q410 420 402 250 Q240 215 80 250 Z", "url(#handg)", line, 3)
    s += E(240, 380, 120, 90, "#ffe3c8", op=0.35) + PA("M130 430 Q200 480 300 452", "none", skin3, 3, op=0.6)
    s += PA("M150 300 Q230 330 330 296", "none", skin3, 2.5, op=0.55) + PA("M170 350 Q240 372 320 360", "none", skin3, 2, op=0.45)
    # four fingers, curled towards the viewer: the tips short and round, nails lit
    for x, top, w in ((118, 100, 62), (192, 74, 66), (268, 80, 64), (340, 120, 56)):
        s += PA(f"M{x - w / 2:g} 262 L{x - w / 2 + 4:g} {top + 26:g} Q{x:g} {top - 8:g} {x + w / 2 - 4:g} {top + 26:g} L{x + w / 2:g} 262 Z",
                "url(#handg)", line, 3)
        s += E(x, top + 26, w * 0.28, 16, "#f8e0ce", "#c9967a", 1.5) + L(x - w * 0.3, top + 96, x + w * 0.3, top + 96, skin3, 2, op=0.6)
        s += PA(f"M{x - w / 2 + 6:g} 250 Q{x:g} 270 {x + w / 2 - 6:g} 250", "none", skin2, 4, op=0.7)
    # the thumb, coming in from the left over the palm's edge
    s += PA("M92 470 Q30 420 22 330 Q20 280 56 274 Q92 276 100 330 Q110 390 150 430 Z", "url(#handg)", line, 3)
    s += E(42, 296, 16, 20, "#f8e0ce", "#c9967a", 1.5, extra='transform="rotate(-20 42 296)"')
    s += PA("M60 380 Q84 410 120 430", "none", skin3, 2, op=0.6)
    # the shadow the key throws on the palm
    s += E(250, 400, 130, 60, "#6a4028", op=0.22)
    svg("items/exitkey_hand.svg", 480, 720, s, "the hand that holds the Exit key out, palm up (ExitKey_Hand)")
