#include "desktop_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <optional>
#include <vector>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "desktop/audio_player.h"
#include "desktop/offscreen.h"
#include "desktop/open_url.h"
#include "desktop/picture_folder.h"
#include "desktop/renderer.h"
#include "desktop/window.h"
#include "platform/redraw_gate.h"
#include "shell/launch.h"

namespace deguchi::app {

namespace {
// Longer than this between two frames, other than the loop's own sleep, is a stall (a
// dragged window): sequences must not jump ahead for it in one frame.
constexpr double kLongestStallSeconds = 0.1;
}  // namespace

int run_desktop(const Options& options) {
    LaunchOptions launch_options;
    launch_options.data_dir = options.data_dir;
    if (!options.start_scene.empty()) launch_options.start_scene = options.start_scene;
    launch_options.seed = options.seed;
    launch_options.ads_mode = options.ads_mode;
    // The content scan and the save are read while the window and its renderer are made
    // (most of the time before the first frame goes to the graphics driver).
    auto launching = std::async(std::launch::async, [&] { return std::make_unique<Launch>(launch_options); });

    desktop::WindowOptions window_options;
    window_options.width = options.window_width;
    window_options.height = options.window_height;
    window_options.fullscreen = options.fullscreen;
    window_options.settings_dir = options.data_dir.empty() ? default_data_dir() : std::filesystem::path(options.data_dir);
    std::string error;
    auto window = desktop::Window::open(window_options, &error);
    const std::unique_ptr<Launch> launched = launching.get();
    Launch& launch = *launched;
    if (!window) {
        std::cerr << "deguchi: cannot open the window: " << error << "\n";
        return 1;
    }
    desktop::RendererOptions renderer_options;
    renderer_options.kept_pictures_folder = desktop::picture_folder_in(launch.data_dir());
    desktop::Renderer renderer(window->sdl_renderer(), launch.content(), renderer_options);
    desktop::AudioOptions audio_options;
    audio_options.mute = options.mute;
    // The audio device is opened once the first picture is on screen; the sound of the
    // frames before waits for it. Muted, the game opens no device (and runs no mixing thread).
    std::optional<desktop::AudioPlayer> audio;
    std::vector<FrameOutput> sound_before_device;

    Engine& engine = launch.engine();
    engine.open_url_handler = [](const std::string& url) { return desktop::open_url(url); };
    // The album's pictures are drawn off screen as they are taken. One taken again or
    // removed is read anew, and the still view on screen is drawn again (it may show it).
    desktop::RendererOptions painter_options = desktop::offscreen_renderer_options();
    painter_options.kept_pictures_folder = renderer_options.kept_pictures_folder;
    desktop::PictureFolder pictures(renderer_options.kept_pictures_folder,
                                    desktop::paint_with_fresh_renderer(launch.content(), painter_options));
    bool pictures_changed = false;
    pictures.changed = [&](const std::string& name) {
        renderer.forget_sprite(kept_picture_sprite(name));
        pictures_changed = true;
    };
    engine.set_picture_keeper(&pictures);
    struct LetGoOfPictures {
        Engine& engine;
        ~LetGoOfPictures() { engine.set_picture_keeper(nullptr); }
    } let_go_of_pictures{engine};
    if (auto errors = launch.start(); !errors.empty()) {
        std::cerr << "deguchi: the game could not start:\n";
        for (auto& e : errors) std::cerr << "  " << e << "\n";
        return 1;
    }

    // Start-up benchmarks (bench/first_frame.py) are told the moment the first picture is
    // on screen.
    const char* report = std::getenv("DEGUCHI_REPORT_FIRST_FRAME");
    bool report_first_frame = report && *report;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // A still view (nothing moving, nothing typed, no video) is not drawn again: the last
    // picture stays on screen and the loop sleeps until input or the engine's next timer.
    RedrawGate gate;
    IdleWait idle;
    double slept = 0;  // seconds the loop meant to sleep since the last frame
    // One frame of the game, drawn when it changed the picture; true when it was drawn.
    const auto play_frame = [&] {
        const auto now = Clock::now();
        // The game's clock moves on by the time that really passed, a sleep included.
        const double dt =
            std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, slept + kLongestStallSeconds);
        last = now;
        slept = 0;
        engine.frame(dt);
        FrameOutput frame = engine.take_output();
        if (audio) {
            audio->apply(frame);
        } else if (!options.mute && (frame.scene_changed || !frame.audio.empty())) {
            sound_before_device.push_back({{}, frame.audio, frame.scene_changed});
        }
        if (!gate.needs_drawing(frame, window->take_redraw_request() || std::exchange(pictures_changed, false)))
            return false;
        renderer.render(frame);
        window->present();
        gate.drawn(std::move(frame.draw_list));
        if (report_first_frame) {
            std::cout << "first frame" << std::endl;
            report_first_frame = false;
        }
        if (!audio && !options.mute) {
            audio.emplace(launch.content(), audio_options);
            for (const FrameOutput& earlier : sound_before_device) audio->apply(earlier);
            sound_before_device.clear();
        }
        return true;
    };
    for (;;) {
        const std::vector<desktop::InputEvent> events = window->poll_events();
        // Input that cut a sleep short: the game's clock first catches up with it, so a fade
        // or a timed sequence a tap starts begins now, not back at the frame before the sleep.
        if (!events.empty() && slept > 0 && !window->paused()) play_frame();
        for (const desktop::InputEvent& event : events) {
            switch (event.kind) {
                case desktop::InputEvent::Kind::Tap: engine.tap(event.position); break;
                case desktop::InputEvent::Kind::Pause:
                    engine.set_paused(true);
                    if (audio) audio->pause();
                    break;
                case desktop::InputEvent::Kind::Resume:
                    engine.set_paused(false);
                    if (audio) audio->resume();
                    last = Clock::now();
                    break;
                case desktop::InputEvent::Kind::Quit: return 0;
            }
        }
        if (window->paused()) {
            // In the background a phone app does not run; neither do we (nor does the game's
            // clock). A window that is still in sight and loses its picture (uncovered, resized)
            // gets the still picture back.
            if (window->take_redraw_request()) {
                FrameOutput still;
                engine.build_draw_list(still.draw_list);
                renderer.render(still);
                window->present();
                gate.drawn(std::move(still.draw_list));
            }
            window->wait_for_events(static_cast<int>(IdleWait::kLongestWait * 1000));
            slept = 0;
            continue;
        }
        const bool drawn = play_frame();
        slept = idle.after_frame(drawn, drawn ? 0 : engine.seconds_until_due());
        // Rounded up: waking a little early would only run a frame with nothing due.
        if (!drawn) window->wait_for_events(static_cast<int>(std::ceil(slept * 1000)));
    }
}

}  // namespace deguchi::app
