# Where the HUD and the overlays sit on the screen (view coordinates: 720x1280, origin at the
# centre, y up). Used by the previews and by the tables of the design document.

TEAL = (0.30, 1.0, 0.80, 0.90)        # starting tint of the HUD line art
TEAL_TEXT = (0.0, 0.36, 0.33, 1.0)    # starting colour of the six HUD texts (dark ink on the pale readouts)
BLUE = (0.0, 0.3, 1.0, 0.6)           # HudColorChange
BLUE_FAINT = (0.0, 0.3, 1.0, 0.2)     # HudColorChange, sensor bar and marker
SENSOR_START = (0.30, 1.0, 0.80, 0.55)

# name, picture (or None for a plain rectangle / text), centre x, centre y, width, height, note
HUD = [
    ("Image_Hud_Bkack", None, 0, 0, 720, 1600, "plain black rectangle, shown at start; hidden by the boot, shown by the disconnect"),
    ("LenzMini", "hud/lens_iris.svg", 0, 100, 2000, 2000, "below Image_Hud_Bkack; scale and rotation animated by the boot"),
    ("HudFrame", None, 0, 0, 0, 0, "parent of frame1 and frame2 (hidden by the cut-ins)"),
    ("frame1", "hud/frame1.svg", 0, 0, 720, 1280, "child of HudFrame"),
    ("frame2", "hud/frame2.svg", 0, 0, 720, 1280, "child of HudFrame"),
    ("frame2_sub", "hud/frame2_sub.svg", 0, 0, 720, 1280, "child of frame2; tint TEAL"),
    ("frame3", "hud/frame3_filter.svg", 0, 0, 720, 1280, "the boot's flicker filter; alpha 1 until the flicker, then hidden"),
    ("sousasenImg", "hud/scanlines.svg", 0, 0, 720, 1280, "lets taps through"),
    ("Text_Title", "text", -180, 600, 310, 40, "text HintMassag_Text_Title: 遠隔操作ロボット DG-07, size 24, colour TEAL_TEXT"),
    ("Text_Title2", "text", -180, 557, 310, 36, "text HintMassag_Text_Title2: 受信中　第3水槽室, size 21, colour TEAL_TEXT"),
    ("Button_Exit", "hud/exit_button.svg", 285, 578, 130, 86, "button HudManager.OnCLickHud_ExitButton(0)"),
    ("Button_Exit_sub", "hud/exit_button_sub.svg", 285, 578, 130, 86, "child of Button_Exit; tint TEAL"),
    ("SensorBarSquare", "hud/sensor_bar.svg", 0, 471.8, 420, 40, ""),
    ("SensorBar_sub", "hud/sensor_bar_sub.svg", 0, 471.8, 420, 40, "child of SensorBarSquare; tint SENSOR_START"),
    ("SensorDia", "hud/sensor_dia.svg", 0, 471.8, 40, 40, "moves along y 471.8 between x -168 and 168"),
    ("SensorDia_sub", "hud/sensor_dia_sub.svg", 0, 471.8, 40, 40, "child of SensorDia; tint SENSOR_START"),
    ("Text1", "text", -105, -486, 360, 40, "text HintMassag_AdTextText1 (newest code), size 32, colour TEAL_TEXT"),
    ("Text2", "text", -105, -526, 360, 40, "text HintMassag_AdTextText2, size 32, colour TEAL_TEXT"),
    ("Text3", "text", -105, -566, 360, 40, "text HintMassag_AdTextText3, size 32, colour TEAL_TEXT"),
    ("Text4", "text", -105, -606, 360, 40, "text HintMassag_AdTextText4 (oldest), size 32, colour TEAL_TEXT"),
    ("ArrowLeft", "hud/arrow_left.svg", -300, -390, 100, 100, 'button PanelParent.OnArrow("Left")'),
    ("ArrowLeft_sub", "hud/arrow_left_sub.svg", -300, -390, 100, 100, "child; tint TEAL"),
    ("ArrowRight", "hud/arrow_right.svg", 300, -390, 100, 100, 'button PanelParent.OnArrow("Right")'),
    ("ArrowRight_sub", "hud/arrow_right_sub.svg", 300, -390, 100, 100, "child; tint TEAL"),
    ("ArrowBack", "hud/arrow_back.svg", 0, -390, 100, 100, 'button PanelParent.OnArrow("Back"); hidden at start'),
    ("ArrowBack_sub", "hud/arrow_back_sub.svg", 0, -390, 100, 100, "child; tint TEAL"),
    ("Black_Upper", "hud/cutin_bar_upper.svg", 0, 589, 760, 400, "hidden at start; in at (0, 449)"),
    ("Black_Lower", "hud/cutin_bar_lower.svg", 0, -589, 760, 400, "hidden at start; in at (0, -446)"),
    ("FadeImage", None, 0, 0, 720, 1600, "HUD's disconnect fade: plain black, alpha 0"),
    ("Connecting", "hud/connecting_box.svg", 0, 100, 480, 150, "shown at start"),
    ("Connecting_Text", "text", 0, 100, 440, 60, "text, size 40, colour (0.75, 1, 0.9)"),
]

# the eight clue codes of the code display, in the order of the code list (entries 4 to 11)
CODES = ["00000", "00000", "00000", "00000", "TNK7C", "TNK6F", "TNK5A", "TNK4H", "TNK0D", "TNK2B", "TNK1G", "TNK3E"]
