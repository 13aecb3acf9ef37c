/*
 * Registers the Stage 1 menu class under its name, with no bindings added here.
 */
#include "stage1/menu_manager_stage1.h"
#include "stage1/stage1_registration.h"

namespace deguchi {

void register_stage1_menu_controllers(ControllerRegistry& registry) {
    add_menu_manager_class<MenuManager_Stage1>(registry, "MenuManager_Stage1");
}

}  // namespace deguchi
