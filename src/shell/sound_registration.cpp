#include "shell/registration.h"

namespace deguchi {

void register_sound_controllers(ControllerRegistry& registry) { (void)registry; }

}  // namespace deguchi
