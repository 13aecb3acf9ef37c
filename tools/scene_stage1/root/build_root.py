#!/usr/bin/env python3
"""Writes the root of the Stage 1 scene and its interface fragments:

  content/scenes/Stage1.json              draw order, the view canvas, the full-screen cover, the fade,
                                          the tunnel clip and every controller
  content/scenes/Stage1/ui.json           arrows, menu and hint buttons, the item view's backdrop and light
                                          circles (under the item box), the item box
  content/scenes/Stage1/itemviews.json    the item view: the selection glow, every large picture
                                          and the device views (battery, cable, one-time-key device,
                                          smartphone, can, book)
  content/scenes/Stage1/ui_overlay.json   camera and album buttons (above the item view), item box page
                                          button, message line, item box cover, the hand
                                          that brings the Exit key
  content/scenes/Stage1/menu.json         the in-game menu, the hint panel and the hint/answer frame
  content/scenes/Stage1/menu_hintpages.json  one hint page and one answer page per step
  content/scenes/Stage1/ui_ending.json    stage title, the water-tank ending, the clear screen, eyelids
  content/scenes/Stage1/album.json        the clue album (above everything but the fade)

Every controller with references stays in Stage1.json: the loader binds references once the
whole tree is read, and by then a fragment's own text is gone, so a controller inside a
fragment would lose its references. The clue album's controller has none (it finds its
parts by name), so it stays with its parts in album.json.

The room itself (the children of the canvas) is Stage1/room.json, written by
tools/scene_stage1/build_room.py. The hint and answer texts and the how-to-play text are
read from content/design/stage1.md, so the pages follow the design sheet.

The pieces every stage's interface has in the same shape (arrows, item box, message line,
menu, hint pages, clear screen, the shell's managers) come from content_lib/stage_ui.py
with Stage 1's sprites and texts.

Positions are design units (720x1280, origin at the centre, y up). Inside an item view
the layout sheet gives every position in view coordinates; `local()` turns them into
positions relative to the parent.

Run from anywhere: python3 tools/scene_stage1/root/build_root.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
from content_lib import album_ui, scene, stage_ui  # noqa: E402
from content_lib.scene import obj, button, include, fragment, CANVAS, ITEMS, PUZZLES, MENU  # noqa: E402
from content_lib.stage_ui import CLEAR, text  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
SCENES = os.path.join(ROOT, "content", "scenes")
DESIGN = os.path.join(ROOT, "content", "design", "stage1.md")

PARKED_LARGE = [0, -1600]   # where every large picture waits while not shown

# The item box. The sample advertisement banner takes the bottom-right corner
# (110x56 at (305, -612)), so the page button sits above the box's right end, between
# the right arrow (down to y -440) and the box's top edge (-547), drawn at three quarters
# of its size (still over 48 units each way). The message frame stays centred on the
# screen, narrowed on both sides to leave the button its place; twenty characters still
# fit on one line.
BOX_Y = -612
MESSAGE_POS = [0, -500]
MESSAGE_SIZE = [600, 72]
PAGE_BUTTON_POS = [331, -500]
PAGE_BUTTON_SCALE = 0.75
# The item view's backdrop ends at the item box's top edge, so the box stays bright and
# can be used while an item is shown large.
VIEW_TOP, VIEW_BOTTOM = 640, -547

ITEM_IDS = ["HintPaper", "HintPaper2", "HintPaper3", "HintPaper4", "Bar", "GageBar", "BookShelfKey", "Book",
            "Bird", "Battery", "Can", "Cable", "Smartfon", "Cross", "CanOpner", "ToiletKey1", "ToiletKey2",
            "OneTimePass", "Knife", "BookHideKey", "MediaCard", "ExitKey"]

# What Back hides when it leaves each level.
CLOSE_UPS = {
    1: ["Panel0_Window", "Panel0_HintPoster", "Panel1_HintPoster", "Panel2_Freezer", "Panel2_Rouka",
        "Panel3_Desk", "Panel3_Shelf", "Panel3_BookShelf", "Panel3_Shelf_TriHint"],
    2: ["Panel2_Freezer_BirdLock", "Panel2_Freezer_TopOpenHint",
        "Panel2_Rouka_ToiletDoor", "Panel2_Rouka_HintPicture", "Panel2_Rouka_ExitDoor",
        "Panel3_Shelf_Hikidashi1_NumPad", "Panel3_Shelf_Hikidashi1_ReafLock", "Panel3_Shelf_Hikidashi3_6Lock",
        "Panel3_Shelf_PhotoFrameLarge", "Panel3_Shelf_Statue",
        "Panel3_Desk_Left_Hint", "Panel3_Desk_2Lock", "Panel3_Desk_RightHikidashi1",
        "Panel3_Desk_RightHikidashi2_5Lock", "Panel3_Desk_RightHikidashi3_3Lock", "Panel3_Desk_Left_Hikidashi_4Lock",
        "Panel3_BookShelf_GoldenDisk", "Panel3_BookShelf_Gage", "Panel3_BookShelf_UpperKeyDoor",
        "Panel3_BookShelf_UnderDoorRight", "Panel3_BookShelf_UnderDoorLeft", "Panel3_BookShelf_KeyBox",
        "Panel3_BookShelf_Cup"],
    3: ["Panel2_Rouka_ToiletKeyPanel", "Panel2_Rouka_ToiletKey1", "Panel2_Rouka_ToiletKey2", "Panel2_Rouka_Toilet",
        "Panel2_Rouka_ExitDoorNobb", "Panel2_Rouka_ExitDoorPlate", "Panel3_BookShelf_UnderDoorRight_LargeHint",
        "Panel3_BookShelf_UnderDoorLeft_Gage", "Panel3_BookShelf_Cup_Top",
        "Panel3_Desk_RightHikidashi2_HintGoldenDisk"],
    4: ["Panel2_Rouka_Toilet_EndCorner"],
}


# ---- building blocks -------------------------------------------------------------

def sprite(path):
    return "stage1/" + path


def image(path=None, color=None, size=None, blocks=False):
    return scene.image(path, size, color=color, blocks=blocks, folder="stage1")


def local(view_pos, parent_view_pos):
    return [view_pos[0] - parent_view_pos[0], view_pos[1] - parent_view_pos[1]]


# ---- the design sheet --------------------------------------------------------------

# Signs of the design sheet that the game's font (Noto Sans CJK) has no glyph for, and
# what the pages write instead.
FONT_STAND_INS = {"⬟": "五角形", "↵": "⏎"}


def for_the_font(s):
    for sign, stand_in in FONT_STAND_INS.items():
        s = s.replace(sign, stand_in)
    return s


def design_hint_table():
    """Rows (index, event, hint, answer) of the hint and answer table."""
    return stage_ui.read_hint_table(DESIGN, "## 7.", "## 8.", FONT_STAND_INS)


def design_how_to_play():
    with open(DESIGN, encoding="utf-8") as f:
        text_ = f.read()
    block = text_.split("**How to play**", 1)[1].split("## 8.", 1)[0]
    lines = [for_the_font(line[1:].strip()) for line in block.split("\n") if line.startswith(">")]
    assert lines, "the design's how-to-play text is missing"
    return lines


# ---- the interface over the canvas (ui.json) -------------------------------------------

def build_ui():
    icons = [stage_ui.item_icon(i, "stage1/items/icon_" + i.lower()) for i in ITEM_IDS]
    return fragment("Stage 1's arrows, menu and hint buttons, the item view's backdrop and light circles and the "
                    "item box (written by tools/scene_stage1/root/build_root.py)",
                    stage_ui.arrows_and_buttons("stage1/ui")
                    + stage_ui.item_view_backdrop("stage1/ui", VIEW_TOP, VIEW_BOTTOM)
                    + stage_ui.item_box("stage1/ui", icons, "ParentItem", BOX_Y))


# ---- the item view (itemviews.json) ----------------------------------------------

def back_arrow(name, pos, arg):
    return obj(name, pos, image=image("devices/back_arrow"), button=button(ITEMS, "OnClickLargeItem", arg))


def battery_view():
    return obj("Image_Large_Battery", PARKED_LARGE, image=image("devices/battery_body"), children=[
        obj("Image_Large_Battery_LampOff", [180, -50], image=image("devices/battery_lampoff")),
        obj("Cable_to_Battery", button=button(ITEMS, "OnClickLargeItem", "Cable_to_Battery", [420, 240])),
    ])


def cable_view():
    return obj("Image_Large_Cable", PARKED_LARGE, image=image("items/large_cable"), children=[
        obj("Battery_to_Cable", button=button(ITEMS, "OnClickLargeItem", "Battery_to_Cable", [420, 420])),
    ])


def one_time_pass_view():
    base = (0, 20)          # the device picture and its two sub-views
    port_kids = [
        obj("Battery_OneTimePass", local((0, 40), base),
            button=button(ITEMS, "OnClickLargeItem", "Battery_OneTimePass", [220, 140])),
        obj("Image_Large_OneTimePass_BatteryCable", local((0, 20), base),
            image=image("devices/otp_batterycable", CLEAR)),
        back_arrow("OneTimePass_BackArrow_FromBatteryPort", local((0, -380), base),
                   "OneTimePass_BackArrow_FromBatteryPort"),
    ]
    # On the button pad the lamps, the three buttons and the red button sit on the sockets
    # drawn in its picture (20 lower than the sheet's numbers).
    pad_kids = [
        obj("Item_OneTimePass_RedLamp", local((-90, 250), base), image=image("devices/otp_lamp_red")),
        obj("Item_OneTimePass_GreenLamp", local((0, 250), base), image=image("devices/otp_lamp_green", CLEAR)),
        obj("Item_OneTimePass_BlueLamp", local((90, 250), base), image=image("devices/otp_lamp_blue", CLEAR)),
    ] + [
        obj("Item_OneTimePass_Blue_Button_Images[%d]" % i, local((x, 40), base), image=image("devices/otp_blue_large"),
            button=button(PUZZLES, "OnClick_Item_OneTimePass_Blue_Button", i))
        for i, x in enumerate((-130, 0, 130))
    ] + [
        obj("Item_OneTimePass_RedButton", local((0, -150), base), image=image("devices/otp_redbutton", CLEAR)),
        back_arrow("OneTimePass_BackArrow_FromBlueButton", local((0, -380), base),
                   "OneTimePass_BackArrow_FromBlueButton"),
    ]
    kids = [
        obj("ItemBook_OneTimePass_Base", base, image=image("devices/otp_base")),
    ] + [
        obj("Item_OneTimePass_Dial_Images[%d]" % i, (x, 225), image=image("parts/otp_dial_0"))
        for i, x in enumerate((-90, 0, 90))
    ] + [
        obj("Image_Large_OneTimePass_RampRed", (-90, 120), comment="the overview's red lamp (both managers use it)",
            image=image("devices/otp_lamp_red_small", CLEAR)),
        obj("Item_OneTimePass_GreenLamp_Small", (0, 120), image=image("devices/otp_lamp_green_small", CLEAR)),
        obj("Item_OneTimePass_BlueLamp_Small", (90, 120), image=image("devices/otp_lamp_blue_small", CLEAR)),
        obj("ItemBook_OneTimePass_Blue_Left", (-90, 0), image=image("devices/otp_blue_small")),
        obj("ItemBook_OneTimePass_Blue_Center", (0, 0), image=image("devices/otp_blue_small")),
        obj("ItemBook_OneTimePass_Blue_Right", (90, 0), image=image("devices/otp_blue_small")),
        obj("Item_OneTimePass_RedButton_Small", (0, -130), image=image("devices/otp_redbutton_small", CLEAR)),
        obj("Image_Large_OneTimePass_BlueButtonParent", active=False, children=[
            obj("OnClick_OneTimePass_BlueButton",
                button=button(ITEMS, "OnClickLargeItem", "OneTimePass_BlueButton", [300, 110])),
        ]),
        obj("OnClick_OneTimePass_RedButton", (0, -130), active=False,
            button=button(PUZZLES, "OnClick_Item_OneTimePass_Red_Button", None, [140, 120])),
        obj("OnClick_OneTimePass_BatteryPort", (0, -270),
            button=button(ITEMS, "OnClickLargeItem", "OneTimePass_BatteryPort", [160, 90])),
        obj("Image_Large_OneTimePass_BatteryPort", base, active=False,
            image=image("devices/otp_batteryport", blocks=True), children=port_kids),
        obj("Image_Large_OneTimePass_LargeBlueButton", base, active=False,
            image=image("devices/otp_pad", blocks=True), children=pad_kids),
    ]
    return obj("Image_Large_OneTimePass", PARKED_LARGE, comment="the one-time-key device (no picture of its own)",
               children=kids)


def smartphone_view():
    base = (0, 20)
    # The screens fill the top view's window, which lies 10 above the view's centre; the
    # sheet places their contents as on a screen at (0, 20).
    screen = (0, 30)
    passcode = (0, 20)
    key_places = {0: (0, -240), 1: (-100, 60), 2: (0, 60), 3: (100, 60), 4: (-100, -40), 5: (0, -40),
                  6: (100, -40), 7: (-100, -140), 8: (0, -140), 9: (100, -140)}
    passcode_kids = [
        obj("Smartfon_NumPad_DisplayNumber[%d]" % i, local((x, 200), passcode),
            text=text("-", size=48, color="#ffffff", box=(60, 80)))
        for i, x in enumerate((-120, -40, 40, 120))
    ] + [
        obj("Smartfon_NumPad_Images[%d]" % d, local(key_places[d], passcode), image=image("devices/phone_key_%d" % d),
            button=button(PUZZLES, "OnClick_Smartfon_NumPad_Button", d))
        for d in range(10)
    ]
    top_kids = [
        obj("Smartfon_PassCodeBase", local(screen, base), image=image("devices/phone_passcode"),
            children=passcode_kids),
        obj("Smartfon_HomeBase", local(screen, base), active=False, image=image("devices/phone_home"), children=[
            obj("Image_Smartfon_Icon_RemoteControll", local((0, -80), (0, 20)), image=image("devices/phone_icon_remote"),
                button=button(ITEMS, "OnClickLargeItem", "Smartfon_Apply_RemoteRoomIcon")),
            obj("Smartfon_Icon_ErrorMassage", local((0, 60), (0, 20)), image=image("devices/phone_error", CLEAR)),
        ]),
        obj("ApplyImageTitle", local(screen, base), active=False, image=image("devices/phone_app_title"), children=[
            obj("ApplyImageBlack", image=image("devices/phone_app_black")),
        ]),
        back_arrow("Smartfon_BackArrow_Top", local((0, -400), base), "Smartfon_BackArrow"),
    ]
    kids = [
        obj("Image_Smartfon_Base", base, image=image("devices/phone_base"), children=[
            obj("Image_Smartfon_PowerLamp_Red", local((0, 340), base), image=image("devices/phone_lamp_red", CLEAR)),
            obj("Image_Smartfon_PowerLamp_Green", local((0, 340), base),
                image=image("devices/phone_lamp_green", CLEAR)),
            obj("OnClick_Smartfon_Top", local((0, 40), base),
                button=button(ITEMS, "OnClickLargeItem", "Smartfon_Top", [300, 540])),
            obj("OnClick_Smartfon_BatteryPortOpen", local((0, -315), base),
                button=button(ITEMS, "OnClickLargeItem", "Smartfon_BatteryPort", [160, 70])),
            obj("OnClick_Smartfon_CardSlotOpen", local((165, 150), base),
                button=button(ITEMS, "OnClickLargeItem", "Smartfon_CardSlot", [70, 160])),
        ]),
        obj("Image_Smartfon_BatteryPort", base, active=False, image=image("devices/phone_batteryport", blocks=True),
            children=[
                obj("OnClick_Smartfon_BatteryPort", local((0, 30), base),
                    button=button(ITEMS, "OnClickLargeItem", "Battery_Smartfon", [220, 140])),
                obj("Image_Smartfon_CableConnect", image=image("devices/phone_cableconnect", CLEAR)),
                back_arrow("Smartfon_BackArrow_BatteryPort", local((0, -400), base), "Smartfon_BackArrow"),
            ]),
        obj("Image_Smartfon_CardSlot", base, active=False, image=image("devices/phone_cardslot", blocks=True),
            children=[
                obj("OnClickCardSlot", local((0, 80), base),
                    button=button(ITEMS, "OnClickUse_Item", "MediaCard", [160, 260])),
                obj("CardSlot_CardIn_before", image=image("devices/phone_card_before", CLEAR)),
                obj("CardSlot_CardIn_after", image=image("devices/phone_card_after", CLEAR)),
                back_arrow("Smartfon_BackArrow_CardSlot", local((0, -400), base), "Smartfon_BackArrow"),
            ]),
        obj("Image_Smartfon_Top", base, active=False, image=image("devices/phone_top", blocks=True),
            children=top_kids),
    ]
    return obj("Image_Large_Smartfon", PARKED_LARGE, comment="the smartphone (no picture of its own)", children=kids)


def can_view():
    return obj("Image_Large_Can", PARKED_LARGE, image=image("devices/can_shadow"), children=[
        obj("ItemBook_Use_CanOpener_Base", image=image("devices/can_closed")),
        obj("ItemBook_Use_CanOpener", image=image("devices/can_opener_on", CLEAR)),
        obj("ItemBook_Use_CanOpenTmp1", image=image("devices/can_open_tmp", CLEAR)),
        obj("OnClickUse_Item_CanOpner", button=button(ITEMS, "OnClickUse_Item", "CanOpner", [320, 380])),
        obj("Image_Large_Can_Open_Top", active=False, image=image("devices/can_open_top", blocks=True), children=[
            obj("Field_Item_ToiletKey1", image=image("items/field_toiletkey1"),
                button=button(ITEMS, "OnClickItem_Main", "ToiletKey1")),
        ]),
    ])


def book_view():
    # The cover is the object the item manager moves to the view's centre; the sheet
    # draws the book at (0, 20), so its pages keep that offset from the cover.
    cover = (0, 20)
    page4 = (0, 20)
    page4_kids = [
        obj("OnClickUse_Item_Knife", local((-50, 10), page4), button=button(ITEMS, "OnClickUse_Item", "Knife", [240, 300])),
        obj("BookHideBox_Open", local((-50, 10), page4), active=False, image=image("devices/book_hidebox_open"),
            children=[obj("Field_Item_BookHideKey", image=image("items/field_bookhidekey"),
                          button=button(ITEMS, "OnClickItem_Main", "BookHideKey"))]),
        obj("ItemBook_Use_Knife", local((40, 120), page4), comment="slides down across the dashed block when used",
            image=image("devices/book_knife", CLEAR)),
    ]
    kids = [
        obj("Image_Large_Book_page4_Cutter_body", local(page4, cover), active=False,
            image=image("devices/book_page4", blocks=True), children=page4_kids),
        obj("Image_Large_Book_page3_PassCode", local((0, 20), cover), active=False,
            image=image("devices/book_page3", blocks=True)),
        obj("Image_Large_Book_page2_NumPad", local((0, 20), cover), active=False,
            image=image("devices/book_page2", blocks=True)),
        obj("Image_Large_Book_page1_gageBar", local((0, 20), cover), active=False,
            image=image("devices/book_page1", blocks=True)),
        # At the page's top right corner, mirrored to fit it: at the bottom right it
        # would hide the last symbol of the first page's chart.
        obj("Book_NextPage", local((170, 270), cover), scale=[1, -1], image=image("devices/book_page_turn"),
            button=button(ITEMS, "OnClickLargeItem", "Book_NextPage")),
    ]
    return obj("Image_Large_Book", PARKED_LARGE, image=image("devices/book_cover"), children=kids)


def build_item_views():
    highlight = stage_ui.item_view_highlight("stage1/ui")
    devices = {"Battery": battery_view, "Cable": cable_view, "OneTimePass": one_time_pass_view,
               "Smartfon": smartphone_view, "Can": can_view, "Book": book_view}
    larges = []
    for item in ITEM_IDS:
        if item in devices:
            larges.append(devices[item]())
        else:
            larges.append(obj("Image_Large_" + item, PARKED_LARGE, image=image("items/large_" + item.lower())))
    close = [obj("ItemCloseButton", [290, 440], active=False, image=image("ui/item_close"),
                 button=button(ITEMS, "OnCloseItem"))]
    return fragment("Stage 1's item view: the selection glow, every item's large picture and the device views "
                    "(written by tools/scene_stage1/root/build_root.py)", highlight + larges + close)


# ---- page button, message line, covers, the Exit key's hand (ui_overlay.json) ----------

def exit_key_hand():
    hand_kids = [
        obj("ExitKey_Hand_Picture", [0, -100], image=image("items/exitkey_hand")),
        obj("Image_Field_ExitKey_sub", [0, -70], scale=0.62, image=image("items/large_exitkey", CLEAR),
            button=button(ITEMS, "OnClickItem_Main", "ExitKey", [480, 480])),
        obj("ButtonGuard_ExitKey_Cover", [0, -70], comment="keeps the key from being taken before it has appeared",
            image=image(color=CLEAR, size=[340, 340], blocks=True)),
    ]
    return obj("ExitKey_HandParent", [0, -1450],
               comment="the hand waits below the screen; the item manager raises it to (-19, 1450) here",
               children=[obj("ExitKey_Hand", [-19, 0], children=hand_kids)])


def build_overlay():
    # The camera and album buttons stand beside the hint and menu buttons but draw above the
    # item view, so an item shown large can be kept in a picture too.
    return fragment("Stage 1's camera and album buttons, item-box page button, message line, item-box cover and the "
                    "hand that brings the Exit key (written by tools/scene_stage1/root/build_root.py)", [
        *album_ui.buttons("stage1/ui"),
        obj("Button_ItemBoxTurn", PAGE_BUTTON_POS, active=False, rot=[0, 0, 180], scale=PAGE_BUTTON_SCALE,
            comment="above the bottom-right corner, where the sample banner sits; its picture points "
                    "left, so turned half round it points on to page 2 from page 1, where the box starts",
            image=image("ui/itembox_turn"), button=button(ITEMS, "OnClickItemBox_TurnButton")),
        *stage_ui.message_line("stage1/ui", MESSAGE_POS, MESSAGE_SIZE),
        dict(stage_ui.item_box_cover(), comment="over the item box and its page button"),
        exit_key_hand(),
    ])


# ---- the menu (menu.json, menu_hintpages.json) --------------------------------------

def build_menu(how_to_lines):
    return fragment("Stage 1's menu: the menu panel and its pages, the hint panel, the hint and answer pages "
                    "(written by tools/scene_stage1/root/build_root.py)",
                    stage_ui.menu_objects(how_to_lines, "Stage1/menu_hintpages.json"))


def menu_manager():
    # Controllers stay in the root file (see the top of this file).
    return obj(MENU, controllers=[{"class": "MenuManager_Stage1", "refs": stage_ui.menu_refs()}],
               children=[include("Stage1/menu.json")])


def build_hint_pages(rows):
    pages = stage_ui.hint_pages(rows)
    return fragment("The hint and answer pages, texts from content/design/stage1.md (written by "
                    "tools/scene_stage1/root/build_root.py)", pages)


# ---- stage title, ending, clear screen, eyelids (ui_ending.json) -------------------------

def build_ending():
    clear_screen = stage_ui.clear_screen("stage1/clear", CANVAS, "次のステージへ", "STAGE 2")
    return fragment("Stage 1's title logo, the water-tank ending, the clear screen and the eyelids (written by "
                    "tools/scene_stage1/root/build_root.py)", [
        obj("TitleLoog_Stage1", [0, 150], image=image("ui/stage_title", CLEAR)),
        obj("GameClear_Movie_Water", active=False, image=image("clear/watertank_view", blocks=True), children=[
            obj("ExitSciRoom_water", image=image("clear/water_surface")),
        ]),
        clear_screen,
        obj("MabatakiImgTop", [0, 700], image=image("clear/eyelid_top", CLEAR)),
        obj("MabatakiImgBottom", [0, -700], image=image("clear/eyelid_bottom", CLEAR)),
    ])


# ---- the clue album (album.json) ---------------------------------------------------------

# Every close-up with a lock or a puzzle to enter, where the album pins a picture beside it.
LOCK_VIEWS = ["Panel2_Rouka_ToiletKeyPanel", "Panel3_Desk_Left_Hikidashi_4Lock", "Panel3_Desk_2Lock",
              "Panel3_Desk_RightHikidashi2_5Lock", "Panel3_Desk_RightHikidashi3_3Lock", "Panel3_Shelf_Hikidashi1_NumPad",
              "Panel3_Shelf_Hikidashi1_ReafLock", "Panel3_Shelf_Hikidashi3_6Lock", "Panel3_BookShelf_GoldenDisk",
              "Panel3_BookShelf_UnderDoorLeft_Gage", "Smartfon_PassCodeBase", "Image_Large_OneTimePass_LargeBlueButton"]
PIN_PLACES = album_ui.PIN_BELOW_FIRST


def build_album():
    left_out = album_ui.left_out(album_ui.STAGE_LEFT_OUT, ["ParentItem", "Button_ItemBoxTurn", "ItemBoxCover"])
    return fragment("Stage 1's clue album: its controller, the pinned picture, the flash, the grid, the large "
                    "picture, the confirm dialog and the notice (written by tools/scene_stage1/root/build_root.py)",
                    [album_ui.album("Stage1", left_out, LOCK_VIEWS, PIN_PLACES, album_ui.STAGE_COVERED_BY)])


# ---- the scene root (Stage1.json) -----------------------------------------------------

def canvas():
    refs = {
        "ArrowRight": "ArrowRight", "ArrowLeft": "ArrowLeft", "ArrowBack": "ArrowBack",
        "fade_Object": "fade_Object",
        "FieldImageHint": "FieldImageHint", "FieldImageMenu": "FieldImageMenu",
        "ItemBoxCover": "ItemBoxCover", "AllCover": "AllCover", "ItemCloseButton": "ItemCloseButton",
        "TitleLoog_Stage1": "TitleLoog_Stage1",
        "CloseUps_Level1": CLOSE_UPS[1], "CloseUps_Level2": CLOSE_UPS[2],
        "CloseUps_Level3": CLOSE_UPS[3], "CloseUps_Level4": CLOSE_UPS[4],
    }
    for name in ["Panel2_Freezer_TopOpen", "Panel2_Freezer_UnderOpen", "Panel3_BookShelf_UnderDoorRight_Open",
                 "Panel2_Rouka_Toilet_DoorOpen", "Panel2_Rouka_ToiletDoor_Kirakira",
                 "Panel2_Rouka_ExitDoorNobb_On", "Panel2_Rouka_ExitDoorNobb_Off",
                 "Panel2_Rouka_ExitDoor_Open0", "Panel2_Rouka_ExitDoor_Open1", "Panel2_Rouka_ExitDoor_Open2",
                 "Panel2_Rouka_ExitDoor_Matrix1", "Panel2_Rouka_ExitDoor_Matrix2",
                 "Mov_Tunnel", "MabatakiImgTop", "MabatakiImgBottom", "ExitSciRoom_water",
                 "GameClear_Parent", "GameClear_Movie_Water", "GameClear", "GameClear_GameImage",
                 "GameClear_Congrat", "GameClear_msg", "GameClear_Arrow", "GameClear_Home",
                 "Arrow1", "Arrow2", "Arrow3", "Home1"]:
        refs[name] = name
    return obj(CANVAS, comment="the view canvas: every wall and close-up; the panel changer moves it",
               controllers=[{"class": "PanelChanger_Stage1", "refs": refs,
                             "params": {"freezerdoor_cnt_top": 0, "freezerdoor_cnt_bottom": 0}}],
               children=[include("Stage1/room.json")])


def item_manager():
    same = ["Img_Panel3_Desk_2Lock_UseCross", "Panel3_Desk_2Lock_ButtonGuard", "Panel3_Desk_2Lock_RightButton",
            "Panel3_Desk_2Lock_LeftButton", "Panel3_Desk_OnClick_2Lock_LeftButton",
            "Panel3_Desk_OnClick_2Lock_RightButton",
            "Hikidashi3_Open_AddBar", "Hikidashi3_Open_AddBar_tmp", "Hikidashi3_Open_AddBar_Open_Img",
            "Hikidashi3_Open_AddBar_Open",
            "Panel3_BookShelf_KeyDoor_Key_IN", "Panel3_BookShelf_KeyDoor_Nobb_Close",
            "Panel3_BookShelf_KeyDoor_Nobb_Open", "Panel3_BookShelf_KeyDoor_Open_Image",
            "Panel3_BookShelf_KeyDoor_Open",
            "Panel3_BookShelf_Gagebar4", "OnClickUse_Item_GageBar",
            "Panel2_Freezer_UseBird", "Panel2_Freezer_UnderOpen", "OnClickFreezer_BirdLock",
            "OnClickItemBox_Panel2_Freezer_UnderDoorOpen",
            "ItemBook_Use_CanOpener_Base", "ItemBook_Use_CanOpener", "ItemBook_Use_CanOpenTmp1",
            "Image_Large_Can_Open_Top",
            "ItemBook_Use_ToiletKey1", "ItemBook_Use_ToiletLock1", "ItemBook_Use_ToiletKey2",
            "ItemBook_Use_ToiletLock2",
            "ItemBook_HintPaper", "ItemBook_HintPaper2", "ItemBook_HintPaper3", "ItemBook_HintPaper4",
            "ItemBook_Use_Knife", "BookHideBox_Open", "Image_Large_Book_page1_gageBar",
            "Image_Large_Book_page2_NumPad", "Image_Large_Book_page3_PassCode", "Image_Large_Book_page4_Cutter_body",
            "Panel3_BookShelf_KeyBox_Key_IN", "Panel3_BookShelf_KeyBox_Key_Rot", "Panel3_BookShelf_KeyBox_Open",
            "ExitKey_Hand", "Image_Field_ExitKey_sub", "ButtonGuard_ExitKey_Cover", "Panel2_Item_ExitKey",
            "Image_PutField_Battery", "Image_Large_Battery_LampOff",
            "ItemBook_OneTimePass_Base", "ItemBook_OneTimePass_Blue_Left", "ItemBook_OneTimePass_Blue_Center",
            "ItemBook_OneTimePass_Blue_Right", "Image_Large_OneTimePass_BatteryPort",
            "Image_Large_OneTimePass_BatteryCable", "Image_Large_OneTimePass_RampRed",
            "Image_Large_OneTimePass_BlueButtonParent", "Image_Large_OneTimePass_LargeBlueButton",
            "Image_Smartfon_Base", "Image_Smartfon_Top", "Image_Smartfon_BatteryPort", "Image_Smartfon_CardSlot",
            "OnClick_Smartfon_BatteryPort", "Image_Smartfon_PowerLamp_Green", "Image_Smartfon_PowerLamp_Red",
            "Image_Smartfon_CableConnect", "Image_Smartfon_Icon_RemoteControll", "Smartfon_Icon_ErrorMassage",
            "ApplyImageTitle", "ApplyImageBlack", "CardSlot_CardIn_before", "CardSlot_CardIn_after",
            "OnClickCardSlot",
            "ItemTextContent", "ItemTextFrame", "ItemGetEffectBlur", "ItemGetEffectBack_Color",
            "ItemGetEffectCircle1", "ItemGetEffectCircle2", "ItemGetEffectCircle3", "ItemCloseButton",
            "ItemEffectSelect", "Button_ItemBoxTurn", "ParentItem", "ItemBoxFrame"]
    refs = {n: n for n in same}
    refs.update({
        # The box icons of the items used from inside an item view.
        "ItemBox_Can": "Image_Box_Can", "ItemBox_Cable": "Image_Box_Cable", "ItemBox_OneTimePass": "Image_Box_OneTimePass",
        "OnClick_Smartfon_CardSlot": "OnClick_Smartfon_CardSlotOpen",
        "Image_Smartfon_PassCodeBase": "Smartfon_PassCodeBase",
    })
    params = {
        "ItemNamesFile": "stage1_item_names.json",
        "Image_Large_Battery_LampOn": sprite("devices/battery_lampon"),
        "Image_Large_Battery_Cable_LampOn": sprite("devices/battery_cable_lampon"),
        "Image_Large_Battery_Cable_LampOff": sprite("devices/battery_cable_lampoff"),
    }
    return obj(ITEMS, controllers=[{"class": "ItemManager_Stage1", "refs": refs, "params": params}])


def solve_manager():
    def faces(name, count):
        return [sprite("parts/%s_%d" % (name, v)) for v in range(count)]

    refs = {
        "BookShelf_Goldendisk_Images": ["BookShelf_Goldendisk_Images[%d]" % i for i in range(4)],
        "BookShelf_Goldendisk_Button_Images": ["BookShelf_Goldendisk_Button_Images[%d]" % i for i in range(5)],
        "GoldenDisk_ItemCover": "GoldenDisk_ItemCover",
        "Desk_Left_Hikidashi_4Lock_Button_Images": ["Desk_Left_Hikidashi_4Lock_Button%d" % i for i in range(4)],
        "Panel3_LeftHikidashi_Open": "Panel3_LeftHikidashi_Open",
        "Desk_RightHikidashi2_5Lock_Button_Images": ["Desk_RightHikidashi2_5Lock_Button%d" % i for i in range(5)],
        "Panel3_RightHikidashi2_Open": "Panel3_RightHikidashi2_Open",
        "Desk_RightHikidashi3_3Lock_Button_Images": ["Desk_RightHikidashi3_3Lock_Button%d" % i for i in range(3)],
        "Panel3_RightHikidashi3_Open": "Panel3_RightHikidashi3_Open",
        # Indexed by key number: digits 0 to 9, then clear (10) and enter (11).
        "Shelf_Hikidashi1_NumPad_Images": ["Shelf_Hikidashi1_NumPad_Key%d" % d for d in range(10)]
                                          + ["Shelf_Hikidashi1_NumPad_KeyC", "Shelf_Hikidashi1_NumPad_KeyE"],
        "NumPad_DisplayNumber": "NumPad_DisplayNumber",
        "Panel3_Shelf_Hikidashi1_Open_tmp": "Panel3_Shelf_Hikidashi1_Open_tmp",
        "Panel3_Shelf_Hikidashi1_Open": "Panel3_Shelf_Hikidashi1_Open",
        "Shelf_Hikidashi2_ReafLock_Button_Images": ["Shelf_Hikidashi2_ReafLock_Button%d" % i for i in range(4)],
        "Panel3_Shelf_Hikidashi1_ReafLock_Open": "Panel3_Shelf_Hikidashi1_ReafLock_Open",
        "Shelf_Hikidashi3_6Lock_Button_Images": ["Shelf_Hikidashi3_6Lock_Button%d" % i for i in range(6)],
        "Panel3_Shelf_HIkidashi3_Close": "Panel3_Shelf_HIkidashi3_Close",
        "Panel3_Shelf_HIkidashi3_Open": "Panel3_Shelf_HIkidashi3_Open",
        "Desk_2Lock_Button_Images": ["Panel3_Desk_2Lock_LeftButton", "Panel3_Desk_2Lock_RightButton"],
        "Panel3_Desk_2LockOpen": "Panel3_Desk_2LockOpen",
        "BookShelf_Gage_Button_Images": ["BookShelf_Gage_Button_Images[%d]" % i for i in range(5)],
        "Panel3_BookShelf_UnderDoor_Left_Open": "Panel3_BookShelf_UnderDoor_Left_Open",
        "Item_OneTimePass_Blue_Button_Images": ["Item_OneTimePass_Blue_Button_Images[%d]" % i for i in range(3)],
        "Item_OneTimePass_RedLamp": "Item_OneTimePass_RedLamp",
        "Item_OneTimePass_GreenLamp": "Item_OneTimePass_GreenLamp",
        "Item_OneTimePass_BlueLamp": "Item_OneTimePass_BlueLamp",
        "Item_OneTimePass_RedButton": "Item_OneTimePass_RedButton",
        "Item_OneTimePass_GreenLamp_Small": "Item_OneTimePass_GreenLamp_Small",
        "Item_OneTimePass_BlueLamp_Small": "Item_OneTimePass_BlueLamp_Small",
        # The overview's red lamp is one picture, shared with the item manager.
        "Item_OneTimePass_RedLamp_Small": "Image_Large_OneTimePass_RampRed",
        "Item_OneTimePass_RedButton_Small": "Item_OneTimePass_RedButton_Small",
        "OnClick_OneTimePass_RedButton": "OnClick_OneTimePass_RedButton",
        "OnClick_OneTimePass_BlueButton": "OnClick_OneTimePass_BlueButton",
        "Item_OneTimePass_Dial_Images": ["Item_OneTimePass_Dial_Images[%d]" % i for i in range(3)],
        "Toilet_Door_3Lock_Button_Images": ["Toilet_Door_3Lock_Button%d" % i for i in range(3)],
        "ItemBook_Use_ToiletLock0": "ItemBook_Use_ToiletLock0",
        "ItemBook_Use_ToiletLock_HanteiButton": "ItemBook_Use_ToiletLock_HanteiButton",
        "Smartfon_NumPad_Images": ["Smartfon_NumPad_Images[%d]" % d for d in range(10)],
        "Smartfon_NumPad_DisplayNumber": ["Smartfon_NumPad_DisplayNumber[%d]" % i for i in range(4)],
        "Smartfon_HomeBase": "Smartfon_HomeBase",
        "Smartfon_PassCodeBase": "Smartfon_PassCodeBase",
    }
    params = {
        "Desk_Left_Hikidashi_4Lock_Rot_Images": faces("wheel_digit", 6),
        "Desk_RightHikidashi2_5Lock_Rot_Images": faces("wheel_digit", 7),
        "Desk_RightHikidashi3_3Lock_Rot_Images": faces("wheel_digit", 8),
        "Shelf_Hikidashi3_6Lock_Rot_Images": faces("wheel_weekday", 7),
        "Toilet_Door_3Lock_Rot_Images": faces("wheel_toilet", 8),
        "Item_OneTimePass_Dial_Sprite": faces("otp_dial", 8),
    }
    return obj(PUZZLES, controllers=[{"class": "SolveManager_Stage1", "refs": refs, "params": params}])


# The sound manager's sources: the music, then every effect by the name the stage's
# controllers play it under (the item-get source plays the shared "Effect_ItemGet" clip).
EFFECTS = ["Effect_sound_FootStepRoom1", "Effect_MenuSound", "Effect_GoldenDiskSound", "Effect_GoldenDiskRotates",
           "Effect_GageMoveSound", "Effect_ClockCLickSound", "Effect_ItemGetSound", "Effect_NumPadSound",
           "Effect_KeyOpenSound", "Effect_HikidashiOpenSound", "Effect_FreezerOpenClose", "Effect_KeyKachakon",
           "Effect_IronOpenSound", "Effect_PartKachakon", "Effect_DoorNobbOpen", "Effect_CapsuleOpen",
           "Effect_BookOpen", "Effect_WoodDoorOpen", "Effect_PutObject", "Effect_SmartSoundObj", "Effect_QuizOK",
           "Effect_QuizNG", "Effect_ApplyStart", "Effect_ApplyFone", "Effect_Water", "Effect_DoorOpen",
           "Effect_GameClear", "Effect_ExitMatrix", "Effect_CanOpen", "Effect_DoorNobbRock", "Effect_DigitalSwipe",
           "Effect_PaperCut"]
EFFECT_CLIPS = {"Effect_ItemGetSound": "se/Effect_ItemGet"}


def audio_manager():
    return stage_ui.audio_manager("AudioManager_Stage1", "sound_BGMStage1", "bgm/stage1", EFFECTS, EFFECT_CLIPS)


def build_root():
    objects = [
        obj("Image_Background", comment="behind the views and the item box",
            image=image(color="#0b0d12")),
        canvas(),
        include("Stage1/ui.json"),
        include("Stage1/itemviews.json"),
        include("Stage1/ui_overlay.json"),
        menu_manager(),
        obj("AllCover", active=False, comment="above the menu too, so nothing is tapped twice while a scene change runs",
            image=image(color=CLEAR, blocks=True)),
        include("Stage1/ui_ending.json"),
        include("Stage1/album.json"),
        obj("fade_Object", comment="the stage fade, above everything but the tunnel",
            image=image(color=[1, 1, 1, 1])),
        obj("Mov_Tunnel", comment="plays after the white fade-out of the way out, so it lies above the fade",
            video={"clip": "tunnel"}),
        item_manager(),
        solve_manager(),
        audio_manager(),
        stage_ui.ads_manager(),
        stage_ui.scene_manager(),
        stage_ui.tap_effect(),
    ]
    return {"scene": "Stage1", "objects": objects}


def write(path, data):
    full = scene.write_json(os.path.join(SCENES, path), data)
    print("wrote", os.path.relpath(full, ROOT))


def main():
    rows = design_hint_table()
    write("Stage1.json", build_root())
    write("Stage1/ui.json", build_ui())
    write("Stage1/itemviews.json", build_item_views())
    write("Stage1/ui_overlay.json", build_overlay())
    write("Stage1/menu.json", build_menu(design_how_to_play()))
    write("Stage1/menu_hintpages.json", build_hint_pages(rows))
    write("Stage1/ui_ending.json", build_ending())
    write("Stage1/album.json", build_album())


if __name__ == "__main__":
    main()
