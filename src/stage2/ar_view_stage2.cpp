// The goggle's AR view: what it reveals at each spot, its two animations (the
// nanomachines at the exit door, the hall map's hint) and closing it again; and the
// storage controller that picks which storage room lies behind the storage door.

#include <algorithm>
#include <iterator>

#include "framework/panel_changer.h"
#include "framework/puzzle_feedback.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "stage2/item_manager_stage2.h"
#include "stage2/solve_manager_stage2.h"

namespace deguchi {

namespace {

// Each animation is started and stopped by its name, so the start in open_ar_event() and the stop
// in update() must use the same constant.
constexpr const char* kNanomachineSequence = "Nanomachine_Animation";
constexpr const char* kMapHintSequence = "MapHint_Animation";
// The loops are bounded, but far beyond a normal look: the map hint takes 3 s a cycle, so 1000
// cycles last about 50 minutes.
constexpr int kAnimationCycles = 1000;

constexpr const char* kExitDoorExplanation =
    "扉に近づくと体内のナノマシンが起動し、身体の活動を制限します。\n\n"
    "ナノマシンはＭＲＳ２５プログラム液を注射することで停止します。";
constexpr const char* kLegsHeavyMessage = "足が重くなり これ以上先へは進めない";
constexpr const char* kLegsHeavyGoggleHeldMessage = "足が重くなり これ以上先へは進めない...";
constexpr const char* kTryGoggleHereMessage = "ここでゴーグルが使えるかもしれない　";
constexpr const char* kTryGoggleAtMapMessage = "ここでゴーグルが使えるかもしれない";
constexpr const char* kMapMessage = "このフロアの地図のようだ";
constexpr const char* kNoResponseMessage = "ボタンを押しても反応が無い";

constexpr Color kLampWhite{1, 1, 1, 1};
constexpr Color kLampGreen{0, 1, 0, 1};

// The nanomachine picture's moving parts.
constexpr Vec3 kVerticalRest{-112.1f, -12.5f, 0};
constexpr Vec3 kVerticalDown{-112.1f, -98.4f, 0};
constexpr Vec3 kVerticalUp{-112.1f, 60.8f, 0};
constexpr Vec3 kHorizontalRest{92.8f, -102.4f, 0};
constexpr Vec3 kHorizontalLeft{-55.2f, -102.4f, 0};

}  // namespace

// Both halves matter: a selected goggle at level 0 opens nothing, and neither does a working one
// that is merely held.
bool ItemManager_Stage2::goggle_selected_and_working() const {
    return item_state("Goggle") == kItemSelected && Goggle_Level >= 1;
}

// Opens the AR view when the goggle is selected and working. Otherwise only the exit door and the
// hall map answer, with a text that depends on the goggle's level and on whether it is held; other
// event names pass silently.
void ItemManager_Stage2::OnClickUse_Goggle(const std::string& EventName) {
    if (goggle_selected_and_working()) {
        open_ar_event(EventName);
        return;
    }
    const bool held = item_state("Goggle") == kItemHeld;
    if (EventName == "InFrontOf_ExitDoor") {
        if (Goggle_Level == 0) {
            EventTextMassaga(0, kLegsHeavyMessage);
        } else if (held) {
            EventTextMassaga(0, i_ExitDoor == 0 ? kLegsHeavyGoggleHeldMessage : kTryGoggleHereMessage);
            // Alternates the two texts on successive taps: with 0 the player reads about heavy
            // legs and the value becomes 1, the next tap suggests the goggle and sets it back to
            // 0.
            i_ExitDoor = i_ExitDoor == 0 ? 1 : 0;
        }
    } else if (EventName == "Map_Hint") {
        if (Goggle_Level == 0) EventTextMassaga(0, kMapMessage);
        else if (held) EventTextMassaga(0, kTryGoggleAtMapMessage);
    }
}

// Opens the view for one event. Three events are handled by their own branch; the rest are looked
// up in the table, which gives the picture, its height and whether it was reached from an item
// view. OnClickARButton("Close") undoes what is set here, so a picture added to the table must
// also be added to the list there.
void ItemManager_Stage2::open_ar_event(const std::string& event) {
    // The pictures that rise into the view, and where each settles.
    const struct {
        const char* name;
        ObjectRef ItemManager_Stage2::*picture;
        float y;
        bool from_item_view;
    } pictures[] = {
        {"WhiteBox", &ItemManager_Stage2::WhiteBox_Parent, 2045, false},
        {"Strage2HandBox", &ItemManager_Stage2::Strage2_HandBox, 2010.9f, false},
        {"LaboRoomHint", &ItemManager_Stage2::LaboRoomHint_Parent, 2010.9f, false},
        {"LaboRoomGogglePoster", &ItemManager_Stage2::LaboRoomHintPoster_Parent, 2010.9f, false},
        {"CubeTop", &ItemManager_Stage2::CubeBoxTop_Parent, 1970, true},
        {"Photo", &ItemManager_Stage2::Photo_Parent, 1970, true},
        {"ExitDoorPanel", &ItemManager_Stage2::Img_ExitDoorPanelButton, 2145, false},
    };
    const bool animated = event == "TankRoom6Pad" || event == "InFrontOf_ExitDoor" || event == "Map_Hint";
    const auto* picture = std::find_if(std::begin(pictures), std::end(pictures),
                                       [&event](const auto& p) { return event == p.name; });
    // Unknown names leave before any state changes; past this point the cover is up and the view
    // counts as open.
    if (!animated && picture == std::end(pictures)) return;

    // One view at a time: a second tap is ignored until closing sets this back to 0.
    if (AR_UseEvent == 1) return;
    if (event == "TankRoom6Pad" && SolveManager::EventClearFlg_TankRoom6Pad == 1) return;
    // Must be set before an animation starts, because update() stops a running animation as soon
    // as it finds 0 here.
    AR_UseEvent = 1;
    EventTextMassaga(1, "");
    ItemBoxCover->set_active(true);

    if (animated) {
        OnClickUse_Item("Goggle");
        if (event == "TankRoom6Pad") {
            move_now(TankRoom6Pad, {0, 2282, 0});
            pop_in(TankRoom6Pad);
        } else if (event == "InFrontOf_ExitDoor") {
            move_now(ExitDoor_Parent, {0, 2000, 0});
            for (const ObjectRef& part : ExitDispSozai) pop_in(part);
            // Linear easing types the explanation at an even pace over 9.6 s.
            tweens().play(Tween::type_text(ExitDoor_Massage->handle(), kExitDoorExplanation, 9.6f).set_ease(Ease::Linear));
            // Tells update() that there is a sequence to stop once the view closes.
            nanomachine_running_ = true;
            start_sequence(Nanomachine_Animation(), kNanomachineSequence);
        } else {
            map_hint_running_ = true;
            start_sequence(MapHint_Animation(), kMapHintSequence);
        }
        return;
    }

    if (picture->from_item_view) {
        // Closing the view goes back to the item view it was opened from.
        ItemBox_Onthe_Goggle_flg = 1;
        ItemCloseButton->set_active(false);
        Cube_Back->set_active(false);
    }
    OnClickUse_Item("Goggle");
    const ObjectRef& shown = this->*picture->picture;
    Sequence rise;
    // A picture closed earlier rests at height 0, so the first step only holds it there for 0.75
    // s; the second has no duration and puts it at its height at once, 2045 for "WhiteBox".
    rise.append(Tween::move(shown->handle(), {0, 0, 0}, 0.75f)).append(Tween::move(shown->handle(), {0, picture->y, 0}, 0));
    tweens().play(std::move(rise));
    if (event == "CubeTop") OnClick_Use_Goggle_CubeTop->set_active(false);
}

// Puts the AR view back to its resting state. The animations are not stopped here: clearing
// AR_UseEvent lets the next update() do it.
void ItemManager_Stage2::OnClickARButton(const std::string& Mode) {
    if (Mode != "Close") return;
    AR_UseEvent = 0;
    screen_lock("Arrow", 0);
    screen_lock("Menu", 0);
    move_now(ARParent, {0, 2000, 0});
    // The map hint returns to its starting place, scale and empty text, so the next opening
    // doesn't begin with the last phase still showing.
    move_now(AR_MapHint, {0, 0, 0});
    AR_MapHint->local_scale() = {1, 1, 0};
    if (TextComponent* text = AR_MapHint_text->text()) text->text.clear();
    // Moved at once, with their tweens stopped: a picture still rising would otherwise
    // come up into the closed view.
    for (const ObjectRef* picture :
         {&TankRoom6Pad, &WhiteBox_Parent, &LaboRoomHint_Parent, &LaboRoomHintPoster_Parent, &CubeBoxTop_Parent,
          &Photo_Parent, &Strage2_HandBox, &Img_ExitDoorPanelButton, &Img_ExitDoorPanelErrorMsg, &ExitDoor_Parent})
        move_now(*picture, {0, 0, 0});
    ItemBoxCover->set_active(false);
    EventTextMassaga(1, "");
    OnClick_Use_Goggle_CubeTop->set_active(true);
    // The view was opened over an item view, which is still there. The arrow and menu locks
    // released above are therefore taken again, and the item view gets its close button back.
    if (ItemBox_Onthe_Goggle_flg == 1) {
        ItemBox_Onthe_Goggle_flg = 0;
        screen_lock("Arrow", 1);
        screen_lock("Menu", 1);
        ItemCloseButton->set_active(true);
        // Only the cube's top view has the ▼ back to its overview; the photo has none, and
        // a ▼ shown after the photo's look would wait in the cube's view.
        if (Cube_3rdTop->active_self()) Cube_Back->set_active(true);
    }
}

// Stops the animations once the view is closed. Each flag is cleared with its stop, so
// stop_sequence() is called once per run and not on every update.
void ItemManager_Stage2::update(float /*dt*/) {
    if (AR_UseEvent != 0) return;
    if (nanomachine_running_) {
        nanomachine_running_ = false;
        stop_sequence(kNanomachineSequence);
    }
    if (map_hint_running_) {
        map_hint_running_ = false;
        stop_sequence(kMapHintSequence);
    }
}

Task ItemManager_Stage2::Nanomachine_Animation() {
    if (ExitDispSozai.size() < 6) {
        log::error("scene " + scene().name() + ": ItemManager_Stage2: ExitDispSozai needs seven images");
        co_return;
    }
    // These references point into ExitDispSozai, so the list must not be resized while the
    // animation runs.
    const ObjectRef& turning = ExitDispSozai[3];
    const ObjectRef& vertical = ExitDispSozai[4];
    const ObjectRef& horizontal = ExitDispSozai[5];
    const auto slide = [this](const ObjectRef& part, Vec3 to) { move(part, to, 0.5f); };
    // This helper and bob() capture by reference and read locals of this coroutine, so they must
    // be awaited inside it and never started as sequences of their own. Each takes 2 s: two moves
    // of 0.5 s, then 1 s that covers the last move and a pause.
    const auto shake_sideways = [&]() -> Task {
        slide(horizontal, kHorizontalRest);
        co_await wait_seconds(0.5);
        slide(horizontal, kHorizontalLeft);
        co_await wait_seconds(0.5);
        slide(horizontal, kHorizontalRest);
        co_await wait_seconds(1.0);
    };
    const auto bob = [&](Vec3 away) -> Task {
        slide(vertical, kVerticalRest);
        co_await wait_seconds(0.5);
        slide(vertical, away);
        co_await wait_seconds(0.5);
        slide(vertical, kVerticalRest);
        co_await wait_seconds(1.0);
    };

    co_await wait_seconds(1.0);
    // The waits of one cycle add up to 12.7 s: 1 for the turn, 2 + 2 + 2 for the slides, 0.5 + 1
    // for the second turn, 2 for the upward slide and 2.2 for the fades and the pause.
    for (int cycle = 0; cycle < kAnimationCycles; ++cycle) {
        move_now(vertical, kVerticalRest);
        turning->local_rotation() = {0, 0, 0};
        move_now(horizontal, kHorizontalRest);
        Sequence turn;
        // The part already stands at 0, so the first step is a one-second hold. The wait below
        // also lasts 1 s, so the full turn runs while the horizontal part begins to slide.
        turn.append(Tween::rotate(turning->handle(), {0, 0, 0}, 1.0f))
            .append(Tween::rotate(turning->handle(), {0, 0, 360}, 1.0f, RotateMode::Beyond360));
        tweens().play(std::move(turn));
        co_await wait_seconds(1.0);

        co_await shake_sideways();
        co_await bob(kVerticalDown);
        co_await shake_sideways();

        tweens().play(Tween::rotate(turning->handle(), {0, 0, 0}, 0.5f));
        co_await wait_seconds(0.5);
        tweens().play(Tween::rotate(turning->handle(), {0, 0, 360}, 1.5f, RotateMode::Beyond360));
        // Shorter than the 1.5 s turn on purpose of overlap: its last half second runs into the
        // upward slide.
        co_await wait_seconds(1.0);

        co_await bob(kVerticalUp);

        for (const ObjectRef* part : {&turning, &vertical, &horizontal}) fade(*part, 0, 0.5f);
        // The fade takes 0.5 s, which leaves the parts invisible for 0.2 s before they return.
        co_await wait_seconds(0.7);
        for (const ObjectRef* part : {&turning, &vertical, &horizontal}) fade(*part, 1, 0.5f);
        co_await wait_seconds(0.5);
        co_await wait_seconds(1.0);
    }
}

// Repeats three phases of 1 s each, in which the map and its text grow together. The picture comes
// into view after the first second; if the view closes before that, update() stops the sequence
// and it never appears.
Task ItemManager_Stage2::MapHint_Animation() {
    co_await wait_seconds(1.0);
    move_now(AR_MapHint, {-121, 2206, 0});
    const struct {
        const char* text;
        float map_scale;
        float text_scale;
    } phases[] = {{"1", 1, 1}, {"3", 1.5f, 1.3f}, {"4", 2.4f, 1.8f}};
    for (int cycle = 0; cycle < kAnimationCycles; ++cycle) {
        for (const auto& phase : phases) {
            if (TextComponent* text = AR_MapHint_text->text()) text->text = phase.text;
            AR_MapHint->local_scale() = {phase.map_scale, phase.map_scale, 0};
            AR_MapHint_text->local_scale() = {phase.text_scale, phase.text_scale, 0};
            co_await wait_seconds(1.0);
        }
    }
}

// ---- The storage controller ----

void ItemManager_Stage2::OnClick_Button_Storage_Controll(int ButtonNum) {
    play_sound("Effect_Kacha");
    bool works = false;
    bool silent = false;  // the plug is there but not in the socket yet
    // Each button has its own condition: the hall's panel puzzle for 0, the blue plug used up for
    // 1, the orange plug and "InPlug" both used up for 2.
    if (ButtonNum == 0) {
        works = SolveManager::EventClearFlg_Hall_StragePanel_4Button == 1;
        if (works) log::info("PLUG A");
    } else if (ButtonNum == 1) {
        works = item_state("PlugBlue") == kItemUsedUp;
        silent = !works && item_entry("PlugBlue") >= 0;
    } else if (ButtonNum == 2) {
        const bool both_taken = item_entry("PlugOrange") >= 0 && item_entry("InPlug") >= 0;
        if (both_taken) log::info("PLUG C");
        works = item_state("PlugOrange") == kItemUsedUp && item_state("InPlug") == kItemUsedUp;
        if (works) log::info("PLUG 2");
        // With only one of the two plugs taken this stays false, so the player gets the
        // no-response text.
        silent = !works && both_taken;
    }
    if (works) {
        EventTextMassaga(1, "");
        // The order matters: this call paints every reachable room's lamp white, the chosen one
        // included, and the next turns the chosen one green.
        StrogaControll_ButtonSub(ButtonNum);
        StrageControllButtonLampMan(ButtonNum, "green");
        if (ButtonNum == 0 && !Strage_Parent.empty()) Strage_Parent[0]->set_active(true);
    } else if (!silent) {
        EventTextMassaga(0, kNoResponseMessage);
    }
}

// Shows one storage room and hides the others. The conditions repeat those of the buttons above,
// so a change to one must be made in both. Lamps of rooms not yet reachable keep their colour.
void ItemManager_Stage2::StrogaControll_ButtonSub(int StrageNumber) {
    for (const ObjectRef& room : Strage_Parent) room->set_active(false);
    const bool reachable[3] = {
        SolveManager::EventClearFlg_Hall_StragePanel_4Button == 1,
        item_state("PlugBlue") == kItemUsedUp,
        item_state("PlugOrange") == kItemUsedUp && item_state("InPlug") == kItemUsedUp,
    };
    for (int room = 0; room < 3; ++room)
        if (reachable[room]) StrageControllButtonLampMan(room, "white");
    // A number outside the list leaves all rooms hidden.
    if (StrageNumber >= 0 && StrageNumber < static_cast<int>(Strage_Parent.size()))
        Strage_Parent[static_cast<std::size_t>(StrageNumber)]->set_active(true);
}

// Colours a room's lamp on the control panel and its twin at the door. Each list is checked by its
// own length, so a shorter one is skipped without affecting the other; colour words besides
// "white" and "green" do nothing.
void ItemManager_Stage2::StrageControllButtonLampMan(int ButtonNum, const std::string& ButtonColor) {
    Color color;
    if (ButtonColor == "white") color = kLampWhite;
    else if (ButtonColor == "green") color = kLampGreen;
    else return;
    const auto n = static_cast<std::size_t>(ButtonNum);
    if (ButtonNum >= 0 && n < Strage_Panel_Controll.size()) set_color(Strage_Panel_Controll[n], color);
    if (ButtonNum >= 0 && n < Strage_Panel_Door.size()) set_color(Strage_Panel_Door[n], color);
}

}  // namespace deguchi
