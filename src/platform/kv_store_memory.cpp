/*
 * Serves typed lookups and a full listing straight from values_, which holds an int32 or a string
 * under each key.
 */
#include "platform/kv_store.h"

namespace deguchi {

std::int32_t MemoryStore::get_int(const std::string& key, std::int32_t fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // get_if gives null when the key holds the other type, so a key stored as the string "12"
    // yields the fallback here, not 12.
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : fallback;
}

std::string MemoryStore::get_string(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

std::vector<KeyValueStore::Entry> MemoryStore::entries() const {
    std::vector<Entry> result;
    result.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        Entry entry;
        entry.key = key;
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            // Leaves is_int at Entry's default, since only the string branch sets it; changing
            // that default would mislabel integers.
            entry.int_value = *number;
        } else {
            entry.is_int = false;
            entry.string_value = std::get<std::string>(value);
        }
        result.push_back(std::move(entry));
    }
    return result;
}

std::unique_ptr<KeyValueStore> make_memory_store() { return std::make_unique<MemoryStore>(); }

}  // namespace deguchi
