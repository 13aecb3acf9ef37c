#pragma once
// The game's desktop window: portrait, resizable, high-DPI aware, F11 for full
// screen, its size remembered between runs. Input comes out as taps in design
// coordinates plus pause / resume / quit notices.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/letterbox.h"
#include "platform/math_types.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace deguchi::desktop {

struct InputEvent {
    enum class Kind { Tap, Pause, Resume, Quit };
    Kind kind = Kind::Tap;
    Vec2 position;  // design coordinates, for a tap
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// Turns SDL events into input events. Kept apart from the window so it works on
// events made up by a test. The window size is in window coordinates (the unit of
// mouse positions), which differs from drawable pixels on a high-DPI screen.
class InputTranslator {
public:
    std::optional<InputEvent> translate(const SDL_Event& event, int window_w, int window_h);
    bool paused() const { return paused_; }

private:
    std::optional<InputEvent> set_paused(bool paused);
    bool paused_ = false;
};

struct WindowSize {
    int width = 0, height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The design space scaled to 80% of the display's height, in portrait.
WindowSize default_window_size(int display_w, int display_h);
// The size remembered in `folder`; nullopt when none (or unreadable).
std::optional<WindowSize> load_window_size(const std::filesystem::path& folder);
bool save_window_size(const std::filesystem::path& folder, WindowSize size, std::string* error);

struct WindowOptions {
    std::string title = "Deguchi";
    // Window coordinates. 0 means the remembered size, else default_window_size.
    int width = 0, height = 0;
    // Where the size is remembered; empty: it isn't.
    std::filesystem::path settings_dir;
    bool fullscreen = false;
    bool vsync = true;
};

class Window {
public:
    // Starts SDL video and opens the window with a renderer; nullptr with *error on
    // failure (e.g. no display).
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string* error);
    ~Window();  // remembers the windowed size
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl_window() const { return window_; }
    SDL_Renderer* sdl_renderer() const { return renderer_; }

    // Everything that happened since the last call; never blocks. F11 is handled
    // here (full screen on and off) and not reported.
    std::vector<InputEvent> poll_events();
    // Sleeps until an event arrives or `milliseconds` pass, whichever is first.
    void wait_for_events(int milliseconds);
    // True once after the window was shown, uncovered or resized: its picture must be drawn again.
    bool take_redraw_request();
    void present();

    void set_fullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    bool paused() const { return input_.paused(); }
    // Design space <-> window coordinates, for the current size.
    Letterbox input_mapping() const;
    WindowSize windowed_size() const { return windowed_size_; }

private:
    Window() = default;
    void note_size();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool video_started_ = false;
    bool fullscreen_ = false;
    bool redraw_requested_ = true;
    WindowSize windowed_size_;
    std::filesystem::path settings_dir_;
    InputTranslator input_;
};

}  // namespace deguchi::desktop
