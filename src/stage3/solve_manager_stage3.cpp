/*
 * Runs the island's nine puzzles, each built around a lock object that the constructor sets up. A
 * tap handler passes its button, sound and feedback to the lock, which collects the entry; four
 * puzzles wait for a judge button before the entry is compared. The verdict comes back as a Mode
 * string to the puzzle's _Event method, which hands an opening task and a failure task to
 * clear_sequence. The restore callbacks show a solved puzzle in its opened state, so each must
 * agree with what its _Event method leaves behind. Common_DoubleClickFlg is the guard that holds
 * off taps.
 */
#include "stage3/solve_manager_stage3.h"

#include <utility>

#include "framework/panel_changer.h"
#include "framework/puzzle_feedback.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace deguchi {

namespace {

// How each tap answers the finger and how long it holds the other puzzles off. A solved
// puzzle's controls are hidden, so only the pier box, whose dials stay, shuts itself.
TapStyle style(const char* sound, TapFeedback feedback, float guard) {
    TapStyle s{sound, feedback, guard};
    s.closed_when_solved = false;
    return s;
}
TapStyle judge_style(const char* sound, TapFeedback feedback) {
    TapStyle s = style(sound, feedback, 1);
    // A judge button starts with a guard of 1 and changes to one that depends on the verdict:
    // longer after a match, when the opening has to play.
    s.guard_after_match = 2;
    s.guard_after_mismatch = 1;
    return s;
}

const TapStyle kBox1SliderTap = style("Effect_Button", TapFeedback::none(), 0.3f);
const TapStyle kBox1JudgeTap = judge_style("Effect_Button", TapFeedback::blink(0.2f, 0.1f));
const TapStyle kBox2DialTap = style("Effect_Button", TapFeedback::blink(0.2f, 0.1f), 0.2f);
const TapStyle kBox2JudgeTap = judge_style("Effect_Button", TapFeedback::blink(0.2f, 0.1f));
// The guard of 0.4 equals the whole nudge: 0.2 out, 0.1 held and 0.1 back.
const TapStyle kStoneTap = style("Effect_Stone", TapFeedback::none(), 0.4f);
const TapStyle kBox3KnobTap = style("Effect_Button", TapFeedback::none(), 0.15f);
const TapStyle kBox3JudgeTap = judge_style("Effect_Button", TapFeedback::blink(0.2f, 0.1f));
const TapStyle kTileTap = style("Effect_Kacha", TapFeedback::none(), 0.2f);
const TapStyle kLeverTap = style("Effect_Kacha2", TapFeedback::none(), 0.3f);
const TapStyle kValveTap = style("Effect_Bulb", TapFeedback::none(), 0.3f);
// Built directly rather than through style(), which would clear closed_when_solved.
const TapStyle kPierDialTap{"Effect_Button", TapFeedback::blink(0.1f, 0.2f), 0.1f};
const TapStyle kLastBoxGaugeTap = style("Effect_DoorOpen", TapFeedback::none(), 0.3f);
const TapStyle kLastBoxButtonTap = style("Effect_Kacha", TapFeedback::blink(0.2f, 0.1f), 0.3f);
// The guard matches the 0.3 seconds after which handle_back_to_rest puts the resting sprite back.
const TapStyle kHandleTurnTap = style("Effect_Kacha2", TapFeedback::none(), 0.3f);
const TapStyle kHandleTopTap = style("Effect_Kacha", TapFeedback::blink(0.2f, 0.1f), 0.3f);

// Kept apart from the tap styles because the right door's judge handler plays its feedback itself.
const TapFeedback kDoorRightJudgeFlash = TapFeedback::blink(0.2f, 0.1f);
constexpr float kVerdictGuard = 2;
// An opened door, lid or compartment comes forward over this long during play; the
// scene-start restore shows it at once.
constexpr float kComeForwardSeconds = 0.3f;
constexpr float kDoorRightRetryGuard = 0.5f;

// The pipe's lever: up, down and at rest; the last box's gauges: out and at rest.
constexpr float kLeverX = 126, kLeverUpY = 158, kLeverDownY = -18, kLeverRestY = 70;
// Each gauge keeps its own Y and moves only along X, from 221 to -227 and back.
constexpr float kGaugeOutX = -227, kGaugeRestX = 221, kGaugeUpperY = 302, kGaugeLowerY = -284;
// The roof box's handle sprites.
constexpr int kHandleLeft = 0, kHandleRight = 1, kHandleAtRest = 2;

// Puzzles whose buttons get no feedback of their own.
const std::vector<ObjectRef>& no_parts() {
    // A function static lives on after the call, so the returned reference stays valid for a lock
    // that keeps it.
    static const std::vector<ObjectRef> none;
    return none;
}

// Gives one resting place for each row, all at the same X. The order of kBox1RowY therefore
// decides which slider belongs to which row.
std::vector<Vec2> box1_rests() {
    std::vector<Vec2> rests;
    for (float y : SolveManager_Stage3::kBox1RowY) rests.push_back({SolveManager_Stage3::kBox1RestX, y});
    return rests;
}

}  // namespace

const std::vector<ClearFlag>& SolveManager_Stage3::clear_flags() {
    // Built once, on the first call. The part of each name after "Event_Clearflg_" equals the
    // .name given to the matching lock in the constructor, and a new puzzle should keep to that.
    static const std::vector<ClearFlag> flags = {
        {"Event_Clearflg_Yashinoki_Box1", &Event_Clearflg_Yashinoki_Box1},
        {"Event_Clearflg_Yashinoki_Box2", &Event_Clearflg_Yashinoki_Box2},
        {"Event_Clearflg_Stone", &Event_Clearflg_Stone},
        {"Event_Clearflg_Box3", &Event_Clearflg_Box3},
        {"Event_Clearflg_Door_Right", &Event_Clearflg_Door_Right},
        {"Event_Clearflg_DoorPipe", &Event_Clearflg_DoorPipe},
        {"Event_Clearflg_Sanbashi_Box", &Event_Clearflg_Sanbashi_Box},
        {"Event_Clearflg_HarpoonLastBox", &Event_Clearflg_HarpoonLastBox},
        {"Event_Clearflg_RoofBox", &Event_Clearflg_RoofBox},
    };
    return flags;
}

// Puzzles with a judge button are set to Judging::OnJudge. The stone, the pipe, the last box and
// the roof box take symbols instead of wheels, and the string at the end lists the symbols their
// handlers push, such as "012" for the pipe's up, down and valve.
SolveManager_Stage3::SolveManager_Stage3()
    : yashinoki_box1(*this, {.name = "Yashinoki_Box1", .judging = Judging::OnJudge, .sequence_name = "Yashinoki_Box1_Event"},
                     WheelEntry(4, 0, 3), Yashinoki_Box1_Button, box1_rests(), {kBox1Notch, 0},
                     {0.2f, Ease::InOutCubic}),
      yashinoki_box2(*this, {.name = "Yashinoki_Box2", .judging = Judging::OnJudge, .sequence_name = "Yashinoki_Box2_Event"},
                     WheelEntry(3, 0, 6), Yashinoki_Box2_Dial, Yashinoki_Box2_DialImage),
      stone(*this, {.name = "Stone", .sequence_name = "Stone_Box_Event"}, 6, no_parts(), "0123"),
      door_box3(*this, {.name = "Box3", .judging = Judging::OnJudge, .sequence_name = "Door_Box3_Event"},
                WheelEntry(4, 0, 7), Door_Box3_Button, 45, {0.2f, Ease::InQuint}),
      door_right(*this, {.name = "Door_Right", .judging = Judging::OnJudge, .sequence_name = "Door_Right_Event"}, 9,
                 Door_Right_Button),
      door_pipe(*this, {.name = "DoorPipe", .sequence_name = "Door_Pipe_Event"}, 6, Door_Pipe_Button, "012"),
      sanbashi_box(*this, {.name = "Sanbashi_Box", .sequence_name = "Sanbashi_Box_Event"}, WheelEntry(4, 0, 4),
                   Sanbashi_Box_Button, Sanbashi_Box_DialImage),
      last_box(*this, {.name = "HarpoonLastBox", .sequence_name = "LastBox_Event"}, 7, LastBox_Button, "0123"),
      roof_box(*this, {.name = "RoofBox", .sequence_name = "RoofBox_Event"}, 6, no_parts(), "012") {
    // In this box the buttons are separate from the dials that show the value, so the lock is
    // given both lists.
    yashinoki_box2.set_tap_parts(Yashinoki_Box2_Button);
    bind_sequences_and_restores();
}

// Each lock gets two callbacks: one makes the task that plays after a verdict, the other sets up
// the opened state without sounds. They capture this, so the manager must stay at the same address
// as long as its locks can call back.
void SolveManager_Stage3::bind_sequences_and_restores() {
    yashinoki_box1.on_clear_sequence([this](std::string m) { return Yashinoki_Box1_Event(std::move(m)); });
    yashinoki_box1.on_restore([this] {
        Yashinoki_Box1_PanelBase->set_active(false);
        Yashinoki_Box1_Panel_Open->set_active(true);
    });
    yashinoki_box2.on_clear_sequence([this](std::string m) { return Yashinoki_Box2_Event(std::move(m)); });
    yashinoki_box2.on_restore([this] {
        Yashinoki_Box2_PanelBase->set_active(false);
        // This picture is revealed by its alpha and not by its active flag, and
        // Yashinoki_Box2_Event does the same. The two have to use the same means.
        set_alpha(Yashinoki_Box2_Panel_Open, 1);
    });
    stone.on_clear_sequence([this](std::string m) { return Stone_Box_Event(std::move(m)); });
    // The stone has no second picture of an opened state, so the restore uses the same half-second
    // move as play does.
    stone.on_restore([this] { move_stone_aside(0.5f); });
    door_box3.on_clear_sequence([this](std::string m) { return Door_Box3_Event(std::move(m)); });
    door_box3.on_restore([this] {
        Door_Box3_PanelBase->set_active(false);
        set_alpha(Box3_Base_Open, 1);
    });
    door_right.on_clear_sequence([this](std::string m) { return Door_Right_Event(std::move(m)); });
    // Behind the right door there is no open picture to show; hiding the door is the whole opened
    // state.
    door_right.on_restore([this] { Door_Right_Base->set_active(false); });
    door_pipe.on_clear_sequence([this](std::string m) { return Door_Pipe_Event(std::move(m)); });
    door_pipe.on_restore([this] {
        Door_Pipe_Base->set_active(false);
        set_alpha(Door_Pipe_Open, 1);
    });
    sanbashi_box.on_clear_sequence([this](std::string m) { return Sanbashi_Box_Event(std::move(m)); });
    sanbashi_box.on_restore([this] {
        Sanbashi_Box_PanelBase->set_active(false);
        set_alpha(Sanbashi_Box_Panel_Open, 1);
    });
    last_box.on_clear_sequence([this](std::string m) { return LastBox_Event(std::move(m)); });
    last_box.on_restore([this] {
        LastBox_Base->set_active(false);
        LastBox_Open->set_active(true);
    });
    roof_box.on_clear_sequence([this](std::string m) { return RoofBox_Event(std::move(m)); });
    roof_box.on_restore([this] {
        RoofBox_Base->set_active(false);
        RoofBox_Open->set_active(true);
    });
}

// ---- Small steps ----

void SolveManager_Stage3::set_alpha(const ObjectRef& target, float alpha) {
    if (Object* o = target.get()) set_alpha_now(tweens(), *o, alpha);
}

// The namespace has to be written out: inside the class the plain name finds only the member
// overloads, none of which takes these three arguments.
void SolveManager_Stage3::come_forward(Object& shown) { deguchi::come_forward(tweens(), shown, kComeForwardSeconds); }

void SolveManager_Stage3::come_forward(const ObjectRef& shown) {
    if (Object* o = shown.get()) come_forward(*o);
}

void SolveManager_Stage3::pop(Object* image, float out, float hold, float back) {
    if (!image) return;
    Sequence pop;
    // The middle step scales from nothing to nothing and so only serves as a pause. With timings
    // 0, 0.2 and 0 the image vanishes at once and is back after 0.2 seconds.
    pop.append(Tween::scale(image->handle(), {0, 0, 0}, out).set_ease(Ease::InOutQuart))
        .append(Tween::scale(image->handle(), {0, 0, 0}, hold).set_ease(Ease::InOutQuart))
        .append(Tween::scale(image->handle(), {1, 1, 0}, back).set_ease(Ease::InOutQuart));
    tweens().play(std::move(pop));
}

// The resting place is passed in rather than read from the part, so a slide begun while the part
// is still moving also ends in the right spot. The whole movement lasts 0.4 seconds.
void SolveManager_Stage3::slide_and_back(Object* part, Vec3 out, Vec3 rest) {
    if (!part) return;
    Sequence slide;
    slide.append(Tween::move(part->handle(), out, 0.2f).set_ease(Ease::OutQuart))
        .append(Tween::move(part->handle(), rest, 0.2f).set_ease(Ease::InOutCubic));
    tweens().play(std::move(slide));
}

// Shared opening of most puzzles: the success sound, a configured wait, the puzzle's own sound
// and, 0.2 seconds later, the change of pictures. Both arguments are taken by value, because the
// coroutine still needs them after the caller has returned.
Task SolveManager_Stage3::opens_with(std::string sound, std::function<void()> open) {
    play_sound(config().success_sound);
    co_await wait_seconds(config().after_success_sound);
    play_sound(sound);
    co_await wait_seconds(0.2);
    open();
}

// ---- Palm-tree boxes ----

void SolveManager_Stage3::OnClick_Button_Yashinoki_Box1(int ButtonNum) { yashinoki_box1.tap(ButtonNum, kBox1SliderTap); }

void SolveManager_Stage3::OnClick_Button_Yashinoki_Box1_Hantei() {
    yashinoki_box1.judge(kBox1JudgeTap, Yashinoki_Box1_Button_Hantei.get());
}

Task SolveManager_Stage3::Yashinoki_Box1_Event(std::string Mode) {
    // Both tasks are handed over along with Mode, whose value "true" stands for a solved entry.
    // The failure task gets the lock itself, so that it can reset the entry.
    return clear_sequence(std::move(Mode), opens_with("Effect_CanOpen", [this] {
                              Yashinoki_Box1_PanelBase->set_active(false);
                              Yashinoki_Box1_Panel_Open->set_active(true);
                              come_forward(Yashinoki_Box1_Panel_Open);
                          }),
                          standard_failure(&yashinoki_box1, {.after_sound = 0.3f}));
}

void SolveManager_Stage3::OnClick_Button_Yashinoki_Box2(int ButtonNum) {
    // The dial is gone at once, stays away for 0.2 seconds and returns at once, the same length as
    // the tap's guard.
    turn_dial_and_pop(yashinoki_box2, ButtonNum, kBox2DialTap, Yashinoki_Box2_Dial, {0, 0.2f, 0});
}

void SolveManager_Stage3::turn_dial_and_pop(WheelLock& lock, int dial, const TapStyle& tap,
                                            const std::vector<ObjectRef>& dials, Pop timing) {
    // A tap the guard or a solved box drops leaves the value as it was: then nothing pops.
    const int before = lock.wheels().value(dial);
    // The tap's effect is judged by the wheel's value: 2 before and 3 after means the tap was
    // taken and the dial pops; 2 and 2 means it was dropped.
    lock.tap(dial, tap);
    // has() is asked before the value is compared and the part looked up, so a dial number the
    // lock does not know makes nothing pop.
    if (lock.wheels().has(dial) && lock.wheels().value(dial) != before)
        pop(part_at(dials, dial, lock.name().c_str()), timing.out, timing.hold, timing.back);
}

void SolveManager_Stage3::OnClick_Button_Yashinoki_Box2_Hantei() {
    yashinoki_box2.judge(kBox2JudgeTap, Yashinoki_Box2_Button_Hantei.get());
}

Task SolveManager_Stage3::Yashinoki_Box2_Event(std::string Mode) {
    return clear_sequence(std::move(Mode), opens_with("Effect_CanOpen", [this] {
                              Yashinoki_Box2_PanelBase->set_active(false);
                              set_alpha(Yashinoki_Box2_Panel_Open, 1);
                              come_forward(Yashinoki_Box2_Panel_Open);
                          }),
                          standard_failure(&yashinoki_box2, {.after_sound = 0.5f}));
}

// ---- The stone ----

void SolveManager_Stage3::OnClick_Button_Box_Stone(int ButtonNum) {
    // The number is used as an index into kStoneNudged and as a symbol of the entry, so only 0 to
    // 3 may pass.
    if (ButtonNum < 0 || ButtonNum > 3) {
        log::info("Stone: there is no nudge button " + std::to_string(ButtonNum));
        return;
    }
    // The nudge and the entry are both inside the callback, so they happen together or, if the
    // lock does not take the tap, not at all.
    stone.tap_with(kStoneTap, nullptr, [this, ButtonNum] {
        nudge_stone(ButtonNum);
        stone.buffer().push(std::to_string(ButtonNum));
        return true;
    });
}

void SolveManager_Stage3::nudge_stone(int button) {
    Object* s = ObjectStone.get();
    if (!s) return;
    const Vec3 pushed = kStoneNudged[button];
    Sequence nudge;
    // The second move goes to the place already reached and so holds the stone there for 0.1
    // second. The last one returns to the fixed kStoneRest, which keeps repeated nudges from
    // shifting the stone.
    nudge.append(Tween::move(s->handle(), pushed, 0.2f).set_ease(Ease::InOutQuart))
        .append(Tween::move(s->handle(), pushed, 0.1f).set_ease(Ease::InOutQuart))
        .append(Tween::move(s->handle(), kStoneRest, 0.1f).set_ease(Ease::InOutQuart));
    tweens().play(std::move(nudge));
}

void SolveManager_Stage3::move_stone_aside(float seconds) {
    // A nudge may still be playing, and its last step would pull the stone back to rest. Its
    // tweens are therefore ended before the stone moves aside.
    tweens().kill_target(ObjectStone->handle());
    tweens().play(Tween::move(ObjectStone->handle(), kStoneAside, seconds).set_ease(Ease::InOutQuart));
    // What lay under the stone can now be tapped. The four nudge buttons go off below, so that no
    // later nudge can bring the stone back over it.
    ObjOnClick_Item_Box->set_active(true);
    for (const ObjectRef* button :
         {&ObjOnClick_Stone_Button1, &ObjOnClick_Stone_Button2, &ObjOnClick_Stone_Button3, &ObjOnClick_Stone_Button4})
        (*button)->set_active(false);
}

Task SolveManager_Stage3::Stone_Box_Event(std::string Mode) {
    // The empty failure task means that a wrong order gets no answer of its own from this puzzle.
    return clear_sequence(std::move(Mode), opens_with("Effect_Stone", [this] { move_stone_aside(0.5f); }), {});
}

// ---- Wall box 3 and the right door ----

void SolveManager_Stage3::OnClick_Button_Door_Box3(int ButtonNum) { door_box3.tap(ButtonNum, kBox3KnobTap); }

void SolveManager_Stage3::OnClick_Button_Door_Box3_Hantei() {
    // The knobs only turn while the player taps them; the entry is compared when this button is
    // pressed.
    door_box3.judge(kBox3JudgeTap, Door_Box3_Button_Hantei.get());
}

Task SolveManager_Stage3::Door_Box3_Event(std::string Mode) {
    return clear_sequence(std::move(Mode), opens_with("Effect_DoorOpen", [this] {
                              Door_Box3_PanelBase->set_active(false);
                              set_alpha(Box3_Base_Open, 1);
                              come_forward(Box3_Base_Open);
                          }),
                          standard_failure(&door_box3, {.after_sound = 0.5f}));
}

void SolveManager_Stage3::OnClick_Button_Door_Right(int ButtonNum) { door_right.tap(ButtonNum, kTileTap); }

void SolveManager_Stage3::OnClick_Button_Door_Right_Hantei() {
    // The guard stays taken until the door's verdict has played out: its sequence lets go.
    if (Common_DoubleClickFlg == 1) return;
    // Does step by step what judge() does for the other puzzles, because this guard has no fixed
    // length. It is taken before the comparison, so a second tap during the verdict returns at the
    // check above.
    Common_DoubleClickFlg = 1;
    log::info(door_right.info().log_label + door_right.entry());
    play_sound("Effect_Button");
    if (Object* judge = Door_Right_Button_Hantei.get()) play_tap_feedback(tweens(), *judge, kDoorRightJudgeFlash);
    compare(door_right);
}

Task SolveManager_Stage3::Door_Right_Event(std::string Mode) {
    // Any Mode other than "true" counts as a refusal. Only the task that is needed gets made, and
    // the other place is filled with an empty one.
    const bool opens = Mode == "true";
    return clear_sequence(std::move(Mode), opens ? door_right_opens() : Task{}, opens ? Task{} : door_right_refuses());
}

Task SolveManager_Stage3::door_right_opens() {
    // Named values: g++ 12 destroys a temporary with a destructor inside a co_await twice.
    std::function<void()> open = [this] {
        Door_Right_Base->set_active(false);
        // The door has no open picture of its own: what it uncovers comes forward.
        if (Object* coin = find("Field_Item_Coin"); coin && coin->active_self()) come_forward(*coin);
    };
    co_await opens_with("Effect_DoorOpen", std::move(open));
    // Has to come last: the guard taken by the judge button holds through the sounds and the
    // opening, and only now changes to a timed one.
    Common_DoubleClickGuard(kVerdictGuard);
}

Task SolveManager_Stage3::door_right_refuses() {
    // Named, as in door_right_opens.
    Failure failure{.after_sound = 0.5f, .reset_sound = "Effect_Button"};
    co_await standard_failure(&door_right, std::move(failure));
    // Both branches must end in this call, since the judge handler relies on its sequence to
    // release the guard. After a refusal the time is shorter, 0.5 instead of 2, so the player can
    // soon try again.
    Common_DoubleClickGuard(kDoorRightRetryGuard);
}

// ---- The door pipe ----

void SolveManager_Stage3::OnClick_Button_Door_Pipe(const std::string& Mode) {
    // The lever gives two symbols, "0" for up and "1" for down, and the valve gives "2".
    if (Mode == "Upper" || Mode == "Lower") {
        // Both lever modes move the same part, with X fixed at 126. From its rest at 70 it goes to
        // 158 or -18, which is 88 units either way.
        const float y = Mode == "Upper" ? kLeverUpY : kLeverDownY;
        door_pipe.tap_with(kLeverTap, nullptr, [this, y, Mode] {
            slide_and_back(part_at(Door_Pipe_Button, 0, "Door_Pipe_Button"), {kLeverX, y, 0}, {kLeverX, kLeverRestY, 0});
            door_pipe.buffer().push(Mode == "Upper" ? "0" : "1");
            return true;
        });
    } else if (Mode == "Bulb") {
        door_pipe.tap_with(kValveTap, nullptr, [this] {
            if (Object* valve = part_at(Door_Pipe_Button, 1, "Door_Pipe_Button")) {
                Sequence turn;
                // The half turn takes 0.3 seconds; the second step takes no time and sets the
                // angle back to 0, so the next tap turns from the same start.
                turn.append(Tween::rotate(valve->handle(), {0, 0, 180}, 0.3f).set_ease(Ease::InQuad))
                    .append(Tween::rotate(valve->handle(), {0, 0, 0}, 0));
                tweens().play(std::move(turn));
            }
            door_pipe.buffer().push("2");
            return true;
        });
    } else {
        // A mode that is neither lever nor valve adds no symbol to the entry; it is only counted
        // as a tap.
        door_pipe.buffer().count_tap();
    }
}

Task SolveManager_Stage3::Door_Pipe_Event(std::string Mode) {
    const bool opens = Mode == "true";
    // Only the opening has a task. A wrong order on the pipe passes without a sequence of its own.
    return clear_sequence(std::move(Mode), opens ? door_pipe_opens() : Task{}, {});
}

Task SolveManager_Stage3::door_pipe_opens() {
    // Kept in a named variable for the same reason as in door_right_opens.
    std::function<void()> open = [this] {
        Door_Pipe_Base->set_active(false);
        set_alpha(Door_Pipe_Open, 1);
        come_forward(Door_Pipe_Open);
    };
    co_await opens_with("Effect_CanOpen", std::move(open));
    Common_DoubleClickGuard(kVerdictGuard);
}

// ---- The pier box ----

void SolveManager_Stage3::OnClick_Button_Sanbashi_Box(int ButtonNum) {
    // The dial shrinks in 0.1 second and grows back in 0.2 without a pause. The guard of this tap
    // is only 0.1, so the next one may come before the dial has its full size.
    turn_dial_and_pop(sanbashi_box, ButtonNum, kPierDialTap, Sanbashi_Box_Button, {0.1f, 0, 0.2f});
}

Task SolveManager_Stage3::Sanbashi_Box_Event(std::string Mode) {
    return clear_sequence(std::move(Mode), opens_with("Effect_CanOpen", [this] {
                              Sanbashi_Box_PanelBase->set_active(false);
                              set_alpha(Sanbashi_Box_Panel_Open, 1);
                              come_forward(Sanbashi_Box_Panel_Open);
                          }),
                          {});
}

// ---- The last box ----

void SolveManager_Stage3::OnClick_Button_LastBox(const std::string& Mode) {
    // The symbol is also the part's index in LastBox_Button, so the order of that list and this
    // table must agree.
    const struct {
        const char* mode;
        int symbol;
    } controls[] = {{"Gage_Upper", 0}, {"Gage_Lower", 1}, {"Button_Left", 2}, {"Button_Right", 3}};
    for (const auto& c : controls) {
        if (Mode != c.mode) continue;
        Object* part = part_at(LastBox_Button, c.symbol, "LastBox_Button");
        // Symbols 0 and 1 are gauges, which slide and need their own callback; 2 and 3 are plain
        // buttons. "Gage_Lower", for example, has symbol 1, slides at Y -284 and pushes "1".
        if (c.symbol <= 1) {
            const float y = c.symbol == 0 ? kGaugeUpperY : kGaugeLowerY;
            // c is captured by value, which copies the table row, so the callback does not depend
            // on the local table.
            last_box.tap_with(kLastBoxGaugeTap, nullptr, [this, part, y, c] {
                slide_and_back(part, {kGaugeOutX, y, 0}, {kGaugeRestX, y, 0});
                last_box.buffer().push(std::to_string(c.symbol));
                return true;
            });
        } else {
            // The buttons need no movement, so tap_symbol is given the symbol and the part
            // together instead of a callback.
            last_box.tap_symbol(std::to_string(c.symbol), part, kLastBoxButtonTap);
        }
        return;
    }
}

Task SolveManager_Stage3::LastBox_Event(std::string Mode) {
    const bool opens = Mode == "true";
    return clear_sequence(std::move(Mode), opens ? last_box_opens() : Task{}, {});
}

// Cannot use opens_with, because the view has to step back between the success sound and the sound
// of the door.
Task SolveManager_Stage3::last_box_opens() {
    play_sound(config().success_sound);
    co_await wait_seconds(config().after_success_sound);
    // Back out of the lock's close-up onto the box itself, to watch it open.
    if (PanelChanger* view = panels()) view->OnClickArrow("Back");
    // Leaves time for the step back before the box opens; with the 0.2 seconds after the sound,
    // the pictures change 0.9 seconds after it began.
    co_await wait_seconds(0.7);
    play_sound("Effect_WoodDoor");
    co_await wait_seconds(0.2);
    LastBox_Base->set_active(false);
    LastBox_Open->set_active(true);
    come_forward(LastBox_Open);
}

// ---- The roof box ----

void SolveManager_Stage3::set_handle_sprite(int index) {
    ImageComponent* image = RoofBox_Hundle->image();
    if (!image) return;
    // The handle uses sprites 0 to 2. If the list is too short, the current sprite stays and an
    // error is logged.
    if (index < 0 || index >= static_cast<int>(RoofBox_Button_Dial.size())) {
        log::error("scene " + scene().name() + ": SolveManager_Stage3: RoofBox_Button_Dial has no sprite " +
                   std::to_string(index) + "; it needs 3");
        return;
    }
    image->sprite = RoofBox_Button_Dial[static_cast<std::size_t>(index)];
}

void SolveManager_Stage3::OnClick_Button_RoofBox(const std::string& Mode) {
    // The symbols follow the handle from left to right: left is "0", top "1" and right "2". Other
    // modes do nothing.
    if (Mode == "Hundle_Left" || Mode == "Hundle_Right") {
        const bool left = Mode == "Hundle_Left";
        roof_box.tap_with(kHandleTurnTap, nullptr, [this, left] {
            set_handle_sprite(left ? kHandleLeft : kHandleRight);
            roof_box.buffer().push(left ? "0" : "2");
            // Starts the timed return of the handle, so the turned sprite shows only briefly. The
            // turn itself is already recorded at this point.
            Roof_Box_ButtonSub("Hundle");
            return true;
        });
    } else if (Mode == "Hundle_Top") {
        roof_box.tap_symbol("1", RoofBox_Top.get(), kHandleTopTap);
    }
}

void SolveManager_Stage3::Roof_Box_ButtonSub(const std::string& Mode) {
    // The return is a sequence of its own, so the tap handler does not wait for it. This method is
    // also registered as an operation and can therefore be called by name.
    if (Mode == "Hundle") start_sequence(handle_back_to_rest(), "Roof_Box_ButtonSub");
}

Task SolveManager_Stage3::handle_back_to_rest() {
    co_await wait_seconds(0.3);
    // Sets the same resting sprite after either turn, so it need not know which way the handle
    // went.
    set_handle_sprite(kHandleAtRest);
}

Task SolveManager_Stage3::RoofBox_Event(std::string Mode) {
    // The roof box switches its pictures by their active flags, as its restore callback does, and
    // then brings the open one forward.
    return clear_sequence(std::move(Mode), opens_with("Effect_CanOpen", [this] {
                              RoofBox_Base->set_active(false);
                              RoofBox_Open->set_active(true);
                              come_forward(RoofBox_Open);
                          }),
                          {});
}

}  // namespace deguchi
