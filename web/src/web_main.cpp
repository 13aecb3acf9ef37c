// The game in a browser page. The page's script (web/site/front.js) loads the save from
// IndexedDB, hands it over, starts the game and then calls web_frame once a display frame;
// taps, pause and resume come in the same way. `window.deguchi.runScript` plays a harness
// script on the virtual clock, in a launch of its own, and the player's game starts again
// afterwards from its save and its kept pictures, as a reopened app would.

#include <emscripten.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "browser.h"
#include "desktop/letterbox.h"
#include "harness/script_runner.h"
#include "kv_store_web.h"
#include "page_renderer.h"
#include "picture_keeper_web.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "shell/launch.h"

namespace deguchi::web {
namespace {

struct PageSettings {
    std::string ads_mode = "fill";
    std::string start_scene = kBootSceneName;
    bool persist = true;
};

struct Game {
    PageSettings settings;
    WebStore::Contents loaded;
    std::map<std::string, bool> loaded_pictures;  // name -> whole
    std::unique_ptr<WebStore> store;  // the player's save, for the life of the page
    std::unique_ptr<WebPictureKeeper> pictures;  // the player's pictures, as long as the save
    std::unique_ptr<Launch> launch;
    std::unique_ptr<PageRenderer> renderer;
    std::string report;  // the last harness report, kept alive for the page to read
};

Game& game() {
    static Game instance;
    return instance;
}

// The engine lets go of the keeper before the launch goes, so nothing refers to a keeper
// across launches.
void end_player_launch() {
    Game& g = game();
    if (g.launch) g.launch->engine().set_picture_keeper(nullptr);
    g.renderer.reset();
    g.launch.reset();
}

LaunchOptions launch_options(const PageSettings& settings, KeyValueStore& store) {
    LaunchOptions options;
    options.data_dir = "/data";  // the log only: the save is in IndexedDB
    options.start_scene = settings.start_scene;
    options.ads_mode = settings.ads_mode;
    options.open_store = [&store] { return borrow_store(store); };
    return options;
}

bool start_player_launch() {
    Game& g = game();
    end_player_launch();
    g.launch = std::make_unique<Launch>(launch_options(g.settings, *g.store));
    g.launch->engine().open_url_handler = [](const std::string& url) { return browser::open_url(url); };
    g.launch->engine().set_picture_keeper(g.pictures.get());
    g.renderer = std::make_unique<PageRenderer>(g.launch->content());
    const auto errors = g.launch->start();
    for (const auto& error : errors) log::error("the game could not start: " + error);
    return errors.empty();
}

void play_audio(const Launch& launch, const FrameOutput& frame) {
    if (frame.scene_changed) browser::audio_scene_changed();
    for (const AudioCommand& command : frame.audio) {
        std::string url;
        if (!command.clip.empty())
            if (auto file = launch.content().clip_file(command.clip)) url = page_address(file->string());
        browser::audio(command, url);
    }
}

}  // namespace
}  // namespace deguchi::web

using namespace deguchi;
using namespace deguchi::web;

extern "C" {

// The save as the page read it from IndexedDB, one key a call, before web_start.
EMSCRIPTEN_KEEPALIVE void web_loaded_int(const char* key, int value) { game().loaded[key] = value; }
EMSCRIPTEN_KEEPALIVE void web_loaded_string(const char* key, const char* value) {
    game().loaded[key] = std::string(value);
}
// A kept picture the page found in IndexedDB, and whether it decoded whole.
EMSCRIPTEN_KEEPALIVE void web_loaded_picture(const char* name, int whole) {
    game().loaded_pictures[name] = whole != 0;
}

// persist 0: the browser refused storage; the game runs from memory.
EMSCRIPTEN_KEEPALIVE int web_start(const char* ads_mode, const char* start_scene, int persist) {
    Game& g = game();
    if (ads_mode && *ads_mode) g.settings.ads_mode = ads_mode;
    if (start_scene && *start_scene) g.settings.start_scene = start_scene;
    g.settings.persist = persist != 0;
    g.store = std::make_unique<WebStore>(std::move(g.loaded), g.settings.persist);
    g.loaded.clear();
    g.pictures = std::make_unique<WebPictureKeeper>(
        PictureShelf::Player, g.loaded_pictures, [](const std::vector<DrawItem>& draw_list) {
            if (!game().renderer) return false;
            game().renderer->draw_items(draw_list);
            return true;
        });
    g.loaded_pictures.clear();
    return start_player_launch() ? 1 : 0;
}

// Advances the game by dt seconds and draws to a canvas of canvas_w x canvas_h device
// pixels. Returns 1 when it drew.
EMSCRIPTEN_KEEPALIVE int web_frame(double dt, int canvas_w, int canvas_h, int force_redraw) {
    Game& g = game();
    if (!g.launch) return 0;
    Engine& engine = g.launch->engine();
    engine.frame(std::clamp(dt, 0.0, 0.1));
    FrameOutput frame = engine.take_output();
    play_audio(*g.launch, frame);
    return g.renderer->render(frame.draw_list, canvas_w, canvas_h, force_redraw != 0) ? 1 : 0;
}

// A tap at (x, y) in CSS pixels of a canvas of css_w x css_h: the letterbox maps it to
// design coordinates; a tap on a bar is nothing.
EMSCRIPTEN_KEEPALIVE void web_tap(float x, float y, int css_w, int css_h) {
    Game& g = game();
    if (!g.launch) return;
    if (auto design = desktop::Letterbox::fit(css_w, css_h).to_design({x, y})) g.launch->engine().tap(*design);
}

EMSCRIPTEN_KEEPALIVE void web_set_paused(int paused) {
    Game& g = game();
    if (g.launch) g.launch->engine().set_paused(paused != 0);
}

EMSCRIPTEN_KEEPALIVE const char* web_scene_name() {
    static std::string name;
    name = game().launch ? game().launch->engine().active_scene_name() : std::string();
    return name.c_str();
}

// Where a named object of the live game is, for the page's tests: "shown X Y" or
// "hidden X Y" with the middle of the object in design coordinates, or "" when the scene
// has no such object.
EMSCRIPTEN_KEEPALIVE const char* web_object_state(const char* name) {
    static std::string state;
    state.clear();
    Game& g = game();
    Scene* scene = g.launch ? g.launch->engine().scene() : nullptr;
    if (Object* object = scene ? scene->find(name) : nullptr) {
        const Vec2 middle = object->world_transform().apply({0, 0});
        state = (object->active_in_hierarchy() ? "shown " : "hidden ") + std::to_string(middle.x) + " " +
                std::to_string(middle.y);
    }
    return state.c_str();
}

// A saved value of the live game as text ("" when missing), for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* web_store_value(const char* key) {
    static std::string value;
    value.clear();
    Game& g = game();
    if (g.store && g.store->has_key(key)) {
        for (const auto& entry : g.store->entries())
            if (entry.key == key) value = entry.is_int ? std::to_string(entry.int_value) : entry.string_value;
    }
    return value.c_str();
}

// Plays a harness script in a launch of its own on a save in memory (the player's save
// is left alone), then starts the player's game again. Returns the report; its first
// line is "0" when every command succeeded, else "1".
EMSCRIPTEN_KEEPALIVE const char* web_run_script(const char* text) {
    Game& g = game();
    end_player_launch();  // one launch at a time: class-wide fields are the process's
    WebStore harness_store({}, false);
    HarnessOptions harness;
    harness.launch = launch_options(PageSettings{g.settings.ads_mode, kBootSceneName, false}, harness_store);
    // The script's pictures are its own, kept in the page for as long as it runs: each of
    // its launches (a relaunch too) finds those of the one before, drawn with its content.
    std::unique_ptr<PageRenderer> script_renderer;
    browser::clear_pictures(static_cast<int>(PictureShelf::Script));
    auto script_pictures = std::make_shared<WebPictureKeeper>(
        PictureShelf::Script, std::map<std::string, bool>{}, [&script_renderer](const std::vector<DrawItem>& list) {
            if (!script_renderer) return false;
            script_renderer->draw_items(list);
            return true;
        });
    harness.picture_keeper = [&script_renderer, script_pictures](const ContentLibrary& content) {
        script_renderer = std::make_unique<PageRenderer>(content);
        return script_pictures;
    };
    std::istringstream script{std::string(text)};
    std::ostringstream out;
    const int result = run_script(script, "(page script)", harness, out);
    g.report = std::to_string(result) + "\n" + out.str();
    browser::clear_pictures(static_cast<int>(PictureShelf::Script));
    if (g.store) start_player_launch();
    return g.report.c_str();
}

}  // extern "C"

// The page calls web_start once the save is loaded; the runtime stays alive after main.
int main() { return 0; }
