#include "platform/kv_store.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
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
    // The file cannot be read or written here (no permission, no space, an I/O error):
    // nothing says it is damaged, so it is left where it is.
    Unreachable,
    // The file is damaged, not a database, or not ours: it is moved aside.
    Damaged,
};

struct Problem {
    OpenFailure kind = OpenFailure::Damaged;
    std::string reason;
};

Problem problem(sqlite3* db, int rc, const std::string& what) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return {OpenFailure::Transient, "it is in use by another program: " + error_text(db, rc)};
        case SQLITE_NOMEM: return {OpenFailure::Transient, what + ": " + error_text(db, rc)};
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR: return {OpenFailure::Damaged, what + ": " + error_text(db, rc)};
        default: return {OpenFailure::Unreachable, what + ": " + error_text(db, rc)};
    }
}

Problem damaged(const std::string& reason) { return {OpenFailure::Damaged, reason}; }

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

// A value of any other type, or an integer outside 32 bits, cannot come from this store.
std::optional<Value> column_value(sqlite3_stmt* statement, int column) {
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

std::string column_key(sqlite3_stmt* statement, int column) {
    const auto* key = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return std::string(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

std::string kind_of_value(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return "an integer beyond 32 bits";
        case SQLITE_FLOAT: return "a real number";
        case SQLITE_BLOB: return "a blob";
        case SQLITE_NULL: return "nothing";
        default: return "text";
    }
}

using SavedValues = std::map<std::string, Value>;

// Reads every saved value; a key or value of a type this store never writes means the
// file was changed by something else and is not trusted.
std::optional<Problem> read_all(sqlite3* db, SavedValues& values) {
    StatementPtr statement;
    int rc = prepare(db, "SELECT key, value FROM progress ORDER BY key", statement);
    if (rc != SQLITE_OK) return problem(db, rc, "cannot read it");
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::string key = column_key(statement.get(), 0);
        if (sqlite3_column_type(statement.get(), 0) != SQLITE_TEXT) {
            return damaged("it holds a key that is " + kind_of_value(statement.get(), 0) + ", not text");
        }
        auto value = column_value(statement.get(), 1);
        if (!value) {
            return damaged(in_quotes(key) + " holds " + kind_of_value(statement.get(), 1) +
                           ", which this game never saves");
        }
        values.emplace(std::move(key), std::move(*value));
    }
    if (rc != SQLITE_DONE) return problem(db, rc, "cannot read it");
    return std::nullopt;
}

// Percent-encodes what a URI filename would read as syntax.
std::string uri_for(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    return uri;
}

enum class Access { ReadWrite, ReadOnly };

struct Inspection {
    std::optional<Problem> problem;
    SavedValues saved;
    // SQLite could open the file for reading only, although the checks said it was writable.
    bool found_read_only = false;
};

Inspection read_database(sqlite3* db) {
    Inspection result;
    std::string check;
    // The full check, not the quick one: it also finds keys out of order, which would make
    // a listed key unreachable by its name. A save is a few pages, so it costs nothing.
    int rc = single_text(db, "PRAGMA integrity_check", check);
    if (rc != SQLITE_OK) {
        result.problem = problem(db, rc, "cannot read it");
        return result;
    }
    if (check != "ok") {
        result.problem = damaged("integrity check failed: " + check);
        return result;
    }
    Schema schema = Schema::Foreign;
    rc = read_schema(db, schema);
    if (rc != SQLITE_OK) {
        result.problem = problem(db, rc, "cannot read its tables");
    } else if (schema == Schema::Empty) {
        // A store this game made always holds its table, so an empty file is not ours.
        result.problem = damaged("it holds no table at all, so it is not a save of this game");
    } else if (schema == Schema::Foreign) {
        result.problem = damaged("it holds other tables than saved progress");
    } else {
        result.problem = read_all(db, result.saved);
    }
    return result;
}

// Checks a file that is already there and reads what it holds, without changing a byte of
// it or of its side files, so that a damaged one can be kept exactly as it was found.
Inspection inspect(const std::string& path, Access access) {
    Inspection result;
    const auto failed = [&result](Problem found) {
        result.problem = std::move(found);
        return std::move(result);
    };
    const bool writable = access == Access::ReadWrite;
    // Reading a write-ahead-logged file needs its -shm index, which SQLite would make (or
    // cannot make) beside a file that can only be read. Without a WAL the file alone holds
    // everything, and SQLite reads it as an unchangeable file that needs no index.
    std::error_code no_wal;
    const bool wal_has_frames = fs::file_size(path + "-wal", no_wal) > 0 && !no_wal;
    const bool unchangeable = !writable && !wal_has_frames;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(unchangeable ? (uri_for(path) + "?immutable=1").c_str() : path.c_str(), &raw,
                             (writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_URI |
                                 SQLITE_OPEN_NOMUTEX,
                             nullptr);
    // SQLite hands out a connection even when opening fails; it must still be closed.
    DatabasePtr db(raw);
    if (rc != SQLITE_OK) return failed(problem(db.get(), rc, "cannot open it"));
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), 2000);
    if (writable) {
        if (sqlite3_db_readonly(db.get(), "main") == 1) {
            result.found_read_only = true;
            return result;
        }
        // Closing would otherwise fold a left-over WAL into the file, and a shared lock
        // would rebuild the -shm index on disk; exclusive locking keeps that index in memory.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        rc = sqlite3_exec(db.get(), "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failed(problem(db.get(), rc, "cannot lock it"));
    }
    return read_database(db.get());
}

// The WAL is checkpointed into the file every so many pages and then cut back to a fixed
// size, so it stays small and, once grown, needs no more space on a full disk.
constexpr int kCheckpointPages = 32;
constexpr const char* kWalSizeLimitSql = "PRAGMA journal_size_limit=196608";

OpenResult open_connection(const std::string& path) {
    OpenResult result;
    const auto failed = [&result](Problem found) {
        result.problem = std::move(found);
        return std::move(result);
    };
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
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
    if (journal_mode != "wal") return failed({OpenFailure::Unreachable, "it cannot use write-ahead logging"});
    rc = sqlite3_exec(db.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db.get(), kWalSizeLimitSql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(problem(db.get(), rc, "cannot set its sync mode"));
    sqlite3_wal_autocheckpoint(db.get(), kCheckpointPages);
    Schema schema = Schema::Foreign;
    rc = read_schema(db.get(), schema);
    if (rc != SQLITE_OK) return failed(problem(db.get(), rc, "cannot read its tables"));
    if (schema != Schema::Ours) return failed(damaged("it does not hold saved progress"));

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

// Removes what an interrupted creation of a fresh store left; those names are only ever ours.
void remove_with_companions(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
    for (const char* suffix : kCompanionSuffixes) fs::remove(path + suffix, ignored);
}

// A fresh store is made complete under a name of its own and then renamed into place, so
// the store's name never holds a half-made file, whenever the process is stopped.
std::optional<Problem> create_fresh(const std::string& path) {
    const std::string building = path + ".new";
    remove_with_companions(building);
    std::optional<Problem> found;
    {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(building.c_str(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        DatabasePtr db(raw);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db.get(), 1);
            std::string journal_mode;
            rc = single_text(db.get(), "PRAGMA journal_mode=WAL", journal_mode);
        }
        if (rc == SQLITE_OK) rc = sqlite3_exec(db.get(), kTableSql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) found = problem(db.get(), rc, "cannot create it");
        // Closing folds the WAL into the file; only then is the file complete on its own.
        if (!found && (rc = sqlite3_close(db.release())) != SQLITE_OK) found = problem(nullptr, rc, "cannot create it");
    }
    if (!found) {
        std::error_code ec;
        fs::rename(building, path, ec);
        if (ec) found = Problem{OpenFailure::Unreachable, "cannot create it: " + ec.message()};
    }
    if (found) {
        remove_with_companions(building);
        // Whatever made it fail is about the place, not about a file.
        found->kind = found->kind == OpenFailure::Transient ? OpenFailure::Transient : OpenFailure::Unreachable;
    }
    return found;
}

OpenResult connect(const std::string& path) {
    if (!exists(path)) {
        if (auto found = create_fresh(path)) return {std::nullopt, std::move(*found)};
    }
    return open_connection(path);
}

// Why the store cannot be written here, or "" when nothing says so. Root passes the
// permission checks, but not a read-only mount.
std::string write_barrier(const std::string& path) {
    const fs::path file(path);
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    if (exists(path) && access(path.c_str(), W_OK) != 0) return "the file cannot be written: " + std::string(std::strerror(errno));
    if (access(folder.c_str(), W_OK) != 0) return "its folder cannot be written: " + std::string(std::strerror(errno));
    return {};
}

// Writes that did not reach the file (disk full, I/O error). Reads see them, so the
// session stays consistent, and every later write or save() tries to store them again.
struct UnsavedChanges {
    bool cleared = false;
    std::map<std::string, Value> values;
    bool any() const { return cleared || !values.empty(); }
};

// How a store without a connection treats the session's changes.
enum class Offline {
    // The file could not be opened for writing: every write tries again.
    Retrying,
    // The file can only be read: changes live for this session only.
    ReadOnly,
};

class SqliteStore final : public KeyValueStore {
public:
    SqliteStore(std::string path, Connection connection) : path_(std::move(path)), c_(std::move(connection)) {}
    // Shows `saved` (what the file held when it was read) until a connection is made.
    SqliteStore(std::string path, SavedValues saved, Offline offline)
        : path_(std::move(path)), saved_(std::move(saved)), read_only_(offline == Offline::ReadOnly) {}

    ~SqliteStore() override {
        if (!read_only_ && unsaved_.any() && store_unsaved() != SQLITE_OK) {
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
        const bool was_failing = unsaved_.any() || !c_;
        unsaved_.values.clear();
        unsaved_.cleared = true;
        if (read_only_) return;
        if (const int rc = store_unsaved(); rc != SQLITE_OK) {
            log::error("Progress store " + in_quotes(path_) + ": could not clear the saved progress (" + failure_text(rc) +
                       "); it reads as empty and the clear is retried with the next write");
        } else if (was_failing) {
            log::info("Progress store " + in_quotes(path_) + " is saving again");
        }
    }

    void save() override {
        if (read_only_) return;
        if (unsaved_.any() || !c_) {
            if (const int rc = store_unsaved(); rc != SQLITE_OK) {
                log::error("Progress store " + in_quotes(path_) + ": " + std::to_string(unsaved_.values.size()) +
                           " changes still cannot be saved (" + failure_text(rc) + ")");
                return;
            }
            log::info("Progress store " + in_quotes(path_) + " is saving again");
        }
        // Commits so far are in the WAL but not necessarily on the disk. A checkpoint syncs
        // the WAL, copies it into the database file and syncs that too, which makes every
        // earlier write survive power loss without slowing the ordinary writes down.
        const int rc = sqlite3_wal_checkpoint_v2(c_->db.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            log::error("Progress store " + in_quotes(path_) + ": could not write through to the disk (" +
                       failure_text(rc) + ")");
        }
    }

    std::vector<Entry> entries() const override {
        std::map<std::string, Value> merged;
        if (!unsaved_.cleared && !c_) merged = saved_;
        if (!unsaved_.cleared && c_) {
            sqlite3_stmt* statement = c_->list_all.get();
            StatementUse use(statement);
            int rc;
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
                if (auto value = column_value(statement, 1)) merged.emplace(column_key(statement, 0), std::move(*value));
            }
            if (rc != SQLITE_DONE) {
                log::error("Progress store " + in_quotes(path_) + ": could not list the keys (" + failure_text(rc) + ")");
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
    std::optional<Value> lookup(const std::string& key) const {
        if (const auto it = unsaved_.values.find(key); it != unsaved_.values.end()) return it->second;
        if (unsaved_.cleared) return std::nullopt;
        if (!c_) {
            const auto it = saved_.find(key);
            return it == saved_.end() ? std::nullopt : std::optional<Value>(it->second);
        }

        sqlite3_stmt* statement = c_->select_value.get();
        StatementUse use(statement);
        int rc = bind_text(statement, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) return column_value(statement, 0);
        if (rc != SQLITE_DONE) {
            log::error("Progress store " + in_quotes(path_) + ": could not read " + in_quotes(key) + " (" +
                       failure_text(rc) + ")");
        }
        return std::nullopt;
    }

    int write_row(const std::string& key, const Value& value) {
        sqlite3_stmt* statement = c_->write_value.get();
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
        if (read_only_) {
            unsaved_.values[key] = std::move(value);
            return;
        }
        // While earlier changes are unsaved (and perhaps a clear), a direct write could be
        // undone when they are stored later, so the new value joins them instead.
        if (unsaved_.any() || !c_) {
            unsaved_.values[key] = std::move(value);
            if (const int rc = store_unsaved(); rc != SQLITE_OK) {
                report_unsaved_write(key, rc);
            } else {
                log::info("Progress store " + in_quotes(path_) + " is saving again");
            }
            return;
        }
        if (const int rc = with_room([&] { return write_row(key, value); }); rc != SQLITE_OK) {
            unsaved_.values[key] = std::move(value);
            report_unsaved_write(key, rc);
        }
    }

    void report_unsaved_write(const std::string& key, int rc) {
        log::error("Progress store " + in_quotes(path_) + ": could not save " + in_quotes(key) + " (" + failure_text(rc) +
                   "); it is kept in memory and retried with the next write");
    }

    std::string failure_text(int rc) const { return c_ ? error_text(c_->db.get(), rc) : connect_error_; }

    int step_once(sqlite3_stmt* statement) {
        StatementUse use(statement);
        const int rc = sqlite3_step(statement);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Opens the file for writing if that has not worked yet.
    bool connected() {
        if (c_) return true;
        OpenResult opened = connect(path_);
        if (!opened.connection) {
            connect_error_ = opened.problem.reason;
            return false;
        }
        c_ = std::move(opened.connection);
        saved_.clear();  // the file itself answers from now on
        return true;
    }

    // Stores the pending clear and values in one transaction: all of them or none.
    int store_unsaved() {
        if (!connected()) return SQLITE_CANTOPEN;
        return with_room([this] { return store_unsaved_once(); });
    }

    // A write that found no room for the WAL to grow gets a second try after the WAL has
    // been copied into the file and restarted from its beginning, where it has room already.
    template <class Attempt>
    int with_room(const Attempt& attempt) {
        int rc = attempt();
        const int primary = rc & 0xff;
        if ((primary == SQLITE_FULL || primary == SQLITE_IOERR) &&
            sqlite3_wal_checkpoint_v2(c_->db.get(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr) == SQLITE_OK) {
            rc = attempt();
        }
        return rc;
    }

    int store_unsaved_once() {
        int rc = step_once(c_->begin.get());
        if (rc == SQLITE_OK && unsaved_.cleared) rc = step_once(c_->delete_all.get());
        for (auto it = unsaved_.values.begin(); rc == SQLITE_OK && it != unsaved_.values.end(); ++it) {
            rc = write_row(it->first, it->second);
        }
        if (rc == SQLITE_OK) rc = step_once(c_->commit.get());
        if (rc != SQLITE_OK) {
            // Some failures end the transaction by themselves; only roll back one still open.
            if (!sqlite3_get_autocommit(c_->db.get())) step_once(c_->rollback.get());
            return rc;
        }
        unsaved_ = {};
        return SQLITE_OK;
    }

    std::string path_;
    std::optional<Connection> c_;
    SavedValues saved_;
    bool read_only_ = false;
    std::string connect_error_;
    UnsavedChanges unsaved_;
};

std::unique_ptr<KeyValueStore> memory_fallback(const std::string& path, const std::string& reason) {
    log::error("Cannot use the progress store " + in_quotes(path) + " (" + reason +
               "); progress will not be saved this session");
    return make_memory_store();
}

// Opens the store for writing; where that fails for now, the saved progress is shown and
// the session's changes wait in memory until the file can be written.
std::unique_ptr<KeyValueStore> connect_or_wait(const std::string& path, SavedValues saved) {
    OpenResult opened = connect(path);
    if (opened.connection) return std::make_unique<SqliteStore>(path, std::move(*opened.connection));
    if (opened.problem.kind == OpenFailure::Transient) return memory_fallback(path, opened.problem.reason);
    log::error("Progress store " + in_quotes(path) + " cannot be written now (" + opened.problem.reason +
               "); the saved progress is shown and this session's changes are kept in memory until it can be written");
    return std::make_unique<SqliteStore>(path, std::move(saved), Offline::Retrying);
}

}  // namespace

std::unique_ptr<KeyValueStore> open_sqlite_store(const std::string& path) {
    const fs::path file(path);
    if (file.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (ec) return memory_fallback(path, "cannot create its folder: " + ec.message());
    }

    std::string barrier = write_barrier(path);
    const bool file_exists = exists(path);
    Inspection inspected;
    if (file_exists) {
        inspected = inspect(path, barrier.empty() ? Access::ReadWrite : Access::ReadOnly);
        if (inspected.found_read_only) {
            barrier = "SQLite can open it for reading only";
            inspected = inspect(path, Access::ReadOnly);
        }
    } else {
        bool has_companions = false;
        for (const char* suffix : kCompanionSuffixes) has_companions = has_companions || exists(path + suffix);
        // A WAL or journal whose database is gone would be replayed into the fresh one.
        if (has_companions) inspected.problem = damaged("its database file is missing but its side files are left");
    }
    if (const auto& found = inspected.problem) {
        if (found->kind != OpenFailure::Damaged) return memory_fallback(path, found->reason);
        std::string error;
        const std::string moved = move_aside(path, error);
        if (moved.empty()) return memory_fallback(path, found->reason + "; " + error);
        log::warning("Progress store " + in_quotes(path) + " could not be used (" + found->reason + "); moved " +
                     (file_exists ? "it" : "the side files") + " to " + in_quotes(moved) +
                     (file_exists ? "" : " plus their suffix") + " and started a fresh store");
        inspected.saved.clear();
        barrier = write_barrier(path);
    } else if (file_exists && !barrier.empty()) {
        log::error("Progress store " + in_quotes(path) + " can only be read (" + barrier +
                   "): the saved progress is shown, but progress cannot be saved this session");
        return std::make_unique<SqliteStore>(path, std::move(inspected.saved), Offline::ReadOnly);
    }
    if (!barrier.empty()) return memory_fallback(path, "cannot create it: " + barrier);
    return connect_or_wait(path, std::move(inspected.saved));
}

}  // namespace deguchi
