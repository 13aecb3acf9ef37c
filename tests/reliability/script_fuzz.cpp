// Fuzz target: arbitrary text as a harness script, played on a launch of the real game
// with its save in memory. Whatever the text, the harness must not crash or throw out of
// run_script: it reports success or names the failing line, with exit 0 or 1.
//
// Lines with waits, random taps or looking around are dropped before the run: a wait of a
// day or a million taps is a long game, not a fault, and would only make the fuzzer slow.
//
// Seeds: the game's own scripts. Built and run by tools/reliability.sh with clang's libFuzzer.

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "harness/script_runner.h"
#include "platform/log.h"
#include "shell/launch.h"

namespace {

bool slow_command(const std::string& line) {
    for (const char* word : {"wait", "tap-random", "reach"})
        if (line.find(word) != std::string::npos) return true;
    return false;
}

const std::filesystem::path& data_folder() {
    static const std::filesystem::path made = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "deguchi-script-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        deguchi::log::add_listener([](deguchi::log::Level, std::string_view) {});
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(data_folder(), ignored);
        });
        return true;
    }();
    (void)quiet;
    std::istringstream all(std::string(reinterpret_cast<const char*>(data), size));
    std::string kept, line;
    while (std::getline(all, line))
        if (!slow_command(line)) kept += line + "\n";

    deguchi::HarnessOptions options;
    options.launch.data_dir = data_folder();
    options.launch.memory_store = true;
    options.launch.ads_mode = "offline";
    std::istringstream script(kept);
    std::ostringstream report;
    const int code = deguchi::run_script(script, "fuzz.script", options, report);
    if (code != 0 && code != 1) {
        std::fprintf(stderr, "script fuzz: exit %d\n", code);
        std::abort();
    }
    return 0;
}
