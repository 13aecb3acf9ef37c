#pragma once
// Tweens: a property of a scene object moves from its current value to an end value
// over some seconds, shaped by an easing curve. A Tween or a Sequence only describes the
// motion; TweenManager::play starts it, and the scene's TweenManager steps every running
// tween once a frame.
//
//   scene.tweens().play(Tween::alpha(logo, 1, 2).set_ease(Ease::InOutQuad));
//
//   Sequence pulse;
//   pulse.append(Tween::scale(button, {0.85f, 0.85f, 0}, 0.05f))
//        .append(Tween::scale(button, {1, 1, 0}, 0.1f));
//   scene.tweens().play(std::move(pulse));
//
// Timing rules the game relies on:
// - A tween moves by the dt of every update that begins after it was played: played
//   before an update (by a tap, a controller, a timed sequence), it moves by that
//   update's whole dt, so one played between two frames ends exactly its duration
//   later; played from inside an update (a tween callback), it first moves in the next.
// - The start value is read when the tween begins: after its delay, or when a sequence
//   reaches it, so a sequence of moves goes from wherever the previous one ended. A
//   lone tween without a delay reads it at the start of its first update, before any
//   tween writes, so it starts from what was on screen when it was played (even if an
//   earlier tween still drives the same property).
// - When several running tweens drive the same property, the one started later wins:
//   every update applies them in the order they were played, including the final
//   value of one that ends while a later one still runs.
// - A tween of duration 0 sets its end value on its first update.
// - A tween whose object is gone ends silently: its callbacks do not run. In a sequence
//   only that object's tweens drop out; the rest of the sequence carries on.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/easing.h"
#include "platform/math_types.h"
#include "platform/object.h"

namespace deguchi {

class Scene;

enum class RotateMode : std::uint8_t {
    Shortest,   // each axis turns the shorter way round: 350 to 10 goes +20
    Beyond360,  // literally from the start value to the end value: 0 to 720 turns twice
};

enum class LoopType : std::uint8_t {
    Restart,  // every loop starts again from the start value
    Yoyo,     // every other loop runs backwards
};

class Tween {
public:
    // Local position, local scale and local rotation (Euler degrees).
    static Tween move(ObjectHandle target, Vec3 to, float duration);
    static Tween scale(ObjectHandle target, Vec3 to, float duration);
    static Tween rotate(ObjectHandle target, Vec3 to_degrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
    // Red, green and blue of the object's image, or of its text when it has no image;
    // alpha is left alone, so a colour tween and an alpha tween can run together.
    static Tween color(ObjectHandle target, Color to, float duration);
    // Alpha only, of the image, or of the text when there is no image.
    static Tween alpha(ObjectHandle target, float to, float duration);
    // Sets the text's string when it begins and reveals it code point by code point
    // (TextComponent::visible_chars, -1 once all is shown). Eases linearly unless told
    // otherwise, since typing goes at an even pace.
    static Tween type_text(ObjectHandle target, std::string text, float duration);

    // Defaults: kDefaultEase, no delay, played once.
    Tween& set_ease(Ease curve);
    Tween& set_delay(float seconds);
    // count -1 (or any negative count) loops without end; 0 plays once.
    Tween& set_loops(int count, LoopType type = LoopType::Restart);
    // Runs when the tween has ended by itself or through kill(id, true), not when it is
    // killed otherwise or its object is gone.
    Tween& on_complete(std::function<void()> callback);

    ObjectHandle target() const { return target_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }

private:
    friend class Sequence;
    friend class TweenManager;
    enum class Property : std::uint8_t { Position, Scale, Rotation, Color, Alpha, Text };

    Tween(ObjectHandle target, Property property, float duration);

    ObjectHandle target_;
    Property property_;
    float to_[4] = {0, 0, 0, 0};  // x y z, r g b, or alpha in [0]
    std::string text_;
    float duration_ = 0;
    float delay_ = 0;
    Ease ease_ = kDefaultEase;
    int loops_ = 1;  // -1: endless
    LoopType loop_type_ = LoopType::Restart;
    RotateMode rotate_mode_ = RotateMode::Shortest;
    std::function<void()> on_complete_;
};

// Tweens and callbacks laid out on one timeline, played as a whole. A tween's own delay
// shifts it on the timeline; its loops take up their whole length there, except that
// an endless tween counts as one loop inside a sequence.
class Sequence {
public:
    // After everything placed so far (the end of the timeline).
    Sequence& append(Tween tween);
    // At the same moment as the tween placed last (append, join or insert), delays
    // included; at 0 when there is none.
    Sequence& join(Tween tween);
    // At `at_seconds` from the start; the timeline grows if it ends later.
    Sequence& insert(float at_seconds, Tween tween);
    Sequence& append_interval(float seconds);
    Sequence& append_callback(std::function<void()> callback);
    // count -1 (or any negative count) loops without end; 0 plays once. A Yoyo loop
    // runs the timeline backwards, tweens and callbacks alike.
    Sequence& set_loops(int count, LoopType type = LoopType::Restart);
    // Runs when the last loop has ended, or through kill(id, true).
    Sequence& on_complete(std::function<void()> callback);

    // Length of one loop of the timeline in seconds.
    float duration() const { return static_cast<float>(end_); }

private:
    friend class TweenManager;
    struct Entry {
        double start = 0;                // on the timeline, the tween's delay included
        std::optional<Tween> tween;      // empty for a timeline callback
        std::function<void()> callback;
    };
    Sequence& place(double at, Tween tween);

    std::vector<Entry> entries_;
    double end_ = 0;
    double last_tween_at_ = 0;
    int loops_ = 1;
    LoopType loop_type_ = LoopType::Restart;
    std::function<void()> on_complete_;
};

struct TweenId {
    std::uint64_t value = 0;  // 0: no tween
    explicit operator bool() const { return value != 0; }
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

// The scene's running tweens. Every function may be called from inside a tween's own
// callbacks (to play or kill tweens, itself included, or to destroy objects); the
// manager itself must not be destroyed from inside one of them.
class TweenManager {
public:
    explicit TweenManager(Scene& scene);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A tween whose object does not exist gives TweenId{} and does nothing.
    TweenId play(Tween tween);
    TweenId play(Sequence sequence);
    // Stops a tween or sequence where it is; with `complete` it first jumps to its end
    // values (sequence callbacks not yet reached are skipped) and runs on_complete.
    void kill(TweenId id, bool complete = false);
    // Stops every tween of that object, silently, and takes its tweens out of sequences.
    void kill_target(ObjectHandle target);
    bool is_playing(TweenId id) const;
    std::size_t playing_count() const;

    // Steps every running tween by dt seconds (negative or NaN counts as 0).
    void update(float dt);

private:
    struct Item;
    struct Player;

    static Item make_item(Tween&& tween, double start, bool in_sequence);
    Player* find(TweenId id) const;
    void run(const std::function<void()>& callback);
    void step(Player& player, double dt);
    void sweep(Player& player, double position, bool backwards);
    // Applies one item at `position`; false once the player has ended.
    bool touch(Player& player, Item& item, double position, bool backwards);
    void finish(Player& player);
    void begin(Item& item, Object& object);
    void apply(Item& item, Object& object, double local_time, bool at_start = false);
    void remove_ended();

    Scene& scene_;
    std::vector<std::unique_ptr<Player>> players_;  // in play order, so ids ascend
    std::uint64_t next_id_ = 1;
    int busy_ = 0;  // > 0 inside update or a callback: players must stay where they are
    bool updating_ = false;
};

}  // namespace deguchi
