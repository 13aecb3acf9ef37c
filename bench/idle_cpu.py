#!/usr/bin/env python3
"""Processor time of a still Stage 1 view in a window: the game is started in Stage 1,
left to settle, and its CPU time (all threads) over the next seconds is given as a share
of one core, with how often the game loop and all its threads woke (voluntary context
switches: each sleep that ended; the audio device's mixing thread wakes for every buffer). Runs on Xvfb when there is no display.

Usage: bench/idle_cpu.py [--build DIR] [--settle S] [--seconds S]"""

import argparse
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from first_frame import ROOT, start_xvfb  # noqa: E402


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")  # utime + stime


def wakeups(pid):
    """Sleeps that ended so far: of the main thread (the game loop), and of all threads."""
    main_thread = every_thread = 0
    for status in Path(f"/proc/{pid}/task").glob("*/status"):
        try:
            for line in status.read_text().splitlines():
                if line.startswith("voluntary_ctxt_switches:"):
                    count = int(line.split()[1])
                    every_thread += count
                    if status.parent.name == str(pid):
                        main_thread = count
        except FileNotFoundError:  # a thread that just ended
            pass
    return main_thread, every_thread


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--settle", type=float, default=8)
    parser.add_argument("--seconds", type=float, default=20)
    args = parser.parse_args()
    game = Path(args.build) / "apps/deguchi/deguchi"
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    server = None
    if not env.get("DISPLAY"):
        server, env["DISPLAY"] = start_xvfb()
    try:
        with tempfile.TemporaryDirectory() as data:
            process = subprocess.Popen([str(game), "--data-dir", data, "--start-scene", "Stage1", "--mute"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
            try:
                time.sleep(args.settle)
                before, woke_before, started = cpu_seconds(process.pid), wakeups(process.pid), time.monotonic()
                time.sleep(args.seconds)
                used, elapsed = cpu_seconds(process.pid) - before, time.monotonic() - started
                woke = [after - before for after, before in zip(wakeups(process.pid), woke_before)]
            finally:
                process.kill()
                process.wait()
    finally:
        if server:
            server.kill()
    print(f"still Stage 1 view: {100 * used / elapsed:.2f}% of one core over {elapsed:.0f} s; "
          f"the game loop woke {woke[0] / elapsed:.1f} times a second, all threads {woke[1] / elapsed:.1f}")
    print("load average: " + " ".join(f"{load:.1f}" for load in os.getloadavg()))


if __name__ == "__main__":
    main()
