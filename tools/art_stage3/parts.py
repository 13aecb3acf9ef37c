"""The island's moving and changing parts: field items, puzzle parts with their value
sprites, closed and opened doors and lids, the boat's console pieces, fish and birds."""
from island_lib import *
from content_lib import outdoor as O
from content_lib.svg import arrow
from closeups import fish_shape, ladder_body
from walls import far_rock


def part(name, w, h, body, desc):
    svg("parts/" + name + ".svg", w, h, body, desc)


def drop(w, h, id, rx=10):
    """A soft shadow under a sprite, kept three blur widths inside its canvas so the blur
    fades out before the canvas edge instead of ending in a hard rectangle."""
    sd = 5
    return blurred(R(3 * sd, 3 * sd + 2, w - 6 * sd, h - 6 * sd - 2, "#000", rx, op=0.4), id, sd)


# The box key is dark iron, drawn lighter than the iron round it with a dark rim so it
# reads inside the last box's dark interior and in the iron box's keyhole.
KEY_IRON, KEY_RIM = "#9aa3a9", "#1b1e20"


def box_key_shape(x, y):
    """The box key lying flat, its ring centred at (x, y)."""
    bits = [(x + 20, y - 6, 80, 12), (x + 80, y + 6, 10, 20), (x + 64, y + 6, 10, 16)]
    s = C(x, y, 22, "none", KEY_RIM, 12) + "".join(R(bx - 2, by - 2, bw + 4, bh + 4, KEY_RIM, 4) for bx, by, bw, bh in bits)
    return s + C(x, y, 22, "none", KEY_IRON, 8) + "".join(R(bx, by, bw, bh, KEY_IRON, 3) for bx, by, bw, bh in bits)


# ---------------------------------------------------------------- field items
def field_items():
    part("field_beacon", 180, 180, drop(180, 180, "fbs") + R(40, 30, 100, 130, "#f08a24", 14, "#5a2e06", 3)
         + R(52, 44, 76, 40, "#1b2a33", 6) + C(90, 118, 18, "#e0463c", "#5a1510", 3) + L(120, 30, 140, 4, "#3d4347", 5)
         + T(90, 64, "SOS", 22, "#ffffff"), "field item: the beacon in its hollow")
    part("field_stone0", 220, 170, O.rock(110, 82, 196, 140, "fs0", col="#8d8a82", seed=9), "field item: the loose stone in front of the big one (石ころ)")
    part("field_woodbox", 240, 170, drop(240, 170, "fwbs") + wood_box(30, 30, 180, 110, "fwb", col="#9a6b3c")
         + PG(poly(6, 120, 70, 24), "#1d3a22", "#2fa84f", 4), "field item: the wood box with its green hexagonal hollow")
    part("field_scope", 280, 110, drop(280, 110, "fscs") + R(30, 34, 220, 44, "#2b2f31", 20, "#111", 3)
         + R(200, 26, 50, 60, "#3d4347", 10, "#111", 3) + C(40, 56, 16, "#6fb7d8", "#111", 3), "field item: the monocular")
    part("field_scopepart", 120, 110, drop(120, 110, "fsps") + R(72, 42, 26, 28, BRASS, 3, "#5a4a1a", 2)
         + "".join(L(77 + k * 6, 42, 75 + k * 6, 70, "#5a4a1a", 2) for k in range(4))
         + R(36, 34, 40, 44, "#6a727c", 8, "#111", 3) + PA("M38 40 L20 32 L20 80 L38 72 Z", "#3b4048", "#111", 3),
         "field item: the eyepiece, its brass thread to the right")
    part("field_bulb", 170, 150, drop(170, 150, "fbbs") + C(85, 75, 55, "none", "#c23a30", 14) + L(30, 75, 140, 75, "#c23a30", 10)
         + L(85, 20, 85, 130, "#c23a30", 10) + C(85, 75, 14, "#8f989f", "#3d4347", 3), "field item: the red valve wheel")
    part("field_greenjewel", 120, 110, drop(120, 110, "fgjs") + PG(poly(6, 60, 55, 40, 0), "#2fa84f", "#0f4a20", 3)
         + PG(poly(6, 60, 55, 22, 0), "#7fe39a", op=0.6) + glint(46, 40, 6), "field item: the green hexagonal jewel")
    part("field_boatkey", 200, 130, drop(200, 130, "fbks") + E(60, 65, 40, 26, "#f08a24", "#5a2e06", 3) + C(108, 65, 12, "none", "#8f989f", 4)
         + R(118, 58, 60, 14, "#c5ccd0", 3, "#3d4347", 2), "field item: the boat's key on its orange float")
    part("field_coin", 120, 120, drop(120, 120, "fcns", 60) + C(60, 60, 44, "#d2d7da", "#5d666d", 4) + C(60, 60, 32, "none", "#8f989f", 2)
         + T(60, 60, "100", 20, "#5d666d"), "field item: a large silver coin")
    part("field_harpoon", 440, 150, drop(440, 150, "fhps") + R(40, 60, 300, 26, "#3d4347", 8, "#111", 3)
         + R(40, 70, 120, 50, "#6b4a2a", 10, "#2e1d0c", 3) + PG([(120, 120), (150, 120), (140, 140), (110, 140)], "#2b2f31")
         + R(300, 50, 110, 46, "#2b2f31", 6), "field item: the harpoon gun")
    part("field_fulecan", 200, 200, drop(200, 200, "ffcs") + R(40, 50, 120, 130, "#c23a30", 12, "#5a1510", 3) + R(100, 24, 40, 30, "#2b2f31", 4)
         + T(100, 115, "燃料", 28, "#fff2dc"), "field item: the red fuel can")
    part("field_arrow", 520, 120, drop(520, 120, "fars") + L(40, 60, 440, 60, "#8f989f", 10)
         + PG([(440, 40), (500, 60), (440, 80)], "#5d666d", "#2b2f31", 2) + PG([(40, 60), (70, 36), (90, 36), (60, 60), (90, 84), (70, 84)], "#e0463c"),
         "field item: the harpoon's arrow")
    part("field_boxkey", 160, 100, drop(160, 100, "fbxs") + box_key_shape(40, 50), "field item: the small black iron box key")
    part("field_gpscard", 220, 140, drop(220, 140, "fgps") + R(20, 20, 180, 100, "#2f7de1", 10, "#133a70", 3)
         + T(110, 56, "GPS MAP", 26, "#ffffff") + R(40, 84, 60, 20, "#f2c230", 3), "field item: the blue GPS map card")
    part("ground_yashinomi", 260, 170, O.soft_shadow(130, 140, 108, 12, "gys", 0.4, 5) + E(130, 92, 122, 66, "#5b3a1c", "#33200e", 3)
         + E(130, 86, 106, 52, "#f3ecd8", "#c9bb98", 2) + tallies(LAY.BOX2_TALLIES),
         "Ground_Yashinomi: the coconut split open, three groups of tally strokes inside: 4, 1, 6")
    part("coconut", 110, 110, O.coconut(55, 55, 44), "Yashi_FallenYashinomi: a coconut")
    part("hold_stone", 110, 90, O.rock(55, 45, 90, 64, "hst", col="#8d8a82", seed=9), "Yashi_HoldStone: the thrown stone")


def tallies(counts):
    """Tally groups drawn inside the split coconut, left to right."""
    step, gap = 9, 26
    width = sum(step * (n - 1) for n in counts) + gap * (len(counts) - 1)
    s, x = "", 130 - width / 2
    for n in counts:
        for k in range(n):
            s += L(x + k * step, 66, x + k * step, 106, "#3b2510", 4.5)
        x += step * (n - 1) + gap
    return s


# ---------------------------------------------------------------- palm boxes
def compartments():
    for key, col in (("wood", "#7a5230"), ("brass", "#6d5a3c"), ("iron", "#6b5e46")):
        part(f"compartment_{key}_closed", 440, 200, compartment_door(0, 0, 440, 200, f"cd{key}", col),
             f"a box's closed compartment door ({key})")
        part(f"compartment_{key}_open", 560, 240, open_compartment(60, 20, 440, 200, f"co{key}", col),
             f"the same compartment open, its door swung out to the left ({key})")


def slider_knobs():
    for i, sym in enumerate(LAY.BOX1_SYMBOLS):
        body = R(10, 8, 64, 60, "#d9c08a", 12, "#4a3118", 3) + R(16, 12, 52, 8, "#fff", 4, op=0.4) + mark(sym, 42, 40, 16)
        part(f"slider_knob_{i}", 84, 76, drop(84, 76, f"skd{i}") + body, f"palm box 1's slider knob {i} ({sym})")
    part("judge_wood", 200, 90, drop(200, 90, "jwd") + R(8, 8, 184, 70, "#c23a30", 16, "#5a1510", 3) + R(16, 14, 168, 12, "#fff", 6, op=0.3)
         + T(100, 44, "OPEN", 32, "#ffffff"), "a judge button 'OPEN' (palm boxes)")
    part("judge_stone", 200, 90, drop(200, 90, "jst") + R(8, 8, 184, 70, "#2f7de1", 16, "#133a70", 3) + R(16, 14, 168, 12, "#fff", 6, op=0.3)
         + T(100, 44, "OPEN", 32, "#ffffff"), "a judge button 'OPEN' (the building)")
    for v in range(7):
        part(f"dial_wood_{v}", 120, 150, R(4, 4, 112, 142, "#f3ecd8", 10, "#5a3a1c", 3) + R(4, 4, 112, 30, "#000", 10, op=0.12)
             + R(4, 116, 112, 30, "#000", 10, op=0.12) + T(60, 75, str(v), 78, "#3b2510", font=MONO), f"palm box 2's dial face {v}")
    part("push_wood", 110, 90, drop(110, 90, "pwd") + R(10, 8, 90, 66, "#d9c08a", 14, "#4a3118", 3) + PG([(55, 20), (80, 56), (30, 56)], "#4a3118"),
         "palm box 2's push button under a dial")
    for v in range(5):
        part(f"dial_brass_{v}", 110, 150, R(4, 4, 102, 142, "#e3c66a", 10, "#5a4a1a", 3) + R(4, 4, 102, 30, "#000", 10, op=0.15)
             + R(4, 116, 102, 30, "#000", 10, op=0.15) + T(55, 75, str(v), 76, "#3a2c08", font=MONO), f"the pier box's brass dial face {v}")


# ---------------------------------------------------------------- the stone puzzle
def stone_parts():
    part("stone_round", 300, 240, O.rock(150, 115, 270, 200, "str", col="#8d8a82", seed=6), "ObjectStone: the round stone")
    for name, deg in (("up", 0), ("right", 90), ("down", 180), ("left", 270)):
        body = E(60, 60, 50, 44, "#9e937c", "#5e5644", 3) + arrow(60, 64, 22, deg, "#3b3428", 10)
        part(f"nudge_{name}", 120, 120, drop(120, 120, f"nd{name}", 50) + body, f"a carved nudge button, arrow {name}")


# ---------------------------------------------------------------- the building
def building_parts():
    for i, sym in enumerate(LAY.BOX3_SYMBOLS):
        body = C(65, 65, 56, "#c9a24a", "#5a4a1a", 4) + C(65, 65, 44, "#e3c66a") + R(59, 14, 12, 48, "#2a2118", 5) + C(65, 65, 10, "#5a4a1a")
        part(f"knob_{i}", 130, 130, blurred(C(66, 67, 49, "#000", op=0.45), f"knd{i}", 4) + body, f"wall box knob {i}, its pointer up")
    part("tile_stone", 118, 118, R(3, 3, 112, 112, "#c4bba3", 8, "#5e5644", 3) + R(9, 8, 100, 10, "#fff", 4, op=0.4)
         + R(3, 100, 112, 15, "#000", 8, op=0.15), "a raised stone tile of the right door")
    part("pipe_lever", 120, 70, drop(120, 70, "plv") + R(10, 14, 100, 40, "#c23a30", 16, "#5a1510", 3) + R(18, 18, 84, 8, "#fff", 4, op=0.35),
         "the pipe's lever handle")
    part("pipe_valve", 200, 200, blurred(C(102, 104, 76, "#000", op=0.4), "pvs", 6) + C(100, 100, 76, "none", "#c23a30", 18)
         + L(24, 100, 176, 100, "#c23a30", 14) + L(100, 24, 100, 176, "#c23a30", 14) + C(100, 100, 22, "#8f989f", "#3d4347", 4)
         + C(100, 24, 10, "#fff", op=0.5), "the valve fitted on the pipe (it turns)")
    part("pipe_door_closed", 260, 220, drop(260, 220, "pdc") + R(10, 10, 240, 190, "#7b858b", 10, "#2b2f31", 4)
         + R(210, 80, 20, 50, "#2b2f31", 4), "the pipe box's little door, closed")
    part("pipe_door_open", 260, 220, R(10, 10, 240, 190, "#120e08", 10) + PG([(10, 10), (-30 + 40, 0), (40, 210), (10, 200)], "#7b858b", "#2b2f31", 3),
         "the pipe box's little door open: a dark niche")
    # The wall round the door is the view's own (same stones), so the open leaf drawn in
    # the view at the right does not show while the door is shut.
    d = O.masonry(0, 0, 720, 1080, "p2dw", row=96, seed=59)
    x, y = 80, 120
    door = R(x, y, 560, 860, "#6f6552", 8, "#3b3428", 3) + R(x + 30, y + 30, 500, 830, "#8c8471", 4, "#2e2014", 3)
    for ty in LAY.TILE_Y:
        for tx in LAY.TILE_X:
            px, py = vp(tx, ty)
            door += R(px - 60, py - 60, 120, 120, "#2a251c", 8) + R(px - 48, py - 48, 96, 96, "#1a160f", 6)
    jx, jy, jw, jh = box_rect(LAY.TILE_JUDGE)
    door += R(jx - 8, jy - 8, jw + 16, jh + 16, "#3a3325", 12) + R(x + 470, y + 420, 30, 80, "#3a3325", 8)
    part("door_right_closed", 720, 1080, d + door, "Door_Right_Base: the right door closed, the nine tile seats and the judge's seat")
    # the left door's screwed panel
    x, y, w, h = 0, 0, 480, 360
    p = drop(480, 360, "dlp") + R(8, 8, 464, 344, "#8d959a", 10, "#363c40", 4) + R(16, 14, 448, 10, "#fff", 4, op=0.35)
    for k in range(6):
        p += L(40, 80 + k * 40, 440, 80 + k * 40, "#6c7377", 2, op=0.6)
    part("doorleft_panel", 480, 360, p, "Panel2_DoorLeft_Panel: the metal panel over the recess")
    part("screw", 60, 60, C(30, 30, 24, "#d2d7da", "#363c40", 3) + R(10, 27, 40, 6, "#363c40", 2), "a screw head with its slot")
    part("screw_coin", 80, 80, C(40, 40, 30, "#d2d7da", "#5d666d", 4) + C(40, 40, 20, "none", "#8f989f", 2) + C(40, 40, 30, "#fff", op=0.2),
         "the coin turning a screw")
    # the iron box under the right door
    part("ironbox_closed", 480, 360, iron_box(20, 20, 440, 300, "ibc") + C(240, 250, 26, "#111") + R(234, 250, 12, 40, "#111", 3),
         "Panel2_BoxKey_Close: the iron box, closed, with its keyhole")
    part("ironbox_open", 480, 400, iron_box(20, 140, 440, 240, "ibo") + R(40, 160, 400, 120, "#120e08", 6)
         + PG([(20, 140), (460, 140), (420, 20), (60, 20)], "#596066", "#1f2326", 4) + C(240, 320, 26, "#111"),
         "Panel2_BoxKey_Open: the iron box, its lid up")
    part("boxkey_in", 70, 150, R(26, 28, 18, 114, KEY_RIM, 4) + C(35, 24, 20, "none", KEY_RIM, 12)
         + R(28, 30, 14, 110, KEY_IRON, 3) + C(35, 24, 20, "none", KEY_IRON, 8), "the box key in the keyhole; turns 180")


def roof_parts():
    base = wood_box(20, 30, 340, 220, "rbb", col="#7a5230") + R(30, 10, 320, 40, "#6b4626", 8, "#3f2813", 3)
    part("roofbox_closed", 380, 260, base + R(130, 110, 120, 80, "#3a2410", 10), "RoofBox_Base: the roof box, closed, the handle's seat")
    # Open at the top: the lid thrown back, the dark inside above the front, which keeps
    # its handle.
    part("roofbox_open", 380, 260, wood_box(20, 40, 340, 210, "rbo", col="#7a5230") + R(34, 50, 312, 70, "#1f140a", 6)
         + PG([(20, 44), (360, 44), (330, 0), (50, 0)], "#8b5e34", "#3f2813", 3)
         + R(130, 196, 120, 44, "#3a2410", 10) + R(110, 206, 160, 22, "#c9a24a", 10, "#5a4a1a", 3) + C(190, 217, 14, "#5a4a1a"),
         "RoofBox_Open: the roof box open at the top, its handle still on the front")
    # SVG turns positive angles clockwise: tilted left is the left end down.
    for name, ang in (("left", -30), ("right", 30), ("rest", 0)):
        body = G(R(40, 45, 160, 24, "#c9a24a", 10, "#5a4a1a", 3) + C(120, 57, 16, "#5a4a1a"), f"rotate({ang} 120 57)")
        part(f"roof_handle_{name}", 240, 110, body, f"the roof box's handle, {name}")
    part("roof_top_knob", 110, 70, drop(110, 70, "rtk", 30) + E(55, 34, 44, 24, "#e3c66a", "#5a4a1a", 3) + E(48, 26, 20, 8, "#fff", op=0.4),
         "the roof box's top knob")


def boat_parts():
    ladder = ladder_body(20, 10, 200, 600, "#c5ccd0")
    part("boat_ladder", 240, 620, ladder, "Field_Boat_Hashigo: the boat's boarding ladder")
    part("ladder_clamp", 250, 56, R(5, 6, 240, 44, "#596066", 8, "#1f2326", 3) + C(40, 28, 8, "#d2d7da") + C(210, 28, 8, "#d2d7da"),
         "the clamp holding the ladder")
    part("engine_lid_closed", 260, 170, drop(260, 170, "elc") + R(10, 10, 240, 150, "#8f989f", 14, "#2f363a", 4)
         + R(110, 20, 40, 20, "#2f363a", 6) + T(130, 100, "ENGINE", 28, "#2f363a"), "the engine housing's lid, closed")
    part("engine_lid_open", 260, 210, R(10, 50, 240, 150, "#1b1f22", 14, "#2f363a", 4) + R(30, 80, 200, 90, "#3d4347", 10)
         + PG([(10, 50), (250, 50), (230, 0), (30, 0)], "#8f989f", "#2f363a", 4) + R(60, 100, 140, 40, "#e3c66a", 6),
         "the engine housing's lid, open: the engine and a plate inside")
    part("fuelcap_closed", 280, 280, C(140, 140, 120, "#c23a30", "#5a1510", 5) + C(140, 140, 90, "#d95448") + R(80, 128, 120, 24, "#5a1510", 8),
         "the fuel cap, closed")
    part("fuelcap_open", 320, 300, C(160, 150, 120, "#111") + C(160, 150, 80, "#2b1e0f") + C(240, 75, 70, "#c23a30", "#5a1510", 4),
         "the fuel cap open, the filler's mouth")
    part("fuelcap_can", 360, 300, G(R(120, 40, 160, 200, "#c23a30", 16, "#5a1510", 4) + R(60, 150, 90, 30, "#2b2f31", 6)
                                    + T(200, 140, "燃料", 40, "#fff2dc"), "rotate(-35 180 150)"), "the fuel can pouring")
    part("console_screen", 500, 200, R(0, 0, 500, 200, "#0c1a14", 12) + R(10, 10, 480, 180, "#102a20", 10), "Boat_Panel[1]: the console's screen, lit")
    part("console_lamp", 80, 80, C(40, 40, 34, "#ffffff", "#2a3338", 4) + E(32, 30, 12, 8, "#fff", op=0.8), "a console lamp, white (tinted by the scene)")
    part("console_bar", 180, 30, R(0, 0, 180, 30, "#ffffff", 8, "#2a3338", 3), "a console bar, white (tinted by the scene)")
    part("boat_key_in", 90, 200, C(45, 40, 30, "#f08a24", "#5a2e06", 3) + R(38, 60, 14, 120, "#c5ccd0", 3, "#3d4347", 2), "the boat's key in the switch")
    part("gps_card_before", 160, 120, R(10, 10, 140, 100, "#2f7de1", 8, "#133a70", 3) + T(80, 50, "GPS", 24, "#fff"), "the map card half in the slot")
    part("gps_card_after", 160, 60, R(10, 10, 140, 30, "#2f7de1", 6, "#133a70", 3), "the map card's edge in the slot")
    part("start_button", 160, 160, C(80, 80, 70, "#d8dde0", "#2a3338", 6) + T(80, 80, "START", 30, "#2a3338"), "the START button (lit by the scene)")
    part("freemove_button", 260, 80, drop(260, 80, "fmb") + R(8, 8, 244, 60, "#e3c66a", 16, "#5a4a1a", 3) + T(130, 38, "操作盤へ ▶", 28, "#2a2118"),
         "the button from the fuel cap to the console")
    part("freemove_tofuel", 220, 80, drop(220, 80, "fmf") + R(8, 8, 204, 60, "#e3c66a", 16, "#5a4a1a", 3) + T(110, 38, "◀ 給油口へ", 26, "#2a2118"),
         "the button from the console to the fuel cap")
    for i, (w, h, k) in enumerate(((200, 110, 0.5), (300, 170, 0.75), (380, 300, 1.0))):
        part(f"panelboat_{i}", w, h, moored_boat(w, h), f"PanelBoat[{i}]: the boat moored at the pier")


def moored_boat(w, h):
    s = blurred(E(w / 2, h * 0.8, w * 0.42, h * 0.08, "#000", op=0.4), "mbs%d" % w, 4)
    s += PA(f"M{w * 0.04} {h * 0.45} L{w * 0.96} {h * 0.45} L{w * 0.84} {h * 0.82} L{w * 0.14} {h * 0.82} Z", "#f4f6f7", "#5d6a72", 3)
    s += R(w * 0.04, h * 0.45, w * 0.92, h * 0.07, "#2f5f8a")
    s += R(w * 0.4, h * 0.18, w * 0.3, h * 0.27, "#e9eef1", 6, "#5d6a72", 2) + R(w * 0.44, h * 0.22, w * 0.22, h * 0.1, "#6fb7d8", 3)
    return s


def last_box_parts():
    part("lastbox_lid", 210, 140, drop(210, 140, "lbl") + R(6, 6, 198, 124, "#8b5e34", 10, "#3f2813", 3) + R(20, 56, 40, 24, "#3f2813", 6),
         "Lastbox_Futa: the sliding lid over the box's window")
    part("lastbox_door_closed", 520, 340, R(10, 10, 500, 320, "#8b5e34", 10, "#3f2813", 4) + R(30, 30, 460, 280, "#7b5630", 6, "#3f2813", 2)
         + R(440, 140, 30, 70, IRON, 6) + R(30, 160, 460, 6, "#5a3a1c"), "LastBox_Base: the box's front door, closed")
    part("lastbox_door_open", 520, 340, R(10, 10, 500, 320, "#1f140a", 10, "#3f2813", 4) + R(30, 260, 460, 50, "#3a2614", 4)
         + PG([(10, 10), (-20 + 30, 0), (30, 340), (10, 330)], "#8b5e34", "#3f2813", 3), "LastBox_Open: the box's front door open")
    part("gauge_knob_high", 100, 110, drop(100, 110, "gkh") + R(10, 8, 80, 90, "#d9c08a", 14, "#4a3118", 3) + O.bird(50, 56, 0.8),
         "LastBox_Button[0]: the high track's knob, a bird on it")
    part("gauge_knob_low", 100, 110, drop(100, 110, "gkl") + R(10, 8, 80, 90, "#b9c9d6", 14, "#2f3d48", 3) + O.bird(50, 56, 0.8),
         "LastBox_Button[1]: the low track's knob, a bird on it")
    for side in ("left", "right"):
        body = C(75, 75, 64, "#2f7de1" if side == "left" else "#e0463c", "#1a1410", 4) + C(75, 75, 50, "#fff", op=0.15)
        body += O.bird(75, 80, 1.0, col="#ffffff")
        part(f"bird_button_{side}", 150, 150, drop(150, 150, f"bb{side}", 70) + body, f"LastBox_Button[{2 if side == 'left' else 3}]: the {side} bird button")
    part("lastbox_ashore", 300, 220, O.soft_shadow(150, 186, 124, 14, "lba", 0.45, 6) + wood_box(20, 30, 260, 160, "lbw", col="#7b5630"),
         "Img_FieldLastBox: the box from the rock, ashore")
    # Laid over the rock on wall 3 (same centre): the sky where the box stood, painted in
    # the sky's own colours at that height, then the bare rock and the rope left behind.
    part("rock_bare", 200, 120, defs(lgrad("rbsk", [(0, "#a9dbf4"), (1, "#b8e2f6")])) + R(82, 2, 36, 34, "url(#rbsk)")
         + far_rock(100, 60, False) + L(104, 36, 60, 118, "#cbb07a", 2.5),
         "Img_FieldLastBox_tmp: the far rock bare, the rope trailing")


def aim_parts():
    s = C(300, 300, 270, "none", "#ffffff", 3, op=0.9) + L(300, 40, 300, 560, "#ffffff", 2, op=0.9) + L(40, 300, 560, 300, "#ffffff", 2, op=0.9)
    s += C(300, 300, 8, "#e0463c")
    for k in (100, 180):
        s += L(300 - 14, 300 + k, 300 + 14, 300 + k, "#ffffff", 2) + L(300 + k, 300 - 14, 300 + k, 300 + 14, "#ffffff", 2)
    part("scope_site", 600, 600, s, "ScopeSite: the harpoon's crosshair")
    gun = (defs(lgrad("hgn", [(0, "#5d666d"), (1, "#1f2326")])) + PG([(250, 340), (310, 40), (410, 40), (470, 340)], "url(#hgn)", "#111", 4)
           + R(330, 0, 60, 60, "#2b2f31", 8) + R(300, 200, 120, 140, "#6b4a2a", 16, "#2e1d0c", 3))
    part("harpoon_barrel", 720, 340, gun, "the harpoon's barrel at the bottom of the aim")
    part("harpoon_trigger", 130, 130, drop(130, 130, "htr", 60) + C(65, 60, 52, "#e0463c", "#5a1510", 5) + T(65, 60, "発射", 30, "#fff"),
         "Harpoon_Trigger: the red trigger button")
    part("harpoon_arrow_hit", 300, 220, L(150, 110, 150, 600, "#cbb07a", 4) + L(60, 40, 200, 150, "#8f989f", 8)
         + PG([(200, 150), (170, 140), (190, 120)], "#5d666d"), "Harpoon_Arrow: the arrow stuck in the box, its rope")
    part("scope_close", 110, 110, C(55, 55, 46, "#ffffff", "#2a2118", 4) + L(35, 35, 75, 75, "#2a2118", 8) + L(75, 35, 35, 75, "#2a2118", 8),
         "ScopeClose: the button that lowers the scope")


def small_parts():
    for i, kind in enumerate(LAY.FISH_KINDS):
        w, h = LAY.FISH[i][2:]
        # A pale glow round each fish keeps it clear on the dark water at half alpha.
        glow = blurred(E(w / 2, h / 2, w * 0.42, h * 0.36, "#e8fff8", op=0.55), f"fg{i}", 8)
        part(f"fish_{i}", w, h, glow + fish_shape(kind, w / 2, h / 2, min(w / 200, h / 100) * 0.95), f"Panel1_Fish[{i}]: the {kind}")
    for i in range(4):
        part(f"bird_{i}", 110, 70, O.bird(55, 38, 1.3, flap=0.3 * i), f"Panel2_Bird[{i}]: a gull")
    part("ladder_small", 100, 720, ladder_body(10, 10, 80, 700, "#b9c0c4"), "Panel2_FieldHashigo_Small: the ladder standing on wall 2")


def build():
    field_items()
    compartments()
    slider_knobs()
    stone_parts()
    building_parts()
    roof_parts()
    boat_parts()
    last_box_parts()
    aim_parts()
    small_parts()
