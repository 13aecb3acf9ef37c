/*
 * Each write updates memory through MemoryStore first and then goes to the browser's storage when
 * persist_ is set. Reads are inherited and see memory alone, so a write that skipped it would stay
 * unseen. The borrowed store at the end holds no values and passes each call on to its target.
 */
#include "kv_store_web.h"

#include "browser.h"

namespace deguchi::web {

void WebStore::set_int(const std::string& key, std::int32_t value) {
    MemoryStore::set_int(key, value);
    if (persist_) browser::store_put_int(key, value);
}

void WebStore::set_string(const std::string& key, const std::string& value) {
    MemoryStore::set_string(key, value);
    if (persist_) browser::store_put_string(key, value);
}

void WebStore::delete_all() {
    MemoryStore::delete_all();
    if (persist_) browser::store_clear();
}

namespace {
// Gives a caller a store it can own and destroy while the real one lives on: deleting this object
// leaves target_ untouched. The target must outlive it.
class BorrowedStore final : public KeyValueStore {
public:
    explicit BorrowedStore(KeyValueStore& target) : target_(target) {}
    std::int32_t get_int(const std::string& key, std::int32_t fallback) const override {
        return target_.get_int(key, fallback);
    }
    std::string get_string(const std::string& key, const std::string& fallback) const override {
        return target_.get_string(key, fallback);
    }
    void set_int(const std::string& key, std::int32_t value) override { target_.set_int(key, value); }
    void set_string(const std::string& key, const std::string& value) override { target_.set_string(key, value); }
    bool has_key(const std::string& key) const override { return target_.has_key(key); }
    void delete_all() override { target_.delete_all(); }
    void save() override { target_.save(); }
    std::vector<Entry> entries() const override { return target_.entries(); }

private:
    KeyValueStore& target_;
};
}  // namespace

std::unique_ptr<KeyValueStore> borrow_store(KeyValueStore& target) { return std::make_unique<BorrowedStore>(target); }

}  // namespace deguchi::web
