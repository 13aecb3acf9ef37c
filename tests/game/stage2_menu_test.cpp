// The facility's hint table as the menu plays it: which step the hint button is for as
// the stage is worked through, also when items are found out of the intended order, and
// nothing at all once the exit has been opened.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fixtures/stage2_game/stage2_fixture.h"
#include "platform/log.h"

namespace deguchi {
namespace {

using stage2_fixture::Saved;
using stage2_fixture::Stage2Game;

// Hint_Ans_BreakPoint works out the pending step afresh and leaves its index in
// HintAns_Return_Num, so it has to run before the name is looked up. The lookup is also made when
// the index is -1, and the name is then the empty string.
std::string current_step(Stage2Game& game) {
    game.menu().Hint_Ans_BreakPoint();
    return game.menu().arrayHintEvent_at(game.menu().HintAns_Return_Num);
}

// One saved game and the step expected for it. The items carry their saved value: a card at 1 is
// held and its door is still pending, while at 3 that step is passed. The ints are written under
// their full save keys.
struct Progress {
    const char* what;
    std::vector<Saved> items;
    std::vector<std::pair<std::string, int>> ints;
    const char* step;
};

TEST(Stage2Menu, TheHintIsForTheFirstPendingStepInTableOrder) {
    const std::pair<std::string, int> door{"Save_Stage2_EventClearFlg_TankRoom_DoorPanel", 1};
    const std::pair<std::string, int> cover{"Save_Stage2_Use_Driver_Flg_Hall_Strage", 1};
    const std::pair<std::string, int> panel{"Save_Stage2_EventClearFlg_Hall_StragePanel_4Button", 1};
    const std::vector<Saved> early = {{"Driver", 1}, {"Goggle", 1}};
    // Copies the early items and appends the row's own, so that early itself stays as it is for
    // the next row.
    const auto with = [&early](std::vector<Saved> more) {
        std::vector<Saved> all = early;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Progress cases[] = {
        {"a fresh stage", {}, {}, "Driver"},
        {"driver taken", {{"Driver", 1}}, {}, "Goggle"},
        {"goggle first, then nothing else", {{"Goggle", 1}}, {}, "Driver"},
        {"both taken", early, {}, "TankRoomDoor"},
        {"door solved, driver still in the box", early, {door}, "StragePanel_Driver"},
        {"cover off", early, {door, cover}, "StragePanel_4Button"},
        {"later items found before the goggle part", with({{"Card", 1}, {"Liquid", 1}, {"Gun", 1}}),
         {door, cover, panel}, "Frame"},
        {"card held but not used", with({{"Frame", 3}, {"PlugBlue", 3}, {"Gun", 1}, {"Card", 1}}), {door, cover, panel},
         "LaboRoomDoor"},
        {"liquid in the syringe, not injected",
         with({{"Frame", 3}, {"PlugBlue", 3}, {"Gun", 1}, {"Card", 3}, {"Hand", 3}, {"Photo", 1}, {"Liquid", 3}}),
         {door, cover, panel}, "Use_Gun"},
        {"orange plug held without its part",
         with({{"Frame", 3}, {"PlugBlue", 3}, {"Gun", 3}, {"Card", 3}, {"Hand", 3}, {"Photo", 1}, {"Liquid", 3},
               {"PlugOrange", 1}, {"InPlug", 1}}),
         {door, cover, panel}, "Use_PlugOrange"},
    };
    for (const Progress& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each row, resumed from that row's save alone.
        Stage2Game game;
        game.resume_with(c.items, c.ints);
        EXPECT_EQ(current_step(game), c.step);
    }
}

TEST(Stage2Menu, TheLastStepsFollowTheCubeAndTheExit) {
    Stage2Game game;
    // Everything but the Module is already found or used, which leaves the cube's top, the Module
    // and the exit as the pending steps.
    const std::vector<Saved> all = {{"Driver", 3}, {"Goggle", 1},     {"Frame", 3},  {"PlugBlue", 3}, {"Gun", 3},
                                    {"Card", 3},   {"Hand", 3},       {"Photo", 1},  {"Liquid", 3},   {"PlugOrange", 3},
                                    {"InPlug", 3}, {"Cube", 3},       {"Key", 3}};
    const std::vector<std::pair<std::string, int>> flags = {
        {"Save_Stage2_EventClearFlg_TankRoom_DoorPanel", 1},
        {"Save_Stage2_Use_Driver_Flg_Hall_Strage", 1},
        {"Save_Stage2_EventClearFlg_Hall_StragePanel_4Button", 1}};
    game.resume_with(all, flags);
    EXPECT_EQ(current_step(game), "Cube_Top");
    // The flag is set directly instead of playing the puzzle. The next current_step call picks it
    // up, since the step is worked out again on each call.
    SolveManager::EventClearFlg_Item_CubeTop = 1;
    EXPECT_EQ(current_step(game), "Module");
    game.pick_up({"Module"});
    EXPECT_EQ(current_step(game), "ExitElevator");
    ItemManager_Stage2::Stage2_ClearFlg = 1;
    EXPECT_EQ(current_step(game), "");
    // The index behind the empty name, left there by the current_step call just above.
    EXPECT_EQ(game.menu().HintAns_Return_Num, -1);

    // Taking the sounds also empties the record, so the check below sees nothing but the button's
    // own sound.
    game.take_sounds();
    // With no step pending the button still clicks, but the answer frame stays closed.
    game.menu().OnClick_LargeMenu_Button("Hint");
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_ItemSel"});
    EXPECT_FALSE(game.shown("HintAnsFrame"));
}

TEST(Stage2Menu, AnUnlockedHintIsSavedUnderTheStageTwoKey) {
    Stage2Game game;
    // With the driver taken the pending step is Goggle, at index 1 in the table, and this index
    // ends the save key checked below.
    game.pick_up({"Driver"});
    // Sets the index that the unlocking below saves under and picks its page by.
    game.menu().Hint_Ans_BreakPoint();
    // The capture must exist before the call whose log line it is to hold.
    log::Capture log;
    game.menu().Hint_Ans_Event_sub("ReturnHint");
    EXPECT_EQ(game.store().get_int("Save_Stage2_arrayHintEvent_Flg_1", 0), 1);
    EXPECT_TRUE(log.contains("リワード広告を見終えたのでセーブします"));
    EXPECT_TRUE(game.shown("Page_Hint_Goggle"));

    game.menu().OnClick_LargeMenu_Button("CloseButton_HintAns");
    EXPECT_FALSE(game.shown("Page_Hint_Goggle"));
}

}  // namespace
}  // namespace deguchi
