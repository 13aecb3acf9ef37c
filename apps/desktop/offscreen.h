#pragma once
// Screenshots without a display: the same Renderer drawing into a 720x1280 software
// surface, written out as PNG. SDL's video subsystem is never started.

#include <memory>
#include <string>
#include <vector>

#include "desktop/renderer.h"

struct SDL_Surface;

namespace deguchi::desktop {

// An off-screen renderer keeps less than a window's: a harness run takes hundreds of
// screenshots of many views, and what it evicts comes back from the disk cache.
RendererOptions offscreen_renderer_options();

class OffscreenRenderer {
public:
    // Keeps its caches across frames (within the budgets of `options`), so a harness
    // taking many screenshots pays for most rasters and texts once. `content` must
    // outlive it.
    explicit OffscreenRenderer(const ContentLibrary& content, RendererOptions options = offscreen_renderer_options(),
                               int width = static_cast<int>(kDesignWidth), int height = static_cast<int>(kDesignHeight));
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False with *error when the surface couldn't be made.
    bool ready(std::string* error = nullptr) const;
    // Draws the frame into the surface. False when not ready, or when the frame has
    // text and no font could be found (*error says which).
    bool render(const FrameOutput& frame, std::string* error = nullptr);
    bool save_png(const std::string& path, std::string* error = nullptr) const;
    bool render_to_png(const FrameOutput& frame, const std::string& path, std::string* error = nullptr);
    // The last render as the bytes of a PNG file.
    bool encode_png(std::vector<unsigned char>& png, std::string* error = nullptr) const;

    // The pixels of the last render (ARGB8888), for tests and the harness.
    SDL_Surface* surface() const { return surface_; }
    Renderer& renderer() { return *renderer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* software_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string setup_error_;
};

// One screenshot with a throwaway renderer (the disk cache still helps).
bool render_to_png(const FrameOutput& frame, const ContentLibrary& content, const std::string& path,
                   std::string* error);

}  // namespace deguchi::desktop
