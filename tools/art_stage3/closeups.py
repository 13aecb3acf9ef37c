"""The island's close-ups (720x1080 each, placed like the walls): everything that does not
move. The moving and changing parts are in parts.py; both draw at island_layout's places."""
from island_lib import *
from wide_pieces import doorway
from content_lib import outdoor as O

W, H = VIEW_W, VIEW_H


def closed_flap(box, col):
    """A small closed door on a box; wide_pieces.open_flap lays the opened one over it."""
    x, y, w, h = box
    return R(x, y, w, h, col, 4, "#1a1410", 2) + R(x + w - 18, y + h / 2 - 8, 8, 16, "#2a2118", 2)


def put(name, body, desc):
    svg("closeups/" + name + ".svg", W, H, body, desc)


def bark(id, col="#8a6238"):
    """A palm trunk seen close, filling the view: ringed bark lit from the left."""
    s = O.sky(W, H, id + "s") + defs(lgrad(id, [(0, shade(col, -40)), (0.35, shade(col, 25)), (1, shade(col, -55))], x2=1, y2=0))
    s += R(110, 0, 500, H, f"url(#{id})")
    for y in range(20, H, 46):
        s += PA(f"M110 {y} q250 26 500 0", "none", "#4a2f17", 3, op=0.6) + PA(f"M110 {y + 6} q250 26 500 0", "none", "#c9a06a", 1.5, op=0.3)
    s += blurred(R(80, 0, 40, H, "#000", op=0.3), id + "e1", 10) + blurred(R(600, 0, 40, H, "#000", op=0.3), id + "e2", 10)
    return s


def rope(x1, y1, x2, y2):
    return L(x1, y1, x2, y2, "#8c7246", 14) + L(x1, y1, x2, y2, "#cbb07a", 8)


def box_front(id, x=90, y=110, w=540, h=830, col="#8b5e34"):
    return wood_box(x, y, w, h, id, col) + rope(60, y + 60, 660, y + 40) + rope(60, y + h - 40, 660, y + h - 70)


def slot_frame(cx, cy, w, h):
    x, y = cx - w / 2, cy - h / 2
    return R(x - 8, y - 8, w + 16, h + 16, "#3a2410", 10) + R(x, y, w, h, "#1b120a", 6)


# ---------------------------------------------------------------- wall 0
def panel0_stone():
    # The big stone of wall 0 at the back; the loose stone that can be slid lies in front.
    s = O.sand(0, 0, W, H, "p0s", seed=31)
    s += O.rock(470, 300, 540, 320, "p0big", col="#7b776e", seed=4) + E(470, 430, 290, 36, "#cfae70", op=0.8)
    x, y = vp(*LAY.BEACON0[:2])
    s += blurred(E(x, y + 10, 130, 90, "#5d4520", op=0.55), "p0h", 14) + E(x, y + 4, 112, 74, "#8c6a36", op=0.8)
    s += E(x, y + 14, 96, 56, "#6b5026", op=0.7)
    for k, (dx, dy) in enumerate(((230, 250), (-80, 380), (300, -260), (-250, -330))):
        s += E(360 + dx, 540 + dy, 22, 10, "#f6f0e2", "#c6b89c", 1.5)
    put("panel0_stone", s, "Panel0_Stone: the sand by the big stone; a dug hollow where the beacon lies")


# ---------------------------------------------------------------- wall 1: the palm
def panel1_yashinoki():
    s = O.sky(W, 700, "p1y") + O.sea(0, 640, W, 160, "p1ysea") + O.sand(0, 780, W, 300, "p1ysd", seed=3)
    s += O.soft_shadow(380, 1010, 200, 30, "p1ysh", 0.4)
    s += O.palm_trunk(360, 1030, 380, 130, 130, "p1ytr")
    # the coconut at (380, 175) is laid over the crown until it falls (wide_pieces.py)
    for cx, cy in ((350, 150), (405, 142), (425, 170)):
        s += O.coconut(cx, cy, 26)
    s += O.palm_crown(380, 120, 330, "p1ycr")
    for b, id in ((LAY.PALM_BOX2, "p1yb2"), (LAY.PALM_BOX1, "p1yb1")):
        x, y, w, h = box_rect(b)
        s += wood_box(x + 10, y + 10, w - 20, h - 20, id) + rope(x - 20, y + 30, x + w + 20, y + 24)
        s += R(x + w / 2 - 60, y + 26, 120, 34, "#5a3a1c", 4)  # the compartment's door (opened: wide_pieces.py)
    put("panel1_yashinoki", s, "Panel1_Yashinoki: the palm's trunk with the upper and the lower box, the crown above")


def panel1_yashinoki_upper():
    s = O.sky(W, H, "p1u") + O.sun(110, 200, 24, "p1usun")
    s += O.palm_trunk(380, 1080, 360, 330, 120, "p1utr")
    s += O.palm_crown(360, 320, 360, "p1ucr")
    bx, by = vp(*LAY.CROWN_BUNCH[:2])
    for dx, dy in ((-70, -30), (-20, -60), (40, -40), (80, 0), (30, 20), (-60, 30), (10, -10)):
        s += O.coconut(bx + dx, by + dy, 40)
    put("panel1_yashinoki_upper", s, "Panel1_Yashinoki_Upper: the palm's crown with its bunch of coconuts against the sky")


def slider_plate(id):
    """Palm box 1's front plate: four slider tracks with their symbols, a judge button's seat,
    the compartment frame on top."""
    s = bark(id + "bk") + box_front(id + "bx")
    x, y, w, h = box_rect(LAY.BOX_COMPARTMENT)
    s += slot_frame(360, y + h / 2, w, h)
    s += plate(84, 330, 552, 440, id=id + "pl")
    for sym, sy in zip(LAY.BOX1_SYMBOLS, LAY.BOX1_SLIDER_Y):
        py = 640 - sy
        s += R(190 - 10, py - 10, 470, 20, "#3a2a18", 10) + R(190, py - 4, 450, 8, "#0f0905", 4)
        for px in LAY.BOX1_SLIDER_X:
            s += C(px + 360, py + 22, 4, "#6b5a3e")
        s += mark(sym, 114, py, 20)
    for i, px in enumerate(LAY.BOX1_SLIDER_X):
        s += T(px + 360, 352, str(i + 1), 20, INK)
    jx, jy, jw, jh = box_rect(LAY.BOX1_JUDGE)
    s += R(jx - 8, jy - 8, jw + 16, jh + 16, "#3a2410", 12)
    # the carving on the trunk, in the corner
    cx, cy = vp(*LAY.BOX1_CARVING[:2])
    s += R(cx - 70, cy - 58, 140, 116, "#6a4522", 8, "#3b2510", 2)
    for i in range(4):
        for j in range(4):
            s += R(cx - 50 + j * 26, cy - 44 + i * 24, 20, 18, "#4a2f17", 2, op=0.8)
    return s


def panel1_box1():
    put("panel1_box1", slider_plate("p1b1"), "Panel1_Box1: the lower box; four slider tracks under ● ▲ ■ ★, the judge "
        "button's seat, the compartment on top; a carving on the trunk at the bottom right")


def panel1_box1_hint():
    s = bark("p1bh", "#7d5530")
    s += blurred(R(120, 150, 480, 700, "#000", 20, op=0.35), "p1bhshadow", 10)
    s += R(110, 140, 500, 700, "#a97a46", 20, "#4a2f17", 4)
    s += T(360, 210, "1   2   3   4", 40, "#3b2510")
    for r, sym in enumerate(LAY.BOX1_HINT_ROWS):
        y = 300 + r * 140
        s += mark(sym, 170, y, 36)
        for c in range(4):
            x = 270 + c * 90
            s += R(x - 34, y - 44, 68, 88, "#8a6034", 6, "#4a2f17", 3)
            if c == LAY.BOX1_HINT_NOTCH[sym]:
                s += PG([(x - 24, y - 32), (x + 24, y - 32), (x, y + 34)], "#2a170a")
                s += PG([(x - 24, y - 32), (x + 24, y - 32), (x, y + 34)], "none", "#e8c58c", 3)
    put("panel1_box1_hint", s, "Panel1_Box1_Hint: a carving on the trunk: ★ ■ ● ▲ rows in four columns, one notch per row "
        "(★ in 4, ■ in 1, ● in 2, ▲ in 3)")


def panel1_box2():
    id = "p1b2"
    s = bark(id + "bk", "#855c33") + box_front(id + "bx", col="#7f5630")
    x, y, w, h = box_rect(LAY.BOX_COMPARTMENT)
    s += slot_frame(360, y + h / 2, w, h)
    s += plate(110, 360, 500, 400, id=id + "pl")
    for dx in LAY.BOX2_DIAL_X:
        s += slot_frame(dx + 360, 640 - LAY.BOX2_DIAL_Y, 124, 154)
        s += R(dx + 360 - 56, 640 - LAY.BOX2_BUTTON_Y - 44, 112, 88, "#3a2410", 14)
    jx, jy, jw, jh = box_rect(LAY.BOX2_JUDGE)
    s += R(jx - 8, jy - 8, jw + 16, jh + 16, "#3a2410", 12)
    put("panel1_box2", s, "Panel1_Box2: the upper box; three dial windows with push buttons, the judge button's seat, the "
        "compartment on top")


# ---------------------------------------------------------------- wall 1: the pier
def pier_deck(id, far_y, near_w=720, far_w=200, cx=360):
    s = ""
    near_l, near_r = cx - near_w / 2, cx + near_w / 2
    far_l, far_r = cx - far_w / 2, cx + far_w / 2
    s += PG([(near_l, H), (near_r, H), (far_r, far_y), (far_l, far_y)], "#a27a4e", "#4a3118", 3)
    for k in range(1, 30):
        t = (k / 30) ** 0.6
        y = H + (far_y - H) * t
        xl = near_l + (far_l - near_l) * t
        xr = near_r + (far_r - near_r) * t
        s += L(xl, y, xr, y, "#5d3f22", 3 * (1 - t) + 0.8)
    return s


def panel1_sanbashi():
    s = O.sky(W, 420, "p1s") + O.cloud(180, 150, 0.9, id="p1sc") + O.sea(0, 400, W, 680, "p1ssea")
    s += pier_deck("p1sd", 430, 760, 150)
    for x in (300, 420):
        s += R(x - 6, 380, 12, 60, "#3f2a17")
    put("panel1_sanbashi", s, "Panel1_Sanbashi: the pier from its root, running out to sea")


def panel1_sanbashi_1():
    s = O.sky(W, 380, "p1e") + O.sea(0, 360, W, 720, "p1esea", seed=9)
    s += PG([(0, 1080), (520, 1080), (470, 520), (60, 520)], "#a27a4e", "#4a3118", 3)
    for k in range(1, 14):
        y = 520 + k * 43
        s += L(60 - k * 4, y, 470 + k * 4, y, "#5d3f22", 2.5)
    gx, gy = vp(*LAY.PIER_GAP[:2])
    s += R(gx - 130, gy - 20, 260, 40, "#0b3a4e", 4) + R(gx - 130, gy - 20, 260, 8, "#000", op=0.4)
    bx, by = vp(*LAY.PIER_BOLLARD[:2])
    s += O.soft_shadow(bx + 20, by + 90, 60, 14, "p1ebs", 0.4)
    s += R(bx - 40, by - 80, 80, 170, "#6b4a2a", 10, "#2e1d0c", 3) + E(bx, by - 80, 40, 14, "#8a6238", "#2e1d0c", 3)
    # the mooring rope: a turn round the bollard, then lying coiled on the planks
    s += E(bx, by - 40, 44, 12, "none", "#8c7246", 10) + E(bx, by - 40, 44, 12, "none", "#cbb07a", 5)
    s += PA(f"M{bx + 40} {by - 34} Q{bx + 90} {by + 10} {bx + 110} {by + 70}", "none", "#8c7246", 10)
    s += PA(f"M{bx + 40} {by - 34} Q{bx + 90} {by + 10} {bx + 110} {by + 70}", "none", "#cbb07a", 5)
    for k, (rx, ry) in enumerate(((62, 24), (48, 18), (34, 12))):
        s += E(bx + 120, by + 100 - k * 4, rx, ry, "none", "#8c7246", 10) + E(bx + 120, by + 100 - k * 4, rx, ry, "none", "#cbb07a", 5)
    put("panel1_sanbashi_1", s, "Panel1_Sanbashi_1: the pier's end, a bollard with a rope, a gap between two planks")


def panel1_sanbashi_2():
    s = defs(lgrad("p1w", [(0, "#1f7f86"), (1, "#06303c")])) + R(0, 0, W, H, "url(#p1w)")
    for k in range(7):
        s += PA(f"M{k * 120 - 60} 0 l{180} {H}", "none", "#bff5ee", 30, op=0.05)
    s += R(0, 0, W, 120, "#2a1c0e") + R(0, 0, W, 120, "#000", op=0.4)
    for x in (40, 300, 560):
        s += R(x, 0, 120, 120, "#5d3f22", 0, "#2a1c0e", 2)
    px, py = vp(*LAY.UNDER_BOX[:2])
    s += R(px - 60, 0, 120, 700, "#4a3420", 6, "#1c120a", 3) + R(px - 60, 0, 22, 700, "#6b4d2e", op=0.6)
    s += iron_box(px - 120, py - 90, 240, 180, "p1ubx", col="#6d5a3c")
    s += rope(px - 140, py - 60, px + 140, py - 70) + closed_flap(LAY.PIER_BOX_DOOR, "#7d6a4a")
    for k in range(20):
        s += C((k * 137) % 720, 780 + (k * 53) % 280, 3 + k % 4, "#bff5ee", op=0.25)
    s += R(0, 880, W, 200, "#c9b27a", op=0.25)
    put("panel1_sanbashi_2", s, "Panel1_Sanbashi_2: under the pier through the gap; green water, a piling with a box "
        "lashed to it; fish appear here")


def fish_shape(kind, cx, cy, k=1.0):
    """The four fish of the pier; each has its own body, colour and mark."""
    if kind == "puffer":
        return (C(cx, cy, 40 * k, "#f2c230", "#6b5210", 3) + C(cx + 18 * k, cy - 8 * k, 7 * k, "#fff")
                + C(cx + 20 * k, cy - 8 * k, 3.5 * k, "#000") + PG([(cx - 38 * k, cy), (cx - 62 * k, cy - 20 * k), (cx - 62 * k, cy + 20 * k)], "#d9a820")
                + "".join(C(cx - 10 * k + i * 12 * k, cy + 14 * k, 3 * k, "#b18512") for i in range(3)))
    if kind == "needle":
        return (PA(f"M{cx - 90 * k} {cy} Q{cx} {cy - 18 * k} {cx + 80 * k} {cy} Q{cx} {cy + 18 * k} {cx - 90 * k} {cy} Z", "#3b82e0", "#133a70", 3)
                + L(cx + 80 * k, cy, cx + 110 * k, cy - 2 * k, "#133a70", 4) + C(cx + 56 * k, cy - 3 * k, 4 * k, "#fff"))
    if kind == "snapper":
        s = PA(f"M{cx - 70 * k} {cy} Q{cx} {cy - 48 * k} {cx + 70 * k} {cy} Q{cx} {cy + 48 * k} {cx - 70 * k} {cy} Z", "#e0463c", "#6e1812", 3)
        s += PG([(cx - 64 * k, cy), (cx - 96 * k, cy - 26 * k), (cx - 96 * k, cy + 26 * k)], "#c23a30", "#6e1812", 2)
        for i in range(3):
            s += L(cx - 30 * k + i * 26 * k, cy - 30 * k, cx - 30 * k + i * 26 * k, cy + 30 * k, "#fff2e0", 6 * k, op=0.85)
        return s + C(cx + 44 * k, cy - 8 * k, 5 * k, "#fff") + C(cx + 45 * k, cy - 8 * k, 2.5 * k, "#000")
    if kind == "ray":
        return (PA(f"M{cx} {cy - 40 * k} L{cx + 80 * k} {cy} L{cx} {cy + 34 * k} L{cx - 80 * k} {cy} Z", "#9b59d0", "#432163", 3)
                + L(cx, cy + 30 * k, cx - 10 * k, cy + 80 * k, "#432163", 4) + C(cx - 14 * k, cy - 6 * k, 4 * k, "#fff") + C(cx + 14 * k, cy - 6 * k, 4 * k, "#fff"))
    raise ValueError(kind)


def panel1_sanbashibox():
    s = defs(lgrad("p1bw", [(0, "#1f7f86"), (1, "#06303c")])) + R(0, 0, W, H, "url(#p1bw)")
    s += R(60, 0, 600, H, "#4a3420") + R(60, 0, 60, H, "#6b4d2e", op=0.5)
    s += iron_box(80, 150, 560, 820, "p1sbx", col="#6d5a3c")
    x, y, w, h = box_rect(LAY.BOX_COMPARTMENT[:1] + (330, 480, 220))
    s += slot_frame(360, y + h / 2, w, h)
    s += plate(100, 425, 520, 455, fill="#cfc3a4", id="p1sbp")
    for dx, fish in zip(LAY.PIERBOX_DIAL_X, LAY.PIERBOX_FISH):
        s += R(dx + 360 - 58, 440, 116, 80, "#e8e0c8", 8, "#6b5a3e", 2) + fish_shape(LAY.FISH_KINDS[fish], dx + 360, 480, 0.46)
        s += slot_frame(dx + 360, 640 - LAY.PIERBOX_DIAL_Y, 114, 154)
    s += T(360, 810, "ひとりで顔を出す回数", 34, INK)
    put("panel1_sanbashibox", s, "Panel1_SanbashiBox: the box on the piling: four brass dial windows under the four fish, "
        "the plate 'ひとりで顔を出す回数', the compartment on top")


# ---------------------------------------------------------------- the boat
def hull_top(id):
    s = O.sea(0, 0, W, H, id + "sea", far="#2da3c5", near="#0d5f86", seed=21)
    s += defs(lgrad(id, [(0, "#f4f6f7"), (1, "#c7d0d5")]))
    s += PA("M60 60 L660 60 Q700 500 600 1060 L120 1060 Q20 500 60 60 Z", f"url(#{id})", "#5d6a72", 5)
    s += PA("M100 110 L620 110 Q650 500 570 1010 L150 1010 Q70 500 100 110 Z", "#d9cdb4", "#8a7a5a", 3)
    for k in range(1, 12):
        s += L(100, 110 + k * 82, 620, 110 + k * 82, "#b9a98a", 2, op=0.7)
    return s


def panel1_boat():
    s = hull_top("p1bt")
    cx, cy = vp(*LAY.BOAT_CONSOLE[:2])
    s += blurred(R(cx - 150, cy - 60, 320, 170, "#000", 16, op=0.4), "p1bcs", 10)
    s += R(cx - 160, cy - 80, 320, 170, "#e9eef1", 16, "#5d6a72", 3) + R(cx - 130, cy - 60, 260, 80, "#1b2a33", 8)
    s += R(cx - 150, cy - 150, 300, 70, "#bfe6f7", 8, "#5d6a72", 3, op=0.7)
    s += C(cx - 80, cy + 50, 14, "#2b2b2b") + R(cx + 30, cy + 40, 70, 22, "#2b2b2b", 4) + C(cx, cy + 55, 18, "#3a8f3a")
    fx, fy = vp(*LAY.BOAT_FUELCAP[:2])
    s += C(fx, fy, 46, "#8f989f", "#3d4347", 3) + C(fx, fy, 30, "#c23a30", "#5a1510", 2) + T(fx, fy + 64, "FUEL", 22, INK)
    bx, by = vp(*LAY.BOAT_CARD[:2])
    s += R(bx - 105, by - 75, 230, 170, "#2f5f8a", 16, "#163049", 3)
    s += G(R(bx - 70, by - 46, 150, 100, "#f3f1e6", 6, "#6b6450", 2) + R(bx - 40, by - 20, 90, 50, "#b3aa93", 2), f"rotate(-8 {bx} {by})")
    lx, ly = vp(*LAY.BOAT_LADDER[:2])
    # the ladder itself is laid over the boat while it hangs there (wide_pieces.py)
    s += R(lx - 70, ly - 130, 140, 20, IRON, 6) + C(lx - 40, ly - 120, 6, "#d2d7da") + C(lx + 40, ly - 120, 6, "#d2d7da")
    ex, ey = vp(*LAY.BOAT_ENGINE[:2])
    s += R(ex - 150, ey - 100, 300, 200, "#5d6a72", 14, "#2f363a", 3)
    put("panel1_boat", s, "Panel1_Boat: the boat from the pier: the console, the fuel cap, the card on the seat, the "
        "boarding ladder's brackets, the engine housing at the stern")


def panel1_boat_hint1():
    s = R(0, 0, W, H, "#2f5f8a") + blurred(R(110, 160, 520, 720, "#000", 20, op=0.45), "p1h1s", 14)
    s += R(100, 140, 520, 720, "#f3f1e6", 20, "#6b6450", 4) + R(100, 140, 520, 720, "#ffffff", 20, op=0.15)
    s += T(360, 220, "扉の合図", 44, INK) + T(360, 280, "暗いタイルを押しこむ", 28, "#5a5040")
    for i, ch in enumerate(LAY.TILE_ANSWER):
        r, c = divmod(i, 3)
        x, y = 210 + c * 150, 340 + r * 150
        if ch == "1":
            s += R(x - 62, y, 124, 124, "#3b352a", 10, "#1f1a12", 3)
            s += PA(f"M{x} {y + 26} v70 M{x - 26} {y + 46} h52 M{x - 32} {y + 76} q32 30 64 0", "none", "#e8d8b0", 5)
            s += C(x, y + 22, 8, "none", "#e8d8b0", 4)
        else:
            s += R(x - 62, y, 124, 124, "#c9c0a8", 10, "#6b6450", 3) + R(x - 54, y + 6, 108, 8, "#fff", 3, op=0.5)
    put("panel1_boat_hint1", s, "Panel1_Boat_Hint1: the laminated card '扉の合図': 3×3 tiles, the sunk ones dark with an "
        "anchor (top middle, the whole middle row, bottom left and right)")


def panel1_boat_hint2():
    s = R(0, 0, W, H, "#2f363a") + defs(rgrad("p1h2", [(0, "#5b666c"), (1, "#1e2427")])) + R(40, 60, 640, 960, "url(#p1h2)", 20)
    s += R(120, 520, 480, 360, "#3d4347", 30, "#1e2427", 4)
    for k in range(5):
        s += R(150 + k * 90, 460, 60, 80, "#7b858b", 10, "#1e2427", 3)
    s += blurred(R(130, 150, 460, 300, "#000", 10, op=0.5), "p1h2s", 8)
    s += R(120, 130, 480, 300, "#e3c66a", 10, "#5a4a1a", 3)
    s += T(360, 175, "出航の手順", 38, INK)
    for k, line in enumerate(("1  KEY  鍵を回す", "2  FUEL  燃料を入れる", "3  GPS MAP CARD", "4  START")):
        s += T(150, 232 + k * 50, line, 30, INK, anchor="start")
    put("panel1_boat_hint2", s, "Panel1_Boat_Hint2: inside the engine housing, a plate '出航の手順': 1 KEY, 2 FUEL, 3 GPS MAP "
        "CARD, 4 START")


def panel1_boat_hashigo():
    s = O.sea(0, 0, W, H, "p1hsea", far="#2da3c5", near="#0d5f86", seed=23)
    s += defs(lgrad("p1hh", [(0, "#f4f6f7"), (1, "#aab4ba")], x2=1, y2=0)) + R(140, 0, 440, 980, "url(#p1hh)", 0, "#5d6a72", 4)
    s += R(140, 80, 440, 26, "#2f5f8a") + R(140, 880, 440, 20, "#2f5f8a")
    s += R(0, 980, W, 100, "#0d5f86", op=0.7)
    cx, cy = vp(*LAY.LADDER_CLAMP[:2])
    s += R(cx - 140, cy - 40, 280, 80, "#cfd6da", 8, "#5d6a72", 2, op=0.6)
    put("panel1_boat_hashigo", s, "Panel1_Boat_Hashigo: the boat's side, where the boarding ladder is fixed")


def panel1_boat_fuel():
    s = hull_top("p1bf")
    x, y = vp(*LAY.FUELCAP[:2])
    s += C(x, y, 150, "#8f989f", "#3d4347", 4) + C(x, y, 126, "#2b2f31")
    s += T(x, y - 190, "FUEL 燃料", 40, INK)
    fx, fy, fw, fh = box_rect(LAY.FREEMOVE)
    s += R(fx - 6, fy - 6, fw + 12, fh + 12, "#2f363a", 16)
    put("panel1_boat_fuel", s, "Panel1_Boat_Fuel: the fuel filler on the deck ('FUEL 燃料'); below, the button to the console")


def panel1_boat_panel():
    s = R(0, 0, W, H, "#dde3e6") + defs(lgrad("p1bp", [(0, "#3b474e"), (1, "#1f272c")])) + R(40, 60, 640, 940, "url(#p1bp)", 30)
    sx, sy, sw, sh = box_rect(LAY.CONSOLE_SCREEN)
    s += R(sx - 12, sy - 12, sw + 24, sh + 24, "#111", 16)
    for k, lamp in enumerate(LAY.CONSOLE_LAMPS[:4]):
        if lamp is None:
            continue
        lx, ly = vp(*lamp)
        s += C(lx, ly, 40, "#111") + T(lx, ly + 62, ("POWER", "", "FUEL", "GPS")[k], 22, "#dde3e6")
    kx, ky = vp(*LAY.CONSOLE_KEY[:2])
    s += C(kx, ky, 70, "#8f989f", "#111", 4) + C(kx, ky, 50, "#c5ccd0") + R(kx - 8, ky - 30, 16, 60, "#111", 4)
    s += T(kx - 52, ky - 84, "OFF", 20, "#dde3e6") + T(kx + 52, ky - 84, "ON", 20, "#dde3e6")
    cx, cy = vp(*LAY.CONSOLE_SLOT[:2])
    s += R(cx - 100, cy - 60, 200, 120, "#2a3338", 12, "#111", 3) + R(cx - 80, cy - 6, 160, 14, "#050505", 4)
    s += T(cx, cy + 40, "GPS MAP CARD", 20, "#dde3e6")
    bx, by = vp(*LAY.CONSOLE_START[:2])
    s += C(bx, by, 96, "#111") + C(bx, by, 88, "#2a3338")
    tx, ty, tw, th = box_rect(LAY.CONSOLE_TOFUEL)
    s += R(tx - 6, ty - 6, tw + 12, th + 12, "#111", 16)
    put("panel1_boat_panel", s, "Panel1_Boat_Panel: the console: screen, lamps POWER FUEL GPS, the key switch, the card "
        "slot, the START button; the button to the fuel cap")


# ---------------------------------------------------------------- wall 2
def stone_bg(id, seed=41):
    return O.masonry(0, 0, W, H, id, row=96, seed=seed)


def ground(id, y=900):
    return O.sand(0, y, W, H - y, id, seed=5) + blurred(R(0, y - 8, W, 20, "#000", op=0.4), id + "g", 6)


def panel2_hashigo():
    s = O.sky(W, 260, "p2h") + stone_bg("p2hw")
    s += R(0, 190, W, 60, "#d8d0bd", 6, "#5d5546", 3) + blurred(R(0, 248, W, 24, "#000", op=0.5), "p2hrs", 8)
    s += ground("p2hg", 960)
    s += G(ladder_body(0, 0, 200, 800), "translate(260 200)")
    put("panel2_hashigo", s, "Panel2_Hashigo: the ladder leaning on the building, up to the roof's edge")


def ladder_body(x, y, w, h, col="#b9c0c4"):
    s = blurred(R(x + 18, y + 10, w, h, "#000", op=0.3), "ldsh%d" % int(w), 8)
    s += R(x, y, 18, h, col, 6, "#3d4347", 2) + R(x + w - 18, y, 18, h, col, 6, "#3d4347", 2)
    n = int(h / 70)
    for k in range(1, n + 1):
        yy = y + h * k / (n + 1)
        s += R(x + 14, yy - 7, w - 28, 14, col, 5, "#3d4347", 2)
    return s


def panel2_left():
    s = stone_bg("p2lw", 43) + ground("p2lg", 930)
    x, y, w, h = box_rect((-20, 100, 380, 820))
    s += R(x - 20, y - 20, w + 40, h + 20, "#6f6552", 8, "#3b3428", 3)
    s += defs(lgrad("p2ld", [(0, "#8a6a45"), (1, "#5a4028")])) + R(x, y, w, h, "url(#p2ld)", 4, "#2e2014", 3)
    for k in range(1, 5):
        s += L(x + w * k / 5, y + 6, x + w * k / 5, y + h - 6, "#3a2816", 2, op=0.6)
    # the recess; its screwed panel is laid over it until it comes off (wide_pieces.py)
    px, py, pw, ph = box_rect(LAY.LEFT_PANEL)
    s += R(px, py, pw, ph, "#1a130c", 6, "#2e2014", 3) + R(px, py, pw, 16, "#000", 6, op=0.5)
    ux, uy, uw, uh = box_rect(LAY.LEFT_UNDER)
    s += R(x, y + h - 30, w, 30, "#0d0a06")
    s += glint(ux + uw * 0.6, y + h - 14, 6)
    sx, sy = vp(*LAY.LEFT_STONE[:2])
    s += O.rock(sx, sy, 170, 120, "p2lst", col="#8d8a82", seed=6)
    put("panel2_left", s, "Panel2_Left: the left door with a screwed metal panel, a dark gap under it, a round stone at its foot")


def panel2_doorleft():
    s = defs(lgrad("p2dl", [(0, "#8a6a45"), (1, "#5a4028")])) + R(0, 0, W, H, "url(#p2dl)")
    for k in range(1, 6):
        s += L(W * k / 6, 0, W * k / 6, H, "#3a2816", 3, op=0.6)
    x, y, w, h = box_rect(LAY.DOORPANEL)
    s += R(x + 20, y + 20, w - 40, h - 40, "#120c06", 8) + blurred(R(x + 20, y + 20, w - 40, 40, "#000", op=0.7), "p2dli", 8)
    put("panel2_doorleft", s, "Panel2_DoorLeft: the door's boards; the recess behind the screwed panel")


def panel2_doorleftunder():
    s = defs(lgrad("p2du", [(0, "#8a6a45"), (1, "#5a4028")])) + R(0, 0, W, 640, "url(#p2du)")
    s += R(0, 560, W, 220, "#0b0805") + ground("p2dug", 780)
    s += PA("M120 700 L600 640", "none", "#6b6f72", 10, op=0.8) + glint(560, 650, 9)
    put("panel2_doorleftunder", s, "Panel2_DoorLeftUnder: the gap under the left door; something long glints inside")


def panel2_stone2():
    s = stone_bg("p2sw", 47) + ground("p2sg", 620)
    cx, cy = vp(*LAY.STONE2_BOX[:2])
    s += blurred(E(cx, cy + 10, 190, 130, "#3d2c12", op=0.6), "p2sp", 14) + E(cx, cy, 170, 115, "#6b5026", op=0.9)
    # the carving: the stone with six numbered arrows
    x, y = vp(*LAY.STONE2_CARVING[:2])
    s += R(x - 280, y - 74, 560, 148, "#9e937c", 10, "#5e5644", 3)
    dirs = {"0": 0, "1": 90, "2": 180, "3": 270}
    for i, ch in enumerate(LAY.STONE2_ANSWER):
        ax = x - 230 + i * 92
        s += T(ax, y - 46, str(i + 1), 26, "#3b3428")
        s += svg_arrow(ax, y + 16, dirs[ch], "#3b3428")
    put("panel2_stone2", s, "Panel2_Stone2: the pit of the round stone; carved above it the stone's six numbered "
        "moves: 1 up, 2 right, 3 up, 4 left, 5 down, 6 left")


def svg_arrow(cx, cy, deg, col, k=1.0):
    from content_lib.svg import arrow
    return arrow(cx, cy + 0, 20 * k, deg, col, 8 * k)


def panel2_center():
    s = stone_bg("p2cw", 49) + ground("p2cg", 960)
    px, py, pw, ph = box_rect(LAY.CENTER_PIPE)
    s += R(px + pw / 2 - 18, 0, 36, py + 120, "#6f777c", 10, "#2f3437", 3) + R(px + pw / 2 - 12, 0, 10, py + 120, "#b9c0c4", 4, op=0.6)
    s += iron_box(px + 10, py + 100, pw - 20, ph - 140, "p2cpb")
    s += C(px + pw / 2, py + 150, 24, "#3b4044") + R(px + pw - 60, py + 240, 30, 120, "#2b2f31", 6)
    s += closed_flap(LAY.PIPE_LITTLE_DOOR, "#7b858b")
    bx, by, bw, bh = box_rect(LAY.CENTER_BOX3)
    s += iron_box(bx, by, bw, bh, "p2cb3", col="#7b6c52") + closed_flap(LAY.BOX3_LID, "#8c7c60")
    for i in range(4):
        s += C(bx + 40 + i * 57, by + bh * 0.6, 18, "#2b2b2b", BRASS, 3)
    for i, sym in enumerate(LAY.BOX3_SYMBOLS):
        s += mark(sym, bx + 40 + i * 57, by + bh * 0.35, 12)
    put("panel2_center", s, "Panel2_Center: the pipes running into an iron box, and the wall box with four knobs")


def panel2_pipe():
    s = stone_bg("p2pw", 51)
    s += R(40, 260, 640, 760, "#596066", 20, "#1f2326", 5) + R(60, 280, 600, 10, "#fff", 4, op=0.2)
    vx, vy = vp(*LAY.PIPE_VALVE[:2])
    s += R(vx - 30, 0, 60, vy, "#6f777c", 10, "#2f3437", 3)
    s += C(vx, vy, 60, "#3b4044", "#1f2326", 3) + C(vx, vy, 16, "#8f989f", "#1f2326", 3)
    lx, ly = vp(LAY.PIPE_LEVER[0], 70)
    s += R(lx - 22, 640 - 190, 44, 300, "#1b1f22", 20) + R(lx - 8, 640 - 180, 16, 280, "#000", 8)
    s += T(lx + 80, 640 - 180, "上", 40, "#f2f2f2") + PG([(lx + 80, 640 - 240), (lx + 60, 640 - 210), (lx + 100, 640 - 210)], "#f2f2f2")
    s += T(lx + 80, 640 + 30, "下", 40, "#f2f2f2") + PG([(lx + 80, 640 + 90), (lx + 60, 640 + 60), (lx + 100, 640 + 60)], "#f2f2f2")
    dx, dy, dw, dh = box_rect(LAY.PIPE_DOOR)
    s += R(dx - 10, dy - 10, dw + 20, dh + 20, "#2b2f31", 10)
    put("panel2_pipe", s, "Panel2_Pipe: the pipe box: the valve's stem, the lever marked 上 and 下, a small door")


def panel2_box3():
    id = "p2b3"
    s = stone_bg(id + "w", 53)
    s += iron_box(60, 150, 600, 780, id + "bx", col="#7b6c52")
    x, y, w, h = box_rect(LAY.BOX3_COMPARTMENT)
    s += R(x - 8, y - 8, w + 16, h + 16, "#2b2419", 10) + R(x, y, w, h, "#120e08", 6)
    s += plate(66, 470, 588, 400, fill="#cfc3a4", id=id + "pl")
    for dx, sym in zip(LAY.BOX3_KNOB_X, LAY.BOX3_SYMBOLS):
        s += mark(sym, dx + 360, 640 - LAY.BOX3_KNOB_Y - 108, 26)
        s += C(dx + 360, 640 - LAY.BOX3_KNOB_Y, 66, "#3a3325")
        for k in range(8):
            px, py = polar(dx + 360, 640 - LAY.BOX3_KNOB_Y, 61, -45 * k)
            s += C(px, py, 3, "#e8e0c8")
    jx, jy, jw, jh = box_rect(LAY.BOX3_JUDGE)
    s += R(jx - 8, jy - 8, jw + 16, jh + 16, "#3a3325", 12)
    put("panel2_box3", s, "Panel2_Box3: the wall box: four knob seats under ▲ ● ■ ★, the judge button's seat, the "
        "compartment on top")


def panel2_right():
    s = stone_bg("p2rw", 55) + ground("p2rg", 950)
    x, y, w, h = box_rect(LAY.RIGHT_DOOR)
    # the doorway; the tiled leaf is laid over it while the door is shut (wide_pieces.py)
    s += R(x - 20, y - 20, w + 40, h + 20, "#6f6552", 8, "#3b3428", 3) + doorway(x, y, w, h)
    px, py, pw, ph = box_rect(LAY.RIGHT_PLATE)
    s += R(px, py, pw, ph, "#8a4a23", 6, "#3d2010", 3)
    for k in range(6):
        s += R(px + 16 + (k % 2) * 66, py + 20 + (k // 2) * 56, 52, 40, "#b0683a", 4)
    bx, by, bw, bh = box_rect(LAY.RIGHT_BOX)
    s += iron_box(bx, by, bw, bh, "p2rib") + C(bx + bw / 2, by + bh / 2, 12, "#111")
    put("panel2_right", s, "Panel2_Right: the right door of nine stone tiles, the rusty plate, the iron box at the door's foot")


def panel2_right_hint():
    s = stone_bg("p2hw2", 57)
    s += blurred(R(70, 110, 600, 820, "#000", 16, op=0.45), "p2hs", 12)
    s += defs(lgrad("p2hp", [(0, "#b86b3c"), (1, "#7d3f1c")])) + R(60, 90, 600, 820, "url(#p2hp)", 16, "#3d2010", 4)
    for cx, cy in ((90, 120), (630, 120), (90, 880), (630, 880)):
        s += C(cx, cy, 10, "#d2d7da", "#3d2010", 2)
    s += T(360, 170, "給水の手順", 48, "#fff2dc")
    for i, ch in enumerate("020112"):
        col, row = i % 2, i // 2
        x, y = 210 + col * 300, 320 + row * 220
        s += R(x - 120, y - 80, 240, 180, "#f0dcc0", 12, "#3d2010", 3)
        s += T(x - 96, y - 56, str(i + 1), 32, "#3d2010")
        s += pictogram(ch, x + 10, y + 10)
    put("panel2_right_hint", s, "Panel2_Right_Hint: the rusty plate '給水の手順': 1 lever up, 2 valve, 3 lever up, 4 lever down, "
        "5 lever down, 6 valve")


def pictogram(ch, x, y):
    ink = "#3d2010"
    if ch == "2":
        s = C(x, y, 46, "none", "#c23a30", 10) + L(x - 46, y, x + 46, y, "#c23a30", 8) + L(x, y - 46, x, y + 46, "#c23a30", 8)
        return s + PA(f"M{x + 56} {y - 30} A64 64 0 0 1 {x + 40} {y + 52}", "none", ink, 6) + PG([(x + 40, y + 66), (x + 26, y + 44), (x + 54, y + 44)], ink)
    s = R(x - 14, y - 60, 28, 120, "#1b1f22", 12)
    hy = y - 40 if ch == "0" else y + 40
    s += R(x - 40, hy - 14, 80, 28, "#8f989f", 10, ink, 3)
    tri = [(x + 70, y - 40), (x + 52, y - 10), (x + 88, y - 10)] if ch == "0" else [(x + 70, y + 40), (x + 52, y + 10), (x + 88, y + 10)]
    return s + PG(tri, ink)


def panel2_doorright():
    s = stone_bg("p2dw", 59)
    s += R(80, 120, 560, 860, "#6f6552", 8, "#3b3428", 3)
    s += defs(lgrad("p2dn", [(0, "#1a140c"), (1, "#3a2c1a")])) + R(110, 150, 500, 830, "url(#p2dn)")
    sx, sy = vp(LAY.DOORRIGHT_COIN[0], LAY.DOORRIGHT_COIN[1] - 60)
    s += R(130, sy, 460, 24, "#6b4a2a", 4, "#2e1d0c", 2) + blurred(R(130, sy + 24, 460, 30, "#000", op=0.6), "p2dns", 8)
    # the open leaf, seen edge-on at the right with its tiles set as solved
    s += PG([(610, 150), (700, 110), (700, 1040), (610, 980)], "#8c8471", "#2e2014", 3)
    for i, ch in enumerate(LAY.TILE_ANSWER):
        r, c = divmod(i, 3)
        y0 = 280 + r * 150
        x0 = 620 + c * 26
        s += PG([(x0, y0), (x0 + 22, y0 - 8), (x0 + 22, y0 + 110), (x0, y0 + 116)], "#3b352a" if ch == "1" else "#b3aa93", "#5e5644", 1)
    put("panel2_doorright", s, "Panel2_DoorRight: the doorway open: a dark niche with a shelf, the leaf swung aside with its "
        "tiles set as solved")


def panel2_doorunder():
    s = stone_bg("p2uw", 61) + ground("p2ug", 760)
    put("panel2_doorunder", s, "Panel2_DoorUnder: the foot of the right door, where the iron box stands")


def roof_surface(id):
    s = O.sky(W, 560, id + "s") + O.sun(130, 110, 22, id + "sun") + O.cloud(520, 200, 0.8, id=id + "c")
    s += O.sea(0, 500, W, 80, id + "sea", waves=False)
    s += defs(lgrad(id, [(0, "#b8ae98"), (1, "#8d846f")])) + R(0, 560, W, 520, f"url(#{id})")
    for k in range(1, 9):
        s += L(0, 560 + k * 62, W, 560 + k * 62, "#7b735f", 2, op=0.5)
    return s + R(0, 560, W, 14, "#ddd6c4")


def panel2_roof():
    s = roof_surface("p2rf")
    nx, ny = vp(*LAY.ROOF_NOTE[:2])
    s += O.soft_shadow(nx + 6, ny + 30, 80, 14, "p2rns", 0.35)
    s += G(R(nx - 70, ny - 50, 140, 100, "#f3f1e6", 4, "#6b6450", 2), f"rotate(-6 {nx} {ny})") + O.rock(nx + 30, ny - 30, 60, 40, "p2rnp", seed=3)
    lx, ly = vp(*LAY.ROOF_LONGBOX[:2])
    s += wood_box(lx - 70, ly - 100, 140, 200, "p2rlb", col="#7a5230")
    bx, by, bw, bh = box_rect(LAY.ROOF_BOX)
    s += O.soft_shadow(bx + bw / 2, by + bh + 6, bw / 2 + 20, 20, "p2rbs", 0.4)
    put("panel2_roof", s, "Panel2_Roof: the flat roof against the sky and the sea: a note under a pebble, a long box, "
        "the roof box's place")


def panel2_roofhint():
    s = roof_surface("p2rh")
    s += blurred(R(90, 120, 560, 820, "#000", 10, op=0.4), "p2rhshadow", 12)
    s += R(80, 100, 560, 820, "#f3f1e6", 8, "#6b6450", 3)
    for i, ch in enumerate(LAY.ROOF_ANSWER):
        col, row = i % 2, i // 2
        x, y = 220 + col * 280, 250 + row * 250
        s += T(x - 100, y - 70, str(i + 1), 34, INK)
        s += handle_drawing(ch, x, y)
    put("panel2_roofhint", s, "Panel2_RoofHint: the note: six drawings of the roof box's handle: 1 tilted left, 2 top knob "
        "pressed, 3 right, 4 right, 5 pressed, 6 left")


def handle_drawing(ch, x, y):
    ink = "#2a2118"
    s = R(x - 90, y - 40, 180, 130, "none", 10, ink, 3) + C(x, y - 50, 18, "none", ink, 3)
    if ch == "1":
        return s + L(x - 60, y + 30, x + 60, y + 30, ink, 10) + PA(f"M{x - 14} {y - 110} v36", "none", "#c23a30", 6) + PG([(x, y - 68), (x - 14, y - 86), (x + 14, y - 86)], "#c23a30")
    ang = -30 if ch == "0" else 30
    dx, dy = 60 * 0.866, 60 * 0.5
    if ch == "0":
        s += L(x - dx, y + 30 + dy, x + dx, y + 30 - dy, ink, 10)
        s += PA(f"M{x - 70} {y - 10} q-20 30 0 60", "none", "#c23a30", 5)
    else:
        s += L(x - dx, y + 30 - dy, x + dx, y + 30 + dy, ink, 10)
        s += PA(f"M{x + 70} {y - 10} q20 30 0 60", "none", "#c23a30", 5)
    return s


def panel2_arrowbox():
    s = roof_surface("p2ab")
    s += wood_box(80, 380, 560, 420, "p2abx", col="#7a5230")
    s += R(110, 410, 500, 360, "#1f140a", 8)
    s += PG([(80, 380), (640, 380), (700, 250), (140, 250)], "#8b5e34", "#3f2813", 3)
    put("panel2_arrowbox", s, "Panel2_ArrowBox: the long box on the roof, its lid thrown back")


# ---------------------------------------------------------------- wall 3
def panel3_lastbox():
    s = O.sky(W, 300, "p3l") + O.sea(0, 280, W, 200, "p3lsea") + O.sand(0, 460, W, 620, "p3lsd", seed=17)
    s += O.shore(W, 470, "p3lsh")
    s += O.soft_shadow(370, 930, 320, 40, "p3lbs", 0.45)
    s += wood_box(80, 380, 560, 540, "p3lbx", col="#7b5630")
    # the painted symbols and arrows (the same as seen on the rock)
    for i, (sym, deg) in enumerate(zip(LAY.BOX3_SYMBOLS, (225, 135, 270, 45))):
        x = 150 + i * 140
        s += R(x - 56, 400, 112, 90, "#e8dcc0", 8, "#3f2813", 2) + mark(sym, x - 22, 445, 18)
        from content_lib.svg import arrow
        s += arrow(x + 24, 448, 16, deg, "#2a2118", 6)
    wx, wy, ww, wh = box_rect(LAY.LASTBOX_WINDOW)
    s += R(wx - 8, wy - 8, ww + 16, wh + 16, "#3a2410", 8) + R(wx, wy, ww, wh, "#20313a", 6)
    s += R(wx + 20, wy + 30, ww - 40, 10, "#8f989f", 4) + R(wx + 20, wy + 80, ww - 40, 10, "#8f989f", 4)
    s += R(wx + ww + 12, wy + wh / 2 - 4, 180, 8, "#3a2410", 4)
    put("panel3_lastbox", s, "Panel3_LastBox: the box from the rock on the sand: the four painted symbols with arrows, a "
        "window behind a sliding lid, its front door")


def panel3_lastboxpanel():
    s = R(0, 0, W, H, "#7b5630") + plate(40, 80, 640, 920, fill="#d6cab0", id="p3pp")
    for gy in LAY.GAUGE_Y:
        y = 640 - gy
        s += R(360 + LAY.GAUGE_END_X - 60, y - 20, LAY.GAUGE_REST_X - LAY.GAUGE_END_X + 120, 40, "#3a2a18", 20)
        s += R(360 + LAY.GAUGE_END_X - 50, y - 6, LAY.GAUGE_REST_X - LAY.GAUGE_END_X + 100, 12, "#0f0905", 6)
        s += PG([(130, y - 54), (110, y - 44), (130, y - 34)], INK) + L(130, y - 44, 210, y - 44, INK, 4)
    for (bx, by, bw, bh) in LAY.BIRD_BUTTONS:
        x, y = vp(bx, by)
        s += C(x, y, 86, "#3a2a18")
    s += T(360, 640 - 150, "鳥のように", 40, INK)
    put("panel3_lastboxpanel", s, "Panel3_LastBoxPanel: the box's panel: a high and a low track (knobs slide right to left), "
        "a left and a right button seat, the plate '鳥のように'")


def rock_view():
    """Rock_Onthe_Sea: the rock and its box through the eyepiece (720x1280, full screen)."""
    s = O.sky(720, 700, "rvs") + O.sea(0, 620, 720, 660, "rvsea", seed=29)
    cx, cy = 360, 640 - LAY.SCOPE_BOX[1]
    s += PG([(40, 880), (120, 700), (260, 640), (470, 650), (620, 720), (690, 880)], "#2d3134", "#16191b", 4)
    s += PG([(120, 700), (260, 640), (300, 700), (180, 760)], "#4b5156") + E(360, 880, 380, 26, "#ffffff", op=0.45)
    bx, by, bw, bh = box_rect(LAY.SCOPE_BOX)
    s += wood_box(bx, by, bw, bh, "rvbx", col="#7b5630")
    from content_lib.svg import arrow
    for i, (sym, deg) in enumerate(zip(LAY.BOX3_SYMBOLS, (225, 135, 270, 45))):
        x = bx + 40 + i * 74
        y = by + 60
        s += R(x - 34, y - 30, 68, 96, "#e8dcc0", 6, "#3f2813", 2) + mark(sym, x, y - 4, 14)
        s += arrow(x, y + 40, 14, deg, "#2a2118", 5)
    # the eyepiece: a dark ring round the picture
    s += defs(rgrad("rve", [(0, "#000", 0), (0.78, "#000", 0), (0.86, "#000", 0.85), (1, "#000", 1)], r=0.62))
    s += R(0, 0, 720, 1280, "url(#rve)")
    svg("closeups/rock_onthe_sea.svg", 720, 1280, s, "Rock_Onthe_Sea: the rock and its box seen through the eyepiece; on "
        "the box ▲ ↙, ● ↘, ■ ←, ★ ↗")


def build():
    for f in (panel0_stone, panel1_yashinoki, panel1_yashinoki_upper, panel1_box1, panel1_box1_hint, panel1_box2,
              panel1_sanbashi, panel1_sanbashi_1, panel1_sanbashi_2, panel1_sanbashibox, panel1_boat, panel1_boat_hint1,
              panel1_boat_hint2, panel1_boat_hashigo, panel1_boat_fuel, panel1_boat_panel, panel2_hashigo, panel2_left,
              panel2_doorleft, panel2_doorleftunder, panel2_stone2, panel2_center, panel2_pipe, panel2_box3, panel2_right,
              panel2_right_hint, panel2_doorright, panel2_doorunder, panel2_roof, panel2_roofhint, panel2_arrowbox,
              panel3_lastbox, panel3_lastboxpanel, rock_view):
        f()
