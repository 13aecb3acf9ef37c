#include "generate.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "wav.h"

namespace fs = std::filesystem;

namespace soundgen {
namespace {

// Clips that were renamed or dropped would otherwise linger in the output and still be
// found by the game. Only WAV files in the generator's own folders are touched.
void remove_stale_clips(const fs::path& sounds, const std::set<std::string>& current) {
    std::error_code ec;
    for (const char* folder : {"se", "bgm"}) {
        const fs::path dir = sounds / folder;
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<fs::path> stale;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".wav") continue;
            if (!current.count(std::string(folder) + "/" + entry.path().stem().string())) stale.push_back(entry.path());
        }
        for (const fs::path& p : stale) fs::remove(p, ec);
    }
}

}  // namespace

bool generate_sounds(const fs::path& out_dir, std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    const fs::path sounds = out_dir / "sounds";
    std::error_code ec;
    fs::create_directories(sounds / "se", ec);
    if (!ec) fs::create_directories(sounds / "bgm", ec);
    if (ec) return fail("cannot create " + sounds.string() + ": " + ec.message());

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
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < cores; ++t) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();
    for (const std::string& e : errors)
        if (!e.empty()) return fail(e);

    std::ostringstream manifest;
    manifest << "# clip id, length in seconds, once or loop\n";
    for (std::size_t i = 0; i < recipes.size(); ++i)
        manifest << recipes[i].id << '\t' << std::fixed << std::setprecision(3) << seconds[i] << '\t'
                 << (recipes[i].kind == ClipKind::Loop ? "loop" : "once") << '\n';
    std::ofstream out(sounds / "manifest.txt", std::ios::trunc);
    out << manifest.str();
    if (!out) return fail("cannot write " + (sounds / "manifest.txt").string());
    return true;
}

}  // namespace soundgen
