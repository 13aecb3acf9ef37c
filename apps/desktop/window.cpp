/*
 * Wraps one SDL window and its renderer: events are pulled from SDL's queue and handed to a
 * translator that yields taps, pauses, resumes and quits. The windowed size is the state most of
 * the code shares. It is chosen at opening, updated while the window is neither full screen,
 * minimised nor maximised, used again when full screen ends, and written to a small text file when
 * the window is destroyed. SDL is started and released here too, so teardown runs in the reverse
 * order of opening.
 */
#include "desktop/window.h"

#include <utility>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/log.h"

namespace deguchi::desktop {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSizeFile = "window_size.txt";
constexpr int kLargestSide = 16384;

// Both the loader and the saver use this test, so a size that was saved is also accepted when read
// back.
bool plausible(WindowSize size) {
    return size.width > 0 && size.height > 0 && size.width <= kLargestSide && size.height <= kLargestSide;
}

}  // namespace

// Several SDL events can report one change: minimising may send both MINIMIZED and FOCUS_LOST.
// Only the first changes paused_ and yields a Pause; the second finds the state already set and
// yields nothing.
std::optional<InputEvent> InputTranslator::set_paused(bool paused) {
    if (paused == paused_) return std::nullopt;
    paused_ = paused;
    return InputEvent{paused ? InputEvent::Kind::Pause : InputEvent::Kind::Resume, {}};
}

std::optional<InputEvent> InputTranslator::translate(const SDL_Event& event, int window_w, int window_h) {
    auto tap_at = [&](float x, float y) -> std::optional<InputEvent> {
        const auto design = Letterbox::fit(window_w, window_h).to_design({x, y});
        if (!design) return std::nullopt;  // in a bar
        return InputEvent{InputEvent::Kind::Tap, *design};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A touch also arrives as a mouse click made up by SDL; the finger event counts.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            // The centre of the pixel that was clicked.
            return tap_at(static_cast<float>(event.button.x) + 0.5f, static_cast<float>(event.button.y) + 0.5f);
        // SDL gives finger positions as fractions of the window, so 0.25 across a window 800 wide
        // becomes 200.
        case SDL_FINGERDOWN:
            return tap_at(event.tfinger.x * static_cast<float>(window_w), event.tfinger.y * static_cast<float>(window_h));
        case SDL_QUIT:
            return InputEvent{InputEvent::Kind::Quit, {}};
        case SDL_APP_WILLENTERBACKGROUND:
            return set_paused(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return set_paused(false);
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return set_paused(true);
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return set_paused(false);
                // Quits are not merged as pauses are: SDL also sends SDL_QUIT when the last window
                // closes, so a caller must cope with two.
                case SDL_WINDOWEVENT_CLOSE:
                    return InputEvent{InputEvent::Kind::Quit, {}};
                default:
                    return std::nullopt;
            }
        default:
            return std::nullopt;
    }
}

WindowSize default_window_size(int display_w, int display_h) {
    // A display 1000 high gives a height of 800, with the width following from the design's
    // proportions. If that width exceeds 80% of the display, the width is set first and the height
    // derived from it.
    int height = static_cast<int>(std::lround(display_h * 0.8));
    int width = static_cast<int>(std::lround(height * kDesignWidth / kDesignHeight));
    // A display that is itself narrow (a portrait monitor) limits by width instead.
    if (display_w > 0 && width > display_w * 0.8) {
        width = static_cast<int>(std::lround(display_w * 0.8));
        height = static_cast<int>(std::lround(width * kDesignHeight / kDesignWidth));
    }
    // An unknown display arrives as 0 x 0 and ends here, with half the design size.
    if (width <= 0 || height <= 0) return {static_cast<int>(kDesignWidth / 2), static_cast<int>(kDesignHeight / 2)};
    return {width, height};
}

std::optional<WindowSize> load_window_size(const fs::path& folder) {
    if (folder.empty()) return std::nullopt;
    std::ifstream in(folder / kSizeFile);
    WindowSize size;
    // A missing file needs no check of its own, since reading from an unopened stream fails as
    // well.
    if (!(in >> size.width >> size.height) || !plausible(size)) return std::nullopt;
    return size;
}

bool save_window_size(const fs::path& folder, WindowSize size, std::string* error) {
    if (!plausible(size)) {
        if (error) *error = "not a window size: " + std::to_string(size.width) + "x" + std::to_string(size.height);
        return false;
    }
    // The error code only keeps create_directories from throwing; a folder that could not be made
    // shows up as a failed write below.
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::ofstream out(folder / kSizeFile, std::ios::trunc);
    out << size.width << ' ' << size.height << '\n';
    // Closing flushes the buffer, so the check that follows also catches a write that fails only
    // at that point.
    out.close();
    if (!out) {
        if (error) *error = "cannot write " + (folder / kSizeFile).string();
        return false;
    }
    return true;
}

// The Window is filled in step by step. On an early return its destructor releases just what had
// been created, which is why each member is set as soon as its step succeeds.
std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string* error) {
    std::unique_ptr<Window> window(new Window());
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
    window->video_started_ = true;
    window->settings_dir_ = options.settings_dir;

    SDL_Rect display{0, 0, 0, 0};
    // If both queries fail, display stays all zero: the default size falls back, and a remembered
    // size is taken without the fit test.
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) SDL_GetDisplayBounds(0, &display);
    WindowSize size = default_window_size(display.w, display.h);
    if (options.width > 0 && options.height > 0) {
        size = {options.width, options.height};
    } else if (auto remembered = load_window_size(options.settings_dir)) {
        // A size remembered on a bigger display would not fit on this one.
        if (display.w <= 0 || (remembered->width <= display.w && remembered->height <= display.h)) size = *remembered;
    }
    // Set before the window exists, so that a start in full screen still has a size to return to
    // and to save.
    window->windowed_size_ = size;

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.width, size.height, flags);
    if (!window->window_) return fail("cannot open the window");
    window->fullscreen_ = options.fullscreen;
    SDL_SetWindowMinimumSize(window->window_, static_cast<int>(kDesignWidth / 8), static_cast<int>(kDesignHeight / 8));

    const Uint32 render_flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, render_flags);
    if (!window->renderer_) {
        log::warning(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window->renderer_) return fail("cannot make a renderer for the window");
    return window;
}

Window::~Window() {
    // The size is read from the live window, so this must come before SDL_DestroyWindow.
    if (window_ && !settings_dir_.empty()) {
        note_size();
        std::string error;
        if (!save_window_size(settings_dir_, windowed_size_, &error)) log::warning("window size not remembered: " + error);
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// In the states skipped here the reported size is not the one the user chose, so the last windowed
// size is kept.
void Window::note_size() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))
        return;
    WindowSize now;
    SDL_GetWindowSize(window_, &now.width, &now.height);
    if (plausible(now)) windowed_size_ = now;
}

std::vector<InputEvent> Window::poll_events() {
    std::vector<InputEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Key repeats are ignored, or holding F11 would flip the mode over and over.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            set_fullscreen(!fullscreen_);
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) note_size();
            redraw_requested_ = true;  // exposed, resized, shown, restored: the old picture may be gone
        }
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) redraw_requested_ = true;
        // Asked again for each event, because an F11 handled earlier in this loop may have changed
        // the size.
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (auto input = input_.translate(event, w, h)) events.push_back(*input);
    }
    return events;
}

// With a null event SDL leaves what arrived in the queue, for poll_events to pick up.
void Window::wait_for_events(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

bool Window::take_redraw_request() { return std::exchange(redraw_requested_, false); }

void Window::present() { SDL_RenderPresent(renderer_); }

void Window::set_fullscreen(bool on) {
    if (on == fullscreen_) return;
    // Must precede the switch: once the window is full screen, note_size ignores its size. If the
    // switch fails, fullscreen_ stays as it was and the next F11 tries again.
    if (on) note_size();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warning(std::string("cannot change full screen: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
    // Without a window manager to do it, the window would keep the screen's size.
    if (!on) SDL_SetWindowSize(window_, windowed_size_.width, windowed_size_.height);
}

// The same fit that translate uses for taps, so both agree on where a point lies.
Letterbox Window::input_mapping() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::fit(w, h);
}

}  // namespace deguchi::desktop
