"""The island's interface pictures: arrows, hint and menu buttons, the item box of five
slots with its page button and selection frame, the item view's backdrop, light circles
and close button, the message line, the stage title, and the view through the scope at
the rock out at sea with the harpoon's sight, trigger and shot.
"""
import math

from ui_lib import (P, R, C, E, L, PA, PG, T, G, defs, lgrad, rgrad, blur, svg, gloss, shape)
from content_lib.svg import arrow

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


# ---- the view at the rock out at sea --------------------------------------------------

# The box on the rock carries the wall box's clue: each of its four symbols with the
# direction its knob must point (a tap turns a knob one eighth anticlockwise from up).
ROCK_BOX_MARKS = [("triangle", P["red"], 225), ("circle", P["blue"], 135), ("square", P["yellow"], 270),
                  ("star", P["green"], 45)]


def rock_box(cx, cy):
    """The wooden box on the rock, its front painted with the four symbols and their arrows."""
    w, h = 320, 190
    x, y = cx - w / 2, cy - h / 2
    s = R(x, y, w, h, "url(#bx)", 8, P["woodd"], 5) + R(x - 8, y - 22, w + 16, 30, P["woodl"], 6, P["woodd"], 4)
    s += "".join(L(x + 8, y + k * 46, x + w - 8, y + k * 46, P["woodd"], 2) for k in (1, 2, 3))
    for i, (kind, colour, deg) in enumerate(ROCK_BOX_MARKS):
        mx = x + 40 + i * 80
        s += R(mx - 34, y + 12, 68, 166, P["cream"], 8, op=0.9)
        s += shape(kind, mx, y + 52, 24, colour, P["ink"], 2)
        s += arrow(mx, y + 132, 18, deg, P["ink"], 6)
    return s


def rock_view():
    """Through the scope: the sea, a rock on it and the box on the rock, in a round field of view."""
    w, h = 720, 1280
    s = defs(lgrad("sky", [(0, "#7cc7ea"), (1, "#d8f1fa")]), lgrad("sea", [(0, "#2b8fb8"), (1, "#0f4f73")]),
             lgrad("rk", [(0, P["rockl"]), (1, P["rockd"])], 0, 0, 1, 1), lgrad("bx", [(0, P["woodl"]), (1, P["wood2"])]),
             '<clipPath id="fov"><circle cx="360" cy="490" r="330"/></clipPath>')
    scene = R(0, 0, w, 600, "url(#sky)") + R(0, 600, w, 680, "url(#sea)")
    scene += E(140, 230, 90, 22, "#ffffff", op=0.7) + E(560, 200, 110, 24, "#ffffff", op=0.6)
    for k in range(12):
        y = 640 + k * 24
        scene += PA(f"M{(k * 53) % 120} {y} q30 -8 60 0 t60 0 t60 0 t60 0 t60 0", "none", "#bfe9f8", 2, op=0.35)
    scene += PA("M120 700 C150 600 240 570 360 570 C480 570 570 600 600 700 Z", "url(#rk)", P["rockd"], 4)
    scene += PA("M200 610 C260 590 360 584 440 596", "none", "#d8d3ca", 4, op=0.5)
    scene += PA("M116 700 Q360 720 604 700 Q360 740 116 700 Z", "#ffffff", op=0.6)
    scene += rock_box(360, 490)
    s += R(0, 0, w, h, "#05070a")
    s += G(scene, extra='clip-path="url(#fov)"')
    s += C(360, 490, 330, "none", "#000000", 26, op=0.55) + C(360, 490, 342, "none", "#1b1f24", 10)
    svg("ui/rock_view.svg", w, h, s, "the rock at sea seen through the scope (Rock_Onthe_Sea): the box at the field's "
        "centre, (0, 150) on the screen, shows ▲ ↙, ● ↘, ■ ←, ★ ↗")


def scope_sight():
    s = ""
    for r in (220, 300):
        s += C(330, 330, r, "none", "#e03a2e", 3, op=0.85)
    s += L(330, 10, 330, 200, "#e03a2e", 3) + L(330, 460, 330, 650, "#e03a2e", 3)
    s += L(10, 330, 150, 330, "#e03a2e", 3) + L(510, 330, 650, 330, "#e03a2e", 3)
    for k in (-5, -4, 4, 5):
        s += L(330 + k * 55, 322, 330 + k * 55, 338, "#e03a2e", 2)
    for k in (-5, -4, -3, 3, 4, 5):
        s += L(322, 330 + k * 55, 338, 330 + k * 55, "#e03a2e", 2)
    s += PA("M310 220 L330 250 L350 220", "none", "#e03a2e", 4)
    svg("ui/scope_sight.svg", 660, 660, s, "the harpoon scope's sight (ScopeSite), centred on the box: (0, 150); "
        "it leaves the box itself clear")


def trigger():
    """The harpoon held up to the eye: its barrel pointing at the rock, the grip below it and
    the trigger guard on its right, round the place where Harpoon_Trigger rests."""
    s = defs(lgrad("tg", [(0, "#7a8694"), (0.5, "#3a434e"), (1, "#161b21")], 0, 0, 1, 0),
             lgrad("tw", [(0, P["woodl"]), (1, P["woodd"])], 0, 0, 1, 1))
    s += PA("M222 0 L278 0 L300 400 L200 400 Z", "url(#tg)", "#0e1216", 4)               # the barrel
    s += R(214, 40, 72, 20, "#2a3038", 6, "#0e1216", 2) + gloss(232, 0, 8, 400, 4, 0.25)
    s += PA("M160 230 L236 200 L262 400 L170 400 Z", "url(#tw)", P["woodd"], 4)          # the grip
    s += PA("M238 64 Q352 64 344 206 L236 206", "none", "#0e1216", 12)                  # the trigger guard
    svg("ui/harpoon_grip.svg", 500, 400, s, "the harpoon held up to the eye (Harpoon_Grip, at (0, -340)); the "
        "trigger rests in its guard at (29.9, -270)")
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
