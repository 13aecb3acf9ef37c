#include "platform/controller_registry.h"
#include "shell/ads_manager.h"
#include "shell/ads_sdk.h"
#include "shell/registration.h"

namespace deguchi {

void register_ads_controllers(ControllerRegistry& registry) {
    // The notice before an interstitial is decoration: a scene without one still shows it.
    registry.add<GoogleAds_Manager>("GoogleAds_Manager")
        .op("ShowInterstitialAd", &GoogleAds_Manager::ShowInterstitialAd)
        .op("UserChoseToWatchAd", &GoogleAds_Manager::UserChoseToWatchAd)
        .op("OnDestroyBanner", &GoogleAds_Manager::OnDestroyBanner)
        .ref("Before_AD_Massage", &GoogleAds_Manager::Before_AD_Massage, /*optional=*/true);
    registry.on_reset([] {
        GoogleAds_Manager::OnLoad_No_Interstitial_ad = 0;
        GoogleAds_Manager::OnSet_Interstitial_Mode.clear();
    });
    ads::register_simulated_ads_controllers(registry);
}

}  // namespace deguchi
