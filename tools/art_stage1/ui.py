from lib import *
from walls import wall3
from content_lib import album_art

def build():
    def arrow_btn(dirn):
        s = C(50, 50, 46, "#000", op=0.35) + C(50, 50, 46, "none", "#ffffff", 3)
        if dirn == "right": s += PG([(38, 26), (70, 50), (38, 74)], P["white"])
        elif dirn == "left": s += PG([(62, 26), (30, 50), (62, 74)], P["white"])
        else: s += PG([(26, 40), (50, 70), (74, 40)], P["white"])
        return s
    for d in ["right", "left", "back"]:
        svg(f"ui/arrow_{d}.svg", 100, 100, arrow_btn(d), f"{d} arrow button")
    svg("ui/button_menu.svg", 100, 100, R(4, 4, 92, 92, "#000", 20, op=0.4) + "".join(R(24, 28 + k * 18, 52, 8, P["white"], 4) for k in range(3)), "menu button")
    svg("ui/button_hint.svg", 100, 100, R(4, 4, 92, 92, "#000", 20, op=0.4) + C(50, 42, 22, "#ffe27a") + R(40, 62, 20, 16, "#d9d2c0", 4) + T(50, 42, "?", 28, P["ink"]), "hint button (a light bulb)")
    plate = R(4, 4, 92, 92, "#000", 20, op=0.4)
    svg("ui/button_camera.svg", 100, 100, plate + album_art.camera(PEN, P["white"], "#ffe27a"), "camera button: keeps a picture of the view")
    svg("ui/button_album.svg", 100, 100, plate + album_art.album(PEN, P["white"], "#6f8fb8", "#ffe27a"), "album button (a stack of photographs)")
    # Only the top 93 units of the frame are on the screen; the slots sit whole in them, under
    # the icons, which show 18 units above the slots' centre line y -612. The slots stand evenly
    # 100 apart from -300 to 200; each icon's place is within 5 units of its slot's middle.
    frame = R(0, 0, 720, 130, "#2d2218", 0) + R(0, 0, 720, 6, P["woodl"])
    for k in range(6):
        x = -300 + 100 * k
        frame += R(360 + x - 44, 9, 88, 76, "#4a3a2a", 10, "#7a6248", 3) + R(360 + x - 40, 12, 80, 8, "#000", 6, op=0.2)
    svg("ui/itembox_frame.svg", 720, 130, frame, "item box frame: six whole slots 100 apart at X -300 … 200 under the icons' places -300, -205, -101, 0, 101, 200 (centre of the frame at (0, -612)), drawn in the part above the screen's edge")
    svg("ui/itembox_turn.svg", 70, 88, R(2, 2, 66, 84, "#4a3a2a", 10, "#7a6248", 3) + PG([(46, 26), (20, 44), (46, 62)], P["white"]), "item box page button (points left, back to page 1, as page 2 shows it; turned 180 on page 1)")
    svg("ui/item_select_frame.svg", 96, 132, R(4, 6, 88, 78, "none", 12, "#ffd23a", 6), "selection frame on the selected slot (drawn in the top, round the icon)")
    svg("ui/item_effect_select.svg", 600, 600, '<defs><radialGradient id="hl"><stop offset="0" stop-color="#fff6cf" stop-opacity="0.55"/><stop offset="1" stop-color="#fff6cf" stop-opacity="0"/></radialGradient></defs>' + C(300, 300, 300, "url(#hl)"), "highlight behind an item opened from the box")
    svg("ui/item_effect_back.svg", 720, 1280, R(0, 0, 720, 1280, "#10131a", op=0.72), "tinted backdrop behind the item view")
    for i, (n, op) in enumerate([(12, 0.28), (16, 0.22), (8, 0.35)]):
        rays = "".join(PG([(50, 50), (50 + 50 * math.cos(math.radians(a - 4)), 50 + 50 * math.sin(math.radians(a - 4))), (50 + 50 * math.cos(math.radians(a + 4)), 50 + 50 * math.sin(math.radians(a + 4)))], "#fff3c4", op=op) for a in range(0, 360, 360 // n))
        svg(f"ui/itemget_circle{i+1}.svg", 100, 100, rays + C(50, 50, 10, "#fff8df", op=0.5), f"item-get light circle {i+1} (scaled up 16/13/10 times and turned)")
    svg("ui/message_frame.svg", 680, 72, R(2, 2, 676, 68, "#000", 14, op=0.62) + R(2, 2, 676, 68, "none", 14, "#e6d3a8", 2), "message line frame (place at (0, -500)); the text is drawn by the engine")
    svg("ui/item_close.svg", 90, 90, C(45, 45, 40, "#000", op=0.5) + L(28, 28, 62, 62, P["white"], 8) + L(62, 28, 28, 62, P["white"], 8), "item view close button (place at (290, 440))")
    svg("ui/stage_title.svg", 640, 220, R(0, 0, 640, 220, "#000", 24, op=0.55) + T(320, 80, "STAGE 1", 72, "#f4e2b8") + T(320, 160, "アパートの一室", 44, P["white"]), "stage title logo (TitleLoog_Stage1)")
    # clear screen
    svg("clear/gameclear_bg.svg", 720, 1280, grad("cbg", "#0c2a3a", "#06121c") + R(0, 0, 720, 1280, "url(#cbg)"), "clear screen background (GameClear)")
    import walls
    room = open(OUT + "/walls/wall3.svg").read().split("\n", 1)[1].rsplit("</svg>", 1)[0]
    svg("clear/gameclear_gameimage.svg", 720, 1280, G(room, "translate(0 100)"), "the room picture shown faintly behind the clear texts (GameClear_GameImage)")
    # the clear texts stand on dark plates, so the room behind them never runs through the letters
    plate = lambda w, h: R(4, 4, w - 8, h - 8, "#0b1420", 26, op=0.82) + R(4, 4, w - 8, h - 8, "none", 26, "#e6d3a8", 2, op=0.7)
    svg("clear/gameclear_congrat.svg", 640, 180, plate(640, 180) + T(320, 58, "STAGE 1 CLEAR", 60, "#ffe27a") + T(320, 130, "脱出成功！", 52, P["white"]), "clear title on a dark plate (GameClear_Congrat)")
    svg("clear/gameclear_msg.svg", 640, 220, plate(640, 220) + T(320, 54, "部屋からの脱出おめでとう！", 34, P["white"]) + T(320, 116, "気がつくと、そこは", 30, "#cfe0f5", weight="normal") + T(320, 166, "見知らぬ研究施設だった……", 30, "#cfe0f5", weight="normal"), "clear message on a dark plate (GameClear_msg)")
    svg("clear/gameclear_arrow.svg", 420, 130, R(4, 4, 412, 122, "#2d8f4e", 30, "#bff0cc", 4), "next-stage button plate (its labels Arrow1..Arrow3 are engine texts)")
    svg("clear/gameclear_home.svg", 300, 100, R(4, 4, 292, 92, "#39414a", 26, "#cfd6de", 3), "title button plate (label Home1 is an engine text)")
    lid = grad("lidg", "#05060a", "#1a1418") + R(0, 0, 720, 1400, "url(#lidg)")
    svg("clear/eyelid_top.svg", 720, 1400, PA("M0 0 H720 V1360 Q360 1200 0 1360 Z", "#0a0c13"), "upper eyelid (MabatakiImgTop); its lower edge is the lid's rim")
    svg("clear/eyelid_bottom.svg", 720, 1400, PA("M0 1400 H720 V40 Q360 200 0 40 Z", "#0a0c13"), "lower eyelid (MabatakiImgBottom)")
    w = grad("wg", "#4fb6d8", "#0f4f73")
    svg("clear/watertank_view.svg", 720, 1280, w + R(0, 0, 720, 1280, "#08202c") + R(60, 140, 600, 1000, "#1d4f63", 30) + R(120, 300, 180, 260, "#2a6b80", 10) + R(420, 300, 180, 260, "#2a6b80", 10) +
        "".join(C(100 + (k * 97) % 520, 200 + (k * 173) % 900, 6 + k % 5, "#bfefff", op=0.5) for k in range(24)), "seen from inside a water tank: a dim laboratory beyond the glass (GameClear_Movie_Water)")
    svg("clear/water_surface.svg", 720, 1400, w + R(0, 60, 720, 1340, "url(#wg)", op=0.85) + PA("M0 60 Q90 30 180 60 T360 60 T540 60 T720 60 V90 H0 Z", "#bfefff", op=0.9), "the water filling the tank (ExitSciRoom_water); its surface is at the top edge; it sinks by 1062")
