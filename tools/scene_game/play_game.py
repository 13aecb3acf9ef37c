#!/usr/bin/env python3
"""Writes tests/walkthrough/game.script: the whole game played by taps from an empty data
folder, one stage after the other, each with its own play order: Stage 1 and the remote room
(tools/scene_stage1/play_scripts.py), the research facility (tools/scene_stage2/
play_scripts.py) and the island (tools/scene_stage3/play_scripts.py) to the ending. Each
stage's play begins where the stage before left the game (the scene loaded after its clear
screen) and ends once the next scene has loaded (the island's, once the title is back after
the ending); the saved keys are checked along the way.

    python3 tools/scene_game/play_game.py          # writes the script
    python3 tools/scene_game/play_game.py --check  # fails when it is out of date

The stages are the list STAGES below: a title, a stage's module under tools/ and the function
that writes its play into a Play of its own (made by the module's Play class in walkthrough
mode). Stage 1's play starts from the empty data folder and writes its own first lines; the
later ones start at their scene's loading. A stage joins the game with one line in STAGES,
as the island did:

    ("Stage 3, the island", "scene_stage3.play_scripts", "walk"),

Without it the script ends where the stage before leaves the game (for Stage 2, with Stage 3
loaded after the clear screen's next-stage button and its interstitial).
"""

import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, TOOLS)
from content_lib import play  # noqa: E402

ROOT = os.path.normpath(os.path.join(TOOLS, ".."))
OUTPUTS = {"walkthrough": "tests/walkthrough/game.script"}

STAGES = [
    ("Stage 1 and the remote room", "scene_stage1.play_scripts", "play_stage"),
    ("Stage 2, the research facility", "scene_stage2.play_scripts", "walk"),
    ("Stage 3, the island", "scene_stage3.play_scripts", "walk"),
]

HEADER = [
    "The whole game played by taps from an empty data folder: the opening story, Stage 1 and",
    "the remote room, the clear screen, Stage 2 (the research facility) to its elevator and",
    "clear screen, Stage 3 (the island) to the ending and the title. Each stage is the play",
    "order of its own generator; the saved keys are checked after every puzzle, pick-up and use.",
    "",
    "Written by tools/scene_game/play_game.py; change a stage's play in its own generator.",
]


def stage_lines(module_name, function_name):
    """The lines a stage's play writes in walkthrough mode, without the stage's own header
    (the comment lines before its first blank line)."""
    module = importlib.import_module(module_name)
    p = module.Play("walkthrough")
    getattr(module, function_name)(p)
    lines = p.lines
    if lines and lines[0].startswith("#") and "" in lines:
        lines = lines[lines.index("") + 1:]
    return lines


def build(mode="walkthrough"):
    script = play.Script()
    script.header(HEADER)
    for title, module_name, function_name in STAGES:
        script.section(title)
        script.add(*stage_lines(module_name, function_name))
    return script


def main(argv=None):
    return play.main(ROOT, OUTPUTS, build, "tools/scene_game/play_game.py", __doc__.split("\n\n")[0], argv)


if __name__ == "__main__":
    sys.exit(main())
