// Stage 1's hint table as the menu plays it: which step the hint button is for as the
// apartment is worked through, read from the item box, the puzzle controller's clear
// flags and the keys the item manager and the remote room save.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fixtures/stage1_puzzles/stage1_fixture.h"

namespace deguchi {
namespace {

using stage1_fixture::Stage1Game;

// Plays saved positions of Stage 1 into the hint menu and checks which step the hint button
// answers for. A Saved value holds the item box and plain integer keys; resume_with writes both to
// the store and reloads the stage, and current_step then has the menu work out its step and reads
// the name back. The helpers below build the item lists and the progress keys that the cases
// combine. Later tests change progress by tapping or by writing a key, and a key written straight
// to the store needs a reload before the hint is asked for.
struct Saved {
    std::vector<std::pair<std::string, int>> items;  // in pick-up order, with their states
    std::vector<std::pair<std::string, int>> ints;
};

// Starts the stage again from what the store holds.
void resume_with(Stage1Game& game, const Saved& saved) {
    // Slots are numbered from 0 without gaps, and an item's name and state share the slot number,
    // so {"Bar", "GageBar"} fills slots 0 and 1. Keys are added and not removed, so a shorter list
    // would leave the later slots of a longer one in place.
    for (std::size_t i = 0; i < saved.items.size(); ++i) {
        game.store().set_string("Save_Stage1_arrayItem_" + std::to_string(i), saved.items[i].first);
        game.store().set_int("Save_Stage1_arrayItemFlg_" + std::to_string(i), saved.items[i].second);
    }
    for (const auto& [key, value] : saved.ints) game.store().set_int(key, value);
    game.reload();
}

// Hint_Ans_BreakPoint leaves its result in HintAns_Return_Num, so the call has to come before the
// read. With all steps done the name that comes back is empty, as the last case of the table below
// expects.
std::string current_step(Stage1Game& game) {
    game.menu().Hint_Ans_BreakPoint();
    return game.menu().arrayHintEvent_at(game.menu().HintAns_Return_Num);
}

// Gives all the ids the same state; a list that mixes states needs its odd item appended
// afterwards. State 1 is an item in the box and 3 one that has been used up.
std::vector<std::pair<std::string, int>> held(std::vector<std::string> ids, int state = 1) {
    std::vector<std::pair<std::string, int>> out;
    for (std::string& id : ids) out.emplace_back(std::move(id), state);
    return out;
}

const std::vector<std::string> kFirstNineItems = {"Bar",     "GageBar", "BookShelfKey", "Book",    "Bird",
                                                  "Battery", "Can",     "Cable",        "Smartfon"};

// Returns the items from Bar up to and including `last`: "BookShelfKey" gives three. A name that
// is not in the list gives all seventeen, since the loop then runs to its end.
std::vector<std::pair<std::string, int>> items_up_to(const std::string& last) {
    static const std::vector<std::string> order = {"Bar",         "GageBar",    "BookShelfKey", "Book",        "Bird",
                                                   "Battery",     "Can",        "Cable",        "Smartfon",    "Cross",
                                                   "CanOpner",    "ToiletKey1", "ToiletKey2",   "OneTimePass", "Knife",
                                                   "BookHideKey", "MediaCard"};
    std::vector<std::string> ids;
    for (const std::string& id : order) {
        ids.push_back(id);
        if (id == last) break;
    }
    return held(ids);
}

const std::pair<std::string, int> kPhonePowered{"Save_Stage1_Battery_Used_Smartfon", 2};
const std::pair<std::string, int> kPasscodeSolved{"Save_Stage1_EventClearFlg_Smartfon_NumPad", 1};
const std::pair<std::string, int> kBlueSolved{"Save_Stage1_EventClearFlg_Item_OneTimePass_Blue", 1};
const std::pair<std::string, int> kToiletOpen{"Save_Stage1_ToiletDoor_Hantei_counter", 3};

TEST(Stage1Hints, TheHintIsForTheFirstStepInTableOrderThatIsNotDone) {
    auto with = [](std::vector<std::pair<std::string, int>> items, std::pair<std::string, int> extra) {
        items.push_back(std::move(extra));
        return items;
    };
    const std::vector<std::pair<std::string, int>> remote_done = {
        kPhonePowered,
        kPasscodeSolved,
        kBlueSolved,
        kToiletOpen,
        {"Save_Stage1_Event_RemoteRoom_1st_Connect_Flg", 1},
        {"Save_Stage1_TankRoom_EventClearFlg_PowerPanel", 1},
        {"Save_Stage1_TankRoom_EventClearFlg_SciPad", 1},
        {"Save_Stage1_TankRoom_EventClearFlg_SciDialLock", 1}};
    struct Case {
        const char* what;
        Saved saved;
        std::string step;
    };
    // The cases follow the playthrough, with a few out of order on purpose. Holding Battery,
    // Smartfon and GageBar still gives Bar, because the first gap in the table decides and not the
    // latest find. In the same way a solved passcode does not get past the missing charge.
    const Case cases[] = {
        {"a new game", {}, "Bar"},
        {"the bar and the gauge bar found", {held({"Bar", "GageBar"}), {}}, "BookShelfKey"},
        {"later items found first", {held({"Battery", "Smartfon", "GageBar"}), {}}, "Bar"},
        {"an item used up still counts as found", {with(held({"Bar"}, 3), {"GageBar", 1}), {}}, "BookShelfKey"},
        {"the phone found, the battery not yet in it", {held(kFirstNineItems), {}}, "Smartfon_Charge"},
        {"the phone powered", {held(kFirstNineItems), {kPhonePowered}}, "Smartfon_PassCode"},
        {"the passcode entered before the phone was powered",
         {held(kFirstNineItems), {kPasscodeSolved}},
         "Smartfon_Charge"},
        {"the phone unlocked", {held(kFirstNineItems), {kPhonePowered, kPasscodeSolved}}, "Cross"},
        {"the pass found", {items_up_to("OneTimePass"), {kPhonePowered, kPasscodeSolved}}, "OneTimePass_BlueButton"},
        {"the pass's blue buttons done",
         {items_up_to("OneTimePass"), {kPhonePowered, kPasscodeSolved, kBlueSolved}},
         "ToiletDoor"},
        {"the toilet door open",
         {items_up_to("OneTimePass"), {kPhonePowered, kPasscodeSolved, kBlueSolved, kToiletOpen}},
         "Knife"},
        {"the media card found",
         {items_up_to("MediaCard"), {kPhonePowered, kPasscodeSolved, kBlueSolved, kToiletOpen}},
         "RemoteControl"},
        {"the robot connected once",
         {items_up_to("MediaCard"),
          {kPhonePowered,
           kPasscodeSolved,
           kBlueSolved,
           kToiletOpen,
           {"Save_Stage1_Event_RemoteRoom_1st_Connect_Flg", 1}}},
         "RC_PowerPanel"},
        {"the remote room's puzzles done", {items_up_to("MediaCard"), remote_done}, "RC_TankPanel"},
        {"the exit key in the box", {with(items_up_to("MediaCard"), {"ExitKey", 1}), remote_done}, "ExitDoor"},
        {"the exit key used", {with(items_up_to("MediaCard"), {"ExitKey", 3}), remote_done}, ""},
    };
    for (const Case& c : cases) {
        // A new game for each case, because resume_with has no way to take back the keys of the
        // case before.
        Stage1Game game;
        resume_with(game, c.saved);
        EXPECT_EQ(current_step(game), c.step) << c.what;
    }
}

TEST(Stage1Hints, EnteringThePhonesPasscodeMovesTheHintOnAtOnce) {
    Stage1Game game;
    resume_with(game, {held(kFirstNineItems), {kPhonePowered}});
    ASSERT_EQ(current_step(game), "Smartfon_PassCode");
    for (const char* key : {"Phone_K1", "Phone_K2", "Phone_K0"}) game.taps(key, 1, 0.2);
    // Three digits leave the passcode step pending; the fourth completes the code, and the hint
    // has to move on with no wait and no reload in between.
    EXPECT_EQ(current_step(game), "Smartfon_PassCode");
    game.tap("Phone_K8");  // "1208"
    EXPECT_EQ(current_step(game), "Cross");
}

TEST(Stage1Hints, ARewardedHintMidGameOpensThatStepsPageUntilTheStepIsDone) {
    Stage1Game::Options options;
    // Set before the game is constructed, since the options are handed to its constructor.
    options.ads_mode = "fill";
    Stage1Game game(options);
    const Saved toilet_pending{items_up_to("OneTimePass"), {kPhonePowered, kPasscodeSolved, kBlueSolved}};
    resume_with(game, toilet_pending);
    game.wait(2);  // the rewarded advertisement loads
    game.tap("FieldImageHint");
    game.wait(0.5);
    game.tap("Hint_Button");
    // Read directly and not through current_step, which would work the step out again: the tap
    // itself must have chosen ToiletDoor.
    ASSERT_EQ(game.menu().arrayHintEvent_at(game.menu().HintAns_Return_Num), "ToiletDoor");
    game.wait(3.3);  // the advertisement pays out after its countdown
    EXPECT_TRUE(game.shown("Page_Hint_ToiletDoor"));
    // Fourteen items up to OneTimePass plus the charge, passcode and blue-button steps make
    // seventeen steps ahead of ToiletDoor, which puts it at 17 counting from zero.
    EXPECT_EQ(game.store().get_int("Save_Stage1_arrayHintEvent_Flg_17"), 1);
    game.tap("AdCloseButton");
    game.wait(0.1);
    game.tap("HintAns_Close");
    EXPECT_FALSE(game.shown("Page_Hint_ToiletDoor"));

    // Once the door is open the hint is for the next step, which has no hint unlocked.
    game.store().set_int(kToiletOpen.first, kToiletOpen.second);
    game.reload();
    game.tap("FieldImageHint");
    game.wait(0.5);
    EXPECT_EQ(game.object("Answer_Button").image()->color, kAnswerLockedTint);
    game.tap("Hint_Button");
    EXPECT_EQ(game.menu().arrayHintEvent_at(game.menu().HintAns_Return_Num), "Knife");
    // The page paid for earlier belongs to ToiletDoor, so it must stay closed now that the button
    // stands for Knife.
    EXPECT_FALSE(game.shown("Page_Hint_ToiletDoor"));
}

}  // namespace
}  // namespace deguchi
