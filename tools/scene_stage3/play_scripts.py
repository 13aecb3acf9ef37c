#!/usr/bin/env python3
"""Writes the harness scripts that play Stage 3, the island, the way a player does it: every
item and puzzle in the order of the hint pages, from the beacon under the stone through the
palm tree's boxes, the building's doors, the boat's arrival, the roof and the harpoon shot
to the last box, the boat's start-up and the ending with its button back to the title. One
play order (walk) makes:

  tests/walkthrough/stage3_relaunch.script  Stage 1 and Stage 2 played through, then Stage 3
                                            with the game killed and launched again at many
                                            points (with the beacon taken, after the coin's
                                            first use, with the beacon's battery in, after the
                                            boat has come, with the scope mounted, after the
                                            harpoon shot, in the middle of the boat's
                                            start-up); after each launch
                                            the island goes on from the saved state and the
                                            play still reaches the ending
  tests/scripts/stage3/screenshots.script   Stage 1 and Stage 2 played through, then Stage 3
                                            with a screenshot of every wall, close-up, item
                                            view, the rock through the scope, the harpoon's
                                            aim, the boat's arrival, its panel and the ending

The plain walkthrough (the saved keys checked along the way) is Stage 3's part of the whole
game's script, tests/walkthrough/game.script, which tools/scene_game/play_game.py writes with
walk().

Change the play here and run the script again rather than editing the scripts by hand:

    python3 tools/scene_stage3/play_scripts.py          # writes both
    python3 tools/scene_stage3/play_scripts.py --check  # fails when one is out of date

A launch after Stage 2's clear tells the shorter story and opens Stage 1; its menu leads
back to the title, and Continue opens the island on wall 0. The play walks with `reach`
everywhere on the island except onto the roof, which is climbed with plain taps (the climb
fades the screen, so its view comes only after a second).
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from content_lib import play  # noqa: E402
from scene_game import play_game  # noqa: E402
from scene_stage2 import play_scripts as stage2_play  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUTPUTS = {
    "relaunch": "tests/walkthrough/stage3_relaunch.script",
    "screenshots": "tests/scripts/stage3/screenshots.script",
}

# What the item view shows as an item's name when it is picked up ("" for the nameless ones).
NAMES = {
    "Beacon": "何かの装置", "Stone": "石ころ", "Bulb": "バルブ", "GreenJewel": "緑色の宝石",
    "ScopePart": "接眼レンズ", "Hashigo": "はしご", "BoatKey": "鍵", "FuleCan": "燃料缶",
    "GPSCard": '"GPS Map カード"', "Scope": "単眼鏡", "Harpoon": "ハープーン銃", "Coin": "コイン",
    "WoodBox": '""', "Battery": '""', "Arrow": '""', "BoxKey": '""',
}

AFTER_RELAUNCH = stage2_play.BACK_TO_TITLE + [
    "expect-scene Stage3", "wait 1", "expect ArrowRight visible true", "expect PanelParent pos 0 0",
    "expect TitleLoog alpha 0"]

SLOTS_PER_PAGE = 5
PAGES = 2

HEADERS = {
    "walkthrough": [
        "Stage 3, the island, played from the moment it loads after Stage 2's clear screen: the",
        "beacon under the stone, the palm tree's boxes and the scope, the building's doors and",
        "pipe, the beacon's call and the boat's arrival, the pier box, the coin used twice, the",
        "ladder and the roof, the harpoon loaded, aimed and fired, the last box, the boat's",
        "start-up and the ending; its title button leaves an empty store and a title without",
        "Continue. The saved keys are checked after every puzzle, pick-up and use.",
    ],
    "relaunch": [
        "Stage 1 and Stage 2 played through from an empty data folder, then Stage 3 with the game",
        "killed and launched again at many points: with the beacon taken, after the coin's first",
        "use, with the beacon's battery in, after the boat has come, with the scope mounted on the",
        "harpoon, after the harpoon shot and in the middle of the boat's start-up. A launch tells",
        "the shorter story and opens Stage 1; its menu goes back to the title, and Continue opens",
        "the island on wall 0, where everything saved must be as it was. The play still reaches",
        "the ending.",
    ],
    "screenshots": [
        "Stage 1 and Stage 2 played through from an empty data folder, then screenshots of Stage 3",
        "for a look: the four walls and every close-up, closed on a first round and opened along",
        "the play, every item as it is picked up and the item views that change, the fish under",
        "the pier and the birds over the roof, the rock through the scope, the boat's arrival,",
        "the roof, the harpoon's aim and shot, the boat's panel, the departure and the ending.",
    ],
}


class Play(play.Play):
    """Stage 3's play: its saved keys and items, the way back after a relaunch, and the item
    box as the game keeps it: entries in pick-up order, a new item in the first free slot of
    two pages of five (the box turns to the new item's page), a used item's slot emptied, and
    the selection, which a page turn or a relaunch clears, so that a tap on the item box
    selects and never opens a view by mistake."""

    def __init__(self, mode):
        super().__init__(mode, "Save_Stage3_", NAMES, after_relaunch=AFTER_RELAUNCH)
        self.entries = []
        self.slots = [None] * (SLOTS_PER_PAGE * PAGES)
        self.page_shown = 0
        self.selected = None

    def entry(self, item):
        return self.entries.index(item)

    def relaunch(self, what="", *checks):
        super().relaunch(what, *checks)
        if self.relaunching:
            self.page_shown = 0
            self.selected = None

    def pick(self, item, spot=None):
        """Takes an item; `spot` is the tap area when it is not the item's own Field_Item_."""
        entry = len(self.entries)
        slot = self.slots.index(None)
        spot = spot or "Field_Item_" + item
        self.reach(spot)
        self.add("tap " + spot, "wait 1", "expect ItemTextContent text " + self.item_names[item])
        self.shot("item_" + item)
        self.add("tap ItemCloseButton", "wait 0.3")
        self.entries.append(item)
        self.slots[slot] = item
        self.page_shown = slot // SLOTS_PER_PAGE
        self.expect_store("%sarrayItem_%d" % (self.save, entry), item)
        self.expect_store("%sarrayItemFlg_%d" % (self.save, entry), 1)
        self.expect_store("%sarrayItemBox_%d" % (self.save, slot), item)

    def show_page_of(self, item):
        page = self.slots.index(item) // SLOTS_PER_PAGE
        if page != self.page_shown:
            self.page()
            self.page_shown = page
            self.selected = None

    def select(self, item):
        self.show_page_of(item)
        if self.selected != item:
            super().select(item)
        self.selected = item

    def view(self, item):
        """Shows an item large (the item is no longer selected while it is viewed)."""
        self.select(item)
        self.tap("Image_Box_" + item, 0.5)
        self.selected = None

    def used(self, *items):
        for item in items:
            entry, slot = self.entry(item), self.slots.index(item)
            self.expect_store("%sarrayItemFlg_%d" % (self.save, entry), 3)
            self.expect_store("%sarrayItemBox_%d" % (self.save, slot), '""')
            self.slots[slot] = None
            if self.selected == item:
                self.selected = None

    def solved(self, puzzle):
        self.expect_store("%sEvent_Clearflg_%s" % (self.save, puzzle), 1)

    def message(self, text):
        self.add("expect ItemTextContent text " + text)


def moves(p, sequence, buttons, wait):
    """Enters a sequence on a puzzle that judges its last moves: `buttons` maps each symbol
    of `sequence` to the tap area that enters it."""
    for symbol in sequence:
        p.tap(buttons[symbol], wait)


# ---- the play ---------------------------------------------------------------------------

def start(p):
    if p.mode == "walkthrough":
        p.comment("\n".join(HEADERS["walkthrough"]))
    p.comment("Stage 3 loads: the stage title keeps the arrows, the menu and the item box hidden for\n"
              "its first 4 seconds.")
    p.add("expect-scene Stage3", "expect ArrowRight visible false",
          "wait 4.1", "expect ArrowRight visible true",
          "expect-store Save_Stage3_StartStage_Flg 1", "expect PanelParent pos 0 0")


def first_round(p):
    """Screenshots only: the four walls and every close-up open from the start."""
    if not p.shooting:
        return
    p.comment("The island's walls, turning right from wall 0, and the close-ups open from the start.")
    for wall in range(4):
        p.shot("wall%d" % wall)
        p.tap("ArrowRight", 0.5)
    p.add("expect PanelParent pos 0 0")
    for spot, name in [
        ("OnClick_Panel0_Stone", "cu_big_stone"),
        ("OnClick_Panel1_Yashinoki", "cu_palm"),
        ("OnClick_Panel1_Yashinoki_Upper", "cu_palm_crown"),
        ("OnClick_Panel1_Box1", "cu_palm_lower_box"),
        ("OnClick_Panel1_Box2", "cu_palm_upper_box"),
        ("OnClick_Panel1_Sanbashi", "cu_pier"),
        ("OnClick_Panel1_Sanbashi_1", "cu_pier_end"),
        ("OnClick_Panel1_SanbashiBox", "cu_pier_box"),
        ("OnClick_Panel2_Left", "cu_left_door_side"),
        ("OnClick_Panel2_DoorLeft", "cu_left_door_panel"),
        ("OnClick_Panel2_DoorLeftUnder", "cu_left_door_gap"),
        ("OnClick_Panel2_Stone2", "cu_round_stone"),
        ("OnClick_Panel2_Center", "cu_pipes_side"),
        ("OnClick_Panel2_Pipe", "cu_pipe_box"),
        ("OnClick_Panel2_Box3", "cu_wall_box"),
        ("OnClick_Panel2_Right", "cu_right_door_side"),
        ("OnClick_Panel2_DoorRight", "cu_tile_door"),
        ("OnClick_Panel2_DoorUnder", "cu_iron_box"),
        ("OnClick_Panel2_Right_Hint", "cu_water_plate"),
    ]:
        p.visit(spot, name)
    p.comment("The spots that only describe.")
    for spot, text in [
        ("OnClickMessage_Panel0_Jungle", "ジャングルは深くて進めない"),
        ("OnClickMessage_Panel3_Sea", "海がどこまでも続いている"),
        ("OnClickMessage_Panel2_Roof", "屋根の上に何かありそうだ。高くて手が届かない"),
        ("OnClickMessage_Panel1_Bollard", "ボートをつなぐ杭だ"),
        ("OnClickMessage_Panel2_DoorLeftUnder", "すき間の奥に、長い物が見える"),
    ]:
        p.look(spot, 0.3)
        p.message(text)
    p.shot("message_line")
    p.comment("The far rock without the scope.")
    p.look("OnClick_Panel3_FarRock", 0.3)
    p.message("遠くてよく見えない")


def beacon_wood_box_stone(p):
    p.comment("Beacon: the loose stone before the big one slides aside onto a hollow with the beacon.")
    p.look("OnClick_Panel0_StoneObject", 0.6)
    p.expect("Field_Item_Beacon", "visible", "true")
    p.expect("Field_Item_Stone", "pos", 64.5, -180)
    p.shot("cu_big_stone_slid")
    p.wide_shot("OnClick_Panel0_Stone", "wall0_stone_slid")
    p.pick("Beacon")
    p.relaunch("with the beacon taken: the loose stone stays slid aside over an empty hollow",
               "reach OnClick_Panel0_StoneItemStone", "expect Field_Item_Stone pos 64.5 -180",
               "expect Field_Item_Beacon visible false", "expect OnClick_Panel0_StoneObject visible false")

    p.comment("WoodBox: the round stone at the left door's foot, nudged as the carving above it shows,\n"
              "up, right, up, left, down, left.")
    p.reach("ObjOnClick_Stone_Button1")
    moves(p, "010323", {str(n): "ObjOnClick_Stone_Button%d" % (n + 1) for n in range(4)}, 0.5)
    p.add("wait 2.2")
    p.solved("Stone")
    p.expect("ObjectStone", "pos", -133, -260)
    p.expect("ObjOnClick_Stone_Button1", "visible", "false")
    p.shot("cu_round_stone_moved")
    p.pick("WoodBox")

    p.comment("Stone: the slid stone can now be taken.")
    p.pick("Stone", "OnClick_Panel0_StoneItemStone")
    p.expect("Field_Item_Stone", "visible", "false")


def scope(p):
    p.comment("Scope: the carving on the trunk gives the sliders' places: ● 2nd, ▲ 3rd, ■ 1st, ★ 4th.")
    p.look("OnClick_Panel1_Box1_Hint")
    p.shot("cu_palm_carving")
    p.reach("OnClick_Yashinoki_Box1_Row[0]")
    for row, taps_needed in enumerate("1203"):
        for _ in range(int(taps_needed)):
            p.tap("OnClick_Yashinoki_Box1_Row[%d]" % row, 0.4)
    p.expect("Yashinoki_Box1_Button[3]", "pos", 169, -73)
    p.shot("cu_palm_lower_box_set")
    p.tap("Yashinoki_Box1_Button_Hantei", 2)
    p.solved("Yashinoki_Box1")
    p.expect("Yashinoki_Box1_Panel_Open", "visible", "true")
    p.shot("cu_palm_lower_box_open")
    p.pick("Scope")
    p.comment("Unassembled, the scope lacks a part.")
    p.view("Scope")
    p.tap("Image_Large_Scope_Omote", 0.3)
    p.message("部品が足りないようだ")
    p.shot("item_scope_part_missing")
    p.tap("ItemCloseButton")


def scope_part(p):
    p.comment("UseScopePart: the stone thrown at the palm's crown brings a coconut down; split at the\n"
              "foot, it shows the tallies 4 1 6 for the upper box's dials.")
    p.use("Stone", wait=2.5)
    p.used("Stone")
    p.expect("Yashi_FallenYashinomi", "pos", -27, -598)
    p.expect("Ground_Yashinomi", "visible", "true")
    p.shot("cu_palm_crown_after_throw")
    p.tap("ArrowBack", 0.5)
    p.shot("cu_palm_coconut")
    p.reach("Yashinoki_Box2_Button[0]")
    for dial, value in enumerate("416"):
        for _ in range(int(value)):
            p.tap("Yashinoki_Box2_Button[%d]" % dial, 0.3)
    p.shot("cu_palm_upper_box_set")
    p.tap("Yashinoki_Box2_Button_Hantei", 2)
    p.solved("Yashinoki_Box2")
    p.expect("Yashinoki_Box2_Panel_Open", "alpha", 1)
    p.shot("cu_palm_upper_box_open")
    p.wide_shot("OnClick_Panel1_Yashinoki", "wall1_palm_boxes_open")
    p.pick("ScopePart")
    p.comment("The eyepiece into the scope's view.")
    p.view("Scope")
    p.select("ScopePart")
    p.tap("Image_Large_Scope_Omote", 1)
    p.used("ScopePart")
    p.message("単眼鏡が使えるようになった")
    p.shot("item_scope_assembled")
    p.tap("ItemCloseButton")


def bulb(p):
    p.comment("Bulb: the assembled scope on the far rock shows the box's painted symbols, ▲ ↙ ● ↘ ■ ←\n"
              "★ ↗; the wall box's knobs take 3, 5, 2 and 7 eighth turns.")
    p.use("Scope", "OnClick_Panel3_FarRock", wait=0.5)
    p.expect("Rock_Onthe_Sea", "visible", "true")
    p.expect("ArrowRight", "visible", "false")
    p.shot("scope_far_rock")
    p.tap("ScopeClose", 0.5)
    p.expect("Rock_Onthe_Sea", "visible", "false")
    p.expect("ArrowRight", "visible", "true")
    p.reach("Door_Box3_Button[0]")
    for knob, turns in enumerate("3527"):
        for _ in range(int(turns)):
            p.tap("Door_Box3_Button[%d]" % knob, 0.25)
    p.expect("Door_Box3_Button[3]", "rot", 315)
    p.shot("cu_wall_box_set")
    p.tap("Door_Box3_Button_Hantei", 2)
    p.solved("Box3")
    p.expect("Box3_Base_Open", "alpha", 1)
    p.shot("cu_wall_box_open")
    p.pick("Bulb")


def green_jewel(p):
    p.comment("GreenJewel: the valve onto the pipe's stem; the rusty plate's order, lever up, valve,\n"
              "lever up, lever down, lever down, valve.")
    p.use("Bulb", wait=0.5)
    p.used("Bulb")
    p.expect("Panel2_Pipe_Bulb", "visible", "true")
    p.shot("cu_pipe_box_valve")
    moves(p, "020112", {"0": "OnClick_Door_Pipe_Upper", "1": "OnClick_Door_Pipe_Lower", "2": "Door_Pipe_Button[1]"},
          0.45)
    p.add("wait 2")
    p.solved("DoorPipe")
    p.expect("Door_Pipe_Open", "alpha", 1)
    p.shot("cu_pipe_box_open")
    p.pick("GreenJewel")


def beacon_call(p):
    p.comment("UseBeacon: the jewel into the wood box's hollow opens it; taking the battery uses the\n"
              "box up.")
    p.view("WoodBox")
    p.shot("item_wood_box")
    p.select("GreenJewel")
    p.tap("OnClickUse_Item_GreenJewel", 2.5)
    p.used("GreenJewel")
    p.expect("Box_Futa_Open", "visible", "true")
    p.shot("item_wood_box_open")
    p.pick("Battery")
    p.used("WoodBox")
    p.comment("The beacon's back: its lid opens on an empty compartment; the battery goes in, the view\n"
              "turns to the front and the red lamp lights.")
    p.view("Beacon")
    p.shot("item_beacon_front")
    p.tap("Image_Large_Beacon_RedButton", 0.5)
    p.message("ボタンを押しても反応は無い")
    p.tap("Image_Large_Beacon_TurnArrow", 0.3)
    p.expect("Image_Large_Beacon_Ura", "visible", "true")
    p.tap("OnClick_Beacon_Battery", 0.3)
    p.message("電池が入っていない")
    p.shot("item_beacon_back_open")
    p.select("Battery")
    p.tap("OnClick_Beacon_Battery", 5)
    p.used("Battery")
    p.expect("Image_Large_Beacon_Omote", "visible", "true")
    p.expect("Image_Large_Beacon_RedLamp", "alpha", 1)
    p.shot("item_beacon_lit")
    p.tap("ItemCloseButton")
    p.relaunch("with the beacon's battery in: its red lamp is lit, the boat has not come",
               "expect-store Save_Stage3_arrayItemFlg_%d 3" % p.entry("Battery"),
               "expect-store Save_Stage3_arrayItemFlg_%d 3" % p.entry("WoodBox"),
               "expect Image_Large_Beacon_RedLamp alpha 1",
               "expect Image_Large_Beacon_TurnArrow visible false")
    p.view("Beacon")
    p.comment("The red button calls the boat: the green lamp, then the boat comes to the pier.")
    p.tap("Image_Large_Beacon_RedButton", 2.8)
    p.expect("Image_Large_Beacon_GreenLamp", "alpha", 1)
    p.shot("item_beacon_calling")
    p.add("wait 3.2")
    p.expect("MovieCome_Boat", "visible", "true")
    p.shot("boat_arrival")
    p.add("wait 7")
    p.used("Beacon")
    p.expect("MovieCome_Boat", "visible", "false")
    p.expect("PanelBoat[0]", "visible", "true")
    if p.shooting:
        p.reach("OnClick_Panel1_Sanbashi")
        p.shot("wall1_boat_moored")
    p.relaunch("after the boat has come: it lies at the pier",
               "expect-store Save_Stage3_arrayItemFlg_%d 3" % p.entry("Beacon"),
               "expect PanelBoat[0] visible true", "reach OnCLickBoat_Obj", "expect PanelBoat[2] visible true")


def boat_key(p):
    p.comment("BoatKey: under the pier the four fish show together, then alone: the snapper twice,\n"
              "the ray twice, the needlefish once, the puffer once; the pier box's dials 2 2 1 1.")
    p.look("OnClick_Panel1_Sanbashi_2", 3.7)
    p.expect("Panel1_Fish[0]", "alpha", 0.5)
    p.shot("cu_under_pier_fish_together")
    if p.shooting:
        p.add("wait 2.3")
        p.shot("cu_under_pier_snapper")
    p.reach("Sanbashi_Box_Button[0]")
    for dial, value in enumerate("2211"):
        for _ in range(int(value)):
            p.tap("Sanbashi_Box_Button[%d]" % dial, 0.35)
    p.add("wait 2")
    p.solved("Sanbashi_Box")
    p.expect("Sanbashi_Box_Panel_Open", "alpha", 1)
    p.shot("cu_pier_box_open")
    p.pick("BoatKey")


def boat_round(p):
    """Screenshots only: the boat's close-ups once it has come."""
    if not p.shooting:
        return
    p.comment("The boat and its close-ups.")
    for spot, name in [
        ("OnCLickBoat_Obj", "cu_boat"),
        ("OnClick_Panel1_Boat_Panel", "cu_boat_panel_dark"),
        ("OnClick_FreeMove_ToFuel", "cu_boat_fuel_cap"),
        ("OnClick_Panel1_Boat_Hashigo", "cu_boat_ladder"),
    ]:
        p.visit(spot, name)
    p.look("OnClick_Boat_FuelCap", 0.3)
    p.message("ここから燃料を入れるようだ")
    p.shot("cu_boat_fuel_cap_open")
    p.tap("OnClick_Boat_FuelCap", 0.3)


def coin(p):
    p.comment("Coin: the card on the boat's seat shows which of the door's nine tiles are sunk: the top\n"
              "middle, the whole middle row, the bottom left and right.")
    p.look("OnClick_Panel1_Boat_Hint1")
    p.shot("cu_boat_card")
    p.comment("The engine lid opens at a first tap; a second looks inside: the plate with the order of\n"
              "the start-up.")
    p.look("OnClick_Panel1_BoatFutaObject", 0.3)
    p.expect("Panel1_Boat_Futa_Open", "alpha", 1)
    p.shot("cu_boat_engine_open")
    p.tap("OnClick_Panel1_BoatFutaObject", 0.5)
    p.expect("Panel1_Boat_Hint2", "visible", "true")
    p.shot("cu_boat_engine_plate")
    p.reach("Door_Right_Button[0]")
    for tile, pressed in enumerate("010111101"):
        if pressed == "1":
            p.tap("Door_Right_Button[%d]" % tile, 0.3)
    p.shot("cu_tile_door_set")
    p.tap("Door_Right_Button_Hantei", 2)
    p.solved("Door_Right")
    p.expect("Door_Right_Base", "visible", "false")
    p.shot("cu_tile_door_open")
    p.pick("Coin")


def harpoon(p):
    p.comment("Harpoon: the coin turns out the left door panel's four screws (its first use; the coin\n"
              "stays in the box).")
    p.use("Coin", wait=3.5)
    p.expect_store("Save_Stage3_Panel2_DoorLeft_coin_Flg", 1)
    p.expect_store("Save_Stage3_arrayItemFlg_%d" % p.entry("Coin"), 1)
    p.expect("Panel2_DoorLeft_Panel", "visible", "false")
    p.shot("cu_left_door_panel_off")
    p.relaunch("after the coin's first use: the panel stays off, the coin stays in the box",
               "expect-store Save_Stage3_Panel2_DoorLeft_coin_Flg 1",
               "expect Image_Box_Coin pos %d -612" % [-295, -176, -58, 58, 176][p.slots.index("Coin")],
               "reach Field_Item_Harpoon", "expect Panel2_DoorLeft_Panel visible false")
    p.pick("Harpoon")
    p.comment("The harpoon, empty.")
    p.view("Harpoon")
    p.shot("item_harpoon_empty")
    p.tap("ItemCloseButton")


def ladder(p):
    p.comment("Hashigo: the coin's second use takes the boat ladder's two screws and its clamp out;\n"
              "the coin is used up.")
    p.reach("OnClick_Boat_Coin")
    p.tap("OnClick_Boat_Coin", 0.5)
    p.expect_store("Save_Stage3_Panel1_Boat_Hashigo_coin_Flg", "(missing)")
    p.use("Coin", "OnClick_Boat_Coin", wait=2.2)
    p.used("Coin")
    p.expect_store("Save_Stage3_Panel1_Boat_Hashigo_coin_Flg", 1)
    p.expect("Hashigo_Tomegu", "alpha", 0)
    p.shot("cu_boat_ladder_loose")
    p.pick("Hashigo", "ObjOnClick_Item_get_Hashigo")


def fuel_can_and_arrow(p):
    p.comment("FuleCan: the ladder stands against the building; up it to the roof. The note under the\n"
              "pebble gives the roof box's handle: left, top, right, right, top, left.")
    p.use("Hashigo", "OnClick_Panel2_HashigoPlace", wait=0.5)
    p.used("Hashigo")
    p.expect("Panel2_FieldHashigo_Small", "alpha", 1)
    p.shot("wall2_ladder")
    p.tap("OnClick_Panel2_HashigoPlace", 0.5)
    p.expect("PanelParent", "pos", -1440, -2000)
    p.shot("cu_ladder")
    p.tap("OnClick_Panel2_Roof", 2)
    p.expect("PanelParent", "pos", -1440, -4000)
    p.expect("Panel2_Roof", "visible", "true")
    p.shot("cu_roof")
    p.comment("The birds over the roof: all four together, then the high flyer, the left one, the right\n"
              "one, the low flyer.")
    p.add("wait 3")
    p.expect("Panel2_Bird[2]", "alpha", 0.5)
    p.shot("cu_roof_birds_together")
    p.add("wait 2.5")
    p.shot("cu_roof_bird_high")
    p.tap("OnClick_Panel2_RoofHint", 0.5)
    p.shot("cu_roof_note")
    p.tap("ArrowBack", 0.5)
    moves(p, "012210", {"0": "OnClick_RoofBox_Left", "1": "OnClick_RoofBox_Top", "2": "OnClick_RoofBox_Right"}, 0.4)
    p.add("wait 2")
    p.solved("RoofBox")
    p.expect("RoofBox_Open", "visible", "true")
    p.shot("cu_roof_box_open")
    p.pick("FuleCan")
    p.view("FuleCan")
    p.tap("Image_Large_FuleCan", 0.3)
    p.message("中には燃料が入っている")
    p.tap("ItemCloseButton")

    p.comment("Arrow: in the long box on the roof.")
    p.tap("OnClick_Panel2_ArrowBox", 0.5)
    p.shot("cu_roof_long_box")
    p.pick("Arrow")


def harpoon_shot(p):
    p.comment("UseHarpoon: the scope onto the harpoon's rail, then the arrow into its barrel.")
    p.view("Harpoon")
    p.select("Scope")
    p.tap("Image_Large_Harpoon", 1)
    p.used("Scope")
    p.expect_store("Save_Stage3_Harpoon_Scope", 1)
    p.expect("Harpoon_Attach_Scope", "alpha", 1)
    p.tap("Image_Large_Harpoon", 0.3)
    p.message("使うには矢が必要だ")
    p.shot("item_harpoon_scope")
    p.tap("ItemCloseButton")
    p.comment("Aimed with the scope but no arrow, the harpoon shows no trigger.")
    p.use("Harpoon", "OnClick_Panel3_FarRock", wait=0.5)
    p.expect("Rock_Onthe_Sea", "visible", "true")
    p.expect("Harpoon_TriggerParent", "visible", "false")
    p.message("狙いが定められるようになった")
    p.tap("ScopeClose", 0.5)
    p.relaunch("with the scope mounted: the harpoon keeps it",
               "expect-store Save_Stage3_Harpoon_Scope 1",
               "expect Harpoon_Attach_Scope alpha 1")
    p.view("Harpoon")
    p.select("Arrow")
    p.tap("Image_Large_Harpoon", 1)
    p.used("Arrow")
    p.expect("Harpoon_Attach_Arrow", "alpha", 1)
    p.tap("Image_Large_Harpoon", 0.3)
    p.message("岩の上の箱を引き寄せられるかもしれない")
    p.shot("item_harpoon_loaded")
    p.tap("ItemCloseButton")
    p.comment("Aimed at the far rock, the trigger shows; the shot pulls the rock's box ashore.")
    p.use("Harpoon", "OnClick_Panel3_FarRock", wait=0.5)
    p.expect("ScopeSite", "alpha", 1)
    p.expect("Harpoon_TriggerParent", "visible", "true")
    p.shot("harpoon_aim")
    p.tap("Harpoon_Trigger", 1.5)
    p.expect("Harpoon_Arrow", "alpha", 1)
    p.shot("harpoon_hit")
    p.add("wait 3")
    p.used("Harpoon")
    p.expect("Rock_Onthe_Sea", "visible", "false")
    p.expect("Img_FieldLastBox", "visible", "true")
    p.shot("wall3_box_ashore")
    p.relaunch("after the harpoon shot: the box lies ashore, the rock stands bare",
               "expect-store Save_Stage3_arrayItemFlg_%d 3" % p.entry("Harpoon"),
               "expect Img_FieldLastBox visible true", "expect Img_FieldLastBox_tmp visible true")


def last_box(p):
    p.comment("OpenBox: the lid slides off the box's window; its panel moves like the birds: high, left,\n"
              "right, low, high, right, low.")
    p.look("OnClick_Panel3_LastBox")
    p.shot("cu_last_box")
    p.tap("OnClick_Lastbox_Futa", 0.5)
    p.expect("Lastbox_Futa", "pos", 101.1, 59.2)
    p.shot("cu_last_box_lid_slid")
    p.tap("OnClick_Panel3_LastBoxPanel", 0.5)
    p.shot("cu_last_box_panel")
    moves(p, "0231031", {str(n): "LastBox_Button[%d]" % n for n in range(4)}, 0.45)
    p.add("wait 3")
    p.solved("HarpoonLastBox")
    p.expect("PanelParent", "pos", -2160, -2000)
    p.expect("LastBox_Open", "visible", "true")
    p.shot("cu_last_box_open")

    p.comment("BoxKey: inside the box; then the box is empty.")
    p.pick("BoxKey")
    p.tap("OnClick_LastBox_Inside", 0.3)
    p.message("箱の中は空だ")

    p.comment("GPSCard: the box key opens the iron box under the right door.")
    p.use("BoxKey", wait=4)
    p.used("BoxKey")
    p.expect("Panel2_BoxKey_Open", "alpha", 1)
    p.shot("cu_iron_box_open")
    p.pick("GPSCard")


def boat_start(p):
    p.comment("ActiveBoat: the key in the boat's switch lights its panel; the fuel and the map card\n"
              "before the key are refused.")
    p.reach("OnClickUse_Item_GPSCard")
    p.select("GPSCard")
    p.tap("OnClickUse_Item_GPSCard", 0.3)
    p.message("まだ他にやることがある")
    p.use("BoatKey", wait=3.5)
    p.used("BoatKey")
    p.expect("Boat_Panel[1]", "scale", 1, 1)
    p.expect("Text_Massage1_Red", "visible", "true")
    p.shot("cu_boat_panel_on")
    p.comment("The fuel: over to the fuel cap, the can in; the panel's fuel lamp turns green.")
    p.tap("OnClick_FreeMove_ToFuel", 0.5)
    p.select("FuleCan")
    p.tap("OnClick_Boat_FuelCap", 6)
    p.expect("Text_Massage1_Green", "visible", "true")
    p.shot("cu_boat_fuel_panel_green")
    p.add("wait 3")
    p.used("FuleCan")
    p.expect("Panel1_Boat_Fuel", "visible", "true")
    p.relaunch("in the middle of the boat's start-up: key and fuel in, the map card still in the box",
               "expect-store Save_Stage3_arrayItemFlg_%d 3" % p.entry("FuleCan"),
               "expect-store Save_Stage3_ClearFlg (missing)", "reach OnClickUse_Item_GPSCard",
               "expect Text_Massage1_Green visible true", "expect Text_Massage2_Red visible true",
               "expect Boat_Key rot 180", "expect OnClick_Boat_StartButton visible false")
    if p.relaunching:
        p.reach("OnClickUse_Item_GPSCard")
    else:
        p.tap("OnClick_FreeMove_ToPanel", 0.5)
    p.comment("The map card: the start button lights.")
    p.select("GPSCard")
    p.tap("OnClickUse_Item_GPSCard", 4)
    p.used("GPSCard")
    p.expect("Text_Massage2_Green", "visible", "true")
    p.expect("OnClick_Boat_StartButton", "visible", "true")
    p.shot("cu_boat_panel_ready")


def ending(p):
    p.comment("The start button: the boat leaves the island, the ending screen shows its buttons.")
    p.tap("OnClick_Boat_StartButton", 0.5)
    p.expect_store("Save_Stage3_ClearFlg", 1)
    p.add("wait 3")
    p.expect("Go_Boat_Base", "visible", "true")
    p.shot("departure_pier")
    p.add("wait 3")
    p.shot("departure_island")
    p.add("wait 4.5")
    p.shot("departure_sunset")
    p.add("wait 7.5")
    p.expect("OnClick_GameHome", "visible", "true")
    p.expect("GameClear_Home", "alpha", 1)
    p.shot("ending")
    p.comment("The title button forgets the whole game: after the interstitial the title offers no\n"
              "Continue and the store is empty, the opening's flag too.")
    p.tap("OnClick_GameHome", 2.5)
    p.add("expect AdInterstitial visible true")
    p.tap("AdCloseButton", 1)
    p.add("expect-scene TitleScene", "wait 5", "expect Image_Continue visible false", "dump-store")
    for key in ["Save_Opening_ClearFlg", "Save_Stage1_ClearFlg", "Save_Stage2_ClearFlg", "Save_Stage3_ClearFlg",
                "Save_Stage3_StartStage_Flg", "Save_Stage3_arrayItem_0", "Save_Stage3_Event_Clearflg_Stone",
                "Save_Stage3_Harpoon_Scope"]:
        p.expect_store(key, "(missing)")
    p.shot("title_after_ending")


def walk(p):
    """Stage 3 from the moment it loads to the title after the ending, in the mode of `p` (a Play)."""
    start(p)
    first_round(p)
    beacon_wood_box_stone(p)
    scope(p)
    scope_part(p)
    bulb(p)
    green_jewel(p)
    beacon_call(p)
    boat_key(p)
    boat_round(p)
    coin(p)
    harpoon(p)
    ladder(p)
    fuel_can_and_arrow(p)
    harpoon_shot(p)
    last_box(p)
    boat_start(p)
    ending(p)


def build(mode):
    p = Play(mode)
    p.header(HEADERS[mode])
    p.add("#", "# Written by tools/scene_stage3/play_scripts.py; change the play there.",
          "#", "# Item entries (Save_Stage3_arrayItem_<i>) follow the pick-up order; a new item takes the",
          "# first free slot of the box (two pages of five).")
    for title, module_name, function_name in play_game.STAGES:
        if module_name != "scene_stage3.play_scripts":
            p.section(title)
            p.add(*play_game.stage_lines(module_name, function_name))
    p.section("Stage 3, the island")
    walk(p)
    return p


def main():
    return play.main(ROOT, OUTPUTS, build, "tools/scene_stage3/play_scripts.py", __doc__.split("\n\n")[0])


if __name__ == "__main__":
    sys.exit(main())
