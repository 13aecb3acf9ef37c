/*
 * Adds the island's own views and moves to the common canvas through overridden hooks. A name is
 * either the roof, reached by a timed climb, or is looked up in a table of close-up objects; four
 * lists hold the close-ups by depth. Entering the fish view or the roof starts a looping animation
 * whose sequence number is kept in fish_ or birds_. stage_update checks in each frame whether
 * those two views are still active, and stops the animation and clears the images of one that is
 * not. An animation must therefore start after its view is switched on.
 */
#include "stage3/panel_changer_stage3.h"

#include <utility>

#include "framework/puzzle_feedback.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/tween.h"

namespace deguchi {

namespace {

// Bounds both animations, so a view left open does not loop forever. One round of the fish takes
// 1.5 + 2 + 9.6 = 13.1 seconds, so 1000 rounds last about 3.6 hours.
constexpr int kRepeats = 1000;
// The canvas Y the player lands on when going back from the fish, from the roof.
constexpr int kBackFromFishY = -2 * kLevelHeight;
// The roof is listed in CloseUps_Level2 and the fish view in CloseUps_Level3, so one step back
// from them leaves the canvas one and two level heights down.
constexpr int kBackFromRoofY = -kLevelHeight;
constexpr float kClimbSeconds = 1;

// The birds fly across the roof's view from right to left, on two heights.
constexpr Vec3 kBirdHighRight{280, 302, 0}, kBirdHighLeft{-280, 302, 0};
constexpr Vec3 kBirdLowRight{280, -2, 0}, kBirdLowLeft{-280, -2, 0};

// One blink of a single fish: the image and the pause after its fade-out began.
struct FishBlink {
    int image;
    float pause;
};
// A fade-out takes 1 second. Image 2 blinks twice running, so its first pause of 1.1 lets it
// vanish before it returns; a pause of 0.5 between two different images lets the next one rise
// while the last still fades.
constexpr FishBlink kFishBlinks[] = {{2, 1.1f}, {2, 0.5f}, {3, 0.5f}, {0, 0.5f}, {1, 0.5f}, {3, 0.5f}};

}  // namespace

const PanelStageConfig& PanelChanger_Stage3::stage_config() { return panel_stage_config(3); }

void PanelChanger_Stage3::on_stage_start() { fill_close_up_levels(); }

// A close-up belongs in the list of the depth at which it is shown: the roof is in level 2, and
// the hint found on it in level 3.
void PanelChanger_Stage3::fill_close_up_levels() {
    // What Back hides on leaving each level; Panel1_Box1_Hint, once opened, stays.
    CloseUps_Level1 = {Panel0_Stone, Panel1_Yashinoki, Panel1_Sanbashi, Panel2_Left, Panel2_Center, Panel2_Right,
                       Panel3_LastBox};
    CloseUps_Level2 = {Panel1_Yashinoki_Upper, Panel1_Box1,       Panel1_Box2,      Panel1_Sanbashi_1,
                       Panel2_Stone2,          Panel2_Right_Hint, Panel2_Pipe,      Panel2_Box3,
                       Panel2_DoorLeft,        Panel2_DoorRight,  Panel2_DoorUnder, Panel2_DoorLeftUnder,
                       Panel2_Roof,            Panel3_LastBoxPanel};
    CloseUps_Level3 = {Panel1_Sanbashi_2, Panel1_Boat, Panel2_ArrowBox, Panel2_RoofHint};
    CloseUps_Level4 = {Panel1_SanbashiBox,  Panel1_Boat_Hint1, Panel1_Boat_Hint2,
                       Panel1_Boat_Hashigo, Panel1_Boat_Fuel,  Panel1_Boat_Panel};
}

// ---- Zooming ----

bool PanelChanger_Stage3::open_by_stage_rule(const std::string& name) {
    // The roof is the one name claimed here. It has no entry in close_up_for, because
    // Hashigo_Climb switches it on itself once the screen is dark.
    if (name != "Panel2_Roof") return false;
    start_sequence(Hashigo_Climb(), "Hashigo_Climb");
    return true;
}

// Compares the name with each entry in turn and returns the object its reference yields. A new
// close-up needs an entry here, one in the level lists and one in the registration table.
Object* PanelChanger_Stage3::close_up_for(const std::string& name) {
    const std::pair<const char*, const ObjectRef*> panels[] = {
        {"Panel0_Stone", &Panel0_Stone},
        {"Panel1_Sanbashi", &Panel1_Sanbashi},
        {"Panel1_Sanbashi_1", &Panel1_Sanbashi_1},
        {"Panel1_Sanbashi_2", &Panel1_Sanbashi_2},
        {"Panel1_SanbashiBox", &Panel1_SanbashiBox},
        {"Panel1_Yashinoki", &Panel1_Yashinoki},
        {"Panel1_Yashinoki_Upper", &Panel1_Yashinoki_Upper},
        {"Panel1_Box1", &Panel1_Box1},
        {"Panel1_Box1_Hint", &Panel1_Box1_Hint},
        {"Panel1_Box2", &Panel1_Box2},
        {"Panel1_Boat", &Panel1_Boat},
        {"Panel1_Boat_Hint1", &Panel1_Boat_Hint1},
        {"Panel1_Boat_Hint2", &Panel1_Boat_Hint2},
        {"Panel1_Boat_Hashigo", &Panel1_Boat_Hashigo},
        {"Panel1_Boat_Fuel", &Panel1_Boat_Fuel},
        {"Panel1_Boat_Panel", &Panel1_Boat_Panel},
        {"Panel2_Right", &Panel2_Right},
        {"Panel2_Right_Hint", &Panel2_Right_Hint},
        {"Panel2_Left", &Panel2_Left},
        {"Panel2_Center", &Panel2_Center},
        {"Panel2_Stone2", &Panel2_Stone2},
        {"Panel2_Pipe", &Panel2_Pipe},
        {"Panel2_Box3", &Panel2_Box3},
        {"Panel2_DoorLeft", &Panel2_DoorLeft},
        {"Panel2_DoorLeftUnder", &Panel2_DoorLeftUnder},
        {"Panel2_DoorRight", &Panel2_DoorRight},
        {"Panel2_DoorUnder", &Panel2_DoorUnder},
        {"Panel2_ArrowBox", &Panel2_ArrowBox},
        {"Panel2_RoofHint", &Panel2_RoofHint},
        {"Panel3_LastBox", &Panel3_LastBox},
        {"Panel3_LastBoxPanel", &Panel3_LastBoxPanel},
    };
    for (const auto& [panel_name, ref] : panels)
        if (name == panel_name) return ref->get();
    // "Hashigo" (the placed ladder) names no panel: the canvas only moves down onto the roof.
    return nullptr;
}

// Runs once the view is open. Started any earlier, the animation could be stopped by the next
// stage_update, which would find the view inactive.
void PanelChanger_Stage3::after_close_up_opened(const std::string& name) {
    if (name == "Panel1_Sanbashi_2") start_ambient(fish_, Fish_Animation());
}

void PanelChanger_Stage3::run_special_action(const std::string& name) {
    if (name != "Engine") return;
    if (Boat_Futa_cnt == 0) {
        // The lid opens by swapping the alpha of two pictures, so neither object is switched off.
        // The count then sends the next tap to the zoom instead.
        set_alpha_now(tweens(), *Panel1_Boat_Futa_Close, 0);
        set_alpha_now(tweens(), *Panel1_Boat_Futa_Open, 1);
        Boat_Futa_cnt = 1;
    } else {
        OnClickObject("Panel1_Boat_Hint2");
    }
}

void PanelChanger_Stage3::OnClick_FreeMove(const std::string& ObjectName) {
    const bool fuel = ObjectName == "Panel1_Boat_Fuel";
    // Names other than these two are ignored. Exactly one of the pair ends up active:
    // "Panel1_Boat_Fuel" makes fuel true, so the fuel view goes on and the panel view off, and the
    // canvas does not move.
    if (!fuel && ObjectName != "Panel1_Boat_Panel") return;
    Panel1_Boat_Fuel->set_active(fuel);
    Panel1_Boat_Panel->set_active(!fuel);
}

// The roof is switched on and the canvas moved only after the fade to black has had kClimbSeconds
// to run, so the jump between the two views is hidden from the player.
Task PanelChanger_Stage3::Hashigo_Climb() {
    play_sound("Effect_Hashigo");
    EfadeInOut("out", "black");
    co_await wait_seconds(kClimbSeconds);
    Panel2_Roof->set_active(true);
    move_one_level_down();
    MenuDispControl("Arrow", 0);
    EfadeInOut("in", "black");
    // This follows the activation of the roof above, since stage_update stops the birds whenever
    // the roof is inactive.
    start_ambient(birds_, Bird_Animation());
}

// ---- The fish and the birds ----

void PanelChanger_Stage3::stage_update(float /*dt*/) {
    // Watching the active flag covers every way of leaving the view, so the code that hides a
    // panel need not know about its animation.
    if (!Panel1_Sanbashi_2->active_self()) stop_ambient(fish_, Panel1_Fish);
    if (!Panel2_Roof->active_self()) stop_ambient(birds_, Panel2_Bird);
}

void PanelChanger_Stage3::start_ambient(Ambient& ambient, Task animation) {
    // Entering the view again during a run ends the old run first; otherwise two animations would
    // fade the same images against each other.
    if (ambient_running(ambient)) scene().scheduler().stop(ambient.sequence);
    ambient.sequence = start_sequence(std::move(animation), ambient.name);
}

bool PanelChanger_Stage3::ambient_running(const Ambient& ambient) const {
    // A number other than 0 is not enough: an animation that ended by itself leaves its old number
    // behind, so the scheduler is asked as well.
    return ambient.sequence != 0 && scene().scheduler().is_running(ambient.sequence);
}

void PanelChanger_Stage3::stop_ambient(Ambient& ambient, const std::vector<ObjectRef>& images) {
    // Called every frame while the view is away: the fades the animation started stop
    // with it, even one that has not lifted its image yet.
    const bool was_running = ambient_running(ambient);
    // The sequence stops before the images are cleared, so it cannot start another fade on them
    // afterwards.
    if (was_running) scene().scheduler().stop(ambient.sequence);
    ambient.sequence = 0;
    // In later frames was_running is false, and images already at alpha 0 are left alone. An image
    // with some alpha left is still cleared.
    for (const ObjectRef& ref : images)
        if (Object* image = ref.get(); image && (was_running || alpha_of(*image) != 0)) set_alpha_now(tweens(), *image, 0);
}

Object* PanelChanger_Stage3::image_at(const std::vector<ObjectRef>& images, int index, const char* what) const {
    // The animations use indexes 0 to 3, so a list shorter than four is reported here. A null
    // result makes the callers skip the image and go on.
    if (index < 0 || index >= static_cast<int>(images.size())) {
        log::error("scene " + scene().name() + ": PanelChanger_Stage3: " + what + " has no image " +
                   std::to_string(index) + "; it needs 4");
        return nullptr;
    }
    return images[static_cast<std::size_t>(index)].get();
}

// Only starts the fades and returns at once, so the caller has to wait them out.
void PanelChanger_Stage3::fade_all(const std::vector<ObjectRef>& images, float alpha, float seconds) {
    for (const ObjectRef& ref : images)
        if (Object* image = ref.get()) tweens().play(Tween::alpha(image->handle(), alpha, seconds));
}

// The rest is counted from the start of the fade-out: with a rest of 1 the images are dark for the
// last 0.5 second. The list is held by reference across the waits and must outlive the task, as
// the member lists passed here do.
Task PanelChanger_Stage3::shimmer(const std::vector<ObjectRef>& images, float rest) {
    fade_all(images, 0.5f, 0.5f);
    co_await wait_seconds(1);
    fade_all(images, 0, 0.5f);
    co_await wait_seconds(rest);
}

Task PanelChanger_Stage3::Fish_Animation() {
    co_await wait_seconds(1.5);
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        // Tested only between rounds. Leaving in the middle of a round is handled by stage_update,
        // which stops the whole sequence.
        if (position_val_Y == kBackFromFishY) co_return;
        co_await wait_seconds(1.5);
        co_await shimmer(Panel1_Fish, 1);
        for (const FishBlink& blink : kFishBlinks) {
            Object* fish = image_at(Panel1_Fish, blink.image, "Panel1_Fish");
            // A missing image skips its two fades but not the waits, so the rhythm of the others
            // stays the same.
            if (fish) tweens().play(Tween::alpha(fish->handle(), 0.5f, 1));
            co_await wait_seconds(1);
            if (fish) tweens().play(Tween::alpha(fish->handle(), 0, 1));
            co_await wait_seconds(blink.pause);
        }
    }
}

void PanelChanger_Stage3::flare(const std::vector<ObjectRef>& images, int index) {
    Object* bird = image_at(images, index, "Panel2_Bird");
    if (!bird) return;
    Sequence flare;
    // The two fades are chained in one sequence of 1 second that runs by itself. A caller that
    // must not overlap flares has to wait at least that long.
    flare.append(Tween::alpha(bird->handle(), 1, 0.5f)).append(Tween::alpha(bird->handle(), 0, 0.5f));
    tweens().play(std::move(flare));
}

// Flare and flight both last 1 second, so the bird is brightest half a second into its way and
// faded out on arrival. It starts from where it stands; `from` is only the place it is put back
// to.
Task PanelChanger_Stage3::bird_flies(int index, Vec3 from, Vec3 to) {
    flare(Panel2_Bird, index);
    Object* bird = image_at(Panel2_Bird, index, "Panel2_Bird");
    if (bird) tweens().play(Tween::move(bird->handle(), to, 1));
    co_await wait_seconds(1.5);
    // By now 1.5 seconds have passed and the bird is invisible, so the jump back is not seen. The
    // image is looked up anew after the wait.
    if (Object* again = image_at(Panel2_Bird, index, "Panel2_Bird")) set_position_now(tweens(), *again, from);
}

Task PanelChanger_Stage3::Bird_Animation() {
    co_await wait_seconds(3);
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        if (position_val_Y == kBackFromRoofY) co_return;
        co_await wait_seconds(0.5);
        co_await shimmer(Panel2_Bird, 1.5f);
        co_await bird_flies(0, kBirdHighRight, kBirdHighLeft);
        // Birds 2 and 3 flare where they stand, while 0 and 1 cross the view. The waits of 1 or
        // 1.5 seconds let each flare end before the next step.
        flare(Panel2_Bird, 2);
        co_await wait_seconds(1.5);
        flare(Panel2_Bird, 3);
        co_await wait_seconds(1);
        co_await bird_flies(1, kBirdLowRight, kBirdLowLeft);
        co_await bird_flies(0, kBirdHighRight, kBirdHighLeft);
        flare(Panel2_Bird, 3);
        co_await wait_seconds(1);
        co_await bird_flies(1, kBirdLowRight, kBirdLowLeft);
    }
}

}  // namespace deguchi
