"""Draws the island's interface, item, movie and ending pictures into content/art/stage3
(ui/, items/, movies/, ending/). Run from anywhere: python3 tools/art_stage3/ui_main.py
Each picture is checked as the island's are (tools/art_stage3/island_check.py); a problem
is printed and the script exits 1. With --preview DIR it also renders every picture it
wrote to PNG there (rsvg-convert).
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ui_lib  # noqa: E402
import ui, items, items_views, movies, ending  # noqa: E402,E401
from island_check import check  # noqa: E402


def main(argv):
    for module in (ui, items, items_views, movies, ending):
        module.build()
    print(len(ui_lib.writer.files), "pictures in", os.path.relpath(ui_lib.OUT))
    # The same checks as the island's pictures get: well-formed, no id twice, no missing gradient.
    problems = [(name, p) for name, *_ in ui_lib.writer.files for p in check(os.path.join(ui_lib.OUT, name))]
    for name, p in problems:
        print("problem:", name, p)
    if problems:
        sys.exit(1)
    if len(argv) > 2 and argv[1] == "--preview":
        out = argv[2]
        for name, *_ in ui_lib.writer.files:
            png = os.path.join(out, name.replace("/", "_").replace(".svg", "") + ".png")
            os.makedirs(out, exist_ok=True)
            subprocess.run(["rsvg-convert", os.path.join(ui_lib.OUT, name), "-o", png], check=True)


if __name__ == "__main__":
    main(sys.argv)
