"""Scene fragments shared by every stage's scene scripts: objects with their image,
text and button components, views on the canvas, and the writer that keeps the JSON
readable and diffable.

Design coordinates are 720x1280, origin at the screen centre, y up. A Node is given its
centre in the coordinates of the view it belongs to; to_json() turns that into a
position relative to its parent.
"""
import json
import os

WALL_WIDTH = 720      # canvas X between neighbouring walls
LEVEL_HEIGHT = 2000   # canvas Y between close-up levels
PICTURE_CENTRE = (0, 100)  # a wall or close-up picture covers y -440 .. 640
PICTURE_SIZE = (720, 1080)
INVISIBLE = [1, 1, 1, 0]

CANVAS = "PanelParent"
ITEMS = "ItemManager"
PUZZLES = "SolveManager"
MENU = "MenuBase"


def num(v):
    return int(v) if float(v).is_integer() else round(v, 2)


class Node:
    """One scene object. `view_pos` is its centre in view coordinates."""

    def __init__(self, name, view_pos=(0, 0), image=None, button=None, text=None, active=None, kids=None,
                 extra=None):
        self.name = name
        self.view_pos = view_pos
        self.image = image
        self.button = button
        self.text = text
        self.active = active
        self.kids = list(kids or [])
        self.extra = dict(extra or {})  # other keys written as they are (scale, rot, video, audio ...)

    def to_json(self, parent_view_pos=(0, 0)):
        o = {"name": self.name}
        if self.active is not None:
            o["active"] = self.active
        x = round(self.view_pos[0] - parent_view_pos[0], 2)
        y = round(self.view_pos[1] - parent_view_pos[1], 2)
        if x or y:
            o["pos"] = [num(x), num(y)]
        o.update(self.extra)
        if self.image is not None:
            o["image"] = self.image
        if self.text is not None:
            o["text"] = self.text
        if self.button is not None:
            o["button"] = self.button
        if self.kids:
            o["children"] = [k.to_json(self.view_pos) for k in self.kids]
        return o

    def shift(self, dx, dy):
        """Moves this object and everything below it by (dx, dy) in view coordinates."""
        self.view_pos = (self.view_pos[0] + dx, self.view_pos[1] + dy)
        for k in self.kids:
            k.shift(dx, dy)
        return self


def image(sprite=None, size=None, alpha=None, blocks=False, color=None, folder=""):
    """An image component. `folder` is the art folder the sprite lives in ("stage2")."""
    im = {}
    if sprite:
        im["sprite"] = (folder + "/" + sprite) if folder else sprite
    if color is not None:
        im["color"] = color
    elif alpha is not None:
        im["color"] = [1, 1, 1, alpha]
    if size is not None:
        im["size"] = list(size)
    if blocks:
        im["blocks_taps"] = True
    return im


def obj(name, pos=None, *, keep_origin=False, **keys):
    """One scene object as a plain dict, its keys in the order the scene files use (name,
    comment, active, pos, scale, rot, image, text, button, audio, video, controllers,
    children); keys given as None are left out. `pos` is rounded to 2 decimals and left out
    at [0, 0] unless `keep_origin`."""
    unknown = set(keys) - set(OBJECT_KEYS)
    if unknown:
        raise TypeError("obj() got unknown scene keys: " + ", ".join(sorted(unknown)))
    o = {"name": name}
    for key in OBJECT_KEYS:
        if key == "pos":
            if pos is not None and (keep_origin or list(pos) != [0, 0]):
                o["pos"] = [round(p, 2) for p in pos]
        elif keys.get(key) is not None:
            o[key] = keys[key]
    return o


OBJECT_KEYS = ("comment", "active", "pos", "scale", "rot", "image", "text", "button", "audio", "video",
               "controllers", "children")


def include(name):
    """A fragment file read in place of this entry ("Stage1/room.json")."""
    return {"include": name}


def button(target, op, arg=None, area=None):
    b = {"target": target, "op": op}
    if arg is not None:
        b["arg"] = arg
    if area is not None:
        b["area"] = list(area)
    return b


def text(s, size=32, color="#ffffff", box=(600, 100), align=None, valign=None):
    t = {"text": s, "color": color, "size": size, "box": list(box)}
    if align:
        t["align"] = align
    if valign:
        t["valign"] = valign
    return t


def canvas_pos(x, level):
    """Where a view lies on the canvas: x is the panel changer's position_val_X of the
    view (0, -720, ...), level its close-up depth (0 for a wall)."""
    return (-x, LEVEL_HEIGHT * level)


# ---- writing ----

def format_value(v, indent=0, width=118):
    """One object per line where the object is small, so the files read well and diff well."""
    flat = json.dumps(v, ensure_ascii=False)
    if len(flat) + indent <= width or not isinstance(v, (dict, list)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(v, list):
        return "[\n" + ",\n".join(pad + format_value(x, indent + 2, width) for x in v) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k, ensure_ascii=False) + ": " + format_value(x, indent + 2, width) for k, x in v.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def format_tree(v, indent=0, step=1, lists=("objects", "children")):
    """One scene object a line, its "objects" or "children" on the lines below it, each
    level `step` indents (of two spaces) deeper than its parent."""
    key = next((k for k in lists if k in v), None) if isinstance(v, dict) else None
    if key is None:
        return json.dumps(v, ensure_ascii=False)
    head = [json.dumps(k, ensure_ascii=False) + ": " + json.dumps(x, ensure_ascii=False)
            for k, x in v.items() if k != key]
    pad = "  " * (indent + step)
    items = ",\n".join(pad + format_tree(c, indent + step, step, lists) for c in v[key])
    return "{" + ", ".join(head + ['"%s": [\n%s\n%s]' % (key, items, "  " * indent)]) + "}"


def format_fragment(data, step=2):
    """A fragment file with its comment and its objects list on lines of their own and the
    objects in format_tree() form."""
    items = ",\n".join("    " + format_tree(o, 2, step) for o in data["objects"])
    return '{\n  "comment": %s,\n  "objects": [\n%s\n  ]\n}' % (json.dumps(data["comment"], ensure_ascii=False), items)


def write_text(path, text_out):
    """Writes a scene file or fragment already formatted; refuses to leave a broken file behind."""
    json.loads(text_out)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text_out)
    return path


def write_json(path, data, form=format_value):
    """Writes a scene file or fragment in `form` (format_value, format_tree or
    format_fragment); refuses to leave a broken file behind."""
    return write_text(path, form(data) + "\n")


def fragment(comment, nodes, made_by=None):
    """A fragment file's content: its comment (with the script that wrote it) and objects."""
    objects = [n.to_json((0, 0)) if isinstance(n, Node) else n for n in nodes]
    if made_by:
        comment += " (written by " + made_by + "; change the script and run it again)"
    return {"comment": comment, "objects": objects}


# ---- reading back ----

class SceneObject:
    """One object read back from a scene file or fragment, for checks without the game."""

    def __init__(self, data, parent, file_name):
        self.data = data
        self.name = data.get("name", "")
        self.parent = parent
        self.file = file_name
        self.pos = tuple((data.get("pos") or [0, 0])[:2])
        self.children = []

    @property
    def path(self):
        return (self.parent.path + "/" if self.parent else "") + self.name

    def world(self):
        """Its position in the coordinates of the top of the tree that was read."""
        x, y = self.pos
        p = self.parent
        while p:
            x, y = x + p.pos[0], y + p.pos[1]
            p = p.parent
        return (x, y)

    def image(self):
        return self.data.get("image")

    def button(self):
        return self.data.get("button")

    def active(self):
        return self.data.get("active", True)

    def alpha(self):
        im = self.image()
        if not im or "color" not in im:
            return 1
        c = im["color"]
        return c[3] if isinstance(c, list) and len(c) == 4 else 1

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()


def read_objects(scenes_dir, rel, problems, parent=None, seen=frozenset()):
    """The objects of the scene file or fragment `rel` (a path below scenes_dir), every
    include read in its place, below `parent`; what is wrong is added to `problems`."""
    if rel in seen:
        problems.append("%s includes itself" % rel)
        return []
    try:
        with open(os.path.join(scenes_dir, rel), encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        problems.append("%s: %s" % (rel, e))
        return []
    if not isinstance(data, dict) or not isinstance(data.get("objects"), list):
        problems.append("%s: a fragment must hold an object with an \"objects\" list" % rel)
        return []
    return _read_list(scenes_dir, data["objects"], parent, rel, problems, seen | {rel})


def _read_list(scenes_dir, entries, parent, rel, problems, seen):
    out = []
    for entry in entries:
        if isinstance(entry, dict) and "include" in entry:
            out += read_objects(scenes_dir, entry["include"], problems, parent, seen)
            continue
        o = SceneObject(entry, parent, rel)
        if not o.name:
            problems.append("%s: an object without a name under %s" % (rel, parent.path if parent else "the top"))
        o.children = _read_list(scenes_dir, entry.get("children", []), o, rel, problems, seen)
        out.append(o)
    return out
