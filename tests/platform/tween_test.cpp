/*
 * Plays tweens and sequences on a scene stepped at 60 frames a second and checks the animated
 * values, callbacks and ids at chosen moments. run_until turns a time into a frame number and
 * advances the scene up to it; that one clock drives both the scene's scheduler and its tweens.
 * Most expected values follow from a linear curve or from the default curve, worked out at the
 * sampled time. The frame counter only goes up within a test, so tests that loop over cases
 * measure their times from now().
 */
#include "platform/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/task.h"

namespace deguchi {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A scene driven by the engine's clock: frame n is at n / 60 s.
class TweenTest : public ::testing::Test {
protected:
    Scene scene{"Test", nullptr, nullptr};
    // Counts the steps taken so far. Callbacks in the tests read it to record when they ran.
    int frame = 0;

    TweenManager& tweens() { return scene.tweens(); }
    double now() const { return frame / 60.0; }

    void run_until(double seconds) {
        // Rounds to whole frames, so 0.25 s is frame 15 and 1.45 s is frame 87. A time that is
        // already reached does nothing.
        const long last = std::lround(seconds * 60);
        while (frame < last) {
            // Counted before the scene advances, so a callback that reads `frame` sees the frame
            // being processed.
            ++frame;
            scene.advance(kFrame);
        }
    }

    Object& sprite(const std::string& name, Color color = {}) {
        Object& object = scene.create(name);
        // Tests that pass no colour count on the default alpha being 1, since they fade from it.
        object.add_image().color = color;
        return object;
    }
};

// Angle in [0, 360), for rotations that may be written as a whole-turn equivalent.
float turn(float degrees) {
    // fmod keeps the sign of its first argument, so -22.5 stays negative and needs a whole turn
    // added to become 337.5.
    const float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

TEST_F(TweenTest, LaterTweenWinsEvenOnTheFrameTheEarlierOneEnds) {
    Object& logo = sprite("Logo", {1, 1, 1, 0});
    // Refers to the live component, so each check below reads the current value without fetching
    // it again.
    float& alpha = logo.image()->color.a;

    run_until(1.0);
    // Runs from 1 s to 3 s, so at 2.5 s it is three quarters of the way from 0 to 1.
    const TweenId fade_in = tweens().play(Tween::alpha(logo.handle(), 1, 2).set_ease(Ease::Linear));
    run_until(2.5);
    EXPECT_NEAR(alpha, 0.75f, 1e-4f);
    // Runs from 2.5 s to 3.5 s and starts at the 0.75 shown at that moment. At 2.75 s it gives
    // 0.75 * 0.75 = 0.5625 and at 3 s 0.75 * 0.5 = 0.375.
    const TweenId fade_out = tweens().play(Tween::alpha(logo.handle(), 0, 1).set_ease(Ease::Linear));

    run_until(2.75);  // both run; the fade-out starts from 0.75
    EXPECT_NEAR(alpha, 0.5625f, 1e-4f);
    run_until(3.0);  // the fade-in ends now, and its final 1 must not show
    EXPECT_FALSE(tweens().is_playing(fade_in));
    EXPECT_TRUE(tweens().is_playing(fade_out));
    EXPECT_NEAR(alpha, 0.375f, 1e-4f);
    run_until(3.5);
    // Compared exactly, because a finished tween must leave its end value itself and not a sum
    // that comes close to it.
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_FALSE(tweens().is_playing(fade_out));
    EXPECT_EQ(tweens().playing_count(), 0u);
}

TEST_F(TweenTest, EndsExactlyItsDurationAfterItWasPlayed) {
    Object& door = sprite("Door");
    run_until(0.5);
    bool done = false;
    tweens().play(Tween::move(door.handle(), {100, 0, 0}, 0.5f).on_complete([&] { done = true; }));
    // Played at frame 30 for half a second, the tween must end on frame 60. This stops at frame
    // 59, where adding up float steps could have ended it early.
    run_until(1.0 - kFrame);
    EXPECT_FALSE(done);
    EXPECT_LT(door.local_position().x, 100.0f);
    run_until(1.0);
    EXPECT_TRUE(done);
    EXPECT_EQ(door.local_position(), (Vec3{100, 0, 0}));
}

// Timed sequences and tweens share the scene's clock: a tween played by a sequence ends
// its duration later, and a sequence that waits as long as its tween has the last word.
Task fade_then_snap_back(TweenManager& tweens, Object& lamp) {
    tweens.play(Tween::alpha(lamp.handle(), 0, 0.5f));
    // As long as the tween, so both end on the same frame. The 1 written below lasts only if the
    // tween's final 0 is applied before the sequence is resumed.
    co_await wait_seconds(0.5);
    lamp.image()->color.a = 1;
}

// `fade_in` is written at the 1 s mark, long after the call that made the task, so the caller's
// variable must live as long as the sequence.
Task title_logo(TweenManager& tweens, Object& logo, TweenId& fade_in) {
    co_await wait_seconds(1);
    fade_in = tweens.play(Tween::alpha(logo.handle(), 1, 2).set_ease(Ease::Linear));
    co_await wait_seconds(1.5);
    tweens.play(Tween::alpha(logo.handle(), 0, 1).set_ease(Ease::Linear));
}

TEST_F(TweenTest, SequenceThatWaitsForItsTweenHasTheLastWord) {
    Object& lamp = sprite("Lamp");
    run_until(0.2);
    scene.scheduler().start(fade_then_snap_back(tweens(), lamp), 1);
    // Half a second, or 30 frames, after the start at frame 12: the frame on which the wait and
    // the tween both end.
    run_until(0.7);
    EXPECT_EQ(lamp.image()->color.a, 1.0f);
    EXPECT_EQ(tweens().playing_count(), 0u);
}

TEST_F(TweenTest, TweensPlayedBySequencesKeepTheSceneClock) {
    Object& logo = sprite("Logo", {1, 1, 1, 0});
    TweenId fade_in;
    scene.scheduler().start(title_logo(tweens(), logo, fade_in), 1);
    // Frame 179, the last one on which the fade-in may still play. Played by a sequence at 1 s for
    // 2 s, it must end at 3 s sharp, just as if the test had played it directly.
    run_until(3.0 - kFrame);
    EXPECT_TRUE(tweens().is_playing(fade_in));
    run_until(3.0);
    EXPECT_FALSE(tweens().is_playing(fade_in));
    // The same overlap as in the first test, this time played from a coroutine: the fade-out
    // starts from 0.75 at 2.5 s and is half done.
    EXPECT_NEAR(logo.image()->color.a, 0.375f, 1e-4f);
    run_until(3.5);
    EXPECT_EQ(logo.image()->color.a, 0.0f);
    EXPECT_EQ(tweens().playing_count(), 0u);
}

TEST_F(TweenTest, RotateShortestOrLiterally) {
    struct Case {
        const char* name;
        float from, to;
        RotateMode mode;
        float quarter_turn;  // angle (mod 360) a quarter of the way through
    };
    // A quarter of the way from 350 up by 20 is 355, and from 0 down by 90 it is -22.5, which
    // turn() gives as 337.5. In Beyond360 mode the angles are taken as they stand, so 350 to 10 is
    // a turn of -340 and a quarter of it ends at 265.
    const Case cases[] = {
        {"350 to 10 goes up by 20", 350, 10, RotateMode::Shortest, 355},
        {"10 to 350 goes down by 20", 10, 350, RotateMode::Shortest, 5},
        {"0 to 270 goes down by 90", 0, 270, RotateMode::Shortest, 337.5f},
        {"720 to 45 goes up by 45", 720, 45, RotateMode::Shortest, 11.25f},
        {"0 to 720 turns twice", 0, 720, RotateMode::Beyond360, 180},
        {"350 to 10 goes down by 340", 350, 10, RotateMode::Beyond360, 265},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& disk = sprite(c.name);
        disk.local_rotation() = {0, 0, c.from};
        const double start = now();
        tweens().play(Tween::rotate(disk.handle(), {0, 0, c.to}, 1, c.mode).set_ease(Ease::Linear));
        run_until(start + 0.25);
        EXPECT_NEAR(turn(disk.local_rotation().z), c.quarter_turn, 1e-3f);
        run_until(start + 1);
        // Holds even where the shortest way went elsewhere: 0 to 270 runs down towards -90, yet
        // 270 is what must be stored at the end.
        EXPECT_EQ(disk.local_rotation().z, c.to);  // lands exactly on the angle asked for
        EXPECT_EQ(disk.local_rotation().x, 0.0f);
    }
}

TEST_F(TweenTest, BeyondTurnsAsFarAsAskedAtEveryStep) {
    Object& circle = sprite("Circle");
    // One whole turn backwards per second, so -180 after 0.5 s and -540 after 1.5 s. The raw angle
    // is checked without turn(), since folding it would hide a missing turn.
    tweens().play(Tween::rotate(circle.handle(), {0, 0, -720}, 2, RotateMode::Beyond360).set_ease(Ease::Linear));
    run_until(0.5);
    EXPECT_NEAR(circle.local_rotation().z, -180, 1e-3f);
    run_until(1.5);
    EXPECT_NEAR(circle.local_rotation().z, -540, 1e-3f);
}

TEST_F(TweenTest, ColourAndAlphaTweensLeaveEachOthersChannels) {
    // Whichever is started later must not take over the other's channels.
    for (bool alpha_first : {true, false}) {
        SCOPED_TRACE(alpha_first ? "alpha first" : "colour first");
        Object& fade = sprite(alpha_first ? "A" : "B", {0.2f, 0.4f, 0.6f, 0.5f});
        const double start = now();
        // The target alpha of 0.9 is there to be ignored: while an alpha tween runs, the colour
        // tween may change red, green and blue alone.
        const auto colour = [&] { tweens().play(Tween::color(fade.handle(), {1, 0, 0, 0.9f}, 1).set_ease(Ease::Linear)); };
        const auto alpha = [&] { tweens().play(Tween::alpha(fade.handle(), 1, 2).set_ease(Ease::Linear)); };
        if (alpha_first) {
            alpha();
            colour();
        } else {
            colour();
            alpha();
        }
        run_until(start + 0.5);
        // A reference to the live colour, so the check after the second run_until sees the new
        // values. Half way through the colour tween red is (0.2 + 1) / 2 = 0.6; alpha is a quarter
        // of the way from 0.5 to 1, which is 0.625.
        const Color& c = fade.image()->color;
        EXPECT_NEAR(c.r, 0.6f, 1e-4f);
        EXPECT_NEAR(c.g, 0.2f, 1e-4f);
        EXPECT_NEAR(c.b, 0.3f, 1e-4f);
        EXPECT_NEAR(c.a, 0.625f, 1e-4f);
        run_until(start + 2);
        EXPECT_EQ(c, (Color{1, 0, 0, 1}));
    }
}

TEST_F(TweenTest, ColourAndAlphaFallBackToTheTextWithoutAnImage) {
    Object& label = scene.create("Label");
    label.add_text().color = {0, 0, 0, 1};
    // A duration of zero puts the end value in place on the first update, so one frame is enough
    // to see where both tweens write.
    tweens().play(Tween::color(label.handle(), {1, 1, 1, 1}, 0));
    tweens().play(Tween::alpha(label.handle(), 0.25f, 0));
    run_until(kFrame);
    EXPECT_EQ(label.text()->color, (Color{1, 1, 1, 0.25f}));

    Object& empty = scene.create("Empty");
    // With neither an image nor a text there is nothing to fade. The tween must then leave a log
    // line that names the object.
    log::Capture log;
    tweens().play(Tween::alpha(empty.handle(), 0, 0.1f));
    run_until(now() + 0.2);
    EXPECT_TRUE(log.contains("Empty"));
}

TEST_F(TweenTest, TypeTextRevealsJapaneseCharacterByCharacter) {
    Object& message = scene.create("Message");
    message.add_text().text = "old";
    // Types from 0.5 s to 1.5 s at an even pace, and a character counts once its share of the time
    // has passed. At 1.0 s that is 5 * 0.5 = 2.5, so 2 are shown; at 1.45 s it is 4.75, so 4.
    tweens().play(Tween::type_text(message.handle(), "出口を探せ", 1).set_delay(0.5f));  // 5 code points, 15 bytes
    TextComponent& text = *message.text();

    run_until(0.25);  // still waiting: the old text stands
    EXPECT_EQ(text.text, "old");
    // -1 stands for no limit. It is the value before typing starts, and the tween puts it back
    // when it ends.
    EXPECT_EQ(text.visible_chars, -1);
    run_until(0.5 + kFrame);
    EXPECT_EQ(text.text, "出口を探せ");
    EXPECT_EQ(text.visible_chars, 0);
    run_until(1.0);
    EXPECT_EQ(text.visible_chars, 2);
    run_until(1.45);
    EXPECT_EQ(text.visible_chars, 4);
    run_until(1.5);
    EXPECT_EQ(text.visible_chars, -1);
}

TEST_F(TweenTest, SequenceTimeline) {
    Object& a = sprite("A");
    Object& b = sprite("B");
    std::vector<int> callback_frames;
    int completed_at = -1;

    Sequence s;
    s.append(Tween::move(a.handle(), {100, 0, 0}, 0.5f).set_ease(Ease::Linear))    // 0 .. 0.5
        .join(Tween::move(b.handle(), {0, 100, 0}, 0.25f).set_ease(Ease::Linear))  // 0 .. 0.25
        .append_interval(0.5f)                                                      // to 1.0
        .append_callback([&] { callback_frames.push_back(frame); })                 // at 1.0
        .append(Tween::move(a.handle(), {0, 0, 0}, 0.5f).set_ease(Ease::Linear).set_delay(0.25f))  // 1.25 .. 1.75
        .insert(0.25f, Tween::alpha(b.handle(), 0, 0.5f).set_ease(Ease::Linear))   // 0.25 .. 0.75
        .on_complete([&] { completed_at = frame; });
    // The last appended move ends at 1.0 + 0.25 + 0.5 = 1.75 s, its delay included. The fade
    // inserted at 0.25 s ends at 0.75 s and so does not lengthen the sequence.
    EXPECT_FLOAT_EQ(s.duration(), 1.75f);
    const TweenId id = tweens().play(std::move(s));

    run_until(0.25);
    EXPECT_NEAR(a.local_position().x, 50, 1e-3f);
    // This move lasts 0.25 s and ends on this very frame, so its end value must already be exact
    // while the move joined to it is half way.
    EXPECT_EQ(b.local_position().y, 100);
    EXPECT_NEAR(b.image()->color.a, 1, 1e-4f);
    run_until(0.5);
    EXPECT_EQ(a.local_position().x, 100);
    EXPECT_NEAR(b.image()->color.a, 0.5f, 1e-4f);
    run_until(0.75);
    EXPECT_EQ(b.image()->color.a, 0);
    run_until(1.25);
    EXPECT_EQ(callback_frames, std::vector<int>{60});
    EXPECT_NEAR(a.local_position().x, 100, 1e-3f);  // the delayed move begins only now
    run_until(1.5);
    EXPECT_NEAR(a.local_position().x, 50, 1e-3f);  // it started from where the first move ended
    EXPECT_TRUE(tweens().is_playing(id));
    run_until(2.0);
    EXPECT_EQ(a.local_position().x, 0);
    // 1.75 s is frame 105. The sequence completes there, not on the frame its last callback ran.
    EXPECT_EQ(completed_at, 105);
    EXPECT_FALSE(tweens().is_playing(id));
    EXPECT_EQ(callback_frames.size(), 1u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Object& hand = sprite("Hand");
    tweens().play(Tween::move(hand.handle(), {100, 0, 0}, 1).set_delay(1).set_ease(Ease::Linear));
    run_until(0.5);
    EXPECT_EQ(hand.local_position().x, 0);
    // The tween reads its start at 1 s, finds 50 and is half way to 100 at 1.5 s, hence 75. Had it
    // read 0 when it was played, the result would be 50.
    hand.local_position().x = 50;  // moved by something else meanwhile
    run_until(1.5);
    EXPECT_NEAR(hand.local_position().x, 75, 1e-3f);
}

TEST_F(TweenTest, ZeroDurationSetsTheEndValueOnTheFirstUpdate) {
    Object& message = sprite("Message");
    bool done = false;
    tweens().play(Tween::scale(message.handle(), {0, 0, 0}, 0).on_complete([&] { done = true; }));
    Sequence pop;  // snap to nothing, then grow
    // The second tween must take its start after the first has set alpha to 0. One frame is 1/18
    // of its 0.3 s, which gives about 0.11 on the default curve; a start taken too early would
    // leave alpha at 1.
    pop.append(Tween::alpha(message.handle(), 0, 0)).append(Tween::alpha(message.handle(), 1, 0.3f));
    tweens().play(std::move(pop));
    run_until(kFrame);
    EXPECT_EQ(message.local_scale(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(done);
    EXPECT_LT(message.image()->color.a, 0.2f);
}

TEST_F(TweenTest, EndlessLoopsKeepTime) {
    Object& bar = sprite("Bar");
    Object& circle = sprite("Circle");
    int passes = 0;
    Sequence sweep;
    sweep.append_callback([&] { ++passes; })
        .append(Tween::move(bar.handle(), {100, 0, 0}, 0.25f).set_ease(Ease::Linear))
        .append(Tween::move(bar.handle(), {0, 0, 0}, 0.25f).set_ease(Ease::Linear))
        .set_loops(-1);
    // Each pass lasts 0.5 s, with the callback at its very beginning.
    const TweenId sweep_id = tweens().play(std::move(sweep));
    const TweenId spin_id = tweens().play(Tween::rotate(circle.handle(), {0, 0, 360}, 20, RotateMode::Beyond360)
                                              .set_ease(Ease::Linear)
                                              .set_loops(-1));

    // 0.1 s into pass 1201 the bar is at 100 * 0.1 / 0.25 = 40. It covers 400 units a second, so
    // the tolerance of 0.05 allows a drift of about an eighth of a millisecond over 36006 frames.
    run_until(600.1);  // 1200 passes of the sweep and 30 turns of the circle
    EXPECT_TRUE(tweens().is_playing(sweep_id));
    EXPECT_TRUE(tweens().is_playing(spin_id));
    EXPECT_EQ(passes, 1201);
    EXPECT_NEAR(bar.local_position().x, 40, 0.05f);
    // The angle starts again with each loop, so 30 full turns leave just the 0.1 s of the next
    // one: 1.8 degrees.
    EXPECT_NEAR(circle.local_rotation().z, 360 * 0.1f / 20, 0.01f);
}

TEST_F(TweenTest, YoyoRunsTheCurveBackwards) {
    Object& knob = sprite("Knob");
    int completions = 0;
    // No ease is set, so the numbers below also pin the default curve: 1 - (1 - t)^2, which gives
    // 0.75 at half time. The two loops are one way out and one way back, 2 s in all.
    tweens().play(Tween::move(knob.handle(), {100, 0, 0}, 1)
                      .set_loops(2, LoopType::Yoyo)
                      .on_complete([&] { ++completions; }));
    run_until(0.5);
    EXPECT_NEAR(knob.local_position().x, 75, 1e-3f);  // OutQuad(0.5)
    run_until(1.0);
    EXPECT_NEAR(knob.local_position().x, 100, 1e-3f);
    run_until(1.25);
    EXPECT_NEAR(knob.local_position().x, 93.75f, 1e-3f);  // OutQuad(0.75) on the way back
    run_until(2.0);
    EXPECT_EQ(knob.local_position().x, 0);
    // Completion belongs to the whole run, so turning round at 1 s does not count.
    EXPECT_EQ(completions, 1);
    run_until(3.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens().playing_count(), 0u);
}

TEST_F(TweenTest, YoyoSequencePlaysItsTimelineBackwards) {
    Object& lid = sprite("Lid");
    Object& flap = sprite("Flap");
    std::vector<int> callback_frames;
    Sequence s;
    // The inserted flap move starts at 0.5 s, where the first one has reached 50, and goes to 200
    // by 1.5 s. At 0.75 s that gives 50 + 150 * 0.25 = 87.5. The timeline is 2 s long, so the way
    // back lasts from 2 s to 4 s.
    s.append(Tween::move(lid.handle(), {0, 100, 0}, 1).set_ease(Ease::Linear))
        .join(Tween::move(flap.handle(), {100, 0, 0}, 1).set_ease(Ease::Linear))
        .append_callback([&] { callback_frames.push_back(frame); })
        .append(Tween::move(lid.handle(), {0, 200, 0}, 1).set_ease(Ease::Linear))
        // Overlaps the flap's first move and, being later, wins while both run.
        .insert(0.5f, Tween::move(flap.handle(), {200, 0, 0}, 1).set_ease(Ease::Linear))
        .set_loops(2, LoopType::Yoyo);
    tweens().play(std::move(s));
    // Each moment on the way back looks as it did on the way out.
    struct Sample {
        double at;
        float lid_y, flap_x;
    };
    // Times on either side of 2 s mirror each other, such as 1.25 and 2.75 s. At 3.5 s and later
    // the flap is back in the stretch where its first move alone applies, so that move has to take
    // over again from the inserted one.
    const Sample samples[] = {
        {0.75, 75, 87.5f}, {1.25, 125, 162.5f}, {1.5, 150, 200}, {2.0, 200, 200}, {2.5, 150, 200},
        {2.75, 125, 162.5f}, {3.25, 75, 87.5f}, {3.5, 50, 50}, {3.75, 25, 25}, {4.0, 0, 0},
    };
    for (const Sample& sample : samples) {
        run_until(sample.at);
        EXPECT_NEAR(lid.local_position().y, sample.lid_y, 1e-3f) << "at " << sample.at;
        EXPECT_NEAR(flap.local_position().x, sample.flap_x, 1e-3f) << "at " << sample.at;
    }
    // The callback sits at 1 s in the timeline: it is passed on the way out at frame 60 and on the
    // way back at 4 - 1 = 3 s, frame 180.
    EXPECT_EQ(callback_frames, (std::vector<int>{60, 180}));
}

TEST_F(TweenTest, KillTargetStopsThatObjectOnly) {
    Object& a = sprite("A");
    Object& b = sprite("B");
    tweens().play(Tween::alpha(a.handle(), 0, 1).set_ease(Ease::Linear));
    Sequence s;
    s.append(Tween::move(a.handle(), {100, 0, 0}, 1).set_ease(Ease::Linear))
        .join(Tween::move(b.handle(), {100, 0, 0}, 1).set_ease(Ease::Linear));
    const TweenId both = tweens().play(std::move(s));
    run_until(0.5);
    // Ends both the lone fade, left at 0.5, and this object's move inside the sequence, left at
    // 50. The sequence itself goes on for the other object and ends at its usual time.
    tweens().kill_target(a.handle());
    run_until(1.0);
    EXPECT_NEAR(a.image()->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(a.local_position().x, 50, 1e-3f);
    EXPECT_EQ(b.local_position().x, 100);
    EXPECT_FALSE(tweens().is_playing(both));
}

TEST_F(TweenTest, KillStopsOrCompletes) {
    struct Case {
        bool complete;
        float expected_x;
        int expected_completions;
    };
    for (const Case c : {Case{false, 50, 0}, Case{true, 100, 1}}) {
        SCOPED_TRACE(c.complete ? "complete" : "stop");
        Object& item = sprite("Item");
        int completions = 0;
        const double start = now();
        const TweenId id = tweens().play(
            Tween::move(item.handle(), {100, 0, 0}, 1).set_ease(Ease::Linear).on_complete([&] { ++completions; }));
        run_until(start + 0.5);
        // Without `complete` the value stays where it is, at 50. With it the tween jumps to 100
        // and on_complete runs within this call.
        tweens().kill(id, c.complete);
        EXPECT_FALSE(tweens().is_playing(id));
        EXPECT_NEAR(item.local_position().x, c.expected_x, 1e-3f);
        // Goes past the time the tween would have ended, to show that no later update moves the
        // object or calls on_complete again.
        run_until(start + 2);
        EXPECT_NEAR(item.local_position().x, c.expected_x, 1e-3f);
        EXPECT_EQ(completions, c.expected_completions);
        tweens().kill(id, true);  // an ended tween stays ended
        EXPECT_EQ(completions, c.expected_completions);
    }
}

TEST_F(TweenTest, CompletingAYoyoSequenceEndsWhereItsLastLoopEnds) {
    Object& a = sprite("A");
    Sequence s;
    s.append(Tween::move(a.handle(), {10, 0, 0}, 1)).append(Tween::move(a.handle(), {20, 0, 0}, 1)).set_loops(2, LoopType::Yoyo);
    const TweenId id = tweens().play(std::move(s));
    run_until(0.5);
    // Killed during the first pass, but completing stands for the whole run. The second of the two
    // loops runs backwards, so the end is the starting 0 and not 20.
    tweens().kill(id, true);
    EXPECT_EQ(a.local_position().x, 0);
}

TEST_F(TweenTest, TweensOfADestroyedObjectEndSilently) {
    Object& left = sprite("Left");
    Object& right = sprite("Right");
    int completions = 0;
    // Copied before the object is destroyed, because the reference `left` must not be used after
    // that, while a handle may still be passed to play().
    const ObjectHandle gone = left.handle();
    const TweenId lone = tweens().play(Tween::move(gone, {100, 0, 0}, 1).on_complete([&] { ++completions; }));
    // Still in its delay when the object goes, so it has touched nothing yet; it must end all the
    // same instead of waiting until 2 s.
    const TweenId delayed = tweens().play(Tween::move(gone, {100, 0, 0}, 1).set_delay(2).on_complete([&] { ++completions; }));
    bool sequence_done = false;
    Sequence both;
    both.append(Tween::move(gone, {0, 100, 0}, 1).on_complete([&] { ++completions; }))
        .join(Tween::move(right.handle(), {0, 100, 0}, 1).set_ease(Ease::Linear))
        .on_complete([&] { sequence_done = true; });
    const TweenId sequence = tweens().play(std::move(both));

    run_until(0.5);
    scene.destroy(left);
    // One update after the destruction is enough for the tweens of that object to be dropped.
    run_until(0.5 + kFrame);
    EXPECT_FALSE(tweens().is_playing(lone));
    EXPECT_FALSE(tweens().is_playing(delayed));
    EXPECT_TRUE(tweens().is_playing(sequence));  // the other object's part carries on
    // Later than 3 s, when the delayed tween would have finished, so a completion that comes late
    // would be counted too.
    run_until(3.5);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(sequence_done);
    EXPECT_EQ(right.local_position().y, 100);
    EXPECT_EQ(tweens().playing_count(), 0u);

    // An object that is already gone starts nothing.
    EXPECT_EQ(tweens().play(Tween::alpha(gone, 0, 1)), TweenId{});
    // A default handle points to no object and is treated in the same way: the id that comes back
    // is the default one, meaning that nothing was started.
    EXPECT_EQ(tweens().play(Tween::alpha(ObjectHandle{}, 0, 1)), TweenId{});
}

TEST_F(TweenTest, CallbacksMayPlayAndKillTweens) {
    Object& a = sprite("A");
    Object& b = sprite("B");
    std::vector<Object*> crowd;
    for (int i = 0; i < 40; ++i) crowd.push_back(&sprite("Crowd" + std::to_string(i)));

    TweenId follow_up, victim;
    // Played during the update, the follow-up first moves in the next one, from the
    // value the first move left.
    const TweenId first = tweens().play(Tween::move(a.handle(), {60, 0, 0}, 0.5f).on_complete([&] {
        // The first move's final 60 is written before its on_complete runs, so the follow-up
        // starts there and gains 1 unit per frame.
        follow_up = tweens().play(Tween::move(a.handle(), {120, 0, 0}, 1).set_ease(Ease::Linear));
        for (Object* o : crowd) tweens().play(Tween::alpha(o->handle(), 0, 1));  // grows the list mid-update
        tweens().kill(victim);  // later in this update's order: it must not move again
    }));
    // Played after the first move and so updated after it. This lets the callback kill it before
    // its turn in the same update.
    victim = tweens().play(Tween::move(b.handle(), {100, 0, 0}, 2).set_ease(Ease::Linear));

    run_until(0.5);
    EXPECT_FALSE(tweens().is_playing(first));
    EXPECT_TRUE(tweens().is_playing(follow_up));
    EXPECT_FALSE(tweens().is_playing(victim));
    EXPECT_EQ(a.local_position().x, 60);
    // The victim moves 100 / 120 of a unit per frame. It would be at 25 after 0.5 s, so it has to
    // be exactly one step short of that.
    EXPECT_NEAR(b.local_position().x, 25 - 100 / 120.0f, 1e-3f);  // stopped before its 0.5 s step
    EXPECT_EQ(crowd[0]->image()->color.a, 1);
    run_until(0.5 + kFrame);
    EXPECT_NEAR(a.local_position().x, 61, 1e-3f);
    EXPECT_LT(crowd[39]->image()->color.a, 1);
    // The follow-up and the 40 fades; the first move and the victim are gone.
    EXPECT_EQ(tweens().playing_count(), 41u);
}

TEST_F(TweenTest, SequenceCallbackMayEndItsOwnSequence) {
    struct Case {
        bool complete;
        float expected_x;
        bool on_complete_runs;
    };
    for (const Case c : {Case{false, 0, false}, Case{true, 20, true}}) {
        SCOPED_TRACE(c.complete ? "completes itself" : "kills itself");
        Object& a = sprite("A");
        int completions = 0, after = 0;
        // Assigned after play() returns. The callback that uses it runs in an update and not
        // inside play(), so the id is set by then.
        TweenId self;
        Sequence s;
        s.append_callback([&] { tweens().kill(self, c.complete); })
            .append_callback([&] { ++after; })
            .append(Tween::move(a.handle(), {20, 0, 0}, 1))
            .on_complete([&] { ++completions; });
        self = tweens().play(std::move(s));
        run_until(now() + 2);
        EXPECT_FALSE(tweens().is_playing(self));
        // Stays zero in both cases: completing sets the end values and calls on_complete, but
        // skips the callbacks still ahead in the timeline. That is why the object reaches 20 while
        // this count does not change.
        EXPECT_EQ(after, 0);
        EXPECT_EQ(a.local_position().x, c.expected_x);
        EXPECT_EQ(completions, c.on_complete_runs ? 1 : 0);
    }
}

TEST_F(TweenTest, CallbackMayDestroyTheObjectItAnimates) {
    Object& flash = sprite("Flash");
    const ObjectHandle handle = flash.handle();
    Sequence blink;
    blink.append(Tween::alpha(handle, 0, 0.5f))
        .append_callback([&] {
            // Looks the object up through its handle, so once it has been destroyed a further pass
            // finds null and does nothing.
            if (Object* o = scene.get(handle)) scene.destroy(*o);
        })
        .append(Tween::alpha(handle, 1, 0.5f))
        .set_loops(-1);
    const TweenId id = tweens().play(std::move(blink));
    run_until(2);
    EXPECT_EQ(scene.get(handle), nullptr);
    EXPECT_TRUE(tweens().is_playing(id));  // an empty timeline, still looping
    tweens().kill(id);
    EXPECT_EQ(tweens().playing_count(), 0u);
}

TEST_F(TweenTest, BadNumbersDoNoHarm) {
    Object& a = sprite("A");
    // Every number here is out of range, and the tween still has to play once and end: the NaN
    // delay and the negative duration act as zero, and a loop count of 0 does not stop it from
    // playing.
    const TweenId id = tweens().play(Tween::move(a.handle(), {5, 0, 0}, -1).set_delay(std::nanf("")).set_loops(0));
    // Neither NaN nor a negative step moves time, but an update with no time in it is enough to
    // finish a tween of zero length.
    tweens().update(std::nanf(""));
    tweens().update(-1);
    EXPECT_EQ(a.local_position().x, 5);  // a negative duration is no duration
    EXPECT_FALSE(tweens().is_playing(id));

    // A huge step through tiny or empty endless loops still returns.
    tweens().play(Tween::move(a.handle(), {0, 0, 0}, 0.001f).set_loops(-1, LoopType::Yoyo));
    Sequence tiny;
    tiny.append(Tween::move(a.handle(), {1, 0, 0}, 0.001f)).set_loops(-1, LoopType::Yoyo);
    tweens().play(std::move(tiny));
    Sequence empty;
    // An endless loop over nothing has a pass of zero length, so working out the number of passes
    // must not divide by it, nor may the loop spin.
    empty.set_loops(-1);
    tweens().play(std::move(empty));
    // At 0.001 s per pass this step covers about 1e12 passes, far too many to go through one by
    // one, so they have to be skipped by calculation.
    tweens().update(1e9f);
    tweens().update(std::numeric_limits<float>::max());
    // The lone tween, the tiny sequence and the empty one are all endless and must still be there.
    EXPECT_EQ(tweens().playing_count(), 3u);

    // Whole loops skipped in a long step still count towards a loop count.
    Object& b = sprite("B");
    int completions = 0;
    Sequence counted;
    // 1001 passes of 0.01 s make 10.01 s. The first update reaches 500.5 passes: pass 500, counted
    // from 0, is even and runs outwards, and half way along the default curve gives 0.75. The
    // second brings the total to 10.015 s, just past the end.
    counted.append(Tween::move(b.handle(), {1, 0, 0}, 0.01f))
        .set_loops(1001, LoopType::Yoyo)
        .on_complete([&] { ++completions; });
    tweens().play(std::move(counted));
    tweens().update(5.005f);  // half way through pass 500, which goes out
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(b.local_position().x, 0.75f, 1e-3f);
    tweens().update(5.01f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(b.local_position().x, 1);  // an odd count ends at the far end
    // Neither an id that is not in use nor the default id may disturb the tweens that are playing.
    tweens().kill(TweenId{12345});
    tweens().kill(TweenId{});
}

}  // namespace
}  // namespace deguchi
