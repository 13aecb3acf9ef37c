#include "stage2/item_manager_stage2.h"

namespace deguchi {

void ItemManager_Stage2::reset_class_state() {
    AR_UseEvent = 0;
    Use_Driver_Flg_DoorPanel = 0;
    Use_Driver_Flg_Hall_Strage = 0;
    Stage2_ClearFlg = 0;
    Goggle_Level = 0;
}

void ItemManager_Stage2::OnClickLargeItem(const std::string&) {}
void ItemManager_Stage2::OnClickUse_Goggle(const std::string&) {}
void ItemManager_Stage2::OnClickARButton(const std::string&) {}
void ItemManager_Stage2::OnClick_Button_Storage_Controll(int) {}
void ItemManager_Stage2::StrogaControll_ButtonSub(int) {}
void ItemManager_Stage2::StrageControllButtonLampMan(int, const std::string&) {}
void ItemManager_Stage2::OnClickElevatorButton() {}
void ItemManager_Stage2::OnClickClear_Button(const std::string&) {}
void ItemManager_Stage2::OnClickTankRoomDoor(const std::string&) {}
void ItemManager_Stage2::OnClickLaboRoomDoor(const std::string&) {}
void ItemManager_Stage2::OnClickStrageRoomDoor(const std::string&) {}
void ItemManager_Stage2::OnClickExitDoor() {}
void ItemManager_Stage2::GameClearEvent() {}
Task ItemManager_Stage2::Use_Item_Event(std::string) { co_return; }

bool ItemManager_Stage2::use_item_by_stage_rule(const std::string&, std::int32_t) { return false; }
std::string ItemManager_Stage2::display_name(const std::string& id) const { return ItemManager::display_name(id); }
void ItemManager_Stage2::after_pick_up(const std::string&) {}
void ItemManager_Stage2::on_item_view_closed() {}
void ItemManager_Stage2::before_restore() {}
void ItemManager_Stage2::restore_taken_item(const std::string&, std::int32_t) {}
void ItemManager_Stage2::restore_used_item(const std::string&) {}
void ItemManager_Stage2::after_restore() {}
void ItemManager_Stage2::update(float) {}

}  // namespace deguchi
