/*
 * Moves one canvas about so that a wall or a close-up fills the view. The position_val_X and
 * position_val_Y pair is the logical place: the arrows and close-up clicks change it first, then
 * slide or jump the canvas to match and switch the arrows that make sense there. Close-ups go
 * through open_close_up, which checks the power flag of PowerPanelManager where needed. The tank
 * panel movie moves the canvas alone and leaves the logical pair untouched.
 */
#include "remote_room/panel_changer_remote.h"

#include "framework/view_config.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "remote_room/power_panel_manager.h"
#include "remote_room/remote_room_common.h"

namespace deguchi {

namespace {

// The canvas moves against the view: looking right slides it towards negative X. The rightmost
// wall is therefore the smallest X, and a step right from 0 gives -720.
constexpr int kRightmostWall = -kWallWidth;
constexpr int kLeftmostWall = kWallWidth;
constexpr float kTurnSeconds = 0.2f;
constexpr float kPopSeconds = 0.1f;
constexpr float kSideArrowPop = 0.7f;
constexpr float kBackArrowPop = 0.8f;
constexpr const char* kFootstep = "AudioEffect_RobotFootStep";

}  // namespace

void PanelChangerRemote::start() {
    // The saved key, not the movie, decides what is shown on entry. The two changes below repeat
    // the lasting part of TankPanelMovie_sub, so a later visit finds the panel open without
    // playing it again.
    const std::int32_t dial_lock_open = store().get_int(remote_room::kSciDialLockKey, 0);
    log::info(std::string(remote_room::kSciDialLockKey) + " :" + std::to_string(dial_lock_open));
    if (dial_lock_open == 1) {
        remote_room::set_sprite(*Panel0_PanelBody_Close, Panel0_PanelBody_Open);
        Panel0_Panel_Active->set_active(true);
    }
}

// Position changes before the arrows are set, so they describe the place arrived at: right from
// 720 gives 0 and shows both, right again gives -720 and hides ArrowRight. The equality tests rely
// on X staying a multiple of the wall width. An unknown direction only makes the footstep sound
// and a log line.
void PanelChangerRemote::OnArrow(const std::string& ArrowDirection) {
    remote_room::play_effect(*this, kFootstep);
    if (ArrowDirection == "Right") {
        pop(ArrowRight, kSideArrowPop);
        if (position_val_X > kRightmostWall) {
            position_val_X -= kWallWidth;
            tweens().play(Tween::move(object().handle(), {static_cast<float>(position_val_X), 0, 0}, kTurnSeconds));
        }
        if (position_val_X == kRightmostWall) {
            ArrowRight->set_active(false);
        } else {
            ArrowRight->set_active(true);
            ArrowLeft->set_active(true);
        }
    } else if (ArrowDirection == "Left") {
        pop(ArrowLeft, kSideArrowPop);
        if (position_val_X < kLeftmostWall) {
            position_val_X += kWallWidth;
            tweens().play(Tween::move(object().handle(), {static_cast<float>(position_val_X), 0, 0}, kTurnSeconds));
        }
        if (position_val_X == kLeftmostWall) {
            ArrowLeft->set_active(false);
        } else {
            ArrowRight->set_active(true);
            ArrowLeft->set_active(true);
        }
    } else if (ArrowDirection == "Back") {
        pop(ArrowBack, kBackArrowPop);
        if (position_val_Y < 0) {
            position_val_Y += kLevelHeight;
            set_canvas_now(static_cast<float>(position_val_X), static_cast<float>(position_val_Y));
        }
        // Back climbs one level at a time. From -4000 it lands on -2000, a close-up, where the
        // side arrows stay hidden and ArrowBack remains for the next step; from -2000 it lands on
        // 0, the walls, where ArrowBack goes and the side arrows return. From -6000 it lands on
        // -4000 and neither branch applies.
        if (position_val_Y == -kLevelHeight) {
            Panel2_SciBox_Panel->set_active(false);
            ArrowRight->set_active(false);
            ArrowLeft->set_active(false);
        } else if (position_val_Y == 0) {
            for (const ObjectRef* hidden : {&ArrowBack, &Panel1_PowerPanel, &Panel2_SciBox, &Panel2_HintBoard})
                (*hidden)->set_active(false);
            show_side_arrows_for_wall();
        }
    }
    log_position("ArrowDirection = " + ArrowDirection + " ");
}

void PanelChangerRemote::show_side_arrows_for_wall() {
    ArrowRight->set_active(position_val_X != kRightmostWall);
    ArrowLeft->set_active(position_val_X != kLeftmostWall);
}

// Shrinks the arrow to the factor and brings it back to 1, 0.1 s each way. The end scale is fixed
// at 1 in X and Y, whatever it was before; Z is kept.
void PanelChangerRemote::pop(const ObjectRef& arrow, float factor) {
    const float z = arrow->local_scale().z;
    Sequence pop;
    pop.append(Tween::scale(arrow->handle(), {factor, factor, z}, kPopSeconds))
        .append(Tween::scale(arrow->handle(), {1, 1, z}, kPopSeconds));
    tweens().play(std::move(pop));
}

void PanelChangerRemote::set_canvas_now(float x, float y) {
    // A turn still sliding would otherwise drag the canvas off the place just set.
    tweens().kill_target(object().handle());
    object().local_position() = {x, y, 0};
}

void PanelChangerRemote::log_position(const std::string& prefix) const {
    log::info(prefix + "position_val_X = " + std::to_string(position_val_X) +
              " position_val_Y = " + std::to_string(position_val_Y));
}

// Levels are absolute, not relative to the present one, and X is kept: "L2" on the wall at 720
// goes to (720, -4000). Any other name leaves Y alone but still swaps the side arrows for
// ArrowBack.
void PanelChangerRemote::OnClicMove_sub(const std::string& MoveLayer) {
    remote_room::play_effect(*this, kFootstep);
    if (MoveLayer == "L1") position_val_Y = -kLevelHeight;
    else if (MoveLayer == "L2") position_val_Y = -2 * kLevelHeight;
    else if (MoveLayer == "L3") position_val_Y = -3 * kLevelHeight;
    set_canvas_now(static_cast<float>(position_val_X), static_cast<float>(position_val_Y));
    ArrowBack->set_active(true);
    ArrowRight->set_active(false);
    ArrowLeft->set_active(false);
    log_position("");
}

void PanelChangerRemote::open_close_up(const ObjectRef& close_up, const std::string& layer, bool needs_power) {
    if (needs_power && PowerPanelManager::EventClearFlg_PowerPanel != 1) {
        log::info("電源パネルがＯＦＦです。何もしません");
        return;
    }
    close_up->set_active(true);
    OnClicMove_sub(layer);
}

void PanelChangerRemote::OnClick_Panel0_TankPanelBody() { open_close_up(Panel0_PanelBody, "L1", true); }
void PanelChangerRemote::OnClick_Panel0_Panel() { open_close_up(Panel0_Panel, "L2", false); }
// The power panel must open without power, since it is where the power gets switched on.
void PanelChangerRemote::OnClick_Panel1_PowerPanel() { open_close_up(Panel1_PowerPanel, "L1", false); }
void PanelChangerRemote::OnCLick_Panel2_SciBox() { open_close_up(Panel2_SciBox, "L1", true); }
void PanelChangerRemote::OnCLick_Panel2_HintBoard() { open_close_up(Panel2_HintBoard, "L1", true); }
void PanelChangerRemote::OnCLick_Panel2_SciBox_Panel() { open_close_up(Panel2_SciBox_Panel, "L2", false); }

void PanelChangerRemote::OnClick_TankPanelMovie() {
    TankPanelMovie_Flg = 1;
    start_sequence(TankPanelMovie_sub(), "TankPanelMovie_sub");
}

Task PanelChangerRemote::TankPanelMovie_sub() {
    // Only the canvas moves: the logical position stays where the player stood, so Back
    // goes on from there.
    set_canvas_now(0, -2 * kLevelHeight);
    // Only fades the black away, so the opening fade shows only if the black is already up when
    // the movie starts.
    tweens().play(Tween::alpha(FadeImageBlack->handle(), 0, 0.7f));
    co_await wait_seconds(0.7);
    co_await wait_seconds(1.0);
    tweens().play(Tween::move(Panel0_Futa->handle(), {-523, -169, 0}, 2.0f));
    co_await wait_seconds(2.2);
    Panel0_Futa->set_active(false);
    Panel0_Base->set_active(true);
    Panel_Ue->set_active(false);
    tweens().play(Tween::move(Panel0_Base->handle(), {-0.93f, -6, 0}, 2.0f));
    co_await wait_seconds(2.8);
    Panel_Final->set_active(true);
    remote_room::set_sprite(*Panel0_PanelBody_Close, Panel0_PanelBody_Open);
    co_await wait_seconds(1.0);
    tweens().play(Tween::alpha(FadeImageBlack->handle(), 1, 0.5f));
    co_await wait_seconds(0.5);
    tweens().play(Tween::alpha(FadeImageBlack->handle(), 0, 0.5f));
    // The jump happens while the black is still opaque, 8.2 s in, so the player never sees the
    // canvas move. It lands on the second level below the leftmost wall, and the usable panel
    // follows 1 s later.
    set_canvas_now(kWallWidth, -2 * kLevelHeight);
    co_await wait_seconds(1.0);
    Panel0_Panel_Active->set_active(true);
}

}  // namespace deguchi
