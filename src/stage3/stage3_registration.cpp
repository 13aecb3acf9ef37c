#include "shell/registration.h"

namespace deguchi {

void register_stage3_controllers(ControllerRegistry& registry) { (void)registry; }

}  // namespace deguchi
