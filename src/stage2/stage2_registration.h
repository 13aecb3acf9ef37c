#pragma once
// Stage 2's controller classes, registered part by part.

#include "platform/controller_registry.h"

namespace deguchi {

void register_stage2_panel_controllers(ControllerRegistry& registry);   // PanelChanger_Stage2
void register_stage2_item_controllers(ControllerRegistry& registry);    // ItemManager_Stage2
void register_stage2_puzzle_controllers(ControllerRegistry& registry);  // SolveManager
void register_stage2_menu_controllers(ControllerRegistry& registry);    // MenuManager_stage2

}  // namespace deguchi
