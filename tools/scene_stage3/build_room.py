#!/usr/bin/env python3
"""Writes the island of Stage 3: its four walls and every close-up, as the scene fragments
content/scenes/Stage3/room*.json, with content/scenes/Stage3/room.json the list of them.

The fragments are the children of the view canvas "PanelParent": wall N lies at
(720*N, 0), a close-up of wall N at level L at (720*N, 2000*L) (content_lib.scene's
canvas_pos), and copies of walls 3 and 0 lie just outside the row for the sliding turn.
Positions are written in view coordinates (720x1280, origin at the centre, y up) and come
from tools/art_stage3/island_layout.py, which the pictures are drawn from as well.

Run from anywhere: python3 tools/scene_stage3/build_room.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "art_stage3"))

from content_lib import scene  # noqa: E402
from content_lib.scene import CANVAS, ITEMS, PUZZLES, PICTURE_CENTRE, PICTURE_SIZE, INVISIBLE, Node  # noqa: E402
import island_layout as LAY  # noqa: E402
import wide_pieces  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DIR = os.path.join(ROOT, "content", "scenes", "Stage3")
MADE_BY = "tools/scene_stage3/build_room.py"

# Tints of the boat's lamps before the controllers turn them green.
LAMP_RED = [1, 0.32, 0.28, 1]


# ---- building blocks -------------------------------------------------------------

def image(sprite=None, size=None, alpha=None, blocks=False, color=None):
    return scene.image(sprite, size, alpha, blocks, color, folder="stage3" if sprite else "")


def picture(name, sprite, pos=PICTURE_CENTRE, size=None, alpha=None, active=None, blocks=False, kids=None, extra=None):
    return Node(name, pos, image=image(sprite, size, alpha, blocks), active=active, kids=kids, extra=extra)


def overlay(name, sprite, alpha=None, active=None, blocks=False, kids=None):
    """A full-view picture at the view picture's place."""
    return picture(name, sprite, PICTURE_CENTRE, PICTURE_SIZE, alpha, active, blocks, kids)


def holder(name, pos=(0, 0), active=None, kids=None):
    """An object with no picture that only groups its children."""
    return Node(name, pos, active=active, kids=kids)


def spot(name, box, target, op, arg=None, active=None):
    return Node(name, box[:2], button=scene.button(target, op, arg, box[2:4]), active=active)


def opens(view, box, name=None):
    """A spot that opens a close-up one level down."""
    return spot(name or "OnClick_" + view, box, CANVAS, "OnClickObject", view)


def says(name, box, text):
    return spot(name, box, ITEMS, "EventTextMassaga", text)


def large(name, box, control, active=None):
    return spot(name, box, ITEMS, "OnClickLargeItem", control, active)


def use_spot(item, box, name=None, active=None):
    return spot(name or "OnClickUse_Item_" + item, box, ITEMS, "OnClickUse_Item", item, active)


def field_item(item, sprite, box, active=None, kids=None):
    """An item lying in a view; tapping its picture picks it up."""
    return Node("Field_Item_" + item, box[:2], image=image("parts/" + sprite, box[2:4]),
                button=scene.button(ITEMS, "OnClickItem_Main", item), active=active, kids=kids)


def puzzle_part(name, sprite, box, op=None, arg=None, area=None, alpha=None, extra=None):
    """A puzzle part: its picture is its tap area unless `area` says otherwise."""
    b = scene.button(PUZZLES, op, arg, area) if op else None
    return Node(name, box[:2], image=image("parts/" + sprite, box[2:4], alpha), button=b, extra=extra)


def view(name, wall, level, sprite, kids=(), under=()):
    """A wall (level 0) or a close-up: its picture, then its objects on top; `under`
    objects are drawn below the picture."""
    back = Node(name + "_Picture", PICTURE_CENTRE, image=image(sprite))
    node = Node(name, (0, 0), active=False if level > 0 else None, kids=list(under) + [back] + list(kids))
    return node.shift(*scene.canvas_pos(-scene.WALL_WIDTH * wall, level))


def closeup(name, wall, level, kids=(), active=None, under=()):
    v = view(name, wall, level, "closeups/" + name.lower(), kids, under)
    if active is not None:
        v.active = active
    return v


# The walls' own pictures of what their close-ups change, each shown exactly while the
# object it follows is shown ("shown") or hidden ("hidden"): (picture, followed, when).
WIDE_FOLLOWS = [
    # The loose stone: gone once taken (its holder), at rest until slid, then aside.
    ("Panel0_BeaconFar", "Field_Item_Beacon", "shown"),
    ("Panel0_LooseStoneFar", "Field_Item_Stone", "shown"),
    ("Panel0_LooseStone", "OnClick_Panel0_StoneObject", "shown"),
    ("Panel0_LooseStoneSlid", "OnClick_Panel0_StoneItemStone", "shown"),
    ("Panel1_Box2OpenFar", "Yashinoki_Box2_Panel_Open", "shown"),
    ("Panel1_Box1OpenFar", "Yashinoki_Box1_Panel_Open", "shown"),
    ("Panel1_Boat_Ladder", "Field_Item_Hashigo", "shown"),
    ("Panel1_Yashinoki_Coconut", "Ground_Yashinomi", "hidden"),
    ("Panel2_DoorLeftPanel", "Panel2_DoorLeft_Panel", "shown"),
    ("Panel2_Left_DoorPanel", "Panel2_DoorLeft_Panel", "shown"),
    ("Panel2_DoorRightLeaf", "Door_Right_Base", "shown"),
    ("Panel2_Right_DoorLeaf", "Door_Right_Base", "shown"),
    ("Panel2_IronBoxClosed", "Panel2_BoxKey_Close", "shown"),
    ("Panel2_IronBoxOpen", "Panel2_BoxKey_Open", "shown"),
    ("Panel2_Right_IronBoxOpen", "Panel2_BoxKey_Open", "shown"),
    ("Panel1_Yashinoki_Box2Open", "Yashinoki_Box2_Panel_Open", "shown"),
    ("Panel1_Yashinoki_Box1Open", "Yashinoki_Box1_Panel_Open", "shown"),
    ("Panel2_Center_PipeDoorOpen", "Door_Pipe_Open", "shown"),
    ("Panel2_Center_Box3Open", "Box3_Base_Open", "shown"),
    ("Panel1_Sanbashi_2_BoxOpen", "Sanbashi_Box_Panel_Open", "shown"),
    ("Panel3_LastBoxOpen", "LastBox_Open", "shown"),
]


def wide_piece(name, sprite):
    """One of WIDE_FOLLOWS' pictures, drawn at its place on the wall or close-up."""
    x, y, w, h = LAY.WIDE_PIECES[sprite]
    return picture(name, "parts/" + sprite, wide_pieces.view_pos(sprite), (w, h))


def wide_follower():
    """The controller that keeps WIDE_FOLLOWS' pictures in step (placed in the root scene)."""
    params = {"shown_while_shown": {}, "shown_while_hidden": {}}
    for picture_name, followed, when in WIDE_FOLLOWS:
        params["shown_while_" + when][picture_name] = followed
    return {"class": "WideViewFollower", "params": params}


def box(cx, cy, w, h):
    return (cx, cy, w, h)


def at(b, pos):
    """The same size at another place."""
    return (pos[0], pos[1]) + tuple(b[2:4])


# ---- wall 0: the beach -------------------------------------------------------------

def wall0():
    rest = LAY.STONE0_REST
    return [
        view("Panel0", 0, 0, "walls/wall0", [
            wide_piece("Panel0_BeaconFar", "wide_wall0_beacon"),
            holder("Panel0_LooseStoneFar", kids=[
                wide_piece("Panel0_LooseStone", "wide_wall0_loose_stone"),
                wide_piece("Panel0_LooseStoneSlid", "wide_wall0_loose_stone_slid"),
            ]),
            says("OnClickMessage_Panel0_Jungle", LAY.W0_JUNGLE, "ジャングルは深くて進めない"),
            opens("Panel0_Stone", LAY.W0_STONE),
        ]),
        closeup("Panel0_Stone", 0, 1, [
            field_item("Beacon", "field_beacon", LAY.BEACON0, active=False),
            # The stone's picture takes no tap: the slide spot on it works until it has moved,
            # then the pick-up spot does. Both go with the stone, so once it is taken
            # (also after a restart) nothing is left to slide.
            picture("Field_Item_Stone", "parts/field_stone0", rest[:2], rest[2:4], kids=[
                large("OnClick_Panel0_StoneObject", rest, "Stone"),
                spot("OnClick_Panel0_StoneItemStone", rest, ITEMS, "OnClickItem_Main", "Stone", active=False),
            ]),
        ]),
        view("Panel0_WrapCopy", 4, 0, "walls/wall0"),
    ]


# ---- wall 1: the palm tree -----------------------------------------------------------

def wall1():
    return [
        view("Panel1", 1, 0, "walls/wall1", [
            wide_piece("Panel1_Box2OpenFar", "wide_wall1_box2_open"),
            wide_piece("Panel1_Box1OpenFar", "wide_wall1_box1_open"),
            opens("Panel1_Yashinoki", LAY.W1_PALM),
            opens("Panel1_Sanbashi", LAY.W1_PIER),
            picture("PanelBoat[0]", "parts/panelboat_0", LAY.W1_BOAT[:2], LAY.W1_BOAT[2:4], active=False),
        ]),
    ]


def compartment(prefix, kind, b, item, item_sprite, item_box, open_alpha):
    """A box's compartment: the open picture (alpha 0, or hidden and holding the item),
    the item, and the closed door over them, which takes taps."""
    ob = (b[0], b[1], 560, 240)
    if open_alpha:
        return [
            picture(prefix + "_Panel_Open", "parts/compartment_%s_open" % kind, ob[:2], ob[2:4], alpha=0),
            field_item(item, item_sprite, item_box),
            picture(prefix + "_PanelBase", "parts/compartment_%s_closed" % kind, b[:2], b[2:4], blocks=True),
        ]
    return [
        picture(prefix + "_Panel_Open", "parts/compartment_%s_open" % kind, ob[:2], ob[2:4], active=False,
                kids=[field_item(item, item_sprite, item_box)]),
        picture(prefix + "_PanelBase", "parts/compartment_%s_closed" % kind, b[:2], b[2:4], blocks=True),
    ]


def palm():
    comp = LAY.BOX_COMPARTMENT
    box1 = compartment("Yashinoki_Box1", "wood", comp, "Scope", "field_scope", (0, 380, 280, 110), open_alpha=False)
    box1 += [spot("OnClick_Yashinoki_Box1_Row[%d]" % i, (0, y, 460, 90), PUZZLES, "OnClick_Button_Yashinoki_Box1", i)
             for i, y in enumerate(LAY.BOX1_SLIDER_Y)]
    box1 += [puzzle_part("Yashinoki_Box1_Button[%d]" % i, "slider_knob_%d" % i, (LAY.BOX1_SLIDER_X[0], y, 84, 76))
             for i, y in enumerate(LAY.BOX1_SLIDER_Y)]
    box1 += [puzzle_part("Yashinoki_Box1_Button_Hantei", "judge_wood", LAY.BOX1_JUDGE, "OnClick_Button_Yashinoki_Box1_Hantei"),
             opens("Panel1_Box1_Hint", LAY.BOX1_CARVING)]
    box2 = compartment("Yashinoki_Box2", "wood", comp, "ScopePart", "field_scopepart", (0, 380, 120, 110), open_alpha=True)
    for i, x in enumerate(LAY.BOX2_DIAL_X):
        box2 += [
            puzzle_part("Yashinoki_Box2_Dial[%d]" % i, "dial_wood_0", (x, LAY.BOX2_DIAL_Y, 120, 150),
                        "OnClick_Button_Yashinoki_Box2", i),
            puzzle_part("Yashinoki_Box2_Button[%d]" % i, "push_wood", (x, LAY.BOX2_BUTTON_Y, 110, 90),
                        "OnClick_Button_Yashinoki_Box2", i),
        ]
    box2.append(puzzle_part("Yashinoki_Box2_Button_Hantei", "judge_wood", LAY.BOX2_JUDGE, "OnClick_Button_Yashinoki_Box2_Hantei"))
    cb = LAY.CROWN_BUNCH
    return [
        closeup("Panel1_Yashinoki", 1, 1, [
            wide_piece("Panel1_Yashinoki_Coconut", "wide_palm_coconut"),
            wide_piece("Panel1_Yashinoki_Box2Open", "wide_palm_box2_open"),
            wide_piece("Panel1_Yashinoki_Box1Open", "wide_palm_box1_open"),
            opens("Panel1_Yashinoki_Upper", LAY.PALM_CROWN),
            opens("Panel1_Box2", LAY.PALM_BOX2),
            opens("Panel1_Box1", LAY.PALM_BOX1),
            picture("Ground_Yashinomi", "parts/ground_yashinomi", LAY.PALM_COCONUT[:2], LAY.PALM_COCONUT[2:4], active=False),
        ]),
        closeup("Panel1_Yashinoki_Upper", 1, 2, [
            use_spot("Stone", cb),
            picture("Yashi_FallenYashinomi", "parts/coconut", LAY.CROWN_FALLING[:2], LAY.CROWN_FALLING[2:4]),
            picture("Yashi_HoldStone", "parts/hold_stone", LAY.CROWN_HOLDSTONE[:2], LAY.CROWN_HOLDSTONE[2:4]),
        ]),
        closeup("Panel1_Box1", 1, 2, box1),
        closeup("Panel1_Box2", 1, 2, box2),
    ]


# ---- wall 1: the pier, the fish and the boat ---------------------------------------------

def pier():
    dials = [puzzle_part("Sanbashi_Box_Button[%d]" % i, "dial_brass_0", (x, LAY.PIERBOX_DIAL_Y, 110, 150),
                         "OnClick_Button_Sanbashi_Box", i) for i, x in enumerate(LAY.PIERBOX_DIAL_X)]
    return [
        closeup("Panel1_Sanbashi", 1, 1, [
            opens("Panel1_Sanbashi_1", LAY.PIER_END),
            picture("PanelBoat[1]", "parts/panelboat_1", LAY.PIER_BOAT1[:2], LAY.PIER_BOAT1[2:4], active=False),
        ]),
        closeup("Panel1_Sanbashi_1", 1, 2, [
            says("OnClickMessage_Panel1_Bollard", LAY.PIER_BOLLARD, "ボートをつなぐ杭だ"),
            opens("Panel1_Sanbashi_2", LAY.PIER_GAP),
            picture("PanelBoat[2]", "parts/panelboat_2", LAY.PIER_BOAT2[:2], LAY.PIER_BOAT2[2:4], active=False),
            spot("OnCLickBoat_Obj", LAY.PIER_BOAT2, CANVAS, "OnClickObject", "Panel1_Boat", active=False),
        ]),
        # Opened from the lower palm box and never hidden by the back arrow: the first of
        # wall 1's level-3 views, so the others are drawn over it.
        closeup("Panel1_Box1_Hint", 1, 3),
        closeup("Panel1_Sanbashi_2", 1, 3, [
            wide_piece("Panel1_Sanbashi_2_BoxOpen", "wide_pier_box_open"),
            opens("Panel1_SanbashiBox", LAY.UNDER_BOX),
        ] + [picture("Panel1_Fish[%d]" % i, "parts/fish_%d" % i, f[:2], f[2:4], alpha=0) for i, f in enumerate(LAY.FISH)]),
        closeup("Panel1_SanbashiBox", 1, 4,
                compartment("Sanbashi_Box", "brass", (0, 330, 440, 200), "BoatKey", "field_boatkey", (0, 330, 200, 130),
                            open_alpha=True) + dials),
    ]


def boat():
    screws = [(LAY.LADDER_SCREWS[i], i + 1) for i in range(2)]
    ladder = holder("Field_Item_Hashigo", kids=[
        picture("Field_Boat_Hashigo", "parts/boat_ladder", LAY.LADDER_REST[:2], LAY.LADDER_REST[2:4]),
        picture("Hashigo_Tomegu", "parts/ladder_clamp", LAY.LADDER_CLAMP[:2], LAY.LADDER_CLAMP[2:4]),
    ] + [picture("Hashigo_Neji%d" % n, "parts/screw", p, (60, 60)) for p, n in screws]
      + [picture("Hashigo_Coin%d" % n, "parts/screw_coin", p, (80, 80), alpha=0) for p, n in screws] + [
        large("OnClick_Boat_Coin", (0, -20, 320, 600), "Boat_Coin"),
        spot("ObjOnClick_Item_get_Hashigo", (0, -40, 320, 560), ITEMS, "OnClickItem_Main", "Hashigo", active=False),
    ])
    lamps = []
    for i, p in enumerate(LAY.CONSOLE_LAMPS):
        if i == 1:
            sx, sy, sw, sh = LAY.CONSOLE_SCREEN
            texts = [
                Node("Text_Massage1_Red", (-115, 300), text=scene.text("燃料：空", 30, "#ff6a5a", (220, 50))),
                Node("Text_Massage1_Green", (-115, 300), text=scene.text("燃料：OK", 30, "#6dff8a", (220, 50)), active=False),
                Node("Text_Massage2_Red", (115, 300), text=scene.text("地図：なし", 30, "#ff6a5a", (220, 50))),
                Node("Text_Massage2_Green", (115, 300), text=scene.text("地図：OK", 30, "#6dff8a", (220, 50)), active=False),
            ]
            lamps.append(picture("Boat_Panel[1]", "parts/console_screen", (sx, sy), (sw, sh), kids=texts,
                                 extra={"scale": [0, 0]}))
        elif i < 4:
            lamps.append(Node("Boat_Panel[%d]" % i, p, image=image("parts/console_lamp", (80, 80),
                                                                  color=None if i == 0 else LAMP_RED),
                              extra={"scale": [0, 0]}))
        else:
            lamps.append(Node("Boat_Panel[%d]" % i, p, image=image("parts/console_bar", (180, 30), color=LAMP_RED),
                              extra={"scale": [0, 0]}))
    if lamps[0].image is not None:
        lamps[0].image["color"] = [1, 0.85, 0.35, 1]
    key, slot, start = LAY.CONSOLE_KEY, LAY.CONSOLE_SLOT, LAY.CONSOLE_START
    return [
        closeup("Panel1_Boat", 1, 3, [
            wide_piece("Panel1_Boat_Ladder", "wide_boat_ladder"),
            opens("Panel1_Boat_Hint1", LAY.BOAT_CARD),
            opens("Panel1_Boat_Panel", LAY.BOAT_CONSOLE),
            opens("Panel1_Boat_Fuel", LAY.BOAT_FUELCAP),
            opens("Panel1_Boat_Hashigo", LAY.BOAT_LADDER),
            picture("Panel1_Boat_Futa_Open", "parts/engine_lid_open", (LAY.BOAT_ENGINE[0], LAY.BOAT_ENGINE[1] + 20),
                    (260, 210), alpha=0),
            picture("Panel1_Boat_Futa_Close", "parts/engine_lid_closed", LAY.BOAT_ENGINE[:2], LAY.BOAT_ENGINE[2:4], alpha=1),
            spot("OnClick_Panel1_BoatFutaObject", LAY.BOAT_ENGINE, CANVAS, "OnClickObjectETC", "Engine"),
        ]),
        closeup("Panel1_Boat_Hint1", 1, 4),
        closeup("Panel1_Boat_Hint2", 1, 4),
        closeup("Panel1_Boat_Hashigo", 1, 4, [ladder]),
        closeup("Panel1_Boat_Fuel", 1, 4, [
            picture("Panel1_Boat_FuelCap_Open", "parts/fuelcap_open", (20, 50), (320, 300), alpha=0),
            picture("Panel1_Boat_FuelCap_Close", "parts/fuelcap_closed", LAY.FUELCAP[:2], LAY.FUELCAP[2:4], alpha=1),
            picture("Panel1_Boat_FuelCap_Can", "parts/fuelcap_can", (90, 170), (360, 300), alpha=0),
            large("OnClick_Boat_FuelCap", LAY.FUELCAP, "FuelCap"),
            Node("OnClick_FreeMove_ToPanel", LAY.FREEMOVE[:2], image=image("parts/freemove_button", LAY.FREEMOVE[2:4]),
                 button=scene.button(CANVAS, "OnClick_FreeMove", "Panel1_Boat_Panel")),
        ]),
        closeup("Panel1_Boat_Panel", 1, 4, lamps + [
            use_spot("BoatKey", key),
            picture("Boat_Key", "parts/boat_key_in", key[:2], (90, 200), alpha=0),
            use_spot("GPSCard", slot),
            picture("Boat_GPSCard_Before", "parts/gps_card_before", (slot[0], slot[1] + 40), (160, 120), alpha=0),
            picture("Boat_GPSCard_After", "parts/gps_card_after", (slot[0], slot[1] + 6), (160, 60), alpha=0),
            Node("Boat_StartButton", start[:2], image=image("parts/start_button", start[2:4], color=[0.7, 0.7, 0.7, 0.35])),
            large("OnClick_Boat_StartButton", (start[0], start[1], 160, 160), "Boat_StartButton", active=False),
            Node("OnClick_FreeMove_ToFuel", LAY.CONSOLE_TOFUEL[:2], image=image("parts/freemove_tofuel", LAY.CONSOLE_TOFUEL[2:4]),
                 button=scene.button(CANVAS, "OnClick_FreeMove", "Panel1_Boat_Fuel")),
        ]),
    ]


# ---- wall 2: the stone building -----------------------------------------------------------

def wall2():
    lb = LAY.W2_LADDER
    return [
        view("Panel2", 2, 0, "walls/wall2", [
            wide_piece("Panel2_DoorLeftPanel", "wide_wall2_doorleft_panel"),
            wide_piece("Panel2_DoorRightLeaf", "wide_wall2_doorright_leaf"),
            wide_piece("Panel2_IronBoxClosed", "wide_wall2_ironbox_closed"),
            wide_piece("Panel2_IronBoxOpen", "wide_wall2_ironbox_open"),
            says("OnClickMessage_Panel2_Roof", LAY.W2_ROOF_EDGE, "屋根の上に何かありそうだ。高くて手が届かない"),
            opens("Panel2_Left", LAY.W2_LEFT),
            opens("Panel2_Center", LAY.W2_CENTER),
            opens("Panel2_Right", LAY.W2_RIGHT),
            picture("Panel2_FieldHashigo_Small", "parts/ladder_small", lb[:2], lb[2:4], alpha=0),
            large("OnClick_Panel2_HashigoPlace", lb, "Hashigo"),
        ]),
        # Shown by the ladder and never hidden by the back arrow: the first of wall 2's
        # level-1 views, so the others are drawn over it.
        closeup("Panel2_Hashigo", 2, 1, [
            opens("Panel2_Roof", LAY.LADDER_CLIMB, name="OnClick_Panel2_Roof"),
        ]),
        closeup("Panel2_Left", 2, 1, [
            wide_piece("Panel2_Left_DoorPanel", "wide_left_doorpanel"),
            opens("Panel2_DoorLeft", LAY.LEFT_PANEL),
            opens("Panel2_DoorLeftUnder", LAY.LEFT_UNDER),
            opens("Panel2_Stone2", LAY.LEFT_STONE),
        ]),
        closeup("Panel2_Center", 2, 1, [
            wide_piece("Panel2_Center_PipeDoorOpen", "wide_pipe_door_open"),
            wide_piece("Panel2_Center_Box3Open", "wide_box3_open"),
            opens("Panel2_Pipe", LAY.CENTER_PIPE),
            opens("Panel2_Box3", LAY.CENTER_BOX3),
        ]),
        closeup("Panel2_Right", 2, 1, [
            wide_piece("Panel2_Right_DoorLeaf", "wide_right_doorleaf"),
            wide_piece("Panel2_Right_IronBoxOpen", "wide_right_ironbox_open"),
            opens("Panel2_DoorRight", LAY.RIGHT_DOOR),
            opens("Panel2_Right_Hint", LAY.RIGHT_PLATE),
            opens("Panel2_DoorUnder", LAY.RIGHT_BOX),
        ]),
    ]


def building():
    dp = LAY.DOORPANEL
    panel = picture("Panel2_DoorLeft_Panel", "parts/doorleft_panel", dp[:2], dp[2:4], blocks=True, kids=(
        [picture("Panel0_Neji[%d]" % i, "parts/screw", p, (60, 60)) for i, p in enumerate(LAY.DOORPANEL_SCREWS)]
        + [picture("Panel0_Coin[%d]" % i, "parts/screw_coin", p, (80, 80), alpha=0) for i, p in enumerate(LAY.DOORPANEL_SCREWS)]
        + [use_spot("Coin", dp)]))
    stone_buttons = [puzzle_part("ObjOnClick_Stone_Button%d" % (i + 1), "nudge_" + d, (b[0], b[1], 120, 120),
                                 "OnClick_Button_Box_Stone", i, area=b[2:4])
                     for i, (b, d) in enumerate(zip(LAY.STONE2_BUTTONS, ("up", "right", "down", "left")))]
    pipe_door = LAY.PIPE_DOOR
    knobs = [puzzle_part("Door_Box3_Button[%d]" % i, "knob_%d" % i, (x, LAY.BOX3_KNOB_Y, 130, 130),
                         "OnClick_Button_Door_Box3", i) for i, x in enumerate(LAY.BOX3_KNOB_X)]
    tiles = [puzzle_part("Door_Right_Button[%d]" % (r * 3 + c), "tile_stone", (x, y, 118, 118), "OnClick_Button_Door_Right",
                         r * 3 + c, area=(124, 124))
             for r, y in enumerate(LAY.TILE_Y) for c, x in enumerate(LAY.TILE_X)]
    ib, card, hole = LAY.IRONBOX, LAY.IRONBOX_CARD, LAY.IRONBOX_KEYHOLE
    return [
        closeup("Panel2_DoorLeft", 2, 2, [
            field_item("Harpoon", "field_harpoon", LAY.HARPOON_FIELD),
            panel,
        ]),
        closeup("Panel2_DoorLeftUnder", 2, 2, [
            says("OnClickMessage_Panel2_DoorLeftUnder", (0, 0, 560, 300), "すき間の奥に、長い物が見える"),
        ]),
        closeup("Panel2_Stone2", 2, 2, [
            holder("ObjOnClick_Item_Box", active=False, kids=[field_item("WoodBox", "field_woodbox", LAY.STONE2_BOX)]),
            picture("ObjectStone", "parts/stone_round", LAY.STONE2_REST[:2], LAY.STONE2_REST[2:4]),
        ] + stone_buttons),
        closeup("Panel2_Pipe", 2, 2, [
            use_spot("Bulb", LAY.PIPE_VALVE),
            holder("Panel2_Pipe_Bulb", LAY.PIPE_VALVE[:2], active=False, kids=[
                Node("Door_Pipe_Button[1]", LAY.PIPE_VALVE[:2], image=image("parts/pipe_valve", (200, 200)),
                     button=scene.button(PUZZLES, "OnClick_Button_Door_Pipe", "Bulb")),
            ]),
            Node("Door_Pipe_Button[0]", LAY.PIPE_LEVER[:2], image=image("parts/pipe_lever", LAY.PIPE_LEVER[2:4])),
            spot("OnClick_Door_Pipe_Upper", LAY.PIPE_UPPER, PUZZLES, "OnClick_Button_Door_Pipe", "Upper"),
            spot("OnClick_Door_Pipe_Lower", LAY.PIPE_LOWER, PUZZLES, "OnClick_Button_Door_Pipe", "Lower"),
            picture("Door_Pipe_Open", "parts/pipe_door_open", pipe_door[:2], pipe_door[2:4], alpha=0),
            field_item("GreenJewel", "field_greenjewel", (pipe_door[0], pipe_door[1], 120, 110)),
            picture("Door_Pipe_Base", "parts/pipe_door_closed", pipe_door[:2], pipe_door[2:4], blocks=True),
        ]),
        closeup("Panel2_Box3", 2, 2,
                [picture("Box3_Base_Open", "parts/compartment_iron_open", LAY.BOX3_COMPARTMENT[:2], (560, 240), alpha=0),
                 field_item("Bulb", "field_bulb", (LAY.BOX3_COMPARTMENT[0], LAY.BOX3_COMPARTMENT[1], 170, 150)),
                 picture("Door_Box3_PanelBase", "parts/compartment_iron_closed", LAY.BOX3_COMPARTMENT[:2],
                         LAY.BOX3_COMPARTMENT[2:4], blocks=True)]
                + knobs + [puzzle_part("Door_Box3_Button_Hantei", "judge_stone", LAY.BOX3_JUDGE, "OnClick_Button_Door_Box3_Hantei")]),
        closeup("Panel2_DoorRight", 2, 2, [
            field_item("Coin", "field_coin", LAY.DOORRIGHT_COIN),
            Node("Door_Right_Base", PICTURE_CENTRE, image=image("parts/door_right_closed", PICTURE_SIZE, blocks=True),
                 kids=tiles + [puzzle_part("Door_Right_Button_Hantei", "judge_stone", LAY.TILE_JUDGE,
                                           "OnClick_Button_Door_Right_Hantei")]),
        ]),
        closeup("Panel2_DoorUnder", 2, 2, [
            picture("Panel2_BoxKey_Open", "parts/ironbox_open", (ib[0], ib[1] + 20), (480, 400), alpha=0),
            holder("Obj_OnClick_Item_GPSCard", active=False, kids=[field_item("GPSCard", "field_gpscard", card)]),
            picture("Panel2_BoxKey_Close", "parts/ironbox_closed", ib[:2], ib[2:4], blocks=True),
            use_spot("BoxKey", hole),
            picture("BoxKey", "parts/boxkey_in", hole[:2], (70, 150), alpha=0),
        ]),
        closeup("Panel2_Right_Hint", 2, 2),
    ]


def roof():
    rb = LAY.ROOF_BOX
    controls = [
        picture("RoofBox_Hundle", "parts/roof_handle_rest", LAY.ROOF_HANDLE[:2], LAY.ROOF_HANDLE[2:4]),
        picture("RoofBox_Top", "parts/roof_top_knob", LAY.ROOF_TOP[:2], LAY.ROOF_TOP[2:4]),
        spot("OnClick_RoofBox_Left", LAY.ROOF_LEFT, PUZZLES, "OnClick_Button_RoofBox", "Hundle_Left"),
        spot("OnClick_RoofBox_Right", LAY.ROOF_RIGHT, PUZZLES, "OnClick_Button_RoofBox", "Hundle_Right"),
        spot("OnClick_RoofBox_Top", (LAY.ROOF_TOP[0], LAY.ROOF_TOP[1], 130, 90), PUZZLES, "OnClick_Button_RoofBox",
             "Hundle_Top"),
    ]
    return [
        closeup("Panel2_Roof", 2, 2, [
            opens("Panel2_RoofHint", LAY.ROOF_NOTE),
            opens("Panel2_ArrowBox", LAY.ROOF_LONGBOX),
            picture("RoofBox_Open", "parts/roofbox_open", rb[:2], rb[2:4], active=False,
                    kids=[field_item("FuleCan", "field_fulecan", (0, -150, 130, 130))]),
            picture("RoofBox_Base", "parts/roofbox_closed", rb[:2], rb[2:4], blocks=True, kids=controls),
        ] + [picture("Panel2_Bird[%d]" % i, "parts/bird_%d" % i, p, (110, 70), alpha=0) for i, p in enumerate(LAY.BIRDS)]),
        closeup("Panel2_RoofHint", 2, 3),
        closeup("Panel2_ArrowBox", 2, 3, [field_item("Arrow", "field_arrow", (0, -20, 520, 120))]),
    ]


# ---- wall 3: the open sea -----------------------------------------------------------------

def wall3():
    ashore = LAY.W3_BOX_ASHORE
    full = (720, 1280)
    tr = LAY.TRIGGER
    rock_view = Node("Rock_Onthe_Sea", (0, 0), image=image("closeups/rock_onthe_sea", full, blocks=True), active=False, kids=[
        picture("ScopeSite", "parts/scope_site", (0, 60), (600, 600), alpha=0),
        picture("Harpoon_Arrow", "parts/harpoon_arrow_hit", (LAY.SCOPE_BOX[0] + 60, LAY.SCOPE_BOX[1] - 60), (300, 220), alpha=0),
        holder("Harpoon_TriggerParent", active=False, kids=[
            picture("Harpoon_Barrel", "parts/harpoon_barrel", (0, -470), (720, 340)),
            Node("Harpoon_Trigger", tr[:2], image=image("parts/harpoon_trigger", tr[2:4]),
                 button=scene.button(ITEMS, "OnClickLargeItem", "HarpoonTrigger")),
        ]),
        Node("ScopeClose", LAY.SCOPE_CLOSE[:2], image=image("parts/scope_close", LAY.SCOPE_CLOSE[2:4]),
             button=scene.button(ITEMS, "OnClickLargeItem", "ScopeClose")),
    ])
    return [
        view("Panel3", 3, 0, "walls/wall3", [
            says("OnClickMessage_Panel3_Sea", (-200, 260, 300, 160), "海がどこまでも続いている"),
            picture("Img_FieldLastBox_tmp", "parts/rock_bare", LAY.W3_ROCK[:2], (200, 120), active=False),
            large("OnClick_Panel3_FarRock", LAY.W3_ROCK, "OntheLockScope"),
            picture("Img_FieldLastBox", "parts/lastbox_ashore", ashore[:2], ashore[2:4], active=False, kids=[
                wide_piece("Panel3_LastBoxOpen", "wide_wall3_lastbox_open"),
                opens("Panel3_LastBox", ashore),
            ]),
            rock_view,
        ]),
        view("Panel3_WrapCopy", -1, 0, "walls/wall3"),
    ]


def last_box():
    win, door, key = LAY.LASTBOX_WINDOW, LAY.LASTBOX_DOOR, LAY.LASTBOX_KEY
    gauges = [puzzle_part("LastBox_Button[%d]" % i, "gauge_knob_" + k, (LAY.GAUGE_REST_X, y, 100, 110),
                          "OnClick_Button_LastBox", arg, area=(120, 130))
              for i, (k, y, arg) in enumerate(zip(("high", "low"), LAY.GAUGE_Y, ("Gage_Upper", "Gage_Lower")))]
    buttons = [puzzle_part("LastBox_Button[%d]" % (i + 2), "bird_button_" + side, b, "OnClick_Button_LastBox", arg)
               for i, (b, side, arg) in enumerate(zip(LAY.BIRD_BUTTONS, ("left", "right"), ("Button_Left", "Button_Right")))]
    return [
        closeup("Panel3_LastBox", 3, 1, [
            holder("LastBox_Open", active=False, kids=[
                picture("LastBox_Open_Image", "parts/lastbox_door_open", door[:2], door[2:4]),
                large("OnClick_LastBox_Inside", (door[0], door[1], 460, 280), "LastBox"),
                field_item("BoxKey", "field_boxkey", key),
            ]),
            picture("LastBox_Base", "parts/lastbox_door_closed", door[:2], door[2:4], blocks=True),
            opens("Panel3_LastBoxPanel", win),
            picture("Lastbox_Futa", "parts/lastbox_lid", win[:2], (210, 140)),
            large("OnClick_Lastbox_Futa", (win[0], win[1], 210, 140), "LastBox_Futa"),
        ]),
        closeup("Panel3_LastBoxPanel", 3, 2, gauges + buttons),
    ]


# ---- writing -----------------------------------------------------------------------

FRAGMENTS = [
    ("room_wall0.json", "Wall 0: the beach where the player wakes, and the stone over the beacon.", wall0),
    ("room_wall1.json", "Wall 1: the palm tree and the pier seen from the beach.", wall1),
    ("room_wall1_palm.json", "Wall 1: the palm tree, its crown and its two boxes.", palm),
    ("room_wall1_pier.json", "Wall 1: the pier, the fish under it and the box on its piling.", pier),
    ("room_wall1_boat.json", "Wall 1: the boat at the pier: its ladder, fuel cap, console, engine and card.", boat),
    ("room_wall2.json", "Wall 2: the stone building and its three parts; the ladder up to the roof.", wall2),
    ("room_wall2_building.json", "Wall 2: the doors, the pipe, the wall box, the round stone and the iron box.", building),
    ("room_wall2_roof.json", "Wall 2: the roof, its box, the note and the long box; the birds.", roof),
    ("room_wall3.json", "Wall 3: the open sea, the far rock and the view of it through the scope or the harpoon.", wall3),
    ("room_wall3_lastbox.json", "Wall 3: the box from the rock, ashore, and its panel.", last_box),
]


def sprite_lists():
    """The value sprites of the dials and the roof box's handle, for the puzzle controller;
    the root scene reads them from room_params.json."""
    def parts(names):
        return ["stage3/parts/" + n for n in names]
    return {"SolveManager_Stage3": {
        "Yashinoki_Box2_DialImage": parts("dial_wood_%d" % v for v in range(7)),
        "Sanbashi_Box_DialImage": parts("dial_brass_%d" % v for v in range(5)),
        # handle left, handle right, handle at rest
        "RoofBox_Button_Dial": parts(["roof_handle_left", "roof_handle_right", "roof_handle_rest"]),
    }}


def main():
    scene.write_json(os.path.join(OUT_DIR, "room_params.json"), dict(
        {"comment": "Sprite lists of the island's puzzle parts (written by " + MADE_BY + "; change the script and "
                    "run it again)"}, **sprite_lists()))
    includes = []
    for file_name, comment, make in FRAGMENTS:
        scene.write_json(os.path.join(OUT_DIR, file_name), scene.fragment(comment, make(), MADE_BY), scene.format_fragment)
        includes.append(scene.include("Stage3/" + file_name))
    scene.write_json(os.path.join(OUT_DIR, "room.json"),
                     scene.fragment("Every view of the island, the children of the view canvas PanelParent", includes, MADE_BY),
                     scene.format_fragment)
    print("wrote %d fragments to %s" % (len(FRAGMENTS) + 1, os.path.relpath(OUT_DIR, ROOT)))


if __name__ == "__main__":
    sys.exit(main())
