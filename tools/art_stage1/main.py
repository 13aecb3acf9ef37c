# Draws every picture of Stage 1 and writes the layout tables used in the design document
# to /tmp/tables.md and the picture index to /tmp/files.md.
# Run from anywhere: python3 tools/art_stage1/main.py
import lib, walls, cu1, cu2, cu3, items, parts, devices, ui
for m in [walls, cu1, cu2, cu3, items, parts, devices, ui]:
    m.build()
with open("/tmp/tables.md", "w") as f:
    f.write(lib.SHEET.tables())
# tap areas too small for a finger, or in the bands the interface covers
for v, rows in lib.VIEWS.items():
    for kind, name, what, cx, cy, w, h, note in rows:
        if kind == "spot" and (w < 48 or h < 48): print("SMALL", v, name, w, h)
        if kind == "spot" and not v.startswith("Item view") and (cy - h/2 < -440 or cy + h/2 > 520): print("EDGE", v, name, cy, h)
with open("/tmp/files.md", "w") as f:
    f.write(lib.WRITER.index())
print(len(set(x[0] for x in lib.files)), "files")
