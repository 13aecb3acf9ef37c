#include "desktop/raster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace deguchi::desktop {
namespace fs = std::filesystem;
namespace {

struct GObjectUnref {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using SvgHandle = std::unique_ptr<RsvgHandle, GObjectUnref>;

SvgHandle open_svg(const fs::path& file, std::string* error) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &gerror);
    if (!handle) {
        if (error) *error = file.string() + ": " + (gerror ? gerror->message : "not a readable SVG");
        if (gerror) g_error_free(gerror);
        return nullptr;
    }
    rsvg_handle_set_dpi(handle, 96.0);
    return SvgHandle(handle);
}

std::optional<Vec2> natural_size_of(RsvgHandle* handle) {
    double w = 0, h = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0)
        return Vec2{static_cast<float>(w), static_cast<float>(h)};
    gboolean has_width = FALSE, has_height = FALSE, has_viewbox = FALSE;
    RsvgLength width{}, height{};
    RsvgRectangle viewbox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &has_width, &width, &has_height, &height, &has_viewbox, &viewbox);
    if (has_viewbox && viewbox.width > 0 && viewbox.height > 0)
        return Vec2{static_cast<float>(viewbox.width), static_cast<float>(viewbox.height)};
    return std::nullopt;
}

// Linear filtering mixes a pixel with its transparent neighbours' colour. Giving
// those the colour of the picture next to them keeps edges from going dark.
// Done in place: only fully transparent pixels change, and they stay transparent, so
// no pixel that lends its colour is ever one that was changed.
void bleed_edge_colours(SDL_Surface* surface) {
    const int w = surface->w, h = surface->h;
    const int pitch = surface->pitch / 4;
    auto* px = static_cast<std::uint32_t*>(surface->pixels);
    auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * pitch + x]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (at(x, y) >> 24) continue;
            const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (auto [nx, ny] : neighbours) {
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                if (const std::uint32_t n = at(nx, ny); n >> 24) {
                    px[static_cast<std::size_t>(y) * pitch + x] = n & 0x00FFFFFFu;
                    break;
                }
            }
        }
    }
}

}  // namespace

float raster_scale_bucket(float wanted) {
    if (!(wanted > 0) || !std::isfinite(wanted)) return 0;
    // The small slack keeps a scale that is 1 up to rounding in the bucket of 1.
    const double steps = std::ceil(std::log(static_cast<double>(wanted)) / std::log(1.25) - 1e-3);
    return static_cast<float>(std::pow(1.25, steps));
}

std::optional<std::uint64_t> hash_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::uint64_t hash = 14695981039346656037ull;
    char buffer[1 << 16];
    while (in) {
        in.read(buffer, sizeof buffer);
        const std::streamsize got = in.gcount();
        for (std::streamsize i = 0; i < got; ++i) {
            hash ^= static_cast<unsigned char>(buffer[i]);
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

std::optional<SvgInfo> probe_svg(const fs::path& file, std::string* error) {
    SvgHandle handle = open_svg(file, error);
    if (!handle) return std::nullopt;
    auto size = natural_size_of(handle.get());
    if (!size) {
        if (error) *error = file.string() + ": the SVG has neither a width and height nor a viewBox";
        return std::nullopt;
    }
    return SvgInfo{*size};
}

SDL_Surface* rasterise_svg(const fs::path& file, int width, int height, std::string* error) {
    return rasterise_svg_part(file, width, height, RasterPart{0, 0, width, height}, error);
}

SDL_Surface* rasterise_svg_part(const fs::path& file, int width, int height, const RasterPart& part,
                                std::string* error) {
    SvgHandle handle = open_svg(file, error);
    if (!handle) return nullptr;
    const auto natural = natural_size_of(handle.get());
    if (!natural) {
        if (error) *error = file.string() + ": the SVG has neither a width and height nor a viewBox";
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        if (error) *error = file.string() + ": no memory for a " + std::to_string(part.w) + "x" + std::to_string(part.h) + " raster";
        return nullptr;
    }
    // Cairo draws straight into the surface's pixels (the same 32-bit layout), so a
    // raster is held once while it is made, not once per step.
    cairo_surface_t* canvas = nullptr;
    if (surface->pitch == cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, part.w))
        canvas = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_ARGB32,
                                                     part.w, part.h, surface->pitch);
    if (!canvas || cairo_surface_status(canvas) != CAIRO_STATUS_SUCCESS) {
        if (error) *error = file.string() + ": cairo cannot draw into a " + std::to_string(part.w) + "x" + std::to_string(part.h) + " raster";
        if (canvas) cairo_surface_destroy(canvas);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    cairo_t* cr = cairo_create(canvas);
    // Shifting by whole pixels keeps every pixel of the part as the whole raster has it.
    cairo_translate(cr, -part.x, -part.y);
    // Scaling the context (rather than the viewport) stretches the picture to the
    // raster whatever its preserveAspectRatio says; the raster has its aspect anyway.
    cairo_scale(cr, width / natural->x, height / natural->y);
    const RsvgRectangle viewport{0, 0, natural->x, natural->y};
    GError* gerror = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &gerror);
    cairo_destroy(cr);
    cairo_surface_flush(canvas);
    cairo_surface_destroy(canvas);
    if (!drawn) {
        if (error) *error = file.string() + ": " + (gerror ? gerror->message : "librsvg could not draw it");
        if (gerror) g_error_free(gerror);
        SDL_FreeSurface(surface);
        return nullptr;
    }

    // Cairo keeps premultiplied alpha; SDL's blending wants it straight.
    for (int y = 0; y < part.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < part.w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 0) {
                row[x] = 0;
            } else if (a != 255) {
                auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
                row[x] = (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) |
                         straight(p & 0xFF);
            }
        }
    }
    bleed_edge_colours(surface);
    return surface;
}

SDL_Surface* load_image(const fs::path& file, std::string* error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        if (error) *error = file.string() + ": " + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted && error) *error = file.string() + ": " + SDL_GetError();
    return converted;
}

SDL_Surface* halve_image(const SDL_Surface* surface) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || surface->w < 2 || surface->h < 2)
        return nullptr;
    const int w = surface->w / 2, h = surface->h / 2;
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!half) return nullptr;
    auto row_of = [](const SDL_Surface* s, int y) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * s->pitch);
    };
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* upper = row_of(surface, 2 * y);
        const std::uint32_t* lower = row_of(surface, 2 * y + 1);
        auto* out = const_cast<std::uint32_t*>(row_of(half, y));
        for (int x = 0; x < w; ++x) {
            const std::uint32_t four[] = {upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]};
            std::uint32_t mixed = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                std::uint32_t sum = 2;  // rounds to nearest
                for (std::uint32_t p : four) sum += (p >> shift) & 0xFF;
                mixed |= (sum / 4) << shift;
            }
            out[x] = mixed;
        }
    }
    return half;
}

fs::path RasterDiskCache::default_folder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return fs::path(xdg) / "deguchi" / "raster";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "deguchi" / "raster";
    return {};
}

fs::path RasterDiskCache::file_for(std::uint64_t content_hash, int width, int height, const RasterPart& part) const {
    char name[96];
    // The leading version names the way rasters are made; bump it when that changes.
    const auto hash = static_cast<unsigned long long>(content_hash);
    if (part.w <= 0 || part.h <= 0 || part == RasterPart{0, 0, width, height})
        std::snprintf(name, sizeof name, "r1-%016llx-%dx%d.png", hash, width, height);
    else
        std::snprintf(name, sizeof name, "r1-%016llx-%dx%d-%d,%d,%dx%d.png", hash, width, height, part.x, part.y, part.w,
                      part.h);
    return folder_ / name;
}

SDL_Surface* RasterDiskCache::load(std::uint64_t content_hash, int width, int height, const RasterPart& part) const {
    if (!enabled()) return nullptr;
    const fs::path file = file_for(content_hash, width, height, part);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return nullptr;
    SDL_Surface* surface = load_image(file, nullptr);
    const int want_w = part.w > 0 ? part.w : width, want_h = part.h > 0 ? part.h : height;
    if (surface && (surface->w != want_w || surface->h != want_h)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // A use: the file moves to the back of the eviction order.
    if (surface) fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
    return surface;
}

void RasterDiskCache::store(std::uint64_t content_hash, int width, int height, SDL_Surface* surface,
                            const RasterPart& part) {
    if (!enabled()) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        log::warning("raster cache off: cannot create " + folder_.string() + ": " + ec.message());
        failed_ = true;
        return;
    }
    const fs::path file = file_for(content_hash, width, height, part);
    // Written aside and renamed, so a reader (or a crash) never sees half a file.
    const fs::path partial = file.string() + ".part" + std::to_string(::getpid());
    if (IMG_SavePNG(surface, partial.c_str()) != 0) {
        log::warning("raster cache off: cannot write " + partial.string() + ": " + IMG_GetError());
        fs::remove(partial, ec);
        failed_ = true;
        return;
    }
    fs::rename(partial, file, ec);
    if (ec) {
        log::warning("raster cache off: cannot write " + file.string() + ": " + ec.message());
        fs::remove(partial, ec);
        failed_ = true;
        return;
    }
    evict_beyond_bound(file);
}

void RasterDiskCache::evict_beyond_bound(const fs::path& just_stored) {
    struct Held {
        fs::file_time_type used;
        std::uintmax_t bytes;
        fs::path file;
    };
    std::vector<Held> held;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        // Only finished rasters: another process's half-written one is its own.
        if (file.extension() != ".png" || !it->is_regular_file(ec)) continue;
        const std::uintmax_t bytes = it->file_size(ec);
        if (ec) continue;
        const fs::file_time_type used = it->last_write_time(ec);
        if (ec) continue;
        total += bytes;
        held.push_back({used, bytes, file});
    }
    if (total <= max_bytes_) return;
    std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) {
        return a.used != b.used ? a.used < b.used : a.file < b.file;
    });
    for (const Held& oldest : held) {
        if (total <= max_bytes_) break;
        if (oldest.file == just_stored) continue;
        // Another process may have removed it already; then it counts as gone too.
        fs::remove(oldest.file, ec);
        total -= oldest.bytes;
    }
}

}  // namespace deguchi::desktop
