#pragma once
// The island's in-game menu, on the scene object "MenuBase": the common menu and hint
// system with the island's hint table, from the beacon under the stone to the boat's
// start button. Once the boat has been started nothing is pending and the hint
// buttons open nothing.

#include "framework/menu_config.h"
#include "framework/menu_manager.h"

namespace deguchi {

class MenuManager_stage3 : public StageMenuManager<MenuManager_stage3> {
public:
    static const MenuStageConfig& stage_config() { return menu_stage_config(3); }

    MenuManager_stage3();
};

}  // namespace deguchi
