#include "headless.h"

#include <fstream>
#include <iostream>

#include "desktop/offscreen.h"
#include "desktop/picture_folder.h"
#include "harness/script_runner.h"

namespace deguchi::app {

int run_headless(const Options& options) {
    HarnessOptions harness;
    harness.launch.data_dir = options.data_dir;
    if (!options.start_scene.empty()) harness.launch.start_scene = options.start_scene;
    harness.launch.seed = options.seed;
    harness.launch.ads_mode = options.ads_mode;

    const std::filesystem::path album =
        desktop::picture_folder_in(options.data_dir.empty() ? default_data_dir() : std::filesystem::path(options.data_dir));
    // One off-screen renderer for the whole run, so its caches serve every screenshot and
    // every picture the album keeps.
    std::unique_ptr<desktop::OffscreenRenderer> offscreen;
    const ContentLibrary* offscreen_content = nullptr;
    auto offscreen_for = [&](const ContentLibrary& content) -> desktop::OffscreenRenderer& {
        if (!offscreen || offscreen_content != &content) {
            desktop::RendererOptions renderer_options = desktop::offscreen_renderer_options();
            renderer_options.kept_pictures_folder = album;
            offscreen = std::make_unique<desktop::OffscreenRenderer>(content, std::move(renderer_options));
            offscreen_content = &content;
        }
        return *offscreen;
    };
    harness.screenshot = [&](const FrameOutput& frame, const ContentLibrary& content, const std::string& path,
                             std::string* error) { return offscreen_for(content).render_to_png(frame, path, error); };
    // A launch of the run (a relaunch too) finds the pictures of the one before.
    harness.picture_keeper = [&](const ContentLibrary& content) {
        offscreen.reset();  // it drew with the content of the launch that has ended
        auto folder = std::make_shared<desktop::PictureFolder>(
            album, [&offscreen_for, &content](const std::vector<DrawItem>& draw_list, std::vector<unsigned char>& png,
                                              std::string* error) {
                return desktop::paint_with(offscreen_for(content))(draw_list, png, error);
            });
        folder->changed = [&offscreen](const std::string& name) {
            if (offscreen) offscreen->renderer().forget_sprite(kept_picture_sprite(name));
        };
        return folder;
    };

    if (options.script == "-") return run_script(std::cin, "(standard input)", harness, std::cout);
    std::ifstream file(options.script);
    if (!file) {
        std::cerr << "deguchi: cannot read the script " << options.script << "\n";
        return 2;
    }
    const int result = run_script(file, options.script, harness, std::cout);
    // The relaunch inside a run makes a new content library; drop the renderer before it goes.
    offscreen.reset();
    return result;
}

}  // namespace deguchi::app
