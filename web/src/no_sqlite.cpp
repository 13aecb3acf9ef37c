// The browser build has no SQLite: its save is kept in IndexedDB (kv_store_web.h), and the
// launch is always handed that store. Anything that still asks for an SQLite file gets a
// store in memory and a log line saying why nothing it writes is kept.

#include "platform/kv_store.h"
#include "platform/log.h"

namespace deguchi {

std::unique_ptr<KeyValueStore> open_sqlite_store(const std::string& path) {
    log::error("this browser build has no SQLite store; " + path + " is kept in memory only");
    return make_memory_store();
}

}  // namespace deguchi
