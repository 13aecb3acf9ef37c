/*
 * Fills one registry with the game's controller classes by handing it to each group's function in
 * turn; game_registry() runs this on its first call.
 */
#include "shell/launch.h"
#include "shell/registration.h"

namespace deguchi {

void register_game_controllers(ControllerRegistry& registry) {
    register_scene_flow_controllers(registry);
    register_sound_controllers(registry);
    register_ads_controllers(registry);
    register_framework_controllers(registry);
    register_stage1_controllers(registry);
    register_remote_room_controllers(registry);
    register_stage2_controllers(registry);
    register_stage3_controllers(registry);
}

}  // namespace deguchi
