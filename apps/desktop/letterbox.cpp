/*
 * Finds in fit one uniform scale and the offsets that centre the design area, then converts points
 * both ways with them and gives the area's whole-pixel rectangle. An empty output gives scale 0,
 * for which to_design has no answer.
 */
#include "desktop/letterbox.h"

#include <algorithm>
#include <cmath>

namespace deguchi::desktop {

Letterbox Letterbox::fit(int output_w, int output_h) {
    Letterbox box;
    box.output_w_ = std::max(output_w, 0);
    box.output_h_ = std::max(output_h, 0);
    // The tighter side decides: 1440x1280 gives min(2, 1) = 1, leaving offset_x_ = 360 and
    // offset_y_ = 0.
    box.scale_ = std::min(box.output_w_ / kDesignWidth, box.output_h_ / kDesignHeight);
    box.offset_x_ = (box.output_w_ - kDesignWidth * box.scale_) * 0.5f;
    box.offset_y_ = (box.output_h_ - kDesignHeight * box.scale_) * 0.5f;
    return box;
}

Vec2 Letterbox::to_output(Vec2 design) const {
    return {offset_x_ + (design.x + kDesignWidth * 0.5f) * scale_,
            offset_y_ + (kDesignHeight * 0.5f - design.y) * scale_};
}

std::optional<Vec2> Letterbox::to_design(Vec2 output) const {
    if (scale_ <= 0) return std::nullopt;
    const Vec2 design{(output.x - offset_x_) / scale_ - kDesignWidth * 0.5f,
                      kDesignHeight * 0.5f - (output.y - offset_y_) / scale_};
    if (std::fabs(design.x) > kDesignWidth * 0.5f || std::fabs(design.y) > kDesignHeight * 0.5f) return std::nullopt;
    return design;
}

PixelRect Letterbox::viewport() const {
    const int x0 = static_cast<int>(std::lround(offset_x_));
    const int y0 = static_cast<int>(std::lround(offset_y_));
    // The far edges are rounded rather than the size, so they land on the pixel nearest their true
    // place.
    const int x1 = static_cast<int>(std::lround(offset_x_ + kDesignWidth * scale_));
    const int y1 = static_cast<int>(std::lround(offset_y_ + kDesignHeight * scale_));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace deguchi::desktop
