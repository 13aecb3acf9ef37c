// A still view is drawn once and then left on screen; every change to what it shows
// (a tap, a tween step, a sequence step, a scene load) and a window that lost its
// picture draws it again. Played on a small fixture scene through the real engine.

#include "platform/redraw_gate.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/content.h"
#include "platform/controller_registry.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/tween.h"

namespace deguchi {
namespace {

// Stands in for the fixture's "Counter": a tap hides the object it names, and a
// sequence moves the top button after half a second.
class Hider : public Controller {
public:
    void Tap(const std::string& which) { find(which)->set_active(false); }
    void MoveTopLater() { start_sequence(move_top_later(), "move"); }

private:
    Task move_top_later() {
        co_await wait_seconds(0.5);
        find("Top")->local_position().x += 10;
    }
};

struct ViewPlayer {
    ContentLibrary content{{DEGUCHI_TEST_FIXTURES "/engine"}};
    ControllerRegistry registry;
    std::unique_ptr<KeyValueStore> store = make_memory_store();
    std::unique_ptr<Engine> engine;
    RedrawGate gate;

    ViewPlayer() {
        registry.add<Hider>("Counter").op("Tap", &Hider::Tap);
        engine = std::make_unique<Engine>(content, registry, *store);
        EXPECT_TRUE(engine->load_scene_now("First").empty());
    }
    Scene& scene() { return *engine->scene(); }
    // Plays frames as the desktop loop does and counts those that were drawn.
    int draws_over(int frames, bool picture_lost_on_first = false) {
        int draws = 0;
        for (int i = 0; i < frames; ++i) {
            engine->frame(1.0 / 60);
            FrameOutput frame = engine->take_output();
            if (!gate.needs_drawing(frame, picture_lost_on_first && i == 0)) continue;
            ++draws;
            gate.drawn(std::move(frame.draw_list));
        }
        return draws;
    }
};

TEST(RedrawGate, AStillViewIsDrawnOnceAndThenLeftOnScreen) {
    ViewPlayer f;
    EXPECT_EQ(f.draws_over(1), 1);
    EXPECT_EQ(f.draws_over(120), 0);
}

TEST(RedrawGate, EveryChangeToTheViewDrawsItAgain) {
    struct Case {
        const char* what;
        std::function<void(ViewPlayer&)> change;
        int frames;
        bool picture_lost;
        int expected_draws;
    };
    const Case cases[] = {
        {"a tap that hides a picture", [](ViewPlayer& f) { f.engine->tap({0, 500}); }, 10, false, 1},
        {"a tap on nothing", [](ViewPlayer& f) { f.engine->tap({340, -600}); }, 10, false, 0},
        {"a tween of a second, stepped every frame",
         [](ViewPlayer& f) { f.scene().tweens().play(Tween::move(f.scene().find("High")->handle(), {50, 0, 0}, 1.0f)); },
         90, false, 60},
        {"a sequence that moves a picture after half a second",
         [](ViewPlayer& f) { f.scene().find("Logic")->controller<Hider>()->MoveTopLater(); }, 60, false, 1},
        {"a scene load", [](ViewPlayer& f) { f.engine->load_scene("Second"); }, 10, false, 1},
        {"a window resized or uncovered", [](ViewPlayer&) {}, 10, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewPlayer f;
        ASSERT_EQ(f.draws_over(30), 1);  // settled
        c.change(f);
        EXPECT_EQ(f.draws_over(c.frames, c.picture_lost), c.expected_draws);
        EXPECT_EQ(f.draws_over(30), 0) << "still again afterwards";
    }
}

TEST(RedrawGate, ASceneLoadDrawsEvenWhenItLooksTheSame) {
    // The same picture under a new scene: the front end drops the old scene's state, so
    // the frame is drawn anyway.
    ViewPlayer f;
    ASSERT_EQ(f.draws_over(5), 1);
    f.engine->load_scene("First");
    EXPECT_EQ(f.draws_over(5), 1);
}

}  // namespace
}  // namespace deguchi
