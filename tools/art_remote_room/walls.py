# The three walls of the tank room, lit and dark. Wall 0 (the tank) is seen at canvas X 720,
# wall 1 (the power panel) at X 0, wall 2 (the science box) at X -720.
from lib import *
from things import *

FLOOR = 862


def room_base(lit):
    d = lgrad("cw", [(0, "#a7afb3"), (1, "#8c9599")]) + lgrad("fl", [(0, "#5a6267"), (1, "#3d4448")])
    s = R(0, 0, 720, 1080, "url(#cw)")
    for x in (0, 180, 360, 540):
        s += R(x + 4, 120, 172, 360, "#9fa8ac", 3) + R(x + 4, 488, 172, 360, "#979fa4", 3)
        for bx, by in ((x + 14, 130), (x + 166, 130), (x + 14, 838), (x + 166, 838)):
            s += C(bx, by, 3, "#6f787d")
    s += R(0, 0, 720, 112, "#3b4247") + R(0, 96, 720, 22, "#2c3236")
    for x in (120, 360, 600):
        s += R(x - 70, 100, 140, 14, "#f7fbff" if lit else "#39424a", 4)
    if lit:
        s += '<g opacity="0.35">' + "".join(PG([(x - 70, 114), (x + 70, 114), (x + 150, 520), (x - 150, 520)], "#ffffff", op=0.12) for x in (120, 360, 600)) + '</g>'
    s += hatch(0, FLOOR - 16, 720, 16, "#1f2326", P["hazard"], 30, "hzf")
    s += R(0, FLOOR, 720, 1080 - FLOOR, "url(#fl)")
    for k in range(1, 5):
        y = FLOOR + k * 48
        s += L(0, y, 720, y, "#33393d", 2)
    for x in (90, 270, 450, 630):
        s += L(x, FLOOR, x - 30 if x < 360 else x + 30, 1080, "#33393d", 2)
    return d, s


def darken(extra_glow=""):
    """The room with its lights off: everything sinks into a dim blue-black; luminous paint stays."""
    return R(0, 0, 720, 1080, "#02070a", op=0.88) + R(0, 0, 720, 1080, "#0b2a2a", op=0.10) + extra_glow


def glow(body, id="gl"):
    """Luminous paint: the body over a blurred copy of itself (the blur filter is `id`)."""
    return G(body, extra=f'filter="url(#{id})"') + body


# ---------------------------------------------------------------- wall 0: the tank
GAUGE_X, GAUGE_Y, GAUGE_R = 138, (300, 480, 660), 58


def wall0(lit):
    d, s = room_base(lit)
    # pipes from the gauges into the tank
    for (key, pos), gy in zip(GAUGES, GAUGE_Y):
        col = P[MARKS[key][0]]
        s += R(190, gy - 9, 62, 18, "#1a1f22") + R(190, gy - 7, 62, 14, col)
    s += R(131, 200, 14, FLOOR - 200, "#5d666d") + R(134, 200, 5, FLOOR - 200, "#8f989f")
    for (key, pos), gy in zip(GAUGES, GAUGE_Y):
        s += gauge(GAUGE_X, gy, GAUGE_R, key, pos)
        s += R(44, gy - 72, 42, 42, "#f3f1e8", 6, "#1a1f22", 3) + mark(key, 65, gy - 51, 14)
    s += tank(250, 196, 270, 548, lit)
    # base housing with the lamp row and the panel lid
    s += R(205, 740, 360, 176, P["steel2"], 8, P["steeld"], 3)
    s += R(215, 748, 340, 44, "#3a4348", 6)
    for i, key in enumerate(LAMPS):
        s += lamp_mark(241 + i * 41.1, 770, 14, key, on=lit)
    s += PG([(300, 806), (470, 806), (456, 892), (286, 892)], "#47525a", P["steeld"], 3)
    s += PG([(310, 814), (462, 814), (450, 884), (298, 884)], "#5e6a72")
    s += T(380, 846, "TNK-03", 20, "#dfe5e8", font=MONO)
    s += star(440, 828, 9, P["green"], "#0d1114", 2)
    # name plate and warning at the right
    s += R(566, 212, 140, 90, "#f3f1e8", 6, "#1a1f22", 3) + T(636, 240, "TNK-03", 24, P["ink"], font=MONO) + T(636, 276, "第3水槽", 22, P["ink"])
    s += R(566, 330, 140, 120, P["hazard"], 6, "#1a1f22", 3) + PG([(636, 348), (676, 420), (596, 420)], "#1a1f22") + PG([(636, 362), (664, 412), (608, 412)], P["hazard"])
    s += T(636, 400, "!", 30, "#1a1f22") + T(636, 436, "培養中", 18, "#1a1f22")
    s += R(600, 480, 14, FLOOR - 480, "#5d666d") + R(560, 600, 60, 14, "#5d666d") + R(548, 592, 14, 30, "#5d666d")
    if not lit:
        g = ""
        for (key, pos), gy in zip(GAUGES, GAUGE_Y):
            g += gauge(GAUGE_X, gy, GAUGE_R, key, pos, glow=True)
            col = P[MARKS[key][0]]
            g += mark(key, 65, gy - 51, 14, col, 1)
        g += R(256, 238, 258, 500, "#1e8f86", op=0.16) + E(385, 520, 110, 200, "#2bd1c0", op=0.10)
        g += C(470, 900, 4, "#7dffc8")
        s += darken(glow(g, id="gl"))
        d += blur("gl", 5)
    svg(f"walls/wall0_{'lit' if lit else 'dark'}.svg", 720, 1080, s,
        f"wall 0 {'lit' if lit else 'dark'}: the tank TNK-03, three gauges (red ▲, blue ●, yellow ■) on the left, "
        + ("the eight status lamps on the base" if lit else "only the gauges' luminous dials and the tank's faint glow show"), d)
    if lit:
        spot("Wall 0", "OnClick_Panel0_TankPanelBody", "`PanelParent.OnClick_Panel0_TankPanelBody()` (the tank's base; needs the power)", 205, 740, 360, 170)


# ---------------------------------------------------------------- wall 1: the power panel
def power_cabinet_small(x, y, lit):
    s = R(x + 8, y + 10, 320, 400, "#000", 10, op=0.3)
    s += R(x, y, 320, 400, "#6d787e", 10, "#2f373b", 4) + R(x + 12, y + 12, 296, 376, "#56626a", 6)
    for k, (key, pos) in enumerate(GAUGES):
        kx = x + 66 + k * 94
        s += knob(kx, y + 110, 30, pos if lit else 7)
        s += mark(key, kx, y + 56, 11)
    s += C(x + 110, y + 270, 56, "#1f2529") + fan_blades_at(x + 110, y + 270, 48, "#7f8b92", "#2b3338", FAN_ANGLE if lit else 0, "#9bf5d2")
    s += R(x + 240, y + 200, 40, 150, "#2b3338", 6) + R(x + 252, y + 190, 16, 80, "#c9ced1", 6) + C(x + 260, y + 188, 14, P["red"])
    s += C(x + 220, y + 36, 12, "#3a1a1a" if lit else P["red"]) + C(x + 260, y + 36, 12, P["green"] if lit else "#1c3a22")
    return s


def wall1(lit):
    d, s = room_base(lit)
    # door at the left with an emergency exit sign
    s += R(36, 320, 150, FLOOR - 320, "#6a7479", 4, "#2f373b", 4) + R(52, 350, 118, 90, "#2a3338", 3) + R(58, 356, 106, 78, "#3d4a52", 2)
    s += R(156, 600, 18, 50, "#2f373b", 4) + hatch(36, 700, 150, 26, "#1f2326", P["hazard"], 26, "hzd")
    s += R(50, 256, 122, 48, "#1e8a4a", 6) + T(111, 280, "非常口", 22, "#ffffff")
    # cable trays to the ceiling
    for x in (262, 460):
        s += R(x - 9, 112, 18, 178, "#4b555b") + R(x - 4, 112, 5, 178, "#7b868c")
    s += R(220, 230, 280, 44, "#2f373b", 6) + T(360, 252, "非常用電源", 26, "#d8ffe9" if not lit else "#ffffff")
    s += power_cabinet_small(200, 292, lit)
    # crates and a drum at the right
    s += R(560, 640, 130, 110, "#8b6b43", 4, "#4a371f", 3) + R(572, 520, 110, 120, "#977650", 4, "#4a371f", 3)
    for (cx, cy, w, h) in ((560, 640, 130, 110), (572, 520, 110, 120)):
        s += L(cx + 8, cy + 8, cx + w - 8, cy + h - 8, "#4a371f", 4) + L(cx + w - 8, cy + 8, cx + 8, cy + h - 8, "#4a371f", 4)
    s += R(590, 750, 90, 112, "#3c6f9c", 8, "#1f3a52", 3) + R(590, 780, 90, 8, "#1f3a52") + R(590, 825, 90, 8, "#1f3a52")
    if not lit:
        g = T(360, 252, "非常用電源", 26, "#c8ffe4") + C(420, 328, 16, P["red"], op=0.9) + C(420, 328, 30, P["red"], op=0.35)
        g += R(54, 260, 114, 40, "#2bd97a", 6, op=0.55) + T(111, 280, "非常口", 22, "#e8fff0")
        s += darken(glow(g, id="gl"))
        d += blur("gl", 5)
    svg(f"walls/wall1_{'lit' if lit else 'dark'}.svg", 720, 1080, s,
        f"wall 1 {'lit' if lit else 'dark'}: the emergency power panel (非常用電源), a door with an exit sign, crates"
        + ("" if lit else "; only the sign, the panel's red lamp and the exit sign glow"), d)
    if lit:
        spot("Wall 1", "OnClick_Panel1_PowerPanel", "`PanelParent.OnClick_Panel1_PowerPanel()`", 196, 226, 328, 470)


# ---------------------------------------------------------------- wall 2: the science box
BOX = (372, 520, 236, 180)


def board_small(x, y, w, h):
    s = R(x, y, w, h, "#6b4b2a", 8) + R(x + 10, y + 10, w - 20, h - 20, P["cork"])
    s += R(x + 24, y + 26, 120, 140, "#fbfaf4", 2) + R(x + 34, y + 40, 100, 12, P["ink"], op=0.8)
    for i, key in enumerate(PAD_MAP):
        cx, cy = x + 48 + (i % 3) * 36, y + 78 + (i // 3) * 30
        s += R(cx - 14, cy - 12, 28, 24, "#e7ecee", 2, "#444", 1)
        s += mark(key, cx, cy, 8, "#222", 1) if key else L(cx - 6, cy - 6, cx + 6, cy + 6, "#999", 2) + L(cx + 6, cy - 6, cx - 6, cy + 6, "#999", 2)
    s += R(x + 160, y + 30, 84, 110, "#fff3a8", 2) + "".join(R(x + 168, y + 46 + k * 16, 66, 6, "#8a8040") for k in range(5))
    s += R(x + 40, y + 190, 190, 108, "#ffffff", 2)
    for k, key in enumerate(("tri", "star", "circ")):
        s += mark(key, x + 62, y + 214 + k * 30, 9, "#222", 1) + R(x + 80, y + 210 + k * 30, 120, 8, P[MARKS[key][0]])
    for px, py in ((x + 84, y + 30), (x + 202, y + 34), (x + 134, y + 194)):
        s += C(px, py, 5, P["red"])
    return s


def wall2(lit):
    d, s = room_base(lit)
    s += board_small(34, 220, 272, 330)
    # bench and box
    s += R(330, 700, 370, 24, "#5d666d", 4) + R(340, 724, 16, FLOOR - 724, "#3c4347") + R(674, 724, 16, FLOOR - 724, "#3c4347")
    s += R(350, 800, 330, 12, "#3c4347")
    # pipes rising from the box
    gx = 490
    red, _ = pipe_path(420, 470, 112, RED_JOGS, 30, P["red"], foot=50)
    green, _ = pipe_path(gx, 470, 112, GREEN_JOGS, 30, P["green"], arrows=True, foot=50)
    blue, _ = pipe_path(560, 470, 112, "", 30, P["blue"], foot=50)
    s += red + blue + green
    for x, key in ((420, "tri"), (gx, "star"), (560, "circ")):
        s += R(x - 19, 478, 38, 34, "#f3f1e8", 4, "#1a1f22", 2) + mark(key, x, 495, 12)
    s += science_box(*BOX)
    # exhaust fan at the top right
    fx, fy, fr = 650, 230, 56
    s += R(fx - fr - 10, fy - fr - 10, 2 * fr + 20, 2 * fr + 20, "#3b4247", 10) + C(fx, fy, fr + 2, "#1c2226")
    if lit:
        s += C(fx, fy, fr - 4, "#6b777e", op=0.55) + C(fx, fy, fr - 16, "#86939a", op=0.5) + C(fx, fy, fr * 0.24, "#2b3338")
        for k in range(3):
            s += PA(f"M{fx - fr + 10 + k * 6} {fy} A{fr - 12 - k * 6} {fr - 12 - k * 6} 0 0 1 {fx} {fy - fr + 10 + k * 6}", "none", "#c7d0d4", 2, op=0.6)
    else:
        s += fan_blades_at(fx, fy, fr - 4, "#7f8b92", "#2b3338", FAN_ANGLE, "#9bf5d2")
    for k in range(-3, 4):
        s += L(fx - fr + 4, fy + k * 16, fx + fr - 4, fy + k * 16, "#555f65", 1.5, op=0.8)
    s += T(fx, fy + fr + 26, "排気ファン", 18, "#1d2327" if lit else "#101418")
    if not lit:
        g = ""
        p1, p2 = polar(fx, fy, (fr - 4) * 0.3, FAN_ANGLE), polar(fx, fy, (fr - 4) * 0.9, FAN_ANGLE)
        g += L(p1[0], p1[1], p2[0], p2[1], "#c8ffe4", (fr - 4) * 0.14) + C(fx, fy, 4, "#7dffc8", op=0.6)
        g += T(fx, fy + fr + 26, "排気ファン", 18, "#bff7de", op=0.85)
        s += darken(glow(g, id="gl"))
        d += blur("gl", 5)
    svg(f"walls/wall2_{'lit' if lit else 'dark'}.svg", 720, 1080, s,
        f"wall 2 {'lit' if lit else 'dark'}: notice board, sample box on a bench with three pipes (red ▲, green ★, blue ●) rising from it, exhaust fan"
        + (" (running)" if lit else "; only the stopped fan's luminous blade and its label glow"), d)
    if lit:
        spot("Wall 2", "OnCLick_Panel2_HintBoard", "`PanelParent.OnCLick_Panel2_HintBoard()` (needs the power)", 34, 220, 272, 330)
        spot("Wall 2", "OnCLick_Panel2_SciBox", "`PanelParent.OnCLick_Panel2_SciBox()` (needs the power)", 360, 470, 260, 240)


def build():
    for lit in (False, True):
        wall0(lit); wall1(lit); wall2(lit)


if __name__ == "__main__":
    build()
