#!/usr/bin/env python3
"""Writes the remote room's scene: content/scenes/RemoteRoom/*.json (the fragments) and
the scene file that includes them.

    python3 tools/scene_remote_room/build_scene.py [SCENE_NAME]

SCENE_NAME defaults to RemoteRoom; another name writes the same scene under that file
name (a working copy to try out before it replaces the real one).

Positions are design units of the 720x1280 screen, origin at the centre, y up. Every
view's picture is 720x1080 with its centre at (0, 100) of the view. The walls lie on the
canvas at x -720 (the tank), 0 (the power panel) and 720 (the sample box); close-ups of
level 1 lie 2000 above their wall and level 2 4000 above.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from content_lib import album_ui, scene  # noqa: E402
from content_lib.scene import button as btn  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
SCENES = ROOT / "content" / "scenes"
FRAGMENTS = "RemoteRoom"
MADE_BY = "tools/scene_remote_room/build_scene.py"

ART = "remote_room/"
PICTURE_POS = [0, 100]
VIEW_SIZE = [720, 1080]
SCREEN_COVER = [720, 1600]

HUD_TEAL = [0.30, 1.0, 0.80, 0.90]
HUD_TEAL_SENSOR = [0.30, 1.0, 0.80, 0.55]
HUD_INK = [0.0, 0.36, 0.33, 1]
# the HUD texts once the power is on: the powered blue at full strength, readable on the pale readouts
HUD_INK_POWERED = [0.0, 0.25, 0.9, 1]
CLEAR = [0, 0, 0, 0]
BLACK = [0, 0, 0, 1]

# The codes the HUD scrolls: four blanks where the list starts again, then TNK, the
# digit of one press of the tank panel and the letter of its place on the display.
HUD_CODES = ["00000", "00000", "00000", "00000",
             "TNK7C", "TNK6F", "TNK5A", "TNK4H", "TNK0D", "TNK2B", "TNK1G", "TNK3E"]
# The font draws 0 almost like the letter O, and TNK0D reads as TNKOD; the HUD writes the
# zero slashed, as the tank panel's 0 key and its code display show it.
SLASHED_ZERO = "Ø"


def shown_code(code):
    return code.replace("0", SLASHED_ZERO)

SOUNDS = ["Robot_FootStep", "Sound_BuonStart", "Sound_LenzMove", "Sound_DegitalButton",
          "Sound_DegitalClear", "Sound_DegitalAlart", "Sound_LightUp", "Sound_Factory",
          "Sound_PanelDial", "Sound_PanelLebber", "Sound_Beep", "Sound_Reel", "Sound_Heart"]
LOOPING_SOUNDS = {"Sound_Factory"}


def sprite(path):
    return ART + path


def obj(name, pos=None, **keys):
    """A scene object; the room writes every position it is given, [0, 0] too."""
    return scene.obj(name, pos, keep_origin=True, **keys)


def img(path=None, size=None, color=None, blocks_taps=False):
    return scene.image(path, size, color=color, blocks=blocks_taps, folder="remote_room")


def picture(name, path):
    return obj(name, PICTURE_POS, image=img(path, VIEW_SIZE))


def spot(name, pos, op, area, target="PanelParent"):
    return obj(name, pos, button=btn(target, op, area=area))


def cover(name):
    """A see-through cover over the whole view that takes every tap while shown."""
    return obj(name, PICTURE_POS, active=False, image=img(None, VIEW_SIZE, CLEAR, True))


def fragment(comment, objects):
    return scene.fragment(comment, objects, MADE_BY)


# ---------------------------------------------------------------- the views

def wall0():
    wall = obj("Panel0", [-720, 0], children=[
        obj("Panel0_Field", PICTURE_POS, image=img("walls/wall0_dark", VIEW_SIZE)),
        spot("OnClick_Panel0_TankPanelBody", [25, -185], "OnClick_Panel0_TankPanelBody", [360, 170]),
    ])
    body = obj("Panel0_PanelBody", [-720, 2000], children=[
        obj("Panel0_PanelBody_Close", PICTURE_POS, image=img("closeups/panel0_panelbody_close", VIEW_SIZE)),
        spot("OnClick_Panel0_Panel", [0, -60], "OnClick_Panel0_Panel", [560, 320]),
    ])
    buttons = []
    for i, pos in enumerate([(-38.61, -106.57), (-69.6, -36.61), (-101.2, 34), (-132.8, 104),
                             (126.58, -66.1), (95.2, 4.5), (64.2, 73.9), (32.9, 144.5)]):
        buttons.append(obj(f"Image_SciTankButton{i}", list(pos), image=img("parts/tank_button", [140, 92]),
                           button=btn("TankPanelManager", "OnClick_TankPanel_Button", i, [130, 68]),
                           children=[obj(f"SubImage_SciTankButton{i}",
                                         image=img(f"parts/tank_button_lit_{i}", [140, 92], [1, 1, 1, 1]))]))
    panel = obj("Panel0_Panel", [-720, 4000], children=[
        picture("Panel0_Panel_Picture", "closeups/panel0_panel"),
        obj("Panel0_Panel_Active", active=False,
            comment="the panel opened; its buttons move in the view's own coordinates",
            children=[picture("Panel0_Panel_Active_Picture", "closeups/panel0_panel_active")] + buttons + [
                *[obj(f"TankPanel_CodeCell[{k}]", [-224 + 64 * k, 346],
                      text=scene.text("", 34, "#7dffd8", (52, 56))) for k in range(8)],
                obj("EventMassage", [0, -300], active=False, image=img("parts/tank_event_message", [560, 110])),
                cover("TankPanel_AllButtonCover"),
            ]),
    ])
    return fragment("Wall 0: the tank, its base and its control panel", [wall, body, panel])


def wall1():
    wall = obj("Panel1", [0, 0], children=[
        obj("Panel1_Field", PICTURE_POS, image=img("walls/wall1_dark", VIEW_SIZE)),
        spot("OnClick_Panel1_PowerPanel", [0, 179], "OnClick_Panel1_PowerPanel", [328, 470]),
    ])
    knobs = [obj(f"MainButton{n}", [x, 74], image=img("parts/knob_7", [120, 120]),
                 button=btn("PowerPanelManager", "OnclickImageChange", n))
             for n, x in ((1, -220), (2, -40), (3, 140))]
    indicators = [obj(f"PowerPanelButton{n}", [x, -35], active=False, image=img("parts/knob_indicator", [30, 30]))
                  for n, x in ((1, -192), (2, -12), (3, 168))]
    lights = [obj(f"ImagePowerPanel_Base{n}", PICTURE_POS,
                  image=img(f"closeups/power_base{n}", VIEW_SIZE, [1, 1, 1, 0])) for n in (1, 3, 4, 5)]
    power = obj("Panel1_PowerPanel", [0, 2000], active=False, children=[
        obj("ImagePowerPanel_Base2", PICTURE_POS, image=img("closeups/power_base2", VIEW_SIZE)),
        *knobs, *indicators,
        obj("Disk1", [-160, -146], rot=0, image=img("parts/fan_disk", [180, 180]),
            button=btn("PowerPanelManager", "RotateDisk")),
        obj("Lebber_ON", [232, -130], active=False, image=img("parts/lever_on", [100, 200])),
        obj("Lamp_Red", [200, 200], image=img("parts/lamp_red", [50, 50])),
        obj("Lamp_Green", [262, 200], active=False, image=img("parts/lamp_green", [50, 50])),
        *lights,
        spot("OnClick_Lebber", [232, -130], "OnClick_Lebber", [120, 200], target="PowerPanelManager"),
    ])
    movie = obj("TankPanelMovie", [0, 4000], comment="only in view while the tank panel movie plays", children=[
        picture("TankPanelMovie_Back", "movie/movie_back"),
        obj("Panel0_Base", [-0.93, -306], active=False, image=img("movie/panel0_base", [540, 460])),
        picture("TankPanelMovie_Front", "movie/movie_front"),
        obj("Panel_Ue", [-0.93, -6], image=img("movie/panel_ue", [540, 460])),
        obj("Panel0_Futa", [-0.93, -6], image=img("movie/panel0_futa", [540, 460])),
        obj("Panel_Final", [-0.93, -6], active=False, image=img("movie/panel_final", [540, 460])),
    ])
    return fragment("Wall 1: the emergency power panel; the tank panel movie plays above it", [wall, power, movie])


def wall2():
    wall = obj("Panel2", [720, 0], children=[
        obj("Panel2_Field", PICTURE_POS, image=img("walls/wall2_dark", VIEW_SIZE)),
        spot("OnCLick_Panel2_HintBoard", [-190, 255], "OnCLick_Panel2_HintBoard", [272, 330]),
        spot("OnCLick_Panel2_SciBox", [130, 50], "OnCLick_Panel2_SciBox", [260, 240]),
    ])
    box = obj("Panel2_SciBox", [720, 2000], active=False, children=[
        picture("Panel2_SciBox_Picture", "closeups/panel2_scibox"),
        obj("Panel2_SciBox_Door", [-96, 69], active=False, image=img("parts/scibox_door_open", [280, 270])),
        spot("OnClick_Panel2_SciBox_Panel", [0, 80], "OnCLick_Panel2_SciBox_Panel", [500, 320]),
    ])
    board = obj("Panel2_HintBoard", [720, 2000], active=False, children=[
        picture("Panel2_HintBoard_Picture", "closeups/panel2_hintboard"),
    ])
    keys = []
    for k in range(9):
        row, col = divmod(k, 3)
        keys.append(obj(f"SciPad_Button{k}", [-100 + 100 * col, -46 - 100 * row],
                        image=img("parts/scipad_key", [88, 88], [0, 0, 1, 0.201]),
                        button=btn("SciPadManager", "OnClick_SciPanel_Button", k)))
    pad = obj("Panel2_SciBox_Panel", [720, 4000], active=False, children=[
        picture("Panel2_SciBox_Panel_Picture", "closeups/panel2_scibox_panel"),
        obj("SciBox_Panel_Open0", [0, 155], active=False, image=img("parts/scibox_open0", [420, 260])),
        obj("SciBox_Panel_OpenDoor", [0, 155], image=img("parts/scibox_door", [420, 260])),
        obj("SciBox_Panel_TextOpen", [0, 343], active=False, image=img("parts/scibox_text_open", [256, 60])),
        *keys,
        cover("SciPad_AllButtonCover"),
    ])
    opened = obj("Panel2_SciBox_Open_Large", [720, 4000], active=False,
                 comment="the opened box, a view of its own at the pad's place", children=[
        picture("Panel2_SciBox_Open_Large_Picture", "closeups/panel2_scibox_open_large"),
        obj("ImageArrowDial", [0, 80], rot=0, image=img("parts/dial_pointer", [220, 220])),
        obj("ArrowDial_Left", [-130, -160], image=img("parts/dial_button_left", [160, 110]),
            button=btn("SciDialLockManager", "OnClickArrowDial", 0)),
        obj("ArrowDial_Right", [130, -160], image=img("parts/dial_button_right", [160, 110]),
            button=btn("SciDialLockManager", "OnClickArrowDial", 1)),
        cover("SciDialLock_AllButtonCover"),
    ])
    return fragment("Wall 2: the sample box, its pad and valve, and the notice board", [wall, box, board, pad, opened])


# ---------------------------------------------------------------- the HUD

def hud_text(holder, name, pos, box, text, size, align="left"):
    return obj(holder, pos, children=[
        obj(name, text={"text": text, "size": size, "color": HUD_INK, "align": align, "box": box})])


def tinted(name, path, size, color, pos=None):
    return obj(name, pos, image=img(path, size, color))


def arrow(name, pos, direction, active=None):
    return obj(name, pos, active=active, image=img(f"hud/arrow_{direction.lower()}", [100, 100]),
               button=btn("PanelParent", "OnArrow", direction),
               children=[tinted(f"{name}_sub", f"hud/arrow_{direction.lower()}_sub", [100, 100], HUD_TEAL)])


def hud():
    screen = [720, 1280]
    refs = {n: n for n in [
        "LenzMini", "frame1", "frame2", "frame3", "sousasenImg", "Image_Hud_Bkack", "ArrowRight", "ArrowLeft",
        "Button_Exit", "SensorBarSquare", "SensorDia", "frame2_sub", "ArrowRight_sub", "ArrowLeft_sub",
        "ArrowBack_sub", "Button_Exit_sub", "SensorBar_sub", "SensorDia_sub", "Text_Title", "Text_Title2",
        "Text1", "Text2", "Text3", "Text4", "HintMassag_Text_Title", "HintMassag_Text_Title2",
        "HintMassag_AdTextText1", "HintMassag_AdTextText2", "HintMassag_AdTextText3", "HintMassag_AdTextText4",
        "FadeImage", "Connecting", "Connecting_Text"]}
    movie_refs = {"Black_Upper": "Black_Upper", "Black_Lower": "Black_Lower", "HudFrame": "HudFrame",
                  "HudTextTitle1": "Text_Title", "HudTextTitle2": "Text_Title2",
                  "HudText1": "Text1", "HudText2": "Text2", "HudText3": "Text3", "HudText4": "Text4",
                  "AroowBack": "ArrowBack", "ExitButton": "Button_Exit"}
    codes = [hud_text(f"Text{r}", f"HintMassag_AdTextText{r}", [-105, -486 - 40 * (r - 1)], [360, 40], "", 32)
             for r in range(1, 5)]
    objects = [
        obj("TankBeatImage", [0, 1.5], active=False, image=img("movie/heartbeat", [720, 520])),
        obj("FadeImageBlack", [0, 0], image=img(None, SCREEN_COVER, CLEAR)),
        obj("HudManager", controllers=[{"class": "HudManager", "refs": refs, "params": {"HintText_Codes": [shown_code(c) for c in HUD_CODES],
                                                                            "Powered_Text_Colour": HUD_INK_POWERED}}],
            comment="the robot camera's HUD over the view, bottom to top", children=[
            obj("LenzMini", [0, 100], image=img("hud/lens_iris", [2000, 2000])),
            obj("Image_Hud_Bkack", [0, 0], image=img(None, SCREEN_COVER, BLACK)),
            obj("HudFrame", [0, 0], children=[
                obj("frame1", [0, 0], image=img("hud/frame1", screen)),
                obj("frame2", [0, 0], image=img("hud/frame2", screen), children=[
                    tinted("frame2_sub", "hud/frame2_sub", screen, HUD_TEAL)]),
            ]),
            obj("frame3", [0, 0], image=img("hud/frame3_filter", screen, [1, 1, 1, 1])),
            obj("sousasenImg", [0, 0], image=img("hud/scanlines", screen)),
            hud_text("Text_Title", "HintMassag_Text_Title", [-180, 600], [310, 40], "遠隔操作ロボット DG-07", 24),
            hud_text("Text_Title2", "HintMassag_Text_Title2", [-180, 557], [310, 36], "受信中　第3水槽室", 21),
            *codes,
            obj("SensorBarSquare", [0, 471.8], image=img("hud/sensor_bar", [420, 40]), children=[
                tinted("SensorBar_sub", "hud/sensor_bar_sub", [420, 40], HUD_TEAL_SENSOR)]),
            obj("SensorDia", [0, 471.8], image=img("hud/sensor_dia", [40, 40]), children=[
                tinted("SensorDia_sub", "hud/sensor_dia_sub", [40, 40], HUD_TEAL_SENSOR, [0, 0])]),
            arrow("ArrowLeft", [-300, -390], "Left"),
            arrow("ArrowRight", [300, -390], "Right"),
            arrow("ArrowBack", [0, -390], "Back", active=False),
            obj("Button_Exit", [285, 578], image=img("hud/exit_button", [130, 86]),
                button=btn("HudManager", "OnCLickHud_ExitButton", 0), children=[
                tinted("Button_Exit_sub", "hud/exit_button_sub", [130, 86], HUD_TEAL)]),
            *album_ui.buttons("remote_room/hud", CAMERA_POS, ALBUM_POS, HUD_TEAL, CAMERA_SIZE, ALBUM_SIZE),
            obj("MovieManager", controllers=[{"class": "MovieMan", "refs": movie_refs}],
                comment="the letterbox cut-ins", children=[
                obj("Black_Upper", [0, 589], active=False, image=img("hud/cutin_bar_upper", [760, 400])),
                obj("Black_Lower", [0, -589], active=False, image=img("hud/cutin_bar_lower", [760, 400])),
            ]),
            album(),
            obj("FadeImage", [0, 0], image=img(None, SCREEN_COVER, CLEAR)),
            obj("Connecting", [0, 100], image=img("hud/connecting_box", [480, 150]), children=[
                obj("Connecting_Text", [0, 0], text={"text": "", "size": 40, "color": [0.75, 1, 0.9, 1],
                                                     "box": [440, 60]})]),
        ]),
    ]
    return fragment("The robot camera's HUD, the heartbeat and the blacks of the movies", objects)


# ---------------------------------------------------------------- the clue album

# The camera and album buttons on the HUD's top band, between the status readout and the
# exit button. The remote room keeps its pictures in Stage 1's album: it is part of Stage 1.
CAMERA_POS, CAMERA_SIZE = (62, 578), (88, 84)
ALBUM_POS, ALBUM_SIZE = (150, 578), (76, 72)
# The panels where a code is entered or a puzzle worked, where the album pins a picture.
LOCK_VIEWS = ["Panel0_Panel", "Panel1_PowerPanel", "Panel2_SciBox_Panel", "Panel2_SciBox_Open_Large"]
PIN_PLACES = album_ui.PIN_ABOVE_FIRST
# A picture is of the room through the camera with the HUD's readouts and codes on it:
# the HUD's buttons and everything that hides the view (the lens's mask, the black, the
# start-up filter, the fades, the connection box, the letterbox bars) are left out.
LEFT_OUT = ["ArrowLeft", "ArrowRight", "ArrowBack", "Button_Exit", "LenzMini", "Image_Hud_Bkack", "frame3",
            "FadeImage", "FadeImageBlack", "Connecting", "Black_Upper", "Black_Lower", "SceneFadeImage", "AdBanner"]


def album():
    return album_ui.album("Stage1", album_ui.left_out(LEFT_OUT), LOCK_VIEWS, PIN_PLACES)


# ---------------------------------------------------------------- the managers

def view_canvas():
    refs = {n: n for n in [
        "ArrowRight", "ArrowLeft", "ArrowBack", "Panel0_PanelBody", "Panel0_Panel", "Panel1_PowerPanel",
        "Panel2_SciBox", "Panel2_SciBox_Panel", "Panel2_HintBoard", "Panel0_PanelBody_Close",
        "Panel0_Panel_Active", "Panel0_Futa", "Panel0_Base", "Panel_Ue", "Panel_Final", "FadeImageBlack"]}
    return obj("PanelParent", [0, 0], comment="the view canvas: every wall and close-up; the view moves it",
               controllers=[{"class": "PanelChangerRemote", "refs": refs,
                             "params": {"Panel0_PanelBody_Open": sprite("closeups/panel0_panelbody_open")}}],
               children=[{"include": f"{FRAGMENTS}/wall0.json"},
                         {"include": f"{FRAGMENTS}/wall1.json"},
                         {"include": f"{FRAGMENTS}/wall2.json"}])


def managers():
    sound = obj("AudioManager", controllers=[{"class": "AudioManagerRemot", "refs": {s: s for s in SOUNDS}}],
                children=[obj(s) | {"audio": {"clip": f"se/{s}", **({"loop": True} if s in LOOPING_SOUNDS else {})}}
                          for s in SOUNDS])
    ads = obj("GoogleAdsense", controllers=[{"class": "GoogleAds_Manager"}])
    power_refs = {n: n for n in [
        "Panel0_Field", "Panel1_Field", "Panel2_Field", "Panel2_SciBox", "ImagePowerPanel_Base1",
        "ImagePowerPanel_Base2", "ImagePowerPanel_Base3", "ImagePowerPanel_Base4", "ImagePowerPanel_Base5",
        "MainButton1", "MainButton2", "MainButton3", "PowerPanelButton1", "PowerPanelButton2",
        "PowerPanelButton3", "Disk1", "Lebber_ON", "Lamp_Red", "Lamp_Green"]}
    power_params = {f"Panel{w}_Field_OnLight": sprite(f"walls/wall{w}_lit") for w in range(3)}
    power_params |= {f"Rot_Button{k}": sprite(f"parts/knob_{k}") for k in range(8)}
    power_params["Rot_Button_All"] = sprite("parts/knob_all")
    power = obj("PowerPanelManager", controllers=[{"class": "PowerPanelManager", "refs": power_refs,
                                                    "params": power_params}])
    pad = obj("SciPadManager", controllers=[{"class": "SciPadManager", "refs": {
        "SciPad_Button": [f"SciPad_Button{k}" for k in range(9)],
        "SciBox_Panel_TextOpen": "SciBox_Panel_TextOpen", "SciBox_Panel_Open0": "SciBox_Panel_Open0",
        "SciBox_Panel_OpenDoor": "SciBox_Panel_OpenDoor", "Panel2_SciBox_Panel": "Panel2_SciBox_Panel",
        "Panel2_SciBox_Door": "Panel2_SciBox_Door", "Panel2_SciBox_Open_Large": "Panel2_SciBox_Open_Large",
        "AllButtonCover": "SciPad_AllButtonCover"}}])
    dial = obj("SciDialLockManager", controllers=[{"class": "SciDialLockManager", "refs": {
        "ImageArrowDial": "ImageArrowDial", "ArrowDial_Left": "ArrowDial_Left", "ArrowDial_Right": "ArrowDial_Right",
        "FadeImage": "FadeImageBlack", "TankBeatImage": "TankBeatImage",
        "AllButtonCover": "SciDialLock_AllButtonCover"}}])
    tank_refs = {f"{p}{i}": f"{p}{i}" for p in ("Image_SciTankButton", "SubImage_SciTankButton") for i in range(8)}
    tank_refs |= {"EventMassage": "EventMassage", "AllButtonCover": "TankPanel_AllButtonCover"}
    tank_refs["TankPanel_CodeCells"] = [f"TankPanel_CodeCell[{k}]" for k in range(8)]
    tank = obj("TankPanelManager", controllers=[{"class": "TankPanelManager", "refs": tank_refs}])
    return fragment("The room's sound, advertising and puzzle managers (nothing drawn)",
                    [sound, ads, power, pad, dial, tank])


def scene_manager():
    return fragment("Scene switching and its fade, over everything", [
        obj("SceneManager", controllers=[{"class": "SceneMan", "refs": {"FadeImage": "SceneFadeImage"}}],
            children=[obj("SceneFadeImage", active=False, image={"color": BLACK, "blocks_taps": True})])])


def main():
    name = sys.argv[1] if len(sys.argv) > 1 else "RemoteRoom"
    out = SCENES / FRAGMENTS
    pieces = {"managers.json": managers(), "wall0.json": wall0(), "wall1.json": wall1(), "wall2.json": wall2(),
              "hud.json": hud(), "scene_manager.json": scene_manager()}
    for file, content in pieces.items():
        scene.write_json(str(out / file), content, scene.format_tree)
    room = {
        "scene": name,
        "comment": ("The remote room: the third tank room seen through the patrol robot DG-07's camera, "
                    f"reached from Stage 1's smartphone; bottom to top (written by {MADE_BY}; "
                    "change the script and run it again)"),
        "objects": [
            {"name": "Image_Background", "image": {"color": "#000000", "size": [720, 1600]}},
            scene.include(f"{FRAGMENTS}/managers.json"),
            view_canvas(),
            scene.include(f"{FRAGMENTS}/hud.json"),
            scene.include(f"{FRAGMENTS}/scene_manager.json"),
        ],
    }
    scene.write_json(str(SCENES / f"{name}.json"), room, scene.format_tree)


if __name__ == "__main__":
    main()
