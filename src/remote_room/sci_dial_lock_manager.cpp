/*
 * Runs a lock worked by two arrow buttons. start() loads the answer and the saved solved flag;
 * after that each accepted press swings the pointer, pushes a digit into a rolling buffer and
 * compares the buffer's text with the answer. A match raises the flag, stores it and hands over to
 * PanelDialClear(), a timed coroutine that covers the buttons, plays the reveal and finally starts
 * the tank panel's movie.
 */
#include "remote_room/sci_dial_lock_manager.h"

#include "framework/puzzle_feedback.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "remote_room/panel_changer_remote.h"
#include "remote_room/remote_room_common.h"

namespace deguchi {

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr float kDialSwing = 60;

}  // namespace

void SciDialLockManager::start() {
    // The alphabet "01" given to the check matches the digits the two buttons push. Without an
    // answer answer_ holds no value, and no run of presses opens the lock.
    answer_ = remote_room::read_answer(*this, "SciDialLock", [this](const std::string& a) {
        return presses_.check_answer(a, "01");
    });
    EventClearFlg_SciDialLock = store().get_int(remote_room::kSciDialLockKey, 0);
    if (EventClearFlg_SciDialLock == 1) {
        ArrowDial_Left->set_active(false);
        ArrowDial_Right->set_active(false);
    }
}

void SciDialLockManager::OnClickArrowDial(int ButtonNum) {
    // The flag is raised before the clear sequence starts, so presses made while it plays stop
    // here.
    if (EventClearFlg_SciDialLock == 1) return;
    if (ButtonNum != kLeft && ButtonNum != kRight) return;
    remote_room::play_effect(*this, "AudioEffect_PanelLebber");
    Object& button = ButtonNum == kRight ? *ArrowDial_Right : *ArrowDial_Left;
    play_tap_feedback(tweens(), button, TapFeedback::pulse({0.8f, 0.8f}, 0.1f, 0.1f, kDefaultEase));
    const ObjectHandle dial = ImageArrowDial->handle();
    Sequence swing;
    // The right button turns the pointer to -60 degrees, the left one to +60; both then return it
    // to 0, 0.5 seconds in all.
    swing.append(Tween::rotate(dial, {0, 0, ButtonNum == kRight ? -kDialSwing : kDialSwing}, 0.2f).set_ease(Ease::OutCubic))
        .append(Tween::rotate(dial, {0, 0, 0}, 0.3f).set_ease(Ease::OutExpo));
    tweens().play(std::move(swing));

    presses_.push(std::to_string(ButtonNum));
    log::info("Ans_String: " + presses_.text());
    if (answer_ && presses_.text() == *answer_) {
        log::info("Clear!!");
        EventClearFlg_SciDialLock = 1;
        store().set_int(remote_room::kSciDialLockKey, 1);
        start_sequence(PanelDialClear(), "PanelDialClear");
    }
}

Task SciDialLockManager::PanelDialClear() {
    AllButtonCover->set_active(true);
    ArrowDial_Left->set_active(false);
    ArrowDial_Right->set_active(false);
    co_await wait_seconds(0.5);
    remote_room::start_cut_in(*this, 0, 15);
    co_await wait_seconds(1.0);
    remote_room::play_effect(*this, "AudioEffect_PanelLebber");
    co_await wait_seconds(0.5);

    remote_room::play_effect(*this, "AudioEffect_Reel");
    const ObjectHandle dial = ImageArrowDial->handle();
    const float z = ImageArrowDial->local_scale().z;
    Sequence reel;
    reel.append(Tween::scale(dial, {0.9f, 0.9f, z}, 0.2f).set_ease(Ease::OutCubic))
        .append(Tween::rotate(dial, {0, 0, 360}, 2.0f, RotateMode::Beyond360).set_ease(Ease::Linear))
        .append(Tween::scale(dial, {1, 1, z}, 0.2f).set_ease(Ease::OutCubic));
    tweens().play(std::move(reel));
    // The reel lasts 0.2 + 2.0 + 0.2 = 2.4 seconds, so the next sound comes 0.4 seconds before it
    // ends.
    co_await wait_seconds(2.0);

    remote_room::play_effect(*this, "AudioEffect_PanelLebber");
    co_await wait_seconds(1.0);
    tweens().play(Tween::alpha(FadeImage->handle(), 1, 0.5f));
    // As long as the fade itself, so the heartbeat picture is switched on behind a full cover.
    co_await wait_seconds(0.5);
    tweens().play(Tween::alpha(FadeImage->handle(), 0, 0.7f));
    remote_room::play_effect(*this, "AudioEffect_HeatBeat");
    TankBeatImage->set_active(true);
    co_await wait_seconds(3.0);
    tweens().play(Tween::alpha(FadeImage->handle(), 1, 0.5f));
    co_await wait_seconds(0.5);

    if (auto* view = find_controller<PanelChangerRemote>("PanelParent")) view->OnClick_TankPanelMovie();
    TankBeatImage->set_active(false);
    AllButtonCover->set_active(false);
    co_await wait_seconds(3.0);
}

}  // namespace deguchi
