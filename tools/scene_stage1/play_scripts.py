#!/usr/bin/env python3
"""Writes the harness scripts that play Stage 1 from an empty data folder to the remote
room, the way a player does it: looking around with `reach`, taking items from the box
(one tap selects, a second tap shows the item large), every lock and device in the order
of the hint pages. The walkthrough goes on through the remote room's four puzzles and the
exit door to the clear screen and Stage 2. One play order makes three scripts:

  tests/walkthrough/stage1.script           the play-through, with the saved keys checked
                                            after every lock, pick-up and use
  tests/walkthrough/stage1_relaunch.script  the same play with the game killed and launched
                                            again at many points, checking that the room
                                            goes on from the saved state
  tests/scripts/stage1/screenshots.script   the same play with a screenshot of every wall,
                                            close-up, item view, device screen, the item box,
                                            the menu and a hint page

Change the play here and run the script again rather than editing the scripts by hand:

    python3 tools/scene_stage1/play_scripts.py          # writes all three
    python3 tools/scene_stage1/play_scripts.py --check  # fails when one is out of date

The toilet door's code is drawn by the game's random draws, which are the same on every
launch without --seed; the code the device shows is written below (DEVICE_CODE).
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from content_lib import play  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUTPUTS = {
    "walkthrough": "tests/walkthrough/stage1.script",
    "relaunch": "tests/walkthrough/stage1_relaunch.script",
    "screenshots": "tests/scripts/stage1/screenshots.script",
}

NAMES = {
    "HintPaper": "紙の切れ端", "HintPaper2": "紙の切れ端", "HintPaper3": "紙の切れ端", "HintPaper4": "紙の切れ端",
    "BookShelfKey": "小さな鍵", "Bar": "先のとがった棒", "Battery": "モバイルバッテリー", "GageBar": "何かの部品",
    "Cable": "ケーブル", "Cross": "十字形の金属", "Bird": "鳥の模型", "Can": "缶", "CanOpner": "缶切り",
    "ToiletKey1": "赤色の鍵", "ToiletKey2": "緑色の鍵", "Knife": "小さなナイフ", "BookHideKey": "金色の鍵",
    "MediaCard": "メディアカード", "Book": "厚めの本", "Smartfon": "スマートフォン",
    "OneTimePass": "『ONE TIME KEY』と書かれた装置",
}
DEVICE_CODE = "773"  # what the device shows after its red button, with the launch's fixed random draws

HEADERS = {
    "walkthrough": [
        "Stage 1 played through from an empty data folder, the way a player does it: looking",
        "around with the arrows and the spots, the items taken from the box (one tap selects,",
        "a second tap shows the item large), every lock and device in the order of the hint",
        "pages, until the smartphone's remote-control app opens the remote room; there the four",
        "puzzles through the robot's camera, back in the apartment the exit key from the hand",
        "into the exit door, the ending and the clear screen, on to Stage 2. The saved keys are",
        "checked after every lock, pick-up and use.",
    ],
    "relaunch": [
        "Stage 1 played through from an empty data folder with the game killed and launched",
        "again at many points: after pick-ups, with locks solved and their prizes still inside,",
        "in the middle of the battery chain, with the device's code drawn, after the first",
        "toilet entry. After every launch the room must go on from the saved state (items in",
        "the box, locks open, the battery's state kept) and the play goes on to the remote room.",
        "A launch after the first shows the shorter opening story and no stage title, and",
        "starts on wall 0 with the item box on page 1.",
    ],
    "screenshots": [
        "Screenshots of Stage 1 for a look: every wall, every close-up (closed on a first",
        "round, then opened along the play), every item as it is picked up, the device views",
        "(battery, one-time-key device, smartphone screens, can, book pages), the item box",
        "with items on both pages, the message line, the menu, the how-to-play page and a",
        "hint and an answer page. The play is that of the walkthrough.",
    ],
}


class Play(play.Play):
    """Stage 1's play: its saved keys, its items' names, and the way a relaunch comes back
    (the shorter opening story, then wall 0)."""

    def __init__(self, mode):
        super().__init__(mode, "Save_Stage1_", NAMES, after_relaunch=[
            "wait 1.3", "expect-scene Opening", "expect Massage2 visible true", "wait 10.5",
            "expect-scene Stage1", "wait 1", "expect ArrowRight visible true", "expect PanelParent pos 0 0"])


def describes(p, spots):
    """Screenshots only: each spot puts its own description on the message line."""
    if p.shooting:
        for spot, text in spots:
            p.look(spot, 0.3)
            p.add("expect ItemTextContent text " + text)


def closed_round(p):
    """Screenshots only: the four walls and every close-up before anything is opened."""
    p.comment("The walls, turning right from wall 0.")
    for wall in range(4):
        p.shot("wall%d" % wall)
        p.tap("ArrowRight", 0.5)
    p.add("expect PanelParent pos 0 0")
    p.comment("Every close-up in its starting state.")
    for spot, name in [
        ("OnClick_Panel0_Window", "cu_window"),
        ("OnClick_Panel0_HintPoster", "cu_garbage_calendar"),
        ("OnClick_Panel1_HintPoster", "cu_dance_poster"),
        ("OnClick_Panel2_Freezer", "cu_fridge"),
        ("OnClickFreezer_BirdLock", "cu_fridge_birdlock"),
    ]:
        p.visit(spot, name)
    p.visit("OnClick_Freezer_TopDoor", "cu_fridge_top_open")
    p.visit("OnClick_Freezer_TopOpenHint", "cu_freezer_inside")
    describes(p, [("OnClickMessage_Panel2_Freezer_FrostBird", "霜で鳥の絵が描かれている。下を指している")])
    p.visit("OnClick_Freezer_TopDoor", "cu_fridge_top_shut")  # shut again, as the play expects it
    p.visit("OnClick_Panel2_Rouka", "cu_corridor", wait=2.2)
    for spot, name in [
        ("OnClick_Panel2_Rouka_HintPicture", "cu_corridor_painting"),
        ("OnClick_Panel2_Rouka_ToiletDoor", "cu_toilet_door"),
        ("OnClick_Panel2_Rouka_ToiletKey1", "cu_toilet_red_plate"),
        ("OnClick_Panel2_Rouka_ToiletKey2", "cu_toilet_green_plate"),
        ("OnClick_Panel2_Rouka_ToiletKeyPanel", "cu_toilet_code_panel"),
        ("OnClick_Panel2_Rouka_ExitDoor", "cu_exit_door"),
        ("OnClick_Panel2_Rouka_ExitDoorPlate", "cu_exit_plate"),
        ("OnClick_Panel2_Rouka_ExitDoorNobb", "cu_exit_knob"),
        ("OnClick_Panel3_Desk", "cu_desk"),
        ("OnClick_Panel3_Desk_Left_Hint", "cu_desk_memo"),
        ("OnClick_Panel3_Desk_2Lock", "cu_desk_box"),
        ("OnClick_Panel3_Desk_Left_Hikidashi_4Lock", "cu_desk_left_drawer"),
        ("OnClick_Panel3_Desk_RightHikidashi1", "cu_desk_right_drawer1"),
        ("OnClick_Panel3_Desk_RightHikidashi2_5Lock", "cu_desk_right_drawer2"),
        ("OnClick_Panel3_Desk_RightHikidashi3_3Lock", "cu_desk_right_drawer3"),
        ("OnClick_Panel3_Shelf", "cu_chest"),
        ("OnClick_Panel3_Shelf_Hikidashi1_NumPad", "cu_chest_keypad"),
        ("OnClick_Panel3_Shelf_Hikidashi1_ReafLock", "cu_chest_clover"),
        ("OnClick_Panel3_Shelf_Hikidashi3_6Lock", "cu_chest_weekdays"),
        ("OnClick_Panel3_Shelf_PhotoFrameLarge", "cu_chest_photo"),
        ("OnClick_Panel3_Shelf_Statue", "cu_chest_cat"),
        ("OnClick_Panel3_Shelf_TriHint", "cu_pyramid_print"),
        ("OnClick_Panel3_BookShelf", "cu_bookshelf"),
        ("OnClick_Panel3_BookShelf_UpperKeyDoor", "cu_bookshelf_cabinet"),
        ("OnClick_Panel3_BookShelf_GoldenDisk", "cu_bookshelf_disks"),
        ("OnClick_Panel3_BookShelf_Gage", "cu_bookshelf_books_note"),
        ("OnClick_Panel3_BookShelf_Cup", "cu_bookshelf_cup"),
        ("OnClick_Panel3_BookShelf_Cup_Top", "cu_bookshelf_cup_inside"),
        ("OnClick_Panel3_BookShelf_UnderDoorLeft", "cu_bookshelf_lower_left"),
        ("OnClick_Panel3_BookShelf_UnderDoorLeft_Gage", "cu_gauge"),
        ("OnClick_Panel3_BookShelf_UnderDoorRight", "cu_bookshelf_lower_right"),
        ("OnClick_UnderDoorRight_Open", "cu_bookshelf_lower_right_open"),
        ("OnClick_Panel3_BookShelf_UnderDoorRight_LargeHint", "cu_board"),
        ("OnClick_UnderDoorRight_KeyBox", "cu_keybox"),
    ]:
        p.visit(spot, name)
    p.comment("The spots that only describe what they show.")
    describes(p, [
        ("OnClickMessage_Panel0_Plant", "観葉植物と小さな棚だ"),
        ("OnClickMessage_Panel1_Clock", "時計は止まっている"),
        ("OnClickMessage_Panel1_Sofa", "ふかふかのソファだ"),
        ("OnClickMessage_Panel2_Rouka_ExitDoor_Sign", "非常口の表示だ"),
        ("OnClickMessage_Panel3_BookShelf_Cup_Body", "優勝トロフィーだ"),
        ("OnClickMessage_Panel3_BookShelf_Gage_Note", "ゲージの部品が一つ足りないらしい"),
        ("OnClickMessage_Panel3_Shelf_Statue_Face", "招き猫の置物だ"),
    ])
    p.comment("The message line: what a locked spot says.")
    if p.shooting:
        p.look("OnClickUse_Item_BookHideKey", 0.3)
        p.add("expect ItemTextContent text 鍵穴がある")
        p.shot("message_line")
    p.comment("The menu, its how-to-play page, and the hint panel.")
    p.menu_round()


def play_stage(p):
    p.header(HEADERS[p.mode])
    p.add("#",
          "# Written by tools/scene_stage1/play_scripts.py; change the play there.",
          "#",
          "# Item entries (Save_Stage1_arrayItem_<i>) follow the pick-up order; the box has two",
          "# pages of six slots, a new item fills the first free slot and the box turns to its page,",
          "# so the page button is tapped wherever the item needed lies on the other page.",
          "",
          "# The first launch: boot, the opening story, then the room; the stage title keeps the",
          "# screen locked for its first 3.5 seconds.",
          "wait 1.3", "expect-scene Opening", "wait 10.5", "expect-scene Stage1",
          "expect ArrowRight visible false", "wait 3.6", "expect ArrowRight visible true",
          "expect-store Save_Stage1_StartStage_Flg 1")
    if p.shooting:
        closed_round(p)

    p.comment("Bar: the memo counts corners (square 4, pentagon 5, circle 0, triangle 3).")
    p.look("OnClick_Panel3_Desk_Left_Hint")
    p.add("reach Desk_Left_Hikidashi_4Lock_Button0")
    p.wheels("Desk_Left_Hikidashi_4Lock", "4503")
    p.wait(3 - frames(p, "opening_desk_left_drawer", 2.8))
    # the drawer has come forward to its full size and strength
    p.add("expect Panel3_LeftHikidashi_Open visible true", "expect Panel3_LeftHikidashi_Open alpha 1",
          "expect Panel3_LeftHikidashi_Open scale 1 1")
    p.solved("Desk_Left_Hikidashi_4Lock")
    p.shot("open_desk_left_drawer")
    p.pick("Bar", 0)
    p.pick("HintPaper4", 1)
    p.relaunch("after the first pick-ups: both items in the box, the drawer still open, nothing left in it",
               "expect Image_Box_Bar pos -300 -612", "expect Image_Box_HintPaper4 pos -205 -612",
               "expect Button_ItemBoxTurn visible false",
               "reach OnClick_Panel3_Desk_Left_Hikidashi_4Lock", "tap OnClick_Panel3_Desk_Left_Hikidashi_4Lock",
               "wait 0.5", "expect Panel3_LeftHikidashi_Open visible true", "expect Field_Item_Bar visible false",
               "expect Field_Item_HintPaper4 visible false")

    p.comment("GageBar: the number pyramid gives 7 4 2; the bar prises the small box open.")
    p.look("OnClick_Panel3_Shelf_TriHint")
    p.add("reach Desk_RightHikidashi3_3Lock_Button0")
    p.wheels("Desk_RightHikidashi3_3Lock", "742")
    p.add("wait 3")
    p.solved("Desk_RightHikidashi3_3Lock")
    p.shot("open_desk_right_drawer3")
    p.add("reach OnClickUse_Item_Bar", "tap OnClickUse_Item_Bar", "wait 0.2",
          "expect ItemTextContent text 小さな穴がある")
    p.use("Bar")
    p.used(0)
    p.add("expect Hikidashi3_Open_AddBar_Open visible true")
    p.shot("open_desk_small_box")
    p.pick("GageBar", 2)

    p.comment("BookShelfKey: the garbage calendar turns the six pictures into weekdays.")
    p.look("OnClick_Panel0_HintPoster")
    p.add("reach Shelf_Hikidashi3_6Lock_Button0")
    p.wheels("Shelf_Hikidashi3_6Lock", "536124")
    p.shot("chest_weekdays_set")
    p.add("wait 4")
    p.solved("Shelf_Hikidashi3_6Lock")
    p.shot("open_chest_drawer3")
    p.relaunch("with the chest's bottom drawer solved and its key still inside",
               "reach Field_Item_BookShelfKey", "expect Panel3_Shelf_HIkidashi3_Open visible true")
    p.pick("BookShelfKey", 3)

    p.comment("Book: the small key opens the glass cabinet.")
    p.use("BookShelfKey", wait=5)
    p.used(3)
    p.add("expect Panel3_BookShelf_KeyDoor_Open visible true")
    p.shot("open_bookshelf_cabinet")
    p.relaunch("with the glass cabinet unlocked and the book still inside",
               "reach Field_Item_Book", "expect Panel3_BookShelf_KeyDoor_Open_Image alpha 1")
    p.pick("Book", 4)

    p.comment("Bird: page 1 of the book is the bar chart; the part fills the gauge's fourth rail.")
    p.view("Book")
    p.shot("book_cover")
    p.tap("Book_NextPage")
    p.add("expect Image_Large_Book_page1_gageBar visible true")
    p.shot("book_page1")
    p.tap("ItemCloseButton")
    p.use("GageBar", wait=1)
    p.used(2)
    p.add("expect OnClickUse_Item_GageBar visible false", "expect Panel3_BookShelf_Gagebar4 alpha 1")
    p.relaunch("with the part in the gauge's fourth rail",
               "reach BookShelf_Gage_Button_Images[0]",
               "expect OnClickUse_Item_GageBar visible false", "expect Panel3_BookShelf_Gagebar4 alpha 1")
    p.wheels("BookShelf_Gage", "43125", "%s_Button_Images[%d]")
    p.shot("gauge_set")
    p.add("wait 5")
    p.solved("BookShelf_Gage")
    p.shot("open_bookshelf_lower_left")
    p.pick("Bird", 5)

    p.comment("Battery: page 2 of the book numbers the keypad's keys in the order to press.")
    p.view("Book")
    p.tap("Book_NextPage")
    p.tap("Book_NextPage")
    p.add("expect Image_Large_Book_page2_NumPad visible true")
    p.shot("book_page2")
    p.tap("ItemCloseButton")
    p.add("reach Shelf_Hikidashi1_NumPad_Key7")
    for key in "7315902":
        p.tap("Shelf_Hikidashi1_NumPad_Key" + key)
    p.add("expect NumPad_DisplayNumber text 7315902")
    p.shot("chest_keypad_entered")
    p.tap("Shelf_Hikidashi1_NumPad_KeyE")
    p.wait(5 - frames(p, "opening_chest_drawer1", 4.75, 0.25))
    p.solved("Shelf_Hikidashi1_NumPad")
    p.shot("open_chest_drawer1")
    p.pick("Battery", 6)
    p.comment("The battery is flat and has a solar panel.")
    p.view("Battery")
    p.tap("Cable_to_Battery", 0.2)
    p.add("expect ItemTextContent text バッテリーは切れているようだ")
    p.shot("battery_flat")
    p.tap("Cable_to_Battery", 0.2)
    p.add("expect ItemTextContent text ソーラーパネルが付いている")
    p.tap("ItemCloseButton")

    p.comment("Can: the freezer holds a scrap and a frost bird pointing down; the bird model opens\n"
              "the lower door.")
    p.look("OnClick_Freezer_TopDoor")
    p.add("expect Panel2_Freezer_TopOpen visible true")
    p.pick("HintPaper2", 7)
    p.use("Bird", wait=3)
    p.used(5)
    p.add("expect Panel2_Freezer_UnderOpen visible true", "expect OnClickFreezer_BirdLock visible false")
    p.shot("open_fridge_both_doors")
    p.relaunch("with the fridge's lower door opened by the bird and the can still inside",
               "reach Field_Item_Can", "expect OnClickFreezer_BirdLock visible false")
    p.pick("Can", 8)

    p.comment("Cable: the corridor's painting shows five dice, 3 6 1 5 2.")
    p.look("OnClick_Panel2_Rouka_HintPicture")
    p.add("reach Desk_RightHikidashi2_5Lock_Button0")
    p.wheels("Desk_RightHikidashi2_5Lock", "36152")
    p.add("wait 3")
    p.solved("Desk_RightHikidashi2_5Lock")
    p.shot("open_desk_right_drawer2")
    p.pick("Cable", 9)

    p.comment("Smartfon: the card in the same drawer shows where each disk's mark must point.")
    p.tap("OnClick_Panel3_Desk_RightHikidashi2_HintGoldenDisk", 0.5)
    p.shot("cu_disk_card")
    p.add("reach BookShelf_Goldendisk_Button_Images[0]")
    for disk, turns in enumerate([2, 5, 7, 4]):
        for _ in range(turns):
            p.tap("BookShelf_Goldendisk_Button_Images[%d]" % disk, 0.6)
    p.shot("disks_set")
    p.tap("BookShelf_Goldendisk_Button_Images[4]", 5)
    p.solved("BookShelf_Goldendisk")
    p.add("expect GoldenDisk_ItemCover visible false")
    p.shot("open_disks")
    p.pick("Smartfon", 10)
    p.comment("The phone is dead: only its red lamp blinks.")
    p.view("Smartfon")
    p.tap("OnClick_Smartfon_Top", 0.4)
    p.add("expect Image_Smartfon_PowerLamp_Red alpha 1", "expect Image_Smartfon_Top visible false")
    p.shot("phone_dead")
    p.add("wait 3.6")
    p.comment("The flat battery on the phone's port does not fit yet: the line says why, as the\n"
              "battery's own view does.")
    p.tap("OnClick_Smartfon_BatteryPortOpen")
    p.page()
    p.select("Battery")
    p.tap("OnClick_Smartfon_BatteryPort", 0.5)
    p.add("expect ItemTextContent text バッテリーは切れているようだ",
          "expect-store Save_Stage1_Battery_Used_Smartfon (missing)")
    p.shot("phone_port_flat_battery")
    p.page()
    p.tap("ItemCloseButton")
    if p.shooting:
        p.comment("The item box: page 2 holds the phone; page 1 the rest.")
        p.shot("itembox_page2")
        p.page()
        p.shot("itembox_page1")
        p.page()

    p.comment("Smartfon_Charge: the battery in the sun at the window, the cable to the battery, the\n"
              "battery into the phone's port. The phone went to page 2; the battery is on page 1.")
    p.add("expect Image_Box_Smartfon visible true", "expect Image_Box_Battery visible false")
    p.page()
    p.add("reach OnClick_Battery_Window", "tap OnClick_Battery_Window", "wait 0.2",
          "expect ItemTextContent text 日差しが強い")
    p.add("reach OnClick_Battery_Window")
    p.select("Battery")
    p.comment("The battery lies in the sun while the screen goes dark and comes back.")
    p.tap("OnClick_Battery_Window", 2.9)
    p.shot("window_battery_in_sun")
    p.add("wait 1.1")
    p.add("expect-store Save_Stage1_Battery_Charged 2",
          "expect ItemTextContent text モバイルバッテリー（充電済み）",
          "expect Image_Large_Battery pos 0 0")
    p.shot("battery_charged")
    p.relaunch("in the middle of the battery chain: charged, no cable yet",
               "expect-store Save_Stage1_Battery_Charged 2", "expect-store Save_Stage1_Battery_UseCable (missing)",
               "expect Image_Large_Battery_LampOff sprite stage1/devices/battery_lampon",
               "expect Button_ItemBoxTurn visible true", "expect Image_Box_Smartfon visible false",
               "expect Image_Box_Battery visible true")
    if p.relaunching:
        p.view("Battery")
        p.add("expect ItemTextContent text モバイルバッテリー（充電済み）")
    p.comment("Back in the battery's view: select the cable and tap the battery.")
    p.select("Cable")
    p.tap("Cable_to_Battery", 3)
    p.used(9)
    p.add("expect-store Save_Stage1_Battery_UseCable 2",
          "expect Image_Large_Battery_LampOff sprite stage1/devices/battery_cable_lampon",
          "expect ItemTextContent text モバイルバッテリー（充電済）")
    p.shot("battery_with_cable")
    p.tap("ItemCloseButton")
    p.relaunch("with the cable fitted to the charged battery",
               "expect Image_Large_Battery_LampOff sprite stage1/devices/battery_cable_lampon",
               "expect Image_Box_Cable pos 0 -2000", "expect-store Save_Stage1_arrayItemBox_5 \"\"")
    p.page()
    p.view("Smartfon")
    p.shot("phone_base")
    p.tap("OnClick_Smartfon_BatteryPortOpen")
    p.shot("phone_port")
    p.page()
    p.select("Battery")
    p.tap("OnClick_Smartfon_BatteryPort", 0.5)
    p.shot("phone_port_cable")
    p.add("wait 2.5")
    p.add("expect-store Save_Stage1_Battery_Used_Smartfon 2",
          "expect-store Save_Stage1_arrayItemFlg_6 1",
          "expect Image_Smartfon_Base visible true")
    p.relaunch("with the phone powered, the passcode not yet entered",
               "expect Image_Smartfon_CableConnect alpha 1", "expect OnClick_Smartfon_BatteryPort visible false")
    if p.relaunching:
        p.page()
        p.view("Smartfon")
        p.page()

    p.comment("Smartfon_PassCode: page 3 of the book points at the birthday photo, 12/08.")
    p.tap("OnClick_Smartfon_Top", 0.5)
    p.add("expect Smartfon_PassCodeBase visible true")
    p.shot("phone_passcode")
    for key in "1208":
        p.tap("Smartfon_NumPad_Images[%s]" % key, 0.3)
    p.shot("phone_passcode_open")
    p.add("wait 2")
    p.solved("Smartfon_NumPad")
    p.add("expect Smartfon_HomeBase visible true")
    p.shot("phone_home")
    p.comment("Without the media card the robot app refuses.")
    p.tap("Image_Smartfon_Icon_RemoteControll", 0.5)
    p.add("expect Smartfon_Icon_ErrorMassage alpha 1")
    p.shot("phone_app_error")
    p.add("wait 3")
    p.tap("ItemCloseButton")
    p.relaunch("with the passcode entered: the phone opens on its home screen")
    if p.relaunching:
        p.page()
        p.view("Smartfon")
        p.tap("OnClick_Smartfon_Top", 0.5)
        p.add("expect Smartfon_HomeBase visible true", "expect Smartfon_PassCodeBase visible false",
              "expect Image_Smartfon_Icon_RemoteControll visible true")
        p.tap("ItemCloseButton")
        p.page()
    p.view("Book")
    for _ in range(3):
        p.tap("Book_NextPage")
    p.add("expect Image_Large_Book_page3_PassCode visible true")
    p.shot("book_page3")
    p.tap("ItemCloseButton")
    p.look("OnClick_Panel3_Shelf_PhotoFrameLarge")

    p.comment("Cross: the phone's wallpaper of eight clovers gives the leaves to press. The scrap\n"
              "under the cat's paw lies next to the photo.")
    p.add("reach OnClick_Panel3_Shelf_Statue", "expect Sign_HintPaper3_UnderPaw visible true")
    p.pick("HintPaper3", 11)
    p.add("reach OnClick_Panel3_Shelf_Statue", "expect Sign_HintPaper3_UnderPaw visible false")
    p.add("reach Shelf_Hikidashi2_ReafLock_Button0")
    for leaf in "03120231":
        p.tap("Shelf_Hikidashi2_ReafLock_Button" + leaf)
    p.add("wait 3")
    p.solved("Shelf_Hikidashi2_ReafLock")
    p.shot("open_chest_drawer2")
    p.pick("Cross", 12)

    p.comment("CanOpner: the dance poster above the sofa (and the scrap on the sofa); the cross frees\n"
              "the desk box's two buttons.")
    p.look("OnClick_Panel1_HintPoster")
    p.pick("HintPaper", 13)
    p.use("Cross", wait=2.5)
    p.used(12)
    p.add("expect Panel3_Desk_2Lock_ButtonGuard visible false")
    p.shot("desk_box_buttons")
    p.relaunch("with the cross set in the desk box: its two buttons stay free",
               "expect Panel3_Desk_2Lock_LeftButton pos 20 113.2", "expect Panel3_Desk_2Lock_RightButton pos 116 91.8",
               "expect Img_Panel3_Desk_2Lock_UseCross alpha 1",
               "reach OnClick_Panel3_Shelf_Statue", "expect Sign_HintPaper3_UnderPaw visible false",
               "reach Panel3_Desk_OnClick_2Lock_LeftButton", "expect Panel3_Desk_2Lock_ButtonGuard visible false")
    for step in "0010110":
        p.tap("Panel3_Desk_OnClick_2Lock_%sButton" % ("Left" if step == "0" else "Right"), 0.4)
    p.add("wait 3")
    p.solved("Desk_2Lock")
    p.shot("open_desk_box")
    p.pick("CanOpner", 14)

    p.comment("ToiletKey1: the can shown large, the can opener selected, the can tapped.")
    p.page()
    p.view("Can")
    p.shot("can_closed")
    p.page()
    p.select("CanOpner")
    p.tap("OnClickUse_Item_CanOpner", 1)
    p.shot("can_opener_on")
    p.add("wait 3.5")
    p.used(14)
    p.add("expect Image_Large_Can_Open_Top visible true")
    p.shot("can_open")
    p.relaunch("with the can opened and the red key still in it",
               "expect Image_Box_Can pos -300 -612", "expect ItemBook_Use_CanOpener_Base alpha 0")
    if p.relaunching:
        p.view("Can")
        p.add("expect Image_Large_Can_Open_Top visible true", "expect Field_Item_ToiletKey1 visible true")
    p.pick("ToiletKey1", 15, reach=False)
    p.used(8)

    p.comment("ToiletKey2: in the trophy cup.")
    p.add("reach OnClick_Panel3_BookShelf_Cup_Top", "expect Sign_ToiletKey2_Glint visible true")
    p.look("OnClick_Panel3_BookShelf_Cup_Top")
    p.pick("ToiletKey2", 16)
    p.add("reach OnClick_Panel3_BookShelf_Cup_Top", "expect Sign_ToiletKey2_Glint visible false")

    p.comment("OneTimePass: desk right drawer 1 has no lock.")
    p.pick("OneTimePass", 17)

    p.comment("OneTimePass_BlueButton: the four scraps pinned on the board behind the bookshelf's\n"
              "lower right door, the battery into the device, then the eight blue presses.")
    for scrap in ("HintPaper", "HintPaper2", "HintPaper3", "HintPaper4"):
        if scrap == "HintPaper2":
            p.page()
        p.use(scrap, wait=1.5)
        p.add("expect ItemBook_%s alpha 1" % scrap)
    p.used(13, 7, 11, 1)
    p.shot("board_full")
    p.page()
    p.view("OneTimePass")
    p.shot("device_unpowered")
    p.comment("Unpowered, its blue buttons do nothing.")
    p.add("expect OnClick_OneTimePass_BlueButton visible false")
    p.tap("OnClick_OneTimePass_BatteryPort")
    p.shot("device_port")
    p.page()
    p.select("Battery")
    p.tap("Battery_OneTimePass", 0.5)
    p.shot("device_port_cable")
    p.add("wait 2.5")
    p.add("expect-store Save_Stage1_Battery_Used_OneTimePass 2")
    p.comment("Both devices run on it now: the battery is spent.")
    p.used(6)
    p.add("wait 0.5", "expect Image_Large_OneTimePass_RampRed alpha 1")
    p.shot("device_powered")
    p.relaunch("with the device powered and its blue buttons unsolved")
    if p.relaunching:
        p.page()
        p.view("OneTimePass")
        p.page()
        p.add("wait 1", "expect Image_Large_OneTimePass_RampRed alpha 1",
              "expect OnClick_OneTimePass_BlueButton visible true",
              "expect OnClick_OneTimePass_RedButton visible false",
              "expect OnClick_OneTimePass_BatteryPort visible true")
    p.tap("OnClick_OneTimePass_BlueButton")
    p.shot("device_pad")
    for button in "21020112":
        p.tap("Item_OneTimePass_Blue_Button_Images[%s]" % button, 0.3)
    p.shot("device_pad_solved")
    p.add("wait 4")
    p.solved("Item_OneTimePass_Blue")
    p.add("expect Image_Large_OneTimePass_LargeBlueButton visible false",
          "expect Item_OneTimePass_GreenLamp_Small alpha 1")
    p.comment("The red button draws the code (the game's random draws are fixed without --seed).")
    p.tap("OnClick_OneTimePass_RedButton", 0.5)
    for k, digit in enumerate(DEVICE_CODE):
        p.add("expect Item_OneTimePass_Dial_Images[%d] sprite stage1/parts/otp_dial_%s" % (k, digit))
    p.shot("device_code")
    p.tap("ItemCloseButton")

    p.comment("ToiletDoor: the red key, the green key, the device's code, then the knob.")
    p.add("reach OnClick_Panel2_Toilet_DoorNobbRock", "tap OnClick_Panel2_Toilet_DoorNobbRock", "wait 0.3",
          "expect ItemTextContent text 開かない")
    p.page()
    p.use("ToiletKey1", wait=2)
    p.used(15)
    p.add("expect ItemBook_Use_ToiletLock1 pos 0 21.3")
    p.shot("open_toilet_red_plate")
    p.page()
    p.use("ToiletKey2", wait=2)
    p.used(16)
    p.add("expect ItemBook_Use_ToiletLock2 pos 0 21.3")
    p.shot("open_toilet_green_plate")
    p.relaunch("with both toilet keys turned: the device's code is gone and must be drawn again",
               "expect ItemBook_Use_ToiletLock1 pos 0 21.3", "expect ItemBook_Use_ToiletKey1 rot 180",
               "expect ItemBook_Use_ToiletKey1 alpha 1", "expect ItemBook_Use_ToiletLock2 pos 0 21.3",
               "expect ItemBook_Use_ToiletKey2 rot 180", "expect ItemBook_Use_ToiletLock0 pos 0 0")
    if p.relaunching:
        p.add("reach Toilet_Door_3Lock_Button0")
        p.wheels("Toilet_Door_3Lock", DEVICE_CODE)
        p.tap("ItemBook_Use_ToiletLock_HanteiButton", 3)
        p.add("expect-store Save_Stage1_EventClearFlg_Toilet_Door_3Lock (missing)",
              "expect Toilet_Door_3Lock_Button0 sprite stage1/parts/wheel_toilet_0",
              "expect ItemBook_Use_ToiletLock0 pos 0 0")
        p.page()
        p.view("OneTimePass")
        p.add("expect OnClick_OneTimePass_RedButton visible true", "expect Item_OneTimePass_GreenLamp_Small alpha 1",
              "expect Item_OneTimePass_Dial_Images[0] sprite stage1/parts/otp_dial_0")
        p.tap("OnClick_OneTimePass_RedButton", 0.5)
        for k, digit in enumerate(DEVICE_CODE):
            p.add("expect Item_OneTimePass_Dial_Images[%d] sprite stage1/parts/otp_dial_%s" % (k, digit))
        p.tap("ItemCloseButton")
        p.page()
    p.add("reach Toilet_Door_3Lock_Button0")
    p.wheels("Toilet_Door_3Lock", DEVICE_CODE)
    p.shot("toilet_code_set")
    p.tap("ItemBook_Use_ToiletLock_HanteiButton", 3)
    p.solved("Toilet_Door_3Lock")
    p.used(17)
    p.add("expect ItemBook_Use_ToiletLock0 pos 0 21.3")
    p.shot("open_toilet_code_panel")
    p.add("expect-store Save_Stage1_Panel2_Toilet_First_in (missing)")
    p.add("reach OnClick_Panel2_Toilet_DoorNobbRock")
    p.tap("OnClick_Panel2_Toilet_DoorNobbRock", 0.8)
    p.shot("toilet_door_opening")
    p.add("wait 2.2")
    p.add("expect-store Save_Stage1_Panel2_Toilet_First_in 1",
          "expect-store Save_Stage1_ToiletDoor_Hantei_counter 3",
          "expect Panel2_Rouka_Toilet visible true")
    p.shot("cu_toilet")
    if p.shooting:
        p.add("wait 5.3")
        p.shot("cu_toilet_glint")
        describes(p, [("OnClickMessage_Panel2_Rouka_Toilet_Window", "小さな窓は開かない")])
    p.relaunch("after the first entry into the toilet: the knob opens the door at once",
               "reach OnClick_Panel2_Toilet_DoorNobbRock", "tap OnClick_Panel2_Toilet_DoorNobbRock", "wait 2.5",
               "expect Panel2_Rouka_Toilet visible true", "expect Panel2_Rouka_Toilet_DoorOpen alpha 0")

    p.comment("Knife: the glinting corner.")
    p.tap("OnClick_Panel2_Rouka_Toilet_EndCorner", 0.5)
    p.shot("cu_toilet_corner")
    p.pick("Knife", 18, reach=False)

    p.comment("BookHideKey: the knife on the book's last page.")
    p.view("Book")
    for _ in range(4):
        p.tap("Book_NextPage")
    p.add("expect Image_Large_Book_page4_Cutter_body visible true",
          "expect Image_Large_Book_page3_PassCode visible false")
    p.shot("book_page4")
    p.select("Knife")
    p.tap("OnClickUse_Item_Knife", 2)
    p.used(18)
    p.add("expect BookHideBox_Open visible true")
    p.shot("book_page4_cut")
    p.relaunch("with the book's hollow cut open and the golden key still in it")
    if p.relaunching:
        p.view("Book")
        for _ in range(4):
            p.tap("Book_NextPage")
        p.add("expect BookHideBox_Open visible true", "expect Field_Item_BookHideKey visible true")
    p.pick("BookHideKey", 19, reach=False)

    p.comment("MediaCard: the golden key opens the key box under the bookshelf.")
    p.use("BookHideKey", wait=3)
    p.used(19)
    p.add("expect Panel3_BookShelf_KeyBox_Open visible true")
    p.shot("open_keybox")
    p.relaunch("with the key box unlocked and the media card still in it",
               "reach Field_Item_MediaCard", "expect Panel3_BookShelf_KeyBox_Key_Rot alpha 1")
    p.pick("MediaCard", 20)

    p.comment("RemoteControl: the card into the phone's slot, then the robot app.")
    p.page()
    p.view("Smartfon")
    p.tap("OnClick_Smartfon_CardSlotOpen")
    p.shot("phone_card_slot")
    p.page()
    p.select("MediaCard")
    p.tap("OnClickCardSlot", 1.5)
    p.shot("phone_card_in")
    p.add("wait 1.5")
    p.used(20)
    p.add("expect Image_Smartfon_Base visible true")
    p.relaunch("with the media card in the phone")
    if p.relaunching:
        p.page()
        p.view("Smartfon")
        p.tap("OnClick_Smartfon_CardSlotOpen")
        p.add("expect OnClickCardSlot visible false", "expect CardSlot_CardIn_after alpha 1")
        p.tap("Smartfon_BackArrow_CardSlot")
    if p.shooting:
        hint_pages(p)
    p.tap("OnClick_Smartfon_Top", 0.5)
    p.add("expect Smartfon_HomeBase visible true")
    p.tap("Image_Smartfon_Icon_RemoteControll", 1.6)
    p.shot("phone_app_splash")
    p.add("wait 2")
    p.add("expect-scene RemoteRoom")
    if p.mode != "relaunch":
        remote_room(p)
        way_out(p)


def frames(p, name, seconds, step=0.1):
    """Screenshots only: a picture every `step` seconds while a lock opens; returns the time
    it took (0 when not shooting)."""
    if not p.shooting:
        return 0
    count = round(seconds / step)
    for k in range(count):
        p.shot("%s_%02d" % (name, k))
        p.wait(step)
    return count * step


def remote_room_solved(p, puzzle):
    p.add("expect-store Save_Stage1_TankRoom_EventClearFlg_%s 1" % puzzle)


def remote_room(p):
    """The remote room through the robot's camera: the HUD's arrows and the close-up spots are
    tapped by name (the room's views are not the apartment's, so `reach` does not walk them)."""
    p.comment("The remote room: the HUD boots (the first connection takes several seconds), the\n"
              "robot stands at the power panel in the dark.")
    p.add("wait 8", "expect ArrowRight visible true", "expect ArrowLeft visible true",
          "expect-store Save_Stage1_Event_RemoteRoom_1st_Connect_Flg 1")
    p.shot("remote_wall_dark")

    p.comment("PowerPanel: the gauges beside the tank read 3 6 1, so the fresh knobs take 4, 7 and 2\n"
              "taps; the stopped fan's blade points down-left, 5 taps of the disk; then the lever.")
    p.tap("OnClick_Panel1_PowerPanel", 0.5)
    p.shot("remote_power_panel")
    for knob, taps in enumerate((4, 7, 2), start=1):
        for _ in range(taps):
            p.tap("MainButton%d" % knob)
    for _ in range(5):
        p.tap("Disk1", 0.5)
    p.tap("OnClick_Lebber", 10)
    p.shot("remote_power_on")
    remote_room_solved(p, "PowerPanel")
    p.add("expect ImagePowerPanel_Base5 alpha 1")

    p.comment("SciPad: the board's key map in the order of the tank's status lamps.")
    p.tap("ArrowBack", 0.5)
    p.tap("ArrowRight", 0.5)
    p.tap("OnCLick_Panel2_SciBox", 0.5)
    p.tap("OnClick_Panel2_SciBox_Panel", 0.5)
    for key in "56071832":
        p.tap("SciPad_Button" + key)
    p.add("wait 7")
    remote_room_solved(p, "SciPad")
    p.add("expect Panel2_SciBox_Open_Large visible true")

    p.comment("SciDialLock: the green pipe's jogs from the box upwards, right left left right right\n"
              "left right; the tank panel movie follows.")
    for turn in "1001101":
        p.tap("ArrowDial_%s" % ("Left" if turn == "0" else "Right"), 0.5)
    p.add("wait 20")
    remote_room_solved(p, "SciDialLock")
    p.add("expect Panel0_Panel_Active visible true")

    p.comment("TankPanel: the HUD's TNK codes ordered by their letters; the connection ends and the\n"
              "game goes back to the apartment.")
    p.shot("remote_tank_panel")
    for k, button in enumerate("52703614"):
        p.tap("Image_SciTankButton" + button)
        if k == 3:
            # each press is written into the next place of the code display
            p.add("expect TankPanel_CodeCell[0] text 5", "expect TankPanel_CodeCell[3] text Ø")
            p.shot("remote_tank_panel_half")
    p.add("wait 0.7")
    remote_room_solved(p, "TankPanel")
    p.add("wait 10", "expect-scene Stage1")


def way_out(p):
    p.comment("ExitKey: the key rises in the hand and can be taken once the message shows.")
    p.add("wait 7", "expect ItemTextContent text 掌に鍵が現れた")
    p.shot("exitkey_hand")
    p.add("tap Image_Field_ExitKey_sub", "wait 1", "expect ItemTextContent text 『Exit』と書かれた鍵",
          "tap ItemCloseButton", "wait 0.5",
          "expect-store Save_Stage1_arrayItem_21 ExitKey", "expect-store Save_Stage1_arrayItemFlg_21 1",
          "expect ExitKey_Hand visible false")

    p.comment("ExitDoor: the key in the exit door's plate; the stage counts as cleared at once.")
    p.use("ExitKey", wait=1)
    p.add("expect-store Save_Stage1_ClearFlg 1")

    p.comment("The way out, the tunnel and the water tank, then the clear screen. The next-stage\n"
              "button shows the interstitial first (the simulated ads fill), Stage 2 after it closes.")
    p.add("wait 30", "expect GameClear_Arrow visible true")
    p.shot("clear_screen")
    p.tap("GameClear_Arrow", 1)
    p.add("expect AdInterstitial visible true", "expect-scene Stage1")
    p.tap("AdCloseButton", 2)
    p.add("expect-store Save_Stage1_ClearFlg 1", "expect-scene Stage2")


def hint_pages(p):
    """Screenshots only: the next step's hint and answer pages, each after its advertisement."""
    p.comment("The hint and the answer for the next step, each after its rewarded advertisement.")
    p.tap("ItemCloseButton")
    p.rewarded_page("Hint", "RemoteControl", "hint_page")
    p.rewarded_page("Answer", "RemoteControl", "answer_page")
    p.page()
    p.view("Smartfon")


def build(mode):
    p = Play(mode)
    play_stage(p)
    return p


def main():
    return play.main(ROOT, OUTPUTS, build, "tools/scene_stage1/play_scripts.py", __doc__.split("\n\n")[0])


if __name__ == "__main__":
    sys.exit(main())
