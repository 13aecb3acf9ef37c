/*
 * Runs fourteen tap puzzles and the timed scenes that follow their outcome. A tap handler plays
 * its animation and hands a digit, letter or wheel step to its puzzle object. The constructor ties
 * that object to a coroutine, which gets the outcome as a mode string, and to a restore callback
 * that rebuilds the solved look. Tweens are started and not awaited, so the waits in each
 * coroutine must be kept in step with the tween lengths beside them. The orange judge button and
 * the star dial test the same double-tap flag, so a tap on one can hold off the other.
 */
#include "stage2/solve_manager_stage2.h"

#include <utility>

#include "framework/item_manager.h"
#include "framework/panel_changer.h"
#include "framework/puzzle_feedback.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "stage2/item_manager_stage2.h"

namespace deguchi {

namespace {

// Builds the style from sound and feedback first and overwrites two fields afterwards, so whatever
// else TapStyle holds keeps its own default. The closed_when_solved argument decides whether a
// solved puzzle still answers taps with this style.
TapStyle unguarded(std::string sound, TapFeedback feedback, bool closed_when_solved) {
    TapStyle style{std::move(sound), feedback};
    style.guarded = false;
    style.closed_when_solved = closed_when_solved;
    return style;
}

// How each tap answers the finger. Only the six-pad, the star dial, the circuit box and
// the orange panel's judge hold other taps off.
const TapStyle kBluePanelTap = unguarded("Effect_Button", TapFeedback::blink(0, 0.5f), false);
const TapStyle kOrangeDialTap = unguarded("", TapFeedback::pulse(0.8f, 0.1f, 0.1f), false);
const TapStyle kDoorPanelTap = unguarded("", TapFeedback::pulse({0.1f, 1}, 0.1f, 0.1f, Ease::InOutQuart), true);
const TapStyle kSixPadTap{"Effect_Kacha", TapFeedback::blink(0, 0.5f), 0.2f, true, false};
const TapStyle kWhiteBoxTap = unguarded("Effect_DegitalButton", TapFeedback::pulse({0.7f, 0.7f}, 0.1f, 0.1f, Ease::OutBack), false);
const TapStyle kStoragePanelTap = unguarded("Effect_Kacha", TapFeedback::blink(0.1f, 0), true);
const TapStyle kUpperRightTap = unguarded("Effect_Kacha", TapFeedback::pulse({1.2f, 1.2f}, 0.1f, 0.1f, Ease::InOutElastic), false);
const TapStyle kThreeDigitJudgeTap = unguarded("Effect_Kacha", TapFeedback::pulse(0.6f, 0.1f, 0.2f), false);
const TapStyle kStorage3Tap = unguarded("Effect_FoneSound", TapFeedback::none(), true);
const TapStyle kLiquidBoxTap = unguarded("Effect_FoneSound", TapFeedback::none(), true);
const TapStyle kBedJudgeTap = unguarded("Effect_Kacha", TapFeedback::blink(0, 0.2f), true);
const TapStyle kCubeTopTap = unguarded("Effect_DegitalButton", TapFeedback::pulse(0.7f, 0, 0.2f), false);

// These are seconds handed to Common_DoubleClickGuard after a tap or, for the clear guard, at the
// end of a solving scene.
constexpr float kOrangeJudgeGuard = 1.0f;
constexpr float kSixPadGuard = 0.2f;
constexpr float kSixPadClearGuard = 2.0f;
constexpr float kStarDialGuard = 0.3f;
// What a solved lock opens comes forward from a little smaller over this long, instead of
// popping up; the scene-start restore shows it at once.
constexpr float kComeForwardSeconds = 0.3f;

// The two refusal texts differ in their ending, so they are kept as separate constants.
constexpr const char* kCannotPressMessage = "何かが表示されているが押せないようだ";
constexpr const char* kCubeTopCannotPressMessage = "何かが表示されているが押せない";

// Storage room 1's and storage room 2's doors slide aside to the same place.
constexpr Vec3 kStorageInnerDoorOpen{-362, -104.14f, 0};
// Doors are moved to these positions both by the solving scene and by the restore callback.
// Sharing the constant keeps a restored scene identical to one just solved.
constexpr Vec3 kWhitePanelDoorOpen{3.76f, 1909.6f, 0};
constexpr Vec3 kWhiteBoxDoorOpen{-4.66f, -415, 0};
// A parking place far down the y axis for things that are finished with: lock digits, the judge
// button, cube buttons and the liquid box board.
constexpr Vec3 kGoneBelow{0, -2000, 0};

// Two spellings count for each outcome. Any other text, such as "TRUE", is neither true nor false,
// so a scene that tests both plays neither branch after its first wait.
bool is_true(const std::string& mode) { return mode == "true" || mode == "True"; }
bool is_false(const std::string& mode) { return mode == "false" || mode == "False"; }

// A plain function, so the gates can be given something to call for the current level instead of a
// number fixed when the manager was constructed.
int goggle_level() { return ItemManager_Stage2::Goggle_Level; }

// Puts the values together with no separator: {4, 0, 7} gives "407" and an empty list gives an
// empty text. Values above 9 would be ambiguous, as {1, 10} and {11, 0} both give "110", so use it
// for log lines and not for comparing answers.
std::string joined(const std::vector<int>& values) {
    std::string out;
    for (int v : values) out += std::to_string(v);
    return out;
}

}  // namespace

// Pairs each flag's name as text with the flag's address. The text repeats the member name by
// hand, so renaming a flag leaves the text behind unless both are edited.
const std::vector<ClearFlag>& SolveManager::clear_flags() {
    // Built on the first call and then shared by later calls, so the returned reference stays
    // valid and the addresses are taken once.
    static const std::vector<ClearFlag> flags = {
        {"EventClearFlg_TankRoom_BluePanel", &EventClearFlg_TankRoom_BluePanel},
        {"EventClearFlg_TankRoom_OrangePanel", &EventClearFlg_TankRoom_OrangePanel},
        {"EventClearFlg_TankRoom_DoorPanel", &EventClearFlg_TankRoom_DoorPanel},
        {"EventClearFlg_TankRoom6Pad", &EventClearFlg_TankRoom6Pad},
        {"EventClearFlg_TankRoomWhiteBox", &EventClearFlg_TankRoomWhiteBox},
        {"EventClearFlg_Hall_StragePanel_4Button", &EventClearFlg_Hall_StragePanel_4Button},
        {"EventClearFlg_Hall_Strage1_StarDial", &EventClearFlg_Hall_Strage1_StarDial},
        {"EventClearFlg_Hall_Strage1_Migiue", &EventClearFlg_Hall_Strage1_Migiue},
        {"EventClearFlg_Hall_Strage2_KairoBox", &EventClearFlg_Hall_Strage2_KairoBox},
        {"EventClearFlg_Hall_Strage2_3Number", &EventClearFlg_Hall_Strage2_3Number},
        {"EventClearFlg_Hall_Strage3_Box", &EventClearFlg_Hall_Strage3_Box},
        {"EventClearFlg_Labo_LiquidBox", &EventClearFlg_Labo_LiquidBox},
        {"EventClearFlg_Labo_Bed4Number", &EventClearFlg_Labo_Bed4Number},
        {"EventClearFlg_Item_CubeTop", &EventClearFlg_Item_CubeTop},
    };
    return flags;
}

// Puzzles marked OnJudge (blue panel, orange panel, three-digit lock, bed lock) have a separate
// button that asks for the verdict; the others name no judging mode and are left on the default.
// The string such as "012" lists the symbols a puzzle can be given. The upper-right puzzle and the
// circuit box get NoButtonList because their handlers deal with the scene objects themselves.
SolveManager::SolveManager()
    : blue_panel(*this,
                 {.name = "TankRoom_BluePanel", .judging = Judging::OnJudge, .log_label = "TankRoom_BluePanel_Answer: ",
                  .match_log = "正解！"}, 6, TankRoom_BluePanel_Button_Images, "012"),
      orange_panel(*this, {.name = "TankRoom_OrangePanel", .judging = Judging::OnJudge}, WheelEntry(6, 1, 5), OrangePanel_DialImages, OrangePanel_Faces),
      door_panel(*this, {.name = "TankRoom_DoorPanel", .log_label = "DoorPanel_Counter: ", .match_log = "ドアパネル　クリア"}, WheelEntry(4, 1, 6), DoorPanel_DialImages, DoorPanel_Faces),
      six_pad(*this, {.name = "TankRoom6Pad", .log_label = "TankRoom6Pad_Answer ", .match_log = "クリア"}, 5, TankRoom6Pad_DialImages, "0123456"),
      white_box(*this, {.name = "TankRoomWhiteBox", .log_label = "TankRoomWhiteBox_Answer ", .match_log = "クリア"}, 6, WhiteBoxButtonImages, "012"),
      storage_panel(*this,
                    {.name = "Hall_StragePanel_4Button", .log_label = "Strage1ButtonNum_Answer: ", .match_log = "正解！"}, 6, Strage1_Panel_Button_Images, "0123"),
      star_dial(*this, {.name = "Hall_Strage1_StarDial", .log_label = "Strage1_DialTree_Answer: "}, 6, {{"Right", "1"}, {"Left", "2"}, {"Up", "3"}, {"Down", "4"}}),
      upper_right(*this, {.name = "Hall_Strage1_Migiue", .log_label = "Strage1_Migiue_Answer: "}, 7, NoButtonList, "LRC"),
      circuit_box(*this, {.name = "Hall_Strage2_KairoBox", .log_label = "Strage2_KairoAnswer: "}, 6, NoButtonList, "0123"),
      three_digit_lock(*this, {.name = "Hall_Strage2_3Number", .judging = Judging::OnJudge, .log_label = "DialAnswer "}, 3, Strage2_3Number),
      storage3_box(*this, {.name = "Hall_Strage3_Box", .log_label = "Strage3_4Number_Counter: ", .match_log = "CLEAR"}, 4, 5, Strage3_Box_Button, Strage3_Box_Img),
      liquid_box(*this, {.name = "Labo_LiquidBox", .log_label = "LiquidBox_Button_Answer: ", .match_log = "CLEAR"}, 7, LiquidBox_Button, "01234"),
      bed_lock(*this, {.name = "Labo_Bed4Number", .judging = Judging::OnJudge, .log_label = "DialAnswer ", .match_log = "CLEAR!!"}, 4, Labo_Bed4Number),
      cube_top(*this, {.name = "Item_CubeTop", .log_label = "CubeItem_Top_Button_Answer "}, 6, CubeItem_Top_Button, "0123") {
    // The white box accepts goggle levels 2 and 3, the other two gates level 2. Level 1 is paired
    // with a message, so the player is told why nothing happens instead of the tap being dropped
    // silently.
    white_box_gate_ = {goggle_level, {2, 3}, {{1, kCannotPressMessage}}};
    three_digit_gate_ = {goggle_level, {2}, {{1, kCannotPressMessage}}};
    cube_top_gate_ = {goggle_level, {2}, {{1, kCubeTopCannotPressMessage}}};
    // Runs in the constructor body, when the puzzle members it registers callbacks on already
    // exist.
    bind_sequences_and_restores();
}

// Gives each puzzle its two endings: the scene played after a judgement and the restore run at
// scene start. What a scene leaves behind and what its restore sets up must agree, so a change to
// one usually needs the same change in the other.
void SolveManager::bind_sequences_and_restores() {
    // Wraps a member function pointer so a puzzle can call it with nothing but the mode. The
    // sequences take the string by value because a coroutine keeps its parameters in its own
    // frame; a reference could dangle after the first wait. The manager itself is held by plain
    // pointer and has to outlive a running sequence.
    const auto bind = [](Puzzle& puzzle, Task (SolveManager::*sequence)(std::string), SolveManager* self) {
        puzzle.on_clear_sequence([self, sequence](std::string mode) { return (self->*sequence)(std::move(mode)); });
    };
    // The sequences share one signature, so the compiler would accept a puzzle bound to the wrong
    // one. Check both names when adding a line.
    bind(blue_panel, &SolveManager::Event_TankRoom_BluePanel, this);
    bind(orange_panel, &SolveManager::Event_TankRoom_OrangePanel, this);
    bind(door_panel, &SolveManager::Event_TankRoom_DoorPanel, this);
    bind(six_pad, &SolveManager::Event_TankRoom6Pad, this);
    bind(white_box, &SolveManager::Event_TankRoomWhiteBox, this);
    bind(storage_panel, &SolveManager::Event_Hall_StragePanel_4Button, this);
    bind(star_dial, &SolveManager::Event_Hall_Strage1_StarDial, this);
    bind(upper_right, &SolveManager::Event_Hall_Strage1_Migiue, this);
    bind(circuit_box, &SolveManager::Event_Hall_Strage2_KairoBox, this);
    bind(three_digit_lock, &SolveManager::Event_Hall_Strage2_3Number, this);
    bind(storage3_box, &SolveManager::Event_Hall_Strage3_Box, this);
    bind(liquid_box, &SolveManager::Event_Labo_LiquidBox, this);
    bind(bed_lock, &SolveManager::Event_Labo_Bed4Number, this);
    bind(cube_top, &SolveManager::Event_Item_CubeTop, this);

    // The opened state of each solved puzzle, put up at scene start without sounds.
    blue_panel.on_restore([this] {
        Panel0_BluePanel_Close->set_active(false);
        Panel0_BluePanel_Open->set_active(true);
    });
    orange_panel.on_restore([this] {
        Panel2_OrangePanel_Close->set_active(false);
        Panel2_OrangePanel_Open->set_active(true);
    });
    door_panel.on_restore([this] {
        DoorBoxPanel_GreenRamp_Base->set_active(true);
        DoorBoxPanel_GreenRamp->set_active(true);
    });
    // The door still slides here, over the same 0.3 seconds as in the solving scene; the sounds,
    // the clear message and the waits are what is left out.
    six_pad.on_restore([this] {
        move(Panel1_WhitePanel_Door, kWhitePanelDoorOpen, 0.3f);
        Img_OnClick_Use_Goggle->set_active(false);
    });
    white_box.on_restore([this] {
        move(WhiteBoxDoorPanel, kWhiteBoxDoorOpen, 0.5f);
        Img_OnClick_Use_GoggleWhiteBox->set_active(false);
    });
    // Lighting the lamp is not enough: the item manager also has to be given room 1 again, or the
    // lamp would show a choice it was not told about.
    storage_panel.on_restore([this] {
        set_alpha(Strage1_BlueRamp, 1);
        select_storage_room_1();
    });
    star_dial.on_restore([this] { slide_inner_door_open(Strage1_ClearDoor, FrameBoxBase, 0.3f); });
    upper_right.on_restore([this] { Strage1_Migiue_Open->set_active(true); });
    liquid_box.on_restore([this] {
        move(LiquidBox_Board_Default, kGoneBelow, 0.5f, Ease::Linear);
        LiquidBox_Board_Default->set_active(false);
    });
    bed_lock.on_restore([this] { Labo_Bed4Number_Open->set_active(true); });
    cube_top.on_restore([this] {
        Cube_Top_FutaOmote->set_active(true);
        Cube_FrontKeyhole->set_active(true);
        CubeItem_Top_Img->set_active(false);
        CubeItem_OnCLick_Key->set_active(true);
    });
    // Jumps straight to the place where the solving scene's half-second move ends, then hides the
    // object, so both paths finish in the same state.
    three_digit_lock.on_restore([this] {
        move_now(Strage2_3Number_Open, {1000, 2000, 0});
        Strage2_3Number_Open->set_active(false);
        Strage2_3Number_UseGoggle->set_active(false);
    });
    // Zero seconds puts the door at its open place without a visible slide, while the solving
    // scene uses 0.3 seconds.
    circuit_box.on_restore([this] { slide_inner_door_open(Strage2_Door, FrameBoxBase_Strage2, 0); });
    storage3_box.on_restore([this] {
        Strange3_ButtonParent->set_active(false);
        OnClick_Strage3_Item_Key->set_active(true);
        move_now(Strage3_Box_Panel, {1000, 0, 0});
        Strage3_Box_Panel->set_active(false);
    });
}

// Fills the sprite lists so that a wheel's value can serve as the index. Wheel values start at 1,
// so the first sprite is entered twice to occupy index 0. For the orange panel value 1 gives
// Rot_dial0 and value 5 gives Rot_dial4; the door panel goes one further, to value 6 and
// DoorPanel_Rot_dial5. A new face has to be added here and in the WheelEntry range.
void SolveManager::before_restore() {
    OrangePanel_Faces = {Rot_dial0, Rot_dial0, Rot_dial1, Rot_dial2, Rot_dial3, Rot_dial4};
    DoorPanel_Faces = {DoorPanel_Rot_dial0, DoorPanel_Rot_dial0, DoorPanel_Rot_dial1, DoorPanel_Rot_dial2,
                       DoorPanel_Rot_dial3, DoorPanel_Rot_dial4, DoorPanel_Rot_dial5};
}

// ---- Small steps ----

bool SolveManager::gate_open(const InputGate& gate) {
    // Refuse and Ignore both stop the tap; the difference is that Refuse also tells the player
    // something. Callers return at once on false, before any sound or entry.
    switch (gate.check()) {
        case InputGate::Answer::Open: return true;
        case InputGate::Answer::Refuse: show_message(gate.refusal()); return false;
        case InputGate::Answer::Ignore: return false;
    }
    // Reached if check() yields a value with no case above, and treated as closed.
    return false;
}

// Without an item manager the text is dropped and the tap simply stays refused.
void SolveManager::show_message(const std::string& text) {
    if (ItemManager* item_box = items()) item_box->EventTextMassaga(0, text);
}

// Looks the controller up again on each call instead of keeping a pointer. The result can be null,
// so callers test it before use.
ItemManager_Stage2* SolveManager::stage_items() const { return find_controller<ItemManager_Stage2>("ItemManager"); }

void SolveManager::close_ar_view() {
    if (ItemManager_Stage2* item_box = stage_items()) item_box->OnClickARButton("Close");
}

// The room and its lamp are set together under a single null test, so one is not changed without
// the other. The solving scene and the restore both come through here.
void SolveManager::select_storage_room_1() {
    if (ItemManager_Stage2* item_box = stage_items()) {
        item_box->StrogaControll_ButtonSub(0);
        item_box->StrageControllButtonLampMan(0, "green");
    }
}

// Scenes that take the view back themselves pass 1 before they start and 0 at the end. The two
// calls must stay paired: an early co_return between them would leave the arrows and menu on
// pattern 1.
void SolveManager::arrows_and_menu(int pattern) {
    if (PanelChanger* view = panels()) {
        view->MenuDispControl("Arrow", pattern);
        view->MenuDispControl("Menu", pattern);
    }
}

void SolveManager::go_back() {
    if (PanelChanger* view = panels()) view->OnClickArrow("Back");
}

// The object is activated before its tween starts, so the growth is visible from its first frame.
// An empty reference is skipped.
void SolveManager::show_coming_forward(const ObjectRef& ref) {
    if (Object* o = ref.get()) {
        o->set_active(true);
        come_forward(tweens(), *o, kComeForwardSeconds);
    }
}

// Goes through the tween player's helper instead of writing the alpha directly, so the change is
// made with knowledge of tweens on that object.
void SolveManager::set_alpha(const ObjectRef& ref, float alpha) {
    if (Object* o = ref.get()) set_alpha_now(tweens(), *o, alpha);
}

// Uses the reference directly, with no null test as in set_alpha, so the caller must pass one that
// is assigned. The same holds for move() compared with move_now().
void SolveManager::fade_to(const ObjectRef& ref, float alpha, float seconds, Ease ease) {
    tweens().play(Tween::alpha(ref->handle(), alpha, seconds).set_ease(ease));
}

void SolveManager::move_now(const ObjectRef& ref, Vec3 to) {
    if (Object* o = ref.get()) set_position_now(tweens(), *o, to);
}

void SolveManager::move(const ObjectRef& ref, Vec3 to, float seconds, Ease ease) {
    tweens().play(Tween::move(ref->handle(), to, seconds).set_ease(ease));
}

// Does nothing when the object is absent or carries no image, so a wrong reference shows up as a
// picture that does not change and not as an error.
void SolveManager::set_sprite(const ObjectRef& ref, const std::string& sprite) {
    if (Object* o = ref.get())
        if (ImageComponent* image = o->image()) image->sprite = sprite;
}

// Shrinks the digit to a fifth of its size at once and lets it grow back over 0.2 seconds. Null is
// accepted, so the result of advance() can be passed in unchecked.
void SolveManager::pulse_digit(Object* text) {
    if (!text) return;
    Sequence pulse;
    pulse.append(Tween::scale(text->handle(), {0.2f, 0.2f, 0}, 0))
        .append(Tween::scale(text->handle(), {1, 1, 0}, 0.2f).set_ease(Ease::InOutQuart));
    tweens().play(std::move(pulse));
}

// The door turns transparent as a second, zero-length step, after it has arrived; put first, it
// would vanish before sliding. The box behind is activated right away and not at the end, so it is
// already there while the door uncovers it.
void SolveManager::slide_inner_door_open(const ObjectRef& door, const ObjectRef& box_behind, float seconds) {
    Sequence slide;
    slide.append(Tween::move(door->handle(), kStorageInnerDoorOpen, seconds)).append(Tween::alpha(door->handle(), 0, 0));
    tweens().play(std::move(slide));
    box_behind->set_active(true);
}

// Shows the clear message at height posyNum and blinks its frame. It starts at 0.7 and makes four
// fades of 0.5 seconds, 2.0 in total, and then frame and text vanish together. Callers wait at
// least 2.0 seconds before closing the view; a longer blink needs longer waits there.
void SolveManager::AR_MassageEvent(int posyNum) {
    move_now(AR_ItemTextFrame, {0, static_cast<float>(posyNum), 0});
    // The previous blink ended with the text at alpha 0, so it must be made opaque again before a
    // second puzzle can show its message.
    set_alpha(AR_ItemTextContent, 1);
    if (TextComponent* text = AR_ItemTextContent->text()) text->text = "C L E A R";
    const ObjectHandle frame = AR_ItemTextFrame->handle();
    Sequence blink;
    blink.append(Tween::alpha(frame, 0.7f, 0));
    for (float alpha : {0.0f, 0.7f, 0.0f, 0.7f}) blink.append(Tween::alpha(frame, alpha, 0.5f));
    // The join makes the frame disappear in the same step as the text. The three-digit lock and
    // the cube top do not call fade_ar_message, so this step is what clears the message for them.
    blink.append(Tween::alpha(AR_ItemTextContent->handle(), 0, 0)).join(Tween::alpha(frame, 0, 0));
    tweens().play(std::move(blink));
}

// After a goggle-seen puzzle's clear message: the frame fades, the text goes.
void SolveManager::fade_ar_message() {
    fade_to(AR_ItemTextFrame, 0, 0.5f);
    if (TextComponent* text = AR_ItemTextContent->text()) text->text.clear();
}

// ---- 1. Blue panel ----

void SolveManager::Onclick_Button_BluePanel(int ButtonNum) {
    // Buttons 0 to 2 enter their own digit and 3 is the judge button. Other numbers are dropped
    // here, before they reach the entry.
    if (ButtonNum < 0 || ButtonNum > 3) return;
    Object* button = part_at(TankRoom_BluePanel_Button_Images, ButtonNum, "the blue panel");
    // The returned bool says whether this tap should be followed by a judgement. A digit returns
    // false, so six digits alone decide nothing; the judge button counts as a tap but adds no
    // symbol and returns true.
    blue_panel.tap_with(kBluePanelTap, button, [this, ButtonNum] {
        if (ButtonNum == 3) {
            blue_panel.buffer().count_tap();
            return true;
        }
        blue_panel.buffer().push(std::to_string(ButtonNum));
        return false;
    });
}

Task SolveManager::Event_TankRoom_BluePanel(std::string Mode) {
    // A wrong entry is forgotten at once, so the next one can start right away.
    if (is_false(Mode)) {
        log::info("ハズレ");
        blue_panel.reset_entry();
    }
    co_await wait_seconds(0.2);
    if (is_true(Mode)) {
        play_sound("Effect_Answer_OK");
        co_await wait_seconds(1.5);
        play_sound("Effect_DoorOpen");
        // The closed picture goes in the same step as the open one arrives, so the two are not
        // seen on top of each other.
        Panel0_BluePanel_Close->set_active(false);
        show_coming_forward(Panel0_BluePanel_Open);
    } else if (is_false(Mode)) {
        play_sound("Effect_Answer_NG");
    }
}

// ---- 2. Orange panel ----

void SolveManager::OnClick_OrangePanel_Dial(int DialNum) { orange_panel.tap(DialNum, kOrangeDialTap); }

// Judges by hand instead of through the puzzle's tap path, with its own use of the double-tap
// flag. The flag is tested and set around the verdict, so quick repeated taps are judged once. The
// guard call sits outside the test and therefore also runs for a tap that was held off.
void SolveManager::OnCLick_OrangePanel_Hantei() {
    if (Common_DoubleClickFlg == 0) {
        log::info("TmpDialStrings " + orange_panel.entry());
        const ObjectHandle button = OrangePanel_HanteiButton->handle();
        Sequence blink;
        // The middle step goes from zero to zero, which keeps the button hidden for 0.1 seconds
        // before it snaps back.
        blink.append(Tween::scale(button, {0, 0, 0}, 0))
            .append(Tween::scale(button, {0, 0, 0}, 0.1f))
            .append(Tween::scale(button, {1, 1, 0}, 0));
        tweens().play(std::move(blink));
        Common_DoubleClickFlg = 1;
        if (orange_panel.matches()) {
            log::info("オレンジパネル　クリア");
            // The answer sound belongs here because the sequence that follows opens with a
            // one-second wait and goes straight to the door sound.
            play_sound("Effect_Answer_OK");
            solve(orange_panel);
        } else {
            // The wheels keep their values for the next try.
            log::info("オレンジパネル　ハズレ！");
            play_sound("Effect_Answer_NG");
        }
    }
    Common_DoubleClickGuard(kOrangeJudgeGuard);
}

Task SolveManager::Event_TankRoom_OrangePanel(std::string Mode) {
    co_await wait_seconds(1.0);
    if (!is_true(Mode)) co_return;
    play_sound("Effect_DoorOpen");
    co_await wait_seconds(0.2);
    Panel2_OrangePanel_Close->set_active(false);
    show_coming_forward(Panel2_OrangePanel_Open);
}

// ---- 3. Door panel ----

void SolveManager::OnClick_DoorPanel_Dial(int DialNum) {
    // Leaves before the tap, so a solved panel neither turns a wheel nor writes the log line
    // below.
    if (door_panel.solved()) return;
    door_panel.tap(DialNum, kDoorPanelTap);
    // Tested a second time because the tap just made may have solved the panel.
    if (!door_panel.solved()) log::info("ドアパネル　何もしない");
}

Task SolveManager::Event_TankRoom_DoorPanel(std::string Mode) {
    if (is_true(Mode)) play_sound("Effect_Answer_OK");
    co_await wait_seconds(1.0);
    if (!is_true(Mode)) co_return;
    // The view goes back first and the lamps come on a second later, once the player is looking at
    // the place where they are.
    go_back();
    co_await wait_seconds(1.0);
    play_sound("Effect_SelectClick");
    show_coming_forward(DoorBoxPanel_GreenRamp_Base);
    show_coming_forward(DoorBoxPanel_GreenRamp);
}

// ---- 4. Six-pad ----

void SolveManager::OnClick_Button_TankRoom6Pad(int ButtonNum) {
    // An index outside the list gives a null key instead of reading past the end.
    Object* key = ButtonNum >= 0 && ButtonNum < static_cast<int>(TankRoom6Pad_DialImages.size())
                      ? TankRoom6Pad_DialImages[static_cast<std::size_t>(ButtonNum)].get()
                      : nullptr;
    six_pad.tap_with(kSixPadTap, key, [this, ButtonNum] {
        // One tap without the goggle throws away what was entered so far: after three correct
        // symbols the player has to begin again with the first of five. Returning false also keeps
        // the emptied entry from being judged.
        if (ItemManager_Stage2::AR_UseEvent != 1) {
            // Only what is seen through the goggle can be entered.
            log::info("ゴーグルを使用していないため判定しない");
            six_pad.reset_entry();
            return false;
        }
        if (ButtonNum >= 0 && ButtonNum < static_cast<int>(TankRoom6Pad_Rot_dials.size()))
            set_sprite(TankRoom6Pad_Rot_Default, TankRoom6Pad_Rot_dials[static_cast<std::size_t>(ButtonNum)]);
        // The symbol rises to alpha 0.7 over half a second and then disappears at once, so it is
        // readable only for a moment.
        const ObjectHandle symbol = TankRoom6Pad_Rot_Default->handle();
        Sequence show;
        show.append(Tween::alpha(symbol, 0.7f, 0.5f)).append(Tween::alpha(symbol, 0, 0));
        tweens().play(std::move(show));
        log::info("Buttonnum" + std::to_string(ButtonNum));
        six_pad.buffer().push(std::to_string(ButtonNum));
        return true;
    });
}

Task SolveManager::Event_TankRoom6Pad(std::string Mode) {
    co_await wait_seconds(0.5);
    if (!is_true(Mode)) co_return;
    play_sound("Effect_Answer_OK");
    AR_MassageEvent(290);
    co_await wait_seconds(2.0);
    // The message has run its 2.0 seconds by now. The door moves half a second later, so it opens
    // in the normal view and not behind the goggle picture.
    close_ar_view();
    fade_ar_message();
    co_await wait_seconds(0.5);
    play_sound("Effect_AirLock");
    move(Panel1_WhitePanel_Door, kWhitePanelDoorOpen, 0.3f);
    Img_OnClick_Use_Goggle->set_active(false);
    Common_DoubleClickGuard(kSixPadClearGuard);
}

// ---- 5. White box ----

void SolveManager::OnClick_Button_TankRoomWhiteBox(int ButtonNum) {
    // The gate comes before tap(), so a refused tap makes no button sound and enters nothing. The
    // six-pad differs: it tests the goggle inside its tap callback.
    if (!gate_open(white_box_gate_)) return;
    white_box.tap(ButtonNum, kWhiteBoxTap);
}

Task SolveManager::Event_TankRoomWhiteBox(std::string Mode) {
    co_await wait_seconds(0.5);
    if (!is_true(Mode)) co_return;
    play_sound("Effect_Answer_OK");
    // The buttons are made transparent before the clear message, which would otherwise share the
    // view with them.
    for (const ObjectRef& button : WhiteBoxButtonImages) set_alpha(button, 0);
    co_await wait_seconds(0.5);
    AR_MassageEvent(100);
    co_await wait_seconds(2.0);
    close_ar_view();
    fade_ar_message();
    co_await wait_seconds(0.7);
    play_sound("Effect_AirLock");
    move(WhiteBoxDoorPanel, kWhiteBoxDoorOpen, 0.5f);
    Img_OnClick_Use_GoggleWhiteBox->set_active(false);
}

// ---- 6. Four-button panel ----

void SolveManager::Onclick_Button_Strage1_Panel(int ButtonNum) {
    // Clears the message line before the solved test, so an old message goes away even when the
    // tap does nothing else.
    if (ItemManager* item_box = items()) item_box->EventTextMassaga(1, "");
    if (storage_panel.solved()) {
        log::info("何もしない");
        return;
    }
    storage_panel.tap(ButtonNum, kStoragePanelTap);
}

Task SolveManager::Event_Hall_StragePanel_4Button(std::string Mode) {
    co_await wait_seconds(0.3);
    if (!is_true(Mode)) co_return;
    play_sound("Effect_Answer_OK");
    co_await wait_seconds(0.2);
    play_sound("Effect_DoorOpen");
    co_await wait_seconds(0.2);
    // Both steps are needed: this one makes the lamp opaque, the next activates it and lets it
    // grow. The restore sets the alpha alone.
    set_alpha(Strage1_BlueRamp, 1);
    show_coming_forward(Strage1_BlueRamp);
    select_storage_room_1();
}

// ---- 7. Star dial ----

void SolveManager::Onclick_Button_Strage1_Dial(const std::string& ButtonDirection) {
    // Directions are turned into digits by the table in the constructor: Right 1, Left 2, Up 3,
    // Down 4. Tapping Right, Up, Left therefore leaves "132", and six taps make a full entry.
    if (star_dial.solved()) return;
    if (Common_DoubleClickFlg == 0) {
        Common_DoubleClickFlg = 1;
        play_sound("Effect_FoneSound");
        const ObjectHandle dial = Strage1_DialTree->handle();
        Sequence pulse;
        pulse.append(Tween::scale(dial, {1.5f, 1.5f, 0}, 0.2f)).append(Tween::scale(dial, {1, 1, 0}, 0));
        tweens().play(std::move(pulse));
        const struct {
            const char* direction;
            Color color;
        } flashes[] = {{"Right", {1, 0, 1, 1}}, {"Left", {0, 1, 0, 1}}, {"Up", {0, 0, 1, 1}}, {"Down", {1, 1, 0, 1}}};
        // The colour flash depends on enter() accepting the direction, while the size pulse above
        // plays for any tap that gets past the flag.
        if (star_dial.enter(ButtonDirection)) {
            for (const auto& f : flashes) {
                if (ButtonDirection != f.direction) continue;
                Sequence flash;
                // The flash ends on opaque black, which is therefore taken as the dial's resting
                // colour.
                flash.append(Tween::color(dial, f.color, 0.1f)).append(Tween::color(dial, {0, 0, 0, 1}, 0.2f));
                tweens().play(std::move(flash));
            }
        }
        log::info(star_dial.info().log_label + star_dial.text());
    }
    star_dial.judge_if_due("クリア", "不正解");
    Common_DoubleClickGuard(kStarDialGuard);
}

Task SolveManager::Event_Hall_Strage1_StarDial(std::string Mode) {
    co_await wait_seconds(0.4);
    const ObjectHandle dial = Strage1_DialTree->handle();
    if (is_true(Mode)) {
        play_sound("Effect_Answer_OK");
        // A turn of 360 degrees ends where it began, so Beyond360 is needed for it to be played as
        // a full turn.
        tweens().play(Tween::rotate(dial, {0, 360, 0}, 1.0f, RotateMode::Beyond360).set_ease(Ease::Linear).set_loops(-1));
        co_await wait_seconds(1.5);
        go_back();
        co_await wait_seconds(1.0);
        play_sound("Effect_AirLock");
        slide_inner_door_open(Strage1_ClearDoor, FrameBoxBase, 0.3f);
    } else if (is_false(Mode)) {
        play_sound("Effect_Answer_NG");
        Sequence shake;
        // Two half turns of 0.2 seconds bring the dial back upright, and it is drawn at 0.8 size
        // during the second. It ends at scale 1, ready for another try.
        shake.append(Tween::rotate(dial, {0, 0, 180}, 0.2f, RotateMode::Beyond360).set_ease(Ease::Linear))
            .append(Tween::scale(dial, {0.8f, 0.8f, 0}, 0))
            .append(Tween::rotate(dial, {0, 0, 360}, 0.2f, RotateMode::Beyond360).set_ease(Ease::Linear))
            .append(Tween::scale(dial, {1, 1, 0}, 0.1f));
        tweens().play(std::move(shake));
    }
}

// ---- 8. Upper right ----

void SolveManager::Onclick_Button_Strage1_Three(const std::string& ButtonPos) {
    // The three buttons are separate members, so the letter is matched to its object here. An
    // unknown letter leaves button null and is still passed on with the symbol.
    Object* button = ButtonPos == "L"   ? ThreeButton_Left.get()
                     : ButtonPos == "R" ? ThreeButton_Right.get()
                     : ButtonPos == "C" ? ThreeButton_Center.get()
                                        : nullptr;
    upper_right.tap_symbol(ButtonPos, button, kUpperRightTap);
}

Task SolveManager::Event_Hall_Strage1_Migiue(std::string Mode) {
    co_await wait_seconds(0.2);
    if (!is_true(Mode)) co_return;
    play_sound("Effect_Answer_OK");
    co_await wait_seconds(1.0);
    play_sound("Effect_CanOpen");
    show_coming_forward(Strage1_Migiue_Open);
}

// ---- 9. Circuit box ----

void SolveManager::circuit_slide(const ObjectRef& part, Vec3 first, Vec3 second) {
    // Enlarges the part, moves it to first in 0.2 seconds and on to second in 0.1, then restores
    // its size. The part comes to rest at second, so that is the position the next tap starts
    // from.
    const ObjectHandle h = part->handle();
    Sequence slide;
    slide.append(Tween::scale(h, {1.2f, 1.2f, 0}, 0))
        .append(Tween::move(h, first, 0.2f).set_ease(Ease::InOutCubic))
        .append(Tween::move(h, second, 0.1f).set_ease(Ease::InQuint))
        .append(Tween::scale(h, {1, 1, 0}, 0));
    tweens().play(std::move(slide));
}

void SolveManager::OnClick_Button_Strage2_KairoBox(const std::string& ButtonNum) {
    // Button 0 holds other taps off for 0.5 seconds, the length of the circle's turn; the sliding
    // parts use 0.2.
    TapStyle style{"Effect_Kacha", TapFeedback::none(), ButtonNum == "0" ? 0.5f : 0.2f};
    // ButtonNum is captured by reference, so the callback must run before this handler returns and
    // must not be stored.
    circuit_box.tap_with(style, nullptr, [this, &ButtonNum] {
        if (ButtonNum == "0") {
            const ObjectHandle circle = Strage2_KairoCircle->handle();
            Sequence turn;
            // The target is the current angle minus 360, so the circle makes one whole turn from
            // wherever it stands: from 0 to -360, or from -90 to -450. A fixed target would stop
            // turning after the first tap.
            turn.append(Tween::scale(circle, {1.1f, 1.1f, 0}, 0))
                .append(Tween::rotate(circle, {0, 0, Strage2_KairoCircle->local_rotation().z - 360}, 0.5f,
                                      RotateMode::Beyond360))
                .append(Tween::scale(circle, {1, 1, 0}, 0));
            tweens().play(std::move(turn));
        } else if (ButtonNum == "1") {
            circuit_slide(Strage2_KairoYoko, {-52.8f, -222.85f, 0}, {196.05f, -222.85f, 0});
        } else if (ButtonNum == "2") {
            // Buttons 2 and 3 drive the same part and both end at y 90.12. Button 2 swings it up
            // to 227 first and button 3 down to -38, so the direction is the clue and repeated
            // taps do not shift the resting place.
            circuit_slide(Strage2_KairoTate, {-235.9f, 227, 0}, {-235.9f, 90.12f, 0});
        } else if (ButtonNum == "3") {
            circuit_slide(Strage2_KairoTate, {-235.9f, -38, 0}, {-235.9f, 90.12f, 0});
        }
        circuit_box.buffer().push(ButtonNum);
        return true;
    });
}

Task SolveManager::Event_Hall_Strage2_KairoBox(std::string Mode) {
    co_await wait_seconds(0.5);
    if (!is_true(Mode)) co_return;
    arrows_and_menu(1);
    play_sound("Effect_Answer_OK");
    co_await wait_seconds(0.3);
    // The light takes one second to come up and the wait below is as long, so it is fully lit
    // before the view goes back.
    fade_to(Strage2_RightOn, 1, 1.0f);
    co_await wait_seconds(1.0);
    go_back();
    co_await wait_seconds(1.0);
    play_sound("Effect_AirLock");
    slide_inner_door_open(Strage2_Door, FrameBoxBase_Strage2, 0.3f);
    arrows_and_menu(0);
}

// ---- 10. Three-digit lock ----

void SolveManager::OnClick_Button_Strage2_3Number(int DialNum) {
    // Turning a digit and pressing the judge button both pass the same gate, so a level that
    // cannot change the number cannot submit it either.
    if (!gate_open(three_digit_gate_)) return;
    play_sound("Effect_DegitalButton");
    pulse_digit(three_digit_lock.advance(DialNum));
    log::info("DialAnswer " + joined(three_digit_lock.values()));
}

void SolveManager::OnClick_GreenButton_Strage2_3Number() {
    if (!gate_open(three_digit_gate_)) return;
    three_digit_lock.judge(kThreeDigitJudgeTap, Strage2_3Number_GreenButton.get());
}

Task SolveManager::Event_Hall_Strage2_3Number(std::string Mode) {
    co_await wait_seconds(0.5);
    if (is_true(Mode)) {
        play_sound("Effect_Answer_OK");
        // The digits and the green button are moved out of sight at once, which leaves room for
        // the message and leaves nothing to press.
        for (const ObjectRef& digit : Strage2_3Number) move_now(digit, kGoneBelow);
        move_now(Strage2_3Number_GreenButton, kGoneBelow);
        AR_MassageEvent(100);
        co_await wait_seconds(2.0);
        close_ar_view();
        co_await wait_seconds(1.0);
        play_sound("Effect_AirLock");
        move(Strage2_3Number_Open, {1000, 2000, 0}, 0.5f, Ease::Linear);
        Strage2_3Number_UseGoggle->set_active(false);
        // Matches the half-second move just started. Deactivating the object sooner would cut the
        // move short.
        co_await wait_seconds(0.5);
        Strage2_3Number_Open->set_active(false);
    } else if (is_false(Mode)) {
        play_sound("Effect_Answer_NG");
        // A wrong number stays readable for 0.7 seconds in all, 0.5 before the sound and 0.2 after
        // it, before the digits are reset.
        co_await wait_seconds(0.2);
        three_digit_lock.reset_entry();
    }
}

// ---- 11. Storage 3 box ----

void SolveManager::OnClick_Button_Strage3_Box(int ButtonNum) {
    Object* button = ButtonNum >= 0 && ButtonNum < static_cast<int>(Strage3_Box_Button.size())
                         ? Strage3_Box_Button[static_cast<std::size_t>(ButtonNum)].get()
                         : nullptr;
    // The tap gets no feedback object because the callback animates the button itself, in two
    // parts that depend on whether the press counts.
    storage3_box.tap_with(kStorage3Tap, nullptr, [this, button, ButtonNum] {
        if (button) {
            // Starts from full alpha so that a quick second tap does not begin its fade from a
            // half-faded button.
            set_alpha_now(tweens(), *button, 1);
            Sequence fade;
            fade.append(Tween::alpha(button->handle(), 0.2f, 0.4f)).append(Tween::alpha(button->handle(), 1, 0));
            tweens().play(std::move(fade));
        }
        // A press that is not accepted ends here: the button has faded and come back, but there is
        // no pulse and nothing is judged.
        if (!storage3_box.press(ButtonNum)) return false;
        if (button) play_tap_feedback(tweens(), *button, TapFeedback::pulse(1.4f, 0.3f, 0.1f));
        return true;
    });
}

Task SolveManager::Event_Hall_Strage3_Box(std::string Mode) {
    co_await wait_seconds(0.5);
    if (!is_true(Mode)) co_return;
    play_sound("Effect_Answer_OK");
    for (const ObjectRef& button : Strage3_Box_Button) {
        // The buttons flash white and pulse together for 0.3 seconds, well inside the one-second
        // wait that follows, before they are made transparent.
        tweens().play(Tween::color(button->handle(), {1, 1, 1, 1}, 0.1f));
        play_tap_feedback(tweens(), *button, TapFeedback::pulse(1.4f, 0.2f, 0.1f));
    }
    co_await wait_seconds(1.0);
    for (const ObjectRef& button : Strage3_Box_Button) set_alpha(button, 0);
    play_sound("Effect_AirLock");
    Strange3_ButtonParent->set_active(false);
    show_coming_forward(OnClick_Strage3_Item_Key);
    move(Strage3_Box_Panel, {1000, 0, 0}, 0.5f);
    // Shorter than the 0.5-second move above, so the panel is hidden while still on its way.
    co_await wait_seconds(0.2);
    Strage3_Box_Panel->set_active(false);
}

// ---- 12. Liquid box ----

void SolveManager::OnClick_Button_Labo_LiquidBox(int ButtonNum) {
    Object* button = ButtonNum >= 0 && ButtonNum < static_cast<int>(LiquidBox_Button.size())
                         ? LiquidBox_Button[static_cast<std::size_t>(ButtonNum)].get()
                         : nullptr;
    liquid_box.tap_with(kLiquidBoxTap, nullptr, [this, button, ButtonNum] {
        // Each button has its own board picture, which fades in and out over 0.4 seconds on an
        // overlay. A number without a picture leaves the previous one in place, but the overlay
        // still blinks and the number is still entered.
        if (ButtonNum >= 0 && ButtonNum < static_cast<int>(LiquidBox_Board.size()))
            set_sprite(LiquidBox_Board_Default_tmp, LiquidBox_Board[static_cast<std::size_t>(ButtonNum)]);
        const ObjectHandle board = LiquidBox_Board_Default_tmp->handle();
        Sequence board_blink;
        board_blink.append(Tween::alpha(board, 0, 0)).append(Tween::alpha(board, 1, 0.2f)).append(Tween::alpha(board, 0, 0.2f));
        tweens().play(std::move(board_blink));
        if (button) {
            Sequence button_blink;
            button_blink.append(Tween::alpha(button->handle(), 1, 0))
                .append(Tween::alpha(button->handle(), 0, 0.2f))
                .append(Tween::alpha(button->handle(), 1, 0.1f));
            tweens().play(std::move(button_blink));
        }
        liquid_box.buffer().push(std::to_string(ButtonNum));
        return true;
    });
}

Task SolveManager::Event_Labo_LiquidBox(std::string Mode) {
    co_await wait_seconds(0.5);
    if (!is_true(Mode)) co_return;
    play_sound("Effect_Answer_OK");
    // Buttons use pictures 0 to 4, so index 5 is an extra one for the solved scene. With a shorter
    // list the last picture tapped is blinked instead.
    if (LiquidBox_Board.size() > 5) set_sprite(LiquidBox_Board_Default_tmp, LiquidBox_Board[5]);
    const ObjectHandle board = LiquidBox_Board_Default_tmp->handle();
    Sequence blink;
    blink.append(Tween::alpha(board, 0, 0));
    // Six steps of 0.2 seconds make three flashes in 1.2 seconds, which fits the 1.5-second wait
    // before the board drops.
    for (float alpha : {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f}) blink.append(Tween::alpha(board, alpha, 0.2f));
    tweens().play(std::move(blink));
    co_await wait_seconds(1.5);
    play_sound("Effect_AirLock");
    move(LiquidBox_Board_Default, kGoneBelow, 0.5f, Ease::Linear);
    co_await wait_seconds(0.2);
    LiquidBox_Board_Default->set_active(false);
}

// ---- 13. Bed lock ----

void SolveManager::OnClick_Button_Labo_Bed4Number(int DialNum) {
    // Unlike the three-digit lock this one has no goggle gate, so the digits can be turned at any
    // goggle level.
    play_sound("Effect_DegitalButton");
    pulse_digit(bed_lock.advance(DialNum));
    log::info("DialAnswer " + joined(bed_lock.values()));
}

void SolveManager::OnClick_GreenButton_Labo_Bed4Number() {
    bed_lock.judge(kBedJudgeTap, Labo_Bed4Number_GreenButton.get());
}

Task SolveManager::Event_Labo_Bed4Number(std::string Mode) {
    co_await wait_seconds(0.5);
    if (is_true(Mode)) {
        // The digits are made transparent before the view goes back, and the arrows and menu stay
        // on pattern 1 until the bed is shown open.
        for (const ObjectRef& digit : Labo_Bed4Number) set_alpha(digit, 0);
        arrows_and_menu(1);
        play_sound("Effect_Answer_OK");
        co_await wait_seconds(1.0);
        go_back();
        co_await wait_seconds(1.0);
        play_sound("Effect_AirLock");
        show_coming_forward(Labo_Bed4Number_Open);
        arrows_and_menu(0);
    } else if (is_false(Mode)) {
        play_sound("Effect_Answer_NG");
        co_await wait_seconds(0.1);
        bed_lock.reset_entry();
    }
}

// ---- 14. Cube top ----

void SolveManager::OnClick_Button_CubeTop(int DialNum) {
    // Tested before tap(), so a refused press enters no symbol and leaves an earlier partial entry
    // as it was.
    if (!gate_open(cube_top_gate_)) return;
    cube_top.tap(DialNum, kCubeTopTap);
}

Task SolveManager::Event_Item_CubeTop(std::string Mode) {
    co_await wait_seconds(0.5);
    if (!is_true(Mode)) co_return;
    play_sound("Effect_Answer_OK");
    // Moves the buttons out of the picture so they neither cover the clear message nor take
    // further taps.
    for (const ObjectRef& button : CubeItem_Top_Button) move_now(button, kGoneBelow);
    co_await wait_seconds(0.5);
    AR_MassageEvent(100);
    // Half a second longer than the message's blink, so the message is gone before the view closes
    // and the item display is switched.
    co_await wait_seconds(2.5);
    close_ar_view();
    if (ItemManager_Stage2* item_box = stage_items()) item_box->OnClickLargeItem("Cube_Back");
    co_await wait_seconds(1.0);
    play_sound("Effect_CanOpen");
    // The view is back on the cube's overview: its top face shows the opened lid too.
    show_coming_forward(Cube_Top_FutaOmote);
    show_coming_forward(Cube_FrontKeyhole);
    // Moved away at once and deactivated half a second later, so it is out of sight while the lid
    // and keyhole grow into place.
    move_now(CubeItem_Top_Img, {0, 2000, 0});
    co_await wait_seconds(0.5);
    CubeItem_Top_Img->set_active(false);
    // The key's click area is enabled last, so it cannot be used before the opened lid is on show.
    // The restore ends with the same objects on and off.
    CubeItem_OnCLick_Key->set_active(true);
}

}  // namespace deguchi
