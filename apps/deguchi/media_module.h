#pragma once
// The parts of the program that need the media libraries (SDL, cairo, librsvg, pango and
// the hundred shared libraries they bring) are a module of their own, deguchi_media.so
// beside the program, loaded the first time a window opens or a picture is drawn: a
// headless run that draws nothing starts without them.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "options.h"
#include "platform/frame_output.h"

namespace deguchi {
class ContentLibrary;
}

namespace deguchi::app {

// Pictures drawn off screen for a headless run, with caches kept between them.
class PictureMaker {
public:
    virtual ~PictureMaker() = default;
    virtual bool screenshot(const FrameOutput& frame, const std::string& path, std::string* error) = 0;
    // The picture of a draw list over the whole design area, as the bytes of a PNG file.
    virtual bool paint(const std::vector<DrawItem>& draw_list, std::vector<unsigned char>& png, std::string* error) = 0;
    // A sprite whose picture has changed on disk is read anew.
    virtual void forget_sprite(const std::string& sprite) = 0;
};

struct MediaModule {
    // Opens the window and plays the game until the window closes; the exit code.
    int (*run_desktop)(const Options& options);
    // Kept pictures of views are read from `album`. `content` must outlive the maker.
    std::unique_ptr<PictureMaker> (*make_picture_maker)(const ContentLibrary& content,
                                                        const std::filesystem::path& album);
};

// The module's entry point, looked up by this name.
inline constexpr const char* kMediaModuleEntry = "deguchi_media_module";
using MediaModuleEntry = const MediaModule* (*)();

// Loads the module once and gives its functions; null with *error when it cannot.
const MediaModule* media_module(std::string* error);

// run_desktop through the module.
int run_window(const Options& options);

}  // namespace deguchi::app
