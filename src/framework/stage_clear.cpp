/*
 * Plays the clear screen as a coroutine of timed fades and arrow pulses, and separately takes the
 * player on to the next scene. The coroutine takes `parts` by value so that its frame keeps the
 * references across the waits, while `owner` is only borrowed and must outlive the task.
 */
#include "framework/stage_clear.h"

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "shell/ads_manager.h"

namespace deguchi {

namespace {

constexpr int kClearArrowPulses = 21;

}  // namespace

Task reveal_clear_screen(Controller& owner, ClearScreenParts parts) {
    TweenManager& tweens = owner.tweens();
    const auto fade_in = [&tweens](const ObjectRef& part, float alpha, float seconds) {
        if (Object* o = part.get()) tweens.play(Tween::alpha(o->handle(), alpha, seconds));
    };
    if (Object* parent = parts.GameClear_Parent.get()) parent->set_active(true);
    fade_in(parts.GameClear, 1, 2.0f);
    fade_in(parts.GameClear_GameImage, 0.6f, 2.0f);
    for (const ObjectRef* shown : {&parts.GameClear_Congrat, &parts.GameClear_msg, &parts.GameClear_Home, &parts.Home1})
        fade_in(*shown, 1, 2.0f);
    co_await wait_seconds(1.0);

    fade_in(parts.GameClear_Arrow, 1, 1.0f);
    for (const ObjectRef& label : parts.arrow_labels) fade_in(label, 1, 2.0f);
    co_await wait_seconds(1.0);

    // The next-stage button beckons for a while, then the screen waits for a tap.
    co_await wait_seconds(1.0);
    for (int pulse = 0; pulse < kClearArrowPulses; ++pulse) {
        // Waiting at the top keeps the one-second rhythm even when a missing arrow skips the pass.
        // The first pulse comes 3 seconds in, the last at 23.
        if (pulse > 0) co_await wait_seconds(1.0);
        Object* arrow = parts.GameClear_Arrow.get();
        if (!arrow) continue;
        Sequence beat;
        // Growing and shrinking take 0.6 seconds together, so a beat ends before the next one
        // starts.
        beat.append(Tween::scale(arrow->handle(), {1.2f, 1.2f, 0}, 0.3f).set_ease(Ease::OutQuad))
            .append(Tween::scale(arrow->handle(), {1, 1, 0}, 0.3f).set_ease(Ease::OutQuad));
        tweens.play(std::move(beat));
    }
}

void leave_through_interstitial(Controller& owner, const std::string& mode, const std::string& scene) {
    GoogleAds_Manager::OnSet_Interstitial_Mode = mode;
    if (auto* ads = owner.find_controller<GoogleAds_Manager>("GoogleAdsense")) {
        ads->ShowInterstitialAd();
        return;
    }
    // No advertisement will use the mode now, so it is not left behind in the shared static.
    GoogleAds_Manager::OnSet_Interstitial_Mode.clear();
    owner.engine().load_scene(scene);
}

}  // namespace deguchi
