#include "shell/registration.h"

namespace deguchi {

void register_ads_controllers(ControllerRegistry& registry) { (void)registry; }

}  // namespace deguchi
