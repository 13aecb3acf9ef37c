#!/usr/bin/env python3
"""Writes the root of the Stage 3 scene (the island) and its interface fragments:

  content/scenes/Stage3.json                 draw order, the view canvas, covers, fade and every controller
  content/scenes/Stage3/ui.json              arrows, hint and menu buttons, the item view's backdrop and light
                                             circles (under the box), the item box of two pages of five
  content/scenes/Stage3/itemviews.json       the item view: the selection glow, every large picture and
                                             the worked views (beacon, scope, harpoon, wood box, fuel can)
  content/scenes/Stage3/overlay.json         camera and album buttons (above the item view), item box page
                                             button, message line, item box cover
  content/scenes/Stage3/menu.json            the in-game menu, the hint panel and the hint/answer frame
  content/scenes/Stage3/menu_hintpages.json  one hint page and one answer page per step
  content/scenes/Stage3/movies.json          the boat coming to the pier
  content/scenes/Stage3/ending.json          the stage title, the departure and the game's last screen
  content/scenes/Stage3/album.json           the clue album (above everything but the fade)

Every controller with references stays in Stage3.json: the loader binds references once the
whole tree is read, and by then a fragment's own text is gone, so a controller inside a
fragment would lose its references. The clue album's controller has none (it finds its
parts by name), so it stays with its parts in album.json.

The island itself (the children of the canvas) is Stage3/room.json, drawn and written by
the island's own scripts, with the view through the scope at the rock over wall 3; the references of the controllers into it are the names the
island's objects carry. Where a controller takes a list of island objects (the screws,
the boat's lamps, a puzzle's buttons), the names are looked up in the island's fragments.

The hint and answer texts are read from content/design/stage3.md, so the pages follow
the design sheet.

Run from anywhere: python3 tools/scene_stage3/build_root.py
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from content_lib import album_ui, stage_ui as su  # noqa: E402
from content_lib.stage_ui import obj, image, button, text, include, fragment  # noqa: E402
from content_lib.scene import write_json  # noqa: E402
import build_room  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCENES = os.path.join(ROOT, "content", "scenes")
DESIGN = os.path.join(ROOT, "content", "design", "stage3.md")
MADE_BY = "tools/scene_stage3/build_root.py"

CANVAS, ITEMS, PUZZLES, MENU = su.CANVAS, su.ITEMS, su.PUZZLES, su.MENU
CLEAR = su.CLEAR
UI = "stage3/ui"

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
BOX_COVER_TOP = -456          # the cover over the item box reaches over the page button too
# The item view's backdrop ends at the item box's top edge, so the box stays usable.
VIEW_TOP, VIEW_BOTTOM = 640, -547

# The items with their names on the message line; those without a name show none.
ITEM_NAMES = {"Beacon": "何かの装置", "Stone": "石ころ", "Bulb": "バルブ", "GreenJewel": "緑色の宝石",
              "ScopePart": "接眼レンズ", "Hashigo": "はしご", "BoatKey": "鍵", "FuleCan": "燃料缶",
              "GPSCard": "GPS Map カード", "Scope": "単眼鏡", "Harpoon": "ハープーン銃", "Coin": "コイン"}
ITEM_IDS = ["Beacon", "Stone", "Bulb", "GreenJewel", "ScopePart", "Hashigo", "Battery", "WoodBox", "BoatKey",
            "FuleCan", "GPSCard", "Scope", "Arrow", "Harpoon", "Coin", "BoxKey"]

HINT_EVENTS = ["Beacon", "WoodBox", "Stone", "Scope", "UseScopePart", "Bulb", "GreenJewel", "UseBeacon", "BoatKey",
               "Coin", "Harpoon", "Hashigo", "FuleCan", "Arrow", "UseHarpoon", "OpenBox", "BoxKey", "GPSCard",
               "ActiveBoat"]

def sprite(path):
    return "stage3/" + path


# ---- the island's objects -------------------------------------------------------------

def room_names():
    """Every object name in the island's fragments (room.json and what it includes)."""
    names = set()

    def walk(objects):
        for o in objects:
            if "include" in o:
                read(o["include"])
                continue
            names.add(o.get("name", ""))
            walk(o.get("children", []))

    def read(rel):
        path = os.path.join(SCENES, rel)
        if not os.path.exists(path):
            return
        with open(path, encoding="utf-8") as f:
            walk(json.load(f).get("objects", []))

    read("Stage3/room.json")
    return names


ISLAND = room_names()
MISSING = []


def island(name):
    """A reference to one island object; a name the island does not have is reported."""
    if ISLAND and name not in ISLAND:
        MISSING.append(name)
    return name


def island_list(base, count, first=0):
    """The names of `count` island objects that form a list: base[0], base0, base_0 or
    base1 (counting from one), whichever the island uses."""
    forms = [lambda i: "%s[%d]" % (base, i), lambda i: "%s%d" % (base, i), lambda i: "%s_%d" % (base, i),
             lambda i: "%s%d" % (base, i + 1), lambda i: "%s_%d" % (base, i + 1)]
    for form in forms:
        names = [form(i) for i in range(first, first + count)]
        if all(n in ISLAND for n in names):
            return names
    names = [forms[0](i) for i in range(first, first + count)]
    if ISLAND:
        MISSING.append("%s (a list of %d)" % (base, count))
    return names


# ---- the design sheet --------------------------------------------------------------

def design_hint_rows(design=DESIGN):
    """Rows (index, event, hint, answer) of the design sheet's hint and answer table: the
    table headed ヒント and 答え, whose rows name the hint events in order."""
    with open(design, encoding="utf-8") as f:
        lines = f.read().split("\n")
    rows = []
    in_table = False
    for line in lines:
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if not line.startswith("|"):
            in_table = False
            continue
        if "ヒント" in cells and "答え" in cells:
            in_table = True
            hint_col, answer_col = cells.index("ヒント"), cells.index("答え")
            continue
        if in_table and cells[0].isdigit() and len(cells) > answer_col:
            rows.append((int(cells[0]), cells[1].strip("`"), page_text(cells[hint_col]), page_text(cells[answer_col])))
    assert [r[1] for r in rows] == HINT_EVENTS and [r[0] for r in rows] == list(range(len(HINT_EVENTS))), \
        "the design's hint table should list the %d hint events in order" % len(HINT_EVENTS)
    return rows


def design_how_to_play(design=DESIGN):
    with open(design, encoding="utf-8") as f:
        block = f.read().split("**How to play**", 1)[1].split("\n## ", 1)[0]
    lines = [line[1:].strip() for line in block.split("\n") if line.startswith(">")]
    assert lines, "the design's how-to-play text is missing"
    return lines


def page_text(cell):
    cell = cell.replace("<br>", "\n").replace("\\|", "|")
    return re.sub(r"\*\*(.+?)\*\*", r"\1", cell).replace("`", "")


# ---- ui.json: arrows, buttons, the item box -------------------------------------------

def build_ui():
    icons = [su.item_icon(i, sprite("items/icon_" + i.lower())) for i in ITEM_IDS]
    objects = (su.arrows_and_buttons(UI) + su.item_view_backdrop(UI, VIEW_TOP, VIEW_BOTTOM)
               + su.item_box(UI, icons, "ParentItem", BOX_Y))
    return su.fragment("The island's arrows, hint and menu buttons, the item view's backdrop and light circles and the "
                       "item box (written by %s)" % MADE_BY, objects)


# ---- itemviews.json ---------------------------------------------------------------------

def control(name, arg, pos, area):
    """An invisible tap area inside an item view that passes `arg` to OnClickLargeItem."""
    return obj(name, pos, button=button(ITEMS, "OnClickLargeItem", arg, area))


def beacon_view():
    front = obj("Image_Large_Beacon_Omote", image=image(sprite("items/beacon_front")), children=[
        obj("Image_Large_Beacon_RedLamp", [-50, 150], image=image(sprite("items/beacon_lamp_red"), CLEAR)),
        obj("Image_Large_Beacon_GreenLamp", [50, 150], image=image(sprite("items/beacon_lamp_green"), CLEAR)),
        obj("Image_Large_Beacon_RedButton", [13, 20.8], comment="pressed, it drops to (13, -9.5) and comes back",
            image=image(sprite("items/beacon_red_button")),
            button=button(ITEMS, "OnClickLargeItem", "Beacon_RedButton", [140, 140])),
    ])
    back = obj("Image_Large_Beacon_Ura", active=False, image=image(sprite("items/beacon_back")), children=[
        obj("Image_Large_Beacon_Futa_Oppen", [0, -45], image=image(sprite("items/beacon_lid_open"), CLEAR)),
        obj("Image_Large_Beacon_Futa_Battery", [0, -45], image=image(sprite("items/beacon_battery_in"), CLEAR)),
        obj("Image_Large_Beacon_Futa_Close", [0, -45], image=image(sprite("items/beacon_lid_closed"))),
        control("OnClick_Beacon_Battery", "Beacon_Battery", [0, -45], [200, 240]),
    ])
    turn = obj("Image_Large_Beacon_TurnArrow", [230, -230], comment="turns the beacon over; gone once the battery is in",
               image=image(sprite("items/beacon_turn")),
               button=button(ITEMS, "OnClickLargeItem", "Beacon_TurnButton"))
    return obj("Image_Large_Beacon", PARKED_LARGE, comment="the beacon: front with its lamps and red button, back with "
               "the battery lid", children=[front, back, turn])


def scope_view():
    return obj("Image_Large_Scope", PARKED_LARGE, children=[
        obj("Image_Large_Scope_Omote", comment="its picture is one of the item manager's three scope pictures",
            image=image(sprite("items/scope_1")), button=button(ITEMS, "OnClickLargeItem", "Scope", [440, 300])),
    ])


def harpoon_view():
    return obj("Image_Large_Harpoon", [-43.5, -1600], image=image(sprite("items/harpoon_body")),
               button=button(ITEMS, "OnClickLargeItem", "Harpoon", [600, 300]), children=[
                   obj("Harpoon_Attach_Scope", [-140, 76], image=image(sprite("items/harpoon_scope"), CLEAR)),
                   obj("Harpoon_Attach_Rope", [10, -40], image=image(sprite("items/harpoon_rope"), CLEAR)),
                   obj("Harpoon_Attach_Arrow", [170, 13], image=image(sprite("items/harpoon_arrow"), CLEAR)),
               ])


def wood_box_view():
    return obj("Image_Large_WoodBox", PARKED_LARGE, children=[
        obj("Box_Futa_Close", image=image(sprite("items/woodbox_closed")), children=[
            obj("OnClickUse_Item_GreenJewel", [69, -112],
                button=button(ITEMS, "OnClickUse_Item", "GreenJewel", [120, 120])),
        ]),
        obj("Box_Futa_Open", active=False, image=image(sprite("items/woodbox_open")), children=[
            obj("Field_Item_Battery", [0, 90], scale=[0.5, 0.5], image=image(sprite("items/large_battery")),
                button=button(ITEMS, "OnClickItem_Main", "Battery")),
        ]),
        obj("Box_To_Item_GreenJewel", [69, -60], comment="drops into the hollow at (69, -112)",
            image=image(sprite("items/woodbox_jewel"), CLEAR)),
    ])


def fuel_can_view():
    return obj("Image_Large_FuleCan", PARKED_LARGE, image=image(sprite("items/large_fulecan")),
               button=button(ITEMS, "OnClickLargeItem", "FuleCan", [360, 400]))


def build_item_views():
    worked = {"Beacon": beacon_view, "Scope": scope_view, "Harpoon": harpoon_view, "WoodBox": wood_box_view,
              "FuleCan": fuel_can_view}
    larges = [worked[i]() if i in worked else obj("Image_Large_" + i, PARKED_LARGE,
                                                  image=image(sprite("items/large_" + i.lower())))
              for i in ITEM_IDS]
    close = [obj("ItemCloseButton", [290, 440], active=False, image=image(sprite("ui/item_close")),
                 button=button(ITEMS, "OnCloseItem"))]
    return su.fragment("The island's item view: the selection glow, every item's large picture and the worked "
                       "views (written by %s)" % MADE_BY,
                       su.item_view_highlight(UI) + larges + close)


# ---- overlay.json: page button, message line, box cover ---------------------------------

def build_overlay():
    page_button = obj("Button_ItemBoxTurn", PAGE_BUTTON_POS, active=False, scale=PAGE_BUTTON_SCALE,
                      comment="above the bottom-right corner, where the sample banner sits",
                      image=image(sprite("ui/itembox_turn")), button=button(ITEMS, "OnClickItemBox_TurnButton"))
    # The camera and album buttons stand beside the hint and menu buttons but draw above the
    # item view, so an item shown large can be kept in a picture too.
    return su.fragment("The island's camera and album buttons, item-box page button, message line and item-box cover "
                       "(written by %s)" % MADE_BY, album_ui.buttons(UI) + [page_button]
                       + su.message_line(UI, MESSAGE_POS, MESSAGE_SIZE) + [su.item_box_cover(BOX_COVER_TOP)])


# ---- menu.json, menu_hintpages.json ---------------------------------------------------

def build_menu(how_to_play):
    objects = su.menu_objects(how_to_play, "Stage3/menu_hintpages.json")
    # The island's how-to-play text is longer than the page's usual size leaves room for.
    find(objects, "MenuPage_How2_Text")["text"]["size"] = 25
    return su.fragment("The island's menu: the menu panel and its pages, the hint panel, the hint and answer pages "
                       "(written by %s)" % MADE_BY, objects)


def find(objects, name):
    for o in objects:
        if o.get("name") == name:
            return o
        found = find(o.get("children", []), name)
        if found:
            return found
    return None


def build_hint_pages(rows):
    return su.fragment("The island's hint and answer pages, texts from content/design/stage3.md (written by %s)"
                       % MADE_BY, su.hint_pages(rows, text_size=29))


# ---- movies.json: the boat coming in ------------------------------------------------------

def build_movies():
    # Played on the island's own picture of wall 1: the boat comes in from the horizon and
    # stops where the island shows it moored (PanelBoat[0]), in the island's drawing of it.
    boat = "parts/panelboat_0"
    come = obj("MovieCome_Boat", active=False, comment="the boat coming in to the pier, shown between two black fades",
               image=image(color="#0b0d12", blocks=True), children=[
                   obj("MovieCome_Boat_View", [0, 100], image=image(sprite("walls/wall1"))),
                   obj("Boat_Come0", [-40, 166], image=image(sprite(boat), CLEAR, size=[60, 33])),
                   obj("Boat_Come1", [120, 128], image=image(sprite(boat), CLEAR, size=[120, 66])),
                   obj("Boat_Come2", [238, 78], image=image(sprite(boat), CLEAR, size=[200, 110])),
               ])
    return su.fragment("The boat coming to the island (written by %s)" % MADE_BY, [come])


# ---- ending.json: stage title, departure, last screen -----------------------------------

def build_ending():
    clear_panel = obj("GameClear_Home", [0, -230], image=image(sprite("ending/clear_panel"), CLEAR), children=[
        obj("OnClick_GameHome", [0, -40], active=False,
            button=button(ITEMS, "OnClickClear_Button", "Clear_TitleBack", [440, 96])),
        obj("OnClick_GameReview", [0, -150], active=False, button=button(MENU, "OnClick_Review_Button", None, [440, 96])),
    ])
    leave = obj("Go_Boat_Base", active=False, comment="the departure: aboard at the pier, then the pictures of "
                "MovieGo_Boat1 (the island behind, the sunset), then the logo and the last panel",
                image=image(sprite("movies/go_pier"), blocks=True), children=[
                    obj("MovieGo_Boat1", image=image(sprite("movies/go_island"), CLEAR)),
                    obj("Boat_Go0", [60, -150], image=image(sprite("movies/go_boat0"), CLEAR)),
                    obj("Boat_Go1", [110, -75], image=image(sprite("movies/go_boat1"), CLEAR)),
                    obj("GameLogo", [0, 300], scale=[0, 0], comment="pops up to 1.2 and settles at 1",
                        image=image("shell/title_logo")),
                    clear_panel,
                ])
    return su.fragment("The island's stage title, the departure by boat and the game's last screen (written by %s)"
                       % MADE_BY, [leave])


# ---- Stage3.json: the controllers ---------------------------------------------------------

PANELS = ["Panel0_Stone", "Panel1_Sanbashi", "Panel1_Sanbashi_1", "Panel1_Sanbashi_2", "Panel1_SanbashiBox",
          "Panel1_Yashinoki", "Panel1_Yashinoki_Upper", "Panel1_Box1", "Panel1_Box1_Hint", "Panel1_Box2", "Panel1_Boat",
          "Panel1_Boat_Hint1", "Panel1_Boat_Hint2", "Panel1_Boat_Hashigo", "Panel1_Boat_Fuel", "Panel1_Boat_Panel",
          "Panel1_Boat_Futa_Close", "Panel1_Boat_Futa_Open", "Panel2_Right", "Panel2_Right_Hint", "Panel2_Left",
          "Panel2_Center", "Panel2_Stone2", "Panel2_Pipe", "Panel2_Box3", "Panel2_DoorLeft", "Panel2_DoorLeftUnder",
          "Panel2_DoorRight", "Panel2_DoorUnder", "Panel2_Roof", "Panel2_ArrowBox", "Panel2_RoofHint",
          "Panel3_LastBox", "Panel3_LastBoxPanel"]


def canvas():
    refs = {n: n for n in ["ArrowRight", "ArrowLeft", "ArrowBack", "fade_Object", "FieldImageHint", "FieldImageMenu",
                           "ItemBoxCover", "AllCover", "ItemCloseButton", "TitleLoog"]}
    refs.update({n: island(n) for n in PANELS})
    if "OnClick_Panel1_BoatFutaObject" in ISLAND:
        refs["OnClick_Panel1_BoatFutaObject"] = "OnClick_Panel1_BoatFutaObject"
    refs["Panel1_Fish"] = island_list("Panel1_Fish", 4)
    refs["Panel2_Bird"] = island_list("Panel2_Bird", 4)
    return obj(CANVAS, comment="the view canvas: every wall and close-up of the island; the panel changer moves it",
               controllers=[{"class": "PanelChanger_Stage3", "refs": refs}],
               children=[include("Stage3/room.json")])


# The item manager's references into the interface and item views (this script's objects).
OWN_ITEM_REFS = [
    "ItemTextContent", "ItemTextFrame", "ItemGetEffectBlur", "ItemGetEffectBack_Color", "ItemGetEffectCircle1",
    "ItemGetEffectCircle2", "ItemGetEffectCircle3", "ItemCloseButton", "ItemEffectSelect", "Button_ItemBoxTurn",
    "ParentItem", "ItemBoxFrame", "ItemBoxCover",
    "Box_To_Item_GreenJewel", "Box_Futa_Close", "Box_Futa_Open",
    "Image_Large_Beacon_Omote", "Image_Large_Beacon_Ura", "Image_Large_Beacon_TurnArrow",
    "Image_Large_Beacon_Futa_Oppen", "Image_Large_Beacon_Futa_Close", "Image_Large_Beacon_Futa_Battery",
    "Image_Large_Beacon_RedLamp", "Image_Large_Beacon_GreenLamp", "Image_Large_Beacon_RedButton",
    "Image_Large_Scope_Omote", "Image_Large_Harpoon", "Harpoon_Attach_Scope", "Harpoon_Attach_Rope",
    "Harpoon_Attach_Arrow", "Rock_Onthe_Sea", "ScopeSite", "ScopeClose", "Harpoon_TriggerParent", "Harpoon_Trigger",
    "Harpoon_Arrow", "MovieCome_Boat", "Go_Boat_Base", "MovieGo_Boat1", "GameLogo", "GameClear_Home",
    "OnClick_GameHome", "OnClick_GameReview"]
# ... and into the island.
ISLAND_ITEM_REFS = [
    "OnClick_Panel0_StoneObject", "OnClick_Panel0_StoneItemStone", "Yashi_HoldStone", "Yashi_FallenYashinomi",
    "Ground_Yashinomi", "Hashigo_Coin1", "Hashigo_Coin2", "Hashigo_Neji1", "Hashigo_Neji2", "Hashigo_Tomegu",
    "ObjOnClick_Item_get_Hashigo", "Field_Boat_Hashigo", "Panel2_DoorLeft_Panel", "Panel2_Pipe_Bulb",
    "Panel2_Hashigo", "Panel2_FieldHashigo_Small", "BoxKey", "Panel2_BoxKey_Open", "Panel2_BoxKey_Close",
    "Obj_OnClick_Item_GPSCard", "Img_FieldLastBox", "Img_FieldLastBox_tmp", "OnClick_Lastbox_Futa", "Lastbox_Futa",
    "Panel1_Boat_FuelCap_Open", "Panel1_Boat_FuelCap_Close", "Panel1_Boat_FuelCap_Can", "Boat_GPSCard_Before",
    "Boat_GPSCard_After", "Boat_Key", "Text_Massage1_Red", "Text_Massage1_Green", "Text_Massage2_Red",
    "Text_Massage2_Green", "Boat_StartButton", "OnClick_Boat_StartButton", "OnCLickBoat_Obj"]


def item_manager():
    refs = {n: n for n in OWN_ITEM_REFS}
    refs.update({n: island(n) for n in ISLAND_ITEM_REFS})
    refs.update({
        "ItemBox_Beacon": "Image_Box_Beacon",
        "ItemBoxSelectFrame": "ItemSelectFrame",
        "Panel0_Neji": island_list("Panel0_Neji", 4),
        "Panel0_Coin": island_list("Panel0_Coin", 4),
        "Boat_Panel": island_list("Boat_Panel", 6),
        "PanelBoat": island_list("PanelBoat", 3),
        "Boat": ["Boat_Come0", "Boat_Come1", "Boat_Come2"],
        "Boat2": ["Boat_Go0", "Boat_Go1"],
    })
    params = {
        "ItemNames": ITEM_NAMES,
        # 0: the back end close with the missing part, 1: the plain scope, 2: assembled.
        "Image_Large_Scope": [sprite("items/scope_%d" % k) for k in range(3)],
        "MovieGo_Boat2": sprite("movies/go_island"),
        "MovieGo_Boat3": sprite("movies/go_sunset"),
    }
    return obj(ITEMS, controllers=[{"class": "ItemManager_Stage3", "refs": refs, "params": params}])


def solve_manager():
    refs = {
        "Yashinoki_Box1_Button": island_list("Yashinoki_Box1_Button", 4),
        "Yashinoki_Box2_Button": island_list("Yashinoki_Box2_Button", 3),
        "Yashinoki_Box2_Dial": island_list("Yashinoki_Box2_Dial", 3),
        "Door_Box3_Button": island_list("Door_Box3_Button", 4),
        "Door_Right_Button": island_list("Door_Right_Button", 9),
        "Door_Pipe_Button": island_list("Door_Pipe_Button", 2),
        "Sanbashi_Box_Button": island_list("Sanbashi_Box_Button", 4),
        "LastBox_Button": island_list("LastBox_Button", 4),
    }
    for n in ["Yashinoki_Box1_PanelBase", "Yashinoki_Box1_Button_Hantei", "Yashinoki_Box1_Panel_Open",
              "Yashinoki_Box2_PanelBase", "Yashinoki_Box2_Button_Hantei", "Yashinoki_Box2_Panel_Open",
              "ObjectStone", "ObjOnClick_Item_Box", "ObjOnClick_Stone_Button1", "ObjOnClick_Stone_Button2",
              "ObjOnClick_Stone_Button3", "ObjOnClick_Stone_Button4", "Door_Box3_PanelBase", "Box3_Base_Open",
              "Door_Box3_Button_Hantei", "Door_Right_Button_Hantei", "Door_Right_Base", "Door_Pipe_Base",
              "Door_Pipe_Open", "Sanbashi_Box_PanelBase", "Sanbashi_Box_Panel_Open", "LastBox_Base", "LastBox_Open",
              "RoofBox_Hundle", "RoofBox_Top", "RoofBox_Base", "RoofBox_Open"]:
        refs[n] = island(n)
    return obj(PUZZLES, controllers=[{"class": "SolveManager_Stage3", "refs": refs, "params": solve_params()}])


def solve_params():
    """The faces the puzzle controller puts on the island's dials and the roof box's handle,
    drawn by the island's scripts (the design sheet's list of puzzle parts)."""
    return {
        "Yashinoki_Box2_DialImage": [sprite("parts/dial_wood_%d" % v) for v in range(7)],
        "Sanbashi_Box_DialImage": [sprite("parts/dial_brass_%d" % v) for v in range(5)],
        # 0 tilted left, 1 tilted right, 2 at rest
        "RoofBox_Button_Dial": [sprite("parts/roof_handle_left"), sprite("parts/roof_handle_right"),
                                sprite("parts/roof_handle_rest")],
    }


EFFECTS = ["Effect_Answer_OK", "Effect_Answer_NG", "Effect_GameEnd", "Effect_ItemGet", "Effect_ItemSel",
           "Effect_FootPrint_Sand", "Effect_Button", "Effect_DoorOpen", "Effect_CanOpen", "Effect_Kacha",
           "Effect_Kacha2", "Effect_DegitalButton", "Effect_Stone", "Effect_DriverRot", "Effect_Bulb",
           "Effect_Battery", "Effect_Pipo", "Effect_Dosa", "Effect_LightUp", "Effect_Boat", "Effect_InWater",
           "Effect_Gun", "Effect_Hashigo", "Effect_Buon", "Effect_Teron", "Effect_DegitalSwitch", "Effect_Goal",
           "Effect_WoodDoor", "Effect_Picha"]


def audio_manager():
    manager = su.audio_manager("AudioManager_Stage3", "sound_BGMStage3", "bgm/stage3", EFFECTS, music_volume=0.3)
    # The island's waves and wind play beside the music; the ending fades them out.
    ambient = obj("sound_BGMStage3_Amb", audio={"clip": "bgm/stage3_amb", "volume": 0.5, "loop": True})
    manager["children"].insert(1, ambient)
    manager["controllers"][0]["refs"]["sound_BGMStage3_Amb"] = "sound_BGMStage3_Amb"
    return manager


def menu_manager():
    return obj(MENU, controllers=[{"class": "MenuManager_stage3", "refs": su.menu_refs()}],
               children=[include("Stage3/menu.json")])


# Every close-up with a lock or a puzzle to enter, where the album pins a picture beside it.
LOCK_VIEWS = ["Panel1_Box1", "Panel1_Box2", "Panel1_SanbashiBox", "Panel2_Stone2", "Panel2_Pipe", "Panel2_Box3",
              "Panel2_DoorRight", "Panel2_Roof", "Panel3_LastBoxPanel"]
PIN_PLACES = album_ui.PIN_ABOVE_FIRST


def build_album():
    left_out = album_ui.left_out(album_ui.STAGE_LEFT_OUT, ["ParentItem", "Button_ItemBoxTurn", "ItemBoxCover"])
    return su.fragment("The island's clue album: its controller, the pinned picture, the flash, the grid, the large "
                       "picture, the confirm dialog and the notice (written by %s)" % MADE_BY,
                       [album_ui.album("Stage3", left_out, LOCK_VIEWS, PIN_PLACES, album_ui.STAGE_COVERED_BY)])


def build_root():
    objects = [
        obj("Image_Background", comment="behind the views and the item box", image=image(color="#0b0d12")),
        canvas(),
        include("Stage3/ui.json"),
        include("Stage3/itemviews.json"),
        include("Stage3/overlay.json"),
        menu_manager(),
        obj("TitleLoog", [0, 150], comment="the stage title, faded in and out on the first visit",
            image=image(sprite("ui/stage_title"), CLEAR)),
        include("Stage3/movies.json"),
        include("Stage3/ending.json"),
        obj("AllCover", active=False, comment="above everything the player could tap, so nothing is tapped twice "
            "while a sequence runs", image=image(color=CLEAR, blocks=True)),
        include("Stage3/album.json"),
        obj("fade_Object", comment="the stage fade, above everything; the stage opens by fading in from white",
            image=image(color=[1, 1, 1, 1])),
        item_manager(),
        solve_manager(),
        obj("WideViews", comment="keeps the walls' own pictures in step with what their close-ups show",
            controllers=[build_room.wide_follower()]),
        audio_manager(),
        su.ads_manager(),
        su.scene_manager(),
        su.tap_effect(),
    ]
    return {"scene": "Stage3", "comment": "the island (written by %s; change the script and run it again)" % MADE_BY,
            "objects": objects}


def write(rel, data):
    path = write_json(os.path.join(SCENES, rel), data)
    print("wrote", os.path.relpath(path, ROOT))


def main(argv):
    # --design FILE reads the hint texts from another sheet (to try a draft).
    design = argv[argv.index("--design") + 1] if "--design" in argv else DESIGN
    rows = design_hint_rows(design)
    write("Stage3.json", build_root())
    write("Stage3/ui.json", build_ui())
    write("Stage3/itemviews.json", build_item_views())
    write("Stage3/overlay.json", build_overlay())
    write("Stage3/menu.json", build_menu(design_how_to_play(design)))
    write("Stage3/menu_hintpages.json", build_hint_pages(rows))
    write("Stage3/movies.json", build_movies())
    write("Stage3/ending.json", build_ending())
    write("Stage3/album.json", build_album())
    if not ISLAND:
        print("note: the island's fragments are not there yet; its names are taken as the controllers name them")
    for name in MISSING:
        print("warning: the island has no object", name)


if __name__ == "__main__":
    main(sys.argv)
