#include "stage1/menu_manager_stage1.h"

#include "stage1/solve_manager_stage1.h"

namespace deguchi {

MenuManager_Stage1::MenuManager_Stage1() {
    define_hint_value("EventClearFlg_Smartfon_NumPad",
                      [] { return SolveManager_Stage1::EventClearFlg_Smartfon_NumPad; });
    define_hint_value("EventClearFlg_Item_OneTimePass_Blue",
                      [] { return SolveManager_Stage1::EventClearFlg_Item_OneTimePass_Blue; });
    // The item manager's Battery_Used_Smartfon and ToiletDoor_Hantei_counter are read
    // from the keys they are saved under. Only their end values (2, and 3) are ever
    // saved, and the steps before them last no longer than a locked use sequence, so
    // "not done yet" reads the same either way.
}

}  // namespace deguchi
