#pragma once
// The island's controller classes, registered part by part.

#include "platform/controller_registry.h"

namespace deguchi {

void register_stage3_panel_controllers(ControllerRegistry& registry);   // PanelChanger_Stage3
void register_stage3_item_controllers(ControllerRegistry& registry);    // ItemManager_Stage3
void register_stage3_puzzle_controllers(ControllerRegistry& registry);  // SolveManager_Stage3
void register_stage3_menu_controllers(ControllerRegistry& registry);    // MenuManager_stage3

}  // namespace deguchi
