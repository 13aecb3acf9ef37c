#include "desktop/renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <functional>
#include <vector>

#include "desktop/line_break.h"
#include "platform/log.h"
#include "platform/picture_keeper.h"

namespace deguchi::desktop {
namespace {

// A text that blinks or is hidden for a moment keeps its texture; one that is
// gone for longer than this is dropped.
constexpr std::uint64_t kTextKeepFrames = 10;
constexpr int kMaxTextureSide = 4096;
// A copy made for one steady look is dropped once that look is gone for a while.
constexpr std::uint64_t kSteadyCopyKeepFrames = 30;
// SDL's software triangle filler overflows (and crashes) when a triangle's area
// times its texture's size is large; turned quads are cut into pieces below this.
constexpr double kSoftwareTriangleLimit = double(1 << 26);
// A picture rasterised in parts (see RendererOptions::whole_raster_views) has each part
// reach this many raster pixels past what is seen, then snapped outward to a multiple
// of it, so that a move of less than that (a slide, a zoom going on) finds it again and
// sampling at its edge finds the pixels the whole raster has there.
constexpr int kPartStep = 64;
constexpr float kPartMargin = 32;

bool all_opaque(const PixelRows& pixels) {
    for (int y = 0; y < pixels.h; ++y) {
        const std::uint32_t* row = pixels.row(y);
        for (int x = 0; x < pixels.w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

// On a software renderer a texture is only pixels in memory: made first and filled in
// place, a raster is never held twice. nullptr when it can't be made or `fill` fails;
// `opaque` and `pixels`, when given, tell whether every pixel is opaque and where they are.
SDL_Texture* texture_filled_in_place(SDL_Renderer* target, int w, int h, const std::function<bool(const PixelRows&)>& fill,
                                     bool* opaque, PixelRows* pixels) {
    SDL_Texture* texture = SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture) return nullptr;
    PixelRows rows;
    rows.w = w, rows.h = h;
    if (SDL_LockTexture(texture, nullptr, &rows.pixels, &rows.pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    const bool filled = fill(rows);
    if (filled && opaque) *opaque = all_opaque(rows);
    if (filled && pixels) *pixels = rows;
    SDL_UnlockTexture(texture);
    if (!filled) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

float column_length(float x, float y) { return std::sqrt(x * x + y * y); }

// How many times an image can be halved and still have a pixel for every pixel it covers
// on the screen: an album thumbnail holds a sixteenth of its picture's pixels, not all.
int image_halvings(Vec2 natural, Vec2 on_screen) {
    constexpr int kMostHalvings = 4;
    int halvings = 0;
    while (halvings < kMostHalvings && natural.x / static_cast<float>(2 << halvings) >= on_screen.x &&
           natural.y / static_cast<float>(2 << halvings) >= on_screen.y)
        ++halvings;
    return halvings;
}

}  // namespace

struct Renderer::SpriteSource {
    enum class Kind { Svg, Image, Unusable };
    Kind kind = Kind::Unusable;
    std::filesystem::path file;
    std::uint64_t content_hash = 0;
    Vec2 natural_size;
};

struct Renderer::SpriteTexture {
    std::string key;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    // Only this part of the whole raster (its size and key below) is held; w == 0: all of it.
    RasterPart part;
    int whole_w = 0, whole_h = 0;
    std::string whole_key;
    bool opaque = false;  // every pixel fully opaque: drawn without blending when untinted
    // A software renderer's texture is pixels in memory, and these are they (else empty).
    PixelRows pixels;
    // A turned picture drawn only by the blitter with at most 256 distinct pixels (one
    // colour in many shades: rays) is held as a paletted raster instead, a quarter of the
    // bytes, with no SDL texture until one is needed.
    std::unique_ptr<PalettedRaster> paletted;
    std::size_t bytes = 0;
    std::uint64_t last_drawn = 0;
};

// Corners in output pixels: top-left, top-right, bottom-right, bottom-left of the
// picture as it should be seen.
struct Renderer::ScreenQuad {
    Vec2 corner[4];
    // Not turned, sheared or mirrored: it covers an axis-aligned rectangle.
    bool upright() const {
        constexpr float kSlack = 1e-3f;
        return std::fabs(corner[0].y - corner[1].y) < kSlack && std::fabs(corner[0].x - corner[3].x) < kSlack &&
               corner[1].x > corner[0].x && corner[3].y > corner[0].y;
    }
    // Any edge exactly level or plumb (a quarter turn, a mirror): SDL's software renderer
    // takes such quads for rectangles and copies them.
    bool axis_aligned() const {
        for (int i = 0; i < 4; ++i) {
            const Vec2 a = corner[i], b = corner[(i + 1) % 4];
            if (a.x == b.x || a.y == b.y) return true;
        }
        return false;
    }
    float width() const { return corner[1].x - corner[0].x; }
    float height() const { return corner[3].y - corner[0].y; }
    // Where `part` of a whole_w x whole_h raster drawn on this quad is seen.
    ScreenQuad part_of(int whole_w, int whole_h, const RasterPart& part) const {
        const Vec2 origin = corner[0];
        const Vec2 across{corner[1].x - origin.x, corner[1].y - origin.y};
        const Vec2 down{corner[3].x - origin.x, corner[3].y - origin.y};
        auto at = [&](int x, int y) {
            const float s = static_cast<float>(x) / static_cast<float>(whole_w);
            const float t = static_cast<float>(y) / static_cast<float>(whole_h);
            return Vec2{origin.x + across.x * s + down.x * t, origin.y + across.y * s + down.y * t};
        };
        return ScreenQuad{{at(part.x, part.y), at(part.x + part.w, part.y), at(part.x + part.w, part.y + part.h),
                           at(part.x, part.y + part.h)}};
    }
    // Broken transforms in the content (NaN, or scaled far past any screen) draw
    // nothing rather than reach rasterising or SDL's integer conversions.
    bool drawable() const {
        constexpr float kFarOff = 1e6f;
        for (const Vec2& c : corner)
            if (!(std::fabs(c.x) < kFarOff) || !(std::fabs(c.y) < kFarOff)) return false;
        return true;
    }
    // Whether any of it falls inside `area` (the rest of a room's walls don't).
    bool touches(const PixelRect& area) const {
        float min_x = corner[0].x, max_x = min_x, min_y = corner[0].y, max_y = min_y;
        for (const Vec2& c : corner) {
            min_x = std::min(min_x, c.x), max_x = std::max(max_x, c.x);
            min_y = std::min(min_y, c.y), max_y = std::max(max_y, c.y);
        }
        return max_x > area.x && min_x < area.x + area.w && max_y > area.y && min_y < area.y + area.h;
    }
};

struct Renderer::TextTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t last_drawn = 0;
};

// A textured quad as it appears on screen (placed, shaped, tinted), drawn once into
// an upright texture of its bounding box.
struct Renderer::SteadyCopy {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::size_t bytes = 0;
    bool covers_itself = false;  // the quad fills the whole box
    std::uint64_t last_drawn = 0;
};

Renderer::Renderer(SDL_Renderer* target, const ContentLibrary& content, RendererOptions options)
    : target_(target), content_(content), options_(std::move(options)) {
    if (options_.disk_cache) {
        std::filesystem::path folder =
            options_.raster_cache_dir.empty() ? RasterDiskCache::default_folder() : options_.raster_cache_dir;
        disk_cache_ = RasterDiskCache(std::move(folder), options_.raster_cache_bytes);
    }
    SDL_RendererInfo info{};
    max_texture_size_ = kMaxTextureSide;
    if (target_ && SDL_GetRendererInfo(target_, &info) == 0) {
        if (info.max_texture_width > 0) max_texture_size_ = std::min(max_texture_size_, info.max_texture_width);
        if (info.max_texture_height > 0) max_texture_size_ = std::min(max_texture_size_, info.max_texture_height);
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
}

Renderer::~Renderer() { drop_textures(); }

void Renderer::drop_textures() {
    for (auto& [key, entry] : sprite_textures_) SDL_DestroyTexture(entry->texture);
    for (auto& [key, entry] : text_textures_) SDL_DestroyTexture(entry->texture);
    for (auto& [key, entry] : steady_copies_) SDL_DestroyTexture(entry->texture);
    sprite_textures_.clear();
    text_textures_.clear();
    steady_copies_.clear();
    seen_last_frame_.clear();
    steady_without_copy_.clear();
}

const RendererStats& Renderer::stats() const {
    stats_.sprite_textures = sprite_textures_.size();
    stats_.text_textures = text_textures_.size();
    stats_.steady_copies = steady_copies_.size();
    stats_.sprite_texture_bytes = 0;
    for (auto& [key, entry] : sprite_textures_) stats_.sprite_texture_bytes += entry->bytes;
    stats_.steady_copy_bytes = 0;
    for (auto& [key, entry] : steady_copies_) stats_.steady_copy_bytes += entry->bytes;
    return stats_;
}

void Renderer::render(const FrameOutput& frame) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(target_, &width, &height) != 0) return;
    letterbox_ = Letterbox::fit(width, height);
    // The whole output, whatever SDL last made of a resize or a full-screen switch.
    SDL_RenderSetViewport(target_, nullptr);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    // A minimised window has no pixels; keep every cache as it is until it returns.
    if (letterbox_.scale() <= 0) return;
    ++frame_;
    clip_ = letterbox_.viewport();
    const SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
    // Things beside the view (the next wall of a room) must not show in the bars.
    SDL_RenderSetClipRect(target_, &clip);
    // What lies under an opaque picture filling the view is never seen: it is neither
    // rasterised nor drawn (the scenes a fade or a full-screen page hides).
    std::size_t first = 0;
    for (std::size_t i = frame.draw_list.size(); i-- > 0;) {
        const DrawItem& item = frame.draw_list[i];
        if (item.kind == DrawItem::Kind::Sprite && hides_the_view(item.sprite)) {
            first = i;
            break;
        }
    }
    for (std::size_t i = first; i < frame.draw_list.size(); ++i) {
        const DrawItem& item = frame.draw_list[i];
        if (item.kind == DrawItem::Kind::Sprite) draw_sprite(item.sprite);
        else draw_text(item.text);
    }
    SDL_RenderSetClipRect(target_, nullptr);
    end_frame();
}

Renderer::ScreenQuad Renderer::screen_quad(const Affine2D& transform, Vec2 size) const {
    const float hw = size.x * 0.5f, hh = size.y * 0.5f;
    const Vec2 local[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
    ScreenQuad quad;
    for (int i = 0; i < 4; ++i) quad.corner[i] = letterbox_.to_output(transform.apply(local[i]));
    return quad;
}

void Renderer::draw_geometry(SDL_Texture* texture, int texture_w, int texture_h, ScreenQuad quad, Tint tint,
                             bool blend, const TriangleTexels* texels, const PixelRows* into) {
    if (texture) SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const SDL_Color colour{tint.r, tint.g, tint.b, tint.a};
    if (quad.upright() && std::fabs(quad.width() - texture_w) < 1 && std::fabs(quad.height() - texture_h) < 1) {
        // Texel for pixel: snapped to whole pixels it is copied, not resampled.
        const float x0 = std::round(quad.corner[0].x), y0 = std::round(quad.corner[0].y);
        const float x1 = x0 + static_cast<float>(texture_w), y1 = y0 + static_cast<float>(texture_h);
        quad.corner[0] = {x0, y0}, quad.corner[1] = {x1, y0}, quad.corner[2] = {x1, y1}, quad.corner[3] = {x0, y1};
    }

    int pieces = 1;
    bool cull_outside_view = false;
    if (software_ && !quad.upright()) {
        const Vec2 u{quad.corner[1].x - quad.corner[0].x, quad.corner[1].y - quad.corner[0].y};
        const Vec2 v{quad.corner[3].x - quad.corner[0].x, quad.corner[3].y - quad.corner[0].y};
        const double triangle_area = std::fabs(static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x) / 2;
        const double load = triangle_area * std::max(texture_w, texture_h);
        pieces = std::clamp(static_cast<int>(std::ceil(std::sqrt(load / kSoftwareTriangleLimit))), 1, 64);
        // Far larger than the view: cells of at most a few hundred pixels, of which only
        // those near the view are drawn (below).
        const double longest = std::max(std::hypot(u.x, u.y), std::hypot(v.x, v.y));
        const double view_longest = std::max(clip_.w, clip_.h);
        if (longest > 2 * view_longest) {
            pieces = std::clamp(static_cast<int>(std::ceil(longest / 256.0)), pieces, 512);
            cull_outside_view = true;
        }
    }

    // An upright picture far larger than the view (a lens zoomed twentyfold) is cut down
    // to the part inside the view first: the software renderer crashes on such vertices.
    float s_from = 0, s_to = 1, t_from = 0, t_to = 1;
    if (quad.upright()) {
        const float w = quad.width(), h = quad.height();
        const float left = quad.corner[0].x, top = quad.corner[0].y;
        const float view_left = static_cast<float>(clip_.x), view_top = static_cast<float>(clip_.y);
        const float view_right = view_left + static_cast<float>(clip_.w), view_bottom = view_top + static_cast<float>(clip_.h);
        const float view_longest = static_cast<float>(std::max(clip_.w, clip_.h));
        if (w > 0 && h > 0 && std::max(w, h) > 2 * view_longest) {
            const float x0 = std::max(left, view_left), x1 = std::min(left + w, view_right);
            const float y0 = std::max(top, view_top), y1 = std::min(top + h, view_bottom);
            if (x1 <= x0 || y1 <= y0) return;
            s_from = (x0 - left) / w, s_to = (x1 - left) / w;
            t_from = (y0 - top) / h, t_to = (y1 - top) / h;
            quad.corner[0] = {x0, y0}, quad.corner[1] = {x1, y0}, quad.corner[2] = {x1, y1}, quad.corner[3] = {x0, y1};
            pieces = 1;
        }
    }

    // A grid of pieces x pieces cells over the quad, each two triangles.
    const int side = pieces + 1;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(static_cast<std::size_t>(side * side));
    indices.reserve(static_cast<std::size_t>(pieces * pieces * 6));
    const Vec2 origin = quad.corner[0];
    const Vec2 across{quad.corner[1].x - origin.x, quad.corner[1].y - origin.y};
    const Vec2 down{quad.corner[3].x - origin.x, quad.corner[3].y - origin.y};
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            const float s = static_cast<float>(i) / pieces, t = static_cast<float>(j) / pieces;
            const SDL_FPoint at{origin.x + across.x * s + down.x * t, origin.y + across.y * s + down.y * t};
            const SDL_FPoint uv{s_from + (s_to - s_from) * s, t_from + (t_to - t_from) * t};
            vertices.push_back(SDL_Vertex{at, colour, uv});
        }
    }
    // Cells wholly outside the view are left out, so a turned picture far larger than the
    // view (a zooming lens) sends the renderer only vertices near the screen.
    const float view_left = static_cast<float>(clip_.x) - 1, view_top = static_cast<float>(clip_.y) - 1;
    const float view_right = view_left + static_cast<float>(clip_.w) + 2, view_bottom = view_top + static_cast<float>(clip_.h) + 2;
    for (int j = 0; j < pieces; ++j) {
        for (int i = 0; i < pieces; ++i) {
            const int a = j * side + i, b = a + 1, c = a + side + 1, d = a + side;
            float min_x = vertices[a].position.x, max_x = min_x, min_y = vertices[a].position.y, max_y = min_y;
            for (int k : {b, c, d}) {
                min_x = std::min(min_x, vertices[k].position.x), max_x = std::max(max_x, vertices[k].position.x);
                min_y = std::min(min_y, vertices[k].position.y), max_y = std::max(max_y, vertices[k].position.y);
            }
            if (cull_outside_view && (max_x < view_left || min_x > view_right || max_y < view_top || min_y > view_bottom))
                continue;
            indices.insert(indices.end(), {a, b, c, c, d, a});
        }
    }
    if (indices.empty()) return;
    if (texels && options_.target_surface) {
        // What SDL has queued lands first; then the blitter draws what SDL would.
        SDL_RenderFlush(target_);
        const PixelRows target = into ? *into : pixel_rows_of(options_.target_surface);
        const SDL_Rect clip = into ? SDL_Rect{0, 0, into->w, into->h} : SDL_Rect{clip_.x, clip_.y, clip_.w, clip_.h};
        blit_triangles(target, clip, *texels, vertices.data(), indices.data(), static_cast<int>(indices.size()), blend);
        return;
    }
    SDL_RenderGeometry(target_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Renderer::draw_textured(const std::string& texture_key, SDL_Texture* texture, int texture_w, int texture_h,
                             bool opaque, const ScreenQuad& quad, const Color& color, const TriangleTexels* texels) {
    const Tint tint{to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)};
    if (tint.a == 0) return;

    const bool untinted = tint.white();
    const bool plain_copy = untinted && quad.upright() && std::fabs(quad.width() - texture_w) < 1 &&
                            std::fabs(quad.height() - texture_h) < 1;
    if (software_ && !plain_copy) {
        int copy_x = 0, copy_y = 0;
        if (const SteadyCopy* copy =
                steady_copy(texture_key, texture, texture_w, texture_h, quad, tint, texels, &copy_x, &copy_y)) {
            ScreenQuad at;
            const float x0 = static_cast<float>(copy_x), y0 = static_cast<float>(copy_y);
            const float x1 = x0 + static_cast<float>(copy->w), y1 = y0 + static_cast<float>(copy->h);
            at.corner[0] = {x0, y0}, at.corner[1] = {x1, y0}, at.corner[2] = {x1, y1}, at.corner[3] = {x0, y1};
            const bool copy_opaque = opaque && tint.a == 255 && copy->covers_itself;
            draw_geometry(copy->texture, copy->w, copy->h, at, Tint{}, !copy_opaque);
            return;
        }
    }
    draw_geometry(texture, texture_w, texture_h, quad, tint, !(opaque && untinted), texels);
}

const Renderer::SteadyCopy* Renderer::steady_copy(const std::string& texture_key, SDL_Texture* texture, int texture_w,
                                                  int texture_h, const ScreenQuad& quad, Tint tint,
                                                  const TriangleTexels* texels, int* at_x, int* at_y) {
    float min_x = quad.corner[0].x, max_x = min_x, min_y = quad.corner[0].y, max_y = min_y;
    for (const Vec2& c : quad.corner) {
        min_x = std::min(min_x, c.x), max_x = std::max(max_x, c.x);
        min_y = std::min(min_y, c.y), max_y = std::max(max_y, c.y);
    }
    const int left = static_cast<int>(std::floor(min_x)), top = static_cast<int>(std::floor(min_y));
    const int right = static_cast<int>(std::ceil(max_x)), bottom = static_cast<int>(std::ceil(max_y));
    // Only the part inside the view is ever seen, so that is all that is copied.
    const int x0 = std::max(clip_.x, left), y0 = std::max(clip_.y, top);
    const int x1 = std::min(clip_.x + clip_.w, right), y1 = std::min(clip_.y + clip_.h, bottom);
    if (x1 <= x0 || y1 <= y0) return nullptr;
    *at_x = x0, *at_y = y0;

    // The copy's size, the corners relative to it (exactly: SDL truncates them, so a
    // corner a hair away can draw a pixel more) and the tint fix what it holds; the same
    // quad elsewhere, at the same fraction of a pixel, shares it.
    // Written into a buffer: this runs for every sprite of every frame on a CPU.
    char look[256];
    char* end = look;
    auto put = [&](long value, char after) {
        end = std::to_chars(end, look + sizeof look - 1, value).ptr;
        if (after) *end++ = after;
    };
    put(x1 - x0, 'x'), put(y1 - y0, '|');
    auto bits = [](float v) { return static_cast<long>(std::bit_cast<std::uint32_t>(v)); };
    for (const Vec2& c : quad.corner)
        put(bits(c.x - static_cast<float>(x0)), ','), put(bits(c.y - static_cast<float>(y0)), ';');
    put(tint.r, ','), put(tint.g, ','), put(tint.b, ','), put(tint.a, 0);
    std::string key;
    key.reserve(texture_key.size() + 1 + static_cast<std::size_t>(end - look));
    key += texture_key;
    key += '|';
    key.append(look, end);
    if (auto it = steady_copies_.find(key); it != steady_copies_.end()) {
        it->second->last_drawn = frame_;
        return it->second.get();
    }
    // Only what looks the same two frames running is worth a copy; a tween gives
    // every frame its own look.
    auto [seen, first_time] = seen_last_frame_.try_emplace(key, frame_);
    bool steady = !first_time && seen->second + 1 >= frame_;
    seen->second = frame_;
    if (auto dropped = steady_without_copy_.find(key); dropped != steady_without_copy_.end()) {
        steady = steady || dropped->second + kSteadyCopyKeepFrames >= frame_;
        steady_without_copy_.erase(dropped);
    }
    if (!steady) return nullptr;

    auto copy = std::make_unique<SteadyCopy>();
    copy->w = x1 - x0, copy->h = y1 - y0;
    copy->bytes = static_cast<std::size_t>(copy->w) * static_cast<std::size_t>(copy->h) * 4;
    copy->covers_itself = quad.upright() && std::fabs(quad.corner[0].x - x0) < 1e-3f &&
                          std::fabs(quad.corner[0].y - y0) < 1e-3f && std::fabs(quad.corner[2].x - x1) < 1e-3f &&
                          std::fabs(quad.corner[2].y - y1) < 1e-3f;
    ScreenQuad local = quad;
    for (Vec2& c : local.corner) c = {c.x - static_cast<float>(x0), c.y - static_cast<float>(y0)};
    if (texels) {
        // Drawn by the blitter into the copy's own pixels, as it is drawn into the view.
        copy->texture = texture_filled_in_place(
            target_, copy->w, copy->h,
            [&](const PixelRows& rows) {
                for (int y = 0; y < rows.h; ++y) std::fill_n(rows.row(y), rows.w, 0x00FFFFFFu);
                draw_geometry(texture, texture_w, texture_h, local, tint, false, texels, &rows);
                return true;
            },
            nullptr, nullptr);
        if (!copy->texture) return nullptr;
    } else {
        copy->texture = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, copy->w, copy->h);
        if (!copy->texture) return nullptr;
        bool drawn = SDL_SetRenderTarget(target_, copy->texture) == 0;
        if (drawn) {
            SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(target_, 255, 255, 255, 0);
            SDL_RenderClear(target_);
            // No blending: the copy takes the tinted texels, alpha and all, as they are.
            draw_geometry(texture, texture_w, texture_h, local, tint, false);
        }
        SDL_SetRenderTarget(target_, nullptr);
        const SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
        SDL_RenderSetClipRect(target_, &clip);
        if (!drawn) {
            SDL_DestroyTexture(copy->texture);
            return nullptr;
        }
    }
    copy->last_drawn = frame_;
    return steady_copies_.emplace(std::move(key), std::move(copy)).first->second.get();
}

void Renderer::forget_sprite(const std::string& id) {
    // Its textures are keyed by the id, an SVG's with '@' and a size after it, and its
    // steady copies by a texture's key with '|' and the look after it.
    auto of_sprite = [&id](const std::string& key) {
        return key.starts_with(id) && (key.size() == id.size() || key[id.size()] == '@' || key[id.size()] == '|');
    };
    auto drop = [&](auto& textures) {
        std::erase_if(textures, [&](const auto& entry) {
            if (!of_sprite(entry.first)) return false;
            SDL_DestroyTexture(entry.second->texture);
            return true;
        });
    };
    sources_.erase(id);
    drop(sprite_textures_);
    drop(steady_copies_);
    std::erase_if(seen_last_frame_, [&](const auto& entry) { return of_sprite(entry.first); });
    std::erase_if(steady_without_copy_, [&](const auto& entry) { return of_sprite(entry.first); });
}

Renderer::SpriteSource* Renderer::source_for(const std::string& id) {
    if (auto it = sources_.find(id); it != sources_.end()) return it->second.get();
    auto source = std::make_unique<SpriteSource>();
    std::optional<std::filesystem::path> file;
    const std::string kept_prefix = kept_picture_sprite("");
    if (id.starts_with(kept_prefix) && !options_.kept_pictures_folder.empty() &&
        valid_picture_name(id.substr(kept_prefix.size())))
        file = options_.kept_pictures_folder / (id.substr(kept_prefix.size()) + ".png");
    else
        file = content_.sprite_file(id);
    if (!file) {
        log::warning("sprite \"" + id + "\" is not in the content; it is not drawn");
    } else if (file->extension() == ".svg") {
        std::string error;
        const auto hash = hash_file(*file);
        std::optional<Vec2> natural = content_.sprite_size(id);
        if (!natural || natural->x <= 0 || natural->y <= 0) {
            if (auto info = probe_svg(*file, &error)) natural = info->natural_size;
        }
        if (!hash) {
            log::warning("sprite \"" + id + "\": cannot read " + file->string());
        } else if (!natural) {
            log::warning("sprite \"" + id + "\" is not drawn: " + error);
        } else {
            source->kind = SpriteSource::Kind::Svg;
            source->content_hash = *hash;
            source->natural_size = *natural;
        }
    } else {
        source->kind = SpriteSource::Kind::Image;
        if (const auto size = png_size(*file)) source->natural_size = *size;
    }
    if (file) source->file = *file;
    return sources_.emplace(id, std::move(source)).first->second.get();
}

std::optional<RasterPart> Renderer::visible_part(const ScreenQuad& quad, int raster_w, int raster_h,
                                                 RasterPart* seen) const {
    const double view_pixels = static_cast<double>(clip_.w) * clip_.h;
    // Drawn by the blitter, a turned picture loses nothing by being held in part, and one
    // larger than the view seldom shows all of itself (the rays of an item-get burst).
    const double whole_views =
        !quad.upright() && options_.target_surface ? options_.turned_whole_raster_views : options_.whole_raster_views;
    if (static_cast<double>(raster_w) * raster_h <= whole_views * view_pixels) return std::nullopt;
    // Output pixel = corner 0 + m * raster pixel; its inverse takes the view into the raster.
    const Vec2 origin = quad.corner[0];
    const float a = (quad.corner[1].x - origin.x) / static_cast<float>(raster_w);
    const float b = (quad.corner[3].x - origin.x) / static_cast<float>(raster_h);
    const float c = (quad.corner[1].y - origin.y) / static_cast<float>(raster_w);
    const float d = (quad.corner[3].y - origin.y) / static_cast<float>(raster_h);
    const float det = a * d - b * c;
    if (!(std::fabs(det) > 1e-12f)) return std::nullopt;
    auto to_raster = [&](float x, float y) {
        const float dx = x - origin.x, dy = y - origin.y;
        return Vec2{(d * dx - b * dy) / det, (a * dy - c * dx) / det};
    };
    const float left = static_cast<float>(clip_.x), top = static_cast<float>(clip_.y);
    const float right = left + static_cast<float>(clip_.w), bottom = top + static_cast<float>(clip_.h);
    float min_u, max_u, min_v, max_v;
    if (quad.upright()) {
        const Vec2 from = to_raster(left, top), to = to_raster(right, bottom);
        min_u = from.x, max_u = to.x, min_v = from.y, max_v = to.y;
    } else if (options_.target_surface) {
        // Turned and drawn by the blitter, which samples any part as the whole: what the
        // view covers this frame.
        const Vec2 corners[4] = {to_raster(left, top), to_raster(right, top), to_raster(right, bottom),
                                 to_raster(left, bottom)};
        min_u = max_u = corners[0].x, min_v = max_v = corners[0].y;
        for (const Vec2& corner : corners) {
            min_u = std::min(min_u, corner.x), max_u = std::max(max_u, corner.x);
            min_v = std::min(min_v, corner.y), max_v = std::max(max_v, corner.y);
        }
    } else {
        // Turned: what the circle around the view covers, so a picture turning in place
        // keeps the same part (an item-get burst of rays).
        const Vec2 centre = to_raster((left + right) / 2, (top + bottom) / 2);
        const float radius = std::hypot(right - left, bottom - top) / 2;
        const float half_u = radius * std::hypot(d, b) / std::fabs(det);
        const float half_v = radius * std::hypot(c, a) / std::fabs(det);
        min_u = centre.x - half_u, max_u = centre.x + half_u, min_v = centre.y - half_v, max_v = centre.y + half_v;
    }
    if (!(std::fabs(min_u) < 1e7f && std::fabs(max_u) < 1e7f && std::fabs(min_v) < 1e7f && std::fabs(max_v) < 1e7f))
        return std::nullopt;
    // What a part must hold to draw this frame: what is seen and a pixel or two around.
    seen->x = std::clamp(static_cast<int>(std::floor(min_u)) - 2, 0, raster_w - 1);
    seen->y = std::clamp(static_cast<int>(std::floor(min_v)) - 2, 0, raster_h - 1);
    seen->w = std::max(1, std::clamp(static_cast<int>(std::ceil(max_u)) + 2, 0, raster_w) - seen->x);
    seen->h = std::max(1, std::clamp(static_cast<int>(std::ceil(max_v)) + 2, 0, raster_h) - seen->y);
    auto snap_down = [](float v, int limit) {
        return std::clamp(static_cast<int>(std::floor((v - kPartMargin) / kPartStep)) * kPartStep, 0, limit);
    };
    auto snap_up = [](float v, int limit) {
        return std::clamp(static_cast<int>(std::ceil((v + kPartMargin) / kPartStep)) * kPartStep, 0, limit);
    };
    RasterPart part;
    part.x = snap_down(min_u, raster_w - 1), part.y = snap_down(min_v, raster_h - 1);
    part.w = std::max(1, snap_up(max_u, raster_w) - part.x), part.h = std::max(1, snap_up(max_v, raster_h) - part.y);
    if (part == RasterPart{0, 0, raster_w, raster_h}) return std::nullopt;
    // A turned part is sampled a hair differently from the whole raster at its edges; it
    // is only worth that where it saves at least half (a lens turned while zoomed, not a
    // burst of rays behind an item).
    if (!quad.upright() && !options_.target_surface &&
        2 * static_cast<long long>(part.w) * part.h > static_cast<long long>(raster_w) * raster_h)
        return std::nullopt;
    return part;
}

bool Renderer::fill_sprite_texture(SpriteTexture& entry, SpriteSource& source, int width, int height,
                                   const RasterPart& made, int halvings, const std::string& raster_key,
                                   bool may_be_paletted, std::string* error) {
    SDL_Texture* texture = nullptr;
    if (may_be_paletted) {
        if (std::optional<PalettedRaster> paletted = disk_cache_.load_paletted(source.content_hash, width, height, made)) {
            ++stats_.raster_disk_hits;
            entry.paletted = std::make_unique<PalettedRaster>(std::move(*paletted));
        }
    }
    if (entry.paletted) {
        entry.width = made.w, entry.height = made.h;
    } else if (software_ && source.kind == SpriteSource::Kind::Svg) {
        texture = texture_filled_in_place(
            target_, made.w, made.h,
            [&](const PixelRows& rows) {
                if (disk_cache_.load_into(source.content_hash, width, height, made, rows)) {
                    ++stats_.raster_disk_hits;
                    return true;
                }
                if (!rasterise_svg_into(source.file, width, height, made, rows, error)) return false;
                ++stats_.svg_rasterisations;
                if (SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(rows.pixels, rows.w, rows.h, 32, rows.pitch,
                                                                           SDL_PIXELFORMAT_ARGB8888)) {
                    disk_cache_.store(source.content_hash, width, height, view, made);
                    SDL_FreeSurface(view);
                }
                return true;
            },
            &entry.opaque, &entry.pixels);
        if (texture) entry.width = made.w, entry.height = made.h;
        else if (error->empty()) *error = std::string("SDL could not make a texture: ") + SDL_GetError();
    } else if (software_ && halvings == 0 && source.natural_size.x > 0) {
        const int w = static_cast<int>(source.natural_size.x), h = static_cast<int>(source.natural_size.y);
        texture = texture_filled_in_place(
            target_, w, h,
            [&](const PixelRows& rows) {
                if (!read_png_into(source.file, rows, nullptr)) return false;
                ++stats_.images_decoded;
                return true;
            },
            &entry.opaque, &entry.pixels);
        if (texture) entry.width = w, entry.height = h;
    }
    if (!texture && !entry.paletted && error->empty()) {
        // Made as a surface first: a GPU renderer's textures are not in this memory, and
        // an image that must be halved or is not a plain 8-bit PNG is read whole first.
        SDL_Surface* surface = nullptr;
        if (source.kind == SpriteSource::Kind::Svg) {
            surface = disk_cache_.load(source.content_hash, width, height, made);
            if (surface) {
                ++stats_.raster_disk_hits;
            } else {
                surface = rasterise_svg_part(source.file, width, height, made, error);
                if (surface) {
                    ++stats_.svg_rasterisations;
                    disk_cache_.store(source.content_hash, width, height, surface, made);
                }
            }
        } else {
            surface = load_image(source.file, error);
            if (surface) ++stats_.images_decoded;
            for (int i = 0; surface && i < halvings; ++i) {
                SDL_Surface* half = halve_image(surface);
                if (!half) break;
                SDL_FreeSurface(surface);
                surface = half;
            }
        }
        texture = surface ? SDL_CreateTextureFromSurface(target_, surface) : nullptr;
        if (surface && !texture) *error = std::string("SDL could not make a texture: ") + SDL_GetError();
        if (surface) {
            entry.width = surface->w;
            entry.height = surface->h;
            entry.opaque = all_opaque(pixel_rows_of(surface));
            SDL_FreeSurface(surface);
        }
    }
    if (texture && entry.pixels.pixels && may_be_paletted) {
        if (std::optional<PalettedRaster> paletted = as_paletted(entry.pixels)) {
            entry.paletted = std::make_unique<PalettedRaster>(std::move(*paletted));
            SDL_DestroyTexture(texture);
            texture = nullptr;
            entry.pixels = {};
        } else {
            not_paletted_.insert(raster_key);
        }
    }
    if (entry.paletted) {
        entry.opaque = entry.paletted->opaque();
        entry.bytes = entry.paletted->bytes();
        return true;
    }
    if (!texture) return false;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry.texture = texture;
    entry.bytes = static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height) * 4;
    return true;
}

Renderer::SpriteTexture* Renderer::texture_for(const std::string& id, SpriteSource& source, float pixels_per_unit,
                                               Vec2 on_screen, const ScreenQuad& quad) {
    int width = 0, height = 0;
    std::string key = id;
    std::optional<RasterPart> part;
    std::string whole_key;
    int halvings = 0;
    if (source.kind == SpriteSource::Kind::Image && source.natural_size.x > 0) {
        halvings = image_halvings(source.natural_size, on_screen);
        if (halvings > 0) key += "@/" + std::to_string(1 << halvings);
    }
    if (source.kind == SpriteSource::Kind::Svg) {
        float scale = raster_scale_bucket(pixels_per_unit);
        if (scale <= 0) return nullptr;
        const float largest = std::max(source.natural_size.x, source.natural_size.y) * scale;
        if (largest > static_cast<float>(max_texture_size_)) scale *= static_cast<float>(max_texture_size_) / largest;
        width = std::max(1, static_cast<int>(std::lround(source.natural_size.x * scale)));
        height = std::max(1, static_cast<int>(std::lround(source.natural_size.y * scale)));
        key += '@' + std::to_string(width) + 'x' + std::to_string(height);
        RasterPart seen;
        part = visible_part(quad, width, height, &seen);
        if (part) {
            // A part made for an earlier frame serves while it holds all that is seen now.
            for (auto& [held_key, held] : sprite_textures_) {
                if (held->part.w > 0 && held->whole_key == key && held->part.contains(seen)) {
                    held->last_drawn = frame_;
                    return held.get();
                }
            }
            whole_key = key;
            key += '+' + std::to_string(part->x) + ',' + std::to_string(part->y) + ',' + std::to_string(part->w) + 'x' +
                   std::to_string(part->h);
        }
    }
    auto it = sprite_textures_.find(key);
    if (it == sprite_textures_.end()) {
        // What earlier frames left goes before a new raster is made, not after.
        drop_over_budget(sprite_textures_, options_.texture_budget_bytes, [](const std::string&, std::uint64_t) {});
        const RasterPart made = part.value_or(RasterPart{0, 0, width, height});
        const std::string raster_key = whole_key.empty() ? key : whole_key;
        const bool may_be_paletted =
            drawn_by_blitter(quad) && source.kind == SpriteSource::Kind::Svg && !not_paletted_.contains(raster_key);
        auto entry = std::make_unique<SpriteTexture>();
        std::string error;
        if (!fill_sprite_texture(*entry, source, width, height, made, halvings, raster_key, may_be_paletted, &error)) {
            // Broken content stays broken for this run: tell once, then draw nothing.
            log::warning("sprite \"" + id + "\" is not drawn: " + error);
            source.kind = SpriteSource::Kind::Unusable;
            return nullptr;
        }
        entry->key = key;
        if (part) entry->part = *part, entry->whole_w = width, entry->whole_h = height, entry->whole_key = whole_key;
        it = sprite_textures_.emplace(key, std::move(entry)).first;
    }
    it->second->last_drawn = frame_;
    return it->second.get();
}

// An image with no sprite: a plain rectangle of its colour (fades, covers, dimmers).
void Renderer::draw_solid(const ScreenQuad& quad, const Color& color) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    const SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    if (quad.upright()) {
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
        const SDL_FRect rect{quad.corner[0].x, quad.corner[0].y, quad.width(), quad.height()};
        SDL_RenderFillRectF(target_, &rect);
        return;
    }
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = SDL_Vertex{SDL_FPoint{quad.corner[i].x, quad.corner[i].y}, c, SDL_FPoint{0, 0}};
    const int indices[6] = {0, 1, 2, 2, 3, 0};
    // Untextured triangles blend as the renderer's draw mode says, which a steady copy's
    // clearing leaves at none: it is set here, not left to what was drawn before.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target_, nullptr, vertices, 4, indices, 6);
}

bool Renderer::hides_the_view(const DrawSprite& sprite) {
    const Tint tint{to_byte(sprite.color.r), to_byte(sprite.color.g), to_byte(sprite.color.b), to_byte(sprite.color.a)};
    if (tint.a != 255 || sprite.size.x == 0 || sprite.size.y == 0) return false;
    const ScreenQuad quad = screen_quad(sprite.transform, sprite.size);
    if (!quad.drawable() || !quad.upright()) return false;
    auto covers = [&](float left, float top, float right, float bottom) {
        return left <= static_cast<float>(clip_.x) && top <= static_cast<float>(clip_.y) &&
               right >= static_cast<float>(clip_.x + clip_.w) && bottom >= static_cast<float>(clip_.y + clip_.h);
    };
    // With a pixel to spare where SDL rounds the edges of what it fills or scales.
    const bool covers_to_spare =
        covers(quad.corner[0].x + 1, quad.corner[0].y + 1, quad.corner[2].x - 1, quad.corner[2].y - 1);
    if (sprite.sprite.empty()) return covers_to_spare;
    if (!tint.white() ||
        !covers(quad.corner[0].x - 1, quad.corner[0].y - 1, quad.corner[2].x + 1, quad.corner[2].y + 1))
        return false;
    const SpriteTexture* texture = sprite_texture(sprite, quad);
    if (!texture || !texture->opaque) return false;
    if (covers_to_spare) return true;
    // Texel for pixel it is copied to the whole pixels its corner rounds to.
    const ScreenQuad drawn = texture->part.w > 0 ? quad.part_of(texture->whole_w, texture->whole_h, texture->part) : quad;
    if (std::fabs(drawn.width() - texture->width) >= 1 || std::fabs(drawn.height() - texture->height) >= 1) return false;
    const float x0 = std::round(drawn.corner[0].x), y0 = std::round(drawn.corner[0].y);
    return covers(x0, y0, x0 + static_cast<float>(texture->width), y0 + static_cast<float>(texture->height));
}

bool Renderer::drawn_by_blitter(const ScreenQuad& quad) const {
    return options_.target_surface && !quad.upright() && !quad.axis_aligned();
}

void Renderer::draw_sprite(const DrawSprite& sprite) {
    if (sprite.color.a <= 0 || sprite.size.x == 0 || sprite.size.y == 0) return;
    const ScreenQuad quad = screen_quad(sprite.transform, sprite.size);
    if (!quad.drawable() || !quad.touches(clip_)) return;
    if (sprite.sprite.empty()) return draw_solid(quad, sprite.color);
    SpriteTexture* texture = sprite_texture(sprite, quad);
    if (!texture) return;
    if (drawn_by_blitter(quad) && (texture->pixels.pixels || texture->paletted)) {
        // Drawn by the blitter as SDL would draw the whole raster, whatever part of it is held.
        const bool part = texture->part.w > 0;
        const int whole_w = part ? texture->whole_w : texture->width, whole_h = part ? texture->whole_h : texture->height;
        const TriangleTexels texels =
            texture->paletted ? paletted_texels(*texture->paletted, texture->part.x, texture->part.y, whole_w, whole_h)
                            : TriangleTexels{texture->pixels, nullptr, texture->part.x, texture->part.y, whole_w, whole_h};
        return draw_textured(texture->key, texture->texture, whole_w, whole_h, texture->opaque, quad, sprite.color,
                             &texels);
    }
    if (texture->paletted && !unpalette_texture(*texture)) return;
    draw_textured(texture->key, texture->texture, texture->width, texture->height, texture->opaque,
                  texture->part.w > 0 ? quad.part_of(texture->whole_w, texture->whole_h, texture->part) : quad,
                  sprite.color);
}

bool Renderer::unpalette_texture(SpriteTexture& entry) {
    bool opaque = false;
    PixelRows pixels;
    const PalettedRaster& paletted = *entry.paletted;
    SDL_Texture* texture = texture_filled_in_place(
        target_, paletted.w, paletted.h, [&paletted](const PixelRows& rows) { return unpalette(paletted, rows), true; }, &opaque,
        &pixels);
    if (!texture) return false;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry.texture = texture;
    entry.pixels = pixels;
    entry.bytes = static_cast<std::size_t>(paletted.w) * static_cast<std::size_t>(paletted.h) * 4;
    entry.paletted.reset();
    return true;
}

Renderer::SpriteTexture* Renderer::sprite_texture(const DrawSprite& sprite, const ScreenQuad& quad) {
    SpriteSource* source = source_for(sprite.sprite);
    if (source->kind == SpriteSource::Kind::Unusable) return nullptr;
    const Affine2D& t = sprite.transform;
    const float on_screen_w = column_length(t.a, t.b) * std::fabs(sprite.size.x) * letterbox_.scale();
    const float on_screen_h = column_length(t.c, t.d) * std::fabs(sprite.size.y) * letterbox_.scale();
    float pixels_per_unit = 0;
    if (source->kind == SpriteSource::Kind::Svg)
        pixels_per_unit = std::max(on_screen_w / source->natural_size.x, on_screen_h / source->natural_size.y);
    else if (on_screen_w <= 0 && on_screen_h <= 0)
        return nullptr;
    return texture_for(sprite.sprite, *source, pixels_per_unit, {on_screen_w, on_screen_h}, quad);
}

bool Renderer::ensure_font() {
    if (fonts_) return true;
    if (font_looked_up_) return false;
    font_looked_up_ = true;
    std::optional<FontFace> face = options_.font ? options_.font : find_japanese_font(&text_error_);
    if (!face) {
        log::error("texts are not drawn: " + text_error_);
        return false;
    }
    fonts_ = std::make_unique<FontSet>(*face);
    return true;
}

SDL_Texture* Renderer::make_text_texture(const DrawText& text, int box_w, int box_h, float wrap_width, float font_px,
                                         std::string* error) {
    TTF_Font* font = fonts_->at_pixel_size(font_px);
    if (!font) {
        *error = "the font can't be opened at " + std::to_string(font_px) + " px";
        return nullptr;
    }
    std::string scratch;
    const MeasureText measure = [&](std::string_view run) {
        scratch.assign(run);
        int w = 0, h = 0;
        TTF_SizeUTF8(font, scratch.c_str(), &w, &h);
        return static_cast<float>(w);
    };
    // SDL_ttf reports widths rounded up to whole pixels; the slack lets a line that
    // fills the box exactly in design units still fit at any scale.
    const std::vector<std::string> lines = break_lines(text.text, wrap_width + 1.0f, measure);

    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, box_w, box_h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) {
        *error = std::string("SDL could not make a surface: ") + SDL_GetError();
        return nullptr;
    }
    // Glyphs are set in the text's colour (drawing untinted is the fast way on a
    // CPU) and only its alpha is left to the tint, so a fade doesn't re-render.
    // The transparent background has the same colour, so blended edges keep it.
    const SDL_Color ink{to_byte(text.color.r), to_byte(text.color.g), to_byte(text.color.b), 255};
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, ink.r, ink.g, ink.b, 0));
    const int line_skip = TTF_FontLineSkip(font);
    const int block_h = line_skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    int y = 0;
    if (text.valign == TextVAlign::Middle) y = (box_h - block_h) / 2;
    else if (text.valign == TextVAlign::Bottom) y = box_h - block_h;
    for (const std::string& line : lines) {
        if (!line.empty()) {
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), ink)) {
                int x = 0;
                if (text.align == TextAlign::Center) x = (box_w - glyphs->w) / 2;
                else if (text.align == TextAlign::Right) x = box_w - glyphs->w;
                SDL_Rect where{x, y, glyphs->w, glyphs->h};
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(glyphs, nullptr, canvas, &where);
                SDL_FreeSurface(glyphs);
            }
        }
        y += line_skip;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target_, canvas);
    SDL_FreeSurface(canvas);
    if (!texture) {
        *error = std::string("SDL could not make a texture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++stats_.text_renders;
    return texture;
}

void Renderer::draw_text(const DrawText& text) {
    if (text.text.empty() || text.color.a <= 0) return;
    const Affine2D& t = text.transform;
    const ScreenQuad quad = screen_quad(t, text.box);
    if (!quad.drawable() || !quad.touches(clip_)) return;
    const float scale_x = column_length(t.a, t.b) * letterbox_.scale();
    const float scale_y = column_length(t.c, t.d) * letterbox_.scale();
    const int box_w = std::min(max_texture_size_, static_cast<int>(std::lround(std::fabs(text.box.x) * scale_x)));
    const int box_h = std::min(max_texture_size_, static_cast<int>(std::lround(std::fabs(text.box.y) * scale_y)));
    const float font_px = text.font_size * scale_y;
    if (box_w <= 0 || box_h <= 0 || !(font_px >= 1)) return;

    std::string key = text.text;
    key += '\x1f' + std::to_string(FontSet::eighths_of_pixel(font_px)) + ',' + std::to_string(box_w) + ',' + std::to_string(box_h) + ',' +
           std::to_string(static_cast<int>(text.align)) + ',' + std::to_string(static_cast<int>(text.valign)) + ',' +
           std::to_string(to_byte(text.color.r)) + ',' + std::to_string(to_byte(text.color.g)) + ',' +
           std::to_string(to_byte(text.color.b));
    auto it = text_textures_.find(key);
    if (it == text_textures_.end()) {
        if (!ensure_font()) return;
        std::string error;
        SDL_Texture* texture = make_text_texture(text, box_w, box_h, std::fabs(text.box.x) * scale_x, font_px, &error);
        if (!texture) {
            if (logged_problems_.insert("text:" + error).second) log::error("a text is not drawn: " + error);
            return;
        }
        it = text_textures_.emplace(key, std::make_unique<TextTexture>(TextTexture{texture, 0})).first;
    }
    it->second->last_drawn = frame_;
    draw_textured(key, it->second->texture, box_w, box_h, false, quad, Color{1, 1, 1, text.color.a});
}

void Renderer::end_frame() {
    auto drop_unused = [this](auto& textures, std::uint64_t keep_frames) {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second->last_drawn + keep_frames < frame_) {
                SDL_DestroyTexture(it->second->texture);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    };
    drop_unused(text_textures_, kTextKeepFrames);
    drop_unused(steady_copies_, kSteadyCopyKeepFrames);
    for (auto it = seen_last_frame_.begin(); it != seen_last_frame_.end();) {
        if (it->second + 1 < frame_) it = seen_last_frame_.erase(it);
        else ++it;
    }
    for (auto it = steady_without_copy_.begin(); it != steady_without_copy_.end();) {
        if (it->second + kSteadyCopyKeepFrames < frame_) it = steady_without_copy_.erase(it);
        else ++it;
    }
    drop_over_budget(sprite_textures_, options_.texture_budget_bytes, [](const std::string&, std::uint64_t) {});
    drop_over_budget(steady_copies_, options_.steady_copy_budget_bytes,
                     [this](const std::string& key, std::uint64_t last_drawn) { steady_without_copy_[key] = last_drawn; });
}

template <class Textures, class Dropped>
void Renderer::drop_over_budget(Textures& textures, std::size_t budget_bytes, Dropped&& dropped) {
    std::size_t bytes = 0;
    for (auto& [key, entry] : textures) bytes += entry->bytes;
    if (bytes <= budget_bytes) return;
    // Least recently drawn first; what this frame drew stays.
    std::vector<std::pair<std::uint64_t, const std::string*>> by_age;
    for (auto& [key, entry] : textures)
        if (entry->last_drawn < frame_) by_age.emplace_back(entry->last_drawn, &key);
    std::sort(by_age.begin(), by_age.end(),
              [](const auto& a, const auto& b) { return a.first != b.first ? a.first < b.first : *a.second < *b.second; });
    for (auto& [last_drawn, key] : by_age) {
        if (bytes <= budget_bytes) break;
        auto it = textures.find(*key);
        bytes -= it->second->bytes;
        dropped(it->first, last_drawn);
        SDL_DestroyTexture(it->second->texture);
        textures.erase(it);
    }
}

}  // namespace deguchi::desktop
