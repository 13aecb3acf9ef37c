#!/usr/bin/env python3
"""Checks the island's room fragments (content/scenes/Stage3/room*.json) without the game,
against the pictures, the controllers' needs and the island's design sheet
(content/design/stage3.md):

  - names are unique, every sprite is a picture under content/art/, every button names a
    known operation of a known controller and has a tap area of at least 48 units each
    way, inside the view and clear of the menu band (y above 520) and the message and item
    band (y below -440);
  - each view lies where its wall and level put it on the canvas, the close-ups start
    hidden, and each is opened by some button, by the ladder, the engine lid or the boat's
    free move;
  - every object the controllers refer to is there (the lists with as many elements as
    they need), and the places the controllers move things from are right;
  - every item that lies on the island can be picked up, once;
  - the pictures the walls lay over themselves and the objects they follow are there;
  - the design sheet's hint table lists the menu's 19 events in order, and each answer in
    content/answers.json has its puzzle's form.

Prints what is wrong and exits 1, or a summary and exits 0.
Run from anywhere: python3 tools/scene_stage3/check_room.py
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from content_lib import scene  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCENES = os.path.join(ROOT, "content", "scenes")
ART = os.path.join(ROOT, "content", "art")
DESIGN = os.path.join(ROOT, "content", "design", "stage3.md")
ANSWERS = os.path.join(ROOT, "content", "answers.json")

TOP_BAND, BOTTOM_BAND, HALF_WIDTH = 520, -440, 360
MIN_TAP = 48
# The arrows over the views (centre, size): Left and Right on the walls, Back below them.
SIDE_ARROWS = [(-300, -390, 100, 100), (300, -390, 100, 100)]
BACK_ARROW = (0, -390, 100, 100)
# Views shown with the arrows hidden.
NO_ARROWS = {"Rock_Onthe_Sea"}

OPERATIONS = {
    "PanelParent": {"OnClickObject", "OnClickObjectETC", "OnClick_FreeMove"},
    "ItemManager": {"OnClickItem_Main", "OnClickUse_Item", "EventTextMassaga", "OnClickLargeItem"},
    "SolveManager": {"OnClick_Button_Yashinoki_Box1", "OnClick_Button_Yashinoki_Box1_Hantei",
                     "OnClick_Button_Yashinoki_Box2", "OnClick_Button_Yashinoki_Box2_Hantei", "OnClick_Button_Box_Stone",
                     "OnClick_Button_Door_Box3", "OnClick_Button_Door_Box3_Hantei", "OnClick_Button_Door_Right",
                     "OnClick_Button_Door_Right_Hantei", "OnClick_Button_Door_Pipe", "OnClick_Button_Sanbashi_Box",
                     "OnClick_Button_LastBox", "OnClick_Button_RoofBox"},
}
LARGE_ITEM_CONTROLS = {"Stone", "OntheLockScope", "ScopeClose", "FuelCap", "Boat_Coin", "Hashigo", "HarpoonTrigger",
                       "Boat_StartButton", "LastBox", "LastBox_Futa"}

# The close-ups by wall and level, as the back arrow hides them.
LEVELS = {
    1: ["Panel0_Stone", "Panel1_Yashinoki", "Panel1_Sanbashi", "Panel2_Left", "Panel2_Center", "Panel2_Right",
        "Panel3_LastBox"],
    2: ["Panel1_Yashinoki_Upper", "Panel1_Box1", "Panel1_Box2", "Panel1_Sanbashi_1", "Panel2_Stone2",
        "Panel2_Right_Hint", "Panel2_Pipe", "Panel2_Box3", "Panel2_DoorLeft", "Panel2_DoorRight", "Panel2_DoorUnder",
        "Panel2_DoorLeftUnder", "Panel2_Roof", "Panel3_LastBoxPanel"],
    3: ["Panel1_Sanbashi_2", "Panel1_Boat", "Panel2_ArrowBox", "Panel2_RoofHint"],
    4: ["Panel1_SanbashiBox", "Panel1_Boat_Hint1", "Panel1_Boat_Hint2", "Panel1_Boat_Hashigo", "Panel1_Boat_Fuel",
        "Panel1_Boat_Panel"],
}
# Close-ups never hidden by the back arrow, with their place; each must come first among
# the close-ups of its wall and level.
KEPT = {"Panel1_Box1_Hint": (1, 3), "Panel2_Hashigo": (2, 1)}
# How the close-ups that no OnClickObject button names are reached.
OPENED_OTHERWISE = {"Panel1_Boat_Hint2": "the engine lid", "Panel2_Hashigo": "the placed ladder",
                    "Panel2_Roof": "the climb"}
WALLS = {"Panel0": 0, "Panel1": 1, "Panel2": 2, "Panel3": 3, "Panel0_WrapCopy": 4, "Panel3_WrapCopy": -1}

# Objects the controllers refer to, and lists with their lengths.
REFERRED = """OnClick_Panel0_StoneObject OnClick_Panel0_StoneItemStone Yashi_HoldStone Yashi_FallenYashinomi
Ground_Yashinomi Hashigo_Coin1 Hashigo_Coin2 Hashigo_Neji1 Hashigo_Neji2 Hashigo_Tomegu ObjOnClick_Item_get_Hashigo
Field_Boat_Hashigo Panel2_DoorLeft_Panel Panel2_Pipe_Bulb Panel2_Hashigo Panel2_FieldHashigo_Small BoxKey
Panel2_BoxKey_Open Panel2_BoxKey_Close Obj_OnClick_Item_GPSCard Rock_Onthe_Sea ScopeSite ScopeClose
Harpoon_TriggerParent Harpoon_Trigger Harpoon_Arrow Img_FieldLastBox Img_FieldLastBox_tmp OnClick_Lastbox_Futa
Lastbox_Futa Panel1_Boat_FuelCap_Open Panel1_Boat_FuelCap_Close Panel1_Boat_FuelCap_Can Boat_GPSCard_Before
Boat_GPSCard_After Boat_Key Text_Massage1_Red Text_Massage1_Green Text_Massage2_Red Text_Massage2_Green
Boat_StartButton OnClick_Boat_StartButton OnCLickBoat_Obj Panel1_Boat_Futa_Close Panel1_Boat_Futa_Open
OnClick_Panel1_BoatFutaObject Yashinoki_Box1_PanelBase Yashinoki_Box1_Button_Hantei Yashinoki_Box1_Panel_Open
Yashinoki_Box2_PanelBase Yashinoki_Box2_Button_Hantei Yashinoki_Box2_Panel_Open ObjectStone ObjOnClick_Item_Box
ObjOnClick_Stone_Button1 ObjOnClick_Stone_Button2 ObjOnClick_Stone_Button3 ObjOnClick_Stone_Button4
Door_Box3_PanelBase Box3_Base_Open Door_Box3_Button_Hantei Door_Right_Button_Hantei Door_Right_Base Door_Pipe_Base
Door_Pipe_Open Sanbashi_Box_PanelBase Sanbashi_Box_Panel_Open LastBox_Base LastBox_Open RoofBox_Hundle RoofBox_Top
RoofBox_Base RoofBox_Open""".split()
LISTS = {"Panel1_Fish": 4, "Panel2_Bird": 4, "Panel0_Neji": 4, "Panel0_Coin": 4, "Boat_Panel": 6, "PanelBoat": 3,
         "Yashinoki_Box1_Button": 4, "Yashinoki_Box2_Button": 3, "Yashinoki_Box2_Dial": 3, "Door_Box3_Button": 4,
         "Door_Right_Button": 9, "Door_Pipe_Button": 2, "Sanbashi_Box_Button": 4, "LastBox_Button": 4}
# Local positions the controllers move things from or back to.
PLACES = {"ObjectStone": (32, 17), "Door_Pipe_Button[0]": (126, 70), "LastBox_Button[0]": (221, 302),
          "LastBox_Button[1]": (221, -284), "Field_Boat_Hashigo": (0.99, -75), "Panel2_Bird[0]": (280, 302),
          "Panel2_Bird[1]": (280, -2), "Harpoon_Trigger": (29.9, -270),
          **{"Yashinoki_Box1_Button[%d]" % i: (-170, y) for i, y in enumerate([222.6, 125, 24.6, -73])}}
# Items that lie on the island (the battery lies in the wood box's item view).
ITEMS = ["Beacon", "Stone", "Bulb", "GreenJewel", "ScopePart", "Hashigo", "WoodBox", "BoatKey", "FuleCan", "GPSCard",
         "Scope", "Arrow", "Harpoon", "Coin", "BoxKey"]
HINT_EVENTS = ["Beacon", "WoodBox", "Stone", "Scope", "UseScopePart", "Bulb", "GreenJewel", "UseBeacon", "BoatKey",
               "Coin", "Harpoon", "Hashigo", "FuleCan", "Arrow", "UseHarpoon", "OpenBox", "BoxKey", "GPSCard",
               "ActiveBoat"]
ANSWER_FORMS = {"Yashinoki_Box1": (4, "0123"), "Yashinoki_Box2": (3, "0123456"), "Stone": (6, "0123"),
                "Box3": (4, "01234567"), "Door_Right": (9, "01"), "DoorPipe": (6, "012"), "Sanbashi_Box": (4, "01234"),
                "HarpoonLastBox": (7, "0123"), "RoofBox": (6, "012")}

problems = []


def problem(text):
    problems.append(text)


def view_of(o):
    """The view (a direct child of the canvas) that holds `o`."""
    while o.parent is not None:
        o = o.parent
    return o


def view_xy(o):
    """`o`'s position in the coordinates of its view."""
    v = view_of(o)
    x, y = o.world()
    return x - v.pos[0], y - v.pos[1]


def check_objects(tops):
    seen = {}
    for top in tops:
        for o in top.walk():
            if o.name in seen:
                problem("%s: the name %s is used twice (also in %s)" % (o.file, o.name, seen[o.name]))
            seen[o.name] = o.file
            im = o.image()
            if im and im.get("sprite") and not os.path.exists(os.path.join(ART, im["sprite"] + ".svg")):
                problem("%s: no picture %s" % (o.path, im["sprite"]))
            b = o.button()
            if b:
                check_button(o, b)
    return seen


def check_button(o, b):
    ops = OPERATIONS.get(b.get("target"))
    if ops is None or b.get("op") not in ops:
        problem("%s: unknown button operation %s.%s" % (o.path, b.get("target"), b.get("op")))
    if b.get("op") == "OnClickLargeItem" and b.get("arg") not in LARGE_ITEM_CONTROLS:
        problem("%s: the item manager has no control %r" % (o.path, b.get("arg")))
    area = b.get("area") or (o.image() or {}).get("size")
    if not area:
        problem("%s: a button with no area" % o.path)
        return
    w, h = area
    if w < MIN_TAP or h < MIN_TAP:
        problem("%s: tap area %gx%g is under %d" % (o.path, w, h, MIN_TAP))
    x, y = view_xy(o)
    if x - w / 2 < -HALF_WIDTH - 0.01 or x + w / 2 > HALF_WIDTH + 0.01:
        problem("%s: tap area reaches out of the view sideways" % o.path)
    if y + h / 2 > TOP_BAND + 0.01 or y - h / 2 < BOTTOM_BAND - 0.01:
        problem("%s: tap area (y %g..%g) reaches into the menu or item band" % (o.path, y - h / 2, y + h / 2))
    if NO_ARROWS & set(o.path.split("/")):
        return
    arrows = SIDE_ARROWS if view_of(o).name in WALLS else [BACK_ARROW]
    for ax, ay, aw, ah in arrows:
        if abs(x - ax) < (w + aw) / 2 and abs(y - ay) < (h + ah) / 2:
            problem("%s: tap area lies partly under an arrow at (%g, %g)" % (o.path, ax, ay))


def check_views(tops):
    by_name = {t.name: t for t in tops}
    level_of = {n: lv for lv, names in LEVELS.items() for n in names}
    level_of.update({n: place[1] for n, place in KEPT.items()})
    opened = {o.button()["arg"] for t in tops for o in t.walk()
              if o.button() and o.button().get("op") == "OnClickObject"}
    opened |= {o.button()["arg"] for t in tops for o in t.walk() if o.button() and o.button().get("op") == "OnClick_FreeMove"}
    for name, wall in WALLS.items():
        t = by_name.get(name)
        if t is None:
            problem("the wall %s is missing" % name)
        elif t.pos != (720 * wall, 0) or not t.active():
            problem("%s should lie at (%d, 0), shown" % (name, 720 * wall))
    for name, level in level_of.items():
        t = by_name.get(name)
        if t is None:
            problem("the close-up %s is missing" % name)
            continue
        wall = int(name[5])
        if t.pos != scene.canvas_pos(-720 * wall, level):
            problem("%s lies at %s, not at wall %d level %d %s" % (name, t.pos, wall, level, scene.canvas_pos(-720 * wall, level)))
        if t.active():
            problem("%s should start hidden" % name)
        if name not in opened and name not in OPENED_OTHERWISE:
            problem("no button opens %s" % name)
    for name, (wall, level) in KEPT.items():
        same_place = [t.name for t in tops if t.pos == scene.canvas_pos(-720 * wall, level)]
        if same_place and same_place[0] != name:
            problem("%s is never hidden, so it must come first among the views at its place (not %s)" % (name, same_place[0]))
    for t in tops:
        if t.name not in WALLS and t.name not in level_of:
            problem("%s is a view the back arrow knows nothing of" % t.name)


def check_references(seen, index):
    for name in REFERRED:
        if name not in seen:
            problem("the controllers refer to %s, which is missing" % name)
    for name, n in LISTS.items():
        for i in range(n):
            if "%s[%d]" % (name, i) not in seen:
                problem("the list %s needs %s[%d]" % (name, name, i))
    for name, place in PLACES.items():
        o = index.get(name)
        if o is not None and (abs(o.pos[0] - place[0]) > 0.01 or abs(o.pos[1] - place[1]) > 0.01):
            problem("%s rests at %s; the controllers move it from and back to %s" % (name, o.pos, place))


def check_items(tops, index):
    pickups = {}
    for t in tops:
        for o in t.walk():
            b = o.button()
            if b and b.get("op") == "OnClickItem_Main":
                pickups.setdefault(b.get("arg"), []).append(o.path)
    for item in ITEMS:
        if "Field_Item_" + item not in index:
            problem("Field_Item_%s is missing" % item)
        if item not in pickups:
            problem("nothing picks up %s" % item)
    # A pick-up must go with its field item, so taking the item takes the tap away.
    for item, paths in pickups.items():
        for p in paths:
            if "Field_Item_" + item not in p.split("/"):
                problem("%s picks up %s but is not part of Field_Item_%s" % (p, item, item))


def check_wide_follows(seen):
    """The walls' own pictures that follow their close-ups (the root scene's WideViewFollower)
    name objects of the island."""
    with open(os.path.join(SCENES, "Stage3.json"), encoding="utf-8") as f:
        root = json.load(f)
    follows = [c.get("params", {}) for o in root.get("objects", []) if isinstance(o, dict)
               for c in o.get("controllers", []) if c.get("class") == "WideViewFollower"]
    if not follows:
        problem("Stage3.json has no WideViewFollower")
    for params in follows:
        for when in ("shown_while_shown", "shown_while_hidden"):
            for picture, followed in params.get(when, {}).items():
                for name in (picture, followed):
                    if name not in seen:
                        problem("the wide-view pair %s / %s names %s, which is missing" % (picture, followed, name))


def check_design():
    with open(DESIGN, encoding="utf-8") as f:
        lines = f.read().split("\n")
    start = next((i for i, line in enumerate(lines) if line.startswith("## 7.")), None)
    if start is None:
        problem("the design sheet has no section 7 (hint and answer pages)")
        return
    rows = []
    for line in lines[start:]:
        if line.startswith("## 8."):
            break
        m = re.match(r"^\| (\d+) \| ([A-Za-z_0-9]+) \| (.+?) \| (.+?) \|$", line)
        if m:
            rows.append((int(m.group(1)), m.group(2)))
    if rows != list(enumerate(HINT_EVENTS)):
        problem("the design's hint table should list the 19 events in the menu's order")
    with open(ANSWERS, encoding="utf-8") as f:
        answers = json.load(f).get("Stage3", {})
    for name, (length, symbols) in ANSWER_FORMS.items():
        a = answers.get(name)
        if not isinstance(a, str) or len(a) != length or any(c not in symbols for c in a):
            problem("answers.json Stage3/%s should be %d of %s, not %r" % (name, length, symbols, a))


def main():
    tops = scene.read_objects(SCENES, "Stage3/room.json", problems)
    index = {o.name: o for t in tops for o in t.walk()}
    seen = check_objects(tops)
    check_views(tops)
    check_references(seen, index)
    check_items(tops, index)
    check_wide_follows(seen)
    check_design()
    if problems:
        print("\n".join(problems))
        print("%d problems" % len(problems))
        return 1
    buttons = sum(1 for t in tops for o in t.walk() if o.button())
    print("the island: %d views, %d objects, %d tap areas; no problems" % (len(tops), len(index), buttons))
    return 0


if __name__ == "__main__":
    sys.exit(main())
