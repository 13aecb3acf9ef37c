#pragma once
// One launch of the game: the player's data folder (store and log), the content, the
// controller classes and the engine, started from the boot scene. A relaunch destroys
// the launch as a killed process would and builds a new one.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content.h"
#include "platform/controller_registry.h"
#include "platform/engine.h"
#include "platform/kv_store.h"

namespace deguchi {

inline constexpr const char* kBootSceneName = "Boot";

struct LaunchOptions {
    std::filesystem::path data_dir;                 // empty: the player's default folder
    std::vector<std::filesystem::path> content_roots;  // empty: the built-in content folders
    std::string start_scene = kBootSceneName;
    std::optional<std::uint32_t> seed;
    std::string ads_mode = "fill";                  // fill, nofill or offline
    bool memory_store = false;                      // tests: nothing written to disk
    const ControllerRegistry* registry = nullptr;   // tests: other controller classes than the game's
    // Opens the save where it lives elsewhere than an SQLite file in data_dir (the browser's
    // IndexedDB); empty: save.sqlite3 in data_dir.
    std::function<std::unique_ptr<KeyValueStore>()> open_store;
};

// $XDG_DATA_HOME/deguchi, or ~/.local/share/deguchi.
std::filesystem::path default_data_dir();
std::vector<std::filesystem::path> default_content_roots();

// Every controller class of the game.
void register_game_controllers(ControllerRegistry& registry);

class Launch {
public:
    explicit Launch(const LaunchOptions& options);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    // Loads the start scene; returns the problems when it is refused.
    std::vector<std::string> start();

    Engine& engine() { return *engine_; }
    KeyValueStore& store() { return *store_; }
    const ContentLibrary& content() const { return content_; }
    const std::filesystem::path& data_dir() const { return data_dir_; }

private:
    LaunchOptions options_;
    std::filesystem::path data_dir_;
    ContentLibrary content_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Engine> engine_;
};

// The controller classes are registered once per process.
const ControllerRegistry& game_registry();

}  // namespace deguchi
