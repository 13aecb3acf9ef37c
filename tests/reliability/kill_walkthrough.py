#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it plays the Stage 1 walkthrough,
then checks what the kill left: the save must pass SQLite's integrity check, hold only
this game's table and value types, and hold nothing beyond where a full play ends; a
relaunch on the same folder must use it as it is (nothing moved aside, no key lost, no
integer smaller than before the relaunch).

    kill_walkthrough.py --deguchi BUILD/apps/deguchi/deguchi [--kills N] [--seed S] [--jobs J]
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import store_check
from store_check import WALKTHROUGH, play

# A relaunch that boots, reads the save and prints it.
RELAUNCH_SCRIPT = "wait 1.5\ndump-store\n"
# The lines a launch writes when it does not use the save as it found it.
DISTRUST = ("could not be used", "Cannot use the progress store", "can only be read", "cannot be written now",
            "could not save", "are lost")


def reference_run(deguchi, work):
    """A full play without a kill: its end state and how long it takes."""
    data_dir = os.path.join(work, "reference")
    started = time.monotonic()
    done = play(deguchi, data_dir, script_path=WALKTHROUGH)
    seconds = time.monotonic() - started
    if done.returncode != 0:
        sys.exit("the walkthrough fails without a kill:\n" + done.stdout[-2000:] + done.stderr[-2000:])
    final, problems = store_check.read_copy(os.path.join(data_dir, "save.sqlite3"), work)
    if problems:
        sys.exit("the walkthrough's own save is not sound: " + "; ".join(problems))
    return final, seconds


def beyond_the_end(saved, final):
    """Keys or values that no moment of the play can have written."""
    found = []
    for key, value in saved.items():
        if key not in final:
            found.append(f"{key} is not written by the play")
        elif isinstance(value, int) and isinstance(final[key], int) and value > final[key]:
            found.append(f"{key} = {value}, beyond the {final[key]} the play ends with")
    return found


def went_backwards(before, after):
    found = []
    for key, value in before.items():
        if key not in after:
            found.append(f"{key} is gone after the relaunch")
        elif type(after[key]) is not type(value):
            found.append(f"{key} changed type after the relaunch")
        elif isinstance(value, int) and after[key] < value:
            found.append(f"{key} went back from {value} to {after[key]}")
        elif isinstance(value, str) and after[key] != value:
            found.append(f"{key} changed from {value!r} to {after[key]!r}")
    return found


def one_kill(deguchi, work, index, delay, final):
    data_dir = os.path.join(work, f"kill-{index}")
    process = subprocess.Popen([deguchi, "--headless", "--data-dir", data_dir, "--script", WALKTHROUGH],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(delay)
    process.send_signal(signal.SIGKILL)
    process.wait()
    # A play that finished first is checked all the same, as a kill after its end.
    if process.returncode not in (-signal.SIGKILL, 0):
        return [f"the play failed (exit {process.returncode}) before the kill at {delay:.3f} s"]

    save = os.path.join(data_dir, "save.sqlite3")
    problems = []
    saved = {}
    if os.path.exists(save):
        saved, problems = store_check.read_copy(save, work, label=f"kill-{index}")
        problems += beyond_the_end(saved, final)
    relaunched = play(deguchi, data_dir, script_text=RELAUNCH_SCRIPT)
    if relaunched.returncode != 0:
        problems.append("the relaunch failed: " + relaunched.stdout[-1000:])
    for line in relaunched.stderr.splitlines():
        if any(text in line for text in DISTRUST):
            problems.append("the relaunch said: " + line)
    problems += went_backwards(saved, store_check.parse_dump(relaunched.stdout))
    if not problems:
        shutil.rmtree(data_dir, ignore_errors=True)
    return [f"killed at {delay:.3f} s ({len(saved)} keys saved): {p}" for p in problems]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--deguchi", required=True)
    parser.add_argument("--kills", type=int, default=50)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    options = parser.parse_args()

    work = tempfile.mkdtemp(prefix="deguchi-kill-")
    final, seconds = reference_run(options.deguchi, work)
    chooser = random.Random(options.seed)
    # A fifth of the kills land while the launch opens or creates the save.
    delays = [chooser.uniform(0, 0.03) if chooser.random() < 0.2 else chooser.uniform(0, seconds)
              for _ in range(options.kills)]
    print(f"kill test: {options.kills} kills in a walkthrough of {seconds:.2f} s, seed {options.seed}", flush=True)

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        rounds = [pool.submit(one_kill, options.deguchi, work, i, delay, final) for i, delay in enumerate(delays)]
        for done in rounds:
            problems = done.result()
            if problems:
                failed += 1
                for problem in problems:
                    print("  " + problem)
    if failed == 0 and not options.keep:
        shutil.rmtree(work, ignore_errors=True)
    else:
        print(f"kill test: the folders of the failed kills are in {work}")
    print(f"kills: {options.kills - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
