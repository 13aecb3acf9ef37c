#pragma once
// Stage 1's in-game menu, on the scene object "MenuBase": the common menu and hint
// system with the apartment's hint table, from the first iron bar to the exit door.

#include "framework/menu_config.h"
#include "framework/menu_manager.h"

namespace deguchi {

class MenuManager_Stage1 : public StageMenuManager<MenuManager_Stage1> {
public:
    static const MenuStageConfig& stage_config() { return menu_stage_config(1); }

    MenuManager_Stage1();
};

}  // namespace deguchi
