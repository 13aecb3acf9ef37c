/*
 * Animates object properties over time: tweens and sequences are built as plain descriptions, then
 * handed to play(), which turns them into a player with a timeline of items. Each update() moves
 * the players on: step() turns elapsed time into a position within the current pass, sweep() picks
 * the items that position reaches, and touch() reads an item's start value once and writes the
 * blended value to the object. Callbacks run in the middle of this and may play or kill tweens, so
 * ended players are only marked, and are erased once no caller further up still holds one.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "platform/log.h"
#include "platform/scene.h"

namespace deguchi {
namespace {

// Frame times arrive as floats, so n frames of 1/60 add up to whole seconds only to
// within a few millionths; ends and delays closer than this count as reached.
constexpr double kEpsilon = 1e-5;
constexpr double kForever = std::numeric_limits<double>::infinity();

// Negative, NaN and infinite times become 0, so the timeline sums built from them start from
// finite values.
float seconds_or_zero(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

// Counted the way the renderer cuts text for visible_chars, so that the last step of
// the typing shows exactly the whole string even when it is not valid UTF-8.
int code_point_count(const std::string& text) {
    // Counts lead bytes only, stepping over the length each one announces: the bytes C3 A9 count
    // as 1. A stray continuation byte such as 0x80 is below 0xE0 and so skips 2 bytes. A cut-off
    // sequence at the end takes i past size(), which just ends the loop.
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        i += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    return count;
}

// The image wins when an object has both an image and a text. Null means there is nothing to tint,
// and callers have to check for it.
Color* tint_of(Object& object) {
    if (ImageComponent* image = object.image()) return &image->color;
    if (TextComponent* text = object.text()) return &text->color;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Descriptions

Tween::Tween(ObjectHandle target, Property property, float duration)
    : target_(target), property_(property), duration_(seconds_or_zero(duration)) {}

Tween Tween::move(ObjectHandle target, Vec3 to, float duration) {
    Tween tween(target, Property::Position, duration);
    tween.to_[0] = to.x, tween.to_[1] = to.y, tween.to_[2] = to.z;
    return tween;
}

Tween Tween::scale(ObjectHandle target, Vec3 to, float duration) {
    Tween tween(target, Property::Scale, duration);
    tween.to_[0] = to.x, tween.to_[1] = to.y, tween.to_[2] = to.z;
    return tween;
}

Tween Tween::rotate(ObjectHandle target, Vec3 to_degrees, float duration, RotateMode mode) {
    Tween tween(target, Property::Rotation, duration);
    tween.to_[0] = to_degrees.x, tween.to_[1] = to_degrees.y, tween.to_[2] = to_degrees.z;
    tween.rotate_mode_ = mode;
    return tween;
}

// Only r, g and b are taken; the alpha of `to` is ignored, so a color tween and an alpha tween can
// run on one object together.
Tween Tween::color(ObjectHandle target, Color to, float duration) {
    Tween tween(target, Property::Color, duration);
    tween.to_[0] = to.r, tween.to_[1] = to.g, tween.to_[2] = to.b;
    return tween;
}

Tween Tween::alpha(ObjectHandle target, float to, float duration) {
    Tween tween(target, Property::Alpha, duration);
    // The single target value sits in slot 0, where begin() and apply() look for it.
    tween.to_[0] = to;
    return tween;
}

Tween Tween::type_text(ObjectHandle target, std::string text, float duration) {
    Tween tween(target, Property::Text, duration);
    tween.text_ = std::move(text);
    // Typing goes at an even pace unless set_ease() is called afterwards.
    tween.ease_ = Ease::Linear;
    return tween;
}

Tween& Tween::set_ease(Ease curve) {
    ease_ = curve;
    return *this;
}

Tween& Tween::set_delay(float seconds) {
    delay_ = seconds_or_zero(seconds);
    return *this;
}

Tween& Tween::set_loops(int count, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 is raised to 1, so a tween plays at
    // least once.
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loop_type_ = type;
    return *this;
}

Tween& Tween::on_complete(std::function<void()> callback) {
    on_complete_ = std::move(callback);
    return *this;
}

// Puts a tween on the timeline, its own delay counted from `at`. With `at` 2, a delay of 0.5, a
// duration of 1 and 2 loops, it starts at 2.5 and end_ becomes 4.5. end_ only grows, so a short
// tween placed early does not pull the end back.
Sequence& Sequence::place(double at, Tween tween) {
    const double start = at + tween.delay_;
    // An endless tween would never let the sequence end.
    const int loops = std::max(tween.loops_, 1);
    end_ = std::max(end_, start + static_cast<double>(tween.duration_) * loops);
    // Includes the delay, so a tween joined next starts where this one really begins moving, plus
    // any delay of its own.
    last_tween_at_ = start;
    entries_.push_back({start, std::move(tween), {}});
    return *this;
}

// end_ is passed by value, so place() can change the member while it works.
Sequence& Sequence::append(Tween tween) { return place(end_, std::move(tween)); }

Sequence& Sequence::join(Tween tween) { return place(last_tween_at_, std::move(tween)); }

Sequence& Sequence::insert(float at_seconds, Tween tween) {
    return place(seconds_or_zero(at_seconds), std::move(tween));
}

Sequence& Sequence::append_interval(float seconds) {
    // Moves the end but not last_tween_at_: a join() after an interval still lines up with the
    // last tween, while an append() comes after the gap.
    end_ += seconds_or_zero(seconds);
    return *this;
}

Sequence& Sequence::append_callback(std::function<void()> callback) {
    // Sits at the current end and takes no time, so neither end_ nor last_tween_at_ changes. The
    // empty optional is what marks the entry as a callback for play().
    entries_.push_back({end_, std::nullopt, std::move(callback)});
    return *this;
}

Sequence& Sequence::set_loops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loop_type_ = type;
    return *this;
}

Sequence& Sequence::on_complete(std::function<void()> callback) {
    on_complete_ = std::move(callback);
    return *this;
}

// ---------------------------------------------------------------------------------
// Playing

// One tween or callback on a player's timeline.
struct TweenManager::Item {
    bool is_callback = false;
    Tween::Property property = Tween::Property::Position;
    ObjectHandle target;
    double start = 0;
    double duration = 0;  // of one loop
    double length = 0;    // of all loops; kForever when endless
    int loops = 1;
    LoopType loop_type = LoopType::Restart;
    Ease ease = kDefaultEase;
    RotateMode rotate_mode = RotateMode::Shortest;
    float from[4] = {0, 0, 0, 0};
    float to[4] = {0, 0, 0, 0};
    std::string text;
    int code_points = 0;
    std::function<void()> callback;  // the timeline callback, or the tween's on_complete
    bool begun = false;    // start value read; kept for later loops of the timeline
    bool done = false;     // reached its end in the current pass over the timeline
    bool dropped = false;  // its object is gone

    // Infinite for an endless item, so such an item does not count as finished at any finite
    // position.
    double end() const { return start + length; }
};

// A played tween or sequence: a timeline of items run `loops` times.
struct TweenManager::Player {
    TweenId id;
    std::vector<Item> items;  // by start time; never resized while playing
    bool single = false;      // a lone tween, which ends with its object
    double delay_left = 0;    // a lone tween's delay, not repeated by loops
    double cycle = 0;         // length of one pass
    int loops = 1;            // -1: endless
    LoopType loop_type = LoopType::Restart;
    std::int64_t loop = 0;    // passes finished
    double pass_time = 0;     // seconds into the current pass
    std::function<void()> on_complete;
    bool primed = false;  // has seen the start of an update
    bool ended = false;

    // Passes count from 0, so with Yoyo the second, fourth and later even-numbered passes run
    // backwards.
    bool backwards() const { return loop_type == LoopType::Yoyo && loop % 2 == 1; }
};

TweenManager::TweenManager(Scene& scene) : scene_(scene) {}

TweenManager::~TweenManager() = default;

// Copies what playing needs, apart from the delay and on_complete, which both play() overloads
// handle themselves because they differ for lone tweens and sequences.
TweenManager::Item TweenManager::make_item(Tween&& tween, double start, bool in_sequence) {
    Item item;
    item.property = tween.property_;
    item.target = tween.target_;
    item.start = start;
    item.duration = tween.duration_;
    // An endless tween inside a sequence plays once, matching the length Sequence::place() gave
    // it; otherwise the item would outlast the timeline.
    item.loops = in_sequence ? std::max(tween.loops_, 1) : tween.loops_;
    item.length = item.loops < 0 ? kForever : item.duration * item.loops;
    item.loop_type = tween.loop_type_;
    item.ease = tween.ease_;
    item.rotate_mode = tween.rotate_mode_;
    std::copy(std::begin(tween.to_), std::end(tween.to_), std::begin(item.to));
    item.text = std::move(tween.text_);
    return item;
}

// A lone tween becomes a one-item timeline. Its loops stay in the item while the player makes a
// single pass, so an endless tween has an infinite cycle and step() does not reach its end. When
// the target no longer exists, nothing is queued and an empty id comes back.
TweenId TweenManager::play(Tween tween) {
    if (!scene_.get(tween.target_)) return {};
    auto player = std::make_unique<Player>();
    player->id = TweenId{next_id_++};
    player->single = true;
    player->delay_left = tween.delay_;
    // Goes to the player rather than the item, so it runs once when the whole tween is over, or
    // when kill() completes it.
    player->on_complete = std::move(tween.on_complete_);
    player->items.push_back(make_item(std::move(tween), 0, false));
    player->cycle = player->items.front().length;
    const TweenId id = player->id;
    players_.push_back(std::move(player));
    return id;
}

// Targets are not looked up here: a tween whose object is gone is dropped when the playhead
// reaches it, and the rest of the sequence plays on.
TweenId TweenManager::play(Sequence sequence) {
    auto player = std::make_unique<Player>();
    player->id = TweenId{next_id_++};
    player->items.reserve(sequence.entries_.size());
    for (Sequence::Entry& entry : sequence.entries_) {
        if (entry.tween) {
            std::function<void()> on_complete = std::move(entry.tween->on_complete_);
            Item item = make_item(std::move(*entry.tween), entry.start, true);
            // A tween's own on_complete becomes its item's callback, which touch() runs when the
            // tween reaches its end going forwards.
            item.callback = std::move(on_complete);
            player->items.push_back(std::move(item));
        } else {
            Item item;
            item.is_callback = true;
            item.start = entry.start;
            item.callback = std::move(entry.callback);
            player->items.push_back(std::move(item));
        }
    }
    // Later items win over earlier ones, so what starts later must be applied later.
    std::stable_sort(player->items.begin(), player->items.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
    // Taken from the sequence, not from the last item, so a trailing interval still counts as part
    // of each pass.
    player->cycle = sequence.end_;
    player->loops = sequence.loops_;
    player->loop_type = sequence.loop_type_;
    player->on_complete = std::move(sequence.on_complete_);
    const TweenId id = player->id;
    players_.push_back(std::move(player));
    return id;
}

TweenManager::Player* TweenManager::find(TweenId id) const {
    // The binary search relies on players_ being sorted by id. That holds because ids only rise,
    // play() adds at the back and erasing keeps the order.
    auto it = std::lower_bound(players_.begin(), players_.end(), id.value,
                               [](const std::unique_ptr<Player>& p, std::uint64_t value) { return p->id.value < value; });
    return it != players_.end() && (*it)->id == id ? it->get() : nullptr;
}

bool TweenManager::is_playing(TweenId id) const {
    const Player* player = find(id);
    // A player that ended during a callback can still be in the list, so being found is not
    // enough.
    return player && !player->ended;
}

std::size_t TweenManager::playing_count() const {
    return static_cast<std::size_t>(
        std::count_if(players_.begin(), players_.end(), [](const std::unique_ptr<Player>& p) { return !p->ended; }));
}

// With `complete` the end values are written and the player's on_complete runs before this
// returns; without it the object stays as it is and no callback runs. Unknown or ended ids are
// ignored.
void TweenManager::kill(TweenId id, bool complete) {
    Player* player = find(id);
    if (!player || player->ended) return;
    if (complete)
        finish(*player);
    else
        player->ended = true;
    remove_ended();
}

void TweenManager::kill_target(ObjectHandle target) {
    for (auto& player : players_) {
        if (player->ended) continue;
        // A lone tween ends with its target. In a sequence only the items on that target are
        // dropped: the timeline keeps its length, and its callbacks and other tweens still run.
        if (player->single) {
            if (player->items.front().target == target) player->ended = true;
            continue;
        }
        for (Item& item : player->items)
            if (!item.is_callback && item.target == target) item.dropped = true;
    }
    remove_ended();
}

void TweenManager::update(float dt) {
    if (updating_) {
        log::warning("tweens: update called from inside a tween callback; ignored");
        return;
    }
    // A bad or negative dt counts as 0. The players are still stepped, so a tween of zero length
    // finishes even then.
    const double step_seconds = std::isfinite(dt) && dt > 0 ? dt : 0.0;
    updating_ = true;
    // Keeps remove_ended() from erasing while the loops below index into players_, even when a
    // callback calls kill().
    ++busy_;
    // Players added by callbacks from here on wait for the next update.
    const std::size_t count = players_.size();
    // A lone tween played since the last update starts from the value shown when it was
    // played, not from what an earlier tween on the same property writes this update.
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up by index because a callback may play a tween and make players_ reallocate. The
        // Player itself is held by pointer and does not move.
        Player& player = *players_[i];
        if (player.primed || player.ended) continue;
        player.primed = true;
        // Delayed tweens and sequence items read their start value later, in touch(), when the
        // playhead first reaches them.
        if (!player.single || player.delay_left > 0) continue;
        Item& item = player.items.front();
        if (Object* object = scene_.get(item.target)) begin(item, *object);
    }
    for (std::size_t i = 0; i < count; ++i) {
        Player& player = *players_[i];
        if (!player.ended) step(player, step_seconds);
    }
    --busy_;
    updating_ = false;
    remove_ended();
}

void TweenManager::remove_ended() {
    // Inside a callback some caller up the stack still holds a player.
    if (busy_ > 0) return;
    std::erase_if(players_, [](const std::unique_ptr<Player>& p) { return p->ended; });
}

// Exceptions stop here and are logged, so one failing callback does not keep the other players
// from moving. busy_ is raised for the call because kill() can be reached from it outside update()
// too.
void TweenManager::run(const std::function<void()>& callback) {
    if (!callback) return;
    ++busy_;
    try {
        callback();
    } catch (const std::exception& e) {
        log::error(std::string("tweens: a callback threw: ") + e.what());
    } catch (...) {
        log::error("tweens: a callback threw");
    }
    --busy_;
}

// Moves one player on by dt, using up the delay first and then as many passes as the time covers.
// A lone tween whose object is gone ends here without running on_complete.
void TweenManager::step(Player& player, double dt) {
    if (player.single && !scene_.get(player.items.front().target)) {
        player.ended = true;
        return;
    }
    double left = dt;
    if (player.delay_left > 0) {
        player.delay_left -= left;
        if (player.delay_left > kEpsilon) return;
        // Time beyond the delay goes into the tween: with 0.01 s of delay left and a step of 0.016
        // s, 0.006 s is played in this update.
        left = std::max(0.0, -player.delay_left);
        player.delay_left = 0;
    }
    for (;;) {
        // With a cycle of 1, pass_time 0.9 and 0.3 left, reach is 1.2: this pass is finished at
        // exactly 1 and the remaining 0.2 goes into the next one.
        const double reach = player.pass_time + left;
        if (reach < player.cycle - kEpsilon) {
            player.pass_time = reach;
            // pass_time grows in both directions; going backwards the position is mirrored, so 0.5
            // s into a returning pass of 2 s is position 1.5.
            sweep(player, player.backwards() ? player.cycle - reach : reach, player.backwards());
            return;
        }
        left = std::max(0.0, reach - player.cycle);
        player.pass_time = player.cycle;
        // Sweeping to the exact edge of the pass makes items land on their end values, or start
        // values when backwards, and runs callbacks that had not been reached yet.
        sweep(player, player.backwards() ? 0 : player.cycle, player.backwards());
        // A callback may have killed this player; counting the pass or calling on_complete after
        // that would be wrong.
        if (player.ended) return;
        ++player.loop;
        if (player.loops >= 0 && player.loop >= player.loops) {
            // Marked as ended before the callback, so is_playing() is already false inside it and
            // a kill() from there does nothing.
            player.ended = true;
            std::function<void()> on_complete = std::move(player.on_complete);
            run(on_complete);
            return;
        }
        player.pass_time = 0;
        // Only `done` is cleared. `begun` stays, so later passes reuse the first start values
        // instead of reading what the last pass left behind.
        for (Item& item : player.items) item.done = false;
        // An empty timeline loops once per update instead of spinning here.
        if (player.cycle <= kEpsilon || left <= kEpsilon) return;
        // After a long pause, skip whole pairs of passes (a pair keeps the direction) so
        // that a short loop runs at most a few passes here.
        const double pair = 2 * player.cycle;
        if (left > pair) {
            if (player.loops < 0) {
                // An endless player only needs the remainder: whole pairs leave the direction
                // unchanged, so `loop` can stay as it is.
                left = std::fmod(left, pair);
            } else {
                // Leaves the final pass to be played normally. With 10 loops, `loop` at 1, a cycle
                // of 0.1 and 1.05 s left, 5 pairs would fit but only (10 - 1 - 1) / 2 = 4 are
                // skipped, giving loop 9 with 0.25 s left. Callbacks inside skipped passes do not
                // run.
                const std::int64_t pairs_left = (player.loops - 1 - player.loop) / 2;
                const auto pairs = static_cast<std::int64_t>(
                    std::min(std::floor(left / pair), static_cast<double>(pairs_left)));
                player.loop += 2 * pairs;
                left -= static_cast<double>(pairs) * pair;
            }
        }
    }
}

// Applies the items the playhead has reached, in an order that lets the later-starting one win. It
// stops as soon as touch() reports that the player has ended.
void TweenManager::sweep(Player& player, double position, bool backwards) {
    std::vector<Item>& items = player.items;
    if (!backwards) {
        for (Item& item : items) {
            // Items are sorted by start, so nothing after this one has been reached either.
            if (item.start > position + kEpsilon) break;
            if (!item.done && !item.dropped && !touch(player, item, position, false)) return;
        }
        return;
    }
    // Backwards, every frame must look as it did at the same moment going forwards.
    // Items the playhead leaves behind write their start values first, latest first;
    // the items still under the playhead then write over them in start order.
    const auto reached = [position](const Item& item) {
        // Going backwards, an item is entered at its end, so end() decides whether the playhead
        // has come to it.
        return !item.done && !item.dropped && item.end() >= position - kEpsilon;
    };
    for (std::size_t n = items.size(); n-- > 0;) {
        Item& item = items[n];
        // If the position falls from 1.2 to 0.4, a tween spanning 0.5 to 1.5 is put back to its
        // start value here. touch() then marks it done, which keeps the second loop from applying
        // it again. Timeline callbacks also run in this loop.
        if (reached(item) && position <= item.start + kEpsilon && !touch(player, item, position, true)) return;
    }
    for (Item& item : items)
        if (reached(item) && !touch(player, item, position, true)) return;
}

// Applies one item at `position`. False means the player has ended, perhaps through the callback
// just run, and the caller must leave the rest alone.
bool TweenManager::touch(Player& player, Item& item, double position, bool backwards) {
    if (item.is_callback) {
        // Set before the callback, so a callback runs once per pass; step() clears it for the next
        // one.
        item.done = true;
        run(item.callback);
        return !player.ended;
    }
    Object* object = scene_.get(item.target);
    if (!object) {
        if (player.single) {
            player.ended = true;
            return false;
        }
        // The other items of a sequence go on without this one, in later passes too.
        item.dropped = true;
        return true;
    }
    if (!item.begun) begin(item, *object);
    if (backwards) {
        // Returning to its start finishes an item in a backwards pass. A tween's on_complete is
        // not run in that direction.
        const bool at_start = position <= item.start + kEpsilon;
        apply(item, *object, at_start ? 0 : position - item.start, at_start);
        item.done = at_start;
        return true;
    }
    const bool at_end = position >= item.end() - kEpsilon;
    // Passing the full length at the end, rather than a position that may be a hair short of it,
    // makes apply() write the final value.
    apply(item, *object, at_end ? item.length : position - item.start);
    if (at_end) {
        item.done = true;
        run(item.callback);
    }
    return !player.ended;
}

// Jumps to the state after the last pass. Only the player's on_complete runs; timeline callbacks
// and the on_complete of tweens inside a sequence are skipped. A lone tween without its object
// ends silently.
void TweenManager::finish(Player& player) {
    player.ended = true;
    if (player.single && !scene_.get(player.items.front().target)) return;
    // An endless player has no last pass, so the direction of the current one decides. With Yoyo
    // and 2 loops the last pass is number 1, which runs backwards, so the objects end on their
    // start values.
    const std::int64_t last_loop = player.loops >= 0 ? player.loops - 1 : player.loop;
    const bool backwards = player.loop_type == LoopType::Yoyo && last_loop % 2 == 1;
    const std::size_t count = player.items.size();
    for (std::size_t n = 0; n < count; ++n) {
        // In a backwards finish the items go in reverse, so where several write the same property,
        // the earliest one's start value is what remains.
        Item& item = player.items[backwards ? count - 1 - n : n];
        if (item.is_callback || item.dropped) continue;
        Object* object = scene_.get(item.target);
        if (!object) continue;
        if (!item.begun) begin(item, *object);
        apply(item, *object, backwards ? 0 : item.length, backwards);
    }
    std::function<void()> on_complete = std::move(player.on_complete);
    run(on_complete);
}

// Reads the value to start from, once per item. With `begun` set first, the warnings below are
// logged once and not on each frame.
void TweenManager::begin(Item& item, Object& object) {
    item.begun = true;
    const auto read = [&item](const Vec3& v) {
        item.from[0] = v.x, item.from[1] = v.y, item.from[2] = v.z;
    };
    switch (item.property) {
        case Tween::Property::Position: read(object.transform.local_position); break;
        case Tween::Property::Scale: read(object.transform.local_scale); break;
        case Tween::Property::Rotation:
            read(object.transform.local_rotation);
            // From 350 to 10 degrees: the difference of -340 has a remainder of 20, so `from`
            // becomes -10 and the object turns 20 degrees forwards instead of 340 back.
            if (item.rotate_mode == RotateMode::Shortest) {
                // Start from the whole-turn equivalent of the current angle that lies
                // within half a turn of the end, so the tween ends exactly on `to`.
                for (int i = 0; i < 3; ++i)
                    item.from[i] = item.to[i] - static_cast<float>(std::remainder(
                                                    static_cast<double>(item.to[i]) - item.from[i], 360.0));
            }
            break;
        case Tween::Property::Color:
        case Tween::Property::Alpha:
            if (const Color* tint = tint_of(object)) {
                item.from[0] = tint->r, item.from[1] = tint->g, item.from[2] = tint->b;
                // Alpha is a single value, so it replaces red in slot 0, the slot apply() blends
                // for it.
                if (item.property == Tween::Property::Alpha) item.from[0] = tint->a;
            } else {
                log::warning("tweens: " + object.path() + " has neither an image nor a text to " +
                             (item.property == Tween::Property::Color ? "tint" : "fade"));
            }
            break;
        case Tween::Property::Text:
            if (TextComponent* text = object.text()) {
                // The new string goes in at once with no characters showing; apply() then only has
                // to raise visible_chars.
                text->text = item.text;
                text->visible_chars = 0;
                item.code_points = code_point_count(item.text);
            } else {
                log::warning("tweens: " + object.path() + " has no text to type");
            }
            break;
    }
}

// Writes the item's value at `local_time`, counted from the item's start across its loops.
// `at_start` only matters for a zero-length tween, where time alone cannot tell before from after.
void TweenManager::apply(Item& item, Object& object, double local_time, bool at_start) {
    // How far through its current loop the tween is, before easing.
    double progress;
    if (item.duration <= 0) {
        progress = at_start ? 0 : 1;
    } else if (local_time >= item.length) {
        // An even number of Yoyo loops finishes where it began, so the final progress is 0 rather
        // than 1.
        progress = item.loop_type == LoopType::Yoyo && item.loops % 2 == 0 ? 0 : 1;
    } else {
        // With a duration of 0.5 and local_time 0.7, cycles is 1.4: one loop is done and `within`
        // is 0.4. A Yoyo tween is then on its way back, at progress 0.6.
        const double cycles = local_time / item.duration;
        const double loops_done = std::floor(cycles);
        const double within = cycles - loops_done;
        const bool odd_loop = loops_done - 2 * std::floor(loops_done / 2) != 0;  // no int cast: it may be huge
        const bool returning = item.loop_type == LoopType::Yoyo && odd_loop;
        progress = returning ? 1 - within : within;
    }
    const float t = ease(item.ease, static_cast<float>(progress));
    // In this form t = 1 gives exactly to[i] for finite values, where from + t * (to - from) could
    // be off by rounding.
    const auto mix = [&](int i) { return (1 - t) * item.from[i] + t * item.to[i]; };
    const auto write = [&](Vec3& v) { v = {mix(0), mix(1), mix(2)}; };
    switch (item.property) {
        case Tween::Property::Position: write(object.transform.local_position); break;
        case Tween::Property::Scale: write(object.transform.local_scale); break;
        case Tween::Property::Rotation: write(object.transform.local_rotation); break;
        case Tween::Property::Color:
            if (Color* tint = tint_of(object)) tint->r = mix(0), tint->g = mix(1), tint->b = mix(2);
            break;
        case Tween::Property::Alpha:
            if (Color* tint = tint_of(object)) tint->a = mix(0);
            break;
        case Tween::Property::Text:
            if (TextComponent* text = object.text()) {
                // Tests progress and not the eased t, so a curve that touches 1 early does not end
                // the typing.
                if (progress >= 1) {
                    text->visible_chars = -1;
                } else {
                    const auto shown = static_cast<int>(std::floor(t * static_cast<float>(item.code_points)));
                    // The clamp covers curve values outside 0 to 1. With 10 code points, t = 0.25
                    // gives 2.5, shown as 2.
                    text->visible_chars = std::clamp(shown, 0, item.code_points);
                }
            }
            break;
    }
}

}  // namespace deguchi
