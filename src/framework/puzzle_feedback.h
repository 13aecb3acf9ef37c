#pragma once
// How a tapped part of a puzzle answers the finger: a press pulse (it swells or
// shrinks and comes back), a press flash (it blinks out and fades back), or a nudge (it
// moves to a pressed place and back). Also the "at once" changes that clear sequences
// and the scene-start restore make.

#include "platform/easing.h"
#include "platform/math_types.h"
#include "platform/object.h"

namespace deguchi {

class TweenManager;

struct TapFeedback {
    enum class Kind { None, Pulse, Flash, Nudge };
    Kind kind = Kind::None;
    float first = 0;   // seconds out to the pressed state
    float second = 0;  // seconds back
    Vec2 scale{1, 1};  // pulse: the pressed scale, x and y
    bool snap_out = false;  // flash: alpha drops to 0 at once and stays there for `first`
    Vec3 pressed, rest;     // nudge: local positions
    Ease ease = Ease::InOutQuart;
    bool eased = true;  // false: the tweening facility's default curve

    static TapFeedback none() { return {}; }
    // Scale x and y to `factor` over `out`, back to 1 over `back`, quartic ease-in-out.
    static TapFeedback pulse(float factor, float out, float back);
    // A pulse with its own pressed shape and curve (a flip squashes x only).
    static TapFeedback pulse(Vec2 pressed_scale, float out, float back, Ease curve);
    // Alpha to 0 over `out`, back to 1 over `back`.
    static TapFeedback flash(float out, float back);
    // Alpha to 0 at once, held there for `hold`, back to 1 over `back`.
    static TapFeedback blink(float hold, float back);
    // Move to `pressed` over `out` and back to `rest` over `back`.
    static TapFeedback nudge(Vec3 pressed, Vec3 rest, float out, float back, Ease curve);
};

void play_tap_feedback(TweenManager& tweens, Object& part, const TapFeedback& feedback);

// Changes "at once": running tweens of the object stop first, so a pulse or move still
// under way cannot drag the value back afterwards.
void set_alpha_now(TweenManager& tweens, Object& object, float alpha);
void set_position_now(TweenManager& tweens, Object& object, Vec3 local_position);
// The image's alpha, or the text's when it has no image; 1 when it has neither.
float alpha_of(Object& object);

// Something just shown comes forward instead of popping up: it starts a little smaller
// and transparent and grows to its own scale and alpha over `seconds` (a drawer sliding
// out, a door swinging towards the viewer).
void come_forward(TweenManager& tweens, Object& object, float seconds, float from_scale = 0.94f);

}  // namespace deguchi
