#!/usr/bin/env python3
"""Writes a harness script that plays Stage 2 through with the answers of
content/answers.json and takes a screenshot of every room view and close-up on the way
(each puzzle before and after it opens), for a look at the rooms as the game shows them.

    python3 tools/art_stage2/rooms_shots.py OUT_DIR > /tmp/stage2_rooms.txt
    build/apps/deguchi/deguchi --headless --data-dir /tmp/s2 --start-scene Stage2 --script /tmp/stage2_rooms.txt

Puzzle parts of the rooms are tapped; the goggle's keys and the item views, which are the
interface's, are called on their controllers.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ANSWERS = json.load(open(os.path.join(HERE, "..", "..", "content", "answers.json"), encoding="utf-8"))["Stage2"]
DIRECTIONS = {"1": "Right", "2": "Left", "3": "Up", "4": "Down"}


def counter_taps(values):
    """The cells to tap, from a fresh counter, so that the shared counter leaves each cell
    with its value: a cell is tapped when the counter comes to its value; a counter value no
    cell wants goes to a cell that is still to be set."""
    todo, taps, c = set(range(len(values))), [], 0
    while todo:
        c = (c + 1) % 6
        want = [i for i in sorted(todo) if values[i] == c]
        if want:
            taps.append(want[0])
            todo.discard(want[0])
        else:
            taps.append(max(todo))
    return "".join(map(str, taps))


L = []
shot_dir = sys.argv[1] if len(sys.argv) > 1 else "/tmp/stage2_room_shots"
n = [0]


def c(s):
    L.append(s)


def shot(name):
    n[0] += 1
    c(f"screenshot {shot_dir}/{n[0]:03d}_{name}.png")


def tap(x, w=0.4):
    c(f"tap {x}")
    c(f"wait {w}")


def back(k=1):
    for _ in range(k):
        tap("ArrowBack", 0.3)


def pick(item):
    tap("Field_Item_" + item, 2.5)
    tap("ItemCloseButton", 0.8)


SEL = [None]


def select(item):
    if SEL[0] != item:
        tap("Image_Box_" + item, 0.5)
        SEL[0] = item


def used():
    SEL[0] = None


def call(obj, op, arg=None, w=0.4):
    c(f"call {obj} {op}" + (f" {arg}" if arg is not None else ""))
    c(f"wait {w}")


def open_view(item):
    select(item)
    tap("Image_Box_" + item, 1.0)   # a tap on the selected item opens its view


def combine_into(view_item, with_item, wait=7):
    open_view(view_item)
    select(with_item)
    call("ItemManager", "OnClickLargeItem", view_item, wait)
    call("ItemManager", "OnCloseItem", None, 0.8)
    used()


c("wait 7")
shot("tank_wall0")
for k in range(3):
    tap("ArrowRight", 0.5)
    shot(f"tank_wall{k + 1}")
tap("ArrowRight", 0.6)
# blue panel -> driver
tap("OnClick_Panel0_LargeRobot"); shot("robot"); tap("OnClick_Panel0_LargeRobot_Lenz"); shot("lens")
tap("OnClick_Panel0_LargeRobot_Lenz_Large"); shot("lens_inside"); back(3)
tap("OnClick_Panel0_BluePanel"); shot("bluepanel")
for k in ANSWERS["TankRoom_BluePanel"] + "3":
    tap("BluePanel_Button" + k, 0.3)
c("wait 2.5"); shot("bluepanel_open"); pick("Driver"); back()
# orange panel -> goggle
tap("ArrowRight", 0.5); tap("ArrowRight", 0.5)
tap("OnClick_Panel2_Tank_Large"); shot("tanks"); back()
tap("OnClick_Panel2_HintBox_Large"); shot("hintcase"); tap("OnClick_Panel2_Hint"); shot("hintsheet"); back(2)
tap("OnClick_Panel2_OrangePanel"); shot("orangepanel")
for k, v in enumerate(ANSWERS["TankRoom_OrangePanel"]):
    for _ in range(int(v)):
        tap(f"OrangePanel_Dial{k}", 0.25)
shot("orange_set")
tap("OrangePanel_HanteiButton", 2.0); shot("orange_open"); pick("Goggle"); back()
# door
tap("ArrowRight", 0.5)
tap("OnClick_Panel3_WhiteBox"); shot("whitebox"); back()
tap("OnClick_Panel3_DoorPanel_Large"); shot("tankdoor"); tap("OnClick_TankRoomDoor", 1); shot("tankdoor_locked")
tap("OnClick_Panel3_DoorBox"); shot("doorbox"); select("Driver"); tap("OnClickUse_Item_Driver_DoorBox", 0.6); shot("doorbox_driver")
c("wait 4"); shot("doorbox_open"); tap("OnClick_Panel3_DoorBoxPanel"); shot("doorboxpanel")
for k, v in enumerate(ANSWERS["TankRoom_DoorPanel"]):
    for _ in range(int(v)):
        tap(f"DoorPanel_Dial{k}", 0.25)
c("wait 3"); shot("doorbox_lamps"); back()
tap("OnClick_TankRoomDoor", 0.25); shot("tankdoor_opening"); c("wait 1"); shot("hall0")
# hall
tap("OnClick_Hall_Side"); shot("controller"); select("Driver"); tap("OnClickUse_Item_Driver_Controller", 5); used(); shot("controller_open")
tap("Storage_Controll_Button0", 0.5); shot("controller_button0"); back()
tap("OnClick_Hall_in0"); shot("hall1"); tap("OnClick_Hall_in1"); shot("hall2")
tap("OnClick_MapPoster"); shot("map"); tap("Img_OnClick_Use_Goggle_Map", 0.5); shot("map_tap"); back()
tap("OnClick_ExitHall"); shot("exit_near"); tap("OnClick_ExitDoor_Approach", 0.5); shot("exit_refused"); back()
back()  # to step 1
tap("OnClick_FrontObStragePanel"); shot("storagefront"); tap("OnClickStorageDoor", 0.5); shot("storage_locked")
for k in ANSWERS["Hall_StragePanel_4Button"]:
    tap("Strage1_Panel_Button" + k, 0.25)
c("wait 1.5"); shot("storage_panel_solved"); tap("OnClickStorageDoor", 0.2); shot("storage_opening"); c("wait 0.5"); shot("storage1")
tap("OnClick_Strage1Hint"); shot("storage1_wall"); tap("OnClick_Strage1Panel_Hint"); shot("maze"); back()
tap("OnClick_Strage1Panel_Dial"); shot("stardial")
for d in [DIRECTIONS[c] for c in ANSWERS["Hall_Strage1_StarDial"]]:
    tap("Strage1_Dial_" + d, 0.45)
c("wait 2.5"); shot("stardial_solved"); c("wait 1.5"); shot("storage1_safe_open")
tap("OnClick_Strage1Panel_Frame"); shot("framebox"); pick("Frame"); back()
tap("OnClick_Strage1Panel_Migiue"); shot("migiue")
for k in ANSWERS["Hall_Strage1_Migiue"]:
    tap({"L": "ThreeButton_Left", "C": "ThreeButton_Center", "R": "ThreeButton_Right"}[k], 0.3)
c("wait 2"); shot("migiue_open"); pick("Gun"); back()
back(); shot("storage_door_closed_again"); tap("OnClickStorageDoor", 0.8)
tap("OnClick_Strage1_LaboDoor"); shot("labodoor"); tap("OnClick_LaboDoor_Locked", 0.4); shot("labodoor_locked"); back()
combine_into("Goggle", "Frame")
shot("after_frame")
back(2)  # storage front -> hall step 1 -> hall step 0
back()   # to the tank room door close-up
shot("tank_back"); back()
tap("ArrowRight", 0.5); tap("ArrowRight", 0.5)
tap("OnClick_Panel1_WhitePanel"); shot("whitepanel"); select("Goggle"); tap("Img_OnClick_Use_Goggle", 1.0); shot("sixpad_ar")
for k in ANSWERS["TankRoom6Pad"]:
    call("SolveManager", "OnClick_Button_TankRoom6Pad", k, 0.35)
c("wait 1.5"); shot("sixpad_clear"); c("wait 4"); shot("whitepanel_open"); pick("PlugBlue"); back()
tap("ArrowLeft", 0.5); tap("ArrowLeft", 0.5)
tap("OnClick_Panel3_DoorPanel_Large"); tap("OnClick_TankRoomDoor", 1.2)
tap("OnClick_Hall_Side"); select("PlugBlue"); tap("OnClickUse_Item_PlugBlue", 2); used(); tap("Storage_Controll_Button1", 0.5)
shot("controller_plugblue"); back(); tap("OnClick_Hall_in0")
tap("OnClick_FrontObStragePanel"); tap("OnClickStorageDoor", 0.8); shot("storage2")
tap("OnClick_Strage2_Frame_Hint"); shot("kairo_steps"); back()
tap("OnClick_Strage2_HandBox"); shot("glovebox"); back()
tap("OnClick_Strage2_KairoBox"); shot("kairo")
for k in ANSWERS["Hall_Strage2_KairoBox"]:
    tap("Strage2_Kairo_Key" + k, 0.7)
c("wait 1.5"); shot("kairo_lit"); c("wait 3"); shot("storage2_safe_open")
tap("OnClick_Strage2_Frame_ItemBox"); shot("safe2"); pick("Card"); back()
back(2)  # hall step 1, hall step 0
tap("OnClick_Hall_Side"); tap("Storage_Controll_Button0", 0.5); back(); tap("OnClick_Hall_in0")
tap("OnClick_FrontObStragePanel"); tap("OnClickStorageDoor", 0.8)
tap("OnClick_Strage1_LaboDoor"); select("Card"); tap("OnClickUse_Item_Card", 1.5); used(); shot("card_used")
tap("OnClickLaboDoorOpen", 0.3); shot("labodoor_opening"); c("wait 1"); shot("labo0")
for k in range(3):
    tap("ArrowRight", 0.5)
    shot(f"labo{k + 1}")
tap("ArrowRight", 0.6)
tap("OnClick_LaboRoom_LiquidBox"); shot("liquidbox"); back()
tap("ArrowRight", 0.5)
tap("OnClick_LaboRoomDesk"); shot("desk"); tap("OnClick_LaboRoomHint"); shot("monitor"); back()
tap("OnClick_LaboRoomChair"); shot("chair"); tap("OnClick_LaboRoomChairHint"); shot("chair_note"); back(2)
tap("OnClick_LaboRoomCube"); shot("cube"); pick("Cube"); back(2)
tap("ArrowRight", 0.5)
tap("OnClick_LaboRoomHintNum"); shot("hintnum"); tap("OnClick_LaboRoomHintNumRedButton", 0.6); shot("hintnum_red")
tap("OnClick_LaboRoomChair_Panel2"); shot("chair_from_panel2"); back(2)
tap("ArrowRight", 0.5); tap("ArrowRight", 0.5)
tap("OnClick_LaboRoomGogglePoster"); shot("goggle_poster"); back()
tap("OnClick_LaboRoomBed"); shot("bed"); tap("OnClick_LaboRoomBedSub"); shot("bed_cabinet"); tap("OnClick_LaboRoomBedMystery"); shot("bed_lock")
for k, v in enumerate(ANSWERS["Labo_Bed4Number"]):
    for _ in range(int(v)):
        tap(f"Labo_Bed4Number{k}", 0.25)
tap("Labo_Bed4Number_GreenButton", 3); shot("bed_open"); pick("Hand"); back(2)
combine_into("Goggle", "Hand")
tap("OnClick_LaboRoomGogglePoster"); select("Goggle"); tap("Img_OnClick_Use_Goggle_GogglePoster", 1.2); shot("poster_ar")
call("ItemManager", "OnClickARButton", "Close", 0.5); back()
tap("ArrowLeft", 0.5); tap("ArrowLeft", 0.5)
tap("OnClick_LaboRoomDesk"); tap("OnClick_LaboRoomHint"); tap("Img_OnClick_Use_Goggle_LaboRoomHint", 1.2); shot("monitor_ar")
call("ItemManager", "OnClickARButton", "Close", 0.5); back(2)
tap("ArrowLeft", 0.5)
tap("OnClick_LaboRoomBackHall", 1.5); shot("back_in_hall")
back(2)
tap("OnClick_Hall_in0"); tap("OnClick_Hall_in1"); tap("OnClick_MapPoster"); tap("Img_OnClick_Use_Goggle_Map", 4.5); shot("map_ar")
call("ItemManager", "OnClickARButton", "Close", 0.5); back(); back(2)
tap("OnClick_Hall_Side"); tap("Storage_Controll_Button1", 0.5); back(); tap("OnClick_Hall_in0")
tap("OnClick_FrontObStragePanel"); tap("OnClickStorageDoor", 0.8)
tap("OnClick_Strage2_HandBox"); tap("Strage2_3Number_UseGoggle", 1.2); shot("hatch_ar")
for k, v in enumerate(ANSWERS["Hall_Strage2_3Number"]):
    for _ in range(int(v)):
        call("SolveManager", "OnClick_Button_Strage2_3Number", k, 0.3)
call("SolveManager", "OnClick_GreenButton_Strage2_3Number", None, 1.0); shot("hatch_clear"); c("wait 3"); shot("hatch_open")
pick("Photo"); back()
back(2)
tap("OnClick_Hall_Side"); tap("Storage_Controll_Button0", 0.5); back(); tap("OnClick_Hall_in0")
tap("OnClick_FrontObStragePanel"); tap("OnClickStorageDoor", 0.8)
tap("OnClick_Strage1_LaboDoor"); tap("OnClickLaboDoorOpen", 1.5)
tap("OnClick_LaboRoom_LiquidBox")
for k in ANSWERS["Labo_LiquidBox"]:
    tap("LiquidBox_Button" + k, 0.4)
c("wait 1"); shot("liquid_clear"); c("wait 2.5"); shot("liquid_open"); pick("Liquid"); back()
combine_into("Gun", "Liquid", 2.5)
open_view("Gun"); call("ItemManager", "OnClickLargeItem", "Gun", 4); call("ItemManager", "OnCloseItem", None, 0.8); used()
tap("OnClick_LaboRoomBackHall", 1.5); back(2); tap("OnClick_Hall_in0"); tap("OnClick_Hall_in1")
tap("OnClick_ExitHall"); tap("OnClick_ExitDoor_Approach", 0.5); shot("exit_door"); pick("PlugOrange")
tap("OnClick_ExitDoorPanel"); shot("exit_panel"); back(3)
back(3)
shot("tank_door_again"); back()
tap("OnClick_Panel3_WhiteBox"); select("Goggle"); tap("Img_OnClick_Use_GoggleWhiteBox", 1.2); shot("whitebox_ar")
for k in ANSWERS["TankRoomWhiteBox"]:
    call("SolveManager", "OnClick_Button_TankRoomWhiteBox", k, 0.3)
c("wait 2"); shot("whitebox_clear"); c("wait 4"); shot("whitebox_open"); pick("InPlug"); back()
combine_into("PlugOrange", "InPlug", 3.5)
tap("OnClick_Panel3_DoorPanel_Large"); tap("OnClick_TankRoomDoor", 1.2)
tap("OnClick_Hall_Side"); select("PlugOrange"); tap("OnClickUse_Item_PlugOrange", 2); used(); tap("Storage_Controll_Button2", 0.5)
shot("controller_all"); back(); tap("OnClick_Hall_in0")
tap("OnClick_FrontObStragePanel"); tap("OnClickStorageDoor", 0.8); shot("storage3")
tap("OnClick_Strage3_Box"); shot("box3")
for k in counter_taps([int(v) for v in ANSWERS["Hall_Strage3_Box"]]):
    tap("Strage3_Box_Button" + k, 0.5)
c("wait 1"); shot("box3_clear"); c("wait 1.5"); shot("box3_open"); pick("Key"); back()
open_view("Cube"); shot("cube_view")
call("ItemManager", "OnClickLargeItem", "Cube_3rdTop", 0.6); shot("cube_top")
select("Goggle"); tap("OnClick_Use_Goggle_CubeTop", 1.2); shot("cubetop_ar")
for k in ANSWERS["Item_CubeTop"]:
    call("SolveManager", "OnClick_Button_CubeTop", k, 0.3)
c("wait 6"); shot("cubetop_open")
select("Key"); call("ItemManager", "OnClickLargeItem", "KeyHole", 4.5); shot("cube_key")
call("ItemManager", "OnClickLargeItem", "Cube_3rdTop", 0.6); shot("cube_open")
tap("Field_Item_Module", 3); tap("ItemCloseButton", 0.8); used(); shot("module")
combine_into("Goggle", "Module", 6)
back(2)
tap("OnClick_Hall_in0"); tap("OnClick_Hall_in1"); tap("OnClick_ExitHall"); tap("OnClick_ExitDoor_Approach", 0.5)
tap("OnClick_ExitDoorPanel"); select("Goggle"); tap("Img_OnClick_Use_Goggle_ExitDoorPanel", 1.2); shot("exitpanel_ar")
call("ItemManager", "OnClickElevatorButton", None, 3.2); shot("exit_opening"); c("wait 1"); shot("exit_open"); c("wait 1.2"); shot("exit_zoom")
c("wait 30"); shot("end")
print("\n".join(L))
