/*
 * Gives the menu two named hint values, each a function that reads the current static flag
 * whenever it is called.
 */
#include "stage3/menu_manager_stage3.h"

#include "stage3/item_manager_stage3.h"
#include "stage3/solve_manager_stage3.h"

namespace deguchi {

MenuManager_stage3::MenuManager_stage3() {
    define_hint_value("Event_Clearflg_HarpoonLastBox", [] { return SolveManager_Stage3::Event_Clearflg_HarpoonLastBox; });
    define_hint_value("Stage3_ClearFlg", [] { return ItemManager_Stage3::Stage3_ClearFlg; });
}

}  // namespace deguchi
