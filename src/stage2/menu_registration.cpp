/*
 * Registers the stage 2 menu class with the controller registry under its own name.
 */
#include "stage2/menu_manager_stage2.h"
#include "stage2/stage2_registration.h"

namespace deguchi {

void register_stage2_menu_controllers(ControllerRegistry& registry) {
    add_menu_manager_class<MenuManager_stage2>(registry, "MenuManager_stage2");
}

}  // namespace deguchi
