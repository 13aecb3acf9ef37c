#pragma once
// The advertising manager, on the scene object "GoogleAdsense" of every stage scene and
// of the remote room. Its class-wide fields carry over from one scene to the next.

#include <cstdint>
#include <string>

#include "platform/controller.h"

namespace deguchi {

class GoogleAds_Manager : public Controller {
public:
    // 1 once an interstitial has loaded: callers route their scene change through it.
    static inline std::int32_t OnLoad_No_Interstitial_ad = 0;
    // What to do when the interstitial closes: "TitleBack", "Reset", "NextStage2", "NextStage3".
    static inline std::string OnSet_Interstitial_Mode;

    void ShowInterstitialAd();
    void UserChoseToWatchAd(const std::string& mode);
    void OnDestroyBanner();
};

}  // namespace deguchi
