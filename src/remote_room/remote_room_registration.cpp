#include "shell/registration.h"

namespace deguchi {

void register_remote_room_controllers(ControllerRegistry& registry) { (void)registry; }

}  // namespace deguchi
