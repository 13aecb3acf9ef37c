/*
 * Moves one large canvas so that the wanted view is on screen: walls lie side by side along X,
 * close-up levels lie kLevelHeight apart along Y. A handler first changes the logical place,
 * position_val_X and position_val_Y, then slides or sets the canvas to match, so a quick second
 * tap counts from the target and not from a half-finished slide. Arrows are chosen from that place
 * and must be refreshed after a change of level. Scripted moments lock the controls through
 * MenuDispControl, and stages alter single steps through the virtual hooks.
 */
#include "framework/panel_changer.h"

#include "framework/item_manager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "shell/sound_manager.h"

namespace deguchi {

namespace {

// Also the time OnArrowSub waits before it swaps the copied wall for the real one, so the slide
// and the wait must keep sharing this value.
constexpr float kArrowMoveSeconds = 0.2f;
constexpr float kArrowPopSeconds = 0.1f;
constexpr float kFadeSeconds = 1.0f;
constexpr float kFadeColourSeconds = 0.1f;

// An image takes precedence over a text; an object with neither is left as it is.
void set_alpha(Object& object, float alpha) {
    if (ImageComponent* image = object.image()) image->color.a = alpha;
    else if (TextComponent* text = object.text()) text->color.a = alpha;
}

}  // namespace

// The flag is held by reference across the wait, so it must outlive the sequence.
Task release_double_click_flag(std::int32_t& flag, float guard_time) {
    co_await wait_seconds(guard_time);
    flag = 0;
}

void PanelChanger::start() {
    // The fade and the stage hook run on every start; only the title below depends on the saved
    // key.
    EfadeInOut("in", "white");
    on_stage_start();
    if (store().get_int(config_.start_stage_key(), 0) != 0) return;
    // Written before the title plays, so leaving during the title does not replay it.
    StartStage_Flg = 1;
    store().set_int(config_.start_stage_key(), 1);
    lock_for_title(1);
    start_sequence(OnStart_Movie(), "OnStart_Movie");
}

void PanelChanger::update(float dt) {
    if (config_.unload_interval > 0) {
        // timeleft begins at 0, so the first update with a positive dt unloads at once and then
        // starts the full interval. An interval of 0 or less turns the unloading off.
        timeleft -= dt;
        if (timeleft <= 0) {
            timeleft = config_.unload_interval;
            engine().unload_unused_assets();
        }
    }
    stage_update(dt);
}

// Pattern 1 locks and 0 unlocks, and both calls must take the same branch. The Movie lock also
// raises AllCover, which the other branch never touches.
void PanelChanger::lock_for_title(int pattern) {
    if (config_.start_lock == StartScreenLock::Movie) {
        MenuDispControl("Movie", pattern);
    } else {
        MenuDispControl("Arrow", pattern);
        MenuDispControl("Menu", pattern);
        MenuDispControl("ItemBox", pattern);
    }
}

Task PanelChanger::OnStart_Movie() {
    const StageTitleTimings t = config_.title;
    co_await wait_seconds(t.lead_in);
    tweens().play(Tween::alpha(TitleLoog->handle(), 1, t.logo_in));
    co_await wait_seconds(t.hold);
    // Started while the fade-in may still run; being the later tween it wins from here.
    tweens().play(Tween::alpha(TitleLoog->handle(), 0, t.logo_out));
    // Counted from the start of the fade-out, not its end: with logo_out 2 and unlock_after 0.5
    // the controls return while the logo is still fading.
    if (t.unlock_after > 0) co_await wait_seconds(t.unlock_after);
    lock_for_title(0);
}

void PanelChanger::OnClickArrow(const std::string& ArrowDirection) {
    clear_message_line();
    play_sound(config_.footstep_sound);
    if (ArrowDirection == "Right" || ArrowDirection == "Left") turn(ArrowDirection);
    else if (ArrowDirection == "Back") go_back();
}

void PanelChanger::turn(const std::string& direction) {
    // Wall 0 is at X 0 and each further wall one width to the left, so four walls span 0 to -3 *
    // kWallWidth.
    turn_along_row(direction, 0, -kWallWidth * (config_.wall_count - 1));
}

// Right moves the canvas towards negative X, so last_x is the smaller number of the two.
void PanelChanger::turn_along_row(const std::string& direction, int first_x, int last_x) {
    const bool right = direction == "Right";
    pop_arrow(right ? ArrowRight : ArrowLeft);
    const int end_x = right ? last_x : first_x;
    // An exact comparison: the ends must lie a whole number of wall widths from the current place,
    // or the step would pass them unnoticed.
    if (position_val_X == end_x) {
        if (!config_.walls_wrap) return;
        // Slide on to the copy of the wall beyond the end, then swap in the real one.
        const int beyond_x = right ? last_x - kWallWidth : first_x + kWallWidth;
        // The logical place jumps to the other end while the canvas still slides on. With four
        // walls, Right from -3 widths slides to -4 widths, but position_val_X is already 0.
        position_val_X = right ? first_x : last_x;
        // The id lets OnArrowSub stop this one move and leave a later one on the same canvas
        // alone.
        const TweenId wrap_move = tweens().play(
            Tween::move(object().handle(), Vec3{static_cast<float>(beyond_x), 0, 0}, kArrowMoveSeconds));
        start_sequence(OnArrowSub(wrap_move), "OnArrowSub");
        return;
    }
    position_val_X += right ? -kWallWidth : kWallWidth;
    move_canvas_to(static_cast<float>(position_val_X), 0, kArrowMoveSeconds);
}

Task PanelChanger::OnArrowSub(TweenId wrap_move) {
    co_await wait_seconds(kArrowMoveSeconds);
    // The move ends in this very frame; stop it first so its last step cannot put the
    // canvas back on the copy. A move started by a later tap keeps running and wins.
    tweens().kill(wrap_move);
    object().local_position() = {static_cast<float>(position_val_X), 0, 0};
}

void PanelChanger::go_back() { step_back_one_level(); }

void PanelChanger::step_back_one_level() {
    // Changed before the calls below, which all read it. Leaving level 2 turns -4000 into -2000,
    // and 1 - (-2000 / 2000) gives 2, the level whose close-ups are hidden.
    position_val_Y += kLevelHeight;
    set_canvas_now();
    MenuDispControl("Arrow", 0);
    // The level just left: new Y 0 left level 1, -2000 left level 2, and so on.
    hide_close_ups_of_level(1 - position_val_Y / kLevelHeight);
}

void PanelChanger::hide_close_ups_of_level(int level) {
    // Levels past the stage's deepest_level are skipped even if their list has entries.
    if (level < 1 || level > config_.deepest_level) return;
    if (const std::vector<ObjectRef>* list = close_ups_of_level(level))
        for (const ObjectRef& close_up : *list) close_up->set_active(false);
}

const std::vector<ObjectRef>* PanelChanger::close_ups_of_level(int level) const {
    switch (level) {
        case 1: return &CloseUps_Level1;
        case 2: return &CloseUps_Level2;
        case 3: return &CloseUps_Level3;
        case 4: return &CloseUps_Level4;
        default: return nullptr;
    }
}

// The two scalings run one after the other, 0.2 seconds in all, and end at scale 1 whatever the
// pop scale is.
void PanelChanger::pop_arrow(const ObjectRef& arrow) {
    const float s = arrow_pop_scale();
    Sequence pop;
    pop.append(Tween::scale(arrow->handle(), {s, s, 0}, kArrowPopSeconds))
        .append(Tween::scale(arrow->handle(), {1, 1, 0}, kArrowPopSeconds));
    tweens().play(std::move(pop));
}

void PanelChanger::set_canvas_now() {
    // A move still running from a quick arrow tap would otherwise drag the canvas back
    // off the level just set.
    tweens().kill_target(object().handle());
    object().local_position() = {static_cast<float>(position_val_X), static_cast<float>(position_val_Y), 0};
}

// Moves only the canvas object; the caller keeps position_val_X and position_val_Y in step with
// the target.
void PanelChanger::move_canvas_to(float x, float y, float seconds) {
    tweens().play(Tween::move(object().handle(), Vec3{x, y, 0}, seconds));
}

// Leaves the arrows alone, so callers refresh them afterwards.
void PanelChanger::move_one_level_down() {
    position_val_Y -= kLevelHeight;
    set_canvas_now();
}

void PanelChanger::OnClickObject(const std::string& ObjectName) {
    // A stage rule that returns true replaces everything below, including the footstep and the
    // move down.
    if (open_by_stage_rule(ObjectName)) return;
    play_sound(config_.footstep_sound);
    if (config_.close_up_clears_message) clear_message_line();
    if (Object* close_up = close_up_for(ObjectName)) close_up->set_active(true);
    else log::info("OnClickObject: no close-up named \"" + ObjectName + "\"; moving one level down onto what is there");
    move_one_level_down();
    // Needs the new Y: at -2000 the default rule leaves only Back, while before the move it would
    // still show Right and Left.
    MenuDispControl("Arrow", 0);
    after_close_up_opened(ObjectName);
}

Object* PanelChanger::close_up_for(const std::string& name) {
    return name.empty() ? nullptr : object().find_descendant(name);
}

const std::vector<SpecialCloseUp>& PanelChanger::special_close_ups() const {
    // Static, because the caller iterates over the returned reference after this function has
    // ended.
    static const std::vector<SpecialCloseUp> none;
    return none;
}

void PanelChanger::OnClickObjectETC(const std::string& ObjectName) {
    // The first entry with the name wins and ends the search; run_special_action sees only names
    // the table lacks.
    for (const SpecialCloseUp& action : special_close_ups()) {
        if (action.name != ObjectName) continue;
        play_sound(action.sound);
        // An object that is not found is skipped, but the sound and any move down still happen.
        if (Object* shown = find(action.show)) shown->set_active(true);
        switch (action.kind) {
            case SpecialCloseUp::Kind::Show: break;
            case SpecialCloseUp::Kind::SwitchNeighbour:
                if (Object* hidden = find(action.hide)) hidden->set_active(false);
                MenuDispControl("Arrow", 0);
                break;
            case SpecialCloseUp::Kind::OpenOneLevelDown:
                move_one_level_down();
                MenuDispControl("Arrow", 0);
                break;
        }
        return;
    }
    run_special_action(ObjectName);
}

void PanelChanger::show_arrows_for_position() {
    const bool on_wall = position_val_Y == 0;
    ArrowRight->set_active(on_wall);
    ArrowLeft->set_active(on_wall);
    ArrowBack->set_active(!on_wall);
}

// For the arrows, 0 chooses by position, 1 hides all three and 2 shows all three. The other
// controls know only 0 and 1, and an unknown name or number changes nothing.
void PanelChanger::MenuDispControl(const std::string& ControlObject, int Pattern) {
    if (Pattern < 0 || Pattern > 2) return;
    if (ControlObject == "Arrow") {
        if (Pattern == 0) {
            show_arrows_for_position();
        } else {
            const bool shown = Pattern == 2;
            ArrowRight->set_active(shown);
            ArrowLeft->set_active(shown);
            ArrowBack->set_active(shown);
        }
        return;
    }
    if (Pattern == 2) return;  // only the arrows have a third pattern
    // One number has opposite effects: 1 hides the menu buttons but shows the covers and the item
    // close button.
    const bool one = Pattern == 1;
    if (ControlObject == "Menu") {
        FieldImageHint->set_active(!one);
        FieldImageMenu->set_active(!one);
    } else if (ControlObject == "ItemBox") {
        ItemBoxCover->set_active(one);
    } else if (ControlObject == "All") {
        AllCover->set_active(one);
    } else if (ControlObject == "ItemCloseButton") {
        ItemCloseButton->set_active(one);
    } else if (ControlObject == "Movie") {
        // The combined locks are built from the single controls, so lifting one brings the arrows
        // back by the place the canvas has at that moment, not as they were before the lock.
        MenuDispControl("Arrow", Pattern);
        MenuDispControl("Menu", Pattern);
        MenuDispControl("ItemBox", Pattern);
        MenuDispControl("All", Pattern);
    } else if (ControlObject == "Movie_ItemBox") {
        // The item view stays up under this lock: its close button comes back with the unlock.
        MenuDispControl("ItemBox", Pattern);
        // Turned round because ItemCloseButton reads 1 as shown: locking with 1 sends 0 and hides
        // the button.
        MenuDispControl("ItemCloseButton", one ? 0 : 1);
        MenuDispControl("All", Pattern);
    }
}

// An unknown mode returns before the fade object is touched; an unknown colour still fades, in the
// colour the object already has.
void PanelChanger::EfadeInOut(const std::string& Fade_mode, const std::string& Fade_color) {
    float start_alpha = 0, end_alpha = 0;
    if (Fade_mode == "in") start_alpha = 1, end_alpha = 0;
    else if (Fade_mode == "out") start_alpha = 0, end_alpha = 1;
    else return;
    Object& fade = *fade_Object;
    // A fade still running would otherwise start the new one from its own alpha.
    tweens().kill_target(fade.handle());
    set_alpha(fade, start_alpha);
    if (Fade_color == "white") tweens().play(Tween::color(fade.handle(), Color{1, 1, 1, 1}, kFadeColourSeconds));
    else if (Fade_color == "black") tweens().play(Tween::color(fade.handle(), Color{0, 0, 0, 1}, kFadeColourSeconds));
    tweens().play(Tween::alpha(fade.handle(), end_alpha, kFadeSeconds));
}

// Only takes the flag. The caller must follow with Common_DoubleClickGuard, whose timed sequence
// gives it back.
bool PanelChanger::take_double_click_guard() {
    if (!config_.double_click_guard) return true;
    if (Common_DoubleClickFlg != 0) return false;
    Common_DoubleClickFlg = 1;
    return true;
}

void PanelChanger::Common_DoubleClickGuard(float GuardTime) {
    start_sequence(release_double_click_flag(Common_DoubleClickFlg, GuardTime), "Common_DoubleClickGuard");
}

void PanelChanger::play_sound(const std::string& name) {
    if (auto* sounds = find_controller<SoundManager>("AudioManager")) sounds->OuterAudioManagerSE(name);
}

ItemManager* PanelChanger::item_manager() const { return find_controller<ItemManager>("ItemManager"); }

void PanelChanger::clear_message_line() {
    if (ItemManager* items = item_manager()) items->EventTextMassaga(1, "");
}

}  // namespace deguchi
