// A still view is drawn once and then left on screen; every change to what it shows
// (a tap, a tween step, a sequence step, a scene load) and a window that lost its
// picture draws it again. While it stays still the front end sleeps until the engine's
// next timer. Played on a small fixture scene through the real engine.

#include "platform/redraw_gate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/content.h"
#include "platform/controller_registry.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/scheduler.h"
#include "platform/tween.h"

namespace deguchi {
namespace {

// Stands in for the fixture's "Counter": a tap hides the object it names, and a
// sequence moves the top button after half a second.
class Hider : public Controller {
public:
    void Tap(const std::string& which) { find(which)->set_active(false); }
    void MoveTopLater() { start_sequence(move_top_later(), "move"); }
    // A clock of its own, as an update hook that hands on timed events keeps.
    double own_timer = std::numeric_limits<double>::infinity();
    double update_due_in() const override { return own_timer; }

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
    Hider& logic() { return *scene().find("Logic")->controller<Hider>(); }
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

constexpr double kNever = std::numeric_limits<double>::infinity();

TEST(IdleWait, TheEngineTellsWhenItsNextFrameHasWork) {
    struct Case {
        const char* what;
        std::function<void(ViewPlayer&)> change;
        double due_before_a_frame;  // seconds_until_due() right after the change
        double due_after_two;       // and after two frames of 1/60 s
    };
    const double frame = 1.0 / 60;
    const Case cases[] = {
        {"nothing: a still scene", [](ViewPlayer&) {}, kNever, kNever},
        {"a sequence waiting half a second", [](ViewPlayer& f) { f.logic().MoveTopLater(); }, 0.5, 0.5 - 2 * frame},
        {"a tween of a second",
         [](ViewPlayer& f) { f.scene().tweens().play(Tween::move(f.scene().find("High")->handle(), {50, 0, 0}, 1.0f)); },
         0, 0},
        {"a tween that waits for its delay",
         [](ViewPlayer& f) {
             f.scene().tweens().play(Tween::alpha(f.scene().find("High")->handle(), 0, 0.1f).set_delay(2));
         },
         0, 0},
        {"a tap on nothing: the update hooks see it in the next frame",
         [](ViewPlayer& f) { f.engine->tap({340, -600}); }, 0, kNever},
        {"a scene load", [](ViewPlayer& f) { f.engine->load_scene("Second"); }, 0, kNever},
        {"a controller's own clock", [](ViewPlayer& f) { f.logic().own_timer = 3; }, 3, 3},
        {"a sequence stopped while it waits: early once at most",
         [](ViewPlayer& f) {
             f.logic().MoveTopLater();
             f.scene().scheduler().stop_all();
         },
         0.5, kNever},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewPlayer f;
        f.draws_over(30);
        ASSERT_EQ(f.engine->seconds_until_due(), kNever) << "settled";
        const auto expect_due = [&](double expected) {
            if (std::isinf(expected)) {
                EXPECT_EQ(f.engine->seconds_until_due(), expected);
            } else {
                EXPECT_NEAR(f.engine->seconds_until_due(), expected, 1e-9);
            }
        };
        c.change(f);
        expect_due(c.due_before_a_frame);
        f.draws_over(2);
        expect_due(c.due_after_two);
    }
}

TEST(IdleWait, AStillViewSleepsLongerInStepsAndAnythingDueCutsTheSleepShort) {
    const double frame = IdleWait::kDisplayFrame;
    IdleWait idle;
    EXPECT_EQ(idle.after_frame(true, 0), 0) << "a drawn frame: presenting waits for the display";
    EXPECT_EQ(idle.after_frame(false, 0), frame) << "the engine has work next frame";
    const double still[] = {2 * frame, 4 * frame, 8 * frame, IdleWait::kLongestWait, IdleWait::kLongestWait};
    for (double expected : still) EXPECT_DOUBLE_EQ(idle.after_frame(false, kNever), expected);
    EXPECT_DOUBLE_EQ(idle.after_frame(false, 0.07), 0.07) << "a timer comes first";
    EXPECT_EQ(idle.after_frame(true, kNever), 0);
    EXPECT_DOUBLE_EQ(idle.after_frame(false, kNever), 2 * frame) << "a drawn frame starts the steps again";
}

// Plays the desktop loop on a virtual clock: after each frame the clock moves on by what
// the loop would sleep (a display frame after a drawn one, which presenting waits for),
// and the next frame is played with the time that passed.
struct SleepingLoop {
    ViewPlayer f;
    IdleWait idle;
    double clock = 0;
    double pending = 0;  // slept since the last frame
    int frames = 0;
    void frame() {
        f.engine->frame(pending);
        ++frames;
        FrameOutput out = f.engine->take_output();
        const bool drawn = f.gate.needs_drawing(out, false);
        if (drawn) f.gate.drawn(std::move(out.draw_list));
        pending = drawn ? IdleWait::kDisplayFrame : idle.after_frame(false, f.engine->seconds_until_due());
        if (drawn) idle.after_frame(true, 0);
        clock += pending;
    }
    void run_until(double end) {
        while (clock < end) frame();
    }
    // Input that wakes the loop: the game's clock catches up with it before it is handled.
    void input(const std::function<void()>& handle) {
        f.engine->frame(pending);
        pending = 0;
        handle();
    }
};

TEST(IdleWait, AStillViewDoesNotSpinAndItsTimersFireOnTime) {
    SleepingLoop loop;
    loop.run_until(10);
    EXPECT_LE(loop.frames, 10 / IdleWait::kLongestWait + 10) << "a still view wakes about four times a second";

    // The sequence moves the top button half a second after it starts, no later, though
    // the loop sleeps a quarter of a second at a time.
    Object& top = *loop.f.scene().find("Top");
    const float x = top.local_position().x;
    loop.input([&] { loop.f.logic().MoveTopLater(); });
    const double started = loop.clock;
    const double scene_started = loop.f.scene().time();
    double woke = loop.clock;
    while (top.local_position().x == x && loop.clock < started + 2) {
        woke = loop.clock;
        loop.frame();
    }
    EXPECT_NEAR(loop.f.scene().time() - scene_started, 0.5, 1e-6) << "the game's clock moved on by the time slept";
    EXPECT_NEAR(woke - started, 0.5, 1e-6) << "woken for it";
}

}  // namespace
}  // namespace deguchi
