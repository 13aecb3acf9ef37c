#!/usr/bin/env python3
"""Checks the room fragments of Stage 1 (content/scenes/Stage1/room*.json) against the
pictures and against the room's layout sheet (content/design/stage1.md), without the
game: the scene loader can only judge them once the whole stage scene exists.

What it looks at:
  - every object has a name, names are unique, every sprite is a picture under
    content/art/, every button names a known controller operation and has an area of at
    least 48 units each way inside the view (clear of the menu band above y 520 and the
    message and item band below y -440);
  - each view lies where its wall and level put it on the canvas, starts hidden when it
    is a close-up, and is opened by some button;
  - every object the layout sheet lists for a view exists in that view, with the sheet's
    centre, size, picture, starting state and parent;
  - every item lying in a room view and every added description spot is there.

Prints what is wrong and exits 1, or prints a summary and exits 0.
Run from anywhere: python3 tools/scene_stage1/check_room.py
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from content_lib import preview, scene  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCENES = os.path.join(ROOT, "content", "scenes")
ART = os.path.join(ROOT, "content", "art")
DESIGN = os.path.join(ROOT, "content", "design", "stage1.md")

TOP_BAND, BOTTOM_BAND = 520, -440
MIN_TAP = 48

OPERATIONS = {
    "PanelParent": {"OnClickObject", "OnClickObjectETC"},
    "ItemManager": {"OnClickItem_Main", "OnClickUse_Item", "EventTextMassaga", "OnClickLargeItem"},
    "SolveManager": {
        "OnClick_BookShelf_Goldendisk_Button", "OnClick_BookShelf_Goldendisk_Hantei",
        "OnClick_Desk_Left_Hikidashi_4Lock_Button", "OnClick_Desk_RightHikidashi2_5Lock_Button",
        "OnClick_Desk_RightHikidashi3_3Lock_Button", "OnClick_Shelf_Hikidashi1_NumPad_Button",
        "OnClick_Shelf_Hikidashi2_ReafLock_Button", "OnClick_Shelf_Hikidashi3_6Lock_Button",
        "OnClick_Desk_2Lock_Button", "OnClick_BookShelf_Gage_Button", "OnClick_Toilet_Door_3Lock_Button",
        "OnClick_Toilet_Door_3Lock_Button_Hantei",
    },
}
# Special actions and the view each one shows.
SHOWN_BY_SPECIAL = {
    "Panel2_Rouka": "Panel2_Rouka",
    "Panel3_Desk_RightHikidashi1": "Panel3_Desk_RightHikidashi1",
    "Panel3_Desk_RightHikidashi1_FromHiki2": "Panel3_Desk_RightHikidashi1",
    "Panel3_Desk_RightHikidashi1_FromHiki3": "Panel3_Desk_RightHikidashi1",
    "Panel3_Desk_RightHikidashi2_FromHiki3": "Panel3_Desk_RightHikidashi2_5Lock",
    "Panel3_BookShelf_UnderDoorRight_KeyBox": "Panel3_BookShelf_KeyBox",
    "Panel3_Shelf_FromHiki3_ToReaf": "Panel3_Shelf_Hikidashi1_ReafLock",
    "Panel3_Shelf_FromReaf_ToNumPad": "Panel3_Shelf_Hikidashi1_NumPad",
    "Panel2_Freezer_TopOpen": None, "Panel2_Freezer_UnderOpen": None,
    "Panel3_BookShelf_UnderDoorRight_Open": None, "Panel2_Toilet_DoorNobbRock": None,
    "Panel2_Exit_DoorNobb": None,
}
# Views the stage's own sequences open, not a button.
OPENED_BY_SEQUENCE = {"Panel2_Rouka_Toilet"}
# Items whose field picture lies in an item view, not in the room.
ITEMS_ELSEWHERE = {"ToiletKey1", "BookHideKey", "ExitKey"}

problems = []


def problem(text):
    problems.append(text)


_svg_sizes = {}


def svg_size(sprite):
    if sprite not in _svg_sizes:
        _svg_sizes[sprite] = preview.svg_size(os.path.join(ART, sprite + ".svg"))
    return _svg_sizes[sprite]


def image_size(o):
    im = o.image()
    if not im:
        return None
    if "size" in im:
        return tuple(im["size"])
    if im.get("sprite"):
        return svg_size(im["sprite"])
    return (720, 1280)


def tap_size(o):
    b = o.button()
    if not b:
        return None
    return tuple(b["area"]) if "area" in b else image_size(o)


# ---- the views ---------------------------------------------------------------------

def view_of(o):
    """The view (wall or close-up) an object belongs to: the child of the canvas."""
    while o.parent:
        o = o.parent
    return o


def in_view(o):
    v = view_of(o)
    x, y = o.world()
    return (x - v.pos[0], y - v.pos[1])


def check_objects(top):
    everything = [o for t in top for o in t.walk()]
    names = {}
    for o in everything:
        names.setdefault(o.name, []).append(o)
        if "/" in o.name:
            problem("%s: a name may not contain '/'" % o.path)
    for name, found in names.items():
        if len(found) > 1:
            problem("the name %s is used %d times (%s)" % (name, len(found), ", ".join(f.path for f in found)))

    for o in everything:
        im = o.image()
        if im and im.get("sprite"):
            if svg_size(im["sprite"]) is None:
                problem("%s: no picture content/art/%s.svg" % (o.path, im["sprite"]))
        b = o.button()
        if not b:
            continue
        ops = OPERATIONS.get(b.get("target"))
        if ops is None:
            problem("%s: button target %s is not one of the stage's controllers" % (o.path, b.get("target")))
        elif b.get("op") not in ops:
            problem("%s: %s has no operation %s" % (o.path, b.get("target"), b.get("op")))
        w, h = tap_size(o)
        if w < MIN_TAP or h < MIN_TAP:
            problem("%s: tap area %gx%g is under %d" % (o.path, w, h, MIN_TAP))
        x, y = in_view(o)
        if y + h / 2 > TOP_BAND + 0.01 or y - h / 2 < BOTTOM_BAND - 0.01 or abs(x) + w / 2 > 360.01:
            problem("%s: tap area %gx%g at (%g, %g) leaves the view's tap band" % (o.path, w, h, x, y))
    return names


def check_views(top, names):
    opened = set()
    for t in top:
        for o in t.walk():
            b = o.button()
            if not b:
                continue
            if b["op"] == "OnClickObject":
                opened.add(b["arg"])
                if b["arg"] not in names:
                    problem("%s opens %s, which is not in the room" % (o.path, b["arg"]))
            elif b["op"] == "OnClickObjectETC":
                if b["arg"] not in SHOWN_BY_SPECIAL:
                    problem("%s: unknown special action %s" % (o.path, b["arg"]))
                elif SHOWN_BY_SPECIAL[b["arg"]]:
                    opened.add(SHOWN_BY_SPECIAL[b["arg"]])
    walls = {"Panel%d" % k: k for k in range(4)}
    levels = design_levels()
    for v in top:
        if v.name in walls:
            want = (720 * walls[v.name], 0)
            if not v.active():
                problem("%s: a wall must start shown" % v.name)
        elif v.name.endswith("_WrapCopy"):
            want = {"Panel3_WrapCopy": (-720, 0), "Panel0_WrapCopy": (2880, 0)}.get(v.name)
            if any(o.button() for o in v.walk()):
                problem("%s: the wrap copy is a picture only" % v.name)
        else:
            wall = int(v.name[5])
            level = levels.get(v.name)
            if level is None:
                problem("%s: the layout sheet gives no level for this view" % v.name)
                continue
            want = (720 * wall, 2000 * level)
            if v.active():
                problem("%s: a close-up must start hidden" % v.name)
            if v.name not in opened and v.name not in OPENED_BY_SEQUENCE:
                problem("%s: no button opens this view" % v.name)
        if want is None or tuple(v.pos) != want:
            problem("%s lies at %s on the canvas, not at %s" % (v.name, v.pos, want))
        pictures = [c for c in v.children if c.name == v.name + "_Picture"]
        if len(pictures) != 1 or pictures[0].pos != (0, 100) or image_size(pictures[0]) != (720, 1080):
            problem("%s: its 720x1080 picture must sit at (0, 100)" % v.name)
    missing = set(levels) - {v.name for v in top}
    for name in sorted(missing):
        problem("the view %s of the layout sheet is missing" % name)


# ---- the layout sheet -----------------------------------------------------------------

def design_text():
    with open(DESIGN, encoding="utf-8") as f:
        return f.read().replace("\u2212", "-")


def design_levels():
    """Close-up name -> level, from the sheet's list of views."""
    levels = {}
    text = design_text()
    section = text[text.index("## 6. Views"):text.index("Objects of each view")]
    for row in section.splitlines():
        m = re.match(r"\| `([^`]+)`(?: / `([^`]+)`)? \| (\d)(?: / (\d))? \|", row)
        if not m:
            continue
        first, second, level, level2 = m.groups()
        levels[first] = int(level)
        if second:
            # "`Panel2_Rouka_ToiletKey1` / `…Key2`", "`Panel3_BookShelf_Cup` / `…_Cup_Top`"
            levels[expand(first, second)] = int(level2 or level)
    return levels


def expand(first, short):
    """The full name a "…" abbreviation after `first` stands for."""
    tail = short.lstrip("…")
    for cut in range(len(tail), 0, -1):
        at = first.rfind(tail[:cut])
        if at >= 0:
            return first[:at] + tail
    return first + tail


def design_rows():
    """(view, row dict) for every object row of the sheet's per-view tables."""
    text = design_text()
    section = text[text.index("Objects of each view"):text.index("### Notes on the views")]
    view = None
    rows = []
    for line in section.splitlines():
        if line.startswith("#### "):
            view = line[5:].strip()
            continue
        if not line.startswith("| `"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        name = cells[0].strip("`")
        centre = re.match(r"\(([-\d.]+), ([-\d.]+)\)", cells[3])
        size = re.match(r"([\d.]+)×([\d.]+)", cells[4])
        rows.append((view, {
            "name": name, "kind": cells[1], "does": cells[2],
            "centre": (float(centre.group(1)), float(centre.group(2))) if centre else None,
            "size": (float(size.group(1)), float(size.group(2))) if size else None,
            "notes": cells[5] if len(cells) > 5 else "",
        }))
    return rows


def view_name(sheet_view):
    return {"Wall 0": "Panel0", "Wall 1": "Panel1", "Wall 2": "Panel2", "Wall 3": "Panel3"}.get(sheet_view, sheet_view)


def local_to_named_parent(o):
    """Position relative to the nearest picture-less parent object, if any."""
    p = o.parent
    while p and p.parent:
        if p.name.endswith("Parent") and not p.image():
            x, y = o.world()
            px, py = p.world()
            return (x - px, y - py)
        p = p.parent
    return None


def close(a, b):
    return abs(a[0] - b[0]) < 0.06 and abs(a[1] - b[1]) < 0.06


def check_sheet(names):
    rows = design_rows()
    for sheet_view, row in rows:
        name = row["name"]
        found = names.get(name)
        where = "%s in %s" % (name, sheet_view)
        if not found:
            problem("%s: missing" % where)
            continue
        o = found[0]
        if view_of(o).name != view_name(sheet_view):
            problem("%s: it lies in %s" % (where, view_of(o).name))
        text = row["does"] + " " + row["notes"]
        if row["centre"]:
            here = in_view(o)
            local = local_to_named_parent(o)
            if not close(here, row["centre"]) and not (local and close(local, row["centre"])):
                problem("%s: centre %s, the sheet says %s" % (where, here if not local else (here, local), row["centre"]))
        if row["size"]:
            box = tuple(o.data["text"]["box"]) if "box" in o.data.get("text", {}) else None
            sizes = {s for s in (image_size(o), tap_size(o), box) if s}
            if "720×1080" in row["does"] or row["size"] == (720, 1080):
                sizes = {image_size(o)}
            if not any(close(s, row["size"]) for s in sizes):
                problem("%s: size %s, the sheet says %s" % (where, sorted(sizes), row["size"]))
        sprite = re.search(r"((?:closeups|items|parts|devices)/[a-z0-9_]+)\.svg", row["does"])
        if sprite and "(no picture)" not in row["does"]:
            have = (o.image() or {}).get("sprite", "")
            if have != "stage1/" + sprite.group(1):
                problem("%s: picture %s, the sheet says %s" % (where, have or "none", sprite.group(1)))
        hidden = re.search(r"\bhidden\b(?! by)", text) and "hidden until" not in text
        if ("hidden at start" in text or (hidden and "hidden by the" not in text)) and o.active():
            problem("%s: the sheet has it hidden at start" % where)
        if "shown at start" in text and not o.active():
            problem("%s: the sheet has it shown at start" % where)
        if "alpha 0" in text and "alpha 0 at start" in text or re.search(r"\balpha 0\b(?!,)", row["notes"]):
            if o.alpha() != 0:
                problem("%s: the sheet has it at alpha 0" % where)
        if "takes taps" in text and "lets taps through" not in text:
            if not (o.image() or {}).get("blocks_taps"):
                problem("%s: the sheet says it takes taps" % where)
        m = re.search(r"child of `([^`]+)`", text)
        if m and (not o.parent or o.parent.name != m.group(1)):
            problem("%s: the sheet makes it a child of %s, it is under %s" % (where, m.group(1),
                                                                              o.parent.name if o.parent else "none"))
        op = re.search(r"`(OnClick\w*|EventTextMassaga)\((\"[^\"]*\"|\d+)?\)`", row["does"])
        if op:
            b = o.button()
            want_op, want_arg = op.group(1), op.group(2)
            if not b:
                problem("%s: the sheet gives it the tap %s" % (where, want_op))
            else:
                have_op = b["op"]
                # Puzzle taps are named by the sheet with their controller's prefix.
                if have_op != want_op:
                    problem("%s: tap %s, the sheet says %s" % (where, have_op, want_op))
                if want_arg is not None:
                    arg = json.loads(want_arg)
                    if b.get("arg") != arg:
                        problem("%s: tap argument %r, the sheet says %r" % (where, b.get("arg"), arg))
        elif row["kind"] == "spot" or "open close-up" in row["does"]:
            target = re.search(r"open close-up `([^`]+)`", row["does"])
            b = o.button()
            if not b:
                problem("%s: a spot without a tap" % where)
            elif target and (b["op"], b.get("arg")) != ("OnClickObject", target.group(1)):
                problem("%s: opens %s, the sheet says %s" % (where, b.get("arg"), target.group(1)))
    return len(rows)


def check_items_and_messages(names):
    text = design_text()
    items = text[text.index("## 4. Items"):text.index("## 5.")]
    for row in items.splitlines():
        m = re.match(r"\| (\w+) \| [^|]+ \| ([^|]+) \|", row)
        if not m or m.group(1) in ("Id",) or m.group(1) in ITEMS_ELSEWHERE:
            continue
        field = names.get("Field_Item_" + m.group(1))
        if not field:
            problem("Field_Item_%s: missing" % m.group(1))
            continue
        pos = re.search(r"\(([-\d.]+), ([-\d.]+)\)", m.group(2))
        if pos and not close(in_view(field[0]), (float(pos.group(1)), float(pos.group(2)))):
            problem("Field_Item_%s: centre %s, the item list says (%s, %s)" % (m.group(1), in_view(field[0]),
                                                                                pos.group(1), pos.group(2)))
    messages = text[text.index("## 9. Messages added"):text.index("The texts fixed by")]
    says = {o.button().get("arg"): o for found in names.values() for o in found
            if o.button() and o.button()["op"] == "EventTextMassaga"}
    count = 0
    for row in messages.splitlines():
        m = re.match(r"\| ([^|]+) \| [^|(]*\(([-\d.]+), ([-\d.]+)\), ([\d.]+)×([\d.]+)[^|]* \| ([^|]+) \|", row)
        if not m:
            continue
        count += 1
        sheet_view, x, y, w, h, message = m.groups()
        o = says.get(message.strip())
        if not o:
            problem("the description \"%s\" has no spot" % message.strip())
            continue
        if view_of(o).name != view_name(sheet_view.strip().strip("`")):
            problem("%s: lies in %s, the list says %s" % (o.name, view_of(o).name, sheet_view))
        if not close(in_view(o), (float(x), float(y))) or not close(tap_size(o), (float(w), float(h))):
            problem("%s: %s %s, the list says (%s, %s) %sx%s" % (o.name, in_view(o), tap_size(o), x, y, w, h))
    if count != len(says):
        problem("%d description spots in the room, %d in the list" % (len(says), count))


def main():
    top = scene.read_objects(SCENES, "Stage1/room.json", problems)
    names = check_objects(top)
    check_views(top, names)
    rows = check_sheet(names)
    check_items_and_messages(names)
    if problems:
        for p in problems:
            print(p)
        print("%d problems" % len(problems))
        return 1
    count = sum(1 for t in top for _ in t.walk())
    print("room: %d views, %d objects, %d rows of the layout sheet matched" % (len(top), count, rows))
    return 0


if __name__ == "__main__":
    sys.exit(main())
