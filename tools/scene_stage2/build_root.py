#!/usr/bin/env python3
"""Writes the root of the Stage 2 scene and its interface fragments:

  content/scenes/Stage2.json                 draw order, the view canvas, covers, fade, the elevator
                                             movie and every controller
  content/scenes/Stage2/ui.json              arrows, menu and hint buttons, the item view's backdrop and
                                             light circles (under the item box), the item box
  content/scenes/Stage2/itemviews.json       the item view: the selection glow, every large picture,
                                             the goggle's levels, syringe, orange plug, photo and cube views
  content/scenes/Stage2/ar.json              the goggle's view: its frame and close button, and every
                                             picture the goggle reveals
  content/scenes/Stage2/ui_overlay.json      the camera and album buttons (above the item and goggle views),
                                             the message line and the item box cover
  content/scenes/Stage2/menu.json            the in-game menu, the hint panel and the hint/answer frame
  content/scenes/Stage2/menu_hintpages.json  one hint page and one answer page per step
  content/scenes/Stage2/ending.json          stage title and the clear screen
  content/scenes/Stage2/album.json           the clue album (above everything but the fade)

Every controller with references stays in Stage2.json: the loader binds references once the
whole tree is read, and by then a fragment's own text is gone, so a controller inside a
fragment would lose its references. The clue album's controller has none (it finds its
parts by name), so it stays with its parts in album.json.

The rooms (the children of the canvas) are Stage2/room.json, written by the rooms' own
script. The hint and answer texts and the how-to-play text are read from
content/design/stage2.md, and so are the clues the goggle shows (ar.py draws them).

The goggle's pictures live under "ARPictures", a holder fixed 2000 below the screen: each
picture waits at (0, 0) there, out of sight, and the item manager lifts it to (0, 2000 + y)
to show it y above the screen's centre.

Run from anywhere: python3 tools/scene_stage2/build_root.py
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.join(ROOT, "tools", "art_stage2"))

from content_lib import album_ui, stage_ui as ui  # noqa: E402
from content_lib.scene import write_json  # noqa: E402
from content_lib.stage_ui import obj, image, button, text, include, fragment, CLEAR  # noqa: E402
import ar_layout as arl  # noqa: E402

SCENES = os.path.join(ROOT, "content", "scenes")
DESIGN = os.environ.get("STAGE2_DESIGN") or os.path.join(ROOT, "content", "design", "stage2.md")
ME = "tools/scene_stage2/build_root.py"

CANVAS, ITEMS, PUZZLES, MENU = ui.CANVAS, ui.ITEMS, ui.PUZZLES, ui.MENU

PARKED_LARGE = [0, -1600]
BOX_X = [-295, -176, -58, 58, 176, 295]
# The item manager puts the box's icons at y -612 in their parent; the parent is raised by
# 64 so the row shows at -548, and the sixth slot (x 295) stays clear of the sample banner
# in the bottom-right corner (110x56 at (305, -612), up to y -584). The message line and
# the arrows sit above the raised box.
BOX_RAISE = 64
BOX_FRAME_Y = -540          # the console picture spans -640 .. -440, under the view
BOX_TOP = -500
MESSAGE_POS = [0, -470]
MESSAGE_SIZE = [680, 60]
# The item view's backdrop ends where the item-box cover starts; the console picture, drawn
# over it, hides the strip between there and its top edge, so the room stays untappable
# down to the box.
VIEW_TOP, VIEW_BOTTOM = 640, BOX_TOP
ARROW_Y = -370

ITEM_NAMES = {
    "Driver": "ドライバー", "Goggle": "ゴーグル", "Frame": "ゴーグルの部品", "Hand": "グローブ",
    "Module": "管理者モジュール", "PlugBlue": "青色のプラグ", "PlugOrange": "オレンジ色のプラグ",
    "InPlug": "プラグの部品", "Gun": "注射器", "Liquid": "ＭＲＳ-２５ ナノマシン停止液", "Card": "セキュリティカード",
    "Cube": "キューブ", "Key": "鍵", "Photo": "浜辺の写真",
}
ITEM_IDS = list(ITEM_NAMES)


def sprite(path):
    return "stage2/" + path


def img(path, color=None, size=None, blocks=False):
    return image(sprite(path), color, size, blocks)


def large_tap(item_arg, area, name=None, pos=None):
    return obj(name or "OnClick_" + item_arg, pos, button=button(ITEMS, "OnClickLargeItem", item_arg, area))


# ---- the item box (ui.json) ------------------------------------------------------------

def build_ui():
    icons = []
    for i in ITEM_IDS:
        if i == "Goggle":
            # The icon lights up once the lens frame is fitted; the two faces are swapped by alpha.
            icons.append(ui.item_icon(i, sprite("items/icon_goggle"), children=[
                obj("ItemBoxIcon_Goggle_Default", image=img("items/icon_goggle")),
                obj("ItemBoxIcon_Goggle_RightOn", image=img("items/icon_goggle_lit", CLEAR)),
            ]))
        else:
            icons.append(ui.item_icon(i, sprite("items/icon_" + i.lower())))
    objects = (ui.arrows_and_buttons("stage2/ui", ARROW_Y) + ui.item_view_backdrop("stage2/ui", VIEW_TOP, VIEW_BOTTOM)
               + ui.item_box("stage2/ui", icons, "ItemParent", BOX_FRAME_Y, BOX_RAISE))
    return fragment("Stage 2's arrows, menu and hint buttons, the item view's backdrop and light circles and the "
                    "item box (written by %s)" % ME, objects)


# ---- the item view (itemviews.json) -------------------------------------------------------

def driver_view():
    return obj("Image_Large_Driver", PARKED_LARGE, image=img("items/driver_front"),
               button=button(ITEMS, "OnClickLargeItem", "Driver", [440, 440]))


def goggle_view():
    # The goggle's picture is 560x300; its top-centre slot is 85 above its centre. The lens
    # frame pops in over the slot; fitting the glove moves the frame up and left (to
    # (-54, 142.6)), which bares the slot for the module.
    frame_pos = [0, 118]
    slot = [0, 85]
    return obj("Image_Large_Goggle", PARKED_LARGE, image=img("items/goggle_front"),
               button=button(ITEMS, "OnClickLargeItem", "Goggle", [560, 320]), children=[
        obj("ItemGoggle", [0, 85], comment="the empty slot on the unfinished goggle; hidden once the frame is fitted",
            image=img("items/goggle_slot")),
        obj("ItemGoggle_Light_OFF", frame_pos, image=img("items/goggle_frame", CLEAR), children=[
            obj("ItemGoggle_Light_ON", image=img("items/goggle_frame_on", CLEAR)),
        ]),
        obj("ItemGoggle_Hand_OFF", [170, -170], image=img("items/goggle_hand_off", CLEAR)),
        obj("ItemGoggle_Hand_ON", [170, -170], image=img("items/goggle_hand_on", CLEAR)),
        obj("ItemGoggle_Module_Before", [slot[0], slot[1] + 110], image=img("items/goggle_module_before", CLEAR)),
        obj("ItemGoggle_Module_OFF", slot, image=img("items/goggle_module_off", CLEAR)),
        obj("ItemGoggle_Module_ON", slot, image=img("items/goggle_module_on", CLEAR)),
    ])


def gun_view():
    # The injector's cartridge port is at (143.4, 251) from the picture's centre: the liquid's
    # cartridge is shown at (198, 349) above it and then pushed in.
    return obj("Image_Large_Gun", PARKED_LARGE, image=img("items/gun_front"), children=[
        obj("OnClickItemGun", [-20, 40], button=button(ITEMS, "OnClickLargeItem", "Gun", [520, 240])),
        obj("ItemLiquid", [198, 349], image=img("items/gun_cartridge", CLEAR)),
        obj("GunTrigger", [62, -64], image=img("items/gun_trigger")),
        obj("OnClickGunTrigger", [62, -64], button=button(ITEMS, "OnClickLargeItem", "GunTrigger", [110, 130])),
    ])


def plug_view():
    return obj("Image_Large_PlugOrange", PARKED_LARGE, image=img("items/plugorange_front"),
               button=button(ITEMS, "OnClickLargeItem", "PlugOrange", [300, 440]), children=[
        obj("Use_Item_InPlug", [0, 170], image=img("items/plugorange_inplug", CLEAR)),
        obj("Use_Item_OrangePlug_Huta", [0, 40], image=img("items/plugorange_huta", CLEAR)),
        obj("Use_Item_OrangePlug_LightUp", [0, 40], image=img("items/plugorange_lightup", CLEAR)),
        obj("Use_Item_OrangePlug_LightUp_Mini", [62, -60], image=img("items/plugorange_lightup_mini", CLEAR)),
    ])


def photo_view():
    return obj("Image_Large_Photo", PARKED_LARGE, comment="the photo (no picture of its own: ItemPhoto turns over)",
               children=[
        obj("ItemPhoto", [0, 60], image=img("items/photo_front"),
            button=button(ITEMS, "OnClickLargeItem", "Photo_UseGoggle")),
        obj("Photo_TurnButton", [0, -200], image=img("items/turn_button"),
            button=button(ITEMS, "OnClickLargeItem", "Photo_Turn")),
    ])


def cube_view():
    # Inside the top view (500x500): the lid at (0, 100), the second box below it.
    lid = [0, 100]
    second_box = [0, -150]
    top_kids = [
        obj("OnClick_Use_Goggle_CubeTop", [lid[0], lid[1] + 20], comment="looking at the lid through the goggle",
            button=button(ITEMS, "OnClickUse_Goggle", "CubeTop", [240, 200])),
        obj("Cube_3rdTop_Futa1", [lid[0], lid[1] - 15], image=img("items/cube_lid_closed"), children=[
            obj("Cube_LidTab", [0, -118], comment="the lid's pull tab lifts it",
                button=button(ITEMS, "OnClickLargeItem", "Cube_FutaUra", [150, 70])),
        ]),
        obj("Cube_3rdTop_Futa2", lid, active=False, image=img("items/cube_lid_open")),
        obj("Cube_Top_FutaOmote", lid, active=False, comment="the lid's front once the keypad is solved",
            image=img("items/cube_keyhole_panel")),
        obj("CubeItem_OnCLick_Key", [lid[0], lid[1] - 10], active=False,
            button=button(ITEMS, "OnClickLargeItem", "KeyHole", [120, 140])),
        obj("Cube_Key_Before", [lid[0], lid[1] + 60], image=img("items/cube_key_before", CLEAR)),
        obj("Cube_Key_In", [lid[0], lid[1] - 10], image=img("items/cube_key_in", CLEAR)),
        obj("Cube_2ndBoxHolder", second_box, children=[
            obj("Cube_2ndBoxInside", image=img("items/cube_2ndbox_inside")),
            obj("OnClick_ItemModule", active=False, children=[
                obj("Field_Item_Module", image=img("items/field_module"),
                    button=button(ITEMS, "OnClickItem_Main", "Module")),
            ]),
            obj("Cube_2ndBox", comment="the second box's cover; flies up when the key turns",
                image=img("items/cube_2ndbox")),
        ]),
    ]
    return obj("Image_Large_Cube", PARKED_LARGE, image=img("items/cube_front"),
               button=button(ITEMS, "OnClickLargeItem", "Cube_3rdTop", [440, 440]), children=[
        obj("Cube_FrontKeyhole", active=False, comment="the opened lid as the overview shows it, under the top view",
            image=img("items/cube_front_keyhole")),
        obj("Cube_3rdTop", active=False, image=img("items/cube_top", blocks=True), children=top_kids),
        obj("Cube_Back", [0, -300], active=False, comment="shown with the top view, which it closes",
            image=img("items/back_arrow"), button=button(ITEMS, "OnClickLargeItem", "Cube_Back")),
        obj("Cube_Back2", [0, -300], active=False, image=img("items/back_arrow"),
            button=button(ITEMS, "OnClickLargeItem", "Cube_Back2")),
    ])


def build_item_views():
    highlight = ui.item_view_highlight("stage2/ui")
    views = {"Driver": driver_view, "Goggle": goggle_view, "Gun": gun_view, "PlugOrange": plug_view,
             "Photo": photo_view, "Cube": cube_view}
    larges = [views[i]() if i in views else obj("Image_Large_" + i, PARKED_LARGE, image=img("items/large_" + i.lower()))
              for i in ITEM_IDS]
    close = [obj("ItemCloseButton", [290, 440], active=False, image=img("ui/item_close"),
                 button=button(ITEMS, "OnCloseItem"))]
    return fragment("Stage 2's item view: the selection glow, every item's large picture and the views of the "
                    "goggle, syringe, orange plug, photo and cube (written by %s)" % ME, highlight + larges + close)


# ---- the goggle's view (ar.json) ---------------------------------------------------------

def build_ar():
    frame = obj("ARParent", [0, 2000], comment="the goggle's view; the item manager brings it to (0, 0)", children=[
        obj("ArDispSozai[0]", comment="the tint over everything: the room shows through, greener and darker",
            image=img("ar/tint", blocks=True)),
        obj("ArDispSozai[1]", image=img("ar/scanlines")),
        obj("ArDispSozai[2]", image=img("ar/frame")),
        obj("ArDispSozai[3]", [-190, 560], comment="at the top left, clear of the camera and album buttons",
            image=img("ar/status_bar")),
        obj("ArDispSozai[4]", image=img("ar/vignette")),
        obj("AR_CloseButton", [278, 470], image=img("ar/close"), button=button(ITEMS, "OnClickARButton", "Close")),
    ])
    pictures = obj("ARPictures", [0, -2000], comment="each picture waits at (0, 0) here and is lifted by 2000 to show",
                   children=arl.pictures())
    clear_frame = obj("AR_ItemTextFrame", [0, 100], comment="the goggle's CLEAR banner; the text rides on it",
                      image=img("ar/clear_frame", CLEAR), children=[
        obj("AR_ItemTextContent", text=text("", size=54, color=[0.72, 1, 0.9, 0], box=(520, 90))),
    ])
    return fragment("Stage 2's goggle view: its frame, close button, the pictures it reveals and its CLEAR banner "
                    "(written by %s)" % ME, [frame, pictures, clear_frame])


# ---- message line and covers (ui_overlay.json) -------------------------------------------

def build_overlay():
    # The camera and album buttons stand beside the hint and menu buttons but draw above the
    # item view and the goggle's view, so what either shows can be kept in a picture too.
    return fragment("Stage 2's camera and album buttons, message line and item-box cover (written by %s)" % ME,
                    album_ui.buttons("stage2/ui") + ui.message_line("stage2/ui", MESSAGE_POS, MESSAGE_SIZE)
                    + [ui.item_box_cover(BOX_TOP)])


# ---- the menu (menu.json, menu_hintpages.json) -------------------------------------------

# Signs of the design sheet that the game's font (Noto Sans CJK) has no glyph for, and what
# the pages write instead.
FONT_STAND_INS = {"✕": "×", "⟲": "回転"}


def hint_rows():
    rows = ui.read_hint_table(DESIGN, "## 7.", "## 8.", FONT_STAND_INS)
    assert [r[0] for r in rows] == list(range(22)), "the design's hint table should list events 0 to 21"
    return rows


def how_to_play(design):
    block = design.split("**How to play**", 1)[1].split("## 8.", 1)[0]
    lines = [ui.for_the_font(line[1:].strip(), FONT_STAND_INS) for line in block.split("\n") if line.startswith(">")]
    assert lines, "the design's how-to-play text is missing"
    return lines


def read_design():
    if not os.path.exists(DESIGN):
        sys.exit("build_root.py: %s is missing: the hint pages and clues come from it" % DESIGN)
    with open(DESIGN, encoding="utf-8") as f:
        return f.read()


def build_menu(how_to_lines):
    return fragment("Stage 2's menu: the menu panel and its pages, the hint panel, the hint and answer pages "
                    "(written by %s)" % ME, ui.menu_objects(how_to_lines, "Stage2/menu_hintpages.json"))


def build_hint_pages(rows):
    return fragment("The hint and answer pages, texts from content/design/stage2.md (written by %s)" % ME,
                    ui.hint_pages(rows))


# ---- stage title and clear screen (ending.json) -------------------------------------------

def build_ending():
    clear = ui.clear_screen("stage2/ending", ITEMS, "次のステージへ", "STAGE 3")
    return fragment("Stage 2's title logo and clear screen (written by %s)" % ME, [
        obj("TitleLoog_Stage2", [0, 150], image=img("ui/stage_title", CLEAR)),
        obj("GameClearParent", active=False, comment="covers the scene once the elevator has gone up",
            image=image(color=[0.02, 0.03, 0.05, 1], blocks=True), children=[clear]),
    ])


# ---- the scene root (Stage2.json) ------------------------------------------------------------

def canvas():
    refs = {n: n for n in ["ArrowRight", "ArrowLeft", "ArrowBack", "fade_Object", "FieldImageHint", "FieldImageMenu",
                           "ItemBoxCover", "AllCover", "ItemCloseButton", "TitleLoog_Stage2"]}
    for name in PANEL_ROOM_REFS:
        refs[name] = name
    return obj(CANVAS, comment="the view canvas: every room, close-up and hall view; the panel changer moves it",
               controllers=[{"class": "PanelChanger_Stage2", "refs": refs}],
               children=[include("Stage2/room.json")])


PANEL_ROOM_REFS = [
    "Panel0_LargeRobot", "Panel0_LargeRobot_Lenz", "Panel0_LargeRobot_Lenz_Large", "Panel0_BluePanel",
    "Panel1_WhitePanel", "Panel2_HintBox_Large", "Panel2_OrangePanel", "Panel2_Hint", "Panel3_DoorPanel_Large",
    "Panel3_DoorBox", "Panel3_DoorBoxPanel", "Panel3_WhiteBox", "Panel2_Tank_Large",
    "Hall_Strage1LaboDoor", "Hall_Strage1Hint", "Hall_Strage1Panel_Migiue", "Hall_Strage1Panel_Dial",
    "Hall_Strage1Panel_Hint", "Hall_Strage1Panel_Frame", "Hall_Strage2_KairoBox", "Hall_Strage2_HandBox",
    "Hall_Strage2_FrameItemBox", "Hall_Strage2_FrameHint", "Hall_Strage3_Box",
    "Panel_Hall_Exit_1", "Panel_Hall_Exit_Door", "Panel_Hall_Exit_Door_Panel", "Panel_Hall_Map",
    "Panel_Hall_4_FrontOfPanel",
    "Panel1_LaboRoom_Hint", "Panel1_LaboRoom_Cube", "Panel1_LaboRoom_ChairHint", "Panel1_LaboRoom_Chair",
    "Panel2_LaboRoom_HintNum", "Panel2_LaboRoom_HintNum_ChangeImg", "Panel2_LaboRoom_HintNum_RedButton",
    "Panel3_Goggle_Poster", "Panel3_Bed", "Panel3_Bed_Mystery", "Panel3_Bed_Sub", "Panel0_LaboRoom_LiquidBox",
]

# The item manager's references to objects of the rooms.
ITEM_ROOM_REFS = [
    "TankRoomDoorLeft", "TankRoomDoorRight", "LaboRoom_Door", "StrageRoomDoorLeft", "StrageRoomDoorRight",
    "OnClickStorageDoor", "RotDriver1", "RotDriver2", "RotDriver3", "RotDriver4", "Neji1", "Neji2", "Neji3", "Neji4",
    "Panel3_DoorBoxPanel_Base", "Strage_RotDriver1", "Strage_RotDriver2", "Strage_RotDriver3", "Strage_RotDriver4",
    "Strage_Neji1", "Strage_Neji2", "Strage_Neji3", "Strage_Neji4", "PanelHall_StrageControler",
    "Strage1_PlugBlue", "Strage1_Button2Ramp", "Strage1_Button2Ramp_Door", "Strage1_PlugOrange",
    "Strage1_Button3Ramp", "Strage1_Button3Ramp_Door", "Field2_Item_Cube",
    "LaboRoom_UseCard", "LaboRoom_GreenLamp", "OnClickLaboDoorOpen",
    "ExitDoor_Right", "ExitDoor_Left", "ExitDoor_Base", "ExitDoor_Elevator",
]
ITEM_ROOM_LISTS = {"Strage_Parent": 3, "Strage_Panel_Controll": 3, "Strage_Panel_Door": 3}

# The item manager's references to this script's objects.
ITEM_OWN_REFS = [
    "ItemTextContent", "ItemTextFrame", "ItemGetEffectBlur", "ItemGetEffectBack_Color", "ItemGetEffectCircle1",
    "ItemGetEffectCircle2", "ItemGetEffectCircle3", "ItemCloseButton", "ItemEffectSelect", "ItemBoxFrame",
    "ItemGoggle", "ItemGoggle_Light_OFF", "ItemGoggle_Light_ON", "ItemBoxIcon_Goggle_Default",
    "ItemBoxIcon_Goggle_RightOn", "ItemGoggle_Hand_OFF", "ItemGoggle_Hand_ON", "ItemGoggle_Module_Before",
    "ItemGoggle_Module_OFF", "ItemGoggle_Module_ON", "Use_Item_InPlug", "Use_Item_OrangePlug_Huta",
    "Use_Item_OrangePlug_LightUp", "Use_Item_OrangePlug_LightUp_Mini", "Cube_Key_Before", "Cube_Key_In",
    "Cube_2ndBox", "OnClick_ItemModule", "Cube_Back", "Cube_3rdTop", "Cube_Back2", "Cube_3rdTop_Futa1",
    "Cube_3rdTop_Futa2", "ItemLiquid", "OnClickItemGun", "OnClickGunTrigger", "GunTrigger", "ItemPhoto",
    "ARParent", "ItemBoxCover", "TankRoom6Pad", "ExitDoor_Parent", "ExitDoor_Massage", "WhiteBox_Parent",
    "Strage2_HandBox", "LaboRoomHint_Parent", "LaboRoomHintPoster_Parent", "CubeBoxTop_Parent",
    "OnClick_Use_Goggle_CubeTop", "Photo_Parent", "Img_ExitDoorPanelButton", "Img_ExitDoorPanelErrorMsg",
    "AR_MapHint", "AR_MapHint_text", "Mov_Elevator", "ItemParent",
    "GameClearParent", "GameClear_Parent", "GameClear", "GameClear_GameImage", "GameClear_Congrat", "GameClear_msg",
    "GameClear_Home", "Home1", "GameClear_Arrow", "Arrow1", "Arrow2", "Arrow3",
]


def item_manager():
    refs = {n: n for n in ITEM_OWN_REFS + ITEM_ROOM_REFS}
    refs["ParentItem"] = "ItemParent"
    refs.update({field: room_list(field, count) for field, count in ITEM_ROOM_LISTS.items()})
    refs["ArDispSozai"] = ["ArDispSozai[%d]" % i for i in range(5)]
    refs["ExitDispSozai"] = ["ExitDispSozai[%d]" % i for i in range(7)]
    params = {
        "ItemNames": ITEM_NAMES,
        "Cube_Key_In_Rotate": sprite("items/cube_key_in_rotate"),
        "DriverTurn1": sprite("items/driver_back"), "DriverTurn2": sprite("items/driver_front"),
        "GoggleTurn1": sprite("items/goggle_back"), "GoggleTurn2": sprite("items/goggle_front"),
        "TurnGun1": sprite("items/gun_back"), "TurnGun2": sprite("items/gun_front"),
        "TurnPlugOrange1": sprite("items/plugorange_back"), "TurnPlugOrange2": sprite("items/plugorange_front"),
        "TurnPhoto1": sprite("items/photo_back"), "TurnPhoto2": sprite("items/photo_front"),
    }
    return obj(ITEMS, controllers=[{"class": "ItemManager_Stage2", "refs": refs, "params": params}])


# The puzzle controller's references: (field, object or list of objects).
PUZZLE_ROOM_REFS = [
    "Panel0_BluePanel_Close", "Panel0_BluePanel_Open", "OrangePanel_HanteiButton", "Panel2_OrangePanel_Close",
    "Panel2_OrangePanel_Open", "DoorBoxPanel_GreenRamp_Base", "DoorBoxPanel_GreenRamp", "Panel1_WhitePanel_Door",
    "Img_OnClick_Use_Goggle", "WhiteBoxDoorPanel", "Img_OnClick_Use_GoggleWhiteBox", "Strage1_BlueRamp",
    "Strage1_DialTree", "Strage1_ClearDoor", "FrameBoxBase", "ThreeButton_Left", "ThreeButton_Right",
    "ThreeButton_Center", "Strage1_Migiue_Open", "Strage2_KairoCircle", "Strage2_KairoYoko", "Strage2_KairoTate",
    "Strage2_RightOn", "Strage2_Door", "FrameBoxBase_Strage2", "Strage2_3Number_Open", "Strage2_3Number_UseGoggle",
    "Strage3_Box_Panel", "Strange3_ButtonParent", "OnClick_Strage3_Item_Key", "LiquidBox_Board_Default",
    "LiquidBox_Board_Default_tmp", "Labo_Bed4Number_GreenButton", "Labo_Bed4Number_Open",
]
PUZZLE_ROOM_LISTS = {
    "TankRoom_BluePanel_Button_Images": 4, "OrangePanel_DialImages": 6, "DoorPanel_DialImages": 4,
    "Strage1_Panel_Button_Images": 4, "Strage3_Box_Button": 4, "LiquidBox_Button": 5, "Labo_Bed4Number": 4,
}
PUZZLE_OWN_REFS = ["TankRoom6Pad_Rot_Default", "Strage2_3Number_GreenButton", "CubeItem_Top_Img",
                   "CubeItem_OnCLick_Key", "Cube_Top_FutaOmote", "Cube_FrontKeyhole", "AR_ItemTextContent", "AR_ItemTextFrame"]
PUZZLE_OWN_LISTS = {"TankRoom6Pad_DialImages": 7, "WhiteBoxButtonImages": 3, "Strage2_3Number": 3,
                    "CubeItem_Top_Button": 4}


def solve_manager(room_sprites):
    refs = {n: n for n in PUZZLE_OWN_REFS + PUZZLE_ROOM_REFS}
    for field, count in PUZZLE_ROOM_LISTS.items():
        refs[field] = room_list(field, count)
    for field, count in PUZZLE_OWN_LISTS.items():
        refs[field] = ["%s[%d]" % (field, i) for i in range(count)]
    params = dict(room_sprites)
    params["TankRoom6Pad_Rot_dials"] = [sprite("ar/pad_symbol_%d" % i) for i in range(7)]
    return obj(PUZZLES, controllers=[{"class": "SolveManager", "refs": refs, "params": params}])


def room_lists(design):
    """The rooms' objects of each list reference, from the design sheet's table of room
    object names: "| `Field` (note) | `A`, `B`, `C` (note) |" or "| `Field` | `X0` … `X3` |"."""
    block = design.split("Room object names for the controllers' references", 1)[1].split("\n## ", 1)[0]
    lists = {}
    for line in block.split("\n"):
        cells = line.split("|")
        if len(cells) < 4 or "`" not in cells[1]:
            continue
        field = re.findall(r"`([^`]+)`", cells[1])[0]
        members = re.findall(r"`([^`]+)`", cells[2])
        if "…" in cells[2] and len(members) == 2:
            (stem, first), (_, last) = (re.match(r"(.*?)(\d+)$", m).groups() for m in members)
            members = [stem + str(i) for i in range(int(first), int(last) + 1)]
        lists[field] = members
    return lists


ROOM_LISTS = {}


def room_list(field, count):
    members = ROOM_LISTS.get(field)
    if not members or len(members) != count:
        sys.exit("build_root.py: the design sheet names no %d objects for %s" % (count, field))
    return members


def room_sprite_params():
    """The wheel, cell and board faces of the rooms' puzzles (drawn by the rooms' scripts in
    content/art/stage2/parts/, named in the design sheet's list of puzzle parts)."""
    params = {"Rot_dial%d" % v: sprite("parts/orange_wheel_%d" % (v + 1)) for v in range(5)}
    params.update({"DoorPanel_Rot_dial%d" % v: sprite("parts/door_wheel_%d" % (v + 1)) for v in range(6)})
    params["Strage3_Box_Img"] = [sprite("parts/box3_value_%d" % v) for v in range(6)]
    params["LiquidBox_Board"] = [sprite("parts/liquid_board_%d" % v) for v in range(7)]
    return params


EFFECTS = ["Effect_FootStep", "Effect_Answer_OK", "Effect_Answer_NG", "Effect_DoorOpen", "Effect_ItemGet",
           "Effect_ItemSel", "Effect_DriverRot", "Effect_CanOpen", "Effect_AirLock", "Effect_SelectClick",
           "Effect_Kacha", "Effect_Shuin", "Effect_Buon", "Effect_FoneSound", "Effect_DegitalButton", "Effect_Pushu",
           "Effect_GameClear", "Effect_Button"]


# Every close-up with a lock or a puzzle to enter, and the goggle's pictures of the pads it
# reveals, where the album pins a picture beside it. The storage room's panel (its four
# buttons on the hall's close-up, its three rooms' boxes inside it) counts as one view.
LOCK_VIEWS = ["Panel0_BluePanel", "Panel2_OrangePanel", "Panel3_DoorBoxPanel", "Panel_Hall_4_FrontOfPanel",
              "Hall_Strage1Panel_Dial", "Hall_Strage1Panel_Migiue", "Hall_Strage2_KairoBox", "Hall_Strage3_Box",
              "Panel0_LaboRoom_LiquidBox", "Panel3_Bed_Mystery", "TankRoom6Pad", "WhiteBox_Parent", "Strage2_HandBox",
              "CubeBoxTop_Parent"]
PIN_PLACES = album_ui.PIN_BELOW_FIRST


def build_album():
    left_out = album_ui.left_out(album_ui.STAGE_LEFT_OUT, ["ItemParent", "ItemBoxCover", "AR_CloseButton"])
    return fragment("Stage 2's clue album: its controller, the pinned picture, the flash, the grid, the large "
                    "picture, the confirm dialog and the notice (written by %s)" % ME,
                    [album_ui.album("Stage2", left_out, LOCK_VIEWS, PIN_PLACES, album_ui.STAGE_COVERED_BY)])


def build_root(room_sprites):
    objects = [
        obj("Image_Background", comment="behind the views and the item box", image=image(color="#070a10")),
        canvas(),
        include("Stage2/ui.json"),
        include("Stage2/itemviews.json"),
        include("Stage2/ar.json"),
        include("Stage2/ui_overlay.json"),
        obj(MENU, controllers=[{"class": "MenuManager_stage2", "refs": ui.menu_refs()}],
            children=[include("Stage2/menu.json")]),
        obj("AllCover", active=False, comment="above the menu too, so nothing is tapped twice while a scene change runs",
            image=image(color=CLEAR, blocks=True)),
        include("Stage2/ending.json"),
        include("Stage2/album.json"),
        obj("fade_Object", comment="the stage fade, above everything but the elevator movie",
            image=image(color=[1, 1, 1, 1])),
        obj("Mov_Elevator", comment="plays after the white fade-out at the exit, so it lies above the fade",
            video={"clip": "elevator"}),
        item_manager(),
        solve_manager(room_sprites),
        ui.audio_manager("AudioManager_Stage2", "sound_BGMStage2", "bgm/stage2", EFFECTS),
        ui.ads_manager(),
        ui.scene_manager(),
        ui.tap_effect(),
    ]
    return {"scene": "Stage2", "objects": objects}


def write(path, data):
    full = write_json(os.path.join(SCENES, path), data)
    print("wrote", os.path.relpath(full, ROOT))


def main():
    design = read_design()
    ROOM_LISTS.update(room_lists(design))
    rows = hint_rows()
    write("Stage2.json", build_root(room_sprite_params()))
    write("Stage2/ui.json", build_ui())
    write("Stage2/itemviews.json", build_item_views())
    write("Stage2/ar.json", build_ar())
    write("Stage2/ui_overlay.json", build_overlay())
    write("Stage2/menu.json", build_menu(how_to_play(design)))
    write("Stage2/menu_hintpages.json", build_hint_pages(rows))
    write("Stage2/ending.json", build_ending())
    write("Stage2/album.json", build_album())


if __name__ == "__main__":
    main()
