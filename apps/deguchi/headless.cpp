#include "headless.h"

#include <fstream>
#include <iostream>

#include "desktop/picture_folder.h"
#include "harness/script_runner.h"
#include "media_module.h"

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
    // every picture the album keeps. It is made (and the media libraries are loaded) at the
    // first picture: a run that draws none starts without them.
    std::unique_ptr<PictureMaker> pictures;
    const ContentLibrary* pictures_content = nullptr;
    auto pictures_for = [&](const ContentLibrary& content, std::string* error) -> PictureMaker* {
        if (!pictures || pictures_content != &content) {
            const MediaModule* media = media_module(error);
            if (!media) return nullptr;
            pictures = media->make_picture_maker(content, album);
            pictures_content = &content;
        }
        return pictures.get();
    };
    harness.screenshot = [&](const FrameOutput& frame, const ContentLibrary& content, const std::string& path,
                             std::string* error) {
        PictureMaker* maker = pictures_for(content, error);
        return maker && maker->screenshot(frame, path, error);
    };
    // A launch of the run (a relaunch too) finds the pictures of the one before.
    harness.picture_keeper = [&](const ContentLibrary& content) {
        pictures.reset();  // it drew with the content of the launch that has ended
        auto folder = std::make_shared<desktop::PictureFolder>(
            album, [&pictures_for, &content](const std::vector<DrawItem>& draw_list, std::vector<unsigned char>& png,
                                             std::string* error) {
                PictureMaker* maker = pictures_for(content, error);
                return maker && maker->paint(draw_list, png, error);
            });
        folder->changed = [&pictures](const std::string& name) {
            if (pictures) pictures->forget_sprite(kept_picture_sprite(name));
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
    pictures.reset();
    return result;
}

}  // namespace deguchi::app
