#include "platform/kv_store.h"

#include <map>
#include <variant>

namespace deguchi {
namespace {

class MemoryStore final : public KeyValueStore {
public:
    std::int32_t get_int(const std::string& key, std::int32_t fallback) const override {
        const auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        const auto* value = std::get_if<std::int32_t>(&it->second);
        return value ? *value : fallback;
    }

    std::string get_string(const std::string& key, const std::string& fallback) const override {
        const auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        const auto* value = std::get_if<std::string>(&it->second);
        return value ? *value : fallback;
    }

    void set_int(const std::string& key, std::int32_t value) override { values_[key] = value; }
    void set_string(const std::string& key, const std::string& value) override { values_[key] = value; }
    bool has_key(const std::string& key) const override { return values_.count(key) != 0; }
    void delete_all() override { values_.clear(); }
    void save() override {}

    std::vector<Entry> entries() const override {
        std::vector<Entry> result;
        result.reserve(values_.size());
        for (const auto& [key, value] : values_) {
            Entry entry;
            entry.key = key;
            if (const auto* number = std::get_if<std::int32_t>(&value)) {
                entry.int_value = *number;
            } else {
                entry.is_int = false;
                entry.string_value = std::get<std::string>(value);
            }
            result.push_back(std::move(entry));
        }
        return result;
    }

private:
    // std::map orders keys bytewise, the same order the SQLite store lists them in.
    std::map<std::string, std::variant<std::int32_t, std::string>> values_;
};

}  // namespace

std::unique_ptr<KeyValueStore> make_memory_store() { return std::make_unique<MemoryStore>(); }

}  // namespace deguchi
