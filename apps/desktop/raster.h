#pragma once
// Turning sprite files into pixels: SVGs are rasterised with librsvg at the size
// they are shown, PNGs are decoded with SDL_image. Rasters of SVGs are kept in a
// disk cache keyed by the file's content and the pixel size, so a later run (or
// another renderer) never rasterises the same picture twice.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/math_types.h"

struct SDL_Surface;

namespace deguchi::desktop {

// The raster scale (raster pixels per natural unit of the picture) for a sprite
// that needs `wanted` pixels per unit on screen: the next step up of a 1.25 ratio
// (1, 1.25, 1.5625, ... and 0.8, 0.64, ...), so a scale tween rasterises a few
// times, not every frame, and a picture shown at its natural size gets exactly that.
float raster_scale_bucket(float wanted);

// 64-bit FNV-1a of the file's bytes; nullopt when it can't be read.
std::optional<std::uint64_t> hash_file(const std::filesystem::path& file);

struct SvgInfo {
    Vec2 natural_size;  // CSS pixels from width/height, else the viewBox
};

// Reads only what is needed to know the natural size.
std::optional<SvgInfo> probe_svg(const std::filesystem::path& file, std::string* error);

// A rectangle of a picture's raster, in its pixels.
struct RasterPart {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(const RasterPart& other) const {
        return other.x >= x && other.y >= y && other.x + other.w <= x + w && other.y + other.h <= y + h;
    }
    bool operator==(const RasterPart&) const = default;
};

// Pixels to fill in place (a surface's, or a texture's while it is locked): w x h
// ARGB8888 with straight alpha, rows `pitch` bytes apart.
struct PixelRows {
    void* pixels = nullptr;
    int pitch = 0;
    int w = 0, h = 0;
    std::uint32_t* row(int y) const {
        return reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
    }
};
PixelRows pixel_rows_of(SDL_Surface* surface);

// `part` of the picture rasterised at width x height, drawn straight into `out` (the
// part's size), with no other copy of it made.
bool rasterise_svg_into(const std::filesystem::path& file, int width, int height, const RasterPart& part,
                        const PixelRows& out, std::string* error);
// An 8-bit RGB or RGBA PNG of exactly out.w x out.h decoded row by row into `out`; false
// (leaving `out` undefined) for any other PNG or a damaged file.
bool read_png_into(const std::filesystem::path& file, const PixelRows& out, std::string* error);
// The same handing each decoded row (out_w pixels) to `row` instead; it may stop the
// reading by returning false.
bool read_png_rows(const std::filesystem::path& file, int out_w, int out_h,
                   const std::function<bool(int y, const std::uint32_t* row)>& row, std::string* error);

// A raster of few distinct pixels (one colour in many shades: rays, glows, shadows): each
// pixel's index into its palette, half the bytes. Fully clear pixels are all taken as
// clear black (index 0), which no blending can tell apart.
struct PalettedRaster {
    static constexpr std::size_t kMostColours = 65536;
    int w = 0, h = 0;
    std::vector<std::uint16_t> index;   // w x h, rows packed
    std::vector<std::uint32_t> palette;  // ARGB8888
    std::size_t bytes() const { return index.size() * sizeof(std::uint16_t) + palette.size() * sizeof(std::uint32_t); }
    // Every pixel fully opaque.
    bool opaque() const;
};
// nullopt when it has more than kMostColours distinct pixels.
std::optional<PalettedRaster> as_paletted(const PixelRows& pixels);
// The raster again in ARGB8888, into `out` of its size.
void unpalette(const PalettedRaster& paletted, const PixelRows& out);

// The pixels as an 8-bit RGBA PNG, encoded row by row from where they are (no converted
// copy of them is made). False with *error when libpng fails.
bool encode_png(const PixelRows& pixels, std::vector<unsigned char>& png, std::string* error);

// `part` of the picture rasterised at width x height on an ARGB8888 surface of the part's
// size with straight (not premultiplied) alpha: the same pixels the whole raster has
// there. nullptr with *error on failure; the caller frees it.
SDL_Surface* rasterise_svg_part(const std::filesystem::path& file, int width, int height, const RasterPart& part,
                                std::string* error);

// Any format SDL_image reads (PNG in practice).
SDL_Surface* load_image(const std::filesystem::path& file, std::string* error);
// The surface at half its width and height, each pixel the mean of the four it stands
// for (an odd last row or column is dropped); the caller frees both.
SDL_Surface* halve_image(const SDL_Surface* surface);

// Rasters on disk, named by the picture's content hash, the raster size and the part.
// Past `max_bytes` the files used longest ago go (a hit counts as a use), so the
// folder stays bounded however many sizes and parts of pictures were shown.
class RasterDiskCache {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = std::uintmax_t{256} << 20;

    RasterDiskCache() = default;  // disabled
    explicit RasterDiskCache(std::filesystem::path folder, std::uintmax_t max_bytes = kDefaultMaxBytes)
        : folder_(std::move(folder)), max_bytes_(max_bytes) {}

    // $XDG_CACHE_HOME/deguchi/raster, else ~/.cache/deguchi/raster; empty when
    // neither variable is set.
    static std::filesystem::path default_folder();

    bool enabled() const { return !folder_.empty() && !failed_; }
    const std::filesystem::path& folder() const { return folder_; }

    // `part` is the rectangle of the width x height raster the surface holds (empty: all).
    SDL_Surface* load(std::uint64_t content_hash, int width, int height, const RasterPart& part = {}) const;
    // The same into pixels of the part's size (width x height when `part` is empty).
    bool load_into(std::uint64_t content_hash, int width, int height, const RasterPart& part, const PixelRows& out) const;
    // The same as a paletted raster, read a row at a time; nullopt also when it is not one.
    std::optional<PalettedRaster> load_paletted(std::uint64_t content_hash, int width, int height, const RasterPart& part) const;
    // Problems are logged once and switch the cache off; drawing goes on without it.
    void store(std::uint64_t content_hash, int width, int height, SDL_Surface* surface, const RasterPart& part = {});

private:
    std::filesystem::path file_for(std::uint64_t content_hash, int width, int height, const RasterPart& part) const;
    void evict_beyond_bound(const std::filesystem::path& just_stored);
    std::filesystem::path folder_;
    std::uintmax_t max_bytes_ = kDefaultMaxBytes;
    bool failed_ = false;
};

}  // namespace deguchi::desktop
