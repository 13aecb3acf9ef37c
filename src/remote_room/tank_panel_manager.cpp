/*
 * Runs the eight-button panel from first press to disconnect. Each press adds a digit, shows the
 * entry so far, nudges the button and flashes its lit part; the eighth press calls Hantei(), which
 * compares the entry with the answer read in start(). A right code is saved at once, then
 * PanelClear() plays the success and calls the HUD's exit. A wrong one empties the entry while the
 * display keeps it until PanelFalse() ends. Both sequences hold rock_Flg at 1, which blocks
 * presses.
 */
#include "remote_room/tank_panel_manager.h"

#include "framework/puzzle_entries.h"
#include "framework/puzzle_feedback.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "remote_room/hud_manager.h"
#include "remote_room/remote_room_common.h"

namespace deguchi {

namespace {

constexpr int kButtons = 8;
constexpr int kCodeLength = 8;
constexpr float kReleaseSeconds = 0.1f;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGold{1, 0.8431373f, 0, 1};
constexpr double kMessageBlinkSeconds = 0.2;

// The font draws 0 almost like the letter O; the display writes it slashed (Ø), as the 0
// key and the HUD's codes show it.
std::string digit_face(char digit) { return digit == '0' ? "Ø" : std::string(1, digit); }
}  // namespace

// Indexed by button number. The pressed place lies about 20 units below the rest place;
// PanelClear() uses the pressed one as the buttons' final position.
const std::array<TankPanelManager::ButtonTravel, 8>& TankPanelManager::button_travel() {
    static const std::array<ButtonTravel, 8> travel = {{
        {{-38.61f, -126.7f, 0}, {-38.61f, -106.57f, 0}, 0.1f},
        {{-69.6f, -56.61f, 0}, {-69.6f, -36.61f, 0}, 0.1f},
        {{-101.2f, 14, 0}, {-101.2f, 34, 0}, 0.2f},
        {{-132.8f, 84, 0}, {-132.8f, 104, 0}, 0.2f},
        {{126.5f, -86.1f, 0}, {126.58f, -66.1f, 0}, 0.2f},
        {{95.2f, -16.5f, 0}, {95.2f, 4.5f, 0}, 0.2f},
        {{64.2f, 53.9f, 0}, {64.2f, 73.9f, 0}, 0.2f},
        {{32.9f, 124.5f, 0}, {32.9f, 144.5f, 0}, 0.2f},
    }};
    return travel;
}

void TankPanelManager::start() {
    // The panel's own flag is not restored: solving it always ends in the disconnect, and
    // only Stage 1 reads its key.
    Ans_String = remote_room::read_answer(*this, "TankPanel", [](const std::string& a) {
                     // The limits 0 and 7 match the numbers the eight buttons enter.
                     return WheelEntry(kCodeLength, 0, 7).check_answer(a);
                 }).value_or("");
}

// The index is not checked here or in lit_part(): callers must pass 0 to 7, as the click handler's
// range test and the loops up to kButtons do.
const ObjectRef& TankPanelManager::button(int index) const {
    const ObjectRef* buttons[] = {&Image_SciTankButton0, &Image_SciTankButton1, &Image_SciTankButton2,
                                  &Image_SciTankButton3, &Image_SciTankButton4, &Image_SciTankButton5,
                                  &Image_SciTankButton6, &Image_SciTankButton7};
    return *buttons[index];
}

const ObjectRef& TankPanelManager::lit_part(int index) const {
    const ObjectRef* parts[] = {&SubImage_SciTankButton0, &SubImage_SciTankButton1, &SubImage_SciTankButton2,
                                &SubImage_SciTankButton3, &SubImage_SciTankButton4, &SubImage_SciTankButton5,
                                &SubImage_SciTankButton6, &SubImage_SciTankButton7};
    return *parts[index];
}

void TankPanelManager::OnClick_TankPanel_Button(int TankButtonNum) {
    if (TankButtonNum < 0 || TankButtonNum >= kButtons) return;
    if (EventClearFlg_TankPanel == 1 || rock_Flg == 1) return;
    ++click_counter;
    tmp_String += std::to_string(TankButtonNum);
    // Shown before the judgement, so the eighth digit is on the display even when Hantei() goes on
    // to empty tmp_String.
    show_code(tmp_String);
    remote_room::play_effect(*this, "AudioEffect_PanelDial");

    const ButtonTravel& travel = button_travel()[static_cast<std::size_t>(TankButtonNum)];
    play_tap_feedback(tweens(), *button(TankButtonNum),
                      TapFeedback::nudge(travel.pressed, travel.rest, travel.press_seconds, kReleaseSeconds, Ease::OutExpo));
    const ObjectHandle lit = lit_part(TankButtonNum)->handle();
    Sequence flash;
    // White, gold and white again in 0.25 seconds, ending on the colour AllColor("white") also
    // gives.
    flash.append(Tween::color(lit, kWhite, 0.05f)).append(Tween::color(lit, kGold, 0.1f)).append(Tween::color(lit, kWhite, 0.1f));
    tweens().play(std::move(flash));

    log::info(tmp_String);
    if (click_counter == kCodeLength) Hantei();
}

void TankPanelManager::Hantei() {
    // An empty answer (none in answers.json) never equals an entry of eight digits.
    if (tmp_String == Ans_String) {
        log::info("Clear!!");
        EventClearFlg_TankPanel = 1;
        store().set_int(remote_room::kTankPanelKey, 1);
        store().save();
        start_sequence(PanelClear(), "PanelClear");
    } else {
        log::info("False!!");
        click_counter = 0;
        // Only the entry is emptied here; the display is left alone, so the player can still see
        // the rejected code.
        tmp_String.clear();
        start_sequence(PanelFalse(), "PanelFalse");
    }
}

// Every place is rewritten on each call, which also clears old digits. For "05" the first place
// shows Ø, the second 5 and the others nothing. Places with no object or no text are skipped.
void TankPanelManager::show_code(const std::string& code) {
    for (std::size_t k = 0; k < TankPanel_CodeCells.size(); ++k)
        if (Object* cell = TankPanel_CodeCells[k].get())
            if (TextComponent* text = cell->text()) text->text = k < code.size() ? digit_face(code[k]) : "";
}

void TankPanelManager::AllColor(const std::string& colorPanel) {
    Color to;
    float seconds = 0;
    // The comma joins both assignments into one statement, so the colour and its duration belong
    // to the same branch. An unknown name returns without touching the panel.
    if (colorPanel == "red") to = {1, 0.1383647f, 0.2338781f, 1}, seconds = 0.1f;
    else if (colorPanel == "green") to = {0.2250491f, 1, 0.2044024f, 1}, seconds = 0.2f;
    else if (colorPanel == "white") to = kWhite, seconds = 0.1f;
    else return;
    for (int i = 0; i < kButtons; ++i) tweens().play(Tween::color(lit_part(i)->handle(), to, seconds));
}

Task TankPanelManager::PanelClear() {
    AllButtonCover->set_active(true);
    rock_Flg = 1;
    co_await wait_seconds(0.5);
    remote_room::play_effect(*this, "AudioEffect_DegitalClear");
    co_await wait_seconds(0.2);
    AllColor("green");
    co_await wait_seconds(1.0);
    AllColor("white");
    co_await wait_seconds(0.5);
    // The buttons sink to their pressed places and are not raised again.
    for (int i = 0; i < kButtons; ++i)
        tweens().play(Tween::move(button(i)->handle(), button_travel()[static_cast<std::size_t>(i)].pressed, 0.2f)
                          .set_ease(Ease::OutExpo));
    co_await wait_seconds(0.5);
    start_sequence(ClearMassage(), "ClearMassage");
    // The message blinks alongside this wait: its six steps of 0.2 seconds take 1.2, leaving about
    // 0.8 seconds of steady text before the exit.
    co_await wait_seconds(2.0);
    // Without a HUD the exit is skipped, but the lock and the cover are still released below.
    if (auto* hud = find_controller<HudManager>("HudManager")) hud->OnCLickHud_ExitButton(1);
    rock_Flg = 0;
    AllButtonCover->set_active(false);
}

Task TankPanelManager::ClearMassage() {
    EventMassage->set_active(true);
    // The message starts visible, so this runs off, on, off, on, off; the last step after the loop
    // leaves it visible.
    for (bool shown : {false, true, false, true, false}) {
        co_await wait_seconds(kMessageBlinkSeconds);
        EventMassage->set_active(shown);
    }
    co_await wait_seconds(kMessageBlinkSeconds);
    EventMassage->set_active(true);
}

Task TankPanelManager::PanelFalse() {
    rock_Flg = 1;
    // Lets the last button's 0.25-second flash finish, so that it does not compete with the red on
    // the same lit parts.
    co_await wait_seconds(1.0);
    remote_room::play_effect(*this, "AudioEffect_Beep");
    AllColor("red");
    // Red takes 0.1 seconds to arrive and then holds for 0.1; the 0.1-second waits after white
    // just cover the change back. Three rounds start at 1.0, 1.3 and 1.6 seconds.
    co_await wait_seconds(0.2);
    AllColor("white");
    co_await wait_seconds(0.1);
    AllColor("red");
    co_await wait_seconds(0.2);
    AllColor("white");
    co_await wait_seconds(0.1);
    AllColor("red");
    co_await wait_seconds(0.2);
    AllColor("white");
    show_code(tmp_String);  // the presses made since (none while the flashes ran)
    rock_Flg = 0;
}

}  // namespace deguchi
