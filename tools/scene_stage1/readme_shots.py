#!/usr/bin/env python3
"""Takes the screenshots at the top of the README: plays the screenshot scripts named in
PICKS in the headless harness from an empty data folder and copies a few of their pictures
into docs/screenshots/. Run it again whenever the art changes:

    python3 tools/scene_stage1/readme_shots.py [path/to/deguchi]

The program defaults to build/apps/deguchi/deguchi.
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "docs" / "screenshots"
# (script, screenshot it takes, name in docs/screenshots)
PICKS = [
    ("tests/scripts/stage1/screenshots.script", "wall3.png", "stage1_wall.png"),
    ("tests/scripts/stage1/screenshots.script", "chest_keypad_entered.png", "stage1_lock.png"),
    ("tests/scripts/stage1/screenshots.script", "exitkey_hand.png", "stage1_exit_key.png"),
    ("tests/scripts/stage1/screenshots.script", "remote_tank_panel_half.png", "remote_room.png"),
    ("tests/scripts/stage2/screenshots.script", "tank_wall0.png", "stage2_tank_room.png"),
    ("tests/scripts/stage3/screenshots.script", "wall1.png", "stage3_pier.png"),
    ("tests/scripts/album/album.script", "album_pin.png", "album_pin.png"),
]


def play(program, script, into):
    data = into / "data"
    data.mkdir()
    result = subprocess.run([str(program), "--headless", "--mute", "--data-dir", str(data), "--script", str(ROOT / script)],
                            cwd=into, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit("readme_shots: %s failed (exit %d):\n%s" % (script, result.returncode, result.stderr[-2000:]))


def main():
    program = Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build" / "apps" / "deguchi" / "deguchi").resolve()
    if not program.exists():
        sys.exit("readme_shots: no program at %s (build the game first, or name it)" % program)
    OUT.mkdir(parents=True, exist_ok=True)
    for script in dict.fromkeys(s for s, _, _ in PICKS):
        with tempfile.TemporaryDirectory() as tmp:
            play(program, script, Path(tmp))
            for s, shot, name in PICKS:
                if s == script:
                    shutil.copyfile(Path(tmp) / shot, OUT / name)
                    print("docs/screenshots/" + name)


if __name__ == "__main__":
    main()
