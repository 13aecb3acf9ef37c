// The island's nine puzzles: the rolling-buffer locks that open on their last symbols
// whatever came before, the judged locks with their wrong-entry resets, the right door
// whose guard holds through its verdict, the pier box that takes no taps once open, and
// the opened states put back when the scene starts again.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/stage3_island/stage3_fixture.h"

namespace deguchi {
namespace {

using stage3_fixture::Stage3Game;
using stage3_fixture::contains;
using S = SolveManager_Stage3;

// ---- Rolling buffers ----

TEST(Stage3Puzzles, ABufferLockOpensOnItsLastSymbolsWhateverCameBefore) {
    // Each row drives one lock through the same loop. Symbols are digit characters, and enter
    // turns a digit into the argument its button handler takes, a number for the stone and a part
    // name for the other three.
    struct Case {
        const char* puzzle;
        std::vector<std::string> close_ups;  // where the lock is
        std::function<void(Stage3Game&, char)> enter;
        std::string junk, answer;  // symbols; the fixture's answers
        // Seconds to let pass after a symbol before the next one. The loop adds 0.05 s, since a
        // symbol dropped by the guard would leave a sequence that no longer ends in the answer.
        float guard;
        // Points at a static member, so the table can be built before any game exists. It is read
        // through only once the row's game is running.
        std::int32_t* flag;
        const char* key;
        std::function<bool(Stage3Game&)> opened;
    };
    auto nudge = [](Stage3Game& g, char s) { g.call("SolveManager", "OnClick_Button_Box_Stone", s - '0'); };
    // Only '0' and '1' are tested for; any other symbol becomes Bulb, so a mistyped digit in a
    // pipe row would pass as a '2'.
    auto pipe = [](Stage3Game& g, char s) {
        g.call("SolveManager", "OnClick_Button_Door_Pipe", std::string(s == '0' ? "Upper" : s == '1' ? "Lower" : "Bulb"));
    };
    // The symbol indexes the array directly, so the last box's junk and answer must keep to '0' to
    // '3'. The roof's lambda below has three names and takes '0' to '2'.
    auto last = [](Stage3Game& g, char s) {
        static const char* modes[] = {"Gage_Upper", "Gage_Lower", "Button_Left", "Button_Right"};
        g.call("SolveManager", "OnClick_Button_LastBox", std::string(modes[s - '0']));
    };
    auto roof = [](Stage3Game& g, char s) {
        static const char* modes[] = {"Hundle_Left", "Hundle_Top", "Hundle_Right"};
        g.call("SolveManager", "OnClick_Button_RoofBox", std::string(modes[s - '0']));
    };
    // The junk is chosen to come close. The stone receives 0131 and then 013320: the junk begins
    // like the answer, goes wrong at its fourth symbol, and the last six still match. The pipe's
    // junk ends in 0122, four right symbols in a row, and the answer's own 0 then arrives where a
    // 1 was due. A lock that kept progress instead of the last symbols could lose its place here.
    const Case cases[] = {
        {"stone", {"Panel2_Left", "Panel2_Stone2"}, nudge, "0131", "013320", 0.4f, &S::Event_Clearflg_Stone, "Save_Stage3_Event_Clearflg_Stone",
         [](Stage3Game& g) { return g.active("ObjOnClick_Item_Box") && !g.active("ObjOnClick_Stone_Button2"); }},
        {"door pipe", {"Panel2_Center", "Panel2_Pipe"}, pipe, "2100122", "012210", 0.3f, &S::Event_Clearflg_DoorPipe,
         "Save_Stage3_Event_Clearflg_DoorPipe", [](Stage3Game& g) { return !g.active("Door_Pipe_Base") && g.alpha("Door_Pipe_Open") == 1; }},
        {"last box", {"Panel3_LastBox", "Panel3_LastBoxPanel"}, last, "33", "0123321", 0.3f,
         &S::Event_Clearflg_HarpoonLastBox, "Save_Stage3_Event_Clearflg_HarpoonLastBox",
         [](Stage3Game& g) {
             // Back out of the lock onto the box to watch it open.
             return g.active("LastBox_Open") && !g.active("LastBox_Base") && g.panels().position_val_Y == -2000;
         }},
        {"roof box", {"Panel2_Center", "Panel2_Roof"}, roof, "0210", "021012", 0.3f, &S::Event_Clearflg_RoofBox,
         "Save_Stage3_Event_Clearflg_RoofBox", [](Stage3Game& g) { return g.active("RoofBox_Open") && !g.active("RoofBox_Base"); }},
    };
    for (const Case& c : cases) {
        Stage3Game game;
        for (const std::string& name : c.close_ups) game.zoom(name);
        game.wait(1.5);  // the roof's climb
        const std::string all = c.junk + c.answer;
        // Stops one symbol short, so that the checks below see the lock still shut with the answer
        // all but complete.
        for (std::size_t i = 0; i + 1 < all.size(); ++i) {
            c.enter(game, all[i]);
            game.wait(c.guard + 0.05);
        }
        EXPECT_EQ(*c.flag, 0) << c.puzzle;
        // Taken before the last symbol, so an answer sound found later can only come from the tap
        // that opens the lock.
        const auto before = game.take_sounds();
        EXPECT_FALSE(contains(before, "Effect_Answer_NG")) << c.puzzle << ": a wrong sequence is silent";
        EXPECT_FALSE(contains(before, "Effect_Answer_OK")) << c.puzzle;
        // No time passes between this tap and the next two checks: the flag and its saved copy
        // must be set by the tap itself, not when the opening animation ends. Leaving the scene
        // halfway through the animation then cannot lose the solved state.
        c.enter(game, all.back());
        EXPECT_EQ(*c.flag, 1) << c.puzzle;
        EXPECT_EQ(game.store().get_int(c.key), 1) << c.puzzle;
        game.wait(2.5);
        EXPECT_TRUE(contains(game.take_sounds(), "Effect_Answer_OK")) << c.puzzle;
        EXPECT_TRUE(c.opened(game)) << c.puzzle;
        EXPECT_FALSE(game.locked()) << c.puzzle << ": no clear sequence locks the screen";
    }
}

TEST(Stage3Puzzles, ThePipeCountsEveryTapButEntersOnlyItsThreeParts) {
    Stage3Game game;
    game.call("SolveManager", "OnClick_Button_Door_Pipe", std::string("Upper"));
    game.wait(0.35);
    game.call("SolveManager", "OnClick_Button_Door_Pipe", std::string("Sideways"));
    // Bulb follows Sideways with no wait between them. It is entered only because an unknown part
    // starts no guard, though it does raise the counter: three taps, but the symbols are just 0
    // and 2.
    game.call("SolveManager", "OnClick_Button_Door_Pipe", std::string("Bulb"));
    game.wait(0.35);
    EXPECT_EQ(game.solve().Door_Pipe_Answer(), "02");
    EXPECT_EQ(game.solve().door_pipe.buffer().counter(), 3);
    EXPECT_EQ(game.object("Pipe_Part_1").local_rotation().z, 0);  // the valve snaps back
}

// ---- Judged locks ----

TEST(Stage3Puzzles, APalmTreeSliderComesRoundFromItsLastNotch) {
    Stage3Game game;
    for (int tap = 1; tap <= 4; ++tap) {
        game.call("SolveManager", "OnClick_Button_Yashinoki_Box1", 0);
        game.wait(0.35);
        // Notches lie 113 apart, starting at -170: the taps give -57, 56 and 169, and the fourth
        // returns to -170 instead of going on to 282. The counter wraps with the picture, so it
        // ends at 0.
        const float expected = tap == 4 ? -170 : -170 + 113 * tap;
        EXPECT_NEAR(game.position("Box1_Slider_0").x, expected, 0.01) << tap;
        EXPECT_NEAR(game.position("Box1_Slider_0").y, 222.6, 0.01) << tap;
    }
    EXPECT_EQ(game.solve().Yashinoki_Box1_Counter(), (std::vector<int>{0, 0, 0, 0}));
}

TEST(Stage3Puzzles, AWrongEntryIsPutBackAfterTheFailureSound) {
    struct Case {
        const char* puzzle;
        const char* tap;
        const char* judge;
        float guard;
        // The failure sound falls within 0.5 s of the judging. For box 1 the entry is then checked
        // at 0.7 s, still standing, and at 0.85 s, cleared; the rows with 0.5 are checked at 0.9 s
        // and 1.05 s.
        double reset_after_ng;  // seconds from the failure sound to the reset
        std::function<std::string(Stage3Game&)> entry;
    };
    const Case cases[] = {
        {"palm-tree box 1", "OnClick_Button_Yashinoki_Box1", "OnClick_Button_Yashinoki_Box1_Hantei", 0.3f, 0.3,
         [](Stage3Game& g) { return g.solve().yashinoki_box1.entry(); }},
        {"palm-tree box 2", "OnClick_Button_Yashinoki_Box2", "OnClick_Button_Yashinoki_Box2_Hantei", 0.2f, 0.5,
         [](Stage3Game& g) { return g.solve().yashinoki_box2.entry(); }},
        {"wall box 3", "OnClick_Button_Door_Box3", "OnClick_Button_Door_Box3_Hantei", 0.15f, 0.5,
         [](Stage3Game& g) { return g.solve().door_box3.entry(); }},
        {"right door", "OnClick_Button_Door_Right", "OnClick_Button_Door_Right_Hantei", 0.2f, 0.5,
         [](Stage3Game& g) { return g.solve().door_right.entry().substr(0, 1); }},
    };
    for (const Case& c : cases) {
        Stage3Game game;
        game.call("SolveManager", c.tap, 0);
        game.wait(c.guard + 0.05);
        // Asserted, not merely expected: if the tap had entered nothing, the final check for '0'
        // would pass without any reset having happened. Only the first symbol is looked at,
        // because only index 0 was tapped.
        ASSERT_NE(c.entry(game).front(), '0') << c.puzzle;
        game.take_sounds();
        game.call("SolveManager", c.judge);
        game.wait(0.5);
        EXPECT_TRUE(contains(game.take_sounds(), "Effect_Answer_NG")) << c.puzzle;
        game.wait(c.reset_after_ng - 0.1);
        EXPECT_NE(c.entry(game).front(), '0') << c.puzzle << ": not yet";
        game.wait(0.15);
        EXPECT_EQ(c.entry(game).front(), '0') << c.puzzle;
    }
}

TEST(Stage3Puzzles, TheRightDoorHoldsItsGuardThroughAWrongVerdictAndLeavesEveryTileOpaque) {
    Stage3Game game;
    for (int tile : {0, 4, 8}) {
        // A turned tile is a 1 at its own index in the entry and has alpha 0, so tiles 0, 4 and 8
        // read 100010001.
        game.call("SolveManager", "OnClick_Button_Door_Right", tile);
        game.wait(0.25);
    }
    EXPECT_EQ(game.alpha("DoorRight_Tile_4"), 0);
    EXPECT_EQ(game.solve().door_right.entry(), "100010001");
    game.call("SolveManager", "OnClick_Button_Door_Right_Hantei");
    game.wait(0.6);
    // At 0.6 s after the judging this tap must be ignored. The entry is compared at once, before
    // the reset could wipe out a tap that had slipped through.
    game.call("SolveManager", "OnClick_Button_Door_Right", 1);  // the verdict still plays
    EXPECT_EQ(game.solve().door_right.entry(), "100010001");
    game.wait(0.5);  // the tiles turn back
    for (int tile = 0; tile < 9; ++tile) EXPECT_EQ(game.alpha("DoorRight_Tile_" + std::to_string(tile)), 1) << tile;
    EXPECT_EQ(game.solve().door_right.entry(), "000000000");
    // About 1.1 s after the judging the tiles are already back, yet the guard still holds. The
    // visible reset is therefore not the moment when taps count again; the 0.55 s wait below
    // carries the test past the end of the guard.
    game.call("SolveManager", "OnClick_Button_Door_Right", 1);
    EXPECT_EQ(game.solve().door_right.entry(), "000000000");  // held 0.5 s more
    game.wait(0.55);

    // The right pattern, 101010101, is entered in the same game. This also shows that the guard
    // was released and that neither ignored tap left tile 1 turned.
    for (int tile : {0, 2, 4, 6, 8}) {
        game.call("SolveManager", "OnClick_Button_Door_Right", tile);
        game.wait(0.25);
    }
    game.call("SolveManager", "OnClick_Button_Door_Right_Hantei");
    // Judging sets the flag immediately; the closed door's picture goes away only later, hence the
    // wait before the next check.
    EXPECT_EQ(S::Event_Clearflg_Door_Right, 1);
    game.wait(1.8);
    EXPECT_FALSE(game.active("Door_Right_Base"));
}

TEST(Stage3Puzzles, TheKnobsCountTheirStepsRoundFrom315Degrees) {
    Stage3Game game;
    const int answer[] = {2, 0, 7, 1};  // the fixture's "2071"
    // Knob 1 needs 0 but is given eight extra steps, a full round of 45 degrees each, so it must
    // read 0 and not 8. Knob 2 takes seven steps and stands at 7 x 45 = 315 degrees, the last
    // position before the wrap.
    for (int knob = 0; knob < 4; ++knob)
        for (int step = 0; step < answer[knob] + (knob == 1 ? 8 : 0); ++step) {
            game.call("SolveManager", "OnClick_Button_Door_Box3", knob);
            game.wait(0.2);
        }
    EXPECT_EQ(game.solve().Door_Box3_Button_tmp(), (std::vector<int>{2, 0, 7, 1}));
    EXPECT_NEAR(game.object("Box3_Knob_1").local_rotation().z, 0, 0.01);
    EXPECT_NEAR(game.object("Box3_Knob_2").local_rotation().z, 315, 0.01);
    game.call("SolveManager", "OnClick_Button_Door_Box3_Hantei");
    EXPECT_EQ(S::Event_Clearflg_Box3, 1);
    game.wait(2.1);  // the opened compartment has come forward
    EXPECT_FALSE(game.active("Door_Box3_PanelBase"));
    EXPECT_EQ(game.alpha("Box3_Base_Open"), 1);
}

TEST(Stage3Puzzles, ThePierBoxOpensOnItsFourDialsAndThenTakesNoMoreTaps) {
    Stage3Game game;
    const int answer[] = {1, 2, 0, 4};  // "1204"
    for (int dial = 0; dial < 4; ++dial)
        for (int step = 0; step < answer[dial]; ++step) {
            game.call("SolveManager", "OnClick_Button_Sanbashi_Box", dial);
            game.wait(0.15);
        }
    // No judging call is made: the tap that completes 1204 opens the box. Dial 3 is turned last,
    // so the counters pass through 1200 to 1203 first, and dial 2 is never touched because its
    // digit is 0.
    EXPECT_EQ(S::Event_Clearflg_Sanbashi_Box, 1);
    EXPECT_EQ(game.sprite("Pier_Dial_3"), "stage3_fixture/face4");
    game.wait(2);
    game.take_sounds();
    // This tap would make the first counter 2 if it were taken. The sounds were emptied just
    // before, so a tap that is refused but still clicks would fail too.
    game.call("SolveManager", "OnClick_Button_Sanbashi_Box", 0);
    EXPECT_EQ(game.solve().Sanbashi_Box_Counter(), (std::vector<int>{1, 2, 0, 4}));
    EXPECT_TRUE(game.take_sounds().empty());
    EXPECT_FALSE(game.active("Sanbashi_Box_PanelBase"));
}

// ---- Scene start ----

TEST(Stage3Puzzles, AnOpenedCompartmentComesForwardInPlayAndIsWholeAtOnceOnAReload) {
    Stage3Game game;
    const int answer[] = {1, 2, 0, 4};  // the pier box's "1204"
    for (int dial = 0; dial < 4; ++dial)
        for (int step = 0; step < answer[dial]; ++step) {
            game.call("SolveManager", "OnClick_Button_Sanbashi_Box", dial);
            game.wait(0.15);
        }
    ASSERT_EQ(S::Event_Clearflg_Sanbashi_Box, 1);
    double waited = 0;
    // Advances a single frame at a time to stop right where the closed panel disappears; one long
    // wait could run past the short animation checked next. The 3 s limit turns a box that never
    // opens into a failed assertion instead of an endless loop.
    while (game.active("Sanbashi_Box_PanelBase") && waited < 3) {
        game.wait(1.0 / 60);
        waited += 1.0 / 60;
    }
    ASSERT_FALSE(game.active("Sanbashi_Box_PanelBase"));
    // Just opened: still on its way, smaller and not yet opaque.
    EXPECT_LT(game.alpha("Sanbashi_Box_Panel_Open"), 1);
    EXPECT_LT(game.object("Sanbashi_Box_Panel_Open").local_scale().x, 1);
    game.wait(0.35);
    EXPECT_NEAR(game.alpha("Sanbashi_Box_Panel_Open"), 1, 1e-4);
    EXPECT_NEAR(game.object("Sanbashi_Box_Panel_Open").local_scale().x, 1, 1e-4);

    game.resume_with({}, {{"Save_Stage3_Event_Clearflg_Sanbashi_Box", 1}});
    // Compared exactly and without waiting, unlike the near checks above: a restored compartment
    // is set to its final alpha and scale, not animated there.
    EXPECT_EQ(game.alpha("Sanbashi_Box_Panel_Open"), 1);
    EXPECT_EQ(game.object("Sanbashi_Box_Panel_Open").local_scale().x, 1);
}

TEST(Stage3Puzzles, AReloadShowsWhatIsOpenAndLeavesTheRestInPlace) {
    Stage3Game game;
    game.resume_with({}, {{"Save_Stage3_Event_Clearflg_Yashinoki_Box2", 1}});
    EXPECT_FALSE(game.active("Yashinoki_Box2_PanelBase"));
    EXPECT_EQ(game.alpha("Yashinoki_Box2_Panel_Open"), 1);
    EXPECT_TRUE(game.active("Yashinoki_Box1_PanelBase"));
    EXPECT_FALSE(game.active("ObjOnClick_Item_Box"));
    EXPECT_TRUE(game.active("ObjOnClick_Stone_Button1"));
    EXPECT_TRUE(game.take_sounds().empty());

    game.resume_with({}, {{"Save_Stage3_Event_Clearflg_Stone", 1}});
    EXPECT_EQ(S::Event_Clearflg_Stone, 1);
    EXPECT_TRUE(game.active("ObjOnClick_Item_Box"));
    EXPECT_FALSE(game.active("ObjOnClick_Stone_Button4"));
    // The restored flag and buttons are right at once, but the stone still moves to its place
    // after the scene starts. Code that reads its position on the first frame will not find (-133,
    // -260) yet.
    EXPECT_NE(game.position("ObjectStone").x, -133);  // it slides there
    game.wait(0.6);
    EXPECT_NEAR(game.position("ObjectStone").x, -133, 0.01);
    EXPECT_NEAR(game.position("ObjectStone").y, -260, 0.01);
}

}  // namespace
}  // namespace deguchi
