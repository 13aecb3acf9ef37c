"""Previews of a stage's pictures for a look, not content: pictures put together as the
screen shows them (placed, tinted, turned, scaled), tap areas outlined, rendered to PNG
with rsvg-convert and gathered on contact sheets with ImageMagick's montage where it is
installed.

    from content_lib import preview
    s = preview.Screen(ART_DIR, "/tmp/stage2_preview")    # a 720x1280 screen
    s.pic("walls/wall0.svg", 0, 100)                      # centre in view coordinates
    preview.layout_overlay(s, layout.views["Wall 0"])     # parts and tap areas of the sheet
    png = s.render("wall0")
    preview.montage([png, ...], "/tmp/stage2_walls.png", "4x1")
"""
import base64
import os
import re
import shutil
import subprocess

from . import svg as svgmod

TAP = "#ff00ff"    # tap areas
PART = "#00c0ff"   # pictures placed in a view that take no tap
BAND = "#ff0000"   # screen bands where the view takes no taps
_LABELS = svgmod.Pen(baseline="central")

_SVG_SIZE = re.compile(r'<svg[^>]*\bwidth="([\d.]+)"[^>]*\bheight="([\d.]+)"')


def svg_size(path):
    """(width, height) of an SVG file from its <svg> tag; None when there is no such file,
    (0, 0) when the tag gives no size."""
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        m = _SVG_SIZE.search(f.read(2000))
    return (float(m.group(1)), float(m.group(2))) if m else (0.0, 0.0)


def tint_filter(fid, rgba):
    """A filter multiplying a picture's colour by rgba, as the game's image tint does."""
    r, g, b, a = rgba
    return (f'<filter id="{fid}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
            f'values="{r} 0 0 0 0  0 {g} 0 0 0  0 0 {b} 0 0  0 0 0 {a} 0"/></filter>')


def rgb(rgba):
    r, g, b = rgba[:3]
    return f"rgb({int(r * 255)},{int(g * 255)},{int(b * 255)})"


def render(svg_path, png_path=None, width=360):
    """Renders an SVG file to PNG with rsvg-convert; returns the PNG's path."""
    if shutil.which("rsvg-convert") is None:
        raise RuntimeError("rsvg-convert is not installed (Debian package librsvg2-bin)")
    png_path = png_path or os.path.splitext(svg_path)[0] + ".png"
    subprocess.run(["rsvg-convert", "-w", str(width), svg_path, "-o", png_path], check=True)
    return png_path


def montage(pngs, out, tile, geometry="+4+4", background="#333"):
    """One contact sheet of `pngs` laid out `tile` ("4x2"); None, with a note, where montage
    is not installed (the single PNGs are still there)."""
    if shutil.which("montage") is None:
        print("montage is not installed (Debian package imagemagick): no contact sheet " + out)
        return None
    subprocess.run(["montage"] + list(pngs) + ["-tile", tile, "-geometry", geometry, "-background", background, out],
                   check=True)
    return out


def contact_sheets(pngs, out_stem, columns=8, rows=3, **kw):
    """As many sheets of columns x rows as `pngs` need: <out_stem>1.png, <out_stem>2.png ..."""
    per = columns * rows
    return [montage(pngs[i:i + per], "%s%d.png" % (out_stem, i // per + 1), "%dx%d" % (columns, rows), **kw)
            for i in range(0, len(pngs), per)]


class Screen:
    """A picture being put together, w x h units. Positions given to it are view coordinates
    (y up) around `origin`, the point of the picture that is view (0, 0): the screen's
    centre by default; (360, 640) makes a 720x1080 picture of one view's own picture."""

    def __init__(self, art_dir, out_dir, w=720, h=1280, origin=None, background="#000"):
        self.art, self.out = art_dir, out_dir
        self.w, self.h = w, h
        self.ox, self.oy = origin if origin is not None else (w / 2, h / 2)
        self.background = background
        self.body, self.defs, self.n = "", "", 0

    def at(self, cx, cy):
        return self.ox + cx, self.oy - cy

    def pic(self, file, cx, cy, w=None, h=None, tint=None, op=1.0, scale=1.0, rot=0.0):
        """A picture of the art folder centred on (cx, cy), at its own size unless w, h are
        given; `rot` turns it anticlockwise as the engine's rotation does."""
        path = os.path.join(self.art, file)
        if w is None:
            w, h = svg_size(path) or (0, 0)
        x, y = self.at(cx, cy)
        f = ""
        if tint:
            self.n += 1
            self.defs += tint_filter(f"t{self.n}", tint)
            f = f' filter="url(#t{self.n})"'
        with open(path, "rb") as fh:
            data = "data:image/svg+xml;base64," + base64.b64encode(fh.read()).decode()
        self.body += (f'<g transform="translate({x:g} {y:g}) rotate({-rot:g}) scale({scale:g})" opacity="{op:g}">'
                      f'<image href="{data}" x="{-w / 2:g}" y="{-h / 2:g}" width="{w:g}" height="{h:g}"{f}/></g>')

    def rect(self, cx, cy, w, h, col, op=1.0):
        x, y = self.at(cx, cy)
        self.body += svgmod.R(x - w / 2, y - h / 2, w, h, col, op=op)

    def box(self, cx, cy, w, h, col=TAP, sw=3):
        """An outline, for a tap area or a part's bounds."""
        x, y = self.at(cx, cy)
        self.body += svgmod.R(x - w / 2, y - h / 2, w, h, "none", st=col, sw=sw)

    def text(self, cx, cy, s, size, rgba, font=svgmod.FONT):
        """A line of text centred on (cx, cy), coloured as the scene's text colour rgba."""
        x, y = self.at(cx, cy)
        self.body += _LABELS.T(x, y, s, size, rgb(rgba), font=font,
                               extra=f'fill-opacity="{rgba[3]:g}"')

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w:g}" height="{self.h:g}" '
                f'viewBox="0 0 {self.w:g} {self.h:g}"><defs>{self.defs}</defs>'
                f'<rect width="{self.w:g}" height="{self.h:g}" fill="{self.background}"/>{self.body}</svg>')

    def render(self, name, width=360):
        """Writes <out_dir>/<name>.svg and renders it; returns the PNG's path."""
        os.makedirs(self.out, exist_ok=True)
        p = os.path.join(self.out, name + ".svg")
        with open(p, "w", encoding="utf-8") as f:
            f.write(self.svg())
        return render(p, width=width)


# ---- the layout sheet over a view ----

def is_tap(row):
    """A row of a layout sheet (kind, name, what, cx, cy, w, h, note) that takes taps."""
    return row[0] == "spot" or "button `" in str(row[2])


def tap_area(row):
    """The tap area of a row: "area W×H" in its description, or its own size."""
    m = re.search(r"area (\d+)×(\d+)", str(row[2]))
    return (int(m.group(1)), int(m.group(2))) if m else (row[5], row[6])


def part_picture(row):
    """The picture file a part row places ("closeups/x.svg; ..."), or None."""
    first = str(row[2]).split(";")[0].strip().split(" ")[0]
    return first if row[0] == "part" and first.endswith(".svg") and "hidden" not in row[7] else None


def layout_overlay(screen, rows, picture=part_picture, tap=is_tap, area=tap_area):
    """Draws a view's layout rows on a Screen: first every part's picture (`picture(row)`
    gives its file, or None for none), then an outline round every part and tap area,
    tap areas in TAP, other parts in PART. Rows as wide as the view are left out."""
    rows = [r for r in rows if r[5] and r[5] < 720]
    for row in rows:
        f = picture(row)
        if f and os.path.exists(os.path.join(screen.art, f)):
            screen.pic(f, row[3], row[4], row[5], row[6])
    for row in rows:
        if tap(row):
            screen.box(row[3], row[4], *area(row), col=TAP)
        else:
            screen.box(row[3], row[4], row[5], row[6], col=PART)
