"""The elevator movie: the view from the glass elevator as it rises out of the facility,
light bands of the shaft sliding down past it faster and faster, until daylight floods in
at the top. Writes the frames under content/art/stage2/elevator/ and the clip
content/videos/elevator/clip.json."""
import json
import os

from ui_lib import *

FRAMES = 48
FPS = 12
DEFS = "".join([
    lgrad("shaft", [(0, "#0d1a24"), (0.5, "#16303c"), (1, "#081018")]),
    lgrad("band", [(0, "#b8ffe4", 0), (0.5, "#e6fffa", 0.9), (1, "#b8ffe4", 0)]),
    rgrad("day", [(0, "#ffffff"), (0.5, "#fff6d8", 0.9), (1, "#fff6d8", 0)]),
    lgrad("glassv", [(0, "#ffffff", 0.10), (0.5, "#cfeef7", 0.04), (1, "#ffffff", 0.12)], 0, 0, 1, 0),
])


def frame_body(t):
    """One frame at time t (0 to 1): the shaft behind, the light bands, the cabin's frame in front."""
    speed = 0.2 + 2.8 * t * t
    offset = (t * 900 * speed) % 320
    s = R(0, 0, 720, 1280, "url(#shaft)")
    # shaft walls: rails and cables
    s += R(90, 0, 18, 1280, "#0a141b") + R(612, 0, 18, 1280, "#0a141b") + L(250, 0, 250, 1280, "#2c4a54", 3) + L(470, 0, 470, 1280, "#2c4a54", 3)
    for k in range(-1, 6):
        y = k * 320 + offset
        stretch = 10 + 60 * t
        s += R(110, y, 500, stretch, "url(#band)", op=0.7)
        # a floor of the facility sliding past: its slab and the lit windows of its corridor
        s += R(0, y + 140, 720, 36, "#14262e") + R(0, y + 140, 720, 3, "#2c4a54")
        s += "".join(R(130 + w * 80, y + 188, 44, 70, "#7fd8c8", 3, op=0.18 + 0.1 * ((k + w) % 3)) for w in range(6))
        s += "".join(bolt(x, y + 158, 5, "#3a5560") for x in (130, 590))
    # daylight from above, growing at the end
    if t > 0.55:
        k = (t - 0.55) / 0.45
        s += E(360, -200 + 400 * k, 300 + 600 * k, 300 + 700 * k, "url(#day)", op=min(1, 0.3 + k))
    # the cabin: glass panels and frame, a handrail
    s += R(40, 80, 640, 1120, "url(#glassv)") + R(30, 70, 660, 1140, "none", 20, "#5d666d", 16)
    s += L(360, 70, 360, 1210, "#5d666d", 10) + R(30, 860, 660, 14, "#8f989f", 6) + R(30, 874, 660, 6, "#3a4249", 3)
    s += R(30, 1150, 660, 60, "#2b3138") + "".join(R(60 + i * 100, 1170, 60, 8, "#4dffcc", 3, op=0.5) for i in range(7))
    # floor indicator
    floor = "B" + str(max(1, 3 - int(t * 3.2))) if t < 0.92 else "1F"
    s += R(300, 100, 120, 60, "#03100d", 10, "#4dffcc", 2) + T(360, 130, "▲ " + floor, 28, "#b8ffe4", font=MONO)
    return s


def build():
    root = os.path.normpath(os.path.join(ART, "..", ".."))
    names = []
    for i in range(FRAMES):
        t = i / (FRAMES - 1)
        name = "elevator/f%02d" % i
        svg(name, 720, 1280, frame_body(t), "elevator movie frame %d of %d" % (i + 1, FRAMES), DEFS)
        names.append("stage2/" + name)
    clip_dir = os.path.join(root, "videos", "elevator")
    os.makedirs(clip_dir, exist_ok=True)
    with open(os.path.join(clip_dir, "clip.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps({"fps": FPS, "frames": names}, indent=2) + "\n")


if __name__ == "__main__":
    build()
