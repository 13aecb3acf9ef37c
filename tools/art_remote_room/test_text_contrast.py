#!/usr/bin/env python3
"""Texts stay readable on the plates they stand on: every text colour the remote room's HUD
shows (dark and powered) and the tank panel's code places, and every button text of Stage 1's
menus and of the title on its own plate, measured from the content (the scenes' colours and
the plate colours of the pictures), reach a contrast of at least 4.5:1 (at both ends of a
plate's gradient). A colour with alpha is blended over the plate first, as the screen shows
it; a plate tinted by its image colour is tinted first.

    python3 tools/art_remote_room/test_text_contrast.py
"""
import json
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCENES = ROOT / "content" / "scenes" / "RemoteRoom"
ART = ROOT / "content" / "art" / "remote_room"
CONTENT = ROOT / "content"
# Scenes whose buttons carry their text on their own plate.
BUTTON_SCENES = ["scenes/Stage1/menu.json", "scenes/TitleScene.json"]
# Buttons shown greyed out while they cannot be used yet (the answer button before its hint
# has been seen): an inactive control, not text to read.
GREYED_OUT = {"HintOBJ_AnswerButton"}
LEAST = 4.5


def rgba(colour):
    """A scene colour ("#rrggbb" or [r, g, b, a] in 0..1) as four floats."""
    if isinstance(colour, str):
        c = colour.lstrip("#")
        return [int(c[i:i + 2], 16) / 255 for i in (0, 2, 4)] + [1.0]
    return [float(v) for v in colour] + [1.0] * (4 - len(colour))


def over(fg, bg):
    a = fg[3]
    return [fg[i] * a + bg[i] * (1 - a) for i in range(3)]


def luminance(rgb):
    lin = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def contrast(fg, bg):
    """The contrast ratio of text colour `fg` (with alpha) on the opaque plate `bg`."""
    a, b = luminance(over(fg, bg)), luminance(bg[:3])
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


def gradient_stops(svg_path, gradient_id):
    text = svg_path.read_text(encoding="utf-8")
    m = re.search(r'<linearGradient id="%s".*?</linearGradient>' % re.escape(gradient_id), text, re.S)
    if not m:
        raise AssertionError("%s has no gradient %r" % (svg_path.name, gradient_id))
    return [rgba(c) for c in re.findall(r'stop-color="(#[0-9a-fA-F]{6})"', m.group(0))]


def first_fill(svg_path):
    """The plate colour of a button picture: its first rectangle's fill."""
    fills = rect_fills(svg_path)
    if not fills:
        raise AssertionError("%s has no filled rectangle" % svg_path.name)
    return fills[0]


def rect_fills(svg_path):
    return [rgba(c) for c in re.findall(r'<rect [^>]*fill="(#[0-9a-fA-F]{6})"', svg_path.read_text(encoding="utf-8"))]


def objects(node):
    if isinstance(node, dict):
        if "name" in node:
            yield node
        for v in node.values():
            yield from objects(v)
    elif isinstance(node, list):
        for v in node:
            yield from objects(v)


def scene_objects(file):
    return {o["name"]: o for o in objects(json.loads((SCENES / file).read_text(encoding="utf-8")))}


class TestContrast(unittest.TestCase):
    def test_the_measure(self):
        # black on white is 21:1, a colour on itself 1:1, half-transparent black on white
        # blends to mid grey
        white = rgba("#ffffff")
        self.assertAlmostEqual(contrast(rgba("#000000"), white), 21, places=3)
        self.assertAlmostEqual(contrast(rgba("#777777"), rgba("#777777")), 1, places=6)
        self.assertLess(contrast([0, 0, 0, 0.5], white), contrast(rgba("#000000"), white))

    def test_hud_texts_on_their_readouts(self):
        hud = scene_objects("hud.json")
        plates = gradient_stops(ART / "hud" / "frame1.svg", "lcd")
        self.assertTrue(plates, "the readouts' gradient has no stops")
        powered = hud["HudManager"]["controllers"][0]["params"].get("Powered_Text_Colour")
        self.assertIsNotNone(powered, "HudManager has no Powered_Text_Colour")
        names = ["HintMassag_Text_Title", "HintMassag_Text_Title2"] + ["HintMassag_AdTextText%d" % r for r in range(1, 5)]
        for name in names:
            dark = hud[name]["text"]["color"]
            for state, colour in (("dark", dark), ("powered", powered)):
                for plate in plates:
                    with self.subTest(text=name, state=state, plate=plate):
                        self.assertGreaterEqual(contrast(rgba(colour), plate), LEAST)

    def test_tank_code_places(self):
        wall0 = scene_objects("wall0.json")
        cells = [o for n, o in wall0.items() if n.startswith("TankPanel_CodeCell[")]
        self.assertEqual(len(cells), 8, "the code display has eight places")
        # the places are the darkest fills of the opened panel's picture
        fills = rect_fills(ART / "closeups" / "panel0_panel_active.svg")
        place = min(fills, key=lambda c: luminance(c[:3]))
        for cell in cells:
            with self.subTest(cell=cell["name"]):
                self.assertGreaterEqual(contrast(rgba(cell["text"]["color"]), place), LEAST)


class TestButtonPlates(unittest.TestCase):
    def test_button_texts_on_their_plates(self):
        seen = 0
        for scene in BUTTON_SCENES:
            for o in objects(json.loads((CONTENT / scene).read_text(encoding="utf-8"))):
                image, text = o.get("image", {}), o.get("text")
                if not text or "sprite" not in image or o["name"] in GREYED_OUT:
                    continue
                tint = rgba(image.get("color", [1, 1, 1, 1]))
                plate = [c * t for c, t in zip(first_fill(CONTENT / "art" / (image["sprite"] + ".svg")), tint)]
                seen += 1
                with self.subTest(scene=scene, button=o["name"]):
                    self.assertGreaterEqual(contrast(rgba(text["color"]), plate + [1.0]), LEAST)
        self.assertTrue(seen, "no button with a text on a plate was found")


if __name__ == "__main__":
    unittest.main()
