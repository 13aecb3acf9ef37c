// The island's items: what each spot says, the coin that serves twice, the beacon, the
// boat and the harpoon that each take one tap, the scope's view of the far rock before
// and after it is mounted, the wood box that goes with the battery, the boat's start
// button, the box's two pages, putting the island back together after a relaunch, and
// the ending whose title button leaves nothing saved.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/stage3_island/stage3_fixture.h"
#include "shell/ads_manager.h"

namespace deguchi {
namespace {

using stage3_fixture::Saved;
using stage3_fixture::Stage3Game;
using stage3_fixture::count;

// Zooms in list order, one step per name, so a list has to run from the outer close-up to the
// inner one.
void go_to(Stage3Game& game, const std::vector<std::string>& close_ups) {
    for (const std::string& name : close_ups) game.zoom(name);
}
// The ladder's close-up is four steps deep. The coin test walks this list before it presses
// Boat_Coin.
const std::vector<std::string> kBoatLadder = {"Panel1_Sanbashi", "Panel1_Sanbashi_1", "Panel1_Boat",
                                              "Panel1_Boat_Hashigo"};
const std::vector<std::string> kLeftDoor = {"Panel2_Center", "Panel2_DoorLeft"};

// Item states, as these tests use them: 0 not found, 1 in the box, 2 in the box and selected, 3
// spent. A held item here is in the box but not selected, so tapping its spot must leave it at 1
// and a missing one at 0.
TEST(Stage3Items, ASpotSaysWhatItNeedsAndChangesNothing) {
    const struct {
        const char* id;
        bool held;
        const char* message;  // "": the spot says nothing
    } cases[] = {
        {"Bulb", false, "何かをはめるくぼみがある"},      {"GreenJewel", true, "何かをはめるくぼみがある"},
        {"Scope", false, "遠くてよく見えない"},            {"Scope", true, "遠くてよく見えない"},
        {"Stone", true, "石をぶつけたら落とせるだろうか"}, {"BoxKey", false, "鍵穴がある"},
        {"BoxKey", true, ""},                              {"Coin", false, ""},
    };
    // A new game for each row keeps one row's message or item from showing up in the next.
    for (const auto& c : cases) {
        Stage3Game game;
        if (c.held) game.resume_with({{c.id, 1}});
        game.use(c.id);
        // The message is compared even when it is empty, so a spot that should stay silent fails
        // if it says anything.
        EXPECT_EQ(game.line(), c.message) << c.id << (c.held ? " held" : " missing");
        EXPECT_EQ(game.state(c.id), c.held ? 1 : 0) << c.id;
    }
}

// The boat key is found but not yet used (state 1, not 3), and that is what holds the fuel and the
// card back. The refused item stays selected at 2, and input is not locked because no sequence
// starts.
TEST(Stage3Items, FuelAndMapCardWaitForTheBoatKey) {
    for (const char* id : {"FuleCan", "GPSCard"}) {
        Stage3Game game;
        game.resume_with({{id, 1}, {"BoatKey", 1}});
        game.select(id);
        game.use(id);
        EXPECT_EQ(game.line(), "まだ他にやることがある") << id;
        EXPECT_EQ(game.state(id), 2) << id;
        EXPECT_FALSE(game.locked()) << id;
    }
}

// ---- The coin ----

TEST(Stage3Items, TheCoinServesTwiceAndARestartInBetweenLeavesOneUse) {
    // The coin has two spots, the ladder's screws and the left door's panel. Use_Coin_Counter
    // tells how many are done: after the first the coin stays in the box, after the second it goes
    // to 3.
    Stage3Game game;
    game.resume_with({{"Coin", 1}});
    go_to(game, kBoatLadder);
    game.select("Coin");
    game.press("Boat_Coin");
    EXPECT_TRUE(game.locked());
    // The spot's flag is in the store while the screws are still turning, before the wait, so a
    // quit during the sequence does not lose the use.
    EXPECT_EQ(game.store().get_int("Save_Stage3_Panel1_Boat_Hashigo_coin_Flg"), 1);
    game.wait(2.0);
    EXPECT_FALSE(game.locked());
    EXPECT_EQ(game.items().Use_Coin_Counter, 1);
    EXPECT_EQ(game.state("Coin"), 2);  // still in the box, still selected
    EXPECT_EQ(game.alpha("Hashigo_Tomegu"), 0);
    EXPECT_TRUE(game.active("ObjOnClick_Item_get_Hashigo"));

    // The ladder's screws are out: the coin is not spent on it again.
    game.take_sounds();
    // The coin is still selected, so this tap would start the screws again if the spot did not
    // check that it is done. The sounds were drained first, so a single Effect_DriverRot would
    // give it away.
    game.press("Boat_Coin");
    game.wait(2.0);
    EXPECT_EQ(game.items().Use_Coin_Counter, 1);
    EXPECT_EQ(game.state("Coin"), 2);
    EXPECT_EQ(count(game.take_sounds(), "Effect_DriverRot"), 0);

    // The reload has to bring back both halves of the first use: the counter at 1, so that the
    // next use is the last, and the ladder without its screws and ready to take.
    game.reload();
    EXPECT_EQ(game.items().Use_Coin_Counter, 1);
    EXPECT_EQ(game.alpha("Hashigo_Neji1"), 0);
    EXPECT_TRUE(game.active("ObjOnClick_Item_get_Hashigo"));
    go_to(game, kLeftDoor);
    game.select("Coin");
    game.use("Coin");
    // This is the second use, so the counter goes from 1 to 2 and the coin is spent. State, save
    // and icon are checked before the wait because they change with the tap, not at the end of the
    // sequence.
    EXPECT_EQ(game.state("Coin"), 3);
    EXPECT_EQ(game.store().get_int("Save_Stage3_arrayItemFlg_0"), 3);
    // A spent item's icon is parked at y -2000, out of the box.
    EXPECT_EQ(game.position("Image_Box_Coin").y, -2000);
    // The panel comes off during the sequence, so its absence, the counter's 2 and the released
    // lock are checked after it has run.
    game.wait(3.1);
    EXPECT_FALSE(game.active("Panel2_DoorLeft_Panel"));
    EXPECT_EQ(game.items().Use_Coin_Counter, 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game.alpha("Panel0_Neji_" + std::to_string(i)), 0) << i;
    EXPECT_FALSE(game.locked());
}

// One use is already behind the coin, so a wrongly accepted use here would be the last one and
// would take the coin out of the box.
TEST(Stage3Items, TheCoinAwayFromBothSpotsIsNotSpent) {
    Stage3Game game;
    game.resume_with({{"Coin", 1}}, {{"Save_Stage3_Panel2_DoorLeft_coin_Flg", 1}});
    // The save holds the door's flag and no counter, yet the counter reads 1: it is worked out
    // from the spots' flags when the scene starts.
    EXPECT_EQ(game.items().Use_Coin_Counter, 1);
    game.select("Coin");
    game.use("Coin");  // no spot is up
    EXPECT_EQ(game.state("Coin"), 2);
    EXPECT_FALSE(game.locked());
}

// ---- One tap each ----

TEST(Stage3Items, ASecondTapOnTheBeaconTheBoatOrTheTriggerIsIgnored) {
    // One row per control that must work once. prepare brings the control within reach, run_for
    // outlasts the sequence it starts, and check looks at the end state after all three taps.
    struct Case {
        const char* what;
        std::vector<Saved> items;
        std::vector<std::pair<std::string, int>> ints;
        std::function<void(Stage3Game&)> prepare;
        const char* control;
        const char* sound;  // played once by the accepted tap's sequence
        double run_for;
        std::function<void(Stage3Game&)> check;
    };
    const Case cases[] = {
        {"the beacon's red button with the battery in",
         {{"Battery", 3}, {"Beacon", 1}},
         {},
         [](Stage3Game& g) { g.open_view("Beacon"); },
         "Beacon_RedButton",
         "Effect_Boat",
         12,
         [](Stage3Game& g) {
             // The beacon is spent, the boat lies at the pier with its tap area on, and the
             // arrival movie has been put away again.
             EXPECT_EQ(g.state("Beacon"), 3);
             EXPECT_TRUE(g.active("OnCLickBoat_Obj"));
             EXPECT_TRUE(g.active("PanelBoat_2"));
             EXPECT_FALSE(g.active("MovieCome_Boat"));
         }},
        {"the boat's start button",
         {{"BoatKey", 3}, {"FuleCan", 3}, {"GPSCard", 3}},
         {},
         [](Stage3Game&) {},
         "Boat_StartButton",
         "Effect_Goal",
         22,
         [](Stage3Game& g) {
             // The ending sets both the static and the saved flag. The static is what running code
             // reads, the saved one is what a relaunch finds.
             EXPECT_EQ(ItemManager_Stage3::Stage3_ClearFlg, 1);
             EXPECT_EQ(g.store().get_int("Save_Stage3_ClearFlg"), 1);
             // The fades are counted from the start of the game, so a second run of the ending
             // would make either of them 2.
             EXPECT_EQ(g.sounds().fade_outs, 1);
             EXPECT_EQ(g.sounds().fade_ins, 1);
             EXPECT_TRUE(g.active("OnClick_GameHome"));
             EXPECT_NEAR(g.alpha("GameClear_Home"), 1, 0.01);
         }},
        {"the harpoon's trigger",
         {{"Harpoon", 2}, {"Scope", 3}, {"Arrow", 3}},
         {{"Save_Stage3_Harpoon_Scope", 1}},
         [](Stage3Game& g) {
             // The trigger is part of the scope's view, so the harpoon has to be in hand and the
             // view open before it can be pressed.
             g.select("Harpoon");
             g.press("OntheLockScope");
         },
         "HarpoonTrigger",
         "Effect_Gun",
         4,
         [](Stage3Game& g) {
             // The shot spends the harpoon, brings the box ashore and closes the scope's view,
             // which gives the wall's arrow back.
             EXPECT_EQ(g.state("Harpoon"), 3);
             EXPECT_TRUE(g.active("Img_FieldLastBox"));
             EXPECT_FALSE(g.active("Rock_Onthe_Sea"));
             EXPECT_TRUE(g.shown("ArrowRight"));
         }},
    };
    for (const Case& c : cases) {
        Stage3Game game;
        game.resume_with(c.items, c.ints);
        c.prepare(game);
        // Empties the sound list, so that what prepare played is not counted with the taps.
        game.take_sounds();
        game.press(c.control);
        // Three taps in all: the first is accepted, the second falls 0.1 seconds into its sequence
        // and the third comes after its end. One sound in total means that both later taps were
        // ignored.
        game.wait(0.1);
        game.press(c.control);
        game.wait(c.run_for);
        game.press(c.control);
        EXPECT_EQ(count(game.take_sounds(), c.sound), 1) << c.what;
        c.check(game);
    }
}

// The whole sound list is compared, so the click must be the one sound played. beacon_SingleClick
// is still 0 after three seconds: a press without power does not use up the beacon's one tap.
TEST(Stage3Items, TheRedButtonWithoutABatteryOnlyClicks) {
    Stage3Game game;
    game.resume_with({{"Beacon", 1}});
    game.open_view("Beacon");
    game.take_sounds();
    game.press("Beacon_RedButton");
    EXPECT_EQ(game.line(), "ボタンを押しても反応は無い");
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_Kacha"});
    game.wait(3);
    EXPECT_EQ(game.items().beacon_SingleClick, 0);
    EXPECT_EQ(game.state("Beacon"), 1);
}

// The same control does two things. The first press, with nothing selected, opens the lid and says
// what is missing; the second, with the battery selected, puts it in.
TEST(Stage3Items, TheBatteryGoesIntoTheBeaconThroughItsLid) {
    Stage3Game game;
    game.resume_with({{"Beacon", 1}, {"Battery", 1}});
    game.open_view("Beacon");
    game.press("Beacon_Battery");
    EXPECT_EQ(game.line(), "電池が入っていない");
    EXPECT_EQ(game.alpha("Image_Large_Beacon_Futa_Oppen"), 1);
    game.select("Battery");
    game.press("Beacon_Battery");
    // The battery counts as spent at once, while the beacon takes about four more seconds to turn
    // over and light its lamp.
    EXPECT_EQ(game.state("Battery"), 3);
    game.wait(4.3);
    EXPECT_EQ(game.items().ItemBeacon_cnt, 1);  // turned over to its back
    EXPECT_TRUE(game.active("Image_Large_Beacon_Ura"));
    EXPECT_NEAR(game.alpha("Image_Large_Beacon_RedLamp"), 1, 0.01);
    // The cover that blocks input during the sequence must be gone at the end, or the lit beacon
    // could not be pressed.
    EXPECT_FALSE(game.active("AllCover"));
}

// ---- The scope and the harpoon ----

TEST(Stage3Items, TheFarRockSeenThroughTheScopeBeforeAndAfterItIsMounted) {
    // The far rock shows when what is selected can see it: the scope with its eyepiece in
    // (ScopePart 3), or the harpoon with that scope mounted. The sight needs the mount, and the
    // trigger needs the arrow loaded (3) as well; an arrow in the box (1) is not enough.
    struct Case {
        const char* what;
        std::vector<Saved> items;
        bool mounted;
        const char* selected;  // "" none
        bool rock;
        bool sight;
        bool trigger;
        const char* message;
    };
    const Case cases[] = {
        {"nothing found", {}, false, "", false, false, false, "遠くてよく見えない"},
        {"the scope without its eyepiece", {{"Scope", 1}}, false, "Scope", false, false, false, "遠くてよく見えない"},
        {"the eyepiece found, not fitted", {{"Scope", 1}, {"ScopePart", 1}}, false, "Scope", false, false, false, ""},
        {"the assembled scope", {{"Scope", 1}, {"ScopePart", 3}}, false, "Scope", true, false, false, ""},
        {"the assembled scope, the harpoon in the box",
         {{"Scope", 1}, {"ScopePart", 3}, {"Harpoon", 1}}, false, "Scope", true, false, false, ""},
        {"the harpoon with the scope, no arrow",
         {{"Scope", 3}, {"ScopePart", 3}, {"Harpoon", 1}}, true, "Harpoon", true, true, false, "狙いが定められるようになった"},
        {"the harpoon with the scope, the arrow in the box",
         {{"Scope", 3}, {"ScopePart", 3}, {"Harpoon", 1}, {"Arrow", 1}}, true, "Harpoon", true, true, false,
         "狙いが定められるようになった"},
        {"the harpoon loaded", {{"Scope", 3}, {"ScopePart", 3}, {"Harpoon", 1}, {"Arrow", 3}}, true, "Harpoon", true, true,
         true, ""},
        {"the loaded harpoon left in the box",
         {{"Scope", 3}, {"ScopePart", 3}, {"Harpoon", 1}, {"Arrow", 3}}, true, "", false, false, false, "遠くてよく見えない"},
    };
    for (const Case& c : cases) {
        Stage3Game game;
        // The mount is saved under a key of its own, apart from the item states, so a row has to
        // set both to describe a harpoon with its scope.
        std::vector<std::pair<std::string, int>> ints;
        if (c.mounted) ints.push_back({"Save_Stage3_Harpoon_Scope", 1});
        game.resume_with(c.items, ints);
        // An empty name starts with the terminating zero, so such a row selects nothing. That is
        // how the loaded harpoon left in the box sees no more than the bare eye.
        if (*c.selected) game.select(c.selected);
        game.press("OntheLockScope");
        EXPECT_EQ(game.active("Rock_Onthe_Sea"), c.rock) << c.what;
        EXPECT_EQ(game.alpha("ScopeSite"), c.sight ? 1 : 0) << c.what;
        EXPECT_EQ(game.active("Harpoon_TriggerParent"), c.trigger) << c.what;
        EXPECT_EQ(game.line(), c.message) << c.what;
        // The wall's arrow is hidden exactly while the scope's view is open, so the player cannot
        // turn to another wall from inside it.
        EXPECT_EQ(game.shown("ArrowRight"), !c.rock) << c.what;
        if (c.rock) {
            game.press("ScopeClose");
            EXPECT_FALSE(game.active("Rock_Onthe_Sea")) << c.what;
            EXPECT_TRUE(game.shown("ArrowRight")) << c.what;
        }
    }
}

// The parts go together in a fixed order: eyepiece into scope, scope onto harpoon, arrow into
// harpoon. Each step is first met with what it lacks or follows from the one before.
TEST(Stage3Items, TheScopeMountsOnTheHarpoonOnlyOnceItsEyepieceIsIn) {
    Stage3Game game;
    game.resume_with({{"Harpoon", 1}, {"Scope", 1}, {"ScopePart", 1}, {"Arrow", 1}});
    game.open_view("Harpoon");
    EXPECT_NEAR(game.position("Image_Large_Harpoon").x, -43.5, 0.01);
    game.select("Scope");
    game.press("Harpoon");
    // Refused: the scope stays selected at 2 instead of being spent, and the mount flag stays 0.
    EXPECT_EQ(game.state("Scope"), 2);
    EXPECT_EQ(game.items().Harpoon_Scope, 0);

    // The harpoon's large picture is closed before the scope's is opened, as the eyepiece goes in
    // on the scope's own picture.
    game.item("OnCloseItem");
    game.open_view("Scope");
    game.select("ScopePart");
    game.press("Scope");
    EXPECT_EQ(game.state("ScopePart"), 3);
    game.wait(1);
    EXPECT_EQ(game.sprite("Image_Large_Scope_Omote"), "stage3_fixture/face2");
    EXPECT_EQ(game.line(), "単眼鏡が使えるようになった");

    game.item("OnCloseItem");
    game.open_view("Harpoon");
    game.select("Scope");
    game.press("Harpoon");
    // The scope's state and the saved mount change together with the press. If one were saved
    // without the other, a relaunch could find a spent scope and a bare harpoon.
    EXPECT_EQ(game.state("Scope"), 3);
    EXPECT_EQ(game.store().get_int("Save_Stage3_Harpoon_Scope"), 1);
    EXPECT_EQ(game.alpha("Harpoon_Attach_Scope"), 1);
    game.wait(1);
    // The scope was spent on the mount, so nothing is selected now, and the tap on the picture
    // asks for the next part instead of fitting one.
    game.press("Harpoon");
    EXPECT_EQ(game.line(), "使うには矢が必要だ");
    game.select("Arrow");
    game.press("Harpoon");
    EXPECT_EQ(game.state("Arrow"), 3);
    game.wait(1);
    game.press("Harpoon");
    EXPECT_EQ(game.line(), "岩の上の箱を引き寄せられるかもしれない");
}

// ---- The box ----

TEST(Stage3Items, TakingTheBatteryTakesTheWoodBoxAlongAlsoAfterARestart) {
    // The two picks fill slots 0 and 1. Slots lie 119 apart from x -295, so the battery belongs at
    // -295 + 119 = -176 and does not move up when the wood box leaves.
    Stage3Game game;
    game.pick("WoodBox");
    game.pick("Battery");
    EXPECT_EQ(game.state("WoodBox"), 3);
    EXPECT_EQ(game.position("Image_Box_WoodBox").y, -2000);
    EXPECT_EQ(game.position("Image_Box_Battery").x, -176);  // the wood box's slot stays free

    // A save from before the two went together.
    Stage3Game older;
    // Both items are saved as held, and loading alone must settle it: the wood box goes to 3, its
    // icon is parked and its saved slot name is emptied.
    older.resume_with({{"WoodBox", 1}, {"Battery", 1}});
    EXPECT_EQ(older.state("WoodBox"), 3);
    EXPECT_EQ(older.store().get_string("Save_Stage3_arrayItemBox_0"), "");
    EXPECT_EQ(older.position("Image_Box_WoodBox").y, -2000);
}

// The boat key is in for each row, so fuel and map are what decides. Lit means three things
// together: the tap area is on, the picture is visible and its scale is 1.1 instead of 1.
TEST(Stage3Items, TheStartButtonIsLitAtOnceOnlyWhenFuelAndMapAreBothIn) {
    const struct {
        std::vector<Saved> items;
        bool lit;
    } cases[] = {
        {{{"BoatKey", 3}, {"GPSCard", 3}}, false},
        {{{"BoatKey", 3}, {"FuleCan", 3}}, false},
        {{{"BoatKey", 3}, {"FuleCan", 3}, {"GPSCard", 3}}, true},
    };
    for (const auto& c : cases) {
        Stage3Game game;
        game.resume_with(c.items);
        // A fifth of a second is far shorter than the lighting sequence, so a button lit by now
        // was put there by the scene's start.
        game.wait(0.2);
        EXPECT_EQ(game.active("OnClick_Boat_StartButton"), c.lit) << c.items.size();
        EXPECT_EQ(game.alpha("Boat_StartButton"), c.lit ? 1 : 0) << c.items.size();
        EXPECT_NEAR(game.object("Boat_StartButton").local_scale().x, c.lit ? 1.1 : 1, 1e-4);
    }
}

// Here the last missing part goes in during play, so the button comes on through a locked sequence
// of about three and a half seconds instead of at once.
TEST(Stage3Items, TheMapCardAfterTheFuelLightsTheStartButton) {
    Stage3Game game;
    game.resume_with({{"BoatKey", 3}, {"FuleCan", 3}, {"GPSCard", 1}});
    game.select("GPSCard");
    game.use("GPSCard");
    EXPECT_TRUE(game.locked());
    // Drained after the card is used, so the count covers the sequence alone.
    game.take_sounds();
    game.wait(3.6);
    EXPECT_FALSE(game.locked());
    EXPECT_TRUE(game.active("OnClick_Boat_StartButton"));
    EXPECT_TRUE(game.active("Text_Massage2_Green"));
    EXPECT_FALSE(game.active("Text_Massage2_Red"));
    EXPECT_EQ(count(game.take_sounds(), "Effect_LightUp"), 1);
}

// Each page holds five slots. The first five items fill slots 0 to 4 on page 0, and the sixth
// lands in slot 5, the first of page 1, so the box turns there.
TEST(Stage3Items, TheBoxTurnsToThePageOfTheSlotAnItemLandsIn) {
    Stage3Game game;
    for (const char* id : {"Stone", "Bulb", "GreenJewel", "ScopePart", "Hashigo"}) game.pick(id);
    EXPECT_EQ(game.items().Button_ItemBoxTurn_Flg, 0);
    game.pick("BoatKey");  // slot 5
    EXPECT_EQ(game.items().Button_ItemBoxTurn_Flg, 1);
    EXPECT_FALSE(game.active("Image_Box_Stone"));
    EXPECT_TRUE(game.active("Image_Box_BoatKey"));
    // Slot 5 has the same x as slot 0. The two pages lie over each other, which is why the icons
    // of the page not shown must be inactive.
    EXPECT_EQ(game.position("Image_Box_BoatKey").x, -295);
    EXPECT_TRUE(game.active("Button_ItemBoxTurn"));

    game.select("Stone");
    game.use("Stone");  // the palm tree: slot 0 comes free
    // The coin takes the lowest free slot, 0, and not the next one after the boat key, so the box
    // has to turn back to page 0 to show it.
    game.pick("Coin");
    EXPECT_EQ(game.items().Button_ItemBoxTurn_Flg, 0);
    EXPECT_TRUE(game.active("Image_Box_Coin"));
    EXPECT_FALSE(game.active("Image_Box_BoatKey"));
}

// ---- Scene start ----

TEST(Stage3Items, ARelaunchPutsTheIslandBackAsTheItemsLeftIt) {
    // The process id in the name keeps test runs at the same time apart, and removing the folder
    // first clears what an earlier run with the same id may have left.
    const auto dir = std::filesystem::temp_directory_path() / ("deguchi-stage3-items-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Stage3Game::Options options;
    options.data_dir = dir;
    {
        // The inner block ends the first game before the second opens the same folder, so the
        // second knows only what was saved.
        Stage3Game game(options);
        game.press("Stone");  // the stone of wall 0 slides aside: the beacon lies under it
        EXPECT_TRUE(game.active("Field_Item_Beacon"));
        game.pick("Beacon");
        game.pick("Stone");
        game.pick("Bulb");
        game.pick("BoatKey");
        game.select("Stone");
        game.use("Stone");
        // Each wait lets the use before it play to its end before the next item is selected.
        game.wait(2.1);
        game.select("Bulb");
        game.use("Bulb");
        game.select("BoatKey");
        game.use("BoatKey");
        game.wait(3.1);
        game.store().set_int("Save_Stage3_ClearFlg", 0);
    }
    // The flag is static and outlives the game object, so it is checked between the two games.
    EXPECT_EQ(ItemManager_Stage3::Stage3_ClearFlg, 0);
    {
        Stage3Game game(options);
        EXPECT_EQ(game.state("Beacon"), 1);
        EXPECT_EQ(game.state("Stone"), 3);
        // From here on the checks are for the end positions of the sequences played in the first
        // game: the fallen nut, the stone's place, the bulb in its pipe and the key turned by 180
        // degrees. The second game must set them directly.
        EXPECT_TRUE(game.active("Ground_Yashinomi"));
        EXPECT_NEAR(game.position("Yashi_HoldStone").x, 430, 0.01);
        EXPECT_NEAR(game.position("Yashi_FallenYashinomi").y, -598, 0.01);
        EXPECT_TRUE(game.active("Panel2_Pipe_Bulb"));
        EXPECT_EQ(game.alpha("Boat_Key"), 1);
        EXPECT_EQ(game.object("Boat_Key").local_rotation().z, 180);
        EXPECT_EQ(game.object("Boat_Panel_3").local_scale().x, 1);
        // The beacon was picked first, so it has slot 0 and x -295 in the box, and its copy in the
        // field must not come back beside it.
        EXPECT_FALSE(game.active("Field_Item_Beacon"));
        EXPECT_TRUE(game.active("Image_Box_Beacon"));
        EXPECT_EQ(game.position("Image_Box_Beacon").x, -295);
        // The stone stays aside and shows the beacon no more.
        EXPECT_FALSE(game.active("OnClick_Panel0_StoneObject"));
        game.press("Stone");
        EXPECT_FALSE(game.active("Field_Item_Beacon"));
    }
    std::filesystem::remove_all(dir);
}

// ---- The ending ----

TEST(Stage3Items, TheEndingsTitleButtonLeavesNothingSavedAndTheTitleOffersNoContinue) {
    // The save carries flags of the opening and both earlier stages and an item of stage 2, so an
    // empty store proves that everything is wiped and not just the island's keys.
    Stage3Game game;
    game.resume_with({{"BoatKey", 3}, {"FuleCan", 3}, {"GPSCard", 3}},
                     {{"Save_Opening_ClearFlg", 1}, {"Save_Stage1_ClearFlg", 1}, {"Save_Stage2_ClearFlg", 1}});
    game.store().set_string("Save_Stage2_arrayItem_0", "Goggle");
    game.press("Boat_StartButton");
    game.wait(22);
    ASSERT_TRUE(game.active("OnClick_GameHome"));
    game.take_sounds();
    game.item("OnClickClear_Button", std::string("Clear_TitleBack"));
    // The store is empty as soon as the call returns, before the scene changes, so the title finds
    // nothing to continue.
    EXPECT_TRUE(game.store().entries().empty());
    game.wait(0.2);
    EXPECT_EQ(game.engine().active_scene_name(), "TitleScene");
    game.wait(4);
    EXPECT_FALSE(game.object("Image_Continue").active_self());
    EXPECT_TRUE(game.object("Image_NewGame").active_self());
}

TEST(Stage3Items, WithAnInterstitialReadyTheTitleButtonShowsItOverAnEmptyStore) {
    Stage3Game::Options options;
    options.ads_mode = "fill";
    Stage3Game game(options);
    game.resume_with({{"Coin", 1}}, {{"Save_Opening_ClearFlg", 1}});
    // Steps by single frames until the ad reports that it is loaded, for 300 frames or five
    // seconds at most. The assert after it stops the test if the ad did not come.
    for (int i = 0; i < 300 && GoogleAds_Manager::OnLoad_No_Interstitial_ad == 0; ++i) game.wait(1.0 / 60);
    ASSERT_EQ(GoogleAds_Manager::OnLoad_No_Interstitial_ad, 1);
    game.item("OnClickClear_Button", std::string("Clear_TitleBack"));
    // The save is wiped before the ad is shown, so closing the app over the ad leaves nothing
    // behind either. Input stays locked meanwhile.
    EXPECT_TRUE(game.store().entries().empty());
    EXPECT_TRUE(game.locked());
    // The two waits lie on either side of the one-second pause: nothing is requested at 0.9
    // seconds, and at 1.1 the ad has been asked for.
    game.wait(0.9);
    EXPECT_EQ(GoogleAds_Manager::OnSet_Interstitial_Mode, "");  // a second's pause first
    game.wait(0.2);
    EXPECT_EQ(GoogleAds_Manager::OnSet_Interstitial_Mode, "TitleBack");
    game.wait(1.5);
    // find comes first so that shown is not asked about an object that does not exist yet.
    ASSERT_TRUE(game.scene().find("AdInterstitial") && game.shown("AdInterstitial"));
    EXPECT_EQ(game.engine().active_scene_name(), "Stage3");  // until the player closes it
    game.tap("AdCloseButton");
    game.wait(0.1);
    EXPECT_EQ(game.engine().active_scene_name(), "TitleScene");
    // Leaving the island must not write the old progress back into the wiped store.
    EXPECT_FALSE(game.store().has_key("Save_Opening_ClearFlg"));
    game.wait(4);
    EXPECT_FALSE(game.object("Image_Continue").active_self());
}

// The wipe belongs to Clear_TitleBack. Another button name sent to the same handler must leave
// slot 0 holding the coin and stay in the scene.
TEST(Stage3Items, AnyOtherEndingButtonKeepsTheSave) {
    Stage3Game game;
    game.resume_with({{"Coin", 1}});
    game.item("OnClickClear_Button", std::string("Clear_NextStage"));
    game.wait(1);
    EXPECT_EQ(game.store().get_string("Save_Stage3_arrayItem_0"), "Coin");
    EXPECT_EQ(game.engine().active_scene_name(), "Stage3");
}

}  // namespace
}  // namespace deguchi
