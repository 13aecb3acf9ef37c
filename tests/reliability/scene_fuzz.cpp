// Fuzz target: arbitrary text as a scene file, loaded with every controller class of the
// game and the real content library (so references to sprites, clips and fragments
// resolve as in play). Whatever the text, the loader must not crash or throw: it gives a
// scene, or refuses it with at least one message naming the file.
//
// Seeds: the game's own scene files. Built and run by tools/reliability.sh with clang's libFuzzer.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/content.h"
#include "platform/log.h"
#include "platform/scene_loader.h"
#include "shell/launch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const deguchi::ContentLibrary content(deguchi::default_content_roots());
    static const bool quiet = [] {
        deguchi::log::add_listener([](deguchi::log::Level, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto result = deguchi::load_scene_from_text(text, "Stage1", "scenes/Fuzz.json", content,
                                                deguchi::game_registry(), nullptr);
    if (!result.scene && result.errors.empty()) {
        std::fprintf(stderr, "scene fuzz: a refusal without a message\n");
        std::abort();
    }
    return 0;
}
