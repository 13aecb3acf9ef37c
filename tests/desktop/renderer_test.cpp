// Draws small frames into the 720x1280 offscreen surface and looks at the pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "desktop/offscreen.h"
#include "platform/log.h"

namespace deguchi::desktop {
namespace {
namespace fs = std::filesystem;

// DEGUCHI_TEST_FIXTURES is a macro the build has to define as the path of the fixtures folder.
const fs::path kFixtureContent = fs::path(DEGUCHI_TEST_FIXTURES) / "desktop" / "content";

// Alpha is left out, and there is no operator==: colours are compared through near_colour, with a
// tolerance of 0 where they must match exactly.
struct Rgb {
    int r, g, b;
};

// Reads a pixel in place, without converting the surface, so the surface must have four bytes a
// pixel. The pitch is in bytes, which is why the row offset is added before the cast to Uint32.
// Nothing checks x and y against the surface's size.
Rgb pixel_at(SDL_Surface* surface, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    Uint8 r, g, b, a;
    SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
    return {r, g, b};
}

// Design space to the pixel of a 720x1280 surface.
Rgb design_pixel(SDL_Surface* surface, float x, float y) {
    // The design origin is the middle of the view and y points up, while pixel rows count down
    // from the top: design (200, 300) is pixel (560, 340). The offsets 360 and 640 are half of 720
    // and 1280, so this doesn't hold for other surface sizes.
    return pixel_at(surface, static_cast<int>(x + 360), static_cast<int>(640 - y));
}

::testing::AssertionResult near_colour(Rgb got, Rgb want, int tolerance = 6) {
    // Each channel is judged by itself and the tolerance is inclusive. The default leaves room for
    // rounding in blends, where half of 255 may come out as 127 or 128.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want ("
                                         << want.r << "," << want.g << "," << want.b << ")";
}

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kBlue{0, 0, 255};

// The default colour leaves the picture untinted. The braces below fill the sprite's fields by
// position, so they depend on the order in which those are declared.
DrawItem sprite(const std::string& id, Affine2D transform, Vec2 size, Color color = {}) {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.sprite = {id, transform, size, color};
    return item;
}

// The transform places the middle of the box, not its corner, and the box and font size are in
// design units. Text is opaque black unless told otherwise, which is what dark_pixels looks for on
// white.
DrawItem text(const std::string& utf8, Affine2D transform, Vec2 box, float font_size, TextAlign align = TextAlign::Center,
              TextVAlign valign = TextVAlign::Middle, Color color = {0, 0, 0, 1}) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text.text = utf8;
    item.text.transform = transform;
    item.text.box = box;
    item.text.font_size = font_size;
    item.text.align = align;
    item.text.valign = valign;
    item.text.color = color;
    return item;
}

// Covers the design area exactly. Text tests need it because the cleared surface is black, and
// black text on it would leave nothing to measure.
DrawItem white_background() { return sprite("fixture/white", {}, {720, 1280}); }

// The bounds start inside out, so the first pixel found sets all four. With a count of 0 they mean
// nothing, so check the count before using them. Both ends are inclusive: a single pixel at x 5
// has min_x and max_x of 5.
struct InkBox {
    int count = 0, min_x = 1 << 30, min_y = 1 << 30, max_x = -1, max_y = -1;
    float centre_x() const { return (min_x + max_x) / 2.0f; }
    float centre_y() const { return (min_y + max_y) / 2.0f; }
};

// Pixels clearly darker than the white background, inside [x0,x1) x [y0,y1).
InkBox dark_pixels(SDL_Surface* surface, int x0, int y0, int x1, int y1, int below_average = 128) {
    InkBox ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb p = pixel_at(surface, x, y);
            // Compares the sum of the channels, so the default limit is 384. Half-transparent red
            // over white, (255, 128, 128), sums to 511 and is missed by it; with a limit of 240
            // the sum need only be under 720, and it counts.
            if (p.r + p.g + p.b < 3 * below_average) {
                ++ink.count;
                ink.min_x = std::min(ink.min_x, x), ink.max_x = std::max(ink.max_x, x);
                ink.min_y = std::min(ink.min_y, y), ink.max_y = std::max(ink.max_y, y);
            }
        }
    return ink;
}

// Gives each test a scratch folder that holds both a content root of its own and the raster cache,
// so the counts of rasterisations start from nothing. Tests draw through render(), either with the
// shared renderer or with one they make themselves when they need other options, another size or
// fresh counters.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart. A parameterised test has
        // a slash in its name, as in LooksTheSameFromCopiesAsDrawnDirectly/0, so its folder is
        // nested; create_directories makes the parents too.
        scratch_ = fs::temp_directory_path() /
                   ("deguchi-renderer-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder under the same process id, and its rasters
        // would upset the counts.
        fs::remove_all(scratch_);
        // write_local_svg and the PNG test write straight into this folder, and opening a file for
        // writing doesn't create its folder.
        fs::create_directories(scratch_ / "content" / "art" / "local");
        content_ = ContentLibrary({scratch_ / "content", kFixtureContent});
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // Every renderer made from these options within a test shares one raster folder. The disk
    // cache test relies on that; tests that compare two renderers turn the cache off where one
    // could feed the other.
    RendererOptions options() const {
        RendererOptions o;
        o.raster_cache_dir = scratch_ / "raster";
        return o;
    }
    // Returns the renderer's own surface, not a copy: the caller must not free it, and a later
    // frame from the same renderer changes what it shows. Without a second argument the shared
    // renderer is made on first use and kept for the rest of the test.
    SDL_Surface* render(std::vector<DrawItem> items, OffscreenRenderer* with = nullptr) {
        FrameOutput frame;
        frame.draw_list = std::move(items);
        if (!with) {
            if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>(content_, options());
            with = offscreen_.get();
        }
        std::string error;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so can't be used
        // in a function that returns a surface.
        EXPECT_TRUE(with->render(frame, &error)) << error;
        return with->surface();
    }
    // Writes a 100x100 square of one colour, replacing any file of that name, and rescans so that
    // content_ takes notice. The stream is a temporary, so the file is closed and complete before
    // the scan starts.
    void write_local_svg(const std::string& name, const std::string& fill) {
        std::ofstream(scratch_ / "content" / "art" / "local" / (name + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
               "<rect width=\"100\" height=\"100\" fill=\"" << fill << "\"/></svg>";
        content_.scan();
    }

    fs::path scratch_;
    ContentLibrary content_;
    // Declared after content_, so it is destroyed before the library it was built with.
    std::unique_ptr<OffscreenRenderer> offscreen_;
};

// The points are in design units. Those inside must be blue and those outside black, the colour of
// the cleared surface, so a case must not put anything else in the frame.
struct PlacementCase {
    const char* why;
    Affine2D transform;
    Vec2 size;
    std::vector<Vec2> inside, outside;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.why; }

// RendererTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class SpritePlacementTest : public RendererTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SpritePlacementTest, CoversExactlyWhatItsTransformMapsItTo) {
    const PlacementCase& c = GetParam();
    SDL_Surface* out = render({sprite("fixture/blue_square", c.transform, c.size)});
    for (Vec2 p : c.inside) EXPECT_TRUE(near_colour(design_pixel(out, p.x, p.y), kBlue)) << c.why << " at " << p.x << "," << p.y;
    for (Vec2 p : c.outside) EXPECT_TRUE(near_colour(design_pixel(out, p.x, p.y), kBlack)) << c.why << " at " << p.x << "," << p.y;
}

// The points lie a few units either side of the expected edges. In the stretched case 100x100
// becomes 200x50 around (-200, -300), so x runs from -300 to -100 and y from -325 to -275. The
// diamond reaches 50 times the root of 2, about 70.7, along each axis: (65, 0) is in and (75, 0)
// is out, and (45, 45), inside the unturned square, is out as well.
INSTANTIATE_TEST_SUITE_P(
    Transforms, SpritePlacementTest,
    ::testing::Values(
        PlacementCase{"moved", Affine2D::translation(200, 300), {100, 100},
                      {{200, 300}, {247, 347}, {153, 253}}, {{255, 300}, {200, 355}, {145, 245}, {0, 0}}},
        PlacementCase{"stretched by its size and squashed by its transform",
                      Affine2D::translation(-200, -300) * Affine2D::scaling(2, 0.5f), {100, 100},
                      {{-200, -300}, {-103, -278}, {-297, -322}}, {{-200, -330}, {-305, -300}, {-200, -270}}},
        PlacementCase{"rotated a quarter turn less a half: a diamond", Affine2D::rotation_degrees(45), {100, 100},
                      {{0, 0}, {65, 0}, {0, -65}}, {{45, 45}, {-45, -45}, {75, 0}}},
        PlacementCase{"mirrored", Affine2D::translation(0, -500) * Affine2D::scaling(-1, 1), {100, 100},
                      {{0, -500}, {45, -455}}, {{55, -500}}},
        // Big and turned: SDL's own software triangles overflow on this.
        PlacementCase{"turned and nearly as big as the view", Affine2D::rotation_degrees(1), {700, 1200},
                      {{0, 0}, {0, 590}, {-340, -590}}, {{355, 620}, {-355, -620}}}));

TEST_F(RendererTest, TintMultipliesColourAndAlphaBlendsOverWhatIsBelow) {
    // White from x -300 to -100, a red half-transparent sprite from -200 to 0 over it.
    SDL_Surface* out = render({sprite("fixture/white", Affine2D::translation(-200, -300), {200, 200}),
                               sprite("fixture/white", Affine2D::translation(-100, -300), {200, 200}, {1, 0, 0, 0.5f})});
    EXPECT_TRUE(near_colour(design_pixel(out, -250, -300), kWhite)) << "white alone";
    // Half of red plus half of white leaves red at 255 and brings green and blue down to about
    // 128. Over black the same sprite gives half its own red and nothing else.
    EXPECT_TRUE(near_colour(design_pixel(out, -150, -300), {255, 128, 128})) << "red over white";
    EXPECT_TRUE(near_colour(design_pixel(out, -50, -300), {128, 0, 0})) << "red over the black clear";
}

TEST_F(RendererTest, ImagesWithoutASpriteArePlainRectanglesOfTheirColour) {
    // A half-transparent black fade over white, and a turned solid square.
    SDL_Surface* out = render({white_background(), sprite("", Affine2D::translation(0, 300), {720, 200}, {0, 0, 0, 0.5f}),
                               sprite("", Affine2D::translation(0, -300) * Affine2D::rotation_degrees(45), {100, 100},
                                      {0, 0, 1, 1})});
    EXPECT_TRUE(near_colour(design_pixel(out, 0, 300), {128, 128, 128})) << "fade over white";
    // The fade is 200 high around y 300, so it ends at y 200.
    EXPECT_TRUE(near_colour(design_pixel(out, 0, 0), kWhite)) << "outside the fade";
    // Unturned, the square would reach only 50 above its middle; turned by 45 degrees it reaches
    // about 70.7, so a point 60 above is blue only if the turn was applied.
    EXPECT_TRUE(near_colour(design_pixel(out, 0, -300 + 60), kBlue)) << "a turned square reaches further up";
    EXPECT_TRUE(near_colour(design_pixel(out, 55, -300 + 55), kWhite)) << "its corner cut away by the turn";
}

TEST_F(RendererTest, PicturesManyTimesLargerThanTheViewDrawTheirVisiblePart) {
    // A lens zoomed twentyfold, upright and turned: only the part on screen is drawn.
    for (float turn : {0.0f, 30.0f}) {
        // The picture is 2000 times 20, or 40000 units, on a side. A whole raster at that size
        // would take 6.4 GB at four bytes a pixel, so this can only work if less than that is
        // made.
        SDL_Surface* out = render({sprite("fixture/blue_square", Affine2D::rotation_degrees(turn) * Affine2D::scaling(20, 20),
                                          {2000, 2000})});
        EXPECT_TRUE(near_colour(design_pixel(out, 0, 0), kBlue)) << "turned " << turn;
        // Close to the view's top right corner, to show that the drawn part reaches the edges and
        // not just the middle.
        EXPECT_TRUE(near_colour(design_pixel(out, 350, 630), kBlue)) << "turned " << turn;
    }
}

TEST_F(RendererTest, SvgWithOnlyAViewBoxAndPngSpritesDraw) {
    SDL_Surface* checker = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    // One row of two pixels, so the pitch doesn't matter here. ARGB8888 puts alpha in the top byte
    // of the Uint32, and FF there makes both pixels opaque.
    auto* px = static_cast<Uint32*>(checker->pixels);
    px[0] = 0xFFFF0000u;  // red | green
    px[1] = 0xFF00FF00u;
    ASSERT_EQ(IMG_SavePNG(checker, (scratch_ / "content" / "art" / "local" / "checker.png").c_str()), 0);
    SDL_FreeSurface(checker);
    // The PNG was written after SetUp built the library, so it has to be scanned in before the
    // first render.
    content_.scan();

    SDL_Surface* out = render({sprite("fixture/viewbox_only", Affine2D::translation(0, 400), {200, 80}),
                               sprite("local/checker", Affine2D::translation(0, -400), {200, 100})});
    EXPECT_TRUE(near_colour(design_pixel(out, 0, 400), {0, 255, 0}));
    // The sprite spans x -100 to 100, so this point is blank if the picture doesn't fill its
    // width.
    EXPECT_TRUE(near_colour(design_pixel(out, -95, 400), {0, 255, 0}));
    // Sampled 80 units from the seam, since enlarging two texels to 200 units may mix their
    // colours around the middle.
    EXPECT_TRUE(near_colour(design_pixel(out, -80, -400), {255, 0, 0})) << "left half of the PNG";
    EXPECT_TRUE(near_colour(design_pixel(out, 80, -400), {0, 255, 0})) << "right half of the PNG";
}

TEST_F(RendererTest, WhatLiesOutsideTheViewIsNeitherRasterisedNorRendered) {
    // A renderer of its own, so the counters cover this one frame. The view ends at x 360, while
    // the door starts at 600 and the text's box at 570.
    OffscreenRenderer offscreen(content_, options());
    // The next wall of a room, one view width to the right.
    render({sprite("fixture/door", Affine2D::translation(720, 0), {240, 400}),
            text("隣の壁", Affine2D::translation(720, 0), {300, 100}, 40)},
           &offscreen);
    EXPECT_EQ(offscreen.renderer().stats().svg_rasterisations, 0u);
    EXPECT_EQ(offscreen.renderer().stats().text_renders, 0u);
}

// When hides is true, the door put beneath the cover must not be rasterised at all; when it is
// false, it must be.
struct CoverCase {
    const char* why;
    DrawItem cover;
    bool hides;
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.why; }

class CoverTest : public RendererTest, public ::testing::WithParamInterface<CoverCase> {};

// What an opaque picture filling the view hides is neither rasterised nor drawn; a
// cover that lets anything through leaves what is below drawn as before.
TEST_P(CoverTest, WhatIsHiddenUnderAFullViewCoverIsNotRasterised) {
    OffscreenRenderer offscreen(content_, options());
    const DrawItem below = sprite("fixture/door", Affine2D::translation(-300, 0), {240, 400});
    render({below, GetParam().cover}, &offscreen);
    // A cover that is a picture costs one rasterisation of its own, so only a second one shows
    // that the door was made. A plain rectangle has an empty sprite id and costs none, so there
    // the first one already does.
    const bool door_made = offscreen.renderer().stats().svg_rasterisations > (GetParam().cover.sprite.sprite.empty() ? 0u : 1u);
    EXPECT_EQ(door_made, !GetParam().hides);

    // Draws the cover alone, which is how the frame has to look when the door is truly hidden.
    OffscreenRenderer without_cover_check(content_, options());
    SDL_Surface* want = render({GetParam().cover}, &without_cover_check);
    if (GetParam().hides) {
        SDL_Surface* got = render({below, GetParam().cover}, &offscreen);
        // Columns and rows at the edges and inside, compared with a tolerance of 0, as a skipped
        // door must not change a single shade.
        for (int x : {0, 60, 359, 719})
            for (int y : {0, 640, 1279}) {
                const Rgb a = pixel_at(want, x, y);
                EXPECT_TRUE(near_colour(pixel_at(got, x, y), a, 0)) << x << "," << y;
            }
    }
}

// The rule errs towards drawing. The tinted cover is opaque, and the turned one is large enough to
// fill the view even at one degree, yet both are expected to leave the door drawn. The cover moved
// by 3 units runs from x -357 to 363 and leaves three columns of the view open.
INSTANTIATE_TEST_SUITE_P(
    Covers, CoverTest,
    ::testing::Values(CoverCase{"an opaque picture over the view, texel for pixel", sprite("fixture/room", {}, {720, 1280}), true},
                      CoverCase{"an opaque picture overhanging the view", sprite("fixture/white", {}, {740, 1300}), true},
                      CoverCase{"an opaque rectangle over the view", sprite("", {}, {722, 1282}, {0, 0, 0, 1}), true},
                      CoverCase{"a picture a little see-through", sprite("fixture/white", {}, {720, 1280}, {1, 1, 1, 0.98f}), false},
                      CoverCase{"a picture tinted", sprite("fixture/white", {}, {720, 1280}, {0.5f, 1, 1, 1}), false},
                      CoverCase{"a picture short of the left edge", sprite("fixture/white", Affine2D::translation(3, 0), {720, 1280}), false},
                      CoverCase{"a picture turned", sprite("fixture/white", Affine2D::rotation_degrees(1), {900, 1500}), false},
                      CoverCase{"a picture with transparent corners", sprite("fixture/door", {}, {720, 1280}), false}));

TEST_F(RendererTest, BrokenTransformsDrawNothing) {
    const float nan = std::nanf("");
    // In turn: a NaN in the matrix, a finite but absurd scale, a width of zero, and a NaN in a
    // text's position. The scale of 1e9 makes the square 1e11 units wide, which would turn the
    // middle of the view blue if it were drawn.
    SDL_Surface* out = render({sprite("fixture/blue_square", Affine2D{nan, 0, 0, 1, 0, 0}, {100, 100}),
                               sprite("fixture/blue_square", Affine2D::scaling(1e9f, 1e9f), {100, 100}),
                               sprite("fixture/blue_square", Affine2D::scaling(0, 1), {100, 100}),
                               text("出口", Affine2D{1, 0, 0, 1, nan, 0}, {100, 100}, 30)});
    EXPECT_TRUE(near_colour(design_pixel(out, 0, 0), kBlack));
}

TEST_F(RendererTest, MissingOrBrokenSpritesDrawNothingAndAreReportedOnce) {
    // Has to exist before the first render, as the reports are made while drawing.
    log::Capture log;
    const std::vector<DrawItem> items = {sprite("fixture/no_such_sprite", {}, {300, 300}),
                                         sprite("fixture/broken", {}, {300, 300}),
                                         sprite("fixture/blue_square", Affine2D::translation(0, 400), {100, 100})};
    // The same frame goes through the same renderer twice; a report made once per frame would be
    // counted as 2 below.
    render(items);
    SDL_Surface* out = render(items);
    EXPECT_TRUE(near_colour(design_pixel(out, 0, 0), kBlack));
    EXPECT_TRUE(near_colour(design_pixel(out, 0, 400), kBlue)) << "the rest of the frame still draws";
    auto occurrences = [&](const std::string& needle) {
        int n = 0;
        // Resumes one character after each hit, so the search moves on and stops at npos.
        for (auto at = log.text().find(needle); at != std::string::npos; at = log.text().find(needle, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(occurrences("sprite \"fixture/no_such_sprite\""), 1) << log.text();
    EXPECT_EQ(occurrences("sprite \"fixture/broken\""), 1) << log.text();
}

// The points are output pixels counted from the top left, not design units, because the bars lie
// outside the design area.
struct BarsCase {
    int width, height;
    std::vector<std::pair<int, int>> in_bars, in_view;
};

void PrintTo(const BarsCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class LetterboxRenderTest : public RendererTest, public ::testing::WithParamInterface<BarsCase> {};

TEST_P(LetterboxRenderTest, WhatOverhangsTheViewStaysOutOfTheBars) {
    const BarsCase& c = GetParam();
    // The sprite drawn here is 1500 units square against a view of 720x1280, so it overhangs on
    // all sides and would whiten the bars if it weren't clipped.
    OffscreenRenderer offscreen(content_, options(), c.width, c.height);
    // Far bigger than the view, as a room's row of walls is.
    SDL_Surface* out = render({sprite("fixture/white", {}, {1500, 1500})}, &offscreen);
    for (auto [x, y] : c.in_bars) EXPECT_TRUE(near_colour(pixel_at(out, x, y), kBlack)) << x << "," << y;
    for (auto [x, y] : c.in_view) EXPECT_TRUE(near_colour(pixel_at(out, x, y), kWhite)) << x << "," << y;
}

// At 1000x1280 the scale is 1 and the bars take (1000 - 720) / 2 = 140 columns each, so the view
// is columns 140 to 859. At 720x1600 it is rows 160 to 1439. At 1200x1000 the scale is 1000 / 1280
// = 0.78125 and the view 562.5 wide, from 318.75 to 881.25; an edge that falls within a pixel is
// probed a little to either side, at 318 and 322.
INSTANTIATE_TEST_SUITE_P(OutputSizes, LetterboxRenderTest,
                         ::testing::Values(BarsCase{1000, 1280, {{0, 640}, {139, 10}, {860, 1270}, {999, 640}},
                                                    {{140, 0}, {500, 640}, {859, 1279}}},
                                           BarsCase{720, 1600, {{360, 0}, {10, 159}, {700, 1440}, {360, 1599}},
                                                    {{0, 160}, {360, 800}, {719, 1439}}},
                                           BarsCase{1200, 1000, {{0, 500}, {318, 500}, {883, 500}},
                                                    {{322, 0}, {600, 500}, {878, 999}}}));

TEST_F(RendererTest, JapaneseTextIsDrawnInsideItsBox) {
    // Box of 400x100 centred on (0, 200): pixels x 160..560, y 390..490.
    SDL_Surface* out = render({white_background(), text("出口を探せ", Affine2D::translation(0, 200), {400, 100}, 48)});
    const InkBox inside = dark_pixels(out, 160, 390, 560, 490);
    EXPECT_GT(inside.count, 400) << "five 48 px glyphs leave plenty of ink";
    const InkBox everywhere = dark_pixels(out, 0, 0, 720, 1280);
    // The box is part of the whole surface, so equal counts mean that no dark pixel lies outside
    // it.
    EXPECT_EQ(everywhere.count, inside.count) << "no ink outside the box";
    // Five full-width glyphs of 48 px, centred: about 240 px wide around x 360.
    EXPECT_NEAR(inside.max_x - inside.min_x, 235, 15);
    // The box is centred on design x 0, which is pixel column 360. The slack of 4 is for blank
    // space that differs between the left and right sides of the glyphs.
    EXPECT_NEAR(inside.centre_x(), 360, 4);
}

struct AlignCase {
    TextAlign align;
    TextVAlign valign;
};

void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << "align " << static_cast<int>(c.align) << ", valign " << static_cast<int>(c.valign);
}

class TextAlignTest : public RendererTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, SitsAtTheSideOfTheBoxItIsAlignedTo) {
    const AlignCase& c = GetParam();
    // Box of 600x300 centred on (0, 0): pixels x 60..660, y 490..790.
    SDL_Surface* out = render({white_background(), text("出口", {}, {600, 300}, 60, c.align, c.valign)});
    const InkBox ink = dark_pixels(out, 0, 0, 720, 1280);
    // Stops here when nothing was drawn, as the bounds checked below would still hold their
    // starting values.
    ASSERT_GT(ink.count, 100);
    EXPECT_GE(ink.min_x, 60);
    EXPECT_LT(ink.max_x, 660);
    EXPECT_GE(ink.min_y, 490);
    EXPECT_LT(ink.max_y, 790);
    // Ink doesn't touch the box even when the text does: glyphs have blank margins at their sides,
    // and a line is taller than its ink. That is why up to 10 pixels are allowed across and up to
    // 25 down. The centred cases compare middles instead.
    switch (c.align) {
        case TextAlign::Left: EXPECT_LT(ink.min_x - 60, 10); break;
        case TextAlign::Center: EXPECT_NEAR(ink.centre_x(), 360, 4); break;
        case TextAlign::Right: EXPECT_LT(660 - ink.max_x, 10); break;
    }
    switch (c.valign) {
        case TextVAlign::Top: EXPECT_LT(ink.min_y - 490, 25); break;
        case TextVAlign::Middle: EXPECT_NEAR(ink.centre_y(), 640, 10); break;
        case TextVAlign::Bottom: EXPECT_LT(790 - ink.max_y, 25); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(AlignCase{TextAlign::Left, TextVAlign::Top},
                                           AlignCase{TextAlign::Center, TextVAlign::Middle},
                                           AlignCase{TextAlign::Right, TextVAlign::Bottom},
                                           AlignCase{TextAlign::Left, TextVAlign::Bottom},
                                           AlignCase{TextAlign::Right, TextVAlign::Top}));

// Rows with ink, counted as separate bands: one band per line of text.
int ink_bands(SDL_Surface* out, PixelRect area) {
    // Scans the area one pixel row at a time and counts each change from a blank row to one with
    // ink. Lines whose ink touches would count as one, and a glyph with a blank row right across
    // its line would count as two, so this suits text whose neighbouring glyphs fill each other's
    // gaps.
    const int x0 = area.x, x1 = area.x + area.w;
    int bands = 0;
    bool in_band = false;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const bool row_has_ink = dark_pixels(out, x0, y, x1, y + 1).count > 0;
        if (row_has_ink && !in_band) ++bands;
        in_band = row_has_ink;
    }
    return bands;
}

TEST_F(RendererTest, LongTextWrapsToTheBoxWidth) {
    // 14 full-width glyphs of 40 px in a 200 px box: five to a line, three lines.
    SDL_Surface* out = render({white_background(), text("鍵は机の引き出しの中にある。", {}, {200, 400}, 40)});
    const InkBox ink = dark_pixels(out, 0, 0, 720, 1280);
    // The 200 unit box is centred on column 360, so it spans columns 260 to 459.
    EXPECT_GE(ink.min_x, 260);
    EXPECT_LT(ink.max_x, 460);
    EXPECT_EQ(ink_bands(out, {0, 0, 720, 1280}), 3);
}

TEST_F(RendererTest, LinesBreakAlikeAtEveryWindowSize) {
    // Ten 30 px glyphs fill the 300 px box exactly; whole-pixel font sizes or
    // rounded advances would push the last one onto a second line in some windows.
    for (auto [w, h] : {std::pair{720, 1280}, std::pair{450, 800}, std::pair{1200, 800}, std::pair{1000, 1780}}) {
        // At 450x800 the scale is 0.625, so the box is 187.5 pixels wide and a glyph 18.75.
        // Rounded up to 19, ten glyphs would need 190 and the last would wrap. At 1000x1780 the
        // scale is about 1.389: glyphs of 42 instead of 41.67 would need 420 in a box of 416.7.
        OffscreenRenderer offscreen(content_, options(), w, h);
        SDL_Surface* out = render({white_background(), text("鍵は赤い箱の中にある", {}, {300, 200}, 30)}, &offscreen);
        // Only the view is scanned, because the black bars around it would count as ink.
        const PixelRect view = Letterbox::fit(w, h).viewport();
        // Inset, as the background's edge rows may be partly covered.
        EXPECT_EQ(ink_bands(out, {view.x + 2, view.y + 2, view.w - 4, view.h - 4}), 1) << w << "x" << h;
    }
}

TEST_F(RendererTest, TextScalesWithItsTransformAndTakesItsColour) {
    SDL_Surface* out = render({white_background(), text("出口", Affine2D::translation(0, 300), {300, 100}, 40),
                               text("出口", Affine2D::translation(0, -300) * Affine2D::scaling(1.5f, 1.5f),
                                    {300, 100}, 40, TextAlign::Center, TextVAlign::Middle, {1, 0, 0, 0.5f})});
    // Anything not white counts: the red text is light.
    const InkBox plain = dark_pixels(out, 0, 0, 720, 640, 240);
    // The first text's box covers rows 290 to 389 and the second's, scaled to 150 high, rows 865
    // to 1014. Splitting the surface at row 640 therefore keeps their ink apart.
    const InkBox scaled = dark_pixels(out, 0, 640, 720, 1280, 240);
    ASSERT_GT(plain.count, 0);
    // A ratio of widths, so it doesn't depend on how wide the font draws these glyphs.
    EXPECT_NEAR(static_cast<float>(scaled.max_x - scaled.min_x) / (plain.max_x - plain.min_x), 1.5f, 0.1f);
    // Half-transparent red over white never gets darker than (255, 128, 128).
    Rgb reddest = kWhite;
    // Glyph edges are mixed with the white below, and green falls from 255 to 128 as coverage
    // grows, so the pixel with the least green is one the glyph covers fully.
    for (int y = scaled.min_y; y <= scaled.max_y; ++y)
        for (int x = scaled.min_x; x <= scaled.max_x; ++x)
            if (Rgb p = pixel_at(out, x, y); p.g < reddest.g) reddest = p;
    EXPECT_TRUE(near_colour(reddest, {255, 128, 128}, 8));
}

TEST_F(RendererTest, SvgsAreRasterisedPerSizeStepNotPerFrame) {
    OffscreenRenderer offscreen(content_, options());
    // 100 units at scale 1 is the starting size; its raster is one of the three counted at the end
    // of the test.
    const DrawItem still = sprite("fixture/blue_square", {}, {100, 100});
    for (int i = 0; i < 5; ++i) render({still}, &offscreen);
    EXPECT_EQ(offscreen.renderer().stats().svg_rasterisations, 1u);

    // A press pulse from 1 to 1.4: steps of 1.25 give rasters at 1.25 and 1.5625 more.
    for (int i = 0; i <= 40; ++i) {
        const float s = 1.0f + 0.01f * static_cast<float>(i);
        render({sprite("fixture/blue_square", Affine2D::scaling(s, s), {100, 100})}, &offscreen);
    }
    // Scale 1 draws from the raster already held, scales up to 1.25 share the second, and the rest
    // up to 1.4 share the third. One raster per frame would have made more than forty.
    EXPECT_EQ(offscreen.renderer().stats().svg_rasterisations, 3u);
}

TEST_F(RendererTest, RastersAreReusedFromDiskUntilTheFileChanges) {
    // The file has to be written before the renderers are made, and within the scratch content
    // root, as the fixture folder is shared by all tests.
    write_local_svg("box", "#ff0000");
    const DrawItem box = sprite("local/box", {}, {100, 100});
    {
        // The inner scope ends this renderer before the next begins, so whatever the second finds
        // ready can only have come through the shared raster folder.
        OffscreenRenderer first(content_, options());
        render({box}, &first);
        EXPECT_EQ(first.renderer().stats().svg_rasterisations, 1u);
    }
    {
        OffscreenRenderer second(content_, options());
        SDL_Surface* out = render({box}, &second);
        EXPECT_EQ(second.renderer().stats().svg_rasterisations, 0u);
        // The hit shows that the raster was read back; no rasterisation alone could also mean that
        // nothing was drawn.
        EXPECT_EQ(second.renderer().stats().raster_disk_hits, 1u);
        EXPECT_TRUE(near_colour(design_pixel(out, 0, 0), {255, 0, 0}));
    }
    // The new colour is written with as many characters as the old, so the file keeps its name and
    // its length. Neither can reveal the change; the cache has to go by something else.
    write_local_svg("box", "#00ff00");
    OffscreenRenderer third(content_, options());
    SDL_Surface* out = render({box}, &third);
    EXPECT_EQ(third.renderer().stats().svg_rasterisations, 1u);
    EXPECT_TRUE(near_colour(design_pixel(out, 0, 0), {0, 255, 0})) << "a stale raster was used";
}

TEST_F(RendererTest, TheDiskCacheDeletesTheRastersUsedLongestAgoOnceOverItsBound) {
    SDL_Surface* raster = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(raster->pixels);
    // The product wraps at 32 bits and the shift leaves 24 of them, so the top byte stays free for
    // the opaque alpha. Scattered colours keep a compressed file from shrinking to almost nothing,
    // which would make the sizes below a poor measure.
    for (int i = 0; i < 64 * 64; ++i) px[i] = 0xFF000000u | (static_cast<Uint32>(i) * 2654435761u >> 8);
    const fs::path folder = scratch_ / "bounded";
    // Looks for the hash as 16 hex digits anywhere in a file name, so it doesn't depend on the
    // rest of the name: 99 is 0000000000000063. The buffer has room for the terminating zero. No
    // result means the raster is not on disk.
    auto file_of = [&](std::uint64_t hash) -> std::optional<fs::path> {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(hex) != std::string::npos) return entry.path();
        return std::nullopt;
    };
    // Stores one raster without the small bound to learn how large its file is, so the test holds
    // whatever the file format. The file is then removed, as it would otherwise take up room in
    // the bounded cache.
    RasterDiskCache measure(folder);
    measure.store(99, 64, 64, raster);
    const std::uintmax_t one_file = fs::file_size(*file_of(99));
    fs::remove(*file_of(99));

    // Room for three and a half: the fourth stored pushes out the one used longest ago.
    RasterDiskCache cache(folder, one_file * 7 / 2);
    const auto now = fs::file_time_type::clock::now();
    for (std::uint64_t hash : {1, 2, 3}) {
        cache.store(hash, 64, 64, raster);
        // Sets the ages by hand, since files stored in quick succession may get the same time.
        // Rasters 1, 2 and 3 become 9, 8 and 7 minutes old, so 1 is the oldest.
        fs::last_write_time(*file_of(hash), now - std::chrono::minutes(10 - hash));
    }
    // Reading a raster has to renew its age, which leaves 2 as the oldest. If only storing
    // counted, 1 would be the one deleted. The surface handed back is the caller's to free.
    SDL_Surface* hit = cache.load(1, 64, 64);  // the oldest, used again
    ASSERT_NE(hit, nullptr);
    SDL_FreeSurface(hit);
    // Four files exceed the room for three and a half, and deleting one is enough to get back
    // under it.
    cache.store(4, 64, 64, raster);
    EXPECT_FALSE(file_of(2)) << "the raster used longest ago stays";
    for (std::uint64_t hash : {1, 3, 4}) EXPECT_TRUE(file_of(hash)) << "raster " << hash << " went";
    SDL_FreeSurface(raster);
}

TEST_F(RendererTest, TextIsRenderedOnceWhileShownAndDroppedSoonAfter) {
    OffscreenRenderer offscreen(content_, options());
    const DrawItem message = text("アイテムを手に入れた", {}, {600, 100}, 36);
    for (int i = 0; i < 5; ++i) render({message}, &offscreen);
    EXPECT_EQ(offscreen.renderer().stats().text_renders, 1u);
    // text_renders counts up over the renderer's life, while text_textures is what is held now, so
    // the two part ways once the text is gone.
    EXPECT_EQ(offscreen.renderer().stats().text_textures, 1u);
    // Frames with nothing in them, as the text is dropped by frames passing without it. The test
    // only fixes that 30 are enough.
    for (int i = 0; i < 30; ++i) render({}, &offscreen);
    EXPECT_EQ(offscreen.renderer().stats().text_textures, 0u);
}

// Each case is a frame that is shown three times without change; the items should give the
// renderer something worth copying, as the test fails if no copy was made.
struct SteadyCase {
    const char* why;
    std::vector<DrawItem> items;
};

void PrintTo(const SteadyCase& c, std::ostream* os) { *os << c.why; }

class SteadyFrameTest : public RendererTest, public ::testing::WithParamInterface<SteadyCase> {};

// On the software renderer a frame that stays the same is drawn from copies made
// on its second showing; it must look as it did the first time.
TEST_P(SteadyFrameTest, LooksTheSameFromCopiesAsDrawnDirectly) {
    OffscreenRenderer offscreen(content_, options(), 1000, 1280);  // with bars, so copies can overhang
    SDL_Surface* out = render(GetParam().items, &offscreen);
    // The pixels are copied out now, row by row, because the frames that follow are drawn into the
    // same surface.
    std::vector<Rgb> first;
    for (int y = 0; y < out->h; ++y)
        for (int x = 0; x < out->w; ++x) first.push_back(pixel_at(out, x, y));
    render(GetParam().items, &offscreen);
    render(GetParam().items, &offscreen);
    // Without this the comparison would also pass if all three frames had been drawn directly.
    EXPECT_GT(offscreen.renderer().stats().steady_copies, 0u);
    int differing = 0, worst = 0;
    for (int y = 0; y < out->h; ++y)
        for (int x = 0; x < out->w; ++x) {
            const Rgb a = first[static_cast<std::size_t>(y * out->w + x)], b = pixel_at(out, x, y);
            // The largest difference in any one channel. Up to 8 is put down to rounding; the
            // surface has 1,280,000 pixels, of which fewer than 200 may differ by more.
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            worst = std::max(worst, d);
            if (d > 8) ++differing;
        }
    // Resampling in another order may move an edge pixel, never more.
    EXPECT_LT(differing, 200) << "worst channel difference " << worst;
}

// The overhanging door reaches design x 450, which is output column 950, while the view ends at
// column 859, so a copy drawn without clipping would show in the bar. The three alike doors have
// one look at three places, and differ only in where it is put.
INSTANTIATE_TEST_SUITE_P(
    Looks, SteadyFrameTest,
    ::testing::Values(
        SteadyCase{"tinted and half transparent",
                   {white_background(), sprite("fixture/door", Affine2D::translation(0, 200), {240, 400}, {1, 0.5f, 0.5f, 0.5f})}},
        SteadyCase{"scaled off its raster size", {sprite("fixture/door", Affine2D::translation(-100, 0), {203, 339})}},
        SteadyCase{"turned", {white_background(), sprite("fixture/door", Affine2D::rotation_degrees(33), {240, 400})}},
        SteadyCase{"overhanging the view", {sprite("fixture/door", Affine2D::translation(330, -600), {240, 400}, {1, 1, 1, 0.7f})}},
        SteadyCase{"several alike in different places",
                   {sprite("fixture/door", Affine2D::translation(-200, 0), {120, 200}, {0.5f, 0.5f, 1, 1}),
                    sprite("fixture/door", Affine2D::translation(0, 0), {120, 200}, {0.5f, 0.5f, 1, 1}),
                    sprite("fixture/door", Affine2D::translation(200, 0), {120, 200}, {0.5f, 0.5f, 1, 1})}},
        SteadyCase{"coloured text", {white_background(), text("出口を探せ", {}, {400, 100}, 48, TextAlign::Center,
                                                              TextVAlign::Middle, {0.8f, 0.1f, 0.1f, 0.8f})}}));

// A copy is made for one look and serves only it: a look a hair narrower, which SDL
// draws a pixel narrower, gets its own copy rather than the one made for its neighbour,
// so what a frame shows does not depend on what the renderer drew before.
TEST_F(RendererTest, ASteadyCopyServesOnlyTheLookItWasMadeFor) {
    // The widths used are 20.01 and 19.99, just either side of a whole number, with all else
    // equal. A copy looked up by rounded size would take the two for the same.
    auto spark = [](float width) {
        return sprite("fixture/door", Affine2D::translation(10.3f, 20.6f), {width, 33.3f}, {1, 1, 1, 0.75f});
    };
    OffscreenRenderer after_neighbour(content_, options()), alone(content_, options());
    // Three frames of each, as copies are made on the second showing and used from then on. This
    // renderer then holds the wider spark's copy when the narrower one arrives.
    for (int frame = 0; frame < 3; ++frame) render({spark(20.01f)}, &after_neighbour);
    for (int frame = 0; frame < 3; ++frame) render({spark(19.99f)}, &after_neighbour);
    for (int frame = 0; frame < 3; ++frame) render({spark(19.99f)}, &alone);
    int differing = 0;
    for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 720; ++x)
            differing += pixel_rows_of(after_neighbour.surface()).row(y)[x] != pixel_rows_of(alone.surface()).row(y)[x];
    EXPECT_EQ(differing, 0);
}

struct PartCase {
    const char* why;
    Affine2D transform;
    Vec2 size;
    // Set where the part must match the whole raster in every pixel; otherwise slight differences
    // from resampling are let through.
    bool exact = false;
};

void PrintTo(const PartCase& c, std::ostream* os) { *os << c.why; }

class RasterPartTest : public RendererTest, public ::testing::WithParamInterface<PartCase> {};

// A picture far larger than the view is rasterised only where it is seen: it must look
// as it does drawn from its whole raster, for a fraction of the pixels held.
TEST_P(RasterPartTest, LooksAsDrawnFromTheWholeRaster) {
    const std::vector<DrawItem> items = {sprite("fixture/door", GetParam().transform, GetParam().size, {1, 1, 1, 0.9f})};
    RendererOptions whole_options = options();
    // Limits this high are never reached, so this renderer keeps whole rasters, upright or turned,
    // and gives the picture to compare with.
    whole_options.whole_raster_views = 1e9;
    whole_options.turned_whole_raster_views = 1e9;
    // Off for both renderers, which would otherwise share a folder: the second could read what the
    // first had stored, and its rasterisation count would be wrong.
    whole_options.disk_cache = false;
    RendererOptions parts_options = options();
    parts_options.disk_cache = false;
    OffscreenRenderer whole(content_, whole_options), parts(content_, parts_options);
    SDL_Surface* want = render(items, &whole);
    SDL_Surface* got = render(items, &parts);
    int differing = 0, worst = 0;
    for (int y = 0; y < want->h; ++y)
        for (int x = 0; x < want->w; ++x) {
            const Rgb a = pixel_at(want, x, y), b = pixel_at(got, x, y);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            worst = std::max(worst, d);
            if (d > 8) ++differing;
        }
    // Scaled, a part is resampled from a slightly different phase; an edge pixel may
    // shift in shade, the picture may not.
    EXPECT_LT(differing, want->w * want->h / 100) << "worst channel difference " << worst;
    if (GetParam().exact) {
        EXPECT_EQ(worst, 0);
    }
    // Half the memory is the point of drawing in parts. Without this check the test would also
    // pass if both renderers held the whole raster.
    EXPECT_LT(parts.renderer().stats().sprite_texture_bytes, whole.renderer().stats().sprite_texture_bytes / 2);

    // Moving a little (a slide, a zoom going on) draws from the part already made.
    const std::uint64_t made = parts.renderer().stats().svg_rasterisations;
    // The translation stands to the left of the case's transform, so it moves the finished picture
    // by 1 to 3 design units. On the right it would be scaled too, and at twentyfold 3 units would
    // become 60.
    for (int i = 1; i <= 3; ++i)
        render({sprite("fixture/door", Affine2D::translation(static_cast<float>(i), 0) * GetParam().transform,
                       GetParam().size, {1, 1, 1, 0.9f})},
               &parts);
    EXPECT_EQ(parts.renderer().stats().svg_rasterisations, made);
}

// The door's raster steps are 1.25^k of its 240x400: 1.25^9 is 7.45.
INSTANTIATE_TEST_SUITE_P(
    Pictures, RasterPartTest,
    ::testing::Values(PartCase{"upright, scaled off its raster size", Affine2D::translation(100, -200), {1200, 2000}},
                      PartCase{"texel for pixel, overhanging", Affine2D::translation(-300, 500), {1788.14f, 2980.23f}, true},
                      PartCase{"zoomed twentyfold past the largest raster", Affine2D::scaling(20, 20), {240, 400}},
                      PartCase{"turned and zoomed", Affine2D::rotation_degrees(30) * Affine2D::scaling(12, 12), {240, 400}, true}));

// A burst of light rays (one colour, many shades) turning behind an item: drawn off screen,
// it is held paletted and only where it is seen, from a fresh raster or the disk cache
// alike, and looks exactly as SDL draws its whole raster.
TEST_F(RendererTest, TurnedRaysLookAsSdlDrawsThemWhetherRasterisedOrReadBack) {
    // Three wedges of one fill colour that differ only in opacity. Scaled by 14 the picture is
    // 1400 units on a side, larger than the view in both directions, so part of it is out of
    // sight.
    std::ofstream(scratch_ / "content" / "art" / "local" / "rays.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
           "<path d=\"M50 50 L100 45 L100 55 Z\" fill=\"#fff3c4\" opacity=\"0.3\"/>"
           "<path d=\"M50 50 L5 100 L0 90 Z\" fill=\"#fff3c4\" opacity=\"0.5\"/>"
           "<path d=\"M50 50 L40 0 L55 0 Z\" fill=\"#fff3c4\" opacity=\"0.8\"/></svg>";
    content_.scan();
    const std::vector<DrawItem> items = {
        sprite("local/rays", Affine2D::rotation_degrees(25) * Affine2D::scaling(14, 14), {100, 100})};

    // SDL drawing the whole raster: a software renderer the blitter is not given.
    SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    // Draws straight into want, so that surface has to outlive it; at the end of the test the
    // renderer is destroyed first and the surface freed after.
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(want);
    ASSERT_NE(software, nullptr) << SDL_GetError();
    RendererOptions plain = options();
    // Otherwise this renderer would leave its raster in the shared folder, and the first run below
    // would read it back instead of rasterising.
    plain.disk_cache = false;
    std::size_t whole_bytes = 0;
    {
        // The scope ends this Renderer before the SDL_Renderer it draws with is destroyed.
        Renderer reference(software, content_, plain);
        FrameOutput frame;
        frame.draw_list = items;
        reference.render(frame);
        // SDL may hold drawing commands back in a batch; flushing makes sure they have reached the
        // pixels of want before these are compared.
        SDL_RenderFlush(software);
        whole_bytes = reference.stats().sprite_texture_bytes;
    }

    // The order matters. Both runs use the same raster folder with a new renderer each, so the
    // first fills the disk cache and the second finds it filled. The names serve only the failure
    // messages.
    for (const char* run : {"rasterised", "read back from the disk cache"}) {
        OffscreenRenderer offscreen(content_, options());
        SDL_Surface* got = render(items, &offscreen);
        int differing = 0;
        for (int y = 0; y < 1280; ++y)
            for (int x = 0; x < 720; ++x) differing += pixel_rows_of(want).row(y)[x] != pixel_rows_of(got).row(y)[x];
        EXPECT_EQ(differing, 0) << run;
        EXPECT_LT(offscreen.renderer().stats().sprite_texture_bytes, whole_bytes / 2)
            << run << ": " << offscreen.renderer().stats().sprite_textures << " textures";
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(want);
}

TEST_F(RendererTest, RenderToPngWritesAScreenshot) {
    FrameOutput frame;
    frame.draw_list = {white_background(), text("出口を探せ", {}, {400, 100}, 48)};
    // render_to_png takes no options, so its cache folder can't be passed in as it is for the
    // other tests; it is steered through the environment instead.
    const std::string path = (scratch_ / "shot.png").string();
    ::setenv("XDG_CACHE_HOME", scratch_.c_str(), 1);  // its rasters stay out of the real cache
    std::string error;
    ASSERT_TRUE(render_to_png(frame, content_, path, &error)) << error;
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);
    SDL_FreeSurface(shot);

    // The folder doesn't exist, so the file can't be created. The call has to report that by its
    // result and name the path in the error, not merely leave no file.
    EXPECT_FALSE(render_to_png(frame, content_, (scratch_ / "no_such_dir" / "shot.png").string(), &error));
    EXPECT_NE(error.find("no_such_dir"), std::string::npos) << error;
}

}  // namespace
}  // namespace deguchi::desktop
