/*
 * Runs a panel whose three counters and disk angle form a text that is compared with the answer
 * when the lever is pulled. Button and disk presses only change that state and its picture;
 * OnClick_Lebber starts the lever animation and has PowerPanelHantei judge the setting at once,
 * which then starts either the clear or the fail sequence. The class-wide EventClearFlg_PowerPanel
 * blocks further input once solved and also opens the powered close-ups in PanelChangerRemote.
 * Success is saved, and start() restores its final look.
 */
#include "remote_room/power_panel_manager.h"

#include <algorithm>

#include "framework/puzzle_feedback.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "remote_room/hud_manager.h"
#include "remote_room/remote_room_common.h"

namespace deguchi {

namespace {

constexpr int kDiskStep = 45;
constexpr int kFullTurn = 360;
constexpr float kDiskTurnSeconds = 0.3f;
constexpr int kFadeSteps = 20;
constexpr double kFadeStepSeconds = 0.03;

// Three counter digits of 0 to 7, a comma and the disk angle, a multiple of 45 up to 360.
std::string check_setting_form(const std::string& answer) {
    const std::string form = "must be three counters of 0 to 7, a comma and a disk angle of 0 to 360 in steps of 45 "
                             "(\"361,135\")";
    if (answer.size() < 5 || answer[3] != ',') return form;
    for (int i = 0; i < 3; ++i)
        if (answer[static_cast<std::size_t>(i)] < '0' || answer[static_cast<std::size_t>(i)] > '7') return form;
    const std::string angle = answer.substr(4);
    // At most three digits reach std::stoi, so it can neither throw nor overflow. The size check
    // above has already ruled out an empty angle.
    if (angle.size() > 3 || angle.find_first_not_of("0123456789") != std::string::npos) return form;
    const int degrees = std::stoi(angle);
    // Converting back to text rejects leading zeros: "045" is a valid angle but could never equal
    // the "45" that setting() writes, so the puzzle would be unsolvable.
    if (degrees % kDiskStep != 0 || degrees > kFullTurn || std::to_string(degrees) != angle) return form;
    return {};
}

}  // namespace

void PowerPanelManager::start() {
    answer_ = remote_room::read_answer(*this, "PowerPanel", check_setting_form);
    // Within one run the class-wide flag already knows; a save without the key keeps it.
    EventClearFlg_PowerPanel = store().get_int(remote_room::kPowerPanelKey, EventClearFlg_PowerPanel);
    // From here on the power is already on: the finished look is put up directly, without the
    // cut-in, the lamps or the fades of PowerPanel_Clear_After.
    if (EventClearFlg_PowerPanel != 1) return;
    set_alpha_now(tweens(), *ImagePowerPanel_Base5, 1);
    light_walls();
    Panel2_SciBox->set_active(true);
}

std::int32_t* PowerPanelManager::counter(int button_num) {
    switch (button_num) {
        case 1: return &CounterMainButton1;
        case 2: return &CounterMainButton2;
        case 3: return &CounterMainButton3;
        default: return nullptr;
    }
}

const ObjectRef* PowerPanelManager::main_button(int button_num) const {
    const ObjectRef* buttons[] = {&MainButton1, &MainButton2, &MainButton3};
    return button_num >= 1 && button_num <= 3 ? buttons[button_num - 1] : nullptr;
}

const ObjectRef* PowerPanelManager::indicator(int button_num) const {
    const ObjectRef* indicators[] = {&PowerPanelButton1, &PowerPanelButton2, &PowerPanelButton3};
    return button_num >= 1 && button_num <= 3 ? indicators[button_num - 1] : nullptr;
}

// Position must be 0 to 7, as the array is indexed unchecked; OnclickImageChange clamps before
// calling.
const std::string& PowerPanelManager::position_sprite(int position) const {
    const std::string* sprites[] = {&Rot_Button0, &Rot_Button1, &Rot_Button2, &Rot_Button3,
                                    &Rot_Button4, &Rot_Button5, &Rot_Button6, &Rot_Button7};
    return *sprites[position];
}

std::string PowerPanelManager::setting() const {
    return std::to_string(CounterMainButton1) + std::to_string(CounterMainButton2) +
           std::to_string(CounterMainButton3) + "," + std::to_string(rotateval0);
}

// Each press shows the sprite for the present counter and then steps it, so the counter runs one
// ahead of the picture. From 0, the first press shows position 0 and leaves 1; at 7 it shows
// position 7 and wraps to 0. An answer digit of 3 therefore means Rot_Button2 is showing. Numbers
// outside 1 to 3 get a null counter, which also keeps the null button and indicator from being
// dereferenced.
void PowerPanelManager::OnclickImageChange(int button_num) {
    log::info("Button" + std::to_string(button_num) + " Click!");
    if (EventClearFlg_PowerPanel != 1) {
        remote_room::play_effect(*this, "AudioEffect_DegitalButton");
        if (std::int32_t* c = counter(button_num)) {
            (*indicator(button_num))->set_active(true);
            const int shown = std::clamp(*c, 0, 7);
            remote_room::set_sprite(**main_button(button_num), position_sprite(shown));
            *c = shown < 7 ? shown + 1 : 0;
        }
    }
    log::info("CounterMainButton= " + std::to_string(CounterMainButton1) + ", " + std::to_string(CounterMainButton2) +
              ", " + std::to_string(CounterMainButton3));
}

// Eight turns from 0 reach 360 and the ninth gives 45, not 0. An angle of 0 thus occurs only
// before the first turn or after a failed pull, and "361,0" and "361,360" are different settings.
// The tween takes the negated angle.
void PowerPanelManager::RotateDisk() {
    if (EventClearFlg_PowerPanel == 1) return;
    remote_room::play_effect(*this, "AudioEffect_PanelDial");
    if (rotateval0 < kFullTurn) {
        rotateval0 += kDiskStep;
    } else if (rotateval0 == kFullTurn) {
        rotateval0 = kDiskStep;
    } else {
        log::info("rotateval0= " + std::to_string(rotateval0) + " is past a full turn; the disk stays");
        return;
    }
    tweens().play(Tween::rotate(Disk1->handle(), {0, 0, static_cast<float>(-rotateval0)}, kDiskTurnSeconds)
                      .set_ease(Ease::OutExpo));
    log::info("rotateval0= " + std::to_string(rotateval0));
}

void PowerPanelManager::OnClick_Lebber() {
    if (EventClearFlg_PowerPanel == 1 || double_ClickFlg == 1) return;
    // Set before any sequence starts, so a second pull is ignored until the clear or fail sequence
    // has ended and cleared it.
    double_ClickFlg = 1;
    remote_room::play_effect(*this, "AudioEffect_PanelLebber");
    start_sequence(PowerPanel_LebberAfter(), "PowerPanel_LebberAfter");
    PowerPanelHantei();
}

// Without a usable answer every pull fails. On success the flag and the save are written before
// the light show, so the power counts as on at once and leaving midway does not lose it.
void PowerPanelManager::PowerPanelHantei() {
    if (answer_ && setting() == *answer_) {
        log::info("PowerPanel CLear");
        EventClearFlg_PowerPanel = 1;
        store().set_int(remote_room::kPowerPanelKey, 1);
        store().save();
        start_sequence(PowerPanel_Clear_After(), "PowerPanel_Clear_After");
    } else {
        log::info("Failed !!");
        start_sequence(PowerPanel_Fail_After(), "PowerPanel_Fail_After");
    }
}

// Waits 0.3 s, well inside the 0.8 s after which the clear and fail sequences raise the lever
// again. It changes pictures only; the counters being judged are left alone.
Task PowerPanelManager::PowerPanel_LebberAfter() {
    co_await wait_seconds(0.3);
    Lebber_ON->set_active(true);
    for (int n = 1; n <= 3; ++n) {
        (*indicator(n))->set_active(true);
        remote_room::set_sprite(**main_button(n), Rot_Button_All);
    }
}

Task PowerPanelManager::fade_in_in_steps(ObjectRef layer) {
    // Steps shorter than a frame would each stretch to whole frames; keeping to the
    // schedule from the first step makes every layer take its 0.6 s at any frame rate.
    const double begin = scene().time();
    for (int step = 1; step <= kFadeSteps; ++step) {
        set_alpha_now(tweens(), *layer, static_cast<float>(step) / kFadeSteps);
        // Each wait runs up to a fixed point on the schedule. If step 1 ends at 0.05 s instead of
        // 0.03 s, step 2 waits only 0.01 s to reach 0.06 s; step 20 ends at 0.6 s.
        co_await wait_seconds(begin + step * kFadeStepSeconds - scene().time());
    }
}

// Runs beside the cut-in on its own clock. The green lamp comes on at 3.1 s, the first fade starts
// at 3.9 s, and four fades of 0.6 s bring the lit walls at about 6.3 s, shortly before the bars
// are gone at 6.5 s. Changing a wait here means checking the 3.5 s given to the cut-in.
Task PowerPanelManager::PowerPanel_Clear_After() {
    log::info("PowerPanel ライトアップ");
    remote_room::start_cut_in(*this, 1, 3.5f);
    co_await wait_seconds(0.8);
    Lebber_ON->set_active(false);
    co_await wait_seconds(1.5);
    Lamp_Red->set_active(false);
    for (int n = 1; n <= 3; ++n) (*indicator(n))->set_active(false);
    Disk1->set_active(false);
    co_await wait_seconds(0.8);
    Lamp_Green->set_active(true);
    remote_room::play_effect(*this, "AudioEffect_DegitalButton");
    co_await wait_seconds(0.5);
    Lamp_Red->set_active(false);
    co_await wait_seconds(0.3);
    co_await fade_in_in_steps(ImagePowerPanel_Base1);
    Lamp_Green->set_active(false);
    if (auto* hud = find_controller<HudManager>("HudManager")) hud->HudColorChange();
    remote_room::play_effect(*this, "AudioEffect_LightUp");
    co_await fade_in_in_steps(ImagePowerPanel_Base3);
    co_await fade_in_in_steps(ImagePowerPanel_Base4);
    co_await fade_in_in_steps(ImagePowerPanel_Base5);
    light_walls();
    Panel2_SciBox->set_active(true);
    double_ClickFlg = 0;
}

Task PowerPanelManager::PowerPanel_Fail_After() {
    remote_room::start_cut_in(*this, 1, 3);
    co_await wait_seconds(0.8);
    Lebber_ON->set_active(false);
    co_await wait_seconds(1.5);
    Lamp_Red->set_active(false);
    for (int n = 1; n <= 3; ++n) (*indicator(n))->set_active(false);
    co_await wait_seconds(0.8);
    Lamp_Red->set_active(true);
    remote_room::play_effect(*this, "AudioEffect_Beep");
    // Disk and counters go back to 0 together, since setting() is built from both. The lever is
    // freed last, about 3.1 s after the pull, so the next attempt starts from a reset panel.
    rotateval0 = 0;
    tweens().play(Tween::rotate(Disk1->handle(), {0, 0, 0}, kDiskTurnSeconds).set_ease(Ease::OutExpo));
    CounterMainButton1 = CounterMainButton2 = CounterMainButton3 = 0;
    double_ClickFlg = 0;
}

void PowerPanelManager::light_walls() {
    remote_room::set_sprite(*Panel0_Field, Panel0_Field_OnLight);
    remote_room::set_sprite(*Panel1_Field, Panel1_Field_OnLight);
    remote_room::set_sprite(*Panel2_Field, Panel2_Field_OnLight);
}

}  // namespace deguchi
