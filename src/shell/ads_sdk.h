#pragma once
// The mobile advertising SDK as the game sees it: initialise it, then create, load,
// query, show and destroy banner, interstitial and rewarded advertisements and hear
// their events. Loads complete some time after they are asked for; the events of every
// advertisement are handed to their handlers inside dispatch_events(), which the owner
// calls once a frame on the main thread, so a handler may do anything a controller does
// (load a scene, destroy the advertisement that called it, ask for a new one).
//
// Events, in the order they come:
//   load          -> loaded | failed_to_load(error)
//   show (full)   -> opening, [earned_reward(reward), rewarded only], closed
//                  | failed_to_show(error)
//   banner tapped -> opening, closed
// An advertisement that was destroyed (or whose handle is gone) raises nothing more.
//
// The game builds against the simulated SDK below: with "fill" it shows every
// advertisement as a labelled sample over the game, with "nofill" and "offline" every
// load fails the way the real SDK fails without a fill or without a network.

#include <functional>
#include <memory>
#include <string>

namespace deguchi {
class Scene;
class ControllerRegistry;
}  // namespace deguchi

namespace deguchi::ads {

struct AdError {
    int code = 0;
    std::string message;  // "No fill", "Network error", ...
};

struct Reward {
    double amount = 0;
    std::string type;
};

struct AdRequest {};  // the default request: no targeting

enum class AdPosition { Top, Bottom };

struct AdSize {
    int width = 320;   // density-independent pixels; -1 for the full width of the screen
    int height = 50;
    // The full width of the screen, as tall as the screen's size class asks for.
    static AdSize smart_banner() { return {-1, 50}; }
};

struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failed_to_load;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void(const AdError&)> failed_to_show;
    std::function<void(const Reward&)> earned_reward;
};

class Ad {
public:
    virtual ~Ad() = default;
    AdEvents events;

    virtual void load(const AdRequest& request) = 0;
    // True from its loaded event until it is shown or destroyed.
    virtual bool is_loaded() const = 0;
    virtual void show() = 0;
    // Takes the advertisement off the screen and ends its events; the handle stays valid.
    virtual void destroy() = 0;
};

// Shown at its place as soon as it has loaded.
class BannerView : public Ad {};
class InterstitialAd : public Ad {};
class RewardedAd : public Ad {};

class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    virtual void initialize(std::function<void()> on_complete) = 0;
    virtual std::unique_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size, AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> create_interstitial(const std::string& unit_id) = 0;
    virtual std::unique_ptr<RewardedAd> create_rewarded(const std::string& unit_id) = 0;
    // Runs the handlers of every event that has arrived by now.
    virtual void dispatch_events() = 0;
    // In how many seconds dispatch_events() next has something to do (0: the next frame;
    // infinity: nothing is under way), so a still screen can sleep until then.
    virtual double seconds_until_next_event() const = 0;
};

enum class SimulatedFill {
    Fill,     // every load succeeds
    NoFill,   // every load fails with "No fill"
    Offline,  // every load fails with "Network error"
};

// "fill" (or empty), "nofill", "offline"; anything else is reported and taken as fill.
SimulatedFill simulated_fill_from_setting(const std::string& mode);

// The sample advertisements are objects the SDK adds to `scene` while they show:
//   "AdBanner"         the banner strip at the bottom, labelled 広告バナー（サンプル）; tapping it opens it
//   "AdInterstitial"   a full-screen panel labelled 広告（サンプル） with its "AdCloseButton"
//   "AdRewarded"       the same with a countdown ("AdRewardCountdown"); the reward is earned
//                      when the countdown ends, and only then does its "AdCloseButton" appear
// The SDK lives no longer than `scene` and never touches it after it is destroyed.
std::unique_ptr<AdsSdk> make_simulated_ads_sdk(Scene& scene, SimulatedFill fill);

// Seconds the simulated rewarded advertisement plays before it grants its reward.
inline constexpr double kSimulatedRewardSeconds = 3.0;

// The buttons of the sample advertisements call a controller class of their own.
void register_simulated_ads_controllers(ControllerRegistry& registry);

}  // namespace deguchi::ads
