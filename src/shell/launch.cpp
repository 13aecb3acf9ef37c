/*
 * Works out where the save and the content live, then builds a launch in dependency order:
 * content, log, store, engine. The constructor loads no scene; start() does, so a caller can reach
 * the engine first. The destructor takes the engine, store and log down in reverse, then resets
 * the class-wide fields through the registry.
 */
#include "shell/launch.h"

#include <cstdlib>

#include "platform/log.h"

namespace deguchi {
namespace fs = std::filesystem;

fs::path default_data_dir() {
    // A variable set to an empty string counts as unset, so the path never starts from a blank
    // base.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "deguchi";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "deguchi";
    return fs::current_path() / "deguchi-data";
}

std::vector<fs::path> default_content_roots() {
    std::vector<fs::path> roots;
    if (const char* dir = std::getenv("DEGUCHI_CONTENT_DIR"); dir && *dir) roots.emplace_back(dir);
    roots.emplace_back(DEGUCHI_CONTENT_DIR);
    roots.emplace_back(DEGUCHI_GENERATED_DIR);
    return roots;
}

const ControllerRegistry& game_registry() {
    static const ControllerRegistry registry = [] {
        ControllerRegistry r;
        register_game_controllers(r);
        return r;
    }();
    return registry;
}

Launch::Launch(const LaunchOptions& options)
    : options_(options),
      data_dir_(options.data_dir.empty() ? default_data_dir() : options.data_dir),
      content_(options.content_roots.empty() ? default_content_roots() : options.content_roots) {
    std::error_code ec;
    if (!options.memory_store) {
        fs::create_directories(data_dir_, ec);
        if (!log::open_file((data_dir_ / "deguchi.log").string()))
            log::warning("cannot write the log file in " + data_dir_.string());
    }
    // Reported only now because content_ is built before the log file is opened.
    for (auto& problem : content_.scan_problems()) log::error(problem);
    // memory_store wins over open_store when both are set.
    if (options.memory_store) store_ = make_memory_store();
    else if (options.open_store) store_ = options.open_store();
    else store_ = open_sqlite_store((data_dir_ / "save.sqlite3").string());
    engine_ = std::make_unique<Engine>(content_, options.registry ? *options.registry : game_registry(), *store_);
    if (options.seed) engine_->seed(*options.seed);
    engine_->set_setting("ads_mode", options.ads_mode);
}

Launch::~Launch() {
    // The engine was built on *store_, so it goes first, and the log closes after both.
    engine_.reset();
    store_.reset();
    log::close_file();
    // Class-wide fields die with the process; a new launch in the same process starts clean.
    (options_.registry ? *options_.registry : game_registry()).reset_class_state();
}

std::vector<std::string> Launch::start() { return engine_->load_scene_now(options_.start_scene); }

}  // namespace deguchi
