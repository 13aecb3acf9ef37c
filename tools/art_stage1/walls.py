from lib import *
import os
from content_lib import room, svg as _svg
from content_lib.svg import polar as _svg_polar

# The apartment seen from its middle: every wall is the back wall of the same room, its
# ceiling and wooden floor running towards it and the corners of the neighbouring walls at
# the edges. The spots stand where they always stood; the back wall's foot is the line the
# furniture stands on.
TONE = room.Tone(wall="#e9dcc2", floor="#8e6040", ceiling="#dccbaa", trim=P["trim"], light="#fff3d6", shade="#3a281a")
BOX = room.Box(34, 118, 686, 880)


def room_base(id, lamp=0.55, h=1080):
    """The room's shell for one wall (`h` taller than a wall view for the opening's picture,
    whose room is this one); returns markup with its own <defs>."""
    box = BOX if h == 1080 else room.Box(BOX.x0, BOX.y0 + (h - 1080) / 2, BOX.x1, BOX.y1 + (h - 1080) / 2)
    d, s = room.shell(id, TONE, box, lamps=[(360, lamp)] if lamp else (), floor_lines=7, seams=1, h=h)
    # floorboards running towards the wall, kept to the floor
    boards = "".join(L(box.x0 + box.w * k / 14, box.y1, -260 + (720 + 520) * k / 14, h, "#5e3c22", 1.6, op=0.55)
                     for k in range(1, 14))
    s += (f'<clipPath id="{id}fl"><path d="M0 {h:g} L720 {h:g} L{box.x1:g} {box.y1:g} L{box.x0:g} {box.y1:g} Z"/></clipPath>'
          + G(boards, extra=f'clip-path="url(#{id}fl)"'))
    # a picture rail and a skirting board in wood, lit from above
    s += R(box.x0, box.y0 + 26, box.w, 5, P["trim"], op=0.55)
    s += R(box.x0, box.y1 - 22, box.w, 22, P["trim"]) + R(box.x0, box.y1 - 22, box.w, 3, P["woodl"], op=0.6)
    return "<defs>" + d + "</defs>" + s


def wood(x, y, w, h, fill, rx=4, grain=True, id=None):
    """A wooden panel: a lit top edge, a shaded foot and a few lines of grain."""
    s = R(x, y, w, h, fill, rx, P["woodd"], 1.5)
    if grain and w > 24 and h > 24:
        for k in range(1, 4):
            yy = y + h * k / 4
            s += PA(f"M{x + 6:g} {yy:g} q{w * 0.3:g} {-h * 0.05:g} {w * 0.55:g} 0 t{w * 0.45 - 12:g} 0", "none", P["woodd"], 1, op=0.25)
    s += R(x + 2, y + 1, w - 4, 3, "#ffffff", op=0.18) + R(x, y + h - 5, w, 5, "#000", op=0.12)
    return s


def light_pool(id, cx, cy, rx, ry, colour="#fff3d0", op=0.45):
    d, s = room.glow(id, cx, cy, rx, ry, colour, op)
    return "<defs>" + d + "</defs>" + s


def floor_shadow(id, cx, cy, rx, ry, op=0.45):
    d, s = room.contact_shadow(id, cx, cy, rx, ry, op)
    return "<defs>" + d + "</defs>" + s


def poster_garbage_small(x, y, w, h):
    s = R(x, y, w, h, P["paper"], 6, P["ink"], 3)
    s += R(x + 10, y + 10, w - 20, 34, P["green"], 4)
    cols = [P["red"], P["orange"], P["metald"], P["purple"], P["teal"], P["blue"]]
    for i in range(6):
        yy = y + 56 + i * (h - 70) / 6
        s += R(x + 12, yy, w - 24, (h - 70) / 6 - 6, cols[i], 3, op=0.55)
    return s

def curtains(x0, x1, top, bottom, slit):
    """Heavy curtains drawn across a window, folds shaded, a bright slit at `slit`."""
    s = PA(f"M{x0 + 8:g} {top:g} H{slit - 8:g} Q{slit - 18:g} {(top + bottom) / 2:g} {slit + 2:g} {bottom:g} H{x0 + 8:g} Z", P["navy"])
    s += PA(f"M{x1 - 8:g} {top:g} H{slit:g} Q{slit + 10:g} {(top + bottom) / 2:g} {slit - 6:g} {bottom:g} H{x1 - 8:g} Z", P["navy2"])
    for x in [x0 + 44, x0 + 84, x0 + 124]:
        s += L(x, top + 12, x + 6, bottom - 8, "#3a4a78", 5, op=0.8) + L(x + 10, top + 12, x + 16, bottom - 8, "#141b2c", 4, op=0.5)
    for x in [x1 - 124, x1 - 84, x1 - 44]:
        s += L(x, top + 12, x - 6, bottom - 8, "#2a3556", 5, op=0.8) + L(x + 10, top + 12, x + 4, bottom - 8, "#0e1320", 4, op=0.5)
    # the light on the edges of the slit
    s += L(slit - 8, top + 10, slit + 2, bottom - 4, P["sun"], 3, op=0.7) + L(slit, top + 10, slit - 6, bottom - 4, P["sun"], 3, op=0.6)
    return s


def wall0():
    s = room_base("w0", lamp=0.35) + wall0_things()
    svg("walls/wall0.svg", 720, 1080, s, "wall 0: window with drawn curtains, garbage calendar poster")
    spot("Wall 0", "OnClick_Panel0_Window", "open close-up `Panel0_Window`", 56, 160, 368, 600)
    spot("Wall 0", "OnClick_Panel0_HintPoster", "open close-up `Panel0_HintPoster`", 460, 222, 212, 316)
    # the opening's picture is this wall of the same room, the full screen high
    opening = room_base("op", lamp=0, h=1280) + G(wall0_things(), "translate(0 100)")
    opening += R(0, 0, 720, 1280, "#1a1420", op=0.18)
    _svg.Writer(os.path.join(OUT, "..", "shell")).svg(
        "opening_room.svg", 720, 1280, opening, "the apartment room as the player wakes in it: the window wall, morning light through the curtains")


def wall0_things():
    s = ""
    # the sun through the slit: a bright band on the wall and a patch on the floor
    s += light_pool("w0sun", 242, 460, 90, 330, "#fff6d0", 0.55)
    # window with heavy curtains, a bright slit where they do not meet
    s += R(56, 176, 368, 560, P["woodd"], 6)
    s += R(72, 192, 336, 528, P["sun"])
    s += R(72, 192, 336, 528, "#fffbe6", op=0.6)
    s += curtains(56, 424, 160, 748, 244)
    s += R(48, 150, 384, 14, P["woodd"], 4) + C(48, 157, 9, P["woodd"]) + C(432, 157, 9, P["woodd"])
    s += R(40, 736, 400, 26, P["woodl"], 4) + R(40, 760, 400, 8, P["wood2"]) + R(40, 768, 400, 10, "#000", op=0.12)
    s += PG([(236, 768), (252, 768), (330, 1000), (150, 1000)], P["sun"], op=0.30)
    s += light_pool("w0patch", 242, 960, 120, 34, "#fff6d0", 0.45)
    # garbage calendar poster, pinned, with a faint shadow on the wall
    s += R(474, 236, 196, 300, "#000", 6, op=0.12)
    s += poster_garbage_small(468, 230, 196, 300)
    s += T(566, 257, "ゴミ出し", 20, P["white"]) + C(566, 226, 5, P["red"])
    # a low cabinet with a plant
    s += floor_shadow("w0cab", 570, 874, 118, 12)
    s += wood(470, 690, 200, 170, P["wood"], 6) + wood(478, 700, 184, 70, P["wood2"]) + wood(478, 780, 184, 70, P["wood2"])
    s += C(570, 735, 6, P["brass"]) + C(568, 733, 2, P["white"], op=0.6) + C(570, 815, 6, P["brass"]) + C(568, 813, 2, P["white"], op=0.6)
    s += R(470, 856, 200, 4, "#000", op=0.25)
    s += E(570, 690, 34, 5, "#000", op=0.2)
    s += PA("M540 610 h60 l-6 80 h-48 z", "#b5643c") + R(536, 604, 68, 12, "#c97a4e", 4) + R(548, 620, 10, 60, "#ffffff", op=0.12)
    s += PA("M570 612 C530 560 520 520 548 500 C560 540 566 570 570 612 Z", P["green"])
    s += PA("M570 612 C600 550 630 530 612 494 C590 520 578 570 570 612 Z", "#2f7d46")
    s += PA("M570 612 C556 586 552 566 560 546", "none", "#24613a", 2)
    return s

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
    s = room_base("w1", lamp=0.4)
    # the floor lamp's light on the wall and the floor
    s += light_pool("w1lamp", 86, 330, 170, 220, "#ffe9b8", 0.5) + light_pool("w1lampf", 110, 900, 150, 40, "#ffe9b8", 0.35)
    # dance-step poster above the sofa
    s += R(242, 176, 248, 330, "#000", 6, op=0.12)
    s += R(236, 170, 248, 330, "#fdf6e6", 6, P["ink"], 3) + R(246, 180, 228, 42, P["purple"], 4)
    s += T(360, 201, "ステップ", 22, P["white"]) + C(360, 166, 5, P["red"])
    seq = "LLRLRRL"
    for i, c in enumerate(seq):
        cx = 322 if c == "L" else 398
        cy = 470 - i * 36
        # the feet in the colours the poster gives them: left blue, right red
        s += E(cx, cy, 11, 15, P["blue"] if c == "L" else P["red"]) + C(cx + (-5 if c == "L" else 5), cy - 19, 4, P["blue"] if c == "L" else P["red"])
    # floor lamp: brass stem, a glowing shade, a heavy foot
    s += floor_shadow("w1lampsh", 86, 866, 50, 8)
    s += R(76, 300, 8, 560, P["metald"]) + R(76, 300, 3, 560, P["metall"], op=0.6)
    s += PG([(40, 300), (120, 300), (100, 230), (60, 230)], "#f3d9a0") + PG([(60, 230), (72, 230), (56, 300), (40, 300)], "#ffffff", op=0.35)
    s += E(80, 860, 40, 10, P["metald"]) + E(80, 857, 34, 5, P["metall"], op=0.5)
    s += E(80, 300, 40, 6, "#fff3cf", op=0.9)
    # sofa, its cushions rounded by light from the lamp
    s += floor_shadow("w1sofa", 360, 864, 280, 16, 0.5)
    s += R(120, 600, 480, 140, "#7b4b63", 30) + R(130, 606, 460, 20, "#ffffff", 14, op=0.08)
    s += R(100, 680, 520, 120, "#8e5875", 26) + R(100, 770, 520, 30, "#000", 20, op=0.12)
    s += R(100, 660, 60, 150, "#6c3f55", 24) + R(560, 660, 60, 150, "#6c3f55", 24) + R(106, 666, 24, 130, "#ffffff", 12, op=0.08)
    s += R(170, 690, 180, 50, "#9d6685", 20) + R(370, 690, 180, 50, "#9d6685", 20)
    s += R(180, 694, 160, 12, "#ffffff", 8, op=0.12) + R(380, 694, 160, 12, "#ffffff", 8, op=0.12)
    s += R(130, 800, 20, 60, P["woodd"]) + R(570, 800, 20, 60, P["woodd"])
    # wall clock with its hour marks
    s += C(624, 226, 46, "#000", op=0.12) + C(620, 220, 46, P["woodd"]) + C(620, 220, 38, P["paper"])
    for k in range(12):
        x1, y1 = _svg_polar(620, 220, 34, k * 30)
        x2, y2 = _svg_polar(620, 220, 29 if k % 3 else 26, k * 30)
        s += L(x1, y1, x2, y2, P["ink"], 2 if k % 3 else 3)
    s += L(620, 220, 620, 192, P["ink"], 4) + L(620, 220, 640, 230, P["ink"], 4) + C(620, 220, 4, P["red"])
    svg("walls/wall1.svg", 720, 1080, s, "wall 1: sofa, dance-step poster, floor lamp, clock")
    spot("Wall 1", "OnClick_Panel1_HintPoster", "open close-up `Panel1_HintPoster`", 226, 160, 268, 350)
    part("Wall 1", "Field_Item_HintPaper", "items/field_hintpaper_small.svg", 420, 650, 100, 70, "pick up HintPaper (on the sofa's right cushion)")

def fridge_small(x, y, w, h):
    s = grad("fridgeg", "#ffffff", "#d9dddf", vertical=False)
    s += R(x, y, w, h, "url(#fridgeg)", 16, P["fridge2"], 4)
    split = y + h * 0.34
    s += R(x + 10, y + 8, 14, h - 16, "#ffffff", 7, op=0.7)
    s += L(x + 4, split, x + w - 4, split, P["fridge2"], 6) + L(x + 4, split + 4, x + w - 4, split + 4, "#ffffff", 2, op=0.8)
    for hy, hh in ((y + 40, 120), (split + 40, 180)):
        s += R(x + w - 34, hy, 12, hh, P["metald"], 6) + R(x + w - 32, hy + 4, 4, hh - 8, P["metall"], 2, op=0.8)
    s += R(x + 6, y + h - 26, w - 12, 18, "#b9bec2", 4) + "".join(L(x + 20 + k * 16, y + h - 22, x + 20 + k * 16, y + h - 12, "#8d949a", 2)
                                                                   for k in range((int(w) - 40) // 16))
    return s, split


def corridor_through(x0, y0, x1, y1):
    """The corridor seen through the open door: walls and floor running to a lit end."""
    ex0, ey0, ex1, ey1 = x0 + (x1 - x0) * 0.36, y0 + (y1 - y0) * 0.26, x1 - (x1 - x0) * 0.30, y1 - (y1 - y0) * 0.22
    s = grad("corrf", "#2b2119", "#5a4634") + grad("corrw", "#40332a", "#2a201a", vertical=False)
    s += R(x0, y0, x1 - x0, y1 - y0, "#241b15")
    s += PG([(x0, y0), (x1, y0), (ex1, ey0), (ex0, ey0)], "#1c1510")
    s += PG([(x0, y1), (x1, y1), (ex1, ey1), (ex0, ey1)], "url(#corrf)")
    s += PG([(x0, y0), (ex0, ey0), (ex0, ey1), (x0, y1)], "url(#corrw)")
    s += PG([(x1, y0), (ex1, ey0), (ex1, ey1), (x1, y1)], "#2e241c")
    s += R(ex0, ey0, ex1 - ex0, ey1 - ey0, "#6e5a45") + R(ex0, ey0, ex1 - ex0, ey1 - ey0, "#ffe6b0", op=0.25)
    s += R((ex0 + ex1) / 2 - 16, ey0 + 4, 32, 6, "#fff2cf", 2)
    s += PG([(ex0 + 4, ey1), (ex1 - 4, ey1), (x1 - 30, y1), (x0 + 30, y1)], "#ffe6b0", op=0.10)
    return s


def wall2():
    s = room_base("w2", lamp=0.55)
    s += floor_shadow("w2fr", 210, 878, 160, 14, 0.5)
    fs, split = fridge_small(70, 190, 280, 690)
    s += fs
    s += R(175, split + 150, 70, 60, P["metal"], 6, P["metald"], 3) + PA(f"M196 {split+190} q14 -26 28 -10 l14 -8 -6 14 q-10 20 -36 4 z", P["metald"])
    s += R(178, split + 153, 64, 6, "#ffffff", 3, op=0.5)
    # doorway to the corridor: the door stands open
    s += R(410, 220, 250, 660, P["trim"]) + R(410, 220, 250, 8, P["woodl"], op=0.5)
    s += corridor_through(426, 236, 644, 880)
    s += PG([(426, 236), (470, 248), (470, 870), (426, 880)], "#000", op=0.25)
    s += PG([(644, 236), (690, 200), (690, 916), (644, 880)], P["woodl"])
    s += PG([(650, 262), (684, 236), (684, 520), (650, 536)], "#000", op=0.08) + PG([(650, 590), (684, 584), (684, 860), (650, 848)], "#000", op=0.08)
    s += C(676, 560, 8, P["brass"]) + C(674, 558, 3, P["white"], op=0.6)
    s += R(500, 330, 60, 40, "#2d8f4e", 4) + T(530, 350, "→", 24, P["white"])
    svg("walls/wall2.svg", 720, 1080, s, "wall 2: fridge-freezer, open door to the corridor")
    spot("Wall 2", "OnClick_Panel2_Freezer", "open close-up `Panel2_Freezer`", 70, 190, 280, 690)
    spot("Wall 2", "OnClick_Panel2_Rouka", 'special action `OnClickObjectETC("Panel2_Rouka")` (walk into the corridor)', 410, 220, 280, 660)

def wall3():
    s = room_base("w3", lamp=0.5)
    s += light_pool("w3desk", 390, 590, 120, 60, "#fff1c4", 0.45)
    for cx, rx in ((130, 110), (377, 140), (612, 100)):
        s += floor_shadow(f"w3sh{cx}", cx, 878, rx, 12, 0.5)
    # triangle print above the chest
    s += R(44, 250, 168, 168, P["woodd"], 4) + R(56, 262, 144, 144, P["paper"])
    s += PG([(128, 280), (190, 392), (66, 392)], "none", P["ink"], 4)
    for cx, cy in [(128, 314), (108, 352), (148, 352), (90, 384), (128, 384), (166, 384)]:
        s += R(cx - 12, cy - 9, 24, 18, "#f1d9a8", 2, P["ink"], 1.5)
    # chest of drawers (shelf) with a photo frame and a statue
    s += wood(30, 620, 200, 260, P["wood"], 6, grain=False) + R(24, 612, 212, 12, P["woodl"], 4)
    for i in range(3):
        yy = 636 + i * 80
        s += wood(42, yy, 176, 70, P["wood2"])
        # each drawer's lock as its close-up shows it: the keypad, the clover, the six wheels
        if i == 0:
            s += R(116, yy + 20, 28, 30, "#33383e", 3) + "".join(C(122 + (k % 3) * 8, yy + 27 + (k // 3) * 7, 2, "#9aa0a8") for k in range(12))
        elif i == 1:
            s += "".join(C(130 + dx, yy + 35 + dy, 6, "#3d8a4a") for dx, dy in ((0, -7), (7, 0), (0, 7), (-7, 0)))
        else:
            s += R(84, yy + 27, 92, 16, P["metald"], 3) + "".join(R(88 + k * 14.5, yy + 30, 11, 10, "#2a2a2a", 1) for k in range(6))
    # the photo in its frame as the close-up shows it: the cake with its candles, two people
    s += R(50, 540, 62, 80, P["woodd"], 4) + R(58, 548, 46, 60, "#f6d9a6") + R(58, 548, 46, 16, "#f0b8c2")
    s += R(70, 588, 22, 12, "#ffffff", 2) + "".join(R(71 + k * 5, 581, 2, 7, "#e2564a") for k in range(5))
    s += C(64, 584, 4, "#e9c19a") + R(61, 588, 7, 12, "#3b78cc", 2) + C(98, 584, 4, "#d8a77c") + R(95, 588, 7, 12, "#e2564a", 2)
    from cu2 import statue_pic  # the beckoning cat as its close-up draws it (cu2 draws on this module)
    s += E(172, 612, 26, 5, "#000", op=0.2) + statue_pic(172, 614, 0.18)
    # desk
    s += R(244, 600, 266, 24, P["woodl"], 4) + R(244, 600, 266, 4, "#fff", 2, op=0.3) + R(252, 624, 250, 6, "#000", op=0.15)
    s += wood(252, 624, 124, 64, P["wood"]) + R(290, 648, 48, 16, P["metald"], 3)
    s += "".join(R(294 + k * 11, 651, 8, 10, "#2a2a2a", 1) for k in range(4))  # the left drawer's four wheels
    s += R(252, 688, 16, 190, P["wood2"]) + R(252, 688, 5, 190, "#fff", op=0.12)
    s += wood(386, 624, 116, 256, P["wood"], grain=False)
    for i, hgt in enumerate([70, 84, 84]):
        yy = [632, 706, 794][i]
        s += wood(394, yy, 100, hgt - 6, P["wood2"])
        if i == 0:
            s += R(428, yy + hgt / 2 - 8, 32, 8, P["brass"], 3)
        else:  # the wheel locks of drawers 2 (five wheels) and 3 (three), as their close-ups show
            n = 5 if i == 1 else 3
            w = n * 9 + 6
            s += R(444 - w / 2, yy + hgt / 2 - 11, w, 16, P["metald"], 3)
            s += "".join(R(444 - w / 2 + 4 + k * 9, yy + hgt / 2 - 8, 7, 10, "#2a2a2a", 1) for k in range(n))
    s += R(262, 556, 40, 44, P["paper"], 3, P["ink"], 2)
    s += R(420, 566, 70, 34, P["metal"], 4, P["metald"], 2)
    s += PA("M330 600 L340 520 L376 500", "none", P["metald"], 5) + PG([(366, 490), (404, 496), (390, 528)], P["yellow"])
    # bookshelf
    s += R(520, 170, 184, 710, P["woodd"], 6) + R(520, 170, 184, 6, P["woodl"], 3, op=0.6) + R(698, 176, 6, 704, "#000", op=0.2)
    s += R(532, 184, 160, 210, "#9fc3cf", 3, P["woodl"], 6) + L(612, 184, 612, 394, P["woodl"], 5)
    s += R(536, 300, 40, 86, "#7c3a2f") + R(578, 290, 30, 96, "#3b5f8a")
    s += R(532, 410, 160, 200, "#3d2a1a")
    # the four golden disks in their square, as the close-up shows them
    s += R(540, 424, 92, 92, "#6b4a2a", 4)
    for dx, dy in ((0, 0), (44, 0), (0, 44), (44, 0 + 44)):
        s += C(564 + dx, 448 + dy, 18, P["gold"], P["goldd"], 2) + C(564 + dx, 448 + dy, 5, P["goldd"])
    s += PA("M646 440 h30 v18 q0 20 -15 24 v20 h10 v8 h-30 v-8 h10 v-20 q-15 -4 -15 -24 z", P["gold"])
    for i, c in enumerate(["#a23b3b", "#3d6b9a", "#4f8a4f", "#b08a3a", "#6f4f9a", "#aa5b2a"]):
        s += R(540 + i * 24, 530, 20, 72, c)
    s += wood(532, 620, 78, 250, P["wood"], 3) + wood(614, 620, 78, 250, P["wood"], 3)
    s += R(548, 660, 46, 70, "#2b2f36", 3)
    s += C(600, 760, 5, P["brass"]) + C(626, 760, 5, P["brass"])
    svg("walls/wall3.svg", 720, 1080, s, "wall 3: chest of drawers, triangle print, desk, bookshelf")
    spot("Wall 3", "OnClick_Panel3_Shelf_TriHint", "open close-up `Panel3_Shelf_TriHint`", 36, 242, 184, 184)
    spot("Wall 3", "OnClick_Panel3_Shelf", "open close-up `Panel3_Shelf`", 26, 520, 210, 364)
    spot("Wall 3", "OnClick_Panel3_Desk", "open close-up `Panel3_Desk`", 240, 480, 272, 400)
    spot("Wall 3", "OnClick_Panel3_BookShelf", "open close-up `Panel3_BookShelf`", 516, 166, 192, 714)

def build():
    wall0(); wall1(); wall2(); wall3()
