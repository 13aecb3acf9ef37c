# The science box (Panel2_SciBox), its pad (Panel2_SciBox_Panel), the opened box with the dial
# lock (Panel2_SciBox_Open_Large) and the notice board (Panel2_HintBoard).
from lib import *
from things import *
import walls

PAD_KEY, PAD_GAP = 88, 12
PAD_X0, PAD_Y0 = 216, 642                 # picture coordinates of key 0's top left
DOOR = (150, 355, 420, 260)               # the sliding door at rest: centre (0, 155) in view coordinates
DIAL = (360, 560, 118)                    # the dial lock in the opened box
DIAL_BTN = ((230, 800), (490, 800))       # left, right
DIAL_BTN_SIZE = (160, 110)


def pad_key_box(i):
    x = PAD_X0 + (i % 3) * (PAD_KEY + PAD_GAP)
    y = PAD_Y0 + (i // 3) * (PAD_KEY + PAD_GAP)
    return x, y, PAD_KEY, PAD_KEY


def box_shell():
    s = R(30, 206, 660, 770, "#000", 20, op=0.25)
    s += R(40, 196, 640, 770, "#e9edee", 18, "#6f7a80", 5) + R(40, 196, 640, 56, "#cfd6d9", 18) + R(40, 232, 640, 20, "#cfd6d9")
    s += T(70, 226, "試料ボックス", 30, P["ink"], "start") + star(640, 226, 16, P["green"], "#0d1114", 2)
    return s


def box_front():
    d, s = walls.room_base(True)
    s += box_shell()
    # status display (SciBox_Panel_TextOpen appears here)
    s += R(220, 260, 280, 74, "#0e1a14", 8, "#3d4a52", 4) + R(232, 267, 256, 60, "#12261d", 4)
    s += T(360, 297, "LOCK", 30, "#2f5a45", font=MONO)
    # the door's opening
    x, y, w, h = DOOR
    s += R(x - 12, y - 12, w + 24, h + 24, "#8a969c", 8) + R(x, y, w, h, "#141b1f", 4)
    # pad
    s += R(PAD_X0 - 22, PAD_Y0 - 22, 3 * PAD_KEY + 2 * PAD_GAP + 44, 3 * PAD_KEY + 2 * PAD_GAP + 44, "#243036", 12, "#11181c", 3)
    for i in range(9):
        kx, ky, kw, kh = pad_key_box(i)
        s += R(kx + 3, ky + 5, kw, kh, "#0b1013", 10) + R(kx, ky, kw, kh, "#3c5664", 10, "#1a262d", 2) + R(kx + 8, ky + 8, kw - 16, 14, "#ffffff", 6, op=0.12)
    return d, s


def door_picture(w, h):
    s = R(0, 0, w, h, "#d5dcdf", 6, "#7b878d", 4) + R(12, 12, w - 24, h - 24, "none", 4, "#aab5ba", 2)
    s += R(w - 46, h / 2 - 40, 16, 80, "#8a969c", 6)
    s += T(w / 2 - 10, h / 2 - 20, "試料", 34, "#5d686e") + T(w / 2 - 10, h / 2 + 26, "取扱注意", 24, "#5d686e")
    return s


def interior(w, h, scale=1.0):
    """What lies behind the door: the culture-fluid valve with its dial."""
    s = R(0, 0, w, h, "#1a2226") + R(8, 8, w - 16, h - 16, "#27333a", 4)
    s += R(w * 0.5 - 14, 0, 28, h * 0.3, P["green"]) + R(w * 0.5 - 14, 0, 28, h * 0.3, "none", 0, "#0d1114", 2)
    cx, cy, r = w / 2, h * 0.58, min(w, h) * 0.32
    s += C(cx, cy, r + 10, "#8c979d") + C(cx, cy, r, "#d8dee1")
    p = polar(cx, cy, r * 0.8, 0)
    s += L(cx, cy, p[0], p[1], "#c0392b", r * 0.12) + C(cx, cy, r * 0.14, "#2b3338")
    s += star(cx - r - 36, cy - r * 0.3, 16, P["green"], "#0d1114", 2)
    return s


def dial_face(cx, cy, r):
    s = C(cx + 6, cy + 10, r + 22, "#000", op=0.35) + C(cx, cy, r + 22, "#8c979d", "#3b464c", 3) + C(cx, cy, r + 4, "#eef2f3", "#5d686e", 3)
    for k in range(-6, 7):
        a = k * 15
        p1, p2 = polar(cx, cy, r - 2, a), polar(cx, cy, r - (16 if k % 2 == 0 else 9), a)
        s += L(p1[0], p1[1], p2[0], p2[1], "#3b464c", 3 if k % 2 == 0 else 2)
    for a, lab in ((-60, "左"), (60, "右")):
        p = polar(cx, cy, r - 36, a)
        s += T(p[0], p[1], lab, 28, P["ink"])
    p = polar(cx, cy, r - 30, 0)
    s += star(p[0], p[1] + 2, 16, P["green"], "#0d1114", 2)
    return s


def build():
    # ---- Panel2_SciBox_Panel: the pad close-up
    d, s = box_front()
    svg("closeups/panel2_scibox_panel.svg", 720, 1080, s, "Panel2_SciBox_Panel: the box's front: status display (LOCK), the door's opening "
        "(door and interior are separate pictures), nine blank keys in a 3x3 pad", d)
    x, y, w, h = DOOR
    svg("parts/scibox_door.svg", w, h, door_picture(w, h), "SciBox_Panel_OpenDoor: the box's sliding door (slides right, off the view)")
    svg("parts/scibox_open0.svg", w, h, interior(w, h), "SciBox_Panel_Open0: inside the box, behind the door: the ★ valve with its dial")
    s = R(0, 0, 256, 60, "#12261d", 4) + T(128, 30, "解錠", 36, "#7dffa0")
    svg("parts/scibox_text_open.svg", 256, 60, s, "SciBox_Panel_TextOpen: the status display showing 解錠")
    svg("parts/scipad_key.svg", PAD_KEY, PAD_KEY, R(0, 0, PAD_KEY, PAD_KEY, P["white"], 10), "SciPad_Button0..8: a key's light (white; tinted blue 0.2 at rest)")
    V = "Panel2_SciBox_Panel"
    part(V, "SciBox_Panel_Open0", "parts/scibox_open0.svg", x, y, w, h, "hidden at start; below the door")
    part(V, "SciBox_Panel_OpenDoor", "parts/scibox_door.svg", x, y, w, h, "at (0, 155); slides to (573, 155)")
    part(V, "SciBox_Panel_TextOpen", "parts/scibox_text_open.svg", 232, 267, 256, 60, "hidden at start")
    for i in range(9):
        kx, ky, kw, kh = pad_key_box(i)
        part(V, f"SciPad_Button{i}", f"parts/scipad_key.svg; button `SciPadManager.OnClick_SciPanel_Button({i})`", kx, ky, kw, kh,
             "colour (0, 0, 1, 0.201)")
    local(V, "part", "SciPad_AllButtonCover", "plain rectangle, alpha 0, takes taps", 0, 100, 720, 1080, "hidden at start; above the keys")

    # ---- Panel2_SciBox_Open_Large: the opened box with the dial lock
    d, s = walls.room_base(True)
    s += box_shell()
    s += R(80, 262, 560, 680, "#1a2226", 10) + R(92, 274, 536, 656, "#27333a", 6)
    s += R(DIAL[0] - 22, 274, 44, 148, P["green"], 0, "#0d1114", 3)
    s += R(DIAL[0] - 40, 330, 80, 22, "#5d686e", 4) + star(DIAL[0], 306, 14, "#ffffff")
    s += R(120, 292, 200, 56, "#eef2f3", 6) + star(148, 320, 16, P["green"], "#0d1114", 2) + T(236, 320, "培養液", 26, P["ink"])
    s += dial_face(*DIAL)
    s += R(150, 740, 420, 140, "#1d262b", 12)
    svg("closeups/panel2_scibox_open_large.svg", 720, 1080, s, "Panel2_SciBox_Open_Large: the opened box: the green ★ culture-fluid valve with "
        "its dial (左 and 右 marked); pointer and buttons are separate pictures", d)
    cx, cy, r = DIAL
    pr = r - 8
    s = PG([(pr, 22), (pr + 20, 70), (pr + 8, 70), (pr + 8, pr + 30), (pr - 8, pr + 30), (pr - 8, 70), (pr - 20, 70)], "#c0392b", "#5a1a12", 3)
    s += C(pr, pr, 30, "#2b3338", "#11181c", 3) + C(pr, pr, 12, "#8c979d")
    svg("parts/dial_pointer.svg", 2 * pr, 2 * pr, s, "ImageArrowDial: the dial's pointer (turns about its centre, points up at rest)")
    for n, (lab, pts) in enumerate((("左", [(26, 55), (60, 25), (60, 85)]), ("右", [(134, 55), (100, 25), (100, 85)]))):
        bw, bh = DIAL_BTN_SIZE
        s = R(4, 6, bw - 8, bh - 8, "#000", 18, op=0.35) + R(2, 2, bw - 8, bh - 8, "#3c5664", 18, "#11181c", 3)
        s += PG(pts, "#ffffff") + T(100 if n == 0 else 56, 55, lab, 34, "#ffffff")
        svg(f"parts/dial_button_{'left' if n == 0 else 'right'}.svg", bw, bh, s, f"ArrowDial_{'Left' if n == 0 else 'Right'}: the dial's {lab} button")
    V = "Panel2_SciBox_Open_Large"
    part(V, "ImageArrowDial", "parts/dial_pointer.svg", cx - pr, cy - pr, 2 * pr, 2 * pr, "rotation 0")
    for n, (bx, by) in enumerate(DIAL_BTN):
        bw, bh = DIAL_BTN_SIZE
        part(V, f"ArrowDial_{'Left' if n == 0 else 'Right'}", f"parts/dial_button_{'left' if n == 0 else 'right'}.svg; button `SciDialLockManager.OnClickArrowDial({n})`",
             bx - bw / 2, by - bh / 2, bw, bh, "")
    local(V, "part", "SciDialLock_AllButtonCover", "plain rectangle, alpha 0, takes taps", 0, 100, 720, 1080, "hidden at start; above the dial's buttons")

    # ---- Panel2_SciBox: the box on its bench
    d, s = walls.room_base(True)
    gx = 360
    # the pipes' feet, at twice the wall's scale: the first jogs of each show before the picture's top
    red, _ = pipe_path(250, 340, 340 - 2 * (470 - 112), RED_JOGS, 60, P["red"], 16, foot=60)
    green, _ = pipe_path(gx, 340, 340 - 2 * (470 - 112), GREEN_JOGS, 60, P["green"], 16, arrows=True, foot=60)
    blue, _ = pipe_path(470, 340, 340 - 2 * (470 - 112), "", 60, P["blue"], 16, foot=60)
    s += red + blue + green
    for x, key in ((250, "tri"), (gx, "star"), (470, "circ")):
        s += R(x - 26, 352, 52, 46, "#f3f1e8", 6, "#1a1f22", 2) + mark(key, x, 375, 17)
    s += R(40, 720, 640, 36, "#5d666d", 6) + R(70, 756, 24, 200, "#3c4347") + R(626, 756, 24, 200, "#3c4347")
    s += science_box(110, 400, 500, 320)
    svg("closeups/panel2_scibox.svg", 720, 1080, s, "Panel2_SciBox: the sample box on its bench, the feet of the three pipes (▲ ★ ●) on its top", d)
    bx, by, bw, bh = 110, 400, 500, 320
    dx, dy, dw, dh = bx + 14, by + 36, int(bw * 0.56), bh - 50
    s = R(0, 0, dw, dh, "#1a2226", 4) + G(interior(dw - 8, dh - 8), "translate(4 4)")
    svg("parts/scibox_door_open.svg", dw, dh, s, "Panel2_SciBox_Door: the box's door opening with the valve inside (small)")
    spot("Panel2_SciBox", "OnClick_Panel2_SciBox_Panel", "`PanelParent.OnCLick_Panel2_SciBox_Panel()` (the box's front)", bx, by, bw, bh)
    part("Panel2_SciBox", "Panel2_SciBox_Door", "parts/scibox_door_open.svg", dx, dy, dw, dh, "hidden at start; below the spot")

    # ---- Panel2_HintBoard
    d, s = walls.room_base(True)
    b = R(24, 150, 672, 800, "#5a3f24", 14) + R(40, 166, 640, 768, P["cork"], 6)
    import random
    rnd = random.Random(5)
    for k in range(120):
        b += C(rnd.uniform(44, 676), rnd.uniform(170, 930), rnd.uniform(1, 3), P["cork2"], op=0.7)
    b += T(360, 200, "作業掲示板", 30, "#fff6e0")
    # sheet 1: how to open the sample box
    b += R(64, 232, 352, 448, "#fbfaf4", 4, "#cfc9b8", 2) + R(64, 232, 352, 56, "#2f6f8f", 4)
    b += T(240, 260, "試料ボックスの開け方", 26, "#ffffff")
    gx0, gy0, gs = 110, 312, 86
    for i, key in enumerate(PAD_MAP):
        cx, cy = gx0 + (i % 3) * (gs + 10) + gs / 2, gy0 + (i // 3) * (gs + 10) + gs / 2
        b += R(cx - gs / 2, cy - gs / 2, gs, gs, "#e7ecee", 8, "#3b464c", 3)
        if key:
            b += mark(key, cx, cy, 26, "#1a1f22", 3)
        else:
            b += L(cx - 18, cy - 18, cx + 18, cy + 18, "#9aa3a7", 5) + L(cx + 18, cy - 18, cx - 18, cy + 18, "#9aa3a7", 5)
    b += T(240, 626, "水槽の表示灯と同じ順に", 24, P["ink"])
    b += T(240, 658, "（左から）ボタンを押す", 24, P["ink"])
    # sheet 2: the tank panel note
    b += R(440, 240, 216, 200, "#fff3a8", 3, "#d8c870", 2)
    for k, line in enumerate(("水槽パネルの", "解除コードは", "巡回ロボット", "DG-07 に", "記録済み")):
        b += T(548, 276 + k * 34, line, 23, "#3b3410")
    # sheet 3: pipe colours
    b += R(440, 470, 216, 210, "#ffffff", 3, "#cfc9b8", 2) + T(548, 500, "配管の色", 24, P["ink"])
    for k, (key, name) in enumerate((("tri", "排水"), ("star", "培養液"), ("circ", "給水"))):
        yy = 546 + k * 44
        b += mark(key, 474, yy, 15, "#1a1f22", 2) + R(496, yy - 8, 60, 16, P[MARKS[key][0]], 3) + T(606, yy, name, 22, P["ink"])
    # sheet 4: a power failure note and a photo of the robot
    b += R(64, 712, 352, 190, "#ffffff", 3, "#cfc9b8", 2)
    b += T(240, 752, "停電のときは", 24, P["ink"]) + T(240, 788, "非常用電源パネルで", 24, P["ink"]) + T(240, 824, "復旧すること", 24, P["ink"])
    b += hatch(80, 860, 320, 24, "#1f2326", P["hazard"], 24, "hzb")
    b += R(456, 712, 190, 190, "#f4f4f4", 3, "#cfc9b8", 2) + R(470, 726, 162, 130, "#8fb4c4")
    b += R(520, 770, 62, 58, "#d9dde0", 10, "#3b464c", 3) + C(551, 792, 14, "#1a1f22") + C(551, 792, 7, "#4dffcc") + R(536, 828, 30, 20, "#5d686e", 4)
    b += T(551, 878, "DG-07", 22, P["ink"], font=MONO)
    for px, py in ((240, 238), (548, 246), (548, 476), (240, 718), (551, 718)):
        b += C(px, py, 8, P["red"], "#7a1a14", 2)
    s += G(b, "translate(0 22)")
    svg("closeups/panel2_hintboard.svg", 720, 1080, s, "Panel2_HintBoard: the notice board: how to open the sample box (3x3 map of marks, "
        "press in the order of the tank's lamps), the tank panel note, the pipe colours, a power note, the robot's photo", d)


if __name__ == "__main__":
    build()
