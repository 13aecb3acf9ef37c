// The puzzle mechanics: entry states on their own, then every kind of puzzle played
// through taps on a small stage with the real screen lock, and the restore when the
// scene starts again.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>

#include "fixtures/framework_puzzles/fixture_stage.h"
#include "framework/puzzle_answers.h"
#include "framework/puzzle_entries.h"
#include "platform/log.h"

namespace deguchi {
namespace {

using fixture::contains;
using fixture::FixtureGame;
using fixture::FixturePuzzles;

// ---- entry states ------------------------------------------------------------------

TEST(WheelEntry, AdvancesAndWrapsToItsLowestValue) {
    struct Case {
        int lowest, highest;
        std::vector<int> after_each_tap;
    };
    const Case cases[] = {
        {0, 3, {1, 2, 3, 0, 1}},
        // A wheel whose 0 is only its starting face never comes back to 0.
        {1, 3, {1, 2, 3, 1, 2}},
        {1, 8, {1, 2, 3, 4, 5, 6, 7, 8, 1}},
    };
    for (const Case& c : cases) {
        // Two wheels are made so that tapping wheel 1 can also show that wheel 0 keeps its
        // starting face. For 1 to 3 the faces run 1, 2, 3 and then 1 again.
        WheelEntry wheels(2, c.lowest, c.highest);
        for (std::size_t i = 0; i < c.after_each_tap.size(); ++i)
            EXPECT_EQ(wheels.advance(1), c.after_each_tap[i]) << c.lowest << ".." << c.highest << " tap " << i + 1;
        // An untouched wheel stands at 0 even when the lowest value is 1, so the starting face can
        // lie outside the range that taps reach.
        EXPECT_EQ(wheels.value(0), 0);
        EXPECT_EQ(wheels.advance(2), -1);  // no such wheel
    }
}

TEST(WheelEntry, AnswersMustHaveOneDigitInRangePerWheel) {
    WheelEntry wheels(3, 1, 7);
    // An empty result means the answer is usable; otherwise the message states the rule. The bad
    // ones are too short, too long, above the range (8), below it (0, although wheels start
    // there), not a digit, and empty.
    EXPECT_EQ(wheels.check_answer("127"), "");
    for (const char* bad : {"12", "1277", "128", "102", "1a7", ""})
        EXPECT_EQ(wheels.check_answer(bad), "must be 3 digits of 1 to 7") << bad;
}

TEST(RollingBuffer, KeepsTheLastLengthSymbols) {
    RollingBuffer buffer(3);
    const char* expected[] = {"1", "10", "101", "011", "110"};
    const char* taps = "10110";
    for (int i = 0; i < 5; ++i) {
        // The fourth tap makes "1011", one symbol over the length, so the front one goes and "011"
        // stays. The counter goes on to 5, because it counts taps and not the symbols held.
        buffer.push(std::string(1, taps[i]));
        EXPECT_EQ(buffer.text(), expected[i]) << "tap " << i + 1;
    }
    EXPECT_EQ(buffer.counter(), 5);
    buffer.clear();
    EXPECT_EQ(buffer.text(), "");
    EXPECT_EQ(buffer.counter(), 0);
}

TEST(RollingBuffer, ATapThatEntersNothingStillCountsTowardsDroppingTheOldest) {
    // A judge key counts as a tap: once the count passes the length, the next entry
    // drops the oldest symbol even though the buffer is not full.
    RollingBuffer buffer(3);
    buffer.push("1");
    buffer.push("2");
    // Two pushes and two bare taps bring the count to 4 while the text is still "12". The next
    // push makes it 5, past the length of 3, so "123" loses its first symbol and "23" is left.
    buffer.count_tap();
    buffer.count_tap();
    buffer.push("3");
    EXPECT_EQ(buffer.text(), "23");
    // The second argument is the set of symbols the keys can enter. "013" has the right length but
    // a 3 that no key offers, and "01" is too short.
    EXPECT_EQ(buffer.check_answer("012", "012"), "");
    EXPECT_NE(buffer.check_answer("013", "012"), "");
    EXPECT_NE(buffer.check_answer("01", "012"), "");
}

TEST(PasscodeEntry, FillsCellsInTurnAndStaysOnTheLast) {
    PasscodeEntry code(3);
    // enter() returns the index of the cell it filled, which is what is_last_cell() takes. After
    // three entries the counter is 2 and not 3: it stops on the last cell, and clear() is what
    // sends the next entry back to cell 0.
    EXPECT_EQ(code.enter("3"), 0);
    EXPECT_EQ(code.enter("1"), 1);
    const int last = code.enter("4");
    EXPECT_TRUE(code.is_last_cell(last));
    EXPECT_EQ(code.text(), "314");
    EXPECT_EQ(code.counter(), 2);
    code.clear();
    EXPECT_EQ(code.enter("9"), 0);
}

TEST(PuzzleAnswers, ProblemsAreReportedNotThrown) {
    ContentLibrary content({fixture::kFixtureContent / "broken_answers"});
    PuzzleAnswers answers = read_puzzle_answers(content, "Stage1");
    // An answer of the wrong type is left out of the map and reported once, while its neighbours
    // are still read. This step does not judge length or digits, which depend on the puzzle: the
    // same folder gives unusable answers for other puzzles, and those are reported when the game
    // is built on it.
    EXPECT_EQ(answers.by_puzzle.count("Drawer_3Lock"), 0u);
    EXPECT_EQ(answers.by_puzzle.at("Gauge_2"), "21");
    ASSERT_EQ(answers.problems.size(), 1u);
    EXPECT_NE(answers.problems[0].find("Stage1.Drawer_3Lock must be a string"), std::string::npos);

    // A stage without answers and a content root that does not exist both end in a reported
    // problem, so the caller can go on with the puzzles it has.
    EXPECT_FALSE(read_puzzle_answers(content, "Stage9").problems.empty());
    EXPECT_FALSE(read_puzzle_answers(ContentLibrary({"/nonexistent"}), "Stage1").problems.empty());
}

// A controller outside any scene is enough to ask a puzzle about its answer and keys.
struct BareController : PuzzleController {
    // The flag belongs to the class, so it outlives the controller and the test that set it.
    // Whoever sets it to 1 has to put it back to 0.
    static inline std::int32_t Event_Clearflg_Box3 = 0;
    // Pairs the name of a flag with its address, which is how a puzzle given only the name "Box3"
    // can reach the field. The list is built on first use and lives until the program ends.
    static const std::vector<ClearFlag>& flags() {
        static const std::vector<ClearFlag> f = {{"Event_Clearflg_Box3", &Event_Clearflg_Box3}};
        return f;
    }
    explicit BareController(int stage) : PuzzleController(puzzle_stage_config(stage), flags()) {}
};

TEST(PuzzleAnswer, ACodeDrawnInPlayIsTheAnswerAndAnEmptyCodeNeverMatches) {
    BareController owner(1);
    std::string code, entry;
    // The lambdas capture by reference, so a change to code or entry shows at the next matches()
    // without telling the puzzle. Both strings start empty and are therefore equal, yet that must
    // not count as solved.
    CustomPuzzle lock(owner, {.name = "Toilet_Door_3Lock", .judging = Judging::OnJudge}, [&] { return entry; });
    lock.answer_from([&] { return code; });
    EXPECT_FALSE(lock.matches());  // no code drawn yet, nothing entered
    code = entry = "352";
    EXPECT_TRUE(lock.matches());
    code = "417";  // drawn again
    EXPECT_FALSE(lock.matches());
}

TEST(PuzzleAnswer, StageThreeNamesItsFlagsAndSequencesItsOwnWay) {
    BareController owner(3);
    CustomPuzzle box(owner, {.name = "Box3", .sequence_name = "Door_Box3_Event"}, [] { return std::string("0000"); });
    // Stage 3 puts Event_Clearflg_ before the puzzle's name where Stage 1 has EventClearFlg_. The
    // save key is built from that spelling, so a change to it would lose track of progress already
    // stored.
    EXPECT_EQ(box.save_key(), "Save_Stage3_Event_Clearflg_Box3");
    EXPECT_EQ(box.sequence_name(), "Door_Box3_Event");
    BareController::Event_Clearflg_Box3 = 1;
    EXPECT_TRUE(box.solved());  // the puzzle reads the class-wide field of that name
    BareController::Event_Clearflg_Box3 = 0;
}

// ---- the stage -------------------------------------------------------------------

struct PuzzleStage : ::testing::Test {
    FixtureGame game;
    // Looked up on each call, so that no test holds a controller across game.reload().
    FixturePuzzles& puzzles() { return game.puzzles(); }
    // The screen lock is an object laid over the scene; while it is active, the game counts as
    // locked.
    bool locked() { return game.object("AllCover").active_self(); }
    float alpha(const std::string& name) { return game.object(name).image()->color.a; }
    const std::string& sprite(const std::string& name) { return game.object(name).image()->sprite; }
};

TEST_F(PuzzleStage, AWheelWrapsFromItsHighestValueAndShowsThatValuesSprite) {
    const char* sprites[] = {"wheel/1", "wheel/2", "wheel/3", "wheel/0"};
    for (const char* expected : sprites) {
        game.tap("Drawer_W0");
        // 0.2 s lets the tap guard run out, otherwise the next tap of the loop would be dropped
        // and the sprite would stay one face behind.
        game.wait(0.2);
        EXPECT_EQ(sprite("Drawer_W0"), expected);
    }
    EXPECT_EQ(puzzles().drawer.entry(), "000");
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>(4, "Effect_GageMoveSound"));
}

TEST_F(PuzzleStage, ATapWithinTheGuardTimeIsDroppedAcrossEveryPuzzle) {
    game.tap("Drawer_W0");
    // The guard runs from the accepted tap and is shared by the puzzles of the controller. The
    // taps at 0 s and 0.05 s are lost without a sound, and the one at 0.15 s turns the wheel from
    // 1 to 2.
    game.tap("Drawer_W0");  // the same frame
    game.wait(0.05);
    game.tap("Leaf_B1");    // another puzzle of the same controller, still within the guard
    EXPECT_EQ(puzzles().drawer.entry(), "100");
    EXPECT_EQ(puzzles().leaf.entry(), "");
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_GageMoveSound"});

    game.wait(0.1);
    game.tap("Drawer_W0");
    EXPECT_EQ(puzzles().drawer.entry(), "200");
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_GageMoveSound"});
}

TEST_F(PuzzleStage, TheMatchingTapOpensTheLockAndLaterTapsDoNothing) {
    game.taps("Drawer_W0", 2);
    game.taps("Drawer_W1", 1);
    // The wheels now show "212", one step from the answer. The flag has to be 0 here, or the next
    // tap would prove nothing.
    game.taps("Drawer_W2", 2);
    EXPECT_EQ(FixturePuzzles::EventClearFlg_Drawer_3Lock, 0);
    game.take_sounds();

    game.tap("Drawer_W2");  // "213"
    // The flag and the stored value are set within the tap itself, before the opening sequence has
    // played any of its steps, so progress does not depend on the sequence reaching its end.
    EXPECT_EQ(FixturePuzzles::EventClearFlg_Drawer_3Lock, 1);
    EXPECT_EQ(game.store().get_int("Save_Stage1_EventClearFlg_Drawer_3Lock"), 1);
    EXPECT_FALSE(locked());  // the sequence waits before it locks

    game.wait(0.55);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(contains(game.take_sounds(), "Effect_QuizOK"));
    EXPECT_EQ(alpha("Drawer_W0"), 1);

    game.wait(1.0);
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_KeyKachakon"});
    // About 1.5 s after the match the wheels have faded out but the open drawer is not there yet.
    // It comes with its sound within the next second, and the screen stays locked until that step
    // is over.
    for (const char* wheel : {"Drawer_W0", "Drawer_W1", "Drawer_W2"}) EXPECT_EQ(alpha(wheel), 0) << wheel;
    EXPECT_FALSE(game.object("Drawer_Open").active_self());

    game.wait(1.0);
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_HikidashiOpenSound"});
    EXPECT_TRUE(game.object("Drawer_Open").active_self());
    EXPECT_TRUE(locked());
    game.wait(0.5);
    EXPECT_FALSE(locked());

    game.tap("Drawer_W0");
    EXPECT_EQ(puzzles().drawer.entry(), "213");
    EXPECT_TRUE(game.take_sounds().empty());
}

TEST_F(PuzzleStage, ASequenceOpensWhenTheLastTapsSpellTheAnswerWhateverCameBefore) {
    log::Capture log;
    // The last three symbols run through 110, 100, 001 and 010, so none of these taps completes
    // 101. One more "1" then does, on the seventh tap.
    for (const char* b : {"Leaf_B1", "Leaf_B1", "Leaf_B0", "Leaf_B0", "Leaf_B1", "Leaf_B0"}) {
        game.tap(b);
        game.wait(0.25);
    }
    EXPECT_EQ(puzzles().leaf.entry(), "010");
    EXPECT_EQ(FixturePuzzles::EventClearFlg_Leaf_3, 0);
    game.tap("Leaf_B1");
    EXPECT_EQ(FixturePuzzles::EventClearFlg_Leaf_3, 1);
    EXPECT_EQ(puzzles().leaf.buffer().counter(), 7);
    EXPECT_TRUE(log.contains("Leaf_3_Answer: 101"));
    game.wait(3);
    EXPECT_TRUE(game.object("Leaf_Open").active_self());
}

TEST_F(PuzzleStage, AWrongJudgedEntryFailsWithoutTheLockAndResetsTheWheels) {
    game.taps("Door_W0", 2);
    game.taps("Door_W1", 1);
    game.take_sounds();
    game.tap("Door_Judge");  // "21", not the answer
    // The judge key clicks at once, whatever the verdict; the sound of a wrong entry follows about
    // half a second later.
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_PartKachakon"});
    game.wait(0.55);
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_QuizNG"});
    EXPECT_FALSE(locked());
    // This tap is well past the ordinary guard, since 0.55 s have gone by. It is the longer hold
    // after a wrong verdict that drops it, so the entry is still "21" until the wheels are reset.
    game.tap("Door_W1");  // the judge holds taps off for a second after a wrong verdict
    EXPECT_EQ(puzzles().door.entry(), "21");

    game.wait(1.2);
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_GoldenDiskRotates"});
    EXPECT_EQ(puzzles().door.entry(), "00");
    EXPECT_EQ(sprite("Door_W0"), "wheel/0");
    EXPECT_EQ(FixturePuzzles::EventClearFlg_Door_2Lock, 0);

    // The same wheels take taps again after the reset and count from 0, so three taps and one tap
    // give "31".
    game.taps("Door_W0", 3);
    game.taps("Door_W1", 1);
    game.tap("Door_Judge");  // "31"
    EXPECT_EQ(FixturePuzzles::EventClearFlg_Door_2Lock, 1);
    game.wait(3);
    EXPECT_TRUE(game.object("Door_Open").active_self());
}

TEST_F(PuzzleStage, DisksCountTheirStepsRoundAndJudgeTheCounts) {
    // Nine taps of 45 degrees make 405, one full round and one step. Both the count and the angle
    // drop the full round, giving 1 and 45.
    game.taps("Disk_B0", 9, 0.3);
    EXPECT_EQ(puzzles().disk.steps().value(0), 1);
    EXPECT_EQ(puzzles().disk.angle(0), 45);
    game.wait(0.6);
    // Adding 360 before fmod brings a negative rotation into the range 0 to 360, so it does not
    // matter which way round the tween stored it.
    EXPECT_NEAR(std::fmod(game.object("Disk_D0").local_rotation().z + 360, 360), 45, 0.01);

    game.taps("Disk_B1", 2, 0.3);
    log::Capture log;
    game.tap("Disk_Judge");  // "12"
    EXPECT_TRUE(log.contains("CLEAR!!"));
    game.wait(2);
    EXPECT_FALSE(game.object("Disk_Cover").active_self());
}

TEST_F(PuzzleStage, SlidersMoveANotchAndWrapToTheBottom) {
    // A slider has three notches, so the third tap is back at the bottom (y 250) and the fourth is
    // one notch up (y 300). Slider 1 then counts as 1, and two taps on slider 0 complete "21"
    // without a judge key.
    game.taps("Gauge_S1", 3);
    EXPECT_EQ(game.object("Gauge_S1").local_position(), (Vec3{320, 250, 0}));
    game.taps("Gauge_S1", 1);
    EXPECT_EQ(game.object("Gauge_S1").local_position(), (Vec3{320, 300, 0}));
    game.taps("Gauge_S0", 2);  // "21"
    EXPECT_EQ(FixturePuzzles::EventClearFlg_Gauge_2, 1);
}

TEST_F(PuzzleStage, NumberPadClearsEntersAndShowsItsFailure) {
    auto display = [&] { return game.object("Pad_Display").text()->text; };
    game.taps("Pad_K2", 1, 0.15);
    game.taps("Pad_K7", 1, 0.15);
    EXPECT_EQ(display(), "27");
    game.taps("Pad_K10", 1, 0.15);
    EXPECT_EQ(display(), "");
    // Clearing must reset the tap count as well as the text. A count left over from the cleared
    // digits would make the buffer drop symbols before it is full.
    EXPECT_EQ(puzzles().pad.buffer().counter(), 0);

    game.taps("Pad_K2", 1, 0.15);
    game.taps("Pad_K7", 1, 0.15);
    // "27" has two digits where the pad wants four, so this goes down the failure path: blinks
    // first, then the message, then an empty display and an empty entry.
    game.tap("Pad_K11");  // too short
    game.wait(0.65);
    EXPECT_EQ(display(), "");  // the first blink
    EXPECT_FALSE(locked());
    game.wait(1.3);
    EXPECT_EQ(display(), "F A I L E D");
    EXPECT_TRUE(contains(game.take_sounds(), "Effect_QuizNG"));
    game.wait(1.0);
    EXPECT_EQ(display(), "");
    EXPECT_EQ(puzzles().pad.entry(), "");

    for (const char* key : {"Pad_K1", "Pad_K2", "Pad_K7", "Pad_K1", "Pad_K8"}) game.taps(key, 1, 0.15);
    EXPECT_EQ(display(), "2718");  // only the last four digits stay
    game.tap("Pad_K11");
    EXPECT_EQ(FixturePuzzles::EventClearFlg_Pad_4, 1);
    game.wait(3);
    EXPECT_EQ(display(), "C L E A R !!!");
    EXPECT_TRUE(locked());
    game.wait(1);
    EXPECT_TRUE(game.object("Pad_Open").active_self());
    EXPECT_FALSE(locked());
}

TEST_F(PuzzleStage, APasscodeIsJudgedOnItsLastCell) {
    auto cells = [&] {
        std::string s;
        for (const char* c : {"Phone_C0", "Phone_C1", "Phone_C2"}) s += game.object(c).text()->text;
        return s;
    };
    game.taps("Phone_K3", 1, 0.2);
    game.taps("Phone_K1", 1, 0.2);
    // A cell not yet filled shows a dash. This puzzle has no judge key: the third digit is judged
    // as it lands, and a wrong one puts back all three dashes.
    EXPECT_EQ(cells(), "31-");
    game.tap("Phone_K5");
    game.wait(0.6);
    EXPECT_EQ(cells(), "---");
    EXPECT_EQ(puzzles().phone.entry(), "");

    game.wait(1.0);
    for (const char* key : {"Phone_K3", "Phone_K1", "Phone_K4"}) game.taps(key, 1, 0.2);
    EXPECT_EQ(FixturePuzzles::EventClearFlg_Phone_3, 1);
    game.wait(2);
    EXPECT_TRUE(game.object("Phone_Home").active_self());
    EXPECT_FALSE(game.object("Phone_PassCodeBase").active_self());
}

TEST_F(PuzzleStage, AModeOtherThanTrueOrFalseChangesNothing) {
    game.taps("Door_W0", 2);
    game.take_sounds();
    // The mode is compared exactly, so even "True" with a capital letter starts nothing. The
    // drawer would show a wrongly started opening and the door, set to "20", a wrongly started
    // reset; 4 s is longer than either sequence takes.
    for (const char* mode : {"True", "", "open"}) {
        puzzles().start_clear_sequence("Drawer_3Lock", mode);
        puzzles().start_clear_sequence("Door_2Lock", mode);
    }
    game.wait(4);
    EXPECT_TRUE(game.take_sounds().empty());
    EXPECT_FALSE(game.object("Drawer_Open").active_self());
    EXPECT_EQ(alpha("Drawer_W0"), 1);
    EXPECT_EQ(puzzles().door.entry(), "20");
    EXPECT_FALSE(locked());
    EXPECT_EQ(FixturePuzzles::EventClearFlg_Drawer_3Lock, 0);
}

TEST_F(PuzzleStage, SolvedPuzzlesComeBackOpenWithoutSoundAndUnsolvedOnesStartAfresh) {
    // The door is left at "20", unsolved, while the gauge is solved with "21", so that one reload
    // shows both outcomes.
    game.taps("Door_W0", 2);
    game.taps("Gauge_S0", 2);
    game.taps("Gauge_S1", 1);
    game.wait(3);
    ASSERT_TRUE(game.object("Gauge_Door").active_self());

    game.reload();
    EXPECT_TRUE(game.take_sounds().empty());
    EXPECT_TRUE(game.object("Gauge_Door").active_self());
    EXPECT_FALSE(locked());
    // The sliders are not restored; the opened door bypasses them.
    EXPECT_EQ(game.object("Gauge_S0").local_position(), (Vec3{250, 250, 0}));
    EXPECT_EQ(puzzles().door.entry(), "00");
    EXPECT_FALSE(game.object("Door_Open").active_self());
    game.tap("Gauge_S0");
    EXPECT_TRUE(game.take_sounds().empty());
}

TEST(PuzzleRelaunch, ClassWideFlagsDieWithTheProcessAndComeBackFromTheStore) {
    // The process id keeps runs side by side out of each other's folder. Removing the folder first
    // matters too, since an old save would make the puzzle start solved.
    const auto dir = std::filesystem::temp_directory_path() / ("deguchi-puzzles-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    FixtureGame::Options options;
    options.data_dir = dir;
    {
        // The inner scope stands for one run of the game: when it closes, the class-wide flag
        // falls back to 0. The second game can then learn of the solved puzzle only from the data
        // folder they share.
        FixtureGame game(options);
        for (const char* key : {"Phone_K3", "Phone_K1", "Phone_K4"}) game.taps(key, 1, 0.2);
        ASSERT_EQ(FixturePuzzles::EventClearFlg_Phone_3, 1);
    }
    EXPECT_EQ(FixturePuzzles::EventClearFlg_Phone_3, 0);
    {
        FixtureGame game(options);
        EXPECT_EQ(FixturePuzzles::EventClearFlg_Phone_3, 1);
        EXPECT_TRUE(game.object("Phone_Home").active_self());
        EXPECT_TRUE(game.take_sounds().empty());
    }
    std::filesystem::remove_all(dir);
}

TEST(PuzzleAnswersInPlay, AMissingOrMalformedAnswerIsLoggedAndLeavesOnlyThatPuzzleUnsolvable) {
    // Capturing has to begin before the game is built, because unusable answers are reported while
    // it starts.
    log::Capture log;
    FixtureGame::Options options;
    options.extra_roots = {fixture::kFixtureContent / "broken_answers"};
    FixtureGame game(options);
    EXPECT_FALSE(log.contains("no answer for Stage1.Drawer_3Lock"));  // said once, as malformed
    for (const char* line : {"Stage1.Drawer_3Lock must be a string",
                             "the answer \"1012\" of Stage1.Leaf_3 must be 3 symbols of \"01\"; that puzzle cannot be solved",
                             "the answer \"41\" of Stage1.Door_2Lock must be 2 digits of 1 to 3",
                             "has no answer for Stage1.Pad_4; that puzzle cannot be solved"})
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.text();

    // "213" opens the drawer when its answer is readable, so the flag staying 0 comes from the
    // missing answer and not from a wrong entry.
    game.taps("Drawer_W0", 2);
    game.taps("Drawer_W1", 1);
    game.taps("Drawer_W2", 3);
    EXPECT_EQ(FixturePuzzles::EventClearFlg_Drawer_3Lock, 0);
    game.tap("Door_Judge");  // a judged puzzle without an answer fails as any wrong entry does
    game.wait(1.1);
    EXPECT_TRUE(contains(game.take_sounds(), "Effect_QuizNG"));

    game.taps("Gauge_S0", 2);
    game.taps("Gauge_S1", 1);
    EXPECT_EQ(FixturePuzzles::EventClearFlg_Gauge_2, 1);
}

}  // namespace
}  // namespace deguchi
