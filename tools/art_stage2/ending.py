"""Stage 2's clear screen: the background, the facility picture shown faintly behind the
texts, the title and message, and the plates of the two buttons (their labels are the
engine's texts)."""
from ui_lib import *
import elevator


def build():
    svg("ending/gameclear_bg", 720, 1280, R(0, 0, 720, 1280, "url(#cbg)"), "clear screen background (GameClear)",
        lgrad("cbg", [(0, "#0b2a33"), (1, "#040b12")]))
    shaft = elevator.frame_body(0.55) + R(0, 0, 720, 1280, "#040b12", op=0.55)
    svg("ending/gameclear_gameimage", 720, 1280, shaft, "the elevator shaft shown faintly behind the clear texts (GameClear_GameImage)",
        elevator.DEFS)
    svg("ending/gameclear_congrat", 640, 180, T(320, 60, "STAGE 2 CLEAR", 64, "#ffe27a") + T(320, 140, "脱出成功！", 56, P["white"]),
        "clear title (GameClear_Congrat)")
    msg = (T(320, 50, "研究施設からの脱出おめでとう！", 32, P["white"]) + T(320, 110, "エレベーターが着いた先は", 30, "#cfe0f5", weight="normal")
           + T(320, 160, "見知らぬ南の島だった……", 30, "#cfe0f5", weight="normal"))
    svg("ending/gameclear_msg", 640, 220, msg, "clear message (GameClear_msg)")
    svg("ending/gameclear_arrow", 420, 130, R(4, 4, 412, 122, "#1f8f7a", 30, "#b8ffe4", 4) + R(20, 12, 380, 20, "#ffffff", 10, op=0.2),
        "next-stage button plate (its labels Arrow1..Arrow3 are engine texts)")
    svg("ending/gameclear_home", 300, 100, R(4, 4, 292, 92, "#39414a", 26, "#cfd6de", 3), "title button plate (label Home1 is an engine text)")


if __name__ == "__main__":
    build()
