// The advertising manager against the simulated SDK in its three modes, in stage scenes
// reduced to the manager, its notice and a menu that records the rewards it is handed
// (tests/fixtures/ads), on the game clock one 1/60 s frame at a time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/scene.h"
#include "shell/ads_manager.h"
#include "shell/launch.h"
#include "shell/registration.h"

namespace deguchi {
namespace {

// run() advances the clock by this step, and tests that allow an event to come one frame late or
// early use it as their tolerance.
constexpr double kFrame = 1.0 / 60.0;

// Stands in for a stage menu: records what the reward hands it, and when.
class MenuRecorder : public Controller {
public:
    // Holds copies of the names, not pointers into the scene, so a call can still be examined
    // after the scene that made it has been replaced.
    struct Call {
        std::string scene;
        std::string mode;
        std::uint64_t frame;
        std::thread::id thread;
        std::string pending_mode;  // the manager's Admode_tmp during the call
    };
    // Static because the recorder belongs to a scene and the tests read the calls without looking
    // it up. The price is that calls outlive a rig, so the rig's constructor has to empty the
    // list.
    static inline std::vector<Call> calls;
    void Hint_Ans_Event_sub(const std::string& mode) {
        // Read during the call because the manager clears Admode_tmp afterwards; the reward test
        // expects the mode here and an empty string one step later.
        auto* ads = find_controller<GoogleAds_Manager>("GoogleAdsense");
        calls.push_back({scene().name(), mode, engine().frame_count(), std::this_thread::get_id(),
                         ads ? ads->Admode_tmp : "(no manager)"});
    }
};

// One captured log line, stamped with the scene's clock and the engine's frame number. Both are 0
// for lines logged while the launch is still being constructed, since no engine can be asked yet.
struct Line {
    double at;
    std::uint64_t frame;
    std::string text;
};

// Runs one launched game per rig and keeps the log it writes. Most tests read that log as the
// record of what happened: they call an operation or tap, play frames, then look for lines, so the
// listener must be in place before the launch begins.
class AdsRig {
public:
    struct Options {
        std::string scene = "Stage1";
        std::string ads_mode = "fill";
        // Kept apart from the stages' root, which the constructor adds after these, so a test can
        // take the settings away or swap in broken ones and still have scenes to load.
        std::vector<std::string> settings_roots = {DEGUCHI_TEST_FIXTURES "/ads/settings"};
    };

    explicit AdsRig(const Options& o) {
        register_ads_controllers(registry_);
        registry_.add<MenuRecorder>("MenuRecorder").op("Hint_Ans_Event_sub", &MenuRecorder::Hint_Ans_Event_sub);
        registry_.on_reset([] { MenuRecorder::calls.clear(); });
        // Calls recorded under an earlier rig in the same process would otherwise be counted as
        // this one's.
        MenuRecorder::calls.clear();
        LaunchOptions options;
        for (auto& root : o.settings_roots) options.content_roots.emplace_back(root);
        options.content_roots.emplace_back(DEGUCHI_TEST_FIXTURES "/ads/stages");
        options.start_scene = o.scene;
        options.ads_mode = o.ads_mode;
        options.memory_store = true;
        options.registry = &registry_;
        // Registered before the launch exists so that start-up lines, among them the first load
        // requests, are captured. The null checks serve those early lines.
        listener_ = log::add_listener([this](log::Level, std::string_view line) {
            Scene* scene = launch_ ? launch_->engine().scene() : nullptr;
            lines_.push_back({scene ? scene->time() : 0.0, launch_ ? launch_->engine().frame_count() : 0, std::string(line)});
        });
        launch_ = std::make_unique<Launch>(options);
        // Start problems become test failures without ending the constructor. Tests that expect
        // bad settings therefore depend on those being logged and not returned here.
        for (auto& p : launch_->start()) ADD_FAILURE() << p;
    }
    ~AdsRig() {
        // The launch goes first, while the listener and lines_ are both still alive, so lines
        // written during shutdown have somewhere to go. reset() empties the pointer before it
        // deletes, so the listener sees null then and does not ask a half-destroyed engine for its
        // time.
        launch_.reset();
        log::remove_listener(listener_);
    }

    Engine& engine() { return launch_->engine(); }
    Scene& scene() { return *engine().scene(); }
    std::string scene_name() { return engine().active_scene_name(); }
    // Looked up afresh on each call because the controller belongs to the current scene; a
    // reference kept across a scene change would dangle. The scene must contain GoogleAdsense, as
    // there is no null check.
    GoogleAds_Manager& manager() { return *scene().find("GoogleAdsense")->controller<GoogleAds_Manager>(); }
    Object* find(const std::string& name) { return scene().find(name); }
    // False both for an object that does not exist and for one hidden by itself or by a parent.
    // Where the difference matters, tests compare find() with null instead.
    bool shown(const std::string& name) {
        Object* o = find(name);
        return o && o->active_in_hierarchy();
    }

    void run(double seconds) {
        // Rounds instead of truncating, since a quotient such as (1.0 - kFrame) / kFrame may come
        // out just below 59 and would lose a frame. run(2.0) plays 120 frames and run(kFrame)
        // plays one.
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames; ++i) engine().frame(kFrame);
    }
    // As a front end on a still screen does: each frame comes when the engine says the
    // next one has work (a display frame when that is at once); returns the frames played.
    int sleep_through(double seconds) {
        int frames = 0;
        // Each step is capped at the time left, so the clock ends at the requested moment and not
        // past it. The 1e-9 keeps a rounding remainder from costing an extra frame.
        for (double left = seconds; left > 1e-9; ++frames) left -= frame_when_due(left);
        return frames;
    }
    // One such frame, `at_most` seconds on; returns the time it moved the clock by.
    double frame_when_due(double at_most = 1e9) {
        const double due = engine().seconds_until_due();
        // With work due in 0.75 s and 0.5 s allowed, the step is 0.5 s. A due time of zero or less
        // becomes one display frame, because a step of zero would leave the clock standing and the
        // callers' loops without progress.
        const double dt = std::min(at_most, due > 0 ? due : kFrame);
        engine().frame(dt);
        return dt;
    }
    // Frames until `text` is logged (at most `limit` seconds); false if it never is.
    bool run_until_logged(const std::string& text, double limit = 3.0) {
        // The log is checked before each frame, so a line already present costs no time and the
        // clock stops on the very frame that logged the text. The reward test relies on this to
        // play exactly one more frame.
        for (double t = 0; t < limit; t += kFrame) {
            if (logged(text)) return true;
            engine().frame(kFrame);
        }
        return logged(text);
    }
    void call(const std::string& op, const OpArg& arg = {}) {
        // call_operation answers with an empty string on success; a refusal comes back as text,
        // which the failure message then shows.
        EXPECT_EQ(engine().call_operation(*find("GoogleAdsense"), op, arg), "");
    }
    // Taps the middle of `name` as a player would; fails when something else takes the tap.
    void tap(const std::string& name) {
        Object* o = find(name);
        // A failed ASSERT returns from this helper, not from the calling test, which carries on
        // with the tap not made.
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->active_in_hierarchy()) << name << " is hidden";
        const Vec2 at = o->world_transform().apply({0, 0});
        // The tap goes through the engine's hit test at a screen position, so an ad or cover lying
        // over the button makes the expectation fail and names what was hit.
        TapResult hit = engine().tap(at);
        EXPECT_EQ(hit.button, o) << hit.describe() << " took the tap meant for " << name;
    }

    const std::vector<Line>& lines() const { return lines_; }
    // Matches any part of a line and returns copies, so the result survives forget_log(). logged()
    // below needs the whole line to be equal, which matters for messages that end in a variable
    // part.
    std::vector<Line> lines_with(const std::string& text) const {
        std::vector<Line> out;
        for (auto& l : lines_)
            if (l.text.find(text) != std::string::npos) out.push_back(l);
        return out;
    }
    bool logged(const std::string& exact) const {
        for (auto& l : lines_)
            if (l.text == exact) return true;
        return false;
    }
    // Called before a step whose lines may have been written earlier too, so that an old line
    // cannot satisfy the next expectation.
    void forget_log() { lines_.clear(); }

private:
    ControllerRegistry registry_;
    std::unique_ptr<Launch> launch_;
    std::vector<Line> lines_;
    int listener_ = 0;
};

AdsRig::Options mode(const std::string& ads_mode, const std::string& scene = "Stage1") {
    AdsRig::Options o;
    o.ads_mode = ads_mode;
    o.scene = scene;
    return o;
}

TEST(AdsLoading, FillRequestsAllThreeInOrderAndShowsTheBannerAtTheBottom) {
    AdsRig rig(mode("fill"));
    auto requests = rig.lines_with("load requested for");
    // The requests are already in the log here, before the test has played a frame of its own: the
    // manager asks for its ads as the scene starts.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].text, "simulated ads: interstitial load requested for test-interstitial-unit");
    EXPECT_EQ(requests[1].text, "simulated ads: banner load requested for test-banner-unit");
    EXPECT_EQ(requests[2].text, "simulated ads: rewarded load requested for test-rewarded-unit");
    EXPECT_FALSE(rig.shown("AdBanner"));  // nothing arrives within the frame of the request
    EXPECT_EQ(GoogleAds_Manager::OnLoad_No_Interstitial_ad, 0);

    rig.run(2.0);
    EXPECT_TRUE(rig.logged("インタースティシャル広告の読み込みに成功しました"));
    EXPECT_TRUE(rig.logged("HandleAdLoaded event received"));
    EXPECT_TRUE(rig.logged("HandleRewardedAdLoaded event received"));
    // The flag goes to 1 when an interstitial has loaded, whatever its name suggests. It is
    // static, so its value carries over from one scene's manager to the next.
    EXPECT_EQ(GoogleAds_Manager::OnLoad_No_Interstitial_ad, 1);
    ASSERT_TRUE(rig.shown("AdBanner"));
    Object* banner = rig.find("AdBanner");
    EXPECT_EQ(banner->text()->text, "広告バナー（サンプル）");
    const Vec2 middle = banner->world_transform().apply({0, 0});
    // The screen is centred on the origin and 1280 high, so its lower edge is at -640. A banner
    // 100 high, for instance, would need its middle at -590.
    EXPECT_NEAR(middle.y - banner->image()->size.y / 2, -640.0f, 0.5f);  // its lower edge on the screen's

    rig.forget_log();
    rig.tap("AdBanner");
    rig.run(kFrame);
    EXPECT_TRUE(rig.logged("Banner HandleAdOpened event received"));

    rig.call("OnDestroyBanner");
    rig.run(kFrame);
    // The banner's object is gone from the scene, not just hidden, and taking it down does not
    // count as a failed load.
    EXPECT_EQ(rig.find("AdBanner"), nullptr);
    EXPECT_EQ(rig.manager().OnLoad_fail_count_Banner, 0);
}

TEST(AdsLoading, FailedLoadsAreRetriedAFewTimesAtEachKindsIntervalThenStop) {
    struct Kind {
        const char* sdk_name;  // in the simulated SDK's own lines
        const char* target;
        double interval;
        std::size_t retries;
    };
    // The last column counts retries after the first request, so a banner is requested seven
    // times, an interstitial five times and a rewarded ad seven times.
    const Kind kinds[] = {{"banner", "Banner", 5.0, 6}, {"interstitial", "Interstitial", 3.0, 4}, {"rewarded", "Reward", 4.0, 6}};
    const struct {
        const char* ads_mode;
        const char* error;
    } modes[] = {{"nofill", "No fill"}, {"offline", "Network error"}};

    for (auto& m : modes) {
        SCOPED_TRACE(m.ads_mode);
        // Starting from 1 shows that a failed load really puts the flag back to 0; from 0 the
        // check at the end would prove nothing.
        GoogleAds_Manager::OnLoad_No_Interstitial_ad = 1;  // as an earlier scene's interstitial left it
        AdsRig rig(mode(m.ads_mode));
        // The longest series waits 6 x 5 s = 30 s between its requests. The rest of the 80 s shows
        // that no request follows once the limit is reached.
        rig.run(80.0);
        for (const Kind& k : kinds) {
            SCOPED_TRACE(k.target);
            auto requests = rig.lines_with(std::string("simulated ads: ") + k.sdk_name + " load requested");
            auto retries = rig.lines_with(std::string("Load_Request_sub ") + k.target);
            ASSERT_EQ(requests.size(), 1 + k.retries);
            ASSERT_EQ(retries.size(), 1 + k.retries);  // the last failure's sequence finds the limit
            for (std::size_t i = 0; i < k.retries; ++i) {
                // Line i of the retries belongs to failure i, and the request it leads to is
                // number i + 1. A banner's wait must be at least 5 s and less than one frame over,
                // the 1e-6 absorbing rounding in the summed clock.
                const double waited = requests[i + 1].at - retries[i].at;
                EXPECT_GE(waited, k.interval - 1e-6) << "retry " << i + 1;
                EXPECT_LT(waited, k.interval + kFrame) << "retry " << i + 1;
                EXPECT_GT(retries[i].at, requests[i].at) << "a failure arrives after its request";
            }
        }
        auto& manager = rig.manager();
        // Reaching the limit resets the counters too, so a zero here does not mean that no load
        // failed.
        EXPECT_EQ(manager.OnLoad_fail_count_Banner, 0);
        EXPECT_EQ(manager.OnLoad_fail_count_Interstitial, 0);
        EXPECT_EQ(manager.OnLoad_fail_count_Reward, 0);
        EXPECT_EQ(GoogleAds_Manager::OnLoad_No_Interstitial_ad, 0);
        EXPECT_TRUE(rig.logged("Interstitialのリトライ回数上限に達したため、広告の読み込みを停止します"));
        // One failure for the first request and one for each of the four retries.
        EXPECT_EQ(rig.lines_with("インタースティシャル広告読み込み失敗").size(), 5u);
        EXPECT_TRUE(rig.logged(std::string("インタースティシャル広告読み込み失敗") + m.error));
        EXPECT_FALSE(rig.shown("AdBanner"));
    }
}

TEST(AdsInterstitial, WithNothingLoadedTheModesSceneFollowsAtOnce) {
    struct Case {
        const char* mode;
        const char* scene;        // after the call's frame
        const char* mode_after;
    };
    // A mode the manager knows is used up by the call and leads to its scene. An unknown one is
    // kept and changes nothing, and an empty one keeps the player where they are.
    const Case cases[] = {
        {"NextStage2", "Stage2", ""},     {"NextStage3", "Stage3", ""}, {"TitleBack", "TitleScene", ""},
        {"Reset", "TitleScene", ""},      {"", "Stage1", ""},          {"Somewhere", "Stage1", "Somewhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GoogleAds_Manager::OnLoad_No_Interstitial_ad = 1;  // still 1 from an earlier scene
        AdsRig rig(mode("nofill"));
        rig.run(0.5);
        GoogleAds_Manager::OnSet_Interstitial_Mode = c.mode;
        rig.call("ShowInterstitialAd");
        // These checks come before any frame is played: the choice is made inside the call, and
        // the scene change shows after the following frame.
        EXPECT_TRUE(rig.logged("インタースティシャル広告がまだ読み込まれていない"));
        EXPECT_FALSE(rig.shown("BeforeAdNotice"));
        EXPECT_EQ(GoogleAds_Manager::OnSet_Interstitial_Mode, c.mode_after);
        rig.run(kFrame);
        EXPECT_EQ(rig.scene_name(), c.scene);
    }
}

TEST(AdsInterstitial, ShowsAfterTheNoticeAndItsCloseFollowsTheMode) {
    struct Case {
        const char* mode;
        const char* scene;
        const char* mode_after;
    };
    const Case cases[] = {{"NextStage2", "Stage2", ""}, {"Somewhere", "Stage1", "Somewhere"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        AdsRig rig(mode("fill"));
        rig.run(2.0);
        GoogleAds_Manager::OnSet_Interstitial_Mode = c.mode;
        rig.forget_log();
        rig.call("ShowInterstitialAd");
        EXPECT_TRUE(rig.logged("インタースティシャル広告が読み込まれました"));
        EXPECT_TRUE(rig.shown("BeforeAdNotice"));
        // Plays 59 frames, with the notice still up and no ad. The two frames after it take the
        // count to 61, so the change from notice to ad is pinned to the one-second mark within a
        // frame.
        rig.run(1.0 - kFrame);
        EXPECT_FALSE(rig.shown("AdInterstitial"));
        rig.run(2 * kFrame);
        EXPECT_FALSE(rig.shown("BeforeAdNotice"));
        ASSERT_TRUE(rig.shown("AdInterstitial"));
        EXPECT_EQ(rig.find("AdInterstitial/AdLabel")->text()->text, "広告（サンプル）");
        EXPECT_FALSE(rig.manager().interstitial->is_loaded());  // an interstitial shows once
        rig.run(0.5);
        EXPECT_TRUE(rig.logged("HandleAdOpening event received"));
        // The mode is already set, yet the scene stays while the ad is up; it is the close that
        // follows the mode.
        EXPECT_EQ(rig.scene_name(), "Stage1");

        rig.forget_log();
        rig.tap("AdCloseButton");
        EXPECT_FALSE(rig.shown("AdInterstitial"));
        rig.run(kFrame);
        EXPECT_TRUE(rig.logged("HandleAdClosed event received"));
        EXPECT_TRUE(rig.logged(std::string("OnSet_Interstitial_Mode = ") + c.mode));
        // The next one is asked for at once, still by this scene's manager.
        std::vector<std::string> order;
        // rfind with position 0 tests whether the line starts with the text. The kept 14
        // characters are exactly "simulated ads:", enough to tell a request from a scene load, and
        // the first entry shows which came first.
        for (auto& line : rig.lines())
            if (line.text.rfind("simulated ads: interstitial load requested", 0) == 0 || line.text.rfind("scene loaded", 0) == 0)
                order.push_back(line.text.substr(0, 14));
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(order[0], "simulated ads:");
        EXPECT_EQ(GoogleAds_Manager::OnSet_Interstitial_Mode, c.mode_after);
        EXPECT_EQ(rig.scene_name(), c.scene);
    }
}

TEST(AdsReward, TheRewardReachesTheActiveStagesMenuOnTheNextFrame) {
    for (const char* stage : {"Stage1", "Stage2", "Stage3"}) {
        SCOPED_TRACE(stage);
        AdsRig rig(mode("fill", stage));
        rig.run(2.0);
        rig.call("UserChoseToWatchAd", std::string("ReturnAnswer"));
        // The flag is 1 while a shown ad still owes its reward and returns to 0 once the reward is
        // handed over. With nothing loaded it stays 0.
        EXPECT_EQ(rig.manager().reward_rock_flg, 1);
        ASSERT_TRUE(rig.shown("AdRewarded"));
        EXPECT_FALSE(rig.shown("AdRewarded/AdCloseButton"));  // not before the reward is earned

        ASSERT_TRUE(rig.run_until_logged("HandleRewardedAdRewarded event received for 1 reward", 4.0));
        const auto earned = rig.lines_with("HandleRewardedAdRewarded")[0];
        EXPECT_TRUE(MenuRecorder::calls.empty());  // the event only raises the flag
        rig.run(kFrame);
        ASSERT_EQ(MenuRecorder::calls.size(), 1u);
        const auto& call = MenuRecorder::calls[0];
        EXPECT_EQ(call.scene, stage);
        EXPECT_EQ(call.mode, "ReturnAnswer");
        EXPECT_EQ(call.pending_mode, "ReturnAnswer");
        // The event and the menu's call are one frame apart, and the call runs on the test's own
        // thread, so a menu may touch its scene from it.
        EXPECT_EQ(call.frame, earned.frame + 1);
        EXPECT_EQ(call.thread, std::this_thread::get_id());
        EXPECT_TRUE(rig.logged(std::string(stage) + "　リワード広告のご褒美です"));
        EXPECT_EQ(rig.manager().Admode_tmp, "");
        EXPECT_EQ(rig.manager().reward_rock_flg, 0);

        rig.forget_log();
        rig.tap("AdCloseButton");
        rig.run(kFrame);
        EXPECT_TRUE(rig.logged("HandleRewardedAdClosed event received"));
        EXPECT_EQ(rig.lines_with("simulated ads: rewarded load requested").size(), 1u);
        rig.run(2.0);
        EXPECT_TRUE(rig.manager().rewardedAd->is_loaded());
        // Closing the ad and loading the next one must not hand out the same reward again.
        EXPECT_EQ(MenuRecorder::calls.size(), 1u);
    }
}

TEST(AdsReward, OutsideTheStagesOrWithNothingLoadedNoMenuIsCalled) {
    {
        AdsRig rig(mode("fill", "RemoteRoom"));
        rig.run(2.0);
        rig.call("UserChoseToWatchAd", std::string("ReturnHint"));
        // The extra 0.2 s leaves room for the frame after the event, in which the raised flag is
        // dealt with.
        rig.run(ads::kSimulatedRewardSeconds + 0.2);
        EXPECT_TRUE(rig.logged("HandleRewardedAdRewarded event received for 1 reward"));
        EXPECT_TRUE(rig.lines_with("リワード広告のご褒美です").empty());
        // The pending mode and the flag are cleared even though no menu was there to receive the
        // reward.
        EXPECT_EQ(rig.manager().Admode_tmp, "");
        EXPECT_EQ(rig.manager().reward_rock_flg, 0);
    }
    {
        AdsRig rig(mode("nofill"));
        rig.run(2.0);
        rig.call("UserChoseToWatchAd", std::string("ReturnHint"));
        // With no ad to show, the chosen mode stays pending while the flag remains 0, so no reward
        // is handed over during the following five seconds.
        EXPECT_EQ(rig.manager().Admode_tmp, "ReturnHint");
        EXPECT_EQ(rig.manager().reward_rock_flg, 0);
        EXPECT_FALSE(rig.shown("AdRewarded"));
        rig.run(5.0);
        EXPECT_TRUE(MenuRecorder::calls.empty());
    }
}

TEST(AdsBackground, EverySecondReturnShowsTheInterstitialAndChangesNoScene) {
    AdsRig rig(mode("fill"));
    rig.run(2.0);
    rig.engine().set_paused(true);
    EXPECT_TRUE(rig.logged("アプリが一時停止(バックグラウンドに行った)1回目"));
    rig.engine().set_paused(false);
    EXPECT_TRUE(rig.logged("アプリが再開(バックグラウンドから戻った)1回目"));
    EXPECT_FALSE(rig.shown("BeforeAdNotice"));

    rig.engine().set_paused(true);
    rig.engine().set_paused(false);
    EXPECT_TRUE(rig.logged("アプリが再開(バックグラウンドから戻った)2回目"));
    EXPECT_TRUE(rig.logged("インタースティシャル広告を表示します"));
    // The counter restarts as the ad is due, so the next one needs two more trips.
    EXPECT_EQ(rig.manager().MoveBackGroundCounter, 0);
    EXPECT_TRUE(rig.shown("BeforeAdNotice"));
    rig.run(1.1);
    ASSERT_TRUE(rig.shown("AdInterstitial"));
    rig.tap("AdCloseButton");
    rig.run(0.5);
    // The whole line must match, so nothing follows the equals sign: no mode was set, and closing
    // this ad leads to no other scene.
    EXPECT_TRUE(rig.logged("OnSet_Interstitial_Mode = "));
    EXPECT_EQ(rig.scene_name(), "Stage1");

    rig.forget_log();
    rig.engine().set_paused(true);
    EXPECT_TRUE(rig.logged("アプリが一時停止(バックグラウンドに行った)1回目"));  // counting starts again
}

TEST(AdsBackground, TripsWhileARewardedAdShowsAreNotCounted) {
    AdsRig rig(mode("fill"));
    rig.run(2.0);
    // One counted trip first. Were either of the two later ones counted as well, the total would
    // reach two and the notice would appear.
    rig.engine().set_paused(true);
    rig.engine().set_paused(false);
    rig.call("UserChoseToWatchAd", std::string("ReturnHint"));
    rig.forget_log();
    for (int i = 0; i < 2; ++i) {
        rig.engine().set_paused(true);
        rig.engine().set_paused(false);
    }
    EXPECT_EQ(rig.manager().MoveBackGroundCounter, 1);
    EXPECT_TRUE(rig.lines_with("アプリが一時停止").empty());
    // A return is still logged during the ad, but with the old count, 1, both times.
    EXPECT_EQ(rig.lines_with("アプリが再開(バックグラウンドから戻った)1回目").size(), 2u);
    EXPECT_FALSE(rig.shown("BeforeAdNotice"));
}

TEST(AdsSettings, WithoutUsableSettingsThereAreNoAdsAndScenesStillChange) {
    const struct {
        std::vector<std::string> roots;
        const char* problem;
    } cases[] = {
        {{}, "settings.json: not found"},
        {{DEGUCHI_TEST_FIXTURES "/ads/broken_settings"}, "settings.json is not a JSON object"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.problem);
        AdsRig::Options o = mode("fill");
        o.settings_roots = c.roots;
        AdsRig rig(o);
        EXPECT_EQ(rig.lines_with(c.problem).size(), 1u);
        rig.run(3.0);
        EXPECT_TRUE(rig.lines_with("simulated ads").empty());
        EXPECT_FALSE(rig.shown("AdBanner"));
        rig.call("UserChoseToWatchAd", std::string("ReturnHint"));
        rig.call("OnDestroyBanner");
        GoogleAds_Manager::OnSet_Interstitial_Mode = "TitleBack";
        rig.call("ShowInterstitialAd");
        rig.run(kFrame);
        EXPECT_EQ(rig.scene_name(), "TitleScene");
    }
}

// Scene changes asked for with load_scene happen on the next frame, so one frame is played after
// each. The five seconds that follow outlast the three-second reward and the loads that were under
// way, giving a late callback time to reach the scenes already left.
TEST(AdsLifetime, LeavingASceneWithAdsPendingOrShowingTouchesNothingOfIt) {
    AdsRig rig(mode("fill"));
    rig.run(2.0);
    rig.call("UserChoseToWatchAd", std::string("ReturnHint"));
    rig.engine().load_scene("Stage2");  // with the rewarded showing and its reward still to come
    rig.run(kFrame);
    ASSERT_EQ(rig.scene_name(), "Stage2");
    rig.engine().load_scene("Stage3");  // with all three loads in flight
    rig.run(kFrame);
    rig.forget_log();
    rig.run(5.0);
    EXPECT_TRUE(MenuRecorder::calls.empty());
    for (auto& line : rig.lines()) EXPECT_EQ(line.text.find("no longer exists"), std::string::npos) << line.text;
    EXPECT_TRUE(rig.shown("AdBanner"));  // Stage 3's own
    EXPECT_FALSE(rig.shown("AdRewarded"));
}

TEST(AdsIdle, AStillScreenSleepsUntilTheNextAdvertisingEventAndMissesNone) {
    AdsRig rig(mode("fill"));
    // At display rate the same two seconds would take 120 frames.
    EXPECT_LT(rig.sleep_through(2.0), 20);
    EXPECT_TRUE(rig.shown("AdBanner")) << "woken for the loads";
    EXPECT_EQ(GoogleAds_Manager::OnLoad_No_Interstitial_ad, 1);

    rig.call("UserChoseToWatchAd", std::string("ReturnAnswer"));
    const double shown_at = rig.scene().time();
    // The countdown's text changes each whole second and the reward follows at three.
    std::vector<std::pair<double, std::string>> texts;
    int frames = 0;
    while (MenuRecorder::calls.empty() && rig.scene().time() < shown_at + 5) {
        rig.frame_when_due();
        ++frames;
        const std::string text = rig.find("AdRewardCountdown")->text()->text;
        // Several frames can show the same text; just the changes are noted, with the time since
        // the ad opened.
        if (texts.empty() || texts.back().second != text) texts.emplace_back(rig.scene().time() - shown_at, text);
    }
    EXPECT_LT(frames, 60);
    ASSERT_EQ(texts.size(), 4u);
    const char* expected[] = {"あと3秒で報酬を獲得できます", "あと2秒で報酬を獲得できます", "あと1秒で報酬を獲得できます",
                              "報酬を獲得しました"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].second, expected[i]);
        // The first text is there from the start, at whatever frame came first, so its time is not
        // checked. The others must appear at 1, 2 and 3 s, within one frame.
        if (i > 0) {
            EXPECT_NEAR(texts[i].first, static_cast<double>(i), kFrame) << expected[i];
        }
    }
    ASSERT_EQ(MenuRecorder::calls.size(), 1u) << "the reward reached the menu";
}

}  // namespace
}  // namespace deguchi
