#pragma once
// Turning sprite files into pixels: SVGs are rasterised with librsvg at the size
// they are shown, PNGs are decoded with SDL_image. Rasters of SVGs are kept in a
// disk cache keyed by the file's content and the pixel size, so a later run (or
// another renderer) never rasterises the same picture twice.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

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

// An ARGB8888 surface with straight (not premultiplied) alpha, width x height,
// holding the whole picture; nullptr with *error on failure. The caller frees it.
SDL_Surface* rasterise_svg(const std::filesystem::path& file, int width, int height, std::string* error);

// Any format SDL_image reads (PNG in practice).
SDL_Surface* load_image(const std::filesystem::path& file, std::string* error);

class RasterDiskCache {
public:
    RasterDiskCache() = default;  // disabled
    explicit RasterDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // $XDG_CACHE_HOME/deguchi/raster, else ~/.cache/deguchi/raster; empty when
    // neither variable is set.
    static std::filesystem::path default_folder();

    bool enabled() const { return !folder_.empty() && !failed_; }
    const std::filesystem::path& folder() const { return folder_; }

    SDL_Surface* load(std::uint64_t content_hash, int width, int height) const;
    // Problems are logged once and switch the cache off; drawing goes on without it.
    void store(std::uint64_t content_hash, int width, int height, SDL_Surface* surface);

private:
    std::filesystem::path file_for(std::uint64_t content_hash, int width, int height) const;
    std::filesystem::path folder_;
    bool failed_ = false;
};

}  // namespace deguchi::desktop
