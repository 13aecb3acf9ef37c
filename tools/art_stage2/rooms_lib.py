"""What the pictures of Stage 2's rooms share: the folder they go to, the facility's colours
(the interface's steel, teal and amber), the room tones, and the things that appear both in
a wide view and in their close-up, each drawn once around its own centre so that the wall
shows it small and the close-up large with the same marks.

A thing is a function returning (defs, body) drawn around (0, 0) in view units (y down as
in SVG); `place` puts it at a view position with a scale."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
from content_lib import svg as _svg  # noqa: E402
from content_lib import room  # noqa: E402
from content_lib.svg import R, C, E, L, PA, PG, PL, T, G, FONT, MONO, lgrad, rgrad, blur, shape, star, poly  # noqa
from rooms_layout import *  # noqa: F401,F403,E402

ART = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art", "stage2"))
WRITER = _svg.Writer(ART)

P = dict(
    steel="#b9c1c7", steel2="#8f989f", steel3="#dde2e5", steeld="#5d666d", gun="#3a4249", gund="#22282d",
    panel="#1d2536", panel2="#27324a", edge="#5b6478", hud="#4dffcc", cyan="#3fd0e0", glow="#b8ffe4",
    red="#e0463c", redd="#8e231d", blue="#3b82e0", blued="#1d4c8c", orange="#f08a24", oranged="#9a4f0c",
    yellow="#f2c230", green="#34a853", greend="#1d6b33", purple="#9b59d0", white="#ffffff", paper="#f4f1e6",
    paper2="#e4dcc6", black="#111418", ink="#1d2327", amber="#e8a45c", wood="#9a6b3f", wood2="#7a512c",
    glass="#bfe6ee", liquid="#2fb6d8", liquid2="#1a7fa6", sand="#e9d3a0", sea="#3aa3c9", sky="#9fd8f0",
    white2="#e9eef1", white3="#c9d1d6",
)
# colour and shape pairs of the facility's marks: a colour never comes without its shape
MARK = {"▲": ("red", "triangle"), "●": ("blue", "circle"), "■": ("green", "square"), "◆": ("yellow", "diamond"),
        "★": ("purple", "star"), "○": ("red", "ring"), "△": ("green", "triangle"), "✕": ("blue", "cross"),
        "✦": ("cyan", "star"), "▼": ("orange", "triangle"), "✚": ("purple", "cross")}

TANK = room.Tone(wall="#7f8c97", floor="#39424b", ceiling="#56626c", trim="#2b333b", light="#e8fbff", shade="#0b1116")
HALL = room.Tone(wall="#8a949c", floor="#3d454c", ceiling="#5d676f", trim="#2d353c", light="#f1f8ff", shade="#0c1014")
STORE = room.Tone(wall="#8b8a80", floor="#48463f", ceiling="#5f5d55", trim="#2f2e29", light="#fff6e2", shade="#12110d")
LABO = room.Tone(wall="#d7e0e4", floor="#9aa7ad", ceiling="#e6edf0", trim="#7d8a91", light="#ffffff", shade="#4b5a62")


def svg(name, body, desc="", defs="", w=720, h=1080):
    return WRITER.svg(name, w, h, body, desc, defs)


def pic(x, y):
    """View coordinates to picture coordinates (a 720x1080 view picture)."""
    return x + 360, 640 - y


def place(thing, x, y, s=1.0, **kw):
    """A thing at view position (x, y), scaled by s. Returns (defs, body)."""
    d, b = thing(**kw)
    px, py = pic(x, y)
    return d, G(b, f"translate({px:g},{py:g}) scale({s:g})")


def mark(sym, cx, cy, r, outline="#10161a", sw=None, op=None):
    col, kind = MARK[sym]
    return shape(kind, cx, cy, r, P[col], outline, sw if sw is not None else max(1.5, r * 0.14), op)


def goggle_mark(cx, cy, s=1.0, op=0.9):
    """The printed goggle pictogram on everything the goggle reveals."""
    w, h = 64 * s, 30 * s
    b = R(cx - w / 2, cy - h / 2, w, h, "#f4f7f8", h / 2, "#1b2430", 2.5 * s, op=op)
    b += C(cx - w * 0.22, cy, h * 0.32, "#3fd0e0", "#1b2430", 2 * s) + C(cx + w * 0.22, cy, h * 0.32, "#3fd0e0", "#1b2430", 2 * s)
    return b


def screw(cx, cy, r=14):
    """The facility's odd screws: a star-shaped head."""
    return (C(cx, cy, r, "#c6ccd1", "#4b535a", 2) + star(cx, cy, r * 0.62, "#3a4249")
            + C(cx - r * 0.35, cy - r * 0.4, r * 0.22, "#ffffff", op=0.6))


def plate(cx, cy, w, h, label, size=None, fill="#eef1f2", ink="#1d2327", font=FONT):
    return R(cx - w / 2, cy - h / 2, w, h, fill, 5, "#1b2430", 2) + T(cx, cy, label, size or h * 0.6, ink, font=font)


def metal(id, x, y, w, h, c1="#c3cbd1", c2="#7e878e", rx=8, st="#2a3138", sw=3):
    d = lgrad(id, [(0, c1), (1, c2)])
    return d, R(x, y, w, h, f"url(#{id})", rx, st, sw)


def lamp_glow(id, cx, cy, r, colour, op=0.7):
    return room.glow(id, cx, cy, r, r, colour, op)


# ---------------------------------------------------------------- things (drawn around 0, 0)

def robot(lit_lens=True):
    """The service robot: a round head with one big lens on a tall body."""
    d = (lgrad("rb_b", [(0, "#e2e6e9"), (1, "#8d979e")], x2=1, y2=0) + rgrad("rb_l", [(0, "#8fe9ff"), (0.5, "#1b6f8c"), (1, "#0b1d27")])
         + blur("rb_g", 6))
    b = E(0, 330, 150, 22, "#000", op=0.35, extra='filter="url(#rb_g)"')
    b += R(-70, 150, 50, 170, "#59636b", 12, "#2a3138", 3) + R(20, 150, 50, 170, "#59636b", 12, "#2a3138", 3)
    b += R(-90, 300, 90, 30, "#3a4249", 10) + R(10, 300, 90, 30, "#3a4249", 10)
    b += R(-110, -70, 220, 240, "url(#rb_b)", 40, "#2a3138", 4)
    b += R(-70, -20, 140, 90, "#27324a", 12, "#10151a", 3)
    for i in range(4):
        b += R(-55 + i * 30, 10, 20, 30, "#4dffcc" if i == 1 else "#2b3c4f", 4)
    b += R(-160, -50, 44, 170, "#9aa3aa", 20, "#2a3138", 3) + R(116, -50, 44, 170, "#9aa3aa", 20, "#2a3138", 3)
    b += R(-70, -110, 140, 50, "#6b757d", 10, "#2a3138", 3)
    b += C(0, -230, 125, "url(#rb_b)", "#2a3138", 4)
    b += C(0, -230, 78, "#1d2536", "#10151a", 5) + C(0, -230, 62, "url(#rb_l)")
    if lit_lens:
        b += C(0, -230, 26, "#3b82e0", op=0.8)
    b += E(-24, -258, 18, 11, "#ffffff", op=0.55)
    b += R(-20, -372, 40, 22, "#6b757d", 6) + C(0, -384, 12, "#e0463c", "#2a3138", 2)
    b += T(0, 130, "SR-12", 22, "#2a3138", font=MONO)
    return d, b


def blue_panel(open_=False):
    """The blue panel: a blue steel box with four keys (drawn with the keys for the wide view)."""
    d = lgrad("bp_g", [(0, "#4b8fe8"), (1, "#1d4c8c")])
    b = R(-260, -320, 520, 640, "#2a3138", 24) + R(-245, -305, 490, 610, "url(#bp_g)", 18, "#10151a", 4)
    b += T(0, -255, "BLUE PANEL", 34, "#e9f2ff", font=MONO)
    if open_:
        b += R(-210, -200, 420, 460, "#0e1a2b", 12, "#10151a", 3) + R(-200, -60, 400, 200, "#1a2a40", 8)
    else:
        for (x, y), sym in zip(BLUE_KEYS, "▲●■✓"):
            b += key_face(x, 100 - y, 170, sym, "#dfe9f7")
    return d, b


def key_face(cx, cy, size, sym, face="#e8edf1", press=False):
    """A square push key with its symbol."""
    h = size / 2 - 6
    b = R(cx - h - 4, cy - h, 2 * h + 8, 2 * h + 12, "#10151a", 18)
    b += R(cx - h, cy - h, 2 * h, 2 * h, face, 16, "#2a3138", 3)
    b += R(cx - h + 8, cy - h + 6, 2 * h - 16, 14, "#ffffff", 7, op=0.5)
    if sym == "✓":
        b += PL([(cx - h * 0.45, cy), (cx - h * 0.1, cy + h * 0.38), (cx + h * 0.5, cy - h * 0.4)], "#1d6b33", h * 0.2)
    elif sym in MARK:
        b += mark(sym, cx, cy + 2, h * 0.52)
    else:
        b += T(cx, cy, sym, h * 0.9, "#1d2327", font=MONO)
    return b


def white_panel():
    b = R(-230, -320, 460, 640, "#f1f4f6", 18, "#8f989f", 4) + R(-210, -300, 420, 600, "#e6eaed", 12)
    b += goggle_mark(150, -250, 1.3)
    b += L(-200, 280, 200, 280, "#c9d1d6", 3)
    return "", b


def orange_panel(open_=False):
    d = lgrad("op_g", [(0, "#f6a24a"), (1, "#b65f12")])
    b = R(-330, -300, 660, 600, "#2a3138", 24) + R(-315, -285, 630, 570, "url(#op_g)", 18, "#10151a", 4)
    if open_:
        b += R(-270, -230, 540, 420, "#2a1708", 12, "#10151a", 3)
    else:
        for (x, y), letter in zip(ORANGE_WHEELS, ORANGE_LETTERS):
            b += plate(x, 100 - y - 100, 70, 44, letter, 32)
            b += R(x - 48, 100 - y - 66, 96, 132, "#2a1708", 10) + R(x - 42, 100 - y - 60, 84, 120, "#f7efe3", 8)
            b += T(x, 100 - y, "-", 60, "#3a2510", font=MONO)
        x, y, w, h = ORANGE_JUDGE
        b += R(x - w / 2, 100 - y - h / 2, w, h, "#7a3c0c", 20, "#10151a", 3) + T(x, 100 - y, "判定", 44, "#fff3e3")
    return d, b


def tank(letter, level, i):
    """One tall glass tank with its letter plate and a 1-5 scale."""
    d = lgrad(f"tk_g{i}", [(0, "#d7f3f8", 0.55), (0.5, "#8fd3e0", 0.25), (1, "#d7f3f8", 0.55)], x2=1, y2=0)
    d += lgrad(f"tk_l{i}", [(0, "#6fe0f0", 0.85), (1, "#1a7fa6", 0.9)])
    top, bot = -260, 230
    b = R(-52, bot, 104, 40, "#3a4249", 6, "#10151a", 2) + R(-46, top - 26, 92, 28, "#5d666d", 6, "#10151a", 2)
    step = (bot - top - 20) / 5
    liq = bot - level * step
    b += R(-44, liq, 88, bot - liq, f"url(#tk_l{i})")
    b += E(0, liq, 44, 6, "#b8f6ff", op=0.7)
    b += R(-44, top, 88, bot - top, f"url(#tk_g{i})", 4, "#5d7a84", 2)
    for k in range(1, 6):
        y = bot - k * step
        b += L(30, y, 44, y, "#10151a", 3) + T(54, y, str(k), 18, "#e9f6f8", anchor="start", font=MONO)
    b += R(-10, top + 8, 8, bot - top - 20, "#ffffff", 4, op=0.45)
    b += plate(0, bot + 20, 56, 30, letter, 24, fill="#f2c230")
    return d, b


def tanks():
    d, b = "", room.glow("tk_floor", 0, 290, 330, 40, "#3fd0e0", 0.35)[1]
    d += room.glow("tk_floor", 0, 0, 1, 1, "#000")[0]
    for i, letter in enumerate(TANKS):
        dd, bb = tank(letter, TANK_LEVELS[letter], i)
        d += dd
        b += G(bb, f"translate({-300 + 120 * i},0)")
    return d, b


def hint_case():
    b = R(-210, -290, 420, 580, "#3a4249", 14, "#10151a", 3) + R(-190, -270, 380, 540, "#1b2430", 8)
    b += R(-160, -240, 320, 440, "#f4f1e6", 4) + T(0, -200, "ドア制御盤", 30, "#1d2327")
    for k in range(6):
        b += L(-130, -140 + k * 50, 130, -140 + k * 50, "#b8b3a4", 3)
    b += R(-190, -270, 380, 540, "#bfe6ee", 8, op=0.22) + PG([(-190, -270), (-60, -270), (-190, 60)], "#ffffff", op=0.12)
    b += T(0, 240, "MANUAL", 26, "#dfe5e8", font=MONO)
    return "", b


def tank_door_closed():
    """The tank room door seen from the room: two steel halves in a frame, the hall sign."""
    d = lgrad("td_g", [(0, "#aeb8bf"), (1, "#6b757d")], x2=1, y2=0)
    b = R(-160, -280, 320, 560, "#2a3138", 10)
    b += R(-150, -270, 149, 540, "url(#td_g)", 4, "#10151a", 2) + R(1, -270, 149, 540, "url(#td_g)", 4, "#10151a", 2)
    b += R(-118, -120, 16, 120, "#3a4249", 6) + R(102, -120, 16, 120, "#3a4249", 6)
    b += R(-150, 100, 300, 30, "#f2c230", op=0.9) + R(-100, -330, 200, 44, "#173d2a", 8, "#10151a", 2)
    b += T(0, -308, "HALL →", 26, "#7dffc8", font=MONO)
    return d, b


def doorbox(cover=True):
    b = R(-30, -45, 60, 90, "#5d666d", 6, "#10151a", 2)
    if cover:
        b += R(-24, -36, 48, 72, "#8f989f", 4)
        for x, y in ((-16, -28), (16, -28), (-16, 28), (16, 28)):
            b += C(x, y, 4, "#3a4249")
    b += C(0, -54, 8, "#2b3c4f", "#10151a", 2)
    return "", b


def white_box():
    b = R(-220, -220, 440, 440, "#eef2f4", 24, "#8f989f", 5) + R(-196, -196, 392, 392, "#e1e6ea", 16)
    b += goggle_mark(0, -140, 1.4) + L(-180, 150, 180, 150, "#c9d1d6", 3)
    b += R(-220, 220, 440, 40, "#5d666d", 6)
    return "", b


def controller_box(cover=True):
    b = R(-270, -340, 540, 680, "#4b535a", 20, "#10151a", 4)
    if cover:
        b += R(-255, -325, 510, 650, "#9aa3aa", 16, "#2a3138", 3) + T(0, -220, "STORAGE", 40, "#2a3138", font=MONO)
        b += T(0, -170, "CONTROL", 40, "#2a3138", font=MONO) + R(-200, -60, 400, 6, "#7e878e") + R(-200, 40, 400, 6, "#7e878e")
        for x, y in CONTROLLER_SCREWS:
            b += screw(x, 100 - y, 26)
    return "", b


def storage_door_side():
    """The storage double door on the hall's right wall, in perspective."""
    b = PG([(-90, -250), (90, -190), (90, 250), (-90, 300)], "#2a3138")
    b += PG([(-80, -232), (0, -208), (0, 260), (-80, 282)], "#9aa3aa", "#10151a", 2)
    b += PG([(0, -208), (80, -184), (80, 240), (0, 260)], "#8a939a", "#10151a", 2)
    b += PG([(-80, -20), (80, -10), (80, 10), (-80, 0)], "#f2c230", op=0.8)
    for k, col in enumerate(("#5d666d", "#5d666d", "#5d666d")):
        b += C(-50 + 50 * k, -260 + 18 * k, 9, col, "#10151a", 2)
    b += PG([(100, -120), (150, -108), (150, 30), (100, 36)], "#3a4249", "#10151a", 2)
    for k, sym in enumerate("▲●■◆"):
        b += PG([(110, -100 + k * 32), (140, -94 + k * 32), (140, -74 + k * 32), (110, -78 + k * 32)], "#dfe5e8")
        b += mark(sym, 125, -86 + k * 32, 7, sw=1)
    return "", b


def map_poster(small=False):
    """The hall map: the floor plan and the guard robot's patrol route."""
    b = R(-280, -380, 560, 760, "#f4f1e6", 8, "#2a3138", 4)
    b += T(0, -330, "FLOOR MAP  B3", 36, "#1d2327", font=MONO) + goggle_mark(220, -330, 0.9)
    wall = "#2a3138"
    # The storage row's cells sit under its title; the bottom rooms end above the caption.
    rooms = [(-240, -270, 180, 200, "水槽室"), (-40, -270, 280, 130, "倉庫 1-3"),
             (-240, 10, 480, 110, "廊下"), (-240, 150, 230, 120, "ラボ"), (10, 150, 230, 120, "出口")]
    for x, y, w, h, name in rooms:
        b += R(x, y, w, h, "#e2e8ec", 0, wall, 4) + T(x + w / 2, y + 24, name, 22, "#3a4249")
    for x, w, label, size in ((-20, 30, "3", 16), (20, 60, "2", 20), (100, 60, "1", 20)):
        b += R(x, -226, w, 56, "#ffffff", 0, wall, 2) + T(x + w / 2, -198, label, size, "#3a4249", font=MONO)
    route = [(-150, -130), (-70, -150), (40, -100), (170, 60), (40, 110), (-150, 60)]
    b += PL(route, "#e0463c", 5, extra='stroke-dasharray="14 10"')
    for k, ((x, y), sym) in enumerate(zip(route, "■◆▲●◆■")):
        b += C(x, y, 30, "#ffffff", "#1d2327", 3) + mark(sym, x, y, 17)
        b += C(x + 30, y - 28, 15, "#1d2327") + T(x + 30, y - 28, str(k + 1), 18, "#ffffff", font=MONO)
    b += T(0, 312, "巡回ルート 1→6", 30, "#1d2327") + T(0, 350, "倉庫入口パネルで照合", 26, "#3a4249")
    return "", b


def exit_door_far():
    b = R(-170, -250, 340, 500, "#2a3138", 10)
    b += R(-150, -230, 148, 480, "#9aa3aa", 4, "#10151a", 2) + R(2, -230, 148, 480, "#9aa3aa", 4, "#10151a", 2)
    b += R(-90, -300, 180, 50, "#0f3d26", 8) + T(0, -275, "EXIT", 34, "#7dffc8", font=MONO)
    b += R(180, -80, 50, 80, "#1b2430", 6, "#5d666d", 2)
    return "", b


def labo_door():
    b = R(-130, -250, 260, 500, "#7d8a91", 10)
    b += R(-115, -235, 230, 470, "#e6ecef", 6, "#5b6870", 3) + R(-60, -180, 120, 160, "#bfe6ee", 6, "#5b6870", 2)
    b += R(60, -20, 24, 80, "#5b6870", 8)
    b += R(-80, -300, 160, 40, "#1b2430", 6) + T(0, -280, "STORAGE 1", 22, "#e8f6ff", font=MONO)
    return "", b


def liquid_box_small():
    b = R(-85, -75, 170, 150, "#e9eef1", 10, "#5b6870", 3) + R(-70, -62, 140, 56, "#1b2430", 6)
    for k, sym in enumerate("▲●■◆★"):
        b += mark(sym, -60 + 30 * k, 40, 11)
    b += T(0, -34, "MRS-25", 18, "#7dffc8", font=MONO)
    return "", b


def bed_side():
    b = R(-220, -60, 440, 120, "#ffffff", 20, "#7d8a91", 3) + R(-220, 40, 440, 40, "#9aa7ad", 8)
    b += R(-240, -120, 30, 220, "#7d8a91", 8) + R(-210, -90, 120, 50, "#eef4f7", 20, "#9aa7ad", 2)
    b += R(-200, 80, 12, 60, "#5b6870") + R(190, 80, 12, 60, "#5b6870")
    b += R(240, -100, 160, 200, "#c9d1d6", 8, "#5b6870", 3) + R(255, -85, 130, 80, "#e9eef1", 6, "#7d8a91", 2)
    b += R(300, -60, 40, 26, "#1b2430", 4)
    return "", b


def goggle_poster():
    b = R(-270, -370, 540, 740, "#f7fafb", 8, "#5b6870", 4)
    b += R(-270, -370, 540, 90, "#1b2430", 8) + T(0, -325, "ゴーグル 取扱説明", 40, "#e8f6ff")
    b += goggle_mark(0, -200, 3.2, 1)
    rows = [("＋ 部品", "Lv.1  AR 表示"), ("＋ グローブ", "Lv.2  操作"), ("＋ モジュール", "Lv.3  管理者")]
    for k, (a, c) in enumerate(rows):
        y = -60 + k * 110
        b += R(-230, y - 40, 460, 80, "#e6ecef", 10, "#9aa7ad", 2)
        b += T(-120, y, a, 30, "#1d2327") + T(110, y, c, 30, "#1d4c8c")
    b += T(0, 300, "ゴーグルを選んで、印のある物をタップ", 24, "#3a4249")
    return "", b


def hintnum_panel(small=False):
    gx, gy, gw, gh = HINTNUM_GRID
    b = R(-250, -250, 500, 500, "#1b2430", 16, "#10151a", 4) + R(-230, -230, 460, 460, "#27324a", 10)
    for r, row in enumerate(HINTNUM_ROWS):
        for c, ch in enumerate(row):
            x, y = -172 + c * 115, -172 + r * 115
            b += R(x - 50, y - 50, 100, 100, "#10151a", 8) + T(x, y, ch, 64, "#e8f6ff", font=MONO)
    return "", b


def desk_small():
    b = R(-280, 40, 560, 30, "#9aa7ad", 6, "#5b6870", 2) + R(-260, 70, 24, 180, "#5b6870") + R(236, 70, 24, 180, "#5b6870")
    b += R(-240, -160, 180, 130, "#1b2430", 8, "#10151a", 3) + R(-160, -30, 20, 70, "#5b6870") + goggle_mark(-150, -130, 0.6)
    b += cube_draw(60, 0, 50)
    b += R(160, -40, 120, 150, "#3a4249", 14) + R(150, 100, 140, 30, "#3a4249", 10) + R(210, 130, 16, 110, "#5b6870")
    return "", b


def cube_draw(cx, cy, r):
    """The cube seen a little from above: three faces."""
    b = PG([(cx - r, cy - r * 0.4), (cx, cy - r * 0.9), (cx + r, cy - r * 0.4), (cx, cy + r * 0.1)], "#cfd6db", "#2a3138", 2)
    b += PG([(cx - r, cy - r * 0.4), (cx, cy + r * 0.1), (cx, cy + r), (cx - r, cy + r * 0.5)], "#8f989f", "#2a3138", 2)
    b += PG([(cx + r, cy - r * 0.4), (cx, cy + r * 0.1), (cx, cy + r), (cx + r, cy + r * 0.5)], "#6b757d", "#2a3138", 2)
    b += goggle_mark(cx, cy - r * 0.4, r / 90)
    return b


def chair_side():
    b = R(-60, -180, 120, 150, "#3a4249", 16, "#10151a", 2) + R(-80, -20, 160, 36, "#3a4249", 12)
    b += R(-8, 16, 16, 110, "#5b6870") + PL([(-70, 150), (0, 126), (70, 150)], "#5b6870", 10)
    return "", b
