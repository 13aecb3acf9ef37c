#pragma once
// The apartment room's item manager: its items, what each is used on and what the use
// does, the book's pages, the toilet door's three locks, the exit key that shows up in
// the player's hand once the remote room's tank panel is solved, and the three devices
// that work together inside their item views (the mobile battery, the one-time-key
// device and the smartphone whose app opens the remote room).
//
// The item box itself is the shared mechanism (framework/item_manager.h); this class
// adds the room's rules through its hooks. The device buttons and sequences live in
// devices_stage1.cpp, the rest in item_manager_stage1.cpp.

#include <cstdint>
#include <string>

#include "framework/item_config.h"
#include "framework/item_manager.h"
#include "platform/easing.h"
#include "platform/task.h"

namespace deguchi {

class ItemManager_Stage1 : public StageItemManager<ItemManager_Stage1> {
public:
    static const ItemStageConfig& stage_config() { return item_stage_config(1); }

    // Class-wide state, read by the menu's hints as well. Each stored value mirrors a
    // key written the moment it changes; the in-between values (1: charging,
    // connecting, powering) live only from the tap to the sequence that finishes it.
    static inline std::int32_t Battery_Charged = 0;           // 0 flat, 1 charging, 2 charged
    static inline std::int32_t Battery_UseCable = 0;          // 0 no cable, 1 connecting, 2 connected
    static inline std::int32_t Battery_Used_Smartfon = 0;     // 0, 1 powering, 2 the smartphone is powered
    static inline std::int32_t Battery_Used_OneTimePass = 0;  // 0, 1 powering, 2 the device is powered
    static inline std::int32_t Item_click_massage = 0;        // which flat-battery remark comes next; not saved
    static inline std::int32_t ToiletDoor_Hantei_counter = 0; // 3 once the toilet door is open
    static inline std::int32_t Stage1_ClearFlg = 0;           // 1 once the exit key is turned
    // Back to a fresh process.
    static void reset_class_state();

    // ---- Scene references ----
    // Desk two-button lock.
    ObjectRef Img_Panel3_Desk_2Lock_UseCross, Panel3_Desk_2Lock_ButtonGuard, Panel3_Desk_2Lock_RightButton,
        Panel3_Desk_2Lock_LeftButton, Panel3_Desk_OnClick_2Lock_LeftButton, Panel3_Desk_OnClick_2Lock_RightButton;
    // Third drawer, opened with the pointed bar.
    ObjectRef Hikidashi3_Open_AddBar, Hikidashi3_Open_AddBar_tmp, Hikidashi3_Open_AddBar_Open_Img,
        Hikidashi3_Open_AddBar_Open;
    // The bookshelf's upper key door.
    ObjectRef Panel3_BookShelf_KeyDoor_Key_IN, Panel3_BookShelf_KeyDoor_Nobb_Close, Panel3_BookShelf_KeyDoor_Nobb_Open,
        Panel3_BookShelf_KeyDoor_Open_Image, Panel3_BookShelf_KeyDoor_Open;
    // The bookshelf gauge and its spot for the missing part.
    ObjectRef Panel3_BookShelf_Gagebar4, OnClickUse_Item_GageBar;
    // Freezer.
    ObjectRef Panel2_Freezer_UseBird, Panel2_Freezer_UnderOpen, OnClickFreezer_BirdLock,
        OnClickItemBox_Panel2_Freezer_UnderDoorOpen;
    // The can's item view.
    ObjectRef ItemBook_Use_CanOpener_Base, ItemBook_Use_CanOpener, ItemBook_Use_CanOpenTmp1, Image_Large_Can_Open_Top;
    // The toilet door's key panel.
    ObjectRef ItemBook_Use_ToiletKey1, ItemBook_Use_ToiletLock1, ItemBook_Use_ToiletKey2, ItemBook_Use_ToiletLock2;
    // Where each scrap of paper is pinned.
    ObjectRef ItemBook_HintPaper, ItemBook_HintPaper2, ItemBook_HintPaper3, ItemBook_HintPaper4;
    // The book's item view.
    ObjectRef ItemBook_Use_Knife, BookHideBox_Open, Image_Large_Book_page1_gageBar, Image_Large_Book_page2_NumPad,
        Image_Large_Book_page3_PassCode, Image_Large_Book_page4_Cutter_body;
    // The bookshelf's key box.
    ObjectRef Panel3_BookShelf_KeyBox_Key_IN, Panel3_BookShelf_KeyBox_Key_Rot, Panel3_BookShelf_KeyBox_Open;
    // The exit key in the hand, and on the exit door's plate.
    ObjectRef ExitKey_Hand, Image_Field_ExitKey_sub, ButtonGuard_ExitKey_Cover, Panel2_Item_ExitKey;
    // Box icons of the items used inside an item view.
    ObjectRef ItemBox_Can, ItemBox_Cable, ItemBox_OneTimePass;

    // Battery: lying in the sun at the window, and the lamp picture of its view with
    // the sprites it changes to.
    ObjectRef Image_PutField_Battery, Image_Large_Battery_LampOff;
    std::string Image_Large_Battery_LampOn, Image_Large_Battery_Cable_LampOn, Image_Large_Battery_Cable_LampOff;
    // One-time-key device.
    ObjectRef ItemBook_OneTimePass_Base, ItemBook_OneTimePass_Blue_Left, ItemBook_OneTimePass_Blue_Center,
        ItemBook_OneTimePass_Blue_Right, Image_Large_OneTimePass_BatteryPort, Image_Large_OneTimePass_BatteryCable,
        Image_Large_OneTimePass_RampRed, Image_Large_OneTimePass_BlueButtonParent,
        Image_Large_OneTimePass_LargeBlueButton;
    // Smartphone. Its pass-code screen and card-slot hotspot are laid out by the scene
    // and driven by the puzzle controller and the scene's buttons; they are bound here
    // only so the scene may name them.
    ObjectRef Image_Smartfon_Base, Image_Smartfon_Top, Image_Smartfon_BatteryPort, Image_Smartfon_CardSlot,
        OnClick_Smartfon_BatteryPort, OnClick_Smartfon_CardSlot, Image_Smartfon_PowerLamp_Green,
        Image_Smartfon_PowerLamp_Red, Image_Smartfon_CableConnect, Image_Smartfon_PassCodeBase,
        Image_Smartfon_Icon_RemoteControll, Smartfon_Icon_ErrorMassage, ApplyImageTitle, ApplyImageBlack,
        CardSlot_CardIn_before, CardSlot_CardIn_after, OnClickCardSlot;

    // The book: 0 closed, 1 to 3 the page shown, 4 only the last page's cut-out body.
    std::int32_t page_counter = 0;

    // The item views' own hotspots (and the window's sunlight); unknown names only
    // clear the message line.
    void OnClickLargeItem(const std::string& Button);
    // The toilet door knob: opens when both keys are turned and the wheel lock is solved.
    void ToiletDoor_Hantei();
    // Developer shortcut: puts a set of items straight into the box, without effects.
    void DebugOnClickItemGet();

protected:
    void after_pick_up(const std::string& id) override;
    bool use_item_by_stage_rule(const std::string& id, std::int32_t state) override;
    std::string use_hint_message(const std::string& id, std::int32_t state) const override;
    Task Use_Item_Event(std::string TargetItem) override;
    std::string display_name(const std::string& id) const override;
    void on_item_view_closed() override;
    void before_restore() override;
    bool has_field_object(const std::string& id) const override;
    void restore_taken_item(const std::string& id, std::int32_t state) override;
    void restore_used_item(const std::string& id) override;
    void after_restore() override;

private:
    // Room item uses.
    Task use_cross();
    Task use_bar();
    Task use_bookshelf_key();
    Task use_gage_bar();
    Task use_bird();
    Task use_can_opener();
    Task use_toilet_key(ObjectRef key, ObjectRef lock, bool lock_screen);
    Task use_hint_paper(ObjectRef pinned);
    Task use_knife();
    Task use_book_hide_key();
    Task use_exit_key();
    Task ExitKeyEvent();

    // Devices (devices_stage1.cpp).
    void click_device_button(const std::string& button);
    void turn_book_page();
    Task use_battery();
    Task use_cable();
    Task use_media_card();
    Task Smartfon_RemoteRoomMovie_sub(std::string Mode);
    Task Smartfon_RemoteRoomIcon_sub(std::string Mode);
    Task Smartfon_ApplyStandUp();
    void use_up_from_item_view(const std::string& id, const ObjectRef& box_object);
    void restore_powered_devices(bool device_powered, bool smartphone_powered);
    void set_battery_lamp(const std::string& sprite);
    void point_page_button();
    bool battery_ready_for_a_port() const;
    // The battery tapped on a port before it can power anything: the line says why, as the
    // battery's own view does (flat, or charged but without its cable).
    void say_why_the_battery_cannot_power_it();
    // Hides the room's sign of an item (if it has one) once the item is taken.
    void hide_sign_of(const std::string& id);

    // Small steps every sequence is made of.
    void screen_lock(const std::string& control, int pattern);
    void sound_fade(const std::string& operation);
    void set_line_text(const std::string& text);
    void set_alpha(const ObjectRef& target, float alpha);
    void fade(const ObjectRef& target, float alpha, float seconds);
    void move(const ObjectRef& target, Vec3 to, float seconds, Ease ease = kDefaultEase);
    void rotate(const ObjectRef& target, Vec3 to, float seconds, Ease ease = kDefaultEase);
    std::int32_t stored_int(const std::string& name) const;
    void save_int(const std::string& name, std::int32_t value);
};

}  // namespace deguchi
