// Taps must land on the same design point whatever the window size, and taps in
// the black bars must not reach the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/letterbox.h"
#include "desktop/window.h"

namespace deguchi::desktop {
namespace {

struct MappingCase {
    int window_w, window_h;
    float scale;
    PixelRect design_area;
};

void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.window_w << "x" << c.window_h; }

class LetterboxTest : public ::testing::TestWithParam<MappingCase> {};

// The design is 720 by 1280 units with the origin in the centre and y pointing up, while output
// pixels count down from the top, so (-360, 640) is the top-left corner.
TEST_P(LetterboxTest, FitsTheDesignAreaAndMapsBothWays) {
    const MappingCase& c = GetParam();
    const Letterbox box = Letterbox::fit(c.window_w, c.window_h);
    EXPECT_FLOAT_EQ(box.scale(), c.scale);
    EXPECT_EQ(box.viewport(), c.design_area);

    const Vec2 top_left = box.to_output({-360, 640});
    EXPECT_NEAR(top_left.x, c.design_area.x, 0.5);  // the area is rounded to whole pixels
    EXPECT_NEAR(top_left.y, c.design_area.y, 0.5);
    const Vec2 centre = box.to_output({0, 0});
    // This tolerance is too tight for a mapping that starts from the rounded area: in the
    // 1920x1080 window, 656 + 360 × 0.84375 gives 959.75, not 960.
    EXPECT_NEAR(centre.x, c.window_w / 2.0, 0.01);
    EXPECT_NEAR(centre.y, c.window_h / 2.0, 0.01);

    for (Vec2 design : {Vec2{0, 0}, Vec2{-300, 500}, Vec2{359, -639}, Vec2{123.5f, -45.25f}}) {
        const auto back = box.to_design(box.to_output(design));
        ASSERT_TRUE(back.has_value());
        EXPECT_NEAR(back->x, design.x, 0.01);
        EXPECT_NEAR(back->y, design.y, 0.01);
    }
}

TEST_P(LetterboxTest, PointsInTheBarsAreNotInTheDesign) {
    const MappingCase& c = GetParam();
    const Letterbox box = Letterbox::fit(c.window_w, c.window_h);
    const PixelRect& a = c.design_area;
    const float mid_x = a.x + a.w / 2.0f, mid_y = a.y + a.h / 2.0f;
    // A window without bars on an axis has nothing to probe there. In the 1000x1280 window the
    // probes are x = 139.5 and 860.5, just outside 140 to 860.
    if (a.x > 0) {
        EXPECT_FALSE(box.to_design({a.x - 0.5f, mid_y}));
        EXPECT_FALSE(box.to_design({static_cast<float>(a.x + a.w) + 0.5f, mid_y}));
    }
    if (a.y > 0) {
        EXPECT_FALSE(box.to_design({mid_x, a.y - 0.5f}));
        EXPECT_FALSE(box.to_design({mid_x, static_cast<float>(a.y + a.h) + 0.5f}));
    }
    EXPECT_TRUE(box.to_design({a.x + 0.5f, a.y + 0.5f}));
}

// The smaller of width / 720 and height / 1280 gives the scale: for 1920x1080 that is 1080 / 1280
// = 0.84375, so the area is 607.5 wide, rounded to 608, and starts at 656.25, rounded to 656.
INSTANTIATE_TEST_SUITE_P(
    WindowSizes, LetterboxTest,
    ::testing::Values(MappingCase{720, 1280, 1.0f, {0, 0, 720, 1280}},
                      MappingCase{360, 640, 0.5f, {0, 0, 360, 640}},
                      MappingCase{1000, 1280, 1.0f, {140, 0, 720, 1280}},   // bars left and right
                      MappingCase{720, 1600, 1.0f, {0, 160, 720, 1280}},    // bars top and bottom
                      MappingCase{1920, 1080, 0.84375f, {656, 0, 608, 1080}},  // a landscape monitor
                      MappingCase{1440, 2560, 2.0f, {0, 0, 1440, 2560}}));   // high-DPI drawable

// With no size the scale has nothing to divide by, so the answer must be empty and not an infinite
// or undefined point.
TEST(Letterbox, AnEmptyOutputMapsNothing) {
    const Letterbox box = Letterbox::fit(0, 0);
    EXPECT_FALSE(box.to_design({0, 0}));
}

SDL_Event mouse_down(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// SDL gives touches as fractions of the window, 0 to 1, where mouse events carry pixels.
SDL_Event finger_down(float x, float y) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(InputTranslator, ClicksAndTouchesBecomeTapsInDesignCoordinates) {
    InputTranslator input;
    // 1000x1280: the design area starts 140 pixels in.
    auto tap = input.translate(mouse_down(140 + 360, 640), 1000, 1280);
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->kind, InputEvent::Kind::Tap);
    // A click counts at the middle of its pixel: 500.5 lies 0.5 right of the centre at 500, and
    // 640.5 lies 0.5 below the one at 640. At half size that same half pixel is one unit, hence
    // -359 and 639 below.
    EXPECT_NEAR(tap->position.x, 0.5, 0.01);
    EXPECT_NEAR(tap->position.y, -0.5, 0.01);

    // Half-size window: the top-left pixel is near the design's top-left corner.
    tap = input.translate(mouse_down(0, 0), 360, 640);
    ASSERT_TRUE(tap);
    EXPECT_NEAR(tap->position.x, -359, 0.01);
    EXPECT_NEAR(tap->position.y, 639, 0.01);

    tap = input.translate(finger_down(0.75f, 0.25f), 720, 1600);
    ASSERT_TRUE(tap);
    EXPECT_NEAR(tap->position.x, 180, 0.01);
    EXPECT_NEAR(tap->position.y, 400, 0.01);  // 400 px down, 160 of them in the top bar
}

TEST(InputTranslator, DropsTapsInTheBarsAndClicksThatAreNotTaps) {
    InputTranslator input;
    EXPECT_FALSE(input.translate(mouse_down(100, 640), 1000, 1280)) << "left bar";
    EXPECT_FALSE(input.translate(mouse_down(900, 640), 1000, 1280)) << "right bar";
    // 0.05 of 1600 is 80 pixels down, inside the 160-pixel bar.
    EXPECT_FALSE(input.translate(finger_down(0.5f, 0.05f), 720, 1600)) << "top bar";
    EXPECT_FALSE(input.translate(mouse_down(360, 640, SDL_BUTTON_RIGHT), 720, 1280)) << "right button";
    EXPECT_FALSE(input.translate(mouse_down(360, 640, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), 720, 1280))
        << "the mouse click SDL makes up for a touch would tap twice";
}

TEST(InputTranslator, PauseAndResumeAreSentOncePerChange) {
    // One translator has to see the whole sequence, since it remembers whether the game is paused.
    // Losing focus or being minimised pauses; gaining focus or being restored resumes.
    InputTranslator input;
    using K = InputEvent::Kind;
    const std::vector<std::pair<Uint8, std::optional<K>>> sequence = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, std::nullopt},  // already running
        {SDL_WINDOWEVENT_FOCUS_LOST, K::Pause},
        {SDL_WINDOWEVENT_MINIMIZED, std::nullopt},      // still paused
        {SDL_WINDOWEVENT_RESTORED, K::Resume},
        {SDL_WINDOWEVENT_FOCUS_GAINED, std::nullopt},   // still running
        {SDL_WINDOWEVENT_MINIMIZED, K::Pause},
        {SDL_WINDOWEVENT_FOCUS_GAINED, K::Resume},
        {SDL_WINDOWEVENT_CLOSE, K::Quit},
    };
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const auto got = input.translate(window_event(sequence[i].first), 720, 1280);
        // Must stop the test on a mismatch: the lines below dereference the expected value
        // whenever there is a result.
        ASSERT_EQ(got.has_value(), sequence[i].second.has_value()) << "step " << i;
        if (got) {
            EXPECT_EQ(got->kind, *sequence[i].second) << "step " << i;
        }
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(input.translate(quit, 720, 1280)->kind, K::Quit);
}

TEST(WindowSize, DefaultIsPortraitAtFourFifthsOfTheDisplayHeight) {
    // 0.8 × 1080 = 864 high, and 864 × 720 / 1280 = 486 wide.
    EXPECT_EQ(default_window_size(1920, 1080), (WindowSize{486, 864}));
    EXPECT_EQ(default_window_size(3840, 2160), (WindowSize{972, 1728}));
    // A narrow portrait display limits by its width.
    EXPECT_EQ(default_window_size(600, 2000), (WindowSize{480, 853}));
    // No display known: still a usable window.
    EXPECT_EQ(default_window_size(0, 0), (WindowSize{360, 640}));
}

TEST(WindowSize, IsRememberedInTheGivenFolder) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("deguchi-window-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The seed in the name can repeat between runs, so leftovers go first, or the load below could
    // find an old file.
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(load_window_size(folder));
    std::string error;
    ASSERT_TRUE(save_window_size(folder / "nested", {450, 800}, &error)) << error;
    EXPECT_EQ(load_window_size(folder / "nested"), (WindowSize{450, 800}));

    EXPECT_FALSE(save_window_size(folder, {0, 800}, &error));
    EXPECT_NE(error.find("0x800"), std::string::npos);

    for (const char* garbage : {"", "wide tall", "-5 100", "100000 100000"}) {
        // The temporary stream closes at the end of the statement, so the garbage has replaced the
        // valid 450x800 before the load reads the file.
        std::ofstream(folder / "nested" / "window_size.txt") << garbage;
        EXPECT_FALSE(load_window_size(folder / "nested")) << garbage;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace deguchi::desktop
