// One frame of tween updates at the sizes the busiest scenes reach: a few hundred
// objects animating at once. Run: ./tween_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/scene.h"
#include "platform/tween.h"

namespace deguchi {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Endless yoyo loops, so every tween is mid-way on every measured frame.
Tween busy_tween(ObjectHandle target, int i) {
    const float duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
    const auto curve = static_cast<Ease>(i % (static_cast<int>(Ease::InOutBounce) + 1));
    Tween tween = [&] {
        switch (i % 5) {
            case 0: return Tween::move(target, {100, 200, 0}, duration);
            case 1: return Tween::scale(target, {1.4f, 1.4f, 0}, duration);
            case 2: return Tween::rotate(target, {0, 0, 360}, duration, RotateMode::Beyond360);
            case 3: return Tween::alpha(target, 0, duration);
            default: return Tween::color(target, {1, 0, 0, 1}, duration);
        }
    }();
    return tween.set_ease(curve).set_loops(-1, LoopType::Yoyo);
}

void BM_Frame_300Tweens(benchmark::State& state) {
    Scene scene("Bench", nullptr, nullptr);
    for (int i = 0; i < 300; ++i) {
        Object& object = scene.create("Object" + std::to_string(i));
        object.add_image();
        scene.tweens().play(busy_tween(object.handle(), i));
    }
    scene.tweens().update(kFrame);
    for (auto _ : state) scene.tweens().update(kFrame);
    state.counters["playing"] = static_cast<double>(scene.tweens().playing_count());
}
BENCHMARK(BM_Frame_300Tweens)->Unit(benchmark::kMicrosecond);

// The press-pulse shape the stages use everywhere: down, back up, on one object.
void BM_Frame_100PulseSequences(benchmark::State& state) {
    Scene scene("Bench", nullptr, nullptr);
    for (int i = 0; i < 100; ++i) {
        Object& object = scene.create("Button" + std::to_string(i));
        object.add_image();
        Sequence pulse;
        pulse.append(Tween::scale(object.handle(), {0.85f, 0.85f, 0}, 0.2f).set_ease(Ease::InOutQuart))
            .append(Tween::scale(object.handle(), {1, 1, 0}, 0.3f).set_ease(Ease::InOutQuart))
            .join(Tween::alpha(object.handle(), 0.5f, 0.3f))
            .set_loops(-1);
        scene.tweens().play(std::move(pulse));
    }
    scene.tweens().update(kFrame);
    for (auto _ : state) scene.tweens().update(kFrame);
    state.counters["playing"] = static_cast<double>(scene.tweens().playing_count());
}
BENCHMARK(BM_Frame_100PulseSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace deguchi

BENCHMARK_MAIN();
