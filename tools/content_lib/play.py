"""Writing the harness scripts that play a stage the way a player does.

A Script collects the lines of one script (see the README's "Automation scripts" for the
commands). A Play is a Script written in one of three modes from the same play order:

  walkthrough  the play-through, with the saved keys checked along the way
  relaunch     the same play with the game killed and launched again at chosen points
  screenshots  the same play with a screenshot wherever the play asks for one

so a stage's generator writes its play once, as a function of a Play, and lets
write_scripts() (or main()) turn it into the committed scripts or check that they are
up to date:

    from content_lib import play

    class Stage2Play(play.Play):
        def __init__(self, mode):
            super().__init__(mode, "Save_Stage2_", ITEM_NAMES, after_relaunch=[...])

    def walk(p): ...
    play.main(ROOT, {"walkthrough": "tests/walkthrough/stage2.script", ...},
              lambda mode: walk(Stage2Play(mode)), "tools/scene_stage2/play_scripts.py")
"""
import argparse
import os
import sys

MODES = ("walkthrough", "relaunch", "screenshots")


class Script:
    """The lines of one harness script."""

    def __init__(self):
        self.lines = []

    def add(self, *lines):
        self.lines.extend(lines)

    def header(self, lines):
        """Comment lines at the top of the script, without a blank line before them."""
        self.add(*["# " + line if line else "#" for line in lines])

    def comment(self, text):
        """A blank line, then the text as comment lines."""
        self.add("")
        for line in text.split("\n"):
            self.add("# " + line)

    def section(self, title):
        """A blank line and a marked comment that a reader can search for ("# --- relaunch ...")."""
        self.add("", "# --- " + title)

    def wait(self, seconds):
        self.add("wait %g" % seconds)

    def tap(self, name, wait=0.3):
        self.add("tap " + name, "wait %g" % wait)

    def reach(self, name):
        self.add("reach " + name)

    def look(self, spot, wait=0.5):
        """Walks to a spot as a player would and taps it."""
        self.add("reach " + spot, "tap " + spot, "wait %g" % wait)

    def call(self, target, op, arg=None, wait=None):
        self.add("call " + " ".join(str(x) for x in (target, op, arg) if x is not None))
        if wait is not None:
            self.wait(wait)

    def expect(self, name, prop, *value):
        self.add(" ".join(["expect", name, prop] + [str(v) for v in value]))

    def expect_store(self, key, value):
        """`value` "(missing)" expects the key not to be saved at all."""
        self.add("expect-store %s %s" % (key, value))

    def expect_scene(self, name):
        self.add("expect-scene " + name)

    def relaunch(self):
        self.add("relaunch")

    def screenshot(self, file):
        self.add("screenshot " + file)

    def wheels(self, prefix, answer, form="%s_Button%d", wait=0.2):
        """Turns a lock's wheels to `answer`: wheel i is tapped once per unit of digit i."""
        for i, value in enumerate(answer):
            for _ in range(int(value)):
                self.tap(form % (prefix, i), wait)

    def script(self):
        return "\n".join(self.lines) + "\n"


class Play(Script):
    """A play order written in one of MODES, with the item box's steps and the saved keys
    of one stage ("Save_Stage1_"). `item_names` maps an item to the name the item view
    shows when it is picked up; `after_relaunch` are the lines that follow a relaunch up to
    the moment the stage can be played again."""

    def __init__(self, mode, save_prefix, item_names=None, after_relaunch=()):
        super().__init__()
        if mode not in MODES:
            raise ValueError("unknown play mode %r" % mode)
        self.mode = mode
        self.save = save_prefix
        self.item_names = dict(item_names or {})
        self.after_relaunch = list(after_relaunch)

    @property
    def relaunching(self):
        return self.mode == "relaunch"

    @property
    def shooting(self):
        return self.mode == "screenshots"

    # ---- the item box ----
    def pick(self, item, entry, reach=True):
        """Takes an item lying in the room: its item view shows its name, closing it puts the
        item into box entry `entry`."""
        if reach:
            self.reach("Field_Item_" + item)
        self.add("tap Field_Item_" + item, "wait 1", "expect ItemTextContent text " + self.item_names[item])
        self.shot("item_" + item)
        self.add("tap ItemCloseButton", "wait 0.3")
        self.expect_store("%sarrayItem_%d" % (self.save, entry), item)
        self.expect_store("%sarrayItemFlg_%d" % (self.save, entry), 1)

    def select(self, item):
        self.tap("Image_Box_" + item, 0.2)

    def view(self, item):
        """Shows an item large: one tap selects it, a second tap opens its item view."""
        self.tap("Image_Box_" + item, 0.2)
        self.tap("Image_Box_" + item, 0.5)

    def page(self):
        self.tap("Button_ItemBoxTurn", 0.5)

    def use(self, item, spot=None, wait=3):
        spot = spot or "OnClickUse_Item_" + item
        self.reach(spot)
        self.select(item)
        self.tap(spot, wait)

    def used(self, *entries):
        for entry in entries:
            self.expect_store("%sarrayItemFlg_%d" % (self.save, entry), 3)

    def solved(self, puzzle):
        self.expect_store("%sEventClearFlg_%s" % (self.save, puzzle), 1)

    # ---- what only one of the modes does ----
    def relaunch(self, what="", *checks):
        """Relaunch mode only: kills and launches the game, waits until the stage is back,
        then adds `checks` (lines) that the saved state came back."""
        if not self.relaunching:
            return
        self.section("relaunch " + what)
        super().relaunch()
        self.add(*self.after_relaunch)
        self.add(*checks)

    def shot(self, name):
        if self.shooting:
            self.screenshot("%s.png" % name)

    def wide_shot(self, opener, name):
        """Screenshots only: the wall a close-up belongs to, seen from where `opener` can be
        tapped, so a change made in the close-up is looked at from afar too (the next step
        walks back where it needs to)."""
        if self.shooting:
            self.reach(opener)
            self.shot(name)

    # ---- the in-game menu ----
    def menu_round(self):
        """Screenshots only: the menu, its how-to-play page and the hint panel, each
        photographed, then closed again."""
        if not self.shooting:
            return
        self.tap("FieldImageMenu", 0.8)
        self.shot("menu")
        self.tap("Menu_Button_How2", 0.8)
        self.shot("menu_how_to_play")
        self.tap("MenuPage_How2_Back", 0.8)
        self.tap("Menu_Button_Close", 0.8)
        self.tap("FieldImageHint", 0.8)
        self.shot("hint_panel")
        self.tap("HintOBJ_Close", 0.8)

    def rewarded_page(self, kind, event, shot=None):
        """Opens the next step's "Hint" or "Answer" page through its rewarded advertisement,
        checks it is `event`'s, photographs it as `shot` (screenshots mode) and closes it."""
        self.tap("FieldImageHint", 0.8)
        self.tap("HintOBJ_%sButton" % kind, 0.5)
        self.add("wait 3.2")
        self.tap("AdCloseButton", 1)
        self.expect("Page_%s_%s" % (kind, event), "visible", "true")
        if shot:
            self.shot(shot)
        self.tap("HintAnsFrame_Close", 0.8)

    def visit(self, spot, name, wait=0.5):
        """Screenshots mode only: opens a close-up and takes its picture."""
        if self.shooting:
            self.look(spot, wait)
            self.shot(name)


def stale_scripts(root, outputs, build):
    """The paths (relative to `root`) of `outputs` {mode: path} whose committed script is
    not what build(mode) writes now; a missing script counts as stale."""
    stale = []
    for mode, path in outputs.items():
        try:
            with open(os.path.join(root, path), encoding="utf-8") as f:
                if f.read() == build(mode).script():
                    continue
        except OSError:
            pass
        stale.append(path)
    return stale


def write_scripts(root, outputs, build):
    """Writes build(mode) to each of `outputs` {mode: path relative to root}."""
    for mode, path in outputs.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(build(mode).script())


def main(root, outputs, build, made_by, description=None, argv=None):
    """The command line of a stage's script generator: writes the scripts, or with --check
    exits 1 naming those that are out of date. `build(mode)` returns the finished Script."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--check", action="store_true", help="only check that the scripts are up to date")
    args = parser.parse_args(argv)
    if not args.check:
        write_scripts(root, outputs, build)
        return 0
    stale = stale_scripts(root, outputs, build)
    if stale:
        print("out of date (run %s): %s" % (made_by, ", ".join(stale)), file=sys.stderr)
        return 1
    return 0
