"""Tests of the shared stage interface builders: python3 -m unittest discover tools/content_lib"""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from content_lib import stage_ui  # noqa: E402


def names(objects):
    return [o["name"] for o in objects]


class ItemBox(unittest.TestCase):
    def test_a_raised_row_carries_the_selection_frame_with_its_icons(self):
        icon = stage_ui.item_icon("Key", "s/icon_key")
        flat = stage_ui.item_box("s/ui", [icon], "ParentItem")
        self.assertEqual(names(flat), ["ItemBoxFrame", "ParentItem", "ItemSelectFrame"])
        self.assertNotIn("pos", flat[1])
        raised = stage_ui.item_box("s/ui", [icon], "ItemParent", frame_y=-572, raised_by=56)
        self.assertEqual(names(raised), ["ItemBoxFrame", "ItemParent"])
        self.assertEqual(raised[0]["pos"], [0, -572])
        self.assertEqual(raised[1]["pos"], [0, 56])
        self.assertEqual(names(raised[1]["children"]), ["Image_Box_Key", "ItemSelectFrame"])
        self.assertEqual(raised[1]["children"][1]["pos"], [0, -2000])


class HintTable(unittest.TestCase):
    SHEET = "\n".join([
        "## 6. Views", "| 9 | Ignored | not | this table |",
        "## 7. Hint and answer pages", "| # | Event | ヒント | 答え |", "|---|---|---|---|",
        "| 0 | Driver | 記号 ✕ を見る | ↓・⟲・↑<br>の順 |",
        "| 1 | `Goggle` | ヒント | 答え |",
        "## 8. Next", "| 2 | After | no | no |",
    ])

    def test_rows_between_the_headings_with_the_fonts_stand_ins(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "design.md")
            with open(path, "w", encoding="utf-8") as f:
                f.write(self.SHEET)
            rows = stage_ui.read_hint_table(path, "## 7.", "## 8.", {"✕": "×", "⟲": "回転"})
        self.assertEqual(rows, [(0, "Driver", "記号 × を見る", "↓・回転・↑\nの順"), (1, "Goggle", "ヒント", "答え")])

    def test_pages_come_in_pairs_and_start_hidden(self):
        pages = stage_ui.hint_pages([(0, "Driver", "h", "a"), (1, "Goggle", "h2", "a2")])
        self.assertEqual(names(pages), ["Page_Hint_Driver", "Page_Answer_Driver", "Page_Hint_Goggle", "Page_Answer_Goggle"])
        self.assertTrue(all(p["active"] is False for p in pages))
        step = pages[3]["children"][2]["text"]["text"]
        self.assertEqual(step, "ステップ 2／2")


class ClearScreen(unittest.TestCase):
    def test_everything_starts_transparent_and_both_buttons_reach_the_controller(self):
        screen = stage_ui.clear_screen("s/ending", "ItemManager", "次へ", "STAGE 3")
        self.assertIs(screen["active"], False)
        seen = {}

        def walk(o):
            seen[o["name"]] = o
            for k in o.get("children", []):
                walk(k)
        walk(screen)
        for name in ("GameClear", "GameClear_GameImage", "GameClear_Congrat", "GameClear_msg", "GameClear_Arrow",
                     "GameClear_Home"):
            self.assertEqual(seen[name]["image"]["color"][3], 0, name)
        for name in ("Arrow1", "Arrow2", "Arrow3", "Home1"):
            self.assertEqual(seen[name]["text"]["color"][3], 0, name)
        self.assertEqual(seen["GameClear_Arrow"]["button"], {"target": "ItemManager", "op": "OnClickClear_Button",
                                                             "arg": "Clear_NextStage"})
        self.assertEqual(seen["GameClear_Home"]["button"]["arg"], "Clear_TitleBack")


if __name__ == "__main__":
    unittest.main()
