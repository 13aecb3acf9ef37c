#include "shell/registration.h"

namespace deguchi {

void register_stage2_controllers(ControllerRegistry& registry) { (void)registry; }

}  // namespace deguchi
