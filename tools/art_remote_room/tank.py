# The tank's base (Panel0_PanelBody), its control panel (Panel0_Panel) with the eight
# buttons, the success message, the tank panel movie's pieces and the heartbeat picture.
from lib import *
from things import *
import walls, math

# the eight buttons' rest positions (view coordinates), fixed by the panel's controller
REST = [(-38.61, -106.57), (-69.6, -36.61), (-101.2, 34), (-132.8, 104),
        (126.58, -66.1), (95.2, 4.5), (64.2, 73.9), (32.9, 144.5)]
ROW = (165.2, 40.5)           # from a left button to its right neighbour
COL = (-31.4, 70.2)           # one button up the column
_lr, _lc = math.hypot(*ROW), math.hypot(*COL)
U = (ROW[0] / _lr, -ROW[1] / _lr)     # along a row, picture coordinates (y down)
V = (-COL[0] / _lc, COL[1] / _lc)     # down the column, picture coordinates
KEY_A, KEY_B = 58, 27                 # half sizes of a button's top face along U and V
KEY_W, KEY_H = 140, 92                # button picture size
TAP = (130, 68)
MID = (sum(x for x, _ in REST) / 8, sum(y for _, y in REST) / 8)   # middle of the eight buttons


def skew(cx, cy):
    """SVG transform putting a face-space drawing (x along a row, y down the column) at (cx, cy)."""
    return f"matrix({U[0]:.4f} {U[1]:.4f} {V[0]:.4f} {V[1]:.4f} {cx:.2f} {cy:.2f})"


def para(cx, cy, a, b):
    return [(cx + sx * a * U[0] + sy * b * V[0], cy + sx * a * U[1] + sy * b * V[1]) for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def deck_corners(cx, cy, s0=-0.56, s1=1.56, t0=-0.9, t1=3.9):
    """Corners of the deck round the button lattice whose button 0 sits at (cx, cy) in picture coordinates."""
    out = []
    for s, t in ((s0, t0), (s1, t0), (s1, t1), (s0, t1)):
        out.append((cx + s * ROW[0] + t * COL[0], cy - (s * ROW[1] + t * COL[1])))
    return out


def deck(cx, cy, lit=True, keys=False, glow_keys=False):
    """The button deck; (cx, cy) is button 0's place in picture coordinates."""
    outer = deck_corners(cx, cy, -0.68, 1.68, -1.05, 4.05)
    inner = deck_corners(cx, cy)
    s = PG([(x + 8, y + 12) for x, y in outer], "#000", op=0.35)
    s += PG(outer, "#3a454b", "#12181b", 4) + PG(inner, "#1d2428" if lit else "#151b1e", "#0b0f11", 3)
    for i in range(8):
        col, row = divmod(i, 4)
        kx, ky = cx + col * ROW[0] + row * COL[0], cy - (col * ROW[1] + row * COL[1])
        s += PG(para(kx, ky + 6, KEY_A + 8, KEY_B + 8), "#0b0f11")
        if keys:
            s += key_body(kx, ky) + key_top(kx, ky, i, glow_keys)
    return s


def key_body(cx, cy):
    top = para(cx, cy, KEY_A, KEY_B)
    low = [(x, y + 14) for x, y in top]
    s = PG([top[3], top[2], low[2], low[3]], "#2a3236") + PG([top[1], top[2], low[2], low[1]], "#20272b")
    s += PG(top, "#59656c", "#0b0f11", 2)
    return s


def key_top(cx, cy, n, lit=False):
    s = PG(para(cx, cy, KEY_A - 6, KEY_B - 5), "#f6fbff" if not lit else "#fff3b0", "#9fb0b8", 2)
    digit = T(0, 0, str(n), 34, "#1b2226", font=FONT)
    if n == 0:  # a slashed zero, never taken for the letter O of the HUD's codes
        digit += L(-5, 5, 5, -13, "#1b2226", 3)
    s += G(digit, skew(cx, cy))
    return s


# ------------------------------------------------------------------ pictures
def body_view(open_):
    """Panel0_PanelBody: the tank's base with the status lamps and the control panel."""
    d, s = walls.room_base(True)
    s += R(150, 110, 420, 230, P["glass"]) + R(156, 110, 408, 230, P["liquid"]) + E(372, 160, 120, 90, P["liquid2"], op=0.5)
    for k in range(12):
        s += C(180 + (k * 67) % 360, 140 + (k * 37) % 180, 3 + k % 4, "#c9f3f0", op=0.5)
    s += R(190, 120, 20, 220, "#ffffff", 6, op=0.3) + R(130, 300, 460, 28, P["steel2"], 4, P["steeld"], 2)
    s += R(40, 330, 640, 560, P["steel2"], 12, P["steeld"], 4) + R(56, 346, 608, 528, "#a4adb3", 8)
    s += R(76, 372, 568, 112, "#3a4348", 10) + T(92, 392, "状態表示灯", 17, "#dfe5e8", "start")
    for i, key in enumerate(LAMPS):
        s += lamp_mark(112 + i * 71, 440, 26, key, on=True)
    s += T(360, 510, "TNK-03 制御パネル", 24, P["ink"])
    # the panel housing, a slanted console
    s += PG([(120, 540), (600, 540), (640, 860), (80, 860)], "#6f7a80", "#2f373b", 4)
    if open_:
        s += G(deck(0, 0, True, True), "translate(300 790) scale(0.62)")
        s += PG([(84, 600), (200, 600), (196, 820), (80, 820)], "#8b969c", "#2f373b", 3)
        for k in range(4):
            s += L(96, 630 + k * 50, 186, 630 + k * 50, "#5d686e", 3)
    else:
        lid = deck_corners(300, 790, -0.68, 1.68, -1.05, 4.05)
        lid = [(300 + (x - 300) * 0.62, 790 + (y - 790) * 0.62) for x, y in lid]
        s += PG(lid, "#8b969c", "#2f373b", 3)
        c = (sum(x for x, _ in lid) / 4, sum(y for _, y in lid) / 4)
        s += star(c[0], c[1] - 10, 26, P["green"], "#0d1114", 3) + T(c[0], c[1] + 36, "ロック中", 20, P["ink"])
    desc = "opened: the lid slid aside, the eight buttons showing" if open_ else "closed: the lid with a green ★ and ロック中"
    svg(f"closeups/panel0_panelbody_{'open' if open_ else 'close'}.svg", 720, 1080, s,
        f"Panel0_PanelBody: the tank's base: the eight status lamps (left to right ● ♥ ★ ◆ ▲ ✚ ■ ☾) and the control panel, {desc}", d)


def panel_views():
    # the deck's button 0 in picture coordinates
    b0 = to_pic(*REST[0])
    d, base = walls.room_base(True)
    base += R(20, 130, 680, 860, "#6f7a80", 16, "#2f373b", 5) + R(36, 146, 648, 828, "#7f8a90", 10)
    base += R(90, 200, 540, 168, "#1d2428", 10, "#0b0f11", 3)
    base += T(360, 224, "TNK-03 制御パネル", 24, "#dfe5e8")
    closed = base + deck(*b0, lit=False)
    lid = deck_corners(*b0, -0.66, 1.66, -1.02, 4.02)
    closed += PG([(x + 6, y + 8) for x, y in lid], "#000", op=0.35) + PG(lid, "#8b969c", "#2f373b", 4)
    c = (sum(x for x, _ in lid) / 4, sum(y for _, y in lid) / 4)
    closed += star(c[0], c[1] - 40, 54, P["green"], "#0d1114", 4)
    closed += T(c[0], c[1] + 40, "ロック中", 34, P["ink"])
    closed += T(c[0], c[1] + 84, "★の流路を開くと解除", 20, P["ink"])
    for k in range(8):
        closed += R(110 + k * 64, 276, 52, 56, "#11171a", 6)
    svg("closeups/panel0_panel.svg", 720, 1080, closed, "Panel0_Panel: the tank's control panel, locked: lid with a green ★, "
        "ロック中 and ★の流路を開くと解除; the code display dark", d)
    active = base + deck(*b0, lit=True)
    for k, ch in enumerate("ABCDEFGH"):
        active += T(136 + k * 64, 258, ch, 22, "#bff7de", font=MONO)
        active += R(110 + k * 64, 276, 52, 56, "#0f2a22", 6, "#4dffcc", 2) + R(118 + k * 64, 316, 36, 6, "#4dffcc", 2, op=0.7)
    active += T(360, 350, "コード入力", 16, "#bff7de")
    svg("closeups/panel0_panel_active.svg", 720, 1080, active, "Panel0_Panel_Active: the opened control panel: deck for the eight buttons and "
        "the code display with eight places A–H", d)
    # buttons: one body picture for all eight, and each button's lit top with its number
    svg("parts/tank_button.svg", KEY_W, KEY_H, key_body(KEY_W / 2, KEY_H / 2 - 6), "Image_SciTankButton0..7: a button's body (the same picture for all eight)")
    for n in range(8):
        kx, ky = KEY_W / 2, KEY_H / 2 - 6
        svg(f"parts/tank_button_lit_{n}.svg", KEY_W, KEY_H, key_top(kx, ky, n), f"SubImage_SciTankButton{n}: the button's top with {n} (tinted by the panel)")
    s = R(4, 4, 552, 102, "#02100c", 16, op=0.92) + R(4, 4, 552, 102, "none", 16, "#b8ffe4", 3) + R(14, 14, 532, 82, "none", 10, "#4dffcc", 2)
    s += T(280, 56, "水槽のロックを解除しました", 32, "#c8ffe9")
    svg("parts/tank_event_message.svg", 560, 110, s, "EventMassage: the tank panel's success message")

    V = "Panel0_Panel"
    local(V, "part", "Panel0_Panel_Active", "closeups/panel0_panel_active.svg", 0, 100, 720, 1080, "hidden at start; the buttons are its children")
    for n, (x, y) in enumerate(REST):
        local(V, "part", f"Image_SciTankButton{n}", f"parts/tank_button.svg; button `TankPanelManager.OnClick_TankPanel_Button({n})`, area {TAP[0]}×{TAP[1]}",
              x, y, KEY_W, KEY_H, "child of Panel0_Panel_Active; its rest position")
        local(V, "part", f"SubImage_SciTankButton{n}", f"parts/tank_button_lit_{n}.svg", x, y, KEY_W, KEY_H, "child of its button at (0, 0); colour white")
    local(V, "part", "EventMassage", "parts/tank_event_message.svg", 0, -300, 560, 110, "child of Panel0_Panel_Active; hidden at start; above the buttons")
    local(V, "part", "TankPanel_AllButtonCover", "plain rectangle, alpha 0, takes taps", 0, 100, 720, 1080, "child of Panel0_Panel_Active; hidden at start; above the buttons")


def movie():
    """The tank panel movie's stage (seen at canvas (0, -4000)) and its pieces."""
    base_c = (-0.93, -6)                 # Panel0_Base's final place
    b0 = to_pic(*REST[0])
    off = (base_c[0] - MID[0], base_c[1] - MID[1])   # the movie's deck sits 25 lower than the panel's
    d, s = walls.room_base(True)
    s += R(0, 200, 720, 700, "#6f7a80") + R(0, 200, 720, 14, "#2f373b")
    hole = deck_corners(b0[0] + off[0], b0[1] - off[1], -0.68, 1.68, -1.05, 4.05)
    s += PG(hole, "#05080a")
    svg("movie/movie_back.svg", 720, 1080, s, "tank panel movie: the console with its empty recess (behind every piece)", d)
    # front plate with the hole, hides the deck while it rises
    d2, s2 = walls.room_base(True)
    full = f"M0 0 H720 V1080 H0 Z M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in hole) + " Z"
    body = R(0, 200, 720, 880, "#6f7a80") + R(0, 200, 720, 14, "#2f373b")
    body += hatch(0, 860, 720, 30, "#1f2326", P["hazard"], 30, "hzm") + R(0, 890, 720, 190, "#50585d")
    s2 = f'<clipPath id="hole"><path d="{full}" clip-rule="evenodd"/></clipPath>' + G(body, extra='clip-path="url(#hole)"')
    s2 += PG(hole, "none", "#12181b", 6)
    svg("movie/movie_front.svg", 720, 1080, s2, "tank panel movie: the console's front plate, open where the deck comes up", d2)
    # pieces, each drawn in its own picture centred on its position
    W, H = 540, 460
    # button 0 inside a piece's picture, so that the lattice's middle is the picture's centre
    px0, py0 = W / 2 + (REST[0][0] - MID[0]), H / 2 - (REST[0][1] - MID[1])
    svg("movie/panel0_base.svg", W, H, deck(px0, py0, True, True), "Panel0_Base: the button deck rising into place (movie)")
    lid = deck_corners(px0, py0, -0.66, 1.66, -1.02, 4.02)
    c = (sum(x for x, _ in lid) / 4, sum(y for _, y in lid) / 4)
    sl = PG([(x + 6, y + 8) for x, y in lid], "#000", op=0.35) + PG(lid, "#8b969c", "#2f373b", 4)
    sl += star(c[0], c[1] - 20, 54, P["green"], "#0d1114", 4) + T(c[0], c[1] + 60, "ロック中", 34, P["ink"])
    svg("movie/panel0_futa.svg", W, H, sl, "Panel0_Futa: the lid that slides off to the lower left (movie)")
    inner = deck_corners(px0, py0, -0.68, 1.68, -1.05, 4.05)
    su = f'<clipPath id="ue"><path d="M' + " L".join(f"{x:.1f} {y:.1f}" for x, y in inner) + ' Z"/></clipPath>'
    su += G(hatch(0, 0, W, H, "#1f2326", P["hazard"], 44, "hzu"), extra='clip-path="url(#ue)"') + PG(inner, "none", "#12181b", 5)
    su += R(c[0] - 110, c[1] - 34, 220, 68, "#1f2326", 8) + T(c[0], c[1], "安全シャッター", 26, P["hazard"])
    svg("movie/panel_ue.svg", W, H, su, "Panel_Ue: the inner safety shutter under the lid; vanishes as the deck comes up (movie)")
    sf = deck(px0, py0, True, False) + "".join(
        key_body(px0 + (i // 4) * ROW[0] + (i % 4) * COL[0], py0 - ((i // 4) * ROW[1] + (i % 4) * COL[1])) +
        key_top(px0 + (i // 4) * ROW[0] + (i % 4) * COL[0], py0 - ((i // 4) * ROW[1] + (i % 4) * COL[1]), i, True) for i in range(8))
    sf += PG(deck_corners(px0, py0, -0.68, 1.68, -1.05, 4.05), "none", "#7dffc8", 5, op=0.9)
    svg("movie/panel_final.svg", W, H, sf, "Panel_Final: the deck in place with its buttons lit (movie's last picture)")
    V = "Tank panel movie"
    local(V, "part", "TankPanelMovie_Back", "movie/movie_back.svg", 0, 100, 720, 1080, "")
    local(V, "part", "Panel0_Base", "movie/panel0_base.svg", base_c[0], base_c[1] - 300, W, H, f"hidden at start; moved to ({base_c[0]:g}, {base_c[1]:g})")
    local(V, "part", "TankPanelMovie_Front", "movie/movie_front.svg", 0, 100, 720, 1080, "")
    local(V, "part", "Panel_Ue", "movie/panel_ue.svg", base_c[0], base_c[1], W, H, "shown at start")
    local(V, "part", "Panel0_Futa", "movie/panel0_futa.svg", base_c[0], base_c[1], W, H, "shown at start; moved to (-523, -169)")
    local(V, "part", "Panel_Final", "movie/panel_final.svg", base_c[0], base_c[1], W, H, "hidden at start")


def heartbeat():
    W, H = 720, 520
    d = rgrad("hbg", [(0, "#0f5f5c"), (1, "#03181a")], 0.5, 0.45, 0.7) + blur("hbb", 6)
    s = R(0, 0, W, H, "url(#hbg)")
    import random
    rnd = random.Random(11)
    for k in range(40):
        s += C(rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(2, 7), "#bff3ee", op=rnd.uniform(0.2, 0.6))
    # a curled figure floating in the tank
    fig = (E(360, 230, 44, 48, "#06201f") + PA("M330 270 C260 300 250 380 300 420 C340 450 420 450 450 400 C480 350 450 290 400 270 Z", "#06201f")
           + PA("M300 410 C270 440 300 470 350 460", "none", "#06201f", 26) + PA("M440 380 C470 410 450 450 410 452", "none", "#06201f", 24))
    s += G(fig, extra='filter="url(#hbb)"', op=0.95) + G(fig, op=0.6)
    s += R(300, 140, 8, 60, "#0b2e2c", 4) + R(420, 150, 8, 50, "#0b2e2c", 4)
    # the heartbeat line
    pts = [(0, 300), (200, 300), (226, 300), (240, 262), (256, 350), (272, 212), (290, 330), (304, 300), (470, 300), (494, 300), (508, 262),
           (524, 350), (540, 212), (558, 330), (572, 300), (720, 300)]
    line = "M" + " L".join(f"{x} {y}" for x, y in pts)
    s += PA(line, "none", "#7dffc8", 10, op=0.35, extra='filter="url(#hbb)"') + PA(line, "none", "#c8ffe9", 4)
    s += R(470, 40, 220, 80, "#02100c", 10, op=0.85) + R(470, 40, 220, 80, "none", 10, "#4dffcc", 2)
    s += shape("heart", 510, 80, 20, "#ff5a7a") + T(600, 80, "心拍 64", 30, "#c8ffe9")
    s += T(140, 480, "生体反応あり", 28, "#c8ffe9")
    svg("movie/heartbeat.svg", W, H, s, "TankBeatImage: the heartbeat: a figure curled up in the tank, a pulse line, 心拍 64 (fills the letterbox window)", d)


def build():
    body_view(False)
    body_view(True)
    panel_views()
    movie()
    heartbeat()
    spot("Panel0_PanelBody", "OnClick_Panel0_Panel", "`PanelParent.OnClick_Panel0_Panel()` (the control panel)", 80, 540, 560, 320)
    part("Panel0_PanelBody", "Panel0_PanelBody_Close", "closeups/panel0_panelbody_close.svg (sprite Panel0_PanelBody_Open = closeups/panel0_panelbody_open.svg)", 0, 0, 720, 1080, "the view's picture")


if __name__ == "__main__":
    build()
