from lib import *
from cu1 import bird_shape, hintpaper_pic
from cu2 import golden_disk_pic, DISK_SYMS

GAGE_X = [-199, -101, -1, 97.9, 198.8]
GAGE_SYMS = [("diamond", P["purple"]), ("star", P["yellow"]), ("circle", P["blue"]), ("square", P["green"]), ("triangle", P["red"])]

def bookshelf():
    s = backdrop("#e2d3b5")
    s += R(140, 120, 440, 940, P["woodd"], 10)
    s += R(160, 140, 400, 290, "#a9cbd6", 4, P["woodl"], 8) + L(360, 140, 360, 430, P["woodl"], 8)
    s += R(190, 260, 60, 160, "#7c3a2f", 4, op=0.6) + R(255, 240, 50, 180, "#3b5f8a", 4, op=0.6)
    s += R(372, 270, 30, 40, P["brass"], 4) + C(387, 284, 6, P["black"])
    s += R(160, 450, 400, 200, "#3d2a1a")
    s += R(170, 500, 150, 140, "#4a3322", 6) + "".join(C(210 + (i % 2) * 70, 535 + (i // 2) * 60, 26, P["gold"], P["goldd"], 2) for i in range(4))
    for i, c in enumerate(["#a23b3b", "#3d6b9a", "#4f8a4f", "#b08a3a"]): s += R(335 + i * 28, 540, 24, 104, c, 2)
    s += PA("M470 520 h70 v34 q0 40 -28 46 v28 h18 v12 h-50 v-12 h18 v-28 q-28 -6 -28 -46 z", P["gold"], P["goldd"], 3)
    s += R(160, 670, 195, 370, P["wood"], 4, P["wood2"], 4) + R(365, 670, 195, 370, P["wood"], 4, P["wood2"], 4)
    s += R(200, 720, 115, 110, "#2b2f36", 6) + "".join(R(210 + k * 20, 740, 10, 70, "#555b63", 3) for k in range(5))
    s += C(340, 860, 8, P["brass"]) + C(380, 860, 8, P["brass"])
    svg("closeups/panel3_bookshelf.svg", 720, 1080, s, "bookshelf: glass cabinet with a keyhole, golden disks, books, a cup, lower left door with a gauge, lower right door")
    v = "Panel3_BookShelf"
    spot(v, "OnClick_Panel3_BookShelf_UpperKeyDoor", "open close-up `Panel3_BookShelf_UpperKeyDoor`", 160, 140, 400, 290)
    spot(v, "OnClick_Panel3_BookShelf_GoldenDisk", "open close-up `Panel3_BookShelf_GoldenDisk`", 165, 450, 160, 200)
    spot(v, "OnClick_Panel3_BookShelf_Gage", "open close-up `Panel3_BookShelf_Gage` (the books)", 330, 450, 130, 200)
    spot(v, "OnClick_Panel3_BookShelf_Cup", "open close-up `Panel3_BookShelf_Cup`", 460, 450, 100, 200)
    spot(v, "OnClick_Panel3_BookShelf_UnderDoorLeft", "open close-up `Panel3_BookShelf_UnderDoorLeft`", 160, 670, 195, 370)
    spot(v, "OnClick_Panel3_BookShelf_UnderDoorRight", "open close-up `Panel3_BookShelf_UnderDoorRight`", 365, 670, 195, 370)

def upperkeydoor():
    s = backdrop(P["woodd"]) + R(60, 120, 600, 840, "#3d2a1a")
    s += R(80, 140, 280, 800, "#a9cbd6", 6, P["woodl"], 12) + R(360, 140, 280, 800, "#a9cbd6", 6, P["woodl"], 12)
    # the thick book behind the glass, as it is when taken: a red cover with a gold band, the
    # page block showing at its edge; a thinner book leans beside it
    s += R(60, 880, 600, 60, "#2a1c12") + R(80, 872, 560, 10, "#000", op=0.3)
    s += PG([(286, 880), (300, 600), (330, 604), (318, 880)], "#3d5f8a", "#20324a", 3)
    s += R(150, 520, 130, 360, "#7c3a2f", 6, "#4a1f18", 4) + R(276, 530, 16, 344, P["paper"], 2, "#bfb39a", 2)
    s += R(150, 580, 130, 30, "#e6bd3a", 2) + R(150, 800, 130, 30, "#e6bd3a", 2) + R(158, 526, 14, 348, "#ffffff", 4, op=0.12)
    s += R(190, 650, 50, 110, "#5e2a22", 4, "#e6bd3a", 2)
    # the glass: a soft reflection across both doors
    s += PG([(96, 150), (200, 150), (120, 930), (96, 930)], "#ffffff", op=0.22) + PG([(400, 150), (440, 150), (380, 930), (376, 930)], "#ffffff", op=0.16)
    s += R(380, 470, 100, 120, P["brass"], 10, P["brassd"], 4) + C(430, 515, 12, P["black"]) + PG([(424, 520), (436, 520), (440, 556), (420, 556)], P["black"])
    svg("closeups/panel3_bookshelf_upperkeydoor.svg", 720, 1080, s, "glass cabinet doors with a small keyhole; a thick book is seen through the glass")
    svg("closeups/bookshelf_keydoor_knob_close.svg", 80, 80, C(40, 40, 34, P["brass"], P["brassd"], 4) + R(10, 34, 60, 12, P["brassd"], 6), "cabinet knob, locked (level)")
    svg("closeups/bookshelf_keydoor_knob_open.svg", 80, 80, C(40, 40, 34, P["brass"], P["brassd"], 4) + R(34, 10, 12, 60, P["brassd"], 6), "cabinet knob, unlocked (upright)")
    o = R(60, 120, 600, 840, "#3d2a1a") + PG([(80, 140), (10, 118), (10, 972), (80, 940)], "#a9cbd6", P["woodl"], 10) + PG([(640, 140), (710, 118), (710, 972), (640, 940)], "#a9cbd6", P["woodl"], 10)
    o += R(80, 560, 560, 20, P["woodl"]) + R(80, 940, 560, 20, P["woodl"])
    svg("closeups/bookshelf_keydoor_open.svg", 720, 1080, o, "overlay: the glass doors open")
    v = "Panel3_BookShelf_UpperKeyDoor"
    spot(v, "OnClickUse_Item_BookShelfKey", 'use-item spot `OnClickUse_Item("BookShelfKey")` (keyhole)', 370, 460, 120, 140)
    local(v, "part", "Panel3_BookShelf_KeyDoor_Key_IN", "items/key_in_small.svg", 70, 110, 80, 160, "alpha 0; the key in the keyhole, pivot = its centre; rotates to (0, 0, 90)")
    local(v, "part", "Panel3_BookShelf_KeyDoor_Nobb_Close", "closeups/bookshelf_keydoor_knob_close.svg", 70, -30, 80, 80, "alpha 1")
    local(v, "part", "Panel3_BookShelf_KeyDoor_Nobb_Open", "closeups/bookshelf_keydoor_knob_open.svg", 70, -30, 80, 80, "alpha 0")
    local(v, "part", "Panel3_BookShelf_KeyDoor_Open", "(no picture) object", 0, 100, 720, 1080, "hidden; holds the next two; takes taps")
    part(v, "Panel3_BookShelf_KeyDoor_Open_Image", "closeups/bookshelf_keydoor_open.svg", 0, 0, 720, 1080, "alpha 0")
    part(v, "Field_Item_Book", "items/field_book.svg", 230, 600, 260, 340, "child of `Panel3_BookShelf_KeyDoor_Open`: pick up Book")

def goldendisk():
    s = backdrop("#3d2a1a") + R(60, 100, 600, 900, "#5a3b24", 20, "#2f1f12", 8)
    s += R(120, 150, 480, 480, "#2f1f12", 16)
    s += R(290, 760, 140, 70, "#2f1f12", 10)
    svg("closeups/panel3_bookshelf_goldendisk.svg", 720, 1080, s, "golden disk device: a hollow holding four disks, a judge button below")
    cov = R(0, 0, 480, 480, "#8c6a3a", 16, "#5f4622", 6) + "".join(C(40 + (i % 2) * 400, 40 + (i // 2) * 400, 10, "#5f4622") for i in range(4))
    svg("closeups/goldendisk_cover.svg", 480, 480, cov, "the plate under the disks (hides what lies in the hollow)")
    for i, sym in enumerate(DISK_SYMS):
        svg(f"parts/goldendisk_{i}.svg", 230, 230, golden_disk_pic(sym), f"golden disk {i} ({sym}); its red mark points up at angle 0")
    svg("parts/goldendisk_cap.svg", 70, 70, C(35, 35, 30, "#f3d36b", P["goldd"], 4) + C(35, 35, 12, P["goldd"]), "cap at each disk's centre (the disk button's picture)")
    svg("parts/goldendisk_judge.svg", 200, 90, R(2, 2, 196, 86, "#b8922d", 18, "#6b5216", 4) + T(100, 45, "▶ OK", 40, "#3d2a1a"), "judge button of the golden disks")
    v = "Panel3_BookShelf_GoldenDisk"
    local(v, "part", "Field_Item_Smartfon", "items/field_smartfon.svg", 0, 250, 200, 340, "pick up Smartfon; lies in the hollow under the cover")
    local(v, "part", "GoldenDisk_ItemCover", "closeups/goldendisk_cover.svg", 0, 250, 480, 480, "shown; above the phone; takes taps")
    local(v, "parent", "GoldenDisk_Parent", "(no picture) parent of the disks", 0, 250, 0, 0, "disk positions below are in this parent")
    for i in range(4):
        x, y = (-115 if i % 2 == 0 else 115), (115 if i < 2 else -115)
        local(v, "part", f"BookShelf_Goldendisk_Images[{i}]", f"parts/goldendisk_{i}.svg", x, y, 230, 230, "rotation 0 at start")
        local(v, "spot", f"BookShelf_Goldendisk_Button_Images[{i}]", f"`OnClick_BookShelf_Goldendisk_Button({i})`; picture `parts/goldendisk_cap.svg` (70x70) at the disk's centre, tap area 220x220", x, y, 220, 220, "in the parent")
    local(v, "spot", "BookShelf_Goldendisk_Button_Images[4]", "`OnClick_BookShelf_Goldendisk_Hantei()`; picture `parts/goldendisk_judge.svg`", 0, -155, 200, 90)

def gage_books():
    s = backdrop("#3d2a1a")
    for i, c in enumerate(["#a23b3b", "#3d6b9a", "#4f8a4f", "#b08a3a", "#6f4f9a", "#aa5b2a", "#3d6b9a"]):
        s += R(40 + i * 92, 560 - (i % 3) * 30, 80, 420 + (i % 3) * 30, c, 6)
    s += R(0, 980, 720, 100, P["woodd"])
    s += G(R(0, 0, 420, 300, P["paper"], 6, "#b9ab90", 3) + R(150, -14, 120, 30, "#e8d9a0", op=0.8) +
           "".join(R(40 + k * 70, 60, 30, 170, "#dddddd", 6, P["ink"], 3) for k in range(5) if k != 3) +
           R(250, 60, 30, 170, "none", 6, P["red"], 4, extra='stroke-dasharray="8 6"') +
           T(265, 260, "?", 36, P["red"]) +
           # an arrow over the top from the loose part down into the gap it fills
           PA("M393 52 Q330 -8 268 40", "none", P["ink"], 4) + PG([(254, 34), (278, 38), (262, 58)], P["ink"]) +
           R(380, 60, 26, 170, P["metald"], 6, P["ink"], 3), "translate(150 140) rotate(-3)")
    svg("closeups/panel3_bookshelf_gage.svg", 720, 1080, s, "the middle shelf's books and a taped note: the gauge drawn with its fourth rail missing, and the missing part")

def cup():
    s = backdrop("#3d2a1a", P["woodd"], 900)
    s += PA("M170 200 h380 v150 q0 190 -150 220 v150 h80 v60 h-240 v-60 h80 v-150 q-150 -30 -150 -220 z", P["gold"], P["goldd"], 8)
    s += E(360, 200, 190, 40, "#8a6a1c") + PA("M170 260 q-100 0 -90 90 q10 80 110 90", "none", P["gold"], 22) + PA("M550 260 q100 0 90 90 q-10 80 -110 90", "none", P["gold"], 22)
    s += T(360, 420, "1st", 60, P["goldd"])
    svg("closeups/panel3_bookshelf_cup.svg", 720, 1080, s, "a trophy cup; its mouth can be looked into")
    # a green glint at the cup's mouth while the green key lies inside
    glint = '<defs><radialGradient id="gl"><stop offset="0" stop-color="#c9ffd9"/><stop offset="1" stop-color="#3d9a57" stop-opacity="0"/></radialGradient></defs>'
    glint += C(30, 30, 28, "url(#gl)") + star(30, 30, 16, "#e9fff0") + C(30, 30, 5, P["white"])
    svg("parts/sign_green_glint.svg", 60, 60, glint, "a green glint at the trophy's mouth: the green key is inside")
    local("Panel3_BookShelf_Cup", "part", "Sign_ToiletKey2_Glint", "parts/sign_green_glint.svg", 40, 440, 60, 60, "shown until ToiletKey2 is taken")
    spot("Panel3_BookShelf_Cup", "OnClick_Panel3_BookShelf_Cup_Top", "open close-up `Panel3_BookShelf_Cup_Top` (the cup's mouth)", 160, 150, 400, 260)
    t = backdrop("#2a1d12") + C(360, 540, 330, P["gold"], P["goldd"], 10) + C(360, 540, 290, "#b8922d") + C(360, 560, 220, "#8a6a1c") + C(360, 580, 140, "#6e5415")
    svg("closeups/panel3_bookshelf_cup_top.svg", 720, 1080, t, "looking down into the cup")
    part("Panel3_BookShelf_Cup_Top", "Field_Item_ToiletKey2", "items/field_toiletkey2.svg", 240, 480, 240, 180, "pick up ToiletKey2 (green key at the bottom)")

def underleft():
    s = backdrop(P["woodd"]) + R(120, 100, 480, 900, P["wood"], 8, P["wood2"], 8)
    s += R(200, 250, 320, 330, "#2b2f36", 12, "#15181c", 5)
    for k in range(5): s += R(222 + k * 58, 290, 26, 250, "#555b63" if k != 3 else "#2b2f36", 6)
    s += C(560, 640, 14, P["brass"])
    svg("closeups/panel3_bookshelf_underdoorleft.svg", 720, 1080, s, "the bookshelf's lower left door with a gauge set into it")
    o = R(120, 100, 480, 900, "#2d1f14", 8) + PG([(120, 100), (40, 60), (40, 1060), (120, 1000)], P["wood"], P["wood2"], 6) + R(140, 700, 440, 20, P["woodd"])
    svg("closeups/bookshelf_underleft_open.svg", 720, 1080, o, "overlay: the lower left door open")
    v = "Panel3_BookShelf_UnderDoorLeft"
    spot(v, "OnClick_Panel3_BookShelf_UnderDoorLeft_Gage", "open close-up `Panel3_BookShelf_UnderDoorLeft_Gage`", 190, 240, 340, 350)
    part(v, "Panel3_BookShelf_UnderDoor_Left_Open", "closeups/bookshelf_underleft_open.svg", 0, 0, 720, 1080, "hidden; takes taps")
    part(v, "Field_Item_Bird", "items/field_bird.svg", 230, 540, 260, 160, "child of the open door: pick up Bird")

def gauge():
    s = backdrop(P["wood"]) + R(60, 120, 600, 840, "#2b2f36", 20, "#15181c", 8)
    # parent at local (0,40) -> svg (360, 600); knob y local -126..129 -> svg 600+126 .. 600-129
    for i, x in enumerate(GAGE_X):
        sx = 360 + x
        sym, col = GAGE_SYMS[i]
        s += R(sx - 36, 150, 72, 72, P["white"], 10) + shape(sym, sx, 186, 26, col, P["ink"], 2)
        if i != 3:
            s += R(sx - 12, 600 - 140, 24, 290, "#555b63", 10)
        else:
            s += R(sx - 18, 600 - 146, 36, 302, "#15181c", 10, "#444", 2)
    for n in range(6):
        y = 600 + 126 - n * 51
        s += T(92, y, str(n), 30, "#cfd6de")
        s += L(120, y, 640, y, "#3d434b", 2)
    svg("closeups/panel3_bookshelf_underdoorleft_gage.svg", 720, 1080, s, "the gauge: five sliders under the symbols diamond, star, circle, square, triangle; notches 0 to 5; the fourth rail is missing")
    svg("closeups/gage_rail4.svg", 30, 290, R(3, 0, 24, 290, "#555b63", 10), "the fourth rail, fitted")
    for i, (sym, col) in enumerate(GAGE_SYMS):
        k = R(2, 2, 80, 46, "#e8ecf0", 10, "#6b737d", 4) + shape(sym, 42, 25, 14, col, P["ink"], 1.5)
        svg(f"parts/gage_knob_{i}.svg", 84, 50, k, f"gauge slider knob {i} ({sym})")
    v = "Panel3_BookShelf_UnderDoorLeft_Gage"
    local(v, "parent", "Gage_Parent", "(no picture) parent of the rail and the knobs", 0, 40, 0, 0, "positions below are in this parent")
    local(v, "part", "Panel3_BookShelf_Gagebar4", "closeups/gage_rail4.svg", 97.9, 1.5, 30, 290, "alpha 0; below the knobs")
    for i, x in enumerate(GAGE_X):
        local(v, "spot", f"BookShelf_Gage_Button_Images[{i}]", f"`OnClick_BookShelf_Gage_Button({i})`; picture `parts/gage_knob_{i}.svg`", x, -126, 84, 56, "starts at Y -126 (notch 0)")
    local(v, "spot", "OnClickUse_Item_GageBar", 'use-item spot `OnClickUse_Item("GageBar")`, above the fourth knob', 97.9, 1.5, 96, 320, "in the parent")

def underright():
    s = backdrop(P["woodd"]) + R(120, 100, 480, 900, P["wood"], 8, P["wood2"], 8) + R(160, 140, 400, 820, "none", 6, P["wood2"], 4) + C(160, 640, 14, P["brass"])
    svg("closeups/panel3_bookshelf_underdoorright.svg", 720, 1080, s, "the bookshelf's lower right door, closed")
    o = R(120, 100, 480, 900, "#2d1f14", 8) + PG([(600, 100), (690, 60), (690, 1060), (600, 1000)], P["wood"], P["wood2"], 6)
    o += R(170, 150, 380, 330, "#c9b48a", 6, P["woodl"], 6) + T(360, 200, "ONE TIME KEY", 26, P["ink"])
    for k in range(4): o += R(195 + k * 88, 250, 76, 160, P["paper2"], 4, "#9a8d76", 2, extra='stroke-dasharray="6 4"')
    o += R(230, 700, 260, 220, "#6b737d", 12, "#3e444b", 6) + C(360, 800, 14, P["black"])
    svg("closeups/bookshelf_underright_open.svg", 720, 1080, o, "overlay: the lower right door open: a board on the back wall, a steel key box on the floor")
    v = "Panel3_BookShelf_UnderDoorRight"
    spot(v, "OnClick_UnderDoorRight_Open", 'special action `OnClickObjectETC("Panel3_BookShelf_UnderDoorRight_Open")` (the door)', 120, 120, 480, 860)
    part(v, "Panel3_BookShelf_UnderDoorRight_Open", "closeups/bookshelf_underright_open.svg", 0, 0, 720, 1080, "hidden; takes taps")
    spot(v, "OnClick_Panel3_BookShelf_UnderDoorRight_LargeHint", "child of the open door: open close-up `Panel3_BookShelf_UnderDoorRight_LargeHint` (the board)", 170, 150, 380, 330)
    spot(v, "OnClick_UnderDoorRight_KeyBox", 'child of the open door: special action `OnClickObjectETC("Panel3_BookShelf_UnderDoorRight_KeyBox")` (the key box)', 220, 690, 280, 240)

SCRAP_ROWS = ["21", "02", "01", "12"]   # the blue-button code, two presses on each scrap

def pad3_row(cx, cy, which, r=22):
    s = ""
    for k in range(3):
        x = cx + (k - 1) * 62
        if k == which: s += C(x, cy, r, P["blue"], "#1d4a8a", 4) + C(x, cy, r * 0.35, P["white"])
        else: s += C(x, cy, r, "none", "#7a8da8", 4)
    return s

def scrap_content(idx, w=300, h=220):
    rows = SCRAP_ROWS[idx]
    s = PA(f"M6 4 L{w-4} 10 L{w-14} {h*0.45} L{w-2} {h-6} L{w*0.6} {h-14} L{w*0.25} {h-2} L4 {h-10} L14 {h*0.5} Z", P["paper"], "#b9ab90", 3)
    for j, ch in enumerate(rows):
        cy = 62 + j * 96
        s += C(44, cy, 24, P["ink"]) + T(44, cy, str(idx * 2 + j + 1), 26, P["white"])
        s += pad3_row(180, cy, int(ch))
    return s

def largehint():
    # the board's top edge stays below the hint and menu buttons
    s = backdrop("#2d1f14") + R(40, 112, 640, 868, "#c9b48a", 12, P["woodl"], 10)
    s += T(360, 156, "ONE TIME KEY", 44, P["ink"])
    s += R(250, 190, 220, 110, "#39414a", 14) + "".join(C(300 + k * 60, 245, 20, P["blue"]) for k in range(3))
    s += T(360, 330, "青いボタンを押す順番", 30, P["ink"], weight="normal")
    for k in range(4):
        x, y = 70 + (k % 2) * 300, 380 + (k // 2) * 290
        s += R(x, y, 280, 240, P["paper2"], 8, "#9a8d76", 3, extra='stroke-dasharray="10 6"')
        s += T(x + 140, y + 120, f"{k*2+1}・{k*2+2}", 44, "#9a8d76")
    svg("closeups/panel3_bookshelf_underdoorright_largehint.svg", 720, 1080, s, "board: the ONE TIME KEY device drawn, four empty torn-paper slots numbered 1-2, 3-4, 5-6, 7-8")
    v = "Panel3_BookShelf_UnderDoorRight_LargeHint"
    for k in range(4):
        x, y = 70 + (k % 2) * 300, 380 + (k // 2) * 290
        nm = "HintPaper" + ("" if k == 0 else str(k + 1))
        spot(v, f"OnClickUse_Item_{nm}", f'use-item spot `OnClickUse_Item("{nm}")` (slot {k*2+1}・{k*2+2})', x, y, 280, 240)
        part(v, f"ItemBook_{nm}", f"closeups/hintpaper_pinned_{k+1}.svg", x - 10, y + 10, 300, 220, "alpha 0; above the spot")
        svg(f"closeups/hintpaper_pinned_{k+1}.svg", 300, 220, scrap_content(k) + C(150, 14, 10, P["red"]), f"paper scrap {k+1} pinned in its slot")

def keybox():
    s = backdrop("#2d1f14", P["woodd"], 860)
    s += R(110, 260, 500, 620, "#6b737d", 24, "#3e444b", 10) + R(140, 290, 440, 560, "#7d858f", 16)
    s += C(360, 520, 60, "#4a5058") + C(360, 505, 16, P["black"]) + PG([(350, 512), (370, 512), (378, 570), (342, 570)], P["black"])
    s += T(360, 700, "KEY BOX", 40, "#3e444b")
    svg("closeups/panel3_bookshelf_keybox.svg", 720, 1080, s, "steel key box with a keyhole")
    o = R(110, 260, 500, 620, "#3e444b", 24) + R(140, 380, 440, 470, "#2a2f35", 12) + PG([(110, 260), (610, 260), (660, 120), (60, 120)], "#7d858f", "#3e444b", 8)
    svg("closeups/keybox_open.svg", 720, 1080, o, "overlay: the key box open")
    v = "Panel3_BookShelf_KeyBox"
    spot(v, "OnClickUse_Item_BookHideKey", 'use-item spot `OnClickUse_Item("BookHideKey")` (keyhole)', 270, 430, 180, 180)
    local(v, "part", "Panel3_BookShelf_KeyBox_Key_IN", "items/key_in_gold.svg", 0, 100, 100, 180, "alpha 0, key straight")
    local(v, "part", "Panel3_BookShelf_KeyBox_Key_Rot", "items/key_in_gold_turned.svg", 0, 100, 180, 180, "alpha 0, key turned")
    part(v, "Panel3_BookShelf_KeyBox_Open", "closeups/keybox_open.svg", 0, 0, 720, 1080, "hidden; takes taps")
    part(v, "Field_Item_MediaCard", "items/field_mediacard.svg", 260, 560, 200, 150, "child of the open box: pick up MediaCard")

def build():
    bookshelf(); upperkeydoor(); goldendisk(); gage_books(); cup(); underleft(); gauge(); underright(); largehint(); keybox()
