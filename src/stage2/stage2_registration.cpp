/*
 * Enters stage 2's four groups of controllers, panel, item, puzzle and menu, into the one registry
 * it is given.
 */
#include "stage2/stage2_registration.h"

#include "shell/registration.h"

namespace deguchi {

void register_stage2_controllers(ControllerRegistry& registry) {
    register_stage2_panel_controllers(registry);
    register_stage2_item_controllers(registry);
    register_stage2_puzzle_controllers(registry);
    register_stage2_menu_controllers(registry);
}

}  // namespace deguchi
