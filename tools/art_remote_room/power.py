# The power panel close-up (Panel1_PowerPanel): the panel picture, its light layers, the
# eight knob faces, the fan disk, the lever, the lamps and the indicators.
from lib import *
from things import *
import walls

KNOB_X = (140, 320, 500)     # picture x of the three main buttons
KNOB_Y = 566
KNOB_R = 42
DISK = (200, 786, 80)        # picture centre and radius of the fan disk
LEVER = (592, 770)           # picture centre of the lever slot
LAMP_RED, LAMP_GREEN = (560, 440), (622, 440)
PANEL = (40, 400, 640, 480)  # inside the letterbox window of the cut-ins (picture y 391..886)


def surroundings(lit):
    d, s = walls.room_base(lit)
    for x in (200, 520):
        s += R(x - 10, 112, 20, 290, "#4b555b") + R(x - 4, 112, 6, 290, "#7b868c")
    s += R(150, 300, 420, 62, "#2f373b", 8) + T(360, 331, "非常用電源", 34, "#ffffff")
    return d, s


def panel_face(lit):
    x, y, w, h = PANEL
    face, ink, sub = ("#7b878d", "#12181b", "#5f6b72") if lit else ("#2a343a", "#bff7de", "#1d252a")
    s = R(x + 10, y + 14, w, h, "#000", 16, op=0.35)
    s += R(x, y, w, h, "#3c464c" if not lit else "#5b666c", 16, "#161c20", 5) + R(x + 14, y + 14, w - 28, h - 28, face, 10)
    for bx, by in ((x + 26, y + 26), (x + w - 26, y + 26), (x + 26, y + h - 26), (x + w - 26, y + h - 26)):
        s += C(bx, by, 6, "#161c20")
    s += R(x + 30, y + 20, 400, 44, sub, 6) + T(x + 48, y + 42, "非常用電源パネル", 26, ink, "start")
    for lx, ly in (LAMP_RED, LAMP_GREEN):
        s += C(lx, ly, 24, "#161c20") + C(lx, ly, 18, "#3a2020" if (lx, ly) == LAMP_RED else "#1d3a24")
    s += T(LAMP_RED[0], 476, "停止", 15, ink) + T(LAMP_GREEN[0], 476, "通電", 15, ink)
    for k, ((key, pos), kx) in enumerate(zip(GAUGES, KNOB_X)):
        s += C(kx, KNOB_Y, KNOB_R + 8, sub)
        s += ticks(kx, KNOB_Y, KNOB_R + 8, KNOB_R + 14, ink, 3, 8)
        s += digit_ring(kx, KNOB_Y, KNOB_R + 26, 22, ink)
        s += R(kx - 40, 654, 48, 42, "#f3f1e8", 6, "#161c20", 3) + mark(key, kx - 16, 675, 14)
        s += C(kx + 28, 675, 12, "#161c20") + C(kx + 28, 675, 8, "#3b3320")
    cx, cy, r = DISK
    s += C(cx, cy, r + 10, sub) + ticks(cx, cy, r + 2, r + 9, ink, 3, 8)
    s += T(cx + r + 22, cy - 52, "排気", 20, ink, "start") + T(cx + r + 22, cy - 26, "ファン", 20, ink, "start")
    # a voltmeter between the disk and the lever
    mx, my = 420, 800
    s += R(mx - 64, my - 60, 128, 110, "#161c20", 8) + R(mx - 56, my - 52, 112, 90, "#e9ecd9" if lit else "#1b2a22", 4)
    for k in range(7):
        a, b = polar(mx, my + 22, 56, -60 + k * 20), polar(mx, my + 22, 64 if k % 3 == 0 else 60, -60 + k * 20)
        s += L(a[0], a[1], b[0], b[1], ink if lit else "#6fbf9f", 2)
    s += T(mx, my + 54, "電圧", 15, ink)
    lx, ly = LEVER
    s += R(lx - 38, ly - 88, 76, 176, "#161c20", 10) + R(lx - 10, ly - 76, 20, 152, "#05080a", 8)
    return s


def lever(down, lit=False):
    """The lever in its slot, seen in a 100x200 picture (the slot drawn too, so the two pictures cover each other)."""
    s = R(12, 12, 76, 176, "#161c20", 10) + R(40, 24, 20, 152, "#05080a", 8)
    hy = 150 if down else 50
    s += R(44, 100 if not down else 56, 12, 50, "#8e999f", 4)
    s += R(24, hy - 22, 52, 44, "#c9ced1", 10, "#2f373b", 3) + C(50, hy, 13, P["red"], "#4a1410", 2)
    return s


def build():
    # Base2: the panel as the camera sees it in the dark (its own luminous markings)
    d, s = surroundings(False)
    s += walls.darken(walls.glow(T(360, 331, "非常用電源", 34, "#c8ffe4"), id="gl"))
    d += blur("gl", 5)
    s += panel_face(False)
    s += G(lever(False), f"translate({LEVER[0] - 50} {LEVER[1] - 100})")
    svg("closeups/power_base2.svg", 720, 1080, s, "Panel1_PowerPanel, ImagePowerPanel_Base2: the emergency power panel in the dark "
        "(luminous digit rings and labels, lamps unlit, lever up); knobs, disk, lamps and indicators are separate pictures", d)
    x, y, w, h = PANEL
    # Base1: the panel's edge light and title strip come on
    d1 = blur("b1", 8)
    s = G(R(x + 2, y + 2, w - 4, h - 4, "none", 14, "#7dffc8", 8), extra='filter="url(#b1)"') + R(x + 2, y + 2, w - 4, h - 4, "none", 14, "#b8ffe4", 3)
    s += R(x + 30, y + 20, 400, 44, "#dffcef", 6) + T(x + 48, y + 42, "非常用電源パネル", 26, "#0d3b30", "start")
    s += R(420 - 56, 800 - 52, 112, 90, "#e9f7e0", 4, op=0.9)
    svg("closeups/power_base1.svg", 720, 1080, s, "ImagePowerPanel_Base1: first light layer (panel edge light, title strip, meter backlight); "
        "alpha 0 at start", d1)
    # Base3: the ceiling lights and the wall above the panel
    d3, s3 = surroundings(True)
    s = f'<clipPath id="up"><rect x="0" y="0" width="720" height="{y}"/></clipPath>' + G(s3, extra='clip-path="url(#up)"')
    svg("closeups/power_base3.svg", 720, 1080, s, "ImagePowerPanel_Base3: second light layer: the lit wall above the panel; alpha 0 at start", d3)
    # Base4: the lit room round the panel
    d4, s4 = surroundings(True)
    s = (f'<clipPath id="rim"><path d="M0 {y} H720 V1080 H0 Z M{x} {y} V{y + h} H{x + w} V{y} Z" clip-rule="evenodd"/></clipPath>'
         + G(s4, extra='clip-path="url(#rim)"'))
    svg("closeups/power_base4.svg", 720, 1080, s, "ImagePowerPanel_Base4: third light layer: the lit room round the panel; alpha 0 at start", d4)
    # Base5: the whole close-up lit, the panel on (also the restored look after a reload)
    d5, s = surroundings(True)
    s += panel_face(True)
    for (key, pos), kx in zip(GAUGES, KNOB_X):
        s += knob(kx, KNOB_Y, KNOB_R, pos)
        s += C(kx + 28, 675, 8, "#7dffa0")
    cx, cy, r = DISK
    s += C(cx, cy, r, "#1f2529") + fan_blades_at(cx, cy, r - 6, "#9aa6ad", "#2b3338", FAN_ANGLE, "#9bf5d2")
    s += C(LAMP_GREEN[0], LAMP_GREEN[1], 18, "#3dff6e") + C(LAMP_GREEN[0], LAMP_GREEN[1], 9, "#d8ffe0")
    mx, my = 420, 800
    n1, n2 = polar(mx, my + 22, 8, 40), polar(mx, my + 22, 54, 40)
    s += L(n1[0], n1[1], n2[0], n2[1], "#c0392b", 3) + T(mx, my - 36, "100V", 14, "#12181b")
    s += G(lever(False, True), f"translate({LEVER[0] - 50} {LEVER[1] - 100})")
    svg("closeups/power_base5.svg", 720, 1080, s, "ImagePowerPanel_Base5: the close-up with the power on (green lamp, knobs and fan at their set places); "
        "alpha 0 at start, alpha 1 when the power is on", d5)

    # knob faces Rot_Button0..7 and Rot_Button_All (120x120, centred on the knob)
    for p in range(8):
        svg(f"parts/knob_{p}.svg", 120, 120, knob(60, 60, KNOB_R, p), f"Rot_Button{p}: main button with its pointer at {p}")
    svg("parts/knob_all.svg", 120, 120, knob(60, 60, KNOB_R, None, True), "Rot_Button_All: main button while the lever is down (ring lit, no pointer)")
    # fan disk
    s = C(90, 90, 82, "#0d1114") + C(90, 90, 78, "#1f2529") + fan_blades_at(90, 90, 72, "#7f8b92", "#2b3338", 0, "#9bf5d2")
    s += C(90, 90, 78, "none", "#3b464c", 3)
    svg("parts/fan_disk.svg", 180, 180, s, "Disk1: the fan disk; its luminous blade points up at angle 0 and turns clockwise with the angle")
    svg("parts/lever_on.svg", 100, 200, lever(True), "Lebber_ON: the lever pulled down (covers the raised lever of the panel picture)")
    # lamps and indicators
    svg("parts/lamp_red.svg", 50, 50, C(25, 25, 19, "#ff3b30") + C(25, 25, 11, "#ffb0a8") + C(19, 18, 4, "#fff"), "Lamp_Red: the red lamp lit")
    svg("parts/lamp_green.svg", 50, 50, C(25, 25, 19, "#3dff6e") + C(25, 25, 11, "#d8ffe0") + C(19, 18, 4, "#fff"), "Lamp_Green: the green lamp lit")
    svg("parts/knob_indicator.svg", 30, 30, C(15, 15, 9, "#ffcc33") + C(15, 15, 4, "#fff6c8"), "PowerPanelButton1..3: a knob's amber indicator")

    V = "Panel1_PowerPanel"
    for n, kx in enumerate(KNOB_X, 1):
        part(V, f"MainButton{n}", f"parts/knob_7.svg (sprites knob_0 … knob_7 = Rot_Button0 … 7, knob_all = Rot_Button_All); button `PowerPanelManager.OnclickImageChange({n})`",
             kx - 60, KNOB_Y - 60, 120, 120, "starts with knob_7, so the picture matches counter 0")
        part(V, f"PowerPanelButton{n}", "parts/knob_indicator.svg", kx + 28 - 15, 675 - 15, 30, 30, "hidden at start")
    cx, cy, r = DISK
    part(V, "Disk1", "parts/fan_disk.svg; button `PowerPanelManager.RotateDisk()`", cx - 90, cy - 90, 180, 180, "rotation 0 at start")
    spot(V, "OnClick_Lebber", "`PowerPanelManager.OnClick_Lebber()` (the lever)", LEVER[0] - 60, LEVER[1] - 100, 120, 200)
    part(V, "Lebber_ON", "parts/lever_on.svg", LEVER[0] - 50, LEVER[1] - 100, 100, 200, "hidden at start; below the lever's spot")
    part(V, "Lamp_Red", "parts/lamp_red.svg", LAMP_RED[0] - 25, LAMP_RED[1] - 25, 50, 50, "shown at start")
    part(V, "Lamp_Green", "parts/lamp_green.svg", LAMP_GREEN[0] - 25, LAMP_GREEN[1] - 25, 50, 50, "hidden at start")
    for k in (1, 3, 4, 5):
        part(V, f"ImagePowerPanel_Base{k}", f"closeups/power_base{k}.svg", 0, 0, 720, 1080, "alpha 0 at start; lets taps through")


if __name__ == "__main__":
    build()
