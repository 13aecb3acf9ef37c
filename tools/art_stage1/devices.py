from lib import *
from items import draw, fit

IV = {}  # item-view layout rows: view -> rows (local coords)
def iv(view, kind, name, what, cx, cy, w, h, note=""):
    local("Item view: " + view, kind, name, what, cx, cy, w, h, note)

def back_arrow():
    return R(4, 4, 112, 72, "#000", 16, op=0.45) + PG([(30, 40), (62, 16), (62, 30), (92, 30), (92, 50), (62, 50), (62, 64)], P["white"])

def battery():
    s = E(250, 420, 200, 26, "#000", op=0.18)
    s += R(30, 150, 340, 200, "#2e3440", 26) + R(50, 170, 290, 160, "#2b4f8a", 8)
    for i in range(1, 5): s += L(50 + i * 58, 170, 50 + i * 58, 330, "#7fa6e0", 3)
    s += L(50, 250, 340, 250, "#7fa6e0", 3) + T(195, 370, "SOLAR", 22, "#9aa3b0")
    svg("devices/battery_body.svg", 500, 500, s, "battery view (Image_Large_Battery): body with its solar panel; the lamp end is a separate picture")
    def piece(lamp, cable):
        p = R(0, 0, 40, 200, "#2e3440", 12) + R(0, 0, 20, 200, "#2e3440")
        p += C(20, 40, 12, "#4bd06b" if lamp else "#39404a", "#1b1f25", 3)
        if lamp: p += C(20, 40, 22, "#4bd06b", op=0.3)
        p += R(12, 130, 16, 26, "#111", 3)
        if cable:
            p += R(28, 128, 40, 30, "#c9ccd1", 4, "#777", 2) + PA("M68 143 C120 143 120 220 80 300", "none", "#333", 12)
        return p
    for nm, lamp, cable in [("lampoff", 0, 0), ("lampon", 1, 0), ("cable_lampoff", 0, 1), ("cable_lampon", 1, 1)]:
        svg(f"devices/battery_{nm}.svg", 140, 300, piece(lamp, cable), f"battery lamp end: lamp {'lit' if lamp else 'dark'}, cable {'plugged' if cable else 'not plugged'}")
    v = "Battery"
    iv(v, "part", "Image_Large_Battery", "devices/battery_body.svg", 0, 0, 500, 500)
    iv(v, "part", "Image_Large_Battery_LampOff", "devices/battery_lampoff.svg (sprites: battery_lampon, battery_cable_lampoff, battery_cable_lampon)", 180, -50, 140, 300, "child of the battery")
    iv(v, "spot", "Cable_to_Battery", '`OnClickLargeItem("Cable_to_Battery")`', 0, 0, 420, 240, "child of the battery")

def cable_view():
    iv("Cable", "part", "Image_Large_Cable", "items/large_cable.svg", 0, 0, 500, 500)
    iv("Cable", "spot", "Battery_to_Cable", '`OnClickLargeItem("Battery_to_Cable")`', 0, 0, 420, 420, "child of the cable")

def otp():
    # base 480x720 placed at local (0,20): local = (sx-240, 380-sy)
    s = R(20, 10, 440, 700, "#39414a", 40, "#20262c", 8) + T(240, 52, "ONE TIME KEY", 38, "#9fd3ff")
    s += R(80, 90, 320, 130, "#05080a", 10)
    for x in [150, 240, 330]: s += R(x - 37, 103, 74, 104, "#101418", 6, "#2b333b", 2)
    for x, c in [(150, "#5a1a16"), (240, "#173d22"), (330, "#15284a")]: s += C(x, 260, 18, c, "#111", 3)
    for x in [150, 240, 330]: s += C(x, 380, 38, "#1b2f52", "#111", 3)
    s += C(240, 510, 46, "#2a2f35", "#111", 3)
    s += R(170, 615, 140, 70, "#2b333b", 10, "#111", 3) + R(220, 640, 40, 16, "#05080a", 3)
    svg("devices/otp_base.svg", 480, 720, s, "one-time-key device, overview: display with three digits, lamps red/green/blue, three blue buttons, a red button place, battery port")
    svg("devices/otp_blue_small.svg", 72, 72, C(36, 36, 32, P["blue"], "#1d4a8a", 4) + C(36, 36, 12, "#8fb8f0"), "small blue button on the overview")
    for nm, c in [("red", "#ff4a3a"), ("green", "#4bd06b"), ("blue", "#4a9bff")]:
        svg(f"devices/otp_lamp_{nm}_small.svg", 40, 40, C(20, 20, 18, c, "#111", 2) + C(14, 14, 5, P["white"], op=0.7), f"lit {nm} lamp (overview)")
        svg(f"devices/otp_lamp_{nm}.svg", 60, 60, C(30, 30, 27, c, "#111", 3) + C(21, 21, 8, P["white"], op=0.7), f"lit {nm} lamp (button view)")
    svg("devices/otp_redbutton_small.svg", 90, 90, C(45, 45, 42, P["red"], "#7a2620", 5) + C(45, 45, 20, "#f07a70"), "red button (overview)")
    svg("devices/otp_redbutton.svg", 110, 110, C(55, 55, 52, P["red"], "#7a2620", 6) + C(55, 55, 24, "#f07a70"), "red button (button view)")
    port = R(20, 10, 440, 700, "#2b333b", 40, "#20262c", 8) + R(140, 280, 200, 120, "#101418", 16, "#5a6470", 4) + R(200, 320, 80, 34, "#000", 6)
    port += T(240, 460, "BATTERY", 30, "#9fd3ff")
    svg("devices/otp_batteryport.svg", 480, 720, port, "device's battery port, close")
    svg("devices/otp_batterycable.svg", 480, 720, R(196, 300, 88, 80, "#c9ccd1", 6, "#777", 3) + PA("M240 380 C240 520 120 560 120 720", "none", "#333", 16), "the battery's cable plugged into the device")
    pad = R(20, 10, 440, 700, "#39414a", 40, "#20262c", 8)
    for x, c in [(150, "#5a1a16"), (240, "#173d22"), (330, "#15284a")]: s2 = pad; pad += C(x, 130, 27, c, "#111", 3)
    for x in [110, 240, 370]: pad += C(x, 340, 64, "#1b2f52", "#111", 3)
    pad += C(240, 530, 58, "#2a2f35", "#111", 3)
    svg("devices/otp_pad.svg", 480, 720, pad, "device's blue-button view: lamps, three large blue button places, red button place")
    svg("devices/otp_blue_large.svg", 120, 120, C(60, 60, 56, P["blue"], "#1d4a8a", 6) + C(60, 60, 22, "#8fb8f0"), "large blue button")
    svg("devices/back_arrow.svg", 120, 80, back_arrow(), "back arrow inside an item view")
    v = "OneTimePass"
    iv(v, "part", "Image_Large_OneTimePass", "(no picture) parent", 0, 0, 0, 0)
    iv(v, "part", "ItemBook_OneTimePass_Base", "devices/otp_base.svg", 0, 20, 480, 720)
    for i, x in enumerate([-90, 0, 90]):
        iv(v, "part", f"Item_OneTimePass_Dial_Images[{i}]", "parts/otp_dial_0.svg (sprites otp_dial_0..7)", x, 225, 70, 100, "sprite 0 (empty) at start")
    for nm, x in [("Image_Large_OneTimePass_RampRed = Item_OneTimePass_RedLamp_Small (one image)", -90), ("Item_OneTimePass_GreenLamp_Small", 0), ("Item_OneTimePass_BlueLamp_Small", 90)]:
        f = "devices/otp_lamp_" + ("red" if x < 0 else "green" if x == 0 else "blue") + "_small.svg"
        iv(v, "part", nm, f, x, 120, 40, 40, "alpha 0 at start")
    for nm, x in [("ItemBook_OneTimePass_Blue_Left", -90), ("ItemBook_OneTimePass_Blue_Center", 0), ("ItemBook_OneTimePass_Blue_Right", 90)]:
        iv(v, "part", nm, "devices/otp_blue_small.svg", x, 0, 72, 72)
    iv(v, "part", "Item_OneTimePass_RedButton_Small", "devices/otp_redbutton_small.svg", 0, -130, 90, 90, "alpha 0 at start")
    iv(v, "parent", "Image_Large_OneTimePass_BlueButtonParent", "(no picture) hidden at start; holds the next spot", 0, 0, 0, 0)
    iv(v, "spot", "OnClick_OneTimePass_BlueButton", '`OnClickLargeItem("OneTimePass_BlueButton")` (the three small blue buttons)', 0, 0, 300, 110, "child of the parent above")
    iv(v, "spot", "OnClick_OneTimePass_RedButton", "`OnClick_Item_OneTimePass_Red_Button()`; hidden at start", 0, -130, 140, 120)
    iv(v, "spot", "OnClick_OneTimePass_BatteryPort", '`OnClickLargeItem("OneTimePass_BatteryPort")`', 0, -270, 160, 90)
    iv(v, "part", "Image_Large_OneTimePass_BatteryPort", "devices/otp_batteryport.svg; hidden; takes taps", 0, 20, 480, 720)
    iv(v, "spot", "Battery_OneTimePass", '`OnClickLargeItem("Battery_OneTimePass")` (the port); child of the port view', 0, 40, 220, 140)
    iv(v, "part", "Image_Large_OneTimePass_BatteryCable", "devices/otp_batterycable.svg; alpha 0; child of the port view", 0, 20, 480, 720)
    iv(v, "spot", "OneTimePass_BackArrow_FromBatteryPort", '`OnClickLargeItem("OneTimePass_BackArrow_FromBatteryPort")`; picture devices/back_arrow.svg; child of the port view', 0, -380, 120, 80)
    iv(v, "part", "Image_Large_OneTimePass_LargeBlueButton", "devices/otp_pad.svg; hidden; takes taps", 0, 20, 480, 720)
    for nm, x, f in [("Item_OneTimePass_RedLamp", -90, "red"), ("Item_OneTimePass_GreenLamp", 0, "green"), ("Item_OneTimePass_BlueLamp", 90, "blue")]:
        iv(v, "part", nm, f"devices/otp_lamp_{f}.svg", x, 270, 60, 60, "child of the blue-button view; red alpha 1, green and blue alpha 0 at start")
    for i, x in enumerate([-130, 0, 130]):
        iv(v, "spot", f"Item_OneTimePass_Blue_Button_Images[{i}]", f"`OnClick_Item_OneTimePass_Blue_Button({i})`; picture devices/otp_blue_large.svg", x, 60, 120, 120, "child of the blue-button view")
    iv(v, "part", "Item_OneTimePass_RedButton", "devices/otp_redbutton.svg", 0, -130, 110, 110, "child of the blue-button view; alpha 0")
    iv(v, "spot", "OneTimePass_BackArrow_FromBlueButton", '`OnClickLargeItem("OneTimePass_BackArrow_FromBlueButton")`; devices/back_arrow.svg', 0, -380, 120, 80, "child of the blue-button view")

CLOVER_SEQ = "03120231"
def clover(cx, cy, r, hi, num=None):
    s = ""
    for k, (dx, dy) in enumerate([(0, -1), (1, 0), (0, 1), (-1, 0)]):
        x, y = cx + dx * r * 0.62, cy + dy * r * 0.62
        if k == hi: s += C(x, y, r * 0.5, "#2d6b2b", "#163a15", 2) + C(x, y, r * 0.18, P["white"])
        else: s += C(x, y, r * 0.5, "#cfe8c4", "#7aa86f", 2)
    if num is not None: s += C(cx - r * 1.0, cy - r * 1.0, r * 0.36, P["white"], P["ink"], 2) + T(cx - r * 1.0, cy - r * 1.0, str(num), r * 0.45, P["ink"])
    return s

def phone():
    # base 360x720 at local (0,20): local = (sx-180, 380-sy)
    s = R(10, 10, 340, 700, "#22262c", 46, "#0c0e11", 6) + R(30, 70, 300, 560, "#0d1014", 8) + C(180, 40, 8, "#333") + R(130, 690, 100, 14, "#0c0e11", 6)
    s += R(344, 170, 10, 120, "#0c0e11", 4)
    svg("devices/phone_base.svg", 360, 720, s, "smartphone, screen dark; power lamp at the top, port at the bottom, card slot on the right side")
    svg("devices/phone_lamp_red.svg", 30, 30, C(15, 15, 12, "#ff3b30") + C(15, 15, 14, "#ff3b30", op=0.4), "power lamp red")
    svg("devices/phone_lamp_green.svg", 30, 30, C(15, 15, 12, "#34c759") + C(15, 15, 14, "#34c759", op=0.4), "power lamp green")
    bp = R(20, 100, 440, 300, "#22262c", 40, "#0c0e11", 6) + R(190, 330, 100, 40, "#05070a", 8) + T(240, 300, "⚡", 40, "#888")
    svg("devices/phone_batteryport.svg", 480, 720, bp, "smartphone's bottom edge with its power port")
    svg("devices/phone_cableconnect.svg", 480, 720, R(196, 330, 88, 70, "#c9ccd1", 6, "#777", 3) + PA("M240 400 C240 560 360 600 360 720", "none", "#333", 16), "battery cable plugged into the phone")
    cs = R(120, 20, 240, 680, "#22262c", 30, "#0c0e11", 6) + R(210, 200, 60, 200, "#05070a", 6) + T(240, 440, "SD", 30, "#888")
    svg("devices/phone_cardslot.svg", 480, 720, cs, "smartphone's side with the card slot")
    svg("devices/phone_card_before.svg", 480, 720, G(fit(draw("MediaCard"), 160, 160), "translate(160 380) rotate(-90 80 80)"), "media card half in the slot")
    svg("devices/phone_card_after.svg", 480, 720, R(214, 380, 52, 20, "#2f3a4a", 3), "media card inside the slot (edge visible)")
    top = R(10, 10, 400, 780, "#22262c", 50, "#0c0e11", 6) + R(30, 70, 360, 640, "#1b2a3d", 8) + C(210, 40, 8, "#333")
    svg("devices/phone_top.svg", 420, 800, top, "smartphone with the screen on (frame)")
    pc = R(0, 0, 360, 640, "#15202e") + T(180, 50, "パスコード", 30, "#cfe0f5")
    for cx in [60, 140, 220, 300]: pc += R(cx - 30, 100, 60, 80, "#26364b", 8)
    svg("devices/phone_passcode.svg", 360, 640, pc, "lock screen: title and four code cells (the digits are engine texts)")
    for d in range(10):
        svg(f"devices/phone_key_{d}.svg", 84, 84, C(42, 42, 38, "#2f4560", "#6f8fb5", 3) + T(42, 42, str(d), 40, P["white"]), f"passcode key {d}")
    home = R(0, 0, 360, 640, "#eaf4e4") + R(0, 0, 360, 34, "#d6e8cf") + T(180, 17, "12:08", 18, "#2d6b2b")
    for i, ch in enumerate(CLOVER_SEQ):
        cx, cy = 55 + (i % 4) * 84, 110 + (i // 4) * 130
        home += clover(cx + 10, cy + 10, 30, int(ch), i + 1)
    home += L(20, 300, 340, 300, "#b9d3ae", 2)
    # the dock: telephone, mail and camera icons on a frosted strip
    home += R(16, 526, 328, 108, "#ffffff", 26, op=0.45)
    for i, (c, kind) in enumerate([("#3d9a57", "phone"), ("#3b78cc", "mail"), ("#5a6270", "camera")]):
        x = 40 + i * 100
        home += R(x, 540, 80, 80, c, 18) + R(x, 540, 80, 36, "#ffffff", 18, op=0.18)
        if kind == "phone":
            home += PA(f"M{x + 24} {552} q-8 4 -6 16 q6 26 30 40 q10 4 16 -4 l4 -8 -12 -8 -6 6 q-12 -6 -18 -20 l6 -6 -6 -12 z", P["white"])
        elif kind == "mail":
            home += R(x + 16, 560, 48, 36, P["white"], 4) + PA(f"M{x + 16} 562 L{x + 40} 582 L{x + 64} 562", "none", c, 4)
        else:
            home += R(x + 14, 560, 52, 38, P["white"], 6) + R(x + 28, 552, 22, 10, P["white"], 3) + C(x + 40, 579, 12, c) + C(x + 40, 579, 6, "#9fb3c8")
    svg("devices/phone_home.svg", 360, 640, home, "home screen: wallpaper of eight numbered clovers, one dark leaf each (clue to the clover lock), dock icons")
    icon = R(4, 4, 112, 112, "#2b3440", 24, "#9fd3ff", 4) + R(34, 40, 52, 44, "#9fd3ff", 8) + C(48, 60, 7, "#2b3440") + C(72, 60, 7, "#2b3440") + L(60, 40, 60, 24, "#9fd3ff", 4) + C(60, 22, 5, "#9fd3ff") + R(30, 90, 60, 10, "#9fd3ff", 4)
    svg("devices/phone_icon_remote.svg", 120, 120, icon, "the remote-control app icon (a robot)")
    err = R(4, 4, 312, 102, "#ffffff", 18, "#e2564a", 4) + T(160, 38, "エラー", 26, "#e2564a") + T(160, 74, "メディアカードが必要です", 22, P["ink"], weight="normal")
    svg("devices/phone_error.svg", 320, 110, err, "app error balloon: a media card is needed")
    splash = R(0, 0, 360, 640, "#0e1620") + G(icon, "translate(120 200)") + T(180, 380, "ROBOT REMOTE", 34, "#9fd3ff") + T(180, 420, "接続中…", 24, "#cfe0f5", weight="normal")
    svg("devices/phone_app_title.svg", 360, 640, splash, "the remote-control app's splash")
    svg("devices/phone_app_black.svg", 360, 640, R(0, 0, 360, 640, "#000"), "black cover over the splash (fades out)")
    v = "Smartfon"
    iv(v, "part", "Image_Large_Smartfon", "(no picture) parent", 0, 0, 0, 0)
    iv(v, "part", "Image_Smartfon_Base", "devices/phone_base.svg", 0, 20, 360, 720)
    iv(v, "part", "Image_Smartfon_PowerLamp_Red", "devices/phone_lamp_red.svg", 0, 350, 30, 30, "child of the base, alpha 0")
    iv(v, "part", "Image_Smartfon_PowerLamp_Green", "devices/phone_lamp_green.svg", 0, 350, 30, 30, "child of the base, alpha 0")
    iv(v, "spot", "OnClick_Smartfon_Top", '`OnClickLargeItem("Smartfon_Top")` (the screen)', 0, 40, 300, 540, "child of the base")
    iv(v, "spot", "OnClick_Smartfon_BatteryPortOpen", '`OnClickLargeItem("Smartfon_BatteryPort")` (bottom edge)', 0, -315, 160, 70, "child of the base")
    iv(v, "spot", "OnClick_Smartfon_CardSlotOpen", '`OnClickLargeItem("Smartfon_CardSlot")` (right side)', 165, 150, 70, 160, "child of the base")
    iv(v, "part", "Image_Smartfon_BatteryPort", "devices/phone_batteryport.svg; hidden; takes taps", 0, 20, 480, 720)
    iv(v, "spot", "OnClick_Smartfon_BatteryPort", '`OnClickLargeItem("Battery_Smartfon")` (the port); child of the port view', 0, 30, 220, 140)
    iv(v, "part", "Image_Smartfon_CableConnect", "devices/phone_cableconnect.svg; alpha 0; child of the port view", 0, 20, 480, 720)
    iv(v, "part", "Image_Smartfon_CardSlot", "devices/phone_cardslot.svg; hidden; takes taps", 0, 20, 480, 720)
    iv(v, "spot", "OnClickCardSlot", '`OnClickUse_Item("MediaCard")` (the slot); child of the slot view', 0, 80, 160, 260)
    iv(v, "part", "CardSlot_CardIn_before", "devices/phone_card_before.svg; alpha 0; child of the slot view", 0, 20, 480, 720)
    iv(v, "part", "CardSlot_CardIn_after", "devices/phone_card_after.svg; alpha 0; child of the slot view", 0, 20, 480, 720)
    iv(v, "part", "Image_Smartfon_Top", "devices/phone_top.svg; hidden; takes taps", 0, 20, 420, 800)
    iv(v, "part", "Smartfon_PassCodeBase", "devices/phone_passcode.svg; child of the top view; shown", 0, 20, 360, 640)
    for i, x in enumerate([-120, -40, 40, 120]):
        iv(v, "text", f"Smartfon_NumPad_DisplayNumber[{i}]", 'engine text "-" (white, size 48) in cell ' + str(i), x, 200, 60, 80, "child of the passcode screen")
    for d in range(10):
        x, y = ([-100, 0, 100][(d - 1) % 3], [60, -40, -140][(d - 1) // 3]) if d else (0, -240)
        iv(v, "spot", f"Smartfon_NumPad_Images[{d}]", f"`OnClick_Smartfon_NumPad_Button({d})`; devices/phone_key_{d}.svg", x, y, 84, 84, "child of the passcode screen")
    iv(v, "part", "Smartfon_HomeBase", "devices/phone_home.svg; child of the top view; hidden", 0, 20, 360, 640)
    iv(v, "spot", "Image_Smartfon_Icon_RemoteControll", '`OnClickLargeItem("Smartfon_Apply_RemoteRoomIcon")`; devices/phone_icon_remote.svg', 0, -80, 120, 120, "child of the home screen")
    iv(v, "part", "Smartfon_Icon_ErrorMassage", "devices/phone_error.svg; alpha 0", 0, 60, 320, 110, "child of the home screen, above the icon")
    iv(v, "part", "ApplyImageTitle", "devices/phone_app_title.svg; hidden", 0, 20, 360, 640, "child of the top view, above the home screen")
    iv(v, "part", "ApplyImageBlack", "devices/phone_app_black.svg; alpha 1", 0, 20, 360, 640, "child of ApplyImageTitle")
    iv(v, "spot", "Smartfon_BackArrow", '`OnClickLargeItem("Smartfon_BackArrow")`; devices/back_arrow.svg', 0, -400, 120, 80, "one in each of the port, slot and top views")

def can():
    svg("devices/can_shadow.svg", 500, 500, E(250, 440, 170, 26, "#000", op=0.2), "can view (Image_Large_Can): only the shadow; the can itself is the next pictures")
    base = R(110, 90, 280, 340, "#c8ccd2", 20, "#6b737d", 5) + E(250, 90, 140, 34, "#e8eaee", "#6b737d", 5) + E(250, 90, 110, 24, "none", "#9aa0a8", 3)
    base += R(110, 190, 280, 150, P["red"]) + T(250, 265, "SABA", 60, P["white"])
    svg("devices/can_closed.svg", 500, 500, base, "closed can (ItemBook_Use_CanOpener_Base)")
    op = G(fit(draw("CanOpner"), 220, 220), "translate(230 10) rotate(20 110 110)")
    svg("devices/can_opener_on.svg", 500, 500, op, "can opener biting the rim")
    t1 = R(110, 90, 280, 340, "#c8ccd2", 20, "#6b737d", 5) + R(110, 190, 280, 150, P["red"]) + E(250, 90, 140, 34, "#3a3f46") + PA("M110 90 Q250 -60 390 60", "none", "#e8eaee", 10)
    svg("devices/can_open_tmp.svg", 500, 500, t1, "the lid half cut and bent up")
    ot = C(250, 250, 200, "#c8ccd2", "#6b737d", 8) + C(250, 250, 170, "#8a8f96")
    svg("devices/can_open_top.svg", 500, 500, ot, "the open can seen from above (Image_Large_Can_Open_Top)")
    v = "Can"
    iv(v, "part", "Image_Large_Can", "devices/can_shadow.svg", 0, 0, 500, 500)
    iv(v, "part", "ItemBook_Use_CanOpener_Base", "devices/can_closed.svg", 0, 0, 500, 500, "child, alpha 1")
    iv(v, "spot", "OnClickUse_Item_CanOpner", '`OnClickUse_Item("CanOpner")` (the can)', 0, 0, 320, 380, "child; above the pictures")
    iv(v, "part", "ItemBook_Use_CanOpener", "devices/can_opener_on.svg", 0, 0, 500, 500, "alpha 0")
    iv(v, "part", "ItemBook_Use_CanOpenTmp1", "devices/can_open_tmp.svg", 0, 0, 500, 500, "alpha 0")
    iv(v, "part", "Image_Large_Can_Open_Top", "devices/can_open_top.svg; hidden; takes taps", 0, 0, 500, 500)
    iv(v, "part", "Field_Item_ToiletKey1", "items/field_toiletkey1.svg", 0, 0, 240, 180, "child of the open can: pick up ToiletKey1")
    svg("items/field_toiletkey1.svg", 240, 180, fit(draw("ToiletKey1"), 240, 180), "field item: ToiletKey1 (in the open can)")

def book():
    cover = R(20, 10, 420, 600, "#7c3a2f", 14, "#4a1f18", 6) + R(420, 24, 26, 572, P["paper"]) + R(70, 120, 320, 90, "#e6bd3a", 6) + T(230, 165, "NOTE", 48, "#4a1f18")
    svg("devices/book_cover.svg", 460, 620, cover, "the thick book, closed (Image_Large_Book)")
    def page(body, desc, fname):
        p = R(10, 10, 440, 600, P["paper"], 8, "#b9ab90", 4) + body
        svg(f"devices/{fname}.svg", 460, 620, p, desc)
    # page 1: bar chart (gauge)
    b = T(230, 60, "ゲージ", 40, P["ink"])
    for n in range(6):
        y = 520 - n * 70
        b += L(80, y, 420, y, "#d9ccb0", 2) + T(60, y, str(n), 26, P["ink"])
    for i, (sym, col, hgt) in enumerate([("star", P["yellow"], 3), ("circle", P["blue"], 1), ("triangle", P["red"], 5), ("square", P["green"], 2), ("diamond", P["purple"], 4)]):
        x = 120 + i * 66
        b += R(x - 22, 520 - hgt * 70, 44, hgt * 70, col, 4, P["ink"], 2) + shape(sym, x, 560, 18, col, P["ink"], 2)
    page(b, "page 1: bar chart of the five symbols: star 3, circle 1, triangle 5, square 2, diamond 4 (clue to the gauge)", "book_page1")
    # page 2: keypad grid with the order of seven keys (7 3 1 5 9 0 2)
    b = ""
    order = {7: 1, 3: 2, 1: 3, 5: 4, 9: 5, 0: 6, 2: 7}
    grid = [[1, 2, 3], [4, 5, 6], [7, 8, 9], ["C", 0, "E"]]
    b += R(90, 60, 280, 500, "#33383e", 16)
    for r, row in enumerate(grid):
        for c, k in enumerate(row):
            x, y = 140 + c * 90, 120 + r * 116
            if k in ("C", "E"):
                b += R(x - 36, y - 40, 72, 80, "#b8483e" if k == "C" else "#3d9a57", 10) + T(x, y, "C" if k == "C" else "↵", 34, P["white"])
            else:
                b += R(x - 36, y - 40, 72, 80, "#59616b", 10)
                if k in order: b += C(x, y, 28, P["yellow"], P["ink"], 3) + T(x, y, str(order[k]), 34, P["ink"])
    page(b, "page 2: the keypad drawn without its digits, seven keys numbered 1-7 in the order to press (clue to the chest's keypad)", "book_page2")
    # page 3: photo frame -> phone passcode
    b = T(230, 60, "パスコード", 36, P["ink"])
    b += R(70, 120, 160, 190, P["woodd"], 6) + R(82, 132, 136, 166, "#f6d9a6") + R(110, 230, 80, 44, P["white"], 6) + "".join(R(118 + k * 24, 200, 8, 30, P["red"], 2) for k in range(3))
    b += R(96, 140, 108, 34, P["white"], 4, P["red"], 2) + T(150, 157, "? ? / ? ?", 18, P["red"])
    b += PG([(250, 200), (290, 200), (290, 180), (330, 215), (290, 250), (290, 230), (250, 230)], P["ink"])
    b += R(340, 110, 90, 180, "#22262c", 12) + "".join(R(350 + k * 20, 170, 14, 24, "#9fd3ff", 3) for k in range(4))
    b += T(230, 420, "写真の日付", 34, P["ink"], weight="normal")
    page(b, "page 3: sketch of the birthday photo's date with an arrow to the phone's four cells (passcode = the photo's date)", "book_page3")
    # page 4: hollowed-out block
    b = R(60, 170, 240, 300, "#e8dcc0", 6) + R(60, 170, 240, 300, "none", 6, "#7a2a1a", 4, extra='stroke-dasharray="14 10"') + T(330, 200, "✂", 56, "#7a2a1a")
    for k in range(8): b += L(340, 300 + k * 30, 420, 300 + k * 30, "#c9bfae", 3)
    page(b, "page 4: a block of pages glued together, a dashed cutting line round it", "book_page4")
    svg("devices/book_page_turn.svg", 120, 120, PG([(120, 0), (120, 120), (0, 120)], "#e8dcc0", "#b9ab90", 3) + PG([(78, 92), (108, 72), (108, 112)], "#7a2a1a"), "page-turn corner (next page)")
    svg("devices/book_knife.svg", 200, 100, G(fit(draw("Knife"), 200, 100), "rotate(-20 100 50)"), "the knife cutting the pages")
    hb = R(0, 0, 240, 300, "#5c3b20", 6) + R(14, 14, 212, 272, "#3a2414", 4)
    svg("devices/book_hidebox_open.svg", 240, 300, hb, "the hollow cut into the pages")
    svg("items/field_bookhidekey.svg", 160, 100, fit(draw("BookHideKey"), 160, 100), "field item: BookHideKey (in the hollow)")
    v = "Book"
    iv(v, "part", "Image_Large_Book", "devices/book_cover.svg", 0, 20, 460, 620)
    iv(v, "part", "Image_Large_Book_page4_Cutter_body", "devices/book_page4.svg; hidden; takes taps", 0, 20, 460, 620, "lowest page")
    iv(v, "spot", "OnClickUse_Item_Knife", '`OnClickUse_Item("Knife")` (the dashed block); child of page 4', -50, 10, 240, 300)
    iv(v, "part", "BookHideBox_Open", "devices/book_hidebox_open.svg; hidden; child of page 4", -50, 10, 240, 300)
    iv(v, "part", "Field_Item_BookHideKey", "items/field_bookhidekey.svg", -50, 10, 160, 100, "child of BookHideBox_Open: pick up BookHideKey")
    iv(v, "part", "ItemBook_Use_Knife", "devices/book_knife.svg; alpha 0", 40, 120, 200, 100, "child of page 4, above the spot; the use moves it to (-133.1, -68.2)")
    iv(v, "part", "Image_Large_Book_page3_PassCode", "devices/book_page3.svg; hidden; takes taps", 0, 20, 460, 620)
    iv(v, "part", "Image_Large_Book_page2_NumPad", "devices/book_page2.svg; hidden; takes taps", 0, 20, 460, 620)
    iv(v, "part", "Image_Large_Book_page1_gageBar", "devices/book_page1.svg; hidden; takes taps", 0, 20, 460, 620, "top page")
    iv(v, "spot", "Book_NextPage", '`OnClickLargeItem("Book_NextPage")`; devices/book_page_turn.svg', 170, -230, 120, 120, "above all pages")

def simple_views():
    for it in ["HintPaper", "HintPaper2", "HintPaper3", "HintPaper4", "BookShelfKey", "Bar", "GageBar", "Cross", "Bird", "CanOpner", "ToiletKey1", "ToiletKey2", "Knife", "BookHideKey", "MediaCard", "ExitKey"]:
        iv("Other items", "part", f"Image_Large_{it}", f"items/large_{it.lower()}.svg", 0, 0, 500, 500)

def build():
    battery(); cable_view(); otp(); phone(); can(); book(); simple_views()
