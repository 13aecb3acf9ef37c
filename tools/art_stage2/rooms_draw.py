#!/usr/bin/env python3
"""Draws every picture of Stage 2's rooms (walls, close-ups, parts) and checks them.

Run from anywhere: python3 tools/art_stage2/rooms_draw.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import closeups  # noqa: E402
import parts  # noqa: E402
import rooms_check  # noqa: E402
import walls  # noqa: E402

if __name__ == "__main__":
    walls.main()
    closeups.main()
    parts.main()
    sys.exit(rooms_check.main())
