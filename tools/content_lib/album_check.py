#!/usr/bin/env python3
"""Checks the clue album's content in every play scene, without the game:

- the camera and album buttons take no tap meant for the room: their tap areas overlap no
  button of any view (a wall or close-up as the canvas shows it, an item view where it is
  shown, a goggle picture where it rises to) and no other button of the interface;
- every name the album's controller lists (left_out, lock_views) is an object of the scene,
  but for the objects made at run time (the sample banner);
- every lock view is a view: a child of the canvas, an item view's part or a goggle picture.

    python3 tools/content_lib/album_check.py      prints the problems, exits 1 when there are any
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from content_lib import album_ui, scene  # noqa: E402
from content_lib.preview import svg_size  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SCENES = ["Stage1", "RemoteRoom", "Stage2", "Stage3"]
CANVAS = "PanelParent"
# Stage 2's goggle pictures wait 2000 below the screen and rise to at most 300 above its
# centre (the item manager lifts each to its own height).
GOGGLE_HOLDER, GOGGLE_LIFT, GOGGLE_RISE = "ARPictures", 2000, (-100, 300)
GOGGLE_FRAME = "ARParent"  # the goggle's frame and close button, brought to (0, 0) to show
PARKED_Y = -1600  # where an item view waits; it is shown near the screen's centre
ALBUM_BUTTONS = ("AlbumCameraButton", "AlbumOpenButton")


def tap_size(o, art_dir):
    """The size of an object's tap area in its parent's units, or None when it has no button."""
    b = o.button()
    if not b:
        return None
    if b.get("area"):
        w, h = b["area"][:2]
    else:
        im = o.image() or {}
        if im.get("size"):
            w, h = im["size"][:2]
        elif im.get("sprite"):
            w, h = svg_size(os.path.join(art_dir, im["sprite"] + ".svg")) or (0, 0)
        else:
            w, h = 720, 1280
    sx, sy = 1, 1
    for a in [o] + list(ancestors(o)):
        psx, psy = scale_of(a)
        sx, sy = sx * psx, sy * psy
    return abs(w * sx), abs(h * sy)


def scale_of(o):
    s = o.data.get("scale", 1)
    return (s, s) if isinstance(s, (int, float)) else tuple(s[:2])


def ancestors(o):
    p = o.parent
    while p:
        yield p
        p = p.parent


def shown_places(o):
    """Where an object stands on the screen while what holds it is shown: a list of
    (x, y, extra height) - the extra height covers a goggle picture's range of rises."""
    x, y = o.world()
    chain = list(ancestors(o))
    names = [a.name for a in chain]
    if CANVAS in names:
        view = chain[names.index(CANVAS) - 1] if names.index(CANVAS) > 0 else o
        vx, vy = view.world()
        return [(x - vx, y - vy, 0)]
    if GOGGLE_FRAME in names:
        fx, fy = chain[names.index(GOGGLE_FRAME)].world()
        return [(x - fx, y - fy, 0)]
    if GOGGLE_HOLDER in names:
        return [(x, y + GOGGLE_LIFT + (GOGGLE_RISE[0] + GOGGLE_RISE[1]) / 2, GOGGLE_RISE[1] - GOGGLE_RISE[0])]
    for a in [o] + chain:
        if a.pos and abs(a.pos[1] - PARKED_Y) < 1:
            ax, ay = a.world()
            return [(x - ax, y - ay, 0)]
    return [(x, y, 0)]


def overlaps(a, b):
    (ax, ay, aw, ah), (bx, by, bw, bh) = a, b
    return abs(ax - bx) * 2 < aw + bw and abs(ay - by) * 2 < ah + bh


def on_screen(rect):
    x, y, w, h = rect
    return abs(x) - w / 2 < 360 and abs(y) - h / 2 < 640


def album_params(objects):
    for top in objects:
        for o in top.walk():
            for c in o.data.get("controllers") or []:
                if c.get("class") == "ClueAlbum":
                    return o, c.get("params") or {}
    return None, None


def check_scene(objects, art_dir, scene_name="scene"):
    """The problems of one scene's objects (read back by scene.read_objects)."""
    problems = []
    every = [o for top in objects for o in top.walk()]
    by_name = {}
    for o in every:
        by_name.setdefault(o.name, []).append(o)
    holder, params = album_params(objects)
    if holder is None:
        return ["%s: no object has the ClueAlbum controller" % scene_name]
    for key in ("left_out", "lock_views"):
        for name in params.get(key) or []:
            if name not in by_name and name not in album_ui.RUN_TIME_OBJECTS:
                problems.append("%s: %s names %s, which the scene has not" % (scene_name, key, name))
    for name in params.get("lock_views") or []:
        for view in by_name.get(name, []):
            names = [a.name for a in ancestors(view)]
            if CANVAS not in names and GOGGLE_HOLDER not in names and not any(
                    abs(a.pos[1] - PARKED_Y) < 1 for a in [view] + list(ancestors(view))):
                problems.append("%s: lock view %s is not a view (on the canvas, in an item view or a goggle "
                                "picture)" % (scene_name, name))

    album_rects = []
    for name in ALBUM_BUTTONS:
        found = by_name.get(name, [])
        if len(found) != 1:
            problems.append("%s: %d objects named %s, not one" % (scene_name, len(found), name))
            continue
        size = tap_size(found[0], art_dir)
        if not size:
            problems.append("%s: %s has no tap area" % (scene_name, name))
            continue
        x, y = found[0].world()
        album_rects.append((name, (x, y) + size))
    own = {id(o) for o in holder.walk()} | {id(o) for n in ALBUM_BUTTONS for x in by_name.get(n, []) for o in x.walk()}
    for o in every:
        if id(o) in own:
            continue
        size = tap_size(o, art_dir)
        if not size:
            continue
        for x, y, extra in shown_places(o):
            rect = (x, y, size[0], size[1] + extra)
            if not on_screen(rect):
                continue
            for name, album_rect in album_rects:
                if overlaps(rect, album_rect):
                    problems.append("%s: %s's tap area overlaps %s's (%g, %g, %gx%g)"
                                    % (scene_name, name, o.path, x, y, rect[2], rect[3]))
    return problems


def main():
    problems = []
    scenes_dir = os.path.join(ROOT, "content", "scenes")
    art_dir = os.path.join(ROOT, "content", "art")
    for name in SCENES:
        read_problems = []
        objects = scene.read_objects(scenes_dir, name + ".json", read_problems)
        problems += read_problems + check_scene(objects, art_dir, name)
    for p in problems:
        print("album check:", p)
    if problems:
        sys.exit(1)
    print("album check: the album's buttons are clear of every view's buttons in", ", ".join(SCENES))


if __name__ == "__main__":
    main()
