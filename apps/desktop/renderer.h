#pragma once
// Draws a frame's draw list into an SDL_Renderer: the design space is fitted into
// the output with black bars, sprites are textured quads under any affine
// transform, texts are wrapped, laid out in their box and drawn as one texture.
// What it keeps between frames is only pixels, never anything about the game:
// SVG rasters per size step (in memory and on disk), one texture per distinct
// text (string, size, colour, box, alignment) while it is shown, and on a
// software renderer copies of what stays the same from frame to frame.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "desktop/font.h"
#include "desktop/letterbox.h"
#include "desktop/raster.h"
#include "desktop/triangle_blit.h"
#include "platform/content.h"
#include "platform/frame_output.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace deguchi::desktop {

struct RendererOptions {
    // Where rasters of SVGs are kept between runs; empty means the default folder
    // (RasterDiskCache::default_folder()).
    std::filesystem::path raster_cache_dir;
    bool disk_cache = true;
    // Past this the raster files used longest ago are deleted from the disk cache.
    std::uintmax_t raster_cache_bytes = RasterDiskCache::kDefaultMaxBytes;
    // Sprite textures not drawn in the current frame are dropped, least recently
    // drawn first, while the textures held take more than this.
    std::size_t texture_budget_bytes = std::size_t{192} << 20;
    // The same for the copies of steady looks (software rendering).
    std::size_t steady_copy_budget_bytes = std::size_t{64} << 20;
    // A picture whose raster would hold more than this many times the view's pixels (a
    // lens zoomed far past the screen) is rasterised only in the parts that are seen.
    double whole_raster_views = 2;
    // The same for a turned picture drawn by the triangle blitter (see target_surface),
    // where a part samples exactly as the whole raster does.
    double turned_whole_raster_views = 1;
    // Font to use instead of asking fontconfig (tests, or a font shipped with the game).
    std::optional<FontFace> font;
    // The surface a software renderer draws into, when its maker has it (off-screen):
    // turned pictures are drawn straight into it, exactly as SDL would, reading only the
    // part of their raster this frame sees; without it a turning picture holds its
    // whole raster.
    SDL_Surface* target_surface = nullptr;
    // Where the pictures the player kept are (<folder>/<name>.png), drawn under the
    // sprite id "kept/<name>"; empty: they are not drawn.
    std::filesystem::path kept_pictures_folder;
};

struct RendererStats {
    std::uint64_t svg_rasterisations = 0;  // rasters made with librsvg
    std::uint64_t raster_disk_hits = 0;    // rasters read back from the disk cache
    std::uint64_t images_decoded = 0;      // PNG sprites read
    std::uint64_t text_renders = 0;        // text textures made
    std::size_t sprite_textures = 0;       // held now
    std::size_t text_textures = 0;         // held now
    std::size_t steady_copies = 0;         // held now (software rendering)
    std::size_t sprite_texture_bytes = 0;  // held now
    std::size_t steady_copy_bytes = 0;     // held now
};

class Renderer {
public:
    // `target` and `content` must outlive the renderer.
    Renderer(SDL_Renderer* target, const ContentLibrary& content, RendererOptions options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the whole output to black and draws the list, clipped to the design
    // area, at the renderer's current output size. Does not present.
    void render(const FrameOutput& frame);

    // The mapping used by the last render (for converting input, use the window's).
    const Letterbox& letterbox() const { return letterbox_; }
    const RendererStats& stats() const;
    // Why text can't be drawn (no Japanese font), or empty. Sprites still draw.
    const std::string& text_error() const { return text_error_; }
    // Lets go of every texture (e.g. after the output's renderer was recreated).
    void drop_textures();
    // Forgets what it holds of a sprite whose file changed (a kept picture taken again
    // or removed), so the next draw reads the file anew.
    void forget_sprite(const std::string& id);

private:
    struct SpriteSource;
    struct SpriteTexture;
    struct TextTexture;
    struct ScreenQuad;
    struct SteadyCopy;
    struct Tint {
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
        bool white() const { return r == 255 && g == 255 && b == 255 && a == 255; }
    };

    void draw_sprite(const DrawSprite& sprite);
    // Whether the sprite, drawn, replaces every pixel of the view (an opaque picture or
    // rectangle over all of it). Makes the sprite's texture if it needs one to tell.
    bool hides_the_view(const DrawSprite& sprite);
    SpriteTexture* sprite_texture(const DrawSprite& sprite, const ScreenQuad& quad);
    // Makes the texture of a sprite's raster (`made` of its width x height) or image:
    // an SDL texture, or a paletted raster when `may_be_paletted` and it has few colours.
    // False with *error when it can't be made.
    bool fill_sprite_texture(SpriteTexture& entry, SpriteSource& source, int width, int height, const RasterPart& made,
                             int halvings, const std::string& raster_key, bool may_be_paletted, std::string* error);
    // Whether a sprite on this quad is drawn by the triangle blitter (off screen, turned).
    bool drawn_by_blitter(const ScreenQuad& quad) const;
    // Gives a texture held paletted an SDL texture (drawn now by SDL after all).
    bool unpalette_texture(SpriteTexture& entry);
    void draw_text(const DrawText& text);
    ScreenQuad screen_quad(const Affine2D& transform, Vec2 size) const;
    void draw_solid(const ScreenQuad& quad, const Color& color);
    // With `texels` (the texture's pixels, and where they sit in the raster the quad
    // shows) a turned quad is drawn by the triangle blitter rather than SDL.
    void draw_textured(const std::string& texture_key, SDL_Texture* texture, int texture_w, int texture_h, bool opaque,
                       const ScreenQuad& quad, const Color& color, const TriangleTexels* texels = nullptr);
    // Without `blend` the texels (alpha too) replace what is below. With `texels` it is
    // drawn into `into` (whole), else into the target surface within the view.
    void draw_geometry(SDL_Texture* texture, int texture_w, int texture_h, ScreenQuad quad, Tint tint, bool blend,
                       const TriangleTexels* texels = nullptr, const PixelRows* into = nullptr);
    const SteadyCopy* steady_copy(const std::string& texture_key, SDL_Texture* texture, int texture_w, int texture_h,
                                  const ScreenQuad& quad, Tint tint, const TriangleTexels* texels, int* at_x, int* at_y);
    SpriteSource* source_for(const std::string& id);
    SpriteTexture* texture_for(const std::string& id, SpriteSource& source, float pixels_per_unit, Vec2 on_screen,
                               const ScreenQuad& quad);
    // The part of a raster of raster_w x raster_h to make for drawing it on `quad`, with
    // *seen set to what this frame needs of it; nullopt: the whole raster.
    std::optional<RasterPart> visible_part(const ScreenQuad& quad, int raster_w, int raster_h, RasterPart* seen) const;
    SDL_Texture* make_text_texture(const DrawText& text, int box_w, int box_h, float wrap_width, float font_px,
                                   std::string* error);
    bool ensure_font();
    void end_frame();
    template <class Textures, class Dropped>
    void drop_over_budget(Textures& textures, std::size_t budget_bytes, Dropped&& dropped);

    SDL_Renderer* target_;
    const ContentLibrary& content_;
    RendererOptions options_;
    RasterDiskCache disk_cache_;
    Letterbox letterbox_;
    std::uint64_t frame_ = 0;
    int max_texture_size_ = 4096;
    bool software_ = false;
    PixelRect clip_;

    std::unordered_map<std::string, std::unique_ptr<SpriteSource>> sources_;
    std::unordered_map<std::string, std::unique_ptr<SpriteTexture>> sprite_textures_;
    std::unordered_map<std::string, std::unique_ptr<TextTexture>> text_textures_;
    // Software rendering only: scaling, turning and tinting while blending are slow
    // on a CPU, so what looks the same from frame to frame is drawn from a copy
    // that already looks that way.
    std::unordered_map<std::string, std::unique_ptr<SteadyCopy>> steady_copies_;
    std::unordered_map<std::string, std::uint64_t> seen_last_frame_;
    // Steady looks whose copy went for the budget, with the frame they were last drawn:
    // coming back while their copy would still be kept, they get a copy again at once, so
    // they look the same whether the budget was reached or not.
    std::unordered_map<std::string, std::uint64_t> steady_without_copy_;
    std::unordered_set<std::string> logged_problems_;
    // Rasters found to have more than 256 distinct pixels, so they are not tried again.
    std::unordered_set<std::string> not_paletted_;

    std::unique_ptr<FontSet> fonts_;
    bool font_looked_up_ = false;
    std::string text_error_;
    mutable RendererStats stats_;
};

}  // namespace deguchi::desktop
