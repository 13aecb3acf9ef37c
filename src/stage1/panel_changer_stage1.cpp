#include "stage1/panel_changer_stage1.h"

#include "platform/easing.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "shell/ads_manager.h"
#include "shell/save_keys.h"
#include "shell/scene_man.h"

namespace deguchi {

namespace {

constexpr const char* kFootstep = "Effect_sound_FootStepRoom1";
constexpr const char* kDrawerSound = "Effect_HikidashiOpenSound";
constexpr const char* kSparkleSequence = "Toilet_Knife_Kirakira";
constexpr float kEntryGuardSeconds = 1.0f;
constexpr int kClearArrowPulses = 21;

std::string toilet_first_in_key() { return save_keys::stage(1, "Panel2_Toilet_First_in"); }

void set_alpha(Object& object, float alpha) {
    if (ImageComponent* image = object.image()) image->color.a = alpha;
    else if (TextComponent* text = object.text()) text->color.a = alpha;
}

// "At once" means for good: a fade on the object that has not quite reached its end
// this frame would otherwise take the value back on the next one.
void set_alpha_now(TweenManager& tweens, const ObjectRef& ref, float alpha) {
    Object& object = *ref;
    tweens.kill_target(object.handle());
    set_alpha(object, alpha);
}

}  // namespace

const PanelStageConfig& PanelChanger_Stage1::stage_config() { return panel_stage_config(1); }

void PanelChanger_Stage1::on_stage_start() {
    Panel2_Toilet_First_in = store().get_int(toilet_first_in_key(), 0);
    if (VideoPlayer* tunnel = Mov_Tunnel->video()) {
        tunnel->on_finished = [this] { Event_WaterTank(); };
    } else {
        log::error("scene " + scene().name() +
                   ": PanelChanger_Stage1: \"Mov_Tunnel\" has no video player; the ending cannot follow the exit");
    }
    if (Object* toilet = close_up_for("Panel2_Rouka_Toilet")) {
        toilet_view_ = ObjectRef(&scene(), toilet->handle());
    } else {
        log::error("scene " + scene().name() +
                   ": PanelChanger_Stage1: no \"Panel2_Rouka_Toilet\" on the canvas; the knife will not sparkle");
    }
}

void PanelChanger_Stage1::stage_update(float /*dt*/) {
    Object* toilet = toilet_view_.get();
    const bool in_toilet = toilet && toilet->active_in_hierarchy();
    if (in_toilet) {
        // The sparkle clears its flag when it ends, so while the toilet stays in view the
        // next frame starts the next round.
        if (Act_Panel2_Rouka_ToiletDoor_Kirakira == 0) start_sequence(Toilet_Knife_Kirakira(), kSparkleSequence);
    } else if (Act_Panel2_Rouka_ToiletDoor_Kirakira != 0) {
        stop_sparkle();
    }
}

void PanelChanger_Stage1::stop_sparkle() {
    stop_sequence(kSparkleSequence);
    Act_Panel2_Rouka_ToiletDoor_Kirakira = 0;
    // A glint cut off half-way would otherwise still be lit during the first five
    // seconds back in the toilet.
    set_alpha_now(tweens(), Panel2_Rouka_ToiletDoor_Kirakira, 0);
}

Task PanelChanger_Stage1::Toilet_Knife_Kirakira() {
    Act_Panel2_Rouka_ToiletDoor_Kirakira = 1;
    co_await wait_seconds(5.0);
    for (int blink = 0; blink < 3; ++blink) {
        tweens().play(Tween::alpha(Panel2_Rouka_ToiletDoor_Kirakira->handle(), 1, 0.5f));
        co_await wait_seconds(0.5);
        set_alpha_now(tweens(), Panel2_Rouka_ToiletDoor_Kirakira, 0);
        if (blink < 2) co_await wait_seconds(0.5);
    }
    set_alpha_now(tweens(), Panel2_Rouka_ToiletDoor_Kirakira, 0);
    Act_Panel2_Rouka_ToiletDoor_Kirakira = 0;
}

const std::vector<SpecialCloseUp>& PanelChanger_Stage1::special_close_ups() const {
    using Kind = SpecialCloseUp::Kind;
    // Only the first right drawer of the desk opens a level; the others switch between
    // neighbours of the same level.
    static const std::vector<SpecialCloseUp> actions = {
        {"Panel3_Desk_RightHikidashi1", Kind::OpenOneLevelDown, kDrawerSound, "Panel3_Desk_RightHikidashi1", ""},
        {"Panel3_Desk_RightHikidashi1_FromHiki2", Kind::SwitchNeighbour, kDrawerSound, "Panel3_Desk_RightHikidashi1",
         "Panel3_Desk_RightHikidashi2_5Lock"},
        {"Panel3_Desk_RightHikidashi1_FromHiki3", Kind::SwitchNeighbour, kDrawerSound, "Panel3_Desk_RightHikidashi1",
         "Panel3_Desk_RightHikidashi3_3Lock"},
        {"Panel3_Desk_RightHikidashi2_FromHiki3", Kind::SwitchNeighbour, kFootstep, "Panel3_Desk_RightHikidashi2_5Lock",
         "Panel3_Desk_RightHikidashi3_3Lock"},
        {"Panel3_BookShelf_UnderDoorRight_KeyBox", Kind::SwitchNeighbour, kFootstep, "Panel3_BookShelf_KeyBox",
         "Panel3_BookShelf_UnderDoorRight"},
        {"Panel3_Shelf_FromHiki3_ToReaf", Kind::SwitchNeighbour, kFootstep, "Panel3_Shelf_Hikidashi1_ReafLock",
         "Panel3_Shelf_Hikidashi3_6Lock"},
        {"Panel3_Shelf_FromReaf_ToNumPad", Kind::SwitchNeighbour, kFootstep, "Panel3_Shelf_Hikidashi1_NumPad",
         "Panel3_Shelf_Hikidashi1_ReafLock"},
    };
    return actions;
}

void PanelChanger_Stage1::run_special_action(const std::string& name) {
    if (name == "Panel2_Freezer_TopOpen") {
        toggle_freezer_top();
    } else if (name == "Panel2_Freezer_UnderOpen") {
        toggle_freezer_bottom();
    } else if (name == "Panel3_BookShelf_UnderDoorRight_Open") {
        play_sound("Effect_WoodDoorOpen");
        Panel3_BookShelf_UnderDoorRight_Open->set_active(true);
    } else if (name == "Panel2_Rouka") {
        start_sequence(Panel2_Rouka_Sub("go"), "Panel2_Rouka_Sub");
    } else if (name == "Panel2_Toilet_DoorNobbRock") {
        // The item manager knows whether the toilet door's three locks are done.
        Object* items = find("ItemManager");
        const std::string problem = items ? engine().call_operation(*items, "ToiletDoor_Hantei", OpArg{})
                                          : std::string("there is no \"ItemManager\"");
        if (!problem.empty()) log::error("scene " + scene().name() + ": the toilet door knob: " + problem);
    } else if (name == "Panel2_Toilet_in") {
        start_sequence(Panel2_Toilet_in(), "Panel2_Toilet_in");
    } else if (name == "Panel2_Exit_DoorNobb") {
        start_sequence(Panel2_Exit_DoorNobb_Sub(), "Panel2_Exit_DoorNobb_Sub");
    } else if (name == "Panel2_Exit_DoorOpenMatrix_Sub") {
        start_sequence(Panel2_Exit_DoorOpenMatrix_Sub(), "Panel2_Exit_DoorOpenMatrix_Sub");
    }
}

// The two doors were built facing opposite ways: with both counters at 0 the top one
// opens on the first tap, the bottom one only when its counter is not 0.
void PanelChanger_Stage1::toggle_freezer_top() {
    play_sound("Effect_FreezerOpenClose");
    const bool open = freezerdoor_cnt_top == 0;
    freezerdoor_cnt_top = open ? 1 : 0;
    Panel2_Freezer_TopOpen->set_active(open);
}

void PanelChanger_Stage1::toggle_freezer_bottom() {
    play_sound("Effect_FreezerOpenClose");
    const bool open = freezerdoor_cnt_bottom != 0;
    freezerdoor_cnt_bottom = open ? 0 : 1;
    Panel2_Freezer_UnderOpen->set_active(open);
}

Task PanelChanger_Stage1::Panel2_Rouka_Sub(std::string mode) {
    if (!take_double_click_guard()) co_return;
    if (mode != "go") co_return;  // the guard stays taken: nothing else walks the player
    EfadeInOut("out", "black");
    play_sound(kFootstep);
    co_await wait_seconds(0.5);
    play_sound(kFootstep);
    co_await wait_seconds(0.5);
    if (Object* corridor = close_up_for("Panel2_Rouka")) corridor->set_active(true);
    else log::error("scene " + scene().name() + ": the corridor walk found no \"Panel2_Rouka\" on the canvas");
    move_one_level_down();
    MenuDispControl("Arrow", 0);
    EfadeInOut("in", "black");
    Common_DoubleClickGuard(kEntryGuardSeconds);
}

Task PanelChanger_Stage1::Panel2_Toilet_in() {
    if (!take_double_click_guard()) co_return;
    co_await wait_seconds(0.2);
    play_sound("Effect_DoorOpen");
    if (Panel2_Toilet_First_in == 0) {
        Panel2_Toilet_First_in = 1;
        store().set_int(toilet_first_in_key(), 1);
        tweens().play(Tween::alpha(Panel2_Rouka_Toilet_DoorOpen->handle(), 1, 0.5f));
        co_await wait_seconds(0.8);
    }
    EfadeInOut("out", "black");
    co_await wait_seconds(1.0);
    set_alpha_now(tweens(), Panel2_Rouka_Toilet_DoorOpen, 0);
    OnClickObject("Panel2_Rouka_Toilet");
    EfadeInOut("in", "black");
    Common_DoubleClickGuard(kEntryGuardSeconds);
}

void PanelChanger_Stage1::lock_everything() {
    MenuDispControl("Arrow", 1);
    MenuDispControl("Menu", 1);
    MenuDispControl("ItemBox", 1);
    MenuDispControl("All", 1);
}

void PanelChanger_Stage1::fade_out_music() {
    // Reached by name so that this canvas does not depend on which sound manager class
    // the scene gives Stage 1.
    Object* audio = find("AudioManager");
    const std::string problem = audio ? engine().call_operation(*audio, "AUdioEffect_FadeOut_Stage1", OpArg{})
                                      : std::string("there is no \"AudioManager\"");
    if (!problem.empty()) log::error("scene " + scene().name() + ": the music fade-out: " + problem);
}

void PanelChanger_Stage1::load_scene_through_scene_manager(const std::string& scene_name) {
    if (auto* scenes = find_controller<SceneMan>("SceneManager")) {
        scenes->OnLoadScene(scene_name);
        return;
    }
    // The screen is locked for good by now: leaving anyway beats leaving the player stuck.
    engine().load_scene(scene_name);
}

// The last steps both exit sequences share: the door swings fully open and the view
// fades into white light.
Task PanelChanger_Stage1::exit_door_swings_into_white() {
    tweens().play(Tween::alpha(Panel2_Rouka_ExitDoor_Open1->handle(), 0, 0.5f));
    tweens().play(Tween::alpha(Panel2_Rouka_ExitDoor_Open2->handle(), 1, 0.5f));
    co_await wait_seconds(1.0);

    EfadeInOut("out", "white");
    co_await wait_seconds(1.5);
}

Task PanelChanger_Stage1::Panel2_Exit_DoorNobb_Sub() {
    play_sound("Effect_DoorNobbOpen");
    set_alpha_now(tweens(), Panel2_Rouka_ExitDoorNobb_Off, 0);
    set_alpha_now(tweens(), Panel2_Rouka_ExitDoorNobb_On, 1);
    co_await wait_seconds(0.2);

    lock_everything();
    set_alpha_now(tweens(), Panel2_Rouka_ExitDoorNobb_Off, 1);
    set_alpha_now(tweens(), Panel2_Rouka_ExitDoorNobb_On, 0);
    co_await wait_seconds(0.5);

    OnClickArrow("Back");
    MenuDispControl("Arrow", 1);  // Back has just shown its arrow again
    set_alpha_now(tweens(), Panel2_Rouka_ExitDoor_Open0, 1);
    fade_out_music();
    co_await wait_seconds(1.0);

    play_sound("Effect_DoorOpen");
    tweens().play(Tween::alpha(Panel2_Rouka_ExitDoor_Open1->handle(), 1, 0.5f));
    co_await wait_seconds(1.0);

    co_await exit_door_swings_into_white();
    // Nothing is saved here: the story plays again and brings the player back with
    // everything they had.
    load_scene_through_scene_manager("Opening");
}

Task PanelChanger_Stage1::Panel2_Exit_DoorOpenMatrix_Sub() {
    fade_out_music();
    co_await wait_seconds(0.2);

    lock_everything();
    OnClickArrow("Back");
    MenuDispControl("Arrow", 1);
    set_alpha_now(tweens(), Panel2_Rouka_ExitDoor_Open0, 1);
    co_await wait_seconds(1.0);

    // The pattern glows up on the first layer, then flickers on the second.
    Sequence pattern;
    for (float alpha : {0.7f, 0.0f, 0.7f, 0.0f, 0.7f, 1.0f})
        pattern.append(Tween::alpha(Panel2_Rouka_ExitDoor_Matrix1->handle(), alpha, 0.5f));
    for (float alpha : {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f})
        pattern.append(Tween::alpha(Panel2_Rouka_ExitDoor_Matrix2->handle(), alpha, 0.5f));
    tweens().play(std::move(pattern));
    co_await wait_seconds(4.0);  // the door starts to open while the pattern still flickers

    tweens().play(Tween::alpha(Panel2_Rouka_ExitDoor_Open1->handle(), 1, 0.5f));
    co_await wait_seconds(0.2);

    play_sound("Effect_DoorOpen");
    co_await wait_seconds(1.0);

    co_await exit_door_swings_into_white();
    // The screen stays locked: the tunnel's end starts the ending.
    if (VideoPlayer* tunnel = Mov_Tunnel->video()) tunnel->play();
    else Event_WaterTank();
}

void PanelChanger_Stage1::Event_WaterTank() { start_sequence(Event_WaterTank_sub(), "Event_WaterTank_sub"); }

Task PanelChanger_Stage1::Event_WaterTank_sub() {
    EfadeInOut("out", "black");
    co_await wait_seconds(1.0);

    if (VideoPlayer* tunnel = Mov_Tunnel->video()) tunnel->stop();
    EfadeInOut("in", "black");
    play_sound("Effect_Water");
    GameClear_Movie_Water->set_active(true);
    set_alpha_now(tweens(), MabatakiImgBottom, 1);
    set_alpha_now(tweens(), MabatakiImgTop, 1);
    // The eyes open, half close once, then open wide.
    Sequence upper, lower;
    upper.append(Tween::move(MabatakiImgTop->handle(), {0, 438, 0}, 1.0f).set_ease(Ease::InCubic))
        .append(Tween::move(MabatakiImgTop->handle(), {0, 226, 0}, 0.5f).set_ease(Ease::OutCubic))
        .append(Tween::move(MabatakiImgTop->handle(), {0, 1099, 0}, 2.0f).set_ease(Ease::InCubic));
    lower.append(Tween::move(MabatakiImgBottom->handle(), {0, -438, 0}, 1.0f).set_ease(Ease::InCubic))
        .append(Tween::move(MabatakiImgBottom->handle(), {0, -226, 0}, 0.5f).set_ease(Ease::OutCubic))
        .append(Tween::move(MabatakiImgBottom->handle(), {0, -1099, 0}, 2.0f).set_ease(Ease::InCubic));
    tweens().play(std::move(upper));
    tweens().play(std::move(lower));
    co_await wait_seconds(2.5);

    tweens().play(Tween::move(ExitSciRoom_water->handle(), {0, -1062, 0}, 6.0f));
    co_await wait_seconds(3.0);

    play_sound("Effect_GameClear");
    GameClear_Parent->set_active(true);
    tweens().play(Tween::alpha(GameClear->handle(), 1, 2.0f));
    tweens().play(Tween::alpha(GameClear_GameImage->handle(), 0.6f, 2.0f));
    tweens().play(Tween::alpha(GameClear_Congrat->handle(), 1, 2.0f));
    tweens().play(Tween::alpha(GameClear_msg->handle(), 1, 2.0f));
    tweens().play(Tween::alpha(GameClear_Home->handle(), 1, 2.0f));
    tweens().play(Tween::alpha(Home1->handle(), 1, 2.0f));
    co_await wait_seconds(1.0);

    tweens().play(Tween::alpha(GameClear_Arrow->handle(), 1, 1.0f));
    for (const ObjectRef* label : {&Arrow1, &Arrow2, &Arrow3})
        tweens().play(Tween::alpha((*label)->handle(), 1, 2.0f));
    co_await wait_seconds(1.0);

    // The next-stage button beckons for a while, then the screen waits for a tap.
    co_await wait_seconds(1.0);
    for (int pulse = 0; pulse < kClearArrowPulses; ++pulse) {
        if (pulse > 0) co_await wait_seconds(1.0);
        Sequence beat;
        beat.append(Tween::scale(GameClear_Arrow->handle(), {1.2f, 1.2f, 0}, 0.3f).set_ease(Ease::OutQuad))
            .append(Tween::scale(GameClear_Arrow->handle(), {1, 1, 0}, 0.3f).set_ease(Ease::OutQuad));
        tweens().play(std::move(beat));
    }
}

void PanelChanger_Stage1::OnClickClear_Button(const std::string& mode) {
    start_sequence(Clear_Button_Sub(mode), "Clear_Button_Sub");
}

Task PanelChanger_Stage1::Clear_Button_Sub(std::string mode) {
    play_sound("Effect_MenuSound");
    std::string interstitial_mode, target;
    if (mode == "Clear_TitleBack") {
        interstitial_mode = "TitleBack";
        target = "TitleScene";
    } else if (mode == "Clear_NextStage") {
        interstitial_mode = "NextStage2";
        target = "Stage2";
    } else {
        co_return;
    }

    if (GoogleAds_Manager::OnLoad_No_Interstitial_ad == 1) {
        EfadeInOut("out", "black");
        MenuDispControl("Movie", 1);
        // The advertising manager changes the scene once the advertisement closes.
        GoogleAds_Manager::OnSet_Interstitial_Mode = interstitial_mode;
        if (auto* ads = find_controller<GoogleAds_Manager>("GoogleAdsense")) {
            ads->ShowInterstitialAd();
            co_return;
        }
        // No manager to follow the mode: the screen is locked, so leave without it.
        GoogleAds_Manager::OnSet_Interstitial_Mode.clear();
        engine().load_scene(target);
        co_return;
    }

    co_await wait_seconds(1.0);
    EfadeInOut("out", "black");
    engine().load_scene(target);
}

}  // namespace deguchi
