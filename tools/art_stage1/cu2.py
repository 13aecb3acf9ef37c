from lib import *
from cu1 import bg_wall, bird_shape, hintpaper_pic, garbage_icon, GARB, die

def desk_front_bg():
    return backdrop("#dccdb0")

def drawer_front(x, y, w, h, knob=True):
    s = R(x, y, w, h, P["wood"], 10, P["woodd"], 5) + R(x + 14, y + 14, w - 28, h - 28, "none", 6, P["wood2"], 3)
    if knob: s += R(x + w / 2 - 50, y + 20, 100, 18, P["brass"], 8, P["brassd"], 2)
    return s

def open_tray(x, y, w, h):
    s = R(x - 10, y, w + 20, h, P["wood2"], 12, P["woodd"], 6) + R(x + 10, y + 20, w - 20, h - 60, "#e9d6b3", 6)
    s += R(x - 10, y + h - 70, w + 20, 70, P["wood"], 10, P["woodd"], 5)
    return s

# ---------------- desk ----------------
def desk():
    s = backdrop("#e2d3b5", "#8b5e3c", 990)
    s += R(20, 430, 680, 44, P["woodl"], 8, P["woodd"], 4)
    s += R(70, 270, 180, 160, P["woodd"], 6) + R(84, 282, 152, 130, P["paper"], 3)
    s += shape("hexagon", 115, 320, 16, P["ink"]) + T(160, 320, "= 6", 24, P["ink"])
    for i, k in enumerate(["square", "pentagon", "circle", "triangle"]): s += shape(k, 105 + i * 38, 380, 14, P["ink"])
    s += R(430, 320, 200, 110, P["metal"], 10, P["metald"], 4) + C(490, 375, 14, P["metald"]) + C(570, 375, 14, P["metald"])
    s += PA("M340 430 L330 300 L400 250", "none", P["metald"], 8) + PG([(380, 226), (450, 240), (418, 290)], P["yellow"])
    s += drawer_front(40, 480, 320, 140, knob=False) + R(140, 520, 120, 60, P["metald"], 6)
    for i in range(4): s += R(150 + i * 28, 530, 20, 40, "#2a2a2a", 3)
    s += R(40, 620, 26, 370, P["wood2"])
    s += R(390, 474, 290, 516, P["wood"], 6)
    s += drawer_front(400, 484, 270, 140)
    s += drawer_front(400, 632, 270, 170, knob=False) + R(465, 690, 140, 50, P["metald"], 6)
    for i in range(5): s += R(472 + i * 27, 698, 20, 34, "#2a2a2a", 3)
    s += drawer_front(400, 810, 270, 170, knob=False) + R(480, 870, 110, 50, P["metald"], 6)
    for i in range(3): s += R(490 + i * 32, 878, 24, 34, "#2a2a2a", 3)
    svg("closeups/panel3_desk.svg", 720, 1080, s, "the desk: memo on a stand, metal box, left drawer (4-wheel lock), right drawers 1 (plain), 2 (5 wheels), 3 (3 wheels)")
    v = "Panel3_Desk"
    spot(v, "OnClick_Panel3_Desk_Left_Hint", "open close-up `Panel3_Desk_Left_Hint`", 60, 260, 200, 180)
    spot(v, "OnClick_Panel3_Desk_2Lock", "open close-up `Panel3_Desk_2Lock`", 420, 300, 220, 140)
    spot(v, "OnClick_Panel3_Desk_Left_Hikidashi_4Lock", "open close-up `Panel3_Desk_Left_Hikidashi_4Lock`", 40, 480, 320, 140)
    spot(v, "OnClick_Panel3_Desk_RightHikidashi1", 'special action `OnClickObjectETC("Panel3_Desk_RightHikidashi1")`', 400, 484, 270, 140)
    spot(v, "OnClick_Panel3_Desk_RightHikidashi2_5Lock", "open close-up `Panel3_Desk_RightHikidashi2_5Lock`", 400, 632, 270, 170)
    spot(v, "OnClick_Panel3_Desk_RightHikidashi3_3Lock", "open close-up `Panel3_Desk_RightHikidashi3_3Lock`", 400, 810, 270, 170)

def desk_left_hint():
    s = backdrop("#e2d3b5", P["woodl"], 860)
    s += R(80, 120, 560, 760, P["woodd"], 14) + R(110, 150, 500, 690, P["paper"], 6)
    s += L(140, 200, 580, 200, "#d9ccb0", 3)
    s += T(360, 230, "れい", 34, P["grey"])
    s += shape("hexagon", 270, 340, 70, "none", P["ink"], 8) + T(430, 340, "= 6", 80, P["ink"])
    s += L(140, 460, 580, 460, "#d9ccb0", 3, extra='stroke-dasharray="10 8"')
    for i, k in enumerate(["square", "pentagon", "circle", "triangle"]):
        s += shape(k, 180 + i * 120, 580, 46, "none", P["ink"], 8)
        s += R(140 + i * 120, 680, 80, 100, P["white"], 8, P["ink"], 4) + T(180 + i * 120, 730, "?", 56, P["grey"])
    svg("closeups/panel3_desk_left_hint.svg", 720, 1080, s, "memo: example hexagon = 6; then square, pentagon, circle, triangle over four blanks (count the corners)")

def desk_top():
    """The desk's top seen from in front of its drawers: grain, a lit front edge and the
    shadow it throws on the drawer below."""
    s = R(0, 0, 720, 200, P["woodl"])
    for k, y in enumerate((40, 90, 140)):
        s += PA(f"M0 {y} q200 {-6 - k * 2} 400 0 t320 4", "none", P["wood2"], 1.5, op=0.35)
    return s + R(0, 180, 720, 20, P["wood"]) + R(0, 180, 720, 3, "#fff", op=0.3) + R(0, 200, 720, 16, "#000", op=0.18)


def wheel_row(xs, y, w, h):
    """The wells of a row of lock wheels, each holding its drum: when the wheels' faces let go
    the drums are what is left, blank and turned to the open line, never an empty hole."""
    s = ('<defs><linearGradient id="drumg" x1="0" y1="0" x2="0" y2="1">'
                                             '<stop offset="0" stop-color="#6d6454"/><stop offset="0.5" stop-color="#e9dfc6"/>'
                                             '<stop offset="1" stop-color="#6d6454"/></linearGradient></defs>')
    for x in xs:
        s += R(x - w / 2 - 8, y - h / 2 - 8, w + 16, h + 16, "#2a2a2a", 8)
        s += R(x - w / 2 + 2, y - h / 2 + 2, w - 4, h - 4, "url(#drumg)", 6)
        s += L(x - w / 2 + 10, y, x + w / 2 - 10, y, P["green"], 4) + R(x - w / 2 + 2, y - h / 2 + 2, w - 4, 6, "#000", 3, op=0.3)
    return s

def desk_left_drawer():
    s = desk_front_bg() + desk_top()
    s += drawer_front(40, 300, 640, 500, knob=False)
    s += R(120, 460, 480, 200, P["metald"], 16, "#5a5f66", 5)
    xs = [195, 305, 415, 525]
    s += wheel_row(xs, 560, 96, 140)
    svg("closeups/panel3_desk_left_hikidashi_4lock.svg", 720, 1080, s, "desk left drawer: a four-wheel lock (0 to 5)")
    o = desk_front_bg() + desk_top() + open_tray(60, 260, 600, 720)
    svg("closeups/desk_left_open.svg", 720, 1080, o, "overlay: the left drawer pulled out")
    v = "Panel3_Desk_Left_Hikidashi_4Lock"
    for i, x in enumerate(xs):
        spot(v, f"Desk_Left_Hikidashi_4Lock_Button{i}", f"puzzle wheel {i}: `OnClick_Desk_Left_Hikidashi_4Lock_Button({i})`; image = brass digit faces 0-5", x - 48, 490, 96, 140)
    part(v, "Panel3_LeftHikidashi_Open", "closeups/desk_left_open.svg", 0, 0, 720, 1080, "hidden at start; takes taps")
    part(v, "Field_Item_Bar", "items/field_bar.svg", 130, 420, 420, 90, "child of the open drawer: pick up Bar")
    part(v, "Field_Item_HintPaper4", "items/field_hintpaper.svg", 330, 620, 200, 140, "child of the open drawer: pick up HintPaper4")

def desk_2lock():
    s = backdrop("#e2d3b5", P["woodl"], 880)
    s += R(90, 160, 540, 740, P["metal"], 30, P["metald"], 10) + R(120, 190, 480, 680, "#c9ced5", 20)
    cr = [(330, 330), (390, 330), (390, 370), (430, 370), (430, 430), (390, 430), (390, 470), (330, 470), (330, 430), (290, 430), (290, 370), (330, 370)]
    s += PG(cr, "#55595f") + PG(cr, "none", "#8a9099", 5)
    # button wells: button 0 at (312, 729.3), button 1 at (408, 750.7); travel 32.4 down
    # each well its own, a steel rim round it, so the two buttons stand apart
    s += R(248, 672, 224, 150, "#b3b9c1", 18, "#8a9099", 3) + L(360, 680, 360, 814, "#8a9099", 4)
    for cx, cy in [(312, 729.3), (408, 750.7)]:
        s += R(cx - 44, cy - 44, 88, 122, "#6f757d", 14) + R(cx - 41, cy - 41, 82, 116, "#33373d", 12)
        s += R(cx - 41, cy - 41, 82, 10, "#000", 6, op=0.35)
    svg("closeups/panel3_desk_2lock.svg", 720, 1080, s, "metal box on the desk: a cross-shaped hollow and two button wells")
    g = R(250, 660, 220, 170, "#9aa0a8", 16, "#6f757d", 6) + C(270, 680, 8, "#6f757d") + C(450, 680, 8, "#6f757d") + C(270, 810, 8, "#6f757d") + C(450, 810, 8, "#6f757d")
    g += L(280, 745, 440, 745, "#6f757d", 6)
    svg("closeups/desk_2lock_guard.svg", 720, 1080, g, "overlay: the guard plate over the two buttons (hidden by the cross's use)")
    cross = PG([(p[0] - 290, p[1] - 330) for p in cr], P["brass"], P["brassd"], 5)
    svg("closeups/desk_2lock_cross_set.svg", 140, 140, cross, "the cross set into the hollow")
    for side, col, dark, lab, desc in (("left", P["blue"], "#234a80", "L", "left button (0)"), ("right", P["red"], "#7a2620", "R", "right button (1)")):
        b = R(6, 8, 72, 64, dark, 14) + R(6, 4, 72, 62, col, 14, dark, 3) + R(12, 8, 60, 16, "#ffffff", 8, op=0.28)
        b += T(42, 37, lab, 32, P["white"]) + R(6, 60, 72, 6, "#000", 3, op=0.15)
        svg(f"closeups/desk_2lock_button_{side}.svg", 84, 74, b, f"two-button lock: {desc}, a domed key marked {lab}")
    o = R(90, 160, 540, 740, P["metald"], 30) + R(120, 330, 480, 540, "#5a5f66", 16) + PG([(90, 160), (630, 160), (664, 118), (56, 118)], P["metal"], P["metald"], 8) + R(96, 160, 528, 14, "#000", op=0.25)
    svg("closeups/desk_2lock_open.svg", 720, 1080, o, "overlay: the box with its lid lifted")
    v = "Panel3_Desk_2Lock"
    spot(v, "OnClickUse_Item_Cross", 'use-item spot `OnClickUse_Item("Cross")` (the hollow)', 260, 300, 200, 200)
    local(v, "part", "Img_Panel3_Desk_2Lock_UseCross", "closeups/desk_2lock_cross_set.svg", 0, 240, 140, 140, "alpha 0 at start")
    local(v, "parent", "Panel3_Desk_2Lock_ButtonParent", "(no picture) parent of the two buttons", -68, -202.5, 0, 0, "all button positions below are in this parent")
    local(v, "part", "Panel3_Desk_2Lock_LeftButton", "closeups/desk_2lock_button_left.svg", 20, 80.8, 84, 74, "button 0 image, starts sunk at (20, 80.8) in the parent; the cross raises it to (20, 113.2)")
    local(v, "part", "Panel3_Desk_2Lock_RightButton", "closeups/desk_2lock_button_right.svg", 116, 59.4, 84, 74, "button 1 image, starts sunk at (116, 59.4); the cross raises it to (116, 91.8)")
    local(v, "spot", "Panel3_Desk_OnClick_2Lock_LeftButton", "`OnClick_Desk_2Lock_Button(0)`; hidden at start", -48, -110, 100, 130, "a fixed area covering the button's travel")
    local(v, "spot", "Panel3_Desk_OnClick_2Lock_RightButton", "`OnClick_Desk_2Lock_Button(1)`; hidden at start", 52, -131, 100, 130, "")
    part(v, "Panel3_Desk_2Lock_ButtonGuard", "closeups/desk_2lock_guard.svg", 0, 0, 720, 1080, "shown at start, above the buttons; takes taps")
    part(v, "Panel3_Desk_2LockOpen", "closeups/desk_2lock_open.svg", 0, 0, 720, 1080, "hidden at start; takes taps")
    part(v, "Field_Item_CanOpner", "items/field_canopener.svg", 220, 520, 280, 200, "child of the opened box: pick up CanOpner")

def desk_right1():
    s = desk_front_bg() + open_tray(60, 180, 600, 800)
    for i, c in enumerate([P["red"], P["blue"], P["green"]]): s += R(100 + i * 30, 260, 16, 220, c, 6)
    s += R(500, 260, 110, 150, P["paper"], 4, "#b9ab90", 2)
    svg("closeups/panel3_desk_righthikidashi1.svg", 720, 1080, s, "desk right drawer 1 pulled out: pencils, a notepad")
    part("Panel3_Desk_RightHikidashi1", "Field_Item_OneTimePass", "items/field_onetimepass.svg", 230, 420, 260, 330, "pick up OneTimePass")

def desk_right2():
    s = desk_front_bg() + drawer_front(60, 120, 600, 180) 
    s += drawer_front(60, 340, 600, 440, knob=False) + R(90, 480, 540, 160, P["metald"], 16, "#5a5f66", 5)
    xs = [160, 260, 360, 460, 560]
    s += wheel_row(xs, 560, 88, 130)
    svg("closeups/panel3_desk_righthikidashi2_5lock.svg", 720, 1080, s, "desk right drawer 2: five wheels (0 to 6); drawer 1 above")
    o = desk_front_bg() + drawer_front(60, 120, 600, 180) + open_tray(60, 330, 600, 680)
    svg("closeups/desk_right2_open.svg", 720, 1080, o, "overlay: right drawer 2 pulled out")
    card = R(0, 0, 200, 150, P["paper"], 6, "#b9ab90", 3) + "".join(C(50 + (i % 2) * 100, 40 + (i // 2) * 70, 26, P["gold"], P["goldd"], 3) for i in range(4))
    svg("closeups/desk_right2_card.svg", 200, 150, card, "the card lying in drawer 2 (opens its close-up)")
    v = "Panel3_Desk_RightHikidashi2_5Lock"
    spot(v, "OnClick_Hiki1_FromHiki2", 'special action `OnClickObjectETC("Panel3_Desk_RightHikidashi1_FromHiki2")` (drawer 1 above)', 60, 120, 600, 180)
    for i, x in enumerate(xs):
        spot(v, f"Desk_RightHikidashi2_5Lock_Button{i}", f"puzzle wheel {i}: `OnClick_Desk_RightHikidashi2_5Lock_Button({i})`; brass digit faces 0-6", x - 44, 495, 88, 130)
    part(v, "Panel3_RightHikidashi2_Open", "closeups/desk_right2_open.svg", 0, 0, 720, 1080, "hidden at start; takes taps")
    part(v, "Field_Item_Cable", "items/field_cable.svg", 110, 420, 240, 220, "child of the open drawer: pick up Cable")
    part(v, "OnClick_Panel3_Desk_RightHikidashi2_HintGoldenDisk", "closeups/desk_right2_card.svg", 410, 440, 200, 150, "child of the open drawer; tap: open close-up `Panel3_Desk_RightHikidashi2_HintGoldenDisk`")

DISK_SYMS = ["sun", "moon", "star", "diamond"]
DISK_DIRS = [270, 135, 45, 180]  # clockwise degrees from up: W, SE, NE, S

def golden_disk_pic(sym, size=230):
    c = size / 2
    s = C(c, c, c - 4, P["gold"], P["goldd"], 6) + C(c, c, c * 0.78, "none", P["goldd"], 3)
    for a in range(0, 360, 30):
        s += L(c + c * 0.82 * math.sin(math.radians(a)), c - c * 0.82 * math.cos(math.radians(a)), c + c * 0.92 * math.sin(math.radians(a)), c - c * 0.92 * math.cos(math.radians(a)), P["goldd"], 3)
    s += PG([(c, 10), (c - 22, 46), (c + 22, 46)], "#7a2a1a")
    s += shape(sym, c, c + 38, 26, P["goldd"])
    return s

def hint_goldendisk():
    s = backdrop("#e9d6b3") + R(60, 130, 600, 800, P["paper"], 12, "#b9ab90", 5)
    for i in range(4):
        cx, cy = 220 + (i % 2) * 280, 330 + (i // 2) * 300
        ox, oy = [(0, 55), (-52, 45), (52, 45), (-58, 0)][i]
        s += C(cx, cy, 110, "#f3e3a6", P["goldd"], 5) + shape(DISK_SYMS[i], cx + ox, cy + oy, 22, P["goldd"])
        a = math.radians(DISK_DIRS[i])
        s += PG([(cx + 104 * math.sin(a), cy - 104 * math.cos(a)), (cx + 84 * math.sin(a) + 14 * math.cos(a), cy - 84 * math.cos(a) + 14 * math.sin(a)), (cx + 84 * math.sin(a) - 14 * math.cos(a), cy - 84 * math.cos(a) - 14 * math.sin(a))], "#7a2a1a")
        s += arrow(cx, cy, 80, DISK_DIRS[i], "#7a2a1a", 12)
        s += C(cx, cy, 12, "#7a2a1a")
    svg("closeups/panel3_desk_righthikidashi2_hintgoldendisk.svg", 720, 1080, s, "card: the four golden disks (sun, moon, star, diamond) with the direction each mark must point")

def desk_right3():
    s = desk_front_bg() + drawer_front(60, 120, 600, 130) + drawer_front(60, 262, 600, 130, knob=False)
    s += drawer_front(60, 420, 600, 420, knob=False) + R(140, 480, 440, 250, P["metald"], 16, "#5a5f66", 5)
    xs = [240, 360, 480]
    for x, (k, col) in zip(xs, [("triangle", P["red"]), ("circle", P["blue"]), ("square", P["yellow"])]):
        s += shape(k, x, 520, 22, col, P["ink"], 3)
    s += wheel_row(xs, 640, 100, 140)
    svg("closeups/panel3_desk_righthikidashi3_3lock.svg", 720, 1080, s, "desk right drawer 3: three wheels (0 to 7) under the symbols triangle, circle, square; drawers 1 and 2 above")
    o = desk_front_bg() + drawer_front(60, 120, 600, 130) + drawer_front(60, 262, 600, 130, knob=False) + open_tray(60, 410, 600, 620)
    o += R(220, 560, 280, 240, P["woodl"], 12, P["woodd"], 6) + R(220, 560, 280, 70, P["wood"], 12, P["woodd"], 6) + C(360, 595, 10, P["black"])
    svg("closeups/desk_right3_open.svg", 720, 1080, o, "overlay: right drawer 3 pulled out; a small wooden box with a tiny hole in its lid")
    bar = R(354, 480, 12, 118, P["metald"], 4) + PG([(354, 598), (366, 598), (360, 612)], P["metald"])
    svg("closeups/desk_right3_addbar.svg", 720, 1080, bar, "overlay: the pointed bar stuck in the hole")
    tmp = R(220, 560, 280, 240, P["woodl"], 12, P["woodd"], 6) + PG([(214, 560), (506, 560), (490, 500), (230, 500)], P["wood"], P["woodd"], 6) + L(360, 440, 360, 530, P["metald"], 12)
    svg("closeups/desk_right3_addbar_tmp.svg", 720, 1080, tmp, "overlay: the lid prised up with the bar")
    op = R(220, 560, 280, 240, P["woodl"], 12, P["woodd"], 6) + R(236, 576, 248, 208, "#5c3b20", 8) + PG([(220, 560), (500, 560), (470, 420), (250, 420)], P["wood"], P["woodd"], 6)
    svg("closeups/desk_right3_box_open.svg", 720, 1080, op, "overlay: the small box open")
    v = "Panel3_Desk_RightHikidashi3_3Lock"
    spot(v, "OnClick_Hiki1_FromHiki3", 'special action `OnClickObjectETC("Panel3_Desk_RightHikidashi1_FromHiki3")` (drawer 1)', 60, 120, 600, 130)
    spot(v, "OnClick_Hiki2_FromHiki3", 'special action `OnClickObjectETC("Panel3_Desk_RightHikidashi2_FromHiki3")` (drawer 2)', 60, 262, 600, 130)
    for i, x in enumerate(xs):
        spot(v, f"Desk_RightHikidashi3_3Lock_Button{i}", f"puzzle wheel {i}: `OnClick_Desk_RightHikidashi3_3Lock_Button({i})`; brass digit faces 0-7", x - 50, 570, 100, 140)
    part(v, "Panel3_RightHikidashi3_Open", "closeups/desk_right3_open.svg", 0, 0, 720, 1080, "hidden at start; takes taps")
    spot(v, "OnClickUse_Item_Bar", 'child of the open drawer: use-item spot `OnClickUse_Item("Bar")` (the small box)', 220, 540, 280, 260)
    part(v, "Hikidashi3_Open_AddBar", "closeups/desk_right3_addbar.svg", 0, 0, 720, 1080, "child of the open drawer, alpha 0")
    part(v, "Hikidashi3_Open_AddBar_tmp", "closeups/desk_right3_addbar_tmp.svg", 0, 0, 720, 1080, "child of the open drawer, alpha 0")
    part(v, "Hikidashi3_Open_AddBar_Open", "(no picture) object", 0, 0, 720, 1080, "child of the open drawer, hidden; holds the next two, takes taps")
    part(v, "Hikidashi3_Open_AddBar_Open_Img", "closeups/desk_right3_box_open.svg", 0, 0, 720, 1080, "alpha 0")
    part(v, "Field_Item_GageBar", "items/field_gagebar.svg", 290, 600, 140, 170, "child of `Hikidashi3_Open_AddBar_Open`: pick up GageBar")

# ---------------- shelf (chest of drawers) ----------------
def shelf():
    s = backdrop("#e2d3b5", "#8b5e3c", 980)
    s += R(70, 430, 580, 550, P["wood"], 10, P["woodd"], 5) + R(60, 420, 600, 24, P["woodl"], 6)
    for i, yy in enumerate([456, 626, 796]):
        s += drawer_front(90, yy, 540, 160, knob=False)
    s += R(300, 490, 120, 90, "#33383e", 8) + "".join(R(310 + (k % 3) * 36, 498 + (k // 3) * 20, 28, 14, "#9aa0a8", 3) for k in range(12))
    s += "".join(E(360 + dx, 706 + dy, 18, 18, "#3d8a4a") for dx, dy in [(0, -24), (24, 0), (0, 24), (-24, 0)])
    s += R(170, 860, 380, 50, P["metald"], 8) + "".join(R(180 + k * 62, 866, 50, 38, "#2a2a2a", 4) for k in range(6))
    # photo frame and statue on top
    s += R(110, 210, 200, 210, P["woodd"], 8) + R(126, 226, 168, 178, "#f6d9a6")
    # the photo as it is seen large: the banner, the cake with its five candles, two people
    s += R(126, 226, 168, 56, "#f0b8c2") + R(146, 246, 128, 22, P["white"], 4, P["red"], 2)
    s += R(170, 340, 80, 40, "#ffffff", 6) + R(170, 350, 80, 10, "#f08aa0")
    for i in range(5):
        s += R(176 + i * 15, 314, 5, 24, ["#e2564a", "#3b78cc", "#3d9a57", "#e8c237", "#8a5bc0"][i], 2) + E(178.5 + i * 15, 310, 3, 5, "#ffb43a")
    s += C(146, 330, 13, "#e9c19a") + R(136, 344, 20, 44, "#3b78cc", 8) + C(274, 330, 13, "#d8a77c") + R(264, 344, 20, 44, "#e2564a", 8)
    s += PG([(130, 230), (200, 230), (140, 400), (130, 400)], "#ffffff", op=0.12)
    s += statue_pic(500, 420, 0.55)
    svg("closeups/panel3_shelf.svg", 720, 1080, s, "chest of drawers: photo frame and cat statue on top; drawer 1 keypad, drawer 2 clover lock, drawer 3 six wheels")
    # the corner of a folded paper showing under the cat's lowered paw, while it is there
    peek = PG([(4, 8), (40, 2), (44, 20), (8, 24)], P["paper"], "#b9ab90", 2) + L(12, 12, 34, 8, "#9a8d76", 2) + L(14, 18, 36, 14, "#9a8d76", 2)
    svg("parts/sign_paper_peek.svg", 48, 28, peek, "the corner of the scrap under the cat's paw, seen from the chest's close-up")
    v = "Panel3_Shelf"
    local(v, "part", "Sign_HintPaper3_UnderPaw", "parts/sign_paper_peek.svg", 95, 278, 48, 28, "shown until HintPaper3 is taken")
    spot(v, "OnClick_Panel3_Shelf_PhotoFrameLarge", "open close-up `Panel3_Shelf_PhotoFrameLarge`", 100, 200, 220, 230)
    spot(v, "OnClick_Panel3_Shelf_Statue", "open close-up `Panel3_Shelf_Statue`", 400, 170, 200, 260)
    spot(v, "OnClick_Panel3_Shelf_Hikidashi1_NumPad", "open close-up `Panel3_Shelf_Hikidashi1_NumPad`", 90, 456, 540, 160)
    spot(v, "OnClick_Panel3_Shelf_Hikidashi1_ReafLock", "open close-up `Panel3_Shelf_Hikidashi1_ReafLock`", 90, 626, 540, 160)
    spot(v, "OnClick_Panel3_Shelf_Hikidashi3_6Lock", "open close-up `Panel3_Shelf_Hikidashi3_6Lock`", 90, 796, 540, 160)

def statue_pic(cx, base_y, k):
    """The beckoning cat statue: white china, a red collar with a bell, one paw raised to
    beckon, the other paw held down on the chest's top."""
    def p(x, y): return f"{cx + x * k:g} {base_y - y * k:g}"
    body, shade, line = "#f4f0e8", "#d9d2c5", "#8c8276"
    s = R(cx - 120 * k, base_y - 60 * k, 240 * k, 60 * k, "#7a4e34", 8 * k) + R(cx - 120 * k, base_y - 60 * k, 240 * k, 10 * k, "#a06a46", 6 * k)
    s += PA(f"M{p(-95, 60)} C{p(-120, 200)} {p(-80, 330)} {p(0, 330)} C{p(80, 330)} {p(120, 200)} {p(95, 60)} Z", body, line, 3 * k)
    s += PA(f"M{p(40, 80)} C{p(90, 120)} {p(100, 220)} {p(70, 300)}", "none", shade, 10 * k)
    s += E(cx, base_y - 170 * k, 56 * k, 70 * k, "#ffffff", op=0.6) + E(cx - 10 * k, base_y - 150 * k, 40 * k, 36 * k, "#e8b04a", op=0.5)
    # the raised paw, its pads showing
    s += PA(f"M{p(60, 240)} C{p(110, 250)} {p(130, 320)} {p(120, 400)} C{p(110, 440)} {p(70, 430)} {p(72, 390)} C{p(80, 330)} {p(60, 300)} {p(50, 270)} Z", body, line, 3 * k)
    s += E(cx + 98 * k, base_y - 410 * k, 12 * k, 9 * k, "#f3a6b4") + "".join(C(cx + (84 + 13 * j) * k, base_y - 430 * k, 4.5 * k, "#f3a6b4") for j in range(3))
    # the head: ears with pink insides, closed smiling eyes, whiskers
    s += PG([(cx - 72 * k, base_y - 410 * k), (cx - 66 * k, base_y - 495 * k), (cx - 18 * k, base_y - 450 * k)], body, line, 3 * k)
    s += PG([(cx + 72 * k, base_y - 410 * k), (cx + 66 * k, base_y - 495 * k), (cx + 18 * k, base_y - 450 * k)], body, line, 3 * k)
    s += PG([(cx - 60 * k, base_y - 430 * k), (cx - 58 * k, base_y - 475 * k), (cx - 32 * k, base_y - 450 * k)], "#f3a6b4")
    s += PG([(cx + 60 * k, base_y - 430 * k), (cx + 58 * k, base_y - 475 * k), (cx + 32 * k, base_y - 450 * k)], "#f3a6b4")
    s += E(cx, base_y - 380 * k, 82 * k, 72 * k, body, line, 3 * k)
    s += PA(f"M{p(-44, 392)} q{14 * k:g} {-12 * k:g} {28 * k:g} 0", "none", P["ink"], 4 * k) + PA(f"M{p(16, 392)} q{14 * k:g} {-12 * k:g} {28 * k:g} 0", "none", P["ink"], 4 * k)
    s += PG([(cx - 7 * k, base_y - 368 * k), (cx + 7 * k, base_y - 368 * k), (cx, base_y - 358 * k)], "#e07a8a")
    s += PA(f"M{p(0, 358)} q{-8 * k:g} {10 * k:g} {-16 * k:g} {4 * k:g} M{p(0, 358)} q{8 * k:g} {10 * k:g} {16 * k:g} {4 * k:g}", "none", P["ink"], 2.5 * k)
    for sgn in (-1, 1):
        for dy in (-6, 6):
            s += L(cx + sgn * 30 * k, base_y - (362 + dy) * k, cx + sgn * 74 * k, base_y - (368 + dy * 2) * k, line, 1.8 * k)
    s += E(cx - 50 * k, base_y - 360 * k, 12 * k, 7 * k, "#f3a6b4", op=0.6) + E(cx + 50 * k, base_y - 360 * k, 12 * k, 7 * k, "#f3a6b4", op=0.6)
    # the red collar and its golden bell
    s += PA(f"M{p(-62, 322)} Q{p(0, 300)} {p(62, 322)} L{p(60, 306)} Q{p(0, 284)} {p(-60, 306)} Z", "#d0453b")
    s += C(cx, base_y - 290 * k, 14 * k, P["gold"], P["goldd"], 2 * k) + L(cx - 10 * k, base_y - 292 * k, cx + 10 * k, base_y - 292 * k, P["goldd"], 2 * k)
    # the other paw, held down in front
    s += E(cx - 60 * k, base_y - 130 * k, 40 * k, 30 * k, body, line, 3 * k)
    s += L(cx - 72 * k, base_y - 112 * k, cx - 72 * k, base_y - 124 * k, line, 2 * k) + L(cx - 58 * k, base_y - 108 * k, cx - 58 * k, base_y - 120 * k, line, 2 * k)
    return s

def numpad():
    s = backdrop("#dccdb0") + drawer_front(40, 160, 640, 820, knob=False)
    s += R(130, 220, 460, 700, "#33383e", 20, "#1f2327", 6) + R(150, 240, 420, 90, "#0f1a12", 8)
    svg("closeups/panel3_shelf_hikidashi1_numpad.svg", 720, 1080, s, "chest drawer 1: a keypad with a display (keys 1-9, C, 0, E)")
    # the drawer unlatched stands a little out, its keypad still on it, the display lit green
    o = backdrop("#dccdb0") + R(30, 140, 660, 840, P["wood2"], 12) + drawer_front(30, 180, 660, 820, knob=False)
    o += R(30, 990, 660, 14, "#000", 4, op=0.25)
    o += R(124, 214, 472, 716, "#33383e", 20, "#1f2327", 6) + R(146, 236, 428, 92, "#0f1a12", 8) + R(146, 236, 428, 92, "#7dff9a", 8, op=0.12)
    for i, k in enumerate(NUMPAD_KEYS):
        o += G(numpad_key(k), f"translate({220 + (i % 3) * 140 - 60} {420 + (i // 3) * 120 - 48})")
    svg("closeups/shelf_numpad_open_tmp.svg", 720, 1080, o, "overlay: drawer 1 unlatched, standing a little out")
    o2 = backdrop("#dccdb0") + open_tray(60, 200, 600, 800)
    svg("closeups/shelf_numpad_open.svg", 720, 1080, o2, "overlay: drawer 1 pulled out")
    v = "Panel3_Shelf_Hikidashi1_NumPad"
    local(v, "text", "NumPad_DisplayNumber", "engine text (monospace look, #7dff9a, size 56) in the display window", 0, 355, 400, 80, "starts empty")
    keys = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "0", "E"]
    nums = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11]
    for i, (lab, n) in enumerate(zip(keys, nums)):
        cx, cy = 220 + (i % 3) * 140, 420 + (i // 3) * 120
        spot(v, f"Shelf_Hikidashi1_NumPad_Key{lab}", f"`OnClick_Shelf_Hikidashi1_NumPad_Button({n})`; image `parts/numpad_key_{lab.lower()}.svg`", cx - 60, cy - 48, 120, 96)
    part(v, "Panel3_Shelf_Hikidashi1_Open_tmp", "closeups/shelf_numpad_open_tmp.svg", 0, 0, 720, 1080, "hidden; takes taps")
    part(v, "Panel3_Shelf_Hikidashi1_Open", "closeups/shelf_numpad_open.svg", 0, 0, 720, 1080, "hidden; takes taps")
    part(v, "Field_Item_Battery", "items/field_battery.svg", 220, 450, 280, 150, "child of `Panel3_Shelf_Hikidashi1_Open`: pick up Battery")

LEAF_POS = [(360, 470), (490, 600), (360, 730), (230, 600)]
def leaflock():
    s = backdrop("#dccdb0") + drawer_front(40, 110, 640, 160) + drawer_front(40, 300, 640, 640, knob=False)
    s += C(360, 600, 250, "#cbb38a", P["woodd"], 5) + R(352, 600, 16, 240, "#5b8f3a", 6)
    svg("closeups/panel3_shelf_hikidashi1_reaflock.svg", 720, 1080, s, "chest drawer 2: a four-leaf clover lock (leaves: top 0, right 1, bottom 2, left 3); drawer 1 above")
    o = backdrop("#dccdb0") + drawer_front(40, 110, 640, 160) + open_tray(60, 300, 600, 700)
    svg("closeups/shelf_reaf_open.svg", 720, 1080, o, "overlay: drawer 2 pulled out")
    v = "Panel3_Shelf_Hikidashi1_ReafLock"
    spot(v, "OnClick_FromReaf_ToNumPad", 'special action `OnClickObjectETC("Panel3_Shelf_FromReaf_ToNumPad")` (drawer 1 above)', 40, 120, 640, 150)
    for i, (x, y) in enumerate(LEAF_POS):
        spot(v, f"Shelf_Hikidashi2_ReafLock_Button{i}", f"`OnClick_Shelf_Hikidashi2_ReafLock_Button({i})`; image `parts/leaf_{['top','right','bottom','left'][i]}.svg`", x - 70, y - 70, 140, 140)
    part(v, "Panel3_Shelf_Hikidashi1_ReafLock_Open", "closeups/shelf_reaf_open.svg", 0, 0, 720, 1080, "hidden; takes taps")
    part(v, "Field_Item_Cross", "items/field_cross.svg", 270, 500, 180, 180, "child of the open drawer: pick up Cross")

SIXLOCK_ORDER = ["bottle", "can", "paper", "flame", "box", "shirt"]
def sixlock():
    s = backdrop("#dccdb0") + drawer_front(40, 110, 640, 160, knob=False) + drawer_front(40, 300, 640, 640, knob=False)
    s += R(60, 450, 600, 300, P["metald"], 16, "#5a5f66", 5)
    xs = [135 + i * 90 for i in range(6)]
    for x, ic in zip(xs, SIXLOCK_ORDER):
        s += R(x - 40, 468, 80, 80, P["paper"], 8, P["ink"], 2) + garbage_icon(ic, x, 508, 28)
    s += wheel_row(xs, 645, 80, 120)
    svg("closeups/panel3_shelf_hikidashi3_6lock.svg", 720, 1080, s, "chest drawer 3: six weekday wheels under the pictures bottle, can, newspaper, flame, cardboard box, T-shirt; drawer 2 above")
    c = backdrop("#dccdb0") + drawer_front(40, 110, 640, 160, knob=False) + drawer_front(40, 300, 640, 640)
    svg("closeups/shelf_6lock_close.svg", 720, 1080, c, "overlay: the lock bar gone, drawer 3 still shut")
    o = backdrop("#dccdb0") + drawer_front(40, 110, 640, 160, knob=False) + open_tray(60, 300, 600, 700)
    svg("closeups/shelf_6lock_open.svg", 720, 1080, o, "overlay: drawer 3 pulled out")
    v = "Panel3_Shelf_Hikidashi3_6Lock"
    spot(v, "OnClick_FromHiki3_ToReaf", 'special action `OnClickObjectETC("Panel3_Shelf_FromHiki3_ToReaf")` (drawer 2 above)', 40, 120, 640, 150)
    for i, x in enumerate(xs):
        spot(v, f"Shelf_Hikidashi3_6Lock_Button{i}", f"puzzle wheel {i}: `OnClick_Shelf_Hikidashi3_6Lock_Button({i})`; weekday faces", x - 40, 585, 80, 120)
    part(v, "Panel3_Shelf_HIkidashi3_Close", "closeups/shelf_6lock_close.svg", 0, 0, 720, 1080, "hidden; takes taps")
    part(v, "Panel3_Shelf_HIkidashi3_Open", "closeups/shelf_6lock_open.svg", 0, 0, 720, 1080, "hidden; takes taps; above Close")
    part(v, "Field_Item_BookShelfKey", "items/field_bookshelfkey.svg", 250, 520, 220, 140, "child of the open drawer: pick up BookShelfKey")

def photoframe():
    s = backdrop("#e2d3b5")
    s += R(60, 120, 600, 800, P["woodd"], 14) + R(90, 150, 540, 740, "#f6d9a6")
    s += R(90, 150, 540, 250, "#f0b8c2")
    for i in range(9): s += PG([(90 + i * 60, 150), (150 + i * 60, 150), (120 + i * 60, 200)], [P["red"], P["yellow"], P["blue"]][i % 3])
    s += R(140, 230, 440, 100, P["white"], 14, P["red"], 5) + T(360, 270, "HAPPY BIRTHDAY", 38, P["red"]) + T(360, 310, "12/08", 40, P["ink"])
    s += E(360, 760, 220, 50, "#d9c6a8") + R(200, 600, 320, 160, "#ffffff", 20) + R(200, 640, 320, 40, "#f08aa0") + E(360, 600, 160, 34, "#fff4f6")
    for i in range(5): s += R(262 + i * 44, 510, 14, 80, ["#e2564a", "#3b78cc", "#3d9a57", "#e8c237", "#8a5bc0"][i], 4) + E(269 + i * 44, 500, 8, 14, "#ffb43a")
    s += C(180, 560, 40, "#e9c19a") + R(150, 600, 60, 120, "#3b78cc", 20) + C(540, 560, 40, "#d8a77c") + R(510, 600, 60, 120, "#e2564a", 20)
    svg("closeups/panel3_shelf_photoframelarge.svg", 720, 1080, s, "photo: a birthday cake under a banner HAPPY BIRTHDAY 12/08")

def statue_view():
    s = backdrop("#e2d3b5", P["woodl"], 880)
    s += statue_pic(360, 900, 1.35)
    svg("closeups/panel3_shelf_statue.svg", 720, 1080, s, "cat statue raising one paw; a folded paper under its other paw")
    part("Panel3_Shelf_Statue", "Field_Item_HintPaper3", "items/field_hintpaper.svg", 150, 650, 200, 140, "pick up HintPaper3 (under the paw)")

def build():
    desk(); desk_left_hint(); desk_left_drawer(); desk_2lock(); desk_right1(); desk_right2(); hint_goldendisk(); desk_right3()
    shelf(); numpad(); leaflock(); sixlock(); photoframe(); statue_view()
