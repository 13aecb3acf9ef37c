#pragma once
// Command-line flags of the deguchi program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace deguchi::app {

struct Options {
    bool headless = false;
    std::string script;        // "-" for standard input
    std::string data_dir;
    std::string start_scene;
    std::optional<std::uint32_t> seed;
    bool fullscreen = false;
    int window_width = 0, window_height = 0;
    bool mute = false;
    std::string ads_mode = "fill";
    bool show_version = false;
    bool show_help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: print usage and exit 2
};

ParseResult parse_options(const std::vector<std::string>& args);
const char* usage_text();

}  // namespace deguchi::app
