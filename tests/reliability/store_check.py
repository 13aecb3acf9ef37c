"""What the reliability checks share: a headless launch of the game, and reading a save
from a copy, so that opening it changes nothing the next launch will see, with the checks
the game's own store makes."""

import os
import re
import shutil
import sqlite3
import subprocess
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WALKTHROUGH = os.path.join(REPO, "tests", "walkthrough", "stage1.script")


def play(deguchi, data_dir, script_text=None, script_path=None, timeout=300):
    """One headless launch on `data_dir`, playing a script file or the text given."""
    args = [deguchi, "--headless", "--data-dir", data_dir, "--script", script_path or "-"]
    return subprocess.run(args, input=script_text, capture_output=True, text=True, timeout=timeout)

TABLE_SQL = "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID"
INT32 = range(-2**31, 2**31)


def read_copy(save, work, label="check"):
    """The values in `save` (with its WAL) and what is wrong with it, as (dict, [problems])."""
    folder = tempfile.mkdtemp(prefix=label + "-", dir=work)
    try:
        copy = os.path.join(folder, "save.sqlite3")
        shutil.copyfile(save, copy)
        # The -shm index is rebuilt from the WAL; a copy of it could describe another moment.
        if os.path.exists(save + "-wal"):
            shutil.copyfile(save + "-wal", copy + "-wal")
        return read_database(copy)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def read_database(path):
    problems = []
    values = {}
    try:
        db = sqlite3.connect(path)
        try:
            check = db.execute("PRAGMA integrity_check").fetchall()
            if check != [("ok",)]:
                problems.append(f"integrity check: {check}")
            tables = db.execute("SELECT type, name, sql FROM sqlite_master").fetchall()
            if tables != [("table", "progress", TABLE_SQL)]:
                problems.append(f"not the game's table: {tables}")
                return values, problems
            for key, value in db.execute("SELECT key, value FROM progress"):
                if not isinstance(key, str):
                    problems.append(f"a key of type {type(key).__name__}")
                elif isinstance(value, bool) or not (isinstance(value, str) or (isinstance(value, int) and value in INT32)):
                    problems.append(f"{key} holds {value!r}")
                else:
                    values[key] = value
        finally:
            db.close()
    except sqlite3.Error as error:
        problems.append(f"cannot be read: {error}")
    return values, problems


DUMP_LINE = re.compile(r'^(\S+) = (?:"(.*)"|(-?\d+))$')


def parse_dump(text):
    """The values a harness `dump-store` printed."""
    values = {}
    for line in text.splitlines():
        match = DUMP_LINE.match(line)
        if match:
            values[match.group(1)] = match.group(2) if match.group(2) is not None else int(match.group(3))
    return values
