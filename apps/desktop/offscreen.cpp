#include "desktop/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace deguchi::desktop {

namespace {

// An SDL stream that appends everything written to it to a byte vector, so the PNG is
// made in memory and its writing to the file can be checked to the last byte (SDL_image
// writing straight to a file reports success even when the disk is full).
SDL_RWops* open_memory_sink(std::vector<unsigned char>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1)->size());
        // Only "where am I" is answered: the PNG writer never moves back.
        if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return size;
        return SDL_SetError("the PNG memory sink cannot seek");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const unsigned char*>(data);
        out->insert(out->end(), from, from + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

RendererOptions offscreen_renderer_options() {
    RendererOptions options;
    options.texture_budget_bytes = std::size_t{20} << 20;
    options.steady_copy_budget_bytes = std::size_t{12} << 20;
    options.open_font_sizes = 6;
    return options;
}

OffscreenRenderer::OffscreenRenderer(const ContentLibrary& content, RendererOptions options, int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        setup_error_ = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                       " surface: " + SDL_GetError();
        return;
    }
    software_ = SDL_CreateSoftwareRenderer(surface_);
    if (!software_) {
        setup_error_ = std::string("cannot make a software renderer: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<Renderer>(software_, content, std::move(options));
}

OffscreenRenderer::~OffscreenRenderer() {
    renderer_.reset();  // its textures belong to the software renderer
    if (software_) SDL_DestroyRenderer(software_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::ready(std::string* error) const {
    if (renderer_) return true;
    if (error) *error = setup_error_;
    return false;
}

bool OffscreenRenderer::render(const FrameOutput& frame, std::string* error) {
    if (!ready(error)) return false;
    renderer_->render(frame);
    SDL_RenderFlush(software_);
    if (!renderer_->text_error().empty()) {
        for (const DrawItem& item : frame.draw_list) {
            if (item.kind == DrawItem::Kind::Text && !item.text.text.empty()) {
                if (error) *error = renderer_->text_error();
                return false;
            }
        }
    }
    return true;
}

bool OffscreenRenderer::encode_png(std::vector<unsigned char>& png, std::string* error) const {
    if (!ready(error)) return false;
    png.clear();
    SDL_RWops* sink = open_memory_sink(png);
    if (!sink || IMG_SavePNG_RW(surface_, sink, /*freedst=*/1) != 0) {
        if (error) *error = std::string("cannot make a PNG: ") + IMG_GetError();
        return false;
    }
    return true;
}

bool OffscreenRenderer::save_png(const std::string& path, std::string* error) const {
    std::vector<unsigned char> png;
    if (!encode_png(png, error)) {
        if (error) *error += " (for " + path + ")";
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    file.close();
    if (!file) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool OffscreenRenderer::render_to_png(const FrameOutput& frame, const std::string& path, std::string* error) {
    return render(frame, error) && save_png(path, error);
}

bool render_to_png(const FrameOutput& frame, const ContentLibrary& content, const std::string& path,
                   std::string* error) {
    OffscreenRenderer offscreen(content);
    return offscreen.render_to_png(frame, path, error);
}

}  // namespace deguchi::desktop
