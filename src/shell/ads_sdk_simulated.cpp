// The simulated advertising SDK. It keeps the real SDK's contract (loads that finish a
// little later, errors as text, events in their documented order, single-use full-screen
// advertisements) and draws each advertisement as a labelled sample in the scene.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "platform/controller.h"
#include "platform/controller_registry.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "shell/ads_sdk.h"

namespace deguchi::ads {
namespace {

enum class Kind { Banner, Interstitial, Rewarded };
// A full-screen advertisement goes Idle, Loading, Loaded, Showing, Done; a failed load falls back
// to Idle so it can be asked for again. A banner stays Loaded while its strip is on the screen and
// never enters Showing. Destroyed is final: load(), show() and destroy() return at once from it.
enum class State { Idle, Loading, Loaded, Showing, Done, Destroyed };

const char* kind_name(Kind kind) {
    switch (kind) {
        case Kind::Banner: return "banner";
        case Kind::Interstitial: return "interstitial";
        case Kind::Rewarded: return "rewarded";
    }
    return "?";
}

// A real network answers in about a second, never within the frame of the request.
constexpr double kMinLatency = 0.5;
constexpr double kMaxLatency = 1.5;
constexpr double kInitialiseSeconds = 0.2;
// Stands for "nothing due" in seconds_until_next_event(); subtracting the current time leaves it
// infinite.
constexpr double kNever = std::numeric_limits<double>::infinity();

// The whole seconds a rewarded countdown shows with `remaining` seconds to go; 0 once the
// reward is due.
int countdown_seconds(double remaining) {
    // The margin absorbs rounding in the scene clock: 2.0000001 seconds left still reads as 2,
    // while 2.1 reads as 3. The same margin makes the reward due when a tiny remainder is left.
    return remaining > 1e-6 ? static_cast<int>(std::ceil(remaining - 1e-6)) : 0;
}

// The sample banner is a small tag in the bottom corner rather than a full-width strip:
// a strip would lie over the item box, which sits at the very bottom of the stages.
constexpr float kBannerHeight = 56.0f;
constexpr float kBannerWidth = 110.0f;
const Reward kSampleReward{1, "reward"};

class Core;

// The buttons of a sample advertisement. It holds only a weak link to the SDK, so a
// panel left behind by an SDK that is gone closes itself.
class SimulatedAdPanel : public Controller {
public:
    std::weak_ptr<Core> core;
    // The id that Core::add() gave out. Ids start at 1, so 0 matches no advertisement.
    std::uint64_t ad = 0;
    void OnClickClose();
    void OnClickBanner();
};

// Holds the state of every advertisement and the queue of their events. The SDK object owns it
// through a shared_ptr; handles and panels keep weak links and name their advertisement by id.
// Requests change state and queue events, and the game's handlers run only from dispatch(). All
// times are read from the scene's clock.
class Core : public std::enable_shared_from_this<Core> {
public:
    Core(Scene& scene, SimulatedFill fill) : scene_(scene), fill_(fill) {}

    // Ids count up and are not reused, so a late event or a leftover panel that carries an old id
    // finds no entry rather than somebody else's.
    std::uint64_t add(Ad& handle, Kind kind, std::string unit, AdPosition position) {
        const std::uint64_t id = next_ad_++;
        entries_[id] = Entry{&handle, kind, std::move(unit), position};
        return id;
    }

    // The handle is going away, possibly together with the scene: touch no object.
    void forget(std::uint64_t id) {
        // Queued events would otherwise linger and wake the screen for an advertisement that no
        // longer exists. A panel still on the screen is left there and removes itself when its
        // close button is pressed.
        drop_pending(id);
        if (showing_ == id) showing_ = 0;
        entries_.erase(id);
    }

    // Only the due time is noted here; dispatch() makes the call. A second call before then
    // replaces the first callback and restarts the wait.
    void initialize(std::function<void()> on_complete) {
        init_done_ = std::move(on_complete);
        init_due_ = now() + kInitialiseSeconds;
        init_pending_ = true;
    }

    void load(std::uint64_t id) {
        Entry* e = entry(id);
        if (!e || e->state == State::Destroyed) return;
        // A second request while Loading would queue a second finish_load(). A request while
        // Showing would take the advertisement out of that state, and close() would then ignore
        // its button.
        if (e->state == State::Loading || e->state == State::Showing) {
            log::warning(std::string("simulated ads: ") + kind_name(e->kind) + " is busy; load ignored");
            return;
        }
        e->state = State::Loading;
        log::info(std::string("simulated ads: ") + kind_name(e->kind) + " load requested for " + e->unit);
        // The outcome is decided when the event comes due, not here, so no handler runs inside
        // load().
        post(id, latency(), [](Core& core, std::uint64_t ad) { core.finish_load(ad); });
    }

    bool is_loaded(std::uint64_t id) const {
        auto it = entries_.find(id);
        return it != entries_.end() && it->second.state == State::Loaded;
    }

    void show(std::uint64_t id) {
        Entry* e = entry(id);
        if (!e || e->state == State::Destroyed) return;
        // A loaded banner is already visible, so this only switches its strip back on. Before the
        // first load there is no strip and nothing happens.
        if (e->kind == Kind::Banner) {
            if (Object* strip = scene_.get(e->overlay)) strip->set_active(true);
            return;
        }
        // One full-screen advertisement at a time. One refused because another is showing keeps
        // its Loaded state and can be shown later.
        if (e->state != State::Loaded || showing_ != 0) {
            const AdError error{0, e->state != State::Loaded ? "Ad is not ready" : "Another ad is already showing"};
            log::warning(std::string("simulated ads: ") + kind_name(e->kind) + " cannot show: " + error.message);
            // The error is copied into the event because it is delivered in a later dispatch step,
            // after this function has returned.
            post(id, 0, [error](Core& core, std::uint64_t ad) {
                if (Entry* shown = core.entry(ad)) deliver(shown->handle->events.failed_to_show, error);
            });
            return;
        }
        e->state = State::Showing;
        e->shown_at = now();
        // No real countdown value is -1, so seconds_until_next_event() answers 0 and the next
        // dispatch writes the first text.
        e->countdown_shown = -1;
        showing_ = id;
        e->overlay = build_panel(id, e->kind);
        log::info(std::string("simulated ads: ") + kind_name(e->kind) + " shown");
        post(id, 0, [](Core& core, std::uint64_t ad) {
            if (Entry* shown = core.entry(ad)) deliver(shown->handle->events.opening);
        });
    }

    // Unlike forget(), this removes the overlay, since the scene is still there, and keeps the
    // entry, so later calls through the handle find it and do nothing.
    void destroy(std::uint64_t id) {
        Entry* e = entry(id);
        if (!e || e->state == State::Destroyed) return;
        remove_overlay(*e);
        // This is what guarantees that no event, not even a queued closed, follows a destroy.
        drop_pending(id);
        if (showing_ == id) showing_ = 0;
        e->state = State::Destroyed;
    }

    // The sample's close button.
    void close(std::uint64_t id) {
        Entry* e = entry(id);
        // A second press finds the state already Done, so closed is raised once for each showing.
        if (!e || e->state != State::Showing) return;
        remove_overlay(*e);
        e->state = State::Done;
        // Released before the closed event is delivered, so its handler can show another
        // advertisement straight away.
        if (showing_ == id) showing_ = 0;
        log::info(std::string("simulated ads: ") + kind_name(e->kind) + " closed");
        post(id, 0, [](Core& core, std::uint64_t ad) {
            if (Entry* closed = core.entry(ad)) deliver(closed->handle->events.closed);
        });
    }

    void banner_tapped(std::uint64_t id) {
        Entry* e = entry(id);
        if (!e || e->state != State::Loaded) return;
        log::info("simulated ads: banner opened");
        // Both events get the same due time when the clock stands still between the two calls; the
        // lower order number then keeps opening ahead of closed.
        post(id, 0, [](Core& core, std::uint64_t ad) {
            if (Entry* banner = core.entry(ad)) deliver(banner->handle->events.opening);
        });
        post(id, 0, [](Core& core, std::uint64_t ad) {
            if (Entry* banner = core.entry(ad)) deliver(banner->handle->events.closed);
        });
    }

    // Still true after destroy(); false only once the handle itself is gone.
    bool has_entry(std::uint64_t id) const { return entries_.count(id) != 0; }

    // Takes the earliest of the initialisation, the queued events and the next countdown change.
    // Anything new that dispatch() does on a timer must be counted here too, or a sleeping screen
    // would miss it.
    double seconds_until_next_event() const {
        double due = init_pending_ ? init_due_ : kNever;
        for (const Pending& event : pending_) due = std::min(due, event.due);
        // A rewarded countdown's text changes each whole second, and it ends at the reward.
        for (const auto& [id, e] : entries_) {
            if (e.kind != Kind::Rewarded || e.state != State::Showing || e.rewarded) continue;
            const double remaining = e.shown_at + kSimulatedRewardSeconds - now();
            const int whole_seconds = countdown_seconds(remaining);
            // The text on the screen is out of date, so the next frame has to redraw it.
            if (whole_seconds != e.countdown_shown) return 0;
            // With 2.4 seconds remaining the text says 3 and next changes at 2.0, so the due time
            // is 0.4 seconds from now. With 0.4 remaining the text says 1 and the due time is the
            // reward itself.
            due = std::min(due, now() + remaining - std::max(0, whole_seconds - 1));
        }
        // An overdue event gives 0 instead of a negative wait.
        return std::max(0.0, due - now());
    }

    void dispatch() {
        auto keep_alive = shared_from_this();
        if (init_pending_ && now() + 1e-9 >= init_due_) {
            init_pending_ = false;
            log::info("simulated ads: initialised");
            // The stored callback is emptied before it runs, so a callback that calls initialize()
            // again does not have its new one wiped.
            if (auto done = std::exchange(init_done_, nullptr)) done();
        }
        // Runs before the cutoff below is taken, so a reward that falls due now is delivered in
        // this same dispatch.
        run_countdowns();
        // Events raised by the handlers below wait for the next dispatch, as they would
        // for a real SDK's next callback.
        const std::uint64_t newest = next_order_;
        // Delivers one event per pass, the earliest due first and the lowest order among equals.
        // The search starts afresh each time because a handler may have added or dropped events,
        // which invalidates iterators.
        for (;;) {
            auto due = pending_.end();
            for (auto it = pending_.begin(); it != pending_.end(); ++it) {
                if (it->due > now() + 1e-9 || it->order >= newest) continue;
                if (due == pending_.end() || std::tie(it->due, it->order) < std::tie(due->due, due->order)) due = it;
            }
            if (due == pending_.end()) break;
            // Moved out and erased before delivery: the handler may change the queue, and the
            // function being run must not live in it.
            Pending event = std::move(*due);
            pending_.erase(due);
            Entry* e = entry(event.ad);
            if (!e || e->state == State::Destroyed) continue;
            event.deliver(*this, event.ad);
        }
    }

private:
    struct Entry {
        // Not owned. The handle's destructor calls forget(), which erases the entry before the
        // pointer can dangle.
        Ad* handle = nullptr;
        Kind kind = Kind::Banner;
        std::string unit;
        AdPosition position = AdPosition::Bottom;
        State state = State::Idle;
        ObjectHandle overlay;
        double shown_at = 0;
        int countdown_shown = -1;  // the whole seconds the rewarded countdown shows
        // Makes the reward a single event: once set, run_countdowns() passes the entry by.
        bool rewarded = false;
    };
    // An event refers to its advertisement by id, never by pointer, because the entry may be gone
    // when it comes due.
    struct Pending {
        double due = 0;
        std::uint64_t order = 0;
        std::uint64_t ad = 0;
        std::function<void(Core&, std::uint64_t)> deliver;
    };

    // A handler may destroy the handle that called it: run a copy, touch nothing after.
    template <class... Args>
    static void deliver(const std::function<void(Args...)>& handler, const std::decay_t<Args>&... args) {
        if (!handler) return;
        auto call = handler;
        call(args...);
    }

    double now() const { return scene_.time(); }
    double latency() { return std::uniform_real_distribution<double>(kMinLatency, kMaxLatency)(random_); }

    Entry* entry(std::uint64_t id) {
        auto it = entries_.find(id);
        return it == entries_.end() ? nullptr : &it->second;
    }

    // The rising order number keeps events with equal due times in the order they were posted. A
    // delay of 0 still means waiting for a dispatch.
    void post(std::uint64_t ad, double delay, std::function<void(Core&, std::uint64_t)> deliver_fn) {
        pending_.push_back({now() + delay, next_order_++, ad, std::move(deliver_fn)});
    }

    void drop_pending(std::uint64_t id) {
        pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.ad == id; }),
                       pending_.end());
    }

    void finish_load(std::uint64_t id) {
        Entry* e = entry(id);
        if (!e || e->state != State::Loading) return;
        if (fill_ == SimulatedFill::Fill) {
            e->state = State::Loaded;
            log::info(std::string("simulated ads: ") + kind_name(e->kind) + " loaded");
            // A banner that is loaded again keeps the strip it already has, so strips do not pile
            // up.
            if (e->kind == Kind::Banner && !scene_.get(e->overlay)) e->overlay = build_banner(id, e->position);
            // The last step on purpose: the handler may destroy this advertisement, after which
            // the entry pointer is no longer usable.
            deliver(e->handle->events.loaded);
            return;
        }
        // Set before the handler runs, so the handler can ask for a new load at once without being
        // turned away as busy.
        e->state = State::Idle;
        const AdError error = fill_ == SimulatedFill::NoFill ? AdError{3, "No fill"} : AdError{2, "Network error"};
        log::info(std::string("simulated ads: ") + kind_name(e->kind) + " failed to load: " + error.message);
        deliver(e->handle->events.failed_to_load, error);
    }

    // Posts the reward rather than calling the handler, so nothing can erase an entry while this
    // loop walks the map.
    void run_countdowns() {
        for (auto& [id, e] : entries_) {
            if (e.kind != Kind::Rewarded || e.state != State::Showing || e.rewarded) continue;
            Object* panel = scene_.get(e.overlay);
            Object* countdown = panel ? panel->find_child("AdRewardCountdown") : nullptr;
            // Counted from the clock, not by frames: shown at 10.0, it reads 3 at 10.4 (2.6 left)
            // and pays out at 13.0, even if frames were skipped. The reward does not depend on the
            // panel still existing.
            const double remaining = e.shown_at + kSimulatedRewardSeconds - now();
            e.countdown_shown = countdown_seconds(remaining);
            if (e.countdown_shown > 0) {
                if (countdown && countdown->text())
                    countdown->text()->text = "あと" + std::to_string(e.countdown_shown) + "秒で報酬を獲得できます";
                continue;
            }
            e.rewarded = true;
            if (countdown && countdown->text()) countdown->text()->text = "報酬を獲得しました";
            if (Object* close = panel ? panel->find_child("AdCloseButton") : nullptr) close->set_active(true);
            log::info("simulated ads: reward earned");
            post(id, 0, [](Core& core, std::uint64_t ad) {
                if (Entry* shown = core.entry(ad)) deliver(shown->handle->events.earned_reward, kSampleReward);
            });
        }
    }

    void remove_overlay(Entry& e) {
        if (Object* overlay = scene_.get(e.overlay)) {
            overlay->set_active(false);  // gone at once; the object itself at the end of the frame
            scene_.destroy(*overlay);
        }
        e.overlay = {};
    }

    void attach_buttons(Object& object, std::uint64_t id) {
        auto panel = std::make_unique<SimulatedAdPanel>();
        // Works only because the core is owned by a shared_ptr; a Core built any other way would
        // give every panel an empty link.
        panel->core = weak_from_this();
        panel->ad = id;
        object.add_controller(std::move(panel), "SimulatedAdPanel");
    }

    static void add_label(Scene& scene, Object& parent, const char* name, const std::string& text, Vec2 pos, float size,
                          Color color, Vec2 box) {
        Object& label = scene.create(name, &parent);
        label.local_position() = {pos.x, pos.y, 0};
        TextComponent& t = label.add_text();
        t.text = text;
        t.font_size = size;
        t.color = color;
        t.box = box;
    }

    ObjectHandle build_banner(std::uint64_t id, AdPosition position) {
        Object& strip = scene_.create("AdBanner");
        // Half the leftover height, measured from the centre, puts the strip flush with the edge;
        // the sign picks top or bottom. The horizontal position does the same for the side.
        const float y = (kDesignHeight - kBannerHeight) / 2 * (position == AdPosition::Top ? 1.0f : -1.0f);
        strip.local_position() = {(kDesignWidth - kBannerWidth) / 2, y, 0};
        ImageComponent& image = strip.add_image();
        image.color = {0.93f, 0.93f, 0.88f, 0.9f};
        image.size = {kBannerWidth, kBannerHeight};
        ButtonComponent& button = strip.add_button();
        // Must match the strip's own object name, because the controller that handles the tap is
        // attached to the strip.
        button.target = "AdBanner";
        button.operation = "OnClickBanner";
        TextComponent& text = strip.add_text();
        text.text = "広告バナー（サンプル）";
        text.font_size = 16;
        text.color = {0.25f, 0.25f, 0.25f, 1};
        text.box = {kBannerWidth - 8, kBannerHeight};
        attach_buttons(strip, id);
        return strip.handle();
    }

    ObjectHandle build_panel(std::uint64_t id, Kind kind) {
        const char* name = kind == Kind::Rewarded ? "AdRewarded" : "AdInterstitial";
        Object& panel = scene_.create(name);
        ImageComponent& image = panel.add_image();
        image.color = {0.1f, 0.12f, 0.16f, 0.97f};
        image.size = {kDesignWidth, kDesignHeight};
        // Keeps taps from reaching the game underneath.
        image.blocks_taps = true;
        const Color white{1, 1, 1, 1};
        add_label(scene_, panel, "AdLabel", "広告（サンプル）", {0, 120}, 64, white, {640, 100});
        add_label(scene_, panel, "AdNote", "ここに広告が表示されます", {0, 20}, 30, {0.7f, 0.7f, 0.75f, 1}, {640, 60});
        // The starting text shows the full time; run_countdowns() finds this label by its name and
        // rewrites it from the next dispatch on.
        if (kind == Kind::Rewarded)
            add_label(scene_, panel, "AdRewardCountdown",
                      "あと" + std::to_string(static_cast<int>(kSimulatedRewardSeconds)) + "秒で報酬を獲得できます",
                      {0, -120}, 36, white, {640, 60});
        Object& close = scene_.create("AdCloseButton", &panel);
        close.local_position() = {250, 560, 0};
        ImageComponent& face = close.add_image();
        face.color = {1, 1, 1, 0.9f};
        face.size = {160, 72};
        ButtonComponent& button = close.add_button();
        // The button is a child object, but the controller sits on the panel, so the panel's name
        // is the target.
        button.target = name;
        button.operation = "OnClickClose";
        TextComponent& label = close.add_text();
        label.text = "閉じる";
        label.font_size = 32;
        label.color = {0.1f, 0.1f, 0.1f, 1};
        label.box = {160, 72};
        // A rewarded advertisement can be closed only once it has paid out.
        close.set_active(kind != Kind::Rewarded);
        attach_buttons(panel, id);
        return panel.handle();
    }

    Scene& scene_;
    SimulatedFill fill_;
    // The fixed seed gives the same series of load delays on every run.
    std::mt19937 random_{20240611u};
    std::map<std::uint64_t, Entry> entries_;
    std::vector<Pending> pending_;
    // Starts at 1 because 0 means "none" in showing_.
    std::uint64_t next_ad_ = 1;
    std::uint64_t next_order_ = 1;
    std::uint64_t showing_ = 0;  // the full-screen advertisement on the screen, if any
    std::function<void()> init_done_;
    double init_due_ = 0;
    bool init_pending_ = false;
};

void SimulatedAdPanel::OnClickClose() {
    auto sdk = core.lock();
    // The entry is missing when the handle was dropped while its panel was still up; the panel
    // then has to remove itself below.
    if (sdk && sdk->has_entry(ad)) return sdk->close(ad);
    object().set_active(false);
    scene().destroy(object());
}

void SimulatedAdPanel::OnClickBanner() {
    // Without a core the tap does nothing and the strip stays.
    if (auto sdk = core.lock()) sdk->banner_tapped(ad);
}

// One handle class serves all three kinds. It registers itself on construction, unregisters on
// destruction and forwards everything else by id; once the SDK is gone its calls do nothing and
// is_loaded() is false.
template <class Base>
class SimulatedAd final : public Base {
public:
    // The core keeps this object's address, so the handle must stay where it was built; a copy
    // would share the id and unregister it on its own destruction.
    SimulatedAd(const std::shared_ptr<Core>& core, Kind kind, std::string unit, AdPosition position = AdPosition::Bottom)
        : core_(core), id_(core->add(*this, kind, std::move(unit), position)) {}
    ~SimulatedAd() override {
        if (auto core = core_.lock()) core->forget(id_);
    }
    void load(const AdRequest&) override {
        if (auto core = core_.lock()) core->load(id_);
    }
    bool is_loaded() const override {
        auto core = core_.lock();
        return core && core->is_loaded(id_);
    }
    void show() override {
        if (auto core = core_.lock()) core->show(id_);
    }
    void destroy() override {
        if (auto core = core_.lock()) core->destroy(id_);
    }

private:
    std::weak_ptr<Core> core_;
    std::uint64_t id_;
};

// Holds the only lasting strong reference to the core. Handles may outlive it, because they lock
// their weak link on every call.
class SimulatedAdsSdk final : public AdsSdk {
public:
    SimulatedAdsSdk(Scene& scene, SimulatedFill fill) : core_(std::make_shared<Core>(scene, fill)) {}
    void initialize(std::function<void()> on_complete) override { core_->initialize(std::move(on_complete)); }
    // The requested size is not used: the sample tag has fixed measurements.
    std::unique_ptr<BannerView> create_banner(const std::string& unit_id, AdSize, AdPosition position) override {
        return std::make_unique<SimulatedAd<BannerView>>(core_, Kind::Banner, unit_id, position);
    }
    std::unique_ptr<InterstitialAd> create_interstitial(const std::string& unit_id) override {
        return std::make_unique<SimulatedAd<InterstitialAd>>(core_, Kind::Interstitial, unit_id);
    }
    std::unique_ptr<RewardedAd> create_rewarded(const std::string& unit_id) override {
        return std::make_unique<SimulatedAd<RewardedAd>>(core_, Kind::Rewarded, unit_id);
    }
    void dispatch_events() override {
        auto core = core_;  // a handler could drop this SDK; the core stays until the dispatch ends
        core->dispatch();
    }
    double seconds_until_next_event() const override { return core_->seconds_until_next_event(); }

private:
    std::shared_ptr<Core> core_;
};

}  // namespace

SimulatedFill simulated_fill_from_setting(const std::string& mode) {
    if (mode.empty() || mode == "fill") return SimulatedFill::Fill;
    if (mode == "nofill") return SimulatedFill::NoFill;
    if (mode == "offline") return SimulatedFill::Offline;
    log::warning("unknown advertisement mode \"" + mode + "\"; showing sample advertisements");
    return SimulatedFill::Fill;
}

std::unique_ptr<AdsSdk> make_simulated_ads_sdk(Scene& scene, SimulatedFill fill) {
    return std::make_unique<SimulatedAdsSdk>(scene, fill);
}

void register_simulated_ads_controllers(ControllerRegistry& registry) {
    // These operation names must equal the strings set on the buttons in build_banner() and
    // build_panel().
    registry.add<SimulatedAdPanel>("SimulatedAdPanel")
        .op("OnClickClose", &SimulatedAdPanel::OnClickClose)
        .op("OnClickBanner", &SimulatedAdPanel::OnClickBanner);
}

}  // namespace deguchi::ads
