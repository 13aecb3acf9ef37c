"""The album check finds the camera taking a room's tap, and names the album lists that the
scene does not have."""
import json
import os
import tempfile
import unittest

from content_lib import album_check, album_ui, scene


def view_button(name, pos, area=(100, 100)):
    return {"name": name, "pos": list(pos), "button": {"target": "PanelParent", "op": "OnClick", "area": list(area)}}


def fixture(view_buttons, left_out=(), lock_views=("Panel1_Lock",)):
    """A scene: a canvas with one wall (at 0, 0) and one close-up (2000 up and 720 across; its
    buttons' places are given in its own coordinates),
    the album's buttons at their places and its controller with the lists given."""
    wall = {"name": "Panel0", "children": [b for v, b in view_buttons if v == "wall"]}
    lock = {"name": "Panel1_Lock", "pos": [720, 2000], "children": [b for v, b in view_buttons if v == "lock"]}
    return {"scene": "Fixture", "objects": [
        {"name": "PanelParent", "children": [wall, lock]},
        *album_ui.buttons("ui"),
        album_ui.album("Stage1", album_ui.left_out(left_out), list(lock_views)),
    ]}


class AlbumCheckTest(unittest.TestCase):
    def problems(self, data):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "Fixture.json"), "w", encoding="utf-8") as f:
                json.dump(data, f)
            read = []
            objects = scene.read_objects(d, "Fixture.json", read)
            self.assertEqual(read, [])
            return album_check.check_scene(objects, d, "Fixture")

    def test_buttons_and_lists(self):
        camera = album_ui.CAMERA_POS
        cases = [
            ("clear of the room", [("wall", view_button("Door", (0, 0)))], (), 0),
            ("a wall spot under the camera", [("wall", view_button("Shelf", (camera[0], 500)))], (), 1),
            # A close-up's spot counts where the view is shown, not where it lies on the canvas.
            ("a close-up spot under the camera", [("lock", view_button("Key", (camera[0], 560)))], (), 1),
            ("a close-up spot far from it", [("lock", view_button("Key", (0, 0)))], (), 0),
            ("the banner is made at run time", [], ("AdBanner",), 0),
            ("a left-out name the scene lacks", [], ("Nowhere",), 1),
        ]
        for label, buttons, left_out, expected in cases:
            with self.subTest(label):
                found = self.problems(fixture(buttons, left_out))
                self.assertEqual(len(found), expected, found)

    def test_lock_view_must_be_a_view(self):
        data = fixture([], lock_views=("Panel1_Lock", "AlbumNotice", "Missing"))
        found = self.problems(data)
        self.assertTrue(any("AlbumNotice is not a view" in p for p in found), found)
        self.assertTrue(any("Missing, which the scene has not" in p for p in found), found)


if __name__ == "__main__":
    unittest.main()
