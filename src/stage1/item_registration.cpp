#include "stage1/stage1_registration.h"

namespace deguchi {

void register_stage1_item_controllers(ControllerRegistry& registry) { (void)registry; }

}  // namespace deguchi
