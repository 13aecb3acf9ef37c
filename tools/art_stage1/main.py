import lib, walls, cu1, cu2, cu3, items, parts, devices, ui
for m in [walls, cu1, cu2, cu3, items, parts, devices, ui]:
    m.build()
order = ["Wall 0", "Wall 1", "Wall 2", "Wall 3"]
with open("/tmp/tables.md", "w") as f:
    for v in list(lib.VIEWS):
        f.write(f"\n#### {v}\n\n| object | kind | does / picture | centre (x, y) | size | notes |\n|---|---|---|---|---|---|\n")
        for kind, name, what, cx, cy, w, h, note in lib.VIEWS[v]:
            sz = f"{w:g}×{h:g}" if w else "—"
            f.write(f"| `{name}` | {kind} | {what} | ({cx:g}, {cy:g}) | {sz} | {note} |\n")
    # small spots check
    for v, rows in lib.VIEWS.items():
        for kind, name, what, cx, cy, w, h, note in rows:
            if kind == "spot" and (w < 48 or h < 48): print("SMALL", v, name, w, h)
            if kind == "spot" and not v.startswith("Item view") and (cy - h/2 < -440 or cy + h/2 > 520): print("EDGE", v, name, cy, h)
with open("/tmp/files.md", "w") as f:
    for n, w, h, d in sorted(set(lib.files)):
        f.write(f"| `{n}` | {w}×{h} | {d} |\n")
print(len(set(x[0] for x in lib.files)), "files")
