from lib import *
from walls import room_base

def bg_wall(extra_floor=True):
    s = grad("cwall", "#eadcc0", "#d6c39f") + R(0, 0, 720, 1080, "url(#cwall)")
    return s + backdrop("none")

# ---------------- window ----------------
def window():
    s = bg_wall()
    # the window, its rod and its curtains start below the hint and menu buttons
    s += R(40, 126, 640, 734, P["woodd"], 8)
    s += '<defs><radialGradient id="sunr" cx="360" cy="300" r="520" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#ffffff"/><stop offset="0.5" stop-color="#fff4c2"/><stop offset="1" stop-color="#ffe08a"/></radialGradient></defs>'
    s += R(62, 146, 596, 692, "url(#sunr)")
    s += C(360, 300, 70, "#ffffff") + C(360, 300, 110, "#fff6cc", op=0.6)
    s += PA("M30 128 H262 Q240 490 270 860 H30 Z", P["navy"]) + PA("M690 128 H458 Q480 490 450 860 H690 Z", P["navy2"])
    for x in [80, 140, 200]: s += L(x, 140, x + 10, 850, "#33416a", 6)
    for x in [520, 580, 640]: s += L(x, 140, x - 10, 850, "#222c45", 6)
    s += R(20, 116, 680, 22, P["woodd"], 6) + C(20, 127, 12, P["woodd"]) + C(700, 127, 12, P["woodd"])
    s += R(0, 850, 720, 70, P["woodl"], 4) + R(0, 916, 720, 16, P["wood2"])
    s += PG([(262, 852), (458, 852), (520, 918), (200, 918)], "#fff7d6", op=0.9)
    s += PG([(262, 852), (458, 852), (520, 918), (200, 918)], "none", "#f0c860", 3)
    for i in range(5):
        s += L(300 + i * 30, 140, 250 + i * 45, 850, "#ffffff", 10, extra='opacity="0.25"')
    s += R(0, 932, 720, 148, "#cdb996")
    svg("closeups/panel0_window.svg", 720, 1080, s, "window close-up: bright sun through the gap in the curtains, sunny patch on the sill")
    spot("Panel0_Window", "OnClick_Battery_Window", 'item-view button `OnClickLargeItem("Battery_Window")` (the sunny patch)', 196, 800, 328, 140,
         "takes the battery for charging; answers \"日差しが強い\" otherwise")
    part("Panel0_Window", "Image_PutField_Battery", "closeups/window_battery_put.svg", 280, 840, 160, 72, "alpha 0 at start; the battery lying in the sun while it charges")
    b = battery_side(80, 36, 160, 72)
    svg("closeups/window_battery_put.svg", 160, 72, b, "battery lying on the sunny sill")

def battery_side(cx, cy, w, h):
    s = R(cx - w/2 + 4, cy - h/2 + 8, w - 8, h - 16, "#2e3440", 10)
    s += R(cx - w/2 + 14, cy - h/2 + 14, w - 48, h - 28, "#2b4f8a", 4)
    for i in range(1, 4): s += L(cx - w/2 + 14 + i * (w - 48) / 4, cy - h/2 + 14, cx - w/2 + 14 + i * (w - 48) / 4, cy + h/2 - 14, "#7fa6e0", 2)
    s += L(cx - w/2 + 14, cy, cx + w/2 - 34, cy, "#7fa6e0", 2)
    s += C(cx + w/2 - 20, cy, 6, "#4bd06b")
    return s

# ---------------- posters ----------------
def garbage_icon(kind, cx, cy, r):
    ink = P["ink"]
    if kind == "flame":
        return PA(f"M{cx} {cy+r} C{cx-r} {cy+r} {cx-r} {cy} {cx-r*0.3} {cy-r} C{cx-r*0.1} {cy-r*0.3} {cx+r*0.3} {cy-r*0.5} {cx+r*0.2} {cy-r*1.05} C{cx+r} {cy-r*0.3} {cx+r} {cy+r} {cx} {cy+r} Z", P["red"], ink, 3)
    if kind == "box":
        return (PG([(cx-r, cy-r*0.3), (cx, cy-r*0.75), (cx+r, cy-r*0.3), (cx, cy+r*0.15)], "#e0b574", ink, 3) +
                PG([(cx-r, cy-r*0.3), (cx, cy+r*0.15), (cx, cy+r), (cx-r, cy+r*0.55)], "#c99654", ink, 3) +
                PG([(cx+r, cy-r*0.3), (cx, cy+r*0.15), (cx, cy+r), (cx+r, cy+r*0.55)], "#b5803f", ink, 3))
    if kind == "can":
        return (R(cx-r*0.6, cy-r*0.85, r*1.2, r*1.7, "#c8ccd2", 6, ink, 3) + E(cx, cy-r*0.85, r*0.6, r*0.18, "#e8eaee", ink, 3) +
                R(cx-r*0.6, cy-r*0.25, r*1.2, r*0.5, P["red"]))
    if kind == "shirt":
        return PG([(cx-r*0.35, cy-r*0.85), (cx-r, cy-r*0.5), (cx-r*0.78, cy-r*0.05), (cx-r*0.55, cy-r*0.18), (cx-r*0.55, cy+r*0.9),
                   (cx+r*0.55, cy+r*0.9), (cx+r*0.55, cy-r*0.18), (cx+r*0.78, cy-r*0.05), (cx+r, cy-r*0.5), (cx+r*0.35, cy-r*0.85),
                   (cx, cy-r*0.6)], "#7db4e6", ink, 3)
    if kind == "bottle":
        return PA(f"M{cx-r*0.18} {cy-r} h{r*0.36} v{r*0.45} q{r*0.4} {r*0.15} {r*0.4} {r*0.55} v{r*0.95} h-{r*1.16} v-{r*0.95} q0 -{r*0.4} {r*0.4} -{r*0.55} z", "#5aa86a", ink, 3)
    if kind == "paper":
        s = R(cx-r*0.9, cy-r*0.7, r*1.8, r*1.4, P["white"], 3, ink, 3)
        s += R(cx-r*0.75, cy-r*0.55, r*0.7, r*0.5, "#9a9a9a")
        for i in range(4): s += L(cx, cy-r*0.5+i*r*0.3, cx+r*0.7, cy-r*0.5+i*r*0.3, ink, 3)
        for i in range(2): s += L(cx-r*0.75, cy+r*0.2+i*r*0.28, cx+r*0.7, cy+r*0.2+i*r*0.28, ink, 3)
        return s
    raise ValueError(kind)

GARB = [("月", "flame", "燃えるごみ", P["red"]), ("火", "box", "段ボール", P["orange"]), ("水", "can", "缶", P["metald"]),
        ("木", "shirt", "古着", P["blue"]), ("金", "bottle", "びん", P["green"]), ("土", "paper", "新聞・雑誌", P["purple"])]

def poster0():
    s = bg_wall()
    s += R(70, 120, 580, 880, P["paper"], 10, P["ink"], 5)
    s += R(90, 140, 540, 100, P["green"], 8) + T(360, 190, "ゴミ出しカレンダー", 46, P["white"])
    for i, (day, icon, label, col) in enumerate(GARB):
        y = 256 + i * 104
        s += R(96, y, 528, 92, col, 8, op=0.18) + R(96, y, 528, 96, "none", 8, col, 3)
        s += C(160, y + 46, 38, P["white"], col, 5) + T(160, y + 46, day, 40, P["ink"])
        s += garbage_icon(icon, 270, y + 46, 34)
        s += T(340, y + 46, label, 36, P["ink"], "start")
        s += T(600, y + 46, "曜日", 22, P["ink"], "end", "normal")
    y = 256 + 6 * 104
    s += R(96, y, 528, 64, "#cccccc", 8, op=0.3) + C(160, y + 32, 28, P["white"], P["grey"], 4) + T(160, y + 32, "日", 30, P["ink"]) + T(340, y + 32, "回収なし", 30, P["grey"], "start")
    s += T(360, 970, "朝８時までに出してください", 24, P["ink"], weight="normal")
    svg("closeups/panel0_hintposter.svg", 720, 1080, s, "garbage calendar: the weekday of each kind of rubbish (clue to the chest's bottom drawer)")

def big_foot(cx, cy, left, num, col):
    return G(big_foot0(0, 0, left, num, col), f"translate({cx} {cy}) scale(0.62)")

def big_foot0(cx, cy, left, num, col):
    sg = -1 if left else 1
    s = E(cx, cy, 34, 52, col) + E(cx + sg * 4, cy + 66, 26, 26, col)
    toes = [(22, -62, 11), (8, -70, 9), (-5, -70, 8), (-17, -66, 7), (-27, -57, 6)]
    for dx, dy, r in toes:
        s += C(cx - sg * dx, cy + dy, r, col)
    if num: s += C(cx, cy + 4, 28, P["white"]) + T(cx, cy + 4, str(num), 40, P["ink"])
    return s

def poster1():
    s = bg_wall()
    s += R(80, 110, 560, 900, "#fdf6e6", 10, P["ink"], 5)
    s += R(100, 130, 520, 96, P["purple"], 8) + T(360, 178, "ダンス ステップ練習", 42, P["white"])
    s += T(230, 262, "左足", 32, P["blue"]) + T(490, 262, "右足", 32, P["red"])
    s += L(360, 290, 360, 930, "#c9bfae", 3, extra='stroke-dasharray="10 10"')
    seq = "LLRLRRL"
    for i, c in enumerate(seq):
        left = c == "L"
        col = P["blue"] if left else P["red"]
        cx = 250 if left else 470
        cy = 880 - i * 92
        s += G(big_foot0(0, 0, left, 0, col).replace('>0<', '><'), f"translate({cx} {cy}) scale(0.52)")
        nx = 140 if left else 580
        s += C(nx, cy, 30, P["white"], col, 5) + T(nx, cy, str(i + 1), 36, P["ink"])
        s += T(cx, cy + 2, "L" if left else "R", 20, P["white"])
    s += T(360, 960, "START ↑", 30, P["ink"])
    svg("closeups/panel1_hintposter.svg", 720, 1080, s, "dance-step poster: seven numbered steps, left or right foot (clue to the desk box's two buttons)")

def trihint():
    s = bg_wall()
    s += R(50, 150, 620, 760, P["woodd"], 8) + R(76, 176, 568, 708, P["paper"])
    def brick(cx, cy, content, sym=None, col=None):
        b = R(cx - 56, cy - 38, 112, 76, "#f1d9a8", 6, P["ink"], 4)
        if sym: b += shape(sym, cx, cy, 26, col, P["ink"], 2)
        else: b += T(cx, cy, content, 44, P["ink"])
        return b
    # worked example (small)
    ex = [(250, 250, "6"), (192, 330, "3"), (308, 330, "3"), (134, 410, "1"), (250, 410, "2"), (366, 410, "1")]
    s += G("".join(brick(x, y, c) for x, y, c in ex), "translate(120 0) scale(0.8) translate(60 60)")
    s += L(120, 470, 600, 470, "#c9bfae", 3, extra='stroke-dasharray="8 8"')
    # the puzzle
    pz = [(360, 560, None, "triangle", P["red"]), (300, 650, "3", None, None), (420, 650, None, "circle", P["blue"]),
          (240, 740, "1", None, None), (360, 740, None, "square", P["yellow"]), (480, 740, "2", None, None)]
    s += "".join(brick(x, y, c, sy, co) for x, y, c, sy, co in pz)
    s += PG([(360, 486), (580, 800), (140, 800)], "none", P["ink"], 3)
    svg("closeups/panel3_shelf_trihint.svg", 720, 1080, s, "number pyramid print: each brick is the sum of the two beneath; example above, the three symbols to find below")

# ---------------- freezer ----------------
FR = dict(x=140, y=120, w=440, top_h=330)
def freezer():
    x, y, w = FR["x"], FR["y"], FR["w"]
    s = bg_wall() + R(0, 960, 720, 120, "#8b5e3c")
    s += R(x, y, w, 860, P["fridge"], 24, P["fridge2"], 6)
    split = y + FR["top_h"]
    s += L(x + 6, split, x + w - 6, split, P["fridge2"], 10)
    s += R(x + w - 56, y + 70, 20, 190, P["metald"], 10) + R(x + w - 56, split + 70, 20, 300, P["metald"], 10)
    # bird-lock plate on the lower door
    s += R(270, 620, 180, 150, P["metal"], 12, P["metald"], 5)
    s += bird_shape(360, 695, 1.0, "#6c727c")
    s += R(0, 980, 720, 100, "#7a5033")
    svg("closeups/panel2_freezer.svg", 720, 1080, s, "fridge-freezer: top freezer door, lower door with a bird-shaped lock plate")
    # top open overlay
    o = R(x + 14, y + 14, w - 110, FR["top_h"] - 24, "#cfe3ec", 14) + R(x + 24, y + 24, w - 130, FR["top_h"] - 44, "#e7f3f8", 10)
    o += R(x + 40, y + 220, 150, 60, "#a9cfe0", 6, "#7fb0c8", 3)
    for i in range(3): o += R(x + 48 + i * 48, y + 228, 40, 44, "#d6ecf5", 4)
    o += R(x + 210, y + 150, 110, 130, "#f0f7fa", 6, "#a9cfe0", 3)
    # what the inside shows close: the frost bird looking down, the box of ice
    o += bird_shape(x + 110, y + 80, 0.55, "none", "#7fb0c8", 3) + T(x + 110, y + 128, "↓", 26, "#7fb0c8")
    o += T(x + 265, y + 180, "ICE", 24, "#7fb0c8")
    # the door swings out towards the viewer, its top edge kept below the menu button
    o += PG([(x + w - 96, y + 4), (x + w + 70, y - 2), (x + w + 70, y + FR["top_h"] + 30), (x + w - 96, y + FR["top_h"] - 4)], P["fridge"], P["fridge2"], 5)
    o += R(x + w + 20, y + 90, 16, 160, P["metald"], 8)
    svg("closeups/freezer_top_open.svg", 720, 1080, o, "overlay: top freezer door swung open, compartment with ice tray and a paper scrap")
    # bottom open overlay
    b = R(x + 14, split + 14, w - 110, 860 - FR["top_h"] - 40, "#f4f6f2", 14)
    for yy in [split + 170, split + 330]:
        b += R(x + 24, yy, w - 130, 10, "#c9d3d6", 3)
    b += R(x + 30, split + 360, 300, 120, "#e5ecec", 8, "#c9d3d6", 3)
    b += R(x + 200, split + 90, 60, 80, "#f1e3c3", 6) + R(x + 40, split + 250, 80, 80, "#e0a9a0", 30)
    b += PG([(x + w - 96, split + 4), (x + w + 70, split - 30), (x + w + 70, y + 860 + 30), (x + w - 96, y + 856)], P["fridge"], P["fridge2"], 5)
    b += R(x + w + 20, split + 100, 16, 260, P["metald"], 8)
    svg("closeups/freezer_bottom_open.svg", 720, 1080, b, "overlay: lower fridge door open, shelves inside")
    local_topcx = x + (w - 110) / 2
    spot("Panel2_Freezer", "OnClick_Freezer_TopDoor", 'special action `OnClickObjectETC("Panel2_Freezer_TopOpen")` (open/close the top door; on top of everything)', x + w - 110, y, 200, FR["top_h"])
    part("Panel2_Freezer", "Panel2_Freezer_TopOpen", "closeups/freezer_top_open.svg", 0, 0, 720, 1080, "hidden at start (`freezerdoor_cnt_top` starts at 0); takes taps")
    spot("Panel2_Freezer", "OnClick_Freezer_TopOpenHint", "child of `Panel2_Freezer_TopOpen`: open close-up `Panel2_Freezer_TopOpenHint`", x + 20, y + 20, w - 130, FR["top_h"] - 40)
    spot("Panel2_Freezer", "OnClickFreezer_BirdLock", "open close-up `Panel2_Freezer_BirdLock` (the bird plate); hidden by the bird's use", 250, 600, 220, 190)
    part("Panel2_Freezer", "Panel2_Freezer_UnderOpen", "closeups/freezer_bottom_open.svg", 0, 0, 720, 1080, "hidden at start (`freezerdoor_cnt_bottom` starts at 0); takes taps")
    part("Panel2_Freezer", "Field_Item_Can", "items/field_can.svg", x + 70, split + 210, 110, 130, "child of `Panel2_Freezer_UnderOpen`: pick up Can (middle shelf)")
    spot("Panel2_Freezer", "OnClickItemBox_Panel2_Freezer_UnderDoorOpen", 'special action `OnClickObjectETC("Panel2_Freezer_UnderOpen")` (close/open the lower door); hidden at start, shown by the bird\'s use; on top of everything', x + w - 110, split, 200, 560)

def bird_shape(cx, cy, k, fill, st=None, sw=0):
    d = (f"M{cx-46*k} {cy+4*k} C{cx-40*k} {cy-26*k} {cx-10*k} {cy-30*k} {cx+6*k} {cy-22*k} "
         f"C{cx+10*k} {cy-40*k} {cx+34*k} {cy-44*k} {cx+44*k} {cy-30*k} L{cx+62*k} {cy-26*k} L{cx+44*k} {cy-18*k} "
         f"C{cx+42*k} {cy+10*k} {cx+20*k} {cy+28*k} {cx-10*k} {cy+28*k} L{cx-60*k} {cy+30*k} Z")
    return PA(d, fill, st, sw)

def hintpaper_pic(k=1.0):
    # a torn scrap (folded), seen small in the rooms
    w, h = 120 * k, 86 * k
    return PA(f"M0 0 L{w} {4*k} L{w-6*k} {h*0.4} L{w} {h} L{w*0.55} {h-6*k} L{w*0.2} {h} L0 {h-4*k} L{6*k} {h*0.5} Z", P["paper"], "#b9ab90", 2*k) + \
           L(14*k, 22*k, w-22*k, 24*k, "#9a8d76", 3*k) + L(14*k, 44*k, w-30*k, 46*k, "#9a8d76", 3*k) + L(14*k, 66*k, w-40*k, 66*k, "#9a8d76", 3*k)

def freezer_tophint():
    s = backdrop("#dcecf3") + R(40, 40, 640, 1000, "#eef7fb", 20, "#b7d6e4", 8)
    for i in range(6): s += L(60 + i * 110, 60, 20 + i * 120, 1020, "#ffffff", 14, extra='opacity="0.5"')
    s += R(80, 700, 320, 130, "#a9cfe0", 10, "#7fb0c8", 5)
    for i in range(3): s += R(96 + i * 100, 714, 88, 102, "#d6ecf5", 8)
    s += R(440, 520, 200, 300, "#f4fbfd", 10, "#a9cfe0", 5) + T(540, 600, "ICE", 40, "#7fb0c8")
    # frost drawing of a bird on the back wall, looking down
    s += bird_shape(300, 260, 2.2, "none", "#7fb0c8", 6) + T(300, 390, "↓", 60, "#7fb0c8")
    svg("closeups/panel2_freezer_tophint.svg", 720, 1080, s, "inside the freezer: ice, a frost drawing of a bird pointing down at the lower door, a paper scrap")
    part("Panel2_Freezer_TopOpenHint", "Field_Item_HintPaper2", "items/field_hintpaper.svg", 200, 500, 200, 140, "pick up HintPaper2 (on the ice)")

def freezer_birdlock():
    s = backdrop(P["fridge"]) + R(640, 0, 80, 1080, P["fridge2"])
    s += R(110, 260, 500, 420, P["metal"], 30, P["metald"], 10)
    s += R(150, 300, 420, 340, "#cfd3d9", 20)
    s += bird_shape(360, 470, 3.0, "#4d535c") + bird_shape(360, 476, 3.0, "none", "#9aa0a8", 4)
    s += C(180, 330, 10, P["metald"]) + C(540, 330, 10, P["metald"]) + C(180, 610, 10, P["metald"]) + C(540, 610, 10, P["metald"])
    svg("closeups/panel2_freezer_birdlock.svg", 720, 1080, s, "the lower door's lock plate: a bird-shaped hollow")
    o = bird_shape(360, 470, 3.0, "#e8b23a", "#8a6420", 5) + C(447, 392, 8, P["ink"])
    svg("closeups/freezer_use_bird.svg", 720, 1080, o, "overlay: the bird model set in the hollow")
    spot("Panel2_Freezer_BirdLock", "OnClickUse_Item_Bird", 'use-item spot `OnClickUse_Item("Bird")` (the hollow)', 150, 300, 420, 340)
    part("Panel2_Freezer_BirdLock", "Panel2_Freezer_UseBird", "closeups/freezer_use_bird.svg", 0, 0, 720, 1080, "alpha 0 at start")

# ---------------- corridor ----------------
def corridor():
    s = backdrop("#d8c7a6")
    s += PG([(0, 0), (720, 0), (470, 300), (250, 300)], "#cdb894")
    s += PG([(0, 0), (250, 300), (250, 800), (0, 1080)], "#e2d3b5")
    s += PG([(720, 0), (470, 300), (470, 800), (720, 1080)], "#d2bf9a")
    s += PG([(0, 1080), (250, 800), (470, 800), (720, 1080)], "#8b5e3c")
    s += PG([(250, 800), (470, 800), (560, 1080), (160, 1080)], "#7b3b3b")
    # the walls and the floor sink into shade towards the far end
    s += ('<defs><linearGradient id="cl" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#000" stop-opacity="0"/>'
          '<stop offset="1" stop-color="#000" stop-opacity="0.28"/></linearGradient>'
          '<linearGradient id="cr" x1="1" y1="0" x2="0" y2="0"><stop offset="0" stop-color="#000" stop-opacity="0"/>'
          '<stop offset="1" stop-color="#000" stop-opacity="0.32"/></linearGradient>'
          '<linearGradient id="cf" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#000" stop-opacity="0"/>'
          '<stop offset="1" stop-color="#000" stop-opacity="0.35"/></linearGradient></defs>')
    s += PG([(0, 0), (250, 300), (250, 800), (0, 1080)], "url(#cl)") + PG([(720, 0), (470, 300), (470, 800), (720, 1080)], "url(#cr)")
    s += PG([(0, 1080), (250, 800), (470, 800), (720, 1080)], "url(#cf)")
    s += C(360, 60, 30, "#fff3cf") + E(360, 60, 80, 20, "#fff3cf", op=0.4)
    # exit door at the far end
    s += R(282, 370, 156, 430, "#5c6670", 4, "#3b434b", 4) + R(300, 300, 120, 44, "#2d8f4e", 4) + T(360, 322, "EXIT", 30, P["white"])
    s += C(420, 600, 8, P["metall"]) + R(340, 560, 40, 40, P["metal"], 4)
    # toilet door on the left wall (perspective)
    s += PG([(60, 190), (210, 300), (210, 830), (60, 950)], "#f3ece0", "#b9a888", 5) + PG([(84, 250), (190, 330), (190, 390), (84, 330)], "#4e7fb8")
    s += T(136, 320, "WC", 26, P["white"]) + C(180, 600, 10, P["brass"])
    s += PG([(96, 420), (132, 440), (132, 470), (96, 452)], P["red"]) + PG([(96, 480), (132, 498), (132, 528), (96, 512)], P["green"])
    # picture on the right wall
    s += PG([(520, 380), (640, 320), (640, 560), (520, 580)], P["woodd"]) + PG([(532, 392), (628, 344), (628, 546), (532, 566)], "#2f6d4a")
    # the painting's five dice, as it shows them close: 3, 6, 1, 5, 2
    for i, n in enumerate([3, 6, 1, 5, 2]):
        cx = 544 + i * 19
        s += die(cx, 466 - (cx - 532) * 0.2, n, 16)
    svg("closeups/panel2_rouka.svg", 720, 1080, s, "the corridor: toilet door on the left, exit door at the end, a framed picture on the right")
    spot("Panel2_Rouka", "OnClick_Panel2_Rouka_ToiletDoor", "open close-up `Panel2_Rouka_ToiletDoor`", 50, 190, 170, 760)
    spot("Panel2_Rouka", "OnClick_Panel2_Rouka_ExitDoor", "open close-up `Panel2_Rouka_ExitDoor`", 276, 290, 168, 520)
    spot("Panel2_Rouka", "OnClick_Panel2_Rouka_HintPicture", "open close-up `Panel2_Rouka_HintPicture`", 510, 310, 140, 280)

def die(cx, cy, n, size, col="#ffffff", pip=None):
    pip = pip or P["ink"]
    s = R(cx - size / 2, cy - size / 2, size, size, col, size * 0.16, "#555", 3)
    o = size * 0.27
    pos = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
           5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[n]
    for dx, dy in pos:
        s += C(cx + dx * o, cy + dy * o, size * 0.09, P["red"] if n == 1 else pip)
    return s

def hintpicture():
    s = backdrop("#d2bf9a")
    s += R(40, 180, 640, 700, P["woodd"], 10) + R(70, 210, 580, 640, "#2f6d4a")
    s += E(360, 700, 260, 60, "#285d3f")
    for i, n in enumerate([3, 6, 1, 5, 2]):
        s += die(126 + i * 117, 560, n, 96)
    s += T(360, 380, "LUCKY FIVE", 40, "#f2e6c6")
    svg("closeups/panel2_rouka_hintpicture.svg", 720, 1080, s, "painting: five dice in a row, left to right 3, 6, 1, 5, 2 (clue to the desk's second right drawer)")

def toiletdoor():
    s = backdrop("#e2d3b5")
    # the door's top stays below the hint and menu buttons
    s += R(120, 116, 480, 944, "#f3ece0", 8, "#b9a888", 8)
    s += R(240, 150, 240, 84, "#4e7fb8", 10) + T(360, 192, "WC", 56, P["white"])
    # the two key plates
    for i, (col, sym) in enumerate([(P["red"], "circle"), (P["green"], "triangle")]):
        y = 300 + i * 150
        s += R(440, y, 120, 120, P["brass"], 12, P["brassd"], 4) + C(500, y + 60, 40, "none", col, 10)
        s += C(500, y + 52, 10, P["ink"]) + R(496, y + 56, 8, 26, P["ink"]) + shape(sym, 470, y + 24, 10, col)
    # the one-time-key panel
    s += R(420, 740, 160, 150, "#39414a", 12, "#20262c", 4) + T(500, 765, "ONE TIME KEY", 15, "#9fd3ff")
    for k in range(3): s += R(436 + k * 46, 790, 38, 56, "#101418", 4, "#5a6470", 2)
    s += R(460, 855, 80, 24, P["green"], 6)
    # knob (lever)
    s += C(220, 620, 34, P["metal"], P["metald"], 4) + R(90, 606, 130, 28, P["metal"], 14, P["metald"], 4)
    svg("closeups/panel2_rouka_toiletdoor.svg", 720, 1080, s, "toilet door: red (●) and green (▲) key plates, the ONE TIME KEY wheel panel, lever knob")
    o = R(120, 116, 480, 944, "#1c1f24", 8) + PG([(120, 116), (20, 96), (20, 1080), (120, 1060)], "#f3ece0", "#b9a888", 6)
    o += R(200, 600, 320, 300, "#f5f5f5", 40) + E(360, 600, 150, 60, "#ffffff", "#cccccc", 6) + R(250, 300, 220, 240, "#eeeeee", 16)
    svg("closeups/toilet_door_open.svg", 720, 1080, o, "overlay: the toilet door swung open (first entry)")
    spot("Panel2_Rouka_ToiletDoor", "OnClick_Panel2_Rouka_ToiletKey1", "open close-up `Panel2_Rouka_ToiletKey1` (red plate)", 430, 290, 140, 140)
    spot("Panel2_Rouka_ToiletDoor", "OnClick_Panel2_Rouka_ToiletKey2", "open close-up `Panel2_Rouka_ToiletKey2` (green plate)", 430, 440, 140, 140)
    spot("Panel2_Rouka_ToiletDoor", "OnClick_Panel2_Rouka_ToiletKeyPanel", "open close-up `Panel2_Rouka_ToiletKeyPanel`", 410, 730, 180, 170)
    spot("Panel2_Rouka_ToiletDoor", "OnClick_Panel2_Toilet_DoorNobbRock", 'special action `OnClickObjectETC("Panel2_Toilet_DoorNobbRock")` (the knob)', 80, 560, 200, 120)
    part("Panel2_Rouka_ToiletDoor", "Panel2_Rouka_Toilet_DoorOpen", "closeups/toilet_door_open.svg", 0, 0, 720, 1080, "alpha 0 at start; above the spots")

def lock_slider():
    # indicator slider behind a window 136x21: top half LOCK (red), lower half OPEN (green).
    # At rest the window shows the slider's rows 7.2 to 28.2, after the slide up 28.5 to 49.5;
    # each word is centred in what the window shows of it.
    s = R(0, 0, 140, 28.3, P["red"]) + T(70, 17.7, "✕ LOCK", 17, P["white"])
    s += R(0, 28.3, 140, 28.3, P["green"]) + T(70, 39, "○ OPEN", 17, P["white"])
    svg("closeups/toilet_lock_indicator.svg", 140, 57, s, "lock indicator slider: red LOCK over green OPEN; it slides up 21.3 when the lock opens")

def keyplate(name, col, sym, title):
    hole = " M292 384 V405 H428 V384 Z"
    s = PA("M0 0 H720 V1080 H0 Z" + hole, "#f3ece0", extra='fill-rule="evenodd"')
    s += PA("M170 200 H550 Q580 200 580 230 V810 Q580 840 550 840 H170 Q140 840 140 810 V230 Q140 200 170 200 Z" + hole, P["brass"], P["brassd"], 8, extra='fill-rule="evenodd"')
    s += R(286, 378, 148, 33, "none", 4, P["ink"], 5)
    s += shape(sym, 360, 290, 36, col, P["ink"], 3)
    s += C(360, 600, 120, "none", col, 26) + C(360, 600, 92, P["brassd"])
    s += C(360, 575, 26, P["black"]) + PG([(346, 585), (374, 585), (384, 660), (336, 660)], P["black"])
    svg(f"closeups/{name}.svg", 720, 1080, s, title)

def toilet_keyplates():
    lock_slider()
    keyplate("panel2_rouka_toiletkey1", P["red"], "circle", "red key plate (● symbol): keyhole and a LOCK/OPEN window")
    keyplate("panel2_rouka_toiletkey2", P["green"], "triangle", "green key plate (▲ symbol): keyhole and a LOCK/OPEN window")
    for n, k in [(1, "ToiletKey1"), (2, "ToiletKey2")]:
        v = f"Panel2_Rouka_ToiletKey{n}"
        local(v, "parent", f"ToiletLock{n}_Parent", "(no picture) parent of the indicator, drawn BELOW the plate picture", 0, 234.7, 0, 0, "the plate has a see-through window at local y 235..256")
        local(v, "part", f"ItemBook_Use_ToiletLock{n}", "closeups/toilet_lock_indicator.svg", 0, 0, 140, 57, "in the parent: rests at (0, 0) showing red LOCK; the key's use moves it to (0, 21.3), showing green OPEN")
        spot(v, f"OnClickUse_Item_{k}", f'use-item spot `OnClickUse_Item("{k}")` (keyhole)', 240, 480, 240, 240)
        local(v, "part", f"ItemBook_Use_ToiletKey{n}", f"items/key_in_{'red' if n==1 else 'green'}.svg", 0, 40, 120, 220, "the key standing in the keyhole, alpha 0 at start; its centre (pivot) is the keyhole; rotates to (0, 0, 180)")

def toilet_keypanel():
    hole = " M292 288 V309 H428 V288 Z"
    s = PA("M0 0 H720 V1080 H0 Z" + hole, "#f3ece0", extra='fill-rule="evenodd"')
    s += PA("M110 160 H610 Q640 160 640 190 V890 Q640 920 610 920 H110 Q80 920 80 890 V190 Q80 160 110 160 Z" + hole, "#39414a", "#20262c", 8, extra='fill-rule="evenodd"')
    s += R(286, 282, 148, 33, "none", 4, "#9fd3ff", 4)
    s += T(360, 230, "ONE TIME KEY", 44, "#9fd3ff")
    for k in range(3):
        s += R(120 + k * 170, 380, 140, 200, "#101418", 12, "#5a6470", 4)
        s += PG([(190 + k * 170, 350), (175 + k * 170, 366), (205 + k * 170, 366)], "#9fd3ff")
    s += R(230, 680, 260, 110, P["green"], 20, "#2a6b3c", 6) + T(360, 735, "OPEN ▶", 44, P["white"])
    s += T(360, 860, "装置に表示された番号を入力", 26, "#9fd3ff", weight="normal")
    svg("closeups/panel2_rouka_toiletkeypanel.svg", 720, 1080, s, "ONE TIME KEY panel: three wheels, a judge button, LOCK/OPEN window")
    v = "Panel2_Rouka_ToiletKeyPanel"
    local(v, "parent", "ToiletLock0_Parent", "(no picture) parent of the indicator, drawn BELOW the panel picture", 0, 330.7, 0, 0, "the panel has a see-through window at local y 331..352")
    local(v, "part", "ItemBook_Use_ToiletLock0", "closeups/toilet_lock_indicator.svg", 0, 0, 140, 57, "in the parent: rest (0, 0) red LOCK; the solve moves it to (0, 21.3), green OPEN")
    for k in range(3):
        spot(v, f"Toilet_Door_3Lock_Button{k}", f"puzzle wheel: `OnClick_Toilet_Door_3Lock_Button({k})`; image uses the toilet wheel faces", 120 + k * 170, 380, 140, 200)
    spot(v, "ItemBook_Use_ToiletLock_HanteiButton", "judge: `OnClick_Toilet_Door_3Lock_Button_Hantei()`; its image is `closeups/toilet_judge_button.svg`", 230, 680, 260, 110)
    b = R(0, 0, 260, 110, P["green"], 20, "#2a6b3c", 6) + T(130, 55, "OPEN ▶", 44, P["white"])
    svg("closeups/toilet_judge_button.svg", 260, 110, b, "judge button of the ONE TIME KEY panel")

def toilet_inside():
    s = backdrop("#e8efe9", "#b8c4c0", 820)
    for i in range(8): s += L(i * 100, 820, i * 100 - 40, 1080, "#a3b0ac", 3)
    s += R(260, 120, 200, 160, "#cfe3ec", 10, "#a7b8bd", 8) + L(360, 120, 360, 280, "#a7b8bd", 6)
    s += R(250, 380, 220, 230, "#fafafa", 18, "#c9cfd0", 5) + R(340, 400, 40, 16, P["metal"], 6)
    s += R(290, 600, 140, 160, "#fafafa", 10, "#c9cfd0", 5) + E(360, 780, 150, 70, "#fafafa", "#c9cfd0", 5) + E(360, 780, 100, 40, "#d7e6ec")
    s += R(300, 840, 120, 60, "#fafafa", 10, "#c9cfd0", 5)
    s += R(560, 520, 80, 30, P["metal"], 8) + C(600, 560, 36, "#ffffff", "#cccccc", 3)
    s += PG([(40, 820), (200, 820), (160, 1000), (0, 1040)], "#a6b3af")
    svg("closeups/panel2_rouka_toilet.svg", 720, 1080, s, "inside the toilet: bowl, tank, small window; the corner at the lower left glints now and then")
    sp = "".join(L(110 + 40 * math.cos(math.radians(a)), 900 + 40 * math.sin(math.radians(a)), 110 + 8 * math.cos(math.radians(a)), 900 + 8 * math.sin(math.radians(a)), "#ffffff", 6) for a in range(0, 360, 45))
    k = star(0, 0, 60, "#fffbe0") + star(0, 0, 30, "#ffffff") + C(0, 0, 70, "#fffbe0", op=0.35)
    svg("closeups/toilet_kirakira.svg", 160, 160, G(k, "translate(80 80)"), "sparkle at the toilet's far corner (blinks)")
    v = "Panel2_Rouka_Toilet"
    part(v, "Panel2_Rouka_ToiletDoor_Kirakira", "closeups/toilet_kirakira.svg", 30, 820, 160, 160, "alpha 0 at start; blinks")
    spot(v, "OnClick_Panel2_Rouka_Toilet_EndCorner", "open close-up `Panel2_Rouka_Toilet_EndCorner`", 0, 800, 240, 240)

def toilet_corner():
    s = backdrop("#e8efe9") + PG([(0, 560), (720, 420), (720, 1080), (0, 1080)], "#b8c4c0")
    s += PG([(0, 0), (300, 0), (300, 520), (0, 560)], "#dde6e0") + L(300, 0, 300, 520, "#c9d3cf", 4)
    s += R(520, 300, 200, 300, "#fafafa", 30, "#c9cfd0", 5)
    for i in range(6): s += L(0, 600 + i * 90, 720, 470 + i * 100, "#a3b0ac", 3)
    svg("closeups/panel2_rouka_toilet_endcorner.svg", 720, 1080, s, "the floor corner behind the toilet bowl")
    part("Panel2_Rouka_Toilet_EndCorner", "Field_Item_Knife", "items/field_knife.svg", 180, 640, 300, 150, "pick up Knife")

# ---------------- exit door ----------------
def exitdoor():
    s = backdrop("#d2bf9a", "#7a5033", 960)
    s += R(100, 110, 520, 90, "#2d8f4e", 10) + T(360, 155, "EXIT", 60, P["white"])
    s += R(110, 230, 500, 800, "#59636d", 6, "#3b434b", 10)
    s += R(150, 270, 420, 320, "#636e79", 6) + R(150, 620, 420, 370, "#636e79", 6)
    s += R(300, 420, 120, 120, P["metal"], 10, P["metald"], 5) + PG([(350, 440), (370, 440), (370, 470), (400, 470), (400, 490), (370, 490), (370, 520), (350, 520), (350, 490), (320, 490), (320, 470), (350, 470)], P["black"])
    s += C(540, 700, 34, P["metal"], P["metald"], 4) + R(420, 686, 120, 28, P["metal"], 14, P["metald"], 4)
    svg("closeups/panel2_rouka_exitdoor.svg", 720, 1080, s, "the exit door: EXIT sign, a plate with a cross-shaped keyhole, lever knob")
    # opening stages (overlays)
    o0 = R(110, 230, 500, 800, "#59636d", 6) + R(150, 270, 420, 320, "#636e79", 6) + R(150, 620, 420, 370, "#636e79", 6) + R(600, 230, 10, 800, "#ffffff")
    svg("closeups/exitdoor_open0.svg", 720, 1080, o0, "overlay: the door unlatched, a thin line of light at its edge")
    o1 = R(110, 230, 500, 800, "#fffdf2") + PG([(110, 230), (330, 190), (330, 1070), (110, 1030)], "#59636d", "#3b434b", 6) + R(330, 230, 280, 800, "#ffffff", op=0.8)
    svg("closeups/exitdoor_open1.svg", 720, 1080, o1, "overlay: the door half open, white light beyond")
    o2 = R(110, 230, 500, 800, "#ffffff") + PG([(110, 230), (40, 170), (40, 1080), (110, 1030)], "#59636d") + '<defs><radialGradient id="lt" cx="360" cy="630" r="420" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#fff6d8" stop-opacity="0"/></radialGradient></defs>' + R(0, 0, 720, 1080, "url(#lt)")
    svg("closeups/exitdoor_open2.svg", 720, 1080, o2, "overlay: the door wide open onto light")
    m1 = ""
    for i in range(11): m1 += L(110 + i * 50, 230, 110 + i * 50, 1030, "#5ff3ff", 3)
    for j in range(17): m1 += L(110, 230 + j * 50, 610, 230 + j * 50, "#5ff3ff", 3)
    for i in range(10):
        for j in range(16):
            if (i * 7 + j * 3) % 5 == 0: m1 += R(114 + i * 50, 234 + j * 50, 42, 42, "#5ff3ff", 4, op=0.5)
    svg("closeups/exitdoor_matrix1.svg", 720, 1080, m1, "overlay: glowing grid pattern on the door")
    m2 = ""
    for i in range(10):
        for j in range(16):
            ch = "01"[(i * 3 + j * 5) % 2]
            m2 += T(135 + i * 50, 255 + j * 50, ch, 30, "#b6ff9a")
    m2 += PG([(350, 440), (370, 440), (370, 470), (400, 470), (400, 490), (370, 490), (370, 520), (350, 520), (350, 490), (320, 490), (320, 470), (350, 470)], "#ffffff")
    svg("closeups/exitdoor_matrix2.svg", 720, 1080, m2, "overlay: a second glowing layer of binary code")
    v = "Panel2_Rouka_ExitDoor"
    spot(v, "OnClick_Panel2_Rouka_ExitDoorPlate", "open close-up `Panel2_Rouka_ExitDoorPlate`", 280, 400, 160, 160)
    spot(v, "OnClick_Panel2_Rouka_ExitDoorNobb", "open close-up `Panel2_Rouka_ExitDoorNobb`", 400, 640, 200, 120)
    for n in ["Panel2_Rouka_ExitDoor_Open0", "Panel2_Rouka_ExitDoor_Open1", "Panel2_Rouka_ExitDoor_Open2", "Panel2_Rouka_ExitDoor_Matrix1", "Panel2_Rouka_ExitDoor_Matrix2"]:
        f = "closeups/exitdoor_" + n.split("_")[-1].lower() + ".svg"
        part(v, n, f, 0, 0, 720, 1080, "alpha 0 at start, above the spots; order bottom to top: Open0, Matrix1, Matrix2, Open1, Open2")

def exitknob():
    s = backdrop("#59636d") + R(60, 100, 600, 880, "#636e79", 10)
    s += R(300, 300, 200, 520, P["metal"], 40, P["metald"], 6)
    svg("closeups/panel2_rouka_exitdoornobb.svg", 720, 1080, s, "the exit door's lever knob, close")
    off = C(400, 540, 70, P["metall"], P["metald"], 6) + R(120, 510, 290, 60, P["metall"], 30, P["metald"], 6)
    svg("closeups/exitdoor_knob_off.svg", 720, 1080, off, "knob at rest (lever level)")
    on = C(400, 540, 70, P["metall"], P["metald"], 6) + G(R(120, 510, 290, 60, P["metall"], 30, P["metald"], 6), "rotate(-35 400 540)")
    svg("closeups/exitdoor_knob_on.svg", 720, 1080, on, "knob turned (lever pressed down)")
    v = "Panel2_Rouka_ExitDoorNobb"
    part(v, "Panel2_Rouka_ExitDoorNobb_Off", "closeups/exitdoor_knob_off.svg", 0, 0, 720, 1080, "alpha 1")
    part(v, "Panel2_Rouka_ExitDoorNobb_On", "closeups/exitdoor_knob_on.svg", 0, 0, 720, 1080, "alpha 0")
    spot(v, "OnClick_Panel2_Exit_DoorNobb", 'special action `OnClickObjectETC("Panel2_Exit_DoorNobb")` (the lever)', 110, 440, 400, 200)

def exitplate():
    s = backdrop("#59636d")
    s += R(120, 240, 480, 600, P["metal"], 30, P["metald"], 10)
    s += T(360, 320, "EXIT", 56, "#2d8f4e")
    cr = [(330, 430), (390, 430), (390, 510), (470, 510), (470, 570), (390, 570), (390, 650), (330, 650), (330, 570), (250, 570), (250, 510), (330, 510)]
    s += PG(cr, P["black"]) + PG(cr, "none", P["metald"], 6)
    svg("closeups/panel2_rouka_exitdoorplate.svg", 720, 1080, s, "the exit door's plate: a cross-shaped keyhole")
    v = "Panel2_Rouka_ExitDoorPlate"
    spot(v, "OnClickUse_Item_ExitKey", 'use-item spot `OnClickUse_Item("ExitKey")`', 230, 410, 260, 260)
    local(v, "part", "Panel2_Item_ExitKey", "items/exitkey_in.svg", 0, 100, 260, 260, "the Exit key standing in the cross hole, alpha 0 at start; pivot at its centre; rotates to (0, 0, 180)")

def build():
    window(); poster0(); poster1(); trihint(); freezer(); freezer_tophint(); freezer_birdlock()
    corridor(); hintpicture(); toiletdoor(); toilet_keyplates(); toilet_keypanel(); toilet_inside(); toilet_corner()
    exitdoor(); exitknob(); exitplate()
