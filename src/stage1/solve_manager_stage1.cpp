/*
 * Connects a stage's locks and pads to the scene around them. An OnClick_ handler passes a tap,
 * with its sound and feedback, to the puzzle object that holds the entry, and the puzzle calls
 * back into an Event_ function whose coroutine plays the opening or the refusal. The constructor
 * registers those callbacks, each with a restore step that puts the scene into its solved state
 * without replaying the sequence. The puzzles are independent except for one link: the code drawn
 * by the pass's red button is the answer the toilet door lock asks for. Sequences that lock the
 * screen under a name must unlock it under the same name at the end.
 */
#include "stage1/solve_manager_stage1.h"

#include <random>
#include <utility>

#include "framework/item_manager.h"
#include "framework/panel_changer.h"
#include "framework/puzzle_feedback.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random_draw.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace deguchi {

namespace {

// How each of the stage's tap operations answers the finger and how long it holds the
// other puzzles off.
const TapStyle kGoldenDiskTap{"Effect_GoldenDiskRotates", TapFeedback::pulse(1.2f, 0.2f, 0.1f), 0.2f};
const TapStyle kGoldenDiskJudgeTap{"Effect_GageMoveSound", TapFeedback::pulse(1.2f, 0.2f, 0.1f), 0.3f};
const TapStyle kLeftDrawerTap{"Effect_GageMoveSound", TapFeedback::pulse(1.3f, 0.1f, 0.1f), 0.1f};
const TapStyle kRightDrawer2Tap{"Effect_GageMoveSound", TapFeedback::pulse(0.5f, 0.1f, 0.1f), 0.1f};
const TapStyle kRightDrawer3Tap{"Effect_GoldenDiskRotates", TapFeedback::pulse(0.5f, 0.1f, 0.1f), 0.1f};
const TapStyle kNumberPadTap{"Effect_NumPadSound", TapFeedback::flash(0, 0.2f), 0.1f};
const TapStyle kLeafLockTap{"Effect_ClockCLickSound", TapFeedback::flash(0.1f, 0.1f), 0.2f};
const TapStyle kShelfDrawer3Tap{"Effect_GageMoveSound", TapFeedback::pulse(0.5f, 0.1f, 0.1f), 0.1f};
// The gauge's feedback is the slide itself.
const TapStyle kGaugeTap{"Effect_GageMoveSound", TapFeedback::none(), 0.1f};
const TapStyle kBlueButtonTap{"Effect_ClockCLickSound", TapFeedback::flash(0.1f, 0.1f), 0.15f};
// The red button's sound, flash and guard time stand apart instead of forming a TapStyle, because
// its handler goes through no puzzle object and uses each of them by itself.
const TapFeedback kRedButtonFlash = TapFeedback::flash(0.1f, 0.1f);
constexpr const char* kRedButtonSound = "Effect_ClockCLickSound";
constexpr float kRedButtonGuard = 0.2f;
const TapStyle kToiletWheelTap{"Effect_GoldenDiskRotates", TapFeedback::pulse(0.5f, 0.1f, 0.1f), 0.1f};
const TapStyle kToiletJudgeTap{"Effect_PartKachakon", TapFeedback::flash(0.1f, 0.1f), 0.1f};
const TapStyle kSmartphoneKeyTap{"Effect_NumPadSound", TapFeedback::pulse(1.2f, 0.1f, 0.1f), 0.15f};

// The press time serves both the nudge on a tap and the final press once the lock is solved, so
// changing it alters both movements.
constexpr float kDesk2LockPressSeconds = 0.2f;
constexpr float kDesk2LockReturnSeconds = 0.1f;
constexpr float kDesk2LockGuard = 0.2f;
constexpr const char* kDesk2LockSound = "Effect_ClockCLickSound";

// The pass's dials show 1 to 7.
constexpr int kDialLowest = 1;
// Highest digit the pass can draw. The toilet door's wheels are set up with their own literal 1 to
// 7 in the constructor, so a change here must be repeated there, or some drawn codes could not be
// dialled in.
constexpr int kDialHighest = 7;
// Digits in a drawn code, one for each of the toilet door's three wheels.
constexpr int kDialCount = 3;

// Both of the phone's verdicts start the guard's release once more, a second on.
constexpr float kSmartphoneVerdictGuard = 1.0f;
// One text for each of the passcode's four places, shown in place of the digits when the phone
// unlocks.
const std::vector<std::string> kSmartphoneOpenCells = {"O", "P", "E", "N"};

// Pairs each slider's x with the common resting height, keeping the order of the list. Two entries
// 10 and 30 give the points (10, kGaugeRestY) and (30, kGaugeRestY); an empty list gives no rests.
std::vector<Vec2> gauge_rests(const std::vector<float>& xs) {
    std::vector<Vec2> rests;
    for (float x : xs) rests.push_back({x, SolveManager_Stage1::kGaugeRestY});
    return rests;
}

}  // namespace

const std::vector<ClearFlag>& SolveManager_Stage1::clear_flags() {
    // Built on the first call and returned by reference from then on. The text and the variable in
    // a row are tied together only by being written side by side: the compiler does not notice
    // when they differ, so a renamed flag needs both halves changed.
    static const std::vector<ClearFlag> flags = {
        {"EventClearFlg_BookShelf_Goldendisk", &EventClearFlg_BookShelf_Goldendisk},
        {"EventClearFlg_Desk_Left_Hikidashi_4Lock", &EventClearFlg_Desk_Left_Hikidashi_4Lock},
        {"EventClearFlg_Desk_RightHikidashi2_5Lock", &EventClearFlg_Desk_RightHikidashi2_5Lock},
        {"EventClearFlg_Desk_RightHikidashi3_3Lock", &EventClearFlg_Desk_RightHikidashi3_3Lock},
        {"EventClearFlg_Shelf_Hikidashi1_NumPad", &EventClearFlg_Shelf_Hikidashi1_NumPad},
        {"EventClearFlg_Shelf_Hikidashi2_ReafLock", &EventClearFlg_Shelf_Hikidashi2_ReafLock},
        {"EventClearFlg_Shelf_Hikidashi3_6Lock", &EventClearFlg_Shelf_Hikidashi3_6Lock},
        {"EventClearFlg_Desk_2Lock", &EventClearFlg_Desk_2Lock},
        {"EventClearFlg_BookShelf_Gage", &EventClearFlg_BookShelf_Gage},
        {"EventClearFlg_Item_OneTimePass_Blue", &EventClearFlg_Item_OneTimePass_Blue},
        {"EventClearFlg_Toilet_Door_3Lock", &EventClearFlg_Toilet_Door_3Lock},
        {"EventClearFlg_Smartfon_NumPad", &EventClearFlg_Smartfon_NumPad},
    };
    return flags;
}

// The three WheelEntry numbers are the wheel count, the lowest value and the highest value;
// before_restore counts its sprites from the same ranges, so the two places must change together.
// The golden disks run from 1 to 8 at 45 degrees a step, and 8 x 45 = 360 makes one full turn. The
// two puzzles marked Judging::OnJudge, the disks and the toilet door, are the ones with a separate
// judge handler.
SolveManager_Stage1::SolveManager_Stage1()
    : golden_disks(*this, {.name = "BookShelf_Goldendisk", .judging = Judging::OnJudge, .match_log = "CLEAR!!"},
                   WheelEntry(4, 1, 8), BookShelf_Goldendisk_Images, 45, {0.5f, Ease::InOutElastic}),
      left_drawer_lock(*this, {.name = "Desk_Left_Hikidashi_4Lock"}, WheelEntry(4, 0, 5),
                       Desk_Left_Hikidashi_4Lock_Button_Images, Desk_Left_Hikidashi_4Lock_Rot_Images),
      right_drawer2_lock(*this, {.name = "Desk_RightHikidashi2_5Lock"}, WheelEntry(5, 0, 6),
                         Desk_RightHikidashi2_5Lock_Button_Images, Desk_RightHikidashi2_5Lock_Rot_Images),
      right_drawer3_lock(*this, {.name = "Desk_RightHikidashi3_3Lock"}, WheelEntry(3, 0, 7),
                         Desk_RightHikidashi3_3Lock_Button_Images, Desk_RightHikidashi3_3Lock_Rot_Images),
      shelf_drawer1_pad(*this, {.name = "Shelf_Hikidashi1_NumPad", .match_log = "CLEAR!!"}, 7,
                        Shelf_Hikidashi1_NumPad_Images, NumPad_DisplayNumber),
      leaf_lock(*this, {.name = "Shelf_Hikidashi2_ReafLock", .log_label = "Shelf_Hikidashi2_ReafLock_Answer: "}, 8,
                Shelf_Hikidashi2_ReafLock_Button_Images, "0123"),
      shelf_drawer3_lock(*this, {.name = "Shelf_Hikidashi3_6Lock"}, WheelEntry(6, 0, 6),
                         Shelf_Hikidashi3_6Lock_Button_Images, Shelf_Hikidashi3_6Lock_Rot_Images),
      desk_2lock(*this, {.name = "Desk_2Lock", .log_label = "Desk_2Lock_Answer: "}, 7, Desk_2Lock_Button_Images, "01"),
      bookshelf_gauge(*this, {.name = "BookShelf_Gage"}, WheelEntry(5, 0, 5), BookShelf_Gage_Button_Images,
                      gauge_rests(BookShelf_Gage_Button_PosX), {0, kGaugeNotch}, {0.2f, Ease::OutCubic}),
      one_time_pass_blue(*this, {.name = "Item_OneTimePass_Blue", .log_label = "Item_OneTimePass_Blue_Answer: "}, 8,
                         Item_OneTimePass_Blue_Button_Images, "012"),
      toilet_door_lock(
          *this,
          {.name = "Toilet_Door_3Lock", .judging = Judging::OnJudge, .log_label = "Toilet_Door_3Lock_Button[0-2]: "},
          WheelEntry(3, 1, 7), Toilet_Door_3Lock_Button_Images, Toilet_Door_3Lock_Rot_Images),
      smartphone_passcode(*this, {.name = "Smartfon_NumPad"}, 4, Smartfon_NumPad_Images,
                          Smartfon_NumPad_DisplayNumber) {
    // The objects that answer a tap are not the disk images given to the constructor. Entry 4 of
    // this list is the judge button, so the disks' own buttons take 0 to 3 and the order matters.
    golden_disks.set_tap_parts(BookShelf_Goldendisk_Button_Images);
    // Only a code drawn since the scene loaded opens the toilet door; an empty one never does.
    toilet_door_lock.answer_from([this] { return Item_OneTimePass_Red_Answer; });
    // Comes last, when every puzzle member is constructed and can take its callbacks.
    bind_sequences_and_restores();
}

// Every callback captures this, so the manager has to stay at the same address for as long as the
// puzzles hold them. A restore must end in the same visible state as the matching success
// sequence; when one of the two changes, check the other.
void SolveManager_Stage1::bind_sequences_and_restores() {
    golden_disks.on_clear_sequence([this](std::string m) { return Event_BookShelf_Goldendisk(std::move(m)); });
    // Uses the same scatter as the success sequence but with a length of 0 for each movement, so
    // the end positions are defined in one place.
    golden_disks.on_restore([this] {
        GoldenDisk_ItemCover->set_active(false);
        scatter_golden_disks(0);
    });

    left_drawer_lock.on_clear_sequence([this](std::string m) { return Event_Desk_Left_Hikidashi_4Lock(std::move(m)); });
    left_drawer_lock.on_restore([this] { Panel3_LeftHikidashi_Open->set_active(true); });

    right_drawer2_lock.on_clear_sequence(
        [this](std::string m) { return Event_Desk_RightHikidashi2_5Lock(std::move(m)); });
    right_drawer2_lock.on_restore([this] { Panel3_RightHikidashi2_Open->set_active(true); });

    right_drawer3_lock.on_clear_sequence(
        [this](std::string m) { return Event_Desk_RightHikidashi3_3Lock(std::move(m)); });
    right_drawer3_lock.on_restore([this] { Panel3_RightHikidashi3_Open->set_active(true); });

    shelf_drawer1_pad.on_clear_sequence([this](std::string m) { return Event_Shelf_Hikidashi1_NumPad(std::move(m)); });
    // Both drawer stages are switched on, because the success sequence shows the slightly
    // pulled-out drawer first and leaves it active beneath the open one.
    shelf_drawer1_pad.on_restore([this] {
        Panel3_Shelf_Hikidashi1_Open_tmp->set_active(true);
        Panel3_Shelf_Hikidashi1_Open->set_active(true);
    });

    leaf_lock.on_clear_sequence([this](std::string m) { return Event_Shelf_Hikidashi2_ReafLock(std::move(m)); });
    leaf_lock.on_restore([this] { Panel3_Shelf_Hikidashi1_ReafLock_Open->set_active(true); });

    shelf_drawer3_lock.on_clear_sequence([this](std::string m) { return Event_Shelf_Hikidashi3_6Lock(std::move(m)); });
    shelf_drawer3_lock.on_restore([this] { Panel3_Shelf_HIkidashi3_Open->set_active(true); });

    desk_2lock.on_clear_sequence([this](std::string m) { return Event_Desk_2Lock(std::move(m)); });
    // The buttons go to their pressed places through the same helper the success sequence uses, so
    // here too they move over the press time instead of jumping.
    desk_2lock.on_restore([this] {
        press_desk_2lock_buttons();
        Panel3_Desk_2LockOpen->set_active(true);
    });

    bookshelf_gauge.on_clear_sequence([this](std::string m) { return Event_BookShelf_Gage(std::move(m)); });
    bookshelf_gauge.on_restore([this] { Panel3_BookShelf_UnderDoor_Left_Open->set_active(true); });

    one_time_pass_blue.on_clear_sequence([this](std::string m) { return Event_Item_OneTimePass_Blue(std::move(m)); });
    // Reaches the end state of blue_buttons_light_the_lamps without its pauses: the three fades
    // start together, where the sequence lights them one after the other. The screen is not locked
    // and the item view is not switched.
    one_time_pass_blue.on_restore([this] {
        for (const ObjectRef& button : Item_OneTimePass_Blue_Button_Images) set_alpha(button, 0);
        set_alpha(Item_OneTimePass_RedLamp, 0);
        for (const ObjectRef* lit :
             {&Item_OneTimePass_GreenLamp, &Item_OneTimePass_BlueLamp, &Item_OneTimePass_RedButton})
            fade_to(*lit, 1, 0.3f);
        hand_the_red_button_over();
    });

    toilet_door_lock.on_clear_sequence([this](std::string m) { return Event_Toilet_Door_3Lock(std::move(m)); });
    // Puts the lock at once where toilet_door_lock_gives would slide it in 0.3 seconds.
    toilet_door_lock.on_restore([this] {
        if (Object* lock = ItemBook_Use_ToiletLock0.get()) set_position_now(tweens(), *lock, kToiletLockOpen);
    });

    smartphone_passcode.on_clear_sequence([this](std::string m) { return Event_Smartfon_NumPad(std::move(m)); });
    smartphone_passcode.on_restore([this] {
        Smartfon_PassCodeBase->set_active(false);
        Smartfon_HomeBase->set_active(true);
    });
}

// Checks the sprite lists before saved progress is put back and reports the short ones. Nothing is
// stopped or repaired; the stage carries on with the faces it has.
void SolveManager_Stage1::before_restore() {
    struct Faces {
        const char* field;
        const std::vector<std::string>& sprites;
        int needed;
    };
    // Faces are looked up by the value itself, so a list needs the highest value plus one entries,
    // even where the lowest value is 1. The left drawer's wheels run from 0 to 5 and need 6
    // sprites; the toilet door's run from 1 to 7 and need 8, with entry 0 only filling the place.
    const Faces lists[] = {
        {"Desk_Left_Hikidashi_4Lock_Rot_Images", Desk_Left_Hikidashi_4Lock_Rot_Images, 6},
        {"Desk_RightHikidashi2_5Lock_Rot_Images", Desk_RightHikidashi2_5Lock_Rot_Images, 7},
        {"Desk_RightHikidashi3_3Lock_Rot_Images", Desk_RightHikidashi3_3Lock_Rot_Images, 8},
        {"Shelf_Hikidashi3_6Lock_Rot_Images", Shelf_Hikidashi3_6Lock_Rot_Images, 7},
        {"Toilet_Door_3Lock_Rot_Images", Toilet_Door_3Lock_Rot_Images, 8},
        {"Item_OneTimePass_Dial_Sprite", Item_OneTimePass_Dial_Sprite, kDialHighest + 1},
    };
    // A list longer than needed passes without a message; only a short one is logged. With 5
    // sprites for the left drawer the test 5 >= 6 fails, and the line names the field, the 5 and
    // the 6.
    for (const Faces& f : lists) {
        if (static_cast<int>(f.sprites.size()) >= f.needed) continue;
        log::error("scene " + scene().name() + ": " + class_name() + ": " + f.field + " holds " +
                   std::to_string(f.sprites.size()) + " sprites but needs " + std::to_string(f.needed) +
                   ", one for every value; the missing faces will not show");
    }
}

// ---- taps ------------------------------------------------------------------------

void SolveManager_Stage1::OnClick_BookShelf_Goldendisk_Button(int ButtonNum) {
    golden_disks.tap(ButtonNum, kGoldenDiskTap);
}

// Turning a disk and submitting the setting are separate actions in this puzzle. The judge press
// has its own sound and guard time, and its feedback plays on the fifth button object, not on a
// disk.
void SolveManager_Stage1::OnClick_BookShelf_Goldendisk_Hantei() {
    golden_disks.judge(kGoldenDiskJudgeTap,
                       part_at(BookShelf_Goldendisk_Button_Images, 4, "BookShelf_Goldendisk judge"));
}

void SolveManager_Stage1::OnClick_Desk_Left_Hikidashi_4Lock_Button(int ButtonNum) {
    left_drawer_lock.tap(ButtonNum, kLeftDrawerTap);
}

void SolveManager_Stage1::OnClick_Desk_RightHikidashi2_5Lock_Button(int ButtonNum) {
    right_drawer2_lock.tap(ButtonNum, kRightDrawer2Tap);
}

void SolveManager_Stage1::OnClick_Desk_RightHikidashi3_3Lock_Button(int ButtonNum) {
    right_drawer3_lock.tap(ButtonNum, kRightDrawer3Tap);
}

void SolveManager_Stage1::OnClick_Shelf_Hikidashi1_NumPad_Button(int ButtonNum) {
    shelf_drawer1_pad.tap(ButtonNum, kNumberPadTap);
}

void SolveManager_Stage1::OnClick_Shelf_Hikidashi2_ReafLock_Button(int ButtonNum) {
    leaf_lock.tap(ButtonNum, kLeafLockTap);
}

void SolveManager_Stage1::OnClick_Shelf_Hikidashi3_6Lock_Button(int ButtonNum) {
    shelf_drawer3_lock.tap(ButtonNum, kShelfDrawer3Tap);
}

void SolveManager_Stage1::OnClick_Desk_2Lock_Button(int ButtonNum) {
    // Each button is nudged in along its own slot; any other number is entered all the same.
    TapStyle style{kDesk2LockSound, TapFeedback::none(), kDesk2LockGuard};
    // The test keeps the index within the two buttons' positions. For another number the style
    // keeps no feedback, and the tap still reaches the puzzle with its sound and guard.
    if (ButtonNum == 0 || ButtonNum == 1)
        style.feedback = TapFeedback::nudge(kDesk2LockPressed[ButtonNum], kDesk2LockRest[ButtonNum],
                                            kDesk2LockPressSeconds, kDesk2LockReturnSeconds, Ease::OutExpo);
    desk_2lock.tap(ButtonNum, style);
}

void SolveManager_Stage1::OnClick_BookShelf_Gage_Button(int ButtonNum) { bookshelf_gauge.tap(ButtonNum, kGaugeTap); }

void SolveManager_Stage1::OnClick_Item_OneTimePass_Blue_Button(int ButtonNum) {
    one_time_pass_blue.tap(ButtonNum, kBlueButtonTap);
}

// Works outside the puzzle objects, so it does its own double-tap handling: leave if the shared
// flag is set, set it before doing anything else, and start the guard at the end. Each accepted
// press replaces the code, so a code noted down earlier no longer opens the toilet door.
void SolveManager_Stage1::OnClick_Item_OneTimePass_Red_Button() {
    if (Common_DoubleClickFlg == 1) return;
    Common_DoubleClickFlg = 1;
    play_sound(kRedButtonSound);
    if (Object* button = Item_OneTimePass_RedButton_Small.get()) play_tap_feedback(tweens(), *button, kRedButtonFlash);
    draw_one_time_pass_code();
    Common_DoubleClickGuard(kRedButtonGuard);
    log::info("Item_OneTimePass_Red_Answer: " + Item_OneTimePass_Red_Answer);
}

// Fills three things from the same draws: the list of dial values, the dial pictures and the
// answer text. Draws of 3, 7 and 1 store {3, 7, 1}, show sprites 3, 7 and 1, and make the answer
// "371". The values must stay single digits, or the text would no longer have one character for
// each wheel.
void SolveManager_Stage1::draw_one_time_pass_code() {
    Item_OneTimePass_RedButton_Dial.assign(kDialCount, 0);
    std::string code;
    for (int k = 0; k < kDialCount; ++k) {
        // The same draw on every standard library, so the desktop and the browser build
        // show the same code for the same seed.
        const int value = draw_int(engine().random(), kDialLowest, kDialHighest);
        // The value is stored and added to the code before the picture is looked up. A missing
        // dial or sprite therefore leaves that face unchanged but alters neither the code nor the
        // number of random draws.
        Item_OneTimePass_RedButton_Dial[static_cast<std::size_t>(k)] = value;
        code += std::to_string(value);
        Object* dial = k < static_cast<int>(Item_OneTimePass_Dial_Images.size())
                           ? Item_OneTimePass_Dial_Images[static_cast<std::size_t>(k)].get()
                           : nullptr;
        if (ImageComponent* image = dial ? dial->image() : nullptr;
            image && value < static_cast<int>(Item_OneTimePass_Dial_Sprite.size()))
            image->sprite = Item_OneTimePass_Dial_Sprite[static_cast<std::size_t>(value)];
    }
    // From here on the toilet door compares against this code, since its answer callback reads the
    // member when it is called.
    Item_OneTimePass_Red_Answer = code;
}

void SolveManager_Stage1::OnClick_Toilet_Door_3Lock_Button(int ButtonNum) {
    toilet_door_lock.tap(ButtonNum, kToiletWheelTap);
}

void SolveManager_Stage1::OnClick_Toilet_Door_3Lock_Button_Hantei() {
    toilet_door_lock.judge(kToiletJudgeTap, ItemBook_Use_ToiletLock_HanteiButton.get());
}

void SolveManager_Stage1::OnClick_Smartfon_NumPad_Button(int ButtonNum) {
    smartphone_passcode.tap(ButtonNum, kSmartphoneKeyTap);
}

// ---- entry state -----------------------------------------------------------------

std::vector<int> SolveManager_Stage1::BookShelf_Goldendisk_Rot() const {
    // A new list is built on each call from the puzzle's current state, so changing the returned
    // list does not turn a disk.
    std::vector<int> angles;
    for (int disk = 0; disk < golden_disks.steps().positions(); ++disk) angles.push_back(golden_disks.angle(disk));
    return angles;
}

std::vector<int> SolveManager_Stage1::BookShelf_Goldendisk_Rot_ans_tmp() const { return golden_disks.steps().values(); }

// The heights come from where the sliders are placed, not from their values. The conversion to int
// cuts off the fraction, so 99.6 is reported as 99.
std::vector<int> SolveManager_Stage1::BookShelf_Gage_Button_PosY() const {
    std::vector<int> heights;
    for (int slider = 0; slider < bookshelf_gauge.values().positions(); ++slider)
        heights.push_back(static_cast<int>(bookshelf_gauge.position_of(slider).y));
    return heights;
}

// ---- clear sequences -------------------------------------------------------------

Task SolveManager_Stage1::Event_BookShelf_Goldendisk(std::string Mode) {
    // Both tasks are created before clear_sequence is entered, whichever of them the mode calls
    // for. This needs a Task that does not run until it is started; otherwise the opening and the
    // refusal would both begin. The other Event_ functions follow the same pattern, and those
    // without a refusal pass an empty third argument.
    return clear_sequence(std::move(Mode), golden_disks_fly_apart(), golden_disks_turn_back());
}

Task SolveManager_Stage1::golden_disks_fly_apart() {
    co_await success_intro("Movie");
    GoldenDisk_ItemCover->set_active(false);
    // The scatter is only started here, not awaited, so the sounds run alongside it. They come
    // 0.2, 0.5, 0.8 and 1.1 seconds after it begins, and the screen is released at 1.4.
    scatter_golden_disks(0.2f);
    co_await wait_seconds(0.2);
    for (int i = 0; i < 4; ++i) {
        play_sound("Effect_GoldenDiskSound");
        co_await wait_seconds(0.3);
    }
    unlock_screen("Movie");
}

Task SolveManager_Stage1::golden_disks_turn_back() {
    return standard_failure(&golden_disks, {.after_sound = 1.0f, .reset_sound = "Effect_GoldenDiskSound"});
}

// Builds one sequence of two movements for each disk, so at 0.2 seconds a movement a disk takes
// 0.4 and four disks take 1.6. The function returns as soon as the sequence is started.
void SolveManager_Stage1::scatter_golden_disks(float seconds) {
    // One disk after the other: it shrinks a little, then flies off to its side.
    Sequence scatter;
    for (int disk = 0; disk < static_cast<int>(BookShelf_Goldendisk_Images.size()) && disk < 4; ++disk) {
        Object* image = BookShelf_Goldendisk_Images[static_cast<std::size_t>(disk)].get();
        // A missing disk is left out of the sequence without leaving a pause, and the others keep
        // their sides because the side depends on the disk's own index.
        if (!image) continue;
        // Disks 0 and 2 go to negative x, disks 1 and 3 to positive x. Each keeps its own depth,
        // so the drawing order between them does not change.
        const float side = disk % 2 == 0 ? -kGoldenDiskFlyX : kGoldenDiskFlyX;
        scatter
            .append(Tween::scale(image->handle(), {0.8f, 0.8f, image->local_scale().z}, seconds)
                        .set_ease(Ease::InOutElastic))
            .append(
                Tween::move(image->handle(), {side, 0, image->local_position().z}, seconds).set_ease(Ease::OutCubic));
    }
    tweens().play(std::move(scatter));
}

// The steps are written by position: sound, objects to show, objects to hide, then the wait in
// seconds. Here nothing is hidden, and the screen stays locked for half a second after the drawer
// appears.
Task SolveManager_Stage1::Event_Desk_Left_Hikidashi_4Lock(std::string Mode) {
    return clear_sequence(
        std::move(Mode),
        opens_with_motion({.lock_parts = Desk_Left_Hikidashi_4Lock_Button_Images,
                          .after_unlock = 1.0f,
                          .steps = {{"Effect_HikidashiOpenSound", {Panel3_LeftHikidashi_Open}, {}, 0.5f}}}),
        {});
}

Task SolveManager_Stage1::Event_Desk_RightHikidashi2_5Lock(std::string Mode) {
    return clear_sequence(
        std::move(Mode),
        opens_with_motion({.lock_parts = Desk_RightHikidashi2_5Lock_Button_Images,
                          .after_unlock = 1.0f,
                          .steps = {{"Effect_HikidashiOpenSound", {Panel3_RightHikidashi2_Open}, {}, 0.3f}}}),
        {});
}

Task SolveManager_Stage1::Event_Desk_RightHikidashi3_3Lock(std::string Mode) {
    return clear_sequence(
        std::move(Mode),
        opens_with_motion({.lock_parts = Desk_RightHikidashi3_3Lock_Button_Images,
                          .after_unlock = 1.0f,
                          .steps = {{"Effect_HikidashiOpenSound", {Panel3_RightHikidashi3_Open}, {}, 0.3f}}}),
        {});
}

Task SolveManager_Stage1::Event_Shelf_Hikidashi1_NumPad(std::string Mode) {
    return clear_sequence(std::move(Mode), shelf_drawer1_opens(), shelf_drawer1_refuses());
}

// Locks the screen itself instead of using success_intro, because the entry is replayed first and
// the success sound must wait until the replay is over.
Task SolveManager_Stage1::shelf_drawer1_opens() {
    lock_screen("Movie");
    co_await wait_seconds(0.2);
    co_await shelf_drawer1_pad.replay(3, 0.2f, 0.2f, 0.5f, "Effect_NumPadSound");
    play_sound(config().success_sound);
    shelf_drawer1_pad.show("C L E A R !!!");
    co_await wait_seconds(1.0);
    // The drawer is pulled out a little first, then opens.
    play_sound("Effect_sound_FootStepRoom1");
    Panel3_Shelf_Hikidashi1_Open_tmp->set_active(true);
    come_forward(Panel3_Shelf_Hikidashi1_Open_tmp);
    co_await wait_seconds(1.0);
    play_sound("Effect_HikidashiOpenSound");
    Panel3_Shelf_Hikidashi1_Open->set_active(true);
    come_forward(Panel3_Shelf_Hikidashi1_Open);
    co_await wait_seconds(0.3);
    unlock_screen("Movie");
}

// Repeats the entry before the verdict, as the success path does, but with a shorter third time.
// The entry is reset only after the message has stood for a second, and this function takes no
// screen lock of its own.
Task SolveManager_Stage1::shelf_drawer1_refuses() {
    co_await wait_seconds(0.1);
    co_await shelf_drawer1_pad.replay(3, 0.2f, 0.1f, 0.5f, "Effect_NumPadSound");
    play_sound(config().failure_sound);
    shelf_drawer1_pad.show("F A I L E D");
    co_await wait_seconds(1.0);
    shelf_drawer1_pad.reset_entry();
}

Task SolveManager_Stage1::Event_Shelf_Hikidashi2_ReafLock(std::string Mode) {
    return clear_sequence(
        std::move(Mode),
        opens_with_motion({.lock_parts = Shelf_Hikidashi2_ReafLock_Button_Images,
                          .after_unlock = 1.0f,
                          .steps = {{"Effect_HikidashiOpenSound", {Panel3_Shelf_Hikidashi1_ReafLock_Open}, {}, 0.2f}}}),
        {});
}

Task SolveManager_Stage1::Event_Shelf_Hikidashi3_6Lock(std::string Mode) {
    // The closed drawer comes forward first, then opens.
    return clear_sequence(
        std::move(Mode),
        opens_with_motion({.lock_parts = Shelf_Hikidashi3_6Lock_Button_Images,
                          .after_unlock = 0.7f,
                          .steps = {{"Effect_sound_FootStepRoom1", {Panel3_Shelf_HIkidashi3_Close}, {}, 0.7f},
                                    {"Effect_HikidashiOpenSound", {Panel3_Shelf_HIkidashi3_Open}, {}, 0.2f}}}),
        {});
}

Task SolveManager_Stage1::Event_Desk_2Lock(std::string Mode) {
    return clear_sequence(std::move(Mode), desk_2lock_opens(), {});
}

Task SolveManager_Stage1::desk_2lock_opens() {
    co_await success_intro("Movie");
    play_sound(kDesk2LockSound);
    press_desk_2lock_buttons();
    co_await wait_seconds(1.0);
    play_sound("Effect_IronOpenSound");
    Panel3_Desk_2LockOpen->set_active(true);
    come_forward(Panel3_Desk_2LockOpen);
    co_await wait_seconds(0.5);
    unlock_screen("Movie");
}

// Moves the buttons in and leaves them there, unlike the nudge on a tap, which brings them back.
// Buttons beyond the second are ignored, and a shorter list or an empty reference is skipped.
void SolveManager_Stage1::press_desk_2lock_buttons() {
    for (int i = 0; i < 2 && i < static_cast<int>(Desk_2Lock_Button_Images.size()); ++i)
        if (Object* button = Desk_2Lock_Button_Images[static_cast<std::size_t>(i)].get())
            tweens().play(
                Tween::move(button->handle(), kDesk2LockPressed[i], kDesk2LockPressSeconds).set_ease(Ease::OutExpo));
}

Task SolveManager_Stage1::Event_BookShelf_Gage(std::string Mode) {
    return clear_sequence(std::move(Mode), bookshelf_gauge_opens(), {});
}

// The sliders are moved directly, past the puzzle object, which is why their values are untouched.
// The return to the wider view comes before the door opens, since the door is not in the close-up.
Task SolveManager_Stage1::bookshelf_gauge_opens() {
    co_await success_intro("Movie");
    play_sound(config().unlock_sound);
    // The sliders drop back to the bottom; their values stay as they were.
    for (int i = 0; i < static_cast<int>(BookShelf_Gage_Button_Images.size()); ++i) {
        Object* slider = BookShelf_Gage_Button_Images[static_cast<std::size_t>(i)].get();
        // The target needs an x from the parallel list, so a slider without one stays where it is.
        if (!slider || i >= static_cast<int>(BookShelf_Gage_Button_PosX.size())) continue;
        const Vec3 bottom{BookShelf_Gage_Button_PosX[static_cast<std::size_t>(i)], kGaugeRestY, 0};
        tweens().play(Tween::move(slider->handle(), bottom, 0.2f).set_ease(Ease::OutCubic));
    }
    co_await wait_seconds(1.0);
    // The under-door opens in the view the gauge's close-up was opened from.
    if (PanelChanger* p = panels()) p->OnClickArrow("Back");
    co_await wait_seconds(0.8);
    play_sound("Effect_WoodDoorOpen");
    Panel3_BookShelf_UnderDoor_Left_Open->set_active(true);
    come_forward(Panel3_BookShelf_UnderDoor_Left_Open);
    co_await wait_seconds(0.2);
    unlock_screen("Movie");
}

Task SolveManager_Stage1::Event_Item_OneTimePass_Blue(std::string Mode) {
    return clear_sequence(std::move(Mode), blue_buttons_light_the_lamps(), {});
}

// Plays in two views. The lamps change on the pass's close-up, then the item view goes back to the
// overview, where hand_the_red_button_over sets the smaller copies to match. The waits let each
// fade of 0.3 seconds finish before the next sound.
Task SolveManager_Stage1::blue_buttons_light_the_lamps() {
    co_await success_intro("Movie_ItemBox");
    play_sound("Effect_ClockCLickSound");
    for (const ObjectRef& button : Item_OneTimePass_Blue_Button_Images) set_alpha(button, 0);
    set_alpha(Item_OneTimePass_RedLamp, 0);
    fade_to(Item_OneTimePass_GreenLamp, 1, 0.3f);
    co_await wait_seconds(1.0);
    play_sound("Effect_SmartSoundObj");
    fade_to(Item_OneTimePass_BlueLamp, 1, 0.3f);
    co_await wait_seconds(0.5);
    play_sound("Effect_ClockCLickSound");
    fade_to(Item_OneTimePass_RedButton, 1, 0.3f);
    co_await wait_seconds(1.0);
    // The change of view is requested by operation name, so a misspelled name shows up as a log
    // line at run time and not as a compile error.
    call_item_manager("OnClickLargeItem", "OneTimePass_BackArrow_FromBlueButton");
    hand_the_red_button_over();
    co_await wait_seconds(0.2);
    unlock_screen("Movie_ItemBox");
}

// Shared by the success sequence and the restore, so both leave the same button reachable. Exactly
// one of the two view buttons is active afterwards.
void SolveManager_Stage1::hand_the_red_button_over() {
    // On the pass's overview: green and blue lit, the red lamp out, the red button there
    // to press, and the blue-button view no longer reachable.
    for (const ObjectRef* lit :
         {&Item_OneTimePass_GreenLamp_Small, &Item_OneTimePass_RedButton_Small, &Item_OneTimePass_BlueLamp_Small})
        set_alpha(*lit, 1);
    set_alpha(Item_OneTimePass_RedLamp_Small, 0);
    OnClick_OneTimePass_BlueButton->set_active(false);
    OnClick_OneTimePass_RedButton->set_active(true);
}

Task SolveManager_Stage1::Event_Toilet_Door_3Lock(std::string Mode) {
    return clear_sequence(
        std::move(Mode), toilet_door_lock_gives(),
        standard_failure(&toilet_door_lock, {.after_sound = 1.2f, .reset_sound = "Effect_GoldenDiskRotates"}));
}

// The pass is used up right after the lock starts to slide; the 0.3 seconds of movement are not
// awaited. If the lock object is missing, the slide is skipped and the item is still used.
Task SolveManager_Stage1::toilet_door_lock_gives() {
    co_await success_intro("");  // the lock sits on the pass's item view, which stays usable
    play_sound("Effect_DoorNobbOpen");
    co_await wait_seconds(0.2);
    if (Object* lock = ItemBook_Use_ToiletLock0.get())
        tweens().play(Tween::move(lock->handle(), kToiletLockOpen, 0.3f).set_ease(Ease::InCubic));
    if (ItemManager* item_manager = items()) item_manager->OnClickUse_Item("OneTimePass");
}

Task SolveManager_Stage1::Event_Smartfon_NumPad(std::string Mode) {
    return clear_sequence(std::move(Mode), smartphone_unlocks(), smartphone_refuses());
}

// The success sound comes first, with no replay of the digits, and the four cells stay readable
// for a second before the home view replaces the passcode view.
Task SolveManager_Stage1::smartphone_unlocks() {
    lock_screen("Movie_ItemBox");
    play_sound(config().success_sound);
    smartphone_passcode.show(kSmartphoneOpenCells);
    co_await wait_seconds(1.0);
    play_sound("Effect_DigitalSwipe");
    Smartfon_PassCodeBase->set_active(false);
    Smartfon_HomeBase->set_active(true);
    co_await wait_seconds(0.2);
    unlock_screen("Movie_ItemBox");
    Common_DoubleClickGuard(kSmartphoneVerdictGuard);
}

Task SolveManager_Stage1::smartphone_refuses() {
    play_sound(config().failure_sound);
    smartphone_passcode.reset_entry();
    Common_DoubleClickGuard(kSmartphoneVerdictGuard);
    // There is nothing to wait for, but this line makes the function a coroutine. Without it the
    // body would run as soon as Event_Smartfon_NumPad builds its arguments, so the entry would be
    // reset on a correct code as well.
    co_return;
}

// ---- small steps -----------------------------------------------------------------

namespace {
// The click of a lock giving: each part swells a touch and settles, within the success
// sound's wait. Drawers and doors come forward from a little smaller over this long.
const TapFeedback kLatchClick = TapFeedback::pulse(1.08f, 0.08f, 0.14f);
constexpr float kComeForwardSeconds = 0.3f;
}  // namespace

// Takes the Opening by value so the coroutine keeps its own copy; the temporary built by the
// caller is gone once the task is suspended and resumed later. For the third shelf drawer the
// steps run as follows: the closed drawer comes forward, 0.7 seconds later the open one appears,
// and 0.2 seconds after that the screen is released.
Task SolveManager_Stage1::opens_with_motion(Opening opening) {
    // Started before the intro and not awaited, so the parts swell while the success sound plays.
    latch_click(opening.lock_parts);
    co_await success_intro(opening.lock);
    if (opening.unlock_step) co_await unlock_parts(opening.lock_parts, opening.after_unlock);
    for (const OpenStep& step : opening.steps) {
        play_sound(step.sound);
        for (const ObjectRef& shown : step.show) {
            // The object is switched on before its movement starts. Everything a step shows
            // appears before anything it hides goes away, with no wait in between.
            shown->set_active(true);
            come_forward(shown);
        }
        for (const ObjectRef& hidden : step.hide) hidden->set_active(false);
        co_await wait_seconds(step.wait);
    }
    unlock_screen(opening.lock);
}

void SolveManager_Stage1::latch_click(const std::vector<ObjectRef>& parts) {
    for (const ObjectRef& part : parts)
        if (Object* o = part.get()) play_tap_feedback(tweens(), *o, kLatchClick);
}

void SolveManager_Stage1::come_forward(const ObjectRef& ref) {
    // The namespace has to be spelled out: inside the class the plain name finds this one-argument
    // member and hides the free function.
    if (Object* o = ref.get()) deguchi::come_forward(tweens(), *o, kComeForwardSeconds);
}

void SolveManager_Stage1::set_alpha(const ObjectRef& ref, float alpha) {
    if (Object* o = ref.get()) set_alpha_now(tweens(), *o, alpha);
}

void SolveManager_Stage1::fade_to(const ObjectRef& ref, float alpha, float seconds) {
    if (Object* o = ref.get()) tweens().play(Tween::alpha(o->handle(), alpha, seconds));
}

// Looks the object up by name on each call. Both a missing object and an operation that reports a
// problem end in a log line and a normal return, so the calling sequence goes on and still reaches
// its unlock_screen.
void SolveManager_Stage1::call_item_manager(const std::string& operation, const std::string& argument) {
    Object* target = find("ItemManager");
    if (!target) {
        log::error("scene " + scene().name() + ": " + class_name() + " found no \"ItemManager\" for " + operation);
        return;
    }
    // An empty text means the operation succeeded; anything else is the reason it did not.
    const std::string problem = engine().call_operation(*target, operation, OpArg(argument));
    if (!problem.empty()) log::error("scene " + scene().name() + ": " + class_name() + ": " + problem);
}

}  // namespace deguchi
