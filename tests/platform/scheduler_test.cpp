/*
 * Checks the coroutine scheduler by moving its clock in frames of a sixtieth of a second and
 * comparing what the coroutines recorded with the exact frames and order expected. Most tests
 * build a World, start coroutines that write to its trace, call advance_to with rising times, and
 * then compare the trace, is_running and running_count. Because a Guard also writes when its
 * coroutine's locals die, the trace shows when a stopped sequence was cleaned up as well as when
 * it ran. The coroutines hold references to the World or to locals of the test, so those must stay
 * alive for as long as the sequences can still run.
 */
#include "platform/scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/task.h"

namespace deguchi {
namespace {

using Trace = std::vector<std::string>;

// The engine's clock: frame n is at n / 60.0 seconds.
double frame_time(int frame) { return frame / 60.0; }

// Notes in the trace when a coroutine frame's locals are destroyed.
struct Guard {
    Trace& trace;
    std::string name;
    // Runs after the "~name" line is written, so whatever the cleanup adds to the trace comes
    // after it. May be empty.
    std::function<void()> on_destroy;
    ~Guard() {
        trace.push_back("~" + name);
        if (on_destroy) on_destroy();
    }
};

// Declared so that the scheduler goes first: dying frames still write to the trace
// and look up ids.
struct World {
    Trace trace;
    std::map<std::string, SequenceId> ids;
    // Optional so that a test can destroy the scheduler early with reset() and still read the
    // trace afterwards. A loop that may do so has to test it before each step.
    std::optional<Scheduler> scheduler{std::in_place};

    Scheduler& s() { return *scheduler; }
    // Rounds to the nearest frame, because n / 60.0 * 60.0 may come out a hair below n and
    // truncation would then give n - 1.
    int frame() { return static_cast<int>(std::lround(s().now() * 60.0)); }
    void mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(frame())); }
    // The part of a task before its first wait runs inside start(), before the id is stored, so a
    // task can look up its own id in `ids` only after it has waited once.
    void begin(const std::string& name, Task task, std::uint64_t owner = 1) {
        ids[name] = s().start(std::move(task), owner, name);
    }
};

// Marks every frame until stopped.
Task ticker(World& w, std::string name, std::function<void()> on_destroy = {}) {
    // `name` is taken by value, so it lives in the coroutine frame and outlasts the caller's
    // temporary. The loop has no exit, so "~name" can appear only when the frame is destroyed from
    // outside.
    Guard guard{w.trace, name, std::move(on_destroy)};
    for (;;) {
        // Waiting comes before marking, so a ticker leaves nothing in the trace at its start: one
        // begun during frame 2 first marks at frame 3.
        co_await next_frame();
        w.mark(name);
    }
}

// Like ticker, and on `act_frame` does `act`, then notes that its own code carried on.
Task actor(World& w, std::string name, int act_frame, std::function<void(World&)> act) {
    Guard guard{w.trace, name};
    for (;;) {
        co_await next_frame();
        w.mark(name);
        if (w.frame() == act_frame) {
            // Runs while this coroutine is executing, so a stop made in here reaches a sequence
            // whose frame can't be destroyed yet.
            act(w);
            // Expected even when `act` has stopped this very sequence. The "~name" line then
            // follows at the next wait, where the coroutine suspends.
            w.trace.push_back(name + " goes on");
        }
    }
}

// ---------------------------------------------------------------------------------
// Wait resolution on the frame clock.

constexpr double kNextFrame = std::numeric_limits<double>::lowest();  // a step that is next_frame()

// Records the frame of each resumption. `steps` is copied into the coroutine frame, while
// `resumed_frames` belongs to the caller and must outlive the sequence.
Task waiter(Scheduler& s, std::vector<double> steps, std::vector<int>& resumed_frames) {
    for (double step : steps) {
        // An exact comparison will do, since the marker is passed through unchanged. Ordinary
        // negative steps such as -0.5 differ from it and go to wait_seconds.
        if (step == kNextFrame)
            co_await next_frame();
        else
            co_await wait_seconds(step);
        resumed_frames.push_back(static_cast<int>(std::lround(s.now() * 60.0)));
    }
}

// Both ends are included, so 1 to 72 gives 72 entries; `first` above `last` gives an empty list.
std::vector<int> frames_from_to(int first, int last) {
    std::vector<int> frames;
    for (int f = first; f <= last; ++f) frames.push_back(f);
    return frames;
}

TEST(Scheduler, WaitsResumeOnTheFrameTheirTimeIsReached) {
    struct Case {
        const char* label;
        int start_frame;
        std::vector<double> steps;
        std::vector<int> resumed_frames;
    };
    // A wait ends on the first frame at or past its time. 0.05 s is 3 frames and 1.2 s is 72, so a
    // start on frame 10 resumes at 13 and then 85. 0.017 s is just over 1/60 (about 0.01667), so
    // it needs a second frame. The 72 one-frame waits would slip a frame somewhere if rounding
    // errors were allowed to add up.
    const std::vector<Case> cases = {
        {"1.2 s", 0, {1.2}, {72}},
        {"0.05 s", 0, {0.05}, {3}},
        {"one frame's length", 0, {1.0 / 60}, {1}},
        {"just over one frame", 0, {0.017}, {2}},
        {"0.05 s after 1.2 s", 0, {1.2, 0.05}, {72, 75}},
        {"started mid-clock", 10, {0.05, 1.2}, {13, 85}},
        {"72 one-frame waits", 0, std::vector<double>(72, 1.0 / 60), frames_from_to(1, 72)},
        {"zero waits take a frame each", 0, {0, 0, 0}, {1, 2, 3}},
        {"negative waits count as zero", 0, {-0.5, -1}, {1, 2}},
        {"next_frame", 5, {kNextFrame, kNextFrame}, {6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Scheduler s;
        // Brings the clock to the start frame before anything is running, so that waits are
        // measured from there and not from zero.
        s.advance_to(frame_time(c.start_frame));
        std::vector<int> resumed;
        const SequenceId id = s.start(waiter(s, c.steps, resumed), 1, c.label);
        // start() has already run the waiter up to its first wait, so even a zero wait must not
        // have ended yet.
        EXPECT_TRUE(resumed.empty());
        // The limit of 200 frames keeps a wait that never ends from hanging the test; the longest
        // case needs 75 frames after its start.
        for (int f = c.start_frame + 1; f <= c.start_frame + 200 && s.is_running(id); ++f) s.advance_to(frame_time(f));
        EXPECT_EQ(resumed, c.resumed_frames);
        EXPECT_FALSE(s.is_running(id));
        EXPECT_EQ(s.running_count(), 0u);
    }
}

// ---------------------------------------------------------------------------------
// Order of resumption between sequences.

Task steps(World& w, std::string name, std::vector<double> waits) {
    // Written before any wait, so this line shows that the body has begun and on which frame. With
    // an empty `waits` the task finishes right after it.
    w.mark(name + " starts");
    for (std::size_t i = 0; i < waits.size(); ++i) {
        co_await wait_seconds(waits[i]);
        w.mark(name + " step " + std::to_string(i + 1));
    }
}

TEST(Scheduler, SequencesInterleaveByDueTimeThenByTheOrderTheirWaitsWereMade) {
    // A starts first, but at 0.1 s B's wait (made at 0 s) goes before A's (made at
    // 0.05 s); at 0.2 s B's wait was again made first.
    struct Case {
        const char* label;
        std::vector<int> frames;
        Trace expected;
    };
    // A's waits end at 0.05, 0.1 and 0.2 s, which are frames 3, 6 and 12; B's end at 0.1 and 0.2
    // s, frames 6 and 12. With one-second steps each advance lets a sequence pass a single wait,
    // so A with its three waits needs all three steps.
    const std::vector<Case> cases = {
        {"60 Hz clock",
         frames_from_to(1, 20),
         {"A starts@0", "B starts@0", "A step 1@3", "B step 1@6", "A step 2@6", "B step 2@12", "A step 3@12"}},
        // Waits made during a frame never resume in it, however far the clock jumped.
        {"one-second steps",
         {60, 120, 180},
         {"A starts@0", "B starts@0", "A step 1@60", "B step 1@60", "A step 2@120", "B step 2@120",
          "A step 3@180"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World w;
        w.begin("A", steps(w, "A", {0.05, 0.05, 0.1}));
        // start() has run A up to its first wait, and no further.
        EXPECT_EQ(w.trace, Trace{"A starts@0"});
        w.begin("B", steps(w, "B", {0.1, 0.1}));
        EXPECT_EQ(w.s().running_count(), 2u);
        for (int f : c.frames) w.s().advance_to(frame_time(f));
        EXPECT_EQ(w.trace, c.expected);
        EXPECT_EQ(w.s().running_count(), 0u);
    }
}

TEST(Scheduler, TasksRunOnlyWhenStartedAndAreKeptOnlyWhileUnfinished) {
    World w;
    { Task never_started = steps(w, "unstarted", {0.1}); }
    // Making a Task and dropping it runs none of its body; otherwise "unstarted starts" would be
    // in the trace.
    EXPECT_TRUE(w.trace.empty());

    // With no waits the task runs to its end inside start(), so the id that comes back already
    // belongs to an ended sequence.
    const SequenceId instant = w.s().start(steps(w, "instant", {}), 1, "instant");
    // A default-made Task has no coroutine behind it, yet it still gets a non-zero id of its own,
    // which the checks below compare with the other one.
    const SequenceId empty = w.s().start(Task(), 1, "empty");
    EXPECT_NE(instant, 0u);
    EXPECT_NE(empty, 0u);
    EXPECT_NE(instant, empty);
    EXPECT_FALSE(w.s().is_running(instant));
    EXPECT_FALSE(w.s().is_running(empty));
    EXPECT_EQ(w.s().running_count(), 0u);
    EXPECT_EQ(w.trace, Trace{"instant starts@0"});

    // Cleanup that starts a sequence while the scheduler is being destroyed starts nothing.
    World closing;
    // The guard's callback runs while reset() is destroying the ticker's frame. steps() marks the
    // trace as soon as its body begins, so a "late" that did start would add a line after "~c".
    closing.begin("c", ticker(closing, "c", [&closing] { closing.begin("late", steps(closing, "late", {0.1})); }));
    closing.scheduler.reset();
    EXPECT_EQ(closing.trace, Trace{"~c"});
}

TEST(Scheduler, TheClockNeverGoesBack) {
    Scheduler s;
    std::vector<int> resumed;
    s.advance_to(1.0);
    const SequenceId id = s.start(waiter(s, {kNextFrame, 0.5}, resumed), 1);
    // The clock stays at 1.0, but the call still counts as a step: it resumes the next_frame()
    // wait, which is why the first recorded frame is 60. The 0.5 s wait made then is due at 1.5 s,
    // so advancing to 1.4 s resumes nothing.
    s.advance_to(0.5);
    EXPECT_EQ(s.now(), 1.0);
    s.advance_to(1.4);
    EXPECT_EQ(resumed, std::vector<int>{60});
    s.advance_to(1.5);
    EXPECT_EQ(resumed, (std::vector<int>{60, 90}));
    EXPECT_FALSE(s.is_running(id));
}

// ---------------------------------------------------------------------------------
// Stopping.

TEST(Scheduler, StoppingEndsSequencesAtOnceAndSafelyFromAnywhere) {
    struct Case {
        const char* label;
        std::function<void(World&)> setup;
        // Called after each of the three frames, from outside any sequence. Empty where the
        // sequences do the stopping themselves.
        std::function<void(World&, int frame)> after_frame;
        Trace expected;
        std::size_t still_running;
    };
    const std::vector<Case> cases = {
        {"stop_owner, and stops of ids that are gone or never were",
         [](World& w) {
             w.begin("a", ticker(w, "a"), 1);
             w.begin("b", ticker(w, "b"), 2);
             w.begin("c", ticker(w, "c"), 1);
         },
         [](World& w, int frame) {
             if (frame != 1) return;
             // Ends a and c, in the order they were started, before the call returns; b belongs to
             // owner 2 and carries on.
             w.s().stop_owner(1);
             // The id is still in the map although its sequence has just ended. Stopping it again,
             // or stopping ids that this World never gave out, must change nothing.
             w.s().stop(w.ids["a"]);
             w.s().stop(0);
             w.s().stop(12345);
         },
         {"a@1", "b@1", "c@1", "~a", "~c", "b@2", "b@3"},
         1},
        {"stop_named ends only that owner's sequences of that name",
         [](World& w) {
             // The key in `ids` and the guard's name are "a", while the scheduler knows the
             // sequence as "blink". This lets two owners share a sequence name and still be told
             // apart in the trace.
             w.ids["a"] = w.s().start(ticker(w, "a"), 1, "blink");
             w.ids["b"] = w.s().start(ticker(w, "b"), 1, "walk");
             w.ids["c"] = w.s().start(ticker(w, "c"), 2, "blink");
         },
         [](World& w, int frame) {
             if (frame == 1) w.s().stop_named(1, "blink");
         },
         {"a@1", "b@1", "c@1", "~a", "b@2", "c@2", "b@3", "c@3"},
         2},
        {"scene change: stop_all from inside a sequence, which then starts the next scene's",
         [](World& w) {
             w.begin("a", ticker(w, "a"));
             w.begin("loader", actor(w, "loader", 2, [](World& w2) {
                         // Here a has already run in frame 2 and b has not, so there is no "b@2".
                         // Both die inside this call, while the loader, which is executing, dies
                         // at its next wait. It is no longer counted, though, hence "running 0".
                         w2.s().stop_all();
                         w2.trace.push_back("running " + std::to_string(w2.s().running_count()));
                         // Started after stop_all(), so the stop must not reach it, even though
                         // the loader that started it is itself stopped. Its first wait is made in
                         // frame 2 and ends in frame 3.
                         w2.begin("next", ticker(w2, "next"), 2);
                     }));
             w.begin("b", ticker(w, "b"));  // due in the same frame, after the loader
         },
         {},
         {"a@1", "loader@1", "b@1", "a@2", "loader@2", "~a", "~b", "running 0", "loader goes on", "~loader",
          "next@3"},
         1},
        {"a sequence stops itself",
         [](World& w) {
             // The id can be looked up here because frame 2 comes long after begin() has stored
             // it.
             w.begin("a", actor(w, "a", 2, [](World& w2) { w2.s().stop(w2.ids["a"]); }));
             w.begin("b", ticker(w, "b"));
         },
         {},
         {"a@1", "b@1", "a@2", "a goes on", "~a", "b@2", "b@3"},
         1},
        {"a sequence stops one that is due later in the same frame",
         [](World& w) {
             // b is waiting for this same frame and comes after a, so it must be dropped from the
             // frame's work already under way: "~b" appears and "b@1" never does.
             w.begin("a", actor(w, "a", 1, [](World& w2) { w2.s().stop(w2.ids["b"]); }));
             w.begin("b", ticker(w, "b"));
         },
         {},
         {"a@1", "~b", "a goes on", "a@2", "a@3"},
         1},
        {"a dying sequence's cleanup stops its owner's sequences and starts a new one",
         [](World& w) {
             // This cleanup runs in the middle of stop_all(). Its stop_owner(1) covers d, which is
             // being stopped already and must still die just once; e is started during the stop
             // and has to survive it.
             w.begin("c", ticker(w, "c", [&w] {
                         w.s().stop_owner(1);
                         w.begin("e", ticker(w, "e"), 2);
                     }));
             w.begin("d", ticker(w, "d"));
         },
         [](World& w, int frame) {
             if (frame == 1) w.s().stop_all();
         },
         {"c@1", "d@1", "~c", "~d", "e@2", "e@3"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World w;
        c.setup(w);
        for (int f = 1; f <= 3; ++f) {
            w.s().advance_to(frame_time(f));
            if (c.after_frame) c.after_frame(w, f);
        }
        EXPECT_EQ(w.trace, c.expected);
        EXPECT_EQ(w.s().running_count(), c.still_running);
        // The trace and the scheduler must agree: each id counts as running exactly when no
        // "~name" line was written. This works because each sequence in these cases has a guard
        // named after its key in `ids`.
        for (auto& [name, id] : w.ids) {
            const bool ended = std::find(w.trace.begin(), w.trace.end(), "~" + name) != w.trace.end();
            EXPECT_EQ(w.s().is_running(id), !ended) << name;
        }
    }
}

// ---------------------------------------------------------------------------------
// Child tasks.

Task child_step(World& w, std::string name, double wait, std::function<void(World&)> when_done = {},
                bool wait_after_done = false) {
    // Dies when the body ends, before the parent is resumed, so "~first" comes ahead of "parent
    // between".
    Guard guard{w.trace, name};
    w.mark(name + " begins");
    co_await wait_seconds(wait);
    w.mark(name + " ends");
    // Runs inside the child, so a stop made here hits the sequence while its innermost coroutine
    // is executing and its parent is suspended.
    if (when_done) when_done(w);
    // Chooses how a child that has stopped its own sequence leaves off: by waiting again or by
    // returning. Neither may let the sequence go on.
    if (wait_after_done) {
        co_await next_frame();
        w.mark(name + " after its wait");
    }
}

Task parent_of_two(World& w, std::function<void(World&)> when_second_done, bool second_waits_after) {
    // The block below makes a child and drops it without awaiting it. Its body never begins, so
    // its guard is never made and not even "~unused" is traced.
    Guard guard{w.trace, "parent"};
    { Task unused = child_step(w, "unused", 0); }
    co_await child_step(w, "first", 0.05);
    w.mark("parent between");
    // Held in a named local this time, so the Task stays in the parent's frame until the parent
    // ends; the first child was awaited as a temporary.
    Task second = child_step(w, "second", 0.1, std::move(when_second_done), second_waits_after);
    co_await second;
    w.mark("parent after second");
    co_await wait_seconds(1.0);
    w.mark("parent ends");
}

TEST(Scheduler, AChildTaskRunsInsideItsParentAndDiesWithIt) {
    struct Case {
        const char* label;
        std::function<void(World&)> when_second_done;
        bool second_waits_after;
        std::function<void(World&)> at_frame_5;
        Trace ending;
    };
    // Matches the owner given to begin() below, so a child calling this stops the sequence it is
    // part of.
    const auto stop_own_owner = [](World& w) { w.s().stop_owner(7); };
    // The second child begins at frame 3 and waits 0.1 s, so it ends at frame 9; the parent's 1 s
    // wait then ends at frame 69. When the sequence is stopped or destroyed, the child's locals
    // die before the parent's.
    const std::vector<Case> cases = {
        {"left alone", {}, false, {}, {"second ends@9", "~second", "parent after second@9", "parent ends@69", "~parent"}},
        {"stopped while the child waits", {}, false, [](World& w) { w.s().stop(w.ids["parent"]); },
         {"~second", "~parent"}},
        {"scheduler destroyed while the child waits", {}, false, [](World& w) { w.scheduler.reset(); },
         {"~second", "~parent"}},
        {"the child stops its own sequence, then waits", stop_own_owner, true, {},
         {"second ends@9", "~second", "~parent"}},
        {"the child stops its own sequence and returns: the parent is not resumed", stop_own_owner, false, {},
         {"second ends@9", "~second", "~parent"}},
    };
    const Trace beginning = {"first begins@0", "first ends@3", "~first", "parent between@3", "second begins@3"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        World w;
        w.begin("parent", parent_of_two(w, c.when_second_done, c.second_waits_after), 7);
        // Runs past frame 69 so that an undisturbed parent can finish and a wrongly resumed one
        // would show up. The second condition ends the loop once a case has destroyed the
        // scheduler.
        for (int f = 1; f <= 80 && w.scheduler; ++f) {
            w.s().advance_to(frame_time(f));
            // Frame 5 falls inside the second child's wait, which lasts from frame 3 to frame 9.
            if (f == 5 && c.at_frame_5) c.at_frame_5(w);
        }
        Trace expected = beginning;
        expected.insert(expected.end(), c.ending.begin(), c.ending.end());
        EXPECT_EQ(w.trace, expected);
        if (w.scheduler) {
            EXPECT_EQ(w.s().running_count(), 0u);
        }
    }
}

Task count_up(int& count) {
    ++count;
    co_return;
}

Task count_in_children(int& count, int children) {
    for (int i = 0; i < children; ++i) co_await count_up(count);
    // Keeps the sequence unfinished after the last child, so the test can see that it has passed
    // the whole loop and is still running.
    co_await next_frame();
}

TEST(Scheduler, ChildrenThatFinishAtOnceDoNotGrowTheStack) {
    Scheduler s;
    int count = 0;
    // All the children run within this one call. If each finished child resumed its parent through
    // a nested call, a million of them would use up the stack.
    const SequenceId id = s.start(count_in_children(count, 1'000'000), 1, "counter");
    EXPECT_EQ(count, 1'000'000);
    EXPECT_TRUE(s.is_running(id));
}

Task catch_from_child(World& w) {
    try {
        // The World is passed as a parameter and not captured: parameters are kept in the
        // coroutine frame, whereas captures stay in the lambda object.
        co_await [](World& w2) -> Task {
            co_await next_frame();
            throw std::runtime_error("wrong code");
            w2.mark("unreachable");
        }(w);
    } catch (const std::runtime_error& e) {
        w.mark(std::string("caught ") + e.what());
    }
}

TEST(Scheduler, AnExceptionEndingAChildComesOutOfTheParentsAwait) {
    World w;
    w.begin("catcher", catch_from_child(w));
    // The child is resumed by the scheduler and throws after its wait, so the exception has to be
    // kept and thrown again at the parent's co_await. The parent handles it in the same frame and
    // ends normally.
    w.s().advance_to(frame_time(1));
    EXPECT_EQ(w.trace, Trace{"caught wrong code@1"});
    EXPECT_EQ(w.s().running_count(), 0u);
}

// ---------------------------------------------------------------------------------
// Delayed operations.

TEST(Scheduler, InvokeCallsTheOperationOnceAfterTheDelay) {
    struct Case {
        const char* label;
        double delay;
        int stop_at_frame;  // 0: never stopped
        int called_at_frame;  // -1: never called
    };
    const std::vector<Case> cases = {
        {"half a second", 0.5, 0, 30},
        {"1.2 s", 1.2, 0, 72},
        {"no delay: next frame, not at once", 0, 0, 1},
        {"stopped before it is due", 0.5, 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Scheduler s;
        std::vector<int> calls;
        // The operation records the frame on which it ran, so the list shows both the timing and
        // how often it was called.
        const SequenceId id = s.invoke(
            c.delay, [&] { calls.push_back(static_cast<int>(std::lround(s.now() * 60.0))); }, 3, "later");
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(s.is_running(id));
        // Goes on well past the latest due frame, 72, so that a second call would be caught. `f`
        // starts at 1, which is why a stop_at_frame of 0 never matches.
        for (int f = 1; f <= 100; ++f) {
            s.advance_to(frame_time(f));
            if (f == c.stop_at_frame) s.stop_owner(3);
        }
        EXPECT_EQ(calls, c.called_at_frame < 0 ? std::vector<int>{} : std::vector<int>{c.called_at_frame});
        EXPECT_FALSE(s.is_running(id));
    }
}

// ---------------------------------------------------------------------------------
// Exceptions.

Task throws_before_waiting(World& w) {
    Guard guard{w.trace, "thrower"};
    throw std::runtime_error("the key is missing");
    // Never reached, but it makes the function a coroutine. Without it this would be a plain
    // function that throws at the call, before there is any Task to start.
    co_return;
}

Task throws_after_waiting(World& w) {
    Guard guard{w.trace, "thrower"};
    co_await wait_seconds(0.05);
    throw std::runtime_error("the lamp is gone");
}

Task throws_in_a_child(World& w) {
    Guard guard{w.trace, "outer"};
    // Nothing here catches the child's exception, so it ends this coroutine too, and the error is
    // logged under the name of the whole sequence.
    co_await throws_after_waiting(w);
    w.mark("unreachable");
}

Task throws_a_number(World& w) {
    Guard guard{w.trace, "thrower"};
    co_await next_frame();
    throw 42;
}

TEST(Scheduler, AnExceptionEndsOnlyItsOwnSequenceAndIsLoggedWithItsName) {
    struct Case {
        const char* label;
        // Returns the id even when the sequence fails inside start(): the first case throws before
        // any wait, and the exception must not come out to the caller.
        std::function<SequenceId(World&)> start;
        std::string expected_error;  // "{id}" stands for the sequence's id
        const char* guard;           // a local of the failed sequence, or null
    };
    const std::vector<Case> cases = {
        {"before its first wait", [](World& w) { return w.s().start(throws_before_waiting(w), 1, "open door"); },
         "sequence \"open door\" failed: the key is missing", "~thrower"},
        {"after a wait", [](World& w) { return w.s().start(throws_after_waiting(w), 1, "blink"); },
         "sequence \"blink\" failed: the lamp is gone", "~thrower"},
        {"in an awaited child", [](World& w) { return w.s().start(throws_in_a_child(w), 1, "outer"); },
         "sequence \"outer\" failed: the lamp is gone", "~outer"},
        {"unnamed, not a std::exception", [](World& w) { return w.s().start(throws_a_number(w), 1); },
         "sequence #{id} failed with an exception that is not a std::exception", "~thrower"},
        {"an invoked operation",
         [](World& w) {
             return w.s().invoke(0.05, [] { throw std::runtime_error("no such panel"); }, 1, "show panel");
         },
         "sequence \"show panel\" failed: no such panel", nullptr},
    };
    // The failures below are intended, so their log lines are kept off stderr; the listener still
    // receives them.
    log::set_stderr_enabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> errors;
        const int listener = log::add_listener([&](log::Level level, std::string_view line) {
            if (level == log::Level::Error) errors.emplace_back(line);
        });
        {
            World w;
            // Has a different owner and shares every frame with the failing sequence, to show that
            // other sequences lose no step.
            w.begin("steady", ticker(w, "steady"), 2);
            const SequenceId id = c.start(w);
            for (int f = 1; f <= 5; ++f) w.s().advance_to(frame_time(f));

            std::string expected = c.expected_error;
            // The id is not known until the sequence has started, so it is filled in here; 4 is
            // the length of "{id}".
            if (auto at = expected.find("{id}"); at != std::string::npos)
                expected.replace(at, 4, std::to_string(id));
            // Compares the whole list, so a failure logged twice is caught as well as one that is
            // missing.
            EXPECT_EQ(errors, std::vector<std::string>{expected});
            EXPECT_FALSE(w.s().is_running(id));
            EXPECT_TRUE(w.s().is_running(w.ids["steady"]));
            // One mark for each of the frames 1 to 5, including the one on which the other
            // sequence failed.
            EXPECT_EQ(std::count_if(w.trace.begin(), w.trace.end(),
                                    [](const std::string& line) { return line.rfind("steady@", 0) == 0; }),
                      5);
            if (c.guard) {
                EXPECT_NE(std::find(w.trace.begin(), w.trace.end(), c.guard), w.trace.end());
            }
            EXPECT_EQ(std::count_if(w.trace.begin(), w.trace.end(),
                                    [](const std::string& line) { return line.rfind("unreachable", 0) == 0; }),
                      0);
        }
        // The listener refers to `errors`, which is about to go out of scope, so it has to be
        // removed in every round of the loop.
        log::remove_listener(listener);
    }
    log::set_stderr_enabled(true);
}

}  // namespace
}  // namespace deguchi
