/*
 * Draws frames into an SDL surface in memory and turns its pixels into PNG bytes or a file. The
 * constructor builds surface, software renderer and Renderer in that order and stops at the first
 * failure, keeping the reason in setup_error_. Rendering and encoding go through ready first,
 * which hands that reason to the caller. Encoding reads whatever the surface holds, so render has
 * to come before it.
 */
#include "desktop/offscreen.h"

#include <SDL.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace deguchi::desktop {

RendererOptions offscreen_renderer_options() {
    RendererOptions options;
    options.texture_budget_bytes = std::size_t{8} << 20;
    options.steady_copy_budget_bytes = std::size_t{4} << 20;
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
    // Overwrites whatever target the caller's options carried, and must come before options is
    // moved from.
    options.target_surface = surface_;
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
    // SDL may queue draw commands; without the flush the surface could be read before they have
    // reached it.
    SDL_RenderFlush(software_);
    if (!renderer_->text_error().empty()) {
        // A text error fails only a frame that needed text: one with no text items, or only empty
        // ones, still succeeds. The frame has been drawn by then either way.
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
    // Qualified because the member of the same name hides the free function.
    return desktop::encode_png(pixel_rows_of(surface_), png, error);
}

bool OffscreenRenderer::save_png(const std::string& path, std::string* error) const {
    std::vector<unsigned char> png;
    if (!encode_png(png, error)) {
        if (error) *error += " (for " + path + ")";
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closed before the check because buffered bytes may only be written here; a failure in open,
    // write or close leaves the stream in a failed state.
    file.close();
    if (!file) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool OffscreenRenderer::render_to_png(const FrameOutput& frame, const std::string& path, std::string* error) {
    // A failed render short-circuits, so no file is written or truncated for it.
    return render(frame, error) && save_png(path, error);
}

bool render_to_png(const FrameOutput& frame, const ContentLibrary& content, const std::string& path,
                   std::string* error) {
    OffscreenRenderer offscreen(content);
    return offscreen.render_to_png(frame, path, error);
}

}  // namespace deguchi::desktop
