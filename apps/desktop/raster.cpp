/*
 * Turns SVG and PNG files into straight-alpha ARGB8888 pixels, encodes such pixels as PNG, and
 * keeps rasters in a folder on disk. The functions meet in PixelRows, a borrowed view of memory:
 * the SVG drawer and PNG decoder fill it, the encoder and palette folder read it.
 * RasterDiskCache::store sends a surface through encode_png to a file named by hash, size and
 * part; load_into and load_paletted bring it back through read_png. libpng reports errors by
 * longjmp, so reading and writing are each split between an outer function that owns the resources
 * and an inner one that may be jumped out of.
 */
#include "desktop/raster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <memory>
#include <fstream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content.h"
#include "platform/log.h"

namespace deguchi::desktop {
namespace fs = std::filesystem;
namespace {

// librsvg handles are reference-counted GObjects, so they are given back with g_object_unref, not
// delete.
struct GObjectUnref {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using SvgHandle = std::unique_ptr<RsvgHandle, GObjectUnref>;

// On failure the result is null and *error, when given, holds the path and the reason; the GError
// is freed here, after its message has been copied.
SvgHandle open_svg(const fs::path& file, std::string* error) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &gerror);
    if (!handle) {
        if (error) *error = file.string() + ": " + (gerror ? gerror->message : "not a readable SVG");
        if (gerror) g_error_free(gerror);
        return nullptr;
    }
    // Physical units are resolved against this, so a width of 1in comes out as 96 pixels. It is
    // set before the handle is handed out because the natural size depends on it.
    rsvg_handle_set_dpi(handle, 96.0);
    return SvgHandle(handle);
}

// A size in pixels wins; the viewBox is the fallback when the width and height give none or one
// that is not positive. A returned size is above zero both ways, which rasterise_svg_into needs
// because it divides by it.
std::optional<Vec2> natural_size_of(RsvgHandle* handle) {
    double w = 0, h = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0)
        return Vec2{static_cast<float>(w), static_cast<float>(h)};
    gboolean has_width = FALSE, has_height = FALSE, has_viewbox = FALSE;
    RsvgLength width{}, height{};
    RsvgRectangle viewbox{};
    // Of these results only the viewBox is used; width and height were already tried above.
    rsvg_handle_get_intrinsic_dimensions(handle, &has_width, &width, &has_height, &height, &has_viewbox, &viewbox);
    if (has_viewbox && viewbox.width > 0 && viewbox.height > 0)
        return Vec2{static_cast<float>(viewbox.width), static_cast<float>(viewbox.height)};
    return std::nullopt;
}

// Linear filtering mixes a pixel with its transparent neighbours' colour. Giving
// those the colour of the picture next to them keeps edges from going dark.
// Done in place: only fully transparent pixels change, and they stay transparent, so
// no pixel that lends its colour is ever one that was changed.
void bleed_edge_colours(const PixelRows& surface) {
    const int w = surface.w, h = surface.h;
    // The pitch counted in pixels rather than bytes, as px steps by whole 32-bit pixels.
    const int pitch = surface.pitch / 4;
    auto* px = static_cast<std::uint32_t*>(surface.pixels);
    auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * pitch + x]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Any alpha above 0 leaves the pixel as it is, so even a faint edge pixel lends its
            // colour but takes none.
            if (at(x, y) >> 24) continue;
            // Left, right, above, below: the first one inside the raster that is not fully
            // transparent gives the colour. Since changed pixels keep alpha 0, the colour spreads
            // one pixel out and no further.
            const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (auto [nx, ny] : neighbours) {
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                if (const std::uint32_t n = at(nx, ny); n >> 24) {
                    // The mask takes the colour and leaves alpha at 0: beside 0xFF336699 a clear
                    // pixel becomes 0x00336699.
                    px[static_cast<std::size_t>(y) * pitch + x] = n & 0x00FFFFFFu;
                    break;
                }
            }
        }
    }
}

}  // namespace

// Finds how many steps of 1.25 reach `wanted` and rounds up. For 1.1 the logarithms give about
// 0.43 steps, so 1, and the result is 1.25; for 0.7 they give about -1.6, so -1, and the result is
// 0.8. Because of the slack the result can lie below `wanted`, by about 0.02% at most.
float raster_scale_bucket(float wanted) {
    // Written as a negation so that NaN is caught along with zero and negative scales; 0 means
    // there is no usable scale.
    if (!(wanted > 0) || !std::isfinite(wanted)) return 0;
    // The small slack keeps a scale that is 1 up to rounding in the bucket of 1.
    const double steps = std::ceil(std::log(static_cast<double>(wanted)) / std::log(1.25) - 1e-3);
    return static_cast<float>(std::pow(1.25, steps));
}

// The cache puts this value in its file names, so a change to the arithmetic would leave the
// stored rasters unfound. An empty file is no failure: it gives the starting value.
std::optional<std::uint64_t> hash_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::uint64_t hash = 14695981039346656037ull;
    char buffer[1 << 16];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last read usually comes up short and sets the stream's fail state, yet its bytes
        // count, so they are hashed before the loop tests the stream again.
        const std::streamsize got = in.gcount();
        for (std::streamsize i = 0; i < got; ++i) {
            // Without the cast a byte such as 0xE9 would be sign-extended where char is signed and
            // would flip the upper 56 bits too. The XOR comes before the multiplication; the other
            // order is a different hash.
            hash ^= static_cast<unsigned char>(buffer[i]);
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

// Goes through the same two helpers as rasterise_svg_into, so a file without a usable size is
// refused here for the same reason as there.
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

// The view borrows the surface's memory, so it must not be used once the surface is freed.
PixelRows pixel_rows_of(SDL_Surface* surface) {
    return PixelRows{surface->pixels, surface->pitch, surface->w, surface->h};
}

// `width` and `height` are those of the whole raster, while `out` has the size of `part`. On false
// `out` may already be cleared or partly drawn, so its pixels must not be used.
bool rasterise_svg_into(const fs::path& file, int width, int height, const RasterPart& part, const PixelRows& out,
                        std::string* error) {
    SvgHandle handle = open_svg(file, error);
    if (!handle) return false;
    const auto natural = natural_size_of(handle.get());
    if (!natural) {
        if (error) *error = file.string() + ": the SVG has neither a width and height nor a viewBox";
        return false;
    }
    // Cairo draws straight into the pixels (the same 32-bit layout), so a raster is held
    // once while it is made, not once per step.
    cairo_surface_t* canvas = nullptr;
    // Only rows laid out exactly as cairo would lay them out are accepted; with any other pitch
    // the canvas stays null and the call fails below. The match also makes the pixels one unbroken
    // block for the memset.
    if (out.pitch == cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, out.w))
        canvas = cairo_image_surface_create_for_data(static_cast<unsigned char*>(out.pixels), CAIRO_FORMAT_ARGB32,
                                                     out.w, out.h, out.pitch);
    // On failure cairo returns a surface in an error state rather than null, so the status has to
    // be asked for, and that surface still has to be destroyed.
    if (!canvas || cairo_surface_status(canvas) != CAIRO_STATUS_SUCCESS) {
        if (error) *error = file.string() + ": cairo cannot draw into a " + std::to_string(out.w) + "x" + std::to_string(out.h) + " raster";
        if (canvas) cairo_surface_destroy(canvas);
        return false;
    }
    // The drawing is blended over what is already there, so pixels left from an earlier use would
    // show through.
    std::memset(out.pixels, 0, static_cast<std::size_t>(out.pitch) * static_cast<std::size_t>(out.h));
    cairo_t* cr = cairo_create(canvas);
    // Shifting by whole pixels keeps every pixel of the part as the whole raster has it.
    cairo_translate(cr, -part.x, -part.y);
    // Scaling the context (rather than the viewport) stretches the picture to the
    // raster whatever its preserveAspectRatio says; the raster has its aspect anyway.
    cairo_scale(cr, width / natural->x, height / natural->y);
    // The viewport is the natural size because the context already carries the scaling. The shift
    // was set before the scale and so counts in raster pixels: with a natural width of 100, a
    // raster width of 200 and part.x of 50, picture x 25 lands at 2 * 25 - 50 = 0.
    const RsvgRectangle viewport{0, 0, natural->x, natural->y};
    GError* gerror = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &gerror);
    cairo_destroy(cr);
    // Cairo may hold drawing back, so it is flushed before the pixels are read directly.
    // Destroying the canvas afterwards leaves the pixels alone, as they belong to the caller.
    cairo_surface_flush(canvas);
    cairo_surface_destroy(canvas);
    if (!drawn) {
        if (error) *error = file.string() + ": " + (gerror ? gerror->message : "librsvg could not draw it");
        if (gerror) g_error_free(gerror);
        return false;
    }

    // Cairo keeps premultiplied alpha; SDL's blending wants it straight.
    for (int y = 0; y < out.h; ++y) {
        std::uint32_t* row = out.row(y);
        for (int x = 0; x < out.w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Clear pixels are handled apart because the conversion divides by alpha. Opaque ones
            // are skipped, since both forms are the same there.
            if (a == 0) {
                row[x] = 0;
            } else if (a != 255) {
                // Undoes the multiplication by alpha, with a / 2 added to round to nearest: c = 64
                // at a = 128 gives (16320 + 64) / 128 = 128. The cap keeps a channel larger than
                // its alpha from spilling into the next one.
                auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
                row[x] = (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) |
                         straight(p & 0xFF);
            }
        }
    }
    // Has to come after the loop above, which sets clear pixels to 0 and would wipe out the bled
    // colours.
    bleed_edge_colours(out);
    return true;
}

// The surface passes to the caller only on success; when drawing fails it is freed here.
SDL_Surface* rasterise_svg_part(const fs::path& file, int width, int height, const RasterPart& part,
                                std::string* error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        if (error) *error = file.string() + ": no memory for a " + std::to_string(part.w) + "x" + std::to_string(part.h) + " raster";
        return nullptr;
    }
    if (!rasterise_svg_into(file, width, height, part, pixel_rows_of(surface), error)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

namespace {

// Owns what one reading needs and lives in read_png, outside the frame libpng jumps out of, so its
// destructor runs after a damaged file too. libpng keeps a pointer to it, so it must stay at one
// address while in use.
struct PngReading {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::FILE* file = nullptr;
    // A fixed buffer, so that keeping libpng's text allocates nothing just before the jump. A
    // longer text is cut off.
    char message[160] = "";
    ~PngReading() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

// libpng requires its error handler not to return. The jump lands at the setjmp in
// decode_png_rows, which then reports the text saved here.
void png_failed(png_structp png, png_const_charp message) {
    auto* reading = static_cast<PngReading*>(png_get_error_ptr(png));
    std::snprintf(reading->message, sizeof reading->message, "%s", message ? message : "damaged PNG");
    png_longjmp(png, 1);
}

// Drops warnings, which do not stop the work, in place of libpng's own printing of them. The
// writer uses it as well.
void png_warned(png_structp, png_const_charp) {}

// Only plain objects live in this frame: a damaged file jumps back out of libpng here.
bool decode_png_rows(PngReading& reading, const PixelRows& out, const std::function<bool(int, const std::uint32_t*)>* sink,
                     std::uint32_t* scratch, const char** problem) {
    // Yields 0 when first passed and non-zero when png_failed jumps back here. It must run before
    // the libpng calls below, each of which may jump.
    if (setjmp(png_jmpbuf(reading.png))) {
        *problem = reading.message;
        return false;
    }
    png_init_io(reading.png, reading.file);
    png_read_info(reading.png, reading.info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(reading.png, reading.info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
    // Checked before any row is read: the row buffers were sized by the caller, and a wider image
    // would be written past their end.
    if (static_cast<int>(w) != out.w || static_cast<int>(h) != out.h) {
        *problem = "not the size expected";
        return false;
    }
    // Interlaced files are refused because each row is read just once, in a single pass. A tRNS
    // chunk would give an RGB file transparency that the constant alpha below would lose.
    if (depth != 8 || interlace != PNG_INTERLACE_NONE ||
        (colour != PNG_COLOR_TYPE_RGBA && colour != PNG_COLOR_TYPE_RGB) ||
        png_get_valid(reading.png, reading.info, PNG_INFO_tRNS)) {
        *problem = "not an 8-bit RGB or RGBA PNG";
        return false;
    }
    // Memory order B, G, R, A is ARGB8888 on this little-endian machine.
    png_set_bgr(reading.png);
    // RGB rows have three bytes a pixel; the filler adds 0xFF as the fourth, which is alpha, so
    // the pixels come out opaque.
    if (colour == PNG_COLOR_TYPE_RGB) png_set_filler(reading.png, 0xFF, PNG_FILLER_AFTER);
    // Puts the transformations into effect; from here a row is out.w pixels of four bytes, the
    // size of a row of `out` and of `scratch`.
    png_read_update_info(reading.png, reading.info);
    for (int y = 0; y < out.h; ++y) {
        if (!sink) {
            png_read_row(reading.png, reinterpret_cast<png_bytep>(out.row(y)), nullptr);
            continue;
        }
        // The same buffer serves every row, so the sink must use or copy the pixels before it
        // returns.
        png_read_row(reading.png, reinterpret_cast<png_bytep>(scratch), nullptr);
        if (!(*sink)(y, scratch)) {
            *problem = "stopped";
            return false;
        }
    }
    // Reads on to the end of the file, so one cut off after its last row still counts as damaged.
    png_read_end(reading.png, nullptr);
    return true;
}

}  // namespace

namespace {

// Without a sink the rows go straight into `out`; with one, only the width and height of `out` are
// used and its pixels may be null.
bool read_png(const fs::path& file, const PixelRows& out, const std::function<bool(int, const std::uint32_t*)>* sink,
              std::string* error) {
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "rows are decoded in ARGB8888's little-endian byte order");
    PngReading reading;
    reading.file = std::fopen(file.c_str(), "rb");
    if (!reading.file) {
        if (error) *error = file.string() + ": cannot be opened";
        return false;
    }
    reading.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, png_failed, png_warned);
    if (reading.png) reading.info = png_create_info_struct(reading.png);
    if (!reading.png || !reading.info) {
        if (error) *error = file.string() + ": no memory to read it";
        return false;
    }
    // Held here and not in decode_png_rows, where a jump would skip the vector's destructor. It
    // stays empty when there is no sink.
    std::vector<std::uint32_t> scratch(sink ? static_cast<std::size_t>(out.w) : 0);
    const char* problem = nullptr;
    // `problem` may point into reading.message, so it is copied into *error while `reading` is
    // still alive.
    if (!decode_png_rows(reading, out, sink, scratch.data(), &problem)) {
        if (error) *error = file.string() + ": " + (problem ? problem : "damaged PNG");
        return false;
    }
    return true;
}

}  // namespace

bool read_png_into(const fs::path& file, const PixelRows& out, std::string* error) {
    return read_png(file, out, nullptr, error);
}

bool read_png_rows(const fs::path& file, int out_w, int out_h, const std::function<bool(int, const std::uint32_t*)>& row,
                   std::string* error) {
    // The view carries just the size to check the file against; with a sink given, its null pixels
    // are not touched.
    return read_png(file, PixelRows{nullptr, 0, out_w, out_h}, &row, error);
}

namespace {

// Folds rows into a paletted raster; false at the first pixel past the palette's room.
struct PaletteFolder {
    PalettedRaster paletted;
    // Kept in step with the palette: each colour maps to its position there, in order of first
    // appearance.
    std::unordered_map<std::uint32_t, std::uint16_t> index_of_colour;
    // The pixel before and its index, so a run of one colour needs a single lookup. The starting
    // pair, 0 and 0, already matches the first palette entry.
    std::uint32_t last = 0;
    std::uint16_t last_index = 0;
    bool add_row(int y, const std::uint32_t* row) {
        std::uint16_t* out = paletted.index.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(paletted.w);
        for (int x = 0; x < paletted.w; ++x) {
            // Folds together all pixels with alpha 0, so colours bled into clear pixels take up no
            // palette entries.
            const std::uint32_t p = (row[x] >> 24) ? row[x] : 0u;
            if (p != last) {
                auto [at, added] = index_of_colour.try_emplace(p, static_cast<std::uint16_t>(paletted.palette.size()));
                if (added) {
                    // Indices 0 to 65535 fit 16 bits. For one colour more the cast above would
                    // wrap to 0, so the row is given up before that index is used. The map then
                    // holds an entry the palette lacks, so a folder that has returned false must
                    // be dropped.
                    if (paletted.palette.size() == PalettedRaster::kMostColours) return false;
                    paletted.palette.push_back(p);
                }
                last = p, last_index = at->second;
            }
            out[x] = last_index;
        }
        return true;
    }
    // Entry 0 is put in before any row, so index 0 means clear whether or not the raster has clear
    // pixels; PalettedRaster::opaque relies on this.
    PaletteFolder(int w, int h) {
        paletted.w = w, paletted.h = h;
        paletted.index.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        paletted.palette.push_back(0);  // clear black
        index_of_colour.emplace(0u, std::uint16_t{0});
    }
};

}  // namespace

std::optional<PalettedRaster> as_paletted(const PixelRows& pixels) {
    PaletteFolder folder(pixels.w, pixels.h);
    for (int y = 0; y < pixels.h; ++y)
        if (!folder.add_row(y, pixels.row(y))) return std::nullopt;
    // A member is not moved out by a plain return, so std::move is what avoids copying the index
    // and palette.
    return std::move(folder.paletted);
}

// Skips palette entry 0, which is present even when unused, and looks for its use among the
// indices instead. It needs a palette with that entry in place, as PaletteFolder makes it. One
// translucent colour settles the answer before the pixels are scanned.
bool PalettedRaster::opaque() const {
    return std::all_of(palette.begin() + 1, palette.end(), [](std::uint32_t p) { return (p >> 24) == 255; }) &&
           std::none_of(index.begin(), index.end(), [](std::uint16_t i) { return i == 0; });
}

// `out` may have padded rows, as each is found by its pitch. Clear pixels come back as 0, without
// any colour that had been bled into them.
void unpalette(const PalettedRaster& paletted, const PixelRows& out) {
    for (int y = 0; y < paletted.h; ++y) {
        const std::uint16_t* index = paletted.index.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(paletted.w);
        std::uint32_t* row = out.row(y);
        for (int x = 0; x < paletted.w; ++x) row[x] = paletted.palette[index[x]];
    }
}

namespace {

// The writing counterpart of PngReading, with the same rule about its address; `out` is the
// caller's vector and is not owned.
struct PngWriting {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<unsigned char>* out = nullptr;
    char message[160] = "";
    ~PngWriting() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    }
};

void png_write_failed(png_structp png, png_const_charp message) {
    auto* writing = static_cast<PngWriting*>(png_get_error_ptr(png));
    std::snprintf(writing->message, sizeof writing->message, "%s", message ? message : "libpng failed");
    png_longjmp(png, 1);
}

// libpng hands over the file in pieces as it makes them; they are added in order to the vector
// given to encode_png.
void png_append(png_structp png, png_bytep data, png_size_t length) {
    auto* writing = static_cast<PngWriting*>(png_get_io_ptr(png));
    writing->out->insert(writing->out->end(), data, data + length);
}

// There is nothing to flush in memory, but with a null function libpng would fall back on its own,
// which takes the io pointer for a FILE.
void png_flush_nothing(png_structp) {}

// As when reading, only plain objects live in the frame libpng may jump out of.
bool encode_png_rows(PngWriting& writing, const PixelRows& pixels) {
    if (setjmp(png_jmpbuf(writing.png))) return false;
    png_set_write_fn(writing.png, &writing, png_append, png_flush_nothing);
    png_set_IHDR(writing.png, writing.info, static_cast<png_uint_32>(pixels.w), static_cast<png_uint_32>(pixels.h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writing.png, writing.info);
    // Tells libpng that the rows are in B, G, R, A order. It reorders a copy of each row, so the
    // caller's pixels stay unchanged.
    png_set_bgr(writing.png);
    for (int y = 0; y < pixels.h; ++y) png_write_row(writing.png, reinterpret_cast<png_const_bytep>(pixels.row(y)));
    png_write_end(writing.png, nullptr);
    return true;
}

}  // namespace

// `png` is emptied first and filled as encoding goes on, so after a false result it may hold the
// beginning of a file.
bool encode_png(const PixelRows& pixels, std::vector<unsigned char>& png, std::string* error) {
    png.clear();
    PngWriting writing;
    writing.out = &png;
    writing.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &writing, png_write_failed, png_warned);
    if (writing.png) writing.info = png_create_info_struct(writing.png);
    if (!writing.png || !writing.info) {
        if (error) *error = "no memory to make a PNG";
        return false;
    }
    // Sizes of zero or less are stopped before libpng sees them. The message is then still empty,
    // which is how the line below comes to say "no pixels".
    if (pixels.w <= 0 || pixels.h <= 0 || !encode_png_rows(writing, pixels)) {
        if (error) *error = std::string("cannot make a PNG: ") + (writing.message[0] ? writing.message : "no pixels");
        return false;
    }
    return true;
}

SDL_Surface* load_image(const fs::path& file, std::string* error) {
    // The common case (an 8-bit PNG) is decoded straight into the surface it ends in.
    if (const std::optional<Vec2> size = png_size(file)) {
        if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size->x), static_cast<int>(size->y),
                                                                 32, SDL_PIXELFORMAT_ARGB8888)) {
            // No error text is asked for, because a refusal here is not final: palette, grey,
            // 16-bit, interlaced and damaged PNGs go on to SDL_image below.
            if (read_png_into(file, pixel_rows_of(surface), nullptr)) return surface;
            SDL_FreeSurface(surface);
        }
    }
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        if (error) *error = file.string() + ": " + IMG_GetError();
        return nullptr;
    }
    // Brings whatever SDL_image chose to the format the direct path gives, which halve_image
    // insists on. The result is a new surface, so the loaded one can be freed at once.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted && error) *error = file.string() + ": " + SDL_GetError();
    return converted;
}

SDL_Surface* halve_image(const SDL_Surface* surface) {
    // A side of one pixel cannot be halved, so repeated halving ends here with nullptr. A 5x3
    // surface still gives 2x1.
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
                // For 10, 11, 11, 11 the sum is 45 and 45 / 4 gives 11, where the exact mean is
                // 10.75. Four times 255 gives 1022 / 4 = 255, so a channel cannot run into the
                // next.
                std::uint32_t sum = 2;  // rounds to nearest
                for (std::uint32_t p : four) sum += (p >> shift) & 0xFF;
                mixed |= (sum / 4) << shift;
            }
            out[x] = mixed;
        }
    }
    return half;
}

// A variable that is set but empty counts as unset. The empty path returned last leaves a cache
// made with it disabled.
fs::path RasterDiskCache::default_folder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return fs::path(xdg) / "deguchi" / "raster";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "deguchi" / "raster";
    return {};
}

fs::path RasterDiskCache::file_for(std::uint64_t content_hash, int width, int height, const RasterPart& part) const {
    // Long enough for the longer form below even with ten-digit sizes and negative offsets.
    char name[96];
    // The leading version names the way rasters are made; bump it when that changes.
    const auto hash = static_cast<unsigned long long>(content_hash);
    // A whole raster has one name however it is asked for, by an empty part or by the full
    // rectangle: hash 0xab at 200x100 gives r1-00000000000000ab-200x100.png. A part of it at 50,0
    // of 100x100 adds -50,0,100x100 before the extension.
    if (part.w <= 0 || part.h <= 0 || part == RasterPart{0, 0, width, height})
        std::snprintf(name, sizeof name, "r1-%016llx-%dx%d.png", hash, width, height);
    else
        std::snprintf(name, sizeof name, "r1-%016llx-%dx%d-%d,%d,%dx%d.png", hash, width, height, part.x, part.y, part.w,
                      part.h);
    return folder_ / name;
}

// nullptr covers a miss, a damaged file and a lack of memory alike; a surface that is returned is
// the caller's to free.
SDL_Surface* RasterDiskCache::load(std::uint64_t content_hash, int width, int height, const RasterPart& part) const {
    if (!enabled()) return nullptr;
    const int want_w = part.w > 0 ? part.w : width, want_h = part.h > 0 ? part.h : height;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, want_w, want_h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface && !load_into(content_hash, width, height, part, pixel_rows_of(surface))) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

// A false result can come after some rows were decoded, so the caller must then fill all of `out`
// itself.
bool RasterDiskCache::load_into(std::uint64_t content_hash, int width, int height, const RasterPart& part,
                                const PixelRows& out) const {
    if (!enabled()) return false;
    const fs::path file = file_for(content_hash, width, height, part);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    // The cache writes only 8-bit RGBA files of the raster's size; anything else is not one
    // of its rasters (or is damaged) and is made again.
    if (!read_png_into(file, out, nullptr)) return false;
    // A use: the file moves to the back of the eviction order.
    fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
    // An error from setting the time is ignored: the pixels are good, and the file merely keeps
    // its old place in the eviction order.
    return true;
}

std::optional<PalettedRaster> RasterDiskCache::load_paletted(std::uint64_t content_hash, int width, int height,
                                                             const RasterPart& part) const {
    if (!enabled()) return std::nullopt;
    const fs::path file = file_for(content_hash, width, height, part);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const int w = part.w > 0 ? part.w : width, h = part.h > 0 ? part.h : height;
    PaletteFolder folder(w, h);
    // Reading stops at the first colour too many, so the rest of the file is not decoded. That, a
    // missing file and a damaged one all give nullopt, and the file's time is not renewed.
    if (!read_png_rows(file, w, h, [&folder](int y, const std::uint32_t* row) { return folder.add_row(y, row); }, nullptr))
        return std::nullopt;
    fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
    return std::move(folder.paletted);
}

// The surface is only read and stays the caller's. Its pixels are taken as ARGB8888, and its size
// must be that of the part, or a later load will refuse the file.
void RasterDiskCache::store(std::uint64_t content_hash, int width, int height, SDL_Surface* surface,
                            const RasterPart& part) {
    if (!enabled()) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        log::warning("raster cache off: cannot create " + folder_.string() + ": " + ec.message());
        // Makes enabled() false for this object from now on, so later loads and stores return at
        // once and the warning is not repeated.
        failed_ = true;
        return;
    }
    const fs::path file = file_for(content_hash, width, height, part);
    // Written aside and renamed, so a reader (or a crash) never sees half a file.
    const fs::path partial = file.string() + ".part" + std::to_string(::getpid());
    std::vector<unsigned char> png;
    std::string problem;
    bool written = encode_png(pixel_rows_of(surface), png, &problem);
    if (written) {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Closing writes out what is still buffered, so the stream is tested only afterwards. A
        // file that could not be opened shows up in the same test.
        out.close();
        written = static_cast<bool>(out);
        if (!written) problem = "the disk refused it";
    }
    if (!written) {
        log::warning("raster cache off: cannot write " + partial.string() + ": " + problem);
        fs::remove(partial, ec);
        failed_ = true;
        return;
    }
    // Both names are in the same folder, so the rename stays on one file system and replaces an
    // older file of that name in one step.
    fs::rename(partial, file, ec);
    if (ec) {
        // The message is built before the removal below, which overwrites `ec`.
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
    // The error_code forms keep a folder that cannot be read from throwing; the loop then just
    // ends.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        // Only finished rasters: another process's half-written one is its own.
        if (file.extension() != ".png" || !it->is_regular_file(ec)) continue;
        // A file may vanish between being listed and being asked about; it is then left out of the
        // total. The increment sets `ec` anew, so this does not end the loop.
        const std::uintmax_t bytes = it->file_size(ec);
        if (ec) continue;
        // The write time stands for the last use, since a hit in load_into or load_paletted renews
        // it.
        const fs::file_time_type used = it->last_write_time(ec);
        if (ec) continue;
        total += bytes;
        held.push_back({used, bytes, file});
    }
    if (total <= max_bytes_) return;
    // Oldest use first, with the path settling equal times so that the order does not depend on
    // how the folder was listed.
    std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) {
        return a.used != b.used ? a.used < b.used : a.file < b.file;
    });
    for (const Held& oldest : held) {
        // Removes no more than needed: with a bound of 256 and files of 100, 90 and 80, oldest
        // first, dropping the 100 leaves 170 and the rest stay.
        if (total <= max_bytes_) break;
        // The raster just written stays even if it alone is larger than the bound, in which case
        // the folder remains above it.
        if (oldest.file == just_stored) continue;
        // Another process may have removed it already; then it counts as gone too.
        fs::remove(oldest.file, ec);
        total -= oldest.bytes;
    }
}

}  // namespace deguchi::desktop
