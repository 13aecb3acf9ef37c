#pragma once
// The engine: the active scene, scene loading by name, the frame loop (update hooks,
// timed sequences, tweens), tap input, pause notices and the frame's output.
// Front ends and the harness drive it; controllers reach it through their scene.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/content.h"
#include "platform/controller_registry.h"
#include "platform/frame_output.h"
#include "platform/kv_store.h"
#include "platform/object.h"
#include "platform/picture_keeper.h"
#include "platform/scene.h"

namespace deguchi {

struct TapResult {
    Object* button = nullptr;   // the button that took the tap, if any
    Object* blocker = nullptr;  // the cover that stopped it, if any
    std::string describe() const;
};

// The tap areas and covers of a still picture in draw order, for many hit tests on the
// same picture (the harness tries the middle of every button in a view). It refers to the
// scene's objects and holds only while nothing changes.
class TapTargets {
public:
    TapResult at(Vec2 point) const;

private:
    friend class Engine;
    struct Area {
        Object* object;
        Affine2D design_to_local;
        Vec2 size;
        bool button;  // else a cover
    };
    void add(Object& object, const Affine2D& world, Vec2 size, bool button);
    std::vector<Area> areas_;
};

class Engine {
public:
    Engine(const ContentLibrary& content, const ControllerRegistry& registry, KeyValueStore& store);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Replaces the active scene at the end of the current frame (or of the next frame
    // when called between frames), as a game engine does.
    void load_scene(const std::string& name);
    // Loads at once; on errors the current scene stays and the messages are returned
    // (and logged). Used to start a launch.
    std::vector<std::string> load_scene_now(const std::string& name);
    Scene* scene() const { return scene_.get(); }
    std::string active_scene_name() const { return scene_ ? scene_->name() : std::string(); }
    // Increases each time a scene is replaced.
    std::uint64_t scene_generation() const { return scene_generation_; }

    // One frame: update hooks, due sequences, tweens, videos, a pending scene load.
    void frame(double dt);
    std::uint64_t frame_count() const { return frame_count_; }
    // How long the game can go without a frame and miss nothing, in seconds from now: 0
    // when the next frame has work (a running tween or video, a tap, call or scene load
    // not yet played, or a last frame that stepped a sequence or a tween, whose changes
    // the update hooks see in the next), else the time to the earliest waiting sequence or
    // controller's own timer; infinity when nothing waits.
    double seconds_until_due() const;

    // A tap at design coordinates (origin at the centre, y up), dispatched at once.
    TapResult tap(Vec2 point);
    TapResult hit_test(Vec2 point) const;
    TapTargets tap_targets() const;
    // The primary pointer went down during the current frame, and where.
    std::optional<Vec2> pointer_down_this_frame() const { return pointer_down_; }

    // Calls an operation of a controller on `target`, as a button bound to it would.
    // Returns an empty string on success, else why it could not be called.
    std::string call_operation(Object& target, const std::string& operation, const OpArg& arg);

    // Application pause notice: true going to the background, false coming back.
    void set_paused(bool paused);
    bool paused() const { return paused_; }

    // Draw list and audio of the frame; audio commands are handed over once.
    FrameOutput take_output();
    std::vector<AudioCommand> take_audio();
    // Launch settings the controllers may read ("ads_mode" and the like).
    std::string setting(const std::string& name) const;
    void set_setting(const std::string& name, std::string value) { settings_[name] = std::move(value); }
    void build_draw_list(std::vector<DrawItem>& out) const;
    // The same list without the objects of `left_out` and everything under them (a kept
    // picture of the view leaves out the buttons, item box and banner over it).
    void build_draw_list(std::vector<DrawItem>& out, const std::vector<ObjectHandle>& left_out) const;

    // Where the front end keeps pictures of views; null when it keeps none (the camera
    // is then not offered). The keeper must outlive the engine or be unset first.
    void set_picture_keeper(PictureKeeper* keeper) { picture_keeper_ = keeper; }
    PictureKeeper* picture_keeper() const { return picture_keeper_; }
    // Starting afresh (New Game over a save, the menu's reset, the end of the game):
    // every saved key and every kept picture go, and the emptiness is made durable.
    void clear_progress();
    // Pictures on disk that no album in the store lists (left by a kill between a
    // picture and its listing, or between a store clear and the pictures' removal).
    // `listed` are the names the store still lists.
    void remove_unlisted_pictures(const std::vector<std::string>& listed);

    const ContentLibrary& content() const { return content_; }
    const ControllerRegistry& registry() const { return registry_; }
    KeyValueStore& store() const { return store_; }
    std::mt19937& random() { return random_; }
    void seed(std::uint32_t seed) { random_.seed(seed); }

    // Opening an address (http/https only); the front end supplies how.
    std::function<bool(const std::string&)> open_url_handler;
    bool open_url(const std::string& url);
    // Asks the front end to drop cached assets no scene object uses.
    void unload_unused_assets() { ++unload_requests_; }
    std::uint64_t unload_requests() const { return unload_requests_; }

    // Called after every scene load (the harness watches scene changes).
    std::function<void(const std::string&)> on_scene_loaded;

private:
    void replace_scene(std::unique_ptr<Scene> next);

    const ContentLibrary& content_;
    const ControllerRegistry& registry_;
    KeyValueStore& store_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pending_load_;
    std::uint64_t scene_generation_ = 0;
    std::uint64_t frame_count_ = 0;
    std::optional<Vec2> pointer_down_;
    std::optional<Vec2> pointer_down_next_;
    bool paused_ = false;
    bool scene_changed_ = false;
    bool poked_ = false;            // an operation was called or a pause notice came since the last frame
    bool last_frame_busy_ = false;  // it stepped a sequence or a tween, saw a tap or loaded a scene
    std::vector<AudioCommand> audio_;
    std::mt19937 random_{12345};
    std::uint64_t unload_requests_ = 0;
    std::map<std::string, std::string> settings_;
    PictureKeeper* picture_keeper_ = nullptr;
};

}  // namespace deguchi
