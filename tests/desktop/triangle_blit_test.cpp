// The triangle blitter must give exactly SDL's software renderer's pixels: screenshots
// taken before it drew the turned pictures must not change by a single pixel.
#include "desktop/triangle_blit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace deguchi::desktop {
namespace {

// Each surface passed to differing_pixels has this size, because that function walks exactly this
// many rows and columns.
constexpr int kTargetW = 160, kTargetH = 120;

// Owns one 32-bit ARGB surface and frees it on destruction. Copying is deleted because two owners
// would free the same surface twice.
struct Surface {
    SDL_Surface* s = nullptr;
    Surface(int w, int h) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~Surface() { SDL_FreeSurface(s); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    std::uint32_t& at(int x, int y) { return pixel_rows_of(s).row(y)[x]; }
};

// Fills every pixel from the generator. With the default border of 0 none of the four edge tests
// can hold, so no rim is forced clear.
void fill_random(Surface& surface, std::mt19937& random, int transparent_border = 0) {
    for (int y = 0; y < surface.s->h; ++y)
        for (int x = 0; x < surface.s->w; ++x) {
            const bool border = x < transparent_border || y < transparent_border || x >= surface.s->w - transparent_border ||
                                y >= surface.s->h - transparent_border;
            // Of the four equally likely kinds, 0 forces alpha to 255, 1 forces it to 0, and 2 and
            // 3 keep the random alpha, so about half the texels are usually translucent.
            std::uint32_t p = random();
            // Many fully opaque and fully clear texels, as real pictures have.
            if (const unsigned kind = random() % 4; kind == 0) p |= 0xFF000000u;
            else if (kind == 1) p &= 0x00FFFFFFu;
            // Rim texels lose only their alpha and keep random colour bits, so they vanish when
            // blended but would show if copied.
            surface.at(x, y) = border ? (p & 0x00FFFFFFu) : p;
        }
}

// One draw call's worth of input. The same case goes to each of the compared drawings, so any
// difference comes from the drawing and not from the geometry.
struct Case {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Rect clip;
    bool blend;
};

// A quad turned by any angle, placed partly off the target, cut into a grid of cells
// as the renderer cuts large quads.
Case random_case(std::mt19937& random) {
    std::uniform_real_distribution<float> unit(0, 1);
    Case c;
    const float angle = unit(random) * 6.2831853f;
    const float w = 20 + unit(random) * 200, h = 20 + unit(random) * 200;
    // The centre ranges from -40 to 200 across and -40 to 160 down, so quads can hang over any
    // edge of the target.
    const float cx = -40 + unit(random) * (kTargetW + 80), cy = -40 + unit(random) * (kTargetH + 80);
    const float cosine = std::cos(angle), sine = std::sin(angle);
    const bool mirrored = random() % 5 == 0;
    // Maps s and t in 0..1 to a target position: scale about the centre, mirror, turn, then move.
    // With w 100 and h 40, corner (0, 0) starts at (-50, -20) before the turn. Mirroring negates x
    // first, which reverses the triangles' winding.
    auto corner = [&](float s, float t) {
        const float lx = (s - 0.5f) * w * (mirrored ? -1.0f : 1.0f), ly = (t - 0.5f) * h;
        return SDL_FPoint{cx + lx * cosine - ly * sine, cy + lx * sine + ly * cosine};
    };
    // Plain, faded, tinted, and tinted with low alpha. All vertices of a case share one colour, so
    // there is no gradient across a triangle.
    const SDL_Color colours[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 120, 40, 255}, {90, 255, 255, 30}};
    const SDL_Color colour = colours[random() % 4];
    // One to three cells a side need two to four vertices a side, since neighbouring cells share
    // theirs.
    const int pieces = 1 + static_cast<int>(random() % 3);
    const int side = pieces + 1;
    // Sometimes only a window of the texture, as when a picture is cut down to the view.
    const float u0 = random() % 2 ? 0 : unit(random) * 0.3f, u1 = random() % 2 ? 1 : 0.7f + unit(random) * 0.3f;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            const float s = static_cast<float>(i) / pieces, t = static_cast<float>(j) / pieces;
            c.vertices.push_back(SDL_Vertex{corner(s, t), colour, {u0 + (u1 - u0) * s, u0 + (u1 - u0) * t}});
        }
    for (int j = 0; j < pieces; ++j)
        for (int i = 0; i < pieces; ++i) {
            // The cell's corners in the row-by-row vertex list. With 2 pieces, side is 3, and cell
            // i = 1, j = 1 gives a = 4, b = 5, d = 7, e = 8: triangles 4, 5, 8 and 8, 7, 4, which
            // share the diagonal from a to e.
            const int a = j * side + i, b = a + 1, d = a + side, e = d + 1;
            c.indices.insert(c.indices.end(), {a, b, e, e, d, a});
        }
    // The smaller window reaches at most x 139 and y 99, so it always lies within the target.
    c.clip = random() % 2 ? SDL_Rect{0, 0, kTargetW, kTargetH}
                          : SDL_Rect{static_cast<int>(random() % 40), static_cast<int>(random() % 30), 100, 70};
    c.blend = random() % 3 != 0;
    return c;
}

// What SDL's own software renderer draws for the case.
void draw_with_sdl(Surface& target, Surface& texture_pixels, const Case& c) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.s);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, texture_pixels.s);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    SDL_SetTextureBlendMode(texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer, &c.clip);
    ASSERT_EQ(SDL_RenderGeometry(renderer, texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                                 c.indices.data(), static_cast<int>(c.indices.size())),
              0)
        << SDL_GetError();
    // The renderer queues its commands. Flushing makes the pixels land in the target's surface
    // while the texture still exists.
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

// Compares all 32 bits, alpha included, over the whole target, so a stray write outside the clip
// counts too.
int differing_pixels(Surface& a, Surface& b) {
    int differing = 0;
    for (int y = 0; y < kTargetH; ++y)
        for (int x = 0; x < kTargetW; ++x) differing += a.at(x, y) != b.at(x, y);
    return differing;
}

// Draws the case over `below` from two holdings of one texture; how many pixels differ.
int pixels_differing_between(Surface& below, const Case& c, const TriangleTexels& one, const TriangleTexels& other) {
    Surface first(kTargetW, kTargetH), second(kTargetW, kTargetH);
    // Surfaces with alpha blend by default. Without this the blits would mix the background into
    // the new surfaces instead of copying it bit for bit.
    SDL_SetSurfaceBlendMode(below.s, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(below.s, nullptr, first.s, nullptr);
    SDL_BlitSurface(below.s, nullptr, second.s, nullptr);
    const int count = static_cast<int>(c.indices.size());
    blit_triangles(pixel_rows_of(first.s), c.clip, one, c.vertices.data(), c.indices.data(), count, c.blend);
    blit_triangles(pixel_rows_of(second.s), c.clip, other, c.vertices.data(), c.indices.data(), count, c.blend);
    return differing_pixels(first, second);
}

TEST(TriangleBlit, DrawsTheSamePixelsAsSdlsSoftwareRenderer) {
    // The fixed seed repeats the same sequence on each run, so a reported round can be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        const int tw = 8 + static_cast<int>(random() % 90), th = 8 + static_cast<int>(random() % 90);
        Surface texture(tw, th), below(kTargetW, kTargetH);
        fill_random(texture, random);
        fill_random(below, random);
        const Case c = random_case(random);

        Surface by_sdl(kTargetW, kTargetH), by_blit(kTargetW, kTargetH);
        SDL_SetSurfaceBlendMode(below.s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(below.s, nullptr, by_sdl.s, nullptr);
        SDL_BlitSurface(below.s, nullptr, by_blit.s, nullptr);
        draw_with_sdl(by_sdl, texture, c);
        // The whole texture is held, so its origin is 0, 0 and the size is its own.
        blit_triangles(pixel_rows_of(by_blit.s), c.clip, TriangleTexels{pixel_rows_of(texture.s), nullptr, 0, 0, tw, th},
                       c.vertices.data(), c.indices.data(), static_cast<int>(c.indices.size()), c.blend);
        ASSERT_EQ(differing_pixels(by_sdl, by_blit), 0)
            << "round " << round << ": texture " << tw << "x" << th << (c.blend ? ", blended" : ", copied");
    }
}

// Holding only the middle of a texture whose rim is clear draws what the whole does.
TEST(TriangleBlit, AHeldPartSamplesAsTheWholeTexture) {
    std::mt19937 random(11);
    for (int round = 0; round < 100; ++round) {
        const int tw = 30 + static_cast<int>(random() % 60), th = 30 + static_cast<int>(random() % 60);
        // The smallest texture is 30 by 30, so at least 18 by 18 texels remain inside the rim.
        constexpr int kRim = 6;
        Surface texture(tw, th), below(kTargetW, kTargetH);
        fill_random(texture, random, kRim);
        fill_random(below, random);
        Case c = random_case(random);
        // Blending is forced because the clear rim still has colour: copied, it would be written
        // from the whole texture, while the held part has no such texels.
        c.blend = true;
        Surface middle(tw - 2 * kRim, th - 2 * kRim);
        const SDL_Rect inner{kRim, kRim, tw - 2 * kRim, th - 2 * kRim};
        SDL_SetSurfaceBlendMode(texture.s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(texture.s, &inner, middle.s, nullptr);

        const TriangleTexels whole{pixel_rows_of(texture.s), nullptr, 0, 0, tw, th};
        // The held part starts at (6, 6), yet the size stays that of the full texture, so the same
        // texture coordinates pick the same texels: (6, 6) of the whole is (0, 0) of the middle.
        const TriangleTexels part{pixel_rows_of(middle.s), nullptr, kRim, kRim, tw, th};
        ASSERT_EQ(pixels_differing_between(below, c, whole, part), 0) << "round " << round;
    }
}

// A picture of few distinct pixels (one colour in many shades: rays) held paletted draws
// as it does held whole.
TEST(TriangleBlit, APalettedRasterDrawsAsItsPixels) {
    std::mt19937 random(5);
    for (int round = 0; round < 60; ++round) {
        const int tw = 16 + static_cast<int>(random() % 60), th = 16 + static_cast<int>(random() % 60);
        Surface texture(tw, th), below(kTargetW, kTargetH);
        // One colour per alpha, as one colour's un-premultiplied shades nearly are.
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                const std::uint32_t a = random() % 4 == 0 ? 0 : random() % 256;
                // The colour depends on alpha alone, so at most 256 distinct pixels arise. Alpha
                // 128 gives red 896 & 255 = 128 and green 127, that is 0x80807F33.
                texture.at(x, y) = a == 0 ? 0 : (a << 24) | ((a * 7) & 0xFF) << 16 | ((255 - a) << 8) | 0x33;
            }
        fill_random(below, random);
        const Case c = random_case(random);
        const std::optional<PalettedRaster> paletted = as_paletted(pixel_rows_of(texture.s));
        ASSERT_TRUE(paletted);
        const TriangleTexels whole{pixel_rows_of(texture.s), nullptr, 0, 0, tw, th};
        ASSERT_EQ(pixels_differing_between(below, c, whole, paletted_texels(*paletted, 0, 0, tw, th)), 0)
            << "round " << round;
    }
    // As many distinct pixels as the palette holds fit (clear black among them); one more does not.
    constexpr int kSide = 256;
    // Each pixel is opaque with its running index as colour, so all 256 * 257 = 65792 differ.
    Surface many(kSide, kSide + 1);
    for (int y = 0; y <= kSide; ++y)
        for (int x = 0; x < kSide; ++x) many.at(x, y) = 0xFF000000u | static_cast<std::uint32_t>(y * kSide + x);
    EXPECT_FALSE(as_paletted(pixel_rows_of(many.s)));
    many.at(0, 0) = 0;
    // The last row now repeats the first, both starting with clear black, which leaves exactly 256
    // * 256 = 65536 distinct pixels.
    for (int x = 1; x < kSide; ++x) many.at(x, kSide) = 0xFF000000u | static_cast<std::uint32_t>(x);
    many.at(0, kSide) = 0;
    const std::optional<PalettedRaster> fits = as_paletted(pixel_rows_of(many.s));
    ASSERT_TRUE(fits);
    Surface back(kSide, kSide + 1);
    unpalette(*fits, pixel_rows_of(back.s));
    // Counted here because differing_pixels covers only the target's size, not 256 by 257.
    int differing = 0;
    for (int y = 0; y <= kSide; ++y)
        for (int x = 0; x < kSide; ++x) differing += back.at(x, y) != many.at(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace deguchi::desktop
