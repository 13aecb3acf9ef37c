// The facility's view canvas: turning and wrapping round in the tank room and the labo
// room, walking the hall, the storage rooms' close-ups and the storage door, the ways
// between the areas, which arrows each place shows, the labo's red button, and a fresh
// start in the tank room.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/stage2_game/stage2_fixture.h"

namespace deguchi {
namespace {

using stage2_fixture::Stage2Game;
using testing::contains;
using P = PanelChanger_Stage2;

// Compares where the canvas actually stands, not the panels' own position_val numbers, which can
// run ahead of it during a slide.
void expect_at(Stage2Game& game, float x, float y, const std::string& what) {
    EXPECT_FLOAT_EQ(game.position("PanelParent").x, x) << what;
    EXPECT_FLOAT_EQ(game.position("PanelParent").y, y) << what;
}

// A row of walls has a copy of its opposite end just beyond each end, one wall (720) further on.
// Right from -2160 slides to the copy at -2880, then the canvas is put at 0.
struct Wrap {
    const char* area;
    const char* direction;
    int from_x;
    float beyond_x;  // where the slide ends, on the copy of the wall
    int to_x;        // the real wall put there
};

TEST(Stage2Panels, TurningPastTheLastWallSlidesOnAndShowsTheFirstWithoutAJump) {
    // Both rows have four walls 720 apart: 0 to -2160 in the tank room and -8640 to -10800 in the
    // labo.
    const Wrap cases[] = {
        {"tank room", "Right", -2160, -2880, 0},
        {"tank room", "Left", 0, 720, -2160},
        {"labo room", "Right", -10800, -11520, -8640},
        {"labo room", "Left", -8640, -7920, -10800},
    };
    for (const Wrap& c : cases) {
        SCOPED_TRACE(std::string(c.area) + " " + c.direction);
        Stage2Game game;
        // Entering the labo sets its flag, so that the turn wraps at the labo's ends and not at
        // the tank room's.
        if (std::string(c.area) == "labo room") game.panels().OnClickObject("LaboRoomIn");
        // The panels keep their own x beside the object's position. Both are set, so that the turn
        // is reckoned from this wall and the slide also starts there.
        game.panels().position_val_X = c.from_x;
        game.object("PanelParent").local_position() = {static_cast<float>(c.from_x), 0, 0};

        game.panels().OnClickArrow(c.direction);
        // The number already names the real wall, although the canvas has not begun to slide.
        EXPECT_EQ(game.panels().position_val_X, c.to_x);
        // Partway through the slide. For Right from -2160 the canvas must be between -2160 and
        // -2880; a slide straight back to 0 would be on the wrong side.
        game.wait(0.1);
        const float halfway = game.position("PanelParent").x;
        EXPECT_TRUE(c.beyond_x < c.from_x ? halfway < c.from_x && halfway > c.beyond_x
                                          : halfway > c.from_x && halfway < c.beyond_x)
            << "the slide goes on towards the copy beyond the row, at " << halfway;
        // By 0.3 s the slide is over and the canvas has been moved from the copy to the real wall.
        game.wait(0.2);
        expect_at(game, static_cast<float>(c.to_x), 0, "the real wall in place");
    }
}

TEST(Stage2Panels, TurningWithinARowStepsOneWallAndPlaysTheFootstep) {
    Stage2Game game;
    // Drops whatever was played while the scene started, so that exactly one footstep can be
    // expected.
    game.take_sounds();
    game.panels().OnClickArrow("Right");
    game.wait(0.3);
    expect_at(game, -720, 0, "tank room, second wall");
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_FootStep"});

    // The way in puts the canvas on the labo's first wall whichever tank room wall was showing,
    // here the second.
    game.panels().OnClickObject("LaboRoomIn");
    game.panels().OnClickArrow("Left");
    game.wait(0.3);
    expect_at(game, -10800, 0, "Left from the labo's first wall comes round to its last");
}

TEST(Stage2Panels, TheHallHasNoSidewaysTurnsAndShowsOnlyBack) {
    Stage2Game game;
    game.panels().OnClickObject("Hall");
    // Works out the arrows again from the area flags and the position.
    game.panels().MenuDispControl("Arrow", 0);
    EXPECT_FALSE(game.shown("ArrowRight"));
    EXPECT_FALSE(game.shown("ArrowLeft"));
    EXPECT_TRUE(game.shown("ArrowBack"));

    // A message is put up first so that the turn can be seen to clear it. The first direction
    // shows this; by the second the text is already empty.
    game.items().EventTextMassaga(0, "something said");
    game.take_sounds();
    for (const char* direction : {"Right", "Left"}) {
        game.panels().OnClickArrow(direction);
        game.wait(0.3);
        // The hall's first spot. The arrow still plays its footstep and clears the text, but the
        // canvas does not move.
        EXPECT_EQ(game.canvas().x, -4320) << direction;
        EXPECT_EQ(game.message(), "") << direction;
    }
    EXPECT_EQ(game.take_sounds(), (std::vector<std::string>{"Effect_FootStep", "Effect_FootStep"}));
}

// On a tank room wall there are side arrows alone, and in the hall Back alone. The labo's first
// wall has both, because Back is also the way out there. A close-up, where y is below 0, leaves
// just Back in either room.
TEST(Stage2Panels, ArrowsFollowTheArea) {
    struct Case {
        const char* where;
        int hall, labo, x, y;
        bool right_left, back;
    } cases[] = {
        {"tank room wall", 0, 0, -720, 0, true, false},
        {"tank room close-up", 0, 0, -720, -2000, false, true},
        {"hall", 1, 0, -5040, 0, false, true},
        {"storage room close-up", 1, 0, -5040, -4000, false, true},
        {"labo first wall", 0, 1, -8640, 0, true, true},
        {"labo other wall", 0, 1, -9360, 0, true, false},
        {"labo close-up", 0, 1, -9360, -2000, false, true},
    };
    // One game serves all rows, as each row overwrites both flags and both coordinates before the
    // arrows are worked out.
    Stage2Game game;
    for (const Case& c : cases) {
        P::hallflg = c.hall;
        P::LaboRoomflg = c.labo;
        game.panels().position_val_X = c.x;
        game.panels().position_val_Y = c.y;
        game.panels().MenuDispControl("Arrow", 0);
        EXPECT_EQ(game.shown("ArrowRight"), c.right_left) << c.where;
        EXPECT_EQ(game.shown("ArrowLeft"), c.right_left) << c.where;
        EXPECT_EQ(game.shown("ArrowBack"), c.back) << c.where;
    }
}

TEST(Stage2Panels, WalkingTheHallAndBackToTheTankRoomDoor) {
    Stage2Game game;
    game.items().OnClickTankRoomDoor("Close");
    game.panels().OnClickObject("Hall");
    EXPECT_EQ(P::hallflg, 1);
    // Each step in is 720: from -4320 to -5040, then to -5760.
    game.panels().OnClickObject("Hall_in");
    game.panels().OnClickObject("Hall_in");
    expect_at(game, -5760, 0, "two steps along the hall");
    game.panels().OnClickArrow("Back");
    expect_at(game, -5040, 0, "one step back");
    // The first of these two returns to -4320, where the hall begins. The second leaves the hall
    // for the tank room's last wall, one level down, and clears hallflg.
    game.panels().OnClickArrow("Back");
    game.panels().OnClickArrow("Back");
    expect_at(game, -2160, -2000, "at the tank room door's close-up");
    EXPECT_EQ(P::hallflg, 0);
    // The closed positions of the two door halves.
    EXPECT_FLOAT_EQ(game.position("TankRoomDoorLeft").x, -99);
    EXPECT_FLOAT_EQ(game.position("TankRoomDoorRight").x, 181.3f);
}

TEST(Stage2Panels, BackFromAStorageCloseUpKeepsTheDoorOpenTheNextBackClosesIt) {
    Stage2Game game;
    // Stands for solving the four-button panel; without this flag the storage door answers with a
    // message and stays shut.
    SolveManager::EventClearFlg_Hall_StragePanel_4Button = 1;
    game.panels().OnClickObject("Hall");
    // The storage door is at the hall's second spot, x -5040.
    game.panels().OnClickObject("Hall_in");
    game.items().OnClickStrageRoomDoor("Open");
    // Gives the door time to slide open, so that the later check compares a door at rest.
    game.wait(0.5);
    // Goes down to -2000, and the dial's close-up then goes down to -4000. The two Backs below
    // undo these one at a time.
    game.panels().OnClickObject("Side");
    game.panels().OnClickObject("Strage1Panel_Dial");
    EXPECT_EQ(P::FrontOfStrage1Flg, 1);
    EXPECT_TRUE(game.shown("Hall_Strage1Panel_Dial"));
    // The storage room's close-ups share one place on the canvas, so the others must be hidden
    // when one is shown.
    for (const char* other : {"Hall_Strage1Panel_Migiue", "Hall_Strage1Panel_Hint", "Hall_Strage1Panel_Frame"})
        EXPECT_FALSE(game.shown(other)) << other;

    game.panels().OnClickArrow("Back");
    expect_at(game, -5040, -2000, "up from the close-up");
    EXPECT_EQ(P::FrontOfStrage1Flg, 0);
    EXPECT_FLOAT_EQ(game.position("StrageRoomDoorLeft").x, -426) << "the door stayed open";
    // The tap area over the door stays off while the door is open and returns when it closes.
    EXPECT_FALSE(game.shown("OnClickStorageDoor"));

    // From -2000 to the hall itself. No time passes before the checks, so the door has to be put
    // in its closed place and not slid there.
    game.panels().OnClickArrow("Back");
    expect_at(game, -5040, 0, "back in the hall");
    EXPECT_FLOAT_EQ(game.position("StrageRoomDoorLeft").x, -117) << "closed at once";
    EXPECT_FLOAT_EQ(game.position("StrageRoomDoorRight").x, 156);
    EXPECT_TRUE(game.shown("OnClickStorageDoor"));
}

TEST(Stage2Panels, TheLaboDoorLeadsInAndBackOutToStorageRoomOne) {
    Stage2Game game;
    // Entered straight from the tank room, so hallflg was 0 already; the way out below is what
    // sets it to 1.
    game.panels().OnClickObject("LaboRoomIn");
    EXPECT_EQ(P::LaboRoomflg, 1);
    EXPECT_EQ(P::hallflg, 0);
    expect_at(game, -8640, 0, "the labo's first wall");

    game.panels().OnClickObject("LaboRoomCube");
    // Back depends on the level: below 0 it climbs to the wall, and at the first wall it leaves
    // the labo.
    game.panels().OnClickArrow("Back");
    expect_at(game, -8640, 0, "Back from a close-up only goes up one level");
    EXPECT_EQ(P::LaboRoomflg, 1);

    // Puts the door where it is not closed, since otherwise the check for x 0 could pass without
    // anything having moved it.
    game.object("LaboRoom_Door").local_position() = {451, 1909, 0};
    game.panels().OnClickArrow("Back");
    // This way out lands on the close-up level at -4000, while LaboRoomBackHall further down ends
    // at -2000 in the same place.
    expect_at(game, -5040, -4000, "Back from the first wall leaves for the hall");
    EXPECT_EQ(P::LaboRoomflg, 0);
    EXPECT_EQ(P::hallflg, 1);
    EXPECT_FLOAT_EQ(game.position("LaboRoom_Door").x, 0) << "the labo door closed";

    game.panels().OnClickObject("LaboRoomIn");
    game.take_sounds();
    game.panels().OnClickObject("LaboRoomBackHall");
    expect_at(game, -5040, -2000, "the way back to the hall ends one level up");
    EXPECT_TRUE(contains(game.take_sounds(), "Effect_AirLock"));
}

TEST(Stage2Panels, LaboCloseUpsShowTheirPictureAndMoveSidewaysWhereTheyMust) {
    Stage2Game game;
    game.panels().OnClickObject("LaboRoomIn");
    // Moves three walls sideways as well as down: -8640 less 3 times 720 is -10800.
    game.panels().OnClickObject("LaboRoomBed_FromPanel0");
    expect_at(game, -10800, -2000, "from wall 0 to the bed on wall 3");
    EXPECT_TRUE(game.shown("Panel3_Bed"));
    EXPECT_FALSE(game.shown("Panel3_Goggle_Poster"));

    game.panels().OnClickArrow("Back");
    // Wall 2, set directly: -8640 less 2 times 720 is -10080. No arrow is needed to get there.
    game.panels().position_val_X = -10080;
    game.panels().OnClickObject("LaboRoomHintNum");
    // The chair belongs to wall 1, so this goes one wall back to -9360 and a second level down to
    // -4000.
    game.panels().OnClickObject("LaboRoomChair_Panel2");
    expect_at(game, -9360, -4000, "the chair seen from the number hint");
    EXPECT_FALSE(game.shown("Panel2_LaboRoom_HintNum"));
    EXPECT_TRUE(game.shown("Panel1_LaboRoom_Chair"));
}

TEST(Stage2Panels, BackToTheTankRoomWallHidesItsCloseUpsButNotTheLensViews) {
    Stage2Game game;
    // Three close-ups in a row, each a level further down, so three Backs are needed to reach the
    // wall again.
    game.panels().OnClickObject("Panel0_LargeRobot");
    game.panels().OnClickObject("Panel0_LargeRobot_Lenz");
    game.panels().OnClickObject("Panel0_LargeRobot_Lenz_Large");
    game.panels().OnClickArrow("Back");
    game.panels().OnClickArrow("Back");
    EXPECT_TRUE(game.shown("Panel0_LargeRobot")) << "still one level down";
    // Reaching the wall is what hides the close-ups; the two Backs before it left the robot
    // showing.
    game.panels().OnClickArrow("Back");
    expect_at(game, 0, 0, "the first wall");
    for (const char* hidden : {"Panel0_LargeRobot", "Panel0_BluePanel", "Panel1_WhitePanel", "Panel2_HintBox_Large",
                               "Panel2_OrangePanel", "Panel3_DoorPanel_Large", "Panel3_WhiteBox", "Panel3_DoorBox",
                               "Panel3_DoorBoxPanel", "Panel2_Hint", "Panel2_Tank_Large"})
        EXPECT_FALSE(game.shown(hidden)) << hidden;
    // These two stay switched on after the return, so their being shown does not mean that the
    // canvas is at them.
    EXPECT_TRUE(game.shown("Panel0_LargeRobot_Lenz"));
    EXPECT_TRUE(game.shown("Panel0_LargeRobot_Lenz_Large"));
}

TEST(Stage2Panels, ATankRoomCloseUpClosesTheDoorAndAnUnknownNameStillGoesDown) {
    Stage2Game game;
    // An open position for the left half, so that the closing can be seen.
    game.object("TankRoomDoorLeft").local_position() = {-339.7f, -109.01f, 0};
    // A name that matches no picture still goes down one level, and the door closes as for a known
    // close-up.
    game.panels().OnClickObject("NoSuchCloseUp");
    expect_at(game, 0, -2000, "one level down onto what is there");
    EXPECT_FLOAT_EQ(game.position("TankRoomDoorLeft").x, -99);
}

TEST(Stage2Panels, TheExitDoorSpotOnlyTalks) {
    Stage2Game game;
    game.panels().OnClickObject("Hall");
    game.panels().OnClickObject("ExitDoor_Large");
    EXPECT_EQ(game.message(), "扉は固く閉ざされている");
    expect_at(game, -4320, 0, "no move");
}

TEST(Stage2Panels, TheRedButtonOnTheNumberHintToggles) {
    Stage2Game game;
    game.take_sounds();
    // Each tap flips the flag and moves the button together with the second picture's alpha: 1
    // goes with x 100 and alpha 1, 0 with x -102.2 and alpha 0.
    game.panels().OnClickObjectETC("LaboRoomHintNumRedButton");
    game.wait(0.6);
    EXPECT_EQ(game.panels().LaboRoomHintNumRedButtonflg, 1);
    EXPECT_NEAR(game.position("Panel2_LaboRoom_HintNum_RedButton").x, 100, 1e-3);
    EXPECT_NEAR(game.alpha("Panel2_LaboRoom_HintNum_ChangeImg"), 1, 1e-3);

    game.panels().OnClickObjectETC("LaboRoomHintNumRedButton");
    game.wait(0.6);
    EXPECT_EQ(game.panels().LaboRoomHintNumRedButtonflg, 0);
    EXPECT_NEAR(game.position("Panel2_LaboRoom_HintNum_RedButton").x, -102.2f, 1e-3);
    EXPECT_NEAR(game.alpha("Panel2_LaboRoom_HintNum_ChangeImg"), 0, 1e-3);
    EXPECT_EQ(game.take_sounds(), (std::vector<std::string>{"Effect_Kacha", "Effect_Kacha"}));

    // A name this handler does not know makes no sound.
    game.panels().OnClickObjectETC("SomethingElse");
    EXPECT_TRUE(game.take_sounds().empty());
}

TEST(Stage2Panels, ComingBackStartsInTheTankRoomWithoutTheTitle) {
    Stage2Game game;
    // The stage already counts as started before the reload, which is the condition for coming
    // back without the title.
    EXPECT_EQ(game.store().get_int("Save_Stage2_StartStage_Flg", 0), 1);
    // Leaves the labo flag, a close-up position and the storage flag set. The flags are static and
    // outlive the controller objects, so the zeros checked below must be written again on the way
    // back in.
    game.panels().OnClickObject("LaboRoomIn");
    game.panels().OnClickObject("LaboRoomCube");
    P::FrontOfStrage1Flg = 1;
    game.reload();
    EXPECT_EQ(P::hallflg, 0);
    EXPECT_EQ(P::LaboRoomflg, 0);
    EXPECT_EQ(P::FrontOfStrage1Flg, 0);
    expect_at(game, 0, 0, "the tank room's first wall");
    EXPECT_FALSE(game.shown("AllCover")) << "no title lock";
    EXPECT_TRUE(game.shown("ArrowRight"));
}

}  // namespace
}  // namespace deguchi
