/*
 * Turns a TapFeedback description into tweens and makes the immediate changes to alpha and
 * position. The factory functions fill in a TapFeedback, and play_tap_feedback builds from it one
 * sequence that goes out to the pressed state and back. The immediate setters first kill the
 * tweens of the object and then write the value.
 */
#include "framework/puzzle_feedback.h"

#include <utility>

#include "platform/tween.h"

namespace deguchi {

TapFeedback TapFeedback::pulse(float factor, float out, float back) {
    return pulse(Vec2{factor, factor}, out, back, Ease::InOutQuart);
}

TapFeedback TapFeedback::pulse(Vec2 pressed_scale, float out, float back, Ease curve) {
    TapFeedback f;
    f.kind = Kind::Pulse;
    f.scale = pressed_scale;
    f.first = out;
    f.second = back;
    f.ease = curve;
    return f;
}

TapFeedback TapFeedback::flash(float out, float back) {
    TapFeedback f;
    f.kind = Kind::Flash;
    f.first = out;
    f.second = back;
    f.eased = false;
    return f;
}

TapFeedback TapFeedback::blink(float hold, float back) {
    // Reuses flash, whose first duration becomes the hold time once snap_out is set.
    TapFeedback f = flash(hold, back);
    f.snap_out = true;
    return f;
}

TapFeedback TapFeedback::nudge(Vec3 pressed, Vec3 rest, float out, float back, Ease curve) {
    TapFeedback f;
    f.kind = Kind::Nudge;
    f.pressed = pressed;
    f.rest = rest;
    f.first = out;
    f.second = back;
    f.ease = curve;
    return f;
}

namespace {

Tween shaped(Tween tween, const TapFeedback& f) {
    if (f.eased) tween.set_ease(f.ease);
    return tween;
}

}  // namespace

void play_tap_feedback(TweenManager& tweens, Object& part, const TapFeedback& f) {
    const ObjectHandle h = part.handle();
    Sequence seq;
    switch (f.kind) {
        case TapFeedback::Kind::None: return;
        case TapFeedback::Kind::Pulse: {
            // Only x and y pulse; z is read here and written into both tweens so that it stays as
            // it was. The way back ends at 1, so this suits parts whose resting x and y scale is
            // 1.
            const float z = part.local_scale().z;
            seq.append(shaped(Tween::scale(h, {f.scale.x, f.scale.y, z}, f.first), f))
                .append(shaped(Tween::scale(h, {1, 1, z}, f.second), f));
            break;
        }
        case TapFeedback::Kind::Flash:
            if (f.snap_out) {
                // A zero-length tween blanks the part and the interval holds it there, so
                // blink(0.1, 0.2) lasts 0.3 seconds in all.
                seq.append(Tween::alpha(h, 0, 0)).append_interval(f.first);
            } else {
                seq.append(shaped(Tween::alpha(h, 0, f.first), f));
            }
            seq.append(shaped(Tween::alpha(h, 1, f.second), f));
            break;
        case TapFeedback::Kind::Nudge:
            seq.append(shaped(Tween::move(h, f.pressed, f.first), f)).append(shaped(Tween::move(h, f.rest, f.second), f));
            break;
    }
    tweens.play(std::move(seq));
}

float alpha_of(Object& object) {
    if (ImageComponent* image = object.image()) return image->color.a;
    if (TextComponent* text = object.text()) return text->color.a;
    return 1;
}

void come_forward(TweenManager& tweens, Object& object, float seconds, float from_scale) {
    // Alpha and scale are read before they are overwritten because they are the values to grow
    // back to. A scale of 1 with from_scale 0.94 grows from 0.94 to 1.
    const float alpha = alpha_of(object);
    const Vec3 scale = object.local_scale();
    // This also kills the object's tweens, so it has to come before the two plays below.
    set_alpha_now(tweens, object, 0);
    object.local_scale() = {scale.x * from_scale, scale.y * from_scale, scale.z};
    tweens.play(Tween::scale(object.handle(), scale, seconds).set_ease(Ease::OutCubic));
    if (object.image() || object.text()) tweens.play(Tween::alpha(object.handle(), alpha, seconds).set_ease(Ease::OutCubic));
}

void set_alpha_now(TweenManager& tweens, Object& object, float alpha) {
    tweens.kill_target(object.handle());
    if (ImageComponent* image = object.image()) image->color.a = alpha;
    else if (TextComponent* text = object.text()) text->color.a = alpha;
}

void set_position_now(TweenManager& tweens, Object& object, Vec3 local_position) {
    tweens.kill_target(object.handle());
    object.local_position() = local_position;
}

}  // namespace deguchi
