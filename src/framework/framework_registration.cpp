#include "shell/registration.h"

namespace deguchi {

void register_framework_controllers(ControllerRegistry& registry) { (void)registry; }

}  // namespace deguchi
