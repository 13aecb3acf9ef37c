"""The clue album's objects, the same in every play scene: the camera and album buttons, and
the album itself (the controller object "ClueAlbum" with its shutter sound, the flash, the
grid of thumbnails, the large picture, the confirm dialog, the pinned picture and the
notice line). The controller finds every part by its name, so the names are fixed.

A scene calls `buttons()` where its hint and menu buttons are (the camera must draw and be
tapped like them) and `album()` above everything in the stage but below the screen fade,
with its own album name, the objects a picture leaves out, its lock views and the places
the pin can stand. Positions are design units (720x1280, origin at the centre, y up).
"""
from content_lib import album_art
from content_lib.scene import button
from content_lib.stage_ui import ACCENT, DARK_INK, INK, PANEL_EDGE, framed_panel, image, obj, text

ALBUM = "ClueAlbum"
SHUTTER = "se/Effect_Shutter"
# The tap effect's template (stage_ui.tap_effect); each tap shows a copy of it by that name.
TAP_RING = "TapParticle"
SCREEN = [720, 1280]

# Where the buttons stand beside the stage's hint (190, 580) and menu (300, 580) buttons.
CAMERA_POS = (80, 580)
ALBUM_POS = (-20, 580)
CAMERA_SIZE = (100, 100)
ALBUM_SIZE = (78, 78)

# Where the pin can stand: the four corners of the view, as far out as the pin (308x592)
# stays whole on the screen, clear of the item box below and of the top band (y above 520)
# with the hint, menu, camera and album buttons, which it must never hide. A scene starts
# where its locks' buttons are least covered: most locks sit low or in the middle of their
# view, and the pin below them leaves them clearer; the remote room's panels and the
# island's boxes are clearer with the pin above.
PIN_TOP_Y = 520 - album_art.PIN_FRAME[1] // 2
PIN_BELOW_FIRST = [[-190, -240], [190, -240], [190, PIN_TOP_Y], [-190, PIN_TOP_Y]]
PIN_ABOVE_FIRST = [[190, PIN_TOP_Y], [-190, PIN_TOP_Y], [-190, -240], [190, -240]]
PIN_PLACES = PIN_BELOW_FIRST

# The grid: three columns of four rows, in the order the pictures were taken.
GRID_X = (-205, 0, 205)
GRID_Y = (372, 122, -128, -378)
SLOTS = 12

# The large picture: the screen's shape at 0.825, above the two buttons.
LARGE_SIZE = (594, 1056)
LARGE_POS = (0, 50)
LARGE_BUTTONS_Y = -540

# Every object of the album, by name: never drawn into a picture.
OWN_OBJECTS = ["AlbumCameraButton", "AlbumOpenButton", ALBUM, "AlbumFlash", "AlbumPanel", "AlbumLarge",
               "AlbumConfirm", "AlbumPin", "AlbumNotice"]


def thumb_name(position):
    return "AlbumThumb_%02d" % position


def album_button(name, pos, label, op, arg=None, size=(300, 80), primary=False, text_size=32):
    """A dialog button of the album, in the menu's look."""
    return obj(name, pos,
               image={"sprite": "shell/dialog_button_yes" if primary else "shell/dialog_button_no", "size": list(size)},
               text=text(label, size=text_size, color=DARK_INK if primary else INK, box=(size[0] - 20, size[1] - 10)),
               button=button(ALBUM, op, arg))


def buttons(ui, camera_pos=CAMERA_POS, album_pos=ALBUM_POS, tint=None, camera_size=CAMERA_SIZE,
            album_size=ALBUM_SIZE):
    """The camera and album buttons; `ui` is the folder of the stage's button_camera and
    button_album pictures. With `tint` (the remote room's HUD), each has a child drawing the
    icon "<sprite>_sub" in that colour over its plate."""
    def one(name, pos, kind, size, op):
        sprite = "%s/button_%s" % (ui, kind)
        kw = {"children": [obj(name + "_sub", image={"sprite": sprite + "_sub", "color": tint, "size": list(size)})]} \
            if tint else {}
        return obj(name, pos, image=image(sprite, size=list(size)), button=button(ALBUM, op), **kw)
    return [one("AlbumCameraButton", camera_pos, "camera", camera_size, "OnClickCamera"),
            one("AlbumOpenButton", album_pos, "album", album_size, "OnClickAlbum")]


def _cover(name, color, kids, comment):
    return obj(name, active=False, comment=comment, image=image(color=color, size=SCREEN, blocks=True), children=kids)


def _grid():
    title = obj("AlbumTitle", [0, 580], text=text("アルバム", size=34, color=ACCENT, box=(640, 52)))
    count = obj("AlbumCount", [0, 536], text=text("0 / 12", size=24, box=(300, 36)))
    empty = obj("AlbumEmptyText", [0, 122], text=text("写真はまだありません", size=32, box=(560, 60)))
    thumbs = []
    for position in range(1, SLOTS + 1):
        row, column = divmod(position - 1, 3)
        name = thumb_name(position)
        thumbs.append(obj(name, [GRID_X[column], GRID_Y[row]], active=False,
                          image=image(album_art.SHELL + "thumb_frame", size=list(album_art.THUMB_FRAME)),
                          button=button(ALBUM, "OnClickThumb", position),
                          children=[obj(name + "_Picture", image=image(size=list(album_art.THUMB_PICTURE)))]))
    frame = framed_panel("AlbumPanel_Frame", [0, 8], (680, 1236), [], blocks=False)
    close = album_button("AlbumClose", [0, -560], "閉じる", "OnClickAlbumClose", primary=True)
    return _cover("AlbumPanel", [0.02, 0.03, 0.05, 0.85], [frame, title, count, empty] + thumbs + [close],
                  "the grid of pictures, in the order they were taken; over the whole screen")


def _large():
    w, h = LARGE_SIZE
    x, y = LARGE_POS
    quarters = [obj("AlbumLargeQuarter_%d" % q, [x + (w / 4 if q % 2 == 0 else -w / 4), y + (h / 4 if q <= 2 else -h / 4)],
                    button=button(ALBUM, "OnClickQuarter", q, [w / 2, h / 2])) for q in range(1, 5)]
    return _cover("AlbumLarge", [0.01, 0.01, 0.02, 0.95], [
        obj("AlbumLarge_Frame", list(LARGE_POS), image=image(color=PANEL_EDGE, size=[w + 8, h + 8])),
        obj("AlbumLargePicture", list(LARGE_POS), comment="zoomed by scaling and moving it",
            image=image(size=list(LARGE_SIZE))),
        *quarters,
        obj("AlbumLargeZoomOut", list(LARGE_POS), active=False, comment="over the picture while it is zoomed",
            button=button(ALBUM, "OnClickZoomOut", None, list(LARGE_SIZE))),
        album_button("AlbumLargeBack", [-150, LARGE_BUTTONS_Y], "もどる", "OnClickLargeBack", size=(260, 80)),
        album_button("AlbumLargeDelete", [150, LARGE_BUTTONS_Y], "削除", "OnClickDelete", size=(260, 80)),
    ], "one picture large; a tap on a quarter zooms into it")


def _confirm():
    dialog = framed_panel("AlbumConfirm_Dialog", [0, 0], (580, 340), [
        obj("AlbumConfirmText", [0, 60], text=text("この写真を削除しますか？", size=32, box=(520, 100))),
        album_button("AlbumConfirmYes", [-130, -90], "はい", "OnClickConfirm", "YES", size=(220, 84), primary=True),
        album_button("AlbumConfirmNo", [130, -90], "いいえ", "OnClickConfirm", "NO", size=(220, 84)),
    ], edge=ACCENT, blocks=False)
    return _cover("AlbumConfirm", [0, 0, 0, 0.55], [dialog], "asks before a picture is deleted or replaced")


def _pin(place):
    w, h = album_art.PIN_BUTTON
    return obj("AlbumPin", list(place), active=False, comment="a picture beside a lock; it takes taps only on itself",
               image=image(album_art.SHELL + "pin_frame", size=list(album_art.PIN_FRAME), blocks=True), children=[
        obj("AlbumPinPicture", [0, album_art.PIN_PICTURE_Y], image=image(size=list(album_art.PIN_PICTURE))),
        obj("AlbumPinMove", [-60, album_art.PIN_BAR_Y], image=image(album_art.SHELL + "pin_move", size=[w, h]),
            button=button(ALBUM, "OnClickPinMove")),
        obj("AlbumPinClose", [60, album_art.PIN_BAR_Y], image=image(album_art.SHELL + "pin_close", size=[w, h]),
            button=button(ALBUM, "OnClickPinClose")),
    ])


def album(name, left_out, lock_views, pin_places=None, covered_by=()):
    """The controller object with its shutter sound and every panel of the album as its
    children (bottom to top: pin, flash, grid, large picture, confirm dialog, notice).
    `covered_by`: panels that hide the camera and album buttons while on the screen."""
    pin_places = [list(p) for p in (pin_places or PIN_PLACES)]
    params = {"album": name, "left_out": list(left_out), "lock_views": list(lock_views), "pin_places": pin_places}
    if covered_by:
        params["covered_by"] = list(covered_by)
    return obj(ALBUM, comment="the clue album: keeps pictures of the view and shows them; above the stage, "
                              "below the screen fade",
               audio={"clip": SHUTTER}, controllers=[{"class": "ClueAlbum", "params": params}], children=[
        _pin(pin_places[0]),
        obj("AlbumFlash", active=False, comment="the flash after a shot",
            image=image(color=[1, 1, 1, 0], size=SCREEN)),
        _grid(),
        _large(),
        _confirm(),
        obj("AlbumNotice", [0, 470], active=False, image=image(color=[0.03, 0.04, 0.07, 0.85], size=[440, 64]),
            text=text("写真を撮りました", size=28, color="#ffffff", box=(420, 56))),
    ])


def left_out(*groups):
    """The names a picture leaves out: the album's own objects, the tap rings (copies of the
    tap effect's template, made at the top of the scene at each tap) and the scene's groups,
    each once."""
    names = []
    for name in OWN_OBJECTS + [TAP_RING] + [n for g in groups for n in g]:
        if name not in names:
            names.append(name)
    return names


# What every stage scene leaves out of a picture: arrows, the hint, menu, camera and album
# buttons, the item box with its icons, the message line, the tap ring, the sample banner
# (made at run time) and the screen fade.
STAGE_LEFT_OUT = ["ArrowRight", "ArrowLeft", "ArrowBack", "FieldImageHint", "FieldImageMenu", "ItemBoxFrame",
                  "ItemSelectFrame", "ItemTextFrame", "ItemTextContent", "ItemCloseButton", "TapEffect", "AdBanner",
                  "fade_Object"]
# The menu's and the hint's panels: they stop short of the top band, so the camera and album
# buttons stand aside while one is on the screen; and the cover that locks the screen while a
# sequence plays (the stage's title, a cut-in), under which no button takes a tap.
STAGE_COVERED_BY = ["MenuOBJ_Base", "MenuPage_Reset", "MenuPage_Audio", "MenuPage_Home", "MenuPage_How2",
                    "HintOBJ_Panel", "HintAnsFrame", "AllCover"]
# Objects made at run time: a scene file does not hold them.
RUN_TIME_OBJECTS = {"AdBanner", TAP_RING}
