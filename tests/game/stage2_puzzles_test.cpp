// The facility's puzzles: how each enters and judges, the ones seen through the goggle
// and gated by its level or by the AR view being open, the storage 3 box's shared
// counter, the star dial judged at its sixth entry, the clear sequences' effects on the
// other controllers, and the opened state put back when the scene starts.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/stage2_game/stage2_fixture.h"

namespace deguchi {
namespace {

using stage2_fixture::Stage2Game;
using testing::contains;
using M = ItemManager_Stage2;
using S = SolveManager;

// The goggle selected at `level` with its AR view open on `event`.
void look_through_goggle(Stage2Game& game, int level, const std::string& event) {
    // The order counts: the goggle has to be among the items before it can be selected, and it is
    // the selected item when the view is opened on the event.
    game.pick_up({"Goggle"});
    M::Goggle_Level = level;
    game.select("Goggle");
    game.items().OnClickUse_Goggle(event);
}

TEST(Stage2Puzzles, AWrongBluePanelEntryIsForgottenAtOnceAndTheFailureSoundFollows) {
    Stage2Game game;
    S& solve = game.solve();
    // The entry stands at 011 with no judgement yet; the tap on 3 below is the one judged wrong.
    for (int b : {0, 1, 1}) solve.Onclick_Button_BluePanel(b);
    EXPECT_EQ(solve.TankRoom_BluePanel_Answer(), "011");
    game.take_sounds();
    solve.Onclick_Button_BluePanel(3);
    EXPECT_EQ(solve.TankRoom_BluePanel_Answer(), "");
    EXPECT_EQ(solve.TankRoom_BluePanel_ClickCounter(), 0);
    // The entry is emptied within the tap itself, but the failure sound comes a little later, so
    // at this moment the button alone has been heard.
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_Button"});
    game.wait(0.25);
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_Answer_NG"});

    // Typed straight after the failure, so it also shows that nothing of the old entry is left.
    // The last tap sets the flag and saves it before the opening is played.
    for (int b : {0, 1, 2, 0, 1, 2, 3}) solve.Onclick_Button_BluePanel(b);
    EXPECT_EQ(S::EventClearFlg_TankRoom_BluePanel, 1);
    EXPECT_EQ(game.store().get_int("Save_Stage2_EventClearFlg_TankRoom_BluePanel", 0), 1);
    // Time for the clear sequence to change the closed picture for the open one.
    game.wait(1.8);
    EXPECT_FALSE(game.shown("Panel0_BluePanel_Close"));
    EXPECT_TRUE(game.shown("Panel0_BluePanel_Open"));
}

TEST(Stage2Puzzles, TheOrangePanelsWheelsRunOneToFiveAndItsJudgeHoldsForASecond) {
    Stage2Game game;
    S& solve = game.solve();
    // A wheel starts at 0, a value it does not come back to: the first tap gives 1, and from there
    // it runs 2, 3, 4, 5 and round to 1.
    solve.OnClick_OrangePanel_Dial(0);
    EXPECT_EQ(solve.OrangePanel_Counter()[0], 1) << "the starting face goes to 1";
    // The pictures are numbered one below the value, so Rot_dial0 is the face for 1.
    EXPECT_EQ(game.sprite("OrangePanel_DialImages_0"), solve.Rot_dial0);
    for (int i = 0; i < 5; ++i) solve.OnClick_OrangePanel_Dial(0);
    EXPECT_EQ(solve.OrangePanel_Counter()[0], 1) << "5 goes round to 1";
    EXPECT_TRUE(game.take_sounds().empty()) << "the wheels turn silently";

    // The wheels read 100000 here, a wrong answer. This judgement also starts the one-second hold
    // that the next one runs into.
    solve.OnCLick_OrangePanel_Hantei();
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_Answer_NG"});
    EXPECT_EQ(solve.OrangePanel_Counter()[0], 1) << "a wrong judge keeps the wheels";

    // Answer 123451.
    const int turns[6] = {0, 2, 3, 4, 5, 1};
    // Wheel 0 is left alone because it still shows 1 from above. The others start at 0, so the
    // number of taps is the digit itself.
    for (int w = 0; w < 6; ++w)
        for (int t = 0; t < turns[w]; ++t) solve.OnClick_OrangePanel_Dial(w);
    // No time has passed since the first judgement, so this one does nothing at all, although the
    // wheels are right.
    solve.OnCLick_OrangePanel_Hantei();
    EXPECT_TRUE(game.take_sounds().empty()) << "held off for a second after the last judge";
    EXPECT_EQ(S::EventClearFlg_TankRoom_OrangePanel, 0);
    // Just past the one-second hold.
    game.wait(1.1);
    solve.OnCLick_OrangePanel_Hantei();
    EXPECT_EQ(S::EventClearFlg_TankRoom_OrangePanel, 1);
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_Answer_OK"});
    game.wait(1.3);
    EXPECT_TRUE(game.shown("Panel2_OrangePanel_Open"));
    EXPECT_FALSE(game.shown("Panel2_OrangePanel_Close"));
}

TEST(Stage2Puzzles, TheDoorPanelOpensTheTankRoomDoorAndThenIgnoresItsWheels) {
    Stage2Game game;
    S& solve = game.solve();
    // Before the panel is solved the door just talks; the same call further down opens it.
    game.items().OnClickTankRoomDoor("Open");
    EXPECT_EQ(game.message(), "扉は固く閉ざされている");
    // The door is on the tank room's last wall. The two close-ups then go down to -4000, so that
    // the clear sequence's one step back ends at -2000.
    game.panels().position_val_X = -2160;
    game.panels().OnClickObject("Panel3_DoorBox");
    game.panels().OnClickObject("Panel3_DoorBoxPanel");
    // Answer 1234.
    for (int w = 0; w < 4; ++w)
        for (int t = 0; t <= w; ++t) solve.OnClick_DoorPanel_Dial(w);
    EXPECT_EQ(S::EventClearFlg_TankRoom_DoorPanel, 1);
    solve.OnClick_DoorPanel_Dial(0);
    EXPECT_EQ(solve.DoorPanel_Counter()[0], 1) << "ignored once solved";
    game.wait(2.1);
    EXPECT_EQ(game.canvas().y, -2000) << "the sequence went back one level";
    EXPECT_TRUE(game.shown("DoorBoxPanel_GreenRamp"));

    game.items().OnClickTankRoomDoor("Open");
    // The door slides first and the move into the hall follows, so the flag and the position are
    // read after a wait.
    game.wait(0.5);
    EXPECT_EQ(PanelChanger_Stage2::hallflg, 1);
    EXPECT_EQ(game.canvas().x, -4320);
}

TEST(Stage2Puzzles, TheSixPadEntersNothingWithTheViewClosed) {
    Stage2Game game;
    S& solve = game.solve();
    look_through_goggle(game, 1, "TankRoom6Pad");
    for (int b : {6, 5}) {
        solve.OnClick_Button_TankRoom6Pad(b);
        // Longer than the pad's 0.2 s hold, so that the next tap is taken.
        game.wait(0.25);
    }
    EXPECT_EQ(solve.TankRoom6Pad_Answer(), "65");
    // The entry reads 65 when the view closes. The next tap still clicks and starts the hold, but
    // it throws these digits away.
    game.items().OnClickARButton("Close");
    game.take_sounds();
    solve.OnClick_Button_TankRoom6Pad(4);
    EXPECT_EQ(solve.TankRoom6Pad_Answer(), "") << "a tap with the view closed empties the entry";
    EXPECT_EQ(solve.TankRoom6Pad_ClickCounter(), 0);
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_Kacha"});
    // Comes at once after the tap on 4, so the hold swallows it, sound included.
    solve.OnClick_Button_TankRoom6Pad(3);
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{}) << "held off for 0.2 s";
    game.wait(0.25);

    game.items().OnClickUse_Goggle("TankRoom6Pad");
    // The whole answer 65432 is typed again, as the earlier 65 was lost with the view closed.
    for (int b : {6, 5, 4, 3, 2}) {
        solve.OnClick_Button_TankRoom6Pad(b);
        game.wait(0.25);
    }
    EXPECT_EQ(S::EventClearFlg_TankRoom6Pad, 1);
    // The sequence closes the view by itself and then leaves the white panel's door slid up.
    game.wait(3.2);
    EXPECT_EQ(M::AR_UseEvent, 0) << "the clear sequence closes the view";
    EXPECT_FALSE(game.shown("Img_OnClick_Use_Goggle"));
    EXPECT_NEAR(game.position("Panel1_WhitePanel_Door").y, 1909.6f, 1e-3);

    game.items().OnClickUse_Goggle("TankRoom6Pad");
    EXPECT_EQ(M::AR_UseEvent, 0) << "a solved pad is not shown again";
}

// One tap on a puzzle's button at one goggle level. A tap that does not enter either gives a
// message or is ignored without one.
struct GatedCase {
    const char* puzzle;
    int level;
    const char* message;  // "" when the tap is ignored silently
    bool enters;
};

TEST(Stage2Puzzles, GoggleSeenInputsAnswerOnlyAtTheirLevels) {
    // The white box takes taps from level 2 upwards, the other two at level 2 alone. At level 1
    // each gives a message, and the cube's wording differs slightly. At level 3 the lock and the
    // cube top ignore the tap silently.
    const GatedCase cases[] = {
        {"white box", 0, "", false},
        {"white box", 1, "何かが表示されているが押せないようだ", false},
        {"white box", 2, "", true},
        {"white box", 3, "", true},
        {"three-digit lock", 1, "何かが表示されているが押せないようだ", false},
        {"three-digit lock", 2, "", true},
        {"three-digit lock", 3, "", false},
        {"cube top", 1, "何かが表示されているが押せない", false},
        {"cube top", 2, "", true},
        {"cube top", 3, "", false},
    };
    for (const GatedCase& c : cases) {
        SCOPED_TRACE(std::string(c.puzzle) + " at level " + std::to_string(c.level));
        Stage2Game game;
        S& solve = game.solve();
        // The level is set without opening the view, so the rows that enter show that these inputs
        // depend on the level and not on an open view.
        M::Goggle_Level = c.level;
        game.take_sounds();
        // Each puzzle keeps its entry in another form, so each branch leaves its own way of
        // reading it. The captured game and solver live until the end of the pass.
        std::function<bool()> entered;
        if (std::string(c.puzzle) == "white box") {
            solve.OnClick_Button_TankRoomWhiteBox(1);
            entered = [&] { return solve.TankRoomWhiteBox_Answer() == "1"; };
        } else if (std::string(c.puzzle) == "three-digit lock") {
            solve.OnClick_Button_Strage2_3Number(1);
            entered = [&] { return solve.Strage2_3Number_Counter()[1] == 1 && game.text("Strage2_3Number_1") == "1"; };
        } else {
            solve.OnClick_Button_CubeTop(1);
            entered = [&] { return solve.CubeItem_Top_Button_Answer() == "1"; };
        }
        EXPECT_EQ(entered(), c.enters);
        EXPECT_EQ(game.message(), c.message);
        // A sound is heard exactly when the tap enters; a refusal with a message is silent too.
        EXPECT_EQ(game.take_sounds().empty(), !c.enters);
    }
}

TEST(Stage2Puzzles, TheThreeDigitLockOpensItsCoverOrPutsItsDigitsBack) {
    Stage2Game game;
    S& solve = game.solve();
    look_through_goggle(game, 2, "Strage2HandBox");
    // Gives 1, 2, 0, which is wrong. Unlike the button puzzles, the digits are not judged until
    // the green button is pressed.
    for (int d : {0, 1, 1}) solve.OnClick_Button_Strage2_3Number(d);
    solve.OnClick_GreenButton_Strage2_3Number();
    // The digits go back to 0 after a moment, both in the counters and in the texts on screen.
    game.wait(0.8);
    EXPECT_EQ(solve.Strage2_3Number_Counter(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(game.text("Strage2_3Number_1"), "0");
    EXPECT_EQ(S::EventClearFlg_Hall_Strage2_3Number, 0);

    // Answer 123.
    for (int d = 0; d < 3; ++d)
        for (int t = 0; t <= d; ++t) solve.OnClick_Button_Strage2_3Number(d);
    solve.OnClick_GreenButton_Strage2_3Number();
    EXPECT_EQ(S::EventClearFlg_Hall_Strage2_3Number, 1);
    // The waits follow the stages of one clear sequence: the text and the button moved away by 0.6
    // s, the view closed by 2.7 s, the cover gone by 4.3 s.
    game.wait(0.6);
    EXPECT_EQ(game.text("AR_ItemTextContent"), "C L E A R");
    EXPECT_FLOAT_EQ(game.position("Strage2_3Number_GreenButton").y, -2000);
    game.wait(2.1);
    EXPECT_EQ(M::AR_UseEvent, 0);
    game.wait(1.6);
    EXPECT_FALSE(game.shown("Strage2_3Number_Open"));
    EXPECT_FALSE(game.shown("Strage2_3Number_UseGoggle"));
}

TEST(Stage2Puzzles, TheStorageThreeBoxButtonsShareOneCounter) {
    Stage2Game game;
    S& solve = game.solve();
    // One count runs over all four buttons, and the tapped button takes its next value. The taps
    // below give 1, 2, 3, 4, 5, 0, 1 in turn, whichever button is pressed, so tapping button 1
    // after a 3 elsewhere makes it 4.
    const struct {
        int button;
        std::vector<int> values;
    } taps[] = {
        {0, {1, 0, 0, 0}}, {0, {2, 0, 0, 0}}, {2, {2, 0, 3, 0}}, {1, {2, 4, 3, 0}},
        {1, {2, 5, 3, 0}}, {3, {2, 5, 3, 0}},  // after 5 the count starts again at 0
        {3, {2, 5, 3, 1}},
    };
    for (const auto& t : taps) {
        solve.OnClick_Button_Strage3_Box(t.button);
        EXPECT_EQ(solve.Strage3_4Number_Counter(), t.values) << "after button " << t.button;
    }
    // The pictures are indexed by the value itself, from 0 to 5.
    EXPECT_EQ(game.sprite("Strage3_Box_Button_3"), solve.Strage3_Box_Img[1]);
    EXPECT_EQ(game.sprite("Strage3_Box_Button_1"), solve.Strage3_Box_Img[5]);

    // Answer 2345: the count runs on from where it stands.
    for (int b : {0, 1, 2, 3}) solve.OnClick_Button_Strage3_Box(b);
    EXPECT_EQ(solve.Strage3_4Number_Counter(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(S::EventClearFlg_Hall_Strage3_Box, 1);
    solve.OnClick_Button_Strage3_Box(0);
    EXPECT_EQ(solve.Strage3_4Number_Counter()[0], 2) << "ignored once solved";
    game.wait(2);
    EXPECT_FALSE(game.shown("Strange3_ButtonParent"));
    EXPECT_TRUE(game.shown("OnClick_Strage3_Item_Key"));
}

TEST(Stage2Puzzles, TheStarDialJudgesExactlyAtItsSixthEntry) {
    Stage2Game game;
    S& solve = game.solve();
    // Waits past the dial's 0.3 s hold, so that each turn made through this helper counts.
    const auto turn = [&](const std::string& direction) {
        solve.Onclick_Button_Strage1_Dial(direction);
        game.wait(0.35);
    };
    // Right, Left, Up and Down enter 1, 2, 3 and 4. Five turns are not judged yet, even though
    // they already match the start of the answer.
    for (const char* d : {"Right", "Left", "Up", "Down", "Right"}) turn(d);
    EXPECT_EQ(solve.Strage1_DialTree_Answer(), "12341");
    game.take_sounds();
    turn("Sideways");  // counts, adds nothing: this round cannot match
    EXPECT_EQ(solve.Strage1_DialTree_Answer(), "");
    EXPECT_EQ(solve.Strage1_Dial_ClickCounter(), 0);
    game.wait(0.2);
    // Looked for among the sounds and not compared alone, because the turn itself may be heard as
    // well.
    EXPECT_TRUE(contains(game.take_sounds(), "Effect_Answer_NG"));

    solve.Onclick_Button_Strage1_Dial("Right");
    // Follows the turn before it without a wait, so the count stays at 1.
    solve.Onclick_Button_Strage1_Dial("Left");
    EXPECT_EQ(solve.Strage1_Dial_ClickCounter(), 1) << "a turn within 0.3 s is held off";
    game.wait(0.35);

    // Answer 123412.
    for (const char* d : {"Left", "Up", "Down", "Right", "Left"}) turn(d);
    EXPECT_EQ(S::EventClearFlg_Hall_Strage1_StarDial, 1);
    EXPECT_EQ(game.store().get_int("Save_Stage2_EventClearFlg_Hall_Strage1_StarDial", 0), 1);
    game.wait(3.5);
    EXPECT_TRUE(game.shown("FrameBoxBase"));
    EXPECT_NEAR(game.alpha("Strage1_ClearDoor"), 0, 1e-3);
}

TEST(Stage2Puzzles, TheFourButtonPanelOpensTheStorageDoorAndSelectsTheFirstRoom) {
    Stage2Game game;
    S& solve = game.solve();
    game.items().OnClickStrageRoomDoor("Open");
    EXPECT_EQ(game.message(), "扉は固く閉ざされている");
    // The sixth tap completes 301230 and sets the flag. The taps also clear the message left by
    // the shut door.
    for (int b : {3, 0, 1, 2, 3, 0}) solve.Onclick_Button_Strage1_Panel(b);
    EXPECT_EQ(S::EventClearFlg_Hall_StragePanel_4Button, 1);
    EXPECT_EQ(game.message(), "");
    game.wait(1.1);  // the lamp lights over a third of a second, 0.7 s after the last tap
    EXPECT_NEAR(game.alpha("Strage1_BlueRamp"), 1, 1e-3);
    EXPECT_TRUE(game.shown("Strage_Parent_0"));
    EXPECT_EQ(game.color("Strage_Panel_Door_0").r, 0) << "its lamp is green";

    solve.Onclick_Button_Strage1_Panel(1);
    // The solved entry is kept and not emptied, so the ignored tap shows as a string that has not
    // grown.
    EXPECT_EQ(solve.Strage1ButtonNum_Answer(), "301230") << "ignored once solved";
    game.items().OnClickStrageRoomDoor("Open");
    game.wait(0.4);
    EXPECT_FLOAT_EQ(game.position("StrageRoomDoorLeft").x, -426);
}

// A puzzle that keeps its latest taps and compares them with the answer, so wrong taps before it
// need no clearing. The flag points at the solver's static member.
struct Rolling {
    const char* puzzle;
    std::function<void(S&, const std::string&)> tap;
    const char* noise;  // taps before the answer, to show the buffer rolls
    const char* answer;
    std::int32_t* flag;
};

TEST(Stage2Puzzles, RollingBufferPuzzlesOpenOnTheirLastTaps) {
    // Wraps a method that takes a number so that it can be called with a one-character symbol like
    // the others: "3" becomes 3. It reads the first character alone, which must be a digit.
    const auto digits = [](void (S::*op)(int)) {
        return [op](S& s, const std::string& symbol) { (s.*op)(symbol[0] - '0'); };
    };
    const Rolling cases[] = {
        {"upper right", [](S& s, const std::string& x) { s.Onclick_Button_Strage1_Three(x); }, "CC", "LRCLRCL",
         &S::EventClearFlg_Hall_Strage1_Migiue},
        {"circuit box", [](S& s, const std::string& x) { s.OnClick_Button_Strage2_KairoBox(x); }, "33", "012301",
         &S::EventClearFlg_Hall_Strage2_KairoBox},
        {"liquid box", digits(&S::OnClick_Button_Labo_LiquidBox), "44", "0123401", &S::EventClearFlg_Labo_LiquidBox},
    };
    for (const Rolling& c : cases) {
        SCOPED_TRACE(c.puzzle);
        Stage2Game game;
        S& solve = game.solve();
        // Noise and answer go in as one run of taps. For the liquid box that is 440123401, and the
        // leading 44 must fall out of the compared part for the flag to be set.
        for (const std::string& sequence : {std::string(c.noise), std::string(c.answer)})
            for (char symbol : sequence) {
                c.tap(solve, std::string(1, symbol));
                game.wait(0.55);  // the circuit box holds taps off for up to 0.5 s
            }
        EXPECT_EQ(*c.flag, 1);
    }
}

TEST(Stage2Puzzles, TheCircuitBoxHidesTheArrowsWhileItsDoorSlidesAside) {
    Stage2Game game;
    S& solve = game.solve();
    for (char symbol : std::string("012301")) {
        solve.OnClick_Button_Strage2_KairoBox(std::string(1, symbol));
        game.wait(0.55);
    }
    // About a second after the last tap the door is still sliding; the further 3 s below cover the
    // rest of it.
    game.wait(0.5);
    EXPECT_FALSE(game.shown("FieldImageMenu"));
    game.wait(3);
    EXPECT_TRUE(game.shown("FrameBoxBase_Strage2"));
    EXPECT_TRUE(game.shown("FieldImageMenu"));
    solve.OnClick_Button_Strage2_KairoBox("0");
    // The solved entry stays as it was; a tap that got through would have put another 0 into it.
    EXPECT_EQ(solve.Strage2_KairoAnswer(), "012301") << "ignored once solved";
}

TEST(Stage2Puzzles, TheBedLockJudgesOnItsGreenButton) {
    Stage2Game game;
    S& solve = game.solve();
    // Leaves 0100 on the lock, a wrong answer for the green button to judge.
    solve.OnClick_Button_Labo_Bed4Number(1);
    solve.OnClick_GreenButton_Labo_Bed4Number();
    game.wait(0.7);
    EXPECT_EQ(solve.Labo_Bed4Number_Counter(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(game.text("Labo_Bed4Number_1"), "0");

    // Answer 0420; the second digit goes round past 9.
    for (int t = 0; t < 14; ++t) solve.OnClick_Button_Labo_Bed4Number(1);
    for (int t = 0; t < 2; ++t) solve.OnClick_Button_Labo_Bed4Number(2);
    solve.OnClick_GreenButton_Labo_Bed4Number();
    EXPECT_EQ(S::EventClearFlg_Labo_Bed4Number, 1);
    game.wait(3);
    EXPECT_TRUE(game.shown("Labo_Bed4Number_Open"));
}

TEST(Stage2Puzzles, TheCubeTopRevealsTheKeyholeAndGoesBackToTheCube) {
    Stage2Game game;
    S& solve = game.solve();
    game.pick_up({"Cube"});
    // The cube's item view is brought up before the goggle is used, as it is what the clear
    // sequence has to come back to.
    game.select("Cube");
    game.select("Cube");
    game.items().OnClickLargeItem("Cube_3rdTop");
    look_through_goggle(game, 2, "CubeTop");
    // While the goggle's view is open the item view's close button is away; its return below shows
    // that the sequence went back to the cube.
    EXPECT_FALSE(game.shown("ItemCloseButton"));
    // Typed without waits, since this pad has no hold between taps as the six pad has.
    for (int b : {3, 2, 1, 0, 3, 2}) solve.OnClick_Button_CubeTop(b);
    EXPECT_EQ(S::EventClearFlg_Item_CubeTop, 1);
    game.wait(3.6);
    EXPECT_EQ(M::AR_UseEvent, 0);
    EXPECT_TRUE(game.shown("ItemCloseButton")) << "back to the cube's item view";
    EXPECT_FALSE(game.shown("Cube_Back"));
    // The lid opens after the view has closed, about 5 s after the last tap in all.
    game.wait(1.6);
    EXPECT_TRUE(game.shown("Cube_Top_FutaOmote"));
    EXPECT_TRUE(game.shown("Cube_FrontKeyhole")) << "the overview shows the opened lid too";
    EXPECT_TRUE(game.shown("CubeItem_OnCLick_Key"));
    EXPECT_FALSE(game.shown("CubeItem_Top_Img"));
}

// What a solved lock opens comes forward from a little smaller and fainter; the restore
// at a relaunch shows the same things at once.
TEST(Stage2Puzzles, OpenedPartsComeForwardDuringPlayOnly) {
    // The time is counted from the tap that solves the lock, so the check can be made while the
    // opened part is still growing.
    const struct {
        const char* shown;
        std::function<void(Stage2Game&)> solve;
        double until_shown;  // seconds from the last tap to the opened part's showing
    } cases[] = {
        {"Labo_Bed4Number_Open",
         [](Stage2Game& game) {
             // Sets 0420 directly, as the digits start at 0 in a new game.
             for (int t = 0; t < 4; ++t) game.solve().OnClick_Button_Labo_Bed4Number(1);
             for (int t = 0; t < 2; ++t) game.solve().OnClick_Button_Labo_Bed4Number(2);
             game.solve().OnClick_GreenButton_Labo_Bed4Number();
         },
         2.5},
        {"Strage1_Migiue_Open",
         [](Stage2Game& game) {
             for (char c : std::string("LRCLRCL")) game.solve().Onclick_Button_Strage1_Three(std::string(1, c));
         },
         1.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Stage2Game game;
        c.solve(game);
        // Just after the part is switched on, while scale and alpha are still under 1. A longer
        // wait here could miss the growing altogether.
        game.wait(c.until_shown + 0.05);
        // Scale and alpha say nothing about the movement if the part is not showing yet, so the
        // test stops here in that case.
        ASSERT_TRUE(game.shown(c.shown));
        EXPECT_LT(game.object(c.shown).local_scale().x, 1.0f);
        EXPECT_LT(game.alpha(c.shown), 1.0f);
        game.wait(0.4);
        EXPECT_FLOAT_EQ(game.object(c.shown).local_scale().x, 1.0f);
        EXPECT_FLOAT_EQ(game.alpha(c.shown), 1.0f);
    }

    Stage2Game relaunched;
    std::vector<std::pair<std::string, int>> solved;
    // The keys are built from the solver's own table, so a flag added there is covered without a
    // change here.
    for (const ClearFlag& flag : S::clear_flags()) solved.emplace_back(std::string("Save_Stage2_") + flag.name, 1);
    relaunched.resume_with({}, solved);
    // Shorter than the 0.05 s at which a part was still growing above, so a restore that played
    // the same movement would be caught under 1.
    relaunched.wait(0.02);
    for (const char* name : {"Panel0_BluePanel_Open", "Panel2_OrangePanel_Open", "DoorBoxPanel_GreenRamp",
                             "Strage1_Migiue_Open", "Labo_Bed4Number_Open", "Cube_Top_FutaOmote", "Cube_FrontKeyhole",
                             "OnClick_Strage3_Item_Key"}) {
        EXPECT_FLOAT_EQ(relaunched.object(name).local_scale().x, 1.0f) << name;
        EXPECT_FLOAT_EQ(relaunched.alpha(name), 1.0f) << name;
    }
}

TEST(Stage2Puzzles, ARelaunchShowsEverySolvedPuzzleOpenWithoutASound) {
    Stage2Game game;
    std::vector<std::pair<std::string, int>> solved;
    for (const ClearFlag& flag : S::clear_flags()) solved.emplace_back(std::string("Save_Stage2_") + flag.name, 1);
    // No items are resumed, so what opens below comes from the clear flags alone.
    game.resume_with({}, solved);
    game.wait(0.6);
    for (const ClearFlag& flag : S::clear_flags()) EXPECT_EQ(*flag.field, 1) << flag.name;
    // Nothing has been taken from the record since the resume, so a sound played by any of the
    // restored puzzles would still be in it.
    EXPECT_TRUE(game.sounds().played.empty());
    const std::vector<std::string> shown = {"Panel0_BluePanel_Open", "Panel2_OrangePanel_Open", "DoorBoxPanel_GreenRamp",
                                            "FrameBoxBase", "Strage1_Migiue_Open", "Labo_Bed4Number_Open",
                                            "Cube_Top_FutaOmote", "Cube_FrontKeyhole", "CubeItem_OnCLick_Key", "FrameBoxBase_Strage2",
                                            "OnClick_Strage3_Item_Key", "Strage_Parent_0"};
    // Strage2_3Number_Open belongs here in spite of its name: it is the cover, which goes away
    // once the lock is solved.
    const std::vector<std::string> hidden = {"Panel0_BluePanel_Close", "Panel2_OrangePanel_Close", "Img_OnClick_Use_Goggle",
                                             "Img_OnClick_Use_GoggleWhiteBox", "LiquidBox_Board_Default",
                                             "CubeItem_Top_Img", "Strage2_3Number_Open", "Strage2_3Number_UseGoggle",
                                             "Strange3_ButtonParent", "Strage3_Box_Panel"};
    for (const std::string& name : shown) EXPECT_TRUE(game.shown(name)) << name;
    for (const std::string& name : hidden) EXPECT_FALSE(game.shown(name)) << name;
    // The same resting place that the six pad's clear sequence leaves the door in during play.
    EXPECT_NEAR(game.position("Panel1_WhitePanel_Door").y, 1909.6f, 1e-3);
    EXPECT_NEAR(game.position("WhiteBoxDoorPanel").y, -415, 1e-3);
    EXPECT_NEAR(game.alpha("Strage1_BlueRamp"), 1, 1e-3);
    EXPECT_NEAR(game.alpha("Strage2_Door"), 0, 1e-3);
    // What comes back is that a puzzle is solved, not the digits that solved it: the answers are
    // empty and the wheels stand at 0 behind the opened parts.
    EXPECT_EQ(game.solve().TankRoom_BluePanel_Answer(), "") << "entries start empty";
    EXPECT_EQ(game.solve().OrangePanel_Counter()[0], 0);
}

}  // namespace
}  // namespace deguchi
