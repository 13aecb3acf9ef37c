#include "shell/registration.h"

namespace deguchi {

void register_stage1_controllers(ControllerRegistry& registry) { (void)registry; }

}  // namespace deguchi
