#pragma once
// The automation harness: runs a launch of the game with no window on a virtual clock
// of 1/60 s frames and follows a script, one command a line. It taps only what a
// player could tap (except `call`, which developers use to reach a state quickly).

#include <functional>
#include <iosfwd>
#include <string>

#include "platform/content.h"
#include "platform/frame_output.h"
#include "shell/launch.h"

namespace deguchi {

struct HarnessOptions {
    LaunchOptions launch;
    // Renders a frame to a PNG file; supplied by a front end that can draw.
    std::function<bool(const FrameOutput&, const ContentLibrary&, const std::string& path, std::string* error)>
        screenshot;
};

// Runs `script` (named `script_name` in messages). Reports go to `out`.
// Returns 0 when every command succeeded, 1 on the first failure.
int run_script(std::istream& script, const std::string& script_name, const HarnessOptions& options, std::ostream& out);

}  // namespace deguchi
