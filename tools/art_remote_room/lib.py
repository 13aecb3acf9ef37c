# Small SVG helpers for the remote room's pictures.
import os, math

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "content", "art", "remote_room")
FONT = "Noto Sans CJK JP, Noto Sans, DejaVu Sans, sans-serif"
MONO = "DejaVu Sans Mono, Noto Sans Mono, monospace"

# Colours. HUD line art is drawn white and tinted by the scene; HUD_TEAL is the tint the
# scene starts with, and the colour the previews use.
P = dict(
    hud="#4dffcc", hud_dim="#1f7a66", hud_back="#03100d", lcd="#e6f5ef", lcd_ink="#005c54",
    # the dark room: deep blue-black shapes, luminous paint
    d0="#05090c", d1="#0a1217", d2="#101c22", d3="#172830", d4="#22363e", dline="#2b4750",
    glow="#b8ffe4", glow2="#7dffc8",
    # the lit room
    wall="#9aa3a7", wall2="#8a9397", wall3="#b3babd", floor="#50585d", floor2="#454c51",
    steel="#b9c1c7", steel2="#8f989f", steel3="#dde2e5", steeld="#5d666d", dark="#2a3136",
    hazard="#e3b81f", ink="#1d2327", white="#ffffff", paper="#f4f1e6", cork="#b98d5a", cork2="#a57b4a",
    glass="#a9dbe2", liquid="#2f8f8c", liquid2="#1f6f6d",
    # the room's identification colours; each always goes with its own shape
    red="#e0463c", blue="#3b82e0", yellow="#f2c230", green="#34a853", purple="#9b59d0",
    orange="#f08a24", pink="#f06aa6", cyan="#3fd0e0",
)
# colour and shape pairs of the facility's marks
MARKS = dict(tri=("red", "triangle"), circ=("blue", "circle"), sq=("yellow", "square"), star=("green", "star"),
             dia=("purple", "diamond"), cross=("orange", "cross"), heart=("pink", "heart"), moon=("cyan", "moon"))

files = []


def svg(name, w, h, body, desc="", defs=""):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    s = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
         + (f'  <!-- {desc} -->\n' if desc else '') + (f'<defs>{defs}</defs>\n' if defs else '') + body + '\n</svg>\n')
    with open(path, "w") as f:
        f.write(s)
    files.append((name, w, h, desc))


def _st(st, sw, op, extra):
    s = ""
    if st: s += f' stroke="{st}" stroke-width="{sw:g}"'
    if op is not None: s += f' opacity="{op:g}"'
    return s + (f" {extra}" if extra else "")


def R(x, y, w, h, fill, rx=0, st=None, sw=0, op=None, extra=""):
    s = f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}"'
    if rx: s += f' rx="{rx:g}"'
    return s + _st(st, sw, op, extra) + '/>'


def C(cx, cy, r, fill, st=None, sw=0, op=None, extra=""):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}"' + _st(st, sw, op, extra) + '/>'


def E(cx, cy, rx, ry, fill, st=None, sw=0, op=None, extra=""):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"' + _st(st, sw, op, extra) + '/>'


def L(x1, y1, x2, y2, st, sw=2, op=None, extra=""):
    s = f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{st}" stroke-width="{sw:g}" stroke-linecap="round"'
    if op is not None: s += f' opacity="{op:g}"'
    return s + (f" {extra}" if extra else "") + '/>'


def PA(d, fill, st=None, sw=0, op=None, extra=""):
    s = f'<path d="{d}" fill="{fill}"'
    if st: s += f' stroke="{st}" stroke-width="{sw:g}" stroke-linejoin="round" stroke-linecap="round"'
    if op is not None: s += f' opacity="{op:g}"'
    return s + (f" {extra}" if extra else "") + '/>'


def PG(pts, fill, st=None, sw=0, op=None, extra=""):
    d = "M" + " L".join(f"{x:g} {y:g}" for x, y in pts) + " Z"
    return PA(d, fill, st, sw, op, extra)


def PL(pts, st, sw=2, op=None, extra=""):
    d = "M" + " L".join(f"{x:g} {y:g}" for x, y in pts)
    return PA(d, "none", st, sw, op, extra)


def T(x, y, s, size, fill, anchor="middle", weight="bold", font=FONT, op=None, extra=""):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    y = y + size * 0.07
    o = f' opacity="{op:g}"' if op is not None else ""
    return (f'<text x="{x:g}" y="{y:g}" font-family="{font}" font-size="{size:g}" font-weight="{weight}" '
            f'fill="{fill}" text-anchor="{anchor}" dominant-baseline="central"{o} {extra}>{s}</text>')


def G(body, tr="", op=None, extra=""):
    o = f' opacity="{op:g}"' if op is not None else ""
    t = f' transform="{tr}"' if tr else ""
    return f'<g{t}{o} {extra}>{body}</g>'


def lgrad(id, stops, x1=0, y1=0, x2=0, y2=1):
    st = "".join(f'<stop offset="{o:g}" stop-color="{c}"' + (f' stop-opacity="{a:g}"' if a is not None else "") + '/>'
                 for o, c, a in [(s + (None,))[:3] for s in stops])
    return f'<linearGradient id="{id}" x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}">{st}</linearGradient>'


def rgrad(id, stops, cx=0.5, cy=0.5, r=0.5):
    st = "".join(f'<stop offset="{o:g}" stop-color="{c}"' + (f' stop-opacity="{a:g}"' if a is not None else "") + '/>'
                 for o, c, a in [(s + (None,))[:3] for s in stops])
    return f'<radialGradient id="{id}" cx="{cx:g}" cy="{cy:g}" r="{r:g}">{st}</radialGradient>'


def blur(id, sd):
    return f'<filter id="{id}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{sd:g}"/></filter>'


def poly(n, cx, cy, r, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + 360 * i / n)), cy + r * math.sin(math.radians(rot + 360 * i / n))) for i in range(n)]


def polar(cx, cy, r, deg):
    """Point at `deg` degrees clockwise from straight up (screen coordinates)."""
    a = math.radians(deg)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def star(cx, cy, r, fill, st=None, sw=0, op=None):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.radians(-90 + 36 * i)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return PG(pts, fill, st, sw, op)


def shape(kind, cx, cy, r, fill, st=None, sw=0, op=None):
    """The marks of the room: each colour has its own shape."""
    if kind == "circle": return C(cx, cy, r * 0.88, fill, st, sw, op)
    if kind == "triangle": return PG(poly(3, cx, cy + r * 0.16, r * 1.04), fill, st, sw, op)
    if kind == "square": return R(cx - r * 0.78, cy - r * 0.78, r * 1.56, r * 1.56, fill, 0, st, sw, op)
    if kind == "diamond": return PG([(cx, cy - r), (cx + r * 0.78, cy), (cx, cy + r), (cx - r * 0.78, cy)], fill, st, sw, op)
    if kind == "star": return star(cx, cy + r * 0.06, r * 1.05, fill, st, sw, op)
    if kind == "cross":
        a, b = r * 0.34, r * 0.92
        return PG([(cx - a, cy - b), (cx + a, cy - b), (cx + a, cy - a), (cx + b, cy - a), (cx + b, cy + a), (cx + a, cy + a),
                   (cx + a, cy + b), (cx - a, cy + b), (cx - a, cy + a), (cx - b, cy + a), (cx - b, cy - a), (cx - a, cy - a)], fill, st, sw, op)
    if kind == "heart":
        d = (f"M{cx:g} {cy + r * 0.9:g} C{cx - r * 1.25:g} {cy + r * 0.05:g} {cx - r * 0.95:g} {cy - r * 1.05:g} {cx:g} {cy - r * 0.42:g} "
             f"C{cx + r * 0.95:g} {cy - r * 1.05:g} {cx + r * 1.25:g} {cy + r * 0.05:g} {cx:g} {cy + r * 0.9:g} Z")
        return PA(d, fill, st, sw, op)
    if kind == "moon":
        R1, r2, dx = r * 0.92, r * 0.78, r * 0.46          # outer disc minus a disc moved to the right
        x = (R1 * R1 - r2 * r2 + dx * dx) / (2 * dx)
        y = math.sqrt(R1 * R1 - x * x)
        ox = cx - r * 0.12
        d = (f"M{ox + x:.2f} {cy - y:.2f} A{R1:.2f} {R1:.2f} 0 1 0 {ox + x:.2f} {cy + y:.2f} "
             f"A{r2:.2f} {r2:.2f} 0 1 1 {ox + x:.2f} {cy - y:.2f} Z")
        return PA(d, fill, st, sw, op)
    raise ValueError(kind)


def mark(key, cx, cy, r, outline="#10161a", sw=None, op=None):
    """A room mark (colour and shape together), with a dark outline so it reads on any ground."""
    col, kind = MARKS[key]
    return shape(kind, cx, cy, r, P[col], outline, sw if sw is not None else max(2, r * 0.16), op)


def hatch(x, y, w, h, c1, c2, step=28, id="hz"):
    """Hazard stripes clipped to a rectangle."""
    s = f'<clipPath id="{id}"><rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"/></clipPath>'
    body = R(x, y, w, h, c1)
    k = -h
    while k < w + h:
        body += PG([(x + k, y + h), (x + k + step / 2, y + h), (x + k + step / 2 + h, y), (x + k + h, y)], c2)
        k += step
    return s + G(body, extra=f'clip-path="url(#{id})"')


def scan(w, h, step=4, op=0.10, col="#000"):
    return "".join(R(0, y, w, step / 2, col, op=op) for y in range(0, h, step))


# ---- the layout sheet for the design document ----
VIEWS = {}  # view name -> list of rows


def spot(view, name, action, x, y, w, h, note=""):
    """A tap area given by its box in the coordinates of a 720x1080 view picture."""
    cx, cy = x + w / 2 - 360, 640 - (y + h / 2)
    VIEWS.setdefault(view, []).append(("spot", name, action, cx, cy, w, h, note))


def part(view, name, what, x, y, w, h, note=""):
    """A picture placed in a view, given by its box in view-picture coordinates."""
    cx, cy = x + w / 2 - 360, 640 - (y + h / 2)
    VIEWS.setdefault(view, []).append(("part", name, what, cx, cy, w, h, note))


def local(view, kind, name, what, cx, cy, w, h, note=""):
    """Registered directly in view coordinates (origin at the screen centre, y up)."""
    VIEWS.setdefault(view, []).append((kind, name, what, cx, cy, w, h, note))


def to_pic(cx, cy):
    """View coordinates to view-picture coordinates (720x1080 picture placed at (0, 100))."""
    return cx + 360, 640 - cy
