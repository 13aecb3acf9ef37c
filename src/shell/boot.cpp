/*
 * One second after start it stores 1 under kTracking1stConnect, then runs a sequence that loads
 * the "Opening" scene 0.2 seconds later.
 */
#include "shell/boot.h"

#include "platform/engine.h"
#include "platform/kv_store.h"
#include "shell/save_keys.h"

namespace deguchi {

void TrackingMan::start() {
    invoke(1.0, [this] { DelayIDFA(); }, "DelayIDFA");
}

void TrackingMan::DelayIDFA() {
    store().set_int(save_keys::kTracking1stConnect, 1);
    start_sequence(LoadScene_sub(), "LoadScene_sub");
}

Task TrackingMan::LoadScene_sub() {
    co_await wait_seconds(0.2);
    engine().load_scene("Opening");
}

}  // namespace deguchi
