#include "stage3/item_manager_stage3.h"

namespace deguchi {

void ItemManager_Stage3::reset_class_state() { Stage3_ClearFlg = 0; }

void ItemManager_Stage3::OnClickLargeItem(const std::string& /*Button*/) {}
void ItemManager_Stage3::Movie_Boat() {}
void ItemManager_Stage3::Movie_GoIsland() {}
void ItemManager_Stage3::OnClickClear_Button(const std::string& /*mode*/) {}
void ItemManager_Stage3::DebugOnClickItemGet() {}
Task ItemManager_Stage3::Use_Item_Event(std::string /*TargetItem*/) { co_return; }
Task ItemManager_Stage3::Beacon_RedButton_Sub() { co_return; }
Task ItemManager_Stage3::Movie_Boat_Sub() { co_return; }
Task ItemManager_Stage3::Movie_Gunshot() { co_return; }
Task ItemManager_Stage3::Movie_GoIsland_Sub() { co_return; }
Task ItemManager_Stage3::Clear_Button_Sub(std::string /*mode*/) { co_return; }
bool ItemManager_Stage3::use_item_by_stage_rule(const std::string& /*id*/, std::int32_t /*state*/) { return false; }
std::string ItemManager_Stage3::use_hint_message(const std::string& /*id*/, std::int32_t /*state*/) const { return {}; }
Vec3 ItemManager_Stage3::item_view_position(const std::string& id) const { return ItemManager::item_view_position(id); }
void ItemManager_Stage3::after_pick_up(const std::string& /*id*/) {}
void ItemManager_Stage3::before_restore() {}
void ItemManager_Stage3::restore_taken_item(const std::string& /*id*/, std::int32_t /*state*/) {}
void ItemManager_Stage3::restore_used_item(const std::string& /*id*/) {}
void ItemManager_Stage3::after_restore() {}

}  // namespace deguchi
