// Writes every sound of the game as a WAV file:
//   gen_sounds OUT_DIR  ->  OUT_DIR/sounds/se/<Name>.wav, OUT_DIR/sounds/bgm/<name>.wav
// and OUT_DIR/sounds/manifest.txt listing each clip id with its length in seconds.

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "wav.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

const char* kind_name(ClipKind kind) {
    switch (kind) {
        case ClipKind::Effect: return "once";
        case ClipKind::Loop: return "loop";
        case ClipKind::Piece: return "once";
    }
    return "once";
}

// Clips that were renamed or dropped would otherwise linger in the output and still be
// found by the game.
void remove_stale_clips(const fs::path& sounds, const std::set<std::string>& current) {
    std::error_code ec;
    for (const char* folder : {"se", "bgm"}) {
        const fs::path dir = sounds / folder;
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".wav") continue;
            const std::string id = std::string(folder) + "/" + entry.path().stem().string();
            if (!current.count(id)) fs::remove(entry.path(), ec);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen_sounds OUT_DIR\n";
        return 2;
    }
    const fs::path sounds = fs::path(argv[1]) / "sounds";
    std::error_code ec;
    fs::create_directories(sounds / "se", ec);
    fs::create_directories(sounds / "bgm", ec);
    if (ec) {
        std::cerr << "gen_sounds: cannot create " << sounds << ": " << ec.message() << "\n";
        return 1;
    }

    const std::vector<ClipRecipe> recipes = catalogue();
    std::set<std::string> ids;
    for (const ClipRecipe& r : recipes) ids.insert(r.id);
    remove_stale_clips(sounds, ids);

    // Clips are independent, so they are rendered on all cores; each recipe seeds its own
    // randomness, so the result does not depend on which thread made it.
    std::vector<double> seconds(recipes.size(), 0.0);
    std::vector<std::string> errors(recipes.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++) {
            const Track track = render_clip(recipes[i]);
            seconds[i] = track.seconds();
            write_wav(sounds / (recipes[i].id + ".wav"), track, &errors[i]);
        }
    };
    const unsigned cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < cores; ++t) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();

    bool ok = true;
    for (const std::string& e : errors)
        if (!e.empty()) {
            std::cerr << "gen_sounds: " << e << "\n";
            ok = false;
        }
    if (!ok) return 1;

    std::ostringstream manifest;
    manifest << "# clip id, length in seconds, once or loop\n";
    for (std::size_t i = 0; i < recipes.size(); ++i)
        manifest << recipes[i].id << '\t' << std::fixed << std::setprecision(3) << seconds[i] << '\t'
                 << kind_name(recipes[i].kind) << '\n';
    std::ofstream out(sounds / "manifest.txt", std::ios::trunc);
    out << manifest.str();
    if (!out) {
        std::cerr << "gen_sounds: cannot write the manifest\n";
        return 1;
    }
    std::cout << "gen_sounds: " << recipes.size() << " clips in " << sounds.string() << "\n";
    return 0;
}
