"""The island's interface pictures: arrows, hint and menu buttons, the item box of five
slots with its page button and selection frame, the item view's backdrop, light circles
and close button, the message line, the stage title, and the view through the scope at
the rock out at sea with the harpoon's sight, trigger and shot.
"""
import math

from ui_lib import (P, R, C, E, L, PA, PG, T, G, defs, lgrad, rgrad, blur, svg, gloss)

SLOT_X = [-295, -176, -58, 58, 176]


def round_button(inner):
    s = defs(rgrad("rbg", [(0, "#ffffff", 0.28), (1, "#ffffff", 0.0)], 0.5, 0.3, 0.7))
    return (C(50, 52, 46, "#000000", op=0.25) + C(50, 50, 46, "#10263a", op=0.55) + C(50, 50, 46, "url(#rbg)")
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
    svg("ui/itembox_turn.svg", 72, 88,
        R(2, 2, 68, 84, "#4a3420", 12, "#c99a63", 3) + PG([(46, 24), (20, 44), (46, 64)], P["white"]),
        "item box page button (points left, back to page 1; turned half round it points on to page 2)")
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


# ---- the view at the rock out at sea --------------------------------------------------

def rock_view():
    """Through the scope: the sea, a rock on it and a wooden box on the rock, in a round
    field of view."""
    w, h = 720, 1280
    s = defs(lgrad("sky", [(0, "#7cc7ea"), (1, "#d8f1fa")]), lgrad("sea", [(0, "#2b8fb8"), (1, "#0f4f73")]),
             lgrad("rk", [(0, P["rockl"]), (1, P["rockd"])], 0, 0, 1, 1), lgrad("bx", [(0, P["woodl"]), (1, P["wood2"])]),
             '<clipPath id="fov"><circle cx="360" cy="490" r="330"/></clipPath>')
    scene = R(0, 0, w, 560, "url(#sky)") + R(0, 560, w, 720, "url(#sea)")
    scene += E(140, 200, 90, 22, "#ffffff", op=0.7) + E(540, 150, 120, 26, "#ffffff", op=0.6)
    for k in range(14):
        y = 600 + k * 26
        scene += PA(f"M{(k * 53) % 120} {y} q30 -8 60 0 t60 0 t60 0", "none", "#bfe9f8", 2, op=0.35)
    scene += PA("M200 640 C220 560 280 520 340 520 C420 516 480 560 520 640 Z", "url(#rk)", P["rockd"], 4)
    scene += PA("M260 560 C300 540 360 536 400 548", "none", "#d8d3ca", 4, op=0.5)
    scene += PA("M196 640 Q360 660 524 640 Q360 676 196 640 Z", "#ffffff", op=0.6)
    # the box on the rock
    scene += R(300, 452, 100, 74, "url(#bx)", 6, P["woodd"], 4) + R(296, 444, 108, 18, P["woodl"], 5, P["woodd"], 3)
    scene += R(342, 476, 16, 18, P["brassd"], 3)
    s += R(0, 0, w, h, "#05070a")
    s += G(scene, extra='clip-path="url(#fov)"')
    s += C(360, 490, 330, "none", "#000000", 26, op=0.55) + C(360, 490, 342, "none", "#1b1f24", 10)
    svg("ui/rock_view.svg", w, h, s, "the rock at sea seen through the scope (Rock_Onthe_Sea): the box sits on the rock "
        "at the field's centre, (0, 150) on the screen")


def scope_sight():
    s = ""
    for r in (110, 220):
        s += C(330, 330, r, "none", "#e03a2e", 3, op=0.85)
    s += L(330, 10, 330, 290, "#e03a2e", 3) + L(330, 370, 330, 650, "#e03a2e", 3)
    s += L(10, 330, 290, 330, "#e03a2e", 3) + L(370, 330, 650, 330, "#e03a2e", 3)
    for k in range(-4, 5):
        if k:
            s += L(330 + k * 55, 322, 330 + k * 55, 338, "#e03a2e", 2) + L(322, 330 + k * 55, 338, 330 + k * 55, "#e03a2e", 2)
    s += C(330, 330, 6, "#e03a2e")
    svg("ui/scope_sight.svg", 660, 660, s, "the harpoon scope's cross-hairs (ScopeSite), centred on the box: (0, 150)")


def trigger():
    s = defs(lgrad("tg", [(0, "#5a6472"), (1, "#1e242c")]), lgrad("tw", [(0, P["woodl"]), (1, P["woodd"])], 0, 0, 1, 1))
    # the gun's rear end rising from the bottom of the screen, the trigger in its guard
    s += PA("M120 300 L170 40 L330 40 L380 300 Z", "url(#tg)", "#0e1216", 4)
    s += PA("M150 300 L200 160 L300 160 L350 300 Z", "url(#tw)", P["woodd"], 3)
    s += C(250, 90, 30, "#0e1216") + C(250, 90, 18, "#4b8fb8", op=0.8)
    s += PA("M300 170 Q400 190 380 290", "none", "#0e1216", 10)
    s += T(250, 24, "引き金を引く", 26, P["white"])
    svg("ui/harpoon_grip.svg", 500, 300, s, "the harpoon's rear end and trigger guard (Harpoon_TriggerParent, at (0, -420))")
    t = defs(lgrad("tr", [(0, P["metall"]), (1, P["steel"])], 0, 0, 1, 0))
    t += PA("M20 6 L56 6 Q66 60 40 110 L24 110 Q40 60 20 6 Z", "url(#tr)", P["metald"], 3)
    t += gloss(26, 10, 10, 60, 4, 0.4)
    svg("ui/harpoon_trigger.svg", 80, 120, t, "the trigger, resting at (29.9, -270); the shot pulls it back to (29.9, -309.74)")


def shot():
    s = defs(lgrad("sa", [(0, P["metall"]), (1, P["steel"])], 0, 0, 0, 1))
    s += PA("M360 1280 C360 1000 360 760 360 520", "none", "#e8dcc0", 6) + PA("M360 1280 C360 1000 360 760 360 520", "none", "#a89870", 2)
    s += G(R(-8, -70, 16, 70, "url(#sa)", 4, P["metald"], 2) + PG([(-18, -70), (0, -104), (18, -70)], "url(#sa)", P["metald"], 2),
           "translate(360 560)")
    s += C(360, 490, 40, "#ffffff", op=0.3) + C(360, 490, 20, "#ffffff", op=0.45)
    svg("ui/harpoon_shot.svg", 720, 1280, s, "the arrow struck in the box with its rope back to the shore (Harpoon_Arrow)")


def scope_close():
    svg("ui/scope_close.svg", 100, 100, round_button(L(32, 32, 68, 68, P["white"], 8) + L(68, 32, 32, 68, P["white"], 8)),
        "close the view through the scope")


def build():
    arrows()
    menu_buttons()
    item_box()
    item_view()
    stage_title()
    rock_view()
    scope_sight()
    trigger()
    shot()
    scope_close()
