#!/usr/bin/env python3
"""Writes the rooms of Stage 2: the tank room, the hall with the storage behind its door,
the labo room and every close-up, as the scene fragments content/scenes/Stage2/room*.json.

The fragments are the children of the view canvas "PanelParent" (the stage scene includes
Stage2/room.json inside it). A view seen at position_val_X = x and close-up level L lies at
(-x, 2000*L) on the canvas. Positions below are in the coordinates of their view (720x1280,
origin at the centre, y up) and come from tools/art_stage2/rooms_layout.py, which the
pictures are drawn from; the writer turns them into positions local to each parent.

Doors and lids that the controllers slide are children of a parent placed so that their
local positions (the ones the controllers move them between) put them in their doorway.

The three storage rooms are seen through the storage door in Panel_Hall_4_FrontOfPanel;
each is one object (Strage1_Room, Strage2_Room, Strage3_Room, switched by the storage
controller) holding that room's picture, its spots and its close-ups, so a room's close-ups
come and go with it.

Run from anywhere: python3 tools/scene_stage2/build_room.py
"""
import functools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "art_stage2"))
from content_lib import scene  # noqa: E402
from content_lib.scene import Node, button, PICTURE_CENTRE, PICTURE_SIZE, CANVAS, ITEMS, PUZZLES, INVISIBLE  # noqa
import rooms_layout as lay  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DIR = os.path.join(ROOT, "content", "scenes", "Stage2")
MADE_BY = "tools/scene_stage2/build_room.py"
DIM = [0.3, 0.33, 0.36, 1]   # a lamp that is off (lamp sprites are white; the controllers tint them)

image = functools.partial(scene.image, folder="stage2")


# ---- building blocks ----------------------------------------------------------------

def picture(name, sprite, pos=PICTURE_CENTRE, size=None, alpha=None, active=None, blocks=False, kids=None,
            color=None, extra=None):
    return Node(name, pos, image=image(sprite, size, alpha, blocks, color), active=active, kids=kids, extra=extra)


def overlay(name, sprite, alpha=None, active=None, blocks=False, kids=None):
    return picture(name, sprite, PICTURE_CENTRE, PICTURE_SIZE, alpha, active, blocks, kids)


def spot(name, rect, target, op, arg=None, active=None):
    x, y, w, h = rect
    return Node(name, (x, y), button=button(target, op, arg, (w, h)), active=active)


def opens(name, rect, close_up, active=None):
    return spot(name, rect, CANVAS, "OnClickObject", close_up, active)


def goggle(name, rect, event):
    return spot(name, rect, ITEMS, "OnClickUse_Goggle", event)


def use(name, rect, item, active=None):
    return spot(name, rect, ITEMS, "OnClickUse_Item", item, active)


def field_item(item, rect, active=None):
    x, y, w, h = rect
    return Node("Field_Item_" + item, (x, y), image=image("parts/field_" + item.lower(), (w, h)),
                button=button(ITEMS, "OnClickItem_Main", item), active=active)


def key(name, pos, sprite, size, op, arg, target=PUZZLES, color=None):
    return Node(name, pos, image=image(sprite, size, color=color), button=button(target, op, arg))


def parent(name, pos, kids, active=None, extra=None):
    return Node(name, pos, kids=kids, active=active, extra=extra)


def at(p, local):
    return (p[0] + local[0], p[1] + local[1])


def view(name, x, level, sprite, kids=(), active=None):
    """A wall (level 0) or a close-up: its picture, then its objects on top."""
    pos = scene.canvas_pos(x, level)
    back = Node(name + "_Picture", (pos[0] + PICTURE_CENTRE[0], pos[1] + PICTURE_CENTRE[1]),
                image=image(sprite) if sprite else None)
    node = Node(name, pos, active=(False if level > 0 else None) if active is None else active,
                kids=[back] + list(kids))
    for k in node.kids:
        if k is not back:
            k.shift(*pos)
    return node


# ---- tank room ----------------------------------------------------------------------

def tank_room():
    w0, w1, w2, w3 = lay.TANK_W0, lay.TANK_W1, lay.TANK_W2, lay.TANK_W3
    walls = [
        view("TankRoom_Wall0", 0, 0, "walls/tank0", [
            opens("OnClick_Panel0_LargeRobot", w0["robot"], "Panel0_LargeRobot"),
            opens("OnClick_Panel0_BluePanel", w0["bluepanel"], "Panel0_BluePanel")]),
        view("TankRoom_Wall1", -720, 0, "walls/tank1", [
            opens("OnClick_Panel1_WhitePanel", w1["whitepanel"], "Panel1_WhitePanel")]),
        view("TankRoom_Wall2", -1440, 0, "walls/tank2", [
            opens("OnClick_Panel2_Tank_Large", w2["tanks"], "Panel2_Tank_Large"),
            opens("OnClick_Panel2_HintBox_Large", w2["hintbox"], "Panel2_HintBox_Large"),
            opens("OnClick_Panel2_OrangePanel", w2["orangepanel"], "Panel2_OrangePanel")]),
        view("TankRoom_Wall3", -2160, 0, "walls/tank3", [
            opens("OnClick_Panel3_DoorPanel_Large", (w3["door"][0] + 40, w3["door"][1], 370, 520), "Panel3_DoorPanel_Large"),
            opens("OnClick_Panel3_WhiteBox", w3["whitebox"], "Panel3_WhiteBox")]),
        view("TankRoom_Wall3_Copy", 720, 0, "walls/tank3"),
        view("TankRoom_Wall0_Copy", -2880, 0, "walls/tank0"),
    ]
    keys = [key("BluePanel_Button%d" % k, pos, "parts/blue_key_%d" % k, (170, 170), "Onclick_Button_BluePanel", k)
            for k, pos in enumerate(lay.BLUE_KEYS)]
    wheels = [key("OrangePanel_Dial%d" % k, pos, "parts/orange_wheel_0", (90, 120), "OnClick_OrangePanel_Dial", k)
              for k, pos in enumerate(lay.ORANGE_WHEELS)]
    jx, jy, jw, jh = lay.ORANGE_JUDGE
    door_wheels = [key("DoorPanel_Dial%d" % k, pos, "parts/door_wheel_0", (110, 140), "OnClick_DoorPanel_Dial", k)
                   for k, pos in enumerate(lay.DOOR_WHEELS)]
    wp = lay.WHITE_PANEL
    wp_door_open = (3.76, 1909.6)
    wp_parent = (wp[0] - wp_door_open[0], wp[1] - (wp_door_open[1] - lay.WHITE_PANEL_SLIDE))
    wb = lay.WHITE_BOX
    wb_parent = (wb[0] + 4.66, wb[1])
    cover = lay.DOORBOX_COVER
    door_parent = lay.TANK_DOOR_PARENT
    tw, th = lay.TANK_DOOR_HALF
    ox0, oy0, ox1, oy1 = lay.TANK_DOOR_OPENING
    screws = []
    for k, pos in enumerate(lay.DOORBOX_SCREWS):
        screws.append(picture("Neji%d" % (k + 1), "parts/neji", pos, (60, 60)))
        screws.append(picture("RotDriver%d" % (k + 1), "parts/rot_driver", pos, (120, 120), alpha=0))
    closeups = [
        view("Panel0_LargeRobot", 0, 1, "closeups/robot", [
            opens("OnClick_Panel0_LargeRobot_Lenz", lay.ROBOT_LENS, "Panel0_LargeRobot_Lenz")]),
        view("Panel0_BluePanel", 0, 1, "closeups/bluepanel", [
            overlay("Panel0_BluePanel_Open", "closeups/bluepanel_open", active=False, kids=[
                field_item("Driver", (0, 100, 360, 144))]),
            overlay("Panel0_BluePanel_Close", "closeups/bluepanel_close", blocks=True, kids=keys)]),
        view("Panel0_LargeRobot_Lenz", 0, 2, "closeups/robot_lens", [
            opens("OnClick_Panel0_LargeRobot_Lenz_Large", lay.LENS, "Panel0_LargeRobot_Lenz_Large")]),
        view("Panel0_LargeRobot_Lenz_Large", 0, 3, "closeups/robot_lens_inside"),
        view("Panel1_WhitePanel", -720, 1, "closeups/whitepanel", [
            field_item("PlugBlue", (0, 110, 200, 160)),
            parent("Panel1_WhitePanel_Slot", wp_parent, [
                picture("Panel1_WhitePanel_Door", "parts/whitepanel_door", (wp[0], wp[1]), wp[2:], blocks=True)]),
            overlay("Panel1_WhitePanel_Lintel", "closeups/whitepanel_lintel"),
            goggle("Img_OnClick_Use_Goggle", (0, 100, 440, 600), "TankRoom6Pad")]),
        view("Panel2_Tank_Large", -1440, 1, "closeups/tanks"),
        view("Panel2_HintBox_Large", -1440, 1, "closeups/hintcase", [
            opens("OnClick_Panel2_Hint", lay.HINT_SHEET, "Panel2_Hint")]),
        view("Panel2_Hint", -1440, 2, "closeups/hintsheet"),
        view("Panel2_OrangePanel", -1440, 1, "closeups/orangepanel", [
            overlay("Panel2_OrangePanel_Open", "closeups/orangepanel_open", active=False, kids=[
                field_item("Goggle", (0, 100, 300, 160))]),
            overlay("Panel2_OrangePanel_Close", "closeups/orangepanel_close", blocks=True, kids=wheels + [
                key("OrangePanel_HanteiButton", (jx, jy), "parts/orange_judge", (jw, jh), "OnCLick_OrangePanel_Hantei", None)])]),
        view("Panel3_DoorPanel_Large", -2160, 1, "closeups/tankdoor", [
            parent("TankRoomDoor_Slot", door_parent, [
                picture("TankRoomDoorLeft", "parts/tank_door_left", at(door_parent, (-99, -109.01)), (tw, th), blocks=True),
                picture("TankRoomDoorRight", "parts/tank_door_right", at(door_parent, (181.3, -119)), (tw, th), blocks=True)]),
            overlay("Panel3_DoorPanel_Frame", "closeups/tankdoor_frame"),
            spot("OnClick_TankRoomDoor", ((ox0 + ox1) / 2, (oy0 + oy1) / 2, ox1 - ox0, oy1 - oy0), ITEMS,
                 "OnClickTankRoomDoor", "Open"),
            opens("OnClick_Panel3_DoorBox", lay.TANK_DOORBOX_SPOT, "Panel3_DoorBox")]),
        view("Panel3_WhiteBox", -2160, 1, "closeups/whitebox", [
            field_item("InPlug", (0, 140, 220, 160)),
            parent("WhiteBoxDoor_Slot", wb_parent, [
                picture("WhiteBoxDoorPanel", "parts/whitebox_door", (wb[0], wb[1]), wb[2:], blocks=True)]),
            overlay("Panel3_WhiteBox_Stand", "closeups/whitebox_stand"),
            goggle("Img_OnClick_Use_GoggleWhiteBox", (0, 130, 420, 420), "WhiteBox")]),
        view("Panel3_DoorBox", -2160, 2, "closeups/doorbox", [
            opens("OnClick_Panel3_DoorBoxPanel", (0, 120, 400, 460), "Panel3_DoorBoxPanel"),
            picture("DoorBoxPanel_GreenRamp", "parts/lamp_green", lay.DOORBOX_LAMP, (200, 200), active=False),
            picture("DoorBoxPanel_GreenRamp_Base", "parts/lamp_green_base", lay.DOORBOX_LAMP, (90, 90), active=False),
            picture("Panel3_DoorBoxPanel_Base", "parts/doorbox_cover", cover[:2], cover[2:], blocks=True, kids=[
                use("OnClickUse_Item_Driver_DoorBox", (0, 90, 440, 540), "Driver")] + screws)]),
        view("Panel3_DoorBoxPanel", -2160, 3, "closeups/doorboxpanel", door_wheels),
    ]
    return walls + closeups


# ---- hall and storage ---------------------------------------------------------------

def storage_rooms():
    """The three storage rooms seen through the doorway, each with its close-ups."""
    inside = lay.STORAGE_INSIDE
    s1, s2, s3 = lay.STORE1, lay.STORE2, lay.STORE3
    rooms = [
        picture("Strage1_Room", "parts/storage1_inside", inside[:2], inside[2:], active=False, kids=[
            opens("OnClick_Strage1_LaboDoor", s1["labodoor"], "LaboDoor"),
            opens("OnClick_Strage1Hint", s1["wall"], "Strage1Hint")]),
        picture("Strage2_Room", "parts/storage2_inside", inside[:2], inside[2:], active=False, kids=[
            opens("OnClick_Strage2_KairoBox", s2["kairo"], "Strage2_KairoBox"),
            opens("OnClick_Strage2_Frame_Hint", s2["framehint"], "Strage2_Frame_Hint"),
            opens("OnClick_Strage2_HandBox", s2["handbox"], "Strage2_HandBox"),
            picture("FrameBoxBase_Strage2", "parts/framebox2", s2["safe"][:2], s2["safe"][2:], active=False, kids=[
                opens("OnClick_Strage2_Frame_ItemBox", s2["safe"], "Strage2_Frame_ItemBox")]),
            parent("Strage2_Door_Slot", (s2["safe"][0] - lay.SLIDE_DOOR_CLOSED_X, s2["safe"][1] + 104.14), [
                picture("Strage2_Door", "parts/strage2_door", s2["safe"][:2], s2["safe"][2:], blocks=True)])]),
        picture("Strage3_Room", "parts/storage3_inside", inside[:2], inside[2:], active=False, kids=[
            opens("OnClick_Strage3_Box", s3["box"], "Strage3_Box")]),
    ]
    return rooms


def storage_closeups():
    """Close-ups of each storage room, as (room index, view)."""
    X = -5040
    w = lay.S1_WALL
    ld = lay.LABO_DOOR
    ldp = lay.LABO_DOOR_PARENT
    ox0, oy0, ox1, oy1 = lay.LABO_DOOR_OPENING
    door_rect = ((ox0 + ox1) / 2, (oy0 + oy1) / 2, ox1 - ox0, oy1 - oy0)
    cr = lay.CARD_READER
    safe = w["safe"]
    arrows = [spot("Strage1_Dial_" + d, (p[0], p[1], 120, 120), PUZZLES, "Onclick_Button_Strage1_Dial", d)
              for d, p in lay.DIAL_ARROWS.items()]
    three = [key(n, lay.THREE_BUTTONS[c], "parts/three_button_" + c.lower(), (150, 150), "Onclick_Button_Strage1_Three", c)
             for n, c in (("ThreeButton_Left", "L"), ("ThreeButton_Center", "C"), ("ThreeButton_Right", "R"))]
    kp = lay.KAIRO_PARENT
    kairo_keys = [spot("Strage2_Kairo_Key%d" % k, (p[0], p[1], 124, 104), PUZZLES, "OnClick_Button_Strage2_KairoBox", str(k))
                  for k, p in enumerate(lay.KAIRO_KEYS)]
    hx, hy, hw, hh = lay.HATCH
    hatch_parent = (hx - lay.HATCH_SLIDE, hy - 2000)
    cells = [key("Strage3_Box_Button%d" % k, p, "parts/box3_value_0", (120, 120), "OnClick_Button_Strage3_Box", k)
             for k, p in enumerate(lay.BOX3_CELLS)]
    box_parent = (0 - lay.BOX3_PANEL_CLOSED_X, 100)
    return [
        (0, view("Hall_Strage1LaboDoor", X, 2, "closeups/labodoor", [
            parent("LaboRoom_Door_Slot", ldp, [
                picture("LaboRoom_Door", "parts/labo_door", at(ldp, (0, 1909)), ld[2:], blocks=True)]),
            overlay("Hall_Strage1LaboDoor_Frame", "closeups/labodoor_frame"),
            spot("OnClick_LaboDoor_Locked", door_rect, ITEMS, "OnClickLaboRoomDoor", "Open"),
            spot("OnClickLaboDoorOpen", door_rect, ITEMS, "OnClickLaboRoomDoor", "Open", active=False),
            use("OnClickUse_Item_Card", (cr[0], cr[1], 130, 180), "Card"),
            picture("LaboRoom_UseCard", "parts/card_in_reader", cr[:2], cr[2:], alpha=0),
            picture("LaboRoom_GreenLamp", "parts/lamp_green_small", lay.CARD_LAMP, (60, 60), alpha=0)])),
        (0, view("Hall_Strage1Hint", X, 2, "closeups/storage1_wall", [
            opens("OnClick_Strage1Panel_Hint", w["maze"], "Strage1Panel_Hint"),
            opens("OnClick_Strage1Panel_Migiue", w["migiue"], "Strage1Panel_Migiue"),
            opens("OnClick_Strage1Panel_Dial", w["dial"], "Strage1Panel_Dial"),
            picture("FrameBoxBase", "parts/framebox", safe[:2], safe[2:], active=False, kids=[
                opens("OnClick_Strage1Panel_Frame", safe, "Strage1Panel_Frame")]),
            parent("Strage1_ClearDoor_Slot", (safe[0] - lay.SLIDE_DOOR_CLOSED_X, safe[1] + 104.14), [
                picture("Strage1_ClearDoor", "parts/strage1_door", safe[:2], safe[2:], blocks=True)])])),
        (0, view("Hall_Strage1Panel_Hint", X, 3, "closeups/maze")),
        (0, view("Hall_Strage1Panel_Dial", X, 3, "closeups/stardial", [
            picture("Strage1_DialTree", "parts/star_dial", lay.DIAL_CENTRE, (260, 260), color=[0, 0, 0, 1])] + arrows)),
        (0, view("Hall_Strage1Panel_Migiue", X, 3, "closeups/migiue", three + [
            overlay("Strage1_Migiue_Open", "closeups/migiue_open", active=False, blocks=True, kids=[
                field_item("Gun", (0, 110, 400, 160))])])),
        (0, view("Hall_Strage1Panel_Frame", X, 3, "closeups/framebox_inside", [
            field_item("Frame", (-170, 230, 240, 150))])),
        (1, view("Hall_Strage2_KairoBox", X, 2, "closeups/kairo", [
            parent("Strage2_Kairo_Parts", kp, [
                picture("Strage2_KairoTate", "parts/kairo_tate", at(kp, lay.KAIRO_TATE), (40, 200)),
                picture("Strage2_KairoYoko", "parts/kairo_yoko", at(kp, lay.KAIRO_YOKO), (200, 40))]),
            picture("Strage2_KairoCircle", "parts/kairo_circle", lay.KAIRO_CIRCLE, (140, 140)),
            overlay("Strage2_RightOn", "parts/kairo_righton", alpha=0)] + kairo_keys)),
        (1, view("Hall_Strage2_HandBox", X, 2, "closeups/glovebox", [
            field_item("Photo", (hx, hy, 200, 140)),
            parent("Strage2_3Number_Slot", hatch_parent, [
                picture("Strage2_3Number_Open", "parts/hatch_cover", (hx, hy), (hw, hh), blocks=True)]),
            goggle("Strage2_3Number_UseGoggle", (hx, hy, hw + 20, hh + 20), "Strage2HandBox")])),
        (1, view("Hall_Strage2_FrameHint", X, 2, "closeups/kairo_steps")),
        (1, view("Hall_Strage2_FrameItemBox", X, 2, "closeups/safe2_inside", [field_item("Card", (0, 100, 300, 190))])),
        (2, view("Hall_Strage3_Box", X, 2, "closeups/box3", [
            parent("OnClick_Strage3_Item_Key", (0, 80), [field_item("Key", (0, 80, 240, 140))], active=False),
            parent("Strage3_Box_Panel_Slot", box_parent, [
                picture("Strage3_Box_Panel", "parts/box3_panel", (0, 100), (560, 500), blocks=True)]),
            parent("Strange3_ButtonParent", (0, 110), cells)])),
    ]


def hall():
    h0, h1, h2 = lay.HALL0, lay.HALL1, lay.HALL2
    cv = lay.CONTROLLER_COVER
    screws = []
    for k, pos in enumerate(lay.CONTROLLER_SCREWS):
        screws.append(picture("Strage_Neji%d" % (k + 1), "parts/neji", pos, (60, 60)))
        screws.append(picture("Strage_RotDriver%d" % (k + 1), "parts/rot_driver", pos, (120, 120), alpha=0))
    controller = [
        spot("Storage_Controll_Button%d" % k, (p[0], p[1], 130, 120), ITEMS, "OnClick_Button_Storage_Controll", k)
        for k, p in enumerate(lay.CONTROLLER_BUTTONS)]
    controller += [picture("Strage1_Button%dRamp" % (k + 1), "parts/lamp", p, (60, 60), color=DIM)
                   for k, p in enumerate(lay.CONTROLLER_LAMPS)]
    sb, so = lay.SOCKET_BLUE, lay.SOCKET_ORANGE
    controller += [
        picture("Strage1_PlugBlue", "parts/plug_blue_in", sb[:2], (150, 150), alpha=0),
        picture("Strage1_PlugOrange", "parts/plug_orange_in", so[:2], (150, 150), alpha=0),
        use("OnClickUse_Item_PlugBlue", sb, "PlugBlue"),
        use("OnClickUse_Item_PlugOrange", so, "PlugOrange"),
        picture("PanelHall_StrageControler", "parts/controller_cover", cv[:2], cv[2:], blocks=True, kids=[
            use("OnClickUse_Item_Driver_Controller", (0, 100, 520, 660), "Driver")] + screws)]
    dp = lay.STORAGE_DOOR_PARENT
    dw, dh = lay.STORAGE_DOOR_HALF
    ox0, oy0, ox1, oy1 = lay.STORAGE_OPENING
    front = view("Panel_Hall_4_FrontOfPanel", -5040, 1, "closeups/storagefront", active=True, kids=storage_rooms() + [
        parent("StrageRoomDoor_Slot", dp, [
            picture("StrageRoomDoorLeft", "parts/storage_door_left", at(dp, (-117, -96)), (dw, dh), blocks=True),
            picture("StrageRoomDoorRight", "parts/storage_door_right", at(dp, (156, -96)), (dw, dh), blocks=True)]),
        overlay("Panel_Hall_4_FrontOfPanel_Frame", "closeups/storagefront_frame"),
        spot("OnClickStorageDoor", ((ox0 + ox1) / 2, (oy0 + oy1) / 2, ox1 - ox0, oy1 - oy0), ITEMS,
             "OnClickStrageRoomDoor", "Open")]
        + [picture("Strage1_Button%dRamp_Door" % (k + 1), "parts/lamp", p, (60, 60), color=DIM)
           for k, p in enumerate(lay.STORAGE_LAMPS)]
        + [key("Strage1_Panel_Button%d" % k, p, "parts/hall_key_%d" % k, (84, 84), "Onclick_Button_Strage1_Panel", k)
           for k, p in enumerate(lay.STORAGE_KEYS)]
        + [picture("Strage1_BlueRamp", "parts/lamp_blue", lay.STORAGE_BLUE_LAMP, (60, 60), alpha=0)])
    rooms = {n.name: n for n in front.kids if n.name.startswith("Strage") and n.name.endswith("_Room")}
    for index, v in storage_closeups():
        rooms["Strage%d_Room" % (index + 1)].kids.append(v)
    bx = lay.EXIT_BASE
    ew, eh = lay.EXIT_HALF
    leaves_scale = lay.EXIT_LEAVES_SCALE
    ox0, oy0, ox1, oy1 = lay.EXIT_OPENING
    views = [
        view("Hall_Step0", -4320, 0, "walls/hall0", [
            opens("OnClick_Hall_Side", h0["controller"], "Side"),
            opens("OnClick_Hall_in0", h0["ahead"], "Hall_in")]),
        view("Panel_Hall_Side", -4320, 1, "closeups/controller", controller, active=True),
        view("Hall_Step1", -5040, 0, "walls/hall1", [
            opens("OnClick_FrontObStragePanel", h1["storage"], "FrontObStragePanel"),
            opens("OnClick_Hall_in1", h1["ahead"], "Hall_in")]),
        front,
        view("Hall_Step2", -5760, 0, "walls/hall2", [
            opens("OnClick_MapPoster", h2["map"], "MapPoster"),
            opens("OnClick_ExitHall", h2["exit"], "ExitHall")]),
        view("Panel_Hall_Map", -5760, 1, "closeups/map", [goggle("Img_OnClick_Use_Goggle_Map", (0, 100, 580, 780), "Map_Hint")]),
        view("Panel_Hall_Exit_1", -5760, 1, "closeups/exit_near", [
            spot("OnClick_ExitDoor_Approach", (0, 40, 460, 700), ITEMS, "OnClickExitDoor")]),
        view("Panel_Hall_Exit_Door", -5760, 2, "closeups/exit_door", [
            picture("ExitDoor_Elevator", "parts/exit_elevator", bx, PICTURE_SIZE),
            parent("ExitDoor_Base", bx, [
                parent("ExitDoor_Leaves", bx, [
                    picture("ExitDoor_Left", "parts/exit_door_left", at(bx, (-165, -86)),
                            (ew, eh), blocks=True),
                    picture("ExitDoor_Right", "parts/exit_door_right", at(bx, (180, -86)),
                            (ew, eh), blocks=True)], extra={"scale": [leaves_scale, leaves_scale]}),
                picture("ExitDoor_Frame", "parts/exit_frame", PICTURE_CENTRE, PICTURE_SIZE)]),
            opens("OnClick_ExitDoor_Large", ((ox0 + ox1) / 2, (oy0 + oy1) / 2, ox1 - ox0, oy1 - oy0), "ExitDoor_Large"),
            opens("OnClick_ExitDoorPanel", (lay.EXIT_PANEL[0], lay.EXIT_PANEL[1], 130, 200), "ExitDoorPanel"),
            field_item("PlugOrange", lay.EXIT_PLUG)]),
        view("Panel_Hall_Exit_Door_Panel", -5760, 3, "closeups/exit_panel", [
            goggle("Img_OnClick_Use_Goggle_ExitDoorPanel", (0, 120, 460, 560), "ExitDoorPanel")]),
    ]
    return views


# ---- labo room ----------------------------------------------------------------------

def labo():
    w0, w1, w2, w3 = lay.LABO_W0, lay.LABO_W1, lay.LABO_W2, lay.LABO_W3
    d = lay.DESK
    lb = lay.LIQUID_BOARD
    board_parent = (lb[0], lb[1] + 2000 - lay.LIQUID_BOARD_DROP)
    rp = lay.HINTNUM_RED_PARENT
    grid = lay.HINTNUM_GRID
    digits = [Node("Labo_Bed4Number%d" % k, p, text=scene.text("0", 96, "#8fc8ff", (110, 150)),
                   button=button(PUZZLES, "OnClick_Button_Labo_Bed4Number", k, (110, 150)))
              for k, p in enumerate(lay.BED_DIGITS)]
    g = lay.BED_GREEN
    cab = lay.BED_CABINET
    return [
        view("LaboRoom_Wall0", -8640, 0, "walls/labo0", [
            opens("OnClick_LaboRoomBackHall", w0["door"], "LaboRoomBackHall"),
            opens("OnClick_LaboRoom_LiquidBox", w0["liquidbox"], "LaboRoom_LiquidBox_Panel0"),
            opens("OnClick_LaboRoomBed_FromPanel0", w0["bed"], "LaboRoomBed_FromPanel0")]),
        view("LaboRoom_Wall1", -9360, 0, "walls/labo1", [opens("OnClick_LaboRoomDesk", w1["desk"], "LaboRoomDesk")]),
        view("LaboRoom_Wall2", -10080, 0, "walls/labo2", [
            opens("OnClick_LaboRoomHintNum", w2["hintnum"], "LaboRoomHintNum")]),
        view("LaboRoom_Wall3", -10800, 0, "walls/labo3", [
            opens("OnClick_LaboRoomGogglePoster", w3["poster"], "LaboRoomGogglePoster"),
            opens("OnClick_LaboRoomBed", w3["bed"], "LaboRoomBed")]),
        view("LaboRoom_Wall3_Copy", -7920, 0, "walls/labo3"),
        view("LaboRoom_Wall0_Copy", -11520, 0, "walls/labo0"),
        view("Panel0_LaboRoom_LiquidBox", -8640, 1, "closeups/liquidbox", [
            field_item("Liquid", (lb[0], lb[1], 130, 210)),
            parent("LiquidBox_Board_Slot", board_parent, [
                picture("LiquidBox_Board_Default", "parts/liquid_board_6", lb[:2], lb[2:], blocks=True)]),
            picture("LiquidBox_Board_Default_tmp", "parts/liquid_board_6", lb[:2], lb[2:], alpha=0)]
            + [key("LiquidBox_Button%d" % k, p, "parts/liquid_key_%d" % k, (110, 140), "OnClick_Button_Labo_LiquidBox", k)
               for k, p in enumerate(lay.LIQUID_KEYS)]),
        view("Panel1_LaboRoom_Desk", -9360, 1, "closeups/desk", active=True, kids=[
            opens("OnClick_LaboRoomHint", d["monitor"], "LaboRoomHint"),
            picture("Field2_Item_Cube", "parts/field_cube", d["cube"][:2], (110, 110)),
            opens("OnClick_LaboRoomCube", (d["cube"][0], d["cube"][1], 130, 130), "LaboRoomCube"),
            opens("OnClick_LaboRoomChair", d["chair"], "LaboRoomChair")]),
        view("Panel1_LaboRoom_Hint", -9360, 2, "closeups/monitor", [
            goggle("Img_OnClick_Use_Goggle_LaboRoomHint", (0, 140, 580, 400), "LaboRoomHint")]),
        view("Panel1_LaboRoom_Cube", -9360, 2, "closeups/cube_desk", [field_item("Cube", (0, 60, 300, 300))]),
        view("Panel1_LaboRoom_Chair", -9360, 2, "closeups/chair", [
            opens("OnClick_LaboRoomChairHint", (-90, -10, 300, 160), "LaboRoomChairHint")]),
        view("Panel1_LaboRoom_ChairHint", -9360, 3, "closeups/chair_note"),
        view("Panel2_LaboRoom_HintNum", -10080, 1, "closeups/hintnum", [
            picture("Panel2_LaboRoom_HintNum_ChangeImg", "parts/hintnum_mask", grid[:2], grid[2:], alpha=0),
            parent("Panel2_LaboRoom_HintNum_RedButton_Slot", rp, [
                picture("Panel2_LaboRoom_HintNum_RedButton", "parts/hintnum_red_button", at(rp, (-102.2, -172.9)), (100, 80))]),
            spot("OnClick_LaboRoomHintNumRedButton", lay.HINTNUM_TRACK, CANVAS, "OnClickObjectETC", "LaboRoomHintNumRedButton"),
            opens("OnClick_LaboRoomChair_Panel2", (-300, -150, 110, 300), "LaboRoomChair_Panel2")]),
        view("Panel3_Goggle_Poster", -10800, 1, "closeups/goggle_poster", [
            goggle("Img_OnClick_Use_Goggle_GogglePoster", (0, 100, 600, 800), "LaboRoomGogglePoster")]),
        view("Panel3_Bed", -10800, 1, "closeups/bed", [
            opens("OnClick_LaboRoomBedSub", (cab[0] + 20, cab[1], 240, 320), "LaboRoomBedSub")]),
        view("Panel3_Bed_Sub", -10800, 2, "closeups/bed_cabinet", [
            opens("OnClick_LaboRoomBedMystery", lay.BED_LOCK, "LaboRoomBedMystery"),
            overlay("Labo_Bed4Number_Open", "closeups/bed_cabinet_open", active=False, blocks=True, kids=[
                field_item("Hand", (0, 60, 260, 200))])]),
        view("Panel3_Bed_Mystery", -10800, 3, "closeups/bed_lock", digits + [
            key("Labo_Bed4Number_GreenButton", g[:2], "parts/green_button", g[2:], "OnClick_GreenButton_Labo_Bed4Number", None)]),
    ]


FRAGMENTS = [
    ("room_tank.json", "Stage 2's tank room: four walls, their close-ups and puzzle parts", tank_room),
    ("room_hall.json", "Stage 2's hall, the storage controller, the storage door and the three storage rooms", hall),
    ("room_labo.json", "Stage 2's labo room: four walls and their close-ups", labo),
]


def main():
    includes = []
    for name, comment, build in FRAGMENTS:
        scene.write_json(os.path.join(OUT_DIR, name), scene.fragment(comment, build(), MADE_BY))
        includes.append(scene.include("Stage2/" + name))
    scene.write_json(os.path.join(OUT_DIR, "room.json"),
                     scene.fragment("Stage 2's rooms, the children of PanelParent", includes, MADE_BY))
    print("wrote", ", ".join(n for n, _, _ in FRAGMENTS), "and room.json in", os.path.relpath(OUT_DIR, ROOT))


if __name__ == "__main__":
    main()
