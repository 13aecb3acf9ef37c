#include "kv_store_web.h"

#include "browser.h"

namespace deguchi::web {

WebStore::WebStore(Contents loaded, bool persist) : values_(std::move(loaded)), persist_(persist) {}

std::int32_t WebStore::get_int(const std::string& key, std::int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const auto* value = std::get_if<std::int32_t>(&it->second)) return *value;
    return fallback;
}

std::string WebStore::get_string(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    return fallback;
}

void WebStore::set_int(const std::string& key, std::int32_t value) {
    values_[key] = value;
    if (persist_) browser::store_put_int(key, value);
}

void WebStore::set_string(const std::string& key, const std::string& value) {
    values_[key] = value;
    if (persist_) browser::store_put_string(key, value);
}

bool WebStore::has_key(const std::string& key) const { return values_.count(key) != 0; }

void WebStore::delete_all() {
    values_.clear();
    if (persist_) browser::store_clear();
}

std::vector<KeyValueStore::Entry> WebStore::entries() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        Entry entry;
        entry.key = key;
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            entry.int_value = *number;
        } else {
            entry.is_int = false;
            entry.string_value = std::get<std::string>(value);
        }
        out.push_back(std::move(entry));
    }
    return out;
}

namespace {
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
