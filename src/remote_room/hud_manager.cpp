/*
 * Runs the HUD of the remote room as timed coroutines that play tweens, set texts and switch
 * objects on and off. start() hides the elements that pop in, picks the long or short boot from a
 * stored flag and launches five sequences side by side. Those sequences don't signal each other:
 * the boot looks coordinated because their opening waits are tuned to one another, so changing one
 * hold time means checking the rest. The code scroll and the sensor sweep then loop without an end
 * of their own. The exit handler starts a separate disconnect sequence, once, which finishes by
 * loading the return scene.
 */
#include "remote_room/hud_manager.h"

#include <span>

#include "framework/puzzle_feedback.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "remote_room/remote_room_common.h"
#include "shell/ads_manager.h"

namespace deguchi {

namespace {

// One message and the seconds it stays before the next replaces it.
struct TextStep {
    const char* text;
    double hold;
};

struct AlphaStep {
    float alpha;
    double hold;
};

// These holds add up to 2.6 s; with the 0.5 s lead-in of LenzMove the lens starts moving at about
// 3.1 s. The short table gives 2.1 + 0.2 = 2.3 s.
constexpr TextStep kLongConnecting[] = {
    {"Connecting .", 0.3}, {"Connecting ..", 0.3}, {"Connecting ...", 0.5}, {"", 0.5}, {"Activate", 1.0}};
constexpr TextStep kShortConnecting[] = {
    {"Connecting .", 0.2}, {"Connecting ..", 0.2}, {"Connecting ...", 0.2}, {"", 0.5}, {"Activate", 1.0}};
constexpr TextStep kDisconnecting[] = {{"Disconnecting", 0.3},     {"Disconnecting .", 0.3}, {"Disconnecting ..", 0.3},
                                       {"Disconnecting ...", 0.3}, {"", 0.5},                {"Bye", 0.5}};
// The steps last 1.1 s in total, and alpha jumps between them rather than easing.
constexpr AlphaStep kFilterFlicker[] = {{1, 0.05}, {0, 0.1},  {1, 0.05},   {0, 0.05}, {0.5f, 0.05}, {0, 0.05},
                                        {0.3f, 0.05}, {0, 0.05}, {0.5f, 0.5}, {0, 0.05}, {0.3f, 0.1}};

constexpr float kSensorY = 471.8f;
// Fourteen stops, one second apart in SensorBar, ending back at 0 so the next round starts from
// the centre.
constexpr float kSensorSweepX[] = {168, 0, -168, 0, -168, 0, 168, 0, -168, 0, 168, 0, 168, 0};

constexpr Color kPoweredText{0, 0.3f, 1, 0.6f};
constexpr Color kPoweredSensor{0, 0.3f, 1, 0.2f};

// Any other string, not just "ShortMovie", selects the short timings.
bool is_long(const std::string& Mode) { return Mode == "LongMovie"; }

// Keeps the object's own z, so a zoom changes x and y alone.
Vec3 uniform_scale(const Object& object, float s) { return {s, s, object.transform.local_scale.z}; }

}  // namespace

// The list is shared by start(), which shrinks these elements to zero, and HudMenu(), which grows
// them back. An element added here gets both; one hidden elsewhere would stay hidden. The pointers
// refer to members, so they last as long as this manager.
std::array<const ObjectRef*, 15> HudManager::popped_elements() const {
    return {&frame1, &frame2,     &frame3, &sousasenImg, &ArrowRight, &ArrowLeft,       &Button_Exit, &Text_Title,
            &Text_Title2, &Text1, &Text2,  &Text3,       &Text4,      &SensorBarSquare, &SensorDia};
}

void HudManager::start() {
    // This has to come before HudMenu pops the elements in, because a scale tween starts from
    // whatever scale it finds.
    for (const ObjectRef* element : popped_elements()) (*element)->local_scale() = {0, 0, 0};

    Event_RemoteRoom_1st_Connect_Flg = store().get_int(remote_room::kFirstConnectKey, 0);
    std::string mode = "ShortMovie";
    if (Event_RemoteRoom_1st_Connect_Flg == 0) {
        log::info("リモートルーム初回接続");
        // The flag is stored before the long boot plays, so leaving halfway through still makes
        // the next visit a short one.
        Event_RemoteRoom_1st_Connect_Flg = 1;
        store().set_int(remote_room::kFirstConnectKey, 1);
        mode = "LongMovie";
    }
    start_sequence(LenzMove(mode), "LenzMove");
    start_sequence(FilterTenmetu(mode), "FilterTenmetu");
    start_sequence(HudMenu(mode), "HudMenu");

    if (store().get_int(remote_room::kPowerPanelKey, 0) == 1) HudColorChange();

    // A wrong count is logged but doesn't stop the scroll: code_at wraps by the actual size.
    if (HintText_Codes.size() != 12)
        log::error("scene " + scene().name() + ": " + class_name() + ": HintText_Codes has " +
                   std::to_string(HintText_Codes.size()) + " codes where twelve belong");
    start_sequence(HintText(), "HintText");
    start_sequence(SensorBar(), "SensorBar");
}

void HudManager::set_connection_text(const std::string& text) {
    if (TextComponent* t = Connecting_Text->text()) t->text = text;
}

// Mode is taken by value because the coroutine outlives the call: a reference to the local string
// in start() would dangle after the first wait.
Task HudManager::LenzMove(std::string Mode) {
    const bool long_boot = is_long(Mode);
    Connecting->set_active(true);
    co_await wait_seconds(long_boot ? 0.5 : 0.2);
    for (const TextStep& step : long_boot ? std::span<const TextStep>(kLongConnecting)
                                          : std::span<const TextStep>(kShortConnecting)) {
        set_connection_text(step.text);
        co_await wait_seconds(step.hold);
    }
    Connecting->set_active(false);
    Image_Hud_Bkack->set_active(false);

    Object& lens = *LenzMini;
    const ObjectHandle h = lens.handle();
    if (!long_boot) {
        tweens().play(Tween::scale(h, uniform_scale(lens, 20), 1.0f));
        tweens().play(Tween::rotate(h, {0, 0, -90}, 1.0f));
        co_return;
    }
    remote_room::play_effect(*this, "AudioEffect_LenzMove");
    // Earlier tweens on the lens are stopped first, since they could overwrite the scale set on
    // the next line, from which the zoom starts.
    tweens().kill_target(h);
    lens.local_scale() = uniform_scale(lens, 1);
    // The zoom lasts 4.2 s and the turn below 3.5 s. They run together without conflict because
    // one drives scale and the other rotation.
    Sequence zoom;
    zoom.append(Tween::scale(h, uniform_scale(lens, 4), 0.7f))
        .append(Tween::scale(h, uniform_scale(lens, 1), 0.5f))
        .append(Tween::scale(h, uniform_scale(lens, 3), 0.5f))
        .append(Tween::scale(h, uniform_scale(lens, 1), 0.5f))
        .append(Tween::scale(h, uniform_scale(lens, 20), 2.0f));
    tweens().play(std::move(zoom));
    Sequence turn;
    // Each step takes the shorter way round, the default mode: 90 to -45 turns by -135 degrees. A
    // step of more than 180 would reverse direction.
    turn.append(Tween::rotate(h, {0, 0, 90}, 1.0f))
        .append(Tween::rotate(h, {0, 0, -45}, 0.5f))
        .append(Tween::rotate(h, {0, 0, 45}, 0.5f))
        .append(Tween::rotate(h, {0, 0, -90}, 1.5f));
    tweens().play(std::move(turn));
}

Task HudManager::FilterTenmetu(std::string Mode) {
    // In the long boot 7.2 s falls just before the zoom ends at about 3.1 + 4.2 = 7.3 s, so the
    // flicker covers its last moment.
    co_await wait_seconds(is_long(Mode) ? 7.2 : 1.5);
    for (const AlphaStep& step : kFilterFlicker) {
        set_alpha_now(tweens(), *frame3, step.alpha);
        co_await wait_seconds(step.hold);
    }
    frame3->set_active(false);
}

Task HudManager::HudMenu(std::string Mode) {
    co_await wait_seconds(is_long(Mode) ? 5.5 : 2.0);
    remote_room::play_effect(*this, "AudioEffect_BuonStart");
    co_await wait_seconds(0.3);
    // The target includes z = 1, unlike the lens zoom, because start() set z to zero as well.
    for (const ObjectRef* element : popped_elements())
        tweens().play(Tween::scale((*element)->handle(), {1, 1, 1}, 0.5f));
    co_await wait_seconds(0.8);
    remote_room::play_effect(*this, "AudioEffect_BgmFactory");
}

// Row 1 shows the code at index step and each lower row the one before it, so codes travel
// downwards. With twelve codes, step 0 and row 4 give -3, which wraps to 9. The second addition
// and modulo are needed because % keeps the negative sign in C++.
std::string HudManager::code_at(int step, int row) const {
    if (HintText_Codes.empty()) return {};
    const int count = static_cast<int>(HintText_Codes.size());
    const int index = ((step - row + 1) % count + count) % count;
    return HintText_Codes[static_cast<std::size_t>(index)];
}

void HudManager::show_codes(int step) {
    const ObjectRef* rows[] = {&HintMassag_AdTextText1, &HintMassag_AdTextText2, &HintMassag_AdTextText3,
                               &HintMassag_AdTextText4};
    for (int row = 1; row <= 4; ++row)
        if (TextComponent* text = (*rows[row - 1])->text()) text->text = code_at(step, row);
}

Task HudManager::HintText() {
    // Without codes there is nothing to scroll, and the loop below would run on, writing blanks
    // every second.
    if (HintText_Codes.empty()) co_return;
    const int last_step = static_cast<int>(HintText_Codes.size()) - 1;
    // Step 0 shows only on the first pass; after the last step the scroll goes on from 1.
    for (int step = 0;; step = step < last_step ? step + 1 : 1) {
        show_codes(step);
        co_await wait_seconds(1.0);
    }
}

// The first sweep starts after 5 + 1 = 6 s. Each takes 14 s, and the 18 s wait leaves it time to
// finish before the next, so rounds begin 19 s apart and two sweeps don't compete for the marker.
Task HudManager::SensorBar() {
    co_await wait_seconds(5.0);
    for (;;) {
        co_await wait_seconds(1.0);
        const ObjectHandle marker = SensorDia->handle();
        const float z = SensorDia->local_position().z;
        Sequence sweep;
        // Linear easing keeps the marker at an even speed; the default curve would be applied to
        // each one-second leg separately.
        for (float x : kSensorSweepX) sweep.append(Tween::move(marker, {x, kSensorY, z}, 1.0f).set_ease(Ease::Linear));
        tweens().play(std::move(sweep));
        co_await wait_seconds(18.0);
    }
}

void HudManager::HudColorChange() {
    // An image takes precedence over a text on the same object. The whole colour is replaced,
    // alpha included.
    auto recolour = [](const ObjectRef& part, Color color) {
        if (ImageComponent* image = part->image()) image->color = color;
        else if (TextComponent* text = part->text()) text->color = color;
    };
    const Color text_colour = Powered_Text_Colour.size() == 4
                                  ? Color{Powered_Text_Colour[0], Powered_Text_Colour[1], Powered_Text_Colour[2],
                                          Powered_Text_Colour[3]}
                                  : kPoweredText;
    for (const ObjectRef* text : {&HintMassag_Text_Title, &HintMassag_Text_Title2, &HintMassag_AdTextText1,
                                  &HintMassag_AdTextText2, &HintMassag_AdTextText3, &HintMassag_AdTextText4})
        recolour(*text, text_colour);
    for (const ObjectRef* part : {&frame2_sub, &ArrowRight_sub, &ArrowLeft_sub, &ArrowBack_sub, &Button_Exit_sub})
        recolour(*part, kPoweredText);
    recolour(SensorBar_sub, kPoweredSensor);
    recolour(SensorDia_sub, kPoweredSensor);
}

void HudManager::OnCLickHud_ExitButton(int ExitForce_Flg) {
    // Both accepted values lead to the same disconnect; anything else is ignored.
    if (ExitForce_Flg != 0 && ExitForce_Flg != 1) return;
    // A second tap while the room is already disconnecting would restart the fade and
    // the texts over the running ones; the first disconnect is the one that counts.
    if (disconnecting_) return;
    // Set before the sequence starts and not cleared here, so the guard holds until the scene is
    // left.
    disconnecting_ = true;
    start_sequence(Disconnect_sub(), "Disconnect_sub");
}

// From the tap to the scene change takes about 3.2 s: 0.5 s of fade, 0.5 s of black, then 2.2 s of
// messages.
Task HudManager::Disconnect_sub() {
    tweens().play(Tween::alpha(FadeImage->handle(), 1, 0.5f));
    co_await wait_seconds(0.5);
    // The fade is cleared in the same step that turns the black cover on, so the message box can
    // appear over the cover without the opaque fade image remaining.
    set_alpha_now(tweens(), *FadeImage, 0);
    Image_Hud_Bkack->set_active(true);
    co_await wait_seconds(0.5);
    Connecting->set_active(true);
    for (const TextStep& step : kDisconnecting) {
        set_connection_text(step.text);
        co_await wait_seconds(step.hold);
    }
    Connecting->set_active(false);
    engine().load_scene(remote_room::kReturnScene);
    // The lookup may find no controller, in which case the banner step is skipped.
    if (auto* ads = find_controller<GoogleAds_Manager>("GoogleAdsense")) ads->OnDestroyBanner();
}

}  // namespace deguchi
