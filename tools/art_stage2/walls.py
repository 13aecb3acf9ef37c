"""The wide views of Stage 2: the tank room's four walls, the hall's three steps and the labo
room's four walls, each a room with depth (content_lib.room) and its things placed where
rooms_layout puts their tap areas."""
from rooms_lib import *  # noqa: F401,F403


def at(key, layout):
    x, y, w, h = layout[key]
    return x, y


def wall(name, tone, things, desc, lamps=((250, 0.9), (470, 0.9)), extra="", box=None, extra_defs=""):
    d, s = room.shell("w_" + name, tone, box or room.BACK, lamps=lamps)
    d += extra_defs
    for thing, x, y, sc, kw in things:
        dd, bb = place(thing, x, y, sc, **kw)
        d += dd
        s += bb
    dv, v = room.vignette("v_" + name, 0.35)
    svg("walls/" + name, s + extra + v, desc, d + dv)


def bench(x, y, w):
    px, py = pic(x, y)
    b = R(px - w / 2, py - 40, w, 24, "#5d666d", 4, "#2a3138", 2) + R(px - w / 2 + 10, py - 16, w - 20, 90, "#3a4249", 6)
    for k in range(5):
        bx = px - w / 2 + 40 + k * (w - 80) / 4
        b += R(bx - 26, py - 100, 52, 60, "#27324a", 6, "#10151a", 2) + C(bx, py - 78, 9, "#4dffcc" if k % 2 else "#e8a45c")
    return b


def controller_side():
    """The storage controller on the hall's left wall, turned towards the corridor."""
    d, b = controller_box()
    return d, G(b, "matrix(0.17,-0.07,0,0.3,0,0)") + PG([(46, -82), (58, -88), (58, 90), (46, 96)], "#2a3138")


def tank_walls():
    wall("tank0", TANK, [(robot, -150, 100, 0.78, {}), (blue_panel, 150, 170, 0.3, {})],
         "Tank room wall 0: the service robot and the blue panel")
    # wall 1: the long instrument bench and the white panel
    wall("tank1", TANK, [(white_panel, 0, 200, 0.43, {})], "Tank room wall 1: the white panel over the bench",
         extra=bench(0, -120, 520))
    # wall 2: the six tanks, the wall case and the orange panel; light rises from the tanks
    d2, g2 = room.glow("tkg", *pic(-110, -190), 240, 36, "#3fd0e0", 0.35)
    wall("tank2", TANK, [(tanks, -110, -13, 0.64, {}), (hint_case, 200, 300, 0.26, {}), (orange_panel, 200, 80, 0.18, {})],
         "Tank room wall 2: six glass tanks, the wall case, the orange panel", extra=g2, extra_defs=d2)
    wall("tank3", TANK, [(tank_door_closed, -60, 80, 0.88, {}), (doorbox, 130, 140, 1.0, {}),
                         (white_box, 220, -90, 0.25, {})],
         "Tank room wall 3: the door to the hall, its door box, the white box")


def hall_walls():
    end = room.Box(276, 330, 444, 560)
    for name, extra_things, desc in (
            ("hall0", [(controller_side, -250, 60, 1.0, {}), (storage_door_side, 190, 80, 0.55, {}),
                       (exit_door_far, 0, 95, 0.3, {})], "Hall step 0: the storage controller on the left"),
            ("hall1", [(storage_door_side, 190, 60, 1.05, {}), (exit_door_far, 0, 95, 0.3, {})],
             "Hall step 1: the storage door and its panel on the right"),
            ("hall2", [(exit_door_far, 30, 90, 0.95, {}), (map_poster, -255, 170, 0.2, {})],
             "Hall step 2: the exit door at the end, the map on the left wall")):
        d, s = room.corridor("c_" + name, HALL, depth=3 if name != "hall2" else 1,
                             end=end if name != "hall2" else room.Box(150, 200, 570, 760))
        for thing, x, y, sc, kw in extra_things:
            dd, bb = place(thing, x, y, sc, **kw)
            d += dd
            s += bb
        dv, v = room.vignette("v_" + name, 0.4)
        svg("walls/" + name, s + v, desc, d + dv)


def labo_walls():
    lamps = ((250, 1.0), (470, 1.0))
    x0, y0 = pic(150, 380)
    sign = R(x0, y0, 120, 120, "#f2c230", 8, "#1d2327", 4) + PG([(x0 + 60, y0 + 16), (x0 + 104, y0 + 96), (x0 + 16, y0 + 96)], "#1d2327")
    sign += PG([(x0 + 60, y0 + 34), (x0 + 88, y0 + 86), (x0 + 32, y0 + 86)], "#f2c230") + T(x0 + 60, y0 + 70, "!", 34, "#1d2327")
    sign += T(x0 + 60, y0 + 145, "BIOHAZARD", 18, "#5b6870", font=MONO)
    wall("labo0", LABO, [(labo_door, -60, 60, 1.0, {}), (liquid_box_small, 200, -20, 1.0, {}),
                         (bed_side, -520, -200, 0.8, {})], "Labo room wall 0: the door, a warning sign, the liquid box, the bed's cabinet",
         lamps=lamps, extra=sign)
    x0, y0 = pic(20, 430)
    board = R(x0, y0, 230, 150, "#ffffff", 6, "#7d8a91", 4) + R(x0 + 10, y0 + 150, 210, 10, "#7d8a91", 3)
    for k, w in enumerate((150, 120, 170, 90)):
        board += L(x0 + 20, y0 + 30 + k * 28, x0 + 20 + w, y0 + 30 + k * 28, "#3b82e0" if k % 2 else "#5b6870", 4)
    board += PA(f"M{x0 + 150} {y0 + 120} Q{x0 + 180} {y0 + 60} {x0 + 210} {y0 + 110}", "none", "#e0463c", 4)
    wall("labo1", LABO, [(desk_small, 0, -60, 1.0, {})], "Labo room wall 1: a whiteboard over the desk with monitor, cube and chair",
         lamps=lamps, extra=board)
    shelves = ""
    for k in range(3):
        x0, y0 = pic(-230, 380 - k * 150)
        shelves += R(x0, y0, 260, 16, "#9aa7ad", 3, "#5b6870", 2)
        for j in range(5):
            col = ["#3fd0e0", "#e0463c", "#34a853", "#f2c230", "#9b59d0"][(j + k) % 5]
            shelves += R(x0 + 14 + j * 50, y0 - 70, 30, 70, col, 8, "#2a3138", 2, op=0.85)
    wall("labo2", LABO, [(hintnum_panel, 180, 160, 0.36, {}), (chair_side, -360, -200, 1.0, {})],
         "Labo room wall 2: chemical shelves, the number panel, the chair at the corner", extra=shelves, lamps=lamps)
    wall("labo3", LABO, [(goggle_poster, -200, 250, 0.32, {}), (bed_side, -40, -150, 0.9, {})],
         "Labo room wall 3: the goggle poster and the bed", lamps=lamps)


def main():
    tank_walls()
    hall_walls()
    labo_walls()


if __name__ == "__main__":
    main()
