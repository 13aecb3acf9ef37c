#!/usr/bin/env python3
"""Headless start-up: a launch that plays `wait 0` (content, save, boot scene) and exits,
median of many runs, on a first launch (empty data folder) and a later one.

Usage: bench/headless_start.py [--build DIR] [--runs N]"""

import argparse
import os
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def timed_run(game, data):
    start = time.perf_counter()
    subprocess.run([str(game), "--headless", "--data-dir", str(data), "--script", "-"], input=b"wait 0\n",
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--runs", type=int, default=21)
    args = parser.parse_args()
    game = Path(args.build) / "apps/deguchi/deguchi"
    with tempfile.TemporaryDirectory() as work:
        later_data = Path(work) / "later"
        timed_run(game, later_data)
        first, later = [], []
        for run in range(args.runs):
            first.append(timed_run(game, Path(work) / f"first-{run}"))
            later.append(timed_run(game, later_data))
    print(f"headless wait 0, first launch: {statistics.median(first) * 1000:.1f} ms (median of {args.runs})")
    print(f"headless wait 0, later launch: {statistics.median(later) * 1000:.1f} ms (median of {args.runs})")
    print("load average: " + " ".join(f"{load:.1f}" for load in os.getloadavg()))


if __name__ == "__main__":
    main()
