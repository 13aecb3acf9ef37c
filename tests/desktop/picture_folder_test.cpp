// The album's pictures on disk: drawn from a draw list into a 720x1280 PNG, replaced only
// once the new one is complete, damaged files told apart, and drawn again by the renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "desktop/offscreen.h"
#include "desktop/picture_folder.h"
#include "platform/log.h"

namespace deguchi::desktop {
namespace {
namespace fs = std::filesystem;

const fs::path kFixtureContent = fs::path(DEGUCHI_TEST_FIXTURES) / "desktop" / "content";

DrawItem sprite(const std::string& id, Affine2D transform, Vec2 size) {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.sprite = {id, transform, size, Color{}};
    return item;
}

// White all over, or blue all over, with a blue square at the top left on white.
const std::vector<DrawItem> kWhite = {sprite("fixture/white", {}, {720, 1280})};
const std::vector<DrawItem> kBlue = {sprite("fixture/blue_square", {}, {720, 1280})};
const std::vector<DrawItem> kSquareTopLeft = {sprite("fixture/white", {}, {720, 1280}),
                                              sprite("fixture/blue_square", Affine2D::translation(-260, 540), {200, 200})};

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << "(" << c.r << "," << c.g << "," << c.b << ")"; }

Rgb pixel_at(SDL_Surface* surface, int x, int y) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    Uint8 r, g, b, a;
    SDL_GetRGBA(row[x], argb->format, &r, &g, &b, &a);
    SDL_FreeSurface(argb);
    return {r, g, b};
}

constexpr Rgb kWhitePixel{255, 255, 255}, kBluePixel{0, 0, 255}, kBlackPixel{0, 0, 0};

std::vector<char> bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& file, const std::vector<char>& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class PictureFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("deguchi-pictures-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        album_ = picture_folder_in(scratch_);
        content_ = ContentLibrary({kFixtureContent});
        RendererOptions options = offscreen_renderer_options();
        options.raster_cache_dir = scratch_ / "raster";
        options.kept_pictures_folder = album_;
        offscreen_ = std::make_unique<OffscreenRenderer>(content_, options);
        folder_ = make_folder(paint_with(*offscreen_));
    }
    void TearDown() override {
        folder_.reset();
        offscreen_.reset();
        fs::remove_all(scratch_);
    }

    std::unique_ptr<PictureFolder> make_folder(PaintPicture paint) {
        auto folder = std::make_unique<PictureFolder>(album_, std::move(paint));
        folder->changed = [this](const std::string& name) {
            offscreen_->renderer().forget_sprite(kept_picture_sprite(name));
        };
        return folder;
    }

    // The colour of a pixel of the picture file (x, y from the top left).
    Rgb file_pixel(const std::string& name, int x, int y) {
        SDL_Surface* picture = IMG_Load(folder_->file_of(name).c_str());
        if (!picture) return {-1, -1, -1};
        const Rgb p = pixel_at(picture, x, y);
        SDL_FreeSurface(picture);
        return p;
    }

    // The middle of the screen with a kept picture drawn over the whole design area, or
    // as a thumbnail there.
    Rgb drawn_middle(const std::string& name, Vec2 size = {720, 1280}) {
        FrameOutput frame;
        frame.draw_list = {sprite(kept_picture_sprite(name), {}, size)};
        std::string error;
        EXPECT_TRUE(offscreen_->render(frame, &error)) << error;
        return pixel_at(offscreen_->surface(), 360, 640);
    }

    fs::path scratch_, album_;
    ContentLibrary content_{std::vector<fs::path>{}};
    std::unique_ptr<OffscreenRenderer> offscreen_;
    std::unique_ptr<PictureFolder> folder_;
};

TEST_F(PictureFolderTest, AKeptPictureIsAWholePortraitPngOfTheDrawList) {
    // The window paints each picture with a renderer of its own.
    RendererOptions options = offscreen_renderer_options();
    options.raster_cache_dir = scratch_ / "raster";
    PictureFolder own_renderer(album_, paint_with_fresh_renderer(content_, options));
    ASSERT_TRUE(own_renderer.keep("Stage1_02", kSquareTopLeft));
    EXPECT_EQ(file_pixel("Stage1_02", 100, 100), kBluePixel);
    EXPECT_EQ(file_pixel("Stage1_02", 300, 100), kWhitePixel);
    own_renderer.remove("Stage1_02");

    EXPECT_FALSE(folder_->has("Stage1_01"));
    ASSERT_TRUE(folder_->keep("Stage1_01", kSquareTopLeft));
    EXPECT_TRUE(folder_->has("Stage1_01"));
    EXPECT_EQ(folder_->names(), std::vector<std::string>{"Stage1_01"});

    SDL_Surface* picture = IMG_Load(folder_->file_of("Stage1_01").c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 720);
    EXPECT_EQ(picture->h, 1280);
    SDL_FreeSurface(picture);
    // The square covers design x -360..-160, y 440..640: the top-left 200x200 pixels.
    EXPECT_EQ(file_pixel("Stage1_01", 100, 100), kBluePixel);
    EXPECT_EQ(file_pixel("Stage1_01", 300, 100), kWhitePixel);
    EXPECT_EQ(file_pixel("Stage1_01", 100, 300), kWhitePixel);
    EXPECT_EQ(file_pixel("Stage1_01", 700, 1260), kWhitePixel);

    folder_->remove("Stage1_01");
    EXPECT_FALSE(folder_->has("Stage1_01"));
    EXPECT_TRUE(folder_->names().empty());
    folder_->remove("Stage1_01");  // removing what is not there is no fault
}

TEST_F(PictureFolderTest, AFailedKeepLeavesTheOldPictureWhole) {
    ASSERT_TRUE(folder_->keep("Stage1_01", kWhite));
    const std::vector<char> old_bytes = bytes_of(folder_->file_of("Stage1_01"));
    fs::path partial = folder_->file_of("Stage1_01");
    partial += ".partial";

    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> undo;
        const char* logged;
    };
    auto painter_fails = [this] {
        folder_ = make_folder([](const std::vector<DrawItem>&, std::vector<unsigned char>&, std::string* error) {
            *error = "no font";
            return false;
        });
    };
    const Case cases[] = {
        {"the picture cannot be drawn", painter_fails, [this] { folder_ = make_folder(paint_with(*offscreen_)); },
         "cannot draw"},
        // The temporary file's place is taken by a folder, as a write error would stop it.
        {"the new file cannot be written",
         [&] {
             fs::create_directories(partial);
             std::ofstream(partial / "in_the_way");
         },
         [&] { fs::remove_all(partial); }, "cannot create"},
    };
    for (const Case& c : cases) {
        c.arrange();
        log::Capture log;
        EXPECT_FALSE(folder_->keep("Stage1_01", kBlue)) << c.what;
        EXPECT_NE(log.text().find(c.logged), std::string::npos) << c.what << ": " << log.text();
        EXPECT_NE(log.text().find(folder_->file_of("Stage1_01").string()), std::string::npos) << c.what << ": " << log.text();
        EXPECT_EQ(bytes_of(folder_->file_of("Stage1_01")), old_bytes) << c.what;
        EXPECT_TRUE(folder_->has("Stage1_01")) << c.what;
        c.undo();
    }
    EXPECT_FALSE(fs::exists(partial));

    ASSERT_TRUE(folder_->keep("Stage1_01", kBlue));
    EXPECT_EQ(file_pixel("Stage1_01", 360, 640), kBluePixel);
    EXPECT_EQ(folder_->names(), std::vector<std::string>{"Stage1_01"});
}

TEST_F(PictureFolderTest, DamagedOrForeignFilesAreNotPictures) {
    ASSERT_TRUE(folder_->keep("Stage1_01", kSquareTopLeft));
    const std::vector<char> whole = bytes_of(folder_->file_of("Stage1_01"));
    // A real PNG of another size.
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(IMG_SavePNG(small, (scratch_ / "small.png").c_str()), 0);
    SDL_FreeSurface(small);
    std::vector<char> random(whole.size());
    for (std::size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 2654435761u) >> 13);
    std::vector<char> trailing = whole;
    trailing.insert(trailing.end(), 100, '\0');

    struct Case {
        const char* what;
        std::optional<std::vector<char>> bytes;  // none: no file
    };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"zero bytes", std::vector<char>{}},
        {"cut off after the header", std::vector<char>(whole.begin(), whole.begin() + 40)},
        {"cut off halfway", std::vector<char>(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2))},
        {"random bytes", random},
        {"another size", bytes_of(scratch_ / "small.png")},
        {"bytes after the end", trailing},
    };
    for (const Case& c : cases) {
        fs::remove(folder_->file_of("Stage1_02"));
        if (c.bytes) write_bytes(folder_->file_of("Stage1_02"), *c.bytes);
        EXPECT_FALSE(folder_->has("Stage1_02")) << c.what;
    }
    EXPECT_TRUE(folder_->has("Stage1_01"));
}

TEST_F(PictureFolderTest, OnlyPictureNamesAreKeptListedOrRemoved) {
    fs::create_directories(album_);
    std::ofstream(scratch_ / "outside.png") << "not a picture";
    for (const char* bad : {"", "../outside", "a/b", "Stage1_01.png", "名前", "with space", "/tmp/x"}) {
        log::Capture log;
        EXPECT_FALSE(folder_->keep(bad, kWhite)) << bad;
        EXPECT_NE(log.text().find("refused"), std::string::npos) << bad;
        EXPECT_FALSE(folder_->has(bad)) << bad;
        folder_->remove(bad);
    }
    EXPECT_FALSE(folder_->keep(std::string(65, 'a'), kWhite));
    EXPECT_TRUE(folder_->keep(std::string(64, 'a'), kWhite));
    EXPECT_TRUE(fs::exists(scratch_ / "outside.png"));
    EXPECT_FALSE(fs::exists(scratch_ / "outside.png.partial"));

    // Files the game did not make are not listed; unfinished pictures a kill left are
    // cleared away at the next start.
    std::ofstream(album_ / "notes.txt") << "x";
    std::ofstream(album_ / "bad name.png") << "x";
    std::ofstream(album_ / "Stage1_03.png.partial") << "half";
    EXPECT_EQ(folder_->names(), std::vector<std::string>{std::string(64, 'a')});
    folder_ = make_folder(paint_with(*offscreen_));
    EXPECT_FALSE(fs::exists(album_ / "Stage1_03.png.partial"));
    EXPECT_TRUE(fs::exists(album_ / "notes.txt"));
    EXPECT_EQ(folder_->names(), std::vector<std::string>{std::string(64, 'a')});
}

TEST_F(PictureFolderTest, TheRendererDrawsAKeptPictureAndTheNewOneAfterItIsTakenAgain) {
    ASSERT_TRUE(folder_->keep("Stage1_01", kWhite));
    EXPECT_EQ(drawn_middle("Stage1_01"), kWhitePixel);
    EXPECT_EQ(drawn_middle("Stage1_01"), kWhitePixel);  // now from the renderer's copies
    ASSERT_TRUE(folder_->keep("Stage1_01", kBlue));
    EXPECT_EQ(drawn_middle("Stage1_01"), kBluePixel);
    // A thumbnail shown frame after frame is drawn from a copy of how it looks.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(drawn_middle("Stage1_01", {180, 320}), kBluePixel);
    ASSERT_TRUE(folder_->keep("Stage1_01", kWhite));
    EXPECT_EQ(drawn_middle("Stage1_01", {180, 320}), kWhitePixel);

    // Gone, never there, or not a PNG: nothing is drawn, and it is said once.
    folder_->remove("Stage1_01");
    write_bytes(album_ / "Stage1_03.png", std::vector<char>(5000, 'x'));
    for (const char* name : {"Stage1_01", "Stage1_02", "Stage1_03"}) {
        log::Capture log;
        EXPECT_EQ(drawn_middle(name), kBlackPixel) << name;
        EXPECT_EQ(drawn_middle(name), kBlackPixel) << name;
        const std::string said = "sprite \"kept/" + std::string(name) + "\" is not drawn";
        const auto first = log.text().find(said);
        EXPECT_NE(first, std::string::npos) << name << ": " << log.text();
        EXPECT_EQ(log.text().find(said, first + 1), std::string::npos) << name << ": " << log.text();
    }

    // A picture taken where none could be drawn is drawn from then on.
    ASSERT_TRUE(folder_->keep("Stage1_02", kWhite));
    EXPECT_EQ(drawn_middle("Stage1_02"), kWhitePixel);
}

TEST_F(PictureFolderTest, AThumbnailHoldsOnlyThePixelsItShows) {
    ASSERT_TRUE(folder_->keep("Stage1_01", kSquareTopLeft));
    // An album thumbnail: about a sixth of the picture across, in the middle of the screen.
    FrameOutput frame;
    frame.draw_list = {sprite(kept_picture_sprite("Stage1_01"), {}, {126, 224})};
    std::string error;
    const std::size_t held_before = offscreen_->renderer().stats().sprite_texture_bytes;  // what painting it left
    ASSERT_TRUE(offscreen_->render(frame, &error)) << error;
    EXPECT_LE(offscreen_->renderer().stats().sprite_texture_bytes, held_before + std::size_t{180} * 320 * 4);
    // Still the picture: white, with the blue square in its top left corner.
    EXPECT_EQ(pixel_at(offscreen_->surface(), 360, 640), kWhitePixel);
    EXPECT_EQ(pixel_at(offscreen_->surface(), 314, 545), kBluePixel);
    // Shown whole, it is drawn from all of its pixels again.
    EXPECT_EQ(drawn_middle("Stage1_01"), kWhitePixel);
    EXPECT_EQ(pixel_at(offscreen_->surface(), 100, 100), kBluePixel);
}

}  // namespace
}  // namespace deguchi::desktop
