"""Interiors with depth: the shell of a room seen from inside (back wall, ceiling and floor
receding to it, the corners of the neighbouring walls), a corridor, lamps with soft light,
contact shadows, and flat wall surfaces for close-ups. Pictures are 720x1080 (a wall or a
close-up); coordinates are picture coordinates (origin top left, y down).

Each helper returns (defs, body): the <defs> markup it needs (gradients and blur filters,
under ids that start with the `id` it was given) and the drawing. A picture joins the defs
of its parts and hands them to the Writer.

    from content_lib import room
    d, s = room.shell("t0", room.Tone(wall="#8d98a3", floor="#3b434b", ceiling="#5b6670"),
                      lamps=[(360, 0.9)])
"""
from .svg import R, E, L, PG, G, lgrad, rgrad, blur

W, H = 720, 1080


class Tone:
    """The colours of a room's surfaces; `light` is the lamps' colour, `shade` what the far
    corners fall into."""

    def __init__(self, wall, floor, ceiling, trim="#2a3138", light="#f4fbff", shade="#0a0f14"):
        self.wall, self.floor, self.ceiling, self.trim, self.light, self.shade = wall, floor, ceiling, trim, light, shade


class Box:
    """The back wall's rectangle inside the picture: the room's vanishing frame."""

    def __init__(self, x0=96, y0=150, x1=624, y1=826):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    @property
    def w(self):
        return self.x1 - self.x0

    @property
    def h(self):
        return self.y1 - self.y0


BACK = Box()


def soft(id, sd):
    """A blur filter for soft light and shadow."""
    return blur(id, sd)


def glow(id, cx, cy, rx, ry, colour, op=0.5, sd=None):
    """A blurred ellipse of light."""
    sd = sd or max(rx, ry) * 0.35
    return soft(id, sd), E(cx, cy, rx, ry, colour, op=op, extra=f'filter="url(#{id})"')


def contact_shadow(id, cx, cy, rx, ry, op=0.45):
    """The soft dark patch under something standing on the floor."""
    return soft(id, ry * 0.6 + 2), E(cx, cy, rx, ry, "#000", op=op, extra=f'filter="url(#{id})"')


def shell(id, tone, box=BACK, lamps=(), side_left=True, side_right=True, floor_lines=6, seams=4, h=H):
    """A room seen from inside: back wall, ceiling and floor running towards it and the
    strips of the side walls at the edges (the corners of the neighbouring walls). `lamps`
    are (x, strength) ceiling lamps on the ceiling's front edge; each throws a soft cone of
    light down the back wall and a pool on the floor. `h` is the picture's height, for a
    picture taller than a wall view (a full screen)."""
    H = h
    b = box
    d = (lgrad(id + "w", [(0, tone.wall), (1, _mix(tone.wall, tone.shade, 0.35))])
         + lgrad(id + "f", [(0, _mix(tone.floor, tone.shade, 0.45)), (1, tone.floor)])
         + lgrad(id + "c", [(0, _mix(tone.ceiling, tone.shade, 0.25)), (1, _mix(tone.ceiling, tone.shade, 0.55))])
         + lgrad(id + "sl", [(0, _mix(tone.wall, tone.shade, 0.55)), (1, _mix(tone.wall, tone.shade, 0.25))], x2=1, y2=0)
         + lgrad(id + "sr", [(0, _mix(tone.wall, tone.shade, 0.25)), (1, _mix(tone.wall, tone.shade, 0.55))], x2=1, y2=0)
         + soft(id + "b", 18) + soft(id + "b2", 40))
    s = R(0, 0, W, H, tone.shade)
    s += PG([(0, 0), (W, 0), (b.x1, b.y0), (b.x0, b.y0)], f"url(#{id}c)")
    s += PG([(0, H), (W, H), (b.x1, b.y1), (b.x0, b.y1)], f"url(#{id}f)")
    if side_left:
        s += PG([(0, 0), (b.x0, b.y0), (b.x0, b.y1), (0, H)], f"url(#{id}sl)")
    if side_right:
        s += PG([(W, 0), (b.x1, b.y0), (b.x1, b.y1), (W, H)], f"url(#{id}sr)")
    s += R(b.x0, b.y0, b.w, b.h, f"url(#{id}w)")
    # wall panel seams and the skirting, so the wall reads as metal sheets
    for k in range(1, seams):
        x = b.x0 + b.w * k / seams
        s += L(x, b.y0, x, b.y1, _mix(tone.wall, tone.shade, 0.3), 2, op=0.6)
    s += R(b.x0, b.y1 - 18, b.w, 18, tone.trim)
    s += R(b.x0, b.y0, b.w, 10, tone.trim, op=0.8)
    # floor tiles receding to the back wall
    for k in range(1, floor_lines):
        t = k / floor_lines
        y = b.y1 + (H - b.y1) * t * t
        xl, xr = b.x0 * (1 - t * t), b.x1 + (W - b.x1) * t * t
        s += L(xl, y, xr, y, _mix(tone.floor, tone.shade, 0.4), 1.6, op=0.7)
    for k in range(0, 7):
        xb = b.x0 + b.w * k / 6
        xf = -120 + (W + 240) * k / 6
        s += L(xb, b.y1, xf, H, _mix(tone.floor, tone.shade, 0.4), 1.6, op=0.5)
    # corners: dark edges where the walls meet
    for x0, x1 in ((0, b.x0), (W, b.x1)):
        s += L(x1, b.y0, x1, b.y1, tone.shade, 3, op=0.55)
    s += L(b.x0, b.y1, b.x1, b.y1, tone.shade, 3, op=0.5)
    s += L(b.x0, b.y0, b.x1, b.y0, tone.shade, 3, op=0.5)
    # lamps: a bright strip in the ceiling, a soft cone on the wall, a pool on the floor
    for i, (x, strength) in enumerate(lamps):
        ly = b.y0 * 0.45
        s += G(E(x, b.y0 + 40, 200, 140, tone.light, op=0.22 * strength), extra=f'filter="url(#{id}b2)"')
        s += G(PG([(x - 50, b.y0), (x + 50, b.y0), (x + 170, b.y1), (x - 170, b.y1)], tone.light, op=0.10 * strength),
               extra=f'filter="url(#{id}b)"')
        s += G(E(x, b.y1 + 70, 230, 40, tone.light, op=0.16 * strength), extra=f'filter="url(#{id}b)"')
        s += R(x - 80, ly - 9, 160, 18, tone.light, 6) + G(R(x - 90, ly - 16, 180, 32, tone.light, 10, op=0.5),
                                                            extra=f'filter="url(#{id}b)"')
    return d, s


def corridor(id, tone, depth=3, end=None, lamps=True):
    """A corridor running away from the viewer: `depth` rings of wall ribs and ceiling
    lamps shrinking towards the end wall (its rectangle is `end`, a Box)."""
    end = end or Box(270, 330, 450, 600)
    d, s = shell(id, tone, end, lamps=(), floor_lines=9, seams=1)
    # ribs: frames at equal steps between the picture's edge and the end wall
    for k in range(1, depth + 1):
        t = k / (depth + 1)
        x0, y0 = end.x0 * t, end.y0 * t
        x1, y1 = W - (W - end.x1) * t, H - (H - end.y1) * t
        s += PG([(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0), (x0 + 14 * (1 - t) + 4, y0 + 10),
                 (x0 + 14 * (1 - t) + 4, y1 - 6), (x1 - 14 * (1 - t) - 4, y1 - 6), (x1 - 14 * (1 - t) - 4, y0 + 10),
                 (x0 + 14 * (1 - t) + 4, y0 + 10)], tone.trim, op=0.85)
        if lamps:
            cx, ly, lw = (x0 + x1) / 2, y0 + 6 + 10 * (1 - t), 120 * (1 - t) + 30
            s += R(cx - lw / 2, ly, lw, 10 * (1 - t) + 4, tone.light, 3)
            s += G(E(cx, ly + 40 * (1 - t) + 10, lw * 1.4, 60 * (1 - t) + 20, tone.light, op=0.25),
                   extra=f'filter="url(#{id}b)"')
            s += G(E(cx, y1 - 10, lw * 1.6, 26 * (1 - t) + 8, tone.light, op=0.14), extra=f'filter="url(#{id}b)"')
    return d, s


def surface(id, tone, lamp_x=360, seams=(240, 480), rivets=True):
    """A flat wall seen close, filling a close-up: metal sheets, a light falling from above
    and the edges sinking into shadow."""
    d = (lgrad(id + "s", [(0, _mix(tone.wall, tone.light, 0.12)), (0.55, tone.wall), (1, _mix(tone.wall, tone.shade, 0.45))])
         + rgrad(id + "v", [(0.55, "#000", 0), (1, "#000", 0.55)], r=0.75) + soft(id + "b", 60))
    s = R(0, 0, W, H, f"url(#{id}s)")
    for x in seams:
        s += L(x, 0, x, H, _mix(tone.wall, tone.shade, 0.35), 3, op=0.7) + L(x + 3, 0, x + 3, H, tone.light, 1, op=0.15)
    s += L(0, 540, W, 540, _mix(tone.wall, tone.shade, 0.35), 3, op=0.5)
    if rivets:
        for x in [18] + [sx + 18 for sx in seams] + [W - 18]:
            for y in (20, 520, 560, 1060):
                s += E(x, y, 5, 5, _mix(tone.wall, tone.shade, 0.5)) + E(x - 1, y - 1, 2, 2, tone.light, op=0.4)
    s += G(E(lamp_x, -60, 380, 260, tone.light, op=0.35), extra=f'filter="url(#{id}b)"')
    s += R(0, 0, W, H, f"url(#{id}v)")
    return d, s


def box3d(id, x, y, w, h, depth, face, side=None, top=None, rx=6, st="#10151a"):
    """A box standing against the back wall, seen slightly from above and from the middle:
    its front face, a top and one side leaning towards the vanishing point."""
    side = side or _mix(face, "#000000", 0.35)
    top = top or _mix(face, "#ffffff", 0.2)
    d = lgrad(id + "g", [(0, _mix(face, "#ffffff", 0.12)), (1, _mix(face, "#000000", 0.18))])
    cx = x + w / 2
    lean = -depth * 0.6 if cx > 360 else depth * 0.6
    s = PG([(x, y), (x + w, y), (x + w + lean, y - depth * 0.5), (x + lean, y - depth * 0.5)], top, st, 2)
    if lean > 0:
        s += PG([(x + w, y), (x + w + lean, y - depth * 0.5), (x + w + lean, y + h - depth * 0.5), (x + w, y + h)], side, st, 2)
    else:
        s += PG([(x, y), (x + lean, y - depth * 0.5), (x + lean, y + h - depth * 0.5), (x, y + h)], side, st, 2)
    s += R(x, y, w, h, f"url(#{id}g)", rx, st, 2)
    return d, s


def vignette(id, op=0.5):
    d = rgrad(id, [(0.6, "#000", 0), (1, "#000", op)], r=0.72)
    return d, R(0, 0, W, H, f"url(#{id})")


def _hex(c):
    c = c.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _mix(a, b, t):
    """Colour a moved the share t towards colour b."""
    pa, pb = _hex(a), _hex(b)
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(pa, pb))


mix = _mix
