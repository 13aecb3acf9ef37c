#!/usr/bin/env python3
"""Draws the island's pictures: walls, close-ups and part sprites into
content/art/stage3/{walls,closeups,parts}/. Run from anywhere:
python3 tools/art_stage3/island_main.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import closeups  # noqa: E402
import parts  # noqa: E402
import walls  # noqa: E402
import wide_pieces  # noqa: E402
from island_lib import WRITER  # noqa: E402


def main():
    walls.build()
    closeups.build()
    parts.build()
    wide_pieces.build()
    print("wrote %d island pictures" % len(WRITER.files))


if __name__ == "__main__":
    main()
