#include "desktop/raster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <fstream>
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
void bleed_edge_colours(SDL_Surface* surface) {
    const int w = surface->w, h = surface->h;
    const int pitch = surface->pitch / 4;
    auto* px = static_cast<std::uint32_t*>(surface->pixels);
    std::vector<std::uint32_t> original(px, px + static_cast<std::ptrdiff_t>(pitch) * h);
    auto at = [&](int x, int y) { return original[static_cast<std::size_t>(y) * pitch + x]; };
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
    SvgHandle handle = open_svg(file, error);
    if (!handle) return nullptr;
    const auto natural = natural_size_of(handle.get());
    if (!natural) {
        if (error) *error = file.string() + ": the SVG has neither a width and height nor a viewBox";
        return nullptr;
    }
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(canvas) != CAIRO_STATUS_SUCCESS) {
        if (error) *error = file.string() + ": no memory for a " + std::to_string(width) + "x" + std::to_string(height) + " raster";
        cairo_surface_destroy(canvas);
        return nullptr;
    }
    cairo_t* cr = cairo_create(canvas);
    // Scaling the context (rather than the viewport) stretches the picture to the
    // raster whatever its preserveAspectRatio says; the raster has its aspect anyway.
    cairo_scale(cr, width / natural->x, height / natural->y);
    const RsvgRectangle viewport{0, 0, natural->x, natural->y};
    GError* gerror = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &gerror);
    cairo_destroy(cr);
    cairo_surface_flush(canvas);
    if (!drawn) {
        if (error) *error = file.string() + ": " + (gerror ? gerror->message : "librsvg could not draw it");
        if (gerror) g_error_free(gerror);
        cairo_surface_destroy(canvas);
        return nullptr;
    }

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        if (error) *error = std::string("SDL could not make a surface: ") + SDL_GetError();
        cairo_surface_destroy(canvas);
        return nullptr;
    }
    // Cairo keeps premultiplied alpha; SDL's blending wants it straight.
    const unsigned char* src = cairo_image_surface_get_data(canvas);
    const int src_stride = cairo_image_surface_get_stride(canvas);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(src + static_cast<std::ptrdiff_t>(y) * src_stride);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = in[x];
            const std::uint32_t a = p >> 24;
            if (a == 0) {
                out[x] = 0;
            } else if (a == 255) {
                out[x] = p;
            } else {
                auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
                out[x] = (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) |
                         straight(p & 0xFF);
            }
        }
    }
    cairo_surface_destroy(canvas);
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

fs::path RasterDiskCache::default_folder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return fs::path(xdg) / "deguchi" / "raster";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "deguchi" / "raster";
    return {};
}

fs::path RasterDiskCache::file_for(std::uint64_t content_hash, int width, int height) const {
    char name[64];
    // The leading version names the way rasters are made; bump it when that changes.
    std::snprintf(name, sizeof name, "r1-%016llx-%dx%d.png", static_cast<unsigned long long>(content_hash), width, height);
    return folder_ / name;
}

SDL_Surface* RasterDiskCache::load(std::uint64_t content_hash, int width, int height) const {
    if (!enabled()) return nullptr;
    const fs::path file = file_for(content_hash, width, height);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return nullptr;
    SDL_Surface* surface = load_image(file, nullptr);
    if (surface && (surface->w != width || surface->h != height)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

void RasterDiskCache::store(std::uint64_t content_hash, int width, int height, SDL_Surface* surface) {
    if (!enabled()) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        log::warning("raster cache off: cannot create " + folder_.string() + ": " + ec.message());
        failed_ = true;
        return;
    }
    const fs::path file = file_for(content_hash, width, height);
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
    }
}

}  // namespace deguchi::desktop
