// The island's view canvas: which close-ups Back puts away, the ladder climb to the
// roof, the boat engine's lid and the boat's two side-by-side close-ups, the stage title
// on the first entry only, and the fish and birds that play only while their view is up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/stage3_island/stage3_fixture.h"

namespace deguchi {
namespace {

using stage3_fixture::Stage3Game;

TEST(Stage3Panels, BackPutsAwayOnlyTheCloseUpsOfTheLevelItLeaves) {
    Stage3Game game;
    for (const char* name : {"Panel1_Sanbashi", "Panel1_Sanbashi_1", "Panel1_Boat", "Panel1_Boat_Hashigo"}) game.zoom(name);
    EXPECT_EQ(game.panels().position_val_Y, -8000);
    EXPECT_EQ(game.position("PanelParent").y, -8000);
    game.back();
    EXPECT_FALSE(game.active("Panel1_Boat_Hashigo"));
    EXPECT_TRUE(game.active("Panel1_Boat"));  // the level underneath stays
    game.back();
    EXPECT_FALSE(game.active("Panel1_Boat"));
    EXPECT_TRUE(game.active("Panel1_Sanbashi_1"));

    // The hint under the first palm-tree box, once opened, stays for the rest of the scene.
    game.back();
    game.back();
    game.zoom("Panel1_Yashinoki");
    game.zoom("Panel1_Box1_Hint");
    game.back();
    game.back();
    EXPECT_EQ(game.panels().position_val_Y, 0);
    EXPECT_TRUE(game.active("Panel1_Box1_Hint"));
    EXPECT_FALSE(game.active("Panel1_Yashinoki"));
}

TEST(Stage3Panels, ANameWithoutAPanelOnlyMovesTheCanvasDown) {
    Stage3Game game;
    game.zoom("Panel2_Center");
    game.take_sounds();
    game.zoom("Hashigo");  // the placed ladder
    EXPECT_EQ(game.panels().position_val_Y, -4000);
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_FootPrint_Sand"});
    EXPECT_TRUE(game.shown("ArrowBack"));
    EXPECT_FALSE(game.shown("ArrowRight"));
}

TEST(Stage3Panels, TheLadderClimbShowsTheRoofOnlyOnceTheScreenIsBlack) {
    Stage3Game game;
    game.zoom("Panel2_Center");
    game.take_sounds();
    game.zoom("Panel2_Roof");
    EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Effect_Hashigo"});  // no footstep
    game.wait(0.9);
    EXPECT_FALSE(game.active("Panel2_Roof"));
    EXPECT_EQ(game.panels().position_val_Y, -2000);
    EXPECT_GT(game.alpha("PanelFade"), 0.8f);
    game.wait(0.2);
    EXPECT_TRUE(game.active("Panel2_Roof"));
    EXPECT_EQ(game.panels().position_val_Y, -4000);
    game.wait(1.1);
    EXPECT_LT(game.alpha("PanelFade"), 0.01f);  // faded in again
}

TEST(Stage3Panels, TheEngineLidOpensOnTheFirstTapAndIsClosedAgainAfterAReload) {
    Stage3Game game;
    for (const char* name : {"Panel1_Sanbashi", "Panel1_Sanbashi_1", "Panel1_Boat"}) game.zoom(name);
    game.call("PanelParent", "OnClickObjectETC", std::string("Engine"));
    EXPECT_EQ(game.alpha("Panel1_Boat_Futa_Open"), 1);
    EXPECT_EQ(game.alpha("Panel1_Boat_Futa_Close"), 0);
    EXPECT_EQ(game.panels().position_val_Y, -6000);  // opening is all the first tap does
    game.call("PanelParent", "OnClickObjectETC", std::string("Engine"));
    EXPECT_TRUE(game.active("Panel1_Boat_Hint2"));
    EXPECT_EQ(game.panels().position_val_Y, -8000);
    game.call("PanelParent", "OnClickObjectETC", std::string("Propeller"));  // no such special name
    EXPECT_EQ(game.panels().position_val_Y, -8000);

    game.reload();
    EXPECT_EQ(game.panels().Boat_Futa_cnt, 0);
    EXPECT_EQ(game.alpha("Panel1_Boat_Futa_Open"), 0);
}

TEST(Stage3Panels, TheBoatsFuelCapAndControlPanelSwapInPlace) {
    Stage3Game game;
    for (const char* name : {"Panel1_Sanbashi", "Panel1_Sanbashi_1", "Panel1_Boat", "Panel1_Boat_Fuel"}) game.zoom(name);
    game.take_sounds();
    game.call("PanelParent", "OnClick_FreeMove", std::string("Panel1_Boat_Panel"));
    EXPECT_TRUE(game.active("Panel1_Boat_Panel"));
    EXPECT_FALSE(game.active("Panel1_Boat_Fuel"));
    game.call("PanelParent", "OnClick_FreeMove", std::string("Panel1_Boat_Fuel"));
    EXPECT_TRUE(game.active("Panel1_Boat_Fuel"));
    EXPECT_FALSE(game.active("Panel1_Boat_Panel"));
    game.call("PanelParent", "OnClick_FreeMove", std::string("Panel1_Boat"));
    EXPECT_TRUE(game.active("Panel1_Boat_Fuel"));
    EXPECT_EQ(game.panels().position_val_Y, -8000);
    EXPECT_TRUE(game.take_sounds().empty());
}

TEST(Stage3Panels, TheTitlePlaysOnTheFirstEntryOnlyWithTheArrowsHidden) {
    Stage3Game::Options first;
    first.title_seen = false;
    Stage3Game game(first);
    EXPECT_FALSE(game.shown("ArrowRight"));
    EXPECT_FALSE(game.shown("FieldImageMenu"));
    EXPECT_TRUE(game.active("ItemBoxCover"));
    EXPECT_FALSE(game.active("AllCover"));  // the whole-screen cover stays off
    EXPECT_EQ(game.store().get_int("Save_Stage3_StartStage_Flg"), 1);
    game.wait(3.1);
    EXPECT_NEAR(game.alpha("TitleLoog"), 1, 0.01);
    game.wait(3);  // the logo starts fading out: everything comes back at once
    EXPECT_TRUE(game.shown("ArrowRight"));
    EXPECT_FALSE(game.active("ItemBoxCover"));

    game.reload();
    EXPECT_TRUE(game.shown("ArrowRight"));
    game.wait(2);
    EXPECT_EQ(game.alpha("TitleLoog"), 0);
}

// ---- The fish and the birds ----

float total_alpha(Stage3Game& game, const char* base) {
    float sum = 0;
    for (int i = 0; i < 4; ++i) sum += game.alpha(std::string(base) + "_" + std::to_string(i));
    return sum;
}

TEST(Stage3Panels, TheFishPlayWhileTheirViewIsUpAndVanishTheFrameItIsLeft) {
    Stage3Game game;
    for (const char* name : {"Panel1_Sanbashi", "Panel1_Sanbashi_1", "Panel1_Sanbashi_2"}) game.zoom(name);
    game.wait(3.3);  // 1.5 s, 1.5 s, then the shoal fades half in
    EXPECT_GT(total_alpha(game, "Fish"), 1.0f);
    game.zoom("Panel1_SanbashiBox");  // deeper: the pier stays shown under the box
    game.wait(0.3);
    EXPECT_GT(total_alpha(game, "Fish"), 1.0f);
    game.back();
    game.back();
    game.wait(1.0 / 60);
    EXPECT_EQ(total_alpha(game, "Fish"), 0);
    game.wait(12);
    EXPECT_EQ(total_alpha(game, "Fish"), 0);

    // Coming back starts them afresh.
    game.zoom("Panel1_Sanbashi_2");
    game.wait(3.3);
    EXPECT_GT(total_alpha(game, "Fish"), 1.0f);
}

TEST(Stage3Panels, TheBirdsFlyWhileTheRoofIsUpAndStopWhenItIsLeft) {
    Stage3Game game;
    game.zoom("Panel2_Center");
    game.zoom("Panel2_Roof");
    game.wait(1 + 3 + 0.5 + 0.3);  // the climb, 3 s, 0.5 s, then the flock fades half in
    EXPECT_GT(total_alpha(game, "Bird"), 1.0f);
    game.wait(0.7 + 1.5 + 0.5);  // bird 0 flies off to the left
    EXPECT_LT(game.position("Bird_0").x, 0);
    game.back();
    game.wait(1.0 / 60);
    EXPECT_EQ(total_alpha(game, "Bird"), 0);
    game.wait(10);
    EXPECT_EQ(total_alpha(game, "Bird"), 0);
}

}  // namespace
}  // namespace deguchi
