/*
 * Describes the stage 2 item manager to the controller registry, so that its handlers, scene
 * references and sprites can be reached by name. Each entry pairs a string with a pointer to a
 * member; nothing here creates a manager or runs a handler. One builder collects the operations
 * first, then the object references, then the sprite parameters, and a class-wide reset callback
 * goes to the registry itself at the end. A member that is added to the class but not listed here
 * gets no binding from this function.
 */
#include "stage2/item_manager_stage2.h"
#include "stage2/stage2_registration.h"

namespace deguchi {

void register_stage2_item_controllers(ControllerRegistry& registry) {
    using M = ItemManager_Stage2;
    // The string is the class's registered name, a separate thing from the "ItemManager" that
    // PanelChanger_Stage2 passes when it looks for the running controller. The builder is kept in
    // a variable because the ref and param calls further down continue on it.
    auto builder = add_item_manager_class<M>(registry, "ItemManager_Stage2");
    // The three room door handlers have a second caller: PanelChanger_Stage2::call_item_manager
    // calls them directly with "Close" when the player walks away. A change to their parameter or
    // to what "Close" means therefore affects both the named operations and the canvas movement.
    builder.op("OnClickLargeItem", &M::OnClickLargeItem)
        .op("OnClickUse_Goggle", &M::OnClickUse_Goggle)
        .op("OnClickARButton", &M::OnClickARButton)
        .op("OnClick_Button_Storage_Controll", &M::OnClick_Button_Storage_Controll)
        .op("StrogaControll_ButtonSub", &M::StrogaControll_ButtonSub)
        .op("OnClickElevatorButton", &M::OnClickElevatorButton)
        .op("OnClickClear_Button", &M::OnClickClear_Button)
        .op("OnClickTankRoomDoor", &M::OnClickTankRoomDoor)
        .op("OnClickLaboRoomDoor", &M::OnClickLaboRoomDoor)
        .op("OnClickStrageRoomDoor", &M::OnClickStrageRoomDoor)
        .op("OnClickExitDoor", &M::OnClickExitDoor)
        .op("GameClearEvent", &M::GameClearEvent);

    // A local table keeps the long list down to one line per field. The compiler checks that the
    // member exists and is an ObjectRef, but it does not compare the string with it, so a
    // misspelled name still builds. Several entries begin with OnClick, such as
    // OnClickStorageDoor, OnClickItemGun and OnClickLaboDoorOpen; they are object references like
    // the rest and not handlers, which is why they stand here and not in the op chain.
    const struct {
        // Points to a string literal, which lasts for the whole run, so the name stays valid after
        // this local table is gone.
        const char* name;
        ObjectRef M::*field;
    } refs[] = {
        {"TankRoomDoorLeft", &M::TankRoomDoorLeft},
        {"TankRoomDoorRight", &M::TankRoomDoorRight},
        {"LaboRoom_Door", &M::LaboRoom_Door},
        {"StrageRoomDoorLeft", &M::StrageRoomDoorLeft},
        {"StrageRoomDoorRight", &M::StrageRoomDoorRight},
        {"OnClickStorageDoor", &M::OnClickStorageDoor},
        {"RotDriver1", &M::RotDriver1},
        {"RotDriver2", &M::RotDriver2},
        {"RotDriver3", &M::RotDriver3},
        {"RotDriver4", &M::RotDriver4},
        {"Neji1", &M::Neji1},
        {"Neji2", &M::Neji2},
        {"Neji3", &M::Neji3},
        {"Neji4", &M::Neji4},
        {"Panel3_DoorBoxPanel_Base", &M::Panel3_DoorBoxPanel_Base},
        {"Strage_RotDriver1", &M::Strage_RotDriver1},
        {"Strage_RotDriver2", &M::Strage_RotDriver2},
        {"Strage_RotDriver3", &M::Strage_RotDriver3},
        {"Strage_RotDriver4", &M::Strage_RotDriver4},
        {"Strage_Neji1", &M::Strage_Neji1},
        {"Strage_Neji2", &M::Strage_Neji2},
        {"Strage_Neji3", &M::Strage_Neji3},
        {"Strage_Neji4", &M::Strage_Neji4},
        {"PanelHall_StrageControler", &M::PanelHall_StrageControler},
        {"Strage1_PlugBlue", &M::Strage1_PlugBlue},
        {"Strage1_Button2Ramp", &M::Strage1_Button2Ramp},
        {"Strage1_Button2Ramp_Door", &M::Strage1_Button2Ramp_Door},
        {"Strage1_PlugOrange", &M::Strage1_PlugOrange},
        {"Strage1_Button3Ramp", &M::Strage1_Button3Ramp},
        {"Strage1_Button3Ramp_Door", &M::Strage1_Button3Ramp_Door},
        {"ItemGoggle", &M::ItemGoggle},
        {"ItemGoggle_Light_OFF", &M::ItemGoggle_Light_OFF},
        {"ItemGoggle_Light_ON", &M::ItemGoggle_Light_ON},
        {"ItemBoxIcon_Goggle_Default", &M::ItemBoxIcon_Goggle_Default},
        {"ItemBoxIcon_Goggle_RightOn", &M::ItemBoxIcon_Goggle_RightOn},
        {"ItemGoggle_Hand_OFF", &M::ItemGoggle_Hand_OFF},
        {"ItemGoggle_Hand_ON", &M::ItemGoggle_Hand_ON},
        {"ItemGoggle_Module_Before", &M::ItemGoggle_Module_Before},
        {"ItemGoggle_Module_OFF", &M::ItemGoggle_Module_OFF},
        {"ItemGoggle_Module_ON", &M::ItemGoggle_Module_ON},
        {"Use_Item_InPlug", &M::Use_Item_InPlug},
        {"Use_Item_OrangePlug_Huta", &M::Use_Item_OrangePlug_Huta},
        {"Use_Item_OrangePlug_LightUp", &M::Use_Item_OrangePlug_LightUp},
        {"Use_Item_OrangePlug_LightUp_Mini", &M::Use_Item_OrangePlug_LightUp_Mini},
        {"Cube_Key_Before", &M::Cube_Key_Before},
        {"Cube_Key_In", &M::Cube_Key_In},
        {"Cube_2ndBox", &M::Cube_2ndBox},
        {"OnClick_ItemModule", &M::OnClick_ItemModule},
        {"Cube_Back", &M::Cube_Back},
        {"Cube_3rdTop", &M::Cube_3rdTop},
        {"Cube_Back2", &M::Cube_Back2},
        {"Cube_3rdTop_Futa1", &M::Cube_3rdTop_Futa1},
        {"Cube_3rdTop_Futa2", &M::Cube_3rdTop_Futa2},
        {"Field2_Item_Cube", &M::Field2_Item_Cube},
        {"ItemLiquid", &M::ItemLiquid},
        {"OnClickItemGun", &M::OnClickItemGun},
        {"OnClickGunTrigger", &M::OnClickGunTrigger},
        {"GunTrigger", &M::GunTrigger},
        {"LaboRoom_UseCard", &M::LaboRoom_UseCard},
        {"LaboRoom_GreenLamp", &M::LaboRoom_GreenLamp},
        {"OnClickLaboDoorOpen", &M::OnClickLaboDoorOpen},
        {"ItemPhoto", &M::ItemPhoto},
        {"ARParent", &M::ARParent},
        {"ItemBoxCover", &M::ItemBoxCover},
        {"TankRoom6Pad", &M::TankRoom6Pad},
        {"ExitDoor_Parent", &M::ExitDoor_Parent},
        {"ExitDoor_Massage", &M::ExitDoor_Massage},
        {"WhiteBox_Parent", &M::WhiteBox_Parent},
        {"Strage2_HandBox", &M::Strage2_HandBox},
        {"LaboRoomHint_Parent", &M::LaboRoomHint_Parent},
        {"LaboRoomHintPoster_Parent", &M::LaboRoomHintPoster_Parent},
        {"CubeBoxTop_Parent", &M::CubeBoxTop_Parent},
        {"OnClick_Use_Goggle_CubeTop", &M::OnClick_Use_Goggle_CubeTop},
        {"Photo_Parent", &M::Photo_Parent},
        {"Img_ExitDoorPanelButton", &M::Img_ExitDoorPanelButton},
        {"Img_ExitDoorPanelErrorMsg", &M::Img_ExitDoorPanelErrorMsg},
        {"AR_MapHint", &M::AR_MapHint},
        {"AR_MapHint_text", &M::AR_MapHint_text},
        {"ExitDoor_Right", &M::ExitDoor_Right},
        {"ExitDoor_Left", &M::ExitDoor_Left},
        {"ExitDoor_Base", &M::ExitDoor_Base},
        {"ExitDoor_Elevator", &M::ExitDoor_Elevator},
        {"Mov_Elevator", &M::Mov_Elevator},
        {"ItemParent", &M::ItemParent},
        {"GameClearParent", &M::GameClearParent},
        {"GameClear_Parent", &M::GameClear_Parent},
        {"GameClear", &M::GameClear},
        {"GameClear_GameImage", &M::GameClear_GameImage},
        {"GameClear_Congrat", &M::GameClear_Congrat},
        {"GameClear_msg", &M::GameClear_msg},
        {"GameClear_Home", &M::GameClear_Home},
        {"Home1", &M::Home1},
        {"GameClear_Arrow", &M::GameClear_Arrow},
        {"Arrow1", &M::Arrow1},
        {"Arrow2", &M::Arrow2},
        {"Arrow3", &M::Arrow3},
    };
    // The pointers are to members and not to one object's fields, so the same binding can be
    // applied to whichever manager instance is given.
    for (const auto& r : refs) builder.ref(r.name, r.field);
    // The table's element type accepts nothing but a plain ObjectRef member. A field of another
    // type has to be bound by a ref call of its own, as in this block.
    builder.ref("ArDispSozai", &M::ArDispSozai);
    builder.ref("ExitDispSozai", &M::ExitDispSozai);
    builder.ref("Strage_Parent", &M::Strage_Parent);
    builder.ref("Strage_Panel_Controll", &M::Strage_Panel_Controll);
    builder.ref("Strage_Panel_Door", &M::Strage_Panel_Door);
    // Sprites go through param with an explicit kind, where object references go through ref. The
    // numbered names, such as DriverTurn1 and DriverTurn2, are separate fields, so each needs its
    // own line.
    builder.param("Cube_Key_In_Rotate", &M::Cube_Key_In_Rotate, ParamKind::Sprite);
    builder.param("DriverTurn1", &M::DriverTurn1, ParamKind::Sprite);
    builder.param("DriverTurn2", &M::DriverTurn2, ParamKind::Sprite);
    builder.param("GoggleTurn1", &M::GoggleTurn1, ParamKind::Sprite);
    builder.param("GoggleTurn2", &M::GoggleTurn2, ParamKind::Sprite);
    builder.param("TurnGun1", &M::TurnGun1, ParamKind::Sprite);
    builder.param("TurnGun2", &M::TurnGun2, ParamKind::Sprite);
    builder.param("TurnPlugOrange1", &M::TurnPlugOrange1, ParamKind::Sprite);
    builder.param("TurnPlugOrange2", &M::TurnPlugOrange2, ParamKind::Sprite);
    builder.param("TurnPhoto1", &M::TurnPhoto1, ParamKind::Sprite);
    builder.param("TurnPhoto2", &M::TurnPhoto2, ParamKind::Sprite);
    // No instance is passed, so the callback can work on class-wide state alone. Flags such as
    // Stage2_ClearFlg and Use_Driver_Flg_Hall_Strage are read through the class by the menu and
    // the panel changer, and they outlive any single manager object.
    registry.on_reset(&M::reset_class_state);
}

}  // namespace deguchi
