"""Stage 2's close-ups: each shows the same thing as its wide view, large, on the wall it
hangs on (content_lib.room's surface), and the overlays that lie above the moving parts
(door frames with their doorway left clear, lintels and stands the doors slide into)."""
from rooms_lib import *  # noqa: F401,F403


def closeup(name, tone, body, desc, defs="", lamp_x=360, bg=True):
    d, s = room.surface("s_" + name, tone, lamp_x) if bg else ("", "")
    svg("closeups/" + name, s + body, desc, d + defs)


def overlay(name, body, desc, defs=""):
    svg("closeups/" + name, body, desc, defs)


def rect(x, y, w, h):
    """A view rectangle (centre, size) as picture x, y, w, h."""
    px, py = pic(x - w / 2, y + h / 2)
    return px, py, w, h


def with_hole(fill_body, hole, defs_id):
    """A full-view picture whose doorway `hole` (view x0, y0, x1, y1) is left clear."""
    x0, y0, x1, y1 = hole
    px0, py0 = pic(x0, y1)
    px1, py1 = pic(x1, y0)
    clip = (f'<clipPath id="{defs_id}"><path d="M0 0 H720 V1080 H0 Z M{px0:g} {py0:g} V{py1:g} H{px1:g} V{py0:g} Z" '
            f'clip-rule="evenodd"/></clipPath>')
    edge = R(px0 - 10, py0 - 10, px1 - px0 + 20, py1 - py0 + 20, "none", 6, "#10151a", 8)
    return clip, G(fill_body, extra=f'clip-path="url(#{defs_id})"') + edge


# ---------------------------------------------------------------- tank room

def tank_room():
    d, b = place(robot, 0, -39, 1.3)
    closeup("robot", TANK, b, "The robot's head and chest: one big lens", d)
    d = rgrad("lz", [(0, "#8fe9ff"), (0.35, "#1b6f8c"), (1, "#07131a")]) + blur("lzb", 14)
    x, y = pic(0, 120)
    b = C(x, y, 330, "#c3cbd1", "#2a3138", 6) + C(x, y, 270, "#1d2536", "#10151a", 8) + C(x, y, 240, "url(#lz)")
    b += C(x, y, 60, "#3b82e0", op=0.7, extra='filter="url(#lzb)"') + E(x - 80, y - 90, 60, 34, "#ffffff", op=0.45)
    closeup("robot_lens", TANK, b, "The lens: something glows blue deep inside", d)
    d = rgrad("lz2", [(0, "#143a5a"), (1, "#030a10")]) + blur("dg", 4)
    b = R(0, 0, 720, 1080, "url(#lz2)") + C(360, 540, 520, "none", "#0b1d27", 120)
    b += R(110, 300, 500, 420, "#0b1f3a", 18, "#3b82e0", 5) + T(360, 360, "BLUE PANEL", 40, "#8fc8ff", font=MONO)
    b += T(360, 410, "起動手順", 34, "#8fc8ff")
    for k, sym in enumerate("●■▲▲■●"):
        cx, cy = 175 + (k % 3) * 185, 500 + (k // 3) * 130
        b += C(cx, cy, 46, "#13335e", "#3b82e0", 3) + mark(sym, cx, cy, 26, "#dfe9f7", 3)
        b += C(cx - 48, cy - 40, 18, "#8fc8ff") + T(cx - 48, cy - 40, str(k + 1), 22, "#0b1f3a", font=MONO)
    closeup("robot_lens_inside", TANK, b, "Inside the lens: a tiny blue display, six numbered shapes", d, bg=False)

    x, y = pic(0, 100)
    housing = R(x - 270, y - 330, 540, 660, "#2a3138", 26) + R(x - 250, y - 310, 500, 620, "#0e1a2b", 16)
    tray = R(x - 200, y - 110, 400, 200, "#1a2a40", 10, "#10151a", 3) + R(x - 190, y + 60, 380, 20, "#000", op=0.3)
    closeup("bluepanel", TANK, housing + tray, "The blue panel's housing; inside, a tray")
    d, face = place(blue_panel, 0, 100, 1.0, open_=True)
    face = G(face.replace("#0e1a2b", "url(#bp_g)").replace("#1a2a40", "url(#bp_g)"))
    overlay("bluepanel_close", face + T(x, y + 230, "", 10, "#fff"), "The blue panel's closed face (the keys lie on it)", d)
    door = PG([(x - 250, y - 310), (x - 330, y - 350), (x - 330, y + 350), (x - 250, y + 310)], "url(#bp_g)", "#10151a", 4)
    overlay("bluepanel_open", door, "The blue panel swung open to the left", d)

    x, y = pic(0, 100)
    niche = R(x - 240, y - 330, 480, 660, "#c9d1d6", 20, "#8f989f", 4) + R(x - 210, y - 300, 420, 600, "#2a3138", 12)
    niche += R(x - 120, y + 40, 240, 30, "#5d666d", 6) + R(x - 210, y - 300, 420, 40, "#000", op=0.35)
    closeup("whitepanel", TANK, niche, "The white panel's niche (seen when its face has slid up)")
    d, s = room.surface("s_lintel", TANK)
    top = 640 - 420
    lintel = G(s, extra='clip-path="url(#lt)"') + R(0, top - 14, 720, 22, "#2a3138") + R(90, top - 40, 540, 26, "#5d666d", 6)
    overlay("whitepanel_lintel", lintel, "The lintel above the white panel, into which its face slides",
            d + f'<clipPath id="lt"><rect x="0" y="0" width="720" height="{top}"/></clipPath>')

    d, b = place(tanks, 0, 80, 0.92)
    closeup("tanks", TANK, room.glow("tkc", 360, 900, 340, 80, "#3fd0e0", 0.35)[1] + b, "The six tanks A-F and their scales",
            d + room.glow("tkc", 0, 0, 1, 1, "#000")[0])
    d, b = place(hint_case, 0, 100, 1.3)
    closeup("hintcase", TANK, b, "The wall case; a sheet behind the glass", d)
    x, y = pic(0, 90)
    b = R(x - 230, y - 300, 460, 600, "#f4f1e6", 6, "#b8b3a4", 3) + T(x, y - 250, "ドア制御盤 解除コード", 34, "#1d2327")
    for k, (sym, txt) in enumerate((("▲", "= 2 + 3"), ("●", "= ▲ − 4"), ("■", "= ● × 6"), ("◆", "= ■ ÷ 2"))):
        yy = y - 160 + k * 80
        b += mark(sym, x - 140, yy, 24) + T(x + 10, yy, txt, 40, "#1d2327", anchor="middle")
    b += R(x - 160, y + 160, 320, 110, "#5d666d", 8, "#2a3138", 3)
    for k, sym in enumerate(DOOR_PLATES):
        b += R(x - 140 + k * 72, y + 190, 60, 64, "#dfe5e8", 4) + mark(sym, x - 110 + k * 72, y + 176, 10)
        b += T(x - 110 + k * 72, y + 222, "?", 30, "#1d2327", font=MONO)
    closeup("hintsheet", TANK, b, "The sheet: a chain of sums for the door box's plates", lamp_x=300)

    x, y = pic(0, 100)
    housing = R(x - 340, y - 310, 680, 620, "#2a3138", 26) + R(x - 320, y - 290, 640, 580, "#2a1708", 16)
    housing += R(x - 200, y - 90, 400, 180, "#4a2c12", 10, "#10151a", 3)
    closeup("orangepanel", TANK, housing, "The orange panel's housing; inside, a padded rest")
    d, face = place(orange_panel, 0, 100, 1.0)
    face = face.replace(T(0, 0, "-", 60, "#3a2510", font=MONO), "")
    overlay("orangepanel_close", face, "The orange panel's closed face: plates D B F A C E over six wheel windows", d)
    door = PG([(x - 315, y - 285), (x - 345, y - 330), (x - 345, y + 330), (x - 315, y + 285)], "url(#op_g)", "#10151a", 4)
    overlay("orangepanel_open", door, "The orange panel swung open", d)

    # the door close-up: the hall seen through the doorway, then the halves, then the wall around
    d, s = room.corridor("cd", HALL, depth=3)
    closeup("tankdoor", TANK, s, "Through the tank room door: the hall", d, bg=False)
    d, s = room.surface("s_df", TANK)
    clip, framed = with_hole(s, TANK_DOOR_OPENING, "dh")
    x, y, w, h = TANK_DOORBOX_SPOT
    d2, box = place(doorbox, x, y, 2.0)
    sign = R(*pic(-190, 490), 260, 50, "#173d2a", 8, "#10151a", 2) + T(*pic(-60, 465), "HALL →", 30, "#7dffc8", font=MONO)
    overlay("tankdoor_frame", framed + box + sign, "The wall around the tank room door, with the door box", d + clip + d2)

    x, y = pic(*WHITE_BOX[:2])
    inside = R(x - 230, y - 230, 460, 460, "#c9d1d6", 24, "#8f989f", 5) + R(x - 200, y - 200, 400, 400, "#2a3138", 12)
    inside += R(x - 200, y - 200, 400, 50, "#000", op=0.35) + R(x - 120, y + 60, 240, 24, "#5d666d", 6)
    closeup("whitebox", TANK, inside, "The white box's inside (seen when its front has slid down)")
    d, s = room.surface("s_wb", TANK)
    ytop = 640 - (-130)
    stand = G(s, extra='clip-path="url(#wbs)"') + R(0, ytop, 720, 18, "#2a3138") + R(180, ytop + 30, 360, 200, "#5d666d", 10)
    overlay("whitebox_stand", stand, "The stand under the white box, into which its front slides",
            d + f'<clipPath id="wbs"><rect x="0" y="{ytop}" width="720" height="{1080 - ytop}"/></clipPath>')

    x, y = pic(*DOORBOX_COVER[:2])
    b = R(x - 250, y - 300, 500, 600, "#4b535a", 20, "#10151a", 4) + R(x - 230, y - 280, 460, 560, "#27324a", 12)
    # Through each slot the edge of a wheel: the faces themselves are read one level down.
    for k, sym in enumerate(DOOR_PLATES):
        sx = x - 180 + k * 95
        b += R(sx, y - 150, 80, 110, "#10151a", 6, "#5d666d", 2) + R(sx + 10, y - 140, 60, 90, "#8f989f", 4)
        b += "".join(L(sx + 12, y - 128 + i * 14, sx + 68, y - 128 + i * 14, "#5d666d", 3) for i in range(6))
        b += R(sx + 10, y - 140, 60, 90, "#000", 4, op=0.25) + mark(sym, x - 140 + k * 95, y - 180, 14)
    b += T(x, y + 80, "DOOR", 44, "#8fc8ff", font=MONO)
    lx, ly = pic(*DOORBOX_LAMP)
    b += R(lx - 70, ly - 55, 140, 110, "#2a3138", 14) + C(lx, ly, 40, "#1b2430", "#10151a", 3)
    closeup("doorbox", TANK, b, "The door box with the cover off: a small wheel panel; a lamp above")
    x, y = pic(0, 100)
    b = R(x - 320, y - 360, 640, 720, "#4b535a", 24, "#10151a", 5) + R(x - 300, y - 340, 600, 680, "#27324a", 14)
    for (wx, wy), sym in zip(DOOR_WHEELS, DOOR_PLATES):
        px, py = pic(wx, wy)
        b += R(px - 48, py - 150, 96, 76, "#dfe5e8", 6, "#10151a", 2) + mark(sym, px, py - 112, 24)
        b += R(px - 62, py - 78, 124, 156, "#10151a", 10)
    b += T(x, y + 250, "DOOR CONTROL", 40, "#8fc8ff", font=MONO)
    closeup("doorboxpanel", TANK, b, "The door box's four wheels under ◆ ▲ ■ ●")


# ---------------------------------------------------------------- hall and storage

def hall():
    x, y = pic(0, 100)
    b = R(x - 290, y - 360, 580, 720, "#4b535a", 22, "#10151a", 4) + R(x - 270, y - 340, 540, 680, "#27324a", 14)
    b += T(x, y + 300, "STORAGE SELECT", 34, "#8fc8ff", font=MONO)
    for k, (bx, by) in enumerate(CONTROLLER_BUTTONS):
        px, py = pic(bx, by)
        b += R(px - 60, py - 55, 120, 110, "#dfe5e8", 16, "#10151a", 3) + T(px, py, str(k + 1), 56, "#1d2327", font=MONO)
        lx, ly = pic(*CONTROLLER_LAMPS[k])
        b += C(lx, ly, 36, "#1b2430", "#10151a", 3)
    for (sx, sy, sw, sh), col, kind, label in ((SOCKET_BLUE, "#3b82e0", "circle", "2"), (SOCKET_ORANGE, "#f08a24", "square", "3")):
        px, py = pic(sx, sy)
        if kind == "circle":
            b += C(px, py, 80, "#10151a", col, 10) + C(px, py, 22, "#3a4249")
        else:
            b += R(px - 78, py - 78, 156, 156, "#10151a", 10, col, 10) + R(px - 20, py - 20, 40, 40, "#3a4249", 4)
        b += T(px, py + 120, "PLUG " + label, 30, "#dfe5e8", font=MONO)
    closeup("controller", HALL, b, "The storage controller with its cover off: buttons 1 2 3, lamps, a round and a square socket")

    closeup("storagefront", STORE, R(*pic(STORAGE_OPENING[0], STORAGE_OPENING[3]), 549, 640, "#0c0b09"),
            "Behind the storage door when no room is selected: dark")
    d, s = room.surface("s_sf", HALL)
    clip, framed = with_hole(s, STORAGE_OPENING, "sfh")
    b = framed
    for k, (lx, ly) in enumerate(STORAGE_LAMPS):
        px, py = pic(lx, ly)
        b += C(px, py, 36, "#1b2430", "#10151a", 3) + T(px + 56, py, str(k + 1), 30, "#dfe5e8", font=MONO)
    px, py = pic(312, 136)
    b += R(px - 50, py - 300, 100, 470, "#2a3138", 14, "#10151a", 3) + T(*pic(-20, 500), "STORAGE", 36, "#2a3138", font=MONO)
    lx, ly = pic(*STORAGE_BLUE_LAMP)
    b += C(lx, ly, 32, "#1b2430", "#10151a", 3)
    overlay("storagefront_frame", b, "The wall around the storage door: the three room lamps, the four-button panel",
            d + clip)

    # storage room 1 as seen through the doorway, its left half the labo door, its right half the wall
    def inside(name, body, desc, defs=""):
        d, s = room.shell("si_" + name, STORE, room.Box(40, 160, 680, 880), lamps=((360, 0.8),))
        svg("parts/" + name, s + body, desc, d + defs)

    b = G(labo_door()[1], "translate(190,560) scale(0.95)") + R(350, 140, 20, 800, "#2a2f33", op=0.4)
    b += R(400, 300, 110, 150, "#f4f1e6", 4, "#2a3138", 2) + R(540, 230, 110, 90, "#f4f1e6", 4, "#2a3138", 2)
    b += C(560, 520, 60, "#5d666d", "#10151a", 3) + star(560, 520, 34, "#1d2327")
    b += R(640, 190, 40, 90, "#6b757d", 6) + R(460, 700, 180, 140, "#6b757d", 8, "#10151a", 3)
    inside("storage1_inside", b, "Storage room 1 through the doorway: the labo door, the wall of panels")
    b = R(60, 230, 130, 170, "#5d666d", 8, "#10151a", 3) + C(125, 300, 30, "none", "#c99a1a", 8)
    b += R(60, 480, 130, 150, "#f4f1e6", 4, "#7a512c", 6) + "".join(kairo_icon(int(c), 90 + 70 * (k % 2), 520 + 50 * (k // 2), 0.45) for k, c in enumerate(KAIRO_STEPS[:4]))
    b += R(220, 600, 300, 190, "#bfe6ee", 14, "#3a4249", 4) + C(310, 700, 30, "#2a3138") + C(430, 700, 30, "#2a3138")
    b += R(330, 580, 140, 40, "#d7dde1", 6, "#3a4249", 3) + goggle_mark(400, 600, 0.6)
    b += R(380, 180, 150, 150, "#6b757d", 8, "#10151a", 3)
    inside("storage2_inside", b, "Storage room 2 through the doorway: circuit box, test steps, glovebox, small steel door")
    b = ""
    for k in range(3):
        b += R(60, 240 + k * 170, 600, 16, "#7a512c")
        for j in range(4):
            b += R(80 + j * 150, 170 + k * 170, 110, 70, "#9a6b3f", 4, "#5a3a1c", 2)
    b += R(210, 620, 300, 200, "#6b757d", 14, "#10151a", 4) + T(360, 650, "STORAGE 3", 26, "#2a3138", font=MONO)
    for k in range(4):
        b += R(236 + k * 66, 700, 54, 54, "#f4f1e6", 6, "#2a3138", 2)
    inside("storage3_inside", b, "Storage room 3 through the doorway: shelves of crates and a box on a stand")

    d, s = room.shell("ld", LABO, lamps=((300, 1), (500, 1)))
    closeup("labodoor", LABO, s, "Through the labo door: the labo room", d, bg=False)
    d, s = room.surface("s_ldf", STORE)
    clip, framed = with_hole(s, LABO_DOOR_OPENING, "ldh")
    x, y, w, h = CARD_READER
    px, py = pic(x, y)
    rd = R(px - 60, py - 85, 120, 170, "#2a3138", 10, "#10151a", 3) + R(px - 40, py - 70, 80, 20, "#10151a", 4)
    rd += R(px - 44, py - 20, 88, 80, "#1b2430", 6) + T(px, py + 20, "CARD", 24, "#8fc8ff", font=MONO)
    lx, ly = pic(*CARD_LAMP)
    rd += C(lx, ly, 28, "#1b2430", "#10151a", 3)
    overlay("labodoor_frame", framed + rd + T(*pic(-40, 430), "LABO", 40, "#2a3138", font=MONO),
            "The wall of storage room 1 around the labo door, with the card reader", d + clip)

    x, y = pic(0, 0)
    b = ""
    px, py = pic(*S1_WALL["poster"][:2])
    b += R(px - 125, py - 210, 250, 420, "#f4f1e6", 4, "#2a3138", 3) + T(px, py - 188, "搬入ルート", 30, "#1d2327")
    b += migiue_lanes(px, py + 20, 0.55)
    for key, label in (("maze", "MAZE"), ("migiue", "")):
        mx, my, mw, mh = S1_WALL[key]
        qx, qy = pic(mx, my)
        b += R(qx - mw / 2, qy - mh / 2, mw, mh, "#f4f1e6" if key == "maze" else "#6b757d", 6, "#10151a", 3)
    b += maze_draw(*pic(*S1_WALL["maze"][:2]), 0.28)
    mx, my = pic(*S1_WALL["migiue"][:2])
    for k in range(3):
        b += C(mx - 45 + 45 * k, my, 18, "#e8a45c", "#10151a", 2)
    dx, dy = pic(*S1_WALL["dial"][:2])
    b += C(dx, dy, 80, "#dfe5e8", "#10151a", 4) + star(dx, dy, 46, "#1d2327")
    sx, sy, sw, sh = S1_WALL["safe"]
    qx, qy = pic(sx, sy)
    b += R(qx - sw / 2 - 12, qy - sh / 2 - 12, sw + 24, sh + 24, "#2a3138", 10)
    closeup("storage1_wall", STORE, b, "Storage room 1's wall: the poster, the maze card, the star dial, the upper right box, a small door")
    x, y = pic(0, 100)
    b = R(x - 300, y - 300, 600, 600, "#f4f1e6", 6, "#2a3138", 4) + T(x, y - 250, "★を6手でゴールへ（1回で1マス）", 28, "#1d2327")
    b += maze_draw(x, y + 30, 1.0)
    closeup("maze", STORE, b, "The maze card")
    x, y = pic(*DIAL_CENTRE)
    b = C(x, y, 190, "#dfe5e8", "#10151a", 6) + C(x, y, 160, "#c9d1d6")
    for name, (ax, ay) in DIAL_ARROWS.items():
        px, py = pic(ax, ay)
        ang = {"Up": 0, "Right": 90, "Down": 180, "Left": 270}[name]
        b += C(px, py, 58, "#3a4249", "#10151a", 3) + G(arrow_head(0, 0, 30), f"translate({px},{py}) rotate({ang})")
    closeup("stardial", STORE, b, "The star dial with its four arrows")
    x, y = pic(0, 60)
    b = R(x - 300, y - 240, 600, 420, "#6b757d", 20, "#10151a", 4) + R(x - 280, y - 220, 560, 380, "#7e878e", 12)
    b += T(x, y - 180, "搬入口 L C R", 32, "#1d2327")
    for k in range(3):
        b += C(x - 170 + 170 * k, y, 82, "#2a3138")
    closeup("migiue", STORE, b, "The upper right box: buttons L C R")
    b = PG([(x - 300, y - 240), (x + 300, y - 240), (x + 340, y - 420), (x - 340, y - 420)], "#7e878e", "#10151a", 4)
    b += R(x - 280, y - 220, 560, 380, "#3a2a1a", 12) + R(x - 230, y - 120, 460, 180, "#5a4028", 10)
    overlay("migiue_open", b, "The upper right box with its lid up")
    x, y = pic(0, 100)
    b = R(x - 320, y - 380, 640, 760, "#3a2a1a", 14, "#10151a", 4)
    cx, cy = pic(150, 20)
    b += R(cx - 160, cy - 200, 320, 400, "#f4f1e6", 6, "#2a3138", 3) + T(cx, cy - 170, "WHITE PANEL", 26, "#1d2327", font=MONO)
    b += goggle_mark(cx + 110, cy - 170, 0.6) + sixpad_card(cx, cy + 30, 1.0)
    closeup("framebox_inside", STORE, b, "Inside the star dial's box: the goggle part and the white panel card")

    x, y = pic(0, 100)
    b = R(x - 330, y - 440, 660, 860, "#4b535a", 20, "#10151a", 5) + R(x - 310, y - 420, 620, 820, "#1b2430", 12)
    kp = KAIRO_PARENT
    tx, ty = pic(kp[0] + KAIRO_TATE[0], kp[1] + 20)
    b += R(tx - 26, ty - 240, 52, 440, "#10151a", 14)
    yx, yy = pic(kp[0] + 70, kp[1] + KAIRO_YOKO[1])
    b += R(yx - 240, yy - 26, 480, 52, "#10151a", 14)
    cx, cy = pic(*KAIRO_CIRCLE)
    b += C(cx, cy, 80, "#10151a")
    b += PL([(tx, ty - 200), (tx, pic(0, 420)[1]), (cx, pic(0, 420)[1]), (cx, cy - 80)], "#5d666d", 8)
    b += PL([(cx, cy + 80), (cx, yy - 40)], "#5d666d", 8)
    for k, (kx, ky) in enumerate(KAIRO_KEYS):
        px, py = pic(kx, ky)
        b += R(px - 62, py - 52, 124, 104, "#dfe5e8", 14, "#10151a", 3) + kairo_icon(k, px, py, 1.0)
    closeup("kairo", STORE, b, "The circuit box: a ring, a cross bar, an upright bar and four keys")
    x, y = pic(0, 100)
    b = R(x - 260, y - 360, 520, 720, "#7a512c", 8, "#5a3a1c", 6) + R(x - 230, y - 330, 460, 660, "#f4f1e6", 4)
    b += T(x, y - 280, "回路テスト手順", 38, "#1d2327")
    for k, step in enumerate(KAIRO_STEPS):
        py = y - 190 + k * 90
        b += T(x - 140, py, str(k + 1), 40, "#1d2327", font=MONO) + kairo_icon(int(step), x + 40, py, 0.8)
    closeup("kairo_steps", STORE, b, "The framed test steps: six numbered icons")
    hx, hy, hw, hh = HATCH
    x, y = pic(0, 20)
    b = R(x - 320, y - 200, 640, 400, "#bfe6ee", 20, "#3a4249", 6) + R(x - 300, y - 180, 600, 360, "#dff4f8", 14, op=0.6)
    b += C(x - 160, y + 60, 70, "#2a3138") + C(x + 160, y + 60, 70, "#2a3138")
    qx, qy = pic(hx, hy)
    b += R(qx - hw / 2 - 14, qy - hh / 2 - 14, hw + 28, hh + 28, "#3a4249", 16) + R(qx - hw / 2, qy - hh / 2, hw, hh, "#e9eef1", 10)
    b += R(x - 330, y + 200, 660, 60, "#5d666d", 8)
    closeup("glovebox", STORE, b, "The glovebox: two glove ports, the hatch on top")
    x, y = pic(0, 100)
    b = R(x - 260, y - 220, 520, 440, "#2a3138", 14, "#10151a", 4) + R(x - 230, y - 190, 460, 380, "#4b3a2a", 8)
    closeup("safe2_inside", STORE, b, "The box behind storage room 2's small door")
    x, y = pic(0, 100)
    b = R(x - 300, y - 270, 600, 540, "#4b535a", 20, "#10151a", 4) + R(x - 270, y - 240, 540, 480, "#2a1f16", 12)
    b += R(x - 150, y + 40, 300, 80, "#4b3a2a", 8)
    closeup("box3", STORE, b, "The storage 3 box, its panel gone: a little shelf inside")

    d, b = place(map_poster, 0, 100, 1.1)
    closeup("map", HALL, b, "The hall map: floor plan and patrol route", d)
    d, s = room.corridor("ex1", HALL, depth=1, end=room.Box(110, 150, 610, 880))
    d2, door = place(exit_door_far, 0, 40, 1.45)
    closeup("exit_near", HALL, s + door, "A few steps from the exit door", d + d2, bg=False)
    d, s = room.surface("s_ex", HALL)
    clip, framed = with_hole(s, EXIT_OPENING, "exh")
    px, py = pic(*EXIT_PANEL[:2])
    pn = R(px - 55, py - 90, 110, 180, "#1b2430", 10, "#5d666d", 3) + goggle_mark(px, py - 40, 0.7)
    top = R(*pic(-140, 500), 280, 60, "#0f3d26", 8) + T(*pic(0, 470), "EXIT", 44, "#7dffc8", font=MONO)
    floor = R(0, 640 + 192, 720, 1080 - 832, "#3d454c") + L(0, 832, 720, 832, "#10151a", 4)
    svg("parts/exit_frame", framed + floor + pn + top, "The exit door's wall and frame (zooms in when it opens)", d + clip)
    closeup("exit_door", HALL, "", "The exit door's wall (behind the frame)")
    d = lgrad("el", [(0, "#f7f1dc"), (1, "#b9a77a")])
    ox0, oy0, ox1, oy1 = EXIT_OPENING
    px0, py0 = pic(ox0, oy1)
    b = R(0, 0, 720, 1080, "#2a2418") + R(px0, py0, ox1 - ox0, oy1 - oy0, "url(#el)")
    b += R(px0 + 40, py0 + 40, ox1 - ox0 - 80, 30, "#fffbe8") + R(px0 + 20, py0 + 120, 20, 400, "#c9b98a")
    b += R(px0, py0 + (oy1 - oy0) - 80, ox1 - ox0, 80, "#8a7a52")
    # the car is placed at the door's centre (EXIT_BASE), so that both zoom about one point
    b = G(b, f"translate(0,{EXIT_BASE[1] - 100})")
    svg("parts/exit_elevator", b, "The elevator car behind the exit door", d)
    x, y = pic(0, 120)
    b = R(x - 240, y - 300, 480, 600, "#1b2430", 18, "#5d666d", 5) + R(x - 210, y - 270, 420, 440, "#0b121a", 10)
    b += goggle_mark(x, y - 60, 1.6) + T(x, y + 230, "ADMIN ONLY", 36, "#8fc8ff", font=MONO)
    closeup("exit_panel", HALL, b, "The exit panel: a dark screen with the goggle mark")


def arrow_head(cx, cy, r):
    return PG([(cx, cy - r), (cx + r * 0.9, cy + r * 0.5), (cx - r * 0.9, cy + r * 0.5)], "#f2f5f7")


def kairo_icon(k, cx, cy, s):
    col = "#1d2327"
    if k == 0:
        return (PA(f"M{cx - 26 * s} {cy} A{26 * s} {26 * s} 0 1 1 {cx} {cy + 26 * s}", "none", col, 7 * s)
                + PG([(cx - 40 * s, cy - 6 * s), (cx - 12 * s, cy - 6 * s), (cx - 26 * s, cy + 14 * s)], col))
    if k == 1:
        return (L(cx - 30 * s, cy, cx + 30 * s, cy, col, 7 * s) + PG([(cx - 42 * s, cy), (cx - 24 * s, cy - 14 * s), (cx - 24 * s, cy + 14 * s)], col)
                + PG([(cx + 42 * s, cy), (cx + 24 * s, cy - 14 * s), (cx + 24 * s, cy + 14 * s)], col))
    up = k == 2
    tip = cy - 36 * s if up else cy + 36 * s
    base = cy - 18 * s if up else cy + 18 * s
    return L(cx, cy + (26 if up else -26) * s, cx, base, col, 7 * s) + PG([(cx, tip), (cx - 16 * s, base), (cx + 16 * s, base)], col)


def maze_draw(cx, cy, s):
    """The 4x4 maze: a light corridor along the path on dark solid squares, so that no two
    open squares touch except along the way."""
    cell = 110 * s
    x0, y0 = cx - 2 * cell, cy + 2 * cell

    def centre(c, r):
        return x0 + (c - 0.5) * cell, y0 - (r - 0.5) * cell

    b = R(x0, y0 - 4 * cell, 4 * cell, 4 * cell, "#3a4249", 4 * s)
    for k in range(1, 4):
        b += L(x0 + k * cell, y0 - 4 * cell, x0 + k * cell, y0, "#2a3138", 2 * s)
        b += L(x0, y0 - k * cell, x0 + 4 * cell, y0 - k * cell, "#2a3138", 2 * s)
    pts = [centre(c, r) for c, r in MAZE_PATH]
    b += PA("M" + " L".join(f"{x:g} {y:g}" for x, y in pts), "none",
            extra=f'stroke="#f4f1e6" stroke-width="{cell * 0.7:g}" stroke-linejoin="miter" stroke-linecap="square"')
    sx, sy = pts[0]
    gx, gy = pts[-1]
    b += star(sx, sy, 34 * s, "#9b59d0", "#1d2327", 2 * s)
    b += T(gx, gy, "GOAL", 26 * s, "#e0463c", font=MONO)
    b += T(sx, y0 + 22 * s, "START", 22 * s, "#1d2327", font=MONO)
    return b


def migiue_lanes(cx, cy, s):
    """Three lanes L C R, seven rows: two crates in each row, the cart takes the free lane."""
    b = ""
    lane_w, row_h = 110 * s, 70 * s
    for k, lane in enumerate("LCR"):
        b += T(cx + (k - 1) * lane_w, cy - 4.6 * row_h, "左中右"[k], 26 * s * 1.5, "#1d2327")
    for row, free in enumerate(MIGIUE_ROWS):
        y = cy - 3 * row_h + row * row_h
        for k, lane in enumerate("LCR"):
            x = cx + (k - 1) * lane_w
            if lane != free:
                b += R(x - 40 * s, y - 28 * s, 80 * s, 56 * s, "#9a6b3f", 4 * s, "#5a3a1c", 2)
                b += L(x - 40 * s, y - 28 * s, x + 40 * s, y + 28 * s, "#5a3a1c", 2)
    # the cart waits above the first row and goes down through the free lanes
    first = "LCR".index(MIGIUE_ROWS[0])
    b += R(cx - 30 * s + (first - 1) * lane_w, cy - 3.75 * row_h - 18 * s, 60 * s, 36 * s, "#3b82e0", 6 * s)
    b += T(cx, cy + 4.5 * row_h, "台車は上から下へ進む", 22 * s * 1.5, "#1d2327")
    return b


def sixpad_card(cx, cy, s):
    """The hexagon pad drawn without symbols, five keys with numbered discs."""
    order = {3: 1, 1: 2, 0: 3, 5: 4, 2: 5}
    b = ""
    for k in range(7):
        if k == 0:
            x, y = cx, cy
        else:
            import math
            a = math.radians(-90 + 60 * (k - 1))
            x, y = cx + 95 * s * math.cos(a), cy + 95 * s * math.sin(a)
        b += PG(poly(6, x, y, 46 * s, 0), "#dfe5e8", "#2a3138", 3)
        if k in order:
            b += C(x, y, 26 * s, "#f2c230", "#1d2327", 2) + T(x, y, str(order[k]), 30 * s, "#1d2327", font=MONO)
    return b


# ---------------------------------------------------------------- labo room

def labo():
    x, y = pic(0, 100)
    b = R(x - 300, y - 380, 600, 760, "#e9eef1", 20, "#5b6870", 5) + R(x - 270, y - 350, 540, 380, "#1b2430", 12)
    b += R(x - 220, y - 300, 440, 280, "#2a1f16", 8) + T(x, y + 350, "MRS-25 調合", 36, "#3a4249")
    b += R(x - 280, y + 60, 560, 190, "#d7dde1", 12)
    closeup("liquidbox", LABO, b, "The liquid box: a board over a compartment, five flask keys below")
    d, b = place(desk_small, 0, -20, 1.25)
    closeup("desk", LABO, b, "The labo desk: the monitor, the cube, the chair", d)
    x, y = pic(0, 140)
    b = R(x - 300, y - 230, 600, 400, "#1b2430", 16, "#10151a", 5) + R(x - 270, y - 200, 540, 340, "#0b121a", 8)
    b += goggle_mark(x, y - 30, 1.8) + R(x - 40, y + 170, 80, 160, "#5b6870") + R(x - 150, y + 320, 300, 30, "#5b6870", 8)
    closeup("monitor", LABO, b, "The desk monitor, dark, with the goggle mark")
    x, y = pic(0, -140)
    b = R(0, y, 720, 60, "#9aa7ad") + R(0, y + 60, 720, 400, "#7d8a91")
    closeup("cube_desk", LABO, b, "The desk top where the cube sits")
    d, b = place(chair_side, 0, 60, 2.6)
    b += R(*pic(-120, -10), 60, 24, "#f4f1e6", 2, "#2a3138", 2)
    closeup("chair", LABO, b, "The office chair; a paper corner under the seat", d)
    x, y = pic(0, 100)
    b = R(0, 0, 720, 1080, "#3a4249") + R(x - 260, y - 240, 520, 480, "#f4f1e6", 4, "#2a3138", 3)
    b += T(x, y - 190, "STORAGE 3", 40, "#1d2327", font=MONO)
    for k, n in enumerate(BOX3_DOTS):
        cx = x - 180 + 120 * k
        b += R(cx - 50, y - 60, 100, 100, "#ffffff", 10, "#1d2327", 3)
        pts = {1: [(0, 0)], 2: [(-22, -22), (22, 22)], 4: [(-22, -22), (22, -22), (-22, 22), (22, 22)],
               5: [(-24, -24), (24, -24), (0, 0), (-24, 24), (24, 24)]}[n]
        for ox, oy in pts:
            b += C(cx + ox, y - 10 + oy, 10, "#1d2327")
    b += T(x, y + 140, "左から", 32, "#3a4249")
    closeup("chair_note", LABO, b, "The note under the seat: STORAGE 3 and four cells of dots", bg=False)
    d, b = place(hintnum_panel, *HINTNUM_GRID[:2], 1.0)
    tx, ty, tw, th = HINTNUM_TRACK
    px, py = pic(tx, ty)
    b += R(px - tw / 2, py - 24, tw, 48, "#10151a", 24) + PG([(px - tw / 2 - 44, py), (px - tw / 2 - 18, py - 16), (px - tw / 2 - 18, py + 16)], "#5b6870")
    cd, chair = place(chair_side, -430, -200, 1.6)
    closeup("hintnum", LABO, chair + b, "The number panel with its red slider; the chair's back at the left edge", d + cd)
    d, b = place(goggle_poster, 0, 90, 1.1)
    closeup("goggle_poster", LABO, b, "The goggle poster", d)
    d, b = place(bed_side, -160, -60, 1.1)
    closeup("bed", LABO, b, "The bed and its bedside cabinet", d)
    x, y = pic(0, 80)
    b = R(x - 280, y - 400, 560, 760, "#c9d1d6", 14, "#5b6870", 5) + R(x - 250, y - 250, 500, 560, "#dfe5e8", 10, "#7d8a91", 3)
    lx, ly, lw, lh = BED_LOCK
    qx, qy = pic(lx, ly)
    b += R(qx - lw / 2, qy - lh / 2, lw, lh, "#1b2430", 10, "#10151a", 3) + T(qx, qy, "0 0 0 0", 40, "#8fc8ff", font=MONO)
    closeup("bed_cabinet", LABO, b, "The bedside cabinet with a small digit lock")
    b = R(x - 250, y - 250, 500, 560, "#5b6870", 10) + R(x - 230, y - 230, 460, 520, "#3a4249", 8)
    b += PG([(x - 250, y - 250), (x - 330, y - 290), (x - 330, y + 350), (x - 250, y + 310)], "#dfe5e8", "#7d8a91", 3)
    overlay("bed_cabinet_open", b, "The bedside cabinet open")
    x, y = pic(0, 100)
    b = R(x - 320, y - 300, 640, 560, "#1b2430", 18, "#10151a", 5)
    for (dx, dy), sym in zip(BED_DIGITS, BED_PLATES):
        px, py = pic(dx, dy)
        b += R(px - 46, py - 150, 92, 60, "#dfe5e8", 6) + mark(sym, px, py - 120, 20)
        b += R(px - 58, py - 78, 116, 156, "#0b121a", 10, "#3a4249", 3)
    closeup("bed_lock", LABO, b, "The cabinet's lock: four digits under ● ◆ ▲ ■, a green button")


def main():
    tank_room()
    hall()
    labo()


if __name__ == "__main__":
    main()
