/*
 * Enters the island's menu class in the given controller registry under the name
 * "MenuManager_stage3".
 */
#include "stage3/menu_manager_stage3.h"
#include "stage3/stage3_registration.h"

namespace deguchi {

void register_stage3_menu_controllers(ControllerRegistry& registry) {
    add_menu_manager_class<MenuManager_stage3>(registry, "MenuManager_stage3");
}

}  // namespace deguchi
