#pragma once
// The player's store in a browser: every key lives in memory, loaded once from IndexedDB
// when the page starts, and every write is sent to IndexedDB at once in a transaction of
// its own (the page's script, web/site/store.js, commits it). Reads never wait.
//
// When the browser refuses storage (private browsing, no quota) the page tells the player
// and the game keeps running from memory; that is the page's business, this class only
// stops sending writes once told the database is gone.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/kv_store.h"

namespace deguchi::web {

class WebStore final : public MemoryStore {
public:
    // `persist`: false keeps everything in memory only (storage refused, or the harness).
    WebStore(Contents loaded, bool persist) : MemoryStore(std::move(loaded)), persist_(persist) {}

    void set_int(const std::string& key, std::int32_t value) override;
    void set_string(const std::string& key, const std::string& value) override;
    void delete_all() override;
    // save() needs nothing: every write is already on its way to IndexedDB.

private:
    bool persist_;
};

// A store that forwards to one that outlives it: the harness's relaunch builds a new
// launch on the same saved values, as a relaunched app finds its save.
std::unique_ptr<KeyValueStore> borrow_store(KeyValueStore& target);

}  // namespace deguchi::web
