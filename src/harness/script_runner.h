#pragma once
// The automation harness: runs a launch of the game with no window on a virtual clock
// of 1/60 s frames and follows a script, one command a line. It taps only what a
// player could tap (except `call`, which developers use to reach a state quickly).

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/content.h"
#include "platform/frame_output.h"
#include "platform/picture_keeper.h"
#include "shell/launch.h"

namespace deguchi {

struct HarnessOptions {
    LaunchOptions launch;
    // Renders a frame to a PNG file; supplied by a front end that can draw.
    std::function<bool(const FrameOutput&, const ContentLibrary&, const std::string& path, std::string* error)>
        screenshot;
    // Where each launch keeps the pictures of views, given that launch's content before
    // it starts; a relaunch gets the same pictures back. Empty: no camera.
    std::function<std::shared_ptr<PictureKeeper>(const ContentLibrary&)> picture_keeper;
};

// Runs `script` (named `script_name` in messages). Reports go to `out`.
// Returns 0 when every command succeeded, 1 on the first failure.
int run_script(std::istream& script, const std::string& script_name, const HarnessOptions& options, std::ostream& out);

}  // namespace deguchi
