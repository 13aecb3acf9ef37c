#!/usr/bin/env python3
"""Launches the game on saves that are damaged, not ours, or in a place that cannot be
written, one case a row, and checks what the player gets and what the log says:

- a damaged or foreign save is kept aside byte for byte, the log says where, and a fresh
  game starts on a sound new save;
- a save that can only be read shows all its progress, the log says once that nothing is
  saved this session, and no file changes;
- a full disk shows the saved progress and writes the session once space returns; a
  nearly full disk loses nothing of a whole play.

Cases that need a mount of their own (a read-only mount, a small tmpfs) run in a private
mount namespace; where the machine allows none, they are skipped with a note, as are the
permission cases when running as root (permissions do not bind root).

    damaged_saves.py --deguchi BUILD/apps/deguchi/deguchi [--only NAME]
"""

import argparse
import glob
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

import store_check
from store_check import WALKTHROUGH, play

SAVE = "save.sqlite3"
# Written by every launch at boot; the fixture lacks it, so it shows whether a session's
# write reached the file.
BOOT_KEY = "Save_Tracking1stConnect"
LOOK = "wait 1.5\ndump-store\n"


def fixture_save(deguchi, work):
    """The save a whole Stage 1 play leaves, less the boot key."""
    data_dir = os.path.join(work, "fixture")
    done = play(deguchi, data_dir, script_path=WALKTHROUGH)
    if done.returncode != 0:
        sys.exit("the walkthrough fails: " + done.stdout[-2000:])
    db = sqlite3.connect(os.path.join(data_dir, SAVE))
    db.execute("DELETE FROM progress WHERE key = ?", (BOOT_KEY,))
    db.commit()
    db.close()
    values, problems = store_check.read_database(os.path.join(data_dir, SAVE))
    if problems or not values:
        sys.exit(f"the fixture save is not sound: {problems}")
    return os.path.join(data_dir, SAVE), values


# ---- How each case damages the save ----

def truncated(path):
    with open(path, "r+b") as f:
        f.truncate(os.path.getsize(path) // 2 + 100)


def random_bytes(path):
    with open(path, "wb") as f:
        f.write(os.urandom(8192))


def zero_length(path):
    open(path, "wb").close()


def one_byte(path):
    with open(path, "wb") as f:
        f.write(b"S")


def run_sql(sql):
    def damage(path):
        db = sqlite3.connect(path)
        db.executescript(sql)
        db.close()
    return damage


def read_only_file(path):
    os.chmod(path, 0o444)


def read_only_folder(path):
    os.chmod(os.path.dirname(path), 0o555)


# ---- What each kind of case must show ----

def expect_kept_aside(deguchi, data_dir, fixture_values, original):
    problems = []
    done = play(deguchi, data_dir, LOOK)
    if done.returncode != 0:
        problems.append("the launch failed: " + done.stdout[-500:])
    if "could not be used" not in done.stderr:
        problems.append("the log does not say the save was not used: " + done.stderr[-500:])
    aside = [p for p in glob.glob(os.path.join(data_dir, SAVE + ".damaged-*")) if not p.endswith(("-wal", "-shm"))]
    if len(aside) != 1:
        problems.append(f"expected one copy kept aside, found {aside}")
    elif open(aside[0], "rb").read() != original:
        problems.append("the copy kept aside differs from the save it was")
    shown = store_check.parse_dump(done.stdout)
    fresh = store_check.parse_dump(play(deguchi, data_dir + "-fresh", LOOK).stdout)
    if shown != fresh:
        problems.append(f"not a fresh game: {len(shown)} keys shown where a first launch has {len(fresh)}")
    _, fresh_problems = store_check.read_copy(os.path.join(data_dir, SAVE), os.path.dirname(data_dir))
    problems += ["the fresh save: " + p for p in fresh_problems]
    return problems


def files_of(folder):
    return {name: open(os.path.join(folder, name), "rb").read() for name in sorted(os.listdir(folder))
            if os.path.isfile(os.path.join(folder, name)) and name != "deguchi.log"}


def expect_read_only(deguchi, data_dir, fixture_values, original):
    problems = []
    before = files_of(data_dir)
    done = play(deguchi, data_dir, LOOK)
    if done.returncode != 0:
        problems.append("the launch failed: " + done.stdout[-500:])
    said = [line for line in done.stderr.splitlines() if "cannot be saved this session" in line]
    if len(said) != 1:
        problems.append(f"expected one line saying nothing is saved, found {len(said)}: {done.stderr[-500:]}")
    shown = store_check.parse_dump(done.stdout)
    missing = {k: v for k, v in fixture_values.items() if shown.get(k) != v}
    if missing:
        problems.append(f"{len(missing)} of {len(fixture_values)} saved keys are not shown, e.g. {list(missing)[:3]}")
    if files_of(data_dir) != before:
        problems.append("a file in the save folder changed")
    return problems


def expect_full_disk(deguchi, data_dir, fixture_values, original):
    """The disk is full at launch; space returns while the game runs."""
    problems = []
    process = subprocess.Popen([deguchi, "--headless", "--data-dir", data_dir, "--script", "-"], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    # The game plays what it has read and then waits for the next line, so the first
    # part runs on the full disk and the second after the space came back. The opening
    # story ends and Stage 1 loads during the first part's last wait, after its checks.
    process.stdin.write(f"wait 1.5\nexpect-store {BOOT_KEY} 1\nexpect-store Save_Stage1_ClearFlg 1\nwait 11\n")
    process.stdin.flush()
    early_log = ""
    while "scene loaded: Stage1" not in early_log:
        line = process.stderr.readline()
        if not line:
            break
        early_log += line
    os.remove(os.path.join(data_dir, "filler"))
    out, log = process.communicate("wait 1\n", timeout=120)
    log = early_log + log
    if process.returncode != 0:
        problems.append("the saved progress or the session's own write is not shown: " + out[-500:])
    if "cannot be written now" not in log:
        problems.append("the log does not say the save cannot be written: " + log[-500:])
    if "could not be used" in log or glob.glob(os.path.join(data_dir, SAVE + ".damaged-*")):
        problems.append("the save was moved aside")
    saved, check_problems = store_check.read_copy(os.path.join(data_dir, SAVE), os.path.dirname(data_dir))
    problems += check_problems
    if saved.get(BOOT_KEY) != 1:
        problems.append("the session's write was not saved once space returned")
    lost = [k for k, v in fixture_values.items() if saved.get(k) != v]
    if lost:
        problems.append(f"{len(lost)} saved keys are lost, e.g. {lost[:3]}")
    return problems


def expect_whole_play_kept(deguchi, data_dir, fixture_values, original):
    """A whole play from a fresh start on a disk with little room left."""
    problems = []
    done = play(deguchi, data_dir, script_path=WALKTHROUGH)
    if done.returncode != 0:
        problems.append("the play failed: " + done.stdout[-500:])
    errors = [line for line in done.stderr.splitlines() if "Progress store" in line]
    if errors:
        problems.append(f"{len(errors)} store errors, the first: {errors[0]}")
    saved, check_problems = store_check.read_copy(os.path.join(data_dir, SAVE), tempfile.gettempdir())
    problems += check_problems
    lost = [k for k, v in fixture_values.items() if saved.get(k) != v]
    if lost:
        problems.append(f"{len(lost)} of {len(fixture_values)} keys of the play are not saved, e.g. {lost[:3]}")
    return problems


def fill_leaving(folder, room):
    """Fills the mount on `folder` until `room` bytes are left."""
    filler = os.path.join(folder, "filler")
    with open(filler, "wb") as f:
        block = bytes(65536)
        try:
            while True:
                f.write(block)
                f.flush()
        except OSError:
            pass
    with open(filler, "r+b") as f:
        f.truncate(max(0, os.path.getsize(filler) - room))


CASES = [
    # name, how the save is damaged (None: no save at all), where it lies, what must show
    ("truncated", truncated, None, expect_kept_aside),
    ("random bytes", random_bytes, None, expect_kept_aside),
    ("zero length", zero_length, None, expect_kept_aside),
    ("one byte", one_byte, None, expect_kept_aside),
    ("other tables", run_sql("DROP TABLE progress; CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT);"), None,
     expect_kept_aside),
    ("a blob value", run_sql("INSERT INTO progress VALUES ('Save_Stage3_ClearFlg', x'01');"), None, expect_kept_aside),
    ("a real value", run_sql("UPDATE progress SET value = 1.5 WHERE key = 'Save_Stage1_ClearFlg';"), None,
     expect_kept_aside),
    ("an integer beyond 32 bits", run_sql("UPDATE progress SET value = 4294967297 WHERE key = 'Save_Stage1_ClearFlg';"),
     None, expect_kept_aside),
    ("read-only file", read_only_file, "permissions", expect_read_only),
    ("read-only folder", read_only_folder, "permissions", expect_read_only),
    ("read-only mount", None, "read-only mount", expect_read_only),
    ("full disk", None, "full tmpfs", expect_full_disk),
    ("nearly full disk", None, "nearly full tmpfs", expect_whole_play_kept),
]


def prepare_and_check(case, deguchi, data_dir, fixture, fixture_values):
    name, damage, place, expect = case
    os.makedirs(data_dir, exist_ok=True)
    if place == "nearly full tmpfs":
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", data_dir], check=True)
        fill_leaving(data_dir, 96 * 1024)
        return expect(deguchi, data_dir, fixture_values, None)
    if place in ("read-only mount", "full tmpfs"):
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=512k", "tmpfs", data_dir], check=True)
    save = os.path.join(data_dir, SAVE)
    shutil.copyfile(fixture, save)
    if damage:
        damage(save)
    original = open(save, "rb").read()
    if place == "read-only mount":
        # A read-only bind of the folder onto itself: allowed in a user namespace too,
        # where remounting the tmpfs is not.
        subprocess.run(["mount", "--bind", data_dir, data_dir], check=True)
        subprocess.run(["mount", "-o", "remount,bind,ro", data_dir], check=True)
    if place == "full tmpfs":
        fill_leaving(data_dir, 0)
    try:
        return expect(deguchi, data_dir, fixture_values, original)
    finally:
        if place == "permissions":
            os.chmod(data_dir, 0o755)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--deguchi", required=True)
    parser.add_argument("--only", help="run only the case of this name")
    parser.add_argument("--inside", nargs=3, metavar=("CASE", "DATA_DIR", "WORK"), help=argparse.SUPPRESS)
    options = parser.parse_args()
    deguchi = os.path.abspath(options.deguchi)

    if options.inside:
        # One case in a mount namespace of its own: the problems go back as JSON.
        name, data_dir, work = options.inside
        fixture = os.path.join(work, "fixture", SAVE)
        fixture_values = json.load(open(os.path.join(work, "fixture.json")))
        case = next(c for c in CASES if c[0] == name)
        print(json.dumps(prepare_and_check(case, deguchi, data_dir, fixture, fixture_values)))
        return 0

    work = tempfile.mkdtemp(prefix="deguchi-damaged-")
    fixture, fixture_values = fixture_save(deguchi, work)
    json.dump(fixture_values, open(os.path.join(work, "fixture.json"), "w"))
    namespaces = subprocess.run(["unshare", "--mount", "--map-root-user", "--propagation", "private", "true"],
                                capture_output=True).returncode == 0
    passed = failed = skipped = 0
    for index, case in enumerate(CASES):
        name, _, place, _ = case
        if options.only and name != options.only:
            continue
        data_dir = os.path.join(work, f"case-{index}")
        if place == "permissions" and os.geteuid() == 0:
            print(f"  skipped  {name}: permissions do not bind root (the read-only mount case covers it)")
            skipped += 1
            continue
        if place and place != "permissions":
            if not namespaces:
                print(f"  skipped  {name}: this machine allows no private mount namespace")
                skipped += 1
                continue
            done = subprocess.run(["unshare", "--mount", "--map-root-user", "--propagation", "private", sys.executable, "-B",
                                   os.path.abspath(__file__), "--deguchi", deguchi, "--inside", name, data_dir, work],
                                  capture_output=True, text=True, timeout=600)
            try:
                problems = json.loads(done.stdout.strip().splitlines()[-1])
            except (ValueError, IndexError):
                problems = ["the case did not run: " + done.stderr[-800:]]
        else:
            problems = prepare_and_check(case, deguchi, data_dir, fixture, fixture_values)
        if problems:
            failed += 1
            print(f"  FAILED   {name}")
            for problem in problems:
                print(f"           {problem}")
        else:
            passed += 1
            print(f"  ok       {name}")
    if failed == 0:
        shutil.rmtree(work, ignore_errors=True)
    else:
        print(f"damaged saves: the folders of the cases are in {work}")
    print(f"saves: {passed} passed, {failed} failed, {skipped} skipped")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
