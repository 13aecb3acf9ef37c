/*
 * Slides two black bars in from above and below, hides the HUD parts while they are up, and undoes
 * both afterwards. MovieSceneController only hands the coroutine to start_sequence, so a caller
 * carries on with its own timing while the cut-in plays.
 */
#include "remote_room/movie_man.h"

#include "platform/tween.h"

namespace deguchi {

namespace {

constexpr float kBarSlideSeconds = 1.0f;
constexpr Vec3 kUpperBarIn{0, 449, 0}, kLowerBarIn{0, -446, 0};
constexpr Vec3 kUpperBarOut{0, 589, 0}, kLowerBarOut{0, -589, 0};

}  // namespace

void MovieMan::MovieSceneController(float MovieStartTime_tmp, float MovieWaitTime_tmp) {
    start_sequence(MovieSceneController_sub(MovieStartTime_tmp, MovieWaitTime_tmp), "MovieSceneController");
}

Task MovieMan::MovieSceneController_sub(float MovieStartTime_tmp, float MovieWaitTime_tmp) {
    co_await wait_seconds(MovieStartTime_tmp);
    Black_Upper->set_active(true);
    Black_Lower->set_active(true);
    show_hud(false);
    tweens().play(Tween::move(Black_Upper->handle(), kUpperBarIn, kBarSlideSeconds));
    tweens().play(Tween::move(Black_Lower->handle(), kLowerBarIn, kBarSlideSeconds));
    // Once fully in, the bars stay for the caller's wait.
    co_await wait_seconds(kBarSlideSeconds + MovieWaitTime_tmp);
    tweens().play(Tween::move(Black_Upper->handle(), kUpperBarOut, kBarSlideSeconds));
    tweens().play(Tween::move(Black_Lower->handle(), kLowerBarOut, kBarSlideSeconds));
    // The slide out has to finish before the bars go inactive, or they would vanish halfway. With
    // a start of 1 and a wait of 3, the bars set off at 1 s, stand still from 2 s to 5 s, and are
    // gone with the HUD back at 6 s.
    co_await wait_seconds(kBarSlideSeconds);
    Black_Upper->set_active(false);
    Black_Lower->set_active(false);
    show_hud(true);
}

void MovieMan::show_hud(bool shown) {
    for (const ObjectRef* part : {&ExitButton, &HudFrame, &HudTextTitle1, &HudTextTitle2, &HudText1, &HudText2,
                                  &HudText3, &HudText4, &AroowBack})
        (*part)->set_active(shown);
}

}  // namespace deguchi
