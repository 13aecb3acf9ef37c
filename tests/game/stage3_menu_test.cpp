// The island's hint table as the menu plays it, from the beacon under the stone to the
// boat's start button, and the menu's reset, which leaves the island to start afresh.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fixtures/stage3_island/stage3_fixture.h"
#include "platform/log.h"

namespace deguchi {
namespace {

using stage3_fixture::Saved;
using stage3_fixture::Stage3Game;

// Hint_Ans_BreakPoint works out HintAns_Return_Num from the current progress, so it has to run
// before the number is used to look up the step's name. The name is empty once the boat has
// started.
std::string current_step(Stage3Game& game) {
    game.menu().Hint_Ans_BreakPoint();
    return game.menu().arrayHintEvent_at(game.menu().HintAns_Return_Num);
}

// What counts as done differs by step. For the beacon, being found (1) is enough, the eyepiece
// must be fitted (3), and the beacon comes up again as UseBeacon, which needs it spent.
TEST(Stage3Hints, TheHintIsForTheFirstStepInTableOrderThatIsNotDone) {
    const std::vector<Saved> first_four = {{"Beacon", 1}, {"WoodBox", 3}, {"Stone", 3}, {"Scope", 1}};
    // Takes its lists by value, so the shorter list stays as it was and can be built upon again.
    auto with = [](std::vector<Saved> items, std::vector<Saved> more) {
        items.insert(items.end(), more.begin(), more.end());
        return items;
    };
    const std::vector<Saved> up_to_jewel = with(first_four, {{"ScopePart", 3}, {"Bulb", 3}, {"GreenJewel", 3}});
    const std::vector<Saved> up_to_arrow =
        with(up_to_jewel, {{"Battery", 3}, {"BoatKey", 3}, {"Coin", 3}, {"Harpoon", 1}, {"Hashigo", 3},
                           {"FuleCan", 1}, {"Arrow", 3}});
    const std::vector<Saved> all = with(up_to_arrow, {{"BoxKey", 3}, {"GPSCard", 3}});
    // Changes the first entry by position, so each list passed in must begin with the beacon, as
    // first_four does.
    auto used_beacon = [](std::vector<Saved> items) {
        items[0].state = 3;
        return items;
    };
    // Looks the harpoon up by name, because it stands in the middle of the list.
    auto shot = [](std::vector<Saved> items) {
        for (Saved& s : items)
            if (std::string(s.id) == "Harpoon") s.state = 3;
        return items;
    };
    // The opened box is no item. Its progress is an event flag, which is why it goes into a row's
    // ints.
    const std::pair<std::string, int> box_open{"Save_Stage3_Event_Clearflg_HarpoonLastBox", 1};
    struct Case {
        const char* what;
        std::vector<Saved> items;
        std::vector<std::pair<std::string, int>> ints;
        std::string step;
    };
    // The rows climb the table. With stone and coin in hand the answer is still Beacon, since the
    // first gap decides and not the latest find. A spent harpoon alone gives OpenBox, and with the
    // box's flag added it gives BoxKey.
    const Case cases[] = {
        {"a fresh island", {}, {}, "Beacon"},
        {"the beacon found", {{"Beacon", 1}}, {}, "WoodBox"},
        {"later items first", {{"Stone", 1}, {"Coin", 1}}, {}, "Beacon"},
        {"the first four found", first_four, {}, "UseScopePart"},
        {"the eyepiece in the box but not fitted", with(first_four, {{"ScopePart", 1}}), {}, "UseScopePart"},
        {"the eyepiece fitted", with(first_four, {{"ScopePart", 3}}), {}, "Bulb"},
        {"the battery in, the boat not come", with(up_to_jewel, {{"Battery", 3}}), {}, "UseBeacon"},
        {"the boat come", used_beacon(with(up_to_jewel, {{"Battery", 3}})), {}, "BoatKey"},
        {"the harpoon loaded, not shot", used_beacon(up_to_arrow), {}, "UseHarpoon"},
        {"the box ashore, still shut", shot(used_beacon(up_to_arrow)), {}, "OpenBox"},
        {"the box open", shot(used_beacon(up_to_arrow)), {box_open}, "BoxKey"},
        {"everything in but the start", shot(used_beacon(all)), {box_open}, "ActiveBoat"},
        {"the boat started", shot(used_beacon(all)), {box_open, {"Save_Stage3_ClearFlg", 1}}, ""},
    };
    for (const Case& c : cases) {
        Stage3Game game;
        game.resume_with(c.items, c.ints);
        EXPECT_EQ(current_step(game), c.step) << c.what;
    }
}

TEST(Stage3Hints, TheLastBoxsStepIsDoneTheMomentItsLockOpens) {
    Stage3Game game;
    game.resume_with({{"Beacon", 3}, {"WoodBox", 3}, {"Stone", 3}, {"Scope", 3}, {"ScopePart", 3}, {"Bulb", 3},
                      {"GreenJewel", 3}, {"BoatKey", 3}, {"Coin", 3}, {"Harpoon", 3}, {"Hashigo", 3}, {"FuleCan", 1},
                      {"Arrow", 3}});
    // Makes sure that the closed box is the step at hand, so the change at the end can come from
    // the lock alone.
    ASSERT_EQ(current_step(game), "OpenBox");
    game.zoom("Panel3_LastBox");
    game.zoom("Panel3_LastBoxPanel");
    const char* modes[] = {"Gage_Upper", "Gage_Lower", "Button_Left", "Button_Right"};
    // Each digit is an index into modes: 0123321 presses upper, lower, left, right, right, left,
    // lower. The pause gives each press time to play out before the next.
    for (char symbol : std::string("0123321")) {
        game.call("SolveManager", "OnClick_Button_LastBox", std::string(modes[symbol - '0']));
        game.wait(0.35);
    }
    // Nothing is picked up and the scene is not reloaded after the last press, so the step must
    // follow the lock's flag as it changes during play.
    EXPECT_EQ(current_step(game), "BoxKey");
}

// The saved hint and answer flags mark the start button's pages as already seen. That makes the
// menu open the frame directly, so the same tap opening nothing later is a real difference.
TEST(Stage3Hints, OnceTheBoatHasStartedTheHintButtonsOpenNothing) {
    Stage3Game game;
    game.resume_with({{"Beacon", 3}, {"WoodBox", 3}, {"Stone", 3}, {"Scope", 3}, {"ScopePart", 3}, {"Bulb", 3},
                      {"GreenJewel", 3}, {"BoatKey", 3}, {"Coin", 3}, {"Harpoon", 3}, {"Hashigo", 3}, {"FuleCan", 3},
                      {"Arrow", 3}, {"BoxKey", 3}, {"GPSCard", 3}},
                     {{"Save_Stage3_Event_Clearflg_HarpoonLastBox", 1},
                      {"Save_Stage3_arrayHintEvent_Flg_18", 1},
                      {"Save_Stage3_arrayAnswerEvent_Flg_18", 1}});
    ASSERT_EQ(current_step(game), "ActiveBoat");
    game.call("MenuBase", "OnClick_LargeMenu_Button", std::string("Hint"));
    EXPECT_TRUE(game.active("HintAnsFrame"));  // the start button's page, seen before
    game.call("MenuBase", "OnClick_LargeMenu_Button", std::string("CloseButton_HintAns"));

    // There is no wait after the tap: the hints must be closed from the moment the boat starts,
    // not from the end of the ending.
    game.press("Boat_StartButton");
    game.take_sounds();
    // Begins to listen after the start button, so the log line found below comes from the menu
    // buttons.
    log::Capture log;
    for (const char* button : {"Hint", "Answer"}) {
        game.call("MenuBase", "OnClick_LargeMenu_Button", std::string(button));
        EXPECT_FALSE(game.active("HintAnsFrame")) << button;
        EXPECT_FALSE(game.active("Page_Hint_ActiveBoat")) << button;
        EXPECT_FALSE(game.active("Page_Answer_ActiveBoat")) << button;
    }
    // Each button still answers with its one selection sound, so the tap is noticed although no
    // page opens.
    EXPECT_EQ(game.take_sounds(), (std::vector<std::string>{"Effect_ItemSel", "Effect_ItemSel"}));
    EXPECT_TRUE(log.contains("OnClick_LargeMenu_Button: Hint"));
}

// The statics outlive the scene, so emptying the store is not enough for a reset. The test needs
// them set first, which the assert confirms for the clear flag.
TEST(Stage3Hints, TheMenusResetLeavesTheIslandToStartAfresh) {
    Stage3Game game;
    game.resume_with({{"BoatKey", 3}, {"FuleCan", 3}, {"GPSCard", 3}, {"Coin", 1}},
                     {{"Save_Stage3_Event_Clearflg_Stone", 1}, {"Save_Stage3_ClearFlg", 1}, {"Save_Opening_ClearFlg", 1}});
    ASSERT_EQ(ItemManager_Stage3::Stage3_ClearFlg, 1);
    // The reset takes three presses: open the menu, choose the reset, confirm it. The store is
    // empty as soon as the confirmation returns.
    game.call("MenuBase", "OnMenuButton", std::string("MenuBase"));
    game.call("MenuBase", "OnMenuButton", std::string("Reset"));
    game.call("MenuBase", "OnClick_LargeMenu_Button", std::string("Reset_Yes"));
    EXPECT_TRUE(game.store().entries().empty());
    game.wait(0.2);
    EXPECT_EQ(game.engine().active_scene_name(), "TitleScene");

    // The same process goes round to the island again: nothing of the last visit is left.
    game.engine().load_scene("Stage3");
    game.wait(0.1);
    // Both statics must be back at 0, or the new visit would begin with the ending reached and the
    // stone moved although the store is empty.
    EXPECT_EQ(ItemManager_Stage3::Stage3_ClearFlg, 0);
    EXPECT_EQ(SolveManager_Stage3::Event_Clearflg_Stone, 0);
    EXPECT_EQ(game.state("Coin"), 0);
    EXPECT_FALSE(game.active("OnClick_Boat_StartButton"));
    // The hint is worked out from items and flags together, so the first step of the table shows
    // that neither kept anything.
    EXPECT_EQ(current_step(game), "Beacon");
}

}  // namespace
}  // namespace deguchi
