#!/usr/bin/env python3
"""Writes the harness scripts that play Stage 2, the research facility, the way a player
does it: every puzzle and item in the order of the hint pages, from the tank room through
the hall, the storage rooms and the labo room to the exit panel, the elevator and the clear
screen. One play order (play_stage) makes:

  tests/walkthrough/stage2_relaunch.script  Stage 1 played through, then Stage 2 with the game
                                            killed and launched again at many points (after
                                            the first driver use, with the goggle at each
                                            level, with the goggle's view open, in a storage
                                            room, after the injection, during the exit); after
                                            each launch the facility goes on from the saved
                                            state and the play still reaches Stage 3
  tests/scripts/stage2/screenshots.script   Stage 1 played through, then Stage 2 with a
                                            screenshot of every area, close-up, goggle picture,
                                            the goggle at each level, the exit and the clear
                                            screen

The plain walkthrough (the saved keys checked along the way) is Stage 2's part of the whole
game's script, tests/walkthrough/game.script, which tools/scene_game/play_game.py writes with
walk().

Change the play here and run the script again rather than editing the scripts by hand:

    python3 tools/scene_stage2/play_scripts.py          # writes both
    python3 tools/scene_stage2/play_scripts.py --check  # fails when one is out of date

A launch always starts with the opening story and Stage 1; once Stage 1 is cleared the
player comes back to the facility from Stage 1's menu: back to the title, then Continue.
The play walks between the facility's areas with plain taps (the hall, the storage rooms
and the labo are entered through doors and steps that `reach` does not take) and uses
`reach` inside the tank room, where the arrows and close-ups lead everywhere.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from content_lib import play  # noqa: E402
from scene_game import play_game  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUTPUTS = {
    "relaunch": "tests/walkthrough/stage2_relaunch.script",
    "screenshots": "tests/scripts/stage2/screenshots.script",
}

NAMES = {
    "Driver": "ドライバー", "Goggle": "ゴーグル", "Frame": "ゴーグルの部品", "PlugBlue": "青色のプラグ",
    "Gun": "注射器", "Card": "セキュリティカード", "Hand": "グローブ", "Photo": "浜辺の写真",
    "Liquid": "ＭＲＳ-２５ ナノマシン停止液", "PlugOrange": "オレンジ色のプラグ", "InPlug": "プラグの部品",
    "Cube": "キューブ", "Key": "鍵", "Module": "管理者モジュール",
}

GOGGLE_NAMES = ["ゴーグル", "ゴーグル　Lv.1", "ゴーグル　Lv.2", "ゴーグル　Lv.3"]

# Stage 1 is cleared: a launch tells the shorter story and opens Stage 1; its menu leads back
# to the title (after the interstitial), and Continue opens the next stage not yet cleared.
BACK_TO_TITLE = [
    "wait 1.3", "expect-scene Opening", "expect Massage2 visible true", "wait 10.5", "expect-scene Stage1",
    "wait 1", "tap FieldImageMenu", "wait 0.8", "tap Menu_Button_Home", "wait 0.8", "tap MenuPage_Home_Yes",
    "wait 1.5", "expect AdInterstitial visible true", "tap AdCloseButton", "wait 1", "expect-scene TitleScene",
    "wait 5", "tap Image_Continue", "wait 2.2"]
AFTER_RELAUNCH = BACK_TO_TITLE + [
    "expect-scene Stage2", "wait 1", "expect ArrowRight visible true", "expect PanelParent pos 0 0",
    "expect TitleLoog_Stage2 alpha 0"]

HEADERS = {
    "walkthrough": [
        "Stage 2, the research facility, played from the moment it loads after Stage 1's clear",
        "screen: the tank room's panels, the hall, the storage controller and its three storage",
        "rooms, the labo room, the goggle raised level by level and used on every spot with its",
        "mark, the injection, the exit panel, the elevator and the clear screen, on to Stage 3.",
        "The saved keys are checked after every puzzle, pick-up and use.",
    ],
    "relaunch": [
        "Stage 1 played through from an empty data folder, then Stage 2 with the game killed and",
        "launched again at many points: after the first driver use, with the goggle at each",
        "level, with the goggle's view open, in a storage room, after the injection and in the",
        "middle of the exit. A launch tells the shorter story and opens Stage 1; its menu goes",
        "back to the title, and Continue opens the facility on the tank room's first wall, where",
        "everything saved must be as it was. Once the exit has opened, Continue goes to Stage 3.",
    ],
    "screenshots": [
        "Stage 1 played through from an empty data folder, then screenshots of Stage 2 for a look:",
        "the walls and close-ups of the tank room, the hall, the storage rooms and the labo room,",
        "closed and opened along the play, every item as it is picked up, every picture the",
        "goggle reveals, the goggle at each level in its item view, the syringe, the orange plug,",
        "the photo and the cube, the exit, the elevator and the clear screen.",
    ],
}

# The spot on each step of the hall that walks one step further.
HALL_AHEAD = ["OnClick_Hall_in0", "OnClick_Hall_in1"]


class Play(play.Play):
    """Stage 2's play: its saved keys and items, the way back after a relaunch, and where the
    player stands ("tank", "hall" or "labo"; in the labo also the wall and the close-up level)
    so that each step can walk to its place from wherever the last one ended."""

    def __init__(self, mode):
        super().__init__(mode, "Save_Stage2_", NAMES, after_relaunch=AFTER_RELAUNCH)
        self.area = "tank"
        self.labo_wall = 0
        self.labo_level = 0
        # The item box keeps a selection after a use that keeps the item (driver, goggle),
        # and a tap on the selected item opens its view; so the play knows what is selected.
        self.selected = None
        self.slots = {}

    def relaunch(self, what="", *checks):
        super().relaunch(what, *checks)
        if self.relaunching:
            self.area = "tank"
            self.selected = None

    def pick(self, item, entry, reach=True):
        super().pick(item, entry, reach)
        self.slots[entry] = item

    def select(self, item):
        if self.selected != item:
            super().select(item)
        self.selected = item

    def view(self, item):
        """Shows an item large (the item is no longer selected while it is viewed)."""
        self.select(item)
        self.tap("Image_Box_" + item, 0.5)
        self.selected = None

    def used(self, *entries):
        super().used(*entries)
        if self.selected in [self.slots.get(e) for e in entries]:
            self.selected = None

    def goggle_level(self, level):
        self.expect_store(self.save + "Goggle_Level", level)

    def goggle_view(self, spot, wait=1.5):
        """Selects the goggle and taps a spot with the goggle mark: the goggle's view opens."""
        self.select("Goggle")
        self.tap(spot, wait)
        self.add("expect ARParent pos 0 0")

    def close_goggle_view(self):
        self.tap("AR_CloseButton", 0.5)
        self.add("expect ARParent pos 0 2000")

    def message(self, text):
        self.add("expect ItemTextContent text " + text)


# ---- walking between the areas ----------------------------------------------------------

def labo_wall(p, wall):
    """Labo wall `wall` at level 0, from wherever in the labo: Back up, then turn right."""
    for _ in range(p.labo_level):
        p.tap("ArrowBack", 0.3)
    p.labo_level = 0
    for _ in range((wall - p.labo_wall) % 4):
        p.tap("ArrowRight", 0.5)
    p.labo_wall = wall
    p.expect("PanelParent", "pos", -8640 - 720 * wall, 0)


def labo_look(p, spot, wait=0.5):
    """Opens a labo close-up one level deeper."""
    p.tap(spot, wait)
    p.labo_level += 1


def leave_labo(p):
    """Out through the labo door: the player stands in storage room 1 before the labo door."""
    labo_wall(p, 0)
    p.tap("OnClick_LaboRoomBackHall", 0.8)
    p.expect("PanelParent", "pos", -5040, -2000)
    p.area = "hall"


def to_tank(p):
    """Back along the hall to the tank room door's close-up."""
    if p.area == "labo":
        leave_labo(p)
    if p.area == "hall":
        p.reach("OnClick_TankRoomDoor")
        p.area = "tank"


def to_hall(p, step=0):
    """To a step of the hall at its level 0 (step 0 stands just outside the tank room)."""
    if p.area == "tank":
        p.reach("OnClick_TankRoomDoor")
        p.tap("OnClick_TankRoomDoor", 1.2)
        p.expect("PanelParent", "pos", -4320, 0)
    elif p.area == "labo":
        leave_labo(p)
    p.area = "hall"
    p.reach(HALL_AHEAD[0])
    for i in range(step):
        p.tap(HALL_AHEAD[i], 0.5)
    p.expect("PanelParent", "pos", -4320 - 720 * step, 0)


def to_storage(p):
    """Through the storage door: the storage room the controller has chosen shows in the doorway."""
    to_hall(p, 1)
    p.tap("OnClick_FrontObStragePanel", 0.5)
    p.tap("OnClickStorageDoor", 0.8)


def to_labo(p, wall=0):
    """Through storage room 1 and the labo door (the card is in its reader)."""
    if p.area != "labo":
        to_storage(p)
        p.tap("OnClick_Strage1_LaboDoor", 0.5)
        p.tap("OnClickLaboDoorOpen", 1.2)
        p.expect("PanelParent", "pos", -8640, 0)
        p.area, p.labo_wall, p.labo_level = "labo", 0, 0
    labo_wall(p, wall)


def controller(p, button):
    """The storage controller beside the tank room door: a button picks the storage room."""
    to_hall(p, 0)
    p.tap("OnClick_Hall_Side", 0.5)
    p.tap("Storage_Controll_Button%d" % button, 0.5)


# ---- the play ---------------------------------------------------------------------------

def goggle_name_after_relaunch(p, level):
    """Relaunch mode only: the goggle's view shows the name of its saved level."""
    if p.relaunching:
        p.view("Goggle")
        p.message(GOGGLE_NAMES[level])
        p.tap("ItemCloseButton")


def hint_after_relaunch(p, event):
    """Relaunch mode only: the hint button, read from the saved state, shows the next step's
    hint (after its rewarded advertisement)."""
    if p.relaunching:
        p.rewarded_page("Hint", event)


def start(p):
    if p.mode == "walkthrough":
        p.comment("\n".join(HEADERS["walkthrough"]))
    p.comment("Stage 2 loads: the stage title keeps the screen locked for its first 3.5 seconds.")
    p.add("expect-scene Stage2", "expect ArrowRight visible false", "wait 3.6", "expect ArrowRight visible true",
          "expect-store Save_Stage2_StartStage_Flg 1", "expect PanelParent pos 0 0")


def tank_room_first_round(p):
    """Screenshots only: the four walls and the tank room's close-ups before anything is solved."""
    if not p.shooting:
        return
    p.comment("The tank room's walls, turning right from wall 0, and its close-ups.")
    for wall in range(4):
        p.shot("tank_wall%d" % wall)
        p.tap("ArrowRight", 0.5)
    for spot, name in [
        ("OnClick_Panel1_WhitePanel", "tank_white_panel"),
        ("OnClick_Panel2_Tank_Large", "tank_tanks"),
        ("OnClick_Panel3_DoorPanel_Large", "tank_door"),
        ("OnClick_Panel3_DoorBox", "tank_door_box"),
        ("OnClick_Panel3_WhiteBox", "tank_white_box"),
        ("OnClick_Panel2_OrangePanel", "tank_orange_panel"),
    ]:
        p.visit(spot, name)
    p.add("reach OnClick_TankRoomDoor", "tap OnClick_TankRoomDoor", "wait 0.3")
    p.message("扉は固く閉ざされている")
    p.shot("tank_door_shut_message")


def menu_round(p):
    """Screenshots only: the menu, its how-to-play page and the hint panel."""
    if p.shooting:
        p.comment("The menu, its how-to-play page, and the hint panel.")
        p.menu_round()


def hint_pages(p, event):
    """Screenshots only: the hint and the answer for the next step, each after its rewarded
    advertisement."""
    if not p.shooting:
        return
    p.comment("The hint and the answer for the next step (%s)." % event)
    for kind in ("Hint", "Answer"):
        p.rewarded_page(kind, event, "%s_page_%s" % (kind.lower(), event))


def tank_room(p):
    p.comment("Driver: the robot's lens shows the blue panel's six shapes, ● ■ ▲ ▲ ■ ●.")
    p.look("OnClick_Panel0_LargeRobot")
    p.shot("tank_robot")
    p.look("OnClick_Panel0_LargeRobot_Lenz")
    p.shot("tank_robot_lens")
    p.look("OnClick_Panel0_LargeRobot_Lenz_Large")
    p.shot("tank_robot_lens_inside")
    p.reach("BluePanel_Button0")
    p.shot("tank_blue_panel")
    for key in "120021":
        p.tap("BluePanel_Button" + key)
    p.tap("BluePanel_Button3", 2)
    p.solved("TankRoom_BluePanel")
    p.expect("Panel0_BluePanel_Open", "visible", "true")
    p.shot("tank_blue_panel_open")
    p.pick("Driver", 0)
    p.comment("The driver's back says what it is for.")
    p.view("Driver")
    p.tap("Image_Large_Driver", 0.3)
    p.message("特殊な形のネジに使うようだ")
    p.shot("item_driver_back")
    p.tap("ItemCloseButton")

    p.comment("Goggle: the tanks A-F read 3 5 1 4 2 5; the orange panel's wheels are D B F A C E.")
    p.look("OnClick_Panel2_Tank_Large")
    p.reach("OrangePanel_Dial0")
    p.wheels("OrangePanel_Dial", "455312", "%s%d")
    p.shot("tank_orange_panel_set")
    p.tap("OrangePanel_HanteiButton", 1.5)
    p.solved("TankRoom_OrangePanel")
    p.expect("Panel2_OrangePanel_Open", "visible", "true")
    p.shot("tank_orange_panel_open")
    p.pick("Goggle", 1)
    p.comment("At level 0 the goggle cannot be worn.")
    p.view("Goggle")
    p.tap("Image_Large_Goggle", 0.3)
    p.message("このままでは装着できないようだ")
    p.shot("item_goggle_level0_back")
    p.tap("Image_Large_Goggle", 0.3)
    p.shot("item_goggle_level0")
    p.tap("ItemCloseButton")
    p.relaunch("with the goggle taken at level 0",
               "expect-store Save_Stage2_Goggle_Level (missing)",
               "reach OnClick_Panel2_OrangePanel", "tap OnClick_Panel2_OrangePanel", "wait 0.5",
               "expect Panel2_OrangePanel_Open visible true", "expect Field_Item_Goggle visible false")

    p.comment("TankRoomDoor: the sheet in the wall case; the driver takes the door box's cover off.")
    p.look("OnClick_Panel2_HintBox_Large")
    p.shot("tank_wall_case")
    p.look("OnClick_Panel2_Hint")
    p.shot("tank_door_code_sheet")
    p.use("Driver", "OnClickUse_Item_Driver_DoorBox", wait=3.5)
    p.expect_store("Save_Stage2_Use_Driver_Counter", 1)
    p.expect_store("Save_Stage2_Use_Driver_Flg_DoorPanel", 1)
    p.expect_store("Save_Stage2_arrayItemFlg_0", 1)
    p.expect("Panel3_DoorBoxPanel_Base", "visible", "false")
    p.shot("tank_door_box_open")
    p.relaunch("after the first driver use: the cover stays off, the driver stays in the box",
               "expect-store Save_Stage2_Use_Driver_Counter 1",
               "reach OnClick_Panel3_DoorBoxPanel", "expect Panel3_DoorBoxPanel_Base visible false")
    p.reach("DoorPanel_Dial0")
    p.wheels("DoorPanel_Dial", "3561", "%s%d")
    p.shot("tank_door_panel_set")
    p.add("wait 2.5")
    p.solved("TankRoom_DoorPanel")
    p.expect("DoorBoxPanel_GreenRamp", "visible", "true")
    p.shot("tank_door_box_green")


def hall_and_storage_room1(p):
    p.comment("StragePanel_Driver: the tank room door opens onto the hall; the storage controller's\n"
              "cover comes off with the driver's second use, which uses it up.")
    to_hall(p, 0)
    p.shot("hall_step0")
    p.tap("OnClick_Hall_Side", 0.5)
    p.shot("hall_controller_covered")
    p.select("Driver")
    p.tap("OnClickUse_Item_Driver_Controller", 3.5)
    p.used(0)
    p.expect_store("Save_Stage2_Use_Driver_Counter", 2)
    p.expect_store("Save_Stage2_Use_Driver_Flg_Hall_Strage", 1)
    p.expect("PanelHall_StrageControler", "visible", "false")
    p.shot("hall_controller")
    p.comment("No storage room can be chosen yet.")
    p.tap("Storage_Controll_Button0", 0.3)
    p.message("ボタンを押しても反応が無い")

    p.comment("StragePanel_4Button: the hall map's patrol route, ■ ◆ ▲ ● ◆ ■, on the panel by the\n"
              "storage door.")
    to_hall(p, 2)
    p.shot("hall_step2")
    p.comment("The nanomachines stop the legs before the exit door.")
    p.tap("OnClick_ExitHall", 0.5)
    p.tap("OnClick_ExitDoor_Approach", 0.3)
    p.message("足が重くなり これ以上先へは進めない")
    p.expect("PanelParent", "pos", -5760, -2000)
    p.tap("ArrowBack", 0.3)
    p.tap("OnClick_MapPoster", 0.5)
    p.tap("Img_OnClick_Use_Goggle_Map", 0.3)
    p.message("このフロアの地図のようだ")
    p.shot("hall_map")
    to_hall(p, 1)
    p.shot("hall_step1")
    p.tap("OnClick_FrontObStragePanel", 0.5)
    p.tap("OnClickStorageDoor", 0.3)
    p.message("扉は固く閉ざされている")
    p.shot("hall_storage_door_shut")
    for key in "230132":
        p.tap("Strage1_Panel_Button" + key, 0.2)
    p.add("wait 1")
    p.solved("Hall_StragePanel_4Button")
    p.tap("OnClickStorageDoor", 0.8)
    p.expect("Strage1_Room", "visible", "true")
    p.shot("storage1_doorway")

    p.comment("Frame: the maze card on storage room 1's wall; the star dial pushed right, up, up,\n"
              "right, down, right.")
    p.tap("OnClick_Strage1Hint", 0.5)
    p.shot("storage1_wall")
    p.tap("OnClick_Strage1Panel_Hint", 0.5)
    p.shot("storage1_maze_card")
    p.tap("ArrowBack", 0.3)
    p.tap("OnClick_Strage1Panel_Dial", 0.5)
    p.shot("storage1_star_dial")
    for push in "133141":
        p.tap("Strage1_Dial_" + {"1": "Right", "2": "Left", "3": "Up", "4": "Down"}[push], 0.4)
    p.add("wait 3.5")
    p.solved("Hall_Strage1_StarDial")
    p.expect("FrameBoxBase", "visible", "true")
    p.shot("storage1_wall_star_box_open")
    p.tap("OnClick_Strage1Panel_Frame", 0.5)
    p.shot("storage1_star_box")
    p.pick("Frame", 2, reach=False)
    p.relaunch("in storage room 1 with the goggle part taken: the storage door opens onto storage room 1",
               "expect Image_Box_Frame pos -295 -612")
    if p.relaunching:
        to_storage(p)
        p.expect("Strage1_Room", "visible", "true")
        p.tap("OnClick_Strage1Hint", 0.5)
        p.expect("FrameBoxBase", "visible", "true")
    p.comment("The goggle part makes the goggle level 1.")
    p.view("Goggle")
    p.select("Frame")
    p.tap("Image_Large_Goggle", 3)
    p.used(2)
    p.goggle_level(1)
    p.message("ゴーグル Lv.1")
    p.shot("item_goggle_level1")
    p.tap("Image_Large_Goggle", 0.3)
    p.message("どこかでゴーグルが使えるかもしれない")
    p.tap("ItemCloseButton")
    p.relaunch("with the goggle at level 1: its name and its light come back",
               "expect ItemBoxIcon_Goggle_RightOn alpha 1", "expect ItemGoggle_Light_ON alpha 1")
    goggle_name_after_relaunch(p, 1)



def six_pad(p):
    p.comment("PlugBlue: the card from the star dial's box gives the white panel's hexagon keys:\n"
              "lower right, top, centre, lower left, upper right (3 1 0 5 2), seen through the goggle.")
    to_tank(p)
    p.reach("Img_OnClick_Use_Goggle")
    p.shot("tank_white_panel_mark")
    p.goggle_view("Img_OnClick_Use_Goggle")
    p.shot("goggle_six_pad")
    p.relaunch("with the goggle's view of the six-pad open: the launch starts with the view closed",
               "expect ARParent pos 0 2000", "expect-store Save_Stage2_EventClearFlg_TankRoom6Pad (missing)",
               "reach Img_OnClick_Use_Goggle")
    hint_after_relaunch(p, "PlugBlue")
    if p.relaunching:
        p.goggle_view("Img_OnClick_Use_Goggle")
    for key in "31052":
        p.tap("TankRoom6Pad_DialImages[%s]" % key, 0.3)
    p.shot("goggle_six_pad_clear")
    p.add("wait 4")
    p.solved("TankRoom6Pad")
    p.expect("ARParent", "pos", 0, 2000)
    p.shot("tank_white_panel_open")
    p.pick("PlugBlue", 3)


def syringe(p):
    p.comment("Gun: the poster \"搬入ルート\": the free lanes from the top are C L R R L C L.")
    to_storage(p)
    p.tap("OnClick_Strage1Hint", 0.5)
    p.tap("OnClick_Strage1Panel_Migiue", 0.5)
    p.shot("storage1_upper_right_box")
    for lane in "CLRRLCL":
        p.tap("ThreeButton_" + {"L": "Left", "C": "Center", "R": "Right"}[lane], 0.3)
    p.add("wait 1.5")
    p.solved("Hall_Strage1_Migiue")
    p.shot("storage1_upper_right_box_open")
    p.pick("Gun", 4, reach=False)
    p.comment("The syringe is empty.")
    p.view("Gun")
    p.tap("OnClickItemGun", 0.3)
    p.message("注射液を入れる必要がある")
    p.shot("item_syringe_back")
    p.tap("ItemCloseButton")


def storage_room2(p):
    p.comment("Card: the blue plug into the controller's round socket; button 2 chooses storage\n"
              "room 2, whose framed test steps ↓ ⟲ ↑ ↔ ↔ ↓ are the circuit box's keys.")
    to_hall(p, 0)
    p.tap("OnClick_Hall_Side", 0.5)
    p.select("PlugBlue")
    p.tap("OnClickUse_Item_PlugBlue", 1.5)
    p.used(3)
    p.shot("hall_controller_blue_plug")
    p.tap("Storage_Controll_Button1", 0.5)
    to_storage(p)
    p.expect("Strage2_Room", "visible", "true")
    p.expect("Strage1_Room", "visible", "false")
    p.shot("storage2_doorway")
    p.tap("OnClick_Strage2_Frame_Hint", 0.5)
    p.shot("storage2_test_steps")
    p.tap("ArrowBack", 0.3)
    p.tap("OnClick_Strage2_KairoBox", 0.5)
    p.shot("storage2_circuit_box")
    for key in "302113":
        p.tap("Strage2_Kairo_Key" + key, 0.7)
    p.add("wait 4.5")
    p.solved("Hall_Strage2_KairoBox")
    p.expect("FrameBoxBase_Strage2", "visible", "true")
    p.shot("storage2_small_door_open")
    p.tap("OnClick_Strage2_Frame_ItemBox", 0.5)
    p.shot("storage2_card_box")
    p.pick("Card", 5, reach=False)
    if p.shooting:
        p.comment("The glovebox before the goggle can press its lock.")
        p.tap("ArrowBack", 0.3)
        p.tap("OnClick_Strage2_HandBox", 0.5)
        p.shot("storage2_glovebox")
    p.relaunch("in storage room 2 with the card taken: the storage door opens onto room 1 again",
               "expect Image_Box_Card pos -295 -612")
    if p.relaunching:
        to_storage(p)
        p.expect("Strage1_Room", "visible", "true")
        p.expect("Strage2_Room", "visible", "false")

    p.comment("LaboRoomDoor: button 1 brings storage room 1 back; the card on the labo door's reader.")
    controller(p, 0)
    to_storage(p)
    p.tap("OnClick_Strage1_LaboDoor", 0.5)
    p.shot("storage1_labo_door")
    p.tap("OnClick_LaboDoor_Locked", 0.3)
    p.message("扉は固く閉ざされている")
    p.select("Card")
    p.tap("OnClickUse_Item_Card", 1.5)
    p.used(5)
    p.expect("OnClickLaboDoorOpen", "visible", "true")
    p.shot("storage1_labo_door_card")
    p.tap("OnClickLaboDoorOpen", 1.2)
    p.expect("PanelParent", "pos", -8640, 0)
    p.area, p.labo_wall, p.labo_level = "labo", 0, 0


def labo_first_round(p):
    """Screenshots only: the labo's walls and close-ups before anything is solved there."""
    if not p.shooting:
        return
    p.comment("The labo's four walls and its close-ups.")
    for wall in range(4):
        labo_wall(p, wall)
        p.shot("labo_wall%d" % wall)
    labo_wall(p, 0)
    labo_look(p, "OnClick_LaboRoom_LiquidBox")
    p.shot("labo_liquid_box")
    labo_wall(p, 1)
    labo_look(p, "OnClick_LaboRoomDesk")
    p.shot("labo_desk")
    labo_look(p, "OnClick_LaboRoomHint")
    p.shot("labo_monitor")
    labo_wall(p, 3)
    labo_look(p, "OnClick_LaboRoomGogglePoster")
    p.shot("labo_goggle_poster")
    p.comment("The bed seen from the door's wall, the chair from the number panel.")
    labo_wall(p, 0)
    labo_look(p, "OnClick_LaboRoomBed_FromPanel0")
    p.labo_wall = 3
    p.shot("labo_bed_from_wall0")
    labo_wall(p, 2)
    labo_look(p, "OnClick_LaboRoomHintNum")
    labo_look(p, "OnClick_LaboRoomChair_Panel2")
    p.labo_wall = 1
    p.expect("Panel1_LaboRoom_Chair", "visible", "true")
    p.shot("labo_chair_from_wall2")


def glove(p):
    p.comment("Hand: the number panel's red slider lays its mask over the digits: ▲ 7 ● 2 ■ 9 ◆ 4;\n"
              "the bedside cabinet's lock reads ● ◆ ▲ ■.")
    to_labo(p, 2)
    labo_look(p, "OnClick_LaboRoomHintNum")
    p.shot("labo_number_panel")
    p.tap("OnClick_LaboRoomHintNumRedButton", 0.6)
    p.expect("Panel2_LaboRoom_HintNum_ChangeImg", "alpha", 1)
    p.shot("labo_number_panel_mask")
    labo_wall(p, 3)
    labo_look(p, "OnClick_LaboRoomBed")
    p.shot("labo_bed")
    labo_look(p, "OnClick_LaboRoomBedSub")
    p.shot("labo_bed_cabinet")
    labo_look(p, "OnClick_LaboRoomBedMystery")
    p.shot("labo_bed_lock")
    for wheel, digit in enumerate("2479"):
        for _ in range(int(digit)):
            p.tap("Labo_Bed4Number%d" % wheel, 0.25)
    p.expect("Labo_Bed4Number2", "text", 7)
    p.shot("labo_bed_lock_set")
    p.tap("Labo_Bed4Number_GreenButton", 3)
    p.solved("Labo_Bed4Number")
    p.labo_level -= 1  # the lock steps back to the cabinet as it opens
    p.expect("Labo_Bed4Number_Open", "visible", "true")
    p.shot("labo_bed_cabinet_open")
    p.pick("Hand", 6, reach=False)
    p.comment("The glove makes the goggle level 2.")
    p.view("Goggle")
    p.select("Hand")
    p.tap("Image_Large_Goggle", 4.5)
    p.used(6)
    p.goggle_level(2)
    p.message("操作機能が拡張されたようだ")
    p.shot("item_goggle_level2")
    p.tap("ItemCloseButton")
    p.relaunch("with the goggle at level 2: the glove holds its light",
               "expect ItemGoggle_Hand_ON alpha 1", "expect ItemGoggle_Light_OFF scale 0.9 0.9")
    goggle_name_after_relaunch(p, 2)


def photo(p):
    p.comment("With a working goggle in the box the exit door's approach hints at it; seen through the\n"
              "goggle, it explains the nanomachines and their stopping liquid.")
    to_hall(p, 2)
    p.tap("OnClick_ExitHall", 0.5)
    p.tap("OnClick_ExitDoor_Approach", 0.3)
    p.message("足が重くなり これ以上先へは進めない...")
    p.tap("OnClick_ExitDoor_Approach", 0.3)
    p.message("ここでゴーグルが使えるかもしれない　")
    p.goggle_view("OnClick_ExitDoor_Approach")
    p.expect("ExitDoor_Parent", "pos", 0, 2000)
    p.shot("goggle_nanomachines")
    p.wait(10)
    p.shot("goggle_nanomachines_explained")
    p.close_goggle_view()
    p.tap("ArrowBack", 0.3)

    p.comment("Photo: the hall map through the goggle zooms onto storage room 2's glovebox: 1, 3, 4. Held\n"
              "but not selected, the goggle is only hinted at.")
    p.tap("OnClick_MapPoster", 0.5)
    p.select("Gun")
    p.tap("Img_OnClick_Use_Goggle_Map", 0.3)
    p.message("ここでゴーグルが使えるかもしれない")
    p.goggle_view("Img_OnClick_Use_Goggle_Map", 1.6)
    p.expect("AR_MapHint_text", "text", 1)
    p.shot("goggle_map_1")
    p.wait(1)
    p.expect("AR_MapHint_text", "text", 3)
    p.shot("goggle_map_3")
    p.wait(1)
    p.expect("AR_MapHint_text", "text", 4)
    p.shot("goggle_map_4")
    p.close_goggle_view()
    controller(p, 1)
    to_storage(p)
    p.tap("OnClick_Strage2_HandBox", 0.5)
    p.goggle_view("Strage2_3Number_UseGoggle")
    p.shot("goggle_hatch_lock")
    for wheel, digit in enumerate("134"):
        for _ in range(int(digit)):
            p.tap("Strage2_3Number[%d]" % wheel, 0.25)
    p.shot("goggle_hatch_lock_set")
    p.tap("Strage2_3Number_GreenButton", 5)
    p.solved("Hall_Strage2_3Number")
    p.expect("ARParent", "pos", 0, 2000)
    p.shot("storage2_glovebox_open")
    p.pick("Photo", 7, reach=False)


def liquid(p):
    p.comment("Liquid: the photo's shells through the goggle, ● ★ ▲ ■ ● ◆ ▲, on the labo's liquid box.")
    p.view("Photo")
    p.shot("photo_view")
    p.tap("Photo_TurnButton", 0.5)
    p.shot("photo_view_back")
    p.tap("Photo_TurnButton", 0.5)
    p.message("浜辺の写真")
    p.goggle_view("ItemPhoto")
    p.shot("goggle_photo")
    p.close_goggle_view()
    p.expect("ItemCloseButton", "visible", "true")
    p.tap("ItemCloseButton")
    controller(p, 0)
    to_labo(p, 0)
    labo_look(p, "OnClick_LaboRoom_LiquidBox")
    for key in "1402130":
        p.tap("LiquidBox_Button" + key, 0.3)
    p.add("wait 3")
    p.solved("Labo_LiquidBox")
    p.shot("labo_liquid_box_open")
    p.pick("Liquid", 8, reach=False)

    p.comment("Use_Gun: the liquid into the syringe, then the injection.")
    p.view("Gun")
    p.select("Liquid")
    p.tap("OnClickItemGun", 1.5)
    p.used(8)
    p.shot("item_syringe_filled")
    p.relaunch("with the syringe filled and not yet used",
               "expect-store Save_Stage2_arrayItemFlg_4 1")
    if p.relaunching:
        p.view("Gun")
        p.expect("ItemLiquid", "pos", 143.4, 251)
    p.tap("OnClickGunTrigger", 3.5)
    p.used(4)
    p.message("これでナノマシンが停止したはずだ")
    p.shot("item_syringe_injected")
    p.tap("ItemCloseButton")
    p.relaunch("after the injection: the exit door can be approached",
               "expect-store Save_Stage2_arrayItemFlg_4 3")
    hint_after_relaunch(p, "PlugOrange")


def orange_plug(p):
    p.comment("PlugOrange: the exit door, now that the legs carry the player there; the plug lies at\n"
              "its foot.")
    to_hall(p, 2)
    p.tap("OnClick_ExitHall", 0.5)
    p.shot("hall_exit_near")
    p.tap("OnClick_ExitDoor_Approach", 0.5)
    p.expect("PanelParent", "pos", -5760, -4000)
    p.shot("hall_exit_door")
    p.tap("OnClick_ExitDoor_Large", 0.3)
    p.message("扉は固く閉ざされている")
    p.pick("PlugOrange", 9, reach=False)
    p.comment("The orange plug lacks a part.")
    p.view("PlugOrange")
    p.tap("Image_Large_PlugOrange", 0.3)
    p.message("部品が不足しているようだ")
    p.shot("item_orange_plug_back")
    p.tap("ItemCloseButton")
    p.comment("Below level 3 the exit panel only shows its error picture.")
    p.tap("OnClick_ExitDoorPanel", 0.5)
    p.shot("hall_exit_panel")
    p.goggle_view("Img_OnClick_Use_Goggle_ExitDoorPanel")
    p.tap("Img_ExitDoorPanelButton", 0.5)
    p.expect("Img_ExitDoorPanelErrorMsg", "visible", "true")
    p.expect_store("Save_Stage2_ClearFlg", "(missing)")
    p.shot("goggle_exit_panel_error")
    p.close_goggle_view()


def plug_part(p):
    p.comment("InPlug: the labo's goggle poster through the goggle gives the white box's keys,\n"
              "△ ✕ ✕ ○ △ ○.")
    to_labo(p, 3)
    labo_look(p, "OnClick_LaboRoomGogglePoster")
    p.goggle_view("Img_OnClick_Use_Goggle_GogglePoster")
    p.shot("goggle_poster")
    p.close_goggle_view()
    to_tank(p)
    p.reach("Img_OnClick_Use_GoggleWhiteBox")
    p.goggle_view("Img_OnClick_Use_GoggleWhiteBox")
    p.shot("goggle_white_box")
    for key in "122010":
        p.tap("WhiteBoxButtonImages[%s]" % key, 0.3)
    p.add("wait 5")
    p.solved("TankRoomWhiteBox")
    p.shot("tank_white_box_open")
    p.pick("InPlug", 10)

    p.comment("Use_PlugOrange: the part into the orange plug, the plug into the controller's square\n"
              "socket; button 3 chooses storage room 3.")
    p.view("PlugOrange")
    p.select("InPlug")
    p.tap("Image_Large_PlugOrange", 3)
    p.used(10)
    p.shot("item_orange_plug_fixed")
    p.tap("ItemCloseButton")
    to_hall(p, 0)
    p.tap("OnClick_Hall_Side", 0.5)
    p.select("PlugOrange")
    p.tap("OnClickUse_Item_PlugOrange", 1.5)
    p.used(9)
    p.shot("hall_controller_both_plugs")


def cube_and_key(p):
    p.comment("Cube: on the labo desk. The desk monitor through the goggle gives the cube top's keys,\n"
              "top right, bottom left, bottom left, top left, bottom right, top right; the note under\n"
              "the chair's seat gives storage room 3's dots, 2 5 1 4.")
    controller(p, 0)
    to_labo(p, 1)
    labo_look(p, "OnClick_LaboRoomDesk")
    labo_look(p, "OnClick_LaboRoomHint")
    p.goggle_view("Img_OnClick_Use_Goggle_LaboRoomHint")
    p.shot("goggle_monitor")
    p.close_goggle_view()
    p.tap("ArrowBack", 0.3)
    p.labo_level -= 1
    labo_look(p, "OnClick_LaboRoomChair")
    p.shot("labo_chair")
    labo_look(p, "OnClick_LaboRoomChairHint")
    p.shot("labo_chair_note")
    p.tap("ArrowBack", 0.3)
    p.tap("ArrowBack", 0.3)
    p.labo_level -= 2
    labo_look(p, "OnClick_LaboRoomCube")
    p.shot("labo_cube")
    p.pick("Cube", 11, reach=False)
    p.expect("Field2_Item_Cube", "visible", "false")
    hint_pages(p, "Cube_Top")

    p.comment("Cube_Top: the cube's top through the goggle, at level 2.")
    p.view("Cube")
    p.shot("cube_view")
    p.tap("Image_Large_Cube", 0.5)
    p.shot("cube_view_top")
    p.goggle_view("OnClick_Use_Goggle_CubeTop")
    p.shot("goggle_cube_top")
    for key in "122031":
        p.tap("CubeItem_Top_Button[%s]" % key, 0.3)
    p.add("wait 5.5")
    p.solved("Item_CubeTop")
    p.shot("cube_view_after_top")
    p.tap("Image_Large_Cube", 0.5)
    p.expect("CubeItem_OnCLick_Key", "visible", "true")
    p.shot("cube_view_keyhole")
    p.tap("CubeItem_OnCLick_Key", 0.3)
    p.message("鍵穴がある")
    p.tap("Cube_Back", 0.3)
    p.tap("ItemCloseButton")

    p.comment("Key: storage room 3's box; from a fresh count, cells 3, 1, 4, 4, 2 give 2 5 1 4.")
    controller(p, 2)
    to_storage(p)
    p.expect("Strage3_Room", "visible", "true")
    p.shot("storage3_doorway")
    p.tap("OnClick_Strage3_Box", 0.5)
    p.shot("storage3_box")
    for cell in "20331":
        p.tap("Strage3_Box_Button" + cell, 0.5)
    p.add("wait 2.5")
    p.solved("Hall_Strage3_Box")
    p.shot("storage3_box_open")
    p.pick("Key", 12, reach=False)

    p.comment("Module: the key in the cube's keyhole; taking the module uses the cube up; the module\n"
              "makes the goggle level 3.")
    p.view("Cube")
    p.tap("Image_Large_Cube", 0.5)
    p.select("Key")
    p.tap("CubeItem_OnCLick_Key", 4)
    p.used(12)
    p.shot("cube_view_module")
    p.add("tap Field_Item_Module", "wait 1", "expect ItemTextContent text " + NAMES["Module"])
    p.shot("item_Module")
    p.tap("ItemCloseButton")
    p.expect_store("Save_Stage2_arrayItem_13", "Module")
    p.used(11)
    p.view("Goggle")
    p.select("Module")
    p.tap("Image_Large_Goggle", 4)
    p.used(13)
    p.goggle_level(3)
    p.message("管理者権限が付与されたようだ")
    p.shot("item_goggle_level3")
    p.tap("ItemCloseButton")
    p.relaunch("with the goggle at level 3: the module sits on it, the cube is gone",
               "expect ItemGoggle_Module_ON alpha 1", "expect-store Save_Stage2_arrayItemFlg_11 3",
               "expect Image_Box_Cube pos 0 -2000")
    goggle_name_after_relaunch(p, 3)
    hint_after_relaunch(p, "ExitElevator")


def exit_and_clear(p):
    p.comment("ExitElevator: the exit panel through the goggle at level 3 shows its button; the exit\n"
              "opens, the elevator rises, the clear screen follows.")
    to_hall(p, 2)
    p.tap("OnClick_ExitHall", 0.5)
    p.tap("OnClick_ExitDoor_Approach", 0.5)
    p.tap("OnClick_ExitDoorPanel", 0.5)
    p.goggle_view("Img_OnClick_Use_Goggle_ExitDoorPanel")
    p.shot("goggle_exit_panel")
    p.tap("Img_ExitDoorPanelButton", 1)
    p.expect_store("Save_Stage2_ClearFlg", 1)
    p.expect_store("Save_Stage2_Goggle_Level", 3)
    if p.relaunching:
        p.section("relaunch in the middle of the exit: the stage counts as cleared, Continue opens Stage 3")
        p.add("relaunch", *BACK_TO_TITLE)
        p.add("expect-scene Stage3", "expect-store Save_Stage2_ClearFlg 1")
        return
    p.add("wait 3.5")
    p.shot("exit_doors_open")
    p.add("wait 2.5")
    p.shot("exit_elevator")
    p.add("wait 3")
    p.shot("elevator_movie")
    p.add("wait 12", "expect GameClear_Arrow visible true")
    p.shot("clear_screen")
    p.tap("GameClear_Arrow", 2.5)
    p.add("expect AdInterstitial visible true", "expect-scene Stage2")
    p.tap("AdCloseButton", 2)
    p.add("expect-scene Stage3")


def walk(p):
    """Stage 2 from the moment it loads to Stage 3's loading, in the mode of `p` (a Play)."""
    start(p)
    tank_room_first_round(p)
    menu_round(p)
    hint_pages(p, "Driver")
    tank_room(p)
    hall_and_storage_room1(p)
    six_pad(p)
    syringe(p)
    storage_room2(p)
    labo_first_round(p)
    glove(p)
    photo(p)
    liquid(p)
    orange_plug(p)
    plug_part(p)
    cube_and_key(p)
    exit_and_clear(p)


def build(mode):
    p = Play(mode)
    p.header(HEADERS[mode])
    p.add("#", "# Written by tools/scene_stage2/play_scripts.py; change the play there.",
          "#", "# Item entries (Save_Stage2_arrayItem_<i>) follow the pick-up order; the box has one",
          "# row of six.", "")
    p.add(*play_game.stage_lines("scene_stage1.play_scripts", "play_stage"))
    p.section("Stage 2")
    walk(p)
    return p


def main():
    return play.main(ROOT, OUTPUTS, build, "tools/scene_stage2/play_scripts.py", __doc__.split("\n\n")[0])


if __name__ == "__main__":
    sys.exit(main())
