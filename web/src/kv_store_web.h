#pragma once
// The player's store in a browser: every key lives in memory, loaded once from IndexedDB
// when the page starts, and every write is sent to IndexedDB at once in a transaction of
// its own (the page's script, web/site/store.js, commits it). Reads never wait.
//
// When the browser refuses storage (private browsing, no quota) the page tells the player
// and the game keeps running from memory; that is the page's business, this class only
// stops sending writes once told the database is gone.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/kv_store.h"

namespace deguchi::web {

class WebStore final : public KeyValueStore {
public:
    using Value = std::variant<std::int32_t, std::string>;
    using Contents = std::map<std::string, Value>;

    // `persist`: false keeps everything in memory only (storage refused, or the harness).
    WebStore(Contents loaded, bool persist);

    std::int32_t get_int(const std::string& key, std::int32_t fallback = 0) const override;
    std::string get_string(const std::string& key, const std::string& fallback = "") const override;
    void set_int(const std::string& key, std::int32_t value) override;
    void set_string(const std::string& key, const std::string& value) override;
    bool has_key(const std::string& key) const override;
    void delete_all() override;
    // Every write is already on its way to IndexedDB; there is nothing to flush.
    void save() override {}
    std::vector<Entry> entries() const override;

private:
    Contents values_;
    bool persist_;
};

// A store that forwards to one that outlives it: the harness's relaunch builds a new
// launch on the same saved values, as a relaunched app finds its save.
std::unique_ptr<KeyValueStore> borrow_store(KeyValueStore& target);

}  // namespace deguchi::web
