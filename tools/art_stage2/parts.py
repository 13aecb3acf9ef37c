"""Stage 2's puzzle parts and room sprites: wheel faces, keys, lamps (drawn white so the
scene's colour tints them), screws and the turning driver, plugs, sliding doors and lids,
and the items as they lie in the rooms."""
from rooms_lib import *  # noqa: F401,F403


def part(name, w, h, body, desc, defs=""):
    svg("parts/" + name, body, desc, defs, w, h)


def wheels():
    for v in range(6):
        ch = "-" if v == 0 else str(v)
        d = lgrad("ow", [(0, "#fff6ea"), (0.5, "#f7e3c8"), (1, "#c9a57a")])
        b = R(2, 2, 86, 116, "url(#ow)", 8, "#3a2510", 3) + T(45, 60, ch, 64, "#3a2510", font=MONO)
        b += R(8, 8, 74, 12, "#ffffff", 6, op=0.5)
        part(f"orange_wheel_{v}", 90, 120, b, f"orange panel wheel showing {ch}", d)
    for v in range(7):
        ch = "-" if v == 0 else str(v)
        d = lgrad("dw", [(0, "#eef2f4"), (0.5, "#cfd6db"), (1, "#8f989f")])
        b = R(2, 2, 106, 136, "url(#dw)", 8, "#1b2430", 3) + T(55, 70, ch, 74, "#1b2430", font=MONO)
        b += L(8, 26, 102, 26, "#8f989f", 2) + L(8, 114, 102, 114, "#8f989f", 2)
        part(f"door_wheel_{v}", 110, 140, b, f"door box wheel showing {ch}", d)


def keys():
    for k, sym in enumerate("▲●■✓"):
        part(f"blue_key_{k}", 170, 170, G(key_face(85, 85, 164, sym, "#dfe9f7")), f"blue panel key {sym}")
    for k, sym in enumerate("▲●■◆"):
        part(f"hall_key_{k}", 84, 84, G(key_face(42, 42, 80, sym, "#e8edf1")), f"four-button panel key {sym}")
    for k, (sym, col) in enumerate(zip("▲●■◆★", ("red", "blue", "green", "yellow", "purple"))):
        b = R(4, 4, 102, 132, "#1b2430", 14) + R(10, 10, 90, 120, "#e9eef1", 12, "#2a3138", 2)
        b += PA("M40 26 L70 26 L70 52 L88 104 Q90 118 76 118 L34 118 Q20 118 22 104 L40 52 Z", "#ffffff", "#2a3138", 3)
        b += PA("M30 84 L80 84 L88 104 Q90 118 76 118 L34 118 Q20 118 22 104 Z", P[col], op=0.85)
        b += mark(sym, 55, 66, 14)
        part(f"liquid_key_{k}", 110, 140, b, f"liquid box flask key {sym}")
    for k, sym in enumerate("LCR"):
        d = rgrad("tb", [(0, "#ffd9a0"), (1, "#c9803a")])
        b = C(75, 75, 70, "#2a3138") + C(75, 72, 62, "url(#tb)", "#10151a", 3) + T(75, 72, sym, 56, "#2a1708", font=MONO)
        part(f"three_button_{'lcr'[k]}", 150, 150, b, f"upper right box button {sym}", d)
    d = lgrad("oj", [(0, "#c0611a"), (1, "#7a3c0c")])
    part("orange_judge", 240, 110, R(4, 4, 232, 102, "url(#oj)", 22, "#10151a", 3) + T(120, 55, "判定", 46, "#fff3e3"),
         "orange panel judge button", d)
    d = rgrad("gb", [(0, "#7dffb0"), (1, "#1d6b33")])
    part("green_button", 220, 120, R(4, 4, 212, 112, "url(#gb)", 56, "#10151a", 3) + T(110, 60, "OK", 48, "#f2fff6", font=MONO),
         "green judge button", d)


def box3_values():
    spots = {0: [], 1: [(60, 60)], 2: [(38, 38), (82, 82)], 3: [(34, 34), (60, 60), (86, 86)],
             4: [(36, 36), (84, 36), (36, 84), (84, 84)], 5: [(34, 34), (86, 34), (60, 60), (34, 86), (86, 86)]}
    for v, pts in spots.items():
        b = R(3, 3, 114, 114, "#f4f1e6", 14, "#2a3138", 4)
        for x, y in pts:
            b += C(x, y, 11, "#1d2327")
        part(f"box3_value_{v}", 120, 120, b, f"storage 3 box cell with {v} dots")


def liquid_boards():
    for k, sym in enumerate("▲●■◆★"):
        b = R(0, 0, 440, 300, "#1b2430", 14, "#5b6870", 4) + mark(sym, 220, 150, 90, "#e8f6ff", 6)
        part(f"liquid_board_{k}", 440, 300, b, f"liquid box board showing {sym}")
    part("liquid_board_5", 440, 300, R(0, 0, 440, 300, "#0f3d26", 14, "#5b6870", 4) + T(220, 150, "OK", 140, "#7dffb0", font=MONO),
         "liquid box board: solved")
    b = R(0, 0, 440, 300, "#27324a", 14, "#5b6870", 4) + T(220, 110, "MRS-25", 70, "#7dffc8", font=MONO)
    b += T(220, 200, "配合ボード", 40, "#b8ffe4")
    for x in (20, 420):
        for y in (20, 280):
            b += screw(x, y, 10)
    part("liquid_board_6", 440, 300, b, "liquid box board, idle (the cover of the compartment)")


def lamps():
    d = rgrad("lw", [(0, "#ffffff"), (0.6, "#f2f5f7"), (1, "#b9c1c7")])
    part("lamp", 60, 60, C(30, 30, 27, "url(#lw)", "#2a3138", 3) + C(22, 22, 7, "#ffffff", op=0.8),
         "a lamp, drawn white for the scene's tint", d)
    d = rgrad("lb", [(0, "#bfe0ff"), (0.6, "#3b82e0"), (1, "#1d4c8c")])
    part("lamp_blue", 60, 60, C(30, 30, 27, "url(#lb)", "#2a3138", 3) + C(22, 22, 7, "#ffffff", op=0.8),
         "the four-button panel's blue lamp, lit", d)
    d = rgrad("lg", [(0, "#d8ffe6"), (0.6, "#34a853"), (1, "#1d6b33")])
    part("lamp_green_base", 90, 90, C(45, 45, 40, "url(#lg)", "#2a3138", 4) + C(34, 34, 10, "#ffffff", op=0.8),
         "a green lamp, lit", d)
    part("lamp_green_small", 60, 60, C(30, 30, 26, "url(#lg)", "#2a3138", 3) + C(22, 22, 7, "#ffffff", op=0.8),
         "the card reader's green lamp", d)
    d = rgrad("lgg", [(0, "#7dffb0", 0.8), (1, "#34a853", 0)])
    part("lamp_green", 200, 200, C(100, 100, 100, "url(#lgg)"), "the soft light of a green lamp", d)


def screws_and_driver():
    part("neji", 60, 60, screw(30, 30, 26), "a star-headed screw")
    d = lgrad("rd", [(0, "#f2c230"), (1, "#9a7a10")])
    b = C(60, 60, 56, "#3a4249", op=0.35) + R(52, 6, 16, 108, "url(#rd)", 6, "#2a3138", 2)
    b += R(20, 50, 80, 20, "#e0463c", 8, "#2a3138", 2) + C(60, 60, 14, "#dfe5e8", "#2a3138", 2)
    part("rot_driver", 120, 120, b, "the driver's handle seen end-on, turning on a screw", d)


def plugs():
    b = C(75, 75, 64, "#1d4c8c", "#10151a", 4) + C(75, 75, 48, "#3b82e0") + C(75, 75, 20, "#dfe9f7", "#10151a", 3)
    b += E(58, 56, 16, 9, "#ffffff", op=0.5)
    part("plug_blue_in", 150, 150, b, "the blue plug (round head) in its socket")
    b = R(15, 15, 120, 120, "#9a4f0c", 14, "#10151a", 4) + R(30, 30, 90, 90, "#f08a24", 10)
    b += R(60, 60, 30, 30, "#fff3e3", 4, "#10151a", 3) + R(36, 36, 50, 12, "#ffffff", 6, op=0.5)
    part("plug_orange_in", 150, 150, b, "the orange plug (square head) in its socket")


def sliding():
    def leaf(name, w, h, c1, c2, desc, handle_right, stripe=True):
        d = lgrad("lf", [(0, c1), (1, c2)], x2=1, y2=0)
        b = R(2, 2, w - 4, h - 4, "url(#lf)", 6, "#10151a", 3)
        hx = w - 40 if handle_right else 24
        b += R(hx, h * 0.42, 16, h * 0.16, "#2a3138", 6)
        if stripe:
            b += R(2, h * 0.72, w - 4, 26, "#f2c230", op=0.85)
        for y in (30, h - 30):
            b += C(24, y, 5, "#4b535a") + C(w - 24, y, 5, "#4b535a")
        part(name, w, h, b, desc, d)
    tw, th = TANK_DOOR_HALF
    leaf("tank_door_left", tw, th, "#b6c0c7", "#7a858d", "tank room door, left half", True)
    leaf("tank_door_right", tw, th, "#9aa5ad", "#6b757d", "tank room door, right half", False)
    sw, sh = STORAGE_DOOR_HALF
    leaf("storage_door_left", sw, sh, "#a8a79b", "#75746a", "storage door, left half", True)
    leaf("storage_door_right", sw, sh, "#97968a", "#66655c", "storage door, right half", False)
    ew, eh = EXIT_HALF
    leaf("exit_door_left", ew, eh, "#c3cbd1", "#8f989f", "exit door, left half", True, False)
    leaf("exit_door_right", ew, eh, "#b0b9bf", "#7e878e", "exit door, right half", False, False)
    x, y, w, h = LABO_DOOR
    b = R(2, 2, w - 4, h - 4, "#e6ecef", 6, "#5b6870", 3) + R(120, 90, 120, 160, "#bfe6ee", 6, "#5b6870", 2)
    b += R(w - 60, h * 0.45, 20, 90, "#5b6870", 8) + T(w / 2, h - 80, "LABO", 40, "#5b6870", font=MONO)
    part("labo_door", w, h, b, "the labo room's sliding door")
    b = R(2, 2, 456, 556, "#9aa3aa", 14, "#2a3138", 4) + R(30, 40, 400, 80, "#7e878e", 8)
    b += T(230, 80, "DOOR CONTROL", 36, "#2a3138", font=MONO) + T(230, 300, "特殊ネジ", 40, "#4b535a")
    part("doorbox_cover", 460, 560, b, "the door box's screwed cover")
    b = R(2, 2, 536, 676, "#9aa3aa", 16, "#2a3138", 4) + T(270, 150, "STORAGE", 52, "#2a3138", font=MONO)
    b += T(270, 215, "CONTROL", 52, "#2a3138", font=MONO) + R(60, 300, 420, 8, "#7e878e") + R(60, 420, 420, 8, "#7e878e")
    b += T(270, 520, "特殊ネジ", 40, "#4b535a")
    part("controller_cover", 540, 680, b, "the storage controller's screwed cover")
    x, y, w, h = WHITE_PANEL
    b = R(2, 2, w - 4, h - 4, "#f1f4f6", 16, "#8f989f", 4) + R(22, 22, w - 44, h - 44, "#e6eaed", 10)
    b += goggle_mark(w - 80, 70, 1.3) + L(30, h - 60, w - 30, h - 60, "#c9d1d6", 3)
    part("whitepanel_door", w, h, b, "the white panel's face (slides up)")
    x, y, w, h = WHITE_BOX
    b = R(2, 2, w - 4, h - 4, "#eef2f4", 22, "#8f989f", 5) + R(24, 24, w - 48, h - 48, "#e1e6ea", 14)
    b += goggle_mark(w / 2, 90, 1.4) + L(40, h - 70, w - 40, h - 70, "#c9d1d6", 3)
    part("whitebox_door", w, h, b, "the white box's front (slides down)")
    x, y, w, h = HATCH
    b = R(2, 2, w - 4, h - 4, "#d7dde1", 14, "#3a4249", 4) + goggle_mark(w / 2, 70, 1.3)
    b += T(w / 2, 150, "HATCH LOCK", 30, "#3a4249", font=MONO) + T(w / 2, 195, "・・・", 30, "#3a4249")
    part("hatch_cover", w, h, b, "the glovebox's hatch (slides away)")
    for name, (x, y, w, h) in (("strage1_door", S1_WALL["safe"]), ("strage2_door", STORE2["safe"])):
        b = R(2, 2, w - 4, h - 4, "#6b757d", 8, "#10151a", 3) + R(14, 14, w - 28, h - 28, "#7e878e", 6)
        b += C(w - 34, h / 2, 12, "#3a4249") + PG([(w * 0.25, h / 2), (w * 0.45, h / 2 - 18), (w * 0.45, h / 2 + 18)], "#dfe5e8")
        b += R(w * 0.44, h / 2 - 7, w * 0.2, 14, "#dfe5e8")
        part(name, w, h, b, "a small sliding steel door")
        b = R(2, 2, w - 4, h - 4, "#2a3138", 8, "#10151a", 3) + R(14, 14, w - 28, h - 28, "#4b3a2a", 4)
        b += R(14, 14, w - 28, 20, "#000", op=0.35) + R(w * 0.2, h * 0.55, w * 0.6, h * 0.25, "#6b5238", 4)
        part("framebox" if name == "strage1_door" else "framebox2", w, h, b, "the open box behind the small door")
    b = R(2, 2, 556, 496, "#6b757d", 18, "#10151a", 4) + R(30, 30, 500, 440, "#7e878e", 12)
    b += T(280, 80, "STORAGE 3", 40, "#2a3138", font=MONO)
    part("box3_panel", 560, 500, b, "the storage 3 box's front panel (slides away)")
    d = lgrad("rbn", [(0, "#ff8a7a"), (1, "#8e231d")])
    part("hintnum_red_button", 100, 80, R(4, 4, 92, 72, "url(#rbn)", 14, "#10151a", 3) + R(16, 12, 68, 10, "#ffffff", 5, op=0.5),
         "the number panel's red slider", d)
    gx, gy, gw, gh = HINTNUM_GRID
    # one dark sheet with four holes
    holes = "".join(f"M{58 + c * 115 - 48} {58 + r * 115 - 48} h96 v96 h-96 Z " for (r, c) in HINTNUM_WINDOWS.values())
    b = PA(f"M0 0 H{gw} V{gh} H0 Z {holes}", "#2a3138", extra='fill-rule="evenodd"')
    for sym, (r, c) in HINTNUM_WINDOWS.items():
        x, y = 58 + c * 115, 58 + r * 115
        b += R(x - 52, y - 52, 104, 104, "none", 8, "#f2c230", 5) + C(x + 44, y - 44, 20, "#f4f1e6", "#10151a", 2)
        b += mark(sym, x + 44, y - 44, 13)
    part("hintnum_mask", gw, gh, b, "the mask the red slider lays over the number grid: four marked windows")
    part("card_in_reader", 120, 170, R(20, 0, 80, 110, "#e9eef1", 6, "#2a3138", 2) + R(30, 10, 60, 20, "#3b82e0", 3),
         "the security card standing in the reader")
    b = star(130, 130, 120, "#ffffff") + C(130, 130, 22, "#ffffff")
    part("star_dial", 260, 260, b, "the star dial's star, drawn white for the scene's tint")


def kairo():
    d = lgrad("kr", [(0, "#ffe08a"), (1, "#c99a1a")])
    b = C(70, 70, 62, "none", "#c99a1a", 14) + C(70, 70, 62, "none", "#ffe08a", 6)
    b += R(60, 0, 20, 30, "#ffe08a", 4) + C(70, 70, 14, "#5d666d")
    part("kairo_circle", 140, 140, b, "the circuit box's ring", d)
    part("kairo_yoko", 200, 40, R(2, 6, 196, 28, "url(#kr)", 10, "#10151a", 3), "the circuit box's cross bar", d)
    part("kairo_tate", 40, 200, R(6, 2, 28, 196, "url(#kr)", 10, "#10151a", 3), "the circuit box's upright bar", d)
    dd, g = room.glow("kro", 360, 400, 300, 260, "#7dffb0", 0.35)
    b = g + PL([(124, 450), (124, 260), (470, 260)], "#7dffb0", 10) + PL([(470, 260), (470, 560), (360, 700)], "#7dffb0", 10)
    b += T(360, 170, "CIRCUIT OK", 44, "#7dffb0", font=MONO)
    svg("parts/kairo_righton", b, "the circuit box lit when solved (full view)", dd)


def field_items():
    def item(name, w, h, body, desc, defs=""):
        part("field_" + name, w, h, body, desc + " (lying in the room)", defs)
    b = R(10, 64, 230, 32, "#f2c230", 12, "#2a3138", 3) + R(240, 74, 140, 12, "#b9c1c7", 3, "#2a3138", 2)
    b += star(386, 80, 12, "#b9c1c7", "#2a3138", 2) + R(30, 70, 190, 8, "#ffffff", 4, op=0.5)
    item("driver", 400, 160, b, "the driver")
    b = R(30, 50, 240, 90, "#2a3138", 40) + C(100, 95, 36, "#3fd0e0", "#10151a", 5) + C(200, 95, 36, "#3fd0e0", "#10151a", 5)
    b += PL([(30, 95), (6, 80)], "#2a3138", 10) + PL([(270, 95), (294, 80)], "#2a3138", 10)
    b += L(80, 70, 120, 110, "#10151a", 4) + E(90, 84, 10, 6, "#ffffff", op=0.6)
    item("goggle", 300, 160, b, "the goggle, one lens cracked")
    b = R(30, 40, 180, 60, "#5d666d", 14, "#10151a", 3) + C(80, 70, 18, "#dfe5e8", "#10151a", 3) + C(160, 70, 18, "#dfe5e8", "#10151a", 3)
    b += R(60, 100, 120, 30, "#3a4249", 8)
    item("frame", 240, 150, b, "the goggle part")
    b = C(80, 80, 60, "#1d4c8c", "#10151a", 4) + C(80, 80, 44, "#3b82e0") + R(130, 70, 60, 20, "#b9c1c7", 4, "#10151a", 2)
    item("plugblue", 200, 160, b, "the blue plug, round head")
    b = R(40, 60, 260, 50, "#e9eef1", 14, "#2a3138", 3) + R(300, 78, 70, 14, "#b9c1c7", 4) + R(10, 50, 30, 70, "#5d666d", 8)
    b += R(60, 72, 200, 26, "#bfe6ee", 8, op=0.6)
    item("gun", 400, 160, b, "the syringe, empty")
    b = R(20, 20, 260, 150, "#f4f7f8", 14, "#2a3138", 3) + R(20, 50, 260, 30, "#3b82e0") + R(40, 100, 80, 50, "#f2c230", 6)
    b += T(200, 125, "SECURITY", 22, "#1d2327", font=MONO)
    item("card", 300, 190, b, "the security card")
    b = PA("M60 190 L60 90 Q60 70 80 70 L80 30 Q90 16 100 30 L100 70 L110 24 Q120 10 130 24 L130 70 L140 30 Q150 16 160 30 "
           "L160 80 L180 60 Q195 50 200 66 L170 130 L170 190 Z", "#e6e9ec", "#5b6870", 4)
    item("hand", 260, 200, b, "the glove")
    b = R(20, 20, 200, 130, "#ffffff", 4, "#2a3138", 3) + R(30, 30, 180, 60, "#9fd8f0") + R(30, 90, 180, 26, "#3aa3c9")
    b += R(30, 116, 180, 24, "#e9d3a0") + C(170, 50, 14, "#fff2b8")
    item("photo", 240, 170, b, "the beach photo, face up")
    b = R(50, 40, 60, 30, "#5d666d", 6, "#10151a", 2) + R(40, 70, 80, 170, "#bfe6ee", 14, "#2a3138", 3)
    b += R(46, 120, 68, 114, "#2fb6d8", 10) + T(80, 170, "MRS", 20, "#ffffff", font=MONO)
    item("liquid", 160, 260, b, "the stopping liquid's vial")
    b = R(20, 20, 110, 60, "#9a4f0c", 12, "#10151a", 3) + R(30, 30, 90, 40, "#f08a24", 8) + R(120, 40, 30, 20, "#b9c1c7", 4)
    item("plugorange", 150, 100, b, "the orange plug, square head")
    b = R(40, 40, 140, 80, "#5d666d", 10, "#10151a", 3) + R(70, 60, 80, 40, "#f2c230", 6) + R(180, 70, 30, 20, "#b9c1c7", 4)
    item("inplug", 220, 160, b, "the plug part")
    item("cube", 300, 300, cube_draw(150, 150, 120), "the cube")
    b = C(60, 70, 40, "none", "#c99a1a", 16) + R(96, 62, 130, 16, "#c99a1a", 4, "#7a5a10", 2) + R(190, 78, 16, 30, "#c99a1a", 3)
    item("key", 240, 140, b, "the key")


def main():
    wheels()
    keys()
    box3_values()
    liquid_boards()
    lamps()
    screws_and_driver()
    plugs()
    sliding()
    kairo()
    field_items()


if __name__ == "__main__":
    main()
