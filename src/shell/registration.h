#pragma once
// Each part of the game registers its controller classes here; launch.cpp calls them all.

#include "platform/controller_registry.h"

namespace deguchi {

void register_scene_flow_controllers(ControllerRegistry& registry);  // boot, opening, title, scene switching
void register_sound_controllers(ControllerRegistry& registry);       // the sound managers
void register_ads_controllers(ControllerRegistry& registry);         // the advertising manager
void register_framework_controllers(ControllerRegistry& registry);   // shared stage mechanics (if any stand alone)
void register_stage1_controllers(ControllerRegistry& registry);
void register_remote_room_controllers(ControllerRegistry& registry);
void register_stage2_controllers(ControllerRegistry& registry);
void register_stage3_controllers(ControllerRegistry& registry);

}  // namespace deguchi
