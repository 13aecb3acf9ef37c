/*
 * Passes the caller's registry to the registration functions of the wide view follower and the
 * clue album.
 */
#include "framework/clue_album.h"
#include "framework/wide_view_follower.h"
#include "shell/registration.h"

namespace deguchi {

void register_framework_controllers(ControllerRegistry& registry) {
    register_wide_view_follower(registry);
    register_clue_album(registry);
}

}  // namespace deguchi
