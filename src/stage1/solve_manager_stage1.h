#pragma once
// Stage 1's puzzle controller, on the scene object "SolveManager": the twelve puzzles
// of the apartment. On the bookshelf the golden disks, the gauge and its under-door;
// on the desk the four locks of its drawers; on the shelf the number pad, the leaf lock
// and the six-wheel lock of its three drawers; on the one-time pass item its blue
// buttons (and the red button that draws the pass's code); the toilet door's
// three-wheel lock, opened with that code; and the smartphone's passcode screen.
//
// The other controllers read the class-wide clear flags directly (the hint table, the
// toilet door's three locks, the smartphone's follow-up item use) and never call in.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/puzzle_controller.h"
#include "framework/puzzle_kinds.h"
#include "platform/math_types.h"

namespace deguchi {

class SolveManager_Stage1 : public StagePuzzleController<SolveManager_Stage1> {
public:
    // Clear flags: 0 unsolved, 1 solved, saved under "Save_Stage1_" + the flag's name the
    // moment the puzzle is solved and read back when the scene starts.
    static inline std::int32_t EventClearFlg_BookShelf_Goldendisk = 0;
    static inline std::int32_t EventClearFlg_Desk_Left_Hikidashi_4Lock = 0;
    static inline std::int32_t EventClearFlg_Desk_RightHikidashi2_5Lock = 0;
    static inline std::int32_t EventClearFlg_Desk_RightHikidashi3_3Lock = 0;
    static inline std::int32_t EventClearFlg_Shelf_Hikidashi1_NumPad = 0;
    static inline std::int32_t EventClearFlg_Shelf_Hikidashi2_ReafLock = 0;
    static inline std::int32_t EventClearFlg_Shelf_Hikidashi3_6Lock = 0;
    static inline std::int32_t EventClearFlg_Desk_2Lock = 0;
    static inline std::int32_t EventClearFlg_BookShelf_Gage = 0;
    static inline std::int32_t EventClearFlg_Item_OneTimePass_Blue = 0;
    static inline std::int32_t EventClearFlg_Toilet_Door_3Lock = 0;
    static inline std::int32_t EventClearFlg_Smartfon_NumPad = 0;

    static const std::vector<ClearFlag>& clear_flags();
    static const PuzzleStageConfig& stage_config() { return puzzle_stage_config(1); }

    // ---- scene references and settings (images, sprites, texts, objects) -------------

    std::vector<ObjectRef> BookShelf_Goldendisk_Images;         // the four disks
    std::vector<ObjectRef> BookShelf_Goldendisk_Button_Images;  // the four disk buttons, then the judge
    ObjectRef GoldenDisk_ItemCover;                             // hides what lies under the disks

    std::vector<ObjectRef> Desk_Left_Hikidashi_4Lock_Button_Images;
    std::vector<std::string> Desk_Left_Hikidashi_4Lock_Rot_Images;  // faces 0 to 5
    ObjectRef Panel3_LeftHikidashi_Open;

    std::vector<ObjectRef> Desk_RightHikidashi2_5Lock_Button_Images;
    std::vector<std::string> Desk_RightHikidashi2_5Lock_Rot_Images;  // faces 0 to 6
    ObjectRef Panel3_RightHikidashi2_Open;

    std::vector<ObjectRef> Desk_RightHikidashi3_3Lock_Button_Images;
    std::vector<std::string> Desk_RightHikidashi3_3Lock_Rot_Images;  // faces 0 to 7
    ObjectRef Panel3_RightHikidashi3_Open;

    std::vector<ObjectRef> Shelf_Hikidashi1_NumPad_Images;  // keys 0 to 9, 10 clear, 11 enter
    ObjectRef NumPad_DisplayNumber;
    ObjectRef Panel3_Shelf_Hikidashi1_Open_tmp, Panel3_Shelf_Hikidashi1_Open;  // shown in turn

    std::vector<ObjectRef> Shelf_Hikidashi2_ReafLock_Button_Images;
    ObjectRef Panel3_Shelf_Hikidashi1_ReafLock_Open;

    std::vector<ObjectRef> Shelf_Hikidashi3_6Lock_Button_Images;
    std::vector<std::string> Shelf_Hikidashi3_6Lock_Rot_Images;  // faces 0 to 6
    ObjectRef Panel3_Shelf_HIkidashi3_Close, Panel3_Shelf_HIkidashi3_Open;

    std::vector<ObjectRef> Desk_2Lock_Button_Images;
    ObjectRef Panel3_Desk_2LockOpen;

    std::vector<ObjectRef> BookShelf_Gage_Button_Images;  // the five sliders
    // Where each slider stands across the gauge; its height follows its value.
    const std::vector<float> BookShelf_Gage_Button_PosX{-199, -101, -1, 97.9f, 198.8f};
    ObjectRef Panel3_BookShelf_UnderDoor_Left_Open;

    std::vector<ObjectRef> Item_OneTimePass_Blue_Button_Images;
    // The lamps and the red button on the pass's blue-button view, then on its overview.
    ObjectRef Item_OneTimePass_RedLamp, Item_OneTimePass_GreenLamp, Item_OneTimePass_BlueLamp,
        Item_OneTimePass_RedButton;
    ObjectRef Item_OneTimePass_GreenLamp_Small, Item_OneTimePass_BlueLamp_Small, Item_OneTimePass_RedLamp_Small,
        Item_OneTimePass_RedButton_Small;
    // The overview's tap areas: the red button, and the way into the blue-button view.
    ObjectRef OnClick_OneTimePass_RedButton, OnClick_OneTimePass_BlueButton;

    // The pass's three code dials and the code they show. The code is drawn by the red
    // button and never saved: it is empty whenever the scene has just loaded.
    std::vector<ObjectRef> Item_OneTimePass_Dial_Images;
    std::string Item_OneTimePass_Red_Answer;
    std::vector<int> Item_OneTimePass_RedButton_Dial = std::vector<int>(3, 0);
    std::vector<std::string> Item_OneTimePass_Dial_Sprite;  // faces 0 to 7

    std::vector<ObjectRef> Toilet_Door_3Lock_Button_Images;
    std::vector<std::string> Toilet_Door_3Lock_Rot_Images;                     // 0 the starting face, then 1 to 7
    ObjectRef ItemBook_Use_ToiletLock0, ItemBook_Use_ToiletLock_HanteiButton;  // the lock body, its judge

    std::vector<ObjectRef> Smartfon_NumPad_Images;         // digit keys 0 to 9
    std::vector<ObjectRef> Smartfon_NumPad_DisplayNumber;  // the four cells
    ObjectRef Smartfon_HomeBase, Smartfon_PassCodeBase;

    // ---- the puzzles ------------------------------------------------------------------

    AngleDisk golden_disks;
    WheelLock left_drawer_lock;
    WheelLock right_drawer2_lock;
    WheelLock right_drawer3_lock;
    NumberPad shelf_drawer1_pad;
    SequenceButtons leaf_lock;
    WheelLock shelf_drawer3_lock;
    SequenceButtons desk_2lock;
    SliderGauge bookshelf_gauge;
    SequenceButtons one_time_pass_blue;
    WheelLock toilet_door_lock;  // its answer is the pass's current code
    PasscodePad smartphone_passcode;

    SolveManager_Stage1();

    // ---- the scene's buttons --------------------------------------------------------

    void OnClick_BookShelf_Goldendisk_Button(int ButtonNum);
    void OnClick_BookShelf_Goldendisk_Hantei();
    void OnClick_Desk_Left_Hikidashi_4Lock_Button(int ButtonNum);
    void OnClick_Desk_RightHikidashi2_5Lock_Button(int ButtonNum);
    void OnClick_Desk_RightHikidashi3_3Lock_Button(int ButtonNum);
    void OnClick_Shelf_Hikidashi1_NumPad_Button(int ButtonNum);
    void OnClick_Shelf_Hikidashi2_ReafLock_Button(int ButtonNum);
    void OnClick_Shelf_Hikidashi3_6Lock_Button(int ButtonNum);
    void OnClick_Desk_2Lock_Button(int ButtonNum);
    void OnClick_BookShelf_Gage_Button(int ButtonNum);
    void OnClick_Item_OneTimePass_Blue_Button(int ButtonNum);
    // Draws a new code; it has no clear flag and can be pressed again and again.
    void OnClick_Item_OneTimePass_Red_Button();
    void OnClick_Toilet_Door_3Lock_Button(int ButtonNum);
    void OnClick_Toilet_Door_3Lock_Button_Hantei();
    void OnClick_Smartfon_NumPad_Button(int ButtonNum);

    // ---- the entry state under its familiar names -----------------------------------
    // The puzzles keep their entries; these read them as the logs and the designers
    // name them.

    std::vector<int> BookShelf_Goldendisk_Rot() const;          // each disk's angle in degrees
    std::vector<int> BookShelf_Goldendisk_Rot_ans_tmp() const;  // each disk's step count
    std::vector<int> Desk_Left_Hikidashi_4Lock_Button() const { return left_drawer_lock.wheels().values(); }
    std::vector<int> Desk_RightHikidashi2_5Lock_Button() const { return right_drawer2_lock.wheels().values(); }
    std::vector<int> Desk_RightHikidashi3_3Lock_Button() const { return right_drawer3_lock.wheels().values(); }
    std::string Shelf_Hikidashi1_NumPad_Answer() const { return shelf_drawer1_pad.buffer().text(); }
    std::int32_t Shelf_Hikidashi1_NumPad_ClickCounter() const { return shelf_drawer1_pad.buffer().counter(); }
    std::string Shelf_Hikidashi2_ReafLock_Answer() const { return leaf_lock.buffer().text(); }
    std::int32_t Shelf_Hikidashi2_ReafLock_ClickCounter() const { return leaf_lock.buffer().counter(); }
    std::vector<int> Shelf_Hikidashi3_6Lock_Button() const { return shelf_drawer3_lock.wheels().values(); }
    std::string Desk_2Lock_Answer() const { return desk_2lock.buffer().text(); }
    std::int32_t Desk_2Lock_ClickCounter() const { return desk_2lock.buffer().counter(); }
    std::vector<int> BookShelf_Gage_Button() const { return bookshelf_gauge.values().values(); }
    std::vector<int> BookShelf_Gage_Button_PosY() const;  // each slider's height
    std::string Item_OneTimePass_Blue_Answer() const { return one_time_pass_blue.buffer().text(); }
    std::int32_t Item_OneTimePass_Blue_ClickCounter() const { return one_time_pass_blue.buffer().counter(); }
    std::vector<int> Toilet_Door_3Lock_Button() const { return toilet_door_lock.wheels().values(); }
    std::string Smartfon_NumPad_Answer() const { return smartphone_passcode.code().text(); }
    std::int32_t Smartfon_NumPad_ClickCounter() const { return smartphone_passcode.code().counter(); }

    // ---- clear sequences, Mode "true" or "false" --------------------------------------

    Task Event_BookShelf_Goldendisk(std::string Mode);
    Task Event_Desk_Left_Hikidashi_4Lock(std::string Mode);
    Task Event_Desk_RightHikidashi2_5Lock(std::string Mode);
    Task Event_Desk_RightHikidashi3_3Lock(std::string Mode);
    Task Event_Shelf_Hikidashi1_NumPad(std::string Mode);
    Task Event_Shelf_Hikidashi2_ReafLock(std::string Mode);
    Task Event_Shelf_Hikidashi3_6Lock(std::string Mode);
    Task Event_Desk_2Lock(std::string Mode);
    Task Event_BookShelf_Gage(std::string Mode);
    Task Event_Item_OneTimePass_Blue(std::string Mode);
    Task Event_Toilet_Door_3Lock(std::string Mode);
    Task Event_Smartfon_NumPad(std::string Mode);

    // Where the gauge's sliders rest and how far one notch lifts them.
    static constexpr float kGaugeRestY = -126;
    static constexpr float kGaugeNotch = 51;
    // The two buttons of the desk's two-button lock: pressed in, and at rest.
    static constexpr Vec3 kDesk2LockPressed[2] = {{20, 80.8f, 0}, {116, 59.4f, 0}};
    static constexpr Vec3 kDesk2LockRest[2] = {{20, 113.2f, 0}, {116, 91.8f, 0}};
    // Where the toilet door's lock body slides once it gives.
    static constexpr Vec3 kToiletLockOpen{0, 21.3f, 0};
    // How far the golden disks fly apart.
    static constexpr float kGoldenDiskFlyX = 500;

protected:
    // Reports sprite lists too short for their wheels once, before anything is shown.
    void before_restore() override;

private:
    void bind_sequences_and_restores();

    Task golden_disks_fly_apart();
    Task golden_disks_turn_back();
    void scatter_golden_disks(float seconds);
    Task shelf_drawer1_opens();
    Task shelf_drawer1_refuses();
    Task desk_2lock_opens();
    void press_desk_2lock_buttons();
    Task bookshelf_gauge_opens();
    Task blue_buttons_light_the_lamps();
    void hand_the_red_button_over();
    Task toilet_door_lock_gives();
    Task smartphone_unlocks();
    Task smartphone_refuses();
    void draw_one_time_pass_code();

    // The common opening with motion: the lock's parts click as it gives, and what opens
    // comes forward over a few tenths of a second instead of popping up. The sounds, waits
    // and screen locks are those of the standard opening.
    Task opens_with_motion(Opening opening);
    void latch_click(const std::vector<ObjectRef>& parts);
    void come_forward(const ObjectRef& ref);

    void set_alpha(const ObjectRef& ref, float alpha);
    void fade_to(const ObjectRef& ref, float alpha, float seconds);
    // Calls an operation of the Stage 1 item manager on "ItemManager".
    void call_item_manager(const std::string& operation, const std::string& argument);
};

}  // namespace deguchi
