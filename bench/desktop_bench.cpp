// Drawing one busy frame on the software renderer at 720x1280 with warm caches:
// a room background, 150 sprites (some turned, squashed or see-through) and 10
// texts. The desktop front end must stay well inside a 60 Hz frame even without
// a GPU.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "desktop/offscreen.h"
#include "shell/launch.h"

namespace {
using namespace deguchi;
using namespace deguchi::desktop;

DrawItem sprite(const char* id, Affine2D transform, Vec2 size, Color color = {}) {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.sprite = {id, transform, size, color};
    return item;
}

FrameOutput busy_frame() {
    FrameOutput frame;
    frame.draw_list.push_back(sprite("fixture/room", {}, {720, 1280}));
    const char* ids[] = {"fixture/door", "fixture/blue_square", "fixture/white", "fixture/viewbox_only"};
    const Vec2 sizes[] = {{120, 200}, {80, 80}, {60, 60}, {100, 40}};
    for (int i = 0; i < 150; ++i) {
        const int kind = i % 4;
        const float x = -320.0f + static_cast<float>((i * 97) % 640);
        const float y = -600.0f + static_cast<float>((i * 131) % 1200);
        Affine2D t = Affine2D::translation(x, y);
        if (i % 5 == 0) t = t * Affine2D::rotation_degrees(static_cast<float>(i * 7 % 360));
        if (i % 7 == 0) t = t * Affine2D::scaling(1.2f, 0.8f);
        const Color tint = i % 3 == 0 ? Color{1, 0.8f, 0.8f, 0.6f} : Color{};
        frame.draw_list.push_back(sprite(ids[kind], t, sizes[kind], tint));
    }
    const char* lines[] = {"出口を探せ", "アイテムを手に入れた", "鍵は「赤い箱」の中にある。", "ヒント", "メニュー",
                           "机の引き出しが開いた！", "ドライバー", "電池", "もう一度", "タイトルへ"};
    for (int i = 0; i < 10; ++i) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text.text = lines[i];
        item.text.transform = Affine2D::translation(0, 560.0f - 120.0f * static_cast<float>(i));
        item.text.box = {600, 100};
        item.text.font_size = 36;
        item.text.color = {0, 0, 0, 1};
        frame.draw_list.push_back(item);
    }
    return frame;
}

void BM_BusyFrameSoftware720x1280(benchmark::State& state) {
    const auto cache = std::filesystem::temp_directory_path() / "deguchi-bench-raster";
    ContentLibrary content({std::filesystem::path(DEGUCHI_TEST_FIXTURES) / "desktop" / "content"});
    RendererOptions options;
    options.raster_cache_dir = cache;
    OffscreenRenderer offscreen(content, options);
    const FrameOutput frame = busy_frame();
    std::string error;
    // Warm: rasters and texts on the first frame, steady copies on the second.
    for (int warm = 0; warm < 3; ++warm) {
        if (!offscreen.render(frame, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    for (auto _ : state) {
        offscreen.render(frame);
        benchmark::DoNotOptimize(offscreen.surface()->pixels);
    }
    state.counters["rasterisations"] = static_cast<double>(offscreen.renderer().stats().svg_rasterisations);
    state.counters["copies"] = static_cast<double>(offscreen.renderer().stats().steady_copies);
}
BENCHMARK(BM_BusyFrameSoftware720x1280)->Unit(benchmark::kMillisecond);

// The same frame while everything slides (the view turning to the next wall): no
// two frames look alike, so nothing can be drawn from a steady copy.
void BM_BusyFrameSlidingSoftware720x1280(benchmark::State& state) {
    const auto cache = std::filesystem::temp_directory_path() / "deguchi-bench-raster";
    ContentLibrary content({std::filesystem::path(DEGUCHI_TEST_FIXTURES) / "desktop" / "content"});
    RendererOptions options;
    options.raster_cache_dir = cache;
    OffscreenRenderer offscreen(content, options);
    const FrameOutput still = busy_frame();
    std::string error;
    if (!offscreen.render(still, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    FrameOutput sliding = still;
    float offset = 0;
    for (auto _ : state) {
        offset += 0.37f;
        for (std::size_t i = 0; i < sliding.draw_list.size(); ++i) {
            DrawItem& item = sliding.draw_list[i];
            Affine2D& t = item.kind == DrawItem::Kind::Sprite ? item.sprite.transform : item.text.transform;
            const Affine2D& original = still.draw_list[i].kind == DrawItem::Kind::Sprite ? still.draw_list[i].sprite.transform
                                                                                         : still.draw_list[i].text.transform;
            t = Affine2D::translation(i == 0 ? 0 : offset, 0) * original;
        }
        offscreen.render(sliding);
        benchmark::DoNotOptimize(offscreen.surface()->pixels);
    }
}
BENCHMARK(BM_BusyFrameSlidingSoftware720x1280)->Unit(benchmark::kMillisecond);

}  // namespace

// From nothing to the first frame drawn: content scan, save store, boot scene, one frame
// and its picture (the disk cache of rasters is warm after the first iteration). The
// window itself is left out: creating it is the display server's time, not ours.
void BM_StartToFirstFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "deguchi-bench-start";
    for (auto _ : state) {
        deguchi::LaunchOptions options;
        options.data_dir = data;
        deguchi::Launch launch(options);
        if (!launch.start().empty()) state.SkipWithError("the boot scene was refused");
        launch.engine().frame(1.0 / 60);
        deguchi::desktop::OffscreenRenderer renderer(launch.content());
        if (!renderer.render(launch.engine().take_output())) state.SkipWithError("nothing drawn");
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
