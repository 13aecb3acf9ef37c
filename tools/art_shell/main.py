#!/usr/bin/env python3
"""Draws the title's pictures and the clue album's frames into content/art/shell/: the room behind the title, a night
room whose door stands ajar with warm light falling through the gap, and the logo, 出口
in lit amber whose 口 is a doorway with the same light in it.

    python3 tools/art_shell/main.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from content_lib.svg import FONT, Writer, lgrad, rgrad, blur  # noqa: E402
from content_lib import album_art  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "content", "art", "shell")

WARM = "#f2b46a"
WARM_PALE = "#fde3b8"

# The door of the room: its frame, and the gap at its latch side the light comes through.
DOOR_X, DOOR_Y, DOOR_W, DOOR_H = 446, 418, 238, 512
GAP_X, GAP_TOP, GAP_BOTTOM = 462, 432, 924
FLOOR_Y = 935


def room_defs():
    return (lgrad("wall", [(0, "#1a2133"), (1, "#27314a")])
            + lgrad("floor", [(0, "#1b2232"), (1, "#10141f")])
            + lgrad("sky", [(0, "#24344f"), (1, "#3d5272")])
            + lgrad("shaft", [(0, "#9fb3d1", 0.10), (1, "#9fb3d1", 0.02)])
            + lgrad("door_leaf", [(0, "#2e3851"), (1, "#262e43")], x2=1, y2=0)
            + lgrad("spill", [(0, WARM, 0.42), (1, WARM, 0)], x1=0.9, y1=0, x2=0.1, y2=1)
            + lgrad("gap", [(0, WARM_PALE), (0.5, WARM), (1, WARM_PALE)])
            + rgrad("gap_halo", [(0, WARM, 0.35), (1, WARM, 0)])
            + rgrad("moonglow", [(0, "#dfe6f2", 0.45), (1, "#dfe6f2", 0)])
            + rgrad("underglow", [(0, WARM, 0.55), (1, WARM, 0)])
            + blur("soft", 10))


def window():
    return """
  <!-- window with the moon -->
  <rect x="52" y="452" width="236" height="286" rx="6" fill="#313c55"/>
  <rect x="66" y="466" width="208" height="258" fill="url(#sky)"/>
  <circle cx="222" cy="520" r="90" fill="url(#moonglow)"/>
  <circle cx="222" cy="520" r="26" fill="#dfe4ee"/>
  <circle cx="232" cy="514" r="22" fill="#33466a" fill-opacity="0.25"/>
  <rect x="166" y="466" width="8" height="258" fill="#313c55"/>
  <rect x="66" y="590" width="208" height="8" fill="#313c55"/>
  <path d="M40 440 H104 Q92 600 112 752 H40 Z" fill="#2b3448"/>
  <path d="M300 440 H236 Q248 600 228 752 H300 Z" fill="#2b3448"/>
  <rect x="30" y="430" width="280" height="12" rx="6" fill="#3a4560"/>
  <rect x="44" y="738" width="252" height="12" rx="3" fill="#3a4560"/>
  <path d="M66 724 L274 724 L420 1280 L110 1280 Z" fill="url(#shaft)"/>
  <!-- wall clock -->
  <circle cx="372" cy="556" r="30" fill="#2f3a53" stroke="#46536f" stroke-width="5"/>
  <path d="M372 556 V534 M372 556 L386 564" stroke="#aab4c6" stroke-width="3" stroke-linecap="round"/>"""


def floor():
    return f"""
  <!-- floor -->
  <rect y="{FLOOR_Y}" width="720" height="{1280 - FLOOR_Y}" fill="url(#floor)"/>
  <rect y="922" width="720" height="14" fill="#121724"/>
  <g stroke="#1f2638" stroke-width="2">
    <path d="M0 1000 H720 M0 1080 H720 M0 1175 H720"/>
    <path d="M140 936 V1000 M420 936 V1000 M280 1000 V1080 M600 1000 V1080 M90 1080 V1175 M470 1080 V1175 M250 1175 V1280 M660 1175 V1280"/>
  </g>"""


def door():
    """The door ajar: the leaf swung a little into the dark, the lit gap at its latch side,
    light spilling across the wall beside it and in a widening wedge over the floor."""
    leaf_x = GAP_X + 16  # the leaf's latch edge, pulled back from the frame
    return f"""
  <!-- the door ajar, warm light through the gap -->
  <ellipse cx="565" cy="940" rx="180" ry="36" fill="url(#underglow)"/>
  <path d="M{GAP_X + 4} {FLOOR_Y} L{GAP_X + 22} {FLOOR_Y} L300 1280 L30 1280 Z" fill="url(#spill)" filter="url(#soft)"/>
  <ellipse cx="{GAP_X + 6}" cy="{(GAP_TOP + GAP_BOTTOM) // 2}" rx="90" ry="300" fill="url(#gap_halo)"/>
  <rect x="{DOOR_X}" y="{DOOR_Y}" width="{DOOR_W}" height="{DOOR_H}" rx="4" fill="#384462"/>
  <rect x="{GAP_X}" y="{GAP_TOP}" width="{DOOR_X + DOOR_W - 16 - GAP_X}" height="{GAP_BOTTOM - GAP_TOP}" fill="url(#gap)"/>
  <rect x="{GAP_X}" y="{GAP_TOP}" width="20" height="{GAP_BOTTOM - GAP_TOP}" fill="{WARM_PALE}" filter="url(#soft)" opacity="0.8"/>
  <path d="M{leaf_x} {GAP_TOP + 6} L668 {GAP_TOP} L668 {GAP_BOTTOM} L{leaf_x} {GAP_BOTTOM - 4} Z" fill="url(#door_leaf)"/>
  <path d="M{leaf_x} {GAP_TOP + 6} V{GAP_BOTTOM - 4}" stroke="{WARM}" stroke-width="2" stroke-opacity="0.7"/>
  <path d="M{leaf_x + 20} 462 L646 458 V628 L{leaf_x + 20} 630 Z" fill="none" stroke="#222a3e" stroke-width="5" stroke-linejoin="round"/>
  <path d="M{leaf_x + 20} 666 L646 664 V890 L{leaf_x + 20} 888 Z" fill="none" stroke="#222a3e" stroke-width="5" stroke-linejoin="round"/>
  <rect x="{GAP_X}" y="920" width="206" height="5" fill="{WARM}"/>
  <circle cx="{leaf_x + 22}" cy="700" r="10" fill="#e8a45c"/>
  <circle cx="{leaf_x + 19}" cy="697" r="3" fill="{WARM_PALE}"/>
  <rect x="{leaf_x + 18}" y="718" width="8" height="12" rx="2" fill="#141925"/>"""


def title_room(w):
    body = ('  <rect width="720" height="935" fill="url(#wall)"/>\n'
            '  <rect width="720" height="70" fill="#141a29"/>\n'
            '  <rect y="70" width="720" height="6" fill="#202a3f"/>'
            + window() + floor() + door())
    w.svg("title_room", 720, 1280, body, desc="the title's room at night, its door ajar with warm light through the gap",
          defs=room_defs())


# The logo's two glyphs, drawn as strokes of even weight with squared ends.
DE = ("M87 0 H113 V80 H154 V18 H178 V104 H113 V176 H174 V118 H200 V200 H0 V118 H26 V176 H87 V104 "
      "H22 V18 H46 V80 H87 Z")
GUCHI_OUTER = (0, 28, 190, 172)
GUCHI_INNER = (26, 54, 138, 120)


def glyph_layers(d, evenodd=False):
    """One glyph, lit: a dark outline under it, the amber face lit from above, and a pale
    line along its top edges where the light catches it."""
    rule = ' fill-rule="evenodd"' if evenodd else ""
    return (f'<path d="{d}"{rule} fill="#3a2410" stroke="#3a2410" stroke-width="10" stroke-linejoin="round" transform="translate(0 6)"/>'
            f'<path d="{d}"{rule} fill="url(#face)"/>'
            f'<path d="{d}"{rule} fill="none" stroke="url(#rim)" stroke-width="2.5"/>')


def guchi_doorway():
    """The 口's hollow is a doorway: warm light in it, a door leaf swung open at its side."""
    x, y, w, h = GUCHI_INNER
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#doorway)"/>'
            f'<path d="M{x + w} {y} L{x + w - 30} {y + 14} V{y + h - 10} L{x + w} {y + h} Z" fill="#2b344c"/>'
            f'<circle cx="{x + w - 24}" cy="{y + h // 2 + 6}" r="3.5" fill="{WARM}"/>')


def title_logo(w):
    ox, oy, ow, oh = GUCHI_OUTER
    ix, iy, iw, ih = GUCHI_INNER
    guchi = f"M{ox} {oy} H{ox + ow} V{oy + oh} H{ox} Z M{ix} {iy} V{iy + ih} H{ix + iw} V{iy} Z"
    glyphs = (f'<g transform="translate(40 20)">{glyph_layers(DE)}</g>'
              f'<g transform="translate(290 20)">{guchi_doorway()}{glyph_layers(guchi, evenodd=True)}</g>')
    glow = (f'<g filter="url(#glow)" opacity="0.5" fill="{WARM}">'
            f'<path transform="translate(40 20)" d="{DE}"/>'
            f'<path transform="translate(290 20)" fill-rule="evenodd" d="{guchi}"/></g>')
    rule = ('<path d="M60 263 H236 M284 263 H460" stroke="#8a93a6" stroke-width="2"/>'
            f'<path d="M260 255 L268 263 L260 271 L252 263 Z" fill="{WARM}"/>'
            '<circle cx="60" cy="263" r="3" fill="#8a93a6"/><circle cx="460" cy="263" r="3" fill="#8a93a6"/>')
    words = (f'<text x="260" y="310" text-anchor="middle" fill="#c3c9d4" font-size="30" letter-spacing="14" font-family="{FONT}">DEGUCHI</text>'
             f'<text x="260" y="348" text-anchor="middle" fill="#8a93a6" font-size="20" letter-spacing="6" font-family="{FONT}">脱出ゲーム</text>')
    defs = (lgrad("face", [(0, "#ffd79a"), (0.45, "#f0ad5f"), (1, "#c97a34")])
            + lgrad("rim", [(0, "#fff1d6", 0.9), (0.3, "#fff1d6", 0)])
            + lgrad("doorway", [(0, WARM_PALE), (1, WARM)])
            + '<filter id="glow" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="10"/></filter>')
    w.svg("title_logo", 520, 360, glow + glyphs + rule + words,
          desc="出口 in lit amber, its 口 a doorway with light in it", defs=defs)


def main():
    w = Writer(OUT)
    title_room(w)
    title_logo(w)
    album_art.write_shared(w)


if __name__ == "__main__":
    main()
