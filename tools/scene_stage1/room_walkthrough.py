#!/usr/bin/env python3
"""Prints a harness script that plays through the apartment room of Stage 1 on its own
views: it looks around with `reach` like a player, turns every wheel, key and slider to
its answer, picks up every item lying in the room and uses the room's items on their
spots, taking screenshots of the opened states when asked. It stops short of what needs
the item views (the can, the devices, the book), so it steps into the toilet directly.

Every tap goes through the scene's own buttons, so a misplaced, covered or misnamed
spot fails the script at the line that needs it.

    python3 tools/scene_stage1/room_walkthrough.py [--shots DIR] > /tmp/room.txt
    build/apps/deguchi/deguchi --headless --script /tmp/room.txt --start-scene Stage1 \\
        --data-dir /tmp/room-data    # a fresh data folder: the walk starts from nothing
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from content_lib import play  # noqa: E402

ANSWERS = {
    "Desk_Left_Hikidashi_4Lock": "4503",
    "Desk_RightHikidashi3_3Lock": "742",
    "Shelf_Hikidashi3_6Lock": "536124",
    "Desk_RightHikidashi2_5Lock": "36152",
}


class Walk(play.Script):
    def __init__(self, shots):
        super().__init__()
        self.shots = shots

    def shot(self, name):
        if self.shots:
            self.screenshot("%s/%s.png" % (self.shots, name))

    def wheels(self, puzzle, answer=None, part="%s_Button%d"):
        super().wheels(puzzle, answer or ANSWERS[puzzle], part, 0.25)

    def pick(self, item, wait=4.5):
        self.add("reach Field_Item_" + item)
        self.tap("Field_Item_" + item, wait)
        self.add("call ItemManager OnCloseItem", "wait 0.5")

    def use(self, item, spot=None, wait=3):
        spot = spot or "OnClickUse_Item_" + item
        self.add("reach " + spot, "call ItemManager OnClickItemBox_Item " + item, "wait 0.2")
        self.tap(spot, wait)


def walk(w):
    w.add("wait 6")  # the stage title of a first visit
    w.add("reach OnClickMessage_Panel1_Clock")
    w.tap("OnClickMessage_Panel1_Clock")
    w.add("expect ItemTextContent text 時計は止まっている")

    # Desk: left drawer, then drawer 3 and its small box.
    w.add("reach Desk_Left_Hikidashi_4Lock_Button0")
    w.wheels("Desk_Left_Hikidashi_4Lock")
    w.add("wait 3", "expect Panel3_LeftHikidashi_Open visible true")
    w.pick("Bar")
    w.pick("HintPaper4")
    w.add("reach Desk_RightHikidashi3_3Lock_Button0")
    w.wheels("Desk_RightHikidashi3_3Lock")
    w.add("wait 3")
    w.use("Bar")
    w.add("expect Hikidashi3_Open_AddBar_Open visible true")
    w.pick("GageBar")

    # Chest drawer 3, the glass cabinet, the gauge.
    w.add("reach Shelf_Hikidashi3_6Lock_Button0")
    w.wheels("Shelf_Hikidashi3_6Lock")
    w.add("wait 4")
    w.pick("BookShelfKey")
    w.use("BookShelfKey", wait=5)
    w.shot("bookshelf_keydoor_open")
    w.pick("Book")
    w.use("GageBar", wait=1)
    w.add("expect OnClickUse_Item_GageBar visible false", "expect Panel3_BookShelf_Gagebar4 alpha 1")
    w.wheels("BookShelf_Gage", "43125", part="%s_Button_Images[%d]")
    w.add("wait 5")
    w.pick("Bird")

    # Chest drawer 1: the keypad.
    w.add("reach Shelf_Hikidashi1_NumPad_Key7")
    for key in "7315902E":
        w.tap("Shelf_Hikidashi1_NumPad_Key" + key)
    w.add("wait 5")
    w.pick("Battery")

    # The fridge: the bird opens the lower door; both doors open and shut.
    w.use("Bird")
    w.add("expect Panel2_Freezer_UnderOpen visible true", "expect OnClickFreezer_BirdLock visible false")
    w.shot("freezer_lower_open")
    w.pick("Can")
    w.tap("OnClick_Freezer_TopDoor")
    w.add("expect Panel2_Freezer_TopOpen visible true")
    w.tap("OnClickItemBox_Panel2_Freezer_UnderDoorOpen")
    w.add("expect Panel2_Freezer_UnderOpen visible false")
    w.tap("OnClick_Freezer_TopDoor")
    w.add("expect Panel2_Freezer_TopOpen visible false")
    for scrap in ("HintPaper2", "HintPaper3", "HintPaper"):
        w.pick(scrap)

    # Desk drawer 2, the golden disks, chest drawer 2, the desk box.
    w.add("reach Desk_RightHikidashi2_5Lock_Button0")
    w.wheels("Desk_RightHikidashi2_5Lock")
    w.add("wait 3")
    w.pick("Cable")
    w.add("reach BookShelf_Goldendisk_Button_Images[0]")
    for disk, turns in enumerate([2, 5, 7, 4]):
        for _ in range(turns):
            w.tap("BookShelf_Goldendisk_Button_Images[%d]" % disk, 0.6)
    w.tap("BookShelf_Goldendisk_Button_Images[4]", 5)
    w.add("expect GoldenDisk_ItemCover visible false")
    w.shot("golden_disks_open")
    w.pick("Smartfon")
    w.add("reach Shelf_Hikidashi2_ReafLock_Button0")
    for leaf in "03120231":
        w.tap("Shelf_Hikidashi2_ReafLock_Button" + leaf)
    w.add("wait 3")
    w.pick("Cross")
    w.use("Cross", wait=2.5)
    w.add("expect Panel3_Desk_2Lock_ButtonGuard visible false", "expect Panel3_Desk_2Lock_LeftButton pos 20 113.2")
    for step in "0010110":
        w.tap("Panel3_Desk_OnClick_2Lock_%sButton" % ("Left" if step == "0" else "Right"), 0.4)
    w.add("wait 3")
    w.pick("CanOpner")
    w.pick("ToiletKey2")
    w.pick("OneTimePass")

    # The board behind the bookshelf's lower right door.
    for scrap in ("HintPaper", "HintPaper2", "HintPaper3", "HintPaper4"):
        w.use(scrap, wait=1.5)
        w.add("expect ItemBook_%s alpha 1" % scrap)
    w.shot("board_full")

    # The corridor: a toilet key, the exit plate, the knob.
    w.use("ToiletKey2", wait=4)
    w.add("expect ItemBook_Use_ToiletLock2 pos 0 21.3")
    w.add("reach OnClickUse_Item_ExitKey")
    w.tap("OnClickUse_Item_ExitKey")
    w.add("expect ItemTextContent text 十字の鍵穴のようだ")
    w.add("reach OnClick_Panel2_Toilet_DoorNobbRock")
    w.tap("OnClick_Panel2_Toilet_DoorNobbRock")
    w.add("expect ItemTextContent text 開かない")
    # The red key and the device's code need the item views: step in directly.
    w.add("call PanelParent OnClickObjectETC Panel2_Toilet_in", "wait 3")
    w.shot("toilet")
    w.tap("OnClick_Panel2_Rouka_Toilet_EndCorner", 0.5)
    w.tap("Field_Item_Knife", 4.5)
    w.add("call ItemManager OnCloseItem", "wait 0.5")
    w.add("reach OnClickUse_Item_BookHideKey")
    w.tap("OnClickUse_Item_BookHideKey")
    w.add("expect ItemTextContent text 鍵穴がある")
    w.add("reach OnClick_Battery_Window")
    # Last: the knob sends the player back to the opening story.
    w.add("reach OnClick_Panel2_Exit_DoorNobb")
    w.tap("OnClick_Panel2_Exit_DoorNobb", 3.5)
    w.shot("exit_door_open")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--shots", help="folder for screenshots of the opened states")
    w = Walk(parser.parse_args().shots)
    walk(w)
    sys.stdout.write(w.script())


if __name__ == "__main__":
    main()
