import lib, main, os, subprocess
from lib import VIEWS, OUT
m = {"Wall 0": "walls/wall0.svg", "Wall 1": "walls/wall1.svg", "Wall 2": "walls/wall2.svg", "Wall 3": "walls/wall3.svg"}
outs = []
for v, rows in VIEWS.items():
    f = m.get(v) or f"closeups/{v.lower()}.svg"
    if not os.path.exists(os.path.join(OUT, f)): continue
    body = open(os.path.join(OUT, f)).read().split("\n", 1)[1].rsplit("</svg>", 1)[0]
    ov = ""
    for kind, name, what, cx, cy, w, h, note in rows:
        if not w or w >= 720: continue
        col = "#ff00ff" if kind == "spot" else "#00c0ff"
        if "items/" in str(what) or ("closeups/" in str(what) and kind == "part"):
            fn = what.split(";")[0].strip()
            if os.path.exists(os.path.join(OUT, fn)):
                ov += f'<image href="{os.path.join(OUT, fn)}" x="{cx+360-w/2}" y="{640-cy-h/2}" width="{w}" height="{h}"/>'
        ov += f'<rect x="{cx+360-w/2}" y="{640-cy-h/2}" width="{w}" height="{h}" fill="none" stroke="{col}" stroke-width="4"/>'
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1080" viewBox="0 0 720 1080">{body}{ov}<rect x="0" y="0" width="720" height="120" fill="#f00" opacity="0.15"/></svg>'
    p = f"/tmp/chk/{v.replace(' ', '_')}.svg"
    os.makedirs("/tmp/chk", exist_ok=True)
    open(p, "w").write(svg)
    subprocess.run(["rsvg-convert", "-w", "220", p, "-o", p[:-4] + ".png"])
    outs.append(p[:-4] + ".png")
subprocess.run(["montage"] + outs[:24] + ["-tile", "8x3", "-geometry", "+2+2", "/tmp/chk1.png"])
subprocess.run(["montage"] + outs[24:] + ["-tile", "8x3", "-geometry", "+2+2", "/tmp/chk2.png"])
print(len(outs))
