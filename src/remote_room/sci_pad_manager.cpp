/*
 * Runs a code pad that judges its entry at the eighth digit. A tap passes the range check, the
 * solved flag and a short double-tap guard, then adds its digit to tmp_String; Hantei() compares
 * the full entry with the answer loaded by start(). Either outcome starts a coroutine that holds
 * rock_Flg at 1, so taps made meanwhile enter nothing. A solve is saved before its animation, and
 * start() rebuilds the opened box from that saved value.
 */
#include "remote_room/sci_pad_manager.h"

#include "framework/panel_changer.h"
#include "framework/puzzle_entries.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "remote_room/remote_room_common.h"

namespace deguchi {

namespace {

constexpr int kButtons = 9;
constexpr int kCodeLength = 8;
constexpr float kTapGuardSeconds = 0.2f;
// The pad's resting look: dim blue.
constexpr float kRestAlpha = 0.201f;

}  // namespace

void SciPadManager::start() {
    const std::optional<std::string> answer =
        remote_room::read_answer(*this, "SciPad", [](const std::string& a) {
            return RollingBuffer(kCodeLength).check_answer(a, "012345678");
        });
    // Without an answer the entry, always eight digits long, never matches.
    Ans_String = answer.value_or("");

    EventClearFlg_SciPad = store().get_int(remote_room::kSciPadKey, 0);
    if (EventClearFlg_SciPad == 1) {
        SciBox_Panel_Open0->set_active(true);
        Panel2_SciBox_Open_Large->set_active(true);
        Panel2_SciBox_Panel->set_active(false);
        Panel2_SciBox_Door->set_active(true);
    }
}

// Lowers the double-tap flag after GuardTime. The flag is not raised here:
// OnClick_SciPanel_Button() does that first, and this is the way it comes down again.
void SciPadManager::Common_DoubleClickGuard(float GuardTime) {
    start_sequence(release_double_click_flag(Common_DoubleClickFlg, GuardTime), "Common_DoubleClickGuard");
}

void SciPadManager::OnClick_SciPanel_Button(int ButtonNum) {
    if (ButtonNum < 0 || ButtonNum >= kButtons) return;
    if (EventClearFlg_SciPad == 1 || Common_DoubleClickFlg == 1) return;
    Common_DoubleClickFlg = 1;
    // While a sequence holds the lock a tap still takes the guard, but makes no sound and enters
    // no digit.
    if (rock_Flg == 0) {
        remote_room::play_effect(*this, "AudioEffect_DegitalButton");
        // A button missing from the list loses only its flash; its digit still counts.
        if (ButtonNum < static_cast<int>(SciPad_Button.size())) {
            const ObjectHandle h = SciPad_Button[static_cast<std::size_t>(ButtonNum)]->handle();
            Sequence press;
            press.append(Tween::color(h, {1, 1, 1, 1}, 0.2f))
                .append(Tween::color(h, {0, 0, 1, 1}, 0))
                .append(Tween::alpha(h, 0.2f, 0.2f));
            tweens().play(std::move(press));
        }
        ++click_counter;
        // Numbers 0 to 8 add one character each, so tmp_String stays as long as click_counter.
        tmp_String += std::to_string(ButtonNum);
        if (click_counter == kCodeLength) Hantei();
    }
    Common_DoubleClickGuard(kTapGuardSeconds);
}

void SciPadManager::Hantei() {
    if (tmp_String == Ans_String) {
        EventClearFlg_SciPad = 1;
        store().set_int(remote_room::kSciPadKey, 1);
        store().save();
        log::info("Clear!!");
        start_sequence(PanelClear(), "PanelClear");
    } else {
        log::info("False!!");
        // Emptied before the fail sequence, so the next accepted tap is the first digit of a new
        // entry.
        click_counter = 0;
        tmp_String.clear();
        start_sequence(PanelFalse(), "PanelFalse");
    }
}

void SciPadManager::color_all_buttons(float r, float g, float b, float a) {
    for (const ObjectRef& button : SciPad_Button) remote_room::set_color_now(*this, *button, {r, g, b, a});
}

Task SciPadManager::PanelClear() {
    AllButtonCover->set_active(true);
    rock_Flg = 1;
    co_await wait_seconds(0.5);
    remote_room::play_effect(*this, "AudioEffect_DegitalClear");
    co_await wait_seconds(0.2);
    color_all_buttons(0, 1, 0, 1);
    co_await wait_seconds(0.8);
    color_all_buttons(0, 0, 1, kRestAlpha);
    SciBox_Panel_TextOpen->set_active(true);
    co_await wait_seconds(1.0);
    SciBox_Panel_Open0->set_active(true);
    co_await wait_seconds(1.0);
    tweens().play(Tween::move(SciBox_Panel_OpenDoor->handle(), {573, 155, 0}, 2.0f));
    // The door slides for 2 of these 3 seconds and rests for the last one before the views are
    // swapped.
    co_await wait_seconds(3.0);
    // start() sets these same three objects for a box already solved; keep the two places in step.
    Panel2_SciBox_Open_Large->set_active(true);
    Panel2_SciBox_Panel->set_active(false);
    Panel2_SciBox_Door->set_active(true);
    SciBox_Panel_OpenDoor->set_active(false);
    Common_DoubleClickGuard(0);
    rock_Flg = 0;
    AllButtonCover->set_active(false);
}

Task SciPadManager::PanelFalse() {
    rock_Flg = 1;
    co_await wait_seconds(0.5);
    remote_room::play_effect(*this, "AudioEffect_Beep");
    color_all_buttons(1, 0, 0, 1);
    co_await wait_seconds(1.0);
    color_all_buttons(0, 0, 1, kRestAlpha);
    Common_DoubleClickGuard(0.1f);
    rock_Flg = 0;
}

}  // namespace deguchi
