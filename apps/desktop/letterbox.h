#pragma once
// How the 720x1280 design space (origin at the centre, y up) sits in an output of
// any size: scaled uniformly to fit, centred, with black bars on the two sides
// that are left over.

#include <optional>

#include "platform/math_types.h"

namespace deguchi::desktop {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Letterbox {
public:
    Letterbox() = default;
    // output_w x output_h is in whatever unit the caller works in: drawable pixels
    // for drawing, window coordinates for mouse and touch input.
    static Letterbox fit(int output_w, int output_h);

    float scale() const { return scale_; }
    float offset_x() const { return offset_x_; }
    float offset_y() const { return offset_y_; }

    Vec2 to_output(Vec2 design) const;
    // A point of the output (e.g. the centre of the pixel a click landed on); nullopt
    // when it falls in a bar, outside the design area.
    std::optional<Vec2> to_design(Vec2 output) const;
    // The design area in whole output pixels (for clipping what overhangs it).
    PixelRect viewport() const;

private:
    int output_w_ = 0, output_h_ = 0;
    float scale_ = 0, offset_x_ = 0, offset_y_ = 0;
};

}  // namespace deguchi::desktop
