"""The island's four walls (views of the island, 720x1080 each): the beach, the palm and
the pier, the stone building, the open sea."""
from island_lib import *
from wide_pieces import doorway
from content_lib import outdoor as O


def building(x, y, w, h, id):
    """The old stone building seen from the front: masonry, a flat roof slab, gutters."""
    s = O.masonry(x, y + 30, w, h - 30, id + "m", row=52, seed=21)
    s += blurred(R(x - 10, y + 28, w + 20, 26, "#000", op=0.45), id + "rs", 6)
    s += defs(lgrad(id + "r", [(0, "#d8d0bd"), (1, "#8f866f")])) + R(x - 14, y, w + 28, 34, f"url(#{id}r)", 4, "#5d5546", 2)
    return s


def stone_door(x, y, w, h, id, tiles=False, panel=False):
    """A heavy door in a stone frame; with `tiles` its leaf is nine stone tiles, with
    `panel` a screwed metal panel sits on it."""
    s = R(x - 14, y - 14, w + 28, h + 14, "#6f6552", 6, "#3b3428", 3)
    s += defs(lgrad(id, [(0, "#8a6a45"), (1, "#5a4028")]))
    s += R(x, y, w, h, f"url(#{id})", 4, "#2e2014", 3)
    if tiles:
        s += R(x, y, w, h, "#8c8471", 4, "#2e2014", 3)
        tw = (w - 20) / 3
        for i in range(3):
            for j in range(3):
                s += R(x + 10 + i * tw + 2, y + 20 + j * tw + 2, tw - 4, tw - 4, "#b3aa93", 3, "#5e5644", 1.5)
    else:
        for k in range(1, 4):
            s += L(x + w * k / 4, y + 6, x + w * k / 4, y + h - 6, "#3a2816", 2, op=0.6)
    if panel:
        s += R(x + w * 0.15, y + h * 0.12, w * 0.7, h * 0.34, "#8d959a", 4, "#363c40", 2)
        for px, py in ((0.2, 0.16), (0.8, 0.16), (0.2, 0.42), (0.8, 0.42)):
            s += C(x + w * px, y + h * py, 4, "#d2d7da", "#363c40", 1)
    return s


def wall0():
    s = O.sky(720, 420, "s0")
    s += O.sun(430, 150, 30, "s0sun") + O.cloud(170, 110, 1.0, id="s0c1") + O.cloud(470, 190, 0.7, id="s0c2")
    s += O.sea(0, 380, 720, 120, "s0sea", far="#5cc3da", near="#2a93b8")
    # the jungle wall behind the beach
    s += defs(lgrad("s0j", [(0, "#2c6b34"), (1, "#123a1b")])) + PA(
        "M0 560 L0 320 Q60 250 120 300 Q170 220 240 290 Q300 200 380 280 Q450 210 520 290 Q590 230 650 300 "
        "Q690 260 720 300 L720 560 Z", "url(#s0j)")
    # palms of different heights and leans, far ones paler, then the undergrowth in front
    for i, (x, top, lean, k) in enumerate(((40, 330, 30, 0.8), (150, 250, -20, 1.0), (290, 300, 15, 0.9),
                                           (420, 230, -30, 1.1), (560, 310, 25, 0.85), (690, 260, -15, 1.0))):
        s += O.palm_trunk(x, 560, x + lean, top, 22 * k, f"s0t{i}")
        s += O.palm_crown(x + lean, top, 120 * k, f"s0cr{i}", seed=31 + i)
        if i % 3 == 1:
            s += "".join(O.coconut(x + lean + dx * k, top + dy * k, 10 * k) for dx, dy in ((-10, 12), (9, 14), (0, 24)))
    s += R(0, 470, 720, 110, "#0f2e16", op=0.5)
    for i, (x, r) in enumerate(((30, 70), (140, 90), (260, 60), (360, 95), (480, 70), (600, 90), (710, 70))):
        s += E(x, 548, r, r * 0.55, "#1d5a2a", "#0f3a18", 2) + E(x - r * 0.3, 530, r * 0.5, r * 0.3, "#2f7a3a", op=0.7)
    s += blurred(R(0, 545, 720, 22, "#0b2410", op=0.45), "s0ug", 6)
    s += O.sand(0, 540, 720, 540, "s0sd", seed=2)
    # the big stone, half sunk in the sand
    x, y = vp(LAY.W0_STONE[0], LAY.W0_STONE[1])
    s += O.rock(x, y, 300, 190, "s0rock", col="#7b776e", seed=4)
    s += E(x, y + 78, 160, 22, "#cfae70", op=0.9)
    # the hollow under the loose stone, seen once the stone is slid aside (wide_pieces.py)
    s += E(235, 944, 44, 17, "#9c8150", op=0.9) + E(235, 946, 32, 11, "#3a2d1a", op=0.9)
    for k, (dx, dy) in enumerate(((-250, 150), (200, 190), (-120, 300))):
        s += E(x + dx, y + dy, 18, 8, "#f6f0e2", "#c6b89c", 1.5)
    svg("walls/wall0.svg", VIEW_W, VIEW_H, s, "wall 0: the beach where the player wakes, the jungle behind, the big stone")


def wall1():
    s = O.sky(720, 480, "s1") + O.cloud(520, 120, 1.1, id="s1c1") + O.cloud(200, 200, 0.6, id="s1c2")
    s += O.sea(0, 470, 720, 240, "s1sea")
    s += O.sand(0, 690, 720, 390, "s1sd", seed=8)
    s += O.shore(720, 700, "s1sh")
    # the pier in perspective, out to its end near the horizon
    near_l, near_r, far_l, far_r = (400, 1080), (720, 1080), (560, 560), (640, 560)
    for k in range(9):
        t = k / 8
        px = near_l[0] + (far_l[0] - near_l[0]) * t
        py = near_l[1] + (far_l[1] - near_l[1]) * t
        qx = near_r[0] + (far_r[0] - near_r[0]) * t
        s += L(px + 8, py, px + 8, py + 80 * (1 - t) + 12, "#3f2a17", 12 * (1 - t) + 3)
        s += L(qx - 8, py, qx - 8, py + 80 * (1 - t) + 12, "#3f2a17", 12 * (1 - t) + 3)
    s += PG([near_l, near_r, far_r, far_l], "#a27a4e", "#4a3118", 3)
    for k in range(1, 24):
        t = (k / 24) ** 0.7
        y = near_l[1] + (far_l[1] - near_l[1]) * t
        xl = near_l[0] + (far_l[0] - near_l[0]) * t
        xr = near_r[0] + (far_r[0] - near_r[0]) * t
        s += L(xl, y, xr, y, "#5d3f22", 2.5 * (1 - t) + 0.8)
    # the palm tree with its two boxes
    s += O.soft_shadow(200, 985, 140, 26, "s1psh", 0.35)
    s += O.palm_trunk(170, 990, 240, 250, 64, "s1tr")
    for cx, cy in ((225, 262), (252, 270), (238, 286)):
        s += O.coconut(cx, cy, 16)
    s += O.palm_crown(238, 250, 230, "s1cr")
    # the two boxes on the trunk (their close-ups show them big)
    s += wood_box(168, 560, 70, 56, "s1b2") + wood_box(160, 760, 84, 66, "s1b1")
    s += L(160, 585, 250, 580, "#c8b083", 4) + L(150, 790, 255, 785, "#c8b083", 4)
    svg("walls/wall1.svg", VIEW_W, VIEW_H, s, "wall 1: the palm tree with two boxes on its trunk, the pier out to sea")


def wall2():
    s = O.sky(720, 900, "s2") + O.cloud(600, 90, 0.8, id="s2c")
    s += O.sand(0, 880, 720, 200, "s2sd", seed=11)
    s += building(20, 180, 680, 720, "s2b")
    # The left door's panel, the right door's leaf and the iron box at its foot are laid
    # over the wall in the state their close-ups show (wide_pieces.py): under them, the
    # recess behind the panel and the open doorway.
    s += stone_door(50, 500, 150, 390, "s2dl")
    s += R(50 + 150 * 0.15, 500 + 390 * 0.12, 150 * 0.7, 390 * 0.34, "#1a130c", 4, "#2e2014", 2)
    s += R(536, 486, 168, 404, "#6f6552", 6, "#3b3428", 3) + doorway(550, 500, 140, 390)
    s += R(662, 360, 30, 44, "#8a4a23", 3, "#3d2010", 2)
    # the pipes and the wall box in the middle
    s += R(240, 200, 22, 470, "#6f777c", 8, "#2f3437", 2) + R(244, 200, 6, 470, "#b9c0c4", 3, op=0.6)
    s += R(270, 330, 96, 96, "#5d656a", 6, "#25292c", 2)
    s += C(250, 360, 16, "#3b4044")
    # the wall box under the pipes' box, leaving the gap before the right door free
    s += iron_box(296, 580, 110, 106, "s2b3", col="#7b6c52")
    for i in range(4):
        s += C(313 + i * 26, 640, 9, "#2b2b2b", "#c9a24a", 2)
    # where a ladder could lean: scuffs in the sand and a gutter bracket
    s += R(466, 212, 46, 10, IRON, 2) + E(474, 912, 12, 5, "#b99a62") + E(510, 912, 12, 5, "#b99a62")
    s += blurred(R(20, 895, 680, 16, "#000", op=0.4), "s2fs", 6)
    svg("walls/wall2.svg", VIEW_W, VIEW_H, s, "wall 2: the stone building with its two doors, pipes, wall box and flat roof")


def wall3():
    s = O.sky(720, 460, "s3") + O.sun(150, 140, 26, "s3sun") + O.cloud(520, 150, 1.2, id="s3c1")
    s += O.sea(0, 440, 720, 360, "s3sea")
    # the black rock far out, with its box
    rx, ry = vp(LAY.W3_ROCK[0], LAY.W3_ROCK[1])
    s += far_rock(rx, ry, True)
    s += O.sand(0, 760, 720, 320, "s3sd", seed=13)
    s += O.shore(720, 770, "s3sh", amp=14)
    for k, (x, y) in enumerate(((90, 980), (620, 900), (450, 1040))):
        s += E(x, y, 16, 7, "#f6f0e2", "#c6b89c", 1.5)
    svg("walls/wall3.svg", VIEW_W, VIEW_H, s, "wall 3: the open sea, the black rock far out with a box on it, wet sand")


def far_rock(x, y, with_box):
    s = PG([(x - 70, y + 20), (x - 50, y - 18), (x - 14, y - 32), (x + 30, y - 24), (x + 66, y + 20)], "#2d3134", "#16191b", 2)
    s += PG([(x - 50, y - 18), (x - 14, y - 32), (x - 6, y - 10)], "#4b5156")
    s += E(x, y + 22, 80, 7, "#ffffff", op=0.5)
    if with_box:
        s += R(x - 14, y - 50, 28, 20, "#7b5630", 2, "#2c1c0c", 1.5)
    return s


def build():
    wall0()
    wall1()
    wall2()
    wall3()
