"""The island's interface pictures: arrows, hint and menu buttons, the item box of five
slots with its page button and selection frame, the item view's backdrop, light circles
and close button, the message line and the stage title.
"""
import math

from ui_lib import (P, R, C, L, PA, PG, T, defs, lgrad, rgrad, svg)
from content_lib import album_art
from content_lib.svg import PEN

SLOT_X = [-295, -176, -58, 58, 176]


def round_button(inner):
    s = defs(rgrad("rbg", [(0, "#ffffff", 0.16), (1, "#ffffff", 0.0)], 0.5, 0.25, 0.6))
    return s + (C(50, 52, 46, "#000000", op=0.25) + C(50, 50, 46, "#10263a", op=0.55) + C(50, 50, 46, "url(#rbg)")
            + C(50, 50, 45, "none", P["cream"], 3) + inner)


def arrows():
    for name, pts in (("right", [(38, 26), (72, 50), (38, 74)]), ("left", [(62, 26), (28, 50), (62, 74)]),
                      ("back", [(26, 38), (50, 70), (74, 38)])):
        svg(f"ui/arrow_{name}.svg", 100, 100, round_button(PG(pts, P["white"], "#10263a", 2)), f"{name} arrow button")


def menu_buttons():
    plate = defs(lgrad("mb", [(0, "#2a4a62"), (1, "#122536")])) + R(4, 4, 92, 92, "url(#mb)", 22, P["cream"], 3, op=0.92)
    svg("ui/button_menu.svg", 100, 100, plate + "".join(R(26, 30 + k * 17, 48, 8, P["white"], 4) for k in range(3)),
        "menu button")
    bulb = (defs(rgrad("hb", [(0, "#fff8cf"), (0.6, "#ffd84a"), (1, "#d9a21a")], 0.4, 0.35, 0.7))
            + C(50, 42, 22, "url(#hb)") + R(40, 62, 20, 14, "#d9d2c0", 4) + L(42, 80, 58, 80, "#d9d2c0", 3)
            + T(50, 42, "?", 26, P["ink"]))
    svg("ui/button_hint.svg", 100, 100, plate + bulb, "hint button (a light bulb)")
    svg("ui/button_camera.svg", 100, 100, plate + album_art.camera(PEN, P["white"], "#6fc7e6"), "camera button: keeps a picture of the view")
    svg("ui/button_album.svg", 100, 100, plate + album_art.album(PEN, P["white"], P["sea2"], P["yellow"]), "album button (a stack of photographs)")


def item_box():
    # The frame's centre is at y -612; the screen ends 28 units lower, so only the top
    # 93 units of its 130 show. The slots are drawn there, round the icons.
    s = defs(lgrad("ib", [(0, "#6b4a2c"), (1, "#3a2716")]), lgrad("sl", [(0, "#2a1c10"), (1, "#4a3420")]))
    s += R(0, 0, 720, 130, "url(#ib)") + R(0, 0, 720, 6, P["woodl"]) + R(0, 6, 720, 2, "#2a1c10", op=0.6)
    for x in SLOT_X:
        cx = 360 + x
        s += R(cx - 52, 10, 104, 84, "url(#sl)", 12, "#c99a63", 2.5) + R(cx - 48, 13, 96, 10, "#ffffff", 8, op=0.07)
    svg("ui/itembox_frame.svg", 720, 130, s, "item box: five slots at X -295, -176, -58, 58, 176 (frame centre "
        "at (0, -612)), drawn in the part above the screen's edge")
    # Two arrows, one each way: the button looks the same whichever way the item manager
    # has turned it, so it never points the wrong way after a pick-up changes the page.
    flip = (L(18, 32, 50, 32, P["white"], 6) + PG([(48, 22), (60, 32), (48, 42)], P["white"])
            + L(54, 56, 22, 56, P["white"], 6) + PG([(24, 46), (12, 56), (24, 66)], P["white"]))
    svg("ui/itembox_turn.svg", 72, 88, R(2, 2, 68, 84, "#4a3420", 12, "#c99a63", 3) + flip,
        "item box page button: arrows both ways, alike when turned half round")
    svg("ui/item_select_frame.svg", 112, 140,
        R(4, 4, 104, 88, "none", 14, "#ffd23a", 6) + R(4, 4, 104, 88, "none", 14, "#fff6c0", 2),
        "selection frame round the selected slot (drawn in the top, round the icon)")


def item_view():
    svg("ui/item_effect_select.svg", 600, 600,
        defs(rgrad("hl", [(0, "#fff6cf", 0.55), (1, "#fff6cf", 0)])) + C(300, 300, 300, "url(#hl)"),
        "highlight behind an item opened from the box")
    svg("ui/item_effect_back.svg", 720, 1280,
        defs(lgrad("bk", [(0, "#0b2233"), (1, "#10131a")])) + R(0, 0, 720, 1280, "url(#bk)", op=0.78),
        "tinted backdrop behind the item view")
    for i, (n, op) in enumerate([(12, 0.28), (16, 0.22), (8, 0.35)]):
        rays = "".join(PG([(50, 50), (50 + 50 * math.cos(math.radians(a - 4)), 50 + 50 * math.sin(math.radians(a - 4))),
                           (50 + 50 * math.cos(math.radians(a + 4)), 50 + 50 * math.sin(math.radians(a + 4)))],
                          "#fff3c4", op=op) for a in range(0, 360, 360 // n))
        svg(f"ui/itemget_circle{i + 1}.svg", 100, 100, rays + C(50, 50, 10, "#fff8df", op=0.5),
            f"item-get light circle {i + 1} (scaled up 14/11/9 times and turned)")
    svg("ui/item_close.svg", 90, 90,
        C(45, 45, 40, "#000000", op=0.55) + C(45, 45, 40, "none", P["cream"], 3)
        + L(29, 29, 61, 61, P["white"], 8) + L(61, 29, 29, 61, P["white"], 8), "item view close button")
    svg("ui/message_frame.svg", 680, 72,
        R(2, 2, 676, 68, "#06141f", 14, op=0.7) + R(2, 2, 676, 68, "none", 14, "#e6d3a8", 2),
        "message line frame; the text is drawn by the engine")


def stage_title():
    s = defs(lgrad("tt", [(0, "#0f3b57", 0.88), (1, "#0b2233", 0.88)]),
             lgrad("sun", [(0, "#ffd27a"), (1, "#f08a3c")]))
    s += R(0, 0, 640, 240, "url(#tt)", 26) + R(4, 4, 632, 232, "none", 24, "#f4e2b8", 2, op=0.7)
    s += C(560, 70, 30, "url(#sun)", op=0.9)
    s += PA("M40 200 Q120 180 200 200 T360 200 T520 200 T600 200", "none", "#6fc7e6", 4, op=0.7)
    s += T(320, 86, "STAGE 3", 72, "#f4e2b8") + T(320, 166, "南の島", 48, P["white"])
    svg("ui/stage_title.svg", 640, 240, s, "stage title logo (TitleLoog)")


def build():
    arrows()
    menu_buttons()
    item_box()
    item_view()
    stage_title()
