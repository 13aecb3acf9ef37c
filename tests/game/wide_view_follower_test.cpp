// A wall's own pictures follow what its close-ups show: from the first frame of the scene
// (a restored state), then frame by frame as the close-up objects are shown and hidden by
// active flag or by their image's alpha; a pair naming a missing object is left alone.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/engine.h"
#include "platform/scene.h"
#include "shell/launch.h"
#include "shell/registration.h"

namespace deguchi {
namespace {

struct WideViewFollow : ::testing::Test {
    ControllerRegistry registry;
    std::unique_ptr<Launch> launch;

    void SetUp() override {
        register_framework_controllers(registry);
        LaunchOptions options;
        options.content_roots = {DEGUCHI_TEST_FIXTURES "/wide_view_follower"};
        options.start_scene = "WideViewFollow";
        options.memory_store = true;
        options.registry = &registry;
        launch = std::make_unique<Launch>(options);
        auto problems = launch->start();
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    Object& obj(const char* name) {
        Object* o = launch->engine().scene()->find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    void frame() { launch->engine().frame(1.0 / 60); }
};

TEST_F(WideViewFollow, TheSceneStartsWithTheWallMatchingTheCloseUps) {
    // The door picture starts shown and the coconut hidden in the scene file: both wrong
    // for a closed door and a coconut still up, and put right before anything is drawn.
    EXPECT_FALSE(obj("Wall_DoorOpen").active_self());
    EXPECT_TRUE(obj("Wall_Coconut").active_self());
}

TEST_F(WideViewFollow, EachChangeInTheCloseUpIsFollowedOnTheNextFrame) {
    struct Step {
        const char* what;
        std::function<void(WideViewFollow&)> change;
        bool door_open_shown;
        bool coconut_shown;
    };
    const Step steps[] = {
        {"the door opens", [](WideViewFollow& t) { t.obj("CloseUp_DoorOpen").set_active(true); }, true, true},
        {"the coconut falls (its alpha up)",
         [](WideViewFollow& t) { t.obj("CloseUp_CoconutFallen").image()->color.a = 1; }, true, false},
        {"the fallen coconut is taken (hidden)",
         [](WideViewFollow& t) { t.obj("CloseUp_CoconutFallen").set_active(false); }, true, true},
        {"the door's picture fades out", [](WideViewFollow& t) { t.obj("CloseUp_DoorOpen").image()->color.a = 0; },
         false, true},
        // Only the object's own flag counts: its close-up is closed while the wall is seen.
        {"the door shown again inside its closed close-up",
         [](WideViewFollow& t) { t.obj("CloseUp_DoorOpen").image()->color.a = 0.5f; }, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change(*this);
        frame();
        EXPECT_EQ(obj("Wall_DoorOpen").active_self(), s.door_open_shown);
        EXPECT_EQ(obj("Wall_Coconut").active_self(), s.coconut_shown);
    }
}

TEST_F(WideViewFollow, APairNamingAMissingObjectLeavesItsPictureAsItIs) {
    obj("Wall_Lamp").set_active(false);
    frame();
    EXPECT_FALSE(obj("Wall_Lamp").active_self());
    obj("Wall_Lamp").set_active(true);
    frame();
    EXPECT_TRUE(obj("Wall_Lamp").active_self());
}

}  // namespace
}  // namespace deguchi
