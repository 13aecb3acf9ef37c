/*
 * Passes one registry in turn to the functions that register the stage's panel, item, puzzle and
 * menu controllers.
 */
#include "stage3/stage3_registration.h"

#include "shell/registration.h"

namespace deguchi {

void register_stage3_controllers(ControllerRegistry& registry) {
    register_stage3_panel_controllers(registry);
    register_stage3_item_controllers(registry);
    register_stage3_puzzle_controllers(registry);
    register_stage3_menu_controllers(registry);
}

}  // namespace deguchi
