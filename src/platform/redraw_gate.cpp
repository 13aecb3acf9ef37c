#include "platform/redraw_gate.h"

#include <utility>

namespace deguchi {

bool RedrawGate::needs_drawing(const FrameOutput& frame, bool picture_lost) const {
    return picture_lost || frame.scene_changed || !anything_shown_ || frame.draw_list != shown_;
}

void RedrawGate::drawn(std::vector<DrawItem> draw_list) {
    shown_ = std::move(draw_list);
    anything_shown_ = true;
}

}  // namespace deguchi
