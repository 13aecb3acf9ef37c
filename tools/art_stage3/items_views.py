"""The item views that are worked part by part: the beacon (front with its lamps and red
button, back with the battery lid), the scope (without and with its eyepiece), the
harpoon (bare, with the scope, with the rope and arrow), the wood box (closed with its
jewel hollow, open with the battery) and the fuel can.

Every part is its own picture, centred where the scene puts it; the positions the scene
uses are given in each description (item-view coordinates: origin at the view's centre,
y up).
"""
from ui_lib import (P, R, C, E, L, PA, PG, T, G, defs, lgrad, rgrad, fit, gloss, svg, shadow, poly)
import items


# ---- the beacon ---------------------------------------------------------------------

BEACON_W, BEACON_H = 380, 560


def beacon_shell(back=False):
    s = defs(lgrad("bs", [(0, P["bcn_l"]), (0.45, P["bcn"]), (1, P["bcn_d"])], 0, 0, 1, 0),
             lgrad("bsd", [(0, "#5a6069"), (1, "#1e2228")], 0, 0, 0, 1))
    s += shadow(190, 540, 150, 16, 0.25)
    s += R(176, 8, 28, 90, "url(#bsd)", 10) + C(190, 12, 12, P["metall"], P["metald"], 3)
    s += R(40, 80, 300, 450, "url(#bs)", 46, P["bcn_edge"], 5)
    s += R(40, 80, 300, 450, "none", 46, "#ffd9b0", 2, op=0.6)
    s += gloss(62, 104, 40, 400, 20, 0.22)
    # rubber bumpers at the corners
    for x, y in ((40, 110), (300, 110), (40, 460), (300, 460)):
        s += R(x, y, 40, 60, "#2b2f36", 14, op=0.85)
    if back:
        s += T(190, 150, "RESCUE BEACON", 22, P["bcn_ink"])
        s += T(190, 470, "電池を入れてください", 20, P["bcn_ink"], weight="normal")
        s += R(95, 210, 190, 230, "#c8681e", 18)          # the lid's recess
    else:
        s += R(80, 100, 220, 62, "#23272e", 16, "#0e1114", 3)  # the lamp window
        s += C(140, 130, 24, "#4a1c1a", "#0e1114", 3) + C(240, 130, 24, "#1a3b24", "#0e1114", 3)
        s += T(140, 178, "POWER", 16, P["bcn_ink"]) + T(240, 178, "CALL", 16, P["bcn_ink"])
        s += C(203, 292, 72, P["bcn_ink"]) + C(203, 292, 64, "#3a1a06")   # the red button's socket
        s += PA("M130 416 L250 416 L236 440 L146 440 Z", P["bcn_ink"]) + PA("M168 416 L176 396 L214 396 L222 416 Z", P["bcn_ink"])
        s += PA("M124 450 q16 -8 32 0 t32 0 t32 0 t32 0", "none", P["bcn_ink"], 4)
        s += T(190, 490, "SOS", 34, P["bcn_ink"])
    return s


def beacon_lamp(colour, light):
    s = defs(rgrad("lmp", [(0, "#ffffff"), (0.35, light), (1, colour)], 0.4, 0.35, 0.65),
             rgrad("hal", [(0, light, 0.7), (1, light, 0)]))
    return s + C(40, 40, 40, "url(#hal)") + C(40, 40, 22, "url(#lmp)") + E(34, 32, 7, 4, "#ffffff", op=0.7)


def beacon_red_button():
    s = defs(rgrad("rb", [(0, "#ff9a8a"), (0.55, P["red"]), (1, P["redd"])], 0.4, 0.35, 0.65))
    return s + (E(70, 78, 62, 18, "#000000", op=0.3) + C(70, 66, 60, P["redd"]) + C(70, 62, 56, "url(#rb)")
            + E(56, 40, 22, 12, "#ffffff", op=0.45) + T(70, 64, "PUSH", 20, "#ffe6e0"))


def beacon_lid(open_):
    s = defs(lgrad("ld", [(0, P["bcn_l"]), (1, P["bcn_d"])], 0, 0, 0, 1))
    if not open_:
        s += R(5, 5, 190, 230, "url(#ld)", 16, P["bcn_edge"], 4) + R(75, 20, 50, 14, P["bcn_edge"], 6)
        s += PA("M70 120 L130 120 M100 90 L100 150", "none", P["bcn_edge"], 6, op=0.5) + T(100, 200, "BATTERY", 18, P["bcn_edge"])
        return s
    # the lid swung down, the empty compartment with its springs
    s += R(5, 5, 190, 230, "#2a2f38", 16, "#0e1114", 4) + R(30, 30, 140, 180, "#3b424c", 10)
    s += PA("M100 36 l-10 6 l20 6 l-20 6 l20 6 l-10 6", "none", P["metall"], 3)
    s += R(88, 196, 24, 8, P["metall"], 2) + T(100, 120, "+", 34, "#8a929c") + T(100, 170, "−", 34, "#8a929c")
    return s


def beacon_battery_in():
    s = defs(lgrad("bb", [(0, "#8fb8f0"), (0.4, P["blue"]), (1, "#1c3f78")], 0, 0, 1, 0))
    s += R(5, 5, 190, 230, "#2a2f38", 16, "#0e1114", 4) + R(30, 30, 140, 180, "#3b424c", 10)
    return s + (R(50, 40, 100, 160, "url(#bb)", 10, "#1c3060", 3) + R(50, 40, 100, 26, P["metal"], 8, P["metald"], 2)
            + R(88, 30, 24, 12, P["metall"], 3) + T(100, 130, "1.5V", 20, P["white"]) + gloss(58, 70, 14, 120, 6, 0.3))


def turn_arrow():
    return (C(50, 50, 46, "#000000", op=0.45) + C(50, 50, 46, "none", P["white"], 3)
            + PA("M28 56 A24 24 0 1 1 62 72", "none", P["white"], 7) + PG([(52, 62), (72, 76), (54, 86)], P["white"]))


# ---- the scope ----------------------------------------------------------------------

def scope_large(stage):
    """0: the back end seen close, with the empty ring where the eyepiece goes; 1: the plain
    scope without its eyepiece; 2: the assembled scope."""
    if stage == 0:
        s = defs(lgrad("sb", [(0, P["gun_l"]), (0.4, P["gun"]), (1, P["gun_d"])], 0, 0, 0, 1))
        s += shadow(250, 440, 170, 20, 0.22)
        s += R(130, 150, 300, 200, "url(#sb)", 18, P["gun_edge"], 5)
        s += E(130, 250, 42, 100, "#1b1410", P["brassd"], 6) + E(130, 250, 26, 70, "#0b0806")
        for k in range(5):
            s += E(130, 250, 34 - k * 1.5, 86 - k * 3, "none", "#8a6a22", 1.5, op=0.8)
        s += R(180, 146, 12, 208, P["brass"]) + R(300, 146, 12, 208, P["brass"])
        s += gloss(140, 160, 280, 20, 8, 0.35)
        s += PA("M40 110 Q70 150 92 200", "none", P["white"], 5) + PG([(80, 196), (100, 212), (98, 186)], P["white"])
        s += T(70, 90, "?", 56, P["white"])
        return s
    return shadow(250, 430, 170, 20, 0.22) + fit(items.scope(assembled=(stage == 2)), 500, 500, 0.9)


# ---- the harpoon --------------------------------------------------------------------

HARPOON_W, HARPOON_H = 600, 300


def harpoon_body():
    s = defs(lgrad("hb", [(0, "#6b7684"), (0.5, "#39424d"), (1, "#161b21")], 0, 0, 0, 1),
             lgrad("hwd", [(0, P["woodl"]), (1, P["woodd"])], 0, 0, 1, 1))
    s += shadow(300, 270, 250, 14, 0.2)
    s += R(60, 104, 200, 18, "#2a3038", 3, "#0e1216", 2)          # the empty rail for a scope
    s += "".join(R(70 + k * 24, 106, 12, 6, "#4a5460", 1) for k in range(8))
    s += R(62, 120, 478, 34, "url(#hb)", 12, "#0e1216", 3)       # the barrel
    s += R(520, 108, 40, 58, "#2a3038", 8, "#0e1216", 3)          # the muzzle with its rubber band posts
    s += PA("M90 150 L190 150 L168 262 L118 262 Z", "url(#hwd)", P["woodd"], 3)   # the grip
    s += PA("M190 154 Q214 200 180 214", "none", "#0e1216", 7)    # the trigger guard
    s += R(176, 154, 10, 38, "#c9ced5", 3, P["metald"], 2)         # the trigger
    s += R(50, 124, 30, 26, "#2a3038", 8, "#0e1216", 3)          # the butt, clear of the screen's edge
    s += gloss(66, 124, 462, 7, 3, 0.3)
    s += R(520, 118, 40, 8, "#39424d", 3) + R(520, 148, 40, 8, "#39424d", 3)
    return s


def harpoon_scope():
    s = defs(lgrad("hs", [(0, P["gun_l"]), (0.4, P["gun"]), (1, P["gun_d"])], 0, 0, 0, 1))
    s += R(20, 40, 24, 30, "#2a3038", 4) + R(150, 40, 24, 30, "#2a3038", 4)    # the mounts
    s += R(10, 6, 180, 40, "url(#hs)", 10, P["gun_edge"], 3) + R(0, 10, 22, 32, "#24272d", 5, "#0c0d10", 2)
    s += E(190, 26, 6, 18, "#4b8fb8", "#3a2c08", 2) + gloss(24, 10, 160, 7, 3, 0.4)
    return s


def harpoon_rope():
    return PA("M30 20 C120 70 200 -10 300 40 S460 60 520 20", "none", "#e8dcc0", 5) + \
        PA("M30 20 C120 70 200 -10 300 40 S460 60 520 20", "none", "#a89870", 1.5)


def harpoon_arrow():
    s = defs(lgrad("ha", [(0, P["metall"]), (1, P["steel"])], 0, 0, 0, 1))
    s += R(0, 14, 300, 10, "url(#ha)", 3, P["metald"], 2)
    s += PG([(300, 4), (340, 19), (300, 34)], "url(#ha)", P["metald"], 2)
    s += PG([(300, 8), (284, 0), (290, 12)], P["metal"], P["metald"], 1.5) + PG([(300, 30), (284, 38), (290, 26)], P["metal"], P["metald"], 1.5)
    return s


# ---- the wood box -------------------------------------------------------------------

def woodbox_closed():
    """The wood box seen from above: its lid with the hexagonal hollow, edged in green, at
    (69, -112) from the centre."""
    s = defs(lgrad("wl", [(0, P["woodl"]), (1, P["wood"])], 0, 0, 1, 1))
    s += shadow(250, 440, 200, 24, 0.25)
    s += R(50, 60, 380, 380, P["woodd"], 20)                                  # the box's sides below the lid
    s += R(40, 40, 400, 380, "url(#wl)", 18, P["woodd"], 5)                   # the lid
    for y in (110, 190, 270, 350):
        s += PA(f"M56 {y} Q240 {y + 10} 424 {y}", "none", P["woodd"], 2, op=0.35)
    for x, y in ((58, 58), (402, 58), (58, 382), (402, 382)):
        s += R(x, y, 20, 20, P["brassd"], 4)
    s += PG(poly(6, 309, 352, 46, 0), "#36c06a", "#1f5a31", 3) + PG(poly(6, 309, 352, 36, 0), "#2a1a0c")
    s += PA("M60 56 Q240 46 420 56", "none", "#ffffff", 4, op=0.3)
    return s


def woodbox_open():
    """The wood box from above with the upper leaf of its lid folded back: the compartment
    under it holds the battery; the lower leaf with the jewel in its hollow stays put."""
    s = defs(lgrad("wi", [(0, "#24170b"), (1, "#3b2614")], 0, 0, 0, 1),
             lgrad("wl2", [(0, P["woodl"]), (1, P["wood"])], 0, 0, 1, 1))
    s += shadow(250, 440, 200, 24, 0.25)
    s += R(50, 60, 380, 380, P["woodd"], 20)
    s += R(40, 40, 400, 380, P["wood"], 18, P["woodd"], 5)                    # the box's rim
    s += R(64, 64, 352, 200, "url(#wi)", 8)                                     # the open compartment
    s += PG([(64, 64), (416, 64), (404, 80), (76, 80)], "#000000", op=0.35)
    s += R(40, 14, 400, 34, P["woodl"], 8, P["woodd"], 4)                       # the upper leaf folded back
    s += R(40, 264, 400, 156, "url(#wl2)", 12, P["woodd"], 5)                   # the lower leaf
    s += PA("M56 330 Q240 340 424 330", "none", P["woodd"], 2, op=0.35)
    for x in (140, 340):
        s += R(x, 258, 40, 14, P["brassd"], 3)                                  # hinges
    s += PG(poly(6, 309, 352, 46, 0), "#36c06a", "#1f5a31", 3) + PG(poly(6, 309, 352, 36, 0), "#2a1a0c")
    return s


# ---- build --------------------------------------------------------------------------

def build():
    svg("items/beacon_front.svg", BEACON_W, BEACON_H, beacon_shell(False),
        "the beacon's front (Image_Large_Beacon_Omote): lamp window with POWER (red) and CALL (green) lamps, the red "
        "button's socket; place at (0, 0) of the beacon view")
    svg("items/beacon_back.svg", BEACON_W, BEACON_H, beacon_shell(True),
        "the beacon's back (Image_Large_Beacon_Ura): the recess of the battery lid")
    svg("items/beacon_lamp_red.svg", 80, 80, beacon_lamp(P["red"], "#ff8a7a"), "the POWER lamp lit, at (-50, 150)")
    svg("items/beacon_lamp_green.svg", 80, 80, beacon_lamp(P["green"], "#a6ffbe"), "the CALL lamp lit, at (50, 150)")
    svg("items/beacon_red_button.svg", 140, 140, beacon_red_button(), "the red button at (13, 20.8); pressed it drops to (13, -9.5)")
    svg("items/beacon_lid_closed.svg", 200, 240, beacon_lid(False), "the battery lid closed, at (0, -45)")
    svg("items/beacon_lid_open.svg", 200, 240, beacon_lid(True), "the battery compartment open and empty, at (0, -45)")
    svg("items/beacon_battery_in.svg", 200, 240, beacon_battery_in(), "the battery lying in the compartment, at (0, -45)")
    svg("items/beacon_turn.svg", 100, 100, turn_arrow(), "turn the beacon over (at (230, -230) of the beacon view)")
    for stage, what in ((0, "the back end close: an empty ring where a part is missing"),
                        (1, "the scope without its eyepiece"), (2, "the scope with its eyepiece")):
        svg(f"items/scope_{stage}.svg", 500, 500, scope_large(stage), f"the scope's picture {stage}: {what}")
    svg("items/harpoon_body.svg", HARPOON_W, HARPOON_H, harpoon_body(), "the harpoon gun, unloaded, barrel to the right")
    svg("items/harpoon_scope.svg", 200, 80, harpoon_scope(), "the scope mounted on the rail, at (-140, 76) of the harpoon")
    svg("items/harpoon_rope.svg", 540, 80, harpoon_rope(), "the rope from the grip to the arrow, at (10, -40) of the harpoon")
    svg("items/harpoon_arrow.svg", 340, 40, harpoon_arrow(), "the arrow in the barrel, its head past the muzzle, at (170, 13)")
    svg("items/woodbox_closed.svg", 480, 480, woodbox_closed(), "the wood box from above, closed; the hexagonal hollow edged in green sits at (69, -112)")
    svg("items/woodbox_open.svg", 480, 480, woodbox_open(), "the wood box from above with the upper leaf of its lid folded back; the battery lies in the compartment at (0, 90)")
    svg("items/woodbox_jewel.svg", 80, 80, fit(items.green_jewel(), 80, 80, 0.9), "the green jewel going into the hollow")

