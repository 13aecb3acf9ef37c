# Draws every picture of the remote room and writes the layout tables used in the design
# document to /tmp/rr_tables.md and the picture index to /tmp/rr_files.md.
# Run from anywhere: python3 tools/art_remote_room/main.py
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lib, hud, walls, power, tank, scibox

for m in (hud, walls, power, tank, scibox):
    m.build()

with open("/tmp/rr_tables.md", "w") as f:
    f.write(lib.SHEET.tables())
problems = []
for v, rows in lib.VIEWS.items():
    for kind, name, what, cx, cy, w, h, note in rows:
        if kind == "spot" or "button `" in str(what):
            if min(w, h) < 48: problems.append(f"small tap area {v} {name} {w}x{h}")
            if cy - h / 2 < -440 or cy + h / 2 > 440: problems.append(f"tap area in a HUD band {v} {name}")
            if cy - h / 2 < -340 and abs(cx) - w / 2 < 350: problems.append(f"tap area near the arrows {v} {name}")
with open("/tmp/rr_files.md", "w") as f:
    f.write(lib.WRITER.index())
# the answers follow from the same data the pictures are drawn from
import json, things, layout
gauge_counters = "".join(str((pos + 1) % 8) for _, pos in things.GAUGES)
pad = "".join(str(things.PAD_MAP.index(k)) for k in things.LAMPS)
dial = things.GREEN_JOGS.replace("L", "0").replace("R", "1")
codes = sorted((c[4], c[3]) for c in layout.CODES if c != "00000")
tankans = "".join(d for _, d in codes)
derived = {"PowerPanel": f"{gauge_counters},{things.FAN_ANGLE}", "SciPad": pad, "SciDialLock": dial, "TankPanel": tankans}
stored = json.load(open(os.path.join(lib.HERE, "..", "..", "content", "answers.json"))).get("RemoteRoom", {})
for k, v in derived.items():
    if stored.get(k) != v: problems.append(f"answers.json RemoteRoom.{k} is {stored.get(k)!r}, the pictures say {v!r}")
print(len(set(lib.files)), "pictures")
for p in problems: print("CHECK:", p)
