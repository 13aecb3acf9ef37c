// The facility's items: the driver's two covers, the plugs and the storage controller,
// the goggle's levels and its AR view, the syringe and the liquid, the exit approach,
// the exit button and the clear screen, and putting it all back when the scene starts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/stage2_game/stage2_fixture.h"
#include "platform/log.h"
#include "shell/ads_manager.h"

namespace deguchi {
namespace {

using stage2_fixture::Saved;
using stage2_fixture::Stage2Game;
using testing::contains;
using M = ItemManager_Stage2;

// Matched for exact equality in the storage cases, so a change to the game's wording has to be
// made here too. A press that is not refused must leave the message empty.
constexpr const char* kNoResponse = "ボタンを押しても反応が無い";

// The goggle in the box at `level`, selected.
void hold_goggle(Stage2Game& game, int level) {
    // The level is written straight to the static field, so no part is in the box, nothing is
    // saved and no fitting is played. Tests that need the saved level or the goggle's looks go
    // through the fitting steps or resume_with instead.
    game.pick_up({"Goggle"});
    M::Goggle_Level = level;
    game.select("Goggle");
}

TEST(Stage2Items, TheDriverOpensBothCoversAndIsGoneAfterItsSecondUse) {
    Stage2Game game;
    game.pick_up({"Driver"});
    game.select("Driver");
    game.items().OnClickUse_Item("Driver");
    EXPECT_TRUE(game.shown("AllCover")) << "the screen is locked while the screws turn";
    // The cover goes only once the screws have turned, so the checks on hidden objects need this
    // wait; a shorter one would still find AllCover up.
    game.wait(3.2);
    EXPECT_FALSE(game.shown("Panel3_DoorBoxPanel_Base"));
    EXPECT_FALSE(game.shown("AllCover"));
    EXPECT_EQ(game.items().Use_Driver_Counter, 1);
    EXPECT_EQ(M::Use_Driver_Flg_DoorPanel, 1);
    EXPECT_EQ(game.items().item_state("Driver"), kItemSelected) << "kept for the second cover";
    EXPECT_EQ(game.store().get_int("Save_Stage2_Use_Driver_Counter", 0), 1);

    // Set directly instead of walking there through the panels. With the player counted as in the
    // hall, the second use takes off the storage controller's cover and not the door panel's.
    PanelChanger_Stage2::hallflg = 1;
    game.items().OnClickUse_Item("Driver");
    game.wait(3.2);
    EXPECT_FALSE(game.shown("PanelHall_StrageControler"));
    EXPECT_EQ(game.items().Use_Driver_Counter, 2);
    EXPECT_EQ(M::Use_Driver_Flg_Hall_Strage, 1);
    EXPECT_EQ(game.items().item_state("Driver"), kItemUsedUp);
    EXPECT_EQ(game.store().get_int("Save_Stage2_Use_Driver_Flg_Hall_Strage", 0), 1);
    // Slot 0 is not tied to one item: it holds the driver here and the goggle in the exit test,
    // each being the first thing picked up. The value 3 is the saved form of a used-up item, and 1
    // that of a held one.
    EXPECT_EQ(game.store().get_int("Save_Stage2_arrayItemFlg_0", 0), 3);

    // Empties the recorded sounds, so that the check below hears the third use alone and not the
    // two that worked.
    game.take_sounds();
    game.items().OnClickUse_Item("Driver");
    game.wait(3.2);
    EXPECT_EQ(game.items().Use_Driver_Counter, 2) << "a third use does nothing";
    EXPECT_TRUE(game.take_sounds().empty());
}

TEST(Stage2Items, TheOrangePlugWaitsForItsPart) {
    Stage2Game game;
    game.pick_up({"PlugOrange", "InPlug"});
    game.select("PlugOrange");
    game.items().OnClickUse_Item("PlugOrange");
    EXPECT_EQ(game.message(), "まだこのアイテムが使える状態ではない");
    EXPECT_EQ(game.items().item_state("PlugOrange"), kItemSelected) << "still selected";

    // The part goes in through the plug's own view.
    game.select("PlugOrange");
    // Tapping an item that is already selected leads to its own view and leaves it held, no longer
    // selected. The selection can then pass to InPlug, which is what the tap on the large plug
    // looks for.
    game.select("PlugOrange");
    game.select("InPlug");
    game.items().OnClickLargeItem("PlugOrange");
    // The part is spent at the tap itself, before its animation has run. The wait that follows is
    // for the view, which is closed before the plug is selected again.
    EXPECT_EQ(game.items().item_state("InPlug"), kItemUsedUp);
    game.wait(2.6);
    game.items().OnCloseItem();
    game.select("PlugOrange");
    game.items().OnClickUse_Item("PlugOrange");
    // State first, picture later: the plug counts as used at once, while its image in the storage
    // room fades in over the next second or so.
    EXPECT_EQ(game.items().item_state("PlugOrange"), kItemUsedUp);
    game.wait(1.3);
    EXPECT_NEAR(game.alpha("Strage1_PlugOrange"), 1, 1e-3);
}

TEST(Stage2Items, TheSyringeFlipsUntilTheLiquidIsTakenThenFillsAndInjectsOnSeparateTaps) {
    Stage2Game game;
    game.pick_up({"Gun"});
    game.select("Gun");
    game.select("Gun");
    M& items = game.items();
    // With no liquid selected, a tap on the large gun turns it over. The first tap shows TurnGun1,
    // the back, and the second TurnGun2, the front with the trigger.
    items.OnClickLargeItem("Gun");
    EXPECT_EQ(game.sprite("Image_Large_Gun"), items.TurnGun1);
    EXPECT_FALSE(game.shown("OnClickGunTrigger")) << "the back hides the trigger";
    EXPECT_EQ(game.text("ItemTextContent"), "注射液を入れる必要がある");
    // The handler is called directly although its button is hidden, so the refusal has to come
    // from the missing liquid and not from the button being out of reach.
    items.OnClickLargeItem("GunTrigger");
    EXPECT_EQ(items.item_state("Gun"), kItemHeld) << "no liquid, no injection";
    items.OnClickLargeItem("Gun");
    EXPECT_EQ(game.sprite("Image_Large_Gun"), items.TurnGun2);
    EXPECT_TRUE(game.shown("OnClickGunTrigger"));
    // A third tap leaves the back showing, so closing has something to undo. Without it the front
    // would already be up and the two checks after the close would prove nothing.
    items.OnClickLargeItem("Gun");
    items.OnCloseItem();
    EXPECT_EQ(game.sprite("Image_Large_Gun"), items.TurnGun2) << "closing the view puts it back to its front";
    EXPECT_TRUE(game.shown("OnClickGunTrigger"));

    game.pick_up({"Liquid"});
    game.select("Gun");
    game.select("Gun");
    game.select("Liquid");
    // The same call that turned the gun now fills it, because Liquid is the selected item. Filling
    // spends the liquid but must leave the gun usable for the trigger.
    items.OnClickLargeItem("Gun");
    EXPECT_EQ(items.item_state("Liquid"), kItemUsedUp);
    EXPECT_EQ(items.item_state("Gun"), kItemHeld) << "filling is not injecting";
    game.wait(1.1);
    EXPECT_NEAR(game.position("ItemLiquid").x, 143.4f, 1e-3);

    // The trigger injects now that the liquid is used up. The gun is spent straight away; the
    // closing text and the loss of its tap area come about three seconds later.
    items.OnClickLargeItem("GunTrigger");
    EXPECT_EQ(items.item_state("Gun"), kItemUsedUp);
    game.wait(3.1);
    EXPECT_EQ(game.text("ItemTextContent"), "これでナノマシンが停止したはずだ");
    EXPECT_FALSE(game.shown("OnClickItemGun"));
}

TEST(Stage2Items, TheGoggleRisesALevelWithEachPartFittedInItsView) {
    Stage2Game game;
    game.pick_up({"Goggle"});
    game.select("Goggle");
    // Writes the item's name into the text field, and the name depends on the current level: plain
    // at level 0, with a level number after it from level 1.
    game.items().ItemNameDictionary("Goggle");
    EXPECT_EQ(game.text("ItemTextContent"), "ゴーグル");
    game.select("Goggle");
    game.items().OnClickLargeItem("Goggle");
    EXPECT_EQ(game.text("ItemTextContent"), "このままでは装着できないようだ") << "without its part it only turns over";
    game.items().OnClickLargeItem("Goggle");

    game.pick_up({"Frame", "Hand", "Module"});
    struct Step {
        const char* part;
        int level;
        // Compared exactly, including the full-width space before "Lv."; an ordinary space would
        // fail.
        const char* name;
    } steps[] = {{"Frame", 1, "ゴーグル　Lv.1"}, {"Hand", 2, "ゴーグル　Lv.2"}, {"Module", 3, "ゴーグル　Lv.3"}};
    // The parts go in one after another on a single goggle, so each round starts from the level
    // the last one left. Level, save and part state are checked before the wait because they
    // change at the tap; only the looks and the name are read after it.
    for (const Step& s : steps) {
        game.select("Goggle");
        game.select("Goggle");
        game.select(s.part);
        game.items().OnClickLargeItem("Goggle");
        EXPECT_EQ(M::Goggle_Level, s.level) << s.part;
        EXPECT_EQ(game.store().get_int("Save_Stage2_Goggle_Level", 0), s.level) << s.part;
        EXPECT_EQ(game.items().item_state(s.part), kItemUsedUp) << s.part;
        game.wait(4);
        game.items().ItemNameDictionary("Goggle");
        EXPECT_EQ(game.text("ItemTextContent"), s.name);
        // Closes the view so that the next round's two taps start from the box again, as the first
        // round's did.
        game.items().OnCloseItem();
    }
    EXPECT_NEAR(game.alpha("ItemGoggle_Module_ON"), 1, 1e-3);
    // The cube was never picked up here, so taking the module must leave it at none instead of
    // marking it used up. The next test covers the case where it is in the box.
    EXPECT_EQ(game.items().item_state("Cube"), kItemNone);
}

TEST(Stage2Items, TakingTheModuleTakesTheCubeOutOfTheBox) {
    Stage2Game game;
    game.pick_up({"Cube"});
    EXPECT_FALSE(game.shown("Field2_Item_Cube"));
    game.pick_up({"Module"});
    EXPECT_EQ(game.items().item_state("Cube"), kItemUsedUp);
    // The icon is parked far below the box instead of being switched off, so its position is what
    // tells that it has gone.
    EXPECT_FLOAT_EQ(game.position("Image_Box_Cube").y, -2000);
}

TEST(Stage2Items, AGoggleUseWhileTheViewIsOpenIsIgnoredAndClosingPutsEverythingBack) {
    Stage2Game game;
    // Selected at level 1 is the least the goggle needs to open a view.
    hold_goggle(game, 1);
    game.items().OnClickUse_Goggle("WhiteBox");
    EXPECT_EQ(M::AR_UseEvent, 1);
    EXPECT_TRUE(game.shown("ItemBoxCover"));
    // ARParent rests at 2000, off the screen, and jumps to 0 when a view opens. The event's own
    // picture moves separately and takes time: WhiteBox_Parent goes from 0 to 2045 during the wait
    // below.
    EXPECT_FLOAT_EQ(game.position("ARParent").y, 0);
    game.wait(0.8);
    EXPECT_FLOAT_EQ(game.position("WhiteBox_Parent").y, 2045);

    game.items().OnClickUse_Goggle("LaboRoomHint");
    // Waits as long as a real opening would take, so a picture that started to rise by mistake
    // would be seen.
    game.wait(0.8);
    EXPECT_FLOAT_EQ(game.position("LaboRoomHint_Parent").y, 0) << "ignored while the view is open";

    game.items().OnClickARButton("Close");
    EXPECT_EQ(M::AR_UseEvent, 0);
    EXPECT_FLOAT_EQ(game.position("ARParent").y, 2000);
    // Read with no wait after the close: the picture returns to its start at once, without sliding
    // back.
    EXPECT_FLOAT_EQ(game.position("WhiteBox_Parent").y, 0);
    EXPECT_FALSE(game.shown("ItemBoxCover"));

    // Closed before its picture has risen: the picture stays down.
    game.items().OnClickUse_Goggle("LaboRoomGogglePoster");
    // Short enough that the picture has not finished rising. The close has to cancel the pending
    // rise, and the later 0.8 wait would catch one that still went ahead. The object moved by this
    // event is LaboRoomHintPoster_Parent, whose name differs from the event's.
    game.wait(0.3);
    game.items().OnClickARButton("Close");
    game.wait(0.8);
    EXPECT_FLOAT_EQ(game.position("LaboRoomHintPoster_Parent").y, 0);
}

TEST(Stage2Items, ClosingThePhotosLookLeavesNoBackArrowWaitingInTheCubesView) {
    Stage2Game game;
    hold_goggle(game, 1);
    game.items().OnClickUse_Goggle("Photo");
    game.wait(0.8);
    game.items().OnClickARButton("Close");
    EXPECT_TRUE(game.shown("ItemCloseButton"));
    EXPECT_FALSE(game.shown("Cube_Back")) << "the photo's view has no top view to go back from";

    // Puts the cube's view on its top, the one place here with a back arrow. Looking through the
    // goggle hides the arrow, and closing must bring it back, unlike after the photo.
    game.items().OnClickLargeItem("Cube_3rdTop");
    game.items().OnClickUse_Goggle("CubeTop");
    EXPECT_FALSE(game.shown("Cube_Back"));
    game.wait(0.8);
    game.items().OnClickARButton("Close");
    EXPECT_TRUE(game.shown("Cube_Back")) << "back in the cube's top view";
}

// Each refusal breaks one condition and keeps the others good: level 1 but only held, then
// selected but level 0, then selected at level 1 with an unknown event name. The last reset to
// level 1 matters, since otherwise level 0 would explain the refusal.
TEST(Stage2Items, TheGoggleOpensNothingWhenItIsNotSelectedOrNotWorking) {
    Stage2Game game;
    game.pick_up({"Goggle"});
    M::Goggle_Level = 1;
    game.items().OnClickUse_Goggle("WhiteBox");
    EXPECT_EQ(M::AR_UseEvent, 0) << "held, not selected";
    M::Goggle_Level = 0;
    game.select("Goggle");
    game.items().OnClickUse_Goggle("WhiteBox");
    EXPECT_EQ(M::AR_UseEvent, 0) << "selected at level 0";
    M::Goggle_Level = 1;
    game.items().OnClickUse_Goggle("NoSuchEvent");
    EXPECT_EQ(M::AR_UseEvent, 0) << "unknown events open nothing";
}

TEST(Stage2Items, TheExitDoorStopsThePlayerUntilTheInjection) {
    Stage2Game game;
    game.panels().OnClickObject("Hall");
    game.items().OnClickExitDoor();
    EXPECT_EQ(game.message(), "足が重くなり これ以上先へは進めない") << "goggle level 0";

    game.pick_up({"Goggle"});
    M::Goggle_Level = 1;
    // The two lines take turns, so the third tap is back at the first. The strings are exact: the
    // first ends in dots that the level 0 message lacks, and the second ends in a full-width space
    // that the map's similar message lacks.
    const char* alternating[] = {"足が重くなり これ以上先へは進めない...", "ここでゴーグルが使えるかもしれない　",
                                 "足が重くなり これ以上先へは進めない..."};
    for (const char* expected : alternating) {
        game.items().OnClickExitDoor();
        EXPECT_EQ(game.message(), expected);
    }

    game.select("Goggle");
    // The same tap that gave a message a moment ago opens a view once the goggle is selected, so
    // selection is tested before the messages.
    game.items().OnClickExitDoor();
    EXPECT_EQ(M::AR_UseEvent, 1) << "the goggle shows the nanomachines instead";
    game.wait(10);
    // rfind with position 0 returns 0 only when the text begins with the phrase, so this checks
    // the opening words and leaves the rest of the text free.
    EXPECT_EQ(game.text("ExitDoor_Massage").rfind("扉に近づくと", 0), 0u);
    game.items().OnClickARButton("Close");

    // Starts the scene again from saved states, here with only the gun in the box and used up,
    // which stands for the injection having been made. The hall has to be entered again
    // afterwards.
    game.resume_with({{"Gun", 3}});
    game.panels().OnClickObject("Hall");
    game.items().OnClickExitDoor();
    EXPECT_TRUE(game.shown("Panel_Hall_Exit_Door")) << "after the injection the door can be approached";
    EXPECT_EQ(game.canvas().y, -2000);
}

TEST(Stage2Items, TheMapTalksUntilTheGoggleIsSelected) {
    Stage2Game game;
    game.items().OnClickUse_Goggle("Map_Hint");
    EXPECT_EQ(game.message(), "このフロアの地図のようだ");
    game.pick_up({"Goggle"});
    M::Goggle_Level = 1;
    game.items().OnClickUse_Goggle("Map_Hint");
    EXPECT_EQ(game.message(), "ここでゴーグルが使えるかもしれない");
    game.select("Goggle");
    game.items().OnClickUse_Goggle("Map_Hint");
    // The hint changes its text and position in timed steps; 2.5 seconds in, it reads "3" at x
    // -121.
    game.wait(2.5);
    EXPECT_EQ(game.text("AR_MapHint_text"), "3");
    EXPECT_FLOAT_EQ(game.position("AR_MapHint").x, -121);
    game.items().OnClickARButton("Close");
    // Long enough for a further step to show if closing had left the sequence running; it would
    // put text back and move the hint off 0.
    game.wait(1.5);
    EXPECT_EQ(game.text("AR_MapHint_text"), "") << "the hint stops with the view";
    EXPECT_FLOAT_EQ(game.position("AR_MapHint").x, 0);
}

// A press has three possible outcomes, so refused and room are separate. It can be refused, select
// a room, or do neither: a plug that is held but not yet inserted gives no message and no room.
struct StorageCase {
    const char* what;
    // Saved item states, with 1 for held and 3 for used, which for a plug means put in place.
    std::vector<Saved> items;
    bool panel_solved;
    int button;
    bool refused;   // says there is no response
    int room;       // the room selected, -1 none
    // Pieces of log lines that must and must not appear. They tell apart cases that look the same
    // on screen, such as how far the checks for room 3 got.
    std::vector<std::string> logged, not_logged;
};

// Room 3 shows the rule best. With PlugOrange alone the press is refused; with InPlug as well,
// held or fitted, it logs "PLUG C" but selects nothing; with both at 3 it also logs "PLUG 2" and
// room index 2 opens. Buttons and rooms count from 0, so button 2 is room 3.
TEST(Stage2Items, TheStorageControllerSelectsOnlyRoomsItCanReach) {
    const StorageCase cases[] = {
        {"room 1 before the panel", {}, false, 0, true, -1, {}, {"PLUG A"}},
        {"room 1 after the panel", {}, true, 0, false, 0, {"PLUG A"}, {}},
        {"room 2 without the blue plug", {}, true, 1, true, -1, {}, {}},
        {"room 2 with the blue plug held", {{"PlugBlue", 1}}, true, 1, false, -1, {}, {}},
        {"room 2 with the blue plug in", {{"PlugBlue", 3}}, true, 1, false, 1, {}, {}},
        {"room 3 with one plug", {{"PlugOrange", 1}}, true, 2, true, -1, {}, {"PLUG C"}},
        {"room 3 with both held", {{"PlugOrange", 1}, {"InPlug", 1}}, true, 2, false, -1, {"PLUG C"}, {"PLUG 2"}},
        {"room 3 with the part fitted only", {{"PlugOrange", 1}, {"InPlug", 3}}, true, 2, false, -1, {"PLUG C"}, {"PLUG 2"}},
        {"room 3 with both in", {{"InPlug", 3}, {"PlugOrange", 3}}, true, 2, false, 2, {"PLUG C", "PLUG 2"}, {}},
        {"a button that does not exist", {}, true, 5, true, -1, {}, {}},
    };
    for (const StorageCase& c : cases) {
        SCOPED_TRACE(c.what);
        Stage2Game game;
        game.resume_with(c.items, {{"Save_Stage2_EventClearFlg_Hall_StragePanel_4Button", c.panel_solved ? 1 : 0}});
        // Hides all three rooms after the scene has started, so a room that is shown afterwards
        // can only have been opened by this press.
        for (int r = 0; r < 3; ++r) game.object("Strage_Parent_" + std::to_string(r)).set_active(false);
        game.take_sounds();
        // Capture begins after the scene has been restored, which keeps log lines from the
        // start-up out of the comparison.
        log::Capture log;
        game.items().OnClick_Button_Storage_Controll(c.button);
        // The click is heard on every press, refused ones and the nonexistent button 5 included,
        // and nothing else is played.
        EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_Kacha"});
        EXPECT_EQ(game.message(), c.refused ? kNoResponse : "");
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(game.shown("Strage_Parent_" + std::to_string(r)), r == c.room) << "room " << r;
            if (r == c.room) {
                EXPECT_EQ(game.color("Strage_Panel_Door_" + std::to_string(r)).r, 0) << "its lamp is green";
            }
        }
        for (const std::string& line : c.logged) EXPECT_TRUE(log.contains(line)) << line;
        for (const std::string& line : c.not_logged) EXPECT_FALSE(log.contains(line)) << line;
    }
}

TEST(Stage2Items, SwitchingRoomsTurnsTheOtherReachableLampsWhite) {
    Stage2Game game;
    // The solved panel makes room 1 reachable and the inserted blue plug room 2, so both lamps can
    // take either colour.
    game.resume_with({{"PlugBlue", 3}}, {{"Save_Stage2_EventClearFlg_Hall_StragePanel_4Button", 1}});
    game.items().OnClick_Button_Storage_Controll(0);
    game.items().OnClick_Button_Storage_Controll(1);
    // White has red and green both at 1, while a green lamp has red at 0, so the red channel is
    // what separates the two.
    EXPECT_EQ(game.color("Strage_Panel_Controll_0").g, 1);
    EXPECT_EQ(game.color("Strage_Panel_Controll_0").r, 1) << "room 1's lamp back to white";
    EXPECT_EQ(game.color("Strage_Panel_Controll_1").r, 0) << "room 2's lamp green";
    EXPECT_FALSE(game.shown("Strage_Parent_0"));
    EXPECT_TRUE(game.shown("Strage_Parent_1"));
}

TEST(Stage2Items, TheExitButtonBelowLevelThreeOnlyShowsTheError) {
    for (int level : {1, 2}) {
        Stage2Game game;
        hold_goggle(game, level);
        game.take_sounds();
        game.items().OnClickElevatorButton();
        game.wait(0.3);
        EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_Answer_NG"}) << level;
        // The error panel has slid up by now. The sound, the panel and an unchanged clear flag
        // together show that the button answered without ending the stage.
        EXPECT_FLOAT_EQ(game.position("Img_ExitDoorPanelErrorMsg").y, 2145) << level;
        EXPECT_EQ(M::Stage2_ClearFlg, 0) << level;
        EXPECT_EQ(game.items().item_state("Goggle"), kItemSelected) << level;
    }
}

TEST(Stage2Items, TheExitButtonAtLevelThreeClearsTheStageAndPlaysTheWayOut) {
    Stage2Game game;
    hold_goggle(game, 3);
    game.panels().OnClickObject("Hall");
    game.panels().OnClickObject("ExitDoor");
    // Follows the player's route: hall, exit door, then the goggle's view of the door panel, where
    // the button is pressed. The view is still open at that moment, and the ending has to close it
    // by itself.
    game.items().OnClickUse_Goggle("ExitDoorPanel");
    game.items().OnClickElevatorButton();
    EXPECT_EQ(M::Stage2_ClearFlg, 1);
    EXPECT_EQ(game.store().get_int("Save_Stage2_ClearFlg", 0), 1);
    EXPECT_EQ(game.items().item_state("Goggle"), kItemUsedUp);
    // Memory and save part ways here: the goggle is used up in the running game, but its slot
    // still holds 1, the held state.
    EXPECT_EQ(game.store().get_int("Save_Stage2_arrayItemFlg_0", 0), 1) << "the goggle's end is not saved";
    EXPECT_FALSE(game.shown("ItemParent"));
    EXPECT_TRUE(game.shown("AllCover"));

    // Stops while the ending is between the opened doors and the movie. Music, view and door
    // positions are read here, before the clear screen takes over.
    game.wait(5.9);
    EXPECT_EQ(game.sounds().music_fade_outs, 1);
    EXPECT_EQ(M::AR_UseEvent, 0);
    EXPECT_NEAR(game.position("ExitDoor_Right").x, 517, 1e-3);
    EXPECT_NEAR(game.object("ExitDoor_Elevator").local_scale().x, 3, 1e-3);

    // The fixture's movie has no frames: it ends as soon as it starts.
    game.wait(1.4);
    EXPECT_FALSE(game.object("Mov_Elevator").video()->is_playing());
    EXPECT_TRUE(game.shown("GameClearParent"));
    EXPECT_FALSE(game.shown("AllCover"));
    // The clear picture fades in to 0.6, not to full opacity.
    game.wait(3);
    EXPECT_NEAR(game.alpha("GameClear_GameImage"), 0.6f, 1e-3);
}

TEST(Stage2Items, TheClearScreenGoesToTheTitleOrStageThreeThroughTheInterstitial) {
    for (const char* button : {"Clear_TitleBack", "Clear_NextStage"}) {
        Stage2Game game("fill");
        // An ASSERT, so the test stops here if no interstitial is ready; the checks below depend
        // on the route that goes through one.
        ASSERT_EQ(GoogleAds_Manager::OnLoad_No_Interstitial_ad, 1) << "the interstitial has loaded";
        game.items().OnClickClear_Button(button);
        game.wait(1.1);
        // The mode string carries the destination across the interstitial, and the button name is
        // not passed on unchanged: Clear_NextStage becomes "NextStage3".
        EXPECT_EQ(GoogleAds_Manager::OnSet_Interstitial_Mode,
                  std::string(button) == "Clear_TitleBack" ? "TitleBack" : "NextStage3");
        EXPECT_TRUE(game.shown("AllCover"));
    }
}

// Expected opacities after a relaunch. The light and the box icon are lit from level 1, the hand
// from level 2 and the module at level 3.
struct GoggleLooks {
    int level;
    std::vector<Saved> items;
    float light_on, hand_on, module_on, icon_lit;
};

TEST(Stage2Items, ARelaunchPutsTheGogglesLooksBackWithoutASound) {
    const GoggleLooks cases[] = {
        {0, {{"Goggle", 1}}, 0, 0, 0, 0},
        {1, {{"Goggle", 1}, {"Frame", 3}}, 1, 0, 0, 1},
        {2, {{"Goggle", 1}, {"Frame", 3}, {"Hand", 3}}, 1, 1, 0, 1},
        {3, {{"Goggle", 1}, {"Frame", 3}, {"Hand", 3}, {"Module", 3}}, 1, 1, 1, 1},
    };
    for (const GoggleLooks& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Stage2Game game;
        // The level is saved under its own key, apart from the parts' states, so each case
        // supplies both and keeps them in step: the level equals the number of parts at 3.
        game.resume_with(c.items, {{"Save_Stage2_Goggle_Level", c.level}});
        game.wait(1.1);
        EXPECT_EQ(M::Goggle_Level, c.level);
        EXPECT_NEAR(game.alpha("ItemGoggle_Light_ON"), c.light_on, 1e-3);
        EXPECT_NEAR(game.alpha("ItemGoggle_Hand_ON"), c.hand_on, 1e-3);
        EXPECT_NEAR(game.alpha("ItemGoggle_Module_ON"), c.module_on, 1e-3);
        EXPECT_NEAR(game.alpha("ItemBoxIcon_Goggle_RightOn"), c.icon_lit, 1e-3);
        // The unlit light sits at x -54 once the hand is fitted; below level 2 its position is not
        // checked.
        if (c.level >= 2) {
            EXPECT_NEAR(game.position("ItemGoggle_Light_OFF").x, -54, 1e-3);
        }
        // The looks are restored without replaying the fitting, so nothing may have sounded since
        // the scene started.
        EXPECT_TRUE(game.sounds().played.empty());
        for (const Saved& s : c.items) EXPECT_FALSE(game.shown(std::string("Field_Item_") + s.id)) << s.id;
        EXPECT_FLOAT_EQ(game.position("Image_Box_Goggle").y, -612);
    }
}

TEST(Stage2Items, ARelaunchPutsUsedItemsBackInPlace) {
    Stage2Game game;
    // The flag is static and can outlive a scene, so a stale 1 would make the goggle ignore every
    // use. The start of the scene has to clear it.
    M::AR_UseEvent = 1;  // left with the view open
    game.resume_with({{"Driver", 3}, {"Card", 3}, {"PlugBlue", 3}, {"Key", 3}, {"Liquid", 3}, {"Cube", 1}},
                     {{"Save_Stage2_Use_Driver_Counter", 2}});
    EXPECT_EQ(M::AR_UseEvent, 0) << "the scene starts with the view closed";
    EXPECT_EQ(game.items().Use_Driver_Counter, 2);
    EXPECT_FALSE(game.shown("Panel3_DoorBoxPanel_Base"));
    EXPECT_FALSE(game.shown("PanelHall_StrageControler"));
    EXPECT_NEAR(game.alpha("LaboRoom_GreenLamp"), 1, 1e-3);
    EXPECT_TRUE(game.shown("OnClickLaboDoorOpen"));
    EXPECT_NEAR(game.alpha("Strage1_PlugBlue"), 1, 1e-3);
    EXPECT_FALSE(game.shown("Cube_2ndBox"));
    EXPECT_TRUE(game.shown("OnClick_ItemModule"));
    // The same resting place the liquid reaches after filling the gun in the syringe test, here
    // set by the restore.
    EXPECT_NEAR(game.position("ItemLiquid").x, 143.4f, 1e-3);
    EXPECT_FALSE(game.shown("Field2_Item_Cube"));
}

TEST(Stage2Items, TheLaboDoorNeedsTheCardUsedOnItsReader) {
    Stage2Game game;
    // Called with no card in the box, as when the reader is tapped empty-handed: it explains what
    // is needed and unlocks nothing, so the door below stays shut.
    game.items().OnClickUse_Item("Card");
    EXPECT_EQ(game.message(), "キーカードが必要なようだ");
    game.items().OnClickLaboRoomDoor("Open");
    EXPECT_EQ(game.message(), "扉は固く閉ざされている");

    game.pick_up({"Card"});
    game.select("Card");
    game.items().OnClickUse_Item("Card");
    // The button that opens the door appears only after the reader has reacted, so the door is
    // tried after this wait.
    game.wait(1.1);
    EXPECT_TRUE(game.shown("OnClickLaboDoorOpen"));
    game.items().OnClickLaboRoomDoor("Open");
    game.wait(0.5);
    EXPECT_EQ(PanelChanger_Stage2::LaboRoomflg, 1);
    // Entering the room shifts the whole canvas sideways; the flag and the position must agree.
    EXPECT_EQ(game.canvas().x, -8640);
}

}  // namespace
}  // namespace deguchi
