#!/usr/bin/env python3
"""Writes the room of Stage 1: every wall, the corridor, the toilet, the exit door and
all their close-ups, as the scene fragments content/scenes/Stage1/room*.json.

The fragments are the children of the view canvas "PanelParent" (the stage scene
includes Stage1/room.json inside it). Wall k lies at (720*k, 0) on the canvas, a
close-up of wall k at level d at (720*k, 2000*d), and copies of walls 3 and 0 lie just
outside the row for the wrap-around slide.

Every position below is written in the coordinates of its view (720x1280, origin at the
centre, y up), as the room's layout sheet gives them; the writer turns them into
positions local to each object's parent. Objects inside one of the few real parents (the
toilet lock indicators, the desk box's buttons, the golden disks and the gauge) are given
relative to that parent with `at=`.

Run from anywhere: python3 tools/scene_stage1/build_room.py
"""

import functools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from content_lib import scene  # noqa: E402
from content_lib.scene import (Node, button, WALL_WIDTH, LEVEL_HEIGHT, PICTURE_CENTRE, PICTURE_SIZE,  # noqa: E402
                               CANVAS, ITEMS, PUZZLES, INVISIBLE)

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DIR = os.path.join(ROOT, "content", "scenes", "Stage1")


# ---- building blocks -------------------------------------------------------------

image = functools.partial(scene.image, folder="stage1")


def picture(name, sprite, pos=PICTURE_CENTRE, size=None, alpha=None, active=None, blocks=False, kids=None):
    """A picture; full-view overlays sit at the view picture's place by default."""
    return Node(name, pos, image=image(sprite, size, alpha, blocks), active=active, kids=kids)


def overlay(name, sprite, alpha=None, active=None, blocks=False, kids=None):
    return picture(name, sprite, PICTURE_CENTRE, PICTURE_SIZE, alpha, active, blocks, kids)


def holder(name, active=None, kids=None):
    """A picture-less full-view object that swallows taps (its children lie above it)."""
    return Node(name, PICTURE_CENTRE, image=image(size=PICTURE_SIZE, color=INVISIBLE, blocks=True),
                active=active, kids=kids)


def spot(name, pos, size, target, op, arg=None, active=None):
    return Node(name, pos, button=button(target, op, arg, size), active=active)


def opens(name, pos, size, close_up):
    """A spot that opens a close-up one level down."""
    return spot(name, pos, size, CANVAS, "OnClickObject", close_up)


def special(name, pos, size, action, active=None):
    return spot(name, pos, size, CANVAS, "OnClickObjectETC", action, active)


def says(name, pos, size, text):
    """A spot that only puts its description on the message line."""
    return spot(name, pos, size, ITEMS, "EventTextMassaga", text)


def use_spot(item, pos, size, name=None, active=None):
    return spot(name or "OnClickUse_Item_" + item, pos, size, ITEMS, "OnClickUse_Item", item, active)


def field_item(item, sprite, pos, size):
    """An item lying in a view; tapping its picture picks it up."""
    return Node("Field_Item_" + item, pos, image=image("items/" + sprite, size),
                button=button(ITEMS, "OnClickItem_Main", item))


def part(name, sprite, pos, size=None, op=None, arg=None, area=None, target=PUZZLES):
    """A puzzle part: its picture is its tap area unless `area` says otherwise."""
    return Node(name, pos, image=image(sprite, size), button=button(target, op, arg, area) if op else None)


def parent(name, pos, kids):
    return Node(name, pos, kids=kids)


def at(parent_pos, local):
    """View position of a point given relative to a parent at `parent_pos`."""
    return (parent_pos[0] + local[0], parent_pos[1] + local[1])


def view(name, wall, level, sprite, kids=(), picture_first=()):
    """A wall (level 0) or a close-up: its picture, then its objects on top.
    `picture_first` objects are drawn below the picture (seen through its holes)."""
    pos = (WALL_WIDTH * wall, LEVEL_HEIGHT * level)
    back = Node(name + "_Picture", at(pos, PICTURE_CENTRE), image=image(sprite))
    node = Node(name, pos, active=False if level > 0 else None,
                kids=list(picture_first) + [back] + list(kids))
    # Children are written in view coordinates: shift them into the canvas frame.
    for k in node.kids:
        if k is not back:
            k.shift(*pos)
    return node


def closeup_sprite(name):
    return "closeups/" + name.lower()


# ---- wall 0: the window and the garbage calendar ---------------------------------

def wall0():
    return [
        view("Panel0", 0, 0, "walls/wall0", [
            says("OnClickMessage_Panel0_Plant", (210, -20), (200, 340), "観葉植物と小さな棚だ"),
            opens("OnClick_Panel0_Window", (-120, 180), (368, 600), "Panel0_Window"),
            opens("OnClick_Panel0_HintPoster", (206, 260), (212, 316), "Panel0_HintPoster"),
        ]),
        view("Panel0_Window", 0, 1, closeup_sprite("Panel0_Window"), [
            spot("OnClick_Battery_Window", (0, -230), (328, 140), ITEMS, "OnClickLargeItem", "Battery_Window"),
            picture("Image_PutField_Battery", "closeups/window_battery_put", (0, -236), (160, 72), alpha=0),
        ]),
        view("Panel0_HintPoster", 0, 1, closeup_sprite("Panel0_HintPoster")),
        # Seen only while the canvas slides from wall 3 round to wall 0.
        view("Panel0_WrapCopy", 4, 0, "walls/wall0"),
    ]


# ---- wall 1: the sofa and the dance poster -----------------------------------------

def wall1():
    return [
        view("Panel1", 1, 0, "walls/wall1", [
            says("OnClickMessage_Panel1_Sofa", (0, -60), (520, 200), "ふかふかのソファだ"),
            says("OnClickMessage_Panel1_Clock", (260, 420), (100, 100), "時計は止まっている"),
            opens("OnClick_Panel1_HintPoster", (0, 305), (268, 350), "Panel1_HintPoster"),
            field_item("HintPaper", "field_hintpaper_small", (110, -45), (100, 70)),
        ]),
        view("Panel1_HintPoster", 1, 1, closeup_sprite("Panel1_HintPoster")),
    ]


# ---- wall 2: the fridge-freezer --------------------------------------------------------

def wall2():
    return [
        view("Panel2", 2, 0, "walls/wall2", [
            opens("OnClick_Panel2_Freezer", (-150, 105), (280, 690), "Panel2_Freezer"),
            special("OnClick_Panel2_Rouka", (190, 90), (280, 660), "Panel2_Rouka"),
        ]),
        view("Panel2_Freezer", 2, 1, closeup_sprite("Panel2_Freezer"), [
            overlay("Panel2_Freezer_TopOpen", "closeups/freezer_top_open", active=False, blocks=True, kids=[
                opens("OnClick_Freezer_TopOpenHint", (-45, 355), (310, 290), "Panel2_Freezer_TopOpenHint"),
            ]),
            opens("OnClickFreezer_BirdLock", (0, -55), (220, 190), "Panel2_Freezer_BirdLock"),
            # The open lower door lets taps through, so the upper door's hint stays reachable with both open.
            overlay("Panel2_Freezer_UnderOpen", "closeups/freezer_bottom_open", active=False, blocks=False, kids=[
                field_item("Can", "field_can", (-95, -85), (110, 130)),
            ]),
            # The two door handles stay on top of everything, open or shut.
            special("OnClick_Freezer_TopDoor", (210, 355), (200, 330), "Panel2_Freezer_TopOpen"),
            special("OnClickItemBox_Panel2_Freezer_UnderDoorOpen", (210, -90), (200, 560), "Panel2_Freezer_UnderOpen",
                    active=False),
        ]),
        view("Panel2_Freezer_TopOpenHint", 2, 2, "closeups/panel2_freezer_tophint", [
            says("OnClickMessage_Panel2_Freezer_FrostBird", (-55, 385), (280, 170), "霜で鳥の絵が描かれている。下を指している"),
            field_item("HintPaper2", "field_hintpaper", (-60, 70), (200, 140)),
        ]),
        view("Panel2_Freezer_BirdLock", 2, 2, closeup_sprite("Panel2_Freezer_BirdLock"), [
            use_spot("Bird", (0, 170), (420, 340)),
            overlay("Panel2_Freezer_UseBird", "closeups/freezer_use_bird", alpha=0),
        ]),
    ]


# ---- wall 2 beyond the door: the corridor, the toilet and the exit -----------------------

def toilet_key_plate(number, item, key_sprite):
    lock_parent = (0, 234.7)
    name = "Panel2_Rouka_ToiletKey%d" % number
    return view(name, 2, 3, closeup_sprite(name), picture_first=[
        # The indicator shows through the plate's little window.
        parent("ToiletLock%d_Parent" % number, lock_parent, [
            picture("ItemBook_Use_ToiletLock%d" % number, "closeups/toilet_lock_indicator", at(lock_parent, (0, 0)),
                    (140, 57)),
        ]),
    ], kids=[
        use_spot(item, (0, 40), (240, 240)),
        picture("ItemBook_Use_" + item, key_sprite, (0, 40), (120, 220), alpha=0),
    ])


def corridor():
    lock0_parent = (0, 330.7)
    exit_overlays = ["Open0", "Matrix1", "Matrix2", "Open1", "Open2"]
    return [
        view("Panel2_Rouka", 2, 1, closeup_sprite("Panel2_Rouka"), [
            opens("OnClick_Panel2_Rouka_ToiletDoor", (-225, 70), (170, 760), "Panel2_Rouka_ToiletDoor"),
            opens("OnClick_Panel2_Rouka_ExitDoor", (0, 90), (168, 520), "Panel2_Rouka_ExitDoor"),
            opens("OnClick_Panel2_Rouka_HintPicture", (220, 190), (140, 280), "Panel2_Rouka_HintPicture"),
        ]),
        view("Panel2_Rouka_HintPicture", 2, 2, closeup_sprite("Panel2_Rouka_HintPicture")),
        view("Panel2_Rouka_ToiletDoor", 2, 2, closeup_sprite("Panel2_Rouka_ToiletDoor"), [
            opens("OnClick_Panel2_Rouka_ToiletKey1", (140, 280), (140, 140), "Panel2_Rouka_ToiletKey1"),
            opens("OnClick_Panel2_Rouka_ToiletKey2", (140, 130), (140, 140), "Panel2_Rouka_ToiletKey2"),
            opens("OnClick_Panel2_Rouka_ToiletKeyPanel", (140, -175), (180, 170), "Panel2_Rouka_ToiletKeyPanel"),
            special("OnClick_Panel2_Toilet_DoorNobbRock", (-180, 20), (200, 120), "Panel2_Toilet_DoorNobbRock"),
            overlay("Panel2_Rouka_Toilet_DoorOpen", "closeups/toilet_door_open", alpha=0),
        ]),
        toilet_key_plate(1, "ToiletKey1", "items/key_in_red"),
        toilet_key_plate(2, "ToiletKey2", "items/key_in_green"),
        view("Panel2_Rouka_ToiletKeyPanel", 2, 3, closeup_sprite("Panel2_Rouka_ToiletKeyPanel"), picture_first=[
            parent("ToiletLock0_Parent", lock0_parent, [
                picture("ItemBook_Use_ToiletLock0", "closeups/toilet_lock_indicator", at(lock0_parent, (0, 0)),
                        (140, 57)),
            ]),
        ], kids=[
            part("Toilet_Door_3Lock_Button%d" % i, "parts/wheel_toilet_0", (x, 160), (140, 200),
                 "OnClick_Toilet_Door_3Lock_Button", i)
            for i, x in enumerate([-170, 0, 170])
        ] + [
            part("ItemBook_Use_ToiletLock_HanteiButton", "closeups/toilet_judge_button", (0, -95), (260, 110),
                 "OnClick_Toilet_Door_3Lock_Button_Hantei"),
        ]),
        view("Panel2_Rouka_Toilet", 2, 3, closeup_sprite("Panel2_Rouka_Toilet"), [
            says("OnClickMessage_Panel2_Rouka_Toilet_Window", (0, 440), (200, 160), "小さな窓は開かない"),
            opens("OnClick_Panel2_Rouka_Toilet_EndCorner", (-240, -280), (240, 240), "Panel2_Rouka_Toilet_EndCorner"),
            picture("Panel2_Rouka_ToiletDoor_Kirakira", "closeups/toilet_kirakira", (-250, -260), (160, 160), alpha=0),
        ]),
        view("Panel2_Rouka_Toilet_EndCorner", 2, 4, closeup_sprite("Panel2_Rouka_Toilet_EndCorner"), [
            field_item("Knife", "field_knife", (-30, -75), (300, 150)),
        ]),
        view("Panel2_Rouka_ExitDoor", 2, 2, closeup_sprite("Panel2_Rouka_ExitDoor"), [
            says("OnClickMessage_Panel2_Rouka_ExitDoor_Sign", (0, 480), (520, 80), "非常口の表示だ"),
            opens("OnClick_Panel2_Rouka_ExitDoorPlate", (0, 160), (160, 160), "Panel2_Rouka_ExitDoorPlate"),
            opens("OnClick_Panel2_Rouka_ExitDoorNobb", (140, -60), (200, 120), "Panel2_Rouka_ExitDoorNobb"),
        ] + [
            # The door's opening stages; the screen is locked while they show.
            overlay("Panel2_Rouka_ExitDoor_" + stage, "closeups/exitdoor_" + stage.lower(), alpha=0)
            for stage in exit_overlays
        ]),
        view("Panel2_Rouka_ExitDoorNobb", 2, 3, closeup_sprite("Panel2_Rouka_ExitDoorNobb"), [
            overlay("Panel2_Rouka_ExitDoorNobb_Off", "closeups/exitdoor_knob_off", alpha=1),
            overlay("Panel2_Rouka_ExitDoorNobb_On", "closeups/exitdoor_knob_on", alpha=0),
            special("OnClick_Panel2_Exit_DoorNobb", (-50, 100), (400, 200), "Panel2_Exit_DoorNobb"),
        ]),
        view("Panel2_Rouka_ExitDoorPlate", 2, 3, closeup_sprite("Panel2_Rouka_ExitDoorPlate"), [
            use_spot("ExitKey", (0, 100), (260, 260)),
            picture("Panel2_Item_ExitKey", "items/exitkey_in", (0, 100), (260, 260), alpha=0),
        ]),
    ]


# ---- wall 3: the chest, the desk and the bookshelf ----------------------------------------

def wall3():
    return [
        view("Panel3", 3, 0, "walls/wall3", [
            opens("OnClick_Panel3_Shelf_TriHint", (-232, 306), (184, 184), "Panel3_Shelf_TriHint"),
            opens("OnClick_Panel3_Shelf", (-229, -62), (210, 364), "Panel3_Shelf"),
            opens("OnClick_Panel3_Desk", (16, -40), (272, 400), "Panel3_Desk"),
            opens("OnClick_Panel3_BookShelf", (252, 117), (192, 714), "Panel3_BookShelf"),
        ]),
        view("Panel3_Shelf_TriHint", 3, 1, closeup_sprite("Panel3_Shelf_TriHint")),
        # Seen only while the canvas slides from wall 0 round to wall 3.
        view("Panel3_WrapCopy", -1, 0, "walls/wall3"),
    ]


def wheel_row(puzzle, faces, xs, y, size):
    return [part("%s_Button%d" % (puzzle, i), "parts/%s_0" % faces, (x, y), size, "OnClick_%s_Button" % puzzle, i)
            for i, x in enumerate(xs)]


def desk():
    buttons = (-68, -202.5)
    return [
        view("Panel3_Desk", 3, 1, closeup_sprite("Panel3_Desk"), [
            opens("OnClick_Panel3_Desk_Left_Hint", (-200, 290), (200, 180), "Panel3_Desk_Left_Hint"),
            opens("OnClick_Panel3_Desk_2Lock", (170, 270), (220, 140), "Panel3_Desk_2Lock"),
            opens("OnClick_Panel3_Desk_Left_Hikidashi_4Lock", (-160, 90), (320, 140), "Panel3_Desk_Left_Hikidashi_4Lock"),
            special("OnClick_Panel3_Desk_RightHikidashi1", (175, 86), (270, 140), "Panel3_Desk_RightHikidashi1"),
            opens("OnClick_Panel3_Desk_RightHikidashi2_5Lock", (175, -77), (270, 170), "Panel3_Desk_RightHikidashi2_5Lock"),
            opens("OnClick_Panel3_Desk_RightHikidashi3_3Lock", (175, -255), (270, 170), "Panel3_Desk_RightHikidashi3_3Lock"),
        ]),
        view("Panel3_Desk_Left_Hint", 3, 2, closeup_sprite("Panel3_Desk_Left_Hint")),
        view("Panel3_Desk_Left_Hikidashi_4Lock", 3, 2, closeup_sprite("Panel3_Desk_Left_Hikidashi_4Lock"),
             wheel_row("Desk_Left_Hikidashi_4Lock", "wheel_digit", [-165, -55, 55, 165], 80, (96, 140)) + [
                 overlay("Panel3_LeftHikidashi_Open", "closeups/desk_left_open", active=False, blocks=True, kids=[
                     field_item("Bar", "field_bar", (-20, 175), (420, 90)),
                     field_item("HintPaper4", "field_hintpaper", (70, -50), (200, 140)),
                 ]),
             ]),
        view("Panel3_Desk_2Lock", 3, 2, closeup_sprite("Panel3_Desk_2Lock"), [
            # The two buttons stand sunk in their wells until the cross frees them.
            parent("Panel3_Desk_2Lock_ButtonParent", buttons, [
                picture("Panel3_Desk_2Lock_LeftButton", "closeups/desk_2lock_button_left", at(buttons, (20, 80.8)),
                        (84, 74)),
                picture("Panel3_Desk_2Lock_RightButton", "closeups/desk_2lock_button_right", at(buttons, (116, 59.4)),
                        (84, 74)),
            ]),
            spot("Panel3_Desk_OnClick_2Lock_LeftButton", (-48, -110), (100, 130), PUZZLES, "OnClick_Desk_2Lock_Button",
                 0, active=False),
            spot("Panel3_Desk_OnClick_2Lock_RightButton", (52, -131), (100, 130), PUZZLES, "OnClick_Desk_2Lock_Button",
                 1, active=False),
            overlay("Panel3_Desk_2Lock_ButtonGuard", "closeups/desk_2lock_guard", blocks=True),
            # The hollow lies above the guard plate: the cross is what takes the plate away.
            use_spot("Cross", (0, 240), (200, 200)),
            picture("Img_Panel3_Desk_2Lock_UseCross", "closeups/desk_2lock_cross_set", (0, 240), (140, 140), alpha=0),
            overlay("Panel3_Desk_2LockOpen", "closeups/desk_2lock_open", active=False, blocks=True, kids=[
                field_item("CanOpner", "field_canopener", (0, 20), (280, 200)),
            ]),
        ]),
        view("Panel3_Desk_RightHikidashi1", 3, 2, closeup_sprite("Panel3_Desk_RightHikidashi1"), [
            field_item("OneTimePass", "field_onetimepass", (0, 55), (260, 330)),
        ]),
        view("Panel3_Desk_RightHikidashi2_5Lock", 3, 2, closeup_sprite("Panel3_Desk_RightHikidashi2_5Lock"),
             wheel_row("Desk_RightHikidashi2_5Lock", "wheel_digit", [-200, -100, 0, 100, 200], 80, (88, 130)) + [
                 overlay("Panel3_RightHikidashi2_Open", "closeups/desk_right2_open", active=False, blocks=True, kids=[
                     field_item("Cable", "field_cable", (-130, 110), (240, 220)),
                     part("OnClick_Panel3_Desk_RightHikidashi2_HintGoldenDisk", "closeups/desk_right2_card", (150, 125),
                          (200, 150), "OnClickObject", "Panel3_Desk_RightHikidashi2_HintGoldenDisk", target=CANVAS),
                 ]),
                 # Drawer 1 above can be pulled out whether this one is open or not.
                 special("OnClick_Hiki1_FromHiki2", (0, 430), (600, 180), "Panel3_Desk_RightHikidashi1_FromHiki2"),
             ]),
        view("Panel3_Desk_RightHikidashi2_HintGoldenDisk", 3, 3,
             closeup_sprite("Panel3_Desk_RightHikidashi2_HintGoldenDisk")),
        view("Panel3_Desk_RightHikidashi3_3Lock", 3, 2, closeup_sprite("Panel3_Desk_RightHikidashi3_3Lock"),
             wheel_row("Desk_RightHikidashi3_3Lock", "wheel_digit", [-120, 0, 120], 0, (100, 140)) + [
                 overlay("Panel3_RightHikidashi3_Open", "closeups/desk_right3_open", active=False, blocks=True, kids=[
                     use_spot("Bar", (0, -30), (280, 260)),
                     overlay("Hikidashi3_Open_AddBar", "closeups/desk_right3_addbar", alpha=0),
                     overlay("Hikidashi3_Open_AddBar_tmp", "closeups/desk_right3_addbar_tmp", alpha=0),
                     holder("Hikidashi3_Open_AddBar_Open", active=False, kids=[
                         overlay("Hikidashi3_Open_AddBar_Open_Img", "closeups/desk_right3_box_open", alpha=0),
                         field_item("GageBar", "field_gagebar", (0, -45), (140, 170)),
                     ]),
                 ]),
                 special("OnClick_Hiki1_FromHiki3", (0, 455), (600, 130), "Panel3_Desk_RightHikidashi1_FromHiki3"),
                 special("OnClick_Hiki2_FromHiki3", (0, 313), (600, 130), "Panel3_Desk_RightHikidashi2_FromHiki3"),
             ]),
    ]


def shelf():
    keys = [("1", 1, -140, 220), ("2", 2, 0, 220), ("3", 3, 140, 220),
            ("4", 4, -140, 100), ("5", 5, 0, 100), ("6", 6, 140, 100),
            ("7", 7, -140, -20), ("8", 8, 0, -20), ("9", 9, 140, -20),
            ("C", 10, -140, -140), ("0", 0, 0, -140), ("E", 11, 140, -140)]
    leaves = [("top", 0, 170), ("right", 130, 40), ("bottom", 0, -90), ("left", -130, 40)]
    return [
        view("Panel3_Shelf", 3, 1, closeup_sprite("Panel3_Shelf"), [
            picture("Sign_HintPaper3_UnderPaw", "parts/sign_paper_peek", (95, 278), (48, 28)),
            opens("OnClick_Panel3_Shelf_PhotoFrameLarge", (-150, 325), (220, 230), "Panel3_Shelf_PhotoFrameLarge"),
            opens("OnClick_Panel3_Shelf_Statue", (140, 340), (200, 260), "Panel3_Shelf_Statue"),
            opens("OnClick_Panel3_Shelf_Hikidashi1_NumPad", (0, 104), (540, 160), "Panel3_Shelf_Hikidashi1_NumPad"),
            opens("OnClick_Panel3_Shelf_Hikidashi1_ReafLock", (0, -66), (540, 160), "Panel3_Shelf_Hikidashi1_ReafLock"),
            opens("OnClick_Panel3_Shelf_Hikidashi3_6Lock", (0, -236), (540, 160), "Panel3_Shelf_Hikidashi3_6Lock"),
        ]),
        view("Panel3_Shelf_Hikidashi1_NumPad", 3, 2, closeup_sprite("Panel3_Shelf_Hikidashi1_NumPad"), [
            Node("NumPad_DisplayNumber", (0, 355), text={"text": "", "color": "#7dff9a", "size": 56, "box": [400, 80]}),
        ] + [
            part("Shelf_Hikidashi1_NumPad_Key" + label, "parts/numpad_key_" + label.lower(), (x, y), (120, 96),
                 "OnClick_Shelf_Hikidashi1_NumPad_Button", number)
            for label, number, x, y in keys
        ] + [
            overlay("Panel3_Shelf_Hikidashi1_Open_tmp", "closeups/shelf_numpad_open_tmp", active=False, blocks=True),
            overlay("Panel3_Shelf_Hikidashi1_Open", "closeups/shelf_numpad_open", active=False, blocks=True, kids=[
                field_item("Battery", "field_battery", (0, 115), (280, 150)),
            ]),
        ]),
        view("Panel3_Shelf_Hikidashi1_ReafLock", 3, 2, closeup_sprite("Panel3_Shelf_Hikidashi1_ReafLock"), [
            part("Shelf_Hikidashi2_ReafLock_Button%d" % i, "parts/leaf_" + leaf, (x, y), (140, 140),
                 "OnClick_Shelf_Hikidashi2_ReafLock_Button", i)
            for i, (leaf, x, y) in enumerate(leaves)
        ] + [
            overlay("Panel3_Shelf_Hikidashi1_ReafLock_Open", "closeups/shelf_reaf_open", active=False, blocks=True, kids=[
                field_item("Cross", "field_cross", (0, 50), (180, 180)),
            ]),
            special("OnClick_FromReaf_ToNumPad", (0, 445), (640, 150), "Panel3_Shelf_FromReaf_ToNumPad"),
        ]),
        view("Panel3_Shelf_Hikidashi3_6Lock", 3, 2, closeup_sprite("Panel3_Shelf_Hikidashi3_6Lock"),
             wheel_row("Shelf_Hikidashi3_6Lock", "wheel_weekday", [-225, -135, -45, 45, 135, 225], -5, (80, 120)) + [
                 overlay("Panel3_Shelf_HIkidashi3_Close", "closeups/shelf_6lock_close", active=False, blocks=True),
                 overlay("Panel3_Shelf_HIkidashi3_Open", "closeups/shelf_6lock_open", active=False, blocks=True, kids=[
                     field_item("BookShelfKey", "field_bookshelfkey", (0, 50), (220, 140)),
                 ]),
                 special("OnClick_FromHiki3_ToReaf", (0, 445), (640, 150), "Panel3_Shelf_FromHiki3_ToReaf"),
             ]),
        view("Panel3_Shelf_PhotoFrameLarge", 3, 2, closeup_sprite("Panel3_Shelf_PhotoFrameLarge")),
        view("Panel3_Shelf_Statue", 3, 2, closeup_sprite("Panel3_Shelf_Statue"), [
            says("OnClickMessage_Panel3_Shelf_Statue_Face", (0, 253), (220, 220), "招き猫の置物だ"),
            field_item("HintPaper3", "field_hintpaper", (-110, -80), (200, 140)),
        ]),
    ]


def bookshelf():
    disks = (0, 250)
    disk_places = [(-115, 115), (115, 115), (-115, -115), (115, -115)]
    gauge = (0, 40)
    gauge_x = [-199, -101, -1, 97.9, 198.8]
    notch0 = -126
    slots = [("HintPaper", 1, -150, 140), ("HintPaper2", 2, 150, 140),
             ("HintPaper3", 3, -150, -150), ("HintPaper4", 4, 150, -150)]
    return [
        view("Panel3_BookShelf", 3, 1, closeup_sprite("Panel3_BookShelf"), [
            opens("OnClick_Panel3_BookShelf_UpperKeyDoor", (0, 355), (400, 290), "Panel3_BookShelf_UpperKeyDoor"),
            opens("OnClick_Panel3_BookShelf_GoldenDisk", (-115, 90), (160, 200), "Panel3_BookShelf_GoldenDisk"),
            opens("OnClick_Panel3_BookShelf_Gage", (35, 90), (130, 200), "Panel3_BookShelf_Gage"),
            opens("OnClick_Panel3_BookShelf_Cup", (150, 90), (100, 200), "Panel3_BookShelf_Cup"),
            opens("OnClick_Panel3_BookShelf_UnderDoorLeft", (-102.5, -215), (195, 370), "Panel3_BookShelf_UnderDoorLeft"),
            opens("OnClick_Panel3_BookShelf_UnderDoorRight", (102.5, -215), (195, 370), "Panel3_BookShelf_UnderDoorRight"),
        ]),
        view("Panel3_BookShelf_UpperKeyDoor", 3, 2, closeup_sprite("Panel3_BookShelf_UpperKeyDoor"), [
            use_spot("BookShelfKey", (70, 110), (120, 140)),
            picture("Panel3_BookShelf_KeyDoor_Key_IN", "items/key_in_small", (70, 110), (80, 160), alpha=0),
            picture("Panel3_BookShelf_KeyDoor_Nobb_Close", "closeups/bookshelf_keydoor_knob_close", (70, -30), (80, 80),
                    alpha=1),
            picture("Panel3_BookShelf_KeyDoor_Nobb_Open", "closeups/bookshelf_keydoor_knob_open", (70, -30), (80, 80),
                    alpha=0),
            holder("Panel3_BookShelf_KeyDoor_Open", active=False, kids=[
                overlay("Panel3_BookShelf_KeyDoor_Open_Image", "closeups/bookshelf_keydoor_open", alpha=0),
                field_item("Book", "field_book", (0, -130), (260, 340)),
            ]),
        ]),
        view("Panel3_BookShelf_GoldenDisk", 3, 2, closeup_sprite("Panel3_BookShelf_GoldenDisk"), [
            field_item("Smartfon", "field_smartfon", (0, 250), (200, 340)),
            picture("GoldenDisk_ItemCover", "closeups/goldendisk_cover", (0, 250), (480, 480), blocks=True),
            # Each disk carries its cap, the disk's tap area, so that the two turn together
            # and fly off together once the disks are set right.
            parent("GoldenDisk_Parent", disks, [
                picture("BookShelf_Goldendisk_Images[%d]" % i, "parts/goldendisk_%d" % i, at(disks, p), (230, 230),
                        kids=[part("BookShelf_Goldendisk_Button_Images[%d]" % i, "parts/goldendisk_cap", at(disks, p),
                                   (70, 70), "OnClick_BookShelf_Goldendisk_Button", i, area=(220, 220))])
                for i, p in enumerate(disk_places)
            ]),
            part("BookShelf_Goldendisk_Button_Images[4]", "parts/goldendisk_judge", (0, -155), (200, 90),
                 "OnClick_BookShelf_Goldendisk_Hantei"),
        ]),
        view("Panel3_BookShelf_Gage", 3, 2, closeup_sprite("Panel3_BookShelf_Gage"), [
            says("OnClickMessage_Panel3_BookShelf_Gage_Note", (0, 350), (420, 300), "ゲージの部品が一つ足りないらしい"),
        ]),
        view("Panel3_BookShelf_Cup", 3, 2, closeup_sprite("Panel3_BookShelf_Cup"), [
            picture("Sign_ToiletKey2_Glint", "parts/sign_green_glint", (40, 440), (60, 60)),
            says("OnClickMessage_Panel3_BookShelf_Cup_Body", (0, 145), (380, 150), "優勝トロフィーだ"),
            opens("OnClick_Panel3_BookShelf_Cup_Top", (0, 360), (400, 260), "Panel3_BookShelf_Cup_Top"),
        ]),
        view("Panel3_BookShelf_Cup_Top", 3, 3, closeup_sprite("Panel3_BookShelf_Cup_Top"), [
            field_item("ToiletKey2", "field_toiletkey2", (0, 70), (240, 180)),
        ]),
        view("Panel3_BookShelf_UnderDoorLeft", 3, 2, closeup_sprite("Panel3_BookShelf_UnderDoorLeft"), [
            opens("OnClick_Panel3_BookShelf_UnderDoorLeft_Gage", (0, 225), (340, 350), "Panel3_BookShelf_UnderDoorLeft_Gage"),
            overlay("Panel3_BookShelf_UnderDoor_Left_Open", "closeups/bookshelf_underleft_open", active=False, blocks=True,
                    kids=[field_item("Bird", "field_bird", (0, 20), (260, 160))]),
        ]),
        view("Panel3_BookShelf_UnderDoorLeft_Gage", 3, 3, closeup_sprite("Panel3_BookShelf_UnderDoorLeft_Gage"), [
            parent("Gage_Parent", gauge, [
                picture("Panel3_BookShelf_Gagebar4", "closeups/gage_rail4", at(gauge, (97.9, 1.5)), (30, 290), alpha=0),
            ] + [
                part("BookShelf_Gage_Button_Images[%d]" % i, "parts/gage_knob_%d" % i, at(gauge, (x, notch0)), (84, 50),
                     "OnClick_BookShelf_Gage_Button", i, area=(84, 56))
                for i, x in enumerate(gauge_x)
            ] + [
                # Lies over the fourth slider until the missing part is fitted.
                use_spot("GageBar", at(gauge, (97.9, 1.5)), (96, 320)),
            ]),
        ]),
        view("Panel3_BookShelf_UnderDoorRight", 3, 2, closeup_sprite("Panel3_BookShelf_UnderDoorRight"), [
            special("OnClick_UnderDoorRight_Open", (0, 90), (480, 860), "Panel3_BookShelf_UnderDoorRight_Open"),
            overlay("Panel3_BookShelf_UnderDoorRight_Open", "closeups/bookshelf_underright_open", active=False, blocks=True,
                    kids=[
                        opens("OnClick_Panel3_BookShelf_UnderDoorRight_LargeHint", (0, 325), (380, 330),
                              "Panel3_BookShelf_UnderDoorRight_LargeHint"),
                        special("OnClick_UnderDoorRight_KeyBox", (0, -170), (280, 240),
                                "Panel3_BookShelf_UnderDoorRight_KeyBox"),
                    ]),
        ]),
        view("Panel3_BookShelf_UnderDoorRight_LargeHint", 3, 3,
             closeup_sprite("Panel3_BookShelf_UnderDoorRight_LargeHint"),
             [node for item, n, x, y in slots for node in (
                 use_spot(item, (x, y), (280, 240)),
                 picture("ItemBook_" + item, "closeups/hintpaper_pinned_%d" % n, (x, y), (300, 220), alpha=0),
             )]),
        view("Panel3_BookShelf_KeyBox", 3, 2, closeup_sprite("Panel3_BookShelf_KeyBox"), [
            use_spot("BookHideKey", (0, 120), (180, 180)),
            picture("Panel3_BookShelf_KeyBox_Key_IN", "items/key_in_gold", (0, 100), (100, 180), alpha=0),
            picture("Panel3_BookShelf_KeyBox_Key_Rot", "items/key_in_gold_turned", (0, 100), (180, 180), alpha=0),
            overlay("Panel3_BookShelf_KeyBox_Open", "closeups/keybox_open", active=False, blocks=True, kids=[
                field_item("MediaCard", "field_mediacard", (0, 5), (200, 150)),
            ]),
        ]),
    ]


# ---- writing -----------------------------------------------------------------------

FRAGMENTS = [
    ("room_wall0.json", "Wall 0: the window and the garbage calendar.", wall0),
    ("room_wall1.json", "Wall 1: the sofa, the dance poster and the clock.", wall1),
    ("room_wall2.json", "Wall 2: the fridge-freezer and the door to the corridor.", wall2),
    ("room_wall2_corridor.json", "The corridor behind wall 2's door: the toilet, its locks, and the exit door.",
     corridor),
    ("room_wall3.json", "Wall 3 and the triangle print above the chest.", wall3),
    ("room_wall3_desk.json", "Wall 3: the desk, its box and its drawers.", desk),
    ("room_wall3_shelf.json", "Wall 3: the chest of drawers, the photo and the cat.", shelf),
    ("room_wall3_bookshelf.json", "Wall 3: the bookshelf, its cabinets, disks, gauge and key box.", bookshelf),
]

MADE_BY = "tools/scene_stage1/build_room.py"


def write(path, comment, objects):
    scene.write_json(path, scene.fragment(comment, objects, MADE_BY), scene.format_fragment)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    includes = []
    for file_name, comment, make in FRAGMENTS:
        write(os.path.join(OUT_DIR, file_name), comment, make())
        includes.append(scene.include("Stage1/" + file_name))
    write(os.path.join(OUT_DIR, "room.json"),
          "Every view of the apartment room, the children of the view canvas PanelParent", includes)
    print("wrote %d fragments to %s" % (len(FRAGMENTS) + 1, os.path.relpath(OUT_DIR, ROOT)))


if __name__ == "__main__":
    sys.exit(main())
