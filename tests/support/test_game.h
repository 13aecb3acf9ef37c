#pragma once
// A launch of the game for tests: fixture content, a registry of the test's controller
// classes, a virtual clock of 1/60 s frames, and taps through hit-testing as a player
// would make them. Each test folder derives its own game with typed accessors.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/scene.h"
#include "shell/launch.h"

namespace deguchi::testing {

class TestGame {
public:
    // `launch` names the content, start scene and store; its registry is this game's.
    // With `title_seen` the stage title counts as played, so its screen lock stays down.
    TestGame(const std::function<void(ControllerRegistry&)>& register_classes, LaunchOptions launch,
             bool title_seen = true) {
        register_classes(registry_);
        launch.registry = &registry_;
        start_scene_ = launch.start_scene;
        launch_ = std::make_unique<Launch>(launch);
        if (title_seen) launch_->store().set_int("Save_Stage1_StartStage_Flg", 1);
        for (const auto& problem : launch_->start()) ADD_FAILURE() << problem;
        wait(0.05);
    }

    Engine& engine() { return launch_->engine(); }
    KeyValueStore& store() { return launch_->store(); }
    Scene& scene() { return *engine().scene(); }

    Object& object(const std::string& name) {
        Object* o = engine().scene() ? scene().find(name) : nullptr;
        if (!o) {
            ADD_FAILURE() << "no object " << name << " in scene " << engine().active_scene_name();
            return scene().placeholder();
        }
        return *o;
    }
    template <class T>
    T& controller(const std::string& object_name) {
        T* c = object(object_name).controller<T>();
        if (!c) throw std::runtime_error("no controller on " + object_name);
        return *c;
    }

    // Taps the middle of `name` through hit-testing; fails when something else takes it.
    void tap(const std::string& name) {
        Object& target = object(name);
        if (!target.active_in_hierarchy()) {
            ADD_FAILURE() << "tap " << name << ": it is hidden";
            return;
        }
        const TapResult result = engine().tap(target.world_transform().apply({0, 0}));
        if (result.button != &target) ADD_FAILURE() << "tap " << name << ": " << result.describe() << " took it";
    }
    // Taps with enough time in between for every puzzle's double-tap guard.
    void taps(const std::string& name, int times, double between = 0.25) {
        for (int i = 0; i < times; ++i) {
            tap(name);
            wait(between);
        }
    }
    void wait(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < std::max(frames, 1); ++i) engine().frame(1.0 / 60);
    }
    // Leaving and coming back: the store and the class-wide fields stay.
    void reload() {
        engine().load_scene(start_scene_);
        wait(0.05);
    }

private:
    ControllerRegistry registry_;
    std::string start_scene_;
    std::unique_ptr<Launch> launch_;
};

inline bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace deguchi::testing
