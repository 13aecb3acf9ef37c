#include "desktop/renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/line_break.h"
#include "platform/log.h"

namespace deguchi::desktop {
namespace {

// A text that blinks or is hidden for a moment keeps its texture; one that is
// gone for longer than this is dropped.
constexpr std::uint64_t kTextKeepFrames = 10;
constexpr int kMaxTextureSide = 4096;

std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

float column_length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

struct Renderer::SpriteSource {
    enum class Kind { Svg, Image, Unusable };
    Kind kind = Kind::Unusable;
    std::filesystem::path file;
    std::uint64_t content_hash = 0;
    Vec2 natural_size;
};

struct Renderer::SpriteTexture {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t last_drawn = 0;
};

struct Renderer::TextTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t last_drawn = 0;
};

Renderer::Renderer(SDL_Renderer* target, const ContentLibrary& content, RendererOptions options)
    : target_(target), content_(content), options_(std::move(options)) {
    if (options_.disk_cache) {
        std::filesystem::path folder =
            options_.raster_cache_dir.empty() ? RasterDiskCache::default_folder() : options_.raster_cache_dir;
        disk_cache_ = RasterDiskCache(std::move(folder));
    }
    SDL_RendererInfo info{};
    max_texture_size_ = kMaxTextureSide;
    if (target_ && SDL_GetRendererInfo(target_, &info) == 0) {
        if (info.max_texture_width > 0) max_texture_size_ = std::min(max_texture_size_, info.max_texture_width);
        if (info.max_texture_height > 0) max_texture_size_ = std::min(max_texture_size_, info.max_texture_height);
    }
}

Renderer::~Renderer() { drop_textures(); }

void Renderer::drop_textures() {
    for (auto& [key, entry] : sprite_textures_) SDL_DestroyTexture(entry->texture);
    for (auto& [key, entry] : text_textures_) SDL_DestroyTexture(entry->texture);
    sprite_textures_.clear();
    text_textures_.clear();
}

const RendererStats& Renderer::stats() const {
    stats_.sprite_textures = sprite_textures_.size();
    stats_.text_textures = text_textures_.size();
    stats_.sprite_texture_bytes = 0;
    for (auto& [key, entry] : sprite_textures_) stats_.sprite_texture_bytes += entry->bytes;
    return stats_;
}

void Renderer::render(const FrameOutput& frame) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(target_, &width, &height) != 0) return;
    letterbox_ = Letterbox::fit(width, height);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    // A minimised window has no pixels; keep every cache as it is until it returns.
    if (letterbox_.scale() <= 0) return;
    ++frame_;
    const PixelRect area = letterbox_.viewport();
    const SDL_Rect clip{area.x, area.y, area.w, area.h};
    // Things beside the view (the next wall of a room) must not show in the bars.
    SDL_RenderSetClipRect(target_, &clip);
    for (const DrawItem& item : frame.draw_list) {
        if (item.kind == DrawItem::Kind::Sprite) draw_sprite(item.sprite);
        else draw_text(item.text);
    }
    SDL_RenderSetClipRect(target_, nullptr);
    end_frame();
}

void Renderer::draw_quad(SDL_Texture* texture, const Affine2D& transform, Vec2 size, const Color& color) {
    const float hw = size.x * 0.5f, hh = size.y * 0.5f;
    const Vec2 corners[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};  // top-left first, clockwise on screen
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const SDL_Color tint{to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = letterbox_.to_output(transform.apply(corners[i]));
        vertices[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, tint, uv[i]};
    }
    static constexpr int kIndices[6] = {0, 1, 2, 2, 3, 0};
    SDL_RenderGeometry(target_, texture, vertices, 4, kIndices, 6);
}

Renderer::SpriteSource* Renderer::source_for(const std::string& id) {
    if (auto it = sources_.find(id); it != sources_.end()) return it->second.get();
    auto source = std::make_unique<SpriteSource>();
    const auto file = content_.sprite_file(id);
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
    }
    if (file) source->file = *file;
    return sources_.emplace(id, std::move(source)).first->second.get();
}

SDL_Texture* Renderer::texture_for(const std::string& id, SpriteSource& source, float pixels_per_unit) {
    int width = 0, height = 0;
    std::string key = id;
    if (source.kind == SpriteSource::Kind::Svg) {
        float scale = raster_scale_bucket(pixels_per_unit);
        if (scale <= 0) return nullptr;
        const float largest = std::max(source.natural_size.x, source.natural_size.y) * scale;
        if (largest > static_cast<float>(max_texture_size_)) scale *= static_cast<float>(max_texture_size_) / largest;
        width = std::max(1, static_cast<int>(std::lround(source.natural_size.x * scale)));
        height = std::max(1, static_cast<int>(std::lround(source.natural_size.y * scale)));
        key += '@' + std::to_string(width) + 'x' + std::to_string(height);
    }
    auto it = sprite_textures_.find(key);
    if (it == sprite_textures_.end()) {
        SDL_Surface* surface = nullptr;
        std::string error;
        if (source.kind == SpriteSource::Kind::Svg) {
            surface = disk_cache_.load(source.content_hash, width, height);
            if (surface) {
                ++stats_.raster_disk_hits;
            } else {
                surface = rasterise_svg(source.file, width, height, &error);
                if (surface) {
                    ++stats_.svg_rasterisations;
                    disk_cache_.store(source.content_hash, width, height, surface);
                }
            }
        } else {
            surface = load_image(source.file, &error);
            if (surface) ++stats_.images_decoded;
        }
        SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(target_, surface) : nullptr;
        if (surface && !texture) error = std::string("SDL could not make a texture: ") + SDL_GetError();
        const std::size_t bytes = surface ? static_cast<std::size_t>(surface->w) * surface->h * 4 : 0;
        if (surface) SDL_FreeSurface(surface);
        if (!texture) {
            // Broken content stays broken for this run: tell once, then draw nothing.
            log::warning("sprite \"" + id + "\" is not drawn: " + error);
            source.kind = SpriteSource::Kind::Unusable;
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        it = sprite_textures_.emplace(key, std::make_unique<SpriteTexture>(SpriteTexture{texture, bytes, 0})).first;
    }
    it->second->last_drawn = frame_;
    return it->second->texture;
}

void Renderer::draw_sprite(const DrawSprite& sprite) {
    if (sprite.color.a <= 0 || sprite.size.x == 0 || sprite.size.y == 0) return;
    SpriteSource* source = source_for(sprite.sprite);
    if (source->kind == SpriteSource::Kind::Unusable) return;
    const Affine2D& t = sprite.transform;
    const float on_screen_w = column_length(t.a, t.b) * std::fabs(sprite.size.x) * letterbox_.scale();
    const float on_screen_h = column_length(t.c, t.d) * std::fabs(sprite.size.y) * letterbox_.scale();
    float pixels_per_unit = 0;
    if (source->kind == SpriteSource::Kind::Svg)
        pixels_per_unit = std::max(on_screen_w / source->natural_size.x, on_screen_h / source->natural_size.y);
    else if (on_screen_w <= 0 && on_screen_h <= 0)
        return;
    SDL_Texture* texture = texture_for(sprite.sprite, *source, pixels_per_unit);
    if (texture) draw_quad(texture, t, sprite.size, sprite.color);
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
    // Glyphs are white and the tint colours them when drawn, so a fade doesn't
    // re-render; transparent white keeps blended glyph edges from darkening.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    const int line_skip = TTF_FontLineSkip(font);
    const int block_h = line_skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    int y = 0;
    if (text.valign == TextVAlign::Middle) y = (box_h - block_h) / 2;
    else if (text.valign == TextVAlign::Bottom) y = box_h - block_h;
    for (const std::string& line : lines) {
        if (!line.empty()) {
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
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
    ++stats_.text_renders;
    return texture;
}

void Renderer::draw_text(const DrawText& text) {
    if (text.text.empty() || text.color.a <= 0) return;
    const Affine2D& t = text.transform;
    const float scale_x = column_length(t.a, t.b) * letterbox_.scale();
    const float scale_y = column_length(t.c, t.d) * letterbox_.scale();
    const int box_w = std::min(max_texture_size_, static_cast<int>(std::lround(std::fabs(text.box.x) * scale_x)));
    const int box_h = std::min(max_texture_size_, static_cast<int>(std::lround(std::fabs(text.box.y) * scale_y)));
    const float font_px = text.font_size * scale_y;
    if (box_w <= 0 || box_h <= 0 || !(font_px >= 1)) return;

    std::string key = text.text;
    key += '\x1f' + std::to_string(FontSet::eighths_of_pixel(font_px)) + ',' + std::to_string(box_w) + ',' + std::to_string(box_h) + ',' +
           std::to_string(static_cast<int>(text.align)) + ',' + std::to_string(static_cast<int>(text.valign));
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
    draw_quad(it->second->texture, t, text.box, text.color);
}

void Renderer::end_frame() {
    for (auto it = text_textures_.begin(); it != text_textures_.end();) {
        if (it->second->last_drawn + kTextKeepFrames < frame_) {
            SDL_DestroyTexture(it->second->texture);
            it = text_textures_.erase(it);
        } else {
            ++it;
        }
    }
    std::size_t bytes = 0;
    for (auto& [key, entry] : sprite_textures_) bytes += entry->bytes;
    if (bytes <= options_.texture_budget_bytes) return;
    std::vector<std::pair<std::uint64_t, std::string>> by_age;
    for (auto& [key, entry] : sprite_textures_)
        if (entry->last_drawn < frame_) by_age.emplace_back(entry->last_drawn, key);
    std::sort(by_age.begin(), by_age.end());
    for (auto& [last_drawn, key] : by_age) {
        if (bytes <= options_.texture_budget_bytes) break;
        auto it = sprite_textures_.find(key);
        bytes -= it->second->bytes;
        SDL_DestroyTexture(it->second->texture);
        sprite_textures_.erase(it);
    }
}

}  // namespace deguchi::desktop
