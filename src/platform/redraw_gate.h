#pragma once
// Whether a front end draws the frame it was handed, and how long it sleeps after it. A still view (nothing moving, no
// step of a sequence, no video, no input) is drawn once and then left on screen, so the
// front end can sleep until input or the next timer; whatever changes what the frame
// shows, a new scene, or a window that lost its picture draws again.

#include <vector>

#include "platform/frame_output.h"

namespace deguchi {

class RedrawGate {
public:
    // `picture_lost`: the window was shown, uncovered or resized since the last draw.
    bool needs_drawing(const FrameOutput& frame, bool picture_lost) const;
    // The frame's picture is now on screen.
    void drawn(std::vector<DrawItem> draw_list);

private:
    std::vector<DrawItem> shown_;
    bool anything_shown_ = false;
};

// How long a front end sleeps after a frame before it runs the next. After a drawn frame
// it does not sleep (presenting waits for the display); after one the engine says the
// next frame has work for, a display frame. While the view stays still it sleeps until
// the engine's next due time, but no longer than a bound that grows in steps from two
// display frames up to kLongestWait: an update hook that watches something the engine
// cannot see still gets a frame now and then.
class IdleWait {
public:
    static constexpr double kDisplayFrame = 1.0 / 60;
    static constexpr double kLongestWait = 0.25;

    // `drawn`: the frame changed the picture. `engine_due`: Engine::seconds_until_due().
    // Seconds to sleep (input cuts a sleep short).
    double after_frame(bool drawn, double engine_due);

private:
    int still_frames_ = 0;
};

}  // namespace deguchi
