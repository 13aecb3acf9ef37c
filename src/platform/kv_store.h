#pragma once
// The persistent key-value store that holds all saved progress: 32-bit integers and
// strings under string keys. A missing key reads as the default (0 or "").

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace deguchi {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::int32_t get_int(const std::string& key, std::int32_t fallback = 0) const = 0;
    virtual std::string get_string(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void set_int(const std::string& key, std::int32_t value) = 0;
    virtual void set_string(const std::string& key, const std::string& value) = 0;
    virtual bool has_key(const std::string& key) const = 0;
    // Deletes every key at once.
    virtual void delete_all() = 0;
    // Makes everything written so far durable against power loss, not only a crash.
    virtual void save() = 0;

    struct Entry {
        std::string key;
        bool is_int = true;
        std::int32_t int_value = 0;
        std::string string_value;
    };
    // Every key in key order, for the harness's dump-store and for tests.
    virtual std::vector<Entry> entries() const = 0;
};

// Keys held in memory only: the unit tests' store, and the body of a store that keeps the
// whole save in memory and sends each write on (the browser's).
class MemoryStore : public KeyValueStore {
public:
    using Value = std::variant<std::int32_t, std::string>;
    // std::map orders keys bytewise, the same order the SQLite store lists them in.
    using Contents = std::map<std::string, Value>;

    MemoryStore() = default;
    explicit MemoryStore(Contents contents) : values_(std::move(contents)) {}

    std::int32_t get_int(const std::string& key, std::int32_t fallback = 0) const override;
    std::string get_string(const std::string& key, const std::string& fallback = "") const override;
    void set_int(const std::string& key, std::int32_t value) override { values_[key] = value; }
    void set_string(const std::string& key, const std::string& value) override { values_[key] = value; }
    bool has_key(const std::string& key) const override { return values_.count(key) != 0; }
    void delete_all() override { values_.clear(); }
    void save() override {}
    std::vector<Entry> entries() const override;

private:
    Contents values_;
};

// Volatile store for unit tests.
std::unique_ptr<KeyValueStore> make_memory_store();

// The player's store: an SQLite database at `path`. Every write is committed at once.
// A file that is damaged or not ours (empty, other tables, values of other types) is moved
// aside (kept) and a fresh store starts. A file that can only be read shows its progress
// for the session without saving. Where the file cannot be written for now (a full disk),
// the saved progress is shown and changes wait in memory until a write gets through.
// Each of these says so in the log. Never returns null.
std::unique_ptr<KeyValueStore> open_sqlite_store(const std::string& path);

}  // namespace deguchi
