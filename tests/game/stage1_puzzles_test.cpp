// Stage 1's puzzles played through taps on a small stage: the one-time pass's code and
// the toilet door lock it opens, the pads' displays, the golden disks, the gauge, the
// wheel and sequence locks, and every puzzle coming back open after a reload.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/stage1_puzzles/stage1_fixture.h"
#include "framework/puzzle_answers.h"
#include "platform/content.h"
#include "platform/log.h"

namespace deguchi {
namespace {

using stage1_fixture::contains;
using stage1_fixture::count;
using stage1_fixture::Stage1Game;
using S = SolveManager_Stage1;
using Sounds = std::vector<std::string>;

// How far apart two angles are, the shorter way round.
float degrees_apart(float a, float b) {
    // Needed because an angle may be reported as just under 360 where 0 is expected. For 350 and
    // 10 the difference is 340, and the shorter way round is 20.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// Eased moves land within rounding of their end.
::testing::AssertionResult near(Vec3 actual, Vec3 expected) {
    // All three axes must be within 0.01. Values that are set outright are compared exactly
    // elsewhere, so this is for positions reached by easing.
    if (std::fabs(actual.x - expected.x) < 0.01f && std::fabs(actual.y - expected.y) < 0.01f &&
        std::fabs(actual.z - expected.z) < 0.01f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << actual.x << ", " << actual.y << ", " << actual.z << "), not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Holds one game per test, already started when the test body begins, and the taps that several
// tests share.
struct Stage1Puzzles : ::testing::Test {
    Stage1Game game;
    S& solve() { return game.solve(); }

    // Counts the taps up from 0, so the wheels must be showing 0 when it is called. The code "712"
    // takes seven taps on the first wheel, one on the second and two on the third.
    void enter_toilet_code(const std::string& code) {
        for (int wheel = 0; wheel < 3; ++wheel)
            game.taps("Toilet_W" + std::to_string(wheel), code[static_cast<std::size_t>(wheel)] - '0', 0.15);
    }
    // Taps each symbol of `symbols` on the buttons "<prefix>0", "<prefix>1" ...
    void tap_sequence(const std::string& prefix, const std::string& symbols) {
        for (char c : symbols) game.taps(prefix + c, 1, 0.25);
    }
    void open_one_time_pass_red_button() {
        // Writes the blue puzzle's clear flag instead of playing it. The reload makes the stage
        // come up with the red button already handed over.
        game.store().set_int("Save_Stage1_EventClearFlg_Item_OneTimePass_Blue", 1);
        game.reload();
        ASSERT_TRUE(game.shown("OnClick_OneTimePass_RedButton"));
    }
};

// ---- the shipped answers -----------------------------------------------------------

TEST(Stage1Answers, TheShippedAnswersFitEveryPuzzleThatNeedsOne) {
    const PuzzleAnswers answers = read_puzzle_answers(ContentLibrary({DEGUCHI_CONTENT_DIR}), "Stage1");
    for (const std::string& problem : answers.problems) ADD_FAILURE() << problem;
    // The shipped answers are matched against the puzzles themselves, so a puzzle added to the
    // stage without an answer fails here without this test being touched.
    S solve;  // outside any scene: only its puzzles are asked
    for (Puzzle* puzzle : solve.puzzles()) {
        if (puzzle->answer_comes_from_play()) continue;  // the toilet door takes the pass's code
        auto it = answers.by_puzzle.find(puzzle->name());
        if (it == answers.by_puzzle.end()) {
            ADD_FAILURE() << "no answer for " << puzzle->name();
            continue;
        }
        // An empty string means that the answer fits; otherwise the puzzle's own description of
        // the problem appears in the failure.
        EXPECT_EQ(puzzle->check_answer(it->second), "") << puzzle->name() << " \"" << it->second << "\"";
    }
}

// ---- the one-time pass and the toilet door ----------------------------------------

TEST_F(Stage1Puzzles, TheRedButtonDrawsANewCodeAndOnlyTheCurrentCodeOpensTheToiletDoor) {
    open_one_time_pass_red_button();
    log::Capture log;
    game.take_sounds();
    game.tap("OnClick_OneTimePass_RedButton");
    game.tap("OnClick_OneTimePass_RedButton");  // within its guard: no second draw
    const std::string first = solve().Item_OneTimePass_Red_Answer;
    ASSERT_EQ(first.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const int digit = first[static_cast<std::size_t>(k)] - '0';
        // The draw keeps to 1 to 7 because those are the values the door's wheels can be tapped
        // to. A 0 would be a digit the player could not dial once a wheel had been moved.
        EXPECT_TRUE(digit >= 1 && digit <= 7) << first;
        EXPECT_EQ(solve().Item_OneTimePass_RedButton_Dial[static_cast<std::size_t>(k)], digit);
        EXPECT_EQ(game.sprite("Dial_" + std::to_string(k)), "wheel/" + std::to_string(digit));
    }
    EXPECT_TRUE(log.contains("Item_OneTimePass_Red_Answer: " + first));
    EXPECT_EQ(game.take_sounds(), Sounds{"Effect_ClockCLickSound"});
    // The first and the last mention in the log are the same one, so the code was drawn once. The
    // single click sound above says the same of the second tap.
    EXPECT_EQ(log.text().find("Item_OneTimePass_Red_Answer"), log.text().rfind("Item_OneTimePass_Red_Answer"));
    game.wait(0.25);

    enter_toilet_code(first);
    EXPECT_EQ(solve().toilet_door_lock.entry(), first);
    std::string second = first;
    // Draws again until the code differs, because the check below needs an old code that is wrong.
    // With 343 possible codes a repeat is possible, and the limit of 20 keeps the loop from
    // running on.
    for (int tries = 0; second == first && tries < 20; ++tries) {  // a draw may repeat the code
        game.taps("OnClick_OneTimePass_RedButton", 1);
        second = solve().Item_OneTimePass_Red_Answer;
    }
    ASSERT_NE(second, first);
    game.take_sounds();

    // The wheels still show the first code. It was right when dialled, but the newer draw has
    // replaced it, so the lock must refuse it.
    game.tap("ItemBook_Use_ToiletLock_HanteiButton");
    EXPECT_EQ(S::EventClearFlg_Toilet_Door_3Lock, 0);
    game.wait(0.55);
    EXPECT_EQ(game.take_sounds(), (Sounds{"Effect_PartKachakon", "Effect_QuizNG"}));
    EXPECT_FALSE(game.locked());
    // The wheels fall back to 0 some time after the refusal sound. The second code can be entered
    // only once they have, since the taps are counted from 0.
    game.wait(1.2);
    EXPECT_EQ(game.take_sounds(), Sounds{"Effect_GoldenDiskRotates"});
    EXPECT_EQ(solve().Toilet_Door_3Lock_Button(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(game.sprite("Toilet_W0"), "wheel/0");

    enter_toilet_code(second);
    game.take_sounds();
    game.tap("ItemBook_Use_ToiletLock_HanteiButton");
    // The flag and its saved copy are set with the tap itself, while the sounds and the opening
    // lock follow later. Quitting during the animation therefore would not lose the solution.
    EXPECT_EQ(S::EventClearFlg_Toilet_Door_3Lock, 1);
    EXPECT_EQ(game.store().get_int("Save_Stage1_EventClearFlg_Toilet_Door_3Lock"), 1);
    game.wait(0.55);
    EXPECT_FALSE(game.locked());  // the pass's view stays usable
    game.wait(1.0);
    EXPECT_EQ(game.take_sounds(), (Sounds{"Effect_PartKachakon", "Effect_QuizOK", "Effect_DoorNobbOpen"}));
    // The pass is not used up when the door sound plays but about half a second later, by which
    // time the lock has moved aside.
    EXPECT_TRUE(game.items().uses.empty());
    game.wait(0.55);
    EXPECT_EQ(game.position("ItemBook_Use_ToiletLock0"), S::kToiletLockOpen);
    EXPECT_EQ(game.items().uses, Sounds{"OneTimePass"});
}

TEST_F(Stage1Puzzles, TheToiletDoorLockFailsWithoutACodeDrawnSinceTheSceneLoaded) {
    // Taps one to seven show 1 to 7, and the eighth comes round to 1. The 0 at which the wheels
    // start is thus a resting place that tapping does not return to.
    game.taps("Toilet_W0", 8, 0.15);  // its wheels run 1 to 7 and come round to 1, never 0
    EXPECT_EQ(solve().Toilet_Door_3Lock_Button(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(game.sprite("Toilet_W0"), "wheel/1");
    game.tap("ItemBook_Use_ToiletLock_HanteiButton");
    game.wait(2);
    EXPECT_EQ(S::EventClearFlg_Toilet_Door_3Lock, 0);
    EXPECT_EQ(solve().Toilet_Door_3Lock_Button(), (std::vector<int>{0, 0, 0}));

    open_one_time_pass_red_button();
    game.taps("OnClick_OneTimePass_RedButton", 1);
    const std::string code = solve().Item_OneTimePass_Red_Answer;
    // The drawn code is not kept over a reload, so digits that were right a moment ago are refused
    // until the red button is pressed again.
    game.reload();
    EXPECT_EQ(solve().Item_OneTimePass_Red_Answer, "");
    enter_toilet_code(code);
    game.take_sounds();
    game.tap("ItemBook_Use_ToiletLock_HanteiButton");
    game.wait(2);
    EXPECT_EQ(S::EventClearFlg_Toilet_Door_3Lock, 0);
    EXPECT_TRUE(contains(game.take_sounds(), "Effect_QuizNG"));
}

TEST_F(Stage1Puzzles, TheBlueButtonsLightTheLampsAndHandTheRedButtonOver) {
    // Seven of the eight taps, with the last one made separately so that the sounds of the solving
    // tap can be read by themselves.
    tap_sequence("Blue_B", "2102011");
    game.take_sounds();
    game.tap("Blue_B2");  // "21020112"
    ASSERT_EQ(S::EventClearFlg_Item_OneTimePass_Blue, 1);
    game.wait(0.55);
    EXPECT_TRUE(game.locked());
    // Now 3.9 s after the solving tap, with the back arrow not yet set up. It comes within the
    // next 0.2 s while the screen is still locked, and the lock is off by 4.25 s.
    game.wait(3.35);
    EXPECT_TRUE(game.items().large_item_buttons.empty());
    game.wait(0.2);
    EXPECT_TRUE(game.locked());
    EXPECT_EQ(game.items().large_item_buttons, Sounds{"OneTimePass_BackArrow_FromBlueButton"});
    EXPECT_EQ(game.take_sounds(), (Sounds{"Effect_ClockCLickSound", "Effect_QuizOK", "Effect_ClockCLickSound",
                                          "Effect_SmartSoundObj", "Effect_ClockCLickSound"}));
    // The fading covers the large view of the pass and its small copy, so the lamps and the red
    // button are checked in both sizes.
    for (const char* out :
         {"Blue_B0", "Blue_B1", "Blue_B2", "Item_OneTimePass_RedLamp", "Item_OneTimePass_RedLamp_Small"})
        EXPECT_EQ(game.alpha(out), 0) << out;
    for (const char* lit :
         {"Item_OneTimePass_GreenLamp", "Item_OneTimePass_BlueLamp", "Item_OneTimePass_RedButton",
          "Item_OneTimePass_GreenLamp_Small", "Item_OneTimePass_BlueLamp_Small", "Item_OneTimePass_RedButton_Small"})
        EXPECT_EQ(game.alpha(lit), 1) << lit;
    EXPECT_FALSE(game.shown("OnClick_OneTimePass_BlueButton"));
    EXPECT_TRUE(game.shown("OnClick_OneTimePass_RedButton"));
    game.wait(0.15);
    EXPECT_FALSE(game.locked());
}

// ---- pads ------------------------------------------------------------------------

TEST_F(Stage1Puzzles, TheNumberPadReplaysAWrongEntryShowsFailedAndClearsWithoutALock) {
    game.taps("Pad_K2", 1, 0.15);
    game.taps("Pad_K7", 1, 0.15);
    EXPECT_EQ(game.text("NumPad_Display"), "27");
    game.take_sounds();
    game.tap("Pad_K11");
    struct Moment {
        double at;
        const char* display;
    };
    // Times count from the tap on the enter key. The entry goes out and comes back three times
    // before the failure text, and the display is empty again at 3.0 s.
    const Moment moments[] = {{0.3, "27"}, {0.7, ""},   {0.85, "27"},         {1.0, ""}, {1.15, "27"},
                              {1.3, ""},   {1.6, "27"}, {2.4, "F A I L E D"}, {3.0, ""}};
    double now = 0;
    for (const Moment& m : moments) {
        // Waits for the difference to the moment before, so the table can hold absolute times and
        // must be in rising order.
        game.wait(m.at - now);
        now = m.at;
        EXPECT_EQ(game.text("NumPad_Display"), m.display) << "at " << m.at << " s";
        EXPECT_FALSE(game.locked()) << "at " << m.at << " s";
    }
    EXPECT_EQ(game.take_sounds(), (Sounds{"Effect_NumPadSound", "Effect_NumPadSound", "Effect_NumPadSound",
                                          "Effect_NumPadSound", "Effect_QuizNG"}));
    // The stored entry and its counter are cleared along with the display, so the next digit
    // starts a new number.
    EXPECT_EQ(solve().Shelf_Hikidashi1_NumPad_Answer(), "");
    EXPECT_EQ(solve().Shelf_Hikidashi1_NumPad_ClickCounter(), 0);
    EXPECT_EQ(S::EventClearFlg_Shelf_Hikidashi1_NumPad, 0);
}

TEST_F(Stage1Puzzles, TheNumberPadKeepsTheLastSevenDigitsAndOpensTheDrawerInTwoSteps) {
    // Nine digits for a pad that keeps seven: the two leading 9s drop out on the left and leave
    // 3141592, so earlier mistakes do not have to be cleared first.
    for (char digit : std::string("993141592")) game.taps(std::string("Pad_K") + digit, 1, 0.15);
    EXPECT_EQ(game.text("NumPad_Display"), "3141592");
    log::Capture log;
    game.tap("Pad_K11");
    EXPECT_EQ(S::EventClearFlg_Shelf_Hikidashi1_NumPad, 1);
    EXPECT_TRUE(log.contains("CLEAR!!"));
    // From the enter key on, the text stands at 2.7 s, the half-open drawer at 3.7 s and the open
    // one at 4.35 s. The screen is free again by 4.6 s.
    game.wait(2.7);
    EXPECT_EQ(game.text("NumPad_Display"), "C L E A R !!!");
    EXPECT_TRUE(game.locked());
    EXPECT_FALSE(game.shown("Panel3_Shelf_Hikidashi1_Open_tmp"));
    game.wait(1.0);
    EXPECT_TRUE(game.shown("Panel3_Shelf_Hikidashi1_Open_tmp"));
    EXPECT_FALSE(game.shown("Panel3_Shelf_Hikidashi1_Open"));
    game.wait(0.65);
    EXPECT_TRUE(game.shown("Panel3_Shelf_Hikidashi1_Open"));
    EXPECT_TRUE(game.locked());
    game.wait(0.25);
    EXPECT_FALSE(game.locked());
}

TEST_F(Stage1Puzzles, ThePhoneJudgesOnTheFourthDigitAndOpensItsHomeScreen) {
    // Joins the phone's four cells into one string, in which a dash is a cell that is still empty.
    auto cells = [&] {
        std::string s;
        for (int i = 0; i < 4; ++i) s += game.text("Phone_C" + std::to_string(i));
        return s;
    };
    for (const char* key : {"Phone_K1", "Phone_K2", "Phone_K0"}) game.taps(key, 1, 0.2);
    EXPECT_EQ(cells(), "120-");
    EXPECT_EQ(S::EventClearFlg_Smartfon_NumPad, 0);
    // A wrong fourth digit, with no enter key after it: filling the last cell is what has the code
    // judged. Within 0.55 s the cells and the counter are back at the start.
    game.tap("Phone_K9");
    game.wait(0.55);
    EXPECT_EQ(cells(), "----");
    EXPECT_EQ(solve().Smartfon_NumPad_Answer(), "");
    EXPECT_EQ(solve().Smartfon_NumPad_ClickCounter(), 0);
    EXPECT_TRUE(contains(game.take_sounds(), "Effect_QuizNG"));

    for (const char* key : {"Phone_K1", "Phone_K2", "Phone_K0", "Phone_K8"}) game.taps(key, 1, 0.2);
    EXPECT_EQ(S::EventClearFlg_Smartfon_NumPad, 1);
    game.wait(0.4);
    // The cells hold one character each, so the word replaces the four digits exactly.
    EXPECT_EQ(cells(), "OPEN");
    EXPECT_TRUE(game.locked());
    game.wait(1.0);
    EXPECT_TRUE(game.shown("Smartfon_HomeBase"));
    EXPECT_FALSE(game.shown("Smartfon_PassCodeBase"));
    game.wait(0.25);
    EXPECT_FALSE(game.locked());
}

// ---- disks, gauge and locks --------------------------------------------------------

TEST_F(Stage1Puzzles, WrongGoldenDisksTurnBackAndTheRightOnesFlyApart) {
    // A disk turns 45 degrees per tap, so eight taps make a full turn and the ninth is the same as
    // one: 405 degrees becomes 45, and the value becomes 1.
    game.taps("GoldenDisk_B0", 9);
    EXPECT_EQ(solve().BookShelf_Goldendisk_Rot_ans_tmp(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(solve().BookShelf_Goldendisk_Rot(), (std::vector<int>{45, 0, 0, 0}));
    game.wait(0.5);
    EXPECT_NEAR(degrees_apart(game.object("GoldenDisk_D0").local_rotation().z, 45), 0, 0.01);

    game.take_sounds();
    game.tap("GoldenDisk_Judge");  // "1000"
    game.wait(0.55);
    EXPECT_FALSE(game.locked());
    EXPECT_EQ(game.take_sounds(), (Sounds{"Effect_GageMoveSound", "Effect_QuizNG"}));
    game.wait(1.0);
    EXPECT_EQ(game.take_sounds(), Sounds{"Effect_GoldenDiskSound"});
    // The values are zeroed before the disks have finished turning back, so the angle is checked
    // after a further wait.
    EXPECT_EQ(solve().BookShelf_Goldendisk_Rot_ans_tmp(), (std::vector<int>{0, 0, 0, 0}));
    game.wait(0.55);
    EXPECT_NEAR(degrees_apart(game.object("GoldenDisk_D0").local_rotation().z, 0), 0, 0.01);
    EXPECT_EQ(S::EventClearFlg_BookShelf_Goldendisk, 0);

    game.taps("GoldenDisk_B0", 1);
    game.taps("GoldenDisk_B1", 2);
    game.taps("GoldenDisk_B2", 1);
    game.taps("GoldenDisk_B3", 3);
    log::Capture log;
    game.take_sounds();
    // 1213 matches the taps above: one, two, one and three. All four start from 0 because the
    // wrong try has turned them back.
    game.tap("GoldenDisk_Judge");  // "1213"
    EXPECT_EQ(S::EventClearFlg_BookShelf_Goldendisk, 1);
    EXPECT_TRUE(log.contains("CLEAR!!"));
    game.wait(0.55);
    EXPECT_TRUE(game.locked());
    // The cover over the item stays up while the clear sound plays and is gone by 1.55 s.
    EXPECT_TRUE(game.shown("GoldenDisk_ItemCover"));
    game.wait(1.0);
    EXPECT_FALSE(game.shown("GoldenDisk_ItemCover"));
    game.wait(1.7);
    for (int disk = 0; disk < 4; ++disk) {
        const std::string name = "GoldenDisk_D" + std::to_string(disk);
        // Disks 0 and 2 leave to the left and disks 1 and 3 to the right.
        EXPECT_EQ(game.position(name), (Vec3{disk % 2 == 0 ? -500.0f : 500.0f, 0, 0})) << name;
        EXPECT_FLOAT_EQ(game.object(name).local_scale().x, 0.8f) << name;
    }
    EXPECT_EQ(count(game.take_sounds(), "Effect_GoldenDiskSound"), 4u);
    EXPECT_FALSE(game.locked());
}

TEST_F(Stage1Puzzles, GaugeSlidersClimbANotchWrapToTheBottomAndTheOpeningLeavesTheCloseUp) {
    // Opens the gauge's close-up through the engine, where an empty result means that the call
    // worked. The test needs to start in the close-up so that it can see the opening leave it.
    ASSERT_EQ(game.engine().call_operation(game.object("PanelParent"), "OnClickObject",
                                           OpArg(std::string("Panel3_BookShelf_Gage"))),
              "");
    ASSERT_EQ(game.panels().position_val_Y, -2000);
    // One notch is 51, so from -126 the slider takes five taps to reach 129, and the sixth wraps
    // it to the bottom. That also sets its value back to 0, ready for the answer.
    for (float y : {-75.0f, -24.0f, 27.0f, 78.0f, 129.0f, -126.0f}) {
        game.taps("Gauge_S0", 1);
        EXPECT_EQ(game.position("Gauge_S0"), (Vec3{-199, y, 0}));
        EXPECT_EQ(solve().BookShelf_Gage_Button_PosY()[0], static_cast<int>(y));
    }
    EXPECT_EQ(solve().BookShelf_Gage_Button()[0], 0);

    game.taps("Gauge_S0", 2);
    game.taps("Gauge_S1", 1);
    game.taps("Gauge_S4", 2);
    game.take_sounds();
    // The third tap on the last slider completes 21003. The gauge has no button to judge it, so
    // this tap has to open it.
    game.tap("Gauge_S4");  // "21003"
    EXPECT_EQ(S::EventClearFlg_BookShelf_Gage, 1);
    game.wait(1.8);
    EXPECT_TRUE(game.locked());
    // The sliders sink to the bottom for show, while the values keep the answer. Position and
    // value agree during play but no longer once the puzzle is solved.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(game.position("Gauge_S" + std::to_string(i)),
                  (Vec3{solve().BookShelf_Gage_Button_PosX[static_cast<std::size_t>(i)], -126, 0}))
            << i;
    EXPECT_EQ(solve().BookShelf_Gage_Button(), (std::vector<int>{2, 1, 0, 0, 3}));  // the values stay
    EXPECT_EQ(game.panels().position_val_Y, -2000);
    // At 2.6 s the view is back at the wall, before the door is drawn open, so the player sees it
    // happen from outside the close-up.
    game.wait(0.8);
    EXPECT_EQ(game.panels().position_val_Y, 0);
    EXPECT_FALSE(game.shown("Panel3_BookShelf_UnderDoor_Left_Open"));
    game.wait(0.8);
    EXPECT_TRUE(game.shown("Panel3_BookShelf_UnderDoor_Left_Open"));
    EXPECT_TRUE(contains(game.take_sounds(), "Effect_WoodDoorOpen"));
    game.wait(0.25);
    EXPECT_FALSE(game.locked());
}

TEST(Stage1WheelLocks, EachWrapsAtItsHighestValueAndOpensItsDrawer) {
    // `highest` is the last value before a wheel wraps. The flags are static fields, so the table
    // can hold pointers to them before a game exists.
    struct Case {
        const char* prefix;
        int highest;
        std::string answer;
        const std::int32_t* flag;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"LeftDrawer", 5, "1002", &S::EventClearFlg_Desk_Left_Hikidashi_4Lock, {"Panel3_LeftHikidashi_Open"}},
        {"RightDrawer2", 6, "01006", &S::EventClearFlg_Desk_RightHikidashi2_5Lock, {"Panel3_RightHikidashi2_Open"}},
        {"RightDrawer3", 7, "107", &S::EventClearFlg_Desk_RightHikidashi3_3Lock, {"Panel3_RightHikidashi3_Open"}},
        {"ShelfDrawer3",
         6,
         "100006",
         &S::EventClearFlg_Shelf_Hikidashi3_6Lock,
         {"Panel3_Shelf_HIkidashi3_Close", "Panel3_Shelf_HIkidashi3_Open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        Stage1Game game;
        const std::string first = std::string(c.prefix) + "_W0";
        // As many taps as the highest value, then one more to wrap to 0. The wheel ends where it
        // began, so the answer can be tapped in from there.
        game.taps(first, c.highest, 0.15);
        EXPECT_EQ(game.sprite(first), "wheel/" + std::to_string(c.highest));
        game.taps(first, 1, 0.15);
        EXPECT_EQ(game.sprite(first), "wheel/0");

        for (std::size_t wheel = 0; wheel < c.answer.size(); ++wheel)
            game.taps(std::string(c.prefix) + "_W" + std::to_string(wheel), c.answer[wheel] - '0', 0.15);
        // These locks open on the tap that completes the answer. The answers end in a digit other
        // than 0, so that is the final tap on the last wheel.
        EXPECT_EQ(*c.flag, 1);
        game.wait(4);
        for (const std::string& name : c.opened) EXPECT_TRUE(game.shown(name)) << name;
        // Opening a drawer during play fades its wheels out. After a reload they keep their look,
        // as the restore test checks for the left drawer.
        for (std::size_t wheel = 0; wheel < c.answer.size(); ++wheel)
            EXPECT_EQ(game.alpha(std::string(c.prefix) + "_W" + std::to_string(wheel)), 0) << wheel;
        const Sounds sounds = game.take_sounds();
        for (const char* sound : {"Effect_QuizOK", "Effect_KeyKachakon", "Effect_HikidashiOpenSound"})
            EXPECT_TRUE(contains(sounds, sound)) << sound;
        EXPECT_FALSE(game.locked());
    }
}

TEST(Stage1SequenceLocks, EachOpensOnTheTapThatCompletesItsAnswerAfterEarlierWrongTaps) {
    // `taps` puts wrong symbols in front of the answer, so a lock that compared from the first tap
    // on would fail. It has to look at the latest symbols and let older ones go.
    struct Case {
        const char* prefix;
        std::string taps;  // wrong ones first; the answer's last symbol is the last tap
        const std::int32_t* flag;
        const char* opened;
    };
    const Case cases[] = {
        {"Leaf_B",
         "3301"
         "01232103",
         &S::EventClearFlg_Shelf_Hikidashi2_ReafLock, "Panel3_Shelf_Hikidashi1_ReafLock_Open"},
        {"Desk2Lock_B",
         "111"
         "0110100",
         &S::EventClearFlg_Desk_2Lock, "Panel3_Desk_2LockOpen"},
        {"Blue_B",
         "0000"
         "21020112",
         &S::EventClearFlg_Item_OneTimePass_Blue, "OnClick_OneTimePass_RedButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        Stage1Game game;
        // Stops one short of the end; for the leaf lock that is eleven of twelve taps. The flag
        // must still be 0 then, so the opening can be pinned to the last tap.
        for (std::size_t i = 0; i + 1 < c.taps.size(); ++i) game.taps(c.prefix + c.taps.substr(i, 1), 1);
        EXPECT_EQ(*c.flag, 0);
        game.tap(c.prefix + c.taps.substr(c.taps.size() - 1));
        EXPECT_EQ(*c.flag, 1);
        game.wait(5);
        EXPECT_TRUE(game.shown(c.opened));
        EXPECT_FALSE(game.locked());
    }
}

TEST_F(Stage1Puzzles, TheTwoButtonLockNudgesEachButtonAndLeavesBothPressedOnceOpen) {
    struct Nudge {
        const char* button;
        Vec3 pressed, rest;
    };
    const Nudge nudges[] = {{"Desk2Lock_B0", S::kDesk2LockPressed[0], S::kDesk2LockRest[0]},
                            {"Desk2Lock_B1", S::kDesk2LockPressed[1], S::kDesk2LockRest[1]}};
    for (const Nudge& n : nudges) {
        game.tap(n.button);
        // The button is in at 0.2 s and back at rest by 0.35 s, which is why the two checks are so
        // close together.
        game.wait(0.2);
        EXPECT_TRUE(near(game.position(n.button), n.pressed)) << n.button;
        game.wait(0.15);
        EXPECT_TRUE(near(game.position(n.button), n.rest)) << n.button;
    }
    // The nudges above were real entries, so the lock now sees 010110100 and has to find the
    // answer in the last seven.
    tap_sequence("Desk2Lock_B", "0110100");  // the buffer already holds "01"
    EXPECT_EQ(S::EventClearFlg_Desk_2Lock, 1);
    game.wait(3);
    // Solving leaves both buttons in, although the same kind of tap let them spring back before.
    EXPECT_TRUE(near(game.position("Desk2Lock_B0"), S::kDesk2LockPressed[0]));
    EXPECT_TRUE(near(game.position("Desk2Lock_B1"), S::kDesk2LockPressed[1]));
    EXPECT_TRUE(contains(game.take_sounds(), "Effect_IronOpenSound"));
}

// ---- the scene start ---------------------------------------------------------------

TEST(Stage1Restore, ASolvedPuzzleComesBackOpenWithoutSoundOrLockAfterAReload) {
    // `opened` holds the checks particular to one puzzle; what holds for all of them, the flags,
    // the silence and the free screen, is checked in the loop.
    struct Case {
        const char* puzzle;
        std::function<void(Stage1Game&)> opened;
    };
    const Case cases[] = {
        {"BookShelf_Goldendisk",
         [](Stage1Game& g) {
             EXPECT_FALSE(g.shown("GoldenDisk_ItemCover"));
             EXPECT_EQ(g.position("GoldenDisk_D1"), (Vec3{500, 0, 0}));
             EXPECT_EQ(g.position("GoldenDisk_D2"), (Vec3{-500, 0, 0}));
             EXPECT_FLOAT_EQ(g.object("GoldenDisk_D3").local_scale().y, 0.8f);
         }},
        {"Desk_Left_Hikidashi_4Lock",
         [](Stage1Game& g) {
             EXPECT_TRUE(g.shown("Panel3_LeftHikidashi_Open"));
             // Differs from opening it in play, where the wheels end up with alpha 0.
             EXPECT_EQ(g.alpha("LeftDrawer_W0"), 1);  // the wheels keep their look
         }},
        {"Desk_RightHikidashi2_5Lock", [](Stage1Game& g) { EXPECT_TRUE(g.shown("Panel3_RightHikidashi2_Open")); }},
        {"Desk_RightHikidashi3_3Lock", [](Stage1Game& g) { EXPECT_TRUE(g.shown("Panel3_RightHikidashi3_Open")); }},
        {"Shelf_Hikidashi1_NumPad",
         [](Stage1Game& g) {
             EXPECT_TRUE(g.shown("Panel3_Shelf_Hikidashi1_Open_tmp"));
             // Both stages of the two-step opening are shown, as they are after playing it
             // through.
             EXPECT_TRUE(g.shown("Panel3_Shelf_Hikidashi1_Open"));
         }},
        {"Shelf_Hikidashi2_ReafLock",
         [](Stage1Game& g) { EXPECT_TRUE(g.shown("Panel3_Shelf_Hikidashi1_ReafLock_Open")); }},
        {"Shelf_Hikidashi3_6Lock",
         [](Stage1Game& g) {
             EXPECT_TRUE(g.shown("Panel3_Shelf_HIkidashi3_Open"));
             // The closed picture is hidden after a reload, whereas it is still shown once the
             // drawer has been opened by play.
             EXPECT_FALSE(g.shown("Panel3_Shelf_HIkidashi3_Close"));
         }},
        {"Desk_2Lock",
         [](Stage1Game& g) {
             EXPECT_TRUE(g.shown("Panel3_Desk_2LockOpen"));
             EXPECT_TRUE(near(g.position("Desk2Lock_B0"), S::kDesk2LockPressed[0]));
             EXPECT_TRUE(near(g.position("Desk2Lock_B1"), S::kDesk2LockPressed[1]));
         }},
        {"BookShelf_Gage",
         [](Stage1Game& g) {
             EXPECT_TRUE(g.shown("Panel3_BookShelf_UnderDoor_Left_Open"));
             // The sliders come back at the bottom, where the opening left them.
             EXPECT_EQ(g.position("Gauge_S3"), (Vec3{97.9f, -126, 0}));
         }},
        {"Item_OneTimePass_Blue",
         [](Stage1Game& g) {
             for (const char* out : {"Blue_B0", "Item_OneTimePass_RedLamp", "Item_OneTimePass_RedLamp_Small"})
                 EXPECT_EQ(g.alpha(out), 0) << out;
             for (const char* lit :
                  {"Item_OneTimePass_GreenLamp", "Item_OneTimePass_BlueLamp", "Item_OneTimePass_RedButton",
                   "Item_OneTimePass_RedButton_Small", "Item_OneTimePass_BlueLamp_Small"})
                 EXPECT_EQ(g.alpha(lit), 1) << lit;
             EXPECT_FALSE(g.shown("OnClick_OneTimePass_BlueButton"));
             EXPECT_TRUE(g.shown("OnClick_OneTimePass_RedButton"));
         }},
        {"Toilet_Door_3Lock",
         [](Stage1Game& g) { EXPECT_EQ(g.position("ItemBook_Use_ToiletLock0"), S::kToiletLockOpen); }},
        {"Smartfon_NumPad",
         [](Stage1Game& g) {
             EXPECT_TRUE(g.shown("Smartfon_HomeBase"));
             EXPECT_FALSE(g.shown("Smartfon_PassCodeBase"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.puzzle);
        Stage1Game game;
        // The puzzle's name with this prefix is both the name in the clear-flag list and, after
        // "Save_Stage1_", the saved key, so one string serves for the write and for the check.
        const std::string flag = std::string("EventClearFlg_") + c.puzzle;
        game.store().set_int("Save_Stage1_" + flag, 1);
        // Drops what the first start may have played, so that any sound found later comes from the
        // reload.
        game.take_sounds();
        game.reload();
        game.wait(0.35);  // the few parts that ease into place
        // Goes through all clear flags, so restoring one puzzle must not mark another as solved.
        for (const ClearFlag& f : S::clear_flags()) EXPECT_EQ(*f.field, f.name == flag ? 1 : 0) << f.name;
        c.opened(game);
        EXPECT_TRUE(game.take_sounds().empty());
        EXPECT_FALSE(game.locked());
    }
}

}  // namespace
}  // namespace deguchi
