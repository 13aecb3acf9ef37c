/*
 * Registers Stage 1's controller classes with the given registry by calling four part-specific
 * functions, one after the other.
 */
#include "stage1/stage1_registration.h"

#include "shell/registration.h"

namespace deguchi {

void register_stage1_controllers(ControllerRegistry& registry) {
    register_stage1_panel_controllers(registry);
    register_stage1_item_controllers(registry);
    register_stage1_puzzle_controllers(registry);
    register_stage1_menu_controllers(registry);
}

}  // namespace deguchi
