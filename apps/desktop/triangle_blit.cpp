/*
 * Draws textured triangles into 32-bit pixel rows on the CPU, using integer arithmetic once the
 * vertices are read. The entry point turns each index triple into grid positions and texel
 * coordinates, picks a texel reader for plain or paletted pixels, and hands over to a template
 * that does the filling. That one clips the triangle's bounding box, finds each row's covered run
 * from three edge functions, and steps the texture coordinates along it. The same edge values
 * serve as coverage test and as interpolation weights, so their signs and order must stay matched.
 */
#include "desktop/triangle_blit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace deguchi::desktop {
namespace {

// SDL keeps vertex positions on a grid of half pixels.
constexpr int kFixedBits = 1;

struct Point {
    int x = 0, y = 0;
};

// Twice the signed area of the triangle a, b, (cx, cy). With y growing downwards it is positive
// when the point lies to the right of the direction a to b, and zero on the line.
int cross(const Point& a, const Point& b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// Tells whether a pixel centre lying exactly on edge a to b belongs to this triangle. Going
// clockwise on screen, a top edge runs right and a left edge runs up; the other winding reverses
// both. Two triangles sharing an edge thus don't both draw its pixels, which would show as a seam
// when blending.
bool top_left(const Point& a, const Point& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Rounds towards minus infinity, unlike C++'s division.
std::int64_t floor_div(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d;
    // Division truncates -7 / 2 to -3; a remainder with unlike signs means one less, -4.
    if ((n % d != 0) && ((n < 0) != (d < 0))) --q;
    return q;
}

// A texture coordinate along a row: numerator / area, kept as quotient and remainder so a
// step to the next pixel is additions only. Inside the triangle the numerator is never
// negative, where SDL's truncating division and this floor agree.
struct Stepper {
    std::int64_t quotient = 0, remainder = 0;
    std::int64_t step_quotient = 0, step_remainder = 0;
    std::int64_t area = 1;
    // Needs a positive divisor: both remainders then lie in [0, area), even for a negative step. A
    // step of -3 over 10 is kept as quotient -1 and remainder 7.
    void start(std::int64_t numerator, std::int64_t step, std::int64_t divisor) {
        area = divisor;
        quotient = floor_div(numerator, area);
        remainder = numerator - quotient * area;
        step_quotient = floor_div(step, area);
        step_remainder = step - step_quotient * area;
    }
    void next() {
        quotient += step_quotient;
        remainder += step_remainder;
        // Two remainders below area add up to less than twice area, so a single carry is enough.
        if (remainder >= area) remainder -= area, ++quotient;
    }
};

struct Tint {
    std::uint32_t r = 255, g = 255, b = 255, a = 255;
};

// `texel_at(x, y)` gives the texel at a place inside what is held.
template <class TexelAt>
void blit_one(const PixelRows& target, const SDL_Rect& clip, const TriangleTexels& texels, const TexelAt& texel_at,
              Point d0, Point d1, Point d2, Point s0, Point s1, Point s2, Tint tint, bool modulate_colour,
              bool modulate_alpha, bool blend) {
    int area = cross(d0, d1, d2.x, d2.y);
    // A triangle without area covers nothing, and area is the divisor further down.
    if (area == 0) return;

    const int min_x = std::min({d0.x, d1.x, d2.x}), max_x = std::max({d0.x, d1.x, d2.x});
    const int min_y = std::min({d0.y, d1.y, d2.y}), max_y = std::max({d0.y, d1.y, d2.y});
    SDL_Rect box{min_x >> kFixedBits, min_y >> kFixedBits, (max_x - min_x) >> kFixedBits, (max_y - min_y) >> kFixedBits};

    // Texture coordinates reach the largest included, so the largest is one less.
    {
        const int src_min_x = std::min({s0.x, s1.x, s2.x}), src_max_x = std::max({s0.x, s1.x, s2.x});
        const int src_min_y = std::min({s0.y, s1.y, s2.y}), src_max_y = std::max({s0.y, s1.y, s2.y});
        // Corners at 0 and 16 become 0 and 15, so the far edge doesn't read column 16. The points
        // are copies, so the caller's stay as they were.
        if (src_max_x - src_min_x > 0)
            for (Point* s : {&s0, &s1, &s2})
                if (s->x == src_max_x) --s->x;
        if (src_max_y - src_min_y > 0)
            for (Point* s : {&s0, &s1, &s2})
                if (s->y == src_max_y) --s->y;
    }

    // Cutting to the target as well as to clip keeps writes within its rows even when clip reaches
    // past them.
    const SDL_Rect whole{0, 0, target.w, target.h};
    SDL_Rect clipped{};
    SDL_IntersectRect(&box, &whole, &clipped);
    box = clipped;
    SDL_IntersectRect(&box, &clip, &clipped);
    box = clipped;
    if (box.w <= 0 || box.h <= 0) return;

    const bool clockwise = area > 0;
    area = std::abs(area);
    // Change of each edge function per pixel to the right, and on the next line per row down; the
    // shift is there because one pixel is two grid units.
    int d2d1_y = (d1.y - d2.y) << kFixedBits, d0d2_y = (d2.y - d0.y) << kFixedBits, d1d0_y = (d0.y - d1.y) << kFixedBits;
    int d1d2_x = (d2.x - d1.x) << kFixedBits, d2d0_x = (d0.x - d2.x) << kFixedBits, d0d1_x = (d1.x - d0.x) << kFixedBits;
    const int s2s0_x = s0.x - s2.x, s2s1_x = s1.x - s2.x, s2s0_y = s0.y - s2.y, s2s1_y = s1.y - s2.y;

    // Edge functions at the middle of the box's first pixel.
    const int px = (box.x << kFixedBits) + (1 << kFixedBits) / 2, py = (box.y << kFixedBits) + (1 << kFixedBits) / 2;
    // Each value is the weight of the corner opposite its edge, w0 for d0, and the three add up to
    // area.
    int w0_row = cross(d1, d2, px, py), w1_row = cross(d2, d0, px, py), w2_row = cross(d0, d1, px, py);
    // For the other winding all signs are flipped, so that inside means not negative from here on.
    if (!clockwise) {
        d2d1_y = -d2d1_y, d0d2_y = -d0d2_y, d1d0_y = -d1d0_y;
        d1d2_x = -d1d2_x, d2d0_x = -d2d0_x, d0d1_x = -d0d1_x;
        w0_row = -w0_row, w1_row = -w1_row, w2_row = -w2_row;
    }
    // The -1 turns "at least zero" into "above zero" for edges that don't own their pixels.
    const int bias0 = top_left(d1, d2, clockwise) ? 0 : -1;
    const int bias1 = top_left(d2, d0, clockwise) ? 0 : -1;
    const int bias2 = top_left(d0, d1, clockwise) ? 0 : -1;
    const std::int64_t s2_x_area = static_cast<std::int64_t>(s2.x) * area;
    const std::int64_t s2_y_area = static_cast<std::int64_t>(s2.y) * area;
    const std::int64_t step_u = static_cast<std::int64_t>(d2d1_y) * s2s0_x + static_cast<std::int64_t>(d0d2_y) * s2s1_x;
    const std::int64_t step_v = static_cast<std::int64_t>(d2d1_y) * s2s0_y + static_cast<std::int64_t>(d0d2_y) * s2s1_y;

    const bool copy_only = !blend && !modulate_colour && !modulate_alpha;
    for (int y = 0; y < box.h; ++y) {
        // The run of the row inside all three edges, found by division instead of testing
        // every pixel of the box: x is inside edge i while row_i + bias_i + x * step_i >= 0.
        std::int64_t first = 0, last = box.w - 1;
        // For corners (0,0), (4,0), (0,4) in pixels, the first row has w0 = 48 with step -16 and
        // bias -1, so last is 47 / 16 = 2. Pixel 3 would have w0 = 0, exactly on the slanted edge,
        // and is left out.
        auto narrow = [&first, &last](std::int64_t at_zero, std::int64_t step) {
            if (step > 0) first = std::max(first, -floor_div(at_zero, step));
            else if (step < 0) last = std::min(last, floor_div(at_zero, -step));
            else if (at_zero < 0) last = -1;
        };
        narrow(static_cast<std::int64_t>(w0_row) + bias0, d2d1_y);
        narrow(static_cast<std::int64_t>(w1_row) + bias1, d0d2_y);
        narrow(static_cast<std::int64_t>(w2_row) + bias2, d1d0_y);
        if (first <= last) {
            // The weights are taken without the bias, which decides coverage only and would shift
            // the texture.
            const std::int64_t w0 = w0_row + first * d2d1_y, w1 = w1_row + first * d0d2_y;
            Stepper u, v;
            u.start(w0 * s2s0_x + w1 * s2s1_x + s2_x_area, step_u, area);
            v.start(w0 * s2s0_y + w1 * s2s1_y + s2_y_area, step_v, area);
            std::uint32_t* out = target.row(box.y + y) + box.x;
            for (std::int64_t x = first; x <= last; ++x, u.next(), v.next()) {
                const std::int64_t tx = u.quotient - texels.x, ty = v.quotient - texels.y;
                // Coordinates count in the whole raster while only a part may be held; outside
                // that part the texel is clear, which blending skips but a plain copy writes.
                const std::uint32_t texel = (tx >= 0 && ty >= 0 && tx < texels.rows.w && ty < texels.rows.h)
                                                ? texel_at(static_cast<int>(tx), static_cast<int>(ty))
                                                : 0u;
                if (copy_only) {
                    out[x] = texel;
                    continue;
                }
                std::uint32_t sr = (texel >> 16) & 0xFF, sg = (texel >> 8) & 0xFF, sb = texel & 0xFF, sa = texel >> 24;
                if (modulate_colour) sr = sr * tint.r / 255, sg = sg * tint.g / 255, sb = sb * tint.b / 255;
                if (modulate_alpha) sa = sa * tint.a / 255;
                if (!blend) {
                    out[x] = (sa << 24) | (sr << 16) | (sg << 8) | sb;
                    continue;
                }
                // Blending a clear texel leaves the pixel as it was, an opaque one replaces it.
                if (sa == 0) continue;
                if (sa == 255) {
                    out[x] = 0xFF000000u | (sr << 16) | (sg << 8) | sb;
                    continue;
                }
                // Truncated per channel: 200 over 100 at alpha 128 gives 100 + 49 = 149. The two
                // shares can't exceed 255 together, so no channel spills into its neighbour.
                sr = sr * sa / 255, sg = sg * sa / 255, sb = sb * sa / 255;
                const std::uint32_t below = out[x];
                const std::uint32_t dr = (below >> 16) & 0xFF, dg = (below >> 8) & 0xFF, db = below & 0xFF, da = below >> 24;
                const std::uint32_t keep = 255 - sa;
                out[x] = ((sa + keep * da / 255) << 24) | ((sr + keep * dr / 255) << 16) | ((sg + keep * dg / 255) << 8) |
                         (sb + keep * db / 255);
            }
        }
        w0_row += d1d2_x, w1_row += d2d0_x, w2_row += d0d1_x;
    }
}

}  // namespace

// Keeps only a pointer to the raster, which must outlive the result. The row size is set just for
// the bounds test; no plain pixels are attached.
TriangleTexels paletted_texels(const PalettedRaster& paletted, int x, int y, int texture_w, int texture_h) {
    TriangleTexels texels;
    texels.rows.w = paletted.w, texels.rows.h = paletted.h;
    texels.paletted = &paletted;
    texels.x = x, texels.y = y, texels.texture_w = texture_w, texels.texture_h = texture_h;
    return texels;
}

void blit_triangles(const PixelRows& target, const SDL_Rect& clip, const TriangleTexels& texels,
                    const SDL_Vertex* vertices, const int* indices, int index_count, bool blend) {
    // Indices left over after the last full triple are ignored.
    for (int i = 0; i + 2 < index_count; i += 3) {
        Point d[3], s[3];
        for (int k = 0; k < 3; ++k) {
            const SDL_Vertex& vertex = vertices[indices[i + k]];
            // As SDL queues them: truncated towards zero, then onto the half-pixel grid.
            d[k] = {static_cast<int>(vertex.position.x) * (1 << kFixedBits),
                    static_cast<int>(vertex.position.y) * (1 << kFixedBits)};
            // Scaled by the whole texture's size, not the held part's: 0.5 of 200 is texel 100,
            // which is column 20 of a part starting at 80.
            s[k] = {static_cast<int>(vertex.tex_coord.x * static_cast<float>(texels.texture_w)),
                    static_cast<int>(vertex.tex_coord.y * static_cast<float>(texels.texture_h))};
        }
        // The first corner's colour tints the whole triangle; the other two are not read.
        const SDL_Color c = vertices[indices[i]].color;
        const Tint tint{c.r, c.g, c.b, c.a};
        const bool modulate_colour = c.r != 255 || c.g != 255 || c.b != 255;
        const bool modulate_alpha = c.a != 255;
        if (const PalettedRaster* paletted = texels.paletted) {
            const std::uint16_t* index = paletted->index.data();
            const std::uint32_t* palette = paletted->palette.data();
            const std::size_t pitch = static_cast<std::size_t>(paletted->w);
            auto texel_at = [=](int x, int y) {
                return palette[index[static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x)]];
            };
            blit_one(target, clip, texels, texel_at, d[0], d[1], d[2], s[0], s[1], s[2], tint, modulate_colour,
                     modulate_alpha, blend);
        } else {
            const PixelRows& rows = texels.rows;
            auto texel_at = [&rows](int x, int y) { return rows.row(y)[x]; };
            blit_one(target, clip, texels, texel_at, d[0], d[1], d[2], s[0], s[1], s[2], tint, modulate_colour,
                     modulate_alpha, blend);
        }
    }
}

}  // namespace deguchi::desktop
