"""Stage 2's item pictures: the item-box icons, the large pictures of the item view (both
sides of the screwdriver, goggle, syringe, orange plug and photo; the goggle's level
layers; the cube's views) and the module as it lies in the cube.

Each item is drawn once on a 100x100 grid (`draw`) and scaled for the icon, the field
picture and the plain large pictures; the items with several views have their own large
drawings below."""
import math

from ui_lib import *

# Gradients every item picture may use (unused ones cost nothing).
DEFS = "".join([
    lgrad("steel", [(0, "#eef1f3"), (0.45, "#b9c1c7"), (1, "#6f787f")]),
    lgrad("steelh", [(0, "#eef1f3"), (0.5, "#aeb6bc"), (1, "#6f787f")], 0, 0, 1, 0),
    lgrad("handle", [(0, "#ffb35c"), (0.5, "#e0701e"), (1, "#8e3f0c")]),
    lgrad("rubber", [(0, "#59606a"), (1, "#1d2126")]),
    lgrad("lens", [(0, "#5a7188"), (1, "#141d28")]),
    rgrad("lensglow", [(0, "#e6fffa", 0.95), (0.5, "#4dffcc", 0.75), (1, "#1f7a66", 0.0)]),
    rgrad("lampon", [(0, "#ffffff"), (0.4, "#b8ffe4"), (1, "#4dffcc", 0)]),
    rgrad("redon", [(0, "#fff2e0"), (0.4, "#ff8a6a"), (1, "#e0463c", 0)]),
    lgrad("blueplug", [(0, "#8fc0ff"), (0.5, "#3b82e0"), (1, "#1d4c8c")]),
    lgrad("orangeplug", [(0, "#ffd08f"), (0.5, "#f08a24"), (1, "#9a4f0c")]),
    lgrad("glove", [(0, "#ffffff"), (0.6, "#dfe4e9"), (1, "#9ea7b1")]),
    lgrad("liquid", [(0, "#8fefff"), (0.5, "#2fb6d8"), (1, "#1a6f96")]),
    lgrad("glass", [(0, "#ffffff", 0.55), (0.5, "#cfeef7", 0.25), (1, "#ffffff", 0.45)], 0, 0, 1, 0),
    lgrad("card", [(0, "#f7f9fb"), (1, "#c9d2da")]),
    lgrad("cube", [(0, "#8c97a3"), (1, "#3f4852")]),
    lgrad("cubetop", [(0, "#c3ccd4"), (1, "#8b959e")]),
    lgrad("gold", [(0, "#fff0a8"), (0.5, "#e6bd3a"), (1, "#8e6c12")]),
    lgrad("module", [(0, "#5b2f34"), (1, "#24121a")]),
    lgrad("sky", [(0, "#7cc6ea"), (1, "#cdeefa")]),
    lgrad("sea", [(0, "#2f9fc6"), (1, "#1a6a96")]),
    lgrad("photoback", [(0, "#f4f1e6"), (1, "#ded6bf")]),
])


def draw(item):
    """The item on a 100x100 grid (for icons, field pictures and plain large pictures)."""
    if item == "Driver":
        return (G(R(44, 2, 12, 44, "url(#steelh)", 2, "#4b535a", 1.5) + PG([(44, 2), (56, 2), (50, -6)], "#6f787f")
                  + R(38, 44, 24, 8, "#3a4249", 2) + R(36, 50, 28, 46, "url(#handle)", 10, "#7a3508", 2)
                  + "".join(L(42 + k * 5.3, 56, 42 + k * 5.3, 90, "#8e3f0c", 2) for k in range(4))
                  + R(39, 54, 6, 38, "#ffffff", 3, op=0.3), "rotate(38 50 50) translate(0 4)"))
    if item == "Goggle":
        return goggle_body(100 / 560, level=0)
    if item == "Frame":
        return G(hud_unit(False), "translate(0 34) scale(0.4545)")
    if item == "Hand":
        return glove(0, 0, 1)
    if item == "Module":
        return module_chip(50, 50, 1)
    if item == "PlugBlue":
        return plug("blueplug", "#1d4c8c", lit=False) + C(50, 44, 9, "#ffffff", "#1d4c8c", 1.5)
    if item == "PlugOrange":
        return plug("orangeplug", "#9a4f0c", lit=False, open_end=True) + R(43, 53, 14, 12, "#ffffff", 1, "#9a4f0c", 1)
    if item == "InPlug":
        return (R(34, 20, 32, 44, "url(#steel)", 4, "#4b535a", 2) + R(40, 64, 6, 20, "#d9c16b", 1, "#8e6c12", 1)
                + R(54, 64, 6, 20, "#d9c16b", 1, "#8e6c12", 1) + R(38, 28, 24, 8, "#2b3138", 2) + C(50, 46, 6, "#f08a24", op=0.8)
                + R(36, 22, 5, 38, "#ffffff", 2, op=0.4))
    if item == "Gun":
        return G(injector(), "translate(2 10) scale(0.16)")
    if item == "Liquid":
        return (R(36, 14, 28, 10, "#c9d2da", 2, "#5d666d", 1.5) + PA("M34 26 H66 V36 Q78 44 78 58 V86 Q78 94 70 94 H30 Q22 94 22 86 V58 Q22 44 34 36 Z",
                                                                    "url(#glass)", "#5d666d", 2)
                + PA("M25 60 H75 V86 Q75 91 70 91 H30 Q25 91 25 86 Z", "url(#liquid)") + R(30, 64, 40, 16, "#ffffff", 2, op=0.85)
                + T(50, 72, "MRS-25", 9, "#1a6f96") + R(28, 40, 5, 46, "#ffffff", 2, op=0.55))
    if item == "Card":
        return (G(R(10, 24, 80, 52, "url(#card)", 6, "#6f787f", 2) + R(10, 34, 80, 10, "#2b3138") + R(16, 52, 18, 14, "#d9b84a", 2, "#8e6c12", 1)
                  + T(64, 58, "SECURITY", 8, "#1d4c8c") + R(40, 64, 44, 4, "#9aa3aa", 2) + R(12, 26, 76, 4, "#ffffff", 2, op=0.7),
                  "rotate(-8 50 50)"))
    if item == "Cube":
        return cube_iso(50, 54, 30)
    if item == "Key":
        return (C(28, 50, 16, "url(#gold)", "#8e6c12", 2) + C(28, 50, 6, "#2b2118") + R(42, 46, 48, 8, "url(#gold)", 2, "#8e6c12", 1.5)
                + R(76, 54, 6, 12, "#e6bd3a", 1, "#8e6c12", 1.5) + R(84, 54, 6, 8, "#e6bd3a", 1, "#8e6c12", 1.5)
                + C(23, 44, 4, "#ffffff", op=0.6))
    if item == "Photo":
        return G(photo_front(100, 76, mini=True), "translate(0 12) rotate(-4 50 38)")
    raise ValueError(item)


# ---- drawn parts ------------------------------------------------------------------

def goggle_body(k, level):
    """The goggle on a 560x300 grid scaled by k: strap, visor and two lenses; `level` 1 adds
    the lens frame with its lamps (off)."""
    s = (PA("M20 150 Q20 110 70 112 L490 112 Q540 110 540 150 Q540 190 490 188 L70 188 Q20 190 20 150 Z", "url(#rubber)")
         + PA("M60 70 Q280 40 500 70 L520 210 Q470 250 380 240 Q330 200 280 200 Q230 200 180 240 Q90 250 40 210 Z",
              "url(#steel)", "#3a4249", 4)
         + PA("M80 92 Q180 76 262 92 L256 190 Q220 206 176 222 Q110 228 78 200 Z", "url(#lens)", "#1b2228", 4)
         + PA("M298 92 Q380 76 480 92 L482 200 Q450 228 384 222 Q340 206 304 190 Z", "url(#lens)", "#1b2228", 4)
         + PA("M96 100 Q160 90 220 98 L216 116 Q160 108 98 118 Z", "#ffffff", op=0.35)
         + PA("M314 100 Q380 90 444 98 L440 116 Q380 108 316 118 Z", "#ffffff", op=0.35)
         + R(250, 52, 60, 26, "#2b3138", 6, "#11161a", 2))
    return G(s, f"scale({k:g})")


def goggle_lit_overlay():
    """Lamps on the frame and the lenses' glow (560x300 grid)."""
    return (PA("M80 92 Q180 76 262 92 L256 190 Q220 206 176 222 Q110 228 78 200 Z", "url(#lensglow)", op=0.55)
            + PA("M298 92 Q380 76 480 92 L482 200 Q450 228 384 222 Q340 206 304 190 Z", "url(#lensglow)", op=0.55)
            + "".join(R(100 + i * 36, 150, 18, 4, "#b8ffe4", 2, op=0.7) for i in range(3))
            + "".join(R(340 + i * 36, 150, 18, 4, "#b8ffe4", 2, op=0.7) for i in range(3)))


GLOVE_TIPS = ((41, 18), (53, 12), (65, 16), (77, 26))  # the sensors on the glove's fingertips


def glove(x, y, k):
    """The glove with its fingertip sensors, on a 100x100 grid."""
    body = (PA("M30 92 L30 56 Q26 44 22 36 Q20 30 26 30 Q30 30 34 40 L36 46 L36 20 Q36 14 41 14 Q46 14 46 20 L46 42 "
               "L48 14 Q48 8 53 8 Q58 8 58 14 L58 42 L60 18 Q60 12 65 12 Q70 12 70 18 L70 46 L72 28 Q72 22 77 22 Q82 22 82 28 "
               "L80 62 Q78 80 70 92 Z", "url(#glove)", "#5d666d", 2)
            + R(28, 84, 46, 12, "#3b82e0", 3, "#1d4c8c", 1.5)
            + "".join(C(cx, cy, 2.6, "#5d666d") for cx, cy in GLOVE_TIPS)
            + PA("M38 50 Q40 62 52 62", "none", "#9ea7b1", 1.5) + R(33, 24, 3, 30, "#ffffff", 1.5, op=0.6))
    return G(body, f"translate({x:g} {y:g}) scale({k:g})")


def module_chip(cx, cy, k):
    s = (R(-30, -22, 60, 44, "url(#module)", 6, "#e0463c", 2) + R(-22, -14, 44, 20, "#120a0e", 3)
         + T(0, -4, "ADMIN", 11, "#ff8a6a") + "".join(R(-24 + i * 8, 22, 4, 10, "#d9c16b") for i in range(7))
         + C(18, 12, 3, "#e0463c") + R(-28, -20, 56, 4, "#ffffff", 2, op=0.25))
    return G(s, f"translate({cx:g} {cy:g}) scale({k:g})")


def plug(grad, dark, lit, open_end=False):
    s = (R(30, 8, 40, 8, "#2b3138", 3) + PA("M26 16 H74 L70 62 Q70 70 62 70 H38 Q30 70 30 62 Z", f"url(#{grad})", dark, 2)
         + R(34, 20, 8, 40, "#ffffff", 3, op=0.35) + R(42, 70, 16, 8, "#3a4249") + PA("M50 78 Q50 92 30 96", "none", "#2b3138", 6))
    if open_end:
        s += R(40, 26, 20, 24, "#2b2118", 4, dark, 1.5)
    else:
        s += R(38, 2, 6, 10, "#d9c16b", 1) + R(56, 2, 6, 10, "#d9c16b", 1)
    return s


def injector(label=None):
    """The injector gun on a 600x600 grid: nozzle at the left, grip at the bottom right, the
    cartridge port on top at (443, 49) and the trigger in front of the grip at (362, 364)."""
    s = (PA("M400 250 L470 250 L520 520 Q520 545 495 545 L455 545 Q432 545 428 520 Z", "url(#rubber)", "#15181c", 3)
         + "".join(L(440 + k * 4, 300 + k * 50, 490 + k * 4, 300 + k * 50, "#15181c", 3, op=0.6) for k in range(5))
         + PA("M300 250 Q300 330 362 330 L400 330 L400 250 Z", "none", "#3a4249", 10)
         + R(60, 130, 470, 130, "url(#steel)", 40, "#3a4249", 4)
         + R(80, 140, 430, 20, "#ffffff", 10, op=0.45)
         + R(0, 178, 70, 34, "url(#steelh)", 8, "#3a4249", 3) + R(-10, 188, 20, 14, "#9aa3aa", 4)
         + R(140, 190, 220, 40, "#0b1118", 8, "#3a4249", 2) + R(150, 198, 200, 24, "#1a7fa6", 5, op=0.35)
         + R(404, 84, 78, 56, "url(#steelh)", 10, "#3a4249", 3) + R(420, 92, 46, 40, "#0b1118", 6)
         + "".join(bolt(x, 236, 6) for x in (100, 490)))
    if label:
        s += R(150, 270, 220, 44, "#f4f1e6", 6, "#5d666d", 2) + T(260, 292, label, 22, "#e0463c")
    return s


def syringe_trigger():
    """The injector's trigger, drawn on its own so that it can flash."""
    return PA("M48 8 Q90 10 92 50 Q94 96 60 112 L46 104 Q70 84 66 52 Q62 26 40 22 Z", "url(#steelh)", "#3a4249", 3)


def cube_iso(cx, cy, r):
    top = [(cx, cy - r * 1.05), (cx + r, cy - r * 0.5), (cx, cy + 0.05 * r), (cx - r, cy - r * 0.5)]
    left = [(cx - r, cy - r * 0.5), (cx, cy + 0.05 * r), (cx, cy + r * 1.15), (cx - r, cy + r * 0.6)]
    right = [(cx + r, cy - r * 0.5), (cx, cy + 0.05 * r), (cx, cy + r * 1.15), (cx + r, cy + r * 0.6)]
    return (PG(left, "#5a6570", "#1d2126", 2) + PG(right, "#3f4852", "#1d2126", 2) + PG(top, "url(#cubetop)", "#1d2126", 2)
            + PG([(cx, cy - r * 0.72), (cx + r * 0.55, cy - r * 0.45), (cx, cy - r * 0.18), (cx - r * 0.55, cy - r * 0.45)],
                 "none", "#4dffcc", 1.5, op=0.7)
            + L(cx - r * 0.5, cy - r * 0.05, cx - r * 0.5, cy + r * 0.75, "#8c97a3", 1.5)
            + L(cx + r * 0.5, cy - r * 0.05, cx + r * 0.5, cy + r * 0.75, "#2b3138", 1.5))


def photo_front(w, h, mini=False):
    """The beach photo: sky, sea, sand, a palm tree and a boat by a pier."""
    b = 3 if mini else 14
    s = (R(0, 0, w, h, "#fbfaf5", 2 if mini else 6) + R(b, b, w - 2 * b, h * 0.45, "url(#sky)")
         + R(b, b + h * 0.45, w - 2 * b, h * 0.2, "url(#sea)") + R(b, b + h * 0.65, w - 2 * b, h - 2 * b - h * 0.65, "#e9d3a0"))
    sx, sy = w / 100, h / 76
    palm = (PA(f"M{70*sx:g} {62*sy:g} Q{72*sx:g} {40*sy:g} {66*sx:g} {24*sy:g}", "none", "#7a5033", 3 * sx)
            + "".join(PA(f"M{66*sx:g} {24*sy:g} Q{(66+dx)*sx:g} {(18+dy)*sy:g} {(66+dx*1.8)*sx:g} {(26+dy*1.6)*sy:g}", "none", "#2f8f4e", 2.4 * sx)
                      for dx, dy in ((-10, -4), (10, -4), (-8, 4), (9, 5), (0, -8))))
    pier = R(b, 50 * sy, 30 * sx, 3 * sy, "#7a5033") + "".join(R((b + 4 + i * 9) * 1, 50 * sy, 2 * sx, 8 * sy, "#5f3d22") for i in range(3))
    boat = PA(f"M{30*sx:g} {44*sy:g} H{48*sx:g} L{44*sx:g} {49*sy:g} H{33*sx:g} Z", "#f4f1e6", "#5d666d", 0.8 * sx) + L(39 * sx, 44 * sy, 39 * sx, 34 * sy, "#5d666d", 0.8 * sx)
    sun = C(22 * sx, 18 * sy, 6 * sx, "#fff2b8")
    shells = ""
    if not mini:
        import ar_layout
        for x in ar_layout.SHELLS_X:
            y = ar_layout.SHELL_Y
            shells += (E(x, y + 4, 11, 8, "#f6e7d2", "#b99a78", 1.2)
                       + "".join(L(x, y + 10, x + dx, y - 2, "#c9ab88", 1) for dx in (-7, 0, 7)))
    return s + sun + palm + pier + boat + shells + R(0, 0, w, h, "none", 2 if mini else 6, "#c9c2ad", 1)


ITEMS = ["Driver", "Goggle", "Frame", "Hand", "Module", "PlugBlue", "PlugOrange", "InPlug", "Gun", "Liquid", "Card",
         "Cube", "Key", "Photo"]

# Items drawn plain in the item view (the others have views of their own below).
PLAIN_LARGE = ["Frame", "Hand", "Module", "PlugBlue", "InPlug", "Liquid", "Card", "Key"]

# Field pictures: name -> (item, width, height). The rooms draw their own; the module lies
# in the cube's second box, which is the item view's.
FIELD = {"module": ("Module", 160, 130)}


def large(name, w, h, body, desc):
    svg("items/" + name, w, h, body, desc, DEFS)


def build():
    for it in ITEMS:
        b = draw(it)
        svg(f"items/icon_{it.lower()}", 90, 90, R(3, 3, 84, 84, "#ffffff", 12, op=0.06) + fit(b, 90, 90, 0.9),
            f"item-box icon: {it}", DEFS)
        if it in PLAIN_LARGE:
            large(f"large_{it.lower()}", 500, 500, soft_shadow(250, 440, 160, 22, 0.2) + fit(b, 500, 500, 0.86),
                  f"large picture: {it}")
    # The goggle's icon lit up once the frame is fitted.
    lit_icon = fit(G(goggle_body(1, 1) + goggle_lit_overlay() + G(hud_unit(False) + hud_unit(True), "translate(170 48)"), "scale(0.17857)"), 90, 90, 0.9)
    svg("items/icon_goggle_lit", 90, 90, R(3, 3, 84, 84, "#4dffcc", 12, op=0.12) + lit_icon,
        "item-box icon: the goggle with its lamps lit (level 1 and above)", DEFS)
    for name, (it, w, h) in FIELD.items():
        svg(f"items/field_{name}", w, h, soft_shadow(w / 2, h * 0.86, min(w, h) * 0.4, min(w, h) * 0.07, 0.22)
            + fit(draw(it), w, h, 0.9), f"field item: {it}", DEFS)
    build_driver()
    build_goggle()
    build_gun()
    build_plug()
    build_photo()
    build_cube()


def build_driver():
    front = soft_shadow(250, 430, 170, 20, 0.2) + fit(draw("Driver"), 500, 500, 0.9)
    large("driver_front", 500, 500, front, "screwdriver, front (DriverTurn2)")
    tip = (C(250, 230, 170, "#1b2430", "#9fe9dc", 3, op=0.9)
           + G(R(-30, -200, 60, 260, "url(#steelh)", 6, "#4b535a", 3), "translate(250 330)")
           + star(250, 190, 90, "#6f787f", "#2b3138", 4) + star(250, 190, 52, "#b9c1c7")
           + T(250, 400, "星形ビット", 30, "#f4e2b8"))
    large("driver_back", 500, 500, tip, "screwdriver, its tip close up: a star-shaped bit (DriverTurn1)")


def hud_unit(lit):
    """The goggle part: a lens frame with a projector and two lamps (220x70)."""
    s = (R(4, 8, 212, 54, "url(#steel)", 14, "#3a4249", 3) + R(14, 14, 192, 8, "#ffffff", 4, op=0.45)
         + C(46, 36, 16, "#1a2128", "#4b535a", 3) + C(174, 36, 16, "#1a2128", "#4b535a", 3)
         + R(86, 22, 48, 28, "#0b1118", 6, "#4b535a", 2) + C(110, 36, 8, "#203a36"))
    if lit:
        s = (C(46, 36, 26, "url(#lampon)") + C(174, 36, 26, "url(#lampon)") + C(46, 36, 7, "#ffffff") + C(174, 36, 7, "#ffffff")
             + C(110, 36, 16, "url(#lampon)") + C(110, 36, 5, "#ffffff"))
    return s


def build_goggle():
    large("goggle_front", 560, 300, goggle_body(1, 0), "goggle, front, with an empty slot on top (GoggleTurn2)")
    back = (PA("M20 150 Q20 110 70 112 L490 112 Q540 110 540 150 Q540 190 490 188 L70 188 Q20 190 20 150 Z", "url(#rubber)")
            + PA("M60 70 Q280 40 500 70 L520 210 Q470 250 380 240 Q330 200 280 200 Q230 200 180 240 Q90 250 40 210 Z",
                 "#2b3138", "#11161a", 4)
            + PA("M90 96 Q180 84 258 96 L252 184 Q220 198 176 212 Q116 216 92 192 Z", "#3f4852")
            + PA("M302 96 Q380 84 470 96 L468 192 Q444 216 384 212 Q340 198 308 184 Z", "#3f4852")
            + R(220, 150, 120, 36, "#f4f1e6", 4) + T(280, 168, "PARTS MISSING", 12, "#e0463c")
            + R(250, 52, 60, 26, "#2b3138", 6, "#11161a", 2) + "".join(C(264 + i * 16, 65, 4, "#d9c16b", "#8e6c12", 1) for i in range(3)))
    large("goggle_back", 560, 300, back, "goggle, back: padding, an empty connector and a tag (GoggleTurn1)")
    large("goggle_slot", 70, 34, R(3, 3, 64, 28, "none", 5, "#e8a45c", 2.5, extra='stroke-dasharray="6 4"'),
          "the empty slot marked on the unfinished goggle (ItemGoggle)")
    large("goggle_frame", 220, 70, hud_unit(False), "the lens frame fitted on the goggle, lamps off (ItemGoggle_Light_OFF)")
    large("goggle_frame_on", 220, 70, hud_unit(True), "the lens frame's lamps lit (ItemGoggle_Light_ON)")
    glove_pic = fit(G(glove(0, 0, 1), "rotate(-20 50 50)"), 260, 260, 0.9)
    large("goggle_hand_off", 260, 260, soft_shadow(130, 240, 90, 12, 0.2) + glove_pic, "the glove fitted to the goggle (ItemGoggle_Hand_OFF)")
    def on_picture(x, y, turn=math.radians(-20), k=2.34, margin=13):
        # the fingertips of glove(), turned and scaled as fit() places the glove above
        dx, dy = x - 50, y - 50
        return (margin + k * (50 + dx * math.cos(turn) - dy * math.sin(turn)),
                margin + k * (50 + dx * math.sin(turn) + dy * math.cos(turn)))
    tips = "".join(C(*on_picture(x, y), 12, "url(#lampon)") for x, y in GLOVE_TIPS)
    large("goggle_hand_on", 260, 260, tips,
          "the glove's fingertip sensors lit (ItemGoggle_Hand_ON)")
    large("goggle_module_before", 160, 130, module_chip(80, 65, 2) + R(10, 118, 140, 6, "#4dffcc", 3, op=0.5),
          "the administrator module held over the goggle's slot (ItemGoggle_Module_Before)")
    large("goggle_module_off", 120, 60, G(R(-30, -22, 60, 44, "url(#module)", 6, "#e0463c", 2) + T(0, 0, "ADMIN", 11, "#a05040"),
                                          "translate(60 30) scale(1.6 1.1)"), "the module seated in the slot (ItemGoggle_Module_OFF)")
    large("goggle_module_on", 120, 60, C(60, 30, 40, "url(#redon)") + R(4, 4, 112, 52, "none", 10, "#ff8a6a", 4)
          + T(60, 30, "ADMIN", 18, "#ffffff"), "the seated module lit: administrator rights (ItemGoggle_Module_ON)")


def build_gun():
    large("gun_front", 600, 600, soft_shadow(300, 560, 220, 20, 0.2) + injector(), "the injector, front (TurnGun2)")
    back = soft_shadow(300, 560, 220, 20, 0.2) + G(injector(), "translate(600 0) scale(-1 1)")
    back += (R(200, 266, 240, 74, "#f4f1e6", 6, "#5d666d", 2) + T(320, 288, "カートリッジ：空", 22, "#e0463c")
             + T(320, 320, "MRS-25 専用", 18, "#2b3138"))
    large("gun_back", 600, 600, back, "the injector, back: its label says the cartridge is empty (TurnGun1)")
    large("gun_trigger", 120, 120, syringe_trigger(), "the injector's trigger (GunTrigger), flashes when pressed")
    vial = (R(14, 0, 42, 18, "#c9d2da", 4, "#5d666d", 2) + R(8, 16, 54, 130, "url(#glass)", 10, "#5d666d", 2.5)
            + R(12, 46, 46, 96, "url(#liquid)", 8) + R(14, 60, 42, 30, "#ffffff", 3, op=0.85) + T(35, 75, "MRS", 12, "#1a6f96")
            + R(14, 22, 8, 116, "#ffffff", 4, op=0.45))
    large("gun_cartridge", 70, 150, vial, "the stopping liquid's cartridge (ItemLiquid), pushed into the injector's port")


def build_plug():
    front = soft_shadow(250, 450, 140, 18, 0.2) + fit(draw("PlugOrange"), 500, 500, 0.86)
    large("plugorange_front", 500, 500, front, "orange plug, front: an empty socket at its head (TurnPlugOrange2)")
    back = (soft_shadow(250, 450, 140, 18, 0.2) + fit(plug("orangeplug", "#9a4f0c", lit=False), 500, 500, 0.86)
            + R(150, 210, 200, 60, "#f4f1e6", 6, "#9a4f0c", 2) + T(250, 240, "部品不足", 28, "#e0463c"))
    large("plugorange_back", 500, 500, back, "orange plug, back: a tag that says a part is missing (TurnPlugOrange1)")
    part = fit(draw("InPlug"), 200, 200, 0.9)
    large("plugorange_inplug", 200, 200, part, "the plug part held over the orange plug's socket")
    large("plugorange_huta", 140, 170, R(10, 10, 120, 150, "url(#steel)", 10, "#4b535a", 3) + R(30, 40, 80, 24, "#2b3138", 4)
          + R(16, 16, 10, 130, "#ffffff", 4, op=0.4), "the plug part fitted in the orange plug's head")
    large("plugorange_lightup", 300, 300, C(150, 150, 150, "url(#lampon)", op=0.6), "the orange plug's glow once complete")
    large("plugorange_lightup_mini", 60, 60, C(30, 30, 28, "url(#lampon)") + C(30, 30, 8, "#ffffff"),
          "the small lamp on the orange plug")


def build_photo():
    large("photo_front", 440, 330, photo_front(440, 330), "photo of a beach, front (TurnPhoto2)")
    back = (R(0, 0, 440, 330, "url(#photoback)", 6, "#c9c2ad", 2)
            + "".join(L(40, 90 + i * 44, 400, 90 + i * 44, "#c9c2ad", 1.5) for i in range(5))
            + T(220, 50, "PHOTO PAPER", 16, "#b5ad98", weight="normal"))
    large("photo_back", 440, 330, back, "photo, back: plain paper (TurnPhoto1)")


def build_cube():
    over = soft_shadow(250, 430, 170, 22, 0.25) + G(cube_iso(50, 54, 30), "scale(5) translate(0 -6)")
    large("cube_front", 500, 500, over, "the cube seen at an angle; its top face is the lid")
    top = (R(20, 20, 460, 460, "url(#cubetop)", 18, "#1d2126", 5) + R(40, 40, 420, 420, "none", 12, "#4dffcc", 2, op=0.6)
           + "".join(bolt(x, y, 9) for x, y in ((50, 50), (450, 50), (50, 450), (450, 450)))
           + R(130, 130, 240, 240, "#6f787f", 10, "#3a4249", 3))
    large("cube_top", 500, 500, top, "the cube's top face seen from above, with its square lid shut")
    large("cube_lid_closed", 240, 270, R(0, 0, 240, 240, "url(#steel)", 10, "#3a4249", 3) + R(12, 12, 216, 30, "#ffffff", 8, op=0.3)
          + PA("M80 236 H160 L150 266 Q120 272 90 266 Z", "url(#steelh)", "#3a4249", 2.5) + R(104, 246, 32, 8, "#3a4249", 4),
          "the lid, shut, with its pull tab at the bottom edge (Cube_3rdTop_Futa1)")
    large("cube_lid_open", 240, 240, R(0, 0, 240, 240, "#141a20", 10, "#3a4249", 3) + R(16, 16, 208, 208, "#1f2830", 6)
          + "".join(L(30, 40 + i * 34, 210, 40 + i * 34, "#2f3a44", 2) for i in range(6)),
          "the lid lifted: an empty hollow (Cube_3rdTop_Futa2)")
    large("cube_lid_back", 500, 500, R(60, 60, 380, 380, "#8b959e", 14, "#3a4249", 4) + R(90, 90, 320, 320, "#6f787f", 8)
          + T(250, 250, "TOP SECRET", 34, "#1d2126"), "the back of the lid (Cube_Back2)")
    keyhole = (R(0, 0, 240, 240, "#4b535a", 10, "#1d2126", 3) + C(120, 110, 30, "#1d2126")
               + PG([(108, 120), (132, 120), (126, 170), (114, 170)], "#1d2126") + C(120, 110, 20, "#0b0e11"))
    large("cube_keyhole_panel", 240, 240, keyhole, "the lid's front once the keypad is solved: a keyhole (Cube_Top_FutaOmote)")
    # The same plate laid on the overview's top face: its corners go to the lit square's
    # corners (top, right, bottom, left) of cube_front.
    on_top_face = "matrix(0.34375 0.16875 -0.34375 0.16875 250 132)"
    large("cube_front_keyhole", 500, 500, G(keyhole, on_top_face),
          "the opened lid with its keyhole on the overview's top face (Cube_FrontKeyhole)")
    large("cube_key_before", 140, 220, G(draw("Key"), "translate(70 110) rotate(-90) scale(2) translate(-50 -50)"),
          "the key held in front of the keyhole")
    large("cube_key_in", 140, 140, C(70, 70, 26, "url(#gold)", "#8e6c12", 2) + C(70, 70, 10, "#2b2118") + R(64, 92, 12, 40, "url(#gold)", 2),
          "the key in the keyhole")
    large("cube_key_in_rotate", 140, 140, C(70, 70, 26, "url(#gold)", "#8e6c12", 2) + C(70, 70, 10, "#2b2118") + R(92, 64, 40, 12, "url(#gold)", 2),
          "the key turned in the keyhole (Cube_Key_In_Rotate)")
    large("cube_2ndbox", 260, 150, R(0, 0, 260, 150, "url(#steel)", 10, "#3a4249", 3) + T(130, 75, "2", 64, "#3a4249")
          + R(10, 8, 240, 14, "#ffffff", 6, op=0.35), "the cover of the cube's second box")
    large("cube_2ndbox_inside", 260, 150, R(0, 0, 260, 150, "#141a20", 10, "#3a4249", 3) + R(16, 16, 228, 118, "#1f2830", 6),
          "inside the second box")
    large("turn_button", 200, 80, R(2, 2, 196, 76, "#05080d", 18, "#9fe9dc", 3, op=0.85)
          + PA("M30 46 A18 18 0 1 1 48 60", "none", "#ffffff", 5) + PG([(42, 52), (56, 62), (42, 70)], "#ffffff")
          + T(132, 40, "裏返す", 28, "#ffffff"), "the photo's turn-over button")
    large("back_arrow", 160, 80, R(2, 2, 156, 76, "#05080d", 18, "#9fe9dc", 3, op=0.85) + PG([(56, 22), (104, 22), (80, 58)], P["white"]),
          "the item view's back button")


if __name__ == "__main__":
    build()
