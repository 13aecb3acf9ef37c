from lib import *

def room_base(floor_y=880, lamp=True):
    s = grad("wallg", "#eadcc0", "#d9c7a4") + grad("floorg", "#93653f", "#6f4829")
    s += R(0, 0, 720, 1080, "url(#wallg)")
    s += R(0, 0, 720, 70, P["ceil"]) + R(0, 70, 720, 10, P["trim"])
    if lamp:
        s += '<defs><radialGradient id="glow" cx="360" cy="40" r="520" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#fff1cf" stop-opacity="0.55"/><stop offset="1" stop-color="#fff1cf" stop-opacity="0"/></radialGradient></defs>'
        s += R(0, 0, 720, floor_y, "url(#glow)")
    s += R(0, floor_y - 22, 720, 22, P["trim"]) + R(0, floor_y, 720, 1080 - floor_y, "url(#floorg)")
    for i in range(1, 6):
        y = floor_y + i * (1080 - floor_y) / 5.5
        s += L(0, y, 720, y, "#5e3c22", 2)
    for i, x in enumerate([90, 250, 430, 610]):
        y0 = floor_y + (i % 2) * 40
        s += L(x, y0, x, y0 + 36, "#5e3c22", 2)
    return s

def poster_garbage_small(x, y, w, h):
    s = R(x, y, w, h, P["paper"], 6, P["ink"], 3)
    s += R(x + 10, y + 10, w - 20, 34, P["green"], 4)
    cols = [P["red"], P["orange"], P["metald"], P["purple"], P["teal"], P["blue"]]
    for i in range(6):
        yy = y + 56 + i * (h - 70) / 6
        s += R(x + 12, yy, w - 24, (h - 70) / 6 - 6, cols[i], 3, op=0.55)
    return s

def wall0():
    s = room_base()
    # window with heavy curtains, a bright slit where they do not meet
    s += R(56, 176, 368, 560, P["woodd"], 6)
    s += R(72, 192, 336, 528, P["sun"])
    s += R(72, 192, 336, 528, "#fffbe6", op=0.6)
    s += PA("M64 160 H236 Q226 460 246 748 H64 Z", P["navy"]) + PA("M416 160 H244 Q254 460 238 748 H416 Z", P["navy2"])
    for x in [100, 140, 180]: s += L(x, 172, x + 6, 740, "#33416a", 4)
    for x in [300, 340, 380]: s += L(x, 172, x - 6, 740, "#222c45", 4)
    s += R(48, 150, 384, 14, P["woodd"], 4)
    s += R(40, 736, 400, 26, P["woodl"], 4) + R(40, 760, 400, 8, P["wood2"])
    s += PG([(236, 762), (250, 762), (300, 880), (190, 880)], P["sun"], op=0.45)
    # garbage calendar poster
    s += poster_garbage_small(468, 230, 196, 300)
    s += T(566, 257, "ゴミ出し", 20, P["white"])
    # a low cabinet with a plant
    s += R(470, 690, 200, 170, P["wood"], 6) + R(478, 700, 184, 70, P["wood2"], 4) + R(478, 780, 184, 70, P["wood2"], 4)
    s += C(570, 735, 6, P["brass"]) + C(570, 815, 6, P["brass"])
    s += R(540, 610, 60, 80, "#b5643c", 6) + PA("M570 612 C530 560 520 520 548 500 C560 540 566 570 570 612 Z", P["green"])
    s += PA("M570 612 C600 550 630 530 612 494 C590 520 578 570 570 612 Z", "#2f7d46")
    svg("walls/wall0.svg", 720, 1080, s, "wall 0: window with drawn curtains, garbage calendar poster")
    spot("Wall 0", "OnClick_Panel0_Window", "open close-up `Panel0_Window`", 56, 160, 368, 600)
    spot("Wall 0", "OnClick_Panel0_HintPoster", "open close-up `Panel0_HintPoster`", 460, 222, 212, 316)

def footprint(cx, cy, left, scale=1.0, fill=None, num=None):
    fill = fill or P["ink"]
    sgn = -1 if left else 1
    s = E(cx, cy, 20 * scale, 34 * scale, fill) + E(cx + sgn * 2 * scale, cy + 44 * scale, 15 * scale, 16 * scale, fill)
    for i, (dx, dy, r) in enumerate([(-14, -38, 6), (-4, -44, 5.5), (6, -44, 5), (14, -40, 4.5), (20, -33, 4)]):
        s += C(cx + sgn * -dx * scale * (1 if left else -1) * (-1), cy + dy * scale, r * scale, fill)
    return s

def poster_dance_small(x, y, w, h):
    s = R(x, y, w, h, "#fdf6e6", 6, P["ink"], 3)
    s += R(x + 10, y + 10, w - 20, 40, P["purple"], 4)
    return s

def wall1():
    s = room_base()
    # dance-step poster above the sofa
    s += R(236, 170, 248, 330, "#fdf6e6", 6, P["ink"], 3) + R(246, 180, 228, 42, P["purple"], 4)
    s += T(360, 201, "ステップ", 22, P["white"])
    seq = "LLRLRRL"
    for i, c in enumerate(seq):
        cx = 322 if c == "L" else 398
        cy = 470 - i * 36
        s += E(cx, cy, 12, 16, P["ink"]) 
    # floor lamp
    s += R(76, 300, 8, 560, P["metald"]) + PG([(40, 300), (120, 300), (100, 230), (60, 230)], "#f3d9a0") + E(80, 860, 40, 10, P["metald"])
    s += E(80, 300, 40, 6, "#fff3cf", op=0.8)
    # sofa
    s += R(120, 600, 480, 140, "#7b4b63", 30) + R(100, 680, 520, 120, "#8e5875", 26)
    s += R(100, 660, 60, 150, "#6c3f55", 24) + R(560, 660, 60, 150, "#6c3f55", 24)
    s += R(170, 690, 180, 50, "#9d6685", 20) + R(370, 690, 180, 50, "#9d6685", 20)
    s += R(130, 800, 20, 60, P["woodd"]) + R(570, 800, 20, 60, P["woodd"])
    # wall clock
    s += C(620, 220, 46, P["woodd"]) + C(620, 220, 38, P["paper"]) + L(620, 220, 620, 192, P["ink"], 4) + L(620, 220, 640, 230, P["ink"], 4)
    svg("walls/wall1.svg", 720, 1080, s, "wall 1: sofa, dance-step poster, floor lamp, clock")
    spot("Wall 1", "OnClick_Panel1_HintPoster", "open close-up `Panel1_HintPoster`", 226, 160, 268, 350)
    part("Wall 1", "Field_Item_HintPaper", "items/field_hintpaper_small.svg", 420, 650, 100, 70, "pick up HintPaper (on the sofa's right cushion)")

def fridge_small(x, y, w, h):
    s = R(x, y, w, h, P["fridge"], 16, P["fridge2"], 4)
    split = y + h * 0.34
    s += L(x + 4, split, x + w - 4, split, P["fridge2"], 6)
    s += R(x + w - 34, y + 40, 12, 120, P["metald"], 6) + R(x + w - 34, split + 40, 12, 180, P["metald"], 6)
    return s, split

def wall2():
    s = room_base()
    fs, split = fridge_small(70, 190, 280, 690)
    s += fs
    s += R(175, split + 150, 70, 60, P["metal"], 6, P["metald"], 3) + PA(f"M196 {split+190} q14 -26 28 -10 l14 -8 -6 14 q-10 20 -36 4 z", P["metald"])
    s += R(90, 880 - 8, 240, 8, "#000", op=0.15)
    # doorway to the corridor: the door stands open
    s += R(410, 220, 250, 660, P["trim"])
    s += R(426, 236, 218, 644, "#3a2c22")
    s += PG([(426, 236), (520, 256), (520, 864), (426, 880)], "#2a1f18")
    s += PG([(644, 236), (690, 200), (690, 916), (644, 880)], P["woodl"])
    s += C(676, 560, 8, P["brass"])
    s += PG([(470, 880), (600, 880), (560, 760), (500, 760)], "#4a3a2e")
    s += R(500, 330, 60, 40, "#2d8f4e", 4) + T(530, 350, "→", 24, P["white"])
    svg("walls/wall2.svg", 720, 1080, s, "wall 2: fridge-freezer, open door to the corridor")
    spot("Wall 2", "OnClick_Panel2_Freezer", "open close-up `Panel2_Freezer`", 70, 190, 280, 690)
    spot("Wall 2", "OnClick_Panel2_Rouka", 'special action `OnClickObjectETC("Panel2_Rouka")` (walk into the corridor)', 410, 220, 280, 660)

def wall3():
    s = room_base()
    # triangle print above the chest
    s += R(44, 250, 168, 168, P["woodd"], 4) + R(56, 262, 144, 144, P["paper"])
    s += PG([(128, 280), (190, 392), (66, 392)], "none", P["ink"], 4)
    for cx, cy in [(128, 314), (108, 352), (148, 352), (90, 384), (128, 384), (166, 384)]:
        s += R(cx - 12, cy - 9, 24, 18, "#f1d9a8", 2, P["ink"], 1.5)
    # chest of drawers (shelf) with a photo frame and a statue
    s += R(30, 620, 200, 260, P["wood"], 6)
    for i in range(3):
        yy = 636 + i * 80
        s += R(42, yy, 176, 70, P["wood2"], 4) + R(110, yy + 30, 40, 10, P["brass"], 4)
    s += R(50, 540, 62, 80, P["woodd"], 4) + R(58, 548, 46, 60, "#f0c987")
    s += E(172, 612, 30, 8, P["metald"]) + PA("M150 612 C148 560 160 540 172 540 C186 540 196 560 194 612 Z", "#c8c2b6")
    s += C(172, 538, 16, "#c8c2b6")
    # desk
    s += R(244, 600, 266, 24, P["woodl"], 4)
    s += R(252, 624, 124, 64, P["wood"], 4) + R(290, 650, 48, 14, P["metald"], 3)
    s += R(252, 688, 16, 190, P["wood2"])
    s += R(386, 624, 116, 256, P["wood"], 4)
    for i, hgt in enumerate([70, 84, 84]):
        yy = [632, 706, 794][i]
        s += R(394, yy, 100, hgt - 6, P["wood2"], 4) + R(428, yy + hgt / 2 - 8, 32, 8, P["brass"], 3)
    s += R(262, 556, 40, 44, P["paper"], 3, P["ink"], 2)
    s += R(420, 566, 70, 34, P["metal"], 4, P["metald"], 2)
    s += PA("M330 600 L340 520 L376 500", "none", P["metald"], 5) + PG([(366, 490), (404, 496), (390, 528)], P["yellow"])
    # bookshelf
    s += R(520, 170, 184, 710, P["woodd"], 6)
    s += R(532, 184, 160, 210, "#9fc3cf", 3, P["woodl"], 6) + L(612, 184, 612, 394, P["woodl"], 5)
    s += R(536, 300, 40, 86, "#7c3a2f") + R(578, 290, 30, 96, "#3b5f8a")
    s += R(532, 410, 160, 200, "#3d2a1a")
    s += C(568, 470, 26, P["gold"]) + C(612, 470, 10, P["gold"])
    s += PA("M646 440 h30 v18 q0 20 -15 24 v20 h10 v8 h-30 v-8 h10 v-20 q-15 -4 -15 -24 z", P["gold"])
    for i, c in enumerate(["#a23b3b", "#3d6b9a", "#4f8a4f", "#b08a3a", "#6f4f9a", "#aa5b2a"]):
        s += R(540 + i * 24, 530, 20, 72, c)
    s += R(532, 620, 78, 250, P["wood"], 3) + R(614, 620, 78, 250, P["wood"], 3)
    s += R(548, 660, 46, 70, "#2b2f36", 3)
    s += C(600, 760, 5, P["brass"]) + C(626, 760, 5, P["brass"])
    svg("walls/wall3.svg", 720, 1080, s, "wall 3: chest of drawers, triangle print, desk, bookshelf")
    spot("Wall 3", "OnClick_Panel3_Shelf_TriHint", "open close-up `Panel3_Shelf_TriHint`", 36, 242, 184, 184)
    spot("Wall 3", "OnClick_Panel3_Shelf", "open close-up `Panel3_Shelf`", 26, 520, 210, 364)
    spot("Wall 3", "OnClick_Panel3_Desk", "open close-up `Panel3_Desk`", 240, 480, 272, 400)
    spot("Wall 3", "OnClick_Panel3_BookShelf", "open close-up `Panel3_BookShelf`", 516, 166, 192, 714)

def build():
    wall0(); wall1(); wall2(); wall3()
