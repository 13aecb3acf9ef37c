from lib import *

def brass_face(label, w=100, h=140, size=72):
    s = R(2, 2, w - 4, h - 4, "#e9d9a8", 10, P["brassd"], 4) + R(2, 2, w - 4, 18, "#c9b57a", 10) + R(2, h - 20, w - 4, 18, "#c9b57a", 10)
    return s + T(w / 2, h / 2, label, size, P["ink"])

def digital_face(label, w=140, h=200):
    s = R(2, 2, w - 4, h - 4, "#101418", 12, "#5a6470", 4)
    return s + T(w / 2, h / 2, label, 110, "#ff6a5a" if label != "-" else "#5a6470")

def build():
    for d in range(10):
        svg(f"parts/wheel_digit_{d}.svg", 100, 140, brass_face(str(d)), f"brass wheel face {d} (desk locks)")
    for i, k in enumerate("日月火水木金土"):
        svg(f"parts/wheel_weekday_{i}.svg", 80, 120, brass_face(k, 80, 120, 52), f"weekday wheel face {i} = {k} (chest drawer 3)")
    for v in range(8):
        lab = "-" if v == 0 else str(v)
        svg(f"parts/wheel_toilet_{v}.svg", 140, 200, digital_face(lab), f"ONE TIME KEY wheel face {v} ({'starting face' if v == 0 else lab})")
        svg(f"parts/otp_dial_{v}.svg", 70, 100, R(2, 2, 66, 96, "#101418", 6) + T(35, 50, lab, 64, "#ff6a5a" if v else "#5a6470"), f"one-time-key device display digit {v} ({'empty' if v == 0 else lab})")
    for k in NUMPAD_KEYS:
        svg(f"parts/numpad_key_{k.lower()}.svg", 120, 96, numpad_key(k), f"keypad key {k}")
    for i, (nm, rot) in enumerate([("top", 0), ("right", 90), ("bottom", 180), ("left", 270)]):
        leaf = PA("M70 128 C20 100 14 40 40 16 C52 6 62 20 70 30 C78 20 88 6 100 16 C126 40 120 100 70 128 Z", "#4f9a4a", "#2d6b2b", 5) + L(70, 120, 70, 40, "#2d6b2b", 4)
        svg(f"parts/leaf_{nm}.svg", 140, 140, G(leaf, f"rotate({rot} 70 70)"), f"clover lock leaf {i} ({nm})")
