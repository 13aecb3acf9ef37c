// The view canvas: turning between the walls with the wrap-around, close-ups and Back,
// the screen lock and the other display controls, the fade, the stage title on the
// first visit, the double-tap guard and the periodic unload of unused assets.

#include <gtest/gtest.h>

#include "fixtures/framework_view/framework_fixture.h"
#include "platform/kv_store.h"

namespace deguchi {
namespace {

using framework_fixture::StageTest;
using ViewCanvas = StageTest;

TEST_F(ViewCanvas, FourTurnsComeBackRoundThroughTheCopyOfTheWallBeyond) {
    struct Case {
        const char* arrow;
        int settled_x[4];  // canvas X once each tap's move is over
        int wrap_tap;      // which tap slides onto the copy beyond the row
        float beyond_x;
    };
    // Walls stand 720 apart from 0 to -2160, with copies beyond both ends at -2880 and 720. The
    // fourth Right tap (index 3) slides from -2160 to the copy at -2880, and the canvas then jumps
    // to 0, where the same wall stands. Left wraps on its first tap, by way of 720 to -2160.
    const Case cases[] = {
        {"Right", {-720, -1440, -2160, 0}, 3, -2880},
        {"Left", {-2160, -1440, -720, 0}, 0, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrow);
        begin_seen();
        const std::string arrow = std::string("Arrow") + c.arrow;
        for (int t = 0; t < 4; ++t) {
            tap_button(arrow);
            // The logical position is the target at once; the canvas gets there 0.2 s later.
            EXPECT_EQ(panels().position_val_X, c.settled_x[t]);
            if (t == c.wrap_tap) {
                // Twelve frames make up the 0.2 s of a move. One frame before the end the canvas
                // must be within 20 of the copy; a steady slide of 60 per frame would still be 60
                // away, so the move has to slow down towards its end.
                frames(11);
                EXPECT_NEAR(pos("PanelParent").x, c.beyond_x, 20);
                frames(1);
            } else {
                frames(12);
            }
            EXPECT_EQ(pos("PanelParent"), (Vec3{static_cast<float>(c.settled_x[t]), 0, 0})) << "tap " << t + 1;
            EXPECT_FLOAT_EQ(obj(arrow).local_scale().x, 1.0f);  // the pop is over too
        }
        EXPECT_EQ(sounds().count("Effect_sound_FootStepRoom1"), 4);
    }
}

TEST_F(ViewCanvas, ATapDuringAMoveRedirectsItAndTheCanvasRestsWhereTheLastTapSent) {
    begin_seen();
    for (int t = 0; t < 3; ++t) {
        tap_button("ArrowRight");
        frames(12);
    }
    tap_button("ArrowRight");  // the wrap from wall 3 begins
    frames(6);
    // Six of the twelve frames have passed, so the canvas is between walls while the logical
    // position is already 0. The new tap counts from there to -720, and the abandoned wrap must
    // not put the canvas back at 0 afterwards.
    tap_button("ArrowRight");  // and wall 1 is asked for before it has snapped
    advance(0.5);
    EXPECT_EQ(panels().position_val_X, -720);
    EXPECT_EQ(pos("PanelParent"), (Vec3{-720, 0, 0}));
}

TEST_F(ViewCanvas, CloseUpsGoOneLevelDownAndBackHidesEveryCloseUpOfTheLevelLeft) {
    begin_seen();
    tap_button("Open_Desk");
    EXPECT_TRUE(shown("Panel0_Desk"));
    // Opening keeps X and moves Y by -2000 per level, so the wall is still known on the way back.
    // No frames are run before this check: a change of level does not slide.
    EXPECT_EQ(pos("PanelParent"), (Vec3{0, -2000, 0}));
    EXPECT_FALSE(shown("ArrowRight"));
    EXPECT_FALSE(shown("ArrowLeft"));
    EXPECT_TRUE(shown("ArrowBack"));

    tap_button("Open_Drawer");  // a drawer: its own sound, one level further down
    EXPECT_EQ(sounds().count("Effect_Drawer"), 1);
    EXPECT_TRUE(shown("Panel0_Desk_Drawer"));
    EXPECT_EQ(pos("PanelParent"), (Vec3{0, -4000, 0}));

    tap_button("ArrowBack");
    EXPECT_EQ(pos("PanelParent"), (Vec3{0, -2000, 0}));
    EXPECT_FALSE(shown("Panel0_Desk_Drawer"));
    EXPECT_TRUE(shown("Panel0_Desk"));  // the level returned to stays
    EXPECT_TRUE(shown("ArrowBack"));

    // From wall 2: the shelf, then back to the wall with both turning arrows.
    tap_button("ArrowBack");
    tap_button("ArrowRight");
    tap_button("ArrowRight");
    frames(12);
    obj("Panel0_Desk").set_active(true);  // another close-up of level 1, left open
    tap_button("Open_Shelf");
    EXPECT_EQ(pos("PanelParent"), (Vec3{-1440, -2000, 0}));
    tap_button("ArrowBack");
    EXPECT_EQ(pos("PanelParent"), (Vec3{-1440, 0, 0}));
    EXPECT_FALSE(shown("Panel2_Shelf"));
    EXPECT_FALSE(shown("Panel0_Desk"));
    EXPECT_TRUE(shown("ArrowRight"));
    EXPECT_TRUE(shown("ArrowLeft"));
    EXPECT_FALSE(shown("ArrowBack"));
}

TEST_F(ViewCanvas, OpeningACloseUpRightAfterATurnIsNotDraggedBackByTheTurn) {
    begin_seen();
    tap_button("ArrowRight");
    frames(3);
    // The turn is 3 frames into its 12. Opening has to end it and settle on the logical X of -720,
    // or the remaining frames would pull the canvas back up to the wall level.
    panels().OnClickObject("Panel2_Shelf");
    advance(0.5);
    EXPECT_EQ(pos("PanelParent"), (Vec3{-720, -2000, 0}));
}

TEST_F(ViewCanvas, ANameWithoutACloseUpStillGoesOneLevelDown) {
    begin_seen();
    // No close-up goes by this name, yet the level and the Back arrow change, so the move down
    // must not hang on finding a panel to show.
    panels().OnClickObject("Ladder");
    EXPECT_EQ(panels().position_val_Y, -2000);
    EXPECT_TRUE(shown("ArrowBack"));
}

TEST_F(ViewCanvas, SpecialActionsRunTheirCommonShapeOrTheStageHook) {
    begin_seen();
    panels().position_val_X = -1440;
    panels().OnClickObject("Panel2_Corridor");
    panels().OnClickObjectETC("Shelf_From_Corridor");  // switch to the neighbour, same level
    EXPECT_TRUE(shown("Panel2_Shelf"));
    EXPECT_FALSE(shown("Panel2_Corridor"));
    EXPECT_EQ(panels().position_val_Y, -2000);
    EXPECT_EQ(sounds().count("Effect_Step"), 1);
    panels().OnClickObjectETC("Nothing_Like_This");
    EXPECT_EQ(panels().position_val_Y, -2000);
    EXPECT_EQ(panels().walks_started, 0);
}

TEST_F(ViewCanvas, ArrowsClearTheMessageLineWhateverTheArgument) {
    begin_seen();
    for (const char* direction : {"Right", "Sideways"}) {
        items().EventTextMassaga(0, "開かない");
        panels().OnClickArrow(direction);
        EXPECT_EQ(text("ItemTextContent"), "") << direction;
        EXPECT_FALSE(shown("ItemTextFrame")) << direction;
    }
    // Both calls play the footstep, but just "Right" turns the canvas, so the final X is one wall
    // along, -720, and not two.
    EXPECT_EQ(sounds().count("Effect_sound_FootStepRoom1"), 2);
    frames(12);
    EXPECT_EQ(pos("PanelParent"), (Vec3{-720, 0, 0}));
}

TEST_F(ViewCanvas, DisplayControlOfEveryObjectAndPattern) {
    // Visibility of ArrowRight, ArrowLeft, ArrowBack, FieldImageHint, FieldImageMenu,
    // ItemBoxCover, AllCover, ItemCloseButton after the call: 1 shown, 0 hidden, - as before.
    struct Case {
        const char* control;
        int pattern;
        int level_y;
        const char* after;
    };
    // Pattern 0 restores, and for the arrows that depends on the level: at Y 0 the two turning
    // arrows come back, at -4000 just Back. Movie acts as Arrow, Menu, ItemBox and All under one
    // pattern and leaves the close button alone. Movie_ItemBox sets the item box cover and the
    // screen cover together, and the close button the opposite way.
    const Case cases[] = {
        {"Arrow", 0, 0, "110-----"},
        {"Arrow", 0, -4000, "001-----"},
        {"Arrow", 1, 0, "000-----"},
        {"Arrow", 2, -2000, "111-----"},
        {"Arrow", 3, 0, "--------"},
        {"Menu", 0, 0, "---11---"},
        {"Menu", 1, 0, "---00---"},
        {"Menu", 2, 0, "--------"},
        {"ItemBox", 0, 0, "-----0--"},
        {"ItemBox", 1, 0, "-----1--"},
        {"All", 0, 0, "------0-"},
        {"All", 1, 0, "------1-"},
        {"ItemCloseButton", 0, 0, "-------0"},
        {"ItemCloseButton", 1, 0, "-------1"},
        {"Movie", 0, -4000, "0011100-"},
        {"Movie", 1, -4000, "0000011-"},
        {"Movie", 2, 0, "--------"},
        {"Movie_ItemBox", 0, 0, "-----001"},
        {"Movie_ItemBox", 1, 0, "-----110"},
        {"Window", 1, 0, "--------"},
        {"Movie", -1, 0, "--------"},
    };
    const char* names[] = {"ArrowRight", "ArrowLeft", "ArrowBack", "FieldImageHint",
                           "FieldImageMenu", "ItemBoxCover", "AllCover", "ItemCloseButton"};
    begin_seen();
    for (const Case& c : cases) {
        // Running each row once from everything hidden and once from everything shown is what
        // gives '-' a meaning: a control that set such an object either way would be caught in one
        // of the two passes.
        for (bool before : {false, true}) {
            for (const char* n : names) obj(n).set_active(before);
            panels().position_val_Y = c.level_y;
            panels().MenuDispControl(c.control, c.pattern);
            for (int i = 0; i < 8; ++i) {
                const bool expected = c.after[i] == '-' ? before : c.after[i] == '1';
                EXPECT_EQ(obj(names[i]).active_self(), expected)
                    << c.control << " " << c.pattern << " at Y " << c.level_y << ", all " << (before ? "shown" : "hidden")
                    << " before: " << names[i];
            }
        }
    }
}

TEST_F(ViewCanvas, TheScreenLockAtACloseUpKeepsTapsOutAndLiftsToOnlyBack) {
    begin_seen();
    tap_button("Open_Desk");
    tap_button("Open_Drawer");
    panels().MenuDispControl("Movie", 1);
    EXPECT_FALSE(shown("ArrowBack"));
    TapResult blocked = tap("Field_Item_Fork");  // lying in the drawer, behind the cover
    // The drawer is open and the fork lies in it, so the check names the cover itself as what
    // stopped the tap, not just that the tap failed.
    EXPECT_EQ(blocked.blocker, &obj("AllCover"));
    // Lifting the lock works out the arrows from the level, -4000 here, and so brings back Back
    // without the turning arrows.
    panels().MenuDispControl("Movie", 0);
    EXPECT_TRUE(shown("ArrowBack"));
    EXPECT_FALSE(shown("ArrowRight"));
    EXPECT_FALSE(shown("ArrowLeft"));
    EXPECT_TRUE(shown("FieldImageHint"));
    EXPECT_TRUE(shown("FieldImageMenu"));
    EXPECT_FALSE(shown("ItemBoxCover"));
    EXPECT_FALSE(shown("AllCover"));
    tap_button("ArrowBack");
}

TEST_F(ViewCanvas, FadesSetTheirStartAtOnceAndReachTheirEndInOneSecond) {
    struct Case {
        const char* mode;
        const char* colour;
        float alpha_at_start, alpha_at_end;
        Color colour_at_end;  // alpha ignored
    };
    const Color grey{0.5f, 0.5f, 0.5f, 0};
    const Case cases[] = {
        {"in", "white", 1, 0, {1, 1, 1, 0}},
        {"out", "black", 0, 1, {0, 0, 0, 0}},
        {"out", "purple", 0, 1, grey},  // an unknown colour keeps the image's own
        {"sideways", "black", 0.3f, 0.3f, grey},
    };
    begin_seen();
    advance(1.5);  // the scene's own fade-in is over
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.colour);
        ImageComponent& fade = *obj("FadeImage").image();
        // Grey at alpha 0.3 differs from the start and end values of the working fades, so an
        // untouched image cannot pass for them, and it is what "sideways" must leave as it was.
        fade.color = {0.5f, 0.5f, 0.5f, 0.3f};
        panels().EfadeInOut(c.mode, c.colour);
        EXPECT_FLOAT_EQ(fade.color.a, c.alpha_at_start);
        advance(1.0);
        EXPECT_NEAR(fade.color.a, c.alpha_at_end, 1e-4);
        EXPECT_NEAR(fade.color.r, c.colour_at_end.r, 1e-4);
        EXPECT_NEAR(fade.color.b, c.colour_at_end.b, 1e-4);
    }
}

TEST_F(ViewCanvas, AFadeStartedDuringAnotherBeginsFromItsOwnStartValue) {
    begin_seen();
    advance(1.5);
    panels().EfadeInOut("out", "black");
    advance(0.5);
    panels().EfadeInOut("in", "black");
    frames(1);
    // The first fade has had half its second, so carrying on from its alpha would leave the image
    // well short of this bound. Starting again from 1, a single frame takes off very little.
    EXPECT_GT(alpha("FadeImage"), 0.95f);
    advance(1.0);
    EXPECT_FLOAT_EQ(alpha("FadeImage"), 0.0f);
}

TEST_F(ViewCanvas, TheFirstVisitPlaysTheTitleLockedForThreeAndAHalfSeconds) {
    begin();
    EXPECT_EQ(store().get_int("Save_Stage1_StartStage_Flg"), 1);  // written before the title plays
    EXPECT_EQ(panels().StartStage_Flg, 1);
    EXPECT_FLOAT_EQ(alpha("FadeImage"), 1.0f);
    EXPECT_TRUE(shown("AllCover"));
    EXPECT_FALSE(shown("ArrowRight"));
    EXPECT_FALSE(shown("FieldImageMenu"));
    EXPECT_TRUE(shown("ItemBoxCover"));

    float brightest = 0;
    // At 60 frames a second 3.5 s is 210 frames, so the loop stops one short. The highest alpha is
    // kept because the logo fades in and out again: its final 0 alone would not show that it had
    // appeared.
    for (int f = 0; f < 209; ++f) {
        frames(1);
        brightest = std::max(brightest, alpha("TitleLogo"));
    }
    EXPECT_GT(brightest, 0.9f);
    EXPECT_TRUE(shown("AllCover")) << "still locked one frame before 3.5 s";
    frames(1);
    EXPECT_FALSE(shown("AllCover"));
    EXPECT_TRUE(shown("ArrowRight"));
    EXPECT_TRUE(shown("FieldImageMenu"));
    EXPECT_FALSE(shown("ItemBoxCover"));
    EXPECT_FLOAT_EQ(alpha("TitleLogo"), 0.0f);
    EXPECT_FLOAT_EQ(alpha("FadeImage"), 0.0f);

    reload();  // the second visit only fades in
    EXPECT_EQ(panels().StartStage_Flg, 0);
    EXPECT_FALSE(shown("AllCover"));
    EXPECT_TRUE(shown("ArrowRight"));
    EXPECT_GT(alpha("FadeImage"), 0.9f);
    // 240 frames are 4 s, longer than the whole title, so a title played on this visit would be
    // seen. ASSERT stops at the first such frame instead of reporting each one.
    for (int f = 0; f < 240; ++f) {
        frames(1);
        ASSERT_FLOAT_EQ(alpha("TitleLogo"), 0.0f);
    }
    EXPECT_FLOAT_EQ(alpha("FadeImage"), 0.0f);
}

TEST_F(ViewCanvas, TheDoubleTapGuardDropsASecondTapUntilTheGuardTimeHasPassed) {
    begin_seen();
    tap_button("ArrowRight");
    tap_button("ArrowRight");
    frames(12);
    tap_button("Open_Corridor");
    advance(0.1);
    tap_button("Open_Corridor");  // dropped: the walk is running
    EXPECT_EQ(panels().walks_started, 1);
    // By now, 0.6 s after the first tap, the walk has ended and the corridor is open, but the
    // guard flag is still 1: it outlasts the walk. At 1.6 s it is back to 0 and the same request
    // starts a second walk.
    advance(0.5);
    EXPECT_TRUE(shown("Panel2_Corridor"));
    EXPECT_EQ(panels().Common_DoubleClickFlg, 1);
    panels().OnClickObjectETC("Corridor");  // still inside the guard time after the walk
    EXPECT_EQ(panels().walks_started, 1);
    advance(1.0);
    EXPECT_EQ(panels().Common_DoubleClickFlg, 0);
    panels().OnClickObjectETC("Corridor");
    EXPECT_EQ(panels().walks_started, 2);
}

TEST_F(ViewCanvas, UnusedAssetsAreUnloadedOnTheFirstFrameAndThenEveryTenSeconds) {
    begin_seen();
    const std::uint64_t before = engine().unload_requests();
    frames(1);
    EXPECT_EQ(engine().unload_requests() - before, 1u);
    // The period runs from the first frame: 9.9 s later there is still one request, at 10.1 s the
    // second has come, and at 20.1 s the third.
    advance(9.9);
    EXPECT_EQ(engine().unload_requests() - before, 1u);
    advance(0.2);
    EXPECT_EQ(engine().unload_requests() - before, 2u);
    advance(10);
    EXPECT_EQ(engine().unload_requests() - before, 3u);
}

}  // namespace
}  // namespace deguchi
