#!/usr/bin/env python3
"""Plays the game by tapping at random among what a player could tap at each moment
(the harness's `tap-random`), with trips to the background, relaunches inside a launch and
new launches on the same save, until the time is up. After every step it checks the store:
no more items in a box than it has slots, no item in two slots, only the stage's own items
in its box, every flag 0 or 1; after every launch the save must read cleanly.

    soak.py --deguchi BUILD/apps/deguchi/deguchi [--seconds S] [--seed S] [--keep]

Under the sanitizers set ASAN_OPTIONS and LSAN_OPTIONS; a fault ends the launch with a
non-zero exit and its report in the output, which is kept.
"""

import argparse
import os
import random
import re
import shutil
import sys
import tempfile
import time

import store_check

BOX_SLOTS = 37
STEPS_PER_LAUNCH = 40
TAPS_PER_STEP = 10
STEP_MARK = "soak-step-"
# Most steps leave the menu's data reset and way back to the title alone, so that play
# goes deep into a stage; the rest tap them too.
LEFT_ALONE = "Menu_Button_Reset Menu_Button_Home"
BOX_KEY = re.compile(r"^Save_(\w+?)_arrayItemBox_(\d+)$")
ITEM_KEY = re.compile(r"^Save_(\w+?)_arrayItem_\d+$")


def launch_script(chooser, first_step):
    """A launch's script: steps of random taps, each followed by the store it left."""
    lines = []
    for step in range(first_step, first_step + STEPS_PER_LAUNCH):
        roll = chooser.random()
        if roll < 0.08:
            lines += ["background", f"wait {chooser.choice([0.5, 3, 30])}", "foreground"]
        elif roll < 0.12:
            lines.append("relaunch")
        left_alone = LEFT_ALONE if chooser.random() < 0.95 else ""
        lines += [f"tap-random {chooser.randrange(2**31)} {TAPS_PER_STEP} {left_alone}".rstrip(), f"store {STEP_MARK}{step}", "dump-store"]
    return "\n".join(lines) + "\n"


def broken_invariants(values):
    problems = []
    boxes, items = {}, {}
    for key, value in values.items():
        if "Flg" in key and "arrayItemFlg" not in key and value not in (0, 1):
            problems.append(f"flag {key} = {value!r}")
        if match := BOX_KEY.match(key):
            if int(match.group(2)) >= BOX_SLOTS:
                problems.append(f"{key}: beyond the box's {BOX_SLOTS} slots")
            if value != "":
                boxes.setdefault(match.group(1), []).append(value)
        elif match := ITEM_KEY.match(key):
            items.setdefault(match.group(1), set()).add(value)
    for stage, held in boxes.items():
        if len(held) > BOX_SLOTS:
            problems.append(f"{stage}: {len(held)} items in a box of {BOX_SLOTS} slots")
        twice = sorted({item for item in held if held.count(item) > 1})
        if twice:
            problems.append(f"{stage}: {', '.join(twice)} in two slots")
        unknown = sorted(set(held) - items.get(stage, set(held)))
        if unknown:
            problems.append(f"{stage}: the box holds {', '.join(unknown)}, which is not one of the stage's items")
    return problems


def check_launch(output):
    """Problems in what one launch printed, step by step."""
    problems = []
    steps = output.split(STEP_MARK)
    for chunk in steps[1:]:
        step = chunk.split(" ", 1)[0]
        problems += [f"after step {step}: {p}" for p in broken_invariants(store_check.parse_dump(chunk))]
    return problems, len(steps) - 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--deguchi", required=True)
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    options = parser.parse_args()

    work = tempfile.mkdtemp(prefix="deguchi-soak-")
    data = os.path.join(work, "data")
    chooser = random.Random(options.seed)
    end = time.monotonic() + options.seconds
    launches = steps = 0
    problems = []
    scenes = set()
    while time.monotonic() < end and not problems:
        script = launch_script(chooser, steps)
        with open(os.path.join(work, "last.script"), "w") as f:
            f.write(script)
        result = store_check.play(options.deguchi, data, script_text=script)
        launches += 1
        output = result.stdout + result.stderr
        found, done = check_launch(result.stdout)
        steps += done
        scenes.update(re.findall(r"now in scene (\S+)", result.stdout))
        problems += found
        if result.returncode != 0:
            problems.append(f"launch {launches} ended with exit {result.returncode}")
        save = os.path.join(data, "save.sqlite3")
        if os.path.exists(save):
            problems += [f"after launch {launches}, the save: {p}" for p in store_check.read_copy(save, work)[1]]
        if problems:
            with open(os.path.join(work, "last-output.txt"), "w") as f:
                f.write(output)
            for line in output.splitlines():
                if "ERROR" in line or "SUMMARY" in line or "runtime error" in line:
                    problems.append(line)
    print(f"soak: seed {options.seed}, {launches} launches, {steps} steps of {TAPS_PER_STEP} random taps, "
          f"scenes reached: {', '.join(sorted(scenes))}")
    for problem in problems[:20]:
        print("  " + problem)
    if problems or options.keep:
        print(f"soak: the last launch's script and output are in {work}")
    else:
        shutil.rmtree(work, ignore_errors=True)
    print("soak: " + ("FAILED" if problems else "ok"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
