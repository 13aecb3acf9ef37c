#!/usr/bin/env python3
"""Checks the room fragments of Stage 2 (content/scenes/Stage2/room*.json) without the game:

  - names are unique (in the fragments, and in the whole stage scene once it includes them);
  - every sprite is a picture under content/art/;
  - every button names an operation of the controller it targets (read from the stage's
    controller registrations), and every close-up name handed to the panel changer is one
    it knows or one of its plain "one level down" names;
  - every tap area is at least 48 units each way and lies inside its view, below the hint
    and menu band (y 520), above the message line and item box (y -440) and clear of the
    arrows;
  - every view the design sheet places (content/design/stage2.md, section 6) lies where
    its x and level put it on the canvas;
  - every item of the stage that lies in a room has its field object.

Prints what is wrong and exits 1, or prints a summary and exits 0.
Run from anywhere: python3 tools/scene_stage2/check_room.py
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from content_lib import preview, scene  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCENES = os.path.join(ROOT, "content", "scenes")
ART = os.path.join(ROOT, "content", "art")
DESIGN = os.path.join(ROOT, "content", "design", "stage2.md")
SRC = os.path.join(ROOT, "src", "stage2")

TOP_BAND, BOTTOM_BAND, HALF_WIDTH = 520, -440, 360
MIN_TAP = 48
# the arrows over the bottom of every view (centres, 100 across); a tap area under one would
# never get its tap
ARROWS = [(-300, -370), (0, -370), (300, -370)]
ARROW_HALF = 50
ROOM_ITEMS = ["Driver", "Goggle", "Frame", "PlugBlue", "Gun", "Card", "Hand", "Photo", "Liquid", "PlugOrange",
              "InPlug", "Cube", "Key"]
# What the panel changer's OnClickObject takes besides its close-up objects' names: area
# changes, hall steps and the close-ups it names by a short word.
PANEL_WORDS = {"Hall", "LaboRoomIn", "LaboRoomBackHall", "Hall_in", "Side", "MapPoster", "ExitHall",
               "FrontObStragePanel", "ExitDoor", "ExitDoorPanel", "ExitDoor_Large", "LaboDoor", "Strage1Hint",
               "Strage1Panel_Migiue", "Strage1Panel_Dial", "Strage1Panel_Hint", "Strage1Panel_Frame",
               "Strage2_KairoBox", "Strage2_HandBox", "Strage2_Frame_Hint", "Strage2_Frame_ItemBox", "Strage3_Box",
               "LaboRoomHint", "LaboRoomCube", "LaboRoomChair", "LaboRoomChairHint", "LaboRoomHintNum",
               "LaboRoomChair_Panel2", "LaboRoom_LiquidBox_Panel0", "LaboRoomGogglePoster", "LaboRoomBed",
               "LaboRoomBed_FromPanel0", "LaboRoomBedSub", "LaboRoomBedMystery",
               "LaboRoomDesk"}  # a plain name: one level down, nothing else shown
TARGET_FILES = {"PanelParent": ["panel_registration.cpp"], "ItemManager": ["item_registration.cpp"],
                "SolveManager": ["puzzle_registration.cpp"]}
PANEL_COMMON = {"OnClickArrow", "OnClickObject", "OnClickObjectETC", "MenuDispControl", "EfadeInOut"}
ITEM_MANAGER_COMMON = {"OnClickItem_Main", "OnClickUse_Item", "OnClickItemBox_Item", "OnCloseItem", "EventTextMassaga"}

problems = []


def problem(text):
    problems.append(text)


def operations():
    ops = {}
    for target, files in TARGET_FILES.items():
        found = set()
        for f in files:
            try:
                with open(os.path.join(SRC, f), encoding="utf-8") as fh:
                    found |= set(re.findall(r'\.op\("([A-Za-z0-9_]+)"', fh.read()))
            except OSError:
                problem("no controller registration %s to check the buttons against" % f)
        common = {"ItemManager": ITEM_MANAGER_COMMON, "PanelParent": PANEL_COMMON}.get(target, set())
        ops[target] = found | common
    return ops


def placed(objects):
    """(object, world x, world y, scale) for every object, with the parents' scales applied."""
    out = []

    def walk(o, ox, oy, s):
        x, y = ox + o.pos[0] * s, oy + o.pos[1] * s
        sc = o.data.get("scale")
        s2 = s * (sc[0] if isinstance(sc, list) else 1)
        out.append((o, x, y, s2))
        for c in o.children:
            walk(c, x, y, s2)

    for o in objects:
        walk(o, 0, 0, 1)
    return out


def in_view(x, y):
    """The view a canvas point belongs to (its canvas position) and the point in it."""
    vx, vy = round(x / 720) * 720, round(y / 2000) * 2000
    return (vx, vy), (x - vx, y - vy)


def check(objects, ops):
    rows = placed(objects)
    seen = {}
    for o, *_ in rows:
        seen.setdefault(o.name, []).append(o.path)
    for name, paths in seen.items():
        if len(paths) > 1:
            problem("the name %s is used %d times: %s" % (name, len(paths), ", ".join(paths)))
    panel_names = ops.get("_refs", set()) | PANEL_WORDS
    for o, x, y, s in rows:
        im = o.image()
        if im and im.get("sprite") and preview.svg_size(os.path.join(ART, im["sprite"] + ".svg")) is None:
            problem("%s: no picture content/art/%s.svg" % (o.path, im["sprite"]))
        b = o.button()
        if not b:
            continue
        target, op = b.get("target"), b.get("op")
        if target not in TARGET_FILES:
            problem("%s: button target %s is not a Stage 2 controller" % (o.path, target))
        elif op not in ops[target]:
            problem("%s: %s has no operation %s" % (o.path, target, op))
        if target == "PanelParent" and op == "OnClickObject" and b.get("arg") not in panel_names:
            problem("%s: the panel changer knows no close-up %r" % (o.path, b.get("arg")))
        if "area" in b:
            w, h = b["area"]
        elif im and "size" in im:
            w, h = im["size"]
        else:
            problem("%s: a button without an area or a sized picture" % o.path)
            continue
        w, h = w * s, h * s
        _, (vx, vy) = in_view(x, y)
        if w < MIN_TAP or h < MIN_TAP:
            problem("%s: tap area %gx%g is smaller than %d" % (o.path, w, h, MIN_TAP))
        if vx - w / 2 < -HALF_WIDTH - 0.5 or vx + w / 2 > HALF_WIDTH + 0.5:
            problem("%s: tap area reaches out of its view sideways (x %g .. %g)" % (o.path, vx - w / 2, vx + w / 2))
        if vy + h / 2 > TOP_BAND + 0.5 or vy - h / 2 < BOTTOM_BAND - 0.5:
            problem("%s: tap area y %g .. %g reaches into the menu band or the item box" % (o.path, vy - h / 2, vy + h / 2))
        for ax, ay in ARROWS:
            if abs(vx - ax) < w / 2 + ARROW_HALF and abs(vy - ay) < h / 2 + ARROW_HALF:
                problem("%s: tap area lies under the arrow at (%d, %d)" % (o.path, ax, ay))
    return rows


def check_design(rows):
    """Views placed by the design sheet's table lie where it says."""
    with open(DESIGN, encoding="utf-8") as f:
        text = f.read()
    table = text.split("## 6. Views", 1)[1].split("\n## ", 1)[0]
    where = {o.name: (x, y) for o, x, y, _ in rows}
    count = 0
    for m in re.finditer(r"^\| `([A-Za-z0-9_]+)` \| (-?[\d.−]+), (\d) \|", table, re.M):
        name, x, level = m.group(1), float(m.group(2).replace("−", "-")), int(m.group(3))
        count += 1
        if name not in where:
            problem("the design places %s, the room has no such view" % name)
        elif tuple(map(round, where[name])) != tuple(map(round, scene.canvas_pos(x, level))):
            problem("%s lies at %s on the canvas; the design puts it at x %g, level %d" % (name, where[name], x, level))
    if count < 10:
        problem("the design sheet's view table could not be read")
    return count


def check_items(rows):
    names = {o.name for o, *_ in rows}
    for item in ROOM_ITEMS:
        if "Field_Item_" + item not in names:
            problem("no Field_Item_%s lies in the rooms" % item)


def main():
    ops = operations()
    refs = set()
    try:
        with open(os.path.join(SRC, "panel_registration.cpp"), encoding="utf-8") as fh:
            refs = set(re.findall(r'"(Panel[A-Za-z0-9_]+|Hall_[A-Za-z0-9_]+)"', fh.read()))
    except OSError:
        pass
    ops["_refs"] = refs
    read_problems = []
    objects = scene.read_objects(SCENES, "Stage2/room.json", read_problems)
    problems.extend(read_problems)
    rows = check(objects, ops)
    views = check_design(rows)
    check_items(rows)
    if os.path.exists(os.path.join(SCENES, "Stage2.json")):
        whole = scene.read_objects(SCENES, "Stage2.json", [])
        names = {}
        for o in (x for t in whole for x in t.walk()):
            names.setdefault(o.name, []).append(o.path)
        for name, paths in names.items():
            if len(paths) > 1 and any(p.split("/")[0] == "PanelParent" for p in paths):
                problem("in the whole stage the name %s is used %d times: %s" % (name, len(paths), ", ".join(paths)))
    if problems:
        print("\n".join(problems))
        print("%d problems" % len(problems))
        return 1
    taps = sum(1 for o, *_ in rows if o.button())
    print("Stage 2 rooms: %d objects, %d tap areas, %d views placed as the design says; no problems"
          % (len(rows), taps, views))
    return 0


if __name__ == "__main__":
    sys.exit(main())
