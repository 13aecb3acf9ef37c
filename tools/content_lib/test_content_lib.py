"""Tests of the shared generator library: python3 -m unittest discover tools/content_lib

The generators themselves are checked by running them again: what they write under
content/ and tests/ must come out the same."""
import contextlib
import io
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from content_lib import play, preview, scene, svg  # noqa: E402

STAGE1_FORM = svg.Pen(spaced_ends=("rect", "circle", "line", "path"), path_caps=False, spaced_groups=False)
CENTRAL = svg.Pen(baseline="central")


class PenForms(unittest.TestCase):
    def test_each_pen_writes_its_own_form(self):
        cases = [
            (svg.PEN.R(0, 0, 2, 3, "#fff"), '<rect x="0" y="0" width="2" height="3" fill="#fff"/>'),
            (STAGE1_FORM.R(0, 0, 2, 3, "#fff"), '<rect x="0" y="0" width="2" height="3" fill="#fff" />'),
            (STAGE1_FORM.R(0, 0, 2, 3, "#fff", extra='id="a"'), '<rect x="0" y="0" width="2" height="3" fill="#fff" id="a"/>'),
            (STAGE1_FORM.E(1, 2, 3, 4, "#000"), '<ellipse cx="1" cy="2" rx="3" ry="4" fill="#000"/>'),
            (svg.PEN.PA("M0 0", "none", "#000", 2),
             '<path d="M0 0" fill="none" stroke="#000" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"/>'),
            (STAGE1_FORM.PA("M0 0", "none", "#000", 2),
             '<path d="M0 0" fill="none" stroke="#000" stroke-width="2" stroke-linejoin="round" />'),
            (svg.PEN.G("x", "rotate(9)"), '<g transform="rotate(9)" >x</g>'),
            (STAGE1_FORM.G("x", "rotate(9)"), '<g transform="rotate(9)">x</g>'),
            (STAGE1_FORM.G("x", op=0.5, extra='id="g"'), '<g opacity="0.5" id="g">x</g>'),
        ]
        for got, want in cases:
            self.assertEqual(got, want)

    def test_text_baseline_and_escaping(self):
        hand = svg.T(10, 100, "A&<B", 50, "#000")
        self.assertIn('y="117"', hand)
        self.assertNotIn("dominant-baseline", hand)
        self.assertIn(">A&amp;&lt;B</text>", hand)
        central = CENTRAL.T(10, 100, "A", 50, "#000", op=0.5)
        self.assertIn('y="103.5"', central)
        self.assertIn('text-anchor="middle" dominant-baseline="central" opacity="0.5"', central)
        with self.assertRaises(ValueError):
            svg.Pen(baseline="top")

    def test_shapes_go_through_their_pen(self):
        self.assertTrue(STAGE1_FORM.star(0, 0, 10, "#f00").endswith('fill="#f00" />'))
        self.assertTrue(svg.shape("square", 0, 0, 10, "#f00").startswith("<rect"))
        with self.assertRaises(ValueError):
            svg.shape("blob", 0, 0, 10, "#f00")


class LayoutSheet(unittest.TestCase):
    def test_rows_turn_picture_boxes_into_view_centres_and_tables(self):
        sheet = svg.Layout()
        sheet.spot("Wall 0", "OnClick_Door", "open close-up `Door`", 300, 500, 120, 80)
        sheet.local("Wall 0", "part", "Holder", "(no picture)", 0, 0, 0, 0)
        self.assertEqual(sheet.views["Wall 0"][0][3:5], (0, 100))
        self.assertEqual(svg.to_pic(0, 100), (360, 540))
        rows = sheet.tables().splitlines()
        self.assertEqual(rows[1], "#### Wall 0")
        self.assertEqual(rows[-2], "| `OnClick_Door` | spot | open close-up `Door` | (0, 100) | 120×80 |  |")
        self.assertIn("| (0, 0) | — |", rows[-1])


class SceneWriting(unittest.TestCase):
    def test_obj_writes_keys_in_file_order(self):
        o = scene.obj("A", (0.123, 5), children=[], image={"sprite": "s"}, active=False, comment="c", text=None)
        self.assertEqual(list(o), ["name", "comment", "active", "pos", "image", "children"])
        self.assertEqual(o["pos"], [0.12, 5])
        self.assertNotIn("pos", scene.obj("B", [0, 0]))
        self.assertEqual(scene.obj("B", [0, 0], keep_origin=True)["pos"], [0, 0])
        with self.assertRaises(TypeError):
            scene.obj("C", button={}, buton={})

    def test_nodes_are_written_relative_to_their_parent(self):
        n = scene.Node("P", (100, 50), kids=[scene.Node("K", (130, 50)), scene.Node("Same", (100, 50))])
        n.shift(10, 10)
        self.assertEqual(n.to_json(), {"name": "P", "pos": [110, 60], "children": [
            {"name": "K", "pos": [30, 0]}, {"name": "Same"}]})

    def test_tree_forms_indent_children_and_stay_json(self):
        data = {"name": "A", "children": [{"name": "B", "children": [{"name": "C"}]}, {"name": "D"}]}
        cases = [
            (1, '{"name": "A", "children": [\n  {"name": "B", "children": [\n    {"name": "C"}\n  ]},\n  {"name": "D"}\n]}'),
            (2, '{"name": "A", "children": [\n    {"name": "B", "children": [\n        {"name": "C"}\n    ]},\n'
                '    {"name": "D"}\n]}'),
        ]
        for step, want in cases:
            self.assertEqual(scene.format_tree(data, step=step), want)
            self.assertEqual(json.loads(want), data)
        frag = scene.fragment("Wall 0", [scene.Node("Panel0")], "tools/x.py")
        text = scene.format_fragment(frag)
        self.assertTrue(text.startswith('{\n  "comment": "Wall 0 (written by tools/x.py; change the script'))
        self.assertEqual(json.loads(text), frag)
        self.assertEqual(scene.fragment("Plain", [])["comment"], "Plain")

    def test_write_refuses_to_leave_a_broken_file(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "sub", "a.json")
            with self.assertRaises(ValueError):
                scene.write_text(path, "{broken")
            self.assertFalse(os.path.exists(path))
            scene.write_json(path, {"objects": [{"name": "A"}]}, scene.format_tree)
            with open(path, encoding="utf-8") as f:
                self.assertEqual(f.read(), '{"objects": [\n  {"name": "A"}\n]}\n')


class ReadingBack(unittest.TestCase):
    def test_includes_are_read_in_place_and_faults_reported(self):
        files = {
            "Stage9.json": {"scene": "Stage9", "objects": [
                {"name": "Canvas", "pos": [0, 100], "children": [{"include": "Stage9/room.json"}]},
                {"include": "Stage9/missing.json"}, {"include": "Stage9/loop.json"}]},
            "Stage9/room.json": {"objects": [{"name": "Panel0", "pos": [720, 0], "children": [
                {"name": "Spot", "pos": [10, -20], "button": {"target": "PanelParent", "op": "OnClickObject"}},
                {"pos": [1, 1]}]}]},
            "Stage9/loop.json": {"objects": [{"include": "Stage9/loop.json"}]},
        }
        with tempfile.TemporaryDirectory() as d:
            for rel, data in files.items():
                scene.write_json(os.path.join(d, rel), data)
            problems = []
            top = scene.read_objects(d, "Stage9.json", problems)
        self.assertEqual([o.name for o in top], ["Canvas"])
        spot = next(o for o in top[0].walk() if o.name == "Spot")
        self.assertEqual((spot.path, spot.world(), spot.file), ("Canvas/Panel0/Spot", (730, 80), "Stage9/room.json"))
        self.assertEqual(len(problems), 3)
        self.assertIn("an object without a name under Canvas/Panel0", problems[0])
        self.assertTrue(problems[1].startswith("Stage9/missing.json: "))
        self.assertEqual(problems[2], "Stage9/loop.json includes itself")


class Plays(unittest.TestCase):
    @staticmethod
    def build(mode):
        p = play.Play(mode, "Save_Stage9_", {"Key": "鍵"}, after_relaunch=["wait 2", "expect-scene Stage9"])
        p.pick("Key", 3)
        p.relaunch("with the key in the box", "expect Image_Box_Key visible true")
        p.visit("OnClick_Door", "cu_door")
        return p

    def test_one_play_in_each_mode(self):
        walk, again, shots = (self.build(m).script() for m in play.MODES)
        for text in (walk, again, shots):
            self.assertIn("expect ItemTextContent text 鍵\n", text)
            self.assertIn("expect-store Save_Stage9_arrayItem_3 Key\nexpect-store Save_Stage9_arrayItemFlg_3 1\n", text)
        self.assertNotIn("relaunch", walk + shots)
        self.assertNotIn("screenshot", walk + again)
        self.assertIn("\n# --- relaunch with the key in the box\nrelaunch\nwait 2\nexpect-scene Stage9\n"
                      "expect Image_Box_Key visible true\n", again)
        self.assertIn("screenshot item_Key.png\ntap ItemCloseButton", shots)
        self.assertTrue(shots.endswith("reach OnClick_Door\ntap OnClick_Door\nwait 0.5\nscreenshot cu_door.png\n"))
        with self.assertRaises(ValueError):
            play.Play("speedrun", "Save_Stage9_")

    def test_check_names_the_scripts_out_of_date(self):
        outputs = {"walkthrough": "tests/w.script", "relaunch": "tests/r.script"}
        with tempfile.TemporaryDirectory() as root:
            run = lambda *argv: play.main(root, outputs, self.build, "tools/gen.py", argv=list(argv))
            err = io.StringIO()
            with contextlib.redirect_stderr(err):
                self.assertEqual(run("--check"), 1)  # nothing written yet
                self.assertEqual(run(), 0)
                self.assertEqual(run("--check"), 0)
                with open(os.path.join(root, "tests/r.script"), "a", encoding="utf-8") as f:
                    f.write("tap Extra\n")
                self.assertEqual(run("--check"), 1)
            self.assertEqual(err.getvalue().splitlines()[-1], "out of date (run tools/gen.py): tests/r.script")

    def test_wheels_tap_each_wheel_its_digit_times(self):
        s = play.Script()
        s.wheels("Lock", "201", wait=0.1)
        self.assertEqual(s.lines, ["tap Lock_Button0", "wait 0.1"] * 2 + ["tap Lock_Button2", "wait 0.1"])


class Previews(unittest.TestCase):
    def test_svg_size(self):
        with tempfile.TemporaryDirectory() as d:
            sized, bare = os.path.join(d, "a.svg"), os.path.join(d, "b.svg")
            with open(sized, "w") as f:
                f.write('<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1080.5">')
            with open(bare, "w") as f:
                f.write("<svg>")
            self.assertEqual(preview.svg_size(sized), (720, 1080.5))
            self.assertEqual(preview.svg_size(bare), (0, 0))
            self.assertIsNone(preview.svg_size(os.path.join(d, "none.svg")))

    def test_overlay_outlines_tap_areas_and_parts(self):
        s = preview.Screen("/nonexistent", "/tmp", 720, 1080, origin=(360, 640))
        rows = [("spot", "S", "button `X` area 100×60", 0, 100, 200, 200, ""),
                ("part", "P", "closeups/missing.svg", 10, 20, 40, 30, ""),
                ("part", "Back", "walls/wall0.svg", 0, 100, 720, 1080, "")]
        preview.layout_overlay(s, rows)
        self.assertIn('<rect x="310" y="510" width="100" height="60" fill="none" stroke="#ff00ff"', s.body)
        self.assertIn('<rect x="350" y="605" width="40" height="30" fill="none" stroke="#00c0ff"', s.body)
        self.assertNotIn("<image", s.body)
        self.assertEqual(s.body.count("<rect"), 2)


if __name__ == "__main__":
    unittest.main()
