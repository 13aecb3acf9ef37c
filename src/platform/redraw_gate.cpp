/*
 * Compares a frame with the last picture shown to decide on drawing, and stretches the sleep while
 * the view stays still.
 */
#include "platform/redraw_gate.h"

#include <algorithm>
#include <utility>

namespace deguchi {

bool RedrawGate::needs_drawing(const FrameOutput& frame, bool picture_lost) const {
    return picture_lost || frame.scene_changed || !anything_shown_ || frame.draw_list != shown_;
}

void RedrawGate::drawn(std::vector<DrawItem> draw_list) {
    shown_ = std::move(draw_list);
    anything_shown_ = true;
}

double IdleWait::after_frame(bool drawn, double engine_due) {
    if (drawn || !(engine_due > 0)) {
        still_frames_ = 0;
        return drawn ? 0.0 : kDisplayFrame;
    }
    still_frames_ = std::min(still_frames_ + 1, 16);
    // Successive bounds are 2/60, 4/60, 8/60 and then 0.25, because 16/60 is above kLongestWait.
    const double bound = std::min(kLongestWait, kDisplayFrame * (1 << still_frames_));
    return std::min(bound, engine_due);
}

}  // namespace deguchi
