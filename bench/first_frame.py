#!/usr/bin/env python3
"""Exec to the first frame shown in a window, the game beside LÖVE showing one
full-screen picture, in the same run and on the same X server (Xvfb when there is no
display), runs alternating; prints both medians and their ratio. The game runs with a
warm raster cache and, alternating with those, with an empty one (cold).

Usage: bench/first_frame.py [--build DIR] [--runs N]
Needs Xvfb (or a display) and Debian's `love` package for the comparison."""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WINDOW = (540, 960)

LOVE_CONF = f"""function love.conf(t)
  t.window.width = {WINDOW[0]}
  t.window.height = {WINDOW[1]}
  t.window.title = "picture"
  t.modules.joystick = false
  t.modules.physics = false
end
"""

# Draws the picture and says so the moment the first frame is presented.
LOVE_MAIN = """local picture
function love.load()
  picture = love.graphics.newImage("picture.png")
end
function love.run()
  love.load()
  return function()
    love.event.pump()
    for name in love.event.poll() do
      if name == "quit" then return 0 end
    end
    love.graphics.origin()
    love.graphics.clear(0, 0, 0)
    local w, h = love.graphics.getDimensions()
    love.graphics.draw(picture, 0, 0, 0, w / picture:getWidth(), h / picture:getHeight())
    love.graphics.present()
    io.stdout:write("first frame\\n")
    io.stdout:flush()
    love.timer.sleep(0.001)
  end
end
"""


def time_to_first_frame(command, env):
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    try:
        for line in process.stdout:
            if line.strip() == b"first frame":
                return time.perf_counter() - start
        raise RuntimeError(f"{command[0]} ended without showing a frame")
    finally:
        process.kill()
        process.wait()


def start_xvfb():
    # Xvfb picks a free display itself and writes its number once it is ready, so a lock
    # file left by a killed run is no obstacle.
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1080x1920x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as ready:
        number = ready.readline().strip()
    if not number:
        server.kill()
        sys.exit("cannot start Xvfb")
    return server, f":{number}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    game = Path(args.build) / "apps/deguchi/deguchi"
    if not game.exists():
        sys.exit(f"no game at {game}")
    love = shutil.which("love")

    env = dict(os.environ, DEGUCHI_REPORT_FIRST_FRAME="1", SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    server = None
    if not env.get("DISPLAY"):
        server, env["DISPLAY"] = start_xvfb()
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        data = work / "data"
        game_command = [str(game), "--data-dir", str(data), "--window", f"{WINDOW[0]}x{WINDOW[1]}", "--mute"]
        love_command = None
        if love:
            folder = work / "love"
            folder.mkdir()
            (folder / "conf.lua").write_text(LOVE_CONF)
            (folder / "main.lua").write_text(LOVE_MAIN)
            subprocess.run(["rsvg-convert", "-w", "720", "-h", "1280", "-o", str(folder / "picture.png"),
                            str(ROOT / "content/art/stage1/walls/wall0.svg")], check=True)
            love_command = [love, str(folder)]
        warm_env = dict(env, XDG_CACHE_HOME=str(work / "cache"))
        try:
            # One run each first: the raster cache and the file system are warm for every timed run.
            time_to_first_frame(game_command, warm_env)
            if love_command:
                time_to_first_frame(love_command, env)
            game_times, cold_times, love_times = [], [], []
            for _ in range(args.runs):
                game_times.append(time_to_first_frame(game_command, warm_env))
                # Only the raster cache goes: fontconfig keeps its own cache in the same folder.
                shutil.rmtree(work / "cache/deguchi/raster", ignore_errors=True)
                cold_times.append(time_to_first_frame(game_command, warm_env))
                time_to_first_frame(game_command, warm_env)  # warm again
                if love_command:
                    love_times.append(time_to_first_frame(love_command, env))
        finally:
            if server:
                server.kill()
    game_median = statistics.median(game_times) * 1000
    cold_median = statistics.median(cold_times) * 1000
    print(f"game: exec to the first frame, median of {args.runs}: {game_median:.0f} ms")
    print(f"game with an empty raster cache: {cold_median:.0f} ms ({cold_median / game_median:.2f}x warm)")
    if love_times:
        love_median = statistics.median(love_times) * 1000
        print(f"LÖVE, one full-screen picture, median of {args.runs}: {love_median:.0f} ms")
        print(f"ratio game / LÖVE: {game_median / love_median:.2f}")
    else:
        print("LÖVE is not installed (apt-get install love): no comparison")


if __name__ == "__main__":
    main()
