#pragma once
// The facility's item manager. Besides the item box it carries everything an item does
// here: the driver that unscrews two covers, the goggle that rises from level 1 to 3 as
// its part, the glove and the administrator module are fitted and that works as an AR
// viewer, the two plugs of the storage controller, the syringe filled with the liquid
// that stops the nanomachines, the card of the labo door, the cube with its lid and
// keyhole, and the photo. It also keeps the doors between the areas, the approach to
// the exit door, the storage controller, the exit opening with the elevator movie, and
// the game clear screen with its two buttons.
//
// The item box itself is the shared mechanism (framework/item_manager.h). The AR view,
// the storage controller and the exit live in ar_view_stage2.cpp and exit_stage2.cpp.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/item_config.h"
#include "framework/item_manager.h"
#include "platform/easing.h"
#include "platform/task.h"

namespace deguchi {

class ItemManager_Stage2 : public StageItemManager<ItemManager_Stage2> {
public:
    static const ItemStageConfig& stage_config() { return item_stage_config(2); }

    // Class-wide state, read by the puzzle controller, the panel changer and the menu.
    static inline std::int32_t AR_UseEvent = 0;                // 1 while the goggle's AR view is open
    static inline std::int32_t Use_Driver_Flg_DoorPanel = 0;   // the tank room door box's cover is off
    static inline std::int32_t Use_Driver_Flg_Hall_Strage = 0; // the storage controller's cover is off
    static inline std::int32_t Stage2_ClearFlg = 0;            // the exit has been opened
    static inline std::int32_t Goggle_Level = 0;               // 0 to 3
    static void reset_class_state();

    // ---- Scene references ----
    // Doors.
    ObjectRef TankRoomDoorLeft, TankRoomDoorRight, LaboRoom_Door, StrageRoomDoorLeft, StrageRoomDoorRight,
        OnClickStorageDoor;
    // The driver at the tank room door box and at the storage controller.
    ObjectRef RotDriver1, RotDriver2, RotDriver3, RotDriver4, Neji1, Neji2, Neji3, Neji4, Panel3_DoorBoxPanel_Base;
    ObjectRef Strage_RotDriver1, Strage_RotDriver2, Strage_RotDriver3, Strage_RotDriver4, Strage_Neji1, Strage_Neji2,
        Strage_Neji3, Strage_Neji4, PanelHall_StrageControler;
    // The plugs in the storage controller and the lamps of rooms 2 and 3.
    ObjectRef Strage1_PlugBlue, Strage1_Button2Ramp, Strage1_Button2Ramp_Door, Strage1_PlugOrange,
        Strage1_Button3Ramp, Strage1_Button3Ramp_Door;
    // The goggle's item view and box icon, by level.
    ObjectRef ItemGoggle, ItemGoggle_Light_OFF, ItemGoggle_Light_ON, ItemBoxIcon_Goggle_Default,
        ItemBoxIcon_Goggle_RightOn, ItemGoggle_Hand_OFF, ItemGoggle_Hand_ON, ItemGoggle_Module_Before,
        ItemGoggle_Module_OFF, ItemGoggle_Module_ON;
    // The orange plug's part.
    ObjectRef Use_Item_InPlug, Use_Item_OrangePlug_Huta, Use_Item_OrangePlug_LightUp,
        Use_Item_OrangePlug_LightUp_Mini;
    // The cube's keyhole and second box.
    ObjectRef Cube_Key_Before, Cube_Key_In, Cube_2ndBox, OnClick_ItemModule;
    std::string Cube_Key_In_Rotate;  // sprite of the turned key
    // The cube's item view.
    ObjectRef Cube_Back, Cube_3rdTop, Cube_Back2, Cube_3rdTop_Futa1, Cube_3rdTop_Futa2, Field2_Item_Cube;
    // The syringe and the liquid in it.
    ObjectRef ItemLiquid, OnClickItemGun, OnClickGunTrigger, GunTrigger;
    // The labo door's card reader.
    ObjectRef LaboRoom_UseCard, LaboRoom_GreenLamp, OnClickLaboDoorOpen;
    // The photo's item view.
    ObjectRef ItemPhoto;
    // Both sides of the flippable items' pictures: 2 the front, 1 the back.
    std::string DriverTurn1, DriverTurn2, GoggleTurn1, GoggleTurn2, TurnGun1, TurnGun2, TurnPlugOrange1,
        TurnPlugOrange2, TurnPhoto1, TurnPhoto2;
    // The AR view and what it shows.
    ObjectRef ARParent, ItemBoxCover;
    std::vector<ObjectRef> ArDispSozai;    // the goggle's frame, five images
    std::vector<ObjectRef> ExitDispSozai;  // the nanomachine explanation, seven images
    ObjectRef TankRoom6Pad, ExitDoor_Parent, ExitDoor_Massage, WhiteBox_Parent, Strage2_HandBox, LaboRoomHint_Parent,
        LaboRoomHintPoster_Parent, CubeBoxTop_Parent, OnClick_Use_Goggle_CubeTop, Photo_Parent,
        Img_ExitDoorPanelButton, Img_ExitDoorPanelErrorMsg, AR_MapHint, AR_MapHint_text;
    // The storage controller: the contents of rooms 1 to 3, the lamps on the controller and on the door.
    std::vector<ObjectRef> Strage_Parent, Strage_Panel_Controll, Strage_Panel_Door;
    // The exit and the elevator movie.
    ObjectRef ExitDoor_Right, ExitDoor_Left, ExitDoor_Base, ExitDoor_Elevator, Mov_Elevator, ItemParent;
    // The game clear screen.
    ObjectRef GameClearParent, GameClear_Parent, GameClear, GameClear_GameImage, GameClear_Congrat, GameClear_msg,
        GameClear_Home, Home1, GameClear_Arrow, Arrow1, Arrow2, Arrow3;

    // ---- Instance state ----
    std::int32_t Use_Driver_Counter = 0;  // driver uses so far: 0, 1, 2
    // Which side each flippable item's view shows: 0 the front, 1 the back.
    std::int32_t driver_cnt = 0, Goggle_cnt = 0, Photo_cnt = 0, PlugOrange_cnt = 0, gun_cnt = 0;
    std::int32_t ItemBox_Onthe_Goggle_flg = 0;  // the AR view was opened from an item view
    std::int32_t i_ExitDoor = 0;                // which of the two exit-approach messages comes next

    // ---- Operations ----
    void OnClickLargeItem(const std::string& Item);
    void OnClickUse_Goggle(const std::string& EventName);
    void OnClickARButton(const std::string& Mode);
    void OnClick_Button_Storage_Controll(int ButtonNum);
    void StrogaControll_ButtonSub(int StrageNumber);
    void StrageControllButtonLampMan(int ButtonNum, const std::string& ButtonColor);
    void OnClickElevatorButton();
    void OnClickClear_Button(const std::string& mode);
    void OnClickTankRoomDoor(const std::string& Mode);
    void OnClickLaboRoomDoor(const std::string& Mode);
    void OnClickStrageRoomDoor(const std::string& Mode);
    void OnClickExitDoor();
    // The elevator movie has ended.
    void GameClearEvent();

    // Timed sequences.
    Task Use_Item_Event(std::string TargetItem) override;
    Task Exit_Sequence();
    Task GameClear_Sequence();
    Task Clear_Button_Sub(std::string mode);
    Task Nanomachine_Animation();
    Task MapHint_Animation();

protected:
    bool use_item_by_stage_rule(const std::string& id, std::int32_t state) override;
    std::string display_name(const std::string& id) const override;
    void after_pick_up(const std::string& id) override;
    void on_item_view_closed() override;
    void before_restore() override;
    void restore_taken_item(const std::string& id, std::int32_t state) override;
    void restore_used_item(const std::string& id) override;
    void after_restore() override;

public:
    void update(float dt) override;

private:
    // Item uses (item_manager_stage2.cpp).
    Task use_driver();
    Task use_plug(ObjectRef plug, ObjectRef lamp, ObjectRef door_lamp);
    Task use_frame();
    Task use_hand();
    Task use_module();
    Task use_in_plug();
    Task use_key();
    Task use_liquid();
    Task use_gun();
    Task use_card();
    void use_cube();
    void use_goggle();
    Task door_open_sequence(std::string door);
    struct Flip {
        std::int32_t* counter;
        const std::string* front;
        const std::string* back;
        Object* image;
        const char* back_text;
    };
    void flip(const Flip& f);
    void show_front(Object* image, const std::string& sprite, std::int32_t& counter);
    void click_goggle_view();
    void click_gun_view(bool trigger);
    void click_plug_orange_view();
    void turn_photo();
    void open_ar_event(const std::string& event);
    // The goggle check of a spot the goggle may be used on.
    bool goggle_selected_and_working() const;

    // Small steps every sequence is made of.
    void screen_lock(const std::string& control, int pattern);
    void set_line_text(const std::string& text);
    void set_alpha(const ObjectRef& target, float alpha);
    void set_color(const ObjectRef& target, Color color);
    void fade(const ObjectRef& target, float alpha, float seconds, Ease ease = kDefaultEase);
    void move(const ObjectRef& target, Vec3 to, float seconds, Ease ease = kDefaultEase);
    void move_now(const ObjectRef& target, Vec3 to);
    void scale(const ObjectRef& target, float s, float seconds, Ease ease = kDefaultEase);
    void pop_in(const ObjectRef& target);
    void set_sprite(Object* target, const std::string& sprite);
    void save_int(const std::string& name, std::int32_t value);
    std::int32_t stored_int(const std::string& name) const;
    Object* large_image(const std::string& id) const { return find("Image_Large_" + id); }
    void call_panel(const std::string& operation, const std::string& argument);

    bool nanomachine_running_ = false;
    bool map_hint_running_ = false;
};

}  // namespace deguchi
