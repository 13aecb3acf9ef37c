#pragma once
// The facility's in-game menu, on the scene object "MenuBase": the common menu and hint
// system with the facility's hint table, from the driver to the exit elevator.

#include "framework/menu_config.h"
#include "framework/menu_manager.h"

namespace deguchi {

class MenuManager_stage2 : public StageMenuManager<MenuManager_stage2> {
public:
    static const MenuStageConfig& stage_config() { return menu_stage_config(2); }

    MenuManager_stage2();
};

}  // namespace deguchi
