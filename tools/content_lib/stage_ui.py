"""The parts of a stage scene that every stage has in the same shape: arrows and the hint and
menu buttons, the item box, the item view's backdrop and light circles, the message line,
the in-game menu with its pages, one hint page and one answer page per step, and the clear
screen. A stage's root script calls these with its own sprites, names and texts.

Objects are plain dicts in the scene file's form; `obj()` writes the keys in the order the
scene files use. Positions are design units (720x1280, origin at the centre, y up).
"""
import re

from content_lib import scene
from content_lib.scene import button  # noqa: F401  (re-exported for the stage scripts)

CLEAR = [1, 1, 1, 0]

INK = "#ece5d8"
DARK_INK = "#1b2233"
ACCENT = "#e8a45c"
PANEL = "#1d2536"
PANEL_EDGE = "#5b6478"
PAGE_PAPER = "#f4ecdc"
PAGE_INK = "#2a2118"

CANVAS = "PanelParent"
ITEMS = "ItemManager"
PUZZLES = "SolveManager"
MENU = "MenuBase"

PANEL_SIZE = (620, 980)


# ---- building blocks -------------------------------------------------------------

def obj(name, pos=None, **kw):
    o = {"name": name}
    for key in ("comment", "active"):
        if key in kw:
            o[key] = kw.pop(key)
    if pos is not None and list(pos) != [0, 0]:
        o["pos"] = [round(p, 2) for p in pos]
    for key in ("scale", "rot", "image", "text", "button", "audio", "video", "controllers", "children"):
        if key in kw:
            o[key] = kw.pop(key)
    assert not kw, kw
    return o


def image(sprite=None, color=None, size=None, blocks=False):
    im = {}
    if sprite:
        im["sprite"] = sprite
    if color is not None:
        im["color"] = color
    if size is not None:
        im["size"] = list(size)
    if blocks:
        im["blocks_taps"] = True
    return im


def text(s, size=32, color=INK, box=(600, 100), align=None, valign=None):
    """A text component, in the interface's ink unless told otherwise."""
    return scene.text(s, size, color, box, align, valign)


def include(name):
    return {"include": name}


def fragment(comment, objects):
    return {"comment": comment, "objects": objects}


def framed_panel(name, pos, size, children, active=None, edge=PANEL_EDGE, fill=PANEL, blocks=True, comment=None):
    """A plain panel: an edge colour rectangle with the fill just inside it."""
    kids = [obj(name + "_Fill", image=image(color=fill, size=[size[0] - 8, size[1] - 8]))] + children
    kw = {"image": image(color=edge, size=list(size), blocks=blocks), "children": kids}
    if active is not None:
        kw["active"] = active
    if comment:
        kw["comment"] = comment
    return obj(name, pos, **kw)


def menu_button(name, pos, label, op, arg=None, size=(460, 92), primary=False, text_size=34, target=MENU):
    return obj(name, pos,
               image={"sprite": "shell/dialog_button_yes" if primary else "shell/dialog_button_no", "size": list(size)},
               text=text(label, size=text_size, color=DARK_INK if primary else INK, box=(size[0] - 20, size[1] - 10)),
               button=button(target, op, arg))


# ---- arrows, buttons and the item box ---------------------------------------------

def arrows_and_buttons(ui, arrow_y=-390):
    """The three arrows and the hint and menu buttons; `ui` is the stage's ui sprite folder."""
    return [
        obj("ArrowRight", [300, arrow_y], image=image(ui + "/arrow_right"), button=button(CANVAS, "OnClickArrow", "Right")),
        obj("ArrowLeft", [-300, arrow_y], image=image(ui + "/arrow_left"), button=button(CANVAS, "OnClickArrow", "Left")),
        obj("ArrowBack", [0, arrow_y], active=False, image=image(ui + "/arrow_back"),
            button=button(CANVAS, "OnClickArrow", "Back")),
        obj("FieldImageHint", [190, 580], image=image(ui + "/button_hint"), button=button(MENU, "OnMenuButton", "Hint")),
        obj("FieldImageMenu", [300, 580], image=image(ui + "/button_menu"),
            button=button(MENU, "OnMenuButton", "MenuBase")),
    ]


def item_box(ui, icons, parent_name, frame_y=-612, raised_by=0, parked=(0, -2000)):
    """The box frame, the parent of every item-box icon and the selection frame. `icons` are
    the icon objects; they wait at `parked` until the item manager puts them on a slot.

    The item manager places icons and frame in their parent's coordinates; a stage that
    lifts the row by `raised_by` (Stage 2 lifts it clear of the sample banner's corner)
    gets the selection frame inside the raised parent too, so both move together."""
    select = obj("ItemSelectFrame", list(parked), image=image(ui + "/item_select_frame"))
    frame = obj("ItemBoxFrame", [0, frame_y], image=image(ui + "/itembox_frame"))
    comment = "every item-box icon; the item manager puts an icon on its slot"
    if not raised_by:
        return [frame, obj(parent_name, comment=comment, children=icons), select]
    return [frame, obj(parent_name, [0, raised_by], comment=comment + " (and the selection frame)",
                       children=icons + [select])]


def item_icon(item_id, sprite, parked_x=0, children=None):
    kw = {"children": children} if children else {}
    return obj("Image_Box_" + item_id, [parked_x, -2000], image=image(sprite),
               button=button(ITEMS, "OnClickItemBox_Item", item_id), **kw)


def item_view_backdrop(ui, view_top, view_bottom):
    """The dimmed backdrop, the tinted back colour and the three light circles of the item view.
    They go after the arrows and before the item box, so the rays dim the room and its buttons
    but pass under the box; the backdrop ends at `view_bottom`, the box's top edge, so the box
    stays usable while an item is shown large."""
    view_size = [720, view_top - view_bottom]
    view_centre = [0, (view_top + view_bottom) / 2]
    return [
        obj("ItemGetEffectBlur", view_centre, active=False,
            comment="dims the room and keeps its taps off while an item is shown large or the menu is open; "
                    "the item box above it stays usable",
            image=image(color=[0.03, 0.04, 0.07, 0.35], size=view_size, blocks=True)),
        obj("ItemGetEffectBack_Color", view_centre, active=False, image=image(ui + "/item_effect_back", size=view_size)),
        obj("ItemGetEffectCircle1", active=False, image=image(ui + "/itemget_circle1")),
        obj("ItemGetEffectCircle2", active=False, image=image(ui + "/itemget_circle2")),
        obj("ItemGetEffectCircle3", active=False, image=image(ui + "/itemget_circle3")),
    ]


def item_view_highlight(ui):
    """The glow behind a selected item's large picture; it goes with the large pictures, above the box."""
    return [obj("ItemEffectSelect", active=False, image=image(ui + "/item_effect_select"))]


def message_line(ui, pos, size, text_size=28):
    return [
        obj("ItemTextFrame", pos, active=False, image=image(ui + "/message_frame", size=size)),
        obj("ItemTextContent", pos, text=text("", size=text_size, color="#ffffff", box=(size[0] - 20, size[1] - 6))),
    ]


def item_box_cover(top=-456, bottom=-640):
    return obj("ItemBoxCover", [0, (top + bottom) / 2], active=False, comment="over the item box",
               image=image(color=CLEAR, size=[720, top - bottom], blocks=True))


# ---- the menu -------------------------------------------------------------------

def _page(name, title, kids):
    """A menu page, a child of the menu's base panel, waiting above the screen."""
    return framed_panel(name, [0, 1200], PANEL_SIZE, [
        obj(name + "_Title", [0, 420], text=text(title, size=44, color=ACCENT, box=(560, 70))),
    ] + kids)


def _sound_switch(label, y, mode, knob_x=66.9):
    return [
        obj("MenuSound_Label_" + mode, [-150, y], text=text(label, size=36, box=(240, 70), align="left")),
        obj("AudioToggle_Base_" + mode, [120, y],
            comment="green while the sound is on, red while it is off; the knob slides across",
            image={"sprite": "shell/dialog_button_yes", "size": [200, 76], "color": [0, 1, 0, 1]},
            button=button(MENU, "OnMenuSoundButton", mode),
            children=[obj("AudioToggle_Switch_" + mode, [knob_x, 0], image=image(color="#f7f3ea", size=[60, 60]))]),
    ]


def menu_objects(how_to_lines, pages_fragment, hint_explanation=None):
    """The menu panel with its album button and its pages (reset, sound, title, how to play),
    the hint panel, the frame of the hint and answer pages, and their parent `HintAnsParent`,
    whose children are the fragment `pages_fragment`."""
    base_buttons = [
        # The clue album's controller closes the menu and opens the album.
        menu_button("MenuAlbum", [0, 300], "アルバム", "OnClickAlbumFromMenu", target="ClueAlbum"),
        menu_button("Menu_Button_How2", [0, 190], "遊び方", "OnMenuButton", "How2"),
        menu_button("Menu_Button_Audio", [0, 80], "サウンド設定", "OnMenuButton", "Audio"),
        menu_button("Menu_Button_Home", [0, -30], "タイトルに戻る", "OnMenuButton", "Home"),
        menu_button("Menu_Button_Reset", [0, -140], "データをリセット", "OnMenuButton", "Reset"),
        menu_button("Menu_Button_Review", [0, -250], "レビューを書く", "OnClick_Review_Button"),
        menu_button("Menu_Button_Close", [0, -380], "閉じる", "OnMenuButton", "Close", size=(300, 92), primary=True),
    ]
    reset_page = _page("MenuPage_Reset", "データのリセット", [
        obj("MenuPage_Reset_Message", [0, 180], text=text(
            "すべての進み具合を消して、タイトルに戻ります。\nよろしいですか？", size=32, box=(540, 220))),
        menu_button("MenuPage_Reset_Yes", [0, -40], "はい（リセット）", "OnClick_LargeMenu_Button", "Reset_Yes",
                    primary=True),
        menu_button("MenuPage_Reset_No", [0, -170], "いいえ", "OnClick_LargeMenu_Button", "Reset_No"),
    ])
    audio_page = _page("MenuPage_Audio", "サウンド設定", _sound_switch("BGM", 220, "BGM")
                       + _sound_switch("効果音", 80, "Effect") + [
        obj("MenuPage_Audio_Note", [0, -60], text=text("緑：オン　　赤：オフ", size=28, box=(540, 60))),
        menu_button("MenuPage_Audio_Back", [0, -380], "戻る", "OnMenuButton", "Back", size=(300, 92)),
    ])
    home_page = _page("MenuPage_Home", "タイトルに戻る", [
        obj("MenuPage_Home_Message", [0, 180], text=text(
            "タイトル画面に戻りますか？\n進み具合は保存されています。", size=32, box=(540, 220))),
        menu_button("MenuPage_Home_Yes", [0, -40], "はい", "OnClick_LargeMenu_Button", "Home_Yes", primary=True),
        menu_button("MenuPage_Home_No", [0, -170], "いいえ", "OnClick_LargeMenu_Button", "Home_No"),
    ])
    how_page = _page("MenuPage_How2", "遊び方", [
        obj("MenuPage_How2_Text", [0, -5], text=text("\n".join("・" + line for line in how_to_lines), size=28,
                                                     box=(560, 720), align="left", valign="top")),
        menu_button("MenuPage_How2_Back", [0, -410], "戻る", "OnMenuButton", "Back", size=(300, 92)),
    ])
    base = framed_panel("MenuOBJ_Base", [-700, 115], PANEL_SIZE, [
        obj("MenuOBJ_Base_Title", [0, 420], text=text("メニュー", size=44, color=ACCENT, box=(560, 70))),
    ] + base_buttons + [reset_page, audio_page, home_page, how_page],
        comment="rests off screen to the left; its pages wait above it and slide in beside it")

    hint_panel = framed_panel("HintOBJ_Panel", [700, 115], PANEL_SIZE, [
        obj("HintOBJ_Title", [0, 420], text=text("ヒント", size=44, color=ACCENT, box=(560, 70))),
        obj("HintOBJ_Explanation", [0, 250], text=text(hint_explanation or (
            "つぎに進むためのヒントを見られます。\n"
            "広告を見るとヒントや答えが解放され、\n"
            "一度解放すれば、いつでも見直せます。"), size=28, box=(560, 230))),
        obj("HintOBJ_HintButton", [0, 50], image={"sprite": "shell/dialog_button_yes", "size": [460, 100]},
            text=text("ヒントを見る", size=36, color=DARK_INK, box=(440, 90)),
            button=button(MENU, "OnClick_LargeMenu_Button", "Hint")),
        obj("HintOBJ_AnswerButton", [0, -100], comment="tinted grey until the hint of the current step is open",
            image={"sprite": "shell/dialog_button_yes", "size": [460, 100], "color": [0.5, 0.5, 0.5, 1]},
            text=text("答えを見る", size=36, color=DARK_INK, box=(440, 90)),
            button=button(MENU, "OnClick_LargeMenu_Button", "Answer")),
        obj("HintOBJ_AnswerNote", [0, -190], text=text("答えは、ヒントを見たあとで見られます", size=26, box=(540, 50))),
        menu_button("HintOBJ_Close", [0, -380], "閉じる", "OnMenuButton", "Close", size=(300, 92), primary=True),
    ], comment="rests off screen to the right")

    frame = framed_panel("HintAnsFrame", [0, 115], (640, 1000), [
        menu_button("HintAnsFrame_Close", [0, -420], "閉じる", "OnClick_LargeMenu_Button", "CloseButton_HintAns",
                    size=(300, 92), primary=True),
    ], active=False, edge=ACCENT)
    pages = obj("HintAnsParent", [0, 115], comment="one hint page and one answer page per step",
                children=[include(pages_fragment)])
    return [base, hint_panel, frame, pages]


def menu_refs():
    """The menu controller's references to the objects of menu_objects()."""
    return {
        "MenuOBJ": ["MenuOBJ_Base", "MenuPage_Reset", "MenuPage_Audio", "MenuPage_Home", "MenuPage_How2"],
        "HintOBJ": ["HintOBJ_Panel", "HintOBJ_HintButton", "HintOBJ_AnswerButton"],
        "HintOBJ_text": ["HintOBJ_AnswerNote", "HintOBJ_Title", "HintOBJ_Explanation"],
        "AudioToggle_Switch": ["AudioToggle_Switch_BGM", "AudioToggle_Switch_Effect"],
        "AudioToggle_Base": ["AudioToggle_Base_BGM", "AudioToggle_Base_Effect"],
        "HintAnsParent": "HintAnsParent",
        "HintAnsFrame": "HintAnsFrame",
    }


def hint_pages(rows, text_size=30):
    """One hint page and one answer page per row (index, event, hint, answer), named
    "Page_Hint_<event>" and "Page_Answer_<event>", all hidden."""
    pages = []
    for index, event, hint, answer in rows:
        for kind, title, body in (("Hint", "ヒント", hint), ("Answer", "答え", answer)):
            name = "Page_%s_%s" % (kind, event)
            pages.append(obj(name, active=False, children=[
                obj(name + "_Paper", [0, 50], image=image(color=PAGE_PAPER, size=[580, 740])),
                obj(name + "_Title", [0, 380], text=text(title, size=40, color="#8a4b12", box=(540, 64))),
                obj(name + "_Step", [0, 330], text=text("ステップ %d／%d" % (index + 1, len(rows)), size=24,
                                                        color="#7a6a58", box=(540, 40))),
                obj(name + "_Text", [0, 20], text=text(body, size=text_size, color=PAGE_INK, box=(540, 560),
                                                       align="left", valign="top")),
            ]))
    return pages


# ---- reading a design sheet ---------------------------------------------------------

def read_hint_table(path, start_heading, end_heading, font_stand_ins=None):
    """Rows (index, event, hint, answer) of the table "| i | Event | hint | answer |" that
    stands between the two headings of the design sheet."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    start = next(i for i, line in enumerate(lines) if line.startswith(start_heading))
    rows = []
    for line in lines[start + 1:]:
        if line.startswith(end_heading):
            break
        m = re.match(r"^\| *(\d+) *\| *`?([A-Za-z_0-9]+)`? *\| (.+?) \| (.+?) \|$", line)
        if m:
            rows.append((int(m.group(1)), m.group(2), for_the_font(m.group(3).strip(), font_stand_ins),
                         for_the_font(m.group(4).strip(), font_stand_ins)))
    return rows


def for_the_font(s, stand_ins):
    """The design sheet's text as a page shows it: line breaks for "<br>", and the signs the
    game's font has no glyph for replaced by their stand-ins."""
    s = s.replace("<br>", "\n")
    for sign, other in (stand_ins or {}).items():
        s = s.replace(sign, other)
    return s


# ---- the clear screen ---------------------------------------------------------------

def clear_screen(art, target, next_label, next_stage_caption, title_label="タイトルへ", parent="GameClear_Parent"):
    """The clear screen's pictures and its two buttons (next stage and title), faded in by the
    controller: every picture and label starts transparent. `art` is the sprite folder of
    gameclear_bg, gameclear_gameimage, gameclear_congrat, gameclear_msg, gameclear_arrow and
    gameclear_home; `target` the object whose controller has OnClickClear_Button."""
    white0 = [1, 1, 1, 0]
    return obj(parent, active=False, children=[
        obj("GameClear", image=image(art + "/gameclear_bg", CLEAR, blocks=True)),
        obj("GameClear_GameImage", image=image(art + "/gameclear_gameimage", CLEAR)),
        obj("GameClear_Congrat", [0, 330], image=image(art + "/gameclear_congrat", CLEAR)),
        obj("GameClear_msg", [0, 90], image=image(art + "/gameclear_msg", CLEAR)),
        obj("GameClear_Arrow", [0, -180], image=image(art + "/gameclear_arrow", CLEAR),
            button=button(target, "OnClickClear_Button", "Clear_NextStage"), children=[
                obj("Arrow1", [-20, 15], text=text(next_label, size=40, color=white0, box=(320, 56))),
                obj("Arrow2", [-20, -25], text=text(next_stage_caption, size=24, color=white0, box=(320, 34))),
                obj("Arrow3", [150, 0], text=text("▶", size=44, color=white0, box=(60, 60))),
            ]),
        obj("GameClear_Home", [0, -330], image=image(art + "/gameclear_home", CLEAR),
            button=button(target, "OnClickClear_Button", "Clear_TitleBack"), children=[
                obj("Home1", text=text(title_label, size=34, color=white0, box=(280, 60))),
            ]),
    ])


# ---- shell objects every stage scene has ----------------------------------------------

def ads_manager():
    notice = obj("Before_AD_Massage", active=False, comment="shown for a moment before an interstitial",
                 image=image(color=[0.04, 0.05, 0.08, 0.92], size=[620, 150]),
                 text=text("広告のあと、ゲームを再開します", size=34, color="#ffffff", box=(580, 120)))
    return obj("GoogleAdsense", controllers=[{"class": "GoogleAds_Manager",
                                              "refs": {"Before_AD_Massage": "Before_AD_Massage"}}],
               children=[notice])


def scene_manager():
    return obj("SceneManager", controllers=[{"class": "SceneMan", "refs": {"FadeImage": "FadeImage"}}], children=[
        obj("FadeImage", active=False, image={"color": [0, 0, 0, 1], "blocks_taps": True}),
    ])


def tap_effect():
    sparks = [(0, 64), (55, 32), (55, -32), (0, -64), (-55, -32), (-55, 32)]
    return obj("TapEffect", controllers=[{"class": "TapEffect", "refs": {"tapEffect": "TapParticle"}}], children=[
        obj("TapParticle", active=False, image={"sprite": "shell/tap_ring"}, children=[
            obj("Spark%d" % i, list(p), image={"sprite": "shell/tap_spark"}) for i, p in enumerate(sparks)
        ]),
    ])


def audio_manager(controller_class, music_source, music_clip, effects, effect_clips=None, music_volume=0.3):
    """The sound manager with one audio source per name: the music, then every effect, each
    playing the clip "se/<name>" unless `effect_clips` names another."""
    effect_clips = effect_clips or {}
    sources = [obj(music_source, audio={"clip": music_clip, "volume": music_volume, "loop": True})] + [
        obj(name, audio={"clip": effect_clips.get(name, "se/" + name)}) for name in effects]
    refs = {o["name"]: o["name"] for o in sources}
    return obj("AudioManager", controllers=[{"class": controller_class, "refs": refs}], children=sources)
