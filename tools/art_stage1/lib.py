# Small SVG helpers for the Stage 1 art.
import os, math
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "stage1")
FONT = "Noto Sans CJK JP, Noto Sans, DejaVu Sans, sans-serif"
P = dict(
    wall="#e6d8bd", wall2="#d8c7a6", wallsh="#cbb894", ceil="#d2c09f", trim="#8a6240",
    floor="#8b5e3c", floor2="#7a5033", wood="#a8733f", wood2="#8c5b30", woodd="#5f3d22", woodl="#c99a63",
    metal="#b9bec6", metald="#7d838d", metall="#e3e6ea", brass="#c9a046", brassd="#94722a", gold="#e6bd3a", goldd="#a8841c",
    ink="#33261b", paper="#f6f0e2", paper2="#ece2cc", red="#d0453b", green="#3d9a57", blue="#3b78cc",
    yellow="#e8c237", purple="#8a5bc0", navy="#26324f", navy2="#1b2438", sun="#fff2b8", white="#ffffff",
    black="#15171c", fridge="#eef0f0", fridge2="#d7dbdd", teal="#2f8f8f", orange="#e48a2e", grey="#8d8d8d")
files = []

def svg(name, w, h, body, desc=""):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    s = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
         + (f'  <!-- {desc} -->\n' if desc else '') + body + '\n</svg>\n')
    with open(path, "w") as f:
        f.write(s)
    files.append((name, w, h, desc))

def R(x, y, w, h, fill, rx=0, st=None, sw=0, op=None, extra=""):
    s = f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}"'
    if rx: s += f' rx="{rx:g}"'
    if st: s += f' stroke="{st}" stroke-width="{sw:g}"'
    if op is not None: s += f' opacity="{op:g}"'
    return s + f' {extra}/>'

def C(cx, cy, r, fill, st=None, sw=0, op=None, extra=""):
    s = f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}"'
    if st: s += f' stroke="{st}" stroke-width="{sw:g}"'
    if op is not None: s += f' opacity="{op:g}"'
    return s + f' {extra}/>'

def E(cx, cy, rx, ry, fill, st=None, sw=0, op=None):
    s = f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"'
    if st: s += f' stroke="{st}" stroke-width="{sw:g}"'
    if op is not None: s += f' opacity="{op:g}"'
    return s + '/>'

def L(x1, y1, x2, y2, st, sw=2, extra=""):
    return f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{st}" stroke-width="{sw:g}" stroke-linecap="round" {extra}/>'

def PA(d, fill, st=None, sw=0, op=None, extra=""):
    s = f'<path d="{d}" fill="{fill}"'
    if st: s += f' stroke="{st}" stroke-width="{sw:g}" stroke-linejoin="round"'
    if op is not None: s += f' opacity="{op:g}"'
    return s + f' {extra}/>'

def PG(pts, fill, st=None, sw=0, op=None):
    d = "M" + " L".join(f"{x:g} {y:g}" for x, y in pts) + " Z"
    return PA(d, fill, st, sw, op)

def T(x, y, s, size, fill, anchor="middle", weight="bold", extra=""):
    """A line of text whose letters are centred on y. The baseline is placed by hand: the
    game's SVG renderer (librsvg) ignores dominant-baseline and would set the baseline on y,
    drawing every text a third of its height too high."""
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    y = y + size * 0.34
    return (f'<text x="{x:g}" y="{y:g}" font-family="{FONT}" font-size="{size:g}" font-weight="{weight}" '
            f'fill="{fill}" text-anchor="{anchor}" {extra}>{s}</text>')

def G(body, tr):
    return f'<g transform="{tr}">{body}</g>'

def poly(n, cx, cy, r, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + 360 * i / n)), cy + r * math.sin(math.radians(rot + 360 * i / n))) for i in range(n)]

def star(cx, cy, r, fill, st=None, sw=0):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.radians(-90 + 36 * i)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return PG(pts, fill, st, sw)

def shape(kind, cx, cy, r, fill, st=None, sw=0):
    """Symbol shapes used on clues and locks."""
    if kind == "circle": return C(cx, cy, r * 0.9, fill, st, sw)
    if kind == "ring": return C(cx, cy, r * 0.8, "none", fill, r * 0.28)
    if kind == "triangle": return PG(poly(3, cx, cy + r * 0.15, r * 1.05), fill, st, sw)
    if kind == "square": return R(cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, fill, 0, st, sw)
    if kind == "diamond": return PG([(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)], fill, st, sw)
    if kind == "pentagon": return PG(poly(5, cx, cy + r * 0.05, r), fill, st, sw)
    if kind == "hexagon": return PG(poly(6, cx, cy, r, 0), fill, st, sw)
    if kind == "star": return star(cx, cy, r, fill, st, sw)
    if kind == "sun":
        s = "".join(L(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a), fill, r * 0.16)
                    for a in [math.radians(45 * i) for i in range(8)])
        return s + C(cx, cy, r * 0.45, fill)
    if kind == "moon":
        return PA(f"M{cx + r*0.3:g} {cy - r*0.85:g} A{r*0.9:g} {r*0.9:g} 0 1 0 {cx + r*0.3:g} {cy + r*0.85:g} "
                  f"A{r*1.1:g} {r*1.1:g} 0 0 1 {cx + r*0.3:g} {cy - r*0.85:g} Z", fill, st, sw)
    raise ValueError(kind)

def arrow_path(cx, cy, length, angle_deg, color, width=14):
    """Arrow from centre pointing at angle (0 = up, clockwise positive, screen coords)."""
    a = math.radians(angle_deg)
    dx, dy = math.sin(a), -math.cos(a)
    x2, y2 = cx + dx * length, cy + dy * length
    x1, y1 = cx - dx * length * 0.55, cy - dy * length * 0.55
    hx, hy = x2 + dx * 0, y2
    px, py = -dy, dx
    head = [(x2 + dx * width * 1.4, y2 + dy * width * 1.4), (x2 + px * width * 1.3, y2 + py * width * 1.3), (x2 - px * width * 1.3, y2 - py * width * 1.3)]
    return L(x1, y1, x2, y2, color, width) + PG(head, color)

def shadow(cx, cy, rx, ry, op=0.25):
    return E(cx, cy, rx, ry, "#000", op=op)

def grad(id, c1, c2, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<defs><linearGradient id="{id}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient></defs>')

# ---- layout registry for the design document ----
VIEWS = {}   # view name -> list of rows
def spot(view, name, action, x, y, w, h, note=""):
    """Register a tap area given in picture coordinates of a 720x1080 view picture."""
    cx = x + w / 2 - 360
    cy = 640 - (y + h / 2)
    VIEWS.setdefault(view, []).append(("spot", name, action, cx, cy, w, h, note))

def part(view, name, file, x, y, w, h, note=""):
    """Register a picture placed in a view, given by its box in picture coordinates."""
    cx = x + w / 2 - 360
    cy = 640 - (y + h / 2)
    VIEWS.setdefault(view, []).append(("part", name, file, cx, cy, w, h, note))

def local(view, kind, name, what, cx, cy, w, h, note=""):
    """Register directly in view-local coordinates (origin at the centre, y up)."""
    VIEWS.setdefault(view, []).append((kind, name, what, cx, cy, w, h, note))
