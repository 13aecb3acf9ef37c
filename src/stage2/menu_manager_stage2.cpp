/*
 * Gives the hint system named access to the stage's progress flags, which belong to the puzzle and
 * item managers.
 */
#include "stage2/menu_manager_stage2.h"

#include "stage2/item_manager_stage2.h"
#include "stage2/solve_manager_stage2.h"

namespace deguchi {

MenuManager_stage2::MenuManager_stage2() {
    // Each lambda reads its static flag when called, so a hint sees current progress and not the
    // value at construction.
    define_hint_value("EventClearFlg_TankRoom_DoorPanel", [] { return SolveManager::EventClearFlg_TankRoom_DoorPanel; });
    define_hint_value("Use_Driver_Flg_Hall_Strage", [] { return ItemManager_Stage2::Use_Driver_Flg_Hall_Strage; });
    define_hint_value("EventClearFlg_Hall_StragePanel_4Button",
                      [] { return SolveManager::EventClearFlg_Hall_StragePanel_4Button; });
    define_hint_value("EventClearFlg_Item_CubeTop", [] { return SolveManager::EventClearFlg_Item_CubeTop; });
    define_hint_value("Stage2_ClearFlg", [] { return ItemManager_Stage2::Stage2_ClearFlg; });
}

}  // namespace deguchi
