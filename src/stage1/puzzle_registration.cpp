#include "stage1/stage1_registration.h"

namespace deguchi {

void register_stage1_puzzle_controllers(ControllerRegistry& registry) { (void)registry; }

}  // namespace deguchi
