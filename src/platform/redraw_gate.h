#pragma once
// Whether a front end draws the frame it was handed. A still view (nothing moving, no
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

}  // namespace deguchi
