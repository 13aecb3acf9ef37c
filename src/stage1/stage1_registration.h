#pragma once
// Stage 1's controller classes, registered part by part.

#include "platform/controller_registry.h"

namespace deguchi {

void register_stage1_panel_controllers(ControllerRegistry& registry);   // PanelChanger_Stage1
void register_stage1_item_controllers(ControllerRegistry& registry);    // ItemManager_Stage1
void register_stage1_puzzle_controllers(ControllerRegistry& registry);  // SolveManager_Stage1
void register_stage1_menu_controllers(ControllerRegistry& registry);    // MenuManager_Stage1

}  // namespace deguchi
