#include "headless.h"

#include <fstream>
#include <iostream>

#include "desktop/offscreen.h"
#include "harness/script_runner.h"

namespace deguchi::app {

int run_headless(const Options& options) {
    HarnessOptions harness;
    harness.launch.data_dir = options.data_dir;
    if (!options.start_scene.empty()) harness.launch.start_scene = options.start_scene;
    harness.launch.seed = options.seed;
    harness.launch.ads_mode = options.ads_mode;

    // One off-screen renderer for the whole run, so its caches serve every screenshot.
    std::unique_ptr<desktop::OffscreenRenderer> offscreen;
    const ContentLibrary* offscreen_content = nullptr;
    harness.screenshot = [&](const FrameOutput& frame, const ContentLibrary& content, const std::string& path,
                             std::string* error) {
        if (!offscreen || offscreen_content != &content) {
            offscreen = std::make_unique<desktop::OffscreenRenderer>(content);
            offscreen_content = &content;
        }
        return offscreen->render_to_png(frame, path, error);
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
