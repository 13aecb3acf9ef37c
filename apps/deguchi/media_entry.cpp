// The media module's entry point: what the program asks of the media libraries.

#include "desktop/offscreen.h"
#include "desktop/picture_folder.h"
#include "desktop_loop.h"
#include "media_module.h"

namespace deguchi::app {
namespace {

// Both drawing calls go through the one offscreen_ renderer, so a change passed to forget_sprite
// reaches screenshots and painted pictures alike.
class OffscreenPictures : public PictureMaker {
public:
    OffscreenPictures(const ContentLibrary& content, const std::filesystem::path& album)
        : offscreen_(content, options_for(album)) {}

    bool screenshot(const FrameOutput& frame, const std::string& path, std::string* error) override {
        return offscreen_.render_to_png(frame, path, error);
    }
    bool paint(const std::vector<DrawItem>& draw_list, std::vector<unsigned char>& png, std::string* error) override {
        return desktop::paint_with(offscreen_)(draw_list, png, error);
    }
    void forget_sprite(const std::string& sprite) override { offscreen_.renderer().forget_sprite(sprite); }

private:
    // Static because the constructor calls it while offscreen_ is still to be built.
    static desktop::RendererOptions options_for(const std::filesystem::path& album) {
        desktop::RendererOptions options = desktop::offscreen_renderer_options();
        options.kept_pictures_folder = album;
        return options;
    }
    desktop::OffscreenRenderer offscreen_;
};

std::unique_ptr<PictureMaker> make_picture_maker(const ContentLibrary& content, const std::filesystem::path& album) {
    return std::make_unique<OffscreenPictures>(content, album);
}

// Matched to MediaModule's fields by position, so the order here must follow the struct.
const MediaModule kModule{run_desktop, make_picture_maker};

}  // namespace
}  // namespace deguchi::app

// C linkage keeps the symbol unmangled, so dlsym finds it under kMediaModuleEntry; the two names
// must change together. Default visibility exports it even from a build that hides symbols.
extern "C" __attribute__((visibility("default"))) const deguchi::app::MediaModule* deguchi_media_module() {
    return &deguchi::app::kModule;
}
