"""Stage 2's interface pictures: arrows, hint and menu buttons, the item box and its
selection frame, the item view's backdrop and light circles, the message frame, the item
view's close button and the stage title."""
import math

from ui_lib import *
from content_lib import album_art
from content_lib.svg import PEN

BOX_SLOTS = [-295, -176, -58, 58, 176, 295]


def round_button(body):
    defs = rgrad("rb", [(0, "#2a3850", 0.85), (1, "#0c1220", 0.85)])
    return C(50, 50, 46, "url(#rb)") + C(50, 50, 46, "none", "#9fe9dc", 3) + C(50, 50, 40, "none", "#ffffff", 1, op=0.25) + body, defs


def build():
    for d, pts in (("right", [(40, 27), (70, 50), (40, 73)]), ("left", [(60, 27), (30, 50), (60, 73)]),
                   ("back", [(27, 40), (50, 70), (73, 40)])):
        body, defs = round_button(PG(pts, P["white"], "#0b1018", 2))
        svg(f"ui/arrow_{d}", 100, 100, body, f"{d} arrow button", defs)
    plate = R(4, 4, 92, 92, "#0c1220", 20, "#9fe9dc", 3, op=0.9)
    svg("ui/button_menu", 100, 100, plate + "".join(R(24, 28 + k * 18, 52, 8, P["white"], 4) for k in range(3)), "menu button")
    bulb = (C(50, 42, 22, "url(#bulb)") + C(43, 35, 7, "#ffffff", op=0.6) + R(40, 62, 20, 7, "#d9d2c0", 3)
            + R(41, 70, 18, 6, "#b5ad98", 3) + T(50, 43, "?", 26, P["dark"]))
    svg("ui/button_hint", 100, 100, plate + bulb, "hint button (a light bulb)",
        rgrad("bulb", [(0, "#fff6c0"), (1, "#f0c23a")], 0.4, 0.35, 0.65))
    svg("ui/button_camera", 100, 100, plate + album_art.camera(PEN, P["white"], "#9fe9dc"), "camera button: keeps a picture of the view")
    svg("ui/button_album", 100, 100, plate + album_art.album(PEN, P["white"], P["blued"], "#f2c230"), "album button (a stack of photographs)")
    # The console under the view: it reaches from the view's bottom edge (y -440) to the
    # screen's (-640); the message line lies on its upper band and the six slots are centred
    # on y -548 (the icons' row, raised clear of the banner's corner), 108 below its top.
    frame = R(0, 0, 720, 200, "url(#bx)") + R(0, 0, 720, 4, "#9fe9dc", op=0.7) + R(0, 4, 720, 2, "#000", op=0.4)
    frame += R(0, 60, 720, 2, "#000", op=0.35) + R(0, 62, 720, 1, "#9fe9dc", op=0.25)
    for x in BOX_SLOTS:
        frame += (R(360 + x - 46, 64, 92, 88, "#0b1019", 10, "#5d7088", 2.5)
                  + R(360 + x - 42, 67, 84, 14, "#ffffff", 6, op=0.05))
    frame += "".join(bolt(x, 186, 4, "#4b5668") for x in (20, 700))
    svg("ui/itembox_frame", 720, 200, frame,
        "the console under the view: message band on top, six slots at x -295, -176, -58, 58, 176, 295 on y -548 "
        "(picture centred at (0, -540))", lgrad("bx", [(0, "#2b3446"), (1, "#151b27")]))
    svg("ui/item_select_frame", 100, 96, R(4, 4, 92, 88, "none", 12, "#ffd23a", 6) + R(9, 9, 82, 78, "none", 9, "#fff3b0", 1.5),
        "selection frame on the selected slot, round the icon")
    svg("ui/item_effect_select", 600, 600, C(300, 300, 300, "url(#hl)"), "highlight behind an item opened from the box",
        rgrad("hl", [(0, "#dffcff", 0.5), (1, "#dffcff", 0)]))
    svg("ui/item_effect_back", 720, 1280, R(0, 0, 720, 1280, "url(#ib)"), "tinted backdrop behind the item view",
        rgrad("ib", [(0, "#1b2a3a", 0.74), (1, "#070a10", 0.86)], 0.5, 0.45, 0.75))
    for i, (n, op) in enumerate([(12, 0.26), (16, 0.2), (8, 0.32)]):
        rays = "".join(PG([(50, 50), (50 + 50 * math.cos(math.radians(a - 4)), 50 + 50 * math.sin(math.radians(a - 4))),
                           (50 + 50 * math.cos(math.radians(a + 4)), 50 + 50 * math.sin(math.radians(a + 4)))], "#dffcf4", op=op)
                       for a in range(0, 360, 360 // n))
        svg(f"ui/itemget_circle{i + 1}", 100, 100, rays + C(50, 50, 10, "#f2fffb", op=0.5),
            f"item-get light circle {i + 1} (scaled up 14/11/9 times and turned)")
    svg("ui/message_frame", 680, 60, R(2, 2, 676, 56, "#05080d", 14, op=0.7) + R(2, 2, 676, 56, "none", 14, "#9fe9dc", 2)
        + R(16, 6, 648, 3, "#ffffff", 1.5, op=0.12), "message line frame (at (0, -470)); the text is drawn by the engine")
    svg("ui/item_close", 90, 90, C(45, 45, 40, "#05080d", op=0.6) + C(45, 45, 40, "none", "#9fe9dc", 2.5)
        + L(29, 29, 61, 61, P["white"], 8) + L(61, 29, 29, 61, P["white"], 8), "item view close button")
    title = (R(0, 0, 640, 220, "#05080d", 24, op=0.6) + R(6, 6, 628, 208, "none", 20, "#9fe9dc", 2)
             + T(320, 80, "STAGE 2", 72, "#f4e2b8") + T(320, 160, "謎の研究施設", 44, P["white"]))
    svg("ui/stage_title", 640, 220, title, "stage title logo (TitleLoog_Stage2)")


if __name__ == "__main__":
    build()
