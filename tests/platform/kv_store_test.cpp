/*
 * Checks the key-value store that keeps progress: a contract that the memory and SQLite stores
 * share, then what the SQLite store does about kills, damaged files, read-only places and full
 * disks. Tests usually write through one store, close it and open the same path again, so that the
 * values compared come from disk. The recorded log lines matter as much as the values, since their
 * level and number tell how a problem was reported. Cases needing a kill, a private mount or a
 * file-size limit run in a forked child, most of which send their findings back through a pipe as
 * text.
 */
#include "platform/kv_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/log.h"

namespace deguchi {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<std::int32_t, std::string>;
using Snapshot = std::vector<std::pair<std::string, Value>>;

// Owns a folder of its own for one test and removes it with everything inside. Copying is
// forbidden because two owners would delete the same folder. A store opened inside should be
// declared after it, so that the store closes first.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "deguchi-kv-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and the path is taken
        // from that buffer only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        // The overloads taking an error code are used throughout, because an exception leaving a
        // destructor would end the whole test run.
        std::error_code ignored;
        // A test may have made a folder read-only; removal needs it writable again.
        for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
            // The iterator hands out a folder before it descends into it, so the added rights are
            // in place by the time its contents are listed.
            if (entry.is_directory(ignored)) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    // Every name in the folder that starts with `prefix`, sorted.
    std::vector<std::string> names_starting_with(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path path_;
};

// Records lines with their level; the warning/error distinction is part of the contract.
class LogRecorder {
public:
    // The listener holds `this`, so a recorder must stay where it was built, hence the deleted
    // copies. lines_ is declared before id_ and so exists before a line can arrive.
    LogRecorder()
        : id_(log::add_listener([this](log::Level level, std::string_view line) {
              // The line comes as a view, so it is copied into a string that stays valid after the
              // call.
              lines_.emplace_back(level, std::string(line));
          })) {}
    // Unregisters before the members are destroyed, so no later line is appended to a dead vector.
    ~LogRecorder() { log::remove_listener(id_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<std::pair<log::Level, std::string>>& lines() const { return lines_; }
    std::vector<std::string> at(log::Level level) const {
        std::vector<std::string> result;
        for (const auto& [line_level, line] : lines_) {
            if (line_level == level) result.push_back(line);
        }
        return result;
    }

private:
    std::vector<std::pair<log::Level, std::string>> lines_;
    int id_;
};

// A missing or unreadable file gives an empty string, not an error. Where that would hide a
// mistake, the test has to check for emptiness itself.
std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content and reports no failure. The file is closed on return, so the bytes
// have been handed to the system when the caller goes on.
void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The same seed gives the same bytes in each run, so a failure can be repeated. Different seeds
// let tests tell one garbage file from another.
std::string random_bytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    // The distribution is over int because the standard does not allow character types here; each
    // number from 0 to 255 is then narrowed to a byte.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(generator));
    return bytes;
}

// Keeps the store's own order, so comparing two snapshots checks the order too. The variant keeps
// the type as well: the number 12 and the text "12" compare as different.
Snapshot snapshot(const KeyValueStore& store) {
    Snapshot result;
    for (const auto& entry : store.entries()) {
        result.emplace_back(entry.key, entry.is_int ? Value(entry.int_value) : Value(entry.string_value));
    }
    return result;
}

// The alternative held by the variant picks the setter, so a round trip through put and snapshot
// keeps the type.
void put(KeyValueStore& store, const std::string& key, const Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        store.set_int(key, *number);
    } else {
        store.set_string(key, std::get<std::string>(value));
    }
}

// Values chosen to break a store that converts types, truncates at NUL bytes, builds SQL
// from text or mangles multi-byte characters.
const Snapshot& unusual_samples() {
    // Where a text holds a NUL its length is given explicitly, as a plain literal would end there:
    // "nul\0inside" counts 3 + 1 + 6 = 10 bytes. Cut short, it would become the key "nul", which
    // is listed separately so that such a clash shows. The keys are all different, which the
    // sorted comparisons rely on.
    static const Snapshot samples = {
        {"Save_Stage1_EventClearFlg_Desk_2Lock", 1},
        {"Save_Stage2_Goggle_Level", 3},
        {"int max", INT32_MAX},
        {"int min", INT32_MIN},
        {"zero", 0},
        {"Save_Stage1_arrayItem_0", std::string("Item_Driver")},
        {"empty string", std::string()},
        {"digits as text", std::string("12")},
        {"押し入れの鍵", std::string("トイレのドア")},
        {"it's \"quoted\"", std::string("o'clock \"now\"")},
        {"'); DELETE FROM progress; --", 5},
        {"", std::string("under the empty key")},
        {std::string("nul\0inside", 10), 9},
        {"nul", 10},
        {"tab\tand\nnewline", std::string("a\nb\0c", 5)},
        {"long", std::string(100000, 'x')},
    };
    return samples;
}

// One implementation under the shared contract. `open` receives the test's folder, which the
// memory store has no use for.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const TempFolder&)> open;
};

// googletest finds this by argument lookup and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class StoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    // Declared before store_, so the folder exists when the store opens in it and is removed only
    // after the store has closed.
    TempFolder folder_;
    std::unique_ptr<KeyValueStore> store_ = GetParam().open(folder_);
};

TEST_P(StoreContract, EveryValueReadsBackAsWrittenAndOnlyAsItsOwnType) {
    // Everything is written before anything is read, so a key that overwrites another one, through
    // truncation or conversion, is caught in the loop below.
    for (const auto& [key, value] : unusual_samples()) put(*store_, key, value);

    for (const auto& [key, value] : unusual_samples()) {
        SCOPED_TRACE("key: " + key);
        EXPECT_TRUE(store_->has_key(key));
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            // -99 is not among the samples, so getting it back can only mean the default. Asking
            // for the other type must give the default and not convert, even for the text "12".
            EXPECT_EQ(store_->get_int(key, -99), *number);
            EXPECT_EQ(store_->get_string(key, "fallback"), "fallback");
        } else {
            EXPECT_EQ(store_->get_string(key, "fallback"), std::get<std::string>(value));
            EXPECT_EQ(store_->get_int(key, -99), -99);
        }
    }
    Snapshot expected = unusual_samples();
    // std::string compares bytes as unsigned values, the same order entries() has to give. As no
    // key occurs twice, the values never decide the order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(snapshot(*store_), expected);
}

TEST_P(StoreContract, MissingKeyReadsAsTheDefault) {
    // With one key present the store is not empty, so the reads below test a missing key and not
    // merely an empty store.
    store_->set_int("present", 1);
    EXPECT_FALSE(store_->has_key("Save_Opening_ClearFlg"));
    EXPECT_EQ(store_->get_int("Save_Opening_ClearFlg"), 0);
    EXPECT_EQ(store_->get_int("Save_Opening_ClearFlg", 7), 7);
    EXPECT_EQ(store_->get_string("Save_Stage1_arrayItem_3"), "");
    EXPECT_EQ(store_->get_string("Save_Stage1_arrayItem_3", "none"), "none");
}

TEST_P(StoreContract, OverwriteReplacesValueAndType) {
    store_->set_int("Save_Stage2_Use_Driver_Counter", 1);
    store_->set_int("Save_Stage2_Use_Driver_Counter", 2);
    EXPECT_EQ(store_->get_int("Save_Stage2_Use_Driver_Counter"), 2);

    store_->set_string("Save_Stage2_Use_Driver_Counter", "two");
    EXPECT_EQ(store_->get_string("Save_Stage2_Use_Driver_Counter"), "two");
    EXPECT_EQ(store_->get_int("Save_Stage2_Use_Driver_Counter", -1), -1);
    // The snapshot must hold a single entry: an implementation that kept numbers and texts apart
    // could leave the old number beside the new text.
    EXPECT_EQ(snapshot(*store_), (Snapshot{{"Save_Stage2_Use_Driver_Counter", std::string("two")}}));
}

TEST_P(StoreContract, DeleteAllEmptiesTheStoreWhichStaysUsable) {
    for (const auto& [key, value] : unusual_samples()) put(*store_, key, value);
    store_->delete_all();

    EXPECT_TRUE(store_->entries().empty());
    EXPECT_FALSE(store_->has_key("Save_Stage1_EventClearFlg_Desk_2Lock"));
    EXPECT_EQ(store_->get_int("Save_Stage1_EventClearFlg_Desk_2Lock"), 0);

    store_->set_int("Save_Opening_ClearFlg", 1);
    EXPECT_EQ(snapshot(*store_), (Snapshot{{"Save_Opening_ClearFlg", 1}}));
}

TEST_P(StoreContract, EntriesComeInBytewiseKeyOrder) {
    // Inserted out of order on purpose. Bytewise, "_10" comes before "_2" because '1' is less than
    // '2', capitals precede small letters, and あ comes last since its first UTF-8 byte lies above
    // ASCII. A comparison with signed chars would put it first.
    for (const char* key : {"b", "あ", "Save_Stage1_arrayItem_2", "B", "Save_Stage1_arrayItem_10", "", "a"}) {
        store_->set_int(key, 1);
    }
    std::vector<std::string> keys;
    for (const auto& entry : store_->entries()) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"", "B", "Save_Stage1_arrayItem_10", "Save_Stage1_arrayItem_2", "a",
                                              "b", "あ"}));
}

// Runs each contract test once per store, with the store's name in the test name. The lambdas only
// open a store when the fixture calls them, so each test gets a new one in its own folder.
INSTANTIATE_TEST_SUITE_P(
    BothStores, StoreContract,
    ::testing::Values(StoreKind{"Memory", [](const TempFolder&) { return make_memory_store(); }},
                      StoreKind{"Sqlite", [](const TempFolder& folder) { return open_sqlite_store(folder.file("progress.db")); }}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(SqliteStore, ReopenedStoreHoldsEverythingAndLogsNothing) {
    TempFolder folder;
    const std::string path = folder.file("save/nested/progress.db");  // folders that do not exist yet
    {
        auto store = open_sqlite_store(path);
        for (const auto& [key, value] : unusual_samples()) put(*store, key, value);
        store->set_int("int max", 4);  // the last write of a key is the one that counts
    }
    // Recording starts after the first store has closed, so only the reopening has to be silent.
    LogRecorder log;
    auto reopened = open_sqlite_store(path);

    Snapshot expected = unusual_samples();
    for (auto& [key, value] : expected) {
        // Follows the later write above: the sample INT32_MAX was overwritten by 4, and the
        // reopened store must show just the 4.
        if (key == "int max") value = 4;
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(snapshot(*reopened), expected);
    EXPECT_TRUE(log.lines().empty());
}

TEST(SqliteStore, ClearSurvivesReopening) {
    TempFolder folder;
    const std::string path = folder.file("progress.db");
    {
        auto store = open_sqlite_store(path);
        for (const auto& [key, value] : unusual_samples()) put(*store, key, value);
        store->delete_all();
        // Written after the clear, so the reopened store must show both that the old entries
        // stayed away and that later writes were kept.
        store->set_int("Save_Tracking1stConnect", 1);
    }
    EXPECT_EQ(snapshot(*open_sqlite_store(path)), (Snapshot{{"Save_Tracking1stConnect", 1}}));
}

TEST(SqliteStore, SaveWritesEverythingIntoTheDatabaseFileItself) {
    // Until save(), recent writes may live only in the WAL beside the file; after it, the
    // database file alone must hold them, so a copy without its WAL shows every write.
    TempFolder folder;
    const std::string path = folder.file("progress.db");
    auto store = open_sqlite_store(path);
    store->set_int("Save_Stage1_TankRoom_EventClearFlg_PowerPanel", 1);
    store->set_string("Save_Stage1_arrayItem_0", "Item_Key");
    store->save();

    // The store is still open here, so its closing cannot have moved the writes into the file. The
    // copy has another name, and SQLite therefore finds no WAL beside it.
    write_bytes(folder.file("copy.db"), read_bytes(path));
    EXPECT_EQ(snapshot(*open_sqlite_store(folder.file("copy.db"))),
              (Snapshot{{"Save_Stage1_TankRoom_EventClearFlg_PowerPanel", 1},
                        {"Save_Stage1_arrayItem_0", std::string("Item_Key")}}));
}

TEST(SqliteStore, StoreInUseByAnotherConnectionIsLeftAlone) {
    TempFolder folder;
    const std::string path = folder.file("progress.db");
    auto first = open_sqlite_store(path);
    first->set_int("Save_Stage1_ClearFlg", 1);

    LogRecorder log;
    auto second = open_sqlite_store(path);
    second->set_int("Save_Stage2_ClearFlg", 1);
    // One line in all: the failed opening is an error, and the write that follows must not add a
    // second one.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].first, log::Level::Error);
    EXPECT_TRUE(folder.names_starting_with("progress.db.damaged").empty());

    // The first connection must go on working as if the second had never come.
    first->set_int("Save_Stage3_ClearFlg", 1);
    first.reset();
    // The second store is still alive at this point and must not stand in the way. Its Stage2
    // write is absent because it never reached the file.
    EXPECT_EQ(snapshot(*open_sqlite_store(path)), (Snapshot{{"Save_Stage1_ClearFlg", 1}, {"Save_Stage3_ClearFlg", 1}}));
}

// Runs `body` in a child process; what the child writes to the pipe comes back as text.
struct Child {
    // Whoever starts a child must reap this process and close the descriptor. finish_child does
    // both; the kill test does it by hand.
    pid_t pid = -1;
    int from_child = -1;
};

Child start_child(const std::function<void(int to_parent)>& body) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Only the parent reads, so the child drops its copy of the read end. Its log output is
        // silenced as well, because the errors it provokes are expected.
        close(fds[0]);
        log::set_stderr_enabled(false);
        body(fds[1]);
        // _exit skips the destructors and exit handlers copied from the parent. A normal return
        // would run the rest of the tests a second time and let the child delete the parent's
        // TempFolder. Objects local to body have been destroyed already.
        _exit(0);
    }
    // While the parent held a write end itself, its reads would never see the end of the stream
    // and would wait forever.
    close(fds[1]);
    return {pid, fds[0]};
}

// One read may return fewer bytes than asked for, so it repeats until the value is complete. At
// the end of the stream or on an error it returns false, and the buffer may then be partly filled.
bool read_exact(int fd, void* buffer, std::size_t size) {
    auto* bytes = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = read(fd, bytes, size);
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// Reads all the child wrote and waits for it; true when it exited normally with 0.
bool finish_child(const Child& child, std::string& written) {
    char buffer[4096];
    // Read to the end before waiting: a child with more to say than the pipe holds would block in
    // write and never exit.
    for (ssize_t got; (got = read(child.from_child, buffer, sizeof buffer)) > 0;) written.append(buffer, got);
    close(child.from_child);
    int status = 0;
    waitpid(child.pid, &status, 0);
    // Death by a signal counts as failure too, so a crash in the child is not mistaken for an
    // empty report.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string durability_key(std::int32_t i) { return "Save_Stage1_arrayItem_" + std::to_string(i); }

TEST(SqliteStore, KilledWriterLosesNoAcknowledgedWrite) {
    // Kill points differ so the kill lands at different moments of a write.
    for (const int acknowledged_before_kill : {1, 150, 1500}) {
        SCOPED_TRACE("killed after " + std::to_string(acknowledged_before_kill) + " writes");
        TempFolder folder;
        const std::string path = folder.file("progress.db");

        // The index is sent only after the setter has returned, so each number in the pipe stands
        // for a write the store has accepted. Even indices store numbers and odd ones texts, which
        // covers both kinds.
        const Child child = start_child([&](int to_parent) {
            auto store = open_sqlite_store(path);
            // Has no end of its own: the loop stops when the parent kills the process, or with
            // exit code 1 if the pipe fails.
            for (std::int32_t i = 0;; ++i) {
                if (i % 2 == 0) {
                    store->set_int(durability_key(i), i);
                } else {
                    store->set_string(durability_key(i), "item " + std::to_string(i));
                }
                if (write(to_parent, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(1);
            }
        });
        // Starting at -1 makes last_acknowledged + 1 the number of confirmed writes: for 150, the
        // loop below stops once index 149 has arrived.
        std::int32_t last_acknowledged = -1;
        std::int32_t ack = 0;
        while (last_acknowledged + 1 < acknowledged_before_kill && read_exact(child.from_child, &ack, sizeof ack)) {
            last_acknowledged = ack;
        }
        kill(child.pid, SIGKILL);
        int status = 0;
        // The child must be dead before the pipe is drained. Its write end is closed then, so the
        // loop below comes to an end.
        waitpid(child.pid, &status, 0);
        // Acknowledgements already in the pipe were sent after their write returned.
        while (read_exact(child.from_child, &ack, sizeof ack)) last_acknowledged = ack;
        close(child.from_child);
        // Makes sure the kill ended the child. A child that had left by itself with code 1 would
        // prove nothing about interrupted writes.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ASSERT_GE(last_acknowledged + 1, acknowledged_before_kill);

        LogRecorder log;
        auto store = open_sqlite_store(path);
        // Recovering after a kill is routine for the store and must not be reported as damage.
        EXPECT_TRUE(log.lines().empty());
        int missing = 0;
        // Only confirmed writes are checked. The kill may have caught one more after them, and
        // that one may be there or not.
        for (std::int32_t i = 0; i <= last_acknowledged; ++i) {
            // The default is -1 because no index is negative: with the usual default of 0, a lost
            // entry 0 would look kept.
            const bool kept = i % 2 == 0 ? store->get_int(durability_key(i), -1) == i
                                         : store->get_string(durability_key(i)) == "item " + std::to_string(i);
            if (!kept) ++missing;
        }
        EXPECT_EQ(missing, 0) << "of " << last_acknowledged + 1 << " acknowledged writes";
    }
}

// A store file as an older session left it, with some content, closed cleanly.
void make_real_store(const std::string& path) {
    // 400 texts of 200 bytes are about 80 kB, enough to spread over many database pages, so that
    // cutting or altering the file hits real content.
    auto store = open_sqlite_store(path);
    for (int i = 0; i < 400; ++i) store->set_string("Save_Stage3_arrayItem_" + std::to_string(i), std::string(200, 'k'));
}

// Goes to SQLite directly, past the store's own checks, to produce content the store would not
// write. It creates the file or changes an existing one. Results are ignored, so a mistake in the
// SQL goes unnoticed here.
void make_database(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A store of this game holding one extra value written by something else.
void add_row(const std::string& path, const std::string& value_sql) {
    // The 400 rows use Stage3 keys, so the added Stage1 key cannot collide with them. value_sql
    // goes into the statement as it stands and can therefore be any SQL literal, including a blob
    // such as x'0102'.
    make_real_store(path);
    make_database(path, ("INSERT INTO progress VALUES ('Save_Stage1_ClearFlg', " + value_sql + ")").c_str());
}

// One way to spoil a store. `damage` produces the file at the given path from nothing, and
// `companions` lists the suffixes whose files must move along with it.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> damage;
    std::vector<std::string> companions;  // side files the case leaves next to the store
};

const std::vector<DamageCase>& damage_cases() {
    static const std::vector<DamageCase> cases = {
        {"random bytes", [](const std::string& path) { write_bytes(path, random_bytes(8192, 1)); }, {}},
        {"random bytes with side files",
         [](const std::string& path) {
             // All three files get different seeds, so a side file put under the wrong name would
             // not match in the comparison.
             write_bytes(path, random_bytes(4096, 2));
             write_bytes(path + "-wal", random_bytes(5000, 3));
             write_bytes(path + "-shm", random_bytes(32768, 4));
         },
         {"-wal", "-shm"}},
        {"truncated database",
         [](const std::string& path) {
             make_real_store(path);
             // The first half stays intact, header included, so the file still begins like a
             // database although the pages after the cut are gone.
             fs::resize_file(path, fs::file_size(path) / 2);
         },
         {}},
        {"another program's database",
         [](const std::string& path) { make_database(path, "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT)"); },
         {}},
        {"a progress table of another shape",
         [](const std::string& path) { make_database(path, "CREATE TABLE progress(key TEXT, value INTEGER)"); },
         {}},
        // SQLite would take these for a new database; the game never leaves one, so such a
        // file came from elsewhere and may matter to someone.
        {"zero length", [](const std::string& path) { write_bytes(path, ""); }, {}},
        {"one byte", [](const std::string& path) { write_bytes(path, "S"); }, {}},
        {"a database without tables", [](const std::string& path) { make_database(path, "PRAGMA user_version=3"); }, {}},
        // Values this game never writes: reading them as missing would quietly drop progress.
        {"an integer beyond 32 bits", [](const std::string& path) { add_row(path, "4294967296"); }, {}},
        {"a real number", [](const std::string& path) { add_row(path, "1.5"); }, {}},
        {"a blob", [](const std::string& path) { add_row(path, "x'0102'"); }, {}},
        {"keys out of order",  // the file reads, but a lookup by name misses the key
         [](const std::string& path) {
             make_real_store(path);
             std::string bytes = read_bytes(path);
             // The replacement has the same length, so nothing in the file shifts. The altered key
             // stays between its old neighbours 104 and 106, although "9zz" belongs after all the
             // others, and a search that relies on the order goes astray.
             const std::string key = "Save_Stage3_arrayItem_105";
             // Replaces every occurrence, so all copies of the key in the file agree and only the
             // order is wrong. Searching on from the same position is enough, because the new text
             // no longer matches.
             for (auto at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at)) {
                 bytes.replace(at, key.size(), "Save_Stage3_arrayItem_9zz");
             }
             write_bytes(path, bytes);
         },
         {}},
        {"a key that is not text",
         [](const std::string& path) {
             make_real_store(path);
             // Here the value is an ordinary number and only the key is a blob, so a check that
             // looked at the values alone would let it pass.
             make_database(path, "INSERT INTO progress VALUES (x'41', 1)");
         },
         {}},
    };
    return cases;
}

// "progress.db.damaged-YYYYMMDD-HHMMSS" with nothing after it: the main file's copy,
// not a side file and not a second copy from the same second.
bool is_first_aside_name(const std::string& name) {
    const std::string prefix = "progress.db.damaged-";
    // A 'd' stands for any digit, and other characters stand for themselves. The length is
    // compared first, so a name with "-wal" or a counter after the time is refused before the
    // loop.
    const std::string shape = "dddddddd-dddddd";
    if (name.size() != prefix.size() + shape.size() || name.rfind(prefix, 0) != 0) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = name[prefix.size() + i];
        // isdigit is undefined for negative values, which a plain char above 127 may have, hence
        // the cast.
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i]) return false;
    }
    return true;
}

TEST(SqliteStore, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    for (const auto& damage_case : damage_cases()) {
        SCOPED_TRACE(damage_case.name);
        TempFolder folder;
        const std::string path = folder.file("progress.db");
        damage_case.damage(path);
        // Read before the store opens, because opening moves the files away and puts a new one at
        // this path.
        const std::string original = read_bytes(path);
        std::vector<std::string> original_companions;
        for (const auto& suffix : damage_case.companions) original_companions.push_back(read_bytes(path + suffix));

        // Recording starts after the damage is done, since several cases open a real store to
        // build their file and only the opening below is under test.
        LogRecorder log;
        auto store = open_sqlite_store(path);
        ASSERT_NE(store, nullptr);

        std::vector<std::string> aside;
        for (const auto& name : folder.names_starting_with("progress.db.damaged-")) {
            if (is_first_aside_name(name)) aside.push_back(name);
        }
        // Exactly one main copy: the side files were filtered out above, and a second one would
        // mean the file had been moved twice.
        ASSERT_EQ(aside.size(), 1u);
        const std::string moved = folder.file(aside[0]);
        // Compared as booleans: a failure would otherwise print kilobytes of binary.
        EXPECT_TRUE(read_bytes(moved) == original);
        for (std::size_t i = 0; i < damage_case.companions.size(); ++i) {
            // A side file must keep its suffix behind the new name, so that SQLite would still
            // find it beside the moved database.
            EXPECT_TRUE(read_bytes(moved + damage_case.companions[i]) == original_companions[i])
                << damage_case.companions[i];
        }

        // The single warning has to name both the old path and the new one, so that someone
        // reading the log can find the file again.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].first, log::Level::Warning);
        EXPECT_NE(log.lines()[0].second.find(path), std::string::npos) << log.lines()[0].second;
        EXPECT_NE(log.lines()[0].second.find(moved), std::string::npos) << log.lines()[0].second;

        EXPECT_TRUE(store->entries().empty());
        store->set_int("Save_Opening_ClearFlg", 1);
        // Closes the fresh store before the path is opened again. The unchanged line count then
        // shows that the file it left is accepted as sound.
        store.reset();
        EXPECT_EQ(open_sqlite_store(path)->get_int("Save_Opening_ClearFlg"), 1);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(SqliteStore, WhatAnInterruptedCreationLeftIsRemovedWithoutComplaint) {
    TempFolder folder;
    const std::string path = folder.file("progress.db");
    // An empty unfinished database and a journal of garbage. Neither holds progress, so unlike a
    // damaged store they are not kept.
    write_bytes(path + ".new", "");
    write_bytes(path + ".new-journal", random_bytes(512, 5));
    LogRecorder log;
    // The temporary store closes at the end of the statement, so its own side files should be gone
    // when the folder is listed below.
    open_sqlite_store(path)->set_int("Save_Opening_ClearFlg", 1);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(folder.names_starting_with("progress.db"), (std::vector<std::string>{"progress.db"}));
    EXPECT_EQ(open_sqlite_store(path)->get_int("Save_Opening_ClearFlg"), 1);
}

// Local time, formatted as the store formats it in the names of moved files. If the two differed,
// the copies prepared below would not occupy the names the store tries.
std::string stamp_at(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

TEST(SqliteStore, MovingAsideNeverOverwritesAnEarlierCopy) {
    TempFolder folder;
    const std::string path = folder.file("progress.db");
    // Earlier copies under the names this second and the next would get, so the move
    // has to find another name whenever it happens.
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> expected_contents;
    for (const std::time_t when : {now, now + 1}) {
        expected_contents.push_back("earlier copy " + stamp_at(when));
        write_bytes(path + ".damaged-" + stamp_at(when), expected_contents.back());
    }
    // Two damaged files in quick succession: the second usually falls in the same second as the
    // first and so also meets the name the first was given.
    for (unsigned seed : {10u, 11u}) {
        expected_contents.push_back(random_bytes(4096, seed));
        write_bytes(path, expected_contents.back());
        // The returned store is dropped at once. The fresh file it leaves is overwritten in the
        // next round, which makes the path damaged again.
        open_sqlite_store(path);
    }

    std::vector<std::string> kept;
    for (const auto& name : folder.names_starting_with("progress.db.damaged-")) kept.push_back(read_bytes(folder.file(name)));
    // Which copy got which name does not matter, so only the contents are compared. Four different
    // ones must remain: two earlier copies and two files moved now.
    std::sort(kept.begin(), kept.end());
    std::sort(expected_contents.begin(), expected_contents.end());
    EXPECT_TRUE(kept == expected_contents);
}

TEST(SqliteStore, LeftOverWalOfAMissingStoreIsNotReplayedIntoTheFreshOne) {
    TempFolder folder;
    const std::string path = folder.file("progress.db");
    std::string wal;
    {
        auto store = open_sqlite_store(path);
        store->set_int("Save_Stage1_ClearFlg", 1);
        // Has to be read while the store is open, because SQLite normally removes the WAL when the
        // last connection closes.
        wal = read_bytes(path + "-wal");  // the open connection's WAL, as a crash would leave it
    }
    ASSERT_FALSE(wal.empty());
    // Now the WAL lies there without its database. Were it left in place, a new database of the
    // same name could take over its writes.
    fs::remove(path);
    write_bytes(path + "-wal", wal);

    LogRecorder log;
    auto store = open_sqlite_store(path);
    EXPECT_TRUE(store->entries().empty());
    ASSERT_EQ(log.at(log::Level::Warning).size(), 1u);
    // Together with the line above: one warning and nothing else.
    EXPECT_EQ(log.lines().size(), 1u);
    bool wal_kept = false;
    for (const auto& name : folder.names_starting_with("progress.db.damaged-")) {
        // The test does not prescribe the name under which the WAL is kept, only that one of the
        // files set aside has its exact bytes.
        wal_kept = wal_kept || read_bytes(folder.file(name)) == wal;
    }
    EXPECT_TRUE(wal_kept);
}

// The contract for a path where no store can be opened: the caller still gets a working store,
// which lives in memory. Neither the write nor save() may add a line to the single error from
// opening, and that error must name the path.
void expect_memory_fallback(const std::string& path) {
    LogRecorder log;
    auto store = open_sqlite_store(path);
    ASSERT_NE(store, nullptr);
    store->set_string("Save_Stage1_arrayItem_0", "Item_Key");
    EXPECT_EQ(store->get_string("Save_Stage1_arrayItem_0"), "Item_Key");
    store->save();

    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].first, log::Level::Error);
    EXPECT_NE(log.lines()[0].second.find(path), std::string::npos) << log.lines()[0].second;
    EXPECT_NE(log.lines()[0].second.find("will not be saved"), std::string::npos) << log.lines()[0].second;
}

TEST(SqliteStore, FolderThatCannotBeCreatedFallsBackToMemory) {
    TempFolder folder;
    // A plain file stands where the path needs a folder, which stops even root, so this case needs
    // no permissions.
    write_bytes(folder.file("not-a-folder"), "plain file");
    expect_memory_fallback(folder.file("not-a-folder/save/progress.db"));
    EXPECT_EQ(read_bytes(folder.file("not-a-folder")), "plain file");
}

// Listed in bytewise key order, since snapshots are compared with it directly and unsorted:
// "Stage1_C" comes before "Stage1_a". A new entry has to keep that order.
const Snapshot& saved_progress() {
    static const Snapshot progress = {{"Save_Stage1_ClearFlg", 1},
                                      {"Save_Stage1_arrayItem_0", std::string("ExitKey")},
                                      {"Save_Stage2_Goggle_Level", 2}};
    return progress;
}

void save_progress(const std::string& path) {
    auto store = open_sqlite_store(path);
    for (const auto& [key, value] : saved_progress()) put(*store, key, value);
}

// What a session on a store that can only be read must do: show the saved progress, say
// once that nothing is saved, keep its own changes in memory and leave every file alone.
// Returns what went wrong, one line each.
std::string read_only_session_problems(const TempFolder& folder, const std::string& path) {
    std::string problems;
    // Problems are collected as text instead of using googletest's macros, because this also runs
    // in a child process, where a failed expectation would not reach the parent.
    const auto check = [&](bool ok, const std::string& what) {
        if (!ok) problems += what + "\n";
    };
    // Path and content of each file under the folder, sorted, because the order of a directory
    // walk is not fixed. A new, missing or altered file makes two listings differ.
    const auto files = [&] {
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            if (entry.is_regular_file()) found.emplace_back(entry.path().string(), read_bytes(entry.path().string()));
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    const auto before = files();
    {
        LogRecorder log;
        auto store = open_sqlite_store(path);
        check(snapshot(*store) == saved_progress(), "the saved progress is not shown");
        // The first change hides a saved value and the second adds a key, so reads must prefer the
        // session's own changes and still find new ones.
        store->set_int("Save_Stage1_ClearFlg", 0);
        store->set_string("Save_Stage3_arrayItem_0", "Coin");
        check(store->get_int("Save_Stage1_ClearFlg", -1) == 0 && store->get_string("Save_Stage3_arrayItem_0") == "Coin",
              "the session's changes do not read back");
        store->save();
        store->delete_all();
        check(store->entries().empty(), "a clear does not read as empty");
        // Closed before the lines are counted, so a complaint made while closing counts as well.
        // One line must cover the opening, two writes, a save and a clear.
        store.reset();
        check(log.lines().size() == 1, "expected one log line, got " + std::to_string(log.lines().size()));
        for (const auto& [level, line] : log.lines()) {
            check(level == log::Level::Error && line.find(path) != std::string::npos &&
                      line.find("cannot be saved this session") != std::string::npos,
                  "unexpected log line: " + line);
        }
    }
    // Compared after the store has closed, as closing could also touch the database or leave side
    // files behind.
    check(files() == before, "a file changed, appeared or went away");
    return problems;
}

TEST(SqliteStore, StoreThatCanOnlyBeReadShowsItsProgressAndIsNeverMovedAside) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root; the read-only mount test covers this as root";
    // The first case denies writing to the file itself. In the second the file is writable, but
    // the folder takes no new entries, so SQLite cannot create its side files there.
    const struct {
        const char* name;
        fs::perms file;
        fs::perms folder;
    } cases[] = {
        {"read-only file", fs::perms::owner_read, fs::perms::owner_all},
        {"read-only folder", fs::perms::owner_read | fs::perms::owner_write,
         fs::perms::owner_read | fs::perms::owner_exec},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file("save/progress.db");
        // The store is filled and closed while everything is still writable, and only then are the
        // rights taken away. TempFolder gives the folder its rights back at the end.
        save_progress(path);
        fs::permissions(path, c.file);
        fs::permissions(folder.file("save"), c.folder);
        EXPECT_EQ(read_only_session_problems(folder, path), "");
    }
}

// Runs `body` in a child process with a tmpfs of `kilobytes` of its own mounted over
// `folder`; the mount goes away with the child. Returns what the body reported, or
// nullopt when this machine allows no private mount.
std::optional<std::string> on_private_tmpfs(const TempFolder& folder, int kilobytes,
                                            const std::function<std::string()>& body) {
    const Child child = start_child([&](int to_parent) {
        // Both ids are read before unshare: inside a new user namespace that has no mapping yet,
        // they would come back as the overflow id.
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        std::string result = "no private mount";
        // Root may create a mount namespace directly. Other users need a user namespace along with
        // it, as that gives them the right to mount inside.
        if (unshare(CLONE_NEWNS | (uid == 0 ? 0 : CLONE_NEWUSER)) == 0) {
            if (uid != 0) {
                // Root inside a user namespace of its own, mapped to the caller.
                write_bytes("/proc/self/setgroups", "deny");
                // The line means: id 0 inside is the caller outside, for a range of one id. If a
                // mapping is refused, the mounts below fail and the result stays "no private
                // mount".
                write_bytes("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
                write_bytes("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
            }
            const std::string options = "size=" + std::to_string(kilobytes) + "k";
            // Makes every mount in this namespace private first. With shared propagation the tmpfs
            // would also appear in the parent's view of the folder.
            if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                mount("tmpfs", folder.path().c_str(), "tmpfs", 0, options.c_str()) == 0) {
                // The prefix separates "ran and found nothing", which is just "ran:", from "could
                // not run". It is cut off again by substr(4).
                result = "ran:" + body();
            }
        }
        if (write(to_parent, result.data(), result.size()) < 0) _exit(1);
    });
    std::string reported;
    // A crashed child is returned as a problem and not as nullopt, since nullopt makes the test
    // skip and would hide the crash.
    if (!finish_child(child, reported)) return "the child process failed\n";
    if (reported.rfind("ran:", 0) != 0) return std::nullopt;
    return reported.substr(4);
}

// Works only while no file on the mount is open for writing, because the kernel then refuses the
// change. Stores on it must be closed first.
bool remount_read_only(const TempFolder& folder) {
    return mount(nullptr, folder.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

TEST(SqliteStore, StoreOnAReadOnlyMountShowsItsProgressAndIsNeverMovedAside) {
    // The side files are what a killed session leaves: reading must not need to change them.
    for (const bool killed_session : {false, true}) {
        SCOPED_TRACE(killed_session ? "left by a killed session" : "closed cleanly");
        TempFolder folder;
        const std::string path = folder.file("progress.db");
        const auto problems = on_private_tmpfs(folder, 4096, [&]() -> std::string {
            if (killed_session) {
                auto store = open_sqlite_store(path);
                for (const auto& [key, value] : saved_progress()) put(*store, key, value);
                // Copied while the store is open and put back after it has closed, because closing
                // tidies the side files away. The folder then looks as if the process had died in
                // mid-session.
                const std::string wal = read_bytes(path + "-wal");
                const std::string shm = read_bytes(path + "-shm");
                store.reset();
                write_bytes(path + "-wal", wal);
                write_bytes(path + "-shm", shm);
            } else {
                save_progress(path);
            }
            // Reported as a problem and not skipped: a mount that stayed writable would not test
            // what the case is about.
            if (!remount_read_only(folder)) return "cannot remount read-only\n";
            return read_only_session_problems(folder, path);
        });
        if (!problems) GTEST_SKIP() << "this machine allows no private mount";
        EXPECT_EQ(*problems, "");
    }
}

// Fills the mount until a write fails; the file is deleted again to give the space back.
void fill_disk(const std::string& filler) {
    std::ofstream out(filler, std::ios::binary);
    const std::string block(4096, '\0');
    // The flush after each block brings a failed write to light at once. Without it the data could
    // sit in the stream's buffer and the loop would run on past the full disk.
    while (out.write(block.data(), block.size()) && out.flush()) {
    }
}

TEST(SqliteStore, DiskFullAtStartShowsTheSavedProgressAndSavesTheSessionOnceSpaceReturns) {
    for (const bool first_launch : {false, true}) {
        SCOPED_TRACE(first_launch ? "first launch" : "saved progress");
        TempFolder folder;
        const std::string path = folder.file("progress.db");
        const std::string filler = folder.file("filler");
        // The mount holds only 512 kB, so it fills quickly, and no real disk is ever filled.
        const auto problems = on_private_tmpfs(folder, 512, [&] {
            std::string found;
            const auto check = [&](bool ok, const std::string& what) {
                if (!ok) found += what + "\n";
            };
            Snapshot expected = first_launch ? Snapshot{} : saved_progress();
            // Saved and closed before the disk fills. On a first launch no store file exists, so
            // even creating one has to wait for space.
            if (!first_launch) save_progress(path);
            fill_disk(filler);
            {
                LogRecorder log;
                auto store = open_sqlite_store(path);
                check(snapshot(*store) == expected, "the saved progress is not shown");
                check(!log.at(log::Level::Error).empty(), "the full disk was not logged");
                // A full disk is no sign of damage, and moving the file aside would lose the saved
                // progress from view.
                check(folder.names_starting_with("progress.db.damaged").empty(), "the store was moved aside");
                store->set_int("Save_Stage1_EventClearFlg_Desk_2Lock", 1);
                store->set_string("Save_Stage1_arrayItemBox_0", "Battery");
                check(store->get_int("Save_Stage1_EventClearFlg_Desk_2Lock") == 1, "a change does not read back");
                // Space returns while the session is running. The next write must then save the
                // two earlier changes along with itself.
                fs::remove(filler);
                store->set_int("Save_Stage1_ClearFlg", 1);
                check(!log.at(log::Level::Info).empty(), "saving again was not logged");
            }
            expected.emplace_back("Save_Stage1_EventClearFlg_Desk_2Lock", 1);
            expected.emplace_back("Save_Stage1_arrayItemBox_0", std::string("Battery"));
            expected.emplace_back("Save_Stage1_ClearFlg", 1);
            std::sort(expected.begin(), expected.end());
            // Save_Stage1_ClearFlg is already in the saved progress, so after sorting it stands
            // twice in a row. Both entries hold 1, so it does not matter which one is dropped.
            expected.erase(std::unique(expected.begin(), expected.end(),
                                       [](const auto& a, const auto& b) { return a.first == b.first; }),
                           expected.end());
            check(snapshot(*open_sqlite_store(path)) == expected, "the session was not saved once space returned");
            return found;
        });
        if (!problems) GTEST_SKIP() << "this machine allows no private mount";
        EXPECT_EQ(*problems, "");
    }
}

TEST(SqliteStore, NearlyFullDiskKeepsEveryWriteOfALongSession) {
    TempFolder folder;
    const std::string path = folder.file("progress.db");
    const std::string filler = folder.file("filler");
    const auto problems = on_private_tmpfs(folder, 1024, [&] {
        std::string found;
        fill_disk(filler);
        // Room for the store and its index, and a WAL of a few pages only.
        fs::resize_file(filler, fs::file_size(filler) - 64 * 1024);
        {
            LogRecorder log;
            auto store = open_sqlite_store(path);
            // 300 writes go to only 30 keys, so the data stays small while the WAL would keep
            // growing. A store that never emptied it would run out of space on the way.
            for (int i = 0; i < 300; ++i) store->set_int("Save_Stage1_arrayItemFlg_" + std::to_string(i % 30), i);
            if (!log.lines().empty()) {
                found += std::to_string(log.lines().size()) + " lines logged, the first: " + log.lines()[0].second + "\n";
            }
        }
        auto reopened = open_sqlite_store(path);
        // The last round wrote 270 to 299, so key 0 must hold 270 and key 29 must hold 299. A
        // lower number means later writes were lost.
        for (int i = 270; i < 300; ++i) {
            const int kept = reopened->get_int("Save_Stage1_arrayItemFlg_" + std::to_string(i % 30), -1);
            if (kept != i) found += "entry " + std::to_string(i % 30) + " holds " + std::to_string(kept) + "; ";
        }
        return found;
    });
    if (!problems) GTEST_SKIP() << "this machine allows no private mount";
    EXPECT_EQ(*problems, "");
}

TEST(SqliteStore, WriteAheadLogStaysSmallOverALongSession) {
    TempFolder folder;
    const std::string path = folder.file("progress.db");
    auto store = open_sqlite_store(path);
    std::uintmax_t largest = 0;
    for (int i = 0; i < 3000; ++i) {
        store->set_int("Save_Stage2_Use_Driver_Counter", i);
        store->set_string("Save_Stage1_arrayItemBox_" + std::to_string(i % 30), "Item" + std::to_string(i));
        // Measured every 50 rounds, that is every 100 writes, while the store is open and the file
        // exists. With SQLite's usual 4096-byte pages, 6000 commits that were never moved into the
        // database would need more than 20 MB.
        if (i % 50 == 0) largest = std::max(largest, fs::file_size(path + "-wal"));
    }
    EXPECT_LE(largest, 256u * 1024u);
    EXPECT_EQ(store->get_int("Save_Stage2_Use_Driver_Counter"), 2999);
}

// The child fills the store, then the disk "fills up": the file-size limit is pinned to
// the WAL's current size, and each value needs more pages than that, so no further commit fits
// even in a restarted WAL. Afterwards space returns.
void run_out_of_space(const std::string& path, bool clear_while_full, int to_parent) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead of killing
    std::string problems;
    const auto check = [&](bool ok, const std::string& what) {
        if (!ok) problems += what + "\n";
    };
    {
        LogRecorder log;
        auto store = open_sqlite_store(path);
        for (int i = 0; i < 5; ++i) store->set_int("saved_" + std::to_string(i), i);

        struct stat wal {};
        check(stat((path + "-wal").c_str(), &wal) == 0, "no WAL file");
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is changed. A process may raise that again up to the hard limit,
        // which is how space "returns" later. The limit holds for the whole process, so this must
        // not run in the test process itself.
        const rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = static_cast<rlim_t>(wal.st_size);
        setrlimit(RLIMIT_FSIZE, &limit);

        // Five values of 30000 bytes, each a failed write of its own. The check below expects five
        // errors in this order, so trying the earlier ones again must not log them a second time.
        for (int i = 0; i < 5; ++i) store->set_string("unsaved_" + std::to_string(i), std::string(30000, 'u'));
        const auto errors = log.at(log::Level::Error);
        check(errors.size() == 5, "expected one error per failed write, got " + std::to_string(errors.size()));
        for (std::size_t i = 0; i < errors.size(); ++i) {
            check(errors[i].find("\"unsaved_" + std::to_string(i) + "\"") != std::string::npos,
                  "error does not name its key: " + errors[i]);
        }
        // Unsaved writes must be readable from memory, and saved ones must still come through
        // beside them.
        check(store->get_string("unsaved_3") == std::string(30000, 'u'), "an unsaved write does not read back");
        check(store->get_int("saved_4") == 4, "a saved write does not read back");
        if (clear_while_full) {
            // The clear cannot reach the disk either, so it has to be remembered: it covers the
            // saved entries and drops the five waiting writes.
            store->delete_all();
            check(store->entries().empty(), "a clear that could not be saved does not read as empty");
            check(store->get_int("saved_4", -1) == -1, "a cleared key still reads");
        }
        store->save();  // still full: must not throw

        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        // The first write after space has returned carries along all that was waiting, and the
        // store says so with an info line.
        store->set_int("after", 1);
        check(!log.at(log::Level::Info).empty(), "recovery was not logged");
    }
    if (write(to_parent, problems.data(), problems.size()) < 0) _exit(1);
}

TEST(SqliteStore, WritesThatFailForLackOfSpaceAreRetriedOnceSpaceReturns) {
    struct Case {
        bool clear_while_full;
        std::vector<std::string> keys_after_reopen;
    };
    // The keys are in the order entries() gives. After a clear on the full disk only "after" may
    // remain: saved_ keys would mean the clear was lost, unsaved_ keys that dropped writes came
    // back.
    const Case cases[] = {
        {false, {"after", "saved_0", "saved_1", "saved_2", "saved_3", "saved_4", "unsaved_0", "unsaved_1", "unsaved_2",
                 "unsaved_3", "unsaved_4"}},
        {true, {"after"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clear_while_full ? "cleared while full" : "not cleared");
        TempFolder folder;
        const std::string path = folder.file("progress.db");
        const Child child = start_child([&](int to_parent) { run_out_of_space(path, c.clear_while_full, to_parent); });
        std::string problems;
        // The child has ended by now, so its store is closed, and the opening below sees only what
        // reached the disk.
        ASSERT_TRUE(finish_child(child, problems));
        EXPECT_EQ(problems, "");

        std::vector<std::string> keys;
        auto store = open_sqlite_store(path);
        for (const auto& entry : store->entries()) keys.push_back(entry.key);
        EXPECT_EQ(keys, c.keys_after_reopen);
        if (!c.clear_while_full) {
            // The keys alone would not show a shortened text, so one of the large values is
            // compared in full.
            EXPECT_EQ(store->get_string("unsaved_4"), std::string(30000, 'u'));
        }
    }
}

}  // namespace
}  // namespace deguchi
