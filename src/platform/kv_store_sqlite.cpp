#include "platform/kv_store.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

#include "platform/log.h"

namespace deguchi {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<std::int32_t, std::string>;

// The value column has no declared type, so SQLite keeps exactly what was bound: an
// integer stays an integer and the string "12" stays a string. The exact text is also
// how a file is recognised as ours when it is opened again.
constexpr const char* kTableSql =
    "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

// Files SQLite keeps next to the database. They belong to that one file: a left-over
// WAL or journal beside a fresh database would be replayed into it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabasePtr = std::unique_ptr<sqlite3, CloseDatabase>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Leaves a shared statement ready for its next use, whichever way the caller returns.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

int bind_text(sqlite3_stmt* statement, int index, const std::string& text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string in_quotes(const std::string& text) { return "\"" + text + "\""; }

std::string error_text(sqlite3* db, int rc) {
    // The connection's message carries detail (which file, which statement) when it
    // belongs to this failure; the code's generic text is the fallback.
    if (db && sqlite3_errcode(db) == rc) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

struct Connection {
    DatabasePtr db;
    StatementPtr select_value;
    StatementPtr write_value;
    StatementPtr delete_all;
    StatementPtr list_all;
    StatementPtr begin;
    StatementPtr commit;
    StatementPtr rollback;
};

enum class OpenFailure {
    // Busy or out of memory: the file may be fine, so it is left where it is.
    Transient,
    // The file is damaged, not a database, not ours or cannot be written: move it aside.
    Unusable,
};

struct Problem {
    OpenFailure kind = OpenFailure::Unusable;
    std::string reason;
};

Problem problem(sqlite3* db, int rc, const std::string& what) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        return {OpenFailure::Transient, "it is in use by another program: " + error_text(db, rc)};
    }
    return {primary == SQLITE_NOMEM ? OpenFailure::Transient : OpenFailure::Unusable, what + ": " + error_text(db, rc)};
}

Problem unusable(const std::string& reason) { return {OpenFailure::Unusable, reason}; }

struct OpenResult {
    std::optional<Connection> connection;
    Problem problem;
};

int prepare(sqlite3* db, const char* sql, StatementPtr& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    return rc;
}

// Runs a statement that returns one text row (the PRAGMAs used here) and gives that text.
int single_text(sqlite3* db, const char* sql, std::string& text) {
    StatementPtr statement;
    int rc = prepare(db, sql, statement);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW) {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        text = chars ? chars : "";
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
}

enum class Schema { Empty, Ours, Foreign };

int read_schema(sqlite3* db, Schema& schema) {
    StatementPtr statement;
    int rc = prepare(db, "SELECT type, name, sql FROM sqlite_master", statement);
    if (rc != SQLITE_OK) return rc;
    int objects = 0;
    bool ours = false;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        ++objects;
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1));
        const auto* sql = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 2));
        ours = type && name && sql && std::string_view(type) == "table" && std::string_view(name) == "progress" &&
               std::string_view(sql) == kTableSql;
    }
    if (rc != SQLITE_DONE) return rc;
    schema = objects == 0 ? Schema::Empty : (objects == 1 && ours ? Schema::Ours : Schema::Foreign);
    return SQLITE_OK;
}

// Checks a file that is already there without changing a byte of it or of its side
// files, so that a damaged one can be kept exactly as it was found.
std::optional<Problem> inspect(const std::string& path) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite hands out a connection even when opening fails; it must still be closed.
    DatabasePtr db(raw);
    if (rc != SQLITE_OK) return problem(db.get(), rc, "cannot open it");
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), 2000);
    // Closing would otherwise fold a left-over WAL into the file, and a shared lock would
    // rebuild the -shm index on disk; exclusive locking keeps that index in memory.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    rc = sqlite3_exec(db.get(), "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return problem(db.get(), rc, "cannot lock it");

    std::string check;
    rc = single_text(db.get(), "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return problem(db.get(), rc, "cannot read it");
    if (check != "ok") return unusable("integrity check failed: " + check);

    Schema schema = Schema::Foreign;
    rc = read_schema(db.get(), schema);
    if (rc != SQLITE_OK) return problem(db.get(), rc, "cannot read its tables");
    if (schema == Schema::Foreign) return unusable("it holds other tables than saved progress");
    if (sqlite3_db_readonly(db.get(), "main") == 1) return unusable("it cannot be written");
    return std::nullopt;
}

OpenResult open_connection(const std::string& path) {
    OpenResult result;
    const auto failed = [&result](Problem found) {
        result.problem = std::move(found);
        return std::move(result);
    };
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    DatabasePtr db(raw);
    if (rc != SQLITE_OK) return failed(problem(db.get(), rc, "cannot open it"));
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), 2000);

    // WAL with synchronous=NORMAL: a commit is in the OS's hands before the call returns,
    // so a killed process loses nothing it was told is saved; only power loss can lose
    // the last commits, which is what save() guards against.
    std::string journal_mode;
    rc = single_text(db.get(), "PRAGMA journal_mode=WAL", journal_mode);
    if (rc != SQLITE_OK) return failed(problem(db.get(), rc, "cannot switch it to write-ahead logging"));
    if (journal_mode != "wal") return failed(unusable("it cannot use write-ahead logging"));
    rc = sqlite3_exec(db.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(problem(db.get(), rc, "cannot set its sync mode"));
    Schema schema = Schema::Foreign;
    rc = read_schema(db.get(), schema);
    if (rc != SQLITE_OK) return failed(problem(db.get(), rc, "cannot read its tables"));
    if (schema == Schema::Foreign) return failed(unusable("it holds other tables than saved progress"));
    if (schema == Schema::Empty) {
        rc = sqlite3_exec(db.get(), kTableSql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failed(problem(db.get(), rc, "cannot create its table"));
    }

    Connection connection;
    const std::pair<StatementPtr*, const char*> statements[] = {
        {&connection.select_value, "SELECT value FROM progress WHERE key = ?1"},
        {&connection.write_value,
         "INSERT INTO progress(key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&connection.delete_all, "DELETE FROM progress"},
        {&connection.list_all, "SELECT key, value FROM progress ORDER BY key"},
        {&connection.begin, "BEGIN IMMEDIATE"},
        {&connection.commit, "COMMIT"},
        {&connection.rollback, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        rc = prepare(db.get(), sql, *statement);
        if (rc != SQLITE_OK) return failed(problem(db.get(), rc, "cannot prepare its statements"));
    }
    connection.db = std::move(db);
    result.connection = std::move(connection);
    return result;
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::string damaged_name(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".damaged-" + stamp;
    for (int attempt = 1;; ++attempt) {
        const std::string candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        bool taken = exists(candidate);
        for (const char* suffix : kCompanionSuffixes) taken = taken || exists(candidate + suffix);
        if (!taken) return candidate;
    }
}

// Renames the file and its companions to a fresh "<name>.damaged-<time>" next to it.
// Returns the new name, or an empty string with `error` set.
std::string move_aside(const std::string& path, std::string& error) {
    const std::string target = damaged_name(path);
    std::error_code ec;
    if (exists(path)) {
        fs::rename(path, target, ec);
        if (ec) {
            error = "cannot move it aside: " + ec.message();
            return {};
        }
    }
    for (const char* suffix : kCompanionSuffixes) {
        if (!exists(path + suffix)) continue;
        fs::rename(path + suffix, target + suffix, ec);
        if (ec) {
            error = "cannot move its " + std::string(suffix + 1) + " file aside: " + ec.message();
            return {};
        }
    }
    return target;
}

// Writes that did not reach the file (disk full, I/O error). Reads see them, so the
// session stays consistent, and every later write or save() tries to store them again.
struct UnsavedChanges {
    bool cleared = false;
    std::map<std::string, Value> values;
    bool any() const { return cleared || !values.empty(); }
};

class SqliteStore final : public KeyValueStore {
public:
    SqliteStore(std::string path, Connection connection) : path_(std::move(path)), c_(std::move(connection)) {}

    ~SqliteStore() override {
        if (unsaved_.any() && store_unsaved() != SQLITE_OK) {
            log::error("Progress store " + in_quotes(path_) +
                       ": the changes that could not be saved during this session are lost");
        }
    }

    std::int32_t get_int(const std::string& key, std::int32_t fallback) const override {
        const auto value = lookup(key);
        const auto* number = value ? std::get_if<std::int32_t>(&*value) : nullptr;
        return number ? *number : fallback;
    }

    std::string get_string(const std::string& key, const std::string& fallback) const override {
        auto value = lookup(key);
        auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
        return text ? std::move(*text) : fallback;
    }

    void set_int(const std::string& key, std::int32_t value) override { write(key, value); }
    void set_string(const std::string& key, const std::string& value) override { write(key, value); }
    bool has_key(const std::string& key) const override { return lookup(key).has_value(); }

    void delete_all() override {
        const bool was_failing = unsaved_.any();
        unsaved_.values.clear();
        unsaved_.cleared = true;
        if (const int rc = store_unsaved(); rc != SQLITE_OK) {
            log::error("Progress store " + in_quotes(path_) + ": could not clear the saved progress (" +
                       error_text(c_.db.get(), rc) + "); it reads as empty and the clear is retried with the next write");
        } else if (was_failing) {
            log::info("Progress store " + in_quotes(path_) + " is saving again");
        }
    }

    void save() override {
        if (unsaved_.any()) {
            if (const int rc = store_unsaved(); rc != SQLITE_OK) {
                log::error("Progress store " + in_quotes(path_) + ": " + std::to_string(unsaved_.values.size()) +
                           " changes still cannot be saved (" + error_text(c_.db.get(), rc) + ")");
                return;
            }
            log::info("Progress store " + in_quotes(path_) + " is saving again");
        }
        // Commits so far are in the WAL but not necessarily on the disk. A checkpoint syncs
        // the WAL, copies it into the database file and syncs that too, which makes every
        // earlier write survive power loss without slowing the ordinary writes down.
        const int rc = sqlite3_wal_checkpoint_v2(c_.db.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            log::error("Progress store " + in_quotes(path_) + ": could not write through to the disk (" +
                       error_text(c_.db.get(), rc) + ")");
        }
    }

    std::vector<Entry> entries() const override {
        std::map<std::string, Value> merged;
        if (!unsaved_.cleared) {
            sqlite3_stmt* statement = c_.list_all.get();
            StatementUse use(statement);
            int rc;
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
                const auto* key = static_cast<const char*>(sqlite3_column_blob(statement, 0));
                const int key_size = sqlite3_column_bytes(statement, 0);
                if (auto value = column_value(statement, 1)) {
                    merged.emplace(std::string(key ? key : "", static_cast<std::size_t>(key_size)), std::move(*value));
                }
            }
            if (rc != SQLITE_DONE) {
                log::error("Progress store " + in_quotes(path_) + ": could not list the keys (" +
                           error_text(c_.db.get(), rc) + ")");
            }
        }
        for (const auto& [key, value] : unsaved_.values) merged[key] = value;

        std::vector<Entry> result;
        result.reserve(merged.size());
        for (auto& [key, value] : merged) {
            Entry entry;
            entry.key = key;
            if (auto* number = std::get_if<std::int32_t>(&value)) {
                entry.int_value = *number;
            } else {
                entry.is_int = false;
                entry.string_value = std::move(std::get<std::string>(value));
            }
            result.push_back(std::move(entry));
        }
        return result;
    }

private:
    // A value of any other type, or an integer outside 32 bits, cannot come from this
    // store; if the file holds one anyway it reads as missing.
    static std::optional<Value> column_value(sqlite3_stmt* statement, int column) {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(statement, column);
                if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
                return Value(static_cast<std::int32_t>(number));
            }
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                const int size = sqlite3_column_bytes(statement, column);
                return Value(std::string(text ? text : "", static_cast<std::size_t>(size)));
            }
            default: return std::nullopt;
        }
    }

    std::optional<Value> lookup(const std::string& key) const {
        if (const auto it = unsaved_.values.find(key); it != unsaved_.values.end()) return it->second;
        if (unsaved_.cleared) return std::nullopt;

        sqlite3_stmt* statement = c_.select_value.get();
        StatementUse use(statement);
        int rc = bind_text(statement, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) return column_value(statement, 0);
        if (rc != SQLITE_DONE) {
            log::error("Progress store " + in_quotes(path_) + ": could not read " + in_quotes(key) + " (" +
                       error_text(c_.db.get(), rc) + ")");
        }
        return std::nullopt;
    }

    int write_row(const std::string& key, const Value& value) {
        sqlite3_stmt* statement = c_.write_value.get();
        StatementUse use(statement);
        int rc = bind_text(statement, 1, key);
        if (rc == SQLITE_OK) {
            if (const auto* number = std::get_if<std::int32_t>(&value)) {
                rc = sqlite3_bind_int(statement, 2, *number);
            } else {
                rc = bind_text(statement, 2, std::get<std::string>(value));
            }
        }
        if (rc == SQLITE_OK) rc = sqlite3_step(statement);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    void write(const std::string& key, Value value) {
        // While earlier changes are unsaved (and perhaps a clear), a direct write could be
        // undone when they are stored later, so the new value joins them instead.
        if (unsaved_.any()) {
            unsaved_.values[key] = std::move(value);
            if (const int rc = store_unsaved(); rc != SQLITE_OK) {
                report_unsaved_write(key, rc);
            } else {
                log::info("Progress store " + in_quotes(path_) + " is saving again");
            }
            return;
        }
        if (const int rc = write_row(key, value); rc != SQLITE_OK) {
            unsaved_.values[key] = std::move(value);
            report_unsaved_write(key, rc);
        }
    }

    void report_unsaved_write(const std::string& key, int rc) {
        log::error("Progress store " + in_quotes(path_) + ": could not save " + in_quotes(key) + " (" +
                   error_text(c_.db.get(), rc) + "); it is kept in memory and retried with the next write");
    }

    int step_once(sqlite3_stmt* statement) {
        StatementUse use(statement);
        const int rc = sqlite3_step(statement);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Stores the pending clear and values in one transaction: all of them or none.
    int store_unsaved() {
        int rc = step_once(c_.begin.get());
        if (rc == SQLITE_OK && unsaved_.cleared) rc = step_once(c_.delete_all.get());
        for (auto it = unsaved_.values.begin(); rc == SQLITE_OK && it != unsaved_.values.end(); ++it) {
            rc = write_row(it->first, it->second);
        }
        if (rc == SQLITE_OK) rc = step_once(c_.commit.get());
        if (rc != SQLITE_OK) {
            // Some failures end the transaction by themselves; only roll back one still open.
            if (!sqlite3_get_autocommit(c_.db.get())) step_once(c_.rollback.get());
            return rc;
        }
        unsaved_ = {};
        return SQLITE_OK;
    }

    std::string path_;
    Connection c_;
    UnsavedChanges unsaved_;
};

std::unique_ptr<KeyValueStore> memory_fallback(const std::string& path, const std::string& reason) {
    log::error("Cannot use the progress store " + in_quotes(path) + " (" + reason +
               "); progress will not be saved this session");
    return make_memory_store();
}

}  // namespace

std::unique_ptr<KeyValueStore> open_sqlite_store(const std::string& path) {
    const fs::path file(path);
    if (file.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (ec) return memory_fallback(path, "cannot create its folder: " + ec.message());
    }

    const bool file_exists = exists(path);
    std::optional<Problem> found;
    if (file_exists) {
        found = inspect(path);
    } else {
        bool has_companions = false;
        for (const char* suffix : kCompanionSuffixes) has_companions = has_companions || exists(path + suffix);
        // A WAL or journal whose database is gone would be replayed into the fresh one.
        if (has_companions) found = unusable("its database file is missing but its side files are left");
    }
    if (found) {
        if (found->kind == OpenFailure::Transient) return memory_fallback(path, found->reason);
        std::string error;
        const std::string moved = move_aside(path, error);
        if (moved.empty()) return memory_fallback(path, found->reason + "; " + error);
        log::warning("Progress store " + in_quotes(path) + " could not be used (" + found->reason + "); moved " +
                     (file_exists ? "it" : "the side files") + " to " + in_quotes(moved) +
                     (file_exists ? "" : " plus their suffix") + " and started a fresh store");
    }

    OpenResult opened = open_connection(path);
    if (opened.connection) return std::make_unique<SqliteStore>(path, std::move(*opened.connection));
    return memory_fallback(path, opened.problem.reason);
}

}  // namespace deguchi
