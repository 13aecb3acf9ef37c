# Renders previews of the remote room's pictures to /tmp/rr_preview (rsvg-convert, montage):
# every view with its tap areas outlined, and whole screens with the HUD in both colours.
# Run after the drawing scripts: python3 check.py
import sys
import layout
from lib import OUT
from content_lib import preview  # lib has put tools/ on the path
from content_lib.preview import montage

PREV = "/tmp/rr_preview"


def Screen():
    """A whole 720x1280 screen of the room, for a look."""
    return preview.Screen(OUT, PREV)

HUD_ORDER = ["frame1", "frame2", "frame2_sub", "sousasenImg", "Button_Exit", "Button_Exit_sub", "SensorBarSquare", "SensorBar_sub",
             "SensorDia", "SensorDia_sub", "ArrowLeft", "ArrowLeft_sub", "ArrowRight", "ArrowRight_sub", "ArrowBack", "ArrowBack_sub"]
TEXTS = {"Text_Title": "遠隔操作ロボット DG-07", "Text_Title2": "受信中　第3水槽室"}


def hud_screen(name, view=None, lit=False, level=0, codes=None, extra=None, sensor_x=0, cutin=False, over=None):
    s = Screen()
    if view:
        s.pic(view, 0, 100)
    if extra:
        extra(s)
    items = {n: (f, x, y, w, h) for n, f, x, y, w, h, _ in layout.HUD}
    for n in HUD_ORDER:
        f, x, y, w, h = items[n]
        if level == 0 and n.startswith("ArrowBack"): continue
        if level > 0 and (n.startswith("ArrowLeft") or n.startswith("ArrowRight")): continue
        if n.startswith("SensorDia"): x = sensor_x
        if cutin and (n.startswith("frame") or n.startswith("Button_Exit") or n.startswith("ArrowBack")): continue
        tint = None
        if n.endswith("_sub"):
            if n.startswith("Sensor"): tint = layout.BLUE_FAINT if lit else layout.SENSOR_START
            else: tint = layout.BLUE if lit else layout.TEAL
        s.pic(f, x, y, w, h, tint)
    col = layout.BLUE if lit else layout.TEAL_TEXT
    if not cutin:
        s.text(-180, 600, TEXTS["Text_Title"], 24, col)
        s.text(-180, 557, TEXTS["Text_Title2"], 21, col)
        codes = codes or ["TNK7C", "00000", "00000", "00000"]
        for k, c in enumerate(codes):
            s.text(-105, -486 - 40 * k, c, 32, col)
    if cutin:
        s.pic("hud/cutin_bar_upper.svg", 0, 449); s.pic("hud/cutin_bar_lower.svg", 0, -446)
    if over:
        over(s)
    return s.render(name)


if __name__ == "__main__":
    v = sys.argv[1] if len(sys.argv) > 1 else None
    a = hud_screen("hud_teal", v)
    b = hud_screen("hud_blue", v, lit=True, codes=["TNK4H", "TNK5A", "TNK6F", "TNK7C"], sensor_x=120)
    print(montage([a, b], "/tmp/rr_hud.png", "2x1"))


def power_states():
    import power
    out = []
    KX = [x - 360 for x in power.KNOB_X]
    ky = 640 - power.KNOB_Y
    dx, dy = power.DISK[0] - 360, 640 - power.DISK[1]
    lx, lyy = power.LEVER[0] - 360, 640 - power.LEVER[1]

    def st(knobs, disk, ind, lever, red, green, base5=False, bars=False):
        def f(s):
            s.pic("closeups/power_base2.svg", 0, 100)
            for k, x in zip(knobs, KX):
                s.pic(f"parts/knob_{k}.svg", x, ky)
            for i, x in zip(ind, KX):
                if i: s.pic("parts/knob_indicator.svg", x + 28, 640 - 675)
            s.pic("parts/fan_disk.svg", dx, dy, rot=-disk)
            if lever: s.pic("parts/lever_on.svg", lx, lyy)
            if red: s.pic("parts/lamp_red.svg", power.LAMP_RED[0] - 360, 640 - power.LAMP_RED[1])
            if green: s.pic("parts/lamp_green.svg", power.LAMP_GREEN[0] - 360, 640 - power.LAMP_GREEN[1])
            if base5: s.pic("closeups/power_base5.svg", 0, 100)
        return f
    out.append(hud_screen("pw_start", None, level=1, extra=st([7, 7, 7], 0, [0, 0, 0], False, True, False)))
    out.append(hud_screen("pw_set", None, level=1, extra=st([3, 6, 1], 225, [1, 1, 1], False, True, False)))
    out.append(hud_screen("pw_pull", None, level=1, extra=st(["all"] * 3, 225, [1, 1, 1], True, True, False), cutin=True))
    out.append(hud_screen("pw_on", None, level=1, lit=True, extra=st(["all"] * 3, 225, [0, 0, 0], False, False, False, base5=True)))
    return montage(out, "/tmp/rr_power.png", "4x1")


def tank_states():
    import tank
    out = []
    bc = (-0.93, -6)

    def mv(lid_t, base_t, ue, final):
        def f(s):
            s.pic("movie/movie_back.svg", 0, 100)
            if base_t is not None:
                s.pic("movie/panel0_base.svg", bc[0], bc[1] - 300 * (1 - base_t))
            s.pic("movie/movie_front.svg", 0, 100)
            if ue: s.pic("movie/panel_ue.svg", bc[0], bc[1])
            if lid_t is not None:
                s.pic("movie/panel0_futa.svg", bc[0] + (-523 - bc[0]) * lid_t, bc[1] + (-169 - bc[1]) * lid_t)
            if final: s.pic("movie/panel_final.svg", bc[0], bc[1])
        return f
    out.append(hud_screen("mv0", level=1, cutin=True, extra=mv(0, None, True, False)))
    out.append(hud_screen("mv1", level=1, cutin=True, extra=mv(0.5, None, True, False)))
    out.append(hud_screen("mv2", level=1, cutin=True, extra=mv(None, 0.4, False, False)))
    out.append(hud_screen("mv3", level=1, cutin=True, extra=mv(None, 1, False, True)))

    def panel(pressed=None, msg=False, colour=None):
        def f(s):
            s.pic("closeups/panel0_panel_active.svg", 0, 100)
            for n, (x, y) in enumerate(tank.REST):
                dy = -20 if (pressed == "all" or pressed == n) else 0
                s.pic("parts/tank_button.svg", x, y + dy)
                s.pic(f"parts/tank_button_lit_{n}.svg", x, y + dy, tint=colour)
                s.box(x, y + dy, *tank.TAP, "#ff00ff")
            if msg: s.pic("parts/tank_event_message.svg", 0, -300)
        return f
    out.append(hud_screen("tp0", level=2, lit=True, extra=panel(3)))
    out.append(hud_screen("tp1", level=2, lit=True, extra=panel(None, colour=(1, 0.1383647, 0.2338781, 1))))
    out.append(hud_screen("tp2", level=2, lit=True, extra=panel("all", True, colour=(0.2250491, 1, 0.2044024, 1))))
    out.append(hud_screen("tpc", "closeups/panel0_panel.svg", level=2, lit=True))
    return montage(out, "/tmp/rr_tank.png", "4x2")


def scibox_states():
    import scibox
    out = []
    BLUEKEY = (0, 0, 1, 0.201)

    def pad(tint=BLUEKEY, text=False, open0=False, door_x=0, door=True):
        def f(s):
            s.pic("closeups/panel2_scibox_panel.svg", 0, 100)
            x, y, w, h = scibox.DOOR
            if open0: s.pic("parts/scibox_open0.svg", x + w / 2 - 360, 640 - (y + h / 2))
            if door: s.pic("parts/scibox_door.svg", door_x, 155)
            if text: s.pic("parts/scibox_text_open.svg", 0, 640 - 297)
            for i in range(9):
                kx, ky, kw, kh = scibox.pad_key_box(i)
                s.pic("parts/scipad_key.svg", kx + kw / 2 - 360, 640 - (ky + kh / 2), tint=tint)
        return f

    def dial(rot=0, buttons=True, beat=False):
        def f(s):
            s.pic("closeups/panel2_scibox_open_large.svg", 0, 100)
            cx, cy, r = scibox.DIAL
            s.pic("parts/dial_pointer.svg", cx - 360, 640 - cy, rot=rot)
            if buttons:
                for n, (bx, by) in enumerate(scibox.DIAL_BTN):
                    s.pic(f"parts/dial_button_{'left' if n == 0 else 'right'}.svg", bx - 360, 640 - by)
            if beat: s.pic("movie/heartbeat.svg", 0, 2)
        return f
    out.append(hud_screen("sb_l1", "closeups/panel2_scibox.svg", level=1, lit=True))
    out.append(hud_screen("sb_pad", level=2, lit=True, extra=pad()))
    out.append(hud_screen("sb_green", level=2, lit=True, extra=pad(tint=(0, 1, 0, 1), text=True)))
    out.append(hud_screen("sb_slide", level=2, lit=True, extra=pad(text=True, open0=True, door_x=300)))
    out.append(hud_screen("sb_board", "closeups/panel2_hintboard.svg", level=1, lit=True))
    out.append(hud_screen("sb_dial", level=2, lit=True, extra=dial(-60)))
    out.append(hud_screen("sb_cut", level=2, lit=True, cutin=True, extra=dial(0, False)))
    out.append(hud_screen("sb_beat", level=2, lit=True, cutin=True, extra=dial(0, False, True)))
    return montage(out, "/tmp/rr_scibox.png", "4x2")


def wall_states():
    out = []
    for lit in (False, True):
        for k, lv in ((0, "Right"), (1, "both"), (2, "Left")):
            def f(s, k=k):
                pass
            name = f"wall{k}_{'lit' if lit else 'dark'}"
            png = hud_screen(name, f"walls/{name}.svg", lit=lit, level=0,
                             codes=["TNK0D", "TNK4H", "TNK5A", "TNK6F"] if lit else ["TNK5A", "TNK6F", "TNK7C", "00000"])
            out.append(png)
    return montage(out, "/tmp/rr_walls.png", "3x2")


BASES = {"Wall 0": "walls/wall0_lit.svg", "Wall 1": "walls/wall1_lit.svg", "Wall 2": "walls/wall2_lit.svg",
         "Panel1_PowerPanel": "closeups/power_base2.svg", "Panel0_Panel": "closeups/panel0_panel.svg",
         "Panel0_PanelBody": "closeups/panel0_panelbody_close.svg", "Panel2_SciBox": "closeups/panel2_scibox.svg",
         "Panel2_SciBox_Panel": "closeups/panel2_scibox_panel.svg", "Panel2_SciBox_Open_Large": "closeups/panel2_scibox_open_large.svg",
         "Tank panel movie": None}


def overlays():
    import lib
    out = []
    for v, rows in lib.VIEWS.items():
        if v not in BASES: continue
        s = Screen()
        if BASES[v]: s.pic(BASES[v], 0, 100)
        preview.layout_overlay(s, rows)
        s.rect(0, 580, 720, 120, "#ff0000", 0.25); s.rect(0, -540, 720, 200, "#ff0000", 0.25)
        for x in (-300, 0, 300): s.box(x, -390, 100, 100, "#ffff00")
        out.append(s.render("ov_" + v.replace(" ", "_"), 240))
    return montage(out, "/tmp/rr_overlays.png", f"{len(out)}x1")


def lens_frames():
    out = []
    for i, (sc, rot) in enumerate(((1, 0), (4, 90), (1, -45), (3, 45), (1, 0), (6, -60), (20, -90))):
        s = Screen()
        s.pic("walls/wall1_dark.svg", 0, 100)
        s.pic("hud/lens_iris.svg", 0, 100, scale=sc, rot=rot)
        out.append(s.render(f"lens{i}", 160))
    return montage(out, "/tmp/rr_lens.png", "7x1")
