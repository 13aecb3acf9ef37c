"""SVG drawing helpers shared by every stage's pictures.

Each drawing function returns SVG markup as a string; the module's R, C, T ... are those
of the default Pen, and a stage that writes its markup in another form draws with a Pen
of its own. A picture is written by a Writer, which also keeps the list of what it wrote
(for the design sheets and the previews). Coordinates are picture coordinates: origin
top left, y down.
"""
import math
import os

FONT = "Noto Sans CJK JP, Noto Sans, DejaVu Sans, sans-serif"
MONO = "DejaVu Sans Mono, Noto Sans Mono, monospace"


class Writer:
    """Writes the pictures of one content folder (content/art/<folder>)."""

    def __init__(self, out_dir):
        self.out = out_dir
        self.files = []  # (name, width, height, description)

    def svg(self, name, w, h, body, desc="", defs=""):
        path = os.path.join(self.out, name if name.endswith(".svg") else name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                + (f'  <!-- {desc} -->\n' if desc else '') + (f'<defs>{defs}</defs>\n' if defs else '')
                + body + '\n</svg>\n')
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        self.files.append((name, w, h, desc))
        return path

    def index(self):
        """The pictures written, as rows of the design document's picture table."""
        return "".join(f"| `{n}` | {w}×{h} | {d} |\n" for n, w, h, d in sorted(set(self.files)))


def poly(n, cx, cy, r, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + 360 * i / n)), cy + r * math.sin(math.radians(rot + 360 * i / n)))
            for i in range(n)]


def polar(cx, cy, r, deg):
    """Point at `deg` degrees clockwise from straight up (screen coordinates)."""
    a = math.radians(deg)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def _stops(stops):
    return "".join(f'<stop offset="{o:g}" stop-color="{c}"' + (f' stop-opacity="{a:g}"' if a is not None else "") + '/>'
                   for o, c, a in [(tuple(s) + (None,))[:3] for s in stops])


def lgrad(id, stops, x1=0, y1=0, x2=0, y2=1):
    """A linear gradient for <defs>; stops are (offset, colour) or (offset, colour, opacity)."""
    return f'<linearGradient id="{id}" x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}">{_stops(stops)}</linearGradient>'


def rgrad(id, stops, cx=0.5, cy=0.5, r=0.5):
    return f'<radialGradient id="{id}" cx="{cx:g}" cy="{cy:g}" r="{r:g}">{_stops(stops)}</radialGradient>'


def blur(id, sd):
    return f'<filter id="{id}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{sd:g}"/></filter>'


def grad(id, c1, c2, vertical=True):
    """A two-colour linear gradient in its own <defs>, top to bottom or left to right."""
    return "<defs>" + lgrad(id, [(0, c1), (1, c2)], x2=0 if vertical else 1, y2=1 if vertical else 0) + "</defs>"


def _st(st, sw, op, extra):
    s = ""
    if st: s += f' stroke="{st}" stroke-width="{sw:g}"'
    if op is not None: s += f' opacity="{op:g}"'
    return s + (f" {extra}" if extra else "")


class Pen:
    """The drawing helpers, with the habits of one stage's markup. The module's own R, C, E,
    L, PA, PG, PL, T, G, star, shape, arrow, shadow, hatch and scan are those of the default
    pen; a stage whose pictures were first written in another form keeps writing them byte
    for byte with its own pen:

      spaced_ends    elements ("rect", "circle", "line", "path") that end with " />" even
                     when they have no extra attributes
      path_caps      stroked paths get round line caps as well as round joins
      spaced_groups  a <g> tag keeps a space before its ">" when it has no extra attributes
      baseline       where T() puts the baseline: "hand" at y + 0.34 * size, the letters'
                     middle on y as librsvg draws them (it ignores dominant-baseline);
                     "central" at y + 0.07 * size with dominant-baseline="central"
    """

    def __init__(self, spaced_ends=(), path_caps=True, spaced_groups=True, baseline="hand"):
        if baseline not in ("hand", "central"):
            raise ValueError("baseline is \"hand\" or \"central\", not %r" % baseline)
        self.spaced_ends = frozenset(spaced_ends)
        self.path_caps = path_caps
        self.spaced_groups = spaced_groups
        self.baseline = baseline

    def _end(self, tag, st, sw, op, extra):
        if tag in self.spaced_ends:
            return _st(st, sw, op, "") + f" {extra}/>"
        return _st(st, sw, op, extra) + "/>"

    def R(self, x, y, w, h, fill, rx=0, st=None, sw=0, op=None, extra=""):
        s = f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}"'
        if rx: s += f' rx="{rx:g}"'
        return s + self._end("rect", st, sw, op, extra)

    def C(self, cx, cy, r, fill, st=None, sw=0, op=None, extra=""):
        return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}"' + self._end("circle", st, sw, op, extra)

    def E(self, cx, cy, rx, ry, fill, st=None, sw=0, op=None, extra=""):
        return (f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"'
                + self._end("ellipse", st, sw, op, extra))

    def L(self, x1, y1, x2, y2, st, sw=2, op=None, extra=""):
        s = (f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{st}" stroke-width="{sw:g}" '
             f'stroke-linecap="round"')
        return s + self._end("line", None, 0, op, extra)

    def PA(self, d, fill, st=None, sw=0, op=None, extra=""):
        s = f'<path d="{d}" fill="{fill}"'
        if st:
            s += f' stroke="{st}" stroke-width="{sw:g}" stroke-linejoin="round"'
            if self.path_caps: s += ' stroke-linecap="round"'
        return s + self._end("path", None, 0, op, extra)

    def PG(self, pts, fill, st=None, sw=0, op=None, extra=""):
        d = "M" + " L".join(f"{x:g} {y:g}" for x, y in pts) + " Z"
        return self.PA(d, fill, st, sw, op, extra)

    def PL(self, pts, st, sw=2, op=None, extra=""):
        d = "M" + " L".join(f"{x:g} {y:g}" for x, y in pts)
        return self.PA(d, "none", st, sw, op, extra)

    def T(self, x, y, s, size, fill, anchor="middle", weight="bold", font=FONT, op=None, extra=""):
        """A line of text whose letters are centred on y (see the pen's baseline)."""
        s = s.replace("&", "&amp;").replace("<", "&lt;")
        central = self.baseline == "central"
        y = y + size * (0.07 if central else 0.34)
        o = f' opacity="{op:g}"' if op is not None else ""
        b = ' dominant-baseline="central"' if central else ""
        return (f'<text x="{x:g}" y="{y:g}" font-family="{font}" font-size="{size:g}" font-weight="{weight}" '
                f'fill="{fill}" text-anchor="{anchor}"{b}{o} {extra}>{s}</text>')

    def G(self, body, tr="", op=None, extra=""):
        o = f' opacity="{op:g}"' if op is not None else ""
        t = f' transform="{tr}"' if tr else ""
        e = f" {extra}" if extra or self.spaced_groups else ""
        return f'<g{t}{o}{e}>{body}</g>'

    def star(self, cx, cy, r, fill, st=None, sw=0, op=None):
        pts = []
        for i in range(10):
            rr = r if i % 2 == 0 else r * 0.45
            a = math.radians(-90 + 36 * i)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        return self.PG(pts, fill, st, sw, op)

    def shape(self, kind, cx, cy, r, fill, st=None, sw=0, op=None):
        """Symbol shapes for clues and locks, so that no clue is told by colour alone."""
        C, R, PG, PA = self.C, self.R, self.PG, self.PA
        if kind == "circle": return C(cx, cy, r * 0.88, fill, st, sw, op)
        if kind == "ring": return C(cx, cy, r * 0.8, "none", fill, r * 0.28, op)
        if kind == "triangle": return PG(poly(3, cx, cy + r * 0.16, r * 1.04), fill, st, sw, op)
        if kind == "square": return R(cx - r * 0.78, cy - r * 0.78, r * 1.56, r * 1.56, fill, 0, st, sw, op)
        if kind == "diamond": return PG([(cx, cy - r), (cx + r * 0.78, cy), (cx, cy + r), (cx - r * 0.78, cy)], fill, st, sw, op)
        if kind == "pentagon": return PG(poly(5, cx, cy + r * 0.05, r), fill, st, sw, op)
        if kind == "hexagon": return PG(poly(6, cx, cy, r, 0), fill, st, sw, op)
        if kind == "star": return self.star(cx, cy + r * 0.06, r * 1.05, fill, st, sw, op)
        if kind == "cross":
            a, b = r * 0.34, r * 0.92
            return PG([(cx - a, cy - b), (cx + a, cy - b), (cx + a, cy - a), (cx + b, cy - a), (cx + b, cy + a), (cx + a, cy + a),
                       (cx + a, cy + b), (cx - a, cy + b), (cx - a, cy + a), (cx - b, cy + a), (cx - b, cy - a), (cx - a, cy - a)],
                      fill, st, sw, op)
        if kind == "heart":
            d = (f"M{cx:g} {cy + r * 0.9:g} C{cx - r * 1.25:g} {cy + r * 0.05:g} {cx - r * 0.95:g} {cy - r * 1.05:g} {cx:g} {cy - r * 0.42:g} "
                 f"C{cx + r * 0.95:g} {cy - r * 1.05:g} {cx + r * 1.25:g} {cy + r * 0.05:g} {cx:g} {cy + r * 0.9:g} Z")
            return PA(d, fill, st, sw, op)
        if kind == "moon":
            R1, r2, dx = r * 0.92, r * 0.78, r * 0.46  # outer disc minus a disc moved to the right
            x = (R1 * R1 - r2 * r2 + dx * dx) / (2 * dx)
            y = math.sqrt(R1 * R1 - x * x)
            ox = cx - r * 0.12
            d = (f"M{ox + x:.2f} {cy - y:.2f} A{R1:.2f} {R1:.2f} 0 1 0 {ox + x:.2f} {cy + y:.2f} "
                 f"A{r2:.2f} {r2:.2f} 0 1 1 {ox + x:.2f} {cy - y:.2f} Z")
            return PA(d, fill, st, sw, op)
        raise ValueError(kind)

    def arrow(self, cx, cy, length, angle_deg, color, width=14):
        """An arrow from (cx, cy) pointing at angle_deg (0 up, clockwise positive)."""
        a = math.radians(angle_deg)
        dx, dy = math.sin(a), -math.cos(a)
        x2, y2 = cx + dx * length, cy + dy * length
        x1, y1 = cx - dx * length * 0.55, cy - dy * length * 0.55
        px, py = -dy, dx
        head = [(x2 + dx * width * 1.4, y2 + dy * width * 1.4), (x2 + px * width * 1.3, y2 + py * width * 1.3),
                (x2 - px * width * 1.3, y2 - py * width * 1.3)]
        return self.L(x1, y1, x2, y2, color, width) + self.PG(head, color)

    def shadow(self, cx, cy, rx, ry, op=0.25):
        return self.E(cx, cy, rx, ry, "#000", op=op)

    def hatch(self, x, y, w, h, c1, c2, step=28, id="hz"):
        """Hazard stripes clipped to a rectangle."""
        s = f'<clipPath id="{id}"><rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}"/></clipPath>'
        body = self.R(x, y, w, h, c1)
        k = -h
        while k < w + h:
            body += self.PG([(x + k, y + h), (x + k + step / 2, y + h), (x + k + step / 2 + h, y), (x + k + h, y)], c2)
            k += step
        return s + self.G(body, extra=f'clip-path="url(#{id})"')

    def scan(self, w, h, step=4, op=0.10, col="#000"):
        """Scan lines over a whole picture."""
        return "".join(self.R(0, y, w, step / 2, col, op=op) for y in range(0, h, step))


PEN = Pen()
R, C, E, L, PA, PG, PL, T, G = PEN.R, PEN.C, PEN.E, PEN.L, PEN.PA, PEN.PG, PEN.PL, PEN.T, PEN.G
star, shape, arrow, shadow, hatch, scan = PEN.star, PEN.shape, PEN.arrow, PEN.shadow, PEN.hatch, PEN.scan


# ---- the layout sheet of a design document ----

class Layout:
    """Where each picture part and tap area sits in each view, for the design sheet.
    View pictures are 720x1080, placed at (0, 100) in view coordinates (origin at the
    screen centre, y up)."""

    def __init__(self):
        self.views = {}  # view name -> rows (kind, name, what, cx, cy, w, h, note)

    def spot(self, view, name, action, x, y, w, h, note=""):
        cx, cy = x + w / 2 - 360, 640 - (y + h / 2)
        self.views.setdefault(view, []).append(("spot", name, action, cx, cy, w, h, note))

    def part(self, view, name, what, x, y, w, h, note=""):
        cx, cy = x + w / 2 - 360, 640 - (y + h / 2)
        self.views.setdefault(view, []).append(("part", name, what, cx, cy, w, h, note))

    def local(self, view, kind, name, what, cx, cy, w, h, note=""):
        self.views.setdefault(view, []).append((kind, name, what, cx, cy, w, h, note))

    def tables(self):
        """The sheet as the design document's tables, one per view ("—" for no size)."""
        out = ""
        for view, rows in self.views.items():
            out += (f"\n#### {view}\n\n| object | kind | does / picture | centre (x, y) | size | notes |\n"
                    "|---|---|---|---|---|---|\n")
            for kind, name, what, cx, cy, w, h, note in rows:
                size = f"{w:g}×{h:g}" if w else "—"
                out += f"| `{name}` | {kind} | {what} | ({cx:g}, {cy:g}) | {size} | {note} |\n"
        return out


def to_pic(cx, cy):
    """View coordinates to view-picture coordinates (720x1080 picture placed at (0, 100))."""
    return cx + 360, 640 - cy
