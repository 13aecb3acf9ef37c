"""Where the goggle's pictures and their keys sit, shared by the pictures (ar.py) and the
scene (tools/scene_stage2/build_root.py), and what the design sheet says they show.

Every picture is a child of the holder "ARPictures", which is fixed 2000 below the screen:
a picture waits at (0, 0) there and the item manager lifts it to (0, 2000 + y), so a
position (x, y) below is where the picture's centre shows on the screen once lifted, and
its parts' positions are relative to that centre."""
import math

from content_lib.stage_ui import obj, image, button, text, CLEAR

ITEMS, PUZZLES = "ItemManager", "SolveManager"

# How high above the screen's centre each picture shows (the item manager's lift less 2000).
SHOWN_AT = {"TankRoom6Pad": 282, "ExitDoor_Parent": 0, "WhiteBox_Parent": 45, "Strage2_HandBox": 10.9,
            "LaboRoomHint_Parent": 10.9, "LaboRoomHintPoster_Parent": 10.9, "CubeBoxTop_Parent": -30,
            "Photo_Parent": -30, "Img_ExitDoorPanelButton": 145, "AR_MapHint": 206}

# Each picture lies over the thing it is seen on, whose place in its close-up is the rooms'
# (tools/art_stage2/rooms_layout.py): the parts below are placed from those screen
# positions, less the height the item manager lifts the picture to.
def lifted(picture, screen_y):
    return screen_y - SHOWN_AT[picture]


# The six-pad over the white panel's face (centre y 100, 460x640): the pad's plate, its
# keys round the centre key and the display above them.
PAD_BASE = (0, lifted("TankRoom6Pad", 100))
PAD_CENTRE = (0, lifted("TankRoom6Pad", 20))
PAD_DISPLAY = (0, lifted("TankRoom6Pad", 290))
PAD_RING = 136
PAD_KEY_ANGLES = [None, 90, 30, -30, -90, -150, 150]  # key 0 is the centre; 1 top, then clockwise
PAD_SYMBOLS = ["spark", "triangle", "diamond", "circle", "down", "square", "plus"]

# The white box's face (centre y 130, 440x440).
WHITEBOX_BASE = (0, lifted("WhiteBox_Parent", 130))
WHITEBOX_KEYS = [(x, lifted("WhiteBox_Parent", 100)) for x in (-130, 0, 130)]
WHITEBOX_SYMBOLS = [("ring", "#e0463c"), ("triangle_outline", "#34a853"), ("x", "#3b82e0")]

# The glovebox's hatch (centre y 110, 300x240).
HATCH_BASE = (0, lifted("Strage2_HandBox", 110))
HATCH_DIGITS = [(x, lifted("Strage2_HandBox", 160)) for x in (-120, 0, 120)]
HATCH_BUTTON = (0, lifted("Strage2_HandBox", 25))

# The desk monitor's screen (centre y 155) and the goggle poster's middle (y 50).
MONITOR_AT = (0, lifted("LaboRoomHint_Parent", 155))
POSTER_AT = (0, lifted("LaboRoomHintPoster_Parent", 50))

# The cube's keypad lies over the lid of the cube's top view: the item view is at (0, -24),
# the lid 100 above the view's centre, and the picture shows at -30.
CUBE_KEYPAD = (0, 106)
CUBE_KEYS = [(-60, 60), (60, 60), (-60, -60), (60, -60)]

# The photo lies 60 above the item view's centre; its shells along the waterline.
PHOTO_AT = (0, 66)
PHOTO_SIZE = (440, 330)
SHELLS_X = [52 + i * 56 for i in range(7)]
SHELL_Y = 236
SHELL_SYMBOLS = ["circle", "star", "triangle", "square", "circle", "diamond", "triangle"]

# The nanomachine explanation's moving parts start where its animation puts them.
NANO_TURNING = (88, 62)
NANO_VERTICAL = (-112.1, -12.5)
NANO_HORIZONTAL = (92.8, -102.4)


def img(path, color=None, size=None, blocks=False):
    return image("stage2/" + path, color, size, blocks)


def pad():
    keys = []
    for i, angle in enumerate(PAD_KEY_ANGLES):
        if angle is None:
            pos = PAD_CENTRE
        else:
            pos = (PAD_CENTRE[0] + PAD_RING * math.cos(math.radians(angle)),
                   PAD_CENTRE[1] + PAD_RING * math.sin(math.radians(angle)))
        keys.append(obj("TankRoom6Pad_DialImages[%d]" % i, pos, image=img("ar/pad_key_%d" % i),
                        button=button(PUZZLES, "OnClick_Button_TankRoom6Pad", i)))
    return obj("TankRoom6Pad", comment="the white panel's pad, seen through the goggle", children=[
        obj("TankRoom6Pad_Base", PAD_BASE, image=img("ar/pad_panel")),
    ] + keys + [
        obj("TankRoom6Pad_Rot_Default", PAD_DISPLAY, comment="the last pressed key's symbol, large",
            image=img("ar/pad_symbol_0", CLEAR)),
    ])


def white_box():
    keys = [obj("WhiteBoxButtonImages[%d]" % i, p, image=img("ar/whitebox_key_%d" % i),
                button=button(PUZZLES, "OnClick_Button_TankRoomWhiteBox", i)) for i, p in enumerate(WHITEBOX_KEYS)]
    return obj("WhiteBox_Parent", children=[obj("WhiteBox_Base", WHITEBOX_BASE, image=img("ar/whitebox_panel"))] + keys)


def hatch_lock():
    digits = [obj("Strage2_3Number[%d]" % i, p, image=img("ar/hatch_window"),
                  text=text("0", size=72, color="#b8ffe4", box=(100, 120)),
                  button=button(PUZZLES, "OnClick_Button_Strage2_3Number", i)) for i, p in enumerate(HATCH_DIGITS)]
    return obj("Strage2_HandBox", children=[obj("Strage2_HandBox_Base", HATCH_BASE, image=img("ar/hatch_panel"))] + digits + [
        obj("Strage2_3Number_GreenButton", HATCH_BUTTON, image=img("ar/hatch_button"),
            button=button(PUZZLES, "OnClick_GreenButton_Strage2_3Number")),
    ])


def cube_top():
    keys = [obj("CubeItem_Top_Button[%d]" % i, p, image=img("ar/cube_key"),
                button=button(PUZZLES, "OnClick_Button_CubeTop", i)) for i, p in enumerate(CUBE_KEYS)]
    return obj("CubeBoxTop_Parent", children=[
        obj("CubeItem_Top_Img", CUBE_KEYPAD, image=img("ar/cube_keypad"), children=keys),
    ])


def exit_explanation():
    return obj("ExitDoor_Parent", comment="the nanomachine explanation at the exit", children=[
        obj("ExitDispSozai[0]", [0, 15], image=img("ar/nano_panel")),
        obj("ExitDispSozai[1]", [0, 385], image=img("ar/nano_title")),
        obj("ExitDispSozai[2]", [0, -10], image=img("ar/nano_machine")),
        obj("ExitDispSozai[3]", NANO_TURNING, image=img("ar/nano_gear")),
        obj("ExitDispSozai[4]", NANO_VERTICAL, image=img("ar/nano_piston")),
        obj("ExitDispSozai[5]", NANO_HORIZONTAL, image=img("ar/nano_arm")),
        obj("ExitDispSozai[6]", [0, 305], image=img("ar/nano_warning")),
        obj("ExitDoor_Massage", [0, -285], text=text("", size=24, color="#dffcf4", box=(540, 200), align="left",
                                                     valign="top")),
    ])


# The map hint's digit, in the readout at its picture's lower right corner (from its centre).
MAP_DIGIT = (64, -89)


def map_hint():
    return obj("AR_MapHint", comment="the hall map as the goggle draws it, centred on storage room 2's hatch mark",
               image=img("ar/map_wire"), children=[
        obj("AR_MapHint_text", list(MAP_DIGIT), text=text("", size=30, color="#ffffff", box=(52, 52))),
    ])


def pictures():
    return [
        pad(),
        white_box(),
        hatch_lock(),
        obj("LaboRoomHint_Parent", children=[obj("LaboRoomHint_Picture", MONITOR_AT, image=img("ar/monitor_hint"))]),
        obj("LaboRoomHintPoster_Parent", children=[
            obj("LaboRoomHintPoster_Picture", POSTER_AT, image=img("ar/poster_hint"))]),
        cube_top(),
        obj("Photo_Parent", children=[obj("Photo_Shells", PHOTO_AT, image=img("ar/photo_shells"))]),
        obj("Img_ExitDoorPanelButton", image=img("ar/exit_button", [0.62, 0.86, 0.7, 1]),
            button=button(ITEMS, "OnClickElevatorButton")),
        obj("Img_ExitDoorPanelErrorMsg", image=img("ar/exit_error")),
        exit_explanation(),
        map_hint(),
    ]
