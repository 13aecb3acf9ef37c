"""Draws the island's interface, item, movie and ending pictures into content/art/stage3
(ui/, items/, movies/, ending/). Run from anywhere: python3 tools/art_stage3/ui_main.py
With --preview DIR it also renders every picture it wrote to PNG there (rsvg-convert).
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ui_lib  # noqa: E402
import ui, items, items_views, movies, ending  # noqa: E402,E401


def main(argv):
    for module in (ui, items, items_views, movies, ending):
        module.build()
    print(len(ui_lib.writer.files), "pictures in", os.path.relpath(ui_lib.OUT))
    if len(argv) > 2 and argv[1] == "--preview":
        out = argv[2]
        for name, *_ in ui_lib.writer.files:
            png = os.path.join(out, name.replace("/", "_").replace(".svg", "") + ".png")
            os.makedirs(out, exist_ok=True)
            subprocess.run(["rsvg-convert", os.path.join(ui_lib.OUT, name), "-o", png], check=True)


if __name__ == "__main__":
    main(sys.argv)
