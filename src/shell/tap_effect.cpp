#include "shell/tap_effect.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace deguchi {

void TapEffect::update(float /*dt*/) {
    const auto pointer = engine().pointer_down_this_frame();
    if (!pointer) return;
    Object* original = tapEffect.get();
    if (!original) {
        if (!reported_missing_) log::warning("TapEffect on " + object().path() + ": the effect template is missing");
        reported_missing_ = true;
        return;
    }
    // The camera maps design space onto the world one to one, so the pointer's design
    // coordinates are already the world point; the copy sits at the top of the scene.
    Object& burst = scene().instantiate(*original, nullptr);
    burst.set_active(true);
    burst.transform.local_position = {pointer->x, pointer->y, 0};
    burst.transform.local_rotation = {};
    Animate(burst);
    scene().destroy_after(burst.handle(), deleteTime);
}

// The template is drawn as the burst at its widest; the copy grows into it from the
// touch point and fades out over its lifetime, as a particle burst would.
void TapEffect::Animate(Object& burst) {
    const float life = deleteTime > 0 ? deleteTime : 0.0f;
    const Vec3 full_scale = burst.transform.local_scale;
    burst.transform.local_scale = full_scale * 0.4f;
    tweens().play(Tween::scale(burst.handle(), full_scale, life * 0.5f).set_ease(Ease::OutCubic));
    tweens().play(Tween::alpha(burst.handle(), 0, life).set_ease(Ease::InQuad));
    for (ObjectHandle h : burst.children()) {
        Object* spark = scene().get(h);
        if (!spark) continue;
        const Vec3 spread = spark->transform.local_position;
        spark->transform.local_position = {};
        tweens().play(Tween::move(h, spread, life * 0.7f).set_ease(Ease::OutCubic));
        tweens().play(Tween::alpha(h, 0, life).set_ease(Ease::InQuad));
    }
}

}  // namespace deguchi
