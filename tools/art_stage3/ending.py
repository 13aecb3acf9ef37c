"""The game's last screen: the panel that fades in under the game logo with the way back
to the title and the review button. The logo itself is the title screen's
(shell/title_logo).
"""
from ui_lib import (P, R, C, PA, T, defs, lgrad, svg)

W, H = 620, 520
# Where the two buttons sit on the panel, in panel coordinates (origin at its centre, y up);
# the scene lays its tap areas over them.
HOME_BUTTON = (0, -40, 440, 96)
REVIEW_BUTTON = (0, -150, 440, 96)


def plate(cx, cy, w, h, fill, edge, label, ink):
    x, y = W / 2 + cx - w / 2, H / 2 - cy - h / 2
    return R(x, y, w, h, fill, h / 2, edge, 4) + R(x + 8, y + 6, w - 16, h * 0.3, "#ffffff", h * 0.15, op=0.18) + \
        T(x + w / 2, y + h / 2, label, 36, ink)


def clear_panel():
    s = defs(lgrad("cp", [(0, "#0f3b57", 0.9), (1, "#0b1a2a", 0.92)]))
    s += R(0, 0, W, H, "url(#cp)", 30) + R(4, 4, W - 8, H - 8, "none", 28, "#f4e2b8", 2, op=0.8)
    s += T(W / 2, 64, "ALL STAGES CLEAR", 44, "#ffe27a")
    s += T(W / 2, 124, "島からの脱出に成功しました！", 32, P["white"])
    s += T(W / 2, 170, "遊んでくれてありがとう", 26, "#cfe0f5", weight="normal")
    s += plate(*HOME_BUTTON, "#2d8f4e", "#bff0cc", "タイトルへ", P["white"])
    s += plate(*REVIEW_BUTTON, "#39414a", "#cfd6de", "レビューを書く", P["white"])
    s += T(W / 2, H - 34, "タイトルへ戻ると、セーブデータはすべて消えます", 20, "#cfe0f5", weight="normal")
    return s


def build():
    svg("ending/clear_panel.svg", W, H, clear_panel(),
        "the clear panel (GameClear_Home): thanks, the button back to the title at (0, -40) and the review button at "
        "(0, -150) of the panel")
