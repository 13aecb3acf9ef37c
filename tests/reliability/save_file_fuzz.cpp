// Fuzz target: arbitrary bytes as the save file (and, after a "\n--wal--\n" line, as its
// write-ahead log) handed to the store opener. Whatever the bytes, the opener must not
// crash, a file it moves aside must be kept byte for byte, the store it gives must read
// back a write, and a store it saved to must be accepted as it is by the next launch.
//
// Built and run by tools/reliability.sh with clang's libFuzzer.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/kv_store.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

void require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "save fuzz: %s\n", what);
        abort();
    }
}

void write_file(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path& folder() {
    static const fs::path made = [] {
        std::string pattern = (fs::temp_directory_path() / "deguchi-save-fuzz-XXXXXX").string();
        require(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary folder");
        return fs::path(pattern);
    }();
    static const bool removed_at_exit = std::atexit([] {
        std::error_code ignored;
        fs::remove_all(folder(), ignored);
    }) == 0;
    (void)removed_at_exit;
    return made;
}

// Counts warnings and errors in the log while alive.
class Complaints {
public:
    Complaints()
        : id_(deguchi::log::add_listener([this](deguchi::log::Level level, std::string_view) {
              if (level == deguchi::log::Level::Warning) ++warnings;
              if (level == deguchi::log::Level::Error) ++errors;
          })) {}
    ~Complaints() { deguchi::log::remove_listener(id_); }
    Complaints(const Complaints&) = delete;
    Complaints& operator=(const Complaints&) = delete;

    int warnings = 0;
    int errors = 0;

private:
    int id_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    deguchi::log::set_stderr_enabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kWalMarker = "\n--wal--\n";
    const std::size_t marker = input.find(kWalMarker);
    const std::string_view main_bytes = input.substr(0, marker);

    for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
    const fs::path save = folder() / "save.sqlite3";
    write_file(save, main_bytes);
    if (marker != std::string_view::npos) write_file(fs::path(save.string() + "-wal"), input.substr(marker + kWalMarker.size()));

    bool saved_cleanly = false;
    {
        Complaints complaints;
        auto store = deguchi::open_sqlite_store(save.string());
        require(store != nullptr, "no store");
        for (const auto& entry : store->entries()) {
            require(store->has_key(entry.key), "a listed key is not there");
            if (entry.is_int) require(store->get_int(entry.key, -1) == entry.int_value, "an integer reads differently");
        }
        store->set_int("Save_Fuzz", 7);
        require(store->get_int("Save_Fuzz") == 7, "a write does not read back");
        store.reset();
        // A warning is a file moved aside, after which a fresh store took the write.
        saved_cleanly = complaints.errors == 0;
    }

    for (const auto& entry : fs::directory_iterator(folder())) {
        const std::string name = entry.path().filename().string();
        const auto at = name.find(".damaged-");
        if (at == std::string::npos) continue;
        const bool side_file = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (!side_file) require(read_file(entry.path()) == main_bytes, "a file kept aside differs from what it was");
    }

    if (saved_cleanly) {
        Complaints complaints;
        auto reopened = deguchi::open_sqlite_store(save.string());
        require(reopened->get_int("Save_Fuzz") == 7, "a saved write is gone at the next launch");
        require(complaints.warnings + complaints.errors == 0, "the next launch does not accept a save the store wrote");
    }
    return 0;
}
