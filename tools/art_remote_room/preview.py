# Previews: puts pictures together as the screen shows them (tints applied) and renders PNGs
# with rsvg-convert into /tmp/rr_preview. Not part of the content.
import os, subprocess
from lib import OUT, FONT, MONO

PREV = "/tmp/rr_preview"


def _tint_filter(fid, rgba):
    r, g, b, a = rgba
    return (f'<filter id="{fid}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
            f'values="{r} 0 0 0 0  0 {g} 0 0 0  0 0 {b} 0 0  0 0 0 {a} 0"/></filter>')


class Screen:
    def __init__(self, w=720, h=1280):
        self.w, self.h, self.body, self.defs, self.n = w, h, "", "", 0

    def pic(self, file, cx, cy, w=None, h=None, tint=None, op=1.0, scale=1.0, rot=0.0):
        path = os.path.join(OUT, file)
        if w is None:
            import re
            head = open(path).read(400)
            w = float(re.search(r'width="([\d.]+)"', head).group(1)); h = float(re.search(r'height="([\d.]+)"', head).group(1))
        x, y = cx + self.w / 2, self.h / 2 - cy
        f = ""
        if tint:
            self.n += 1
            self.defs += _tint_filter(f"t{self.n}", tint)
            f = f' filter="url(#t{self.n})"'
        # engine rotation: positive z turns anticlockwise on screen
        import base64
        data = "data:image/svg+xml;base64," + base64.b64encode(open(path, "rb").read()).decode()
        self.body += (f'<g transform="translate({x:g} {y:g}) rotate({-rot:g}) scale({scale:g})" opacity="{op:g}">'
                      f'<image href="{data}" x="{-w / 2:g}" y="{-h / 2:g}" width="{w:g}" height="{h:g}"{f}/></g>')

    def rect(self, cx, cy, w, h, col, op=1.0):
        self.body += f'<rect x="{cx + self.w / 2 - w / 2:g}" y="{self.h / 2 - cy - h / 2:g}" width="{w:g}" height="{h:g}" fill="{col}" opacity="{op:g}"/>'

    def text(self, cx, cy, s, size, rgba, font=FONT):
        r, g, b, a = rgba
        col = f"rgb({int(r * 255)},{int(g * 255)},{int(b * 255)})"
        self.body += (f'<text x="{cx + self.w / 2:g}" y="{self.h / 2 - cy + size * 0.07:g}" font-family="{font}" font-size="{size}" '
                      f'font-weight="bold" fill="{col}" fill-opacity="{a}" text-anchor="middle" dominant-baseline="central">{s}</text>')

    def box(self, cx, cy, w, h, col="#ff00ff"):
        self.body += (f'<rect x="{cx + self.w / 2 - w / 2:g}" y="{self.h / 2 - cy - h / 2:g}" width="{w:g}" height="{h:g}" '
                      f'fill="none" stroke="{col}" stroke-width="3"/>')

    def render(self, name, width=360):
        os.makedirs(PREV, exist_ok=True)
        p = os.path.join(PREV, name + ".svg")
        with open(p, "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">'
                    f'<defs>{self.defs}</defs><rect width="{self.w}" height="{self.h}" fill="#000"/>{self.body}</svg>')
        subprocess.run(["rsvg-convert", "-w", str(width), p, "-o", p[:-4] + ".png"], check=True)
        return p[:-4] + ".png"


def montage(pngs, out, tile):
    subprocess.run(["montage"] + pngs + ["-tile", tile, "-geometry", "+4+4", "-background", "#333", out], check=True)
    return out
