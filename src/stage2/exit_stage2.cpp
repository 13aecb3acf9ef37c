// The doors between the areas, the approach to the exit door, the exit opened with the
// goggle's administrator rights, the elevator movie, the game clear screen and its two
// buttons.

#include "framework/panel_changer.h"
#include "framework/puzzle_feedback.h"
#include "framework/stage_clear.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "shell/ads_manager.h"
#include "stage2/item_manager_stage2.h"
#include "stage2/panel_changer_stage2.h"
#include "stage2/solve_manager_stage2.h"

namespace deguchi {

namespace {

constexpr const char* kDoorShutMessage = "扉は固く閉ざされている";

constexpr Vec3 kTankRoomDoorLeftOpen{-339.7f, -109.01f, 0}, kTankRoomDoorRightOpen{407.3f, -119, 0};
constexpr Vec3 kTankRoomDoorLeftShut{-99, -109.01f, 0}, kTankRoomDoorRightShut{181.3f, -119, 0};
constexpr Vec3 kLaboDoorOpen{451, 1909, 0}, kLaboDoorShut{0, 1909, 0};
constexpr Vec3 kStorageDoorLeftOpen{-426, -96, 0}, kStorageDoorRightOpen{436, -96, 0};
constexpr Vec3 kStorageDoorLeftShut{-117, -96, 0}, kStorageDoorRightShut{156, -96, 0};
constexpr Vec3 kExitDoorRightOpen{517, -86, 0}, kExitDoorLeftOpen{-502, -86, 0};
// Must stay below the 0.4 s wait in door_open_sequence(), or the view would change before the
// doors have finished sliding.
constexpr float kDoorSeconds = 0.3f;

}  // namespace

// ---- Doors ----

void ItemManager_Stage2::OnClickTankRoomDoor(const std::string& Mode) {
    // Opening is animated and ends in a change of view; closing sets the doors shut at once,
    // without sound or wait.
    if (Mode == "Open") {
        if (SolveManager::EventClearFlg_TankRoom_DoorPanel == 1) start_sequence(door_open_sequence("TankRoom"), "TankRoomDoor");
        else EventTextMassaga(0, kDoorShutMessage);
    } else if (Mode == "Close") {
        move_now(TankRoomDoorLeft, kTankRoomDoorLeftShut);
        move_now(TankRoomDoorRight, kTankRoomDoorRightShut);
    }
}

void ItemManager_Stage2::OnClickLaboRoomDoor(const std::string& Mode) {
    if (Mode == "Open") {
        // The card must have been used up, not merely held.
        if (item_state("Card") == kItemUsedUp) start_sequence(door_open_sequence("LaboRoom"), "LaboRoomDoor");
        else EventTextMassaga(0, kDoorShutMessage);
    } else if (Mode == "Close") {
        move_now(LaboRoom_Door, kLaboDoorShut);
    }
}

// Takes the name by value because the coroutine reads it again after its wait, when a caller's
// string could be gone. Anything but "TankRoom" is treated as the laboratory door.
Task ItemManager_Stage2::door_open_sequence(std::string door) {
    play_sound("Effect_AirLock");
    if (door == "TankRoom") {
        move(TankRoomDoorLeft, kTankRoomDoorLeftOpen, kDoorSeconds);
        move(TankRoomDoorRight, kTankRoomDoorRightOpen, kDoorSeconds);
    } else {
        move(LaboRoom_Door, kLaboDoorOpen, kDoorSeconds);
    }
    co_await wait_seconds(0.4);
    call_panel("OnClickObject", door == "TankRoom" ? "Hall" : "LaboRoomIn");
}

// Unlike the other two doors, this one doesn't change the view: the doors slide apart and the tap
// area is hidden until they are shut again.
void ItemManager_Stage2::OnClickStrageRoomDoor(const std::string& Mode) {
    if (Mode == "Open") {
        if (SolveManager::EventClearFlg_Hall_StragePanel_4Button != 1) {
            EventTextMassaga(0, kDoorShutMessage);
            return;
        }
        play_sound("Effect_AirLock");
        move(StrageRoomDoorLeft, kStorageDoorLeftOpen, kDoorSeconds);
        move(StrageRoomDoorRight, kStorageDoorRightOpen, kDoorSeconds);
        OnClickStorageDoor->set_active(false);
    } else if (Mode == "Close") {
        // While this flag is 1 a close request is ignored, so the doors stay open and the tap area
        // stays hidden.
        if (PanelChanger_Stage2::FrontOfStrage1Flg == 1) {
            log::info("何もしない");
            return;
        }
        move_now(StrageRoomDoorLeft, kStorageDoorLeftShut);
        move_now(StrageRoomDoorRight, kStorageDoorRightShut);
        OnClickStorageDoor->set_active(true);
    }
}

// Until the gun is used up, a tap counts as using the goggle here, which opens the AR view or
// shows one of its texts.
void ItemManager_Stage2::OnClickExitDoor() {
    // With the nanomachines stopped the player can walk up to the door.
    if (item_state("Gun") == kItemUsedUp) call_panel("OnClickObject", "ExitDoor");
    else OnClickUse_Goggle("InFrontOf_ExitDoor");
}

// ---- The exit ----

void ItemManager_Stage2::OnClickElevatorButton() {
    // The exit needs goggle level 3. Below that the error picture jumps into place, swells to 1.3
    // and shrinks back; it then stays until the AR view closes.
    if (Goggle_Level < 3) {
        play_sound("Effect_Answer_NG");
        const ObjectHandle error = Img_ExitDoorPanelErrorMsg->handle();
        Sequence shake;
        shake.append(Tween::move(error, {0, 2145, 0}, 0))
            .append(Tween::scale(error, {1.3f, 1.3f, 0}, 0.1f))
            .append(Tween::scale(error, {1, 1, 0}, 0.1f).set_ease(Ease::InOutQuart));
        tweens().play(std::move(shake));
        return;
    }
    play_sound("Effect_FoneSound");
    const ObjectHandle button = Img_ExitDoorPanelButton->handle();
    Sequence press;
    press.append(Tween::scale(button, {1.3f, 1.3f, 0}, 0.2f).set_ease(Ease::InOutQuart))
        .append(Tween::color(button, {1, 1, 1, 1}, 0.1f))
        .append(Tween::scale(button, {1, 1, 0}, 0.1f).set_ease(Ease::InOutQuart));
    tweens().play(std::move(press));
    Stage2_ClearFlg = 1;
    // Saved before the sequence starts, so the clear is kept even if the player leaves during the
    // movie.
    save_int("ClearFlg", 1);
    start_sequence(Exit_Sequence(), "Exit_Sequence");

    // The goggle has done its work; it leaves the box for the rest of this visit only.
    if (const int entry = item_entry("Goggle"); entry >= 0 && entry < kArrayItemFlgSize) arrayItemFlg()[entry] = kItemUsedUp;
    if (const int slot = item_slot("Goggle"); slot >= 0) arrayItemBox()[slot].clear();
    if (Object* icon = box_icon("Goggle")) icon->local_position().y = kBoxIconGoneY;
    park_select_frame();
    ItemParent->set_active(false);
    // Held through the whole exit and the movie; GameClear_Sequence() releases it.
    screen_lock("Movie", 1);
}

// Plays the way out: closes the AR view, steps back, opens the doors, zooms in and starts the
// movie. It doesn't wait for the movie's end; the clear screen is started separately through
// GameClearEvent().
Task ItemManager_Stage2::Exit_Sequence() {
    if (Object* audio = find("AudioManager")) {
        const std::string problem = engine().call_operation(*audio, "AUdioEffect_FadeOut_Stage2", {});
        // A failed music fade is only logged, and the exit goes on.
        if (!problem.empty()) log::error("ItemManager_Stage2: " + problem);
    }
    screen_lock("Arrow", 1);
    screen_lock("Menu", 1);
    set_alpha(ItemBoxFrame, 0);
    co_await wait_seconds(1.0);

    OnClickARButton("Close");
    co_await wait_seconds(0.5);

    call_panel("OnClickArrow", "Back");
    // Taken a second time because closing the AR view has released both locks.
    screen_lock("Arrow", 1);
    screen_lock("Menu", 1);
    co_await wait_seconds(1.0);

    play_sound("Effect_AirLock");
    move(ExitDoor_Right, kExitDoorRightOpen, 1.0f);
    move(ExitDoor_Left, kExitDoorLeftOpen, 1.0f);
    co_await wait_seconds(1.0);

    scale(ExitDoor_Base, 3, 2.0f);
    scale(ExitDoor_Elevator, 3, 2.0f);
    // The zoom lasts 2 s, so the fade to white begins when it is half done.
    co_await wait_seconds(1.0);

    if (PanelChanger* view = panels()) view->EfadeInOut("out", "white");
    co_await wait_seconds(1.5);
    if (VideoPlayer* movie = Mov_Elevator->video()) movie->play();
}

void ItemManager_Stage2::GameClearEvent() { start_sequence(GameClear_Sequence(), "GameClear_Sequence"); }

// Fades to black over the movie, then stops it and brings up the clear screen while the view fades
// back in.
Task ItemManager_Stage2::GameClear_Sequence() {
    PanelChanger* view = panels();
    if (view) view->EfadeInOut("out", "black");
    co_await wait_seconds(1.0);

    // The panel changer is looked up again after the wait, not kept from before it, and may be
    // absent.
    if ((view = panels())) view->EfadeInOut("in", "black");
    if (VideoPlayer* movie = Mov_Elevator->video()) movie->stop();
    log::info("Movie END!!!!");
    GameClearParent->set_active(true);
    screen_lock("Movie", 0);
    play_sound("Effect_GameClear");
    co_await wait_seconds(1.0);

    ClearScreenParts parts;
    parts.GameClear_Parent = GameClear_Parent;
    parts.GameClear = GameClear;
    parts.GameClear_GameImage = GameClear_GameImage;
    parts.GameClear_Congrat = GameClear_Congrat;
    parts.GameClear_msg = GameClear_msg;
    parts.GameClear_Home = GameClear_Home;
    parts.Home1 = Home1;
    parts.GameClear_Arrow = GameClear_Arrow;
    parts.arrow_labels = {Arrow1, Arrow2, Arrow3};
    co_await reveal_clear_screen(*this, std::move(parts));
}

void ItemManager_Stage2::OnClickClear_Button(const std::string& mode) {
    start_sequence(Clear_Button_Sub(mode), "Clear_Button_Sub");
}

// The name is copied into the coroutine because it is compared only after the first wait. Each
// known button gives two names: the mode for the interstitial and the scene to load.
Task ItemManager_Stage2::Clear_Button_Sub(std::string mode) {
    if (PanelChanger* view = panels()) view->EfadeInOut("out", "black");
    play_sound("Effect_ItemSel");
    co_await wait_seconds(1.0);

    std::string interstitial_mode, target;
    if (mode == "Clear_TitleBack") {
        interstitial_mode = "TitleBack";
        target = "TitleScene";
    } else if (mode == "Clear_NextStage") {
        interstitial_mode = "NextStage3";
        target = "Stage3";
    } else {
        co_return;
    }

    if (GoogleAds_Manager::OnLoad_No_Interstitial_ad == 1) {
        if (PanelChanger* view = panels()) view->EfadeInOut("out", "black");
        screen_lock("Movie", 1);
        leave_through_interstitial(*this, interstitial_mode, target);
        // The interstitial call has been given the target scene, so the direct load below must not
        // run as well.
        co_return;
    }
    co_await wait_seconds(1.0);
    if (PanelChanger* view = panels()) view->EfadeInOut("out", "black");
    // Without an interstitial the scene loads about 2 s after the tap, from the two one-second
    // waits.
    engine().load_scene(target);
}

}  // namespace deguchi
