"""The walls' own pictures of what their close-ups change: the loose stone and the beacon
under it, the boat's ladder, the left door's panel, the right door's leaf and iron box, the
falling coconut.
Each is drawn in the wall's picture coordinates, so the wall's picture and the piece laid
over it line up; the wall draws the other state (a bare recess, an open doorway) under it.
"""
from island_lib import *
from content_lib import outdoor as O

PIECES = LAY.WIDE_PIECES


def loose_stone(x=235, y=930, id="wls"):
    return O.rock(x, y, 90, 56, id, col="#8d8a82", seed=9)


def beacon_in_hollow():
    """The beacon as it lies in the hollow, small: an orange case with its red button."""
    return R(223, 924, 24, 28, "#f08a24", 5, "#6b3a10", 1.5) + C(235, 942, 4.5, "#d8322a", "#6b1410", 1)


def boat_ladder(lx, ly):
    s = R(lx - 60, ly - 108, 16, 228, "#9aa3a7", 6) + R(lx + 44, ly - 108, 16, 228, "#9aa3a7", 6)
    for k in range(5):
        s += R(lx - 46, ly - 90 + k * 48, 92, 10, "#b9c0c4", 4, "#5d666d", 1.5)
    return s


def door_panel(x, y, w, h, screw_r):
    s = R(x, y, w, h, "#8d959a", 4, "#363c40", 2)
    d = screw_r * 2.2
    for cx, cy in ((x + d, y + d), (x + w - d, y + d), (x + d, y + h - d), (x + w - d, y + h - d)):
        s += C(cx, cy, screw_r, "#d2d7da", "#363c40", 1)
    return s


def tiled_leaf(x, y, w, h, top, edge):
    s = R(x, y, w, h, "#8c8471", 4, "#2e2014", 3)
    tw = (w - 2 * edge) / 3
    for i in range(3):
        for j in range(3):
            s += R(x + edge + i * tw + edge / 5, y + top + j * tw + edge / 5, tw - 2 * edge / 5, tw - 2 * edge / 5,
                   "#b3aa93", 3, "#5e5644", 1.5)
    return s


def doorway(x, y, w, h):
    """An opened door's leaf swung in: a dark doorway with the leaf's edge at the hinge."""
    return R(x, y, w, h, "#120e08", 4, "#2e2014", 3) + R(x, y, w * 0.12, h, "#6f6552", 2, op=0.8)


def open_iron_box(x, y, w, h, id):
    """An iron box with its lid thrown up behind it."""
    lid = h * 0.45
    return (PG([(x, y + lid), (x + w, y + lid), (x + w - w * 0.08, y), (x + w * 0.08, y)], "#596066", "#1f2326", 3)
            + iron_box(x, y + lid, w, h - lid, id) + R(x + 10, y + lid + 8, w - 20, (h - lid) * 0.35, "#120e08", 4))


def wall2_right_door():
    return tiled_leaf(550, 500, 140, 390, 20, 10)


def wall2_left_panel():
    x, y, w, h = 50, 500, 150, 390
    return door_panel(x + w * 0.15, y + h * 0.12, w * 0.7, h * 0.34, 4)


def left_closeup_panel():
    px, py, pw, ph = box_rect(LAY.LEFT_PANEL)
    return door_panel(px, py, pw, ph, 10)


def right_closeup_leaf():
    x, y, w, h = box_rect(LAY.RIGHT_DOOR)
    tw = (w - 30) / 3
    s = R(x, y, w, h, "#8c8471", 4, "#2e2014", 3)
    for i in range(3):
        for j in range(3):
            s += R(x + 15 + i * tw + 3, y + 40 + j * tw + 3, tw - 6, tw - 6, "#b3aa93", 4, "#5e5644", 2)
    return s + R(x + w / 2 - 40, y + h - 90, 80, 36, "#3a3325", 8)


def right_closeup_ironbox_open():
    bx, by, bw, bh = box_rect(LAY.RIGHT_BOX)
    return open_iron_box(bx, by - 40, bw, bh + 40, "wrib")


def open_flap(box, leaf_col):
    """A small door swung out to the left of its opening: the dark inside, the leaf seen edge-on."""
    x, y, w, h = box
    leaf = min(36, w * 0.3)
    return (R(x, y, w, h, "#120e08", 4, "#1a1410", 2)
            + PG([(x, y), (x - leaf, y - h * 0.22), (x - leaf, y + h * 1.22), (x, y + h)], leaf_col, "#1a1410", 2))


DRAW = {
    "wide_wall0_loose_stone": (loose_stone, "wall 0: the loose stone lying before the big one"),
    "wide_wall0_loose_stone_slid": (lambda: loose_stone(322, 948, "wlss"), "wall 0: the loose stone slid aside off its hollow"),
    "wide_wall0_beacon": (beacon_in_hollow, "wall 0: the beacon in the hollow the loose stone covered"),
    "wide_wall1_box2_open": (lambda: open_flap(LAY.WALL1_BOX_SLOTS["box2"], "#8b5e34"), "wall 1: the palm's upper box, its compartment open"),
    "wide_wall1_box1_open": (lambda: open_flap(LAY.WALL1_BOX_SLOTS["box1"], "#8b5e34"), "wall 1: the palm's lower box, its compartment open"),
    "wide_boat_ladder": (lambda: boat_ladder(*vp(*LAY.BOAT_LADDER[:2])), "Panel1_Boat: the boarding ladder on the boat's side"),
    "wide_wall2_doorleft_panel": (wall2_left_panel, "wall 2: the screwed metal panel on the left door"),
    "wide_wall2_doorright_leaf": (wall2_right_door, "wall 2: the right door's leaf of nine stone tiles, shut"),
    "wide_wall2_ironbox_closed": (lambda: iron_box(568, 830, 104, 56, "w2ibc"), "wall 2: the iron box, shut"),
    "wide_wall2_ironbox_open": (lambda: open_iron_box(568, 806, 104, 80, "w2ibo"), "wall 2: the iron box, its lid up"),
    "wide_left_doorpanel": (left_closeup_panel, "Panel2_Left: the metal panel screwed on the left door"),
    "wide_right_doorleaf": (right_closeup_leaf, "Panel2_Right: the right door's tiled leaf, shut"),
    "wide_right_ironbox_open": (right_closeup_ironbox_open, "Panel2_Right: the iron box, its lid up"),
    "wide_palm_coconut": (lambda: O.coconut(380, 175, 26), "Panel1_Yashinoki: the coconut still up in the crown"),
    "wide_palm_box2_open": (lambda: open_flap(LAY.PALM_BOX_SLOTS["box2"], "#8b5e34"), "Panel1_Yashinoki: the upper box's compartment open"),
    "wide_palm_box1_open": (lambda: open_flap(LAY.PALM_BOX_SLOTS["box1"], "#8b5e34"), "Panel1_Yashinoki: the lower box's compartment open"),
    "wide_pipe_door_open": (lambda: open_flap(LAY.PIPE_LITTLE_DOOR, "#7b858b"), "Panel2_Center: the pipe box's little door open"),
    "wide_box3_open": (lambda: open_flap(LAY.BOX3_LID, "#7b6c52"), "Panel2_Center: the wall box's compartment open"),
    "wide_pier_box_open": (lambda: open_flap(LAY.PIER_BOX_DOOR, "#6d5a3c"), "Panel1_Sanbashi_2: the box on the piling open"),
    "wide_wall3_lastbox_open": (lambda: open_flap(LAY.LASTBOX_ASHORE_DOOR, "#8b5e34"), "wall 3: the box ashore, its front door open"),
}


def view_pos(name):
    """Where a piece's centre lies in view coordinates."""
    x, y, w, h = PIECES[name]
    return x + w / 2 - 360, 640 - (y + h / 2)


def build():
    for name, (draw, desc) in DRAW.items():
        x, y, w, h = PIECES[name]
        svg("parts/" + name + ".svg", w, h, G(draw(), f"translate({-x} {-y})"), desc)
