/*
 * Loads the shared module on first use and hands out its table of functions. The outcome, success
 * or failure, is kept for later calls, and run_window turns a failure into a message and exit code
 * 1.
 */
#include "media_module.h"

#include <dlfcn.h>

#include <iostream>
#include <system_error>

namespace deguchi::app {
namespace {

std::filesystem::path module_path() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    // If the link cannot be read, the module is looked for in the working directory.
    return (failed ? std::filesystem::path(".") : program.parent_path()) / "deguchi_media.so";
}

}  // namespace

const MediaModule* media_module(std::string* error) {
    static const MediaModule* loaded = nullptr;
    static std::string load_error;
    // A non-empty load_error marks a failed attempt, so loading is not tried again.
    if (!loaded && load_error.empty()) {
        const std::filesystem::path path = module_path();
        // Never unloaded: what it made may live until the program ends.
        if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            if (auto entry = reinterpret_cast<MediaModuleEntry>(dlsym(handle, kMediaModuleEntry))) loaded = entry();
            if (!loaded) load_error = path.string() + " has no " + kMediaModuleEntry;
        } else {
            // dlerror clears its message when read, so it is called once and the result kept.
            const char* why = dlerror();
            load_error = "cannot load " + path.string() + ": " + (why ? why : "unknown error");
        }
    }
    if (!loaded && error) *error = load_error;
    return loaded;
}

int run_window(const Options& options) {
    std::string error;
    const MediaModule* media = media_module(&error);
    if (!media) {
        std::cerr << "deguchi: " << error << "\n";
        return 1;
    }
    return media->run_desktop(options);
}

}  // namespace deguchi::app
