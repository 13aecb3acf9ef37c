// Engine speed: loading a large scene file, and one frame of a busy scene.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/content.h"
#include "platform/controller_registry.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/scene_loader.h"
#include "platform/scheduler.h"
#include "platform/tween.h"

namespace deguchi {
namespace {

// Gives the generated scene a controller with a reference and an operation to name; Poke does
// nothing, so it adds no work of its own.
class Idle : public Controller {
public:
    ObjectRef Target;
    void Poke(const std::string&) {}
};

// A scene of `count` objects: panels of ten children, each with an image and a button.
std::string generated_scene(int count) {
    // A panel and its nine children make ten objects, so a count of 1000 gives 100 panels, plus
    // the Logic object. A count that is not a multiple of ten is rounded down.
    nlohmann::json panels = nlohmann::json::array();
    for (int p = 0; p < count / 10; ++p) {
        nlohmann::json children = nlohmann::json::array();
        for (int c = 0; c < 9; ++c) {
            children.push_back({{"name", "Item_" + std::to_string(p) + "_" + std::to_string(c)},
                                {"pos", {c * 40, p % 20 * 30}},
                                {"image", {{"sprite", "box"}, {"size", {64, 64}}}},
                                {"button", {{"target", "Logic"}, {"op", "Poke"}, {"arg", "x"}}}});
        }
        panels.push_back({{"name", "Panel_" + std::to_string(p)}, {"pos", {p * 720, 0}}, {"children", children}});
    }
    // The extra braces around Logic make "objects" an array, which the push_back below relies on.
    nlohmann::json scene = {{"objects", {{{"name", "Logic"},
                                          {"controllers", {{{"class", "Idle"}, {"refs", {{"Target", "Panel_0"}}}}}}}}}};
    for (auto& p : panels) scene["objects"].push_back(p);
    return scene.dump();
}

// The sprite, class, reference and operation names must match those written by generated_scene.
struct Setup {
    ContentLibrary content;
    ControllerRegistry registry;
    Setup() {
        content.add_sprite("box", {64, 64});
        registry.add<Idle>("Idle").ref("Target", &Idle::Target).op("Poke", &Idle::Poke);
    }
};

void BM_LoadSceneOf1000Objects(benchmark::State& state) {
    Setup setup;
    // Built outside the timed loop, so only loading is measured.
    const std::string text = generated_scene(1000);
    for (auto _ : state) {
        auto result = load_scene_from_text(text, "Bench", "Bench.json", setup.content, setup.registry, nullptr);
        if (!result.scene) state.SkipWithError("scene refused");
        benchmark::DoNotOptimize(result.scene);
    }
}
BENCHMARK(BM_LoadSceneOf1000Objects)->Unit(benchmark::kMillisecond);

// Never finishes: at 1/60 s a frame one wait lasts about 60000 frames, then the next begins, so
// the sequences stay waiting nearly all the time.
Task waiting_sequence() {
    for (;;) co_await wait_seconds(1000.0);
}

void BM_FrameWith300TweensAnd100Sequences(benchmark::State& state) {
    Setup setup;
    Scene scene("Bench", nullptr, &setup.content);
    for (int i = 0; i < 300; ++i) {
        Object& o = scene.create("T" + std::to_string(i));
        o.add_image().sprite = "box";
        Sequence loop;
        loop.append(Tween::move(o.handle(), {100, 0, 0}, 1.0f)).append(Tween::move(o.handle(), {0, 0, 0}, 1.0f));
        loop.set_loops(-1);
        scene.tweens().play(std::move(loop));
    }
    for (int i = 0; i < 100; ++i) (void)scene.scheduler().start(waiting_sequence(), 1, "wait");
    // One scene is advanced throughout, so each iteration continues from the state the previous
    // one left.
    for (auto _ : state) scene.advance(1.0 / 60.0);
}
BENCHMARK(BM_FrameWith300TweensAnd100Sequences)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace deguchi

BENCHMARK_MAIN();
