#include "shell/registration.h"

namespace deguchi {

void register_scene_flow_controllers(ControllerRegistry& registry) { (void)registry; }

}  // namespace deguchi
