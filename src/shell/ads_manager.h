#pragma once
// The advertising manager, on the scene object "GoogleAdsense" of every stage scene and
// of the remote room. It keeps a banner at the bottom, preloads an interstitial (shown
// before the scene changes that end or leave a stage, and on every second return from
// the background) and a rewarded advertisement (whose reward opens a hint or an answer
// in the stage menu), and retries failed loads a few times.
// Its class-wide fields carry over from one scene to the next.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/controller.h"
#include "platform/task.h"
#include "shell/ads_sdk.h"
#include "shell/ads_settings.h"

namespace deguchi {

class GoogleAds_Manager : public Controller {
public:
    // 1 once an interstitial has loaded: callers route their scene change through it.
    // Back to 0 only when the interstitial's retries run out.
    static inline std::int32_t OnLoad_No_Interstitial_ad = 0;
    // What to do when the interstitial closes: "TitleBack", "Reset", "NextStage2", "NextStage3".
    static inline std::string OnSet_Interstitial_Mode;

    std::unique_ptr<ads::BannerView> bannerView;
    std::unique_ptr<ads::InterstitialAd> interstitial;
    std::unique_ptr<ads::RewardedAd> rewardedAd;
    // Set by the earned-reward event; the next frame hands the reward to the menu.
    bool isRewarded = false;
    ObjectRef Before_AD_Massage;  // the notice shown for 1 s before an interstitial
    std::string Admode_tmp;       // "ReturnHint" or "ReturnAnswer" while a reward is pending
    std::int32_t reward_rock_flg = 0;  // 1 while a rewarded advertisement shows and its result is unhandled
    std::int32_t OnLoad_fail_count_Banner = 0;
    std::int32_t OnLoad_fail_count_Interstitial = 0;
    std::int32_t OnLoad_fail_count_Reward = 0;
    std::int32_t MoveBackGroundCounter = 0;

    void start() override;
    void update(float dt) override;
    double update_due_in() const override;
    void on_application_pause(bool paused) override;

    // The caller has faded out, locked the screen and set OnSet_Interstitial_Mode; the
    // mode's scene change follows the interstitial, or comes at once when none is loaded.
    void ShowInterstitialAd();
    // "ReturnHint" or "ReturnAnswer"; does nothing while no rewarded advertisement is loaded.
    void UserChoseToWatchAd(const std::string& mode);
    void OnDestroyBanner();
    // "Banner", "Interstitial" or "Reward": wait, then ask again while retries are left.
    void reload_Request(const std::string& TargetRequest);

    // The scene an interstitial mode leads to, or none for the automatic interstitial.
    static std::optional<std::string> scene_after_interstitial(const std::string& mode);

private:
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardedAd();
    void FollowInterstitialMode();
    void HandleReward();
    Task Load_Request_sub(std::string TargetRequest);
    Task ShowInterstitialAd_sub();

    AdUnits units_;
    // Declared last, so it goes before the advertisements it made.
    std::unique_ptr<ads::AdsSdk> sdk_;
};

}  // namespace deguchi
