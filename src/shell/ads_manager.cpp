/*
 * Keeps a banner, an interstitial and a rewarded advertisement loaded, and turns their events into
 * game actions. start() creates the SDK only if some unit is configured; without it the request
 * methods return at once. update() delivers SDK events, whose callbacks retry failed loads,
 * replace closed advertisements or raise isRewarded. A closed interstitial leads to the scene
 * named by OnSet_Interstitial_Mode, and a reward opens the stage's menu with the mode kept in
 * Admode_tmp.
 */
#include "shell/ads_manager.h"

#include <cmath>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace deguchi {
namespace {

// As the SDK's own number formatting does: a whole amount has no decimals.
std::string format_amount(double amount) {
    // The bound keeps the cast well inside the range of long long. So 10.0 gives "10", while 2.5
    // goes through the stream and gives "2.5".
    if (std::isfinite(amount) && amount == std::floor(amount) && std::fabs(amount) < 1e15)
        return std::to_string(static_cast<long long>(amount));
    std::ostringstream out;
    out << amount;
    return out.str();
}

}  // namespace

// No value means "stay in this scene", which is also the result for an empty mode.
std::optional<std::string> GoogleAds_Manager::scene_after_interstitial(const std::string& mode) {
    if (mode == "TitleBack" || mode == "Reset") return "TitleScene";
    if (mode == "NextStage2") return "Stage2";
    if (mode == "NextStage3") return "Stage3";
    return std::nullopt;
}

void GoogleAds_Manager::start() {
    std::string problem;
    units_ = read_ad_units(engine().content(), &problem);
    if (!problem.empty()) log::warning("advertisements: " + problem + "; those advertisements stay off");
    if (units_.banner.empty() && units_.interstitial.empty() && units_.rewarded.empty()) return;

    sdk_ = ads::make_simulated_ads_sdk(scene(), ads::simulated_fill_from_setting(engine().setting("ads_mode")));
    sdk_->initialize([] {});
    // Not waiting for the initialisation: the SDK queues requests made before it is ready.
    RequestInterstitial();
    RequestBanner();
    RequestRewardedAd();
}

void GoogleAds_Manager::update(float /*dt*/) {
    // A reward earned during this frame's events is handled on the next frame.
    if (isRewarded) {
        // Lowered before the call, so one raised flag is handled once.
        isRewarded = false;
        HandleReward();
    }
    if (sdk_) sdk_->dispatch_events();
}

double GoogleAds_Manager::update_due_in() const {
    // A waiting reward asks for an update at once; otherwise it would sit until the SDK's next
    // event fell due.
    if (isRewarded) return 0;
    return sdk_ ? sdk_->seconds_until_next_event() : Controller::update_due_in();
}

void GoogleAds_Manager::RequestBanner() {
    if (!sdk_ || units_.banner.empty()) return;
    // The previous view is destroyed before the pointer is replaced; the interstitial and rewarded
    // requests do the same.
    if (bannerView) bannerView->destroy();
    bannerView = sdk_->create_banner(units_.banner, ads::AdSize::smart_banner(), ads::AdPosition::Bottom);
    // Callbacks are attached before load(), so that no result can arrive without a handler.
    bannerView->events.loaded = [] { log::info("HandleAdLoaded event received"); };
    bannerView->events.failed_to_load = [this](const ads::AdError&) { reload_Request("Banner"); };
    bannerView->events.opening = [] { log::info("Banner HandleAdOpened event received"); };
    bannerView->load(ads::AdRequest{});
}

void GoogleAds_Manager::RequestInterstitial() {
    if (!sdk_ || units_.interstitial.empty()) return;
    if (interstitial) interstitial->destroy();
    interstitial = sdk_->create_interstitial(units_.interstitial);
    interstitial->events.loaded = [] {
        log::info("インタースティシャル広告の読み込みに成功しました");
        // Set to 1 by a successful load, and back to 0 only when the interstitial's retries run
        // out.
        OnLoad_No_Interstitial_ad = 1;
    };
    interstitial->events.failed_to_load = [this](const ads::AdError& error) {
        log::info("インタースティシャル広告読み込み失敗" + error.message);
        interstitial->destroy();
        reload_Request("Interstitial");
    };
    interstitial->events.opening = [] { log::info("HandleAdOpening event received"); };
    interstitial->events.closed = [this] {
        log::info("HandleAdClosed event received");
        interstitial->destroy();
        RequestInterstitial();
        log::info("OnSet_Interstitial_Mode = " + OnSet_Interstitial_Mode);
        // The scene change waits for the player to close the advertisement; with no mode set, the
        // game carries on where it was.
        FollowInterstitialMode();
    };
    interstitial->load(ads::AdRequest{});
}

void GoogleAds_Manager::RequestRewardedAd() {
    if (!sdk_ || units_.rewarded.empty()) return;
    if (rewardedAd) rewardedAd->destroy();
    rewardedAd = sdk_->create_rewarded(units_.rewarded);
    rewardedAd->events.loaded = [] { log::info("HandleRewardedAdLoaded event received"); };
    rewardedAd->events.failed_to_load = [this](const ads::AdError&) { reload_Request("Reward"); };
    rewardedAd->events.opening = [] { log::info("HandleRewardedAdOpening event received"); };
    rewardedAd->events.failed_to_show = [](const ads::AdError& error) {
        log::info("HandleRewardedAdFailedToShow event received with message: " + error.message);
    };
    // Only the flag: the reward is handed on by the per-frame step, on the main thread.
    rewardedAd->events.earned_reward = [this](const ads::Reward& reward) {
        log::info("HandleRewardedAdRewarded event received for " + format_amount(reward.amount) + " " + reward.type);
        isRewarded = true;
    };
    rewardedAd->events.closed = [this] {
        log::info("HandleRewardedAdClosed event received");
        // A rewarded advertisement is used up by one showing, so the next is requested as soon as
        // this one closes.
        RequestRewardedAd();
        reward_rock_flg = 0;
    };
    rewardedAd->load(ads::AdRequest{});
}

void GoogleAds_Manager::reload_Request(const std::string& TargetRequest) {
    start_sequence(Load_Request_sub(TargetRequest), "Load_Request_sub");
}

// The counters are never reset by a successful load: they count every failure since
// the scene started, until a limit empties them.
Task GoogleAds_Manager::Load_Request_sub(std::string TargetRequest) {
    log::info("Load_Request_sub " + TargetRequest);
    if (TargetRequest == "Banner") {
        co_await wait_seconds(5.0);
        // Starting from 0, six failures each bring a retry (counts 0 to 5); the seventh finds 6,
        // resets the counter and requests nothing more.
        if (OnLoad_fail_count_Banner <= 5) {
            ++OnLoad_fail_count_Banner;
            RequestBanner();
        } else {
            OnLoad_fail_count_Banner = 0;
        }
    } else if (TargetRequest == "Interstitial") {
        co_await wait_seconds(3.0);
        // One limit lower than the others' shape: from 0, four failures are retried (counts 0 to
        // 3) and the fifth stops the chain.
        if (OnLoad_fail_count_Interstitial <= 3) {
            ++OnLoad_fail_count_Interstitial;
            RequestInterstitial();
        } else {
            log::info(TargetRequest + "のリトライ回数上限に達したため、広告の読み込みを停止します");
            OnLoad_fail_count_Interstitial = 0;
            OnLoad_No_Interstitial_ad = 0;
        }
    } else if (TargetRequest == "Reward") {
        co_await wait_seconds(4.0);
        if (OnLoad_fail_count_Reward <= 5) {
            ++OnLoad_fail_count_Reward;
            RequestRewardedAd();
        } else {
            OnLoad_fail_count_Reward = 0;
        }
    }
}

void GoogleAds_Manager::ShowInterstitialAd() {
    if (interstitial && interstitial->is_loaded()) {
        log::info("インタースティシャル広告が読み込まれました");
        start_sequence(ShowInterstitialAd_sub(), "ShowInterstitialAd_sub");
        return;
    }
    // The caller has faded out and locked the screen: it must still reach its scene.
    log::info("インタースティシャル広告がまだ読み込まれていない");
    FollowInterstitialMode();
}

Task GoogleAds_Manager::ShowInterstitialAd_sub() {
    if (Before_AD_Massage) Before_AD_Massage->set_active(true);
    co_await wait_seconds(1.0);
    // The pointer is tested again, as a second has passed since ShowInterstitialAd() looked at it.
    if (interstitial) interstitial->show();
    if (Before_AD_Massage) Before_AD_Massage->set_active(false);
}

void GoogleAds_Manager::FollowInterstitialMode() {
    const auto next = scene_after_interstitial(OnSet_Interstitial_Mode);
    // An unknown mode returns before the clearing below, so it stays set.
    if (!next) return;
    // Cleared before the scene loads, so that a later interstitial does not repeat the same move.
    OnSet_Interstitial_Mode.clear();
    engine().load_scene(*next);
}

void GoogleAds_Manager::UserChoseToWatchAd(const std::string& mode) {
    // Remembered now because the reward arrives later, through a callback and a further frame;
    // HandleReward() passes it to the menu.
    Admode_tmp = mode;
    if (rewardedAd && rewardedAd->is_loaded()) {
        rewardedAd->show();
        // While this is 1, on_application_pause() does not count trips to the background. Closing
        // the advertisement or handling the reward lowers it.
        reward_rock_flg = 1;
    }
}

void GoogleAds_Manager::HandleReward() {
    const std::string scene_name = engine().active_scene_name();
    if (scene_name == "Stage1" || scene_name == "Stage2" || scene_name == "Stage3") {
        log::info(scene_name + "　リワード広告のご褒美です");
        if (Object* menu = find("MenuBase")) {
            // The operation is called by name, and a non-empty string coming back describes why it
            // failed.
            const std::string problem = engine().call_operation(*menu, "Hint_Ans_Event_sub", OpArg(Admode_tmp));
            if (!problem.empty()) log::error("scene " + scene_name + ": the reward found no menu to open: " + problem);
        } else {
            log::error("scene " + scene_name + ": the reward found no \"MenuBase\" to open");
        }
    }
    // Runs in any scene and after any error, so an old mode cannot be reused by the next reward.
    Admode_tmp.clear();
    reward_rock_flg = 0;
}

void GoogleAds_Manager::OnDestroyBanner() {
    if (bannerView) bannerView->destroy();
}

void GoogleAds_Manager::on_application_pause(bool paused) {
    if (paused) {
        // A rewarded advertisement may send the app away by itself; that trip is not the player's.
        if (reward_rock_flg != 0) return;
        ++MoveBackGroundCounter;
        log::info("アプリが一時停止(バックグラウンドに行った)" + std::to_string(MoveBackGroundCounter) + "回目");
        return;
    }
    log::info("アプリが再開(バックグラウンドから戻った)" + std::to_string(MoveBackGroundCounter) + "回目");
    // The first return finds 1 and does nothing; the second finds 2, resets the count and shows an
    // interstitial, so it comes on every second trip.
    if (MoveBackGroundCounter == 2) {
        log::info("インタースティシャル広告を表示します");
        MoveBackGroundCounter = 0;
        ShowInterstitialAd();
    }
}

}  // namespace deguchi
