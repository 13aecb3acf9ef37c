# The robot camera's HUD: frames, scan lines, filter, lens, sensor bar, arrows, exit button,
# the connection box and the letterbox bars. Screen pictures are 720x1280 and placed at (0, 0).
from lib import *
from content_lib import album_art

LIGHT = "#d8f5ec"      # untinted light parts: they stay readable whatever tint the HUD has
BACK = P["hud_back"]
CAMERA_BUTTON = (88, 84)   # the album's buttons on the top band (the scene places them)
ALBUM_BUTTON = (76, 72)


def hud_lines(col, sw_scale=1.0):
    """The line art of the camera frame (frame2_sub), in one colour."""
    s = ""
    w = 3 * sw_scale
    # corner brackets of the camera picture
    x0, y0, x1, y1, k = 18, 134, 702, 1066, 70
    for (x, y, dx, dy) in [(x0, y0, 1, 1), (x1, y0, -1, 1), (x0, y1, 1, -1), (x1, y1, -1, -1)]:
        s += PL([(x, y + dy * k), (x, y), (x + dx * k, y)], col, w * 1.6)
    # side scales
    for i in range(21):
        y = 330 + i * 20
        l = 16 if i % 5 == 0 else 8
        s += L(x0 + 4, y, x0 + 4 + l, y, col, w * 0.7) + L(x1 - 4, y, x1 - 4 - l, y, col, w * 0.7)
    # centre reticle: four small corners, open in the middle so it never hides a detail
    cx, cy = 360, 540
    for sx in (-1, 1):
        for sy in (-1, 1):
            x, y = cx + sx * 44, cy + sy * 44
            s += PL([(x, y - sy * 14), (x, y), (x - sx * 14, y)], col, w * 0.8)
    s += C(cx, cy, 2.5, col)
    # band edges
    s += L(10, 124, 710, 124, col, w * 0.6, op=0.7) + L(10, 1082, 710, 1082, col, w * 0.6, op=0.7)
    # recording mark and the camera's name inside the top right corner (the top band holds
    # the status readout, the album's camera and album buttons and the exit button)
    s += C(594, 156, 7, col) + T(608, 156, "録画中", 20, col, "start")
    s += T(588, 184, "CAM-01 ×1.0", 15, col, "start", "normal", MONO)
    # code log: tab, frame and the 新/古 column
    s += PG([(14, 1084), (150, 1084), (162, 1098), (14, 1098)], col)
    s += R(12, 1098, 440, 176, "none", 8, col, w * 0.8)
    s += T(36, 1126, "新", 20, col) + T(36, 1246, "古", 20, col)
    s += L(36, 1146, 36, 1222, col, w * 0.8) + PG([(28, 1214), (44, 1214), (36, 1228)], col)
    # status column at the bottom right: signal and battery
    s += T(480, 1128, "電波", 20, col, "start")
    for i in range(4):
        h = 10 + i * 8
        s += R(540 + i * 16, 1140 - h, 10, h, col)
    s += T(480, 1180, "電池", 20, col, "start")
    s += R(540, 1166, 84, 28, "none", 4, col, w * 0.8) + R(624, 1174, 6, 12, col)
    for i in range(3):
        s += R(545 + i * 26, 1171, 22, 18, col)
    # the robot's name and mode stacked at the left of the corner, clear of the sample banner
    s += T(480, 1226, "DG-07", 22, col, "start", "bold", MONO)
    s += T(480, 1256, "遠隔操作", 18, col, "start")
    return s


def build():
    # frame1: the dark bands, the vignette of the lens and the two readout plates
    defs = (lgrad("topb", [(0, BACK, 0.92), (1, BACK, 0.70)]) + lgrad("botb", [(0, BACK, 0.70), (1, BACK, 0.92)]) +
            '<radialGradient id="vig" cx="360" cy="600" r="620" gradientUnits="userSpaceOnUse">'
            '<stop offset="0.62" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.55"/></radialGradient>')
    s = R(0, 0, 720, 1280, "url(#vig)")
    s += R(0, 0, 720, 124, "url(#topb)") + R(0, 1082, 720, 198, "url(#botb)")
    lcd = lgrad("lcd", [(0, "#f1fbf7"), (1, P["lcd"])])
    s += R(14, 14, 332, 98, "url(#lcd)", 8, "#0b2f28", 3)          # status readout, behind Text_Title / Text_Title2
    s += R(62, 1102, 386, 168, "url(#lcd)", 6, "#0b2f28", 3)        # code readout, behind Text1..Text4
    for k in range(4):
        y = 1106 + k * 40
        if k: s += L(70, y, 440, y, "#9fcabc", 1.5)
    svg("hud/frame1.svg", 720, 1280, s, "HUD frame 1 (not tinted): dark top and bottom bands, lens vignette, the pale status readout "
        "(behind Text_Title, Text_Title2) and the pale code readout (behind Text1..Text4)", defs + lcd)

    # frame2: a dark halo under the line art so the lines read on a bright room
    svg("hud/frame2.svg", 720, 1280, G(hud_lines("#000", 2.6), op=0.45, extra='filter="url(#hb)"'),
        "HUD frame 2 (not tinted): soft dark halo under the frame lines", blur("hb", 2.5))
    svg("hud/frame2_sub.svg", 720, 1280, hud_lines(P["white"]),
        "HUD frame 2 line art (frame2_sub, drawn white, tinted by the scene): corner brackets, scales, reticle, "
        "recording mark, code log frame with 新/古, signal and battery")

    # frame3: the filter that flickers while the camera starts
    defs = lgrad("f3", [(0, "#0f5a46"), (0.5, "#0a3b30"), (1, "#0f5a46")])
    s = R(0, 0, 720, 1280, "url(#f3)", op=0.78)
    import random
    rnd = random.Random(7)
    for i in range(46):
        y = rnd.uniform(0, 1280)
        h = rnd.choice([2, 3, 5, 8, 14])
        s += R(0, y, 720, h, rnd.choice(["#7dffc8", "#c8ffe9", "#2ad39a"]), op=rnd.uniform(0.12, 0.5))
    for i in range(260):
        x, y = rnd.uniform(0, 720), rnd.uniform(0, 1280)
        s += R(x, y, rnd.uniform(2, 10), 2, "#d9fff0", op=rnd.uniform(0.2, 0.7))
    s += T(360, 640, "SIGNAL", 64, "#c8ffe9", op=0.35, font=MONO)
    svg("hud/frame3_filter.svg", 720, 1280, s, "frame3: green interference filter flickered at boot, then hidden", defs)

    # scan lines over the whole screen
    s = scan(720, 1280, 4, 0.16)
    for y in (210, 530, 890, 1150):
        s += R(0, y, 720, 3, "#bfffe6", op=0.06)
    svg("hud/scanlines.svg", 720, 1280, s, "sousasenImg: scan lines over the camera picture (lets taps through)")

    # LenzMini: a black mask with a round lens opening; scaled up 20 times the opening clears the screen
    n = 2000
    c = n / 2
    r = 80
    s = PA(f"M0 0 H{n} V{n} H0 Z M{c - r} {c} A{r} {r} 0 1 0 {c + r} {c} A{r} {r} 0 1 0 {c - r} {c} Z", "#020605", extra='fill-rule="evenodd"')
    s += C(c, c, r + 8, "none", "#1d3b34", 16)
    s += C(c, c, r + 1, "none", "#7dffc8", 3)
    for i in range(8):   # aperture blade edges, so the turn can be seen
        a = 45 * i
        p1, p2 = polar(c, c, r + 2, a), polar(c, c, r + 34, a + 28)
        s += L(p1[0], p1[1], p2[0], p2[1], "#3e7c6c", 3)
    for i in range(48):
        p1, p2 = polar(c, c, r + 40, i * 7.5), polar(c, c, r + (54 if i % 6 == 0 else 46), i * 7.5)
        s += L(p1[0], p1[1], p2[0], p2[1], "#4dffcc", 2.5 if i % 6 == 0 else 1.5, op=0.8)
    s += C(c, c, r + 66, "none", "#2a5a4e", 2)
    for lab, a in [("F1.8", 0), ("∞", 90), ("3m", 180), ("1m", 270)]:
        p = polar(c, c, r + 84, a)
        s += T(p[0], p[1], lab, 14, "#4dffcc", font=MONO, op=0.8)
    svg("hud/lens_iris.svg", n, n, s, "LenzMini: lens mask (black, with a round opening of radius 80 and its rim); "
        "placed at (0, 100); at scale 20 the opening is larger than the screen")

    # connection box (Connecting), its text is Connecting_Text
    s = R(4, 4, 472, 142, "#020a08", 14, op=0.92) + R(4, 4, 472, 142, "none", 14, LIGHT, 3)
    s += R(14, 14, 452, 122, "none", 8, "#4dffcc", 2, op=0.6)
    for x in (22, 458):
        s += L(x, 40, x, 110, "#4dffcc", 4)
    svg("hud/connecting_box.svg", 480, 150, s, "Connecting: the connection message box (its text Connecting_Text is an engine text)")

    # sensor bar: base outline (not tinted) and the tinted fill
    s = R(2, 8, 416, 24, "none", 12, LIGHT, 2, op=0.9)
    for i in range(9):
        x = 42 + i * 42
        s += L(x, 2, x, 8, LIGHT, 2) + L(x, 32, x, 38, LIGHT, 2)
    s += L(210, 0, 210, 40, LIGHT, 2.5)
    svg("hud/sensor_bar.svg", 420, 40, s, "SensorBarSquare: the sensor bar's outline and scale (not tinted)")
    s = R(4, 10, 412, 20, P["white"], 10, op=0.55)
    for i in range(13):
        s += R(14 + i * 31, 14, 20, 12, P["white"], 3, op=0.9)
    svg("hud/sensor_bar_sub.svg", 420, 40, s, "SensorBar_sub: the sensor bar's fill (white, tinted)")
    s = PG([(20, 2), (38, 20), (20, 38), (2, 20)], "none", LIGHT, 2.5)
    svg("hud/sensor_dia.svg", 40, 40, s, "SensorDia: the moving marker's outline (not tinted)")
    s = PG([(20, 7), (33, 20), (20, 33), (7, 20)], P["white"]) + C(20, 20, 4, "#000", op=0.5)
    svg("hud/sensor_dia_sub.svg", 40, 40, s, "SensorDia_sub: the moving marker's fill (white, tinted)")

    # arrows: dark disc with a light outline (base), tinted chevron and ring (sub)
    chev = {"right": [(38, 26), (68, 50), (38, 74), (38, 62), (54, 50), (38, 38)],
            "left": [(62, 26), (32, 50), (62, 74), (62, 62), (46, 50), (62, 38)],
            "back": [(26, 38), (50, 68), (74, 38), (62, 38), (50, 53), (38, 38)]}
    for d, pts in chev.items():
        base = C(50, 50, 46, BACK, op=0.72) + C(50, 50, 45, "none", LIGHT, 2) + PG(pts, "none", LIGHT, 2.5)
        svg(f"hud/arrow_{d}.svg", 100, 100, base, f"Arrow{d.capitalize()}: dark disc and light outline (not tinted)")
        sub = C(50, 50, 40, "none", P["white"], 4) + PG(pts, P["white"])
        for a in (0, 90, 180, 270):
            p1, p2 = polar(50, 50, 44, a - 8), polar(50, 50, 44, a + 8)
            sub += PA(f"M{p1[0]:.1f} {p1[1]:.1f} A44 44 0 0 1 {p2[0]:.1f} {p2[1]:.1f}", "none", P["white"], 4)
        svg(f"hud/arrow_{d}_sub.svg", 100, 100, sub, f"Arrow{d.capitalize()}_sub: chevron and ring (white, tinted)")

    # exit button
    base = R(3, 3, 124, 80, BACK, 14, op=0.8) + R(3, 3, 124, 80, "none", 14, LIGHT, 2)
    base += T(65, 64, "接続終了", 19, LIGHT)
    base += PA("M52 22 A16 16 0 1 0 78 22", "none", LIGHT, 3.5) + L(65, 12, 65, 34, LIGHT, 3.5)
    svg("hud/exit_button.svg", 130, 86, base, "Button_Exit: dark plate, power mark and 接続終了 (not tinted)")
    sub = R(8, 8, 114, 70, "none", 10, P["white"], 3) + PA("M50 20 A18 18 0 1 0 80 20", "none", P["white"], 6) + L(65, 9, 65, 33, P["white"], 6)
    svg("hud/exit_button_sub.svg", 130, 86, sub, "Button_Exit_sub: frame and power mark (white, tinted)")

    # the clue album's camera and album buttons, beside the exit button and in its style
    icons = {"camera": album_art.camera(PEN, P["white"], P["white"]), "album": album_art.album(PEN, P["white"], BACK, P["white"])}
    for name, (w, h) in (("camera", CAMERA_BUTTON), ("album", ALBUM_BUTTON)):
        size = h - 8
        base = R(3, 3, w - 6, h - 6, BACK, 14, op=0.8) + R(3, 3, w - 6, h - 6, "none", 14, LIGHT, 2)
        svg(f"hud/button_{name}.svg", w, h, base, f"AlbumCameraButton / AlbumOpenButton: dark plate ({name}, not tinted)")
        sub = album_art.at(PEN, icons[name], (w - size) / 2, 4, size)
        svg(f"hud/button_{name}_sub.svg", w, h, sub, f"the {name} icon (white, tinted)")

    # letterbox bars of the cut-ins
    for name, edge in (("upper", 396), ("lower", 4)):
        s = R(0, 0, 760, 400, "#000")
        s += L(0, edge, 760, edge, "#1f7a66", 3)
        s += L(0, edge + (-10 if name == "upper" else 10), 760, edge + (-10 if name == "upper" else 10), "#0f3a31", 2)
        svg(f"hud/cutin_bar_{name}.svg", 760, 400, s, f"Black_{name.capitalize()}: letterbox bar (760x400, black, thin teal inner edge)")


if __name__ == "__main__":
    build()
